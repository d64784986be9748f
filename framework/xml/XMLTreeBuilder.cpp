/*
 * Turns XML text into an element tree by letting expat call back into a builder, which keeps the
 * path of open elements as a stack of pointers. Each callback goes through RunStep to a step that
 * works on the element at the top of that stack. The tree grows in the builder's own document and
 * is copied to the caller's root after the parse has succeeded. Once a step has failed, the error
 * code makes the later callbacks do nothing.
 */
#include "framework/xml/XMLTreeBuilder.h"

#include "framework/core/Errors.h"
#include "framework/xml/Expatpp.h"

#include <cstring>
#include <exception>

namespace zvXML
{
namespace
{

// Lengths are in bytes: a name of 63 passes and one of 64 does not. The array alternates names and
// values and ends with a null.
bool Fits(const char* name, const char** attributes)
{
    for (; *attributes; attributes += 2)
        if (std::strlen(attributes[0]) > CXMLElement::Name::kCapacity ||
            std::strlen(attributes[1]) > CXMLElement::AttribValue::kCapacity)
            return false;
    return std::strlen(name) <= CXMLElement::Name::kCapacity;
}

} // namespace

// No exception may pass through expat, and it can still call back after it has been stopped.
template <typename Step>
void CXMLTreeBuilder::RunStep(void* userData, Step step) noexcept
{
    auto& builder = *static_cast<CXMLTreeBuilder*>(userData);
    try
    {
        if (builder.m_error == kNoErr)
            step(builder);
    }
    catch (const std::exception&)
    {
        builder.Fail(kErrOutOfMemory);
    }
}

long CXMLTreeBuilder::Build(std::string_view text, CXMLElement& root)
{
    // A failed Build can leave pointers on the stack, so a builder that is used again must start
    // by dropping them.
    m_open.clear();
    m_error = kNoErr;
    m_buildingDone = false;

    expatpp parser{this};
    if (!parser.Get())
        return kErrOutOfMemory;

    m_parser = &parser;
    InstallHandlers();
    m_buildingDone = parser.Parse(text);
    m_parser = nullptr;

    // When expat itself rejects the text, no step has failed and the error code is still kNoErr.
    if (!m_buildingDone)
        return m_error != kNoErr ? m_error : kErrMalformedXML;
    root = m_document;
    return kNoErr;
}

bool CXMLTreeBuilder::IsBuildingDone() const
{
    return m_buildingDone;
}

void CXMLTreeBuilder::startDocumentCallback(void* userData, const char* name, const char** attributes)
{
    RunStep(userData, [&](CXMLTreeBuilder& builder) { builder.startDocument(name, attributes); });
}

void CXMLTreeBuilder::InstallHandlers()
{
    XML_SetElementHandler(m_parser->Get(), startDocumentCallback, [](void* userData, const char*) {
        RunStep(userData, [](CXMLTreeBuilder& builder) { builder.EndElement(); });
    });
    XML_SetCharacterDataHandler(m_parser->Get(), [](void* userData, const char* text, int length) {
        const std::string_view piece{text, static_cast<std::size_t>(length)};
        RunStep(userData, [&](CXMLTreeBuilder& builder) { builder.m_open.back()->AppendText(piece); });
    });
    XML_SetStartCdataSectionHandler(m_parser->Get(), [](void* userData) {
        RunStep(userData, [](CXMLTreeBuilder& builder) { builder.m_open.back()->SetCData(true); });
    });
    XML_SetStartDoctypeDeclHandler(m_parser->Get(), [](void* userData, const char*, const char*, const char*, int) {
        RunStep(userData, [](CXMLTreeBuilder& builder) { builder.Fail(kErrMalformedXML); });
    });
}

void CXMLTreeBuilder::startDocument(const char* name, const char** attributes)
{
    m_document = CXMLElement{name};
    OpenElement(m_document, name, attributes);
    // The root's handler replaces itself, so every later start tag becomes a child of the element
    // on top of the stack.
    XML_SetStartElementHandler(
        m_parser->Get(), [](void* userData, const char* childName, const char** childAttributes) {
            RunStep(userData, [&](CXMLTreeBuilder& builder) {
                builder.OpenElement(builder.m_open.back()->AddChild(childName), childName, childAttributes);
            });
        });
}

void CXMLTreeBuilder::OpenElement(CXMLElement& element, const char* name, const char** attributes)
{
    // With 64 elements open, the 65th level is refused.
    if (m_open.size() == kMaxDepth || !Fits(name, attributes))
    {
        Fail(kErrMalformedXML);
        return;
    }
    for (; *attributes; attributes += 2)
        element.SetAttrib(attributes[0], attributes[1]);
    // The pointer stays good while siblings are added, since the parent's vector holds its
    // children through unique_ptr and moves only those.
    m_open.push_back(&element);
}

void CXMLTreeBuilder::EndElement()
{
    CXMLElement& element = *m_open.back();
    // An element without children keeps its text even if that is all white space.
    if (!element.GetChildren().empty() && element.GetText().find_first_not_of(" \t\n") == std::string::npos)
        element.SetText({});
    m_open.pop_back();
}

void CXMLTreeBuilder::Fail(long error)
{
    m_error = error;
    m_parser->Stop();
}

long ParseXML(std::string_view text, CXMLElement& root)
{
    return CXMLTreeBuilder().Build(text, root);
}

} // namespace zvXML
