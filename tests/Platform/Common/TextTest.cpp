#include "Platform/Common/Text.h"

#include <gtest/gtest.h>

TEST(Text, FormatsAnyLengthAndNumbersAlikeOnEveryTarget)
{
    for (const size_t length : {0, 254, 255, 256, 5000})
    {
        const std::string text(length, 'x');
        EXPECT_EQ(FormatText("%s%d", text.c_str(), 7), text + "7");
    }
    EXPECT_EQ(FormatText("%g", 1e6), "1e+06");
}

TEST(Text, CopyCutsAndTerminates)
{
    char buffer[4];
    EXPECT_TRUE(CopyText(buffer, "abc"));
    EXPECT_FALSE(CopyText(buffer, "wxyz"));
    EXPECT_STREQ(buffer, "wxy");
    EXPECT_FALSE(CopyText({}, ""));
}

TEST(Text, ComparisonFoldsLettersOnly)
{
    EXPECT_TRUE(EqualsIgnoreCase("{aZ-9}", "{Az-9}"));
    EXPECT_FALSE(EqualsIgnoreCase("{", "["));
    EXPECT_FALSE(EqualsIgnoreCase("ab", "abc"));
}
