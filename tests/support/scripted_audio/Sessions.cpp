/*
 * Plays the audio session manager over a list of ScriptedSessions. The manager refers to the live
 * list, each enumerator takes a copy of it, and each Session copies its one entry. A caller
 * therefore sees later changes to the script only by asking the manager for a new enumerator, and
 * the list must outlive the manager but not the other objects.
 */
#include "tests/support/scripted_audio/Objects.h"

namespace scripted
{
namespace
{

class Session final : public Object<IAudioSessionControl2>
{
public:
    explicit Session(ScriptedSession session) : m_session{std::move(session)} {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // Object is given only IAudioSessionControl2, so a request for its base interface is asked
        // as the derived one. The pointer serves for both, because the derived interface begins
        // with the base's methods.
        const bool isBase = iid == __uuidof(IAudioSessionControl);
        return Object::QueryInterface(isBase ? __uuidof(IAudioSessionControl2) : iid, object);
    }

    STDMETHODIMP GetState(AudioSessionState* state) override { return Answer(state, m_session.state); }
    STDMETHODIMP GetSessionIdentifier(LPWSTR* text) override { return AnswerText(text, m_session.identifier); }

    UNSCRIPTED(GetDisplayName, LPWSTR*)
    UNSCRIPTED(SetDisplayName, LPCWSTR, LPCGUID)
    UNSCRIPTED(GetIconPath, LPWSTR*)
    UNSCRIPTED(SetIconPath, LPCWSTR, LPCGUID)
    UNSCRIPTED(GetGroupingParam, GUID*)
    UNSCRIPTED(SetGroupingParam, LPCGUID, LPCGUID)
    UNSCRIPTED(RegisterAudioSessionNotification, IAudioSessionEvents*)
    UNSCRIPTED(UnregisterAudioSessionNotification, IAudioSessionEvents*)
    UNSCRIPTED(GetSessionInstanceIdentifier, LPWSTR*)
    UNSCRIPTED(GetProcessId, DWORD*)
    UNSCRIPTED(IsSystemSoundsSession, void)
    UNSCRIPTED(SetDuckingPreference, BOOL)

private:
    ScriptedSession m_session;
};

class SessionEnumerator final : public Object<IAudioSessionEnumerator>
{
public:
    // Holding a copy keeps the count and the indexes steady while a caller walks them.
    explicit SessionEnumerator(std::vector<ScriptedSession> sessions) : m_sessions{std::move(sessions)} {}

    STDMETHODIMP GetCount(int* count) override { return Answer(count, m_sessions.size()); }

    STDMETHODIMP GetSession(int index, IAudioSessionControl** session) override
    {
        // The cast also catches negative indexes: -1 becomes the largest size_t and fails the
        // comparison.
        return static_cast<size_t>(index) < m_sessions.size() ? HandOut<Session>(session, m_sessions[index])
                                                              : E_INVALIDARG;
    }

private:
    std::vector<ScriptedSession> m_sessions;
};

class SessionManager final : public Object<IAudioSessionManager2>
{
public:
    explicit SessionManager(const std::vector<ScriptedSession>& sessions) : m_sessions{sessions} {}

    STDMETHODIMP GetSessionEnumerator(IAudioSessionEnumerator** enumerator) override
    {
        // The list is copied at this moment, so two enumerators can differ if the script changed
        // between the calls.
        return HandOut<SessionEnumerator>(enumerator, m_sessions);
    }

    UNSCRIPTED(GetAudioSessionControl, LPCGUID, DWORD, IAudioSessionControl**)
    UNSCRIPTED(GetSimpleAudioVolume, LPCGUID, DWORD, ISimpleAudioVolume**)
    UNSCRIPTED(RegisterSessionNotification, IAudioSessionNotification*)
    UNSCRIPTED(UnregisterSessionNotification, IAudioSessionNotification*)
    UNSCRIPTED(RegisterDuckNotification, LPCWSTR, IAudioVolumeDuckNotification*)
    UNSCRIPTED(UnregisterDuckNotification, IAudioVolumeDuckNotification*)

private:
    // A reference, so sessions added after the manager was activated still reach its next
    // enumerator.
    const std::vector<ScriptedSession>& m_sessions;
};

} // namespace

ComPtr<IUnknown> MakeSessionManager(const std::vector<ScriptedSession>& sessions)
{
    return MakeComObject<SessionManager>(sessions).Get();
}

} // namespace scripted
