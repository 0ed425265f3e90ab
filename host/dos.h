// "dos.library" as the plug-in calls it: AmigaDOS paths, patterns, files,
// locks, dates, variables and commands. Paths are AmigaDOS paths; the
// stand-in host maps them to the machine's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/exec.h"

// Opaque handles.
struct DosFile;
struct DosLock;
struct DosProcess;
struct DosTask;

// Open modes.
constexpr int32_t MODE_OLDFILE = 1005;    // existing file, read and write
constexpr int32_t MODE_NEWFILE = 1006;    // created or emptied
constexpr int32_t MODE_READWRITE = 1004;  // existing or new, not emptied

// Lock modes.
constexpr int32_t SHARED_LOCK = -2;
constexpr int32_t EXCLUSIVE_LOCK = -1;

// Seek modes.
constexpr int32_t OFFSET_BEGINNING = -1;
constexpr int32_t OFFSET_CURRENT = 0;
constexpr int32_t OFFSET_END = 1;

// Return codes of commands.
constexpr int32_t RETURN_OK = 0;
constexpr int32_t RETURN_WARN = 5;
constexpr int32_t RETURN_ERROR = 10;
constexpr int32_t RETURN_FAIL = 20;

// Signals.
constexpr uint32_t SIGBREAKF_CTRL_C = 1u << 12;

// Protection bits: the low four are set when the action is NOT allowed.
constexpr uint32_t FIBF_DELETE = 1u << 0;
constexpr uint32_t FIBF_EXECUTE = 1u << 1;
constexpr uint32_t FIBF_WRITE = 1u << 2;
constexpr uint32_t FIBF_READ = 1u << 3;
constexpr uint32_t FIBF_ARCHIVE = 1u << 4;
constexpr uint32_t FIBF_PURE = 1u << 5;
constexpr uint32_t FIBF_SCRIPT = 1u << 6;

// Some IoErr() codes.
constexpr int32_t ERROR_NO_FREE_STORE = 103;
constexpr int32_t ERROR_OBJECT_IN_USE = 202;
constexpr int32_t ERROR_OBJECT_EXISTS = 203;
constexpr int32_t ERROR_DIR_NOT_FOUND = 204;
constexpr int32_t ERROR_OBJECT_NOT_FOUND = 205;
constexpr int32_t ERROR_BAD_TEMPLATE = 114;
constexpr int32_t ERROR_BAD_NUMBER = 115;
constexpr int32_t ERROR_LINE_TOO_LONG = 120;
constexpr int32_t ERROR_OBJECT_WRONG_TYPE = 212;
constexpr int32_t ERROR_DIRECTORY_NOT_EMPTY = 216;
constexpr int32_t ERROR_DEVICE_NOT_MOUNTED = 218;
constexpr int32_t ERROR_SEEK_ERROR = 219;
constexpr int32_t ERROR_DISK_FULL = 221;
constexpr int32_t ERROR_DELETE_PROTECTED = 222;
constexpr int32_t ERROR_WRITE_PROTECTED = 223;
constexpr int32_t ERROR_READ_PROTECTED = 224;
constexpr int32_t ERROR_NO_MORE_ENTRIES = 232;
constexpr int32_t ERROR_BREAK = 304;

// Days since 1 Jan 1978, minutes past midnight, ticks (1/50 s) past the minute.
struct DateStamp {
  int32_t ds_Days = 0;
  int32_t ds_Minute = 0;
  int32_t ds_Tick = 0;
};
constexpr int32_t TICKS_PER_SECOND = 50;

// Entry types as Examine reports them.
constexpr int32_t ST_FILE = -3;
constexpr int32_t ST_ROOT = 1;
constexpr int32_t ST_USERDIR = 2;
constexpr int32_t ST_SOFTLINK = 3;
constexpr int32_t ST_LINKDIR = 4;
constexpr int32_t ST_LINKFILE = -4;

