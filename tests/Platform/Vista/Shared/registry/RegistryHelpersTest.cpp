#include "Platform/Vista/Shared/registry/RegistryHelpers.h"

#include "Platform/Vista/Shared/registry/FileSearch.h"
#include "Platform/Vista/Shared/registry/KeyOwnership.h"
#include "Platform/Win32/Module.h"
#include "tests/support/ScratchRegistry.h"

#include <sddl.h>

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{

const std::string kPath = "Helpers\\Key";

struct RegistryHelpers : testing::Test
{
    static UniqueKey Open(const std::string& path = kPath)
    {
        UniqueKey key;
        EXPECT_EQ(CreateRegistryKey(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS, key), ERROR_SUCCESS);
        return key;
    }

    ScratchRegistry registry;
};

TEST_F(RegistryHelpers, ReadsTextWithOrWithoutATerminator)
{
    const std::pair<std::string, const char*> cases[] = {
        {"abc\0"s, "abc"}, {"abc", "abc"}, {"a\0b"s, "a"}, {"\0"s, ""}, {"", "default"}};
    EXPECT_EQ(ReadRegistryString("default", HKEY_LOCAL_MACHINE, kPath, "Text"), "default");
    for (const auto& [stored, expected] : cases)
    {
        PutRawValue(kPath, "Text", {REG_BINARY, stored});
        EXPECT_EQ(ReadRegistryString("default", HKEY_LOCAL_MACHINE, kPath, "Text"), expected);
    }
}

TEST_F(RegistryHelpers, ReadsANumberOnlyFromExactlyFourBytes)
{
    const std::pair<std::string, uint32_t> cases[] = {{"\1\2\3\4", 0x04030201}, {"\1\2", 99}, {"\1\2\3\4\5", 99}};
    for (const auto& [stored, expected] : cases)
    {
        PutRawValue(kPath, "Number", {REG_BINARY, stored});
        EXPECT_EQ(ReadRegistryDword(kPath, "Number", 99), expected);
    }
}

TEST_F(RegistryHelpers, WritesAndDeletes)
{
    EXPECT_TRUE(WriteRegistryString(kPath, "Text", "abc"));
    EXPECT_TRUE(WriteRegistryDword(kPath, "Number", 7));
    EXPECT_EQ(GetRawValue(kPath, "Text"), RawValue::Text("abc"));
    EXPECT_EQ(GetRawValue(kPath, "Number"), RawValue::Dword(7));

    EXPECT_TRUE(WriteRegistryString(kPath, "Text", nullptr));
    EXPECT_EQ(GetRawValue(kPath, "Text"), std::nullopt);

    EXPECT_FALSE(WriteRegistryString("Helpers", nullptr, nullptr)) << "it has a subkey";
    EXPECT_TRUE(WriteRegistryDword(kPath, nullptr, 0));
    EXPECT_FALSE(KeyExists(kPath));
}

TEST_F(RegistryHelpers, KeepsEveryStringOfAList)
{
    EXPECT_EQ(WriteRegistryMultiString(kPath, "List", {"a", "b"}), ERROR_SUCCESS);
    EXPECT_EQ(GetRawValue(kPath, "List"), (RawValue{REG_MULTI_SZ, "a\0b\0\0"s}));

    const std::pair<std::string, StringList> cases[] = {
        {"a\0b\0\0"s, {"a", "b"}}, {"a\0bc"s, {"a", "bc"}}, {"a\0\0b\0"s, {"a"}}, {"\0"s, {}}};
    for (const auto& [stored, expected] : cases)
    {
        PutRawValue(kPath, "List", {REG_BINARY, stored});
        StringList strings{"stale"};
        ReadRegistryMultiString(kPath, "List", strings);
        EXPECT_EQ(strings, expected);
    }
}

TEST_F(RegistryHelpers, RawReadsLeaveTheirOutputsAloneWhenTheKeyIsMissing)
{
    char buffer[2] = "x";
    DWORD size = 77;
    std::vector<uint8_t> data{9};
    EXPECT_EQ(QueryRegistryValue(HKEY_LOCAL_MACHINE, kPath, 0, "Raw", buffer, 2, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ReadRegistryValueAlloc(kPath, "Raw", data), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(data.size(), 1u);

    PutRawValue(kPath, "Raw", {REG_BINARY, "\1\2\3"});
    EXPECT_EQ(QueryRegistryValue(HKEY_LOCAL_MACHINE, kPath, 0, "Raw", buffer, 2, &size), ERROR_MORE_DATA);
    EXPECT_EQ(ReadRegistryValueAlloc(kPath, "Raw", data), ERROR_SUCCESS);
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadRegistryValueAlloc(kPath, "Other", data), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(data.empty());
}

TEST_F(RegistryHelpers, EnumerationSkipsUnreadableNamesAndAlwaysEnds)
{
    for (const std::string& name : {"a"s, std::string(300, 'm'), "z"s})
        PutRawValue(kPath, name, RawValue::Dword(1));
    StringList names;
    EnumRegistryValueNames(Open(), names);
    EXPECT_EQ(names, (StringList{"a", "z"}));
    EnumRegistrySubkeyNames(Open("Helpers"), names);
    EXPECT_EQ(names, StringList{"Key"});

    EnumRegistryValueNames(UniqueKey{}, names);
    EXPECT_TRUE(names.empty());

    UniqueKey key = Open();
    EXPECT_TRUE(RegistryValueExists(key, "z"));
    EXPECT_FALSE(key);
    key = Open();
    EXPECT_FALSE(RegistryValueExists(key, "y"));
}

TEST_F(RegistryHelpers, DeletesATreeAndThenItsEmptiedParent)
{
    Open(kPath + "\\One\\Deep");
    Open(kPath + "\\Two");
    EXPECT_EQ(DeleteRegistryKeyTree(HKEY_LOCAL_MACHINE, kPath, "One", 0), ERROR_SUCCESS);
    EXPECT_FALSE(KeyExists(kPath + "\\One"));
    EXPECT_TRUE(KeyExists(kPath + "\\Two"));
    EXPECT_EQ(DeleteRegistryKeyTree(HKEY_LOCAL_MACHINE, kPath, "Two", 0), ERROR_SUCCESS);
    EXPECT_FALSE(KeyExists(kPath));
}

struct KeyOwnership : RegistryHelpers
{
    static void SetAccessList(const UniqueKey& key, const char* text)
    {
        UniqueLocal<void> descriptor;
        ASSERT_TRUE(
            ConvertStringSecurityDescriptorToSecurityDescriptorA(text, SDDL_REVISION_1, descriptor.Put(), nullptr));
        ASSERT_EQ(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
    }

    static std::string Describe(const UniqueKey& key, SECURITY_INFORMATION what)
    {
        std::vector<BYTE> descriptor(4096);
        DWORD size = 4096;
        EXPECT_EQ(RegGetKeySecurity(key.Get(), what, descriptor.data(), &size), ERROR_SUCCESS);
        UniqueLocal<char> text;
        ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.data(), SDDL_REVISION_1, what, text.Put(),
                                                             nullptr);
        return text ? text.Get() : "";
    }
};

TEST_F(KeyOwnership, PutsAdministratorsBehindTheDenyEntries)
{
    const UniqueKey key = Open();
    SetAccessList(key, "D:(A;;KA;;;BU)(D;;KW;;;BG)");
    EXPECT_EQ(TakeKeyOwnership(kPath), ERROR_SUCCESS);
    EXPECT_EQ(Describe(key, OWNER_SECURITY_INFORMATION), "O:BA");
    EXPECT_EQ(Describe(key, DACL_SECURITY_INFORMATION), "D:(D;;KW;;;BG)(A;OICI;KA;;;BA)(A;;KA;;;BU)");
}

TEST_F(KeyOwnership, NeverLocksEveryoneOut)
{
    const UniqueKey key = Open();
    SECURITY_DESCRIPTOR open;
    InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
    ASSERT_EQ(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, &open), ERROR_SUCCESS);
    const std::string withoutList = Describe(key, DACL_SECURITY_INFORMATION);
    EXPECT_EQ(GrantAdministratorsFullControl(kPath), ERROR_SUCCESS);
    EXPECT_EQ(Describe(key, DACL_SECURITY_INFORMATION), withoutList);
    EXPECT_TRUE(WriteRegistryDword(kPath, "Number", 1));

    SetAccessList(key, "D:");
    EXPECT_EQ(GrantAdministratorsFullControl(kPath), ERROR_SUCCESS);
    EXPECT_EQ(Describe(key, DACL_SECURITY_INFORMATION), "D:(A;OICI;KA;;;BA)");
}

TEST(FileSearch, LooksBesideTheHostAndInTheSystemFolder)
{
    PathBuffer path = "";
    EXPECT_FALSE(FindFileInFolder(SearchFolder::Host, "kernel32.dll", path));
    EXPECT_TRUE(FindFileInFolder(SearchFolder::Host, "registry_test.exe", path));
    EXPECT_EQ(path, ModulePath(nullptr));
    EXPECT_TRUE(FindFileInFolder(SearchFolder::System, "kernel32.dll", path));
    EXPECT_STRCASEEQ(path, "C:\\windows\\system32\\kernel32.dll");

    AppendToPath(path, std::string(500, 'x'));
    EXPECT_EQ(std::string{path}.size(), 259u);
}

} // namespace
