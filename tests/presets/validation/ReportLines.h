// Splits a validation report into its lines, for comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline Lines LinesOf(const std::string& report)
{
    Lines lines;
    size_t start = 0;
    for (size_t end = 0; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(report.substr(start, end - start));
    // Text after the last CR LF would otherwise be dropped unseen. An empty report passes with no
    // lines, as start and size are both 0.
    EXPECT_EQ(start, report.size()) << "the report does not end in CR LF";
    return lines;
}
