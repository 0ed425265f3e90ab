// The host's build operations: the build output list, commands, temporary
// files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "corvane/host/host_library.h"
#include "corvane/paths/host_path.h"
#include "targets/BuildTarget.h"

extern char** environ;

namespace corvane {

ListNode* HostLibrary::AddOutputLine(HostApp* /*app*/, HostProject* project, InfoNode* info,
                                     const char* text, int32_t pen) {
  if (!project) return nullptr;
  std::lock_guard lock(outputMutex_);
  // A record made by the plug-in becomes the host's.
  if (info && !hostMadeInfo_.count(info)) {
    project->hp_OutputInfo.push_back(std::move(*info));
    delete info;
    info = &project->hp_OutputInfo.back();
    hostMadeInfo_.insert(info);
  }
  ListNode row;
  row.ln_Columns.reserve(1);
  row.ln_Columns.emplace_back(text ? text : "");
  row.ln_Pen = pen;
  row.ln_UserData = reinterpret_cast<uintptr_t>(info);
  project->hp_Output.push_back(std::move(row));
  ListNode& added = project->hp_Output.back();
  if (outputObserver_) outputObserver_(project, added);
  return &added;
}

void HostLibrary::SetOutputObserver(std::function<void(HostProject*, const ListNode&)> observer) {
  std::lock_guard lock(outputMutex_);
  outputObserver_ = std::move(observer);
}

HostFile* HostLibrary::FindProjectFile(HostApp* /*app*/, HostProject* project, const char* path) {
  if (!project || !path) return nullptr;
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (file && SamePath(file->hf_MatchPath.c_str(), path)) return file;
  }
  return nullptr;
}

void HostLibrary::SetGUIEnabled(HostApp* /*app*/, int32_t enabled) {
  guiEnabled_ = enabled != 0;
}

std::string HostLibrary::GetTempFileName() {
  std::string name =
      "T:corvane-" + std::to_string(getpid()) + "-" + std::to_string(tempCounter_.fetch_add(1));
  return name;
}

int32_t HostLibrary::RunCommand(HostApp* /*app*/, const char* dir, const char* command,
                                int32_t /*flags*/) {
  if (!command) return -1;
  DosLock* old = nullptr;
  DosLock* lock = dir && *dir ? dos_->Lock(dir, SHARED_LOCK) : nullptr;
  if (lock) old = dos_->CurrentDir(lock);
  int32_t rc = dos_->SystemCommand(command, RunOptions{});
  if (lock) {
    dos_->CurrentDir(old);
    dos_->UnLock(lock);
  }
  return rc;
}

}  // namespace corvane

// --- the build ---------------------------------------------------------------

