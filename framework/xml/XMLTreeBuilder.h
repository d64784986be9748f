// Builds element trees from XML text, with expat.
#pragma once

#include "framework/xml/XMLElement.h"

#include <string_view>
#include <vector>

class expatpp;
class ZTResContainerType;

namespace zvXML
{

// Besides malformed text it refuses a document type declaration, nesting deeper than kMaxDepth, and a name
// or an attribute value too long for an element to hold. The white space between child elements is dropped.
class ZARVO_API CXMLTreeBuilder
{
public:
    static constexpr std::size_t kMaxDepth = 64;

    // A failure leaves the root as it was.
    long Build(std::string_view text, CXMLElement& root);

    // Whether the last Build came to the end of a sound document.
    bool IsBuildingDone() const;

    // The parser's callback for the root element; the user data is the builder.
    static void startDocumentCallback(void* userData, const char* name, const char** attributes);

private:
    template <typename Step>
    static void RunStep(void* userData, Step step) noexcept;

    void InstallHandlers();
    void startDocument(const char* name, const char** attributes);
    void OpenElement(CXMLElement& element, const char* name, const char** attributes);
    void EndElement();
    void Fail(long error);

    expatpp* m_parser = nullptr; // Only during Build.
    CXMLElement m_document;
    std::vector<CXMLElement*> m_open;
    long m_error = 0;
    bool m_buildingDone = false;
};

// Both leave the root as it was when they fail. A null container has no resources.
ZARVO_API long ParseXML(std::string_view text, CXMLElement& root);
ZARVO_API long LoadXMLResource(const ZTResContainerType* container, const char* type, short id, CXMLElement& root);

} // namespace zvXML
