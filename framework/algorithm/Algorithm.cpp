// The algorithm's life cycle and its descriptor.
#include "framework/algorithm/Algorithm.h"

#include "framework/core/Numbers.h"
#include "framework/params/ParameterList.h"
#include "framework/xml/XMLTreeBuilder.h"

#include <utility>

using zvXML::CXMLElement;

namespace
{

// Bits of m_capabilityFlags. A new one also needs a row in kCapabilities, or ReadFromXML and
// WriteToXML pass over it.
constexpr unsigned long kTempoListener = 1 << 1;
constexpr unsigned long kMidiListener = 1 << 2;
constexpr unsigned long kMidiBroadcaster = 1 << 3;
constexpr unsigned long kTrackInfoListener = 1 << 4;
constexpr unsigned long kBeatInfoListener = 1 << 5;
constexpr unsigned long kUsesFunctionFromProcess = 1 << 6;
constexpr unsigned long kUsesVecLibSetup = 1 << 7;
constexpr unsigned long kCanProcessVarIO = 1 << 8;

struct Capability
{
    const char* name;
    unsigned long mask;
};

constexpr Capability kCapabilities[] = {
    {"TempoListener", kTempoListener},       {"MidiListener", kMidiListener},
    {"MidiBroadcaster", kMidiBroadcaster},   {"TrackInfoListener", kTrackInfoListener},
    {"BeatInfoListener", kBeatInfoListener}, {"UsesFunctionFromProcess", kUsesFunctionFromProcess},
    {"UsesVecLibSetup", kUsesVecLibSetup},   {"CanProcessVarIO", kCanProcessVarIO},
};

// Turns a missing resource into kNoErr and leaves the target as it was, so its defaults stand. Any
// other load error goes back to the caller.
long ReadOptionalDescription(const ZTResContainerType* container, const char* type, short id, CXMLable& target)
{
    CXMLElement root;
    const long error = zvXML::LoadXMLResource(container, type, id, root);
    if (error == kNoErr)
        target.ReadFromXML(&root);
    return error == kErrNoResource ? kNoErr : error;
}

// Pairs each meter with its parameter's index, not with its place among the meters: if only
// parameters 1 and 3 have meters, the indices are 1 and 3.
std::vector<ZCMeterManager::sMeter> ListMeters(const std::vector<sCONTROL_PARAM>& params)
{
    std::vector<ZCMeterManager::sMeter> meters;
    for (unsigned long index = 0; index < params.size(); ++index)
        if (ZCParamExtensionMeter* meter = params[index].GetMeter())
            meters.push_back({meter, index});
    return meters;
}

} // namespace

cALGORITHM::cALGORITHM(const ZarvoComponentInfo& component, ZTResContainerType* container)
    : m_pluginResContainer(container), m_component(component)
{
}

cALGORITHM::~cALGORITHM() = default;

// A failed read leaves m_created false, so a later call starts again from the descriptions. Once
// it is set, further calls do nothing.
long cALGORITHM::FinishCreate()
{
    if (m_created)
        return kNoErr;
    if (const long error = ReadDescriptions())
        return error;
    if (const long error = ReadParameters())
        return error;

    // Set before the steps below, because InitData and Recalculate answer kErrNotReady without it.
    m_created = true;
    // This hook adds to the process-code descriptions, so it comes before the selection and before
    // InitProcessCode has the buffers made.
    AdjustBufferSizes();
    SelectProcessCode();
    FinishCreateSelf();
    if (const long error = InitProcessCode())
        return error;
    return InitData();
}

bool cALGORITHM::IsCreated() const
{
    return m_created;
}

// DisposeSelf goes first, while the buffers and the GUI pointer are still there for the plug-in.
// The GUI is only forgotten, not deleted, as it belongs to the caller of CreateGUI.
void cALGORITHM::Dispose()
{
    DisposeSelf();
    FreeBuffers();
    m_gui = nullptr;
}

cALGORITHM::ModalLoop::ModalLoop(cALGORITHM* algorithm) : m_algorithm(algorithm)
{
    // A count rather than a flag, so that the end of an inner loop does not hide the outer one:
    // two nested loops take it 0, 1, 2, 1, 0.
    if (m_algorithm)
        ++m_algorithm->m_modalLoops;
}

cALGORITHM::ModalLoop::~ModalLoop()
{
    if (m_algorithm)
        --m_algorithm->m_modalLoops;
}

bool cALGORITHM::IsInModalLoop() const
{
    return m_modalLoops > 0;
}

// The plug-in's hook runs before the recalculation, so the coefficients are worked out from the
// data it has set. If the hook fails, nothing is recalculated.
long cALGORITHM::InitData()
{
    if (!m_created)
        return kErrNotReady;
    if (const long error = InitDataSelf())
        return error;
    return Recalculate();
}

