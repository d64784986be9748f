// How a GUI is built and ended. The other StandardGUI files hold its window, its input and its commands.
#include "framework/gui/StandardGUI.h"

#include "Platform/Common/Text.h"
#include "framework/controls/ControlFactory.h"
#include "framework/graphics/GraphDrawings.h"
#include "framework/graphics/GraphicManagerWin.h"
#include "framework/gui/Description.h"
#include "framework/xml/XMLTreeBuilder.h"

zv::GuiFlags_type::GuiFlags_type() = default;
zv::GuiFlags_type::GuiFlags_type(const GuiFlags_type&) = default;
zv::GuiFlags_type& zv::GuiFlags_type::operator=(const GuiFlags_type&) = default;
zv::GuiFlags_type::~GuiFlags_type() = default;

CStandardGUI_X::CStandardGUI_X(ZTResContainerType* resources)
    : m_resources(resources), m_ownGraphics(std::make_shared<CGraphicManagerWin>(resources))
{
    // m_graphics is what the code draws with, and SetGM may point it elsewhere; m_ownGraphics only
    // keeps the GUI's own manager alive.
    m_graphics = m_ownGraphics.get();
}

CStandardGUI_X::CStandardGUI_X(const CStandardGUI_X&) = default;
CStandardGUI_X& CStandardGUI_X::operator=(const CStandardGUI_X&) = default;
CStandardGUI_X::~CStandardGUI_X() = default;

// The algorithm is stored first because ReadFromXML refuses to work without it. ReadFromXML
// returns nothing, so its outcome is taken from m_error.
long CStandardGUI_X::InitDefaultGUI(cALGORITHM* algorithm)
{
    m_algorithm = algorithm;
    zvXML::CXMLElement description;
    if (const long error = zvXML::LoadXMLResource(m_resources, "XGUI", kDescriptionResID, description))
        return Fail(error, FormatText("the XGUI resource: %s", ZTErrName(error)));

    ReadFromXML(&description);
    if (m_error != kNoErr)
        return m_error;
    if (const long error = algorithm->InitDefaultGUISelf(this))
        return Fail(error, "the algorithm refused the GUI");
    return kNoErr;
}

// A DescriptionError does not leave this method; it ends in m_error and m_descriptionError, and
// FinishCreate reports it later.
void CStandardGUI_X::ReadFromXML(const zvXML::CXMLElement* element)
{
    if (!element || !m_algorithm || !m_graphics)
    {
        Fail(kErrBadArgument, "no description, algorithm or graphic manager");
        return;
    }

    try
    {
        Build(*element);
    }
    catch (const DescriptionError& error)
    {
        Fail(kErrBadDescription, error.what());
    }
}

// Leaves the element as it is when no description has been built yet.
zvXML::CXMLElement* CStandardGUI_X::WriteToXML(zvXML::CXMLElement* element) const
{
    if (element && m_description)
        *element = *m_description;
    return element;
}

void CStandardGUI_X::Build(const zvXML::CXMLElement& description)
{
    DropControls();
    // Stays so until the last line of Build, so an exception on the way cannot leave a half-built
    // GUI that FinishCreate would accept.
    m_error = kErrNotReady;
    const PanelDescription panel = ResolveDescription(
        description, m_subComponent.empty() ? m_algorithm->GetAlgSubType().ToString() : m_subComponent);

    // Stored before the graph data is made, since its attributes are read with m_theme.
    m_theme = panel.theme;
    m_graphics->GetCanvas().Resize(panel.size.x, panel.size.y);
    SetDrawableRect(MakeRect(0, 0, panel.size.x, panel.size.y));
    CreateGraphData();
    for (const zvXML::CXMLElement& control : panel.controls)
        AddControl(control);
    ReadXML_PluginSpecific(&panel.pluginSpecific);

    // Kept only once everything has been built, so m_description is always one that worked.
    m_description = std::make_shared<zvXML::CXMLElement>(description);
    m_descriptionError.clear();
    m_error = kNoErr;
}

// Graph data that an earlier GUI made is kept, with what the algorithm has set on it.
void CStandardGUI_X::CreateGraphData()
{
    DrawClassFactoryMap factories = StandardDrawClasses();
    // The algorithm gets the standard map to change, so it can add types or replace standard ones.
    m_algorithm->PrepareDrawClassFactoryMapSelf(factories);

    for (sCONTROL_PARAM& param : *m_algorithm->GetParamVector())
    {
        if (!param.drawClass || param.graphData)
            continue;
        const AttributeReader attributes(*param.drawClass, m_theme);
        if (const auto factory = factories.find(attributes.Text("Type")); factory != factories.end())
            param.graphData.reset(factory->second());
        // Catches both an unknown type and a factory that returned null.
        if (!param.graphData)
            attributes.Refuse("Type");
        param.graphData->ReadFromXML(&*param.drawClass);
    }
}