struct ExamineData {
  std::string ed_Name;         // file part
  std::string ed_Link;         // link target (AmigaDOS form) for links, else empty
  int32_t ed_Type = 0;         // ST_*
  int64_t ed_FileSize = -1;    // -1 for directories
  uint32_t ed_Protection = 0;  // FIBF_*
  DateStamp ed_Date;
  std::string ed_Comment;

  bool IsDir() const { return ed_Type > 0 && ed_Type != ST_SOFTLINK; }
  bool IsFile() const { return ed_Type < 0; }
  bool IsLink() const {
    return ed_Type == ST_SOFTLINK || ed_Type == ST_LINKDIR || ed_Type == ST_LINKFILE;
  }
};

// How a command runs. Streams left none inherit the caller's; the runner
// never closes the streams it is given.
struct RunOptions {
  DosFile* ro_Input = nullptr;
  DosFile* ro_Output = nullptr;
  DosFile* ro_Error = nullptr;  // none: same as ro_Output
  uint32_t ro_StackSize = 0;
  int32_t ro_Priority = 0;
  std::string ro_Name;                     // process name, for FindProcess
  std::function<void(int32_t)> ro_OnExit;  // called with the return code when it ends
};

class DosServices : public Interface {
 public:
  // --- Errors -------------------------------------------------------------
  virtual int32_t IoErr() = 0;  // per thread
  virtual void SetIoErr(int32_t code) = 0;
  // The text of an error code as "why" and Fault print it.
  virtual std::string Fault(int32_t code) = 0;
  // "header: " and the text of the code on the console.
  virtual void PrintFault(int32_t code, const std::string& header) = 0;

  // Writes text to the process's error stream at once; false when it could not.
  virtual bool PutErrStr(const std::string& text) = 0;

  // --- Path text ----------------------------------------------------------
  // Joins name to path in place. False, path unchanged, when the result
  // would not fit in size bytes (terminator included).
  virtual bool AddPart(std::string& path, const std::string& name, size_t size) = 0;
  // Offsets into path: where the file part begins / where the path part ends.
  virtual size_t FilePart(const std::string& path) = 0;
  virtual size_t PathPart(const std::string& path) = 0;

  // --- Patterns -----------------------------------------------------------
  // Tokenise pattern into buffer (at least 2 * length + 2 bytes). 1: it has
  // wildcards, 0: plain text, -1: bad pattern or buffer too small.
  virtual int32_t ParsePattern(const char* pattern, char* buffer, int32_t size) = 0;
  virtual int32_t ParsePatternNoCase(const char* pattern, char* buffer, int32_t size) = 0;
  virtual bool MatchPattern(const char* tokens, const char* text) = 0;
  virtual bool MatchPatternNoCase(const char* tokens, const char* text) = 0;

  // --- Numbers ------------------------------------------------------------
  // Characters used, or -1 when no number was found.
  virtual int32_t StrToLong(const char* text, int32_t* value) = 0;

  // --- Files --------------------------------------------------------------
  virtual DosFile* Open(const std::string& name, int32_t mode) = 0;
  virtual bool Close(DosFile* file) = 0;
  virtual int32_t Read(DosFile* file, void* buffer, int32_t length) = 0;
  virtual int32_t Write(DosFile* file, const void* buffer, int32_t length) = 0;
  // Reads up to size - 1 bytes or through the next newline (kept); none at the end.
  virtual char* FGets(DosFile* file, char* buffer, uint32_t size) = 0;
  virtual bool FPuts(DosFile* file, const std::string& text) = 0;  // true when written
  virtual bool Flush(DosFile* file) = 0;
  virtual int64_t Seek(DosFile* file, int64_t position, int32_t mode) = 0;  // old position or -1
  // Bytes that can be read now without waiting (pipes); -1 on error.
  virtual int64_t BytesWaiting(DosFile* file) = 0;
  // Two connected ends: what is written to writeEnd is read from readEnd.
  virtual bool CreatePipe(DosFile** readEnd, DosFile** writeEnd) = 0;

