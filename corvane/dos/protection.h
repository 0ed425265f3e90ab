// AmigaDOS protection bits on Linux modes. Read, write and execute map to
// the owner's permissions (a set bit forbids the action). Delete, archive,
// pure and script have no Linux equivalent: they are kept in memory for the
// life of the process, keyed by device and inode, and DeleteFile honours
// the delete bit.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace corvane::dos {

uint32_t ProtectionFromStat(const struct stat& st);
// The owner's rwx from protection, the group's and others' kept from mode.
mode_t ModeFromProtection(uint32_t protection, mode_t mode);

bool SetProtection(const std::string& name, uint32_t protection);
bool IsDeleteProtected(const struct stat& st);
// After the object is gone, so a reused inode starts clean.
void ForgetProtection(const struct stat& st);

}  // namespace corvane::dos
