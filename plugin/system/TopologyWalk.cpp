#include "plugin/system/TopologyWalk.h"

#include "plugin/system/VolumeDeviceTopology.h"

#include <unordered_set>

namespace
{

// KSNODETYPE_SUM
constexpr GUID kSumNode = {0xDA441A60, 0xC556, 0x11D0, {0x8A, 0x2B, 0x00, 0xA0, 0xC9, 0x25, 0x5A, 0xC1}};

// A part's local id is unique within its device topology, which the walk never leaves.
using WalkedParts = std::unordered_set<UINT>;

CVolumeDeviceTopology* AppendControl(ControlList& controls)
{
    auto control = std::make_unique<CVolumeDeviceTopology>();
    CVolumeDeviceTopology* appended = control.get();
    controls.push_back(std::move(control));
    return appended;
}

template <typename Interface>
ComPtr<Interface> Activate(IPart& part)
{
    ComPtr<Interface> control;
    part.Activate(CLSCTX_ALL, IID_PPV_ARGS(&control));
    return control;
}

// Hands the subunit's volume and mute nodes to the current control, which starts here when there is none yet.
bool GatherNodes(IPart& subunit, CVolumeDeviceTopology*& current, ControlList& controls)
{
    UINT count = 0;
    if (FAILED(subunit.GetControlInterfaceCount(&count)))
        return false;

    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IControlInterface> description;
        IID iid{};
        if (FAILED(subunit.GetControlInterface(index, &description)) || FAILED(description->GetIID(&iid)))
            continue;

        const bool isMute = iid == __uuidof(IAudioMute);
        const bool isVolume = iid == __uuidof(IAudioVolumeLevel);
        if (!current && (isMute || isVolume || iid == __uuidof(IAudioAutoGainControl)))
            current = AppendControl(controls);
        if (isMute)
            current->SetMutePart(&subunit, Activate<IAudioMute>(subunit).Get());
        if (isVolume)
            current->SetVolumePart(&subunit, Activate<IAudioVolumeLevel>(subunit).Get());
    }
    return true;
}

// A driver's topology need not be a tree: a part that a second path reaches, or that a cycle leads back to,
// belongs to the path that reached it first and adds nothing more.
bool WalkUpstream(IPart& part, CVolumeDeviceTopology* current, ControlList& controls, WalkedParts& walked)
{
    PartType type{};
    GUID subtype{};
    UINT localId = 0;
    if (FAILED(part.GetPartType(&type)) || FAILED(part.GetSubType(&subtype)) || FAILED(part.GetLocalId(&localId)))
        return false;
    if (!walked.insert(localId).second)
        return true;

    if (type == Connector)
    {
        ComPtr<IConnector> connector;
        ConnectorType connectorType{};
        if (FAILED(part.QueryInterface(IID_PPV_ARGS(&connector))) || FAILED(connector->GetType(&connectorType)))
            return false;
        if (connectorType == Software_IO || connectorType == Software_Fixed)
            return true;
    }
    else if (type == Subunit && !GatherNodes(part, current, controls))
    {
        return false;
    }

    // A part that nothing feeds has no list at all.
    ComPtr<IPartsList> incoming;
    if (FAILED(part.EnumPartsIncoming(&incoming)))
        return true;
    UINT count = 0;
    if (FAILED(incoming->GetCount(&count)))
        return false;

    const bool stretchGoesOn = count == 1 && subtype != kSumNode;
    for (UINT index = 0; index < count; ++index)
    {
        ComPtr<IPart> source;
        if (FAILED(incoming->GetPart(index, &source)) ||
            !WalkUpstream(*source.Get(), stretchGoesOn ? current : nullptr, controls, walked))
            return false;
    }
    return true;
}

// An endpoint's own topology is a single connector; the nodes belong to the adapter on its other side.
ComPtr<IPart> FindAdapterJack(IMMDevice& device)
{
    ComPtr<IDeviceTopology> topology;
    ComPtr<IConnector> endpointSide;
    ComPtr<IConnector> adapterSide;
    ComPtr<IPart> jack;
    if (SUCCEEDED(device.Activate(__uuidof(IDeviceTopology), CLSCTX_ALL, nullptr, &topology)) &&
        SUCCEEDED(topology->GetConnector(0, &endpointSide)) && SUCCEEDED(endpointSide->GetConnectedTo(&adapterSide)))
        adapterSide.As(&jack);
    return jack;
}

} // namespace

bool CollectTopologyControls(IMMDevice& device, ControlList& controls)
{
    controls.clear();
    const ComPtr<IPart> jack = FindAdapterJack(device);
    WalkedParts walked;
    return jack && WalkUpstream(*jack.Get(), AppendControl(controls), controls, walked);
}
