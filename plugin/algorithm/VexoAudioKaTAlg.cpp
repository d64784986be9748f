#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "Platform/Win32/Screen.h"
#include "plugin/algorithm/PanelValues.h"
#include "plugin/gui/HyperlinkToggle.h"
#include "plugin/gui/MyGUI.h"
#include "plugin/gui/TooltipSlider.h"
#include "plugin/system/Installation.h"
#include "plugin/system/RegistryEx.h"

#include <algorithm>
#include <new>

namespace
{

constexpr char kUserSettingsKeyPath[] = "Software\\Zarvo Audio\\VexoAudioKaT\\General";
constexpr char kLanguageValue[] = "LangID";
constexpr char kDefaultsPresetName[] = "Full Reset";

std::optional<uint32_t> ReadLanguageId()
{
    uint32_t language = 0;
    DWORD size = 0;
    if (QueryRegistryValue(HKEY_CURRENT_USER, kUserSettingsKeyPath, 0, kLanguageValue, &language, sizeof language,
                           &size) != ERROR_SUCCESS)
        return std::nullopt;
    return language;
}

} // namespace

CVexoAudioKaTAlg::CVexoAudioKaTAlg(const ZarvoComponentInfo& component, ZTResContainerType* container)
    : cALGORITHM{component, container}, m_languageId{ReadLanguageId()}, m_guiType{FindGUITypeByCode(
                                                                            FourCCToString(GetAlgSubType()).c_str())}
{
    CRegistryEx{CRegistryEx::MachineSettings{}}.GetOptions(m_options);
    auto& [group, reserved, index] = m_installedGuiType;
    ReadGuiType(group, reserved[0], reserved[1], index);
    cALGORITHM::Broadcaster()->insert(&m_setupListener);
}

CVexoAudioKaTAlg::~CVexoAudioKaTAlg()
{
    cALGORITHM::Broadcaster()->remove(&m_setupListener);
    m_mainEffect.Reset();
    m_secondEffect.Reset();
}

CVexoAudioKaTAlg* CVexoAudioKaTAlg::CreateAlgorithm(const ZarvoComponentInfo& component, ZTResContainerType* container)
try
{
    return new CVexoAudioKaTAlg{component, container};
}
catch (const std::bad_alloc&)
{
    return nullptr;
}

CStandardGUI_X* CVexoAudioKaTAlg::CreateGUI(ZTResContainerType* container)
try
{
    auto gui = std::make_unique<CMyGUI>(container);
    gui->SetDragClient();
    if (m_guiType)
        gui->SetSubComponent(GetCodeForDpi(*m_guiType, GetScreenDpi()));
    return gui.release();
}
catch (const std::bad_alloc&)
{
    return nullptr;
}

cControl_X* CVexoAudioKaTAlg::CreateSpecificControls(CStandardGUI_X* gui, std::string& controlType)
{
    if (controlType == "HyperlinkToggle")
        return new (std::nothrow) CHyperlinkToggle{gui};
    if (controlType == "TooltipSlider")
        return new (std::nothrow) CTooltipSlider{gui};
    return nullptr;
}

long CVexoAudioKaTAlg::InitDataSelf()
{
    LoadFullResetDefaults();
    SetSetupName("", kAllSetups);
    OpenMeterBlockIfWanted();
    InitEqualiser();
    return kNoErr;
}

void CVexoAudioKaTAlg::LoadFullResetDefaults()
{
    CPresetsManager* const presets = GetPresetsManager();
    if (!presets)
        return;

    const CPublicAlg self{this};
    for (unsigned long index = 0; index < presets->GetNumFactoryPresets(self); ++index)
    {
        std::string name;
        CPresetInfo* preset = nullptr;
        presets->GetFactoryPresetName(self, index, name);
        if (name != kDefaultsPresetName || presets->GetFactoryPreset(self, &preset, index) != kNoErr)
            continue;

        preset->SetAllLoadFlags(true);
        if (CPresetAPI::ReadPresetInfo(self, *preset, ZCFourCC{}) == kNoErr && !preset->GetPresetDataVec()->empty())
            return TakeDefaults(*preset->GetPresetDataVec()->front());
    }
}

void CVexoAudioKaTAlg::TakeDefaults(const sPresetData& preset)
{
    for (uint32_t index = 0; index < std::min(preset.numParametersData, GetNumParams()); ++index)
    {
        sCONTROL_PARAM& parameter = Param(index);
        if (!parameter.IsSavable() || preset.paramFlags.at(index) != kPresetValueGiven)
            continue;
        parameter.defaultRealWorld = preset.paramValues.at(index);
        parameter.defaultState = parameter.RealWorldToState(parameter.defaultRealWorld);
        MarkChanged(index);
    }
}

void CVexoAudioKaTAlg::SetDisplayFuncRange(uint32_t first, uint32_t last, uint32_t step, DisplayFunction function)
{
    for (uint64_t index = first; index <= last && index < m_params.size(); index += std::max(step, 1u))
        m_params[index].SetDisplayFunc(function);
}

void CVexoAudioKaTAlg::SetDisabled(uint32_t parameter, bool disabled)
{
    Param(parameter).UpdateDisabledMode(disabled, m_activeSetup);
}

// For switches and selectors, whose state is their value.
void CVexoAudioKaTAlg::ShowChoice(uint32_t parameter, double choice)
{
    Param(parameter).state[m_activeSetup] = choice;
    Param(parameter).realWorld[m_activeSetup] = choice;
    MarkChanged(parameter);
}

bool CVexoAudioKaTAlg::HasGuiFlag(uint32_t flag) const
{
    return m_guiType && HasFlag(*m_guiType, flag);
}
