// Buffered reading and writing on DosFile. Reads go through a read-ahead
// buffer (FGets needs one); writes collect in a write buffer that goes out
// when it fills, on Flush, Seek and Close, and before any read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "corvane/dos/dos_file.h"

namespace corvane::dos {

constexpr size_t kReadAheadSize = 4096;
constexpr size_t kWriteBufferSize = 4096;

// MODE_OLDFILE opens an existing file read-write, or read-only when it may
// not be written; MODE_NEWFILE creates or empties; MODE_READWRITE opens or
// creates without emptying. "NIL:" is /dev/null; "*" and "CONSOLE:" are the
// process's standard input (MODE_OLDFILE) or output (the other modes) and
// are not closed by Close.
DosFile* Open(const std::string& name, int32_t mode);
// Wraps a descriptor, e.g. one end of a pipe made elsewhere.
DosFile* OpenFromDescriptor(int fd, bool ownsFd);
// Flushes and frees; false when the flush or the close failed. None is fine.
bool Close(DosFile* file);

// Bytes read; less than length only at the end (a pipe answers what it has);
// -1 on error.
int32_t Read(DosFile* file, void* buffer, int32_t length);
int32_t Write(DosFile* file, const void* buffer, int32_t length);
// Up to size - 1 bytes or through the next newline (kept); none at the end
// (IoErr 0) or on an error.
char* FGets(DosFile* file, char* buffer, uint32_t size);
bool FPuts(DosFile* file, const std::string& text);
// Writes out pending bytes and gives back unread read-ahead to seekable files.
bool Flush(DosFile* file);
// Answers the old position; -1 (ERROR_SEEK_ERROR) on pipes and for
// positions outside a regular file.
int64_t Seek(DosFile* file, int64_t position, int32_t mode);
int64_t BytesWaiting(DosFile* file);
bool CreatePipe(DosFile** readEnd, DosFile** writeEnd);
// Writes text to standard error at once, unbuffered.
bool PutErrStr(const std::string& text);

}  // namespace corvane::dos
