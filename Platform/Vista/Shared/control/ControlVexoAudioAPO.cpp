// The controller's life: finding its keys, connecting to its effect, and letting go.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/StreamName.h"
#include "Platform/Vista/Shared/endpoints/EndpointSelection.h"
#include "Platform/Vista/Shared/registry/ProcessingModes.h"

namespace
{

bool IsControlModule(const std::string& path)
{
    CZarvoFX module;
    return !path.empty() && module.LoadZarvoFXApi(path.c_str()) && module.IsLoaded();
}

} // namespace

CZarvoFXImpl::CZarvoFXImpl(EAPOType type)
    : m_catalogue{static_cast<ParamMapType>(GetApoTypeInfo(type).catalogue)}, m_type{type}
{
    m_paths.defaultPresets = GetEffectKeyPaths(type, 0).defaultPresets;
}

CZarvoFXImpl::~CZarvoFXImpl()
{
    Teardown();
}

bool CZarvoFXImpl::Initialize(const char* name, uint32_t initFlags, const char* extraText)
{
    const Call call{*this};
    m_tail = SplitAtSemicolon(OrEmpty(name)).tail;
    m_extraText = OrEmpty(extraText);
    m_initFlags = initFlags;

    if (m_type == EAPOType::RenderA && IsControlModule(m_extraText))
        m_type = EAPOType::ExternalModule;
    if ((initFlags & kInitBindEndpoint) && HasStreamKeys(m_type))
        BindEndpoint();

    const std::string baseName = m_type == EAPOType::Custom ? m_extraText : GetApoTypeInfo(m_type).registrationName;
    const StreamName resolved = ResolveStreamName(m_type, baseName + ';' + m_tail);
    m_registrationName = resolved.name;
    m_paths = GetEffectKeyPaths(m_type, resolved.stream);

    // Keys that are still open may be another stream's.
    m_modeKeys.clear();
    m_general.Close();
    if (!m_paths.general.empty())
        m_general.Open(RegistryView(), m_paths.general.c_str(), true);

    m_owedWatch.Open(m_paths.general, RegistryView());
    ReadActiveModes();
    OpenRuntimeData();
    const bool connected = ConnectEffect();
    EndLeftBrackets(connected);
    return connected;
}

bool CZarvoFXImpl::Uninitialize()
{
    // The step makes the ends that this process owes; if it cannot be had either, the next client to get the lock does.
    if (Owed().ThisProcessOwes())
    {
        const Call call{*this};
        MakeOwedEndsNow(ConnectEffect());
    }
    Teardown();
    return true;
}

bool CZarvoFXImpl::IsConnectionActive()
{
    return m_channel.IsConnected();
}

bool CZarvoFXImpl::ConnectEffect()
{
    CreateChangeEvents();
    if (m_channel.IsConnected())
        return true;
    if (IsExternalModuleApoType(m_type) && !ConnectModule())
        return false;

    constexpr bool kListen = false;
    const bool exclusive = (m_initFlags & kInitExclusive) != 0;
    const bool global = m_type != EAPOType::Speech;
    return m_channel.Open(m_registrationName, kEffectChannelMappingSize, kListen, exclusive, kEffectChannelViewSize,
                          global, GetProcessingModeByName(m_extraText.c_str()));
}

bool CZarvoFXImpl::ConnectModule()
{
    m_channel.Close();
    return m_channel.ConnectModule(nullptr, m_tail.c_str()) ||
           (!m_extraText.empty() && m_channel.ConnectModule(m_tail.c_str(), m_extraText.c_str()));
}

void CZarvoFXImpl::BindEndpoint() const
{
    CEndpointIDStringList endpoints{m_type};
    if (!m_tail.starts_with('{'))
        AddMarkedEndpoints(endpoints);
    else if (endpoints.Find(m_tail) == CEndpointIDStringList::kNotListed)
        endpoints.Add(m_tail);
}

REGSAM CZarvoFXImpl::RegistryView() const
{
    if (m_initFlags & kInitRegistryView32)
        return KEY_WOW64_32KEY;
    return (m_initFlags & kInitRegistryView64) ? KEY_WOW64_64KEY : 0;
}

void CZarvoFXImpl::Teardown()
{
    // The waiters post to the window, so they go first.
    m_presetChanged.Close();
    m_parameterChanged.Close();
    Destroy();
    m_modeKeys.clear();
}
