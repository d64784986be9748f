/*
 * Checks the basic value types and services of the framework: fixed strings, codes, times,
 * rectangles, clamped numbers, number text, paths, the mutex and the resource containers. The
 * tests build their objects locally and compare results with worked values, many of them at the
 * limits where text is cut, a range ends or a long would overflow. Resource containers are looked
 * up by number beyond a single object, so their two tests use different numbers and detach what
 * they attach.
 */
#include "Platform/Win32/Module.h"
#include "framework/core/Errors.h"
#include "framework/core/FixedString.h"
#include "framework/core/Geometry.h"
#include "framework/core/Mutex.h"
#include "framework/core/Numbers.h"
#include "framework/core/Paths.h"
#include "framework/core/Ranged.h"
#include "framework/core/ResContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <tuple>

namespace
{

using Ranged = TRanged<long>;

// Puts minimum, maximum and value into one tuple, so a single comparison also catches a change to
// a limit that should have stayed.
std::tuple<long, long, long> Fields(const Ranged& ranged)
{
    return {ranged.RangeMin(), ranged.RangeMax(), ranged.Value()};
}

TEST(FixedString, KeepsWhatFits)
{
    const std::string hundred(100, 'x');
    ZCFixedString<63> small{hundred.c_str()};
    // The string is already full with 63 characters, so the append adds nothing, and a null
    // pointer is accepted as empty text.
    small << "more" << nullptr;
    EXPECT_EQ(small.size(), 63u);
    EXPECT_EQ(small.c_str(), hundred.substr(0, 63));
    EXPECT_EQ(ZCFixedString<127>(hundred.c_str()).c_str(), hundred);
    EXPECT_STREQ(ZCFixedString<63>(nullptr).c_str(), "");
}

TEST(FixedString, CopiesTextAndNotPointers)
{
    ZCFixedString<63> source{"ab"};
    ZCFixedString<63> copy{source};
    const ZCFixedString<63>& same = copy;
    // Appends the string's own buffer to itself. The length has to be settled before copying,
    // because the first character written replaces the terminator that would end the source.
    source << source.c_str();
    // A self-assignment by way of the reference, after which the text must be intact.
    copy = same;
    EXPECT_STREQ(source.c_str(), "abab");
    EXPECT_STREQ(copy.c_str(), "ab");
}

TEST(FixedString, OrdersByLengthAndThenByUnsignedBytes)
{
    // Length decides first and the result is the difference, so "b" against "aa" gives -1 although
    // b sorts after a. At equal length only the direction is returned: "ab" against "aB" gives 1,
    // not 32. The byte 0xE9 must rank above "A", which fails if char is compared as signed.
    const std::tuple<const char*, const char*, int> cases[] = {{"abc", "a", 2}, {"a", "abc", -2}, {"b", "aa", -1},
                                                               {"ab", "aB", 1}, {"aB", "ab", -1}, {"\xE9", "A", 1},
                                                               {"", "", 0}};
    for (const auto& [left, right, expected] : cases)
    {
        EXPECT_EQ(ZCFixedString<63>(left).compare(right), expected) << left << " against " << right;
        EXPECT_EQ(ZCFixedString<63>(left).compare(ZCFixedString<63>(right)), expected);
    }
    // Null compares as empty text, so the result is the length, 2.
    EXPECT_EQ(ZCFixedString<63>("ab").compare(nullptr), 2);
    EXPECT_EQ(ZCFixedString<63>().compare(nullptr), 0);
}

TEST(ValueTypes, CodesPutTheirFirstCharacterInTheTopByte)
{
    EXPECT_EQ(ZCFourCC("setA").code, 0x73657441u);
    EXPECT_EQ(ZCFourCC(0x73657442).ToString(), "setB");
    // A default code is four question marks, 0x3F each.
    EXPECT_EQ(ZCFourCC().code, 0x3F3F3F3Fu);
    EXPECT_EQ(SwapBytes(0x01A203F4), 0xF403A201);
}

TEST(ValueTypes, TimesAreSigned)
{
    const UMicroseconds time{-1'500'000};
    EXPECT_EQ(time.Seconds(), -1.5);
    EXPECT_EQ(time.MilliSeconds(), -1500.0);
}

TEST(ValueTypes, AnObjectIsValidWithoutAnErrorAndByItsOwnRule)
{
    long error = 0;
    EXPECT_FALSE(ZUValidatable(5).IsValid(error));
    // The stored code is handed out through the argument when the object is not valid.
    EXPECT_EQ(error, 5);
    EXPECT_TRUE(ZUValidatable().IsValid());
    EXPECT_FALSE(zvFM::ZCStCachePath().IsValid());
    EXPECT_TRUE(zvFM::ZCStPath(L"presets.xml").IsValid());
}

TEST(Geometry, ARectangleIsPlacedAndMeasured)
{
    ZURect<short> rect;
    rect.SetTopLeftWidthHeight(5, 7, 30, 40);
    // The arguments are top, left, width, height, so bottom = 5 + 40 and right = 7 + 30. A point
    // takes x first, hence (-7, -5) below.
    EXPECT_EQ(std::tuple(rect.top, rect.left, rect.bottom, rect.right), std::tuple(5, 7, 45, 37));
    EXPECT_EQ(std::tuple(rect.Width(), rect.Height()), std::tuple(30, 40));
    EXPECT_EQ(rect.TopLeft().Negate(), ZCPoint<short>(-7, -5));
    EXPECT_FALSE(rect.IsEmpty());
    EXPECT_TRUE(ZURect<short>(0, 10, 20, 10).IsEmpty());
    // A negative extent counts as empty, just like a zero one.
    EXPECT_TRUE(ZURect<short>(5, 0, 4, 10).IsEmpty());
}

TEST(Ranged, ClampsEveryChange)
{
    // A minimum above the maximum collapses the whole object to zeros.
    EXPECT_EQ(Fields(Ranged(10, 0, 5)), std::tuple(0, 0, 0));
    EXPECT_EQ(Ranged(0, 10, 20).Value(), 10);
    EXPECT_EQ(Ranged(0, 10, -3).Value(), 0);

    Ranged ranged{0, 10, 9};
    // The postfix form returns the state before the step, 9, while the object goes on to 10 and
    // stays there at the next increment.
    EXPECT_EQ(Fields(ranged++), std::tuple(0, 10, 9));
    EXPECT_EQ((++ranged).Value(), 10);
    EXPECT_EQ((--(ranged = -7)).Value(), 0);
    // Assigning another ranged number takes over its limits too, whereas assigning a plain number,
    // as above, clamps it to the present ones.
    EXPECT_EQ(Fields(ranged = Ranged(20, 80, 30)), std::tuple(20, 80, 30));
}

TEST(Ranged, DoesNotOverflow)
{
    Ranged ranged{LONG_MIN, LONG_MAX, LONG_MAX};
    EXPECT_EQ((++ranged).Value(), LONG_MAX);
    // LONG_MAX - LONG_MIN does not fit a long, and signed overflow is undefined in C++, so the
    // operators must stop at the limit without computing it.
    EXPECT_EQ((ranged -= LONG_MIN).Value(), LONG_MAX);
    EXPECT_EQ(((ranged = -2) += LONG_MIN).Value(), LONG_MIN);
}

TEST(Ranged, ChangesItsRange)
{
    // Narrowing keeps the overlap of both ranges and clamps the value: 0 to 10 with -5 to 5 leaves
    // 0 to 5 and turns 9 into 5. Without an overlap, as with 20 to 30, nothing changes.
    const auto narrowed = [](long min, long max) { return Fields(Ranged(0, 10, 9).NarrowRange({min, max, min})); };
    EXPECT_EQ(narrowed(2, 8), std::tuple(2, 8, 8));
    EXPECT_EQ(narrowed(-5, 5), std::tuple(0, 5, 5));
    EXPECT_EQ(narrowed(20, 30), std::tuple(0, 10, 9));
    EXPECT_EQ(narrowed(-5, 20), std::tuple(0, 10, 9));
    EXPECT_EQ(Fields(Ranged(0, 10, 9).WidenRange({-5, 7, 0})), std::tuple(-5, 10, 9));
    // Takes the limits of the argument but not its value: the own 9 is clamped to 20, and 25 is
    // ignored.
    EXPECT_EQ(Fields(Ranged(0, 10, 9).SetRange({20, 30, 25})), std::tuple(20, 30, 20));
}

TEST(Numbers, AreReadStrictlyOrWithAUnit)
{
    EXPECT_EQ(ParseNumber(" +1.5e2\n"), 150.0);
    for (const char* text : {"", " ", "3 dB", "+-1", "nan", "inf", "1e999", "0x10"})
        EXPECT_FALSE(ParseNumber(text)) << text;
    // Whole numbers have to fit a long, which has 32 bits on Windows, so one past either limit is
    // refused instead of wrapped.
    for (const char* text : {"1.5", "2147483648", "-2147483649"})
        EXPECT_FALSE(ParseWholeNumber(text)) << text;
    EXPECT_EQ(ParseWholeNumber("-2147483648"), LONG_MIN);
    EXPECT_EQ(ParseWholeNumber(" 2147483647 "), LONG_MAX);
    // The lenient reader stops at the unit, and gives 0 for text without a number or for null.
    EXPECT_EQ(ZUAtof(" -3.5 dB"), -3.5);
    EXPECT_EQ(ZUAtof("dB"), 0.0);
    EXPECT_EQ(ZUAtof(nullptr), 0.0);
}

TEST(Numbers, AreWrittenWithoutAMinusZero)
{
    // Rounding -0.04 to one digit gives zero, whose sign has to be dropped, while -0.06 keeps its
    // sign as -0.1.
    EXPECT_EQ(FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(FormatFixed(-0.06, 1), "-0.1");
    EXPECT_EQ(FormatNumber(0.999999), "0.999999");
}

TEST(Mutex, KeepsOtherThreadsOut)
{
    zvThread::ThreadMutexInited mutex;
    // Tries the lock on a new thread and waits for the answer. It releases even when the attempt
    // failed, so the first call also makes the stray release that the second call checks.
    const auto isFreeForAnotherThread = [&] {
        return std::async(std::launch::async,
                          [&] {
                              const bool obtained = mutex.tryobtain();
                              mutex.release();
                              return obtained;
                          })
            .get();
    };
    ASSERT_TRUE(mutex.is_init());
    mutex.obtain();
    EXPECT_FALSE(isFreeForAnotherThread());
    EXPECT_FALSE(isFreeForAnotherThread()) << "a stray release must not open the lock";
    mutex.release();
    EXPECT_TRUE(isFreeForAnotherThread());
}

TEST(ResContainer, LastsUntilEveryUserHasDetachedIt)
{
    ZTResContainerType* first = nullptr;
    ZTResContainerType* second = nullptr;
    ASSERT_EQ(RMAttachResContainer(7, &first), kNoErr);
    ASSERT_EQ(RMAttachResContainer(7, &second), kNoErr);
    EXPECT_EQ(RMDetachResContainer(&first), kNoErr);
    // The second detach through the same pointer is refused and does not use up the other user's
    // hold, as the lookup below still finds the container.
    EXPECT_EQ(RMDetachResContainer(&first), kErrNoResContainer);

    EXPECT_EQ(RMGetResContainer(7, &first), kNoErr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(RMDetachResContainer(&second), kNoErr);
    // The earlier successful lookup did not count as a user, so the container is gone with the
    // last detach. A failed lookup also clears the pointer it was given.
    EXPECT_EQ(RMGetResContainer(7, &first), kErrNoResContainer);
    EXPECT_EQ(first, nullptr);
}

TEST(ResContainer, ReadsTheResourcesOfItsModule)
{
    ZTResContainerType* container = nullptr;
    ASSERT_EQ(RMAttachResContainer(8, &container), kNoErr);
    EXPECT_EQ(container->GetModule(), ThisModule());
    EXPECT_EQ(container->GetResource("XTST", MAKEINTRESOURCEA(3)), "<Sample/>");
    // A resource that does not exist reads as empty text.
    EXPECT_EQ(container->GetResource("XTST", MAKEINTRESOURCEA(4)), "");
    RMDetachResContainer(&container);
}

} // namespace