long cALGORITHM::InitAlg(bool recalculate)
{
    return UpdateDSPCoefs(recalculate);
}

long cALGORITHM::Recalculate()
{
    return m_created ? RecalcAllCoefficients() : kErrNotReady;
}

void cALGORITHM::DoIdle(short)
{
    m_meterManager.ReadFromDSP();
}

ZCAlgorithmBroadcaster* cALGORITHM::Broadcaster()
{
    return &m_broadcaster;
}

CPresetsManager* cALGORITHM::GetPresetsManager()
{
    return &m_presetsManager;
}

long cALGORITHM::ReadDescriptions()
{
    if (const long error = ReadOptionalDescription(m_pluginResContainer, "XALG", kDescriptionResID, *this))
        return error;
    if (const long error = ReadOptionalDescription(m_pluginResContainer, "XINF", kDescriptionResID, m_info))
        return error;
    // Each component has its own process-code description, while the two above are shared:
    // component index 0 reads id 1, index 2 reads id 3.
    const auto componentID = static_cast<short>(kDescriptionResID + m_component.componentIndex);
    return ReadOptionalDescription(m_pluginResContainer, "XCLI", componentID, m_processCodeManager);
}

long cALGORITHM::ReadParameters()
{
    // The hooks fill the vocabulary before the list is read, since ReadParameterList looks to it
    // for scales, displays and extensions.
    ParameterVocabulary vocabulary;
    if (const long error = PrepareScaleFunctionsMapSelf(vocabulary.scales))
        return error;
    if (const long error = PrepareDisplayFunctionsMapSelf(vocabulary.displays))
        return error;
    if (const long error = PrepareParamExtensionFactoryMapSelf(vocabulary.extensions))
        return error;

    CXMLElement list;
    // Loaded directly and not through ReadOptionalDescription, so a missing parameter list is an
    // error here.
    if (const long error = zvXML::LoadXMLResource(m_pluginResContainer, "XPRM", kDescriptionResID, list))
        return error;
    if (const long error = ReadParameterList(list, vocabulary, m_params))
        return error;
    // Waits until m_params is complete, because the meters are found by walking it.
    m_meterManager.SetMeters(ListMeters(m_params));
    return kNoErr;
}

void cALGORITHM::ReadFromXML(const CXMLElement* element)
{
    if (!element)
        return;

    // A level that is missing, unreadable or out of range keeps the present one: 65535 is taken,
    // -1 and 65536 are not.
    const auto level = ParseWholeNumber(element->GetChildText("UndoLevel"));
    if (level && *level >= 0 && *level <= kMaxUndoLevel)
        m_undoLevel = static_cast<unsigned int>(*level);

    if (const CXMLElement* capabilities = element->FindChild("Capabilities"))
    {
        // The element replaces the flags instead of adding to them; without it they stay. A child
        // counts by its presence alone, so TempoListener and MidiListener give 2 | 4 = 6.
        m_capabilityFlags = 0;
        for (const Capability& capability : kCapabilities)
            if (capabilities->FindChild(capability.name))
                m_capabilityFlags |= capability.mask;
    }
}

CXMLElement* cALGORITHM::WriteToXML(CXMLElement* element) const
{
    if (!element)
        return nullptr;

    element->AddChild("UndoLevel").SetText(std::to_string(m_undoLevel));
    // Added even when no flag is set, so that reading the result back clears the flags instead of
    // keeping old ones.
    CXMLElement& capabilities = element->AddChild("Capabilities");
    for (const Capability& capability : kCapabilities)
        if (m_capabilityFlags & capability.mask)
            capabilities.AddChild(capability.name);
    return element;
}

bool cALGORITHM::IsTempoListener() const
{
    return m_capabilityFlags & kTempoListener;
}

bool cALGORITHM::IsMidiListener() const
{
    return m_capabilityFlags & kMidiListener;
}

bool cALGORITHM::IsMidiBroadcaster() const
{
    return m_capabilityFlags & kMidiBroadcaster;
}

bool cALGORITHM::IsTrackInfoListener() const
{
    return m_capabilityFlags & kTrackInfoListener;
}

bool cALGORITHM::IsBeatInfoListener() const
{
    return m_capabilityFlags & kBeatInfoListener;
}

bool cALGORITHM::IsUsesFunctionFromProcess() const
{
    return m_capabilityFlags & kUsesFunctionFromProcess;
}

bool cALGORITHM::IsUsesVecLibSetup() const
{
    return m_capabilityFlags & kUsesVecLibSetup;
}

// The bit is 256, so the result has to stay a bool or a wide integer: cut to eight bits it would
// be 0.
bool cALGORITHM::CanProcessVarIO() const
{
    return m_capabilityFlags & kCanProcessVarIO;
}
