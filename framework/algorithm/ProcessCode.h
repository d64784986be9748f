// Descriptions of the process codes that a component can run, read from its XCLI resource.
#pragma once

#include "framework/core/ValueTypes.h"
#include "framework/xml/XMLable.h"

#include <cstdint>
#include <vector>

// Models the process codes held in an XCLI resource, as plain data that callers read and edit in
// place. CProcessCodeManager owns the list of descriptions and takes part in XML reading and
// writing through CXMLable. A CProcCodeDesc is not a CXMLable itself: it is built from its element
// by a constructor and stored again by Write. The accessors return references to the private
// fields, so a caller's assignment takes effect at once and passes through no range check.
enum class EProcessorFamily : int32_t
{
    Native = 0,
    DSP = 1
};
enum class ProcessorType : int32_t
{
    X86 = 0,
    X64 = 1
};
enum class EOSType : int32_t
{
    Windows = 0
};

struct ZARVO_API SProcessorSpec
{
    SProcessorSpec() = default;
    SProcessorSpec(const SProcessorSpec&) = default;
    SProcessorSpec& operator=(const SProcessorSpec&);

    EProcessorFamily family = EProcessorFamily::Native;
    uint32_t reserved = 0;
};

class ZARVO_API CProcCodeDesc
{
public:
    // Negative, so it cannot equal a real count. A list of signed long such as m_cyclesList can
    // hold it, but the unsigned fields could not.
    static constexpr long kUnknownCycles = -1;

    // An external buffer that the code asks for.
    struct ZARVO_API SExternBuffDesc : CXMLable
    {
        ~SExternBuffDesc() override;
        void ReadFromXML(const zvXML::CXMLElement* element) override;
        zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

        long memSpace = 0;
        long theSize = 0;
        long accessCount = 0;
        long cyclic = 0;
    };

    // Overrides neither ReadFromXML nor WriteToXML, so both behave as CXMLable defines them.
    struct ZARVO_API CNSParamDesc : CXMLable
    {
        ~CNSParamDesc() override;

        uint32_t reserved = 0;
    };

    CProcCodeDesc();
    explicit CProcCodeDesc(const zvXML::CXMLElement& element);
    CProcCodeDesc(const CProcCodeDesc&);
    CProcCodeDesc& operator=(const CProcCodeDesc&);
    virtual ~CProcCodeDesc();

    void Write(zvXML::CXMLElement& element) const;

    ZARVO_API ZCFourCC& ResType_() { return m_resType; }
    ZARVO_API short& ResID_() { return m_resID; }
    // Points at the 64-byte array itself: a writer has room for 63 characters and the terminator.
    // The array starts zeroed, so a fresh description has an empty name.
    ZARVO_API char* GetProcessFuncName() { return m_processFuncName; }
    ZARVO_API EProcessorFamily& ProcessorFamily() { return m_processorFamily; }

    // The code's coefficient items, its state items and the size of its program.
    ZARVO_API unsigned long& InternalX() { return m_internalX; }
    ZARVO_API unsigned long& InternalY() { return m_internalY; }
    ZARVO_API unsigned long& InternalP() { return m_internalP; }

    ZARVO_API unsigned long& GetMaxSampleRate() { return m_maxSampleRate; }
    ZARVO_API unsigned long& TotalInputs() { return m_totalInputs; }
    ZARVO_API unsigned long& SideChainInputs() { return m_sideChainInputs; }
    ZARVO_API unsigned long& Outputs() { return m_outputs; }
    ZARVO_API std::vector<SExternBuffDesc>& ExternBuffDescs() { return m_externBuffDescs; }
    ZARVO_API std::vector<long>& CyclesList() { return m_cyclesList; }
    ZARVO_API short& IdleResID_() { return m_idleResID; }
    ZARVO_API unsigned long& IdleInternalP() { return m_idleInternalP; }
    ZARVO_API bool& HasMIDIInput() { return m_hasMIDIInput; }
    // Never null, and owned by the description: the pointer is valid only while the description
    // lives.
    ZARVO_API CNSParamDesc* GetNSParams() { return &m_nsParams; }

private:
    // Self is deduced, so one definition can serve a const description as well as one being filled
    // in.
    template <typename Self, typename Visitor>
    static void VisitNumbers(Self& self, Visitor visit);

    ZCFourCC m_resType;
    short m_resID = 0;
    char m_processFuncName[64] = {};
    EProcessorFamily m_processorFamily = EProcessorFamily::Native;
    unsigned long m_internalX = 0;
    unsigned long m_internalY = 0;
    unsigned long m_internalP = 0;
    unsigned long m_maxSampleRate = 0;
    unsigned long m_totalInputs = 0;
    unsigned long m_sideChainInputs = 0;
    unsigned long m_outputs = 0;
    std::vector<SExternBuffDesc> m_externBuffDescs;
    std::vector<long> m_cyclesList;
    short m_idleResID = 0;
    unsigned long m_idleInternalP = 0;
    bool m_hasMIDIInput = false;
    CNSParamDesc m_nsParams;
};

class ZARVO_API CProcessCodeManager : public CXMLable
{
public:
    CProcessCodeManager();
    ~CProcessCodeManager() override;

    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    // Growing this vector may move its elements, which invalidates references obtained earlier
    // from a description's accessors.
    ZARVO_API std::vector<CProcCodeDesc>& ProcCodeDescs() { return m_procCodeDescs; }
    ZARVO_API short GetResBase() const { return m_resBase; }
    ZARVO_API void SetResBase(short resBase) { m_resBase = resBase; }

private:
    std::vector<CProcCodeDesc> m_procCodeDescs;
    short m_resBase = 0;
};
