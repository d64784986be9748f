// Owns an expat parser, which serves for one document.
#pragma once

#include "Platform/Win32/UniqueResource.h"
#include "framework/core/Export.h"

#include <expat.h>

#include <climits>
#include <string_view>

class expatpp
{
public:
    // Every handler receives the user data. No exception may leave a handler.
    ZARVO_API explicit expatpp(void* userData) : m_parser(XML_ParserCreate(nullptr))
    {
        if (m_parser)
            XML_SetUserData(Get(), userData);
    }

    // Null when memory ran out; nothing else may be called then.
    ZARVO_API XML_Parser Get() const { return m_parser.Get(); }

    // Takes the whole document. False when it is malformed or a handler has stopped the parser.
    ZARVO_API bool Parse(std::string_view text)
    {
        return text.size() <= INT_MAX &&
               XML_Parse(Get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    }

    // For a handler. Other handlers can still be called afterwards.
    ZARVO_API void Stop() { XML_StopParser(Get(), XML_FALSE); }

private:
    UniqueResource<XML_Parser, XML_ParserFree> m_parser;
};
