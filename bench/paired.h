// Side-by-side timing for the bench: two pieces of work run in turns in one
// process, and their cost is compared as the median of the ratios of
// neighbouring runs, with the range of those ratios. A noisy machine then moves
// both sides of a pair alike instead of skewing one figure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lark::bench {

using Work = std::function<void()>;

struct Ratio {
    double median = 0, low = 0, high = 0;  // of a's time over b's, pair by pair
    double secondsA = 0, secondsB = 0;     // median time of one run of each
};

// What a sample counts: the CPU time of the whole process (every thread; a
// busy machine's other work does not count) or the time on the wall (for work
// that waits on the disk).
enum class Timing { Cpu, Wall };

// After a warm-up run of each, times `a` and `b` in `rounds` rounds of the
// same number of runs each (enough for a sample of a few milliseconds); the
// side that goes first flips every round.
Ratio compare(const Work& a, const Work& b, int rounds = 21, Timing timing = Timing::Cpu);

// Seconds of one run of `work`, as the median of `rounds` samples.
double timeOf(const Work& work, int rounds = 11, Timing timing = Timing::Cpu);

struct Row {
    std::string what;
    std::string figure;  // the measured value, as printed
    std::string goal;    // empty: shown for reference, no goal
    std::optional<bool> met;
};

Row ratioRow(const std::string& what, const Ratio& r, const std::string& goal,
             std::optional<double> atMost);

// One table for the whole bench, printed once every case has run.
class Table {
  public:
    void add(Row row);
    void print() const;

  private:
    std::vector<Row> rows_;
};

std::string seconds(double s);

}  // namespace lark::bench
