// Small conversions of parameter values and four-character codes.
#pragma once

#include "framework/core/ValueTypes.h"

#include <cstdint>
#include <string>

// Drops the fraction. What does not fit becomes the nearest limit, and what is no number 0.
int32_t ToWholeNumber(double value);

std::string FourCCToString(ZCFourCC code);

// The code shifted so that its low byte is the character at that position, from 0 to 3.
uint32_t FourCCByte(ZCFourCC code, int position);

// Display functions for a parameter's SetDisplayFunc.
void DisplayWidth(double state, double value, std::string& text);
void DisplayKnee(double state, double value, std::string& text);
void DisplayNegated(double state, double value, std::string& text);
