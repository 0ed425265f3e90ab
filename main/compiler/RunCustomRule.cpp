// A custom rule run on its own, outside make: its commands go into a
// temporary AmigaDOS script that "execute" runs.
#include "frame/globals.h"
#include "frame/library.h"
#include "main/compiler/CustomRule.h"

namespace vendral {

std::string CustomRuleScript(const CustomRule& rule) {
  if (rule.cr_Commands.empty()) return "";
  // Fail level 21 goes on after errors up to return code 20.
  std::string script =
      "failat 21\necho Running commands from Custom rule: " + rule.cr_Name + "\necho \"\"\n\n";
  for (const ListNode& command : rule.cr_Commands) {
    const std::string& text = command.Text();
    if (text.empty()) continue;
    script += "echo " + text + "\n" + text + "\nif WARN\n  why\nendif\n\n";
  }
  return script;
}

void RunCustomRule(PluginInterface* self, HostApp* app, CustomRule* rule) {
  if (!self || !rule) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  std::string name;
  try {
    name = host->GetTempFileName();
    if (name.empty()) return;
    DosFile* file = IDOS->Open(name, MODE_NEWFILE);
    if (file) {
      bool written = IDOS->FPuts(file, CustomRuleScript(*rule));
      written = IDOS->Flush(file) && written;
      written = IDOS->Close(file) && written;
      // A script cut short could run half a command line.
      if (written) {
        HostProject* front = app ? app->ha_CurrentProject : nullptr;
        std::string command = "execute " + name;
        host->SetGUIEnabled(app, 0);
        host->RunCommand(app, front ? front->hp_Directory.c_str() : nullptr, command.c_str(), 0);
        host->SetGUIEnabled(app, 1);
      }
    }
  } catch (...) {
    host->SetGUIEnabled(app, 1);
  }
  if (!name.empty()) IDOS->DeleteFile(name);
}

}  // namespace vendral
