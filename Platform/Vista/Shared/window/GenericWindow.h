// Ties a window or a dialog to an object, and routes its messages to virtual handlers.
#pragma once

#include <windows.h>

#include <memory>

// An object belongs to the thread that creates its window. An exception from a handler ends at the window procedure,
// which then answers 0.
class CGenericWindow
{
public:
    CGenericWindow();
    CGenericWindow(const CGenericWindow&) = delete;
    CGenericWindow& operator=(const CGenericWindow&) = delete;
    // Destroys the window. A class that Create registered is unregistered with the last object that uses it.
    virtual ~CGenericWindow();

    // Registers the class on first use; a null name means "ZarvoGenericWindow".
    virtual bool Create(const char* className, HWND parent, const char* title, const RECT& rect, DWORD style,
                        DWORD exStyle, HMENU menuOrId, void* unused = nullptr);
    // Harmless when there is no window.
    void Destroy();

    // Both use the dialog template m_templateId. A null parent means m_parent.
    INT_PTR DoModal(HWND parent = nullptr);
    bool CreateModeless(HWND parent = nullptr);
    void EndDialog(INT_PTR result);

    // Null before the window is created and once it is destroyed.
    HWND GetHandle() const { return m_window; }

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Moves values from the controls (save) or into them. False keeps the dialog open.
    virtual bool DataExchange(bool save);
    virtual LRESULT OnCreate(const CREATESTRUCTA* creation);
    virtual bool OnInitDialog();
    // True when the command is handled, which for IDOK and IDCANCEL bypasses OnOK and OnCancel.
    virtual bool OnCommand(WORD id, WORD notification, HWND control);

    WORD m_templateId = 0;
    HWND m_parent = nullptr;
    HINSTANCE m_instance = nullptr; // null means the process's main module

private:
    class WindowClass;

    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HINSTANCE Instance() const;

    HWND m_window = nullptr;
    bool m_isDialog = false;
    std::shared_ptr<WindowClass> m_class;
};
