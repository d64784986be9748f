// The MSXML 6 document behind the XML preset reader.
#pragma once

#include "Platform/Win32/Com.h"

#include <msxml2.h>

// Needs COM on the calling thread. Releases what the pointer held, and leaves it empty on failure.
// The document refuses a DTD and fetches nothing from outside the text that it is given.
HRESULT CreateXmlDocument(ComPtr<IXMLDOMDocument>& document);
