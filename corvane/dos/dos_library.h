// The stand-in "dos.library": DosServices on Linux. Each method hands over
// to the file for its concern; none lets an exception out (a failure
// inside becomes ERROR_NO_FREE_STORE and the method's "failed" answer).
#pragma once

#include "corvane/dos/command_runner.h"
#include "host/dos.h"

namespace corvane::dos {

class DosLibrary : public DosServices {
 public:
  // Without a runner the command methods answer -1 or none.
  explicit DosLibrary(CommandRunner* runner) : runner_(runner) {}

  int32_t IoErr() override;
  void SetIoErr(int32_t code) override;
  std::string Fault(int32_t code) override;
  void PrintFault(int32_t code, const std::string& header) override;
  bool PutErrStr(const std::string& text) override;

  bool AddPart(std::string& path, const std::string& name, size_t size) override;
  size_t FilePart(const std::string& path) override;
  size_t PathPart(const std::string& path) override;

  int32_t ParsePattern(const char* pattern, char* buffer, int32_t size) override;
  int32_t ParsePatternNoCase(const char* pattern, char* buffer, int32_t size) override;
  bool MatchPattern(const char* tokens, const char* text) override;
  bool MatchPatternNoCase(const char* tokens, const char* text) override;

  int32_t StrToLong(const char* text, int32_t* value) override;

  DosFile* Open(const std::string& name, int32_t mode) override;
  bool Close(DosFile* file) override;
  int32_t Read(DosFile* file, void* buffer, int32_t length) override;
  int32_t Write(DosFile* file, const void* buffer, int32_t length) override;
  char* FGets(DosFile* file, char* buffer, uint32_t size) override;
  bool FPuts(DosFile* file, const std::string& text) override;
  bool Flush(DosFile* file) override;
  int64_t Seek(DosFile* file, int64_t position, int32_t mode) override;
  int64_t BytesWaiting(DosFile* file) override;
  bool CreatePipe(DosFile** readEnd, DosFile** writeEnd) override;

  DosFile* OpenReplacement(const std::string& name) override;
  bool CloseReplacement(DosFile* file, bool keep) override;

  bool DeleteFile(const std::string& name) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool ReplaceFile(const std::string& from, const std::string& to) override;
  DosLock* CreateDir(const std::string& name) override;
  bool SetProtection(const std::string& name, uint32_t protection) override;
  bool SetFileDate(const std::string& name, const DateStamp& date) override;

  DosLock* Lock(const std::string& name, int32_t mode) override;
  void UnLock(DosLock* lock) override;
  DosLock* DupLock(DosLock* lock) override;
  DosLock* ParentDir(DosLock* lock) override;
  bool SameLock(DosLock* a, DosLock* b) override;
  bool NameFromLock(DosLock* lock, std::string& name) override;
  bool Examine(DosLock* lock, ExamineData& data) override;
  bool ExamineObject(const std::string& name, ExamineData& data) override;
  bool ExamineDir(DosLock* dir, std::vector<ExamineData>& entries) override;
  DosLock* CurrentDir(DosLock* lock) override;

  void DateStampNow(DateStamp& now) override;
  void Delay(int32_t ticks) override;
  int32_t GetVar(const std::string& name, std::string& value) override;
  bool SetVar(const std::string& name, const std::string& value) override;
  bool DeleteVar(const std::string& name) override;

  int32_t SystemCommand(const std::string& command, const RunOptions& options) override;
  DosProcess* SystemCommandAsync(const std::string& command, const RunOptions& options) override;
  DosProcess* FindProcess(const std::string& name) override;
  void Signal(DosProcess* process, uint32_t signals) override;
  int32_t WaitProcess(DosProcess* process) override;

  DosTask* CreateNewProc(const std::string& name, uint32_t stackSize, int32_t priority,
                         std::function<int32_t()> entry) override;
  DosTask* FindTask(const std::string& name) override;
  void SignalTask(DosTask* task, uint32_t signals) override;
  uint32_t CheckSignal(uint32_t mask, bool clear) override;
  int32_t WaitTask(DosTask* task) override;

 private:
  CommandRunner* runner_;
};

}  // namespace corvane::dos
