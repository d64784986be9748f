/*
 * Plays a device's topology over linked ScriptedParts. A walk starts at the Topology's single
 * connector, crosses to the jack with GetConnectedTo, and goes on from part to part through
 * EnumPartsIncoming. A Part lists the controls that its script gives it, and Activate hands out a
 * Nodes object for reading and setting them. Wrappers are made anew for each request over the same
 * data, so a part is recognised by its local id and not by its pointer.
 */
#include "tests/support/scripted_audio/Objects.h"

namespace scripted
{
namespace
{

// Serves volume and mute with one object. The level methods need the part to have a volume, and
// GetMute needs it to have a mute; Part::Activate checks for the requested control before making
// one.
class Nodes final : public Object<IAudioVolumeLevel, IAudioMute>
{
public:
    explicit Nodes(ScriptedPart& part) : m_part{part} {}

    // The channel is ignored: all channels share one range, in steps of 1 dB.
    STDMETHODIMP GetLevelRange(UINT, float* minDb, float* maxDb, float* stepDb) override
    {
        *minDb = m_part.volume->minDb;
        *maxDb = m_part.volume->maxDb;
        return Answer(stepDb, 1.0f);
    }

    STDMETHODIMP GetLevel(UINT channel, float* db) override
    {
        return channel < Levels().size() ? Answer(db, Levels()[channel]) : E_INVALIDARG;
    }

    STDMETHODIMP SetLevel(UINT channel, float db, LPCGUID context) override
    {
        if (channel >= Levels().size())
            return E_INVALIDARG;
        // Stored before Notify, so a read made during the notification finds the new level.
        Levels()[channel] = db;
        m_part.Notify(context);
        return S_OK;
    }

    STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override
    {
        m_part.mute = mute != FALSE;
        m_part.Notify(context);
        return S_OK;
    }

    STDMETHODIMP GetChannelCount(UINT* count) override { return Answer(count, Levels().size()); }
    STDMETHODIMP GetMute(BOOL* mute) override { return Answer(mute, *m_part.mute); }

    UNSCRIPTED(SetLevelUniform, float, LPCGUID)
    UNSCRIPTED(SetLevelAllChannels, float*, ULONG, LPCGUID)

private:
    std::vector<float>& Levels() const { return m_part.volume->levelsDb; }

    ScriptedPart& m_part;
};

class ControlInterface final : public Object<IControlInterface>
{
public:
    explicit ControlInterface(const IID& iid) : m_iid{iid} {}

    STDMETHODIMP GetIID(GUID* iid) override { return Answer(iid, m_iid); }
    UNSCRIPTED(GetName, LPWSTR*)

private:
    IID m_iid;
};

// The parts that feed one part, as they stand when the list is made.
class PartsList final : public Object<IPartsList>
{
public:
    // Own sources come first and shared ones after them: with two own and one shared, index 2 is
    // the shared part. The list points at the parts and owns none.
    explicit PartsList(ScriptedPart& fed)
    {
        for (ScriptedPart& source : fed.sources)
            m_parts.push_back(&source);
        m_parts.insert(m_parts.end(), fed.sharedSources.begin(), fed.sharedSources.end());
    }

    STDMETHODIMP GetCount(UINT* count) override { return Answer(count, m_parts.size()); }
    // Defined after Part, which it has to create.
    STDMETHODIMP GetPart(UINT index, IPart** part) override;

private:
    std::vector<ScriptedPart*> m_parts;
};

// A connector's side of a part. On its own it is the endpoint's connector, whose other side is the jack.
template <typename... Others>
class ConnectorObject : public Object<IConnector, Others...>
{
public:
    explicit ConnectorObject(ScriptedPart& part) : m_part{part} {}

    STDMETHODIMP GetType(ConnectorType* type) override
    {
        // Part derives from IConnector even when it plays a subunit, so a part without a connector
        // type is turned away here.
        return m_part.connector ? Answer(type, *m_part.connector) : E_NOINTERFACE;
    }

    STDMETHODIMP GetConnectedTo(IConnector** other) override;

    UNSCRIPTED(GetDataFlow, DataFlow*)
    UNSCRIPTED(ConnectTo, IConnector*)
    UNSCRIPTED(Disconnect, void)
    UNSCRIPTED(IsConnected, BOOL*)
    UNSCRIPTED(GetConnectorIdConnectedTo, LPWSTR*)
    UNSCRIPTED(GetDeviceIdConnectedTo, LPWSTR*)

protected:
    ScriptedPart& m_part;
};

class Part final : public ConnectorObject<IPart>
{
public:
    using ConnectorObject::ConnectorObject;

