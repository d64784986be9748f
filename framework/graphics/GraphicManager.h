// What controls need of the platform: a back buffer to draw on, images, texts and cursors. One per GUI, used on the
// GUI's thread.
#pragma once

#include "framework/core/Export.h"
#include "framework/graphics/Canvas.h"
#include "framework/graphics/FontInfo.h"
#include "framework/graphics/Lifetime.h"

#include <map>
#include <memory>
#include <string>

class ImageData;
class ZCWindow;
struct HICON__; // NOLINT(bugprone-reserved-identifier): the Windows headers' name behind HICON

class ZARVO_API CGraphicManagerAbs
{
public:
    CGraphicManagerAbs();
    CGraphicManagerAbs(const CGraphicManagerAbs&);
    CGraphicManagerAbs& operator=(const CGraphicManagerAbs&);
    virtual ~CGraphicManagerAbs();

    ZARVO_API const ZCWindow* GetWindow() const { return m_window; }
    // True while there is a window to paint into.
    ZARVO_API bool IsInitialized() const { return m_initialized; }
    ZARVO_API void SetEmbededGraphicManager(bool embedded) { m_embedded = embedded; }
    void SetWindow(const ZCWindow* window);
    const ZCFontInfo& GetDefaultFont() const { return m_font; }

    Canvas& GetCanvas() { return m_canvas; }
    const Bitmap& GetBackBuffer() const { return m_canvas.GetBitmap(); }
    // Copies an area of the back buffer to the window, where the buffer's first pixel lies at the origin.
    void Present(const ZURect<short>& area, ZCPoint<short> origin);
    // Fills an area of the window, in the window's coordinates, with an opaque colour: for what lies beside the buffer.
    void FillWindow(const ZURect<short>& area, ZCRGBAColor colour);
    // The number of pixels presented so far.
    uint64_t GetPaintedPixels() const { return m_paintedPixels; }

    // The PNG resource of that name or number, decoded once and owned by the manager. Null when it is missing or
    // damaged.
    virtual ImageData* GetImage(const std::string& resource) = 0;
    // A system cursor ("hand", "text", "size-we", "size-ns") or a cursor resource by name or number; null when unknown.
    virtual HICON__* FindCursor(const std::string& name) = 0;

    // In all three, a line feed starts a new line.
    virtual ZCPoint<short> MeasureText(const ZCFontInfo& font, const std::wstring& text) = 0;
    // Shortens each line that is wider than the width, so that it fits with the ellipsis at its end.
    void TruncateStringToPixelsSize(const ZCFontInfo& font, long width, ETruncationTextMode mode, std::wstring& text,
                                    const std::wstring& ellipsis);
    // Sets the text in a box of the given size, centred vertically, and replaces the handle with that of the result.
    void RenderText(void*& handle, const std::wstring& text, const ZCFontInfo& font, ZCRGBAColor colour,
                    ETextJustification justification, ZCPoint<short> size);

    // A handle is never given out twice, so one that was unregistered, or null, is harmless.
    void DrawRenderedText(void* handle, const ZCPoint<short>& position);
    bool IsTextRegistered(void* handle) const;
    void UnRegisterText(void*& handle);

    // Expires with the manager, for the destructors of objects that may outlive it.
    std::weak_ptr<const void> GetLifetime() const { return m_lifetime.Watch(); }

protected:
    virtual CoverageMask RasteriseText(const std::wstring& text, const ZCFontInfo& font,
                                       ETextJustification justification, ZCPoint<short> size) = 0;
    virtual void CopyToWindow(const ZURect<short>& area, ZCPoint<short> origin) = 0;
    // The window's client area, in its own coordinates.
    virtual ZURect<short> GetClientArea() const = 0;
    virtual void FillInWindow(const ZURect<short>& area, ZCRGBAColor colour) = 0;

private:
    struct RenderedText
    {
        CoverageMask mask;
        ZCRGBAColor colour;
    };

    uint32_t m_reserved1 = 0;
    const ZCWindow* m_window = nullptr;
    bool m_initialized = false;
    uint32_t m_reserved2[2] = {};
    bool m_embedded = false;
    ZCFontInfo m_font;

    Canvas m_canvas;
    std::map<uintptr_t, RenderedText> m_texts;
    uintptr_t m_lastTextId = 0;
    Lifetime m_lifetime;
    uint64_t m_paintedPixels = 0;
};