void CStandardGUI_X::AddControl(const zvXML::CXMLElement& element)
{
    std::string controlClass = element.GetName().c_str();
    // The framework's own classes are tried first; the algorithm is asked only for names that they
    // do not cover.
    std::shared_ptr<cControl_X> control = CreateStandardControl(controlClass, this);
    if (!control)
        control.reset(CreateSpecificControls(controlClass));
    if (!control)
        throw DescriptionError(element, "no such class of control");

    // If this throws, the control is in neither list and is destroyed on the way out.
    control->ReadFromXML(element, m_algorithm);
    // One list owns the controls and the other holds plain pointers in the same order. They must
    // be filled and cleared together.
    m_ownedControls.push_back(control);
    m_controls.push_back(control.get());
}

cControl_X* CStandardGUI_X::CreateSpecificControls(std::string& controlClass)
{
    return m_algorithm ? m_algorithm->CreateSpecificControls(this, controlClass) : nullptr;
}

void CStandardGUI_X::ReadXML_PluginSpecific(const zvXML::CXMLElement*) {}

long CStandardGUI_X::FinishCreate()
{
    // Reports an earlier failure again, and makes a second call after a success do nothing.
    if (m_error != kNoErr || m_finished)
        return m_error;

    // Set up before anything is attached, so that a failure in the steps below undoes them through
    // Fail. Controls whose FinishCreate failed or was never reached are therefore disposed of too.
    // The copies in the capture keep the algorithm's address and the controls at hand whatever
    // becomes of the members.
    m_attachment.Begin([this, algorithm = m_algorithm, controls = m_ownedControls] {
        algorithm->Broadcaster()->remove(this);
        for (const auto& control : controls)
            control->Dispose();
    });
    m_algorithm->Broadcaster()->insert(this);

    if (const long error = FinishControls())
        return error;
    BuildSelectableList();
    CreateUndoManager();
    // Called when the controls, the list of selectable ones and the undo manager are in place, so
    // the algorithm can use them.
    if (const long error = m_algorithm->DefaultGUIFinishCreateSelf(this))
        return Fail(error, "the algorithm refused the GUI");

    m_finished = true;
    SetRefresh();
    return kNoErr;
}

// Has its own handler, because it runs outside the one in ReadFromXML. Fail empties m_controls, so
// the loop must be left at once after it. The message is complete before Fail runs and destroys
// the control that it names.
long CStandardGUI_X::FinishControls()
{
    try
    {
        for (cControl_X* control : m_controls)
        {
            if (const long error = control->FinishCreate())
                return Fail(error, FormatText("<%s>: a parameter, graph or image that it needs is missing",
                                              control->GetControlClass().c_str()));
        }
    }
    catch (const DescriptionError& error)
    {
        return Fail(kErrBadDescription, error.what());
    }
    return kNoErr;
}

void CStandardGUI_X::Dispose()
{
    if (m_attachment.IsActive())
    {
        // Comes before DropControls, so the algorithm still finds the controls. It is skipped for
        // a GUI whose FinishCreate never got as far as attaching it.
        m_algorithm->DestroyDefaultGUISelf(this);
        if (m_graphics)
            m_graphics->SetWindow(nullptr);
    }
    DropControls();
    // A new description must be read before FinishCreate can succeed again.
    m_error = kErrNotReady;
    m_window = nullptr;
}

// Returns the error it was given, so that callers can fail and return in one statement.
long CStandardGUI_X::Fail(long error, const std::string& reason)
{
    DropControls();
    m_descriptionError = reason;
    m_error = error;
    return error;
}

// Also runs on a GUI without controls, as at the start of each Build. The press is ended first,
// while the controls are still attached. Ending the attachment then disposes of them, and the
// plain pointers are cleared before the owning list lets go.
void CStandardGUI_X::DropControls()
{
    m_finished = false;
    if (m_attachment.IsActive())
        AbandonPress();
    m_attachment.End();
    m_selecting = false;
    m_hoveredControl = nullptr;
    m_pressedControl = nullptr;
    m_undoStep.reset();
    m_selectables.clear();
    m_controls.clear();
    m_ownedControls.clear();
}

unsigned long CStandardGUI_X::GetNumControllers()
{
    return static_cast<unsigned long>(m_controls.size());
}

// kNoControl gives null as well: -1 becomes the largest unsigned long, which is beyond any index.
cControl_X* CStandardGUI_X::GetControl(unsigned long controller) const
{
    return controller < m_controls.size() ? m_controls[controller] : nullptr;
}

// Of several controls with the same name, the first in the order of painting is found.
cControl_X* CStandardGUI_X::FindControl(const std::string& name) const
{
    const auto found = std::ranges::find(m_controls, name, &cControl_X::GetName);
    return found == m_controls.end() ? nullptr : *found;
}
