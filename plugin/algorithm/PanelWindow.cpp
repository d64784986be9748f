// What the algorithm does with the panel's windows and texts.
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include "Platform/Win32/WideText.h"
#include "framework/controls/Control.h"
#include "framework/graphics/GraphDrawings.h"
#include "plugin/gui/MyGUI.h"
#include "plugin/gui/UnicodeText.h"
#include "plugin/system/Products.h"
#include "plugin/system/RegistryEx.h"

#include <memory>

namespace
{

constexpr char kDefaultTitle[] = "VexoAudio 4.0";
constexpr char kVexoAudioText[] =
    " Zarvo VexoAudio delivers\n studio quality sound for an\n enhanced listening experience.";
constexpr char kVexoVolumeText[] =
    " Zarvo VexoVolume SD delivers\n studio quality sound for an\n enhanced listening experience.";
constexpr wchar_t kSpeechTooltipText[] = L"VexoSpeech signal enhancement enables hands-free communication\n"
                                         L"between you and your device any time you need it.";

// In wide characters with the terminator, so a label shows at most 499.
constexpr int kLabelCapacity = 500;

} // namespace

CMyGUI* CVexoAudioKaTAlg::GetPanelGUI() const
{
    // The cast is unchecked: the GUI must be a CMyGUI. A null pointer stays null.
    return static_cast<CMyGUI*>(GetGUI());
}

HWND CVexoAudioKaTAlg::GetPanelWindow() const
{
    return WindowOf(GetGUI());
}

HWND CVexoAudioKaTAlg::GetPanelParentWindow() const
{
    const HWND panel = GetPanelWindow();
    const HWND parent = panel ? GetParent(panel) : nullptr;
    // Without a parent the panel stands in for it, so the result is null only when there is no
    // panel window.
    return parent ? parent : panel;
}

HWND CVexoAudioKaTAlg::GetTopLevelWindow() const
{
    HWND window = GetPanelWindow();
    // For a popup window GetParent answers the owner, so the climb can pass from a window to the
    // one that owns it.
    while (const HWND parent = window ? GetParent(window) : nullptr)
        window = parent;
    return window;
}

HINSTANCE CVexoAudioKaTAlg::GetResourceModule() const
{
    const ZTResContainerType* const container = GetPluginResContainerRef();
    return container ? container->GetModule() : nullptr;
}

