// Running a project's program, and the version-control plug-ins.
#include "corvane/host/host_library.h"

namespace corvane {

namespace {

// One argument of an AmigaDOS command line, whatever it holds.
std::string QuotedArgument(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        quoted += "*\"";
        break;
      case '*':
        quoted += "**";
        break;
      case '\n':
        quoted += "*N";
        break;
      case '\x1b':
        quoted += "*E";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

bool HostLibrary::IsExecutable(HostApp* /*app*/, const char* path) {
  ExamineData data;
  if (!path || !dos_->ExamineObject(path, data) || !data.IsFile()) return false;
  return !(data.ed_Protection & FIBF_EXECUTE);
}

bool HostLibrary::RunFile(HostApp* /*app*/, const char* path, int32_t mode) {
  if (!path) return false;
  programUI_.runs.push_back(std::string("shell ") + path);
  RunOptions options;
  options.ro_Name = path;
  const std::string command = QuotedArgument(path);
  if (mode == 1) return dos_->SystemCommandAsync(command, options) != nullptr;
  return dos_->SystemCommand(command, options) >= 0;
}

bool HostLibrary::OpenWorkbenchObject(HostApp* app, const char* path) {
  if (!path) return false;
  programUI_.runs.push_back(std::string("workbench ") + path);
  // The Workbench starts a program with an icon as it would from a shell.
  RunOptions options;
  options.ro_Name = path;
  (void)app;
  return dos_->SystemCommandAsync(QuotedArgument(path), options) != nullptr;
}

VcsPlugin* HostLibrary::OpenVcsPlugin(const char* name) {
  std::string error;
  VcsPlugin* plugin = vcsPlugins_.Open(name ? name : "", error);
  if (!plugin) programUI_.vcsErrors.push_back(std::string(name ? name : "") + ": " + error);
  return plugin;
}

void HostLibrary::CloseVcsPlugin(VcsPlugin* plugin) {
  vcsPlugins_.Close(plugin);
}

}  // namespace corvane
