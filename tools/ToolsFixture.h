// Tests' project for the editor tools: the stand-in host with the plug-in,
// a project in a directory of its own, files written there, loaded and
// scanned as the IDE does, and the cursor placed in one of them.
#pragma once

#include <memory>
#include <string>

#include "corvane/host/documents.h"
#include "corvane/host/project.h"
#include "corvane/paths/host_path.h"
#include "main/PluginData/PluginData.h"
#include "testsupport/plugin_fixture.h"

namespace tools_test {

class ToolsFixture : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_ = std::make_unique<corvane::Project>(host());
    record().hp_Directory = corvane::dos::ToAmigaDosPath(dir_.path());
    record().hp_Name = "Demo";
    record().hp_Compiler = "gcc";
    record().hp_MakefileName = "Makefile";
    app()->ha_CurrentProject = &record();
  }
  void TearDown() override {
    project_.reset();
    PluginFixture::TearDown();
  }

  HostProject& record() { return project_->record(); }
  PluginData& settings() { return *record().hp_PluginData; }

  // A file of the project with its text, loaded and scanned.
  HostFile* File(const std::string& name, const std::string& text) {
    dir_.Write(name, text);
    HostFile* file = project_->AddFile(Path(name));
    std::string error;
    EXPECT_TRUE(corvane::LoadDocumentFile(Path(name), *file, error)) << error;
    main()->GetPluginFileData(main(), app(), &record(), file);
    file->hf_Flags |= HFF_SCANNABLE;
    main()->ScanSource(main(), app(), &record(), file, 1);
    return file;
  }
  // The file in the editor with the cursor at line (from 1) and column (from 0).
  void Edit(HostFile* file, int32_t line, int32_t column = 0) {
    file->hf_CursorLine = line;
    file->hf_CursorColumn = column;
    record().hp_CurrentFile = file;
  }
  std::string Path(const std::string& name) { return record().hp_Directory + "/" + name; }
  std::string HostPath(const std::string& name) const { return dir_.path() + "/" + name; }

  testsupport::TempDir dir_;
  std::unique_ptr<corvane::Project> project_;
};

}  // namespace tools_test
