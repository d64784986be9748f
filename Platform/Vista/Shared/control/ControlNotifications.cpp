// The change events, and the hidden window that carries their news to the thread that asked for it.
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"

#include "Platform/Common/Text.h"

namespace
{

constexpr UINT kPresetChangedMessage = 0x4BE;
constexpr UINT kParameterChangedMessage = 0x4BF;

} // namespace

bool CZarvoFXImpl::RegisterChangeNotification(uint32_t, ParameterChangeCallback callback, void* context)
{
    m_parameterSubscriber = {callback, context};
    return PrepareNotifications() && m_parameterChanged.StartWaiter([this] { ParameterChangeWaiter(); });
}

bool CZarvoFXImpl::Preset_RegisterChangeNotification(PresetChangeCallback callback, void* context)
{
    m_presetSubscriber = {callback, context};
    return PrepareNotifications() && m_presetChanged.StartWaiter([this] { PresetChangeWaiter(); });
}

void CZarvoFXImpl::CreateChangeEvents()
{
    const auto type = static_cast<int32_t>(m_type);
    if (!m_presetChanged.IsOpen())
        m_presetChanged.Create(FormatText("PresetChangeNotification%d", type));
    if (!m_parameterChanged.IsOpen())
        m_parameterChanged.Create(FormatText("ParameterChangeNotification%d", type));
}

void CZarvoFXImpl::SignalBothChanges() const
{
    m_parameterChanged.Signal();
    m_presetChanged.Signal();
}

bool CZarvoFXImpl::PrepareNotifications()
{
    CreateChangeEvents();
    if (!GetHandle())
        Create("ZarvoNotifications", nullptr, "ChangeNotify", RECT{}, WS_POPUP | WS_CLIPSIBLINGS, 0, nullptr);
    if (m_notifiedWindow != GetHandle())
    {
        // What waited for a window that has gone went with it.
        m_presetNewsWaiting = false;
        m_parameterNewsWaiting = false;
        m_notifiedWindow = GetHandle();
    }
    return GetHandle() != nullptr;
}

void CZarvoFXImpl::PresetChangeWaiter()
{
    while (m_presetChanged.AwaitChange())
        PostToWindow(kPresetChangedMessage, m_presetNewsWaiting);
}

void CZarvoFXImpl::ParameterChangeWaiter()
{
    while (m_parameterChanged.AwaitChange())
        PostToWindow(kParameterChangedMessage, m_parameterNewsWaiting);
}

// A message that waits already brings the news of this change too, as its callback comes after it.
void CZarvoFXImpl::PostToWindow(UINT message, std::atomic<bool>& waiting) const
{
    const HWND window = m_notifiedWindow;
    if (window && !waiting.exchange(true) && !PostMessageA(window, message, 0, 0))
        waiting = false;
}

// A callback may destroy the controller, so nothing follows it.
LRESULT CZarvoFXImpl::NotificationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case kPresetChangedMessage:
        // Before the callback, so that a change while it runs brings another message.
        m_presetNewsWaiting = false;
        if (m_presetSubscriber.callback)
        {
            ReadActiveModes();
            m_presetSubscriber.callback(m_active.output, m_active.sound, m_presetSubscriber.context);
        }
        return 0;
    case kParameterChangedMessage:
        m_parameterNewsWaiting = false;
        if (m_parameterSubscriber.callback)
            m_parameterSubscriber.callback(0, 0.0, m_parameterSubscriber.context);
        return 0;
    case WM_DESTROY:
        m_notifiedWindow = nullptr;
        [[fallthrough]];
    default:
        return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }
}

LRESULT CZarvoFXImpl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return NotificationWindowProc(window, message, wParam, lParam);
}
