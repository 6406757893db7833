/*
 * Turns clock readings into the bench's figures and prints them. compare and timeOf first run the
 * work once to choose a repeat count, then gather per-call times from run and reduce them to
 * medians. ratioRow formats a Ratio as text and judges it against its limit, and a Table collects
 * such rows. Table::add echoes a row at once, while Table::print needs all of them together
 * because it sizes its columns by the longest cell.
 */
#include "paired.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace lark::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A sample long enough that the clock's grain and one-off stalls are small in it.
constexpr double kSampleSeconds = 0.004;

// Only the difference of two readings with the same timing means anything: the two clocks have
// unrelated starting points.
double now(Timing timing) {
    if (timing == Timing::Wall)
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Average seconds per call; reps must be at least 1, since it is the divisor.
double run(const Work& work, int reps, Timing timing) {
    double start = now(timing);
    for (int i = 0; i < reps; ++i)
        work();
    return (now(timing) - start) / reps;
}

// Work of 0.3 ms gets 13 calls, and work of 10 ms gets 1 because the quotient truncates to 0 and
// is clamped. A trial too short for the clock to register gets 1000.
int repsFor(double secondsEach) {
    if (secondsEach <= 0) return 1000;
    return std::clamp(static_cast<int>(kSampleSeconds / secondsEach), 1, 100000);
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two;
// there must be at least one value.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

Ratio compare(const Work& a, const Work& b, int rounds, Timing timing) {
    // The faster side sets the count, so its sample is not too short. At 3 ms against 0.3 ms both
    // run 13 times, about 39 ms against 3.9 ms.
    int reps = repsFor(std::min(run(a, 1, timing), run(b, 1, timing)));
    std::vector<double> ta, tb, ratios;
    for (int i = 0; i < rounds; ++i) {
        double sa, sb;
        // Changing who goes first keeps a steady drift, or caches left warm by the other side,
        // from always favouring the same one.
        if (i % 2 == 0) {
            sa = run(a, reps, timing);
            sb = run(b, reps, timing);
        } else {
            sb = run(b, reps, timing);
            sa = run(a, reps, timing);
        }
        ta.push_back(sa);
        tb.push_back(sb);
        ratios.push_back(sb > 0 ? sa / sb : 0);
    }
    // lo and hi point into ratios; they stay valid because median sorts its own copy.
    auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    return {median(ratios), *lo, *hi, median(ta), median(tb)};
}

double timeOf(const Work& work, int rounds, Timing timing) {
    int reps = repsFor(run(work, 1, timing));
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i)
        t.push_back(run(work, reps, timing));
    return median(t);
}

// Picks the unit by size: 0.25 gives "0.25 s", 0.0123 gives "12.3 ms" and 0.00005 gives "50 us".
std::string seconds(double s) {
    char buf[32];
    if (s >= 0.1)
        std::snprintf(buf, sizeof buf, "%.2f s", s);
    else if (s >= 1e-4)
        std::snprintf(buf, sizeof buf, "%.3g ms", s * 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.3g us", s * 1e6);
    return buf;
}

Row ratioRow(const std::string& what, const Ratio& r, const std::string& goal,
             std::optional<double> atMost) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.3f [%.3f-%.3f]  (%s / %s)", r.median, r.low, r.high,
                  seconds(r.secondsA).c_str(), seconds(r.secondsB).c_str());
    // Stays empty without a limit, which print shows as a blank instead of "yes" or "NO". A median
    // equal to the limit meets it.
    std::optional<bool> met;
    if (atMost) met = r.median <= *atMost;
    return {what, buf, goal, met};
}

void Table::add(Row row) {
    // Printed before the move below empties the row, and flushed so that progress shows during a
    // long run.
    std::printf("  %s: %s\n", row.what.c_str(), row.figure.c_str());
    std::fflush(stdout);
    rows_.push_back(std::move(row));
}

void Table::print() const {
    const std::string figureHead = "figure: median [range] of pairwise ratios (A / B)";
    // The 4s are the lengths of the headings "what" and "goal", the least width those columns
    // need.
    std::size_t w0 = 4, w1 = figureHead.size(), w2 = 4;
    for (const Row& r : rows_) {
        w0 = std::max(w0, r.what.size());
        w1 = std::max(w1, r.figure.size());
        w2 = std::max(w2, r.goal.size());
    }
    auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                    const std::string& d) {
        std::printf("| %-*s | %-*s | %-*s | %-4s |\n", static_cast<int>(w0), a.c_str(),
                    static_cast<int>(w1), b.c_str(), static_cast<int>(w2), c.c_str(), d.c_str());
    };
    std::printf("\n");
    line("what", figureHead, "goal", "met");
    line(std::string(w0, '-'), std::string(w1, '-'), std::string(w2, '-'), "----");
    for (const Row& r : rows_)
        line(r.what, r.figure, r.goal.empty() ? "-" : r.goal,
             !r.met ? "" : (*r.met ? "yes" : "NO"));
}

}  // namespace lark::bench
