// The calling thread's current directory as a lock.
#pragma once

#include "corvane/dos/dos_lock.h"

namespace corvane::dos {

// Makes lock the thread's current directory (none: the process's start
// directory) and answers the previous one. As in AmigaDOS the lock stays
// the caller's and the answer is the very lock given before, so both
// "CurrentDir(old); UnLock(mine)" and "UnLock(CurrentDir(old))" work. When
// the directory was set some other way (a new task, a "cd") the answer is a
// new lock, the caller's to free; none when it was the start directory.
DosLock* CurrentDir(DosLock* lock);

}  // namespace corvane::dos
