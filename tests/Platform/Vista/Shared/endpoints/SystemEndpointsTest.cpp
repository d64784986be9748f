#include "Platform/Vista/Shared/endpoints/EndpointList.h"

#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include <gtest/gtest.h>

TEST(SystemEndpoints, TheApartmentIsLeftOnlyWhenItWasEntered)
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    {
        const CMyEndpointList endpoints{EAPOSlotType::RenderMfx};
    }
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

TEST(SystemEndpoints, AnEffectOfTheAudioEnginesWidthIsResolved)
{
    const std::string clsid = "{AAAAAAAA-0000-4000-8000-000000000064}";
    const std::string classKey = "SOFTWARE\\Classes\\CLSID\\" + clsid;
    ASSERT_TRUE(WriteRegistryString(classKey + "\\InprocServer32", "", "C:\\Effect64.dll", KEY_WOW64_64KEY));
    EXPECT_EQ(CMyAPO{clsid}.dllPath, "C:\\Effect64.dll");
    DeleteRegistryKeyTree(HKEY_LOCAL_MACHINE, classKey, "InprocServer32", KEY_WOW64_64KEY);
}

// A 32-bit process does not find the record in its own view of the registry.
TEST(SystemEndpoints, TheDefaultEndpointIsFoundInTheRegistry)
{
    CMyEndpointList list{EAPOSlotType::RenderMfx};
    ASSERT_NE(list.FindDefault(), nullptr);
    EXPECT_TRUE(list.IsEffectOnFor(GetDefaultEndpointId(eRender)));
}
