/*
 * Reads factory presets from an algorithm's XML resource and moves values between preset records
 * and the active setup. A listed preset at first holds a description and the place it came from.
 * Loading it sets its load flags, has CPresetAPI::ReadPresetInfo fill in one data record, and
 * passes that to LoadPresetToPlugin, which merges it into a captured setup. Values travel in
 * real-world form, with a flag beside each to tell given from missing. The manager remembers one
 * preset for each setup, and stepping to the next or previous starts from there.
 */
#include "framework/algorithm/PresetsManager.h"

#include "framework/algorithm/Algorithm.h"
#include "framework/core/Numbers.h"
#include "framework/params/ParameterList.h"
#include "framework/xml/XMLTreeBuilder.h"

#include <algorithm>

using zvXML::CXMLElement;

namespace
{

constexpr ZCFourCC kPresetsResType{"XPST"};

long LoadPresetsResource(const CPublicAlg& algorithm, ZCFourCC type, short id, CXMLElement& root)
{
    return zvXML::LoadXMLResource(algorithm->GetPluginResContainerRef(), type.ToString().c_str(), id, root);
}

ZCFourCC GenericTypeOf(const CXMLElement& preset)
{
    ZCFourCC type;
    preset.GetAttrib("GenericType", type);
    return type;
}

void ReadDescription(const CXMLElement& preset, CPresetInfo& info)
{
    info.SetPresetName(std::string(preset.GetAttribText("Name")));
    info.SetPresetVersion(std::string(preset.GetAttribText("Version")));
    info.SetGroupType(std::string(preset.GetAttribText("Group")));
    info.SetGenericType(GenericTypeOf(preset));
}

// Afterwards each index below count is valid in both lists. GiveValue depends on that, since it
// makes no check of its own.
void MakeRoomForValues(sPresetData& data, unsigned long count)
{
    data.numParametersData = count;
    data.paramValues.assign(count, 0.0);
    data.paramFlags.assign(count, kPresetValueMissing);
}

void GiveValue(sPresetData& data, unsigned long param, double value)
{
    data.paramValues[param] = value;
    data.paramFlags[param] = kPresetValueGiven;
}

// A record read without LoadParameters has empty lists; the size checks then answer that nothing
// is given.
bool HasValue(const sPresetData& data, unsigned long param)
{
    return param < data.paramValues.size() && param < data.paramFlags.size() &&
           data.paramFlags[param] == kPresetValueGiven;
}

// One unknown parameter or unreadable number fails the whole preset. Parameters that no entry
// names stay missing, and of two entries for the same parameter the later one wins.
bool ReadValues(const CXMLElement& preset, const CPublicAlg& algorithm, sPresetData& data)
{
    MakeRoomForValues(data, algorithm->GetNumParams());
    for (const CXMLElement* entry : preset.FindChildren("Value"))
    {
        const auto param = FindParameter(*algorithm->GetParamVector(), entry->GetAttribText("Param"));
        const auto value = ParseNumber(entry->GetText());
        if (!param || !value)
            return false;
        GiveValue(data, *param, *value);
    }
    return true;
}

// Puts the preset's values in place of the setup's.
bool MergeValues(const sPresetData& data, const CPublicAlg& algorithm, SetupContents& contents)
{
    // The captured values follow the order of GetSavableParams, one for each, so the iterator
    // moves on even where the preset has no value. With savable parameters 0, 2 and 5 and a preset
    // value for 2 alone, just the second captured value is replaced. On a refusal the earlier
    // replacements stay in contents, which the caller then drops.
    auto value = contents.values.begin();
    for (const unsigned long index : algorithm->GetSavableParams())
    {
        const sCONTROL_PARAM& param = *algorithm->GetParam(index);
        if (HasValue(data, index))
        {
            if (!param.ValidateRealWorld(data.paramValues[index]))
                return false;
            *value = param.ValueFromRealWorld(data.paramValues[index]);
        }
        ++value;
    }
    return true;
}

} // namespace

CPublicAlg::CPublicAlg(cALGORITHM* algorithm) : m_algorithm(algorithm) {}

CPublicAlg::CPublicAlg(const CPublicAlg&) = default;
CPublicAlg& CPublicAlg::operator=(const CPublicAlg&) = default;

// Hands out a non-const pointer from a const object, so a function that takes const CPublicAlg&
// can still change the algorithm.
cALGORITHM* CPublicAlg::operator->() const
{
    return m_algorithm;
}

