// The plug-in started in a stand-in host with one project in front, and
// the output methods called as the build process calls them.
#pragma once

#include <string>

#include "main/PluginData/PluginData.h"
#include "main/compiler/output_reader.h"
#include "testsupport/plugin_fixture.h"

namespace outputtest {

struct Located {
  uint32_t found = 0;
  std::string file;
  int32_t line = -1;
  int32_t column = -1;
};

class OutputFixture : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_.hp_MakefileName = "Makefile";
    project_.hp_PluginData = &data_;
    app()->ha_CurrentProject = &project_;
  }

  void UseCompiler(int32_t kind) { data_.pd_CompilerType = kind; }

  int32_t Pen(const std::string& line) {
    return main()->ClassifyOutputLine(main(), app(), line.c_str());
  }
  uint32_t Type(const std::string& line) {
    return main()->GetMessageType(main(), app(), line.c_str());
  }
  Located Locate(const std::string& line, uint32_t type, uint32_t fileSize = 2048) {
    std::string copy = line;
    std::string file(fileSize ? fileSize : 1, '\0');
    Located located;
    located.found =
        main()->ParseMessageLocation(main(), app(), &project_, copy.data(), type, file.data(),
                                     fileSize, &located.line, &located.column);
    located.file = file.c_str();
    return located;
  }
  // Located by the type the line gets.
  Located Locate(const std::string& line) { return Locate(line, Type(line)); }

  // A row of the build output list, as the build adds it.
  void AddRow(const std::string& text, int32_t pen) {
    ListNode row;
    row.ln_Columns = {text};
    row.ln_Pen = pen;
    project_.hp_Output.push_back(std::move(row));
  }

  // Reads lines as the build does, into the project's output list.
  vendral::OutputReader NewReader() {
    vendral::OutputReaderSetup setup;
    setup.plugin = main();
    setup.host = &host().host();
    setup.app = app();
    setup.project = &project_;
    return vendral::OutputReader(setup);
  }

  int32_t normal() { return app()->ha_NormalPen; }
  int32_t warning() { return app()->ha_WarningPen; }
  int32_t error() { return app()->ha_ErrorPen; }

  PluginData data_;
  HostProject project_;
};

}  // namespace outputtest
