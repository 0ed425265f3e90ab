#include "corvane/dos/dos_library.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "corvane/dos/current_dir.h"
#include "corvane/dos/date_stamp.h"
#include "corvane/dos/dos_error.h"
#include "corvane/dos/examine.h"
#include "corvane/dos/file_manage.h"
#include "corvane/dos/file_replace.h"
#include "corvane/dos/file_stream.h"
#include "corvane/dos/protection.h"
#include "corvane/dos/tasks.h"
#include "corvane/dos/variables.h"
#include "corvane/paths/decimal.h"
#include "corvane/paths/path_text.h"
#include "corvane/paths/pattern.h"

namespace corvane::dos {

namespace {

// Runs work and answers failed instead of letting an exception out.
template <typename Work>
std::invoke_result_t<Work> Guard(Work&& work,
                                 std::type_identity_t<std::invoke_result_t<Work>> failed) noexcept {
  try {
    return work();
  } catch (...) {
    dos::SetIoErr(ERROR_NO_FREE_STORE);
    return failed;
  }
}

template <typename Work>
void Guard(Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    dos::SetIoErr(ERROR_NO_FREE_STORE);
  }
}

}  // namespace

// --- Errors -----------------------------------------------------------------

int32_t DosLibrary::IoErr() {
  return dos::IoErr();
}

void DosLibrary::SetIoErr(int32_t code) {
  dos::SetIoErr(code);
}

std::string DosLibrary::Fault(int32_t code) {
  return Guard([&] { return FaultText(code); }, std::string());
}

void DosLibrary::PrintFault(int32_t code, const std::string& header) {
  Guard([&] {
    const std::string text = FaultText(code);
    if (header.empty()) {
      std::fprintf(stderr, "%s\n", text.c_str());
    } else {
      std::fprintf(stderr, "%s: %s\n", header.c_str(), text.c_str());
    }
  });
}

bool DosLibrary::PutErrStr(const std::string& text) {
  return Guard([&] { return dos::PutErrStr(text); }, false);
}

// --- Path text and patterns ---------------------------------------------------

bool DosLibrary::AddPart(std::string& path, const std::string& name, size_t size) {
  return Guard([&] { return dos::AddPart(path, name, size); }, false);
}

size_t DosLibrary::FilePart(const std::string& path) {
  return dos::FilePart(path);
}

size_t DosLibrary::PathPart(const std::string& path) {
  return dos::PathPart(path);
}

int32_t DosLibrary::ParsePattern(const char* pattern, char* buffer, int32_t size) {
  return Guard([&] { return dos::ParsePattern(pattern, buffer, size); }, -1);
}

int32_t DosLibrary::ParsePatternNoCase(const char* pattern, char* buffer, int32_t size) {
  return Guard([&] { return dos::ParsePatternNoCase(pattern, buffer, size); }, -1);
}

bool DosLibrary::MatchPattern(const char* tokens, const char* text) {
  return Guard([&] { return dos::MatchPattern(tokens, text); }, false);
}

bool DosLibrary::MatchPatternNoCase(const char* tokens, const char* text) {
  return Guard([&] { return dos::MatchPatternNoCase(tokens, text); }, false);
}

int32_t DosLibrary::StrToLong(const char* text, int32_t* value) {
  return dos::StrToLong(text, value);
}

// --- Files ------------------------------------------------------------------

DosFile* DosLibrary::Open(const std::string& name, int32_t mode) {
  return Guard([&] { return dos::Open(name, mode); }, nullptr);
}

bool DosLibrary::Close(DosFile* file) {
  if (IsReplacement(file)) return CloseReplacement(file, false);
  return Guard([&] { return dos::Close(file); }, false);
}

int32_t DosLibrary::Read(DosFile* file, void* buffer, int32_t length) {
  return Guard([&] { return dos::Read(file, buffer, length); }, -1);
}

int32_t DosLibrary::Write(DosFile* file, const void* buffer, int32_t length) {
  return Guard([&] { return dos::Write(file, buffer, length); }, -1);
}

char* DosLibrary::FGets(DosFile* file, char* buffer, uint32_t size) {
  return Guard([&] { return dos::FGets(file, buffer, size); }, nullptr);
}

bool DosLibrary::FPuts(DosFile* file, const std::string& text) {
  return Guard([&] { return dos::FPuts(file, text); }, false);
}

bool DosLibrary::Flush(DosFile* file) {
  return Guard([&] { return dos::Flush(file); }, false);
}

int64_t DosLibrary::Seek(DosFile* file, int64_t position, int32_t mode) {
  return Guard([&] { return dos::Seek(file, position, mode); }, -1);
}

int64_t DosLibrary::BytesWaiting(DosFile* file) {
  return Guard([&] { return dos::BytesWaiting(file); }, -1);
}

bool DosLibrary::CreatePipe(DosFile** readEnd, DosFile** writeEnd) {
  return Guard([&] { return dos::CreatePipe(readEnd, writeEnd); }, false);
}

DosFile* DosLibrary::OpenReplacement(const std::string& name) {
  return Guard([&] { return dos::OpenReplacement(name); }, nullptr);
}

bool DosLibrary::CloseReplacement(DosFile* file, bool keep) {
  return Guard([&] { return dos::CloseReplacement(file, keep); }, false);
}

