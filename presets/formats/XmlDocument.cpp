#include "presets/formats/XmlDocument.h"

namespace
{

// MinGW declares this interface, but none of its libraries holds the id.
constexpr IID kDocument2Id{0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// These are MSXML 6's defaults, but preset files come from anywhere, so they are not left to chance.
HRESULT ForbidExternalContent(IXMLDOMDocument2& document)
{
    const UniqueBstr property{SysAllocString(L"ProhibitDTD")};
    if (!property)
        return E_OUTOFMEMORY;
    VARIANT prohibited{};
    V_VT(&prohibited) = VT_BOOL;
    V_BOOL(&prohibited) = VARIANT_TRUE;

    const HRESULT result = document.put_resolveExternals(VARIANT_FALSE);
    return FAILED(result) ? result : document.setProperty(property.Get(), prohibited);
}

} // namespace

HRESULT CreateXmlDocument(ComPtr<IXMLDOMDocument>& document)
{
    document.Reset();

    CLSID classId{};
    ComPtr<IUnknown> object;
    ComPtr<IXMLDOMDocument2> configurable;
    HRESULT result = CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &classId);
    if (SUCCEEDED(result))
        result = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&object));
    if (SUCCEEDED(result))
        result = OleRun(object.Get());
    if (SUCCEEDED(result))
        result = object.CopyTo(kDocument2Id, &configurable);
    if (SUCCEEDED(result))
        result = ForbidExternalContent(*configurable.Get());
    if (SUCCEEDED(result))
        result = object.CopyTo(IID_IXMLDOMDocument, &document);
    return result;
}
