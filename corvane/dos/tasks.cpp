#include "corvane/dos/tasks.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "host/dos.h"

struct DosTask {
  std::string dt_Name;
  std::atomic<uint32_t> dt_Signals{0};
  std::mutex dt_Mutex;  // pairs with dt_Wake so no signal is missed
  std::condition_variable dt_Wake;
  std::thread dt_Thread;  // joinable only for tasks made by CreateNewProc
  int32_t dt_Result = -1;
};

namespace corvane::dos {

namespace {

// Tasks made by CreateNewProc whose entry is still running.
struct Running {
  std::mutex mutex;
  std::unordered_set<DosTask*> tasks;
};

Running& RunningTasks() {
  static Running running;
  return running;
}

void Register(DosTask* task) {
  Running& running = RunningTasks();
  std::lock_guard lock(running.mutex);
  running.tasks.insert(task);
}

void Unregister(DosTask* task) {
  Running& running = RunningTasks();
  std::lock_guard lock(running.mutex);
  running.tasks.erase(task);
}

thread_local DosTask* tl_task = nullptr;
thread_local std::unique_ptr<DosTask> tl_adoptedTask;

DosTask* CurrentTask() {
  if (tl_task == nullptr) {
    tl_adoptedTask = std::make_unique<DosTask>();
    tl_task = tl_adoptedTask.get();
  }
  return tl_task;
}

void RunTask(DosTask* task, std::string hostDir, std::function<int32_t()> entry) {
  tl_task = task;
  SetCurrentHostDir(hostDir);
  try {
    task->dt_Result = entry();
  } catch (...) {
    task->dt_Result = RETURN_FAIL;
  }
  Unregister(task);
}

}  // namespace

DosTask* CreateNewProc(const std::string& name, uint32_t /*stackSize*/, int32_t /*priority*/,
                       std::function<int32_t()> entry) {
  if (!entry) {
    SetIoErr(ERROR_BAD_NUMBER);
    return nullptr;
  }
  auto task = std::make_unique<DosTask>();
  task->dt_Name = name;
  Register(task.get());
  try {
    task->dt_Thread = std::thread(RunTask, task.get(), CurrentHostDir(), std::move(entry));
  } catch (const std::system_error&) {
    Unregister(task.get());
    SetIoErr(ERROR_NO_FREE_STORE);
    return nullptr;
  }
  return task.release();
}

DosTask* FindTask(const std::string& name) {
  if (name.empty()) {
    return CurrentTask();
  }
  Running& running = RunningTasks();
  std::lock_guard lock(running.mutex);
  for (DosTask* task : running.tasks) {
    if (task->dt_Name == name) {
      return task;
    }
  }
  return nullptr;
}

void SignalTask(DosTask* task, uint32_t signals) {
  if (task == nullptr || signals == 0) {
    return;
  }
  task->dt_Signals.fetch_or(signals);
  // Taking the mutex orders this with a waiter between its check and its sleep.
  std::lock_guard lock(task->dt_Mutex);
  task->dt_Wake.notify_all();
}

uint32_t CheckSignal(uint32_t mask, bool clear) {
  DosTask* task = CurrentTask();
  if (!clear) {
    return task->dt_Signals.load() & mask;
  }
  return task->dt_Signals.fetch_and(~mask) & mask;
}

uint32_t WaitSignal(uint32_t mask) {
  DosTask* task = CurrentTask();
  std::unique_lock lock(task->dt_Mutex);
  task->dt_Wake.wait(lock, [&] { return (task->dt_Signals.load() & mask) != 0; });
  return task->dt_Signals.fetch_and(~mask) & mask;
}

int32_t WaitTask(DosTask* task) {
  if (task == nullptr || !task->dt_Thread.joinable() ||
      task->dt_Thread.get_id() == std::this_thread::get_id()) {
    SetIoErr(ERROR_OBJECT_WRONG_TYPE);
    return -1;
  }
  std::unique_ptr<DosTask> owned(task);
  owned->dt_Thread.join();
  return owned->dt_Result;
}

}  // namespace corvane::dos