  // Whole files saved when other processes may save the same file: the
  // new content goes to a temporary file of this save's own beside the
  // file (beside the file a link names), taking turns with other saves of
  // the file. CloseReplacement with keep puts it in the file's place in one
  // step, with the old file's protection, so a reader sees the old file or
  // the new one; without keep, or on a failure, the old file stays. Either
  // way the handle is freed. Close on such a handle is CloseReplacement
  // without keep. A temporary file left by a save that was killed is
  // removed by the next save of the file.
  virtual DosFile* OpenReplacement(const std::string& name) = 0;
  virtual bool CloseReplacement(DosFile* file, bool keep) = 0;

  virtual bool DeleteFile(const std::string& name) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Puts from in the place of to in one step, replacing what was there, so
  // a reader sees the old file or the new one, never a half-written one.
  virtual bool ReplaceFile(const std::string& from, const std::string& to) = 0;
  virtual DosLock* CreateDir(const std::string& name) = 0;
  virtual bool SetProtection(const std::string& name, uint32_t protection) = 0;
  virtual bool SetFileDate(const std::string& name, const DateStamp& date) = 0;

  // --- Locks and directories ------------------------------------------------
  virtual DosLock* Lock(const std::string& name, int32_t mode) = 0;
  virtual void UnLock(DosLock* lock) = 0;
  virtual DosLock* DupLock(DosLock* lock) = 0;
  virtual DosLock* ParentDir(DosLock* lock) = 0;
  virtual bool SameLock(DosLock* a, DosLock* b) = 0;
  virtual bool NameFromLock(DosLock* lock, std::string& name) = 0;
  // Examines a lock; for a link, the link itself.
  virtual bool Examine(DosLock* lock, ExamineData& data) = 0;
  virtual bool ExamineObject(const std::string& name, ExamineData& data) = 0;
  // The entries of a directory, in directory order.
  virtual bool ExamineDir(DosLock* dir, std::vector<ExamineData>& entries) = 0;
  // The current directory is per thread; returns the old one (none = the start directory).
  virtual DosLock* CurrentDir(DosLock* lock) = 0;

  // --- Time and variables ---------------------------------------------------
  virtual void DateStampNow(DateStamp& now) = 0;
  virtual void Delay(int32_t ticks) = 0;
  // Length of the value, or -1 when unset. Local variables first, then ENV:.
  virtual int32_t GetVar(const std::string& name, std::string& value) = 0;
  virtual bool SetVar(const std::string& name, const std::string& value) = 0;
  virtual bool DeleteVar(const std::string& name) = 0;

  // --- Commands ---------------------------------------------------------------
  // Runs a command line to its end; its return code, or -1 when it could not start.
  virtual int32_t SystemCommand(const std::string& command, const RunOptions& options) = 0;
  // Starts a command line; none when it could not start.
  virtual DosProcess* SystemCommandAsync(const std::string& command, const RunOptions& options) = 0;
  virtual DosProcess* FindProcess(const std::string& name) = 0;
  virtual void Signal(DosProcess* process, uint32_t signals) = 0;
  // Waits for the end of a started command, frees the handle, answers its return code.
  virtual int32_t WaitProcess(DosProcess* process) = 0;

  // --- Tasks ------------------------------------------------------------------
  // Runs entry on a new named thread that starts in the creator's current
  // directory; none when it could not start.
  virtual DosTask* CreateNewProc(const std::string& name, uint32_t stackSize, int32_t priority,
                                 std::function<int32_t()> entry) = 0;
  // The calling thread's task with an empty name, else a running task by name.
  virtual DosTask* FindTask(const std::string& name) = 0;
  virtual void SignalTask(DosTask* task, uint32_t signals) = 0;
  // Signals received by the calling thread within mask, optionally cleared.
  virtual uint32_t CheckSignal(uint32_t mask, bool clear) = 0;
  // Waits for a task made by CreateNewProc to end and frees it; its entry's result.
  virtual int32_t WaitTask(DosTask* task) = 0;
};
