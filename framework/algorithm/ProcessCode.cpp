/*
 * Turns descriptions of process code into XML and back. CProcessCodeManager handles the base
 * number and the list, and hands each ProcessCodeDescription element to a CProcCodeDesc, which
 * reads and writes its external buffers and cycle counts as child elements. Reading and writing
 * share one table of buffer attributes and one visitor over the numbers, so the names on both
 * sides agree.
 */
#include "framework/algorithm/ProcessCode.h"

#include "Platform/Common/Text.h"
#include "framework/core/Numbers.h"
#include "framework/xml/XMLElement.h"

#include <limits>

using zvXML::CXMLElement;

namespace
{

using BufferDesc = CProcCodeDesc::SExternBuffDesc;

struct BufferAttribute
{
    const char* name;
    long BufferDesc::*field;
};

// A field added to this table is both read and written, under the same name.
constexpr BufferAttribute kBufferAttributes[] = {
    {"memSpace", &BufferDesc::memSpace},
    {"theSize", &BufferDesc::theSize},
    {"accessCount", &BufferDesc::accessCount},
    {"cyclic", &BufferDesc::cyclic},
};

// A number that the field cannot hold is ignored.
template <typename Field>
void ReadNumber(const CXMLElement& element, const char* name, Field& field)
{
    using Limits = std::numeric_limits<Field>;
    // The range is checked on the double before the cast, since casting a value that is out of
    // range is undefined. A 16-bit signed field ignores 40000 and keeps what it held, while 2.7
    // becomes 2.
    double number = 0.0;
    if (element.GetAttrib(name, number) && number >= Limits::min() && number <= Limits::max())
        field = static_cast<Field>(number);
}

} // namespace

SProcessorSpec& SProcessorSpec::operator=(const SProcessorSpec&) = default;

CProcCodeDesc::SExternBuffDesc::~SExternBuffDesc() = default;

void CProcCodeDesc::SExternBuffDesc::ReadFromXML(const CXMLElement* element)
{
    if (element)
        for (const auto& [name, field] : kBufferAttributes)
            element->GetAttrib(name, this->*field);
}

CXMLElement* CProcCodeDesc::SExternBuffDesc::WriteToXML(CXMLElement* element) const
{
    if (element)
        for (const auto& [name, field] : kBufferAttributes)
            element->SetAttrib(name, this->*field);
    return element;
}

CProcCodeDesc::CNSParamDesc::~CNSParamDesc() = default;

CProcCodeDesc::CProcCodeDesc() = default;
CProcCodeDesc::CProcCodeDesc(const CProcCodeDesc&) = default;
CProcCodeDesc& CProcCodeDesc::operator=(const CProcCodeDesc&) = default;
CProcCodeDesc::~CProcCodeDesc() = default;

// Self is const when writing and non-const when reading, so one list of names serves both. A
// number added here takes part in both directions.
template <typename Self, typename Visitor>
void CProcCodeDesc::VisitNumbers(Self& self, Visitor visit)
{
    visit("ResID", self.m_resID);
    visit("InternalX", self.m_internalX);
    visit("InternalY", self.m_internalY);
    visit("InternalP", self.m_internalP);
    visit("MaxSampleRate", self.m_maxSampleRate);
    visit("TotalInputs", self.m_totalInputs);
    visit("SideChainInputs", self.m_sideChainInputs);
    visit("Outputs", self.m_outputs);
    visit("IdleResID", self.m_idleResID);
    visit("IdleInternalP", self.m_idleInternalP);
    visit("HasMIDIInput", self.m_hasMIDIInput);
}

CProcCodeDesc::CProcCodeDesc(const CXMLElement& element)
{
    // Any other text, or none, leaves the family at its default.
    if (element.GetAttribText("ProcessorFamily") == "DSP")
        m_processorFamily = EProcessorFamily::DSP;
    element.GetAttrib("ResType", m_resType);
    CopyText(m_processFuncName, element.GetAttribText("ProcessFuncName"));
    VisitNumbers(*this, [&](const char* name, auto& field) { ReadNumber(element, name, field); });

    for (const CXMLElement* buffer : element.FindChildren("ExternalReq"))
        m_externBuffDescs.emplace_back().ReadFromXML(buffer);
    // Text that is no whole number still adds an entry, so the later counts keep their positions.
    for (const CXMLElement* cycles : element.FindChildren("Cycles"))
        m_cyclesList.push_back(ParseWholeNumber(cycles->GetText()).value_or(kUnknownCycles));
}

void CProcCodeDesc::Write(CXMLElement& element) const
{
    element.SetAttrib("ProcessorFamily", m_processorFamily == EProcessorFamily::DSP ? "DSP" : "Native");
    element.SetAttrib("ResType", m_resType.ToString());
    element.SetAttrib("ProcessFuncName", std::string(BoundedText(m_processFuncName)));
    // Taking the field as double converts each number to the type that ReadNumber reads back.
    VisitNumbers(*this, [&](const char* name, double field) { element.SetAttrib(name, field); });

    for (const SExternBuffDesc& buffer : m_externBuffDescs)
        buffer.WriteToXML(&element.AddChild("ExternalReq"));
    for (const long cycles : m_cyclesList)
        element.AddChild("Cycles").SetText(std::to_string(cycles));
}

CProcessCodeManager::CProcessCodeManager() = default;
CProcessCodeManager::~CProcessCodeManager() = default;

void CProcessCodeManager::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;

    ReadNumber(*element, "ResBase", m_resBase);
    // An element without descriptions keeps the present list; with at least one, the list is
    // replaced rather than extended.
    if (element->FindChild("ProcessCodeDescription"))
        m_procCodeDescs.clear();
    for (const CXMLElement* description : element->FindChildren("ProcessCodeDescription"))
        m_procCodeDescs.emplace_back(*description);
}

// Existing children are not removed, so the element should hold no descriptions yet.
CXMLElement* CProcessCodeManager::WriteToXML(CXMLElement* element) const
{
    if (!element)
        return nullptr;

    element->SetAttrib("ResBase", m_resBase);
    for (const CProcCodeDesc& description : m_procCodeDescs)
        description.Write(element->AddChild("ProcessCodeDescription"));
    return element;
}
