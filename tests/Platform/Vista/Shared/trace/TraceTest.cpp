#include "Platform/Vista/Shared/trace/Trace.h"

#include "tests/support/DebuggerLines.h"

#include <gtest/gtest.h>

namespace
{

using Lines = std::vector<std::string>;

struct Trace : testing::Test
{
    ~Trace() override { SetTraceLevel(kTraceOff); }

    DebuggerLines output;
};

TEST_F(Trace, WritesOnlyUpToTheLevel)
{
    WriteTrace(0, "Off.cpp", 1, nullptr, "silent");
    SetTraceLevel(4);
    WriteTrace(4, "c:\\src\\Entry.cpp", 12, nullptr, "id %d", 9);
    WriteTrace(5, "Result.cpp", 13, nullptr, "silent");
    WriteTrace(0, "Plain.cpp", 14, "size > 0", "empty %s", "chunk");

    EXPECT_EQ(output.Take(), (Lines{"{ZarvoFX} Entry.cpp(12) [4]: trace id 9\n",
                                    "{ZarvoFX} Plain.cpp(14) [0]: ASSERT(\"size > 0\") \"empty chunk\"\n"}));
}

TEST_F(Trace, CutsALongLineAndStillEndsIt)
{
    SetTraceLevel(0);
    WriteTrace(0, "A.cpp", 1, nullptr, "%s", std::string(5000, 'x').c_str());

    const std::string head = "{ZarvoFX} A.cpp(1) [0]: trace ";
    EXPECT_EQ(output.Take(), Lines{head + std::string(2046 - head.size(), 'x') + "\n"});
}

} // namespace
