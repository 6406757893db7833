// A console reporter that also keeps each benchmark's time per iteration, so a
// program can print how two of them compare once all have run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace lark::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds_[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints `what`: numerator's time over denominator's, when both ran.
    void printRatio(const std::string& what, const std::string& numerator,
                    const std::string& denominator) const {
        auto n = seconds_.find(numerator), d = seconds_.find(denominator);
        if (n == seconds_.end() || d == seconds_.end() || d->second <= 0) return;
        std::printf("%s: %.3g (%s / %s)\n", what.c_str(), n->second / d->second, numerator.c_str(),
                    denominator.c_str());
    }

  private:
    std::map<std::string, double> seconds_;
};

// Runs the benchmarks selected on the command line with `reporter`.
inline bool runBenchmarks(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

}  // namespace lark::bench
