// Tasks: threads with a name and a signal word. CreateNewProc runs its
// entry on a new std::thread with the platform's default stack (larger
// than any AmigaDOS stack); the stack size and priority are not applied.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct DosTask;

namespace corvane::dos {

// The new task starts in the creator's current directory and can be found
// by name while its entry runs. Every task made here must be given to
// WaitTask once, which frees it.
DosTask* CreateNewProc(const std::string& name, uint32_t stackSize, int32_t priority,
                       std::function<int32_t()> entry);
// "" is the calling thread's own task (made on first use for threads not
// started by CreateNewProc, and freed when that thread ends).
DosTask* FindTask(const std::string& name);
void SignalTask(DosTask* task, uint32_t signals);
uint32_t CheckSignal(uint32_t mask, bool clear);
// Sleeps until a signal within mask arrives; answers and clears those
// received.
uint32_t WaitSignal(uint32_t mask);
// The entry's result; -1 for a task not made by CreateNewProc or the
// calling thread's own.
int32_t WaitTask(DosTask* task);

}  // namespace corvane::dos