namespace corvane {

namespace {

bool HaveProgram(const char* name) {
  std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Runs a program with its arguments, not waiting for it, output discarded.
void Detached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    // Reaped by a thread of its own so no zombie stays behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

InfoNode* HostLibrary::AddBuildMessage(HostApp* /*app*/, HostProject* project, HostFile* file,
                                       int32_t severity, int32_t line, int32_t column,
                                       const char* text) {
  if (!project) return nullptr;
  std::lock_guard lock(outputMutex_);
  InfoNode info;
  info.in_File = file;
  info.in_Severity = severity;
  info.in_Line = line;
  info.in_Column = column;
  info.in_Text = text ? text : "";
  project->hp_OutputInfo.push_back(std::move(info));
  hostMadeInfo_.insert(&project->hp_OutputInfo.back());
  return &project->hp_OutputInfo.back();
}

bool HostLibrary::OpenBuildStream(DosFile** readEnd, DosFile** writeEnd, char* name,
                                  size_t nameSize) {
  if (!readEnd || !writeEnd || !dos_->CreatePipe(readEnd, writeEnd)) return false;
  if (name && nameSize) {
    std::snprintf(name, nameSize, "PIPE:corvane-%u", tempCounter_.fetch_add(1));
  }
  return true;
}

void HostLibrary::SetBuildState(HostApp* /*app*/, HostProject* /*project*/, int32_t state) {
  // A build process reports its start from its own thread: that is how the
  // host learns which task to wait for.
  DosTask* task =
      state == 1 && std::this_thread::get_id() != hostThread_ ? dos_->FindTask("") : nullptr;
  std::lock_guard lock(outputMutex_);
  buildUI_.buildState = state;
  if (task) buildTask_ = task;
}

DosTask* HostLibrary::TakeBuildTask() {
  std::lock_guard lock(outputMutex_);
  DosTask* task = buildTask_;
  buildTask_ = nullptr;
  return task;
}

void HostLibrary::SetProjectState(HostApp* /*app*/, HostProject* /*project*/, int32_t state) {
  std::lock_guard lock(outputMutex_);
  buildUI_.projectState = state;
}

void HostLibrary::BuildFinished(HostApp* /*app*/, HostProject* /*project*/) {
  std::lock_guard lock(outputMutex_);
  ++buildUI_.buildsFinished;
}

bool HostLibrary::MakeAbsolutePath(HostApp* /*app*/, std::string& path, size_t size) {
  if (path.find(':') != std::string::npos) return true;
  DosLock* here = dos_->Lock("", SHARED_LOCK);
  std::string absolute;
  bool named = here && dos_->NameFromLock(here, absolute);
  if (here) dos_->UnLock(here);
  if (!named || !dos_->AddPart(absolute, path, size)) return false;
  path = absolute;
  return true;
}

std::string HostLibrary::GetTargetName(HostProject* project) {
  if (!project || project->hp_Targets.empty() || !project->hp_Targets.front()) return "";
  return project->hp_Targets.front()->bt_Name;
}

void HostLibrary::SetCommandEnabled(HostApp* /*app*/, int32_t command, int32_t enabled) {
  std::lock_guard lock(outputMutex_);
  if (command == 39) buildUI_.runEnabled = enabled != 0;
  if (command == 40) buildUI_.debugEnabled = enabled != 0;
}

void HostLibrary::ShowBuildOutput(HostApp* /*app*/, int32_t show) {
  std::lock_guard lock(outputMutex_);
  buildUI_.outputShown = show;
}

void HostLibrary::SelectOutputRow(HostApp* /*app*/, int32_t row) {
  std::lock_guard lock(outputMutex_);
  buildUI_.selectedRow = row;
}

void HostLibrary::SetTabPen(HostApp* /*app*/, HostProject* /*project*/, int32_t pen) {
  std::lock_guard lock(outputMutex_);
  buildUI_.tabPen = pen;
}

void HostLibrary::RefreshProjectView(HostApp*, HostProject*, int32_t, int32_t) {}

void HostLibrary::RefreshProjectTab(HostApp*, HostProject*, int32_t) {}

bool HostLibrary::IsIDEActive(HostApp* /*app*/) {
  return ideActive_;
}

std::string HostLibrary::GetFrontScreen() {
  return ideActive_ ? "Corvane" : "Workbench";
}

void HostLibrary::RebootAfterBuild(HostApp* /*app*/, HostProject* project) {
  // This host never reboots the machine it runs on.
  {
    std::lock_guard lock(outputMutex_);
    ++buildUI_.rebootsRequested;
  }
  std::fprintf(stderr, "corvane: %s asks for a reboot after its build; not done here\n",
               project ? project->hp_Name.c_str() : "the project");
}

void HostLibrary::PlaySound(HostApp* /*app*/, const char* path) {
  if (!path || !*path) return;
  {
    std::lock_guard lock(outputMutex_);
    buildUI_.soundsPlayed.push_back(path);
  }
  std::string file = dos::ToHostPath(path);
  for (const char* player : {"paplay", "aplay"}) {
    if (HaveProgram(player)) {
      Detached({player, file});
      return;
    }
  }
}

void HostLibrary::Notify(HostApp* /*app*/, const char* screen, const char* text,
                         const char* command) {
  std::string message = text ? text : "";
  {
    std::lock_guard lock(outputMutex_);
    buildUI_.notifications.push_back(std::string(screen ? screen : "") + "|" + message + "|" +
                                     (command ? command : ""));
  }
  if (std::getenv("DISPLAY") && HaveProgram("notify-send")) {
    size_t split = message.find("\n\n");
    Detached({"notify-send", "Corvane",
              split == std::string::npos ? message : message.substr(0, split)});
  } else {
    std::fprintf(stderr, "corvane: %s\n", message.c_str());
  }
}

BuildUI HostLibrary::buildUI() {
  std::lock_guard lock(outputMutex_);
  return buildUI_;
}

}  // namespace corvane