CPresetAPI& CPresetAPI::operator=(const CPresetAPI&) = default;

long CPresetAPI::ReadPresetInfo(const CPublicAlg& algorithm, CPresetInfo& info, ZCFourCC genericType)
{
    CXMLElement root;
    if (const long error = LoadPresetsResource(algorithm, info.GetResourceType(), info.GetResID(), root))
        return error;
    const std::vector<const CXMLElement*> presets = root.FindChildren("Preset");
    if (info.GetPresetIndex() >= presets.size())
        return kErrOutOfRange;
    const CXMLElement& preset = *presets[info.GetPresetIndex()];
    if (genericType != ZCFourCC() && genericType != GenericTypeOf(preset))
        return kErrNotFound;

    // Values are read into a separate record, and info is not written to until the last check has
    // passed. An early return frees the record.
    auto data = std::make_unique<sPresetData>(&info);
    if (info.GetFlag(EPresetInfoFlags::LoadParameters) && !ReadValues(preset, algorithm, *data))
        return kErrBadDescription;
    const CXMLElement* specific = preset.FindChild("PluginSpecificXMLData");
    // A copy is needed because specific points into root, which ends with this call. An absent
    // element is no error.
    if (info.GetFlag(EPresetInfoFlags::LoadPluginSpecific) && specific)
        data->pluginSpecificXML = *specific;
    if (info.GetFlag(EPresetInfoFlags::LoadDescription))
        ReadDescription(preset, info);

    info.GetPresetDataVec()->clear();
    info.SetPresetData(data.release());
    return kNoErr;
}

CPresetsManager::CPresetsManager() = default;
CPresetsManager::CPresetsManager(const CPresetsManager&) = default;
CPresetsManager& CPresetsManager::operator=(const CPresetsManager&) = default;
CPresetsManager::~CPresetsManager() = default;

// Before any load this is the empty record of setup 0.
const CPresetInfo& CPresetsManager::GetCurrentPreset() const
{
    return m_presets[m_currentIndex];
}

void CPresetsManager::ListFactoryPresets(const CPublicAlg& algorithm)
{
    const short resID = algorithm->GetPresetResourceNumber();
    CXMLElement root;
    // The resource is loaded only while the list is empty. A failed load leaves it empty, so the
    // next call tries again.
    if (!m_factoryPresets.empty() || LoadPresetsResource(algorithm, kPresetsResType, resID, root) != kNoErr)
        return;

    for (const CXMLElement* preset : root.FindChildren("Preset"))
    {
        auto info = std::make_shared<CPresetInfo>();
        ReadDescription(*preset, *info);
        info->SetResourceType(kPresetsResType);
        info->SetResID(resID);
        // Taken before the push, so the first preset gets 0 and the index matches the Preset
        // element that ReadPresetInfo picks by it.
        info->SetPresetIndex(static_cast<unsigned long>(m_factoryPresets.size()));
        info->SetChosenMenuItemType(EMenuItemType::FactoryPreset);
        m_factoryPresets.push_back(std::move(info));
    }
}

unsigned long CPresetsManager::GetNumFactoryPresets(const CPublicAlg& algorithm)
{
    ListFactoryPresets(algorithm);
    return static_cast<unsigned long>(m_factoryPresets.size());
}

long CPresetsManager::GetFactoryPresetName(const CPublicAlg& algorithm, unsigned long index, std::string& name)
{
    if (index >= GetNumFactoryPresets(algorithm))
        return kErrOutOfRange;
    name = m_factoryPresets[index]->GetPresetName();
    return kNoErr;
}

// The list keeps ownership and is shared by copies of the manager, so changes made through the
// pointer show in them too.
long CPresetsManager::GetFactoryPreset(const CPublicAlg& algorithm, CPresetInfo** preset, unsigned long index)
{
    if (!preset)
        return kErrBadArgument;
    if (index >= GetNumFactoryPresets(algorithm))
        return kErrOutOfRange;
    *preset = m_factoryPresets[index].get();
    return kNoErr;
}

long CPresetsManager::SaveMenu_PreparePresetUniqueName(const CPublicAlg&, CPresetInfo& preset,
                                                       std::vector<CPresetInfo*>& others, bool& renamed)
{
    const auto hasSameName = [&](const CPresetInfo* other) {
        return other && other != &preset && other->GetPresetName() == preset.GetPresetName();
    };
    // The first name is the base for each try, so numbers do not pile up. If the others hold Warm
    // and Warm 2, a preset Warm becomes Warm 2, is found taken again, and ends as Warm 3.
    const std::string name = preset.GetPresetName();
    for (int number = 2; std::ranges::any_of(others, hasSameName); ++number)
        preset.SetPresetName(name + ' ' + std::to_string(number));
    renamed = preset.GetPresetName() != name;
    return kNoErr;
}

