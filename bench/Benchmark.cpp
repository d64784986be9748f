/*
 * Takes wall-clock samples of single calls, reduces them to medians so that a few slow runs do not
 * sway the result, and prints a verdict against a limit.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

double SecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // For an even count this is the upper middle, the third of four samples. An empty list makes
    // at() throw, so MeasureInTurns needs at least one run.
    return samples.at(samples.size() / 2);
}

Medians MeasureInTurns(int runs, const Work& measured, const Work& reference)
{
    std::vector<double> measuredSeconds;
    std::vector<double> referenceSeconds;
    for (int run = 0; run < runs; ++run)
    {
        measuredSeconds.push_back(SecondsOf(measured));
        referenceSeconds.push_back(SecondsOf(reference));
    }
    return {Median(measuredSeconds), Median(referenceSeconds)};
}

bool ReportRatio(const char* name, Medians seconds, double maxRatio)
{
    const double ratio = seconds.measured / seconds.reference;
    // A reference of zero gives infinity or NaN, and neither meets a finite target.
    const bool met = ratio <= maxRatio;
    std::printf("%-44s %9.3f ms against %8.3f ms: ratio %5.2f, at most %g  %s\n", name, seconds.measured * 1e3,
                seconds.reference * 1e3, ratio, maxRatio, met ? "ok" : "MISSED");
    return met;
}

bool ReportFigure(const char* name, double figure, double limit, const char* unit)
{
    // Reaching the limit exactly still passes, so a limit of 0 can be met.
    const bool met = figure <= limit;
    std::printf("%-44s %9.3g %s, at most %g  %s\n", name, figure, unit, limit, met ? "ok" : "MISSED");
    return met;
}
