// The per-thread last error (IoErr) and the AmigaDOS texts for error codes.
#pragma once

#include <cstdint>
#include <string>

#include "host/dos.h"

namespace corvane::dos {

// Codes the host may answer besides those in host/dos.h.
constexpr int32_t ERROR_OBJECT_TOO_LARGE = 207;
constexpr int32_t ERROR_ACTION_NOT_KNOWN = 209;
constexpr int32_t ERROR_INVALID_COMPONENT_NAME = 210;
constexpr int32_t ERROR_INVALID_LOCK = 211;
constexpr int32_t ERROR_DISK_WRITE_PROTECTED = 214;
constexpr int32_t ERROR_RENAME_ACROSS_DEVICES = 215;
constexpr int32_t ERROR_TOO_MANY_LEVELS = 217;
constexpr int32_t ERROR_NOT_IMPLEMENTED = 236;

// A Linux error without an AmigaDOS counterpart is kept as this base plus
// errno, so Fault can still say what happened.
constexpr int32_t kErrnoCodeBase = 1000;

int32_t IoErr();
void SetIoErr(int32_t code);

// What was being attempted decides which "protected" code a permission
// error becomes.
enum class Access { kRead, kWrite, kDelete };

int32_t IoErrFromErrno(int err, Access access = Access::kRead);
// SetIoErr(IoErrFromErrno(errno, access)).
void SetIoErrFromErrno(Access access = Access::kRead);

// The text Fault and "why" print: "object not found", ..., "Error code N"
// for codes nobody knows; empty for 0.
std::string FaultText(int32_t code);

}  // namespace corvane::dos
