/*
 * Has the launcher start programs whose places are taken by copies of launch-recorder.exe, and
 * reads back from the witness window which file ran with which parameters. A test first writes the
 * registry values that the paths come from: a configured program goes before the one in the
 * vendor's folder, and for Gedro a window message can take over when a program does not start.
 * After a successful start the test calls WaitForStart, which also lets the recorder end so that
 * its file can be removed. Splitting a vendor command is checked on plain text alone.
 */
#include "plugin/system/Launcher.h"

#include "tests/plugin/system/LaunchWitness.h"
#include "tests/support/ReadOnlyKey.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace
{

using enum CodecVendor;
using enum LaunchMode;

constexpr char kGeneralKey[] = "SOFTWARE\\Zarvo Audio\\VexoAudio\\General";
constexpr char kGedroKey[] = "SOFTWARE\\Gedro\\Audio\\GUI_INFORMATION";
// The name depends on the bitness of the test program itself, which has to match that of the
// launcher code built into it.
const std::string kControlProgram = sizeof(void*) == 8 ? "VexoAudioControl64.exe" : "VexoAudioControl.exe";

// The witness is a base class, so its window exists before the members are built and outlives
// them. The registry is declared after the folder and is therefore put back first.
class Launcher : public testing::Test, protected LaunchWitness
{
protected:
    static void Configure(const RawValue& value) { PutRawValue(kGeneralKey, "VexoAudioControl", value); }
    static void SetGedroFolder(const std::string& text)
    {
        PutRawValue(kGedroKey, "CplDirectory", RawValue::Text(text));
    }

    ScratchFolder folder;
    ScratchRegistry registry;
};

TEST_F(Launcher, StartsTheConfiguredProgramOrElseTheOneInTheVendorsFolder)
{
    PlaceRecorder(folder.PathOf("Vendor Panel\\" + kControlProgram));
    SetGedroFolder(folder.PathOf("Vendor Panel"));
    ASSERT_TRUE(LaunchControlPanel(Gedro, ControlProgram, false));
    EXPECT_EQ(WaitForStart(), kControlProgram + '|');

    // The vendor's program from above is still in its place, so this also shows that the
    // configured one goes first, and that it serves another vendor as well.
    Configure(RawValue::Text(PlaceRecorder(folder.PathOf("Configured.exe"))));
    ASSERT_TRUE(LaunchControlPanel(Pardo, ControlProgram, false));
    EXPECT_EQ(WaitForStart(), "Configured.exe|");
}

TEST_F(Launcher, StartsTheVendorCommandWithItsParameters)
{
    const std::string program = PlaceRecorder(folder.PathOf("Panel.exe"));
    // The value holds a whole command here, not just a folder. The parameters must arrive
    // unchanged, including a backslash at their very end.
    for (const std::string parameters : {"/tab 2", "/in C:\\", ""})
    {
        SetGedroFolder(parameters.empty() ? program : program + ' ' + parameters);
        ASSERT_TRUE(LaunchControlPanel(Pardo, VendorPanel, false));
        EXPECT_EQ(WaitForStart(), "Panel.exe|" + parameters);
    }
}

TEST_F(Launcher, StartsTheVendorPanelsBelowProgramFiles)
{
    // Both names are redirected, so the launcher ends up in the scratch folder whichever of the
    // two it reads.
    for (const char* name : {"ProgramFilesDir", "ProgramFilesDir (x86)"})
        PutRawValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", name, RawValue::Text(folder.PathOf("Programs")));
    // While the folder does not exist nothing is started, whatever the caller expected.
    for (const CodecVendor vendor : {Tovar, Valdt})
        EXPECT_FALSE(LaunchControlPanel(vendor, VendorPanel, true));

    PlaceRecorder(folder.PathOf("Programs\\Tovar\\WDM\\TovarNGUI.exe"));
    ASSERT_TRUE(LaunchControlPanel(Tovar, VendorPanel, false));
    EXPECT_EQ(WaitForStart(), "TovarNGUI.exe|");

    // The panel is not there yet, but the value is written all the same, as a single byte of 1:
    // setting it does not depend on a successful start.
    EXPECT_FALSE(LaunchControlPanel(Valdt, VendorPanel, true));
    EXPECT_EQ(GetRawValue("SOFTWARE\\Valdt\\VLAP", "ShowVATab"), (RawValue{REG_BINARY, "\1"}));

    // From here to the end of the test the key cannot be written. The panel has to start
    // nevertheless, so a failed write must not stop the launch.
    const ReadOnlyKey locked{"SOFTWARE\\Valdt\\VLAP"};
    PlaceRecorder(folder.PathOf("Programs\\Valdt Labs Audio Panel\\ValdtAudioPanel_Brevan.exe"));
    ASSERT_TRUE(LaunchControlPanel(Valdt, VendorPanel, false));
    EXPECT_EQ(WaitForStart(), "ValdtAudioPanel_Brevan.exe|");
}

TEST_F(Launcher, SignalsTheGedroPanelWhenTheProgramCannotBeStarted)
{
    // A program is configured but its file is missing, and no panel window exists yet: the answer
    // is then simply the third argument.
    Configure(RawValue::Text(folder.PathOf("Missing.exe")));
    EXPECT_FALSE(LaunchControlPanel(Gedro, ControlProgram, false));
    EXPECT_TRUE(LaunchControlPanel(Gedro, ControlProgram, true));

    const UniqueWindow panel = MakeWindow("VendorPanel", "Gedro HD Audio CPL for Vista");
    // RegisterWindowMessageA gives the same id for the same name, so the launcher and the test
    // agree on it. Removing the message makes each signal count once, and a second call without a
    // new launch answers false.
    const auto signalled = [&] {
        const UINT id = RegisterWindowMessageA(edition::kVendorPanelMessage);
        MSG message;
        return PeekMessageA(&message, panel.Get(), id, id, PM_REMOVE) && message.wParam == 2 && message.lParam == 0;
    };
    // The launch stands left of && and so runs before the queue is looked at. All three modes have
    // to end in one signal to the window.
    for (const LaunchMode mode : {ControlProgram, GedroControlProgram, VendorPanel})
        EXPECT_TRUE(LaunchControlPanel(Gedro, mode, false) && signalled());

    // The signal is for Gedro alone: Pardo fails with the same missing program even though the
    // third argument is true. The last check of the test shows that none of the calls from here on
    // posted anything.
    EXPECT_FALSE(LaunchControlPanel(Pardo, ControlProgram, true));
    EXPECT_FALSE(LaunchControlPanel(Gedro, LaunchMode{1}, false));
    Configure(RawValue::Text(""));
    EXPECT_FALSE(LaunchControlPanel(Gedro, ControlProgram, false));
    EXPECT_TRUE(LaunchControlPanel(Pardo, ControlProgram, true));
    EXPECT_FALSE(signalled());
}

TEST_F(Launcher, TakesAsAPathOnlyTextThatFits)
{
    // The buffer starts with a marker, so the answer can be checked against it: true has to mean
    // that the path was written, and false that it was left alone.
    const auto found = [] {
        PathBuffer path = "none";
        const bool answer = GetControlProgramPath(path);
        EXPECT_EQ(answer, path != std::string_view{"none"});
        return std::string{path};
    };
    // 259 characters and the terminator make 260, which is MAX_PATH; one character more must be
    // refused as a whole, not cut short.
    const std::string longest(259, 'x');
    // Quotes, parameters and %A% come back as stored, without being expanded or taken apart. A
    // binary value is refused even if its bytes would read as a path.
    const std::pair<RawValue, std::string> cases[] = {
        {RawValue::Text("\"C:\\A B\\c.exe\" /x"), "\"C:\\A B\\c.exe\" /x"},
        {{REG_EXPAND_SZ, {"%A%\0", 4}}, "%A%"},
        {RawValue::Text(longest), longest},
        {RawValue::Text(longest + 'x'), "none"},
        {{REG_BINARY, {"a.exe\0", 6}}, "none"},
        {{REG_SZ, ""}, "none"},
    };
    for (const auto& [value, path] : cases)
    {
        Configure(value);
        EXPECT_EQ(found(), path);
    }
    // The refused cases above went on to look for the vendor's folder, and that must not have
    // created its key.
    EXPECT_FALSE(KeyExists(kGedroKey));

    // The folder, a backslash and the program name add up to 259 again. With the 22 characters of
    // VexoAudioControl64.exe the folder has 236: 236 + 1 + 22 = 259. The value of the last case is
    // still configured and gives no path, so the vendor's folder is used.
    const std::string longestFolder(258 - kControlProgram.size(), 'x');
    SetGedroFolder(longestFolder);
    EXPECT_EQ(found(), longestFolder + '\\' + kControlProgram);
    SetGedroFolder(longestFolder + 'x');
    EXPECT_EQ(found(), "none");
}

TEST_F(Launcher, FindsTheFolders)
{
    PathBuffer path = "";
    EXPECT_FALSE(GetControlProgramFolder(path));
    // The quotes go and the last part is cut off. A name without any folder comes back whole, and
    // the answer is still true.
    for (const auto& [program, expected] : {std::pair{"\"C:\\A B\\c.exe\"", "C:\\A B"}, {"c.exe", "c.exe"}})
    {
        Configure(RawValue::Text(program));
        EXPECT_TRUE(GetControlProgramFolder(path));
        EXPECT_STREQ(path, expected);
    }
    EXPECT_FALSE(GetControlProgramFolder(nullptr));

    // The folder is stored without a closing backslash and returned with one. As the buffer is
    // compared after the third call, the Tovar request must not replace the path.
    SetGedroFolder("D:\\Panel");
    GetVendorFolder(Gedro, VendorPanel, path);
    GetVendorFolder(Pardo, GedroControlProgram, path);
    GetVendorFolder(Tovar, VendorPanel, path);
    EXPECT_STREQ(path, "D:\\Panel\\");
    GetVendorFolder(Pardo, ControlProgram, path);
    // The beginning is compared loosely, since the folder for 32-bit programs, C:\Program Files
    // (x86), starts the same way.
    EXPECT_TRUE(std::string_view{path}.starts_with("C:\\Program Files") &&
                std::string_view{path}.ends_with("\\Pardo\\VexoAudio\\"))
        << path;
}

TEST_F(Launcher, OpensNothingButAWebAddressAsAWebPage)
{
    // The file exists and could be run, and its name begins with http, but it is a local path and
    // must not be opened.
    EXPECT_FALSE(OpenWebPage(PlaceRecorder(folder.PathOf("http.exe"))));
    // The refused texts lack a host, use another scheme, merely begin like http, start with a
    // blank or have no scheme at all. Upper case in the scheme is accepted below.
    for (const char* refused : {"", "http://", "file:///C:/a.exe", "httpx://a", " http://a", "www.example.org"})
        EXPECT_FALSE(IsWebAddress(refused)) << refused;
    EXPECT_TRUE(IsWebAddress("http://example.org") && IsWebAddress("HTTPS://example.org/a?b"));
}

TEST(VendorCommand, IsSplitAfterTheFirstExe)
{
    const auto split = [](std::string_view text) {
        const std::optional<VendorCommand> command = SplitVendorCommand(text);
        return command ? command->program + '|' + command->parameters : "none";
    };
    // The command is cut after the first .exe, and the one character behind it is dropped as the
    // separator, whether it is a blank or, as in the third case, a backslash. A name needs at
    // least two characters before .exe: ab.exe is split, a.exe is not.
    EXPECT_EQ(split("C:\\a b.exe c.exe -d"), "C:\\a b.exe|c.exe -d");
    EXPECT_EQ(split("ab.exe"), "ab.exe|");
    EXPECT_EQ(split("ab.exe\\"), "ab.exe|");
    EXPECT_EQ(split("a.exe"), "none");
    EXPECT_EQ(split("C:\\Folder\\"), "none");
}

} // namespace
