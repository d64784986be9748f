/*
 * Hands the bytes of a resource to the XML parser; a resource that is empty is answered like a
 * missing one.
 */
#include "framework/core/Errors.h"
#include "framework/core/ResContainer.h"
#include "framework/xml/XMLTreeBuilder.h"

namespace zvXML
{

long LoadXMLResource(const ZTResContainerType* container, const char* type, short id, CXMLElement& root)
{
    const std::string_view text = container ? container->GetResource(type, MAKEINTRESOURCEA(id)) : std::string_view();
    return text.empty() ? kErrNoResource : ParseXML(text, root);
}

} // namespace zvXML
