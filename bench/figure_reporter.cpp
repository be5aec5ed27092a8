// Medians out of Google Benchmark's runs, printed as usual on the way.
#include "figure_reporter.h"

#include <unistd.h>

FigureReporter::FigureReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        // Aggregates come after the repetitions they sum up, so the median wins.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median || run.run_type == Run::RT_Iteration)
            microseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
}

double FigureReporter::microseconds(const std::string& name) const {
    const auto found = microseconds_.find(name);
    return found == microseconds_.end() ? 0.0 : found->second;
}