bool DosLibrary::DeleteFile(const std::string& name) {
  return Guard([&] { return dos::DeleteFile(name); }, false);
}

bool DosLibrary::Rename(const std::string& from, const std::string& to) {
  return Guard([&] { return dos::Rename(from, to); }, false);
}

bool DosLibrary::ReplaceFile(const std::string& from, const std::string& to) {
  return Guard([&] { return dos::ReplaceFile(from, to); }, false);
}

DosLock* DosLibrary::CreateDir(const std::string& name) {
  return Guard([&] { return dos::CreateDir(name); }, nullptr);
}

bool DosLibrary::SetProtection(const std::string& name, uint32_t protection) {
  return Guard([&] { return dos::SetProtection(name, protection); }, false);
}

bool DosLibrary::SetFileDate(const std::string& name, const DateStamp& date) {
  return Guard([&] { return dos::SetFileDate(name, date); }, false);
}

// --- Locks and directories ----------------------------------------------------

DosLock* DosLibrary::Lock(const std::string& name, int32_t mode) {
  return Guard([&] { return dos::Lock(name, mode); }, nullptr);
}

void DosLibrary::UnLock(DosLock* lock) {
  dos::UnLock(lock);
}

DosLock* DosLibrary::DupLock(DosLock* lock) {
  return Guard([&] { return dos::DupLock(lock); }, nullptr);
}

DosLock* DosLibrary::ParentDir(DosLock* lock) {
  return Guard([&] { return dos::ParentDir(lock); }, nullptr);
}

bool DosLibrary::SameLock(DosLock* a, DosLock* b) {
  return dos::SameLock(a, b);
}

bool DosLibrary::NameFromLock(DosLock* lock, std::string& name) {
  return Guard([&] { return dos::NameFromLock(lock, name); }, false);
}

bool DosLibrary::Examine(DosLock* lock, ExamineData& data) {
  return Guard([&] { return dos::Examine(lock, data); }, false);
}

bool DosLibrary::ExamineObject(const std::string& name, ExamineData& data) {
  return Guard([&] { return dos::ExamineObject(name, data); }, false);
}

bool DosLibrary::ExamineDir(DosLock* dir, std::vector<ExamineData>& entries) {
  return Guard([&] { return dos::ExamineDir(dir, entries); }, false);
}

DosLock* DosLibrary::CurrentDir(DosLock* lock) {
  return Guard([&] { return dos::CurrentDir(lock); }, nullptr);
}

// --- Time and variables ---------------------------------------------------------

void DosLibrary::DateStampNow(DateStamp& now) {
  dos::DateStampNow(now);
}

void DosLibrary::Delay(int32_t ticks) {
  Guard([&] { dos::Delay(ticks); });
}

int32_t DosLibrary::GetVar(const std::string& name, std::string& value) {
  return Guard([&] { return dos::GetVar(name, value); }, -1);
}

bool DosLibrary::SetVar(const std::string& name, const std::string& value) {
  return Guard([&] { return dos::SetVar(name, value); }, false);
}

bool DosLibrary::DeleteVar(const std::string& name) {
  return Guard([&] { return dos::DeleteVar(name); }, false);
}

// --- Commands -------------------------------------------------------------------

int32_t DosLibrary::SystemCommand(const std::string& command, const RunOptions& options) {
  if (runner_ == nullptr) {
    return -1;
  }
  return Guard([&] { return runner_->Run(command, options); }, -1);
}

DosProcess* DosLibrary::SystemCommandAsync(const std::string& command, const RunOptions& options) {
  if (runner_ == nullptr) {
    return nullptr;
  }
  return Guard([&] { return runner_->RunAsync(command, options); }, nullptr);
}

DosProcess* DosLibrary::FindProcess(const std::string& name) {
  if (runner_ == nullptr) {
    return nullptr;
  }
  return Guard([&] { return runner_->Find(name); }, nullptr);
}

void DosLibrary::Signal(DosProcess* process, uint32_t signals) {
  if (runner_ != nullptr) {
    Guard([&] { runner_->Signal(process, signals); });
  }
}

int32_t DosLibrary::WaitProcess(DosProcess* process) {
  if (runner_ == nullptr) {
    return -1;
  }
  return Guard([&] { return runner_->Wait(process); }, -1);
}

// --- Tasks ----------------------------------------------------------------------

DosTask* DosLibrary::CreateNewProc(const std::string& name, uint32_t stackSize, int32_t priority,
                                   std::function<int32_t()> entry) {
  return Guard([&] { return dos::CreateNewProc(name, stackSize, priority, std::move(entry)); },
               nullptr);
}

DosTask* DosLibrary::FindTask(const std::string& name) {
  return Guard([&] { return dos::FindTask(name); }, nullptr);
}

void DosLibrary::SignalTask(DosTask* task, uint32_t signals) {
  dos::SignalTask(task, signals);
}

uint32_t DosLibrary::CheckSignal(uint32_t mask, bool clear) {
  return Guard([&] { return dos::CheckSignal(mask, clear); }, 0u);
}

int32_t DosLibrary::WaitTask(DosTask* task) {
  return Guard([&] { return dos::WaitTask(task); }, -1);
}

}  // namespace corvane::dos
