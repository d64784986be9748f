// Tells which of an APO type's streams a name means.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

// A text cut at its first ';'. Both halves point into that text.
struct NameAndTail
{
    std::string_view name;
    std::string_view tail;
};

NameAndTail SplitAtSemicolon(std::string_view text);

struct StreamName
{
    std::string name; // with ";n" for a stream other than 0; at most 259 characters
    uint32_t stream = 0;
};

// The text is a name, optionally followed by ';' and an endpoint id or a stream number. An endpoint that the type does
// not serve means stream 0. Looking one up needs COM on the calling thread.
StreamName ResolveStreamName(EAPOType type, std::string_view text);
