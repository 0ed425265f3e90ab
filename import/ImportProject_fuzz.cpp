// Fuzz target: any bytes as a StormC project file beside a few files,
// imported into a fresh project. The plug-in's reading through the file
// system must offer the host exactly the entries the text reader finds,
// and an import must succeed exactly when the host took a file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "corvane/host/host.h"
#include "corvane/host/project.h"
#include "corvane/paths/decimal.h"
#include "corvane/paths/host_path.h"
#include "frame/attr_tags.h"
#include "frame/library.h"
#include "import/StormProject.h"

namespace {

namespace fs = std::filesystem;

PluginLibrary* Init(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

// One host for the whole run, and a drawer of files the entries may name.
struct Harness {
  fs::path dir;
  std::unique_ptr<corvane::Host> host;
  std::string stormPath;  // AmigaDOS path of the file each input becomes

  Harness() {
    std::string pattern = (fs::temp_directory_path() / "vendral-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    for (const char* name : {"project/a.c", "project/b.h", "project/sub/c.c", "other/d.c"}) {
      fs::create_directories((dir / name).parent_path());
      std::ofstream(dir / name) << "int x;\n";
    }
    fs::create_directories(dir / "project/drawer");
    // A current dictionary: a successful import loads it and asks nothing.
    fs::create_directories(dir / "config/Dictionaries");
    std::ofstream(dir / "config/Dictionaries/Vendral.lex")
        << "<Corvane_Dictionary name=\"Vendral.lex\" version=\"6\">\n</Corvane_Dictionary>\n";
    std::vector<std::string> errors;
    corvane::HostConfig config =
        corvane::LoadConfig((dir / "config").string(), corvane::ProgramDir(), {}, errors);
    host = std::make_unique<corvane::Host>(std::move(config));
    host->host().requesters().SetQuiet(true);
    std::string error;
    if (!host->StartPlugin(Init, error)) std::abort();
    stormPath = corvane::dos::ToAmigaDosPath((dir / "project/Fuzz.\xB6").string());
  }

  ~Harness() {
    host.reset();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

Harness& Shared() {
  static Harness harness;
  return harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Harness& h = Shared();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(h.dir / "project/Fuzz.\xB6", std::ios::binary | std::ios::trunc) << text;

  size_t offers = 0;
  const bool storm = vendral::ReadStormProject(
      vendral::LinesOfText(text), corvane::dos::StrToLong,
      [&](const vendral::StormEntry& entry) { offers += vendral::IsImportedKind(entry.se_Kind); });

  corvane::HostLibrary& hostLib = h.host->host();
  PluginInterface* main = h.host->main();
  uint32_t imported = 0;
  {
    corvane::Project project(*h.host);
    HostProject& p = project.record();
    p.hp_Name = "Untitled";
    imported = main->ImportProject(main, &h.host->app(), &p, h.stormPath.c_str(), kImportEntryUser);
    if (hostLib.filesOffered().size() != (storm ? offers : 0)) std::abort();
    if ((imported != 0) != !project.Files().empty()) std::abort();
    if (imported && (p.hp_Name != "Fuzz" || p.hp_FileName != "Fuzz.qpx")) std::abort();
    if (!imported && p.hp_Name != "Untitled") std::abort();
    if (imported && !main->GetDictionary(main)) std::abort();
    // Nothing added: the user was told, unless it was no StormC file at all.
    if (hostLib.requesters().Shown().size() != (storm && !imported ? 1u : 0u)) std::abort();
  }
  corvane::dos::SetCurrentHostDir("");
  hostLib.ClearFilesOffered();
  hostLib.requesters().ClearShown();
  return 0;
}
