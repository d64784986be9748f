// Where the product and the codec vendors' panels are installed, and which GUI type was set up.
// A path that does not fit its buffer counts as not found, and the buffer is then left as it was.
#pragma once

#include "Platform/Vista/Shared/registry/FileSearch.h"
#include "plugin/system/Products.h"

#include <cstdint>
#include <string>

// Which program a launch is for. The other values select none.
enum class LaunchMode : int32_t
{
    ControlProgram = 0,
    VendorPanel = 2,
    GedroControlProgram = 4,
};

// The path as it was configured, quotes included, or else the program's place in the Gedro panel's folder.
bool GetControlProgramPath(PathBuffer& out);

// The folder of the configured path, with no quotes and no final backslash. Out holds MAX_PATH characters.
bool GetControlProgramFolder(char* out);

// These folders end in a backslash.
void GetGedroPanelFolder(PathBuffer& out);
void GetVendorFolder(CodecVendor vendor, LaunchMode mode, PathBuffer& out);

// The program-files folder followed by the text; empty when the folder is unknown or the path too long.
std::string InProgramFiles(const char* relativePath);

// Looks beside the host program, then in the system folder. Out must be empty on entry.
bool FindModuleFile(const char* fileName, PathBuffer& out);

// The four bytes of the configured GUI type. False, with the outputs untouched, when there is none.
bool ReadGuiType(uint8_t& group, uint8_t& byte1, uint8_t& byte2, uint8_t& index);

// As this process sees it: false in a 32-bit process on 64-bit Windows. The control program that it picks thus has
// the width of the panel, and the same view of the registry.
bool IsProcessor64Bit();