    STDMETHODIMP GetName(LPWSTR* name) override { return AnswerText(name, m_part.name); }
    // The address serves as the id, cut to the width of a UINT. It is the same for each wrapper of
    // one part, which lets a caller notice a part reached by two paths.
    STDMETHODIMP GetLocalId(UINT* id) override { return Answer(id, reinterpret_cast<uintptr_t>(&m_part)); }
    STDMETHODIMP GetSubType(GUID* subtype) override { return Answer(subtype, m_part.subtype); }
    STDMETHODIMP GetControlInterfaceCount(UINT* count) override { return Answer(count, Controls().size()); }

    STDMETHODIMP GetPartType(PartType* type) override
    {
        // A broken part fails here before its kind is looked at.
        return m_part.broken ? E_FAIL : Answer(type, m_part.connector ? Connector : Subunit);
    }

    STDMETHODIMP GetControlInterface(UINT index, IControlInterface** control) override
    {
        return index < Controls().size() ? HandOut<ControlInterface>(control, Controls()[index]) : E_INVALIDARG;
    }

    STDMETHODIMP EnumPartsIncoming(IPartsList** parts) override
    {
        // A part that nothing feeds answers E_NOTFOUND, as Windows does, and not an empty list;
        // this is where a walk ends.
        const bool fed = !m_part.sources.empty() || !m_part.sharedSources.empty();
        return fed ? HandOut<PartsList>(parts, m_part) : E_NOTFOUND;
    }

    STDMETHODIMP Activate(DWORD, REFIID iid, void** object) override
    {
        *object = nullptr;
        return Has(iid) ? MakeComObject<Nodes>(m_part)->QueryInterface(iid, object) : E_NOINTERFACE;
    }

    STDMETHODIMP RegisterControlChangeCallback(REFGUID iid, IControlChangeNotify* client) override
    {
        // Registration needs a control that the part has, but the clients of all its controls
        // share one list, so removal needs no interface id.
        return Has(iid) ? AddClient(m_part.clients, client) : E_INVALIDARG;
    }

    STDMETHODIMP UnregisterControlChangeCallback(IControlChangeNotify* client) override
    {
        return RemoveClient(m_part.clients, client);
    }

    UNSCRIPTED(GetGlobalId, LPWSTR*)
    UNSCRIPTED(EnumPartsOutgoing, IPartsList**)
    UNSCRIPTED(GetTopologyObjects, IDeviceTopology**)

private:
    // The order fixes the indexes of GetControlInterface: a part with mute and auto gain but no
    // volume has mute at 0 and auto gain at 1.
    std::vector<IID> Controls() const
    {
        std::vector<IID> controls;
        if (m_part.volume)
            controls.push_back(__uuidof(IAudioVolumeLevel));
        // Tests whether there is a mute at all, not whether it is on; a part that is not muted
        // still lists the control.
        if (m_part.mute)
            controls.push_back(__uuidof(IAudioMute));
        if (m_part.autoGain)
            controls.push_back(__uuidof(IAudioAutoGainControl));
        return controls;
    }

    bool Has(const IID& iid) const { return std::ranges::count(Controls(), iid) != 0; }
};

HRESULT PartsList::GetPart(UINT index, IPart** part)
{
    // A withheld part is still included in GetCount, so a caller meets an index below the count
    // that fails.
    if (index >= m_parts.size() || m_parts[index]->withheld)
        return E_INVALIDARG;
    return HandOut<Part>(part, *m_parts[index]);
}

template <typename... Others>
HRESULT ConnectorObject<Others...>::GetConnectedTo(IConnector** other)
{
    // Answers the same part in a new wrapper. From the endpoint's connector that is the jack, now
    // with IPart to walk on from.
    return HandOut<Part>(other, m_part);
}

class Topology final : public Object<IDeviceTopology>
{
public:
    explicit Topology(ScriptedPart& jack) : m_jack{jack} {}

    STDMETHODIMP GetConnectorCount(UINT* count) override { return Answer(count, 1); }

    STDMETHODIMP GetConnector(UINT index, IConnector** connector) override
    {
        return index == 0 ? HandOut<ConnectorObject<>>(connector, m_jack) : E_INVALIDARG;
    }

    UNSCRIPTED(GetSubunitCount, UINT*)
    UNSCRIPTED(GetSubunit, UINT, ISubUnit**)
    UNSCRIPTED(GetPartById, UINT, IPart**)
    UNSCRIPTED(GetDeviceId, LPWSTR*)
    UNSCRIPTED(GetSignalPath, IPart*, IPart*, BOOL, IPartsList**)

private:
    ScriptedPart& m_jack;
};

} // namespace

ComPtr<IUnknown> MakeTopology(ScriptedPart& jack)
{
    return MakeComObject<Topology>(jack).Get();
}

} // namespace scripted
