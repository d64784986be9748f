/*
 * Reads and writes the plug-in's version numbers, library names and company texts as XML. Reading
 * updates an existing object, so values that are absent from the element can keep what they had.
 * The company texts are matched to attributes purely by position in two parallel arrays.
 */
#include "framework/algorithm/ZarvoInfo.h"

#include "framework/core/Numbers.h"
#include "framework/xml/XMLElement.h"

using zvXML::CXMLElement;

namespace
{

// The order must match companyInfo, whose size drives both loops: index 2, for instance, is the
// Web attribute.
constexpr std::array kCompanyAttributes{"Name", "ShortName", "Web", "Copyright"};

} // namespace

CZarvoInfo::CZarvoInfo() = default;
CZarvoInfo::CZarvoInfo(const CZarvoInfo&) = default;
CZarvoInfo& CZarvoInfo::operator=(const CZarvoInfo&) = default;
CZarvoInfo::~CZarvoInfo() = default;

void CZarvoInfo::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;

    // An unparsable number leaves the present version in place.
    apiVersion = ParseNumber(element->GetChildText("APIVersion")).value_or(apiVersion);
    internalVersion = ParseNumber(element->GetChildText("InternalVersion")).value_or(internalVersion);
    // The list is replaced as a whole, but only if the element names at least one library;
    // otherwise the existing entries stay.
    if (element->FindChild("DynamicPluginLib"))
        dynamicPluginLibs.clear();
    for (const CXMLElement* library : element->FindChildren("DynamicPluginLib"))
        dynamicPluginLibs.push_back(library->GetText());
    if (const CXMLElement* company = element->FindChild("CompanyInfo"))
        for (std::size_t i = 0; i < companyInfo.size(); ++i)
            company->GetAttrib(kCompanyAttributes[i], companyInfo[i]);
}

CXMLElement* CZarvoInfo::WriteToXML(CXMLElement* element) const
{
    if (!element)
        return nullptr;

    element->AddChild("APIVersion").SetText(FormatNumber(apiVersion));
    element->AddChild("InternalVersion").SetText(FormatNumber(internalVersion));
    for (const std::string& library : dynamicPluginLibs)
        element->AddChild("DynamicPluginLib").SetText(library);
    // Written even when all the texts are empty, unlike the libraries, which add one child each
    // and none for an empty list.
    CXMLElement& company = element->AddChild("CompanyInfo");
    for (std::size_t i = 0; i < companyInfo.size(); ++i)
        company.SetAttrib(kCompanyAttributes[i], companyInfo[i]);
    return element;
}
