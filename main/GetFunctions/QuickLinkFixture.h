// Tests' stand-in host with the plug-in started, a project with default
// settings in front, and documents whose entries are freed afterwards.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"
#include "testsupport/plugin_fixture.h"

namespace quicklink_test {

class QuickLinkFixture : public testsupport::PluginFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A scannable document of the project.
  HostFile* Document(const std::string& text, int32_t type = HFT_SOURCE);
  // Scans without refreshing the visible list.
  void Scan(HostFile* file, uint16_t noRefresh = 1);
  HostFile* ScanText(const std::string& text, int32_t type = HFT_SOURCE);
  // The panel shown, the document in front.
  void ShowPanel(HostFile* file);

  HostServices* host() { return base()->lb_IHost; }
  PluginData settings_;
  HostProject project_;

 private:
  struct Entry {
    HostFile file;
    PluginFileData data;
  };
  std::list<std::unique_ptr<Entry>> documents_;
};

// Every list of a scanned document, one entry a line.
std::string Dump(HostFile* file);
// One entry with its members.
std::string DumpEntry(const Function* record, int indent = 0);
// A text as a quoted C string.
std::string Quoted(const std::string& text);

}  // namespace quicklink_test
