// The start of every test program. With --gtest_brief, GoogleTest names a test only once it has failed, so a program
// that is killed while a test hangs would not say which one it was: each test is named as it starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace
{

class StartPrinter : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& test) override
    {
        std::printf("[ RUN      ] %s.%s\n", test.test_suite_name(), test.name());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    if (GTEST_FLAG_GET(brief))
        testing::UnitTest::GetInstance()->listeners().Append(new StartPrinter);
    return RUN_ALL_TESTS();
}
