// The plug-in's versions and its maker's texts, read from the XINF resource.
#pragma once

#include "framework/xml/XMLable.h"

#include <array>
#include <string>
#include <vector>

struct ZARVO_API CZarvoInfo : CXMLable
{
    CZarvoInfo();
    CZarvoInfo(const CZarvoInfo&);
    CZarvoInfo& operator=(const CZarvoInfo&);
    ~CZarvoInfo() override;

    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    double apiVersion = 0.0;
    double internalVersion = 0.0;
    std::vector<std::string> dynamicPluginLibs;
    bool reserved = false;
    std::array<std::string, 4> companyInfo; // Name, short name, web address, copyright.
};
