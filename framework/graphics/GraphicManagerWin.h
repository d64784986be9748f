// The graphic manager for Windows. It uses GDI for text and for the copy to the window, and leaves nothing behind in
// the process: no thread, no window class.
#pragma once

#include "framework/graphics/GraphicManager.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/TextRasteriser.h"

class ZTResContainerType;

class CGraphicManagerWin final : public CGraphicManagerAbs
{
public:
    // Without a container there are no images, and only the system's cursors.
    explicit CGraphicManagerWin(const ZTResContainerType* resources);

    ImageData* GetImage(const std::string& resource) override;
    HICON__* FindCursor(const std::string& name) override;
    ZCPoint<short> MeasureText(const ZCFontInfo& font, const std::wstring& text) override;

private:
    CoverageMask RasteriseText(const std::wstring& text, const ZCFontInfo& font, ETextJustification justification,
                               ZCPoint<short> size) override;
    void CopyToWindow(const ZURect<short>& area, ZCPoint<short> origin) override;
    ZURect<short> GetClientArea() const override;
    void FillInWindow(const ZURect<short>& area, ZCRGBAColor colour) override;

    const ZTResContainerType* m_resources;
    std::map<std::string, ImageData> m_images;
    TextRasteriser m_rasteriser;
};
