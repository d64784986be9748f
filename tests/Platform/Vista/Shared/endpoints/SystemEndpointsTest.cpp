#include "Platform/Vista/Shared/endpoints/EndpointList.h"

#include "Platform/Vista/Shared/endpoints/AudioDevices.h"

#include <gtest/gtest.h>

TEST(SystemEndpoints, TheApartmentIsLeftOnlyWhenItWasEntered)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    CMyEndpointList{EAPOSlotType::RenderMfx};
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

// A 32-bit process does not find the record in its own view of the registry.
TEST(SystemEndpoints, TheDefaultEndpointIsFoundInTheRegistry)
{
    CMyEndpointList list{EAPOSlotType::RenderMfx};
    ASSERT_NE(list.FindDefault(), nullptr);
    EXPECT_TRUE(list.IsEffectOnFor(GetDefaultEndpointId(eRender)));
}
