// Numbers to and from text, always with a decimal point whatever the host's locale, and decibels.
#pragma once

#include "framework/core/Export.h"

#include <optional>
#include <string>
#include <string_view>

// The finite number that the text starts with, after any white space. A unit may follow it.
ZARVO_API std::optional<double> ParseLeadingNumber(std::string_view text);

// The finite number that is the whole text, white space around it aside.
ZARVO_API std::optional<double> ParseNumber(std::string_view text);

// As ParseNumber, for a whole number that fits.
ZARVO_API std::optional<long> ParseWholeNumber(std::string_view text);

// As ParseLeadingNumber; 0 when there is no number.
ZARVO_API double ZUAtof(const char* text);

// The shortest text that reads back as the same value.
ZARVO_API std::string FormatNumber(double value);

// A value that rounds to zero gets no minus sign.
ZARVO_API std::string FormatFixed(double value, int decimals);

ZARVO_API double dbToGain(double decibels);

// Minus infinity for silence.
ZARVO_API double GainToDb(double gain);
