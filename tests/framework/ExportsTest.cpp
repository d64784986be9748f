#include "Platform/Win32/Handles.h"

#include <gtest/gtest.h>

namespace
{

// One member of each kind that needs its own measure to reach the export table.
constexpr const char* kMembers[] = {
    "_ZNK13ZUValidatable7IsValidEv",                      // Defined in a source file.
    "_ZN6zvMIDI14ZarvoMidiEventaSERKS0_",                 // Defaulted, in a file that the panel never uses.
    "_ZN10cALGORITHM7LockAlgEv",                          // Inline.
    "_ZN8ZCFourCCC1Ev",                                   // Constexpr.
    "_ZN7TRangedIlEppEv",                                 // Of a template.
    "_ZN14ZCMeterManager8Listener18Meters_ExecuteTrimEd", // Of a nested class.
};

TEST(Exports, TheDllOffersTheFrameworksMembers)
{
    const UniqueModule dll{LoadLibraryW(L"VexoAudioKaT.dll")};
    ASSERT_TRUE(dll);
    for (const char* member : kMembers)
        EXPECT_TRUE(GetProcAddress(dll.Get(), member)) << member;
}

} // namespace
