// Runs plug-in code whose windows a script drives, and keeps what the
// script printed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "corvane/gui/scripted_backend.h"
#include "corvane/host/host.h"

namespace testsupport {

class ScriptedWindows {
 public:
  // Calls run with the script driving every window it opens; the host
  // has no back end again afterwards.
  template <typename Run>
  auto operator()(corvane::Host& host, const std::string& script, Run run) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    auto backend = std::make_unique<corvane::gui::ScriptedBackend>(
        corvane::gui::ParseScript(script), out, stderr);
    runner_ = &backend->runner();
    host.SetGuiBackend(std::move(backend));
    auto result = run();
    failed_ = runner_->failed();
    host.SetGuiBackend(nullptr);
    runner_ = nullptr;
    std::fclose(out);
    output_.assign(buffer, size);
    std::free(buffer);
    return result;
  }

  const std::string& output() const { return output_; }
  bool Shows(const std::string& text) const { return output_.find(text) != std::string::npos; }
  bool failed() const { return failed_; }

 private:
  corvane::gui::ScriptRunner* runner_ = nullptr;
  std::string output_;
  bool failed_ = false;
};

}  // namespace testsupport
