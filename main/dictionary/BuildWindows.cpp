#include "main/dictionary/BuildWindows.h"

#include <string>
#include <vector>

#include "main/dictionary/DictionaryTexts.h"

namespace vendral {

namespace {

constexpr const char* kOptionsWindowId = "Build_Dictionary_Options_Window";
constexpr const char* kIssuesImage = "SYS:Prefs/Presets/Requester/error";

struct Option {
  CatString label;
  uint32_t flag;
};
// In the window's order.
constexpr Option kOptions[] = {
    {msg::kAddOsFunctions, LDB_SYNTAXFUNCTIONS},
    {msg::kIncludeStructures, LDB_STRUCTURES},
    {msg::kIncludeDefines, LDB_DEFINES},
    {msg::kIncludeEnumerations, LDB_ENUMERATIONS},
};

}  // namespace

int32_t AskBuildOptions(LibraryBase* base, HostApp* app, HostProject* /*project*/,
                        uint32_t& flags) {
  std::vector<CheckBoxItem> boxes;
  for (const Option& option : kOptions) {
    boxes.push_back(CheckBoxItem{GetString(base, option.label), (flags & option.flag) != 0});
  }
  const std::string buttons =
      std::string(GetString(base, msg::kOkButton)) + "|" + GetString(base, msg::kCancelButton);
  if (base->lb_IHost->AskCheckBoxes(app, kOptionsWindowId, kCorvaneTitle,
                                    GetString(base, msg::kBuildOptionsText), boxes,
                                    buttons.c_str()) != 1) {
    return 0;
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].cb_Checked) {
      flags |= kOptions[i].flag;
    } else {
      flags &= ~kOptions[i].flag;
    }
  }
  return 1;
}

void ShowBuildIssues(LibraryBase* base, HostApp* app, const NodeList& issues) {
  base->lb_IHost->ShowTextList(app, kCorvaneTitle, kIssuesImage,
                               GetString(base, msg::kBuildIssuesText), issues);
}

}  // namespace vendral
