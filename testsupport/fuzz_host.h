// One stand-in host for a whole fuzzing run, with the plug-in linked in,
// in configuration and SDK directories of its own removed at the end.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "corvane/host/host.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"

namespace testsupport {

// Owns a temporary directory and the host that works in it. Construction either gives a host with
// the plug-in started or aborts, so callers need no check of their own.
class FuzzHost {
 public:
  FuzzHost() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendral-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so dir_ is taken from pattern only afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    std::vector<std::string> errors;
    corvane::HostConfig config =
        corvane::LoadConfig(dir_ + "/config", corvane::ProgramDir(), {}, errors);
    // The assigns must be set before the configuration is moved into the host.
    config.assigns["SDK"] = dir_ + "/sdk";
    config.assigns["T"] = dir_ + "/t";
    host_ = std::make_unique<corvane::Host>(std::move(config));
    host_->host().requesters().SetQuiet(true);
    std::string error;
    if (!host_->StartPlugin(Init, error)) std::abort();
  }
  ~FuzzHost() {
    // The host goes first, while its directories still exist; left to member destruction it would
    // outlive them.
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  corvane::Host& host() { return *host_; }
  PluginInterface* main() { return host_->main(); }
  HostApp* app() { return &host_->app(); }
  // Writes a file below the run's directory; its AmigaDOS path.
  std::string Write(const std::string& relative, const void* data, size_t size) {
    // An absolute path here would replace dir_ and land outside the run's directory.
    std::filesystem::path path = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return corvane::dos::ToAmigaDosPath(path.string());
  }
  std::string Write(const std::string& relative, const std::string& text) {
    return Write(relative, text.data(), text.size());
  }

 private:
  static PluginLibrary* Init(ExecServices* exec, void* segList) {
    return vendral::InitLibrary(exec, segList);
  }

  std::string dir_;
  std::unique_ptr<corvane::Host> host_;
};

}  // namespace testsupport