long CPresetsManager::LoadMenu_LoadPreset(const CPublicAlg& algorithm, CPresetInfo* preset)
{
    if (!preset)
        return kErrBadArgument;
    // The flags stay set on the record, and the values are read from the resource again at each
    // load.
    preset->SetAllLoadFlags(true);
    if (const long error = CPresetAPI::ReadPresetInfo(algorithm, *preset, ZCFourCC()))
        return error;
    return LoadPresetToPlugin(algorithm, *preset);
}

long CPresetsManager::ComputePresetIndex(unsigned long& index, bool next, int count)
{
    if (count <= 0)
        return kErrNotFound;
    const auto last = static_cast<unsigned long>(count - 1);
    // An index beyond the last counts as standing outside the list. With count 5, index 4 steps on
    // to 0 and index 0 back to 4, while index 5 goes to 0 or 4.
    if (next)
        index = index < last ? index + 1 : 0;
    else
        index = index > 0 && index <= last ? index - 1 : last;
    return kNoErr;
}

long CPresetsManager::LoadPresetToPlugin(const CPublicAlg& algorithm, CPresetInfo& preset)
{
    const CPresetInfo::PresetDataVec& records = *preset.GetPresetDataVec();
    if (records.empty() || !records.front())
        return kErrNotFound;
    // The filter gets a pointer to this copy, and what it leaves there becomes the name of the
    // setup.
    std::string name = preset.GetPresetName();
    const auto index = static_cast<long>(preset.GetPresetIndex());
    if (algorithm->QueryPresetFilter(EQueryPresetFilter::CanLoad, &name, &preset, index) !=
        EReplyFromPresetFilter::Accept)
        return kErrNotSupported;

    const EPluginSetup setup = algorithm->GetActiveSetup();
    SetupContents contents = algorithm->CaptureSetup(setup);
    contents.name = name.c_str();
    if (!MergeValues(*records.front(), algorithm, contents))
        return kErrOutOfRange;
    if (const long error = algorithm->LoadSetup(contents, setup))
        return error;

    // Recorded once the values are loaded, so an error from the calls below returns with the
    // preset already current.
    m_currentIndex = setup;
    m_presets[setup] = preset;
    if (const long error = algorithm->LoadFromPresetSelf(records.front()->pluginSpecificXML, setup))
        return error;
    return algorithm->LoadFromPresetSelf(&preset, setup);
}

long CPresetsManager::SavePresetFromPlugin(const CPublicAlg& algorithm, CPresetInfo& preset)
{
    const EPluginSetup setup = algorithm->GetActiveSetup();
    auto data = std::make_unique<sPresetData>(&preset);
    MakeRoomForValues(*data, algorithm->GetNumParams());
    for (const unsigned long index : algorithm->GetSavableParams())
    {
        const sCONTROL_PARAM& param = *algorithm->GetParam(index);
        // The value is brought within the scale first, since loading refuses a preset with one
        // that is outside.
        GiveValue(*data, index, param.WithinScale(param.GetValue(setup)).realWorld);
    }
    if (const long error = algorithm->SaveToPresetSelf(data->pluginSpecificXML, setup))
        return error;

    // An error above leaves the old records in place; the call below gets the preset with the new
    // one.
    preset.GetPresetDataVec()->clear();
    preset.SetPresetData(data.release());
    return algorithm->SaveToPresetSelf(&preset, setup);
}

long CPresetsManager::LoadPresetFromCurrentPresetSection(const CPublicAlg& algorithm, bool next)
{
    const unsigned long count = GetNumFactoryPresets(algorithm);
    const CPresetInfo& current = m_presets[algorithm->GetActiveSetup()];
    // A setup whose preset is not from the factory list starts at count, just past the end, so
    // next gives the first preset and previous the last.
    unsigned long index =
        current.GetChosenMenuItemType() == EMenuItemType::FactoryPreset ? current.GetPresetIndex() : count;
    if (const long error = ComputePresetIndex(index, next, static_cast<int>(count)))
        return error;
    return LoadMenu_LoadPreset(algorithm, m_factoryPresets[index].get());
}
