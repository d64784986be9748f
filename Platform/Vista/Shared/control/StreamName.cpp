/*
 * Cuts a client's text at its first semicolon, turns the tail into a stream number and puts the
 * name together again from the two. An endpoint id and the number of its slot therefore end in one
 * name.
 */
#include "Platform/Vista/Shared/control/StreamName.h"

#include "Platform/Vista/Shared/endpoints/EndpointIDStringList.h"
#include "Platform/Vista/Shared/ipc/NamedObjects.h"

#include <algorithm>
#include <charconv>

namespace
{

uint32_t StreamOf(EAPOType type, std::string_view tail)
{
    if (tail.find('{') != std::string_view::npos)
    {
        const int32_t slot = CEndpointIDStringList{type}.Find(tail);
        return static_cast<uint32_t>(std::max(slot, 0));
    }
    uint32_t stream = 0;
    // Leaves 0 for an empty tail or one that does not start with a digit, and stops at the first
    // other character: "2x" gives 2.
    std::from_chars(tail.data(), tail.data() + tail.size(), stream);
    return stream;
}

} // namespace

NameAndTail SplitAtSemicolon(std::string_view text)
{
    const size_t separator = text.find(';');
    if (separator == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, separator), text.substr(separator + 1)};
}

StreamName ResolveStreamName(EAPOType type, std::string_view text)
{
    const auto [base, tail] = SplitAtSemicolon(text);
    const uint32_t stream = StreamOf(type, tail);
    std::string name{base};
    if (stream != 0)
        name += ';' + std::to_string(stream);
    return {name.substr(0, kMaxObjectNameLength), stream};
}
