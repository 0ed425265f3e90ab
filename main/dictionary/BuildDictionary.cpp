#include "main/dictionary/BuildDictionary.h"

#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "main/dictionary/BuildWindows.h"
#include "main/dictionary/Dictionary.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/HeaderParser.h"
#include "main/dictionary/InterfaceParser.h"
#include "main/dictionary/SaveDictionary.h"
#include "main/dictionary/SyntaxFile.h"

namespace vendral {

namespace {

constexpr const char* kIncludeDirs[] = {"SDK:include/include_h", "SDK:MUI/C/include/libraries",
                                        "SDK:MUI/C/include/mui", "SDK:newlib/include",
                                        "SDK:clib2/include"};
constexpr const char* kInterfaceDirs[] = {"SDK:Include/Interfaces", "SDK:MUI/xml"};
constexpr size_t kPathSize = 2048;

// What a build has done so far.
struct Build {
  LibraryBase* base;
  PluginInterface* self;
  HostApp* app;
  HostProject* project;
  LexDictionary* dictionary;
  ProgressWindow* progress;
  uint32_t flags;
  NodeList issues;
  uint32_t counter = 0;
  bool cancelled = false;
  bool parsed = false;
};

uint32_t CountSdkFiles(HostServices* host) {
  int64_t count = 0;
  for (const char* dir : kInterfaceDirs) count += host->CountFiles(dir);
  for (const char* dir : kIncludeDirs) count += host->CountFiles(dir);
  return static_cast<uint32_t>(count);
}

void ParseHeaders(Build& build) {
  for (const char* dir : kIncludeDirs) {
    if (ParseHeaderDirectory(build.self, build.counter, build.flags, dir, build.issues, build.app,
                             build.project, build.dictionary, build.progress, true) == 0) {
      build.cancelled = true;
    } else {
      build.parsed = true;
    }
  }
}

// The path the interface parser is given: the file system's own name for
// it; a link's target is read.
std::string InterfacePath(const std::string& dir, const ExamineData& entry) {
  std::string path = dir;
  const bool link = entry.IsLink() && !entry.ed_Link.empty();
  if (link) {
    path = entry.ed_Link;
  } else if (!IDOS->AddPart(path, entry.ed_Name, kPathSize)) {
    path = entry.ed_Name;
  }
  if (DosLock* lock = IDOS->Lock(path, SHARED_LOCK)) {
    std::string named;
    if (IDOS->NameFromLock(lock, named)) path = named;
    IDOS->UnLock(lock);
  }
  return path;
}

void ParseInterfaces(Build& build, XmlElement* syntaxBlock) {
  HostServices* host = build.base->lb_IHost;
  for (const char* dir : kInterfaceDirs) {
    DosLock* lock = IDOS->Lock(dir, SHARED_LOCK);
    if (!lock) continue;
    std::vector<ExamineData> entries;
    IDOS->ExamineDir(lock, entries);
    IDOS->UnLock(lock);
    for (const ExamineData& entry : entries) {
      if (host->CheckProgressCancel(build.progress) > 0) {
        build.cancelled = true;
        build.parsed = false;
        return;
      }
      ++build.counter;
      // Directories in an interface directory are not read.
      if (!entry.IsFile() && !entry.IsLink()) continue;
      const std::string shown =
          FormatText(GetString(build.base, msg::kParsingFile), entry.ed_Name.c_str());
      host->SetProgress(build.progress, build.counter, shown.c_str());
      if (ParseInterfaceFile(build.self, build.app, build.project, build.dictionary, build.issues,
                             InterfacePath(dir, entry), syntaxBlock) == 1) {
        build.parsed = true;
      }
    }
  }
}

// The new dictionary takes the old one's place and is saved.
void Install(Build& build, LexDictionary* start) {
  HostServices* host = build.base->lb_IHost;
  if (start) {
    build.dictionary->ld_BuildFlags = build.flags;
    host->DiscardDictionary(build.app, start);
  }
  build.base->lb_Dictionary = build.dictionary;
  SaveDictionary(build.self, build.app, build.project, build.dictionary, 1);
}

}  // namespace

uint32_t BuildDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                         LexDictionary* start) {
  if (!self || !app) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  if (!DirectoryExists("SDK:")) {
    host->ShowRequester(app, kCorvaneTitle, GetString(base, msg::kInstallSdk),
                        GetString(base, msg::kOkButton), host->MainWindow(app), REQ_INFO);
    return 0;
  }
  uint32_t flags = start && start->ld_BuildFlags ? start->ld_BuildFlags : LDB_SYNTAXFUNCTIONS;
  if (!AskBuildOptions(base, app, project, flags)) return 0;
  LexDictionary* dictionary = host->AllocDictionary(app, kDictionaryFileName);
  if (!dictionary) return 0;

  const uint32_t count = CountSdkFiles(host);
  Build build{base, self, app, project, dictionary, nullptr, flags, {}};
  build.progress = host->OpenProgress(
      app, app->ha_ScreenName.c_str(), GetString(base, msg::kRebuildingText),
      GetString(base, msg::kCountingFiles), count, GetString(base, msg::kCancelButton));
  SyntaxFile syntax = OpenSyntaxFile(base, app, flags);
  ParseHeaders(build);
  if (!build.cancelled) ParseInterfaces(build, syntax.block);
  host->CloseProgress(build.progress);
  if (!build.issues.empty()) ShowBuildIssues(base, app, build.issues);

  const bool installed = !build.cancelled && build.parsed;
  if (installed) {
    Install(build, start);
  } else {
    ReleaseDictionary(base, dictionary);
  }
  if (installed && (flags & LDB_SYNTAXFUNCTIONS)) SaveSyntaxFile(base, syntax);
  CloseSyntaxFile(base, syntax);
  return installed ? 1 : 0;
}

void ConfirmBuildDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                            const char* question, uint16_t useCurrent) {
  if (!self || !app) return;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  if (host->ShowRequester(app, kCorvaneTitle, question ? question : "",
                          GetString(base, msg::kOkCancelButtons), host->MainWindow(app),
                          REQ_QUESTION) != 1) {
    return;
  }
  BuildDictionary(self, app, project, useCurrent ? base->lb_Dictionary : nullptr);
}

}  // namespace vendral
