// An object that can read itself from an XML element and write itself into one. The base does neither.
#pragma once

#include "framework/core/Export.h"

namespace zvXML
{
class CXMLElement;
}

class ZARVO_API CXMLable
{
public:
    CXMLable();
    CXMLable(const CXMLable&);
    CXMLable& operator=(const CXMLable&);
    virtual ~CXMLable();

    // What the element does not give stays as it was.
    virtual void ReadFromXML(const zvXML::CXMLElement* element);

    // Answers the element that it was given.
    virtual zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const;
};
