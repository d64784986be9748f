// Measuring against a reference from the same run, so that a target means the same on any machine.
#pragma once

#include <functional>
#include <vector>

using Work = std::function<void()>;

double SecondsOf(const Work& work);
double Median(std::vector<double> samples);

struct Medians
{
    double measured;
    double reference;
};

// Times the two in turns, so that a busy moment of the machine falls on both alike.
Medians MeasureInTurns(int runs, const Work& measured, const Work& reference);

// Prints one line with both medians, their ratio and the target, and answers whether the target is met.
[[nodiscard]] bool ReportRatio(const char* name, Medians seconds, double maxRatio);
// Likewise for a figure whose limit is the same on any machine.
[[nodiscard]] bool ReportFigure(const char* name, double figure, double limit, const char* unit);
