// The process's own CPU time and memory, and the figure lines the benchmarks print.
#include "process_figures.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
// The zeroed timespec makes a clock that cannot be read come out as 0 s. Otherwise 2 s and
// 500000000 ns give 2.5.
double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
} // namespace

MemoryFigures readMemory() {
    MemoryFigures figures;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return figures;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kib = 0;
        // A space in the format matches any run of blanks or tabs, so the kernel's column padding
        // does not matter. A line with another label converts nothing and leaves both figures
        // alone.
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            figures.rssKiB = kib;
        else if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            figures.peakKiB = kib;
    }
    std::fclose(status);
    return figures;
}

double processCpuSeconds() {
    return seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double wallSeconds() {
    return seconds(CLOCK_MONOTONIC);
}

void printFigure(const std::string& name, const std::string& value, const std::string& target,
                 const char* verdict) {
    std::printf("figure | %-40s | %14s | %-16s | %s\n", name.c_str(), value.c_str(), target.c_str(),
                verdict);
    // Stdout into a pipe is block-buffered; flushing here gets each figure out even if the
    // benchmark dies later.
    std::fflush(stdout);
}

std::string formatted(double value, int decimals, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}
