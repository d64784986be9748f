/*
 * Turns parameter values and four-character codes into whole numbers, bytes and display text; the
 * display functions go through ToWholeNumber, so they compare integers and treat NaN as 0.
 */
#include "plugin/algorithm/PanelValues.h"

#include <algorithm>
#include <cmath>

int32_t ToWholeNumber(double value)
{
    // The lower limit is -INT32_MAX rather than INT32_MIN, so that DisplayNegated can negate every
    // result without overflow.
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, -INT32_MAX, INT32_MAX));
}

std::string FourCCToString(ZCFourCC code)
{
    return code.ToString();
}

uint32_t FourCCByte(ZCFourCC code, int position)
{
    // Position 1 shifts by 16 bits; the characters before it stay in the higher bits.
    return code.code >> (3 - position) * 8;
}

void DisplayWidth(double, double value, std::string& text)
{
    const int32_t width = ToWholeNumber(value);
    text = width == 1 ? "Normal" : width == 2 ? "Wide" : "Narrow";
}

void DisplayKnee(double, double value, std::string& text)
{
    text = ToWholeNumber(value) == 1 ? "Hard" : "Soft";
}

void DisplayNegated(double, double value, std::string& text)
{
    text = std::to_string(-ToWholeNumber(value));
}
