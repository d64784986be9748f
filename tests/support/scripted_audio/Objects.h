// The COM objects behind ScriptedAudio. They refer to its data and hold none of their own.
#pragma once

#include "tests/support/ScriptedAudio.h"

#include <algorithm>
#include <string_view>

namespace scripted
{

inline std::atomic<int> liveObjects{0};

template <typename... Interfaces>
class Object : public ComObject<Interfaces...>
{
protected:
    Object() { ++liveObjects; }
    ~Object() override { --liveObjects; }
};

// Makes an object and hands it out as the interface that the out-parameter asks for.
template <typename Made, typename Interface, typename... Arguments>
HRESULT HandOut(Interface** out, Arguments&&... arguments)
{
    return MakeComObject<Made>(std::forward<Arguments>(arguments)...)->QueryInterface(IID_PPV_ARGS(out));
}

template <typename Out, typename Value>
HRESULT Answer(Out* out, const Value& value)
{
    *out = static_cast<Out>(value);
    return S_OK;
}

// The caller frees the copy.
HRESULT AnswerText(LPWSTR* out, const std::wstring& text);

template <typename Client>
HRESULT AddClient(std::vector<Client*>& clients, Client* client)
{
    clients.push_back(client);
    return S_OK;
}

// Removes one registration, as the audio service does.
template <typename Client>
HRESULT RemoveClient(std::vector<Client*>& clients, Client* client)
{
    const auto found = std::ranges::find(clients, client);
    if (found == clients.end())
        return E_NOTFOUND;
    clients.erase(found);
    return S_OK;
}

ComPtr<IUnknown> MakeEnumeratorFactory(ScriptedAudio& audio);
ComPtr<IUnknown> MakeEndpointVolume(ScriptedEndpointVolume& volume);
ComPtr<IUnknown> MakeTopology(ScriptedPart& jack);
ComPtr<IUnknown> MakeSessionManager(const std::vector<ScriptedSession>& sessions);

} // namespace scripted

// A method that no test needs.
#define UNSCRIPTED(method, ...)                                                                                        \
    STDMETHODIMP method(__VA_ARGS__) override                                                                          \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }
