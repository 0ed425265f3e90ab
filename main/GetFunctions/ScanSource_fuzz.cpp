// Fuzz target: any bytes as a document in front of the Quick-Link panel.
// The first byte picks the document's kind and flags, the second the cursor
// line; the rest is the text. The document is scanned, listed, marked and
// hinted, then scanned again cut in half so the first scan's entries are
// freed, and everything is released.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "corvane/host/host.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"

namespace {

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

// One host for the whole run, in a configuration directory of its own.
struct Harness {
  std::filesystem::path config;
  std::unique_ptr<corvane::Host> host;
  PluginData settings;
  HostProject project;

  Harness() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendral-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    config = pattern;
    std::vector<std::string> errors;
    corvane::HostConfig loaded =
        corvane::LoadConfig(config.string(), corvane::ProgramDir(), {}, errors);
    host = std::make_unique<corvane::Host>(std::move(loaded));
    host->host().requesters().SetQuiet(true);
    std::string error;
    if (!host->StartPlugin(Init, error)) std::abort();
    settings.pd_StartFold = "{";
    settings.pd_EndFold = "}";
    project.hp_Plugin = host->main();
    project.hp_PluginData = &settings;
    host->app().ha_CurrentProject = &project;
  }

  ~Harness() {
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
  }
};

Harness& Shared() {
  static Harness harness;
  return harness;
}

void Release(Harness& h, HostFile& file) {
  PluginInterface* main = h.host->main();
  HostApp* app = &h.host->app();
  app->ha_QuickLink.ql_Nodes.clear();
  app->ha_QuickLink.ql_Visible = nullptr;
  h.host->host().FreeFunctionList(app, &h.project, &file.hf_Functions);
  h.host->host().FreeFunctionList(app, &h.project, &file.hf_Bookmarks);
  main->FreePluginFileData(main, app, &h.project, &file);
  h.project.hp_CurrentFile = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Harness& h = Shared();
  PluginInterface* main = h.host->main();
  HostApp* app = &h.host->app();

  const uint8_t mode = data[0];
  static const int32_t kTypes[] = {HFT_SOURCE, HFT_HEADER, HFT_OTHER, HFT_SOURCE};
  h.settings.pd_BookmarkId = (mode & 0x08) ? "#" : "////";

  HostFile file;
  file.hf_Type = kTypes[mode & 3];
  file.hf_Flags = HFF_SCANNABLE | ((mode & 0x04) ? HFF_NOFUNCTIONS : 0) |
                  ((mode & 0x10) ? HFF_NOSTRUCTSEARCH : 0);
  file.hf_Path = (mode & 0x20) ? "Work:fuzz.doc" : "Work:fuzz.c";
  file.hf_Text.assign(reinterpret_cast<const char*>(data + 2), size - 2);
  file.hf_CursorLine = data[1];
  file.hf_Displayed = 1;
  if (!main->GetPluginFileData(main, app, &h.project, &file)) std::abort();
  h.project.hp_CurrentFile = &file;
  app->ha_QuickLink.ql_Shown = (mode & 0x40) ? 0 : 1;
  app->ha_QuickLink.ql_HintHook = HintHook{main->QuickLinkHint, main};

  main->ScanSource(main, app, &h.project, &file, 0);
  main->MarkCurrentFunction(main, app, data[1]);
  for (QuickLinkNode& node : app->ha_QuickLink.ql_Nodes) {
    main->QuickLinkHint(&app->ha_QuickLink.ql_HintHook, &app->ha_QuickLink, &node);
  }
  const char* text = file.hf_Text.c_str();
  main->FindDeclarationStart(main, app, text, text + (data[1] % (file.hf_Text.size() + 1)));

  // A rescan frees what the first one found.
  file.hf_Text.resize(file.hf_Text.size() / 2);
  main->ScanSource(main, app, &h.project, &file, (mode & 0x80) ? 1 : 0);

  Release(h, file);
  return 0;
}
