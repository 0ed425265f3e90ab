// A stand-in host with the plug-in linked in and opened, in a configuration
// directory of its own that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corvane/host/host.h"
#include "frame/library.h"

namespace testsupport {

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file below the directory (parents made); returns its host path.
  std::string Write(const std::string& relative, const std::string& content) const;

 private:
  std::string path_;
};

// A program the tests need is on the PATH (make, gcc).
bool HaveProgram(const char* program);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

PluginLibrary* InitForTest(ExecServices* exec, void* segList);

class PluginFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The host without the plug-in started, to change the system first.
  void MakeHost();
  // Starts and opens the plug-in; fails the test when it cannot.
  void StartPlugin();

  corvane::Host& host() { return *host_; }
  HostApp* app() { return &host_->app(); }
  PluginInterface* main() { return host_->main(); }
  vendral::LibraryBase* base() { return static_cast<vendral::LibraryBase*>(main()->Data); }
  const TempDir& config() const { return config_; }

 private:
  TempDir config_;
  std::unique_ptr<corvane::Host> host_;
};

}  // namespace testsupport
