/*
 * Reading does nothing and writing hands the element back unfilled, so a derived class may
 * override just one direction.
 */
#include "framework/xml/XMLable.h"

CXMLable::CXMLable() = default;
CXMLable::CXMLable(const CXMLable&) = default;
CXMLable& CXMLable::operator=(const CXMLable&) = default;
CXMLable::~CXMLable() = default;

void CXMLable::ReadFromXML(const zvXML::CXMLElement*) {}

zvXML::CXMLElement* CXMLable::WriteToXML(zvXML::CXMLElement* element) const
{
    return element;
}
