// Starts the product's control program, a codec vendor's panel or the browser. Nothing is waited for.
#pragma once

#include "plugin/system/Installation.h"

#include <optional>
#include <string>
#include <string_view>

// True when something was started or signalled; initialResult when the vendor and mode lead to nothing.
bool LaunchControlPanel(CodecVendor vendor, LaunchMode mode, bool initialResult);

// Refuses all but an http or https address, since the shell would run a program just as readily.
bool OpenWebPage(const std::string& address);
bool IsWebAddress(std::string_view text);

struct VendorCommand
{
    std::string program;
    std::string parameters;
};

// Splits after the first ".exe" and drops the separator that follows it.
std::optional<VendorCommand> SplitVendorCommand(std::string_view command);