void CVexoAudioKaTAlg::TakeOverWindow()
{
    // ReadMeters and the tooltip use this stored handle and not a fresh one, so this has to run
    // before they can do anything.
    m_panelWindow = GetPanelWindow();
    m_parentWindow = GetPanelParentWindow();
    // Without a window the host's context and callback keep their former values.
    if (!m_panelWindow)
        return;

    const ZCWindow& window = *GetGUI()->GetPluginWindow();
    m_hostContext = window.GetHostContext();
    m_hostCallback = window.GetHostCallback();

    // The panel is laid out from left to right in every language.
    SetWindowLongA(m_panelWindow, GWL_EXSTYLE, GetWindowLongA(m_panelWindow, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
}

long CVexoAudioKaTAlg::CallHost(long first, long second, void* third) const
{
    // The answer is 0 when there is no callback, which a caller cannot tell from a host that
    // answers 0.
    return m_hostCallback ? m_hostCallback(first, second, third, m_hostContext) : 0;
}

void CVexoAudioKaTAlg::AttachHitTesters()
{
    CMyGUI* const gui = GetPanelGUI();
    // A caption height of 0 passes this test; a negative one needs the drag-anywhere flag. On this
    // early return, testers attached before stay attached.
    if (!gui || (gui->GetCaptionHeight() < 0 && !HasGuiFlag(kGuiFlagDragAnywhere)))
        return;

    // Detaching first lets this be called again after any change, and leaves a hidden panel with
    // no tester at all.
    DetachHitTesters();
    if (!m_panelVisible)
        return;

    for (CDraggableClient* tester : {&m_panelHitTester, &m_topLevelHitTester})
    {
        tester->SetOwners(gui, this);
        if (gui->GetCaptionHeight() > 0)
            tester->SetCaptionHeight(gui->GetCaptionHeight());
    }
    // Owners and caption height are set by now, before either tester is attached. A panel without
    // a parent is its own top-level window, and then both testers sit on it.
    m_panelHitTester.Attach(GetPanelWindow());
    m_topLevelHitTester.Attach(GetTopLevelWindow());
}

void CVexoAudioKaTAlg::DetachHitTesters()
{
    // The tester attached last goes first. Each one is detached before it loses its owners, so it
    // is never attached with null owners in between.
    for (CDraggableClient* tester : {&m_topLevelHitTester, &m_panelHitTester})
    {
        tester->Detach();
        tester->SetOwners(nullptr, nullptr);
    }
}

void CVexoAudioKaTAlg::AddSpeechTooltip()
{
    // Starting from 0 means no tooltip unless GetOptions sets the bit.
    uint32_t options = 0;
    CRegistryEx{CRegistryEx::MachineSettings{}}.GetOptions(options);
    if (!(options & kOptionSpeechTooltip) || !m_panelWindow || !GetGUI())
        return;

    m_tooltip.CreateForRegions(m_panelWindow);
    for (const RECT& region : SpeechTooltipRegions())
        m_tooltip.AddTool(kSpeechTooltipText, region, m_panelWindow);
}

void CVexoAudioKaTAlg::MoveSpeechTooltip()
{
    // The tools are counted from 1 in the order in which AddSpeechTooltip added them. This holds
    // only while SpeechTooltipRegions lists the same controls in the same order on both occasions.
    UINT_PTR tool = 1;
    for (const RECT& region : SpeechTooltipRegions())
        m_tooltip.MoveTool(m_panelWindow, tool++, region);
}

// In the window's coordinates, where the panel is drawn; one for each speech logo, in the order of the tools.
std::vector<RECT> CVexoAudioKaTAlg::SpeechTooltipRegions()
{
    std::vector<RECT> regions;
    const CStandardGUI_X* gui = GetGUI();
    for (cControl_X* control : Param(PARAM_LOGO_VEXO_SPEECH).controls)
    {
        if (!gui || control->GetControlClass() != "Toggle")
            continue;
        const ZURect<short> bounds = gui->GUIToWindow(control->GetBounds());
        regions.push_back({bounds.left, bounds.top, bounds.right, bounds.bottom});
    }
    return regions;
}

void CVexoAudioKaTAlg::ShowProductText()
{
    if (!HasGuiFlag(kGuiFlagProductText))
        return;

    // Any other product keeps the label's present text, and ShowProductLogo then disables both
    // logos.
    if (m_installedGuiType.index == kGuiIndexVexoAudio)
        Param(PARAM_LABEL_LAUNCHER_TEXT).SetLabelString(kVexoAudioText);
    else if (m_installedGuiType.index == kGuiIndexVexoVolume)
        Param(PARAM_LABEL_LAUNCHER_TEXT).SetLabelString(kVexoVolumeText);
    ShowProductLogo();
}

void CVexoAudioKaTAlg::ShowProductLogo()
{
    SetDisabled(PARAM_LOGO_VEXO_AUDIO, m_installedGuiType.index != kGuiIndexVexoAudio);
    SetDisabled(PARAM_LOGO_VEXO_VOLUME_SD, m_installedGuiType.index != kGuiIndexVexoVolume);
}

void CVexoAudioKaTAlg::SetGraphColour()
{
    // The cast gives null when there is no graph data or it is of another type, and the colour is
    // then left alone.
    if (auto* curve = dynamic_cast<ZCDrawGraph_LineStrip*>(GetParamGraphData(PARAM_GRAPH_PEQ)))
        curve->SetLineColor(kGraphColour);
}

// Empty when the string table lacks the text. The capacity counts the terminator.
std::wstring CVexoAudioKaTAlg::LoadText(UINT stringId, int capacity) const
{
    std::wstring text(capacity, L'\0');
    // LoadStringW returns the number of characters copied without the terminator, or 0 on failure,
    // and the string is cut to that. The capacity must be at least 1, because 0 makes the function
    // store a pointer in the buffer instead of text.
    text.resize(LoadStringW(GetResourceModule(), stringId, text.data(), capacity));
    return text;
}

void CVexoAudioKaTAlg::SetWideLabelFromString(uint32_t parameter, UINT stringId, bool upperCase, bool reuse)
{
    std::wstring text = LoadText(stringId, kLabelCapacity);
    // A missing text leaves the labels as they are.
    if (text.empty())
        return;
    // Converts in place, so the length stays the same.
    if (upperCase)
        CharUpperW(text.data());

    for (cControl_X* control : Param(parameter).controls)
    {
        ZCStaticText* const label = LabelOf(*control);
        if (!label)
            continue;

        // The cast succeeds for a label that an earlier call put here. With reuse such a label
        // only gets the new text; any other label is replaced by a new object.
        auto* const wideLabel = dynamic_cast<CUnicodeText*>(label);
        if (reuse && wideLabel)
        {
            wideLabel->SetText("");
            wideLabel->SetWideText(text);
        }
        else
        {
            auto replacement = std::make_unique<CUnicodeText>(*GetGUI()->GetGM());
            // Only the ZCStaticText part is assigned, which carries the old label's properties
            // over to the new one. The wide text is set afterwards.
            static_cast<ZCStaticText&>(*replacement) = *label;
            replacement->SetWideText(text);
            // With release() this function gives up ownership, and the control's parameter data
            // holds the pointer from here on. The old label is not touched after this line.
            control->GetParamDataVec()->at(control->GetLeadParamIndex()).SetLabelWin(replacement.release());
        }
        MarkChanged(parameter);
    }
}

int CVexoAudioKaTAlg::ShowMessageBox(const std::wstring& text, UINT style)
{
    const std::string_view name = GetGroupDisplayName(m_installedGuiType.group, m_installedGuiType.index);
    const std::wstring title = ToWide(name.empty() ? kDefaultTitle : name, CP_THREAD_ACP);

    // The host's window procedures run inside the box, and may not take this algorithm or its GUI away meanwhile.
    const ModalLoop modal{this};
    CMyGUI* const gui = GetPanelGUI();
    if (gui)
        gui->SetModalBox(true);
    // MessageBoxW answers 0 when it fails. RestoreFactorySettings compares with IDYES, so a box
    // that could not be shown resets nothing.
    const int answer = MessageBoxW(GetPanelWindow(), text.c_str(), title.c_str(), style);
    if (gui)
        gui->SetModalBox(false);
    return answer;
}
