// Google Benchmark's console report, keeping the median real time of each benchmark for the
// figure lines printed after it.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Zero when the benchmark did not run or failed.
    double microseconds(const std::string& name) const;

private:
    std::map<std::string, double> microseconds_;
};
