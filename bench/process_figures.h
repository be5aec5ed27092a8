// What the benchmarks read about their own process (memory, CPU time) and the one line
// format in which each of them prints a figure, so that run.sh can gather them.
#pragma once

#include <string>

struct MemoryFigures {
    long rssKiB = 0;  // VmRSS: resident now
    long peakKiB = 0; // VmHWM: the most ever resident
};

// From /proc/self/status; zeros where the kernel gives nothing.
MemoryFigures readMemory();

// CPU time of every thread of the process, user and system, in seconds.
double processCpuSeconds();

// A monotonic clock, in seconds.
double wallSeconds();

// One result: `figure | name | value | target | verdict`. A floor has no target and its
// verdict is "floor".
void printFigure(const std::string& name, const std::string& value, const std::string& target,
                 const char* verdict);
inline const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

// A number with a fixed count of decimals and its unit.
std::string formatted(double value, int decimals, const char* unit);
