// Runs a program as a child of the benchmark and measures it: wall time and
// peak resident memory, with its standard output sent to a file.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // user and system time: what a busy machine does not inflate
  long peakKb = 0;        // the child's peak resident set
  int status = -1;        // exit status, -1 when it did not run or was killed
};

ChildRun RunChild(const std::vector<std::string>& argv, const std::string& output = "/dev/null");

// The best (shortest) of runs runs, to keep the page cache and a busy
// machine from deciding the figure.
ChildRun BestOf(int runs, const std::vector<std::string>& argv);

// The benchmark's own resident memory now and at its peak, in kB; the peak
// starts again from now after ResetPeak.
long ResidentKb();
long PeakKb();
void ResetPeak();

// The benchmark's own user and system time so far, all threads.
double OwnCpuSeconds();

// The machine's load average over the last minute: how far wall times can be trusted.
double LoadAverage();

}  // namespace bench
