// The pixels that controls draw on. Every operation is anti-aliased, blends by the colour's alpha and stays within the
// clip rectangle.
#pragma once

#include "framework/core/ValueTypes.h"
#include "framework/graphics/Rectangles.h"

#include <cstdint>
#include <span>
#include <vector>

// Rows from the top; each pixel is 0xAARRGGBB with the colour premultiplied.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// How much of each pixel of an area a shape covers, from 0 to 255.
struct CoverageMask
{
    ZURect<short> area;
    std::vector<uint8_t> coverage;
};

// A position between pixels: (0.5, 0.5) is the centre of the first one.
struct CanvasPoint
{
    float x = 0;
    float y = 0;
};

constexpr ZCRGBAColor kTransparent{0, 0, 0, 0};
constexpr ZCRGBAColor kWhite{0xFF, 0xFF, 0xFF};

ZCRGBAColor WithOpacity(ZCRGBAColor colour, double opacity);

class Canvas
{
public:
    // Makes the canvas black and resets the clip.
    void Resize(int width, int height);
    const Bitmap& GetBitmap() const { return m_bitmap; }

    ZURect<short> GetClip() const { return m_clip; }
    void SetClip(const ZURect<short>& clip);

    void FillRect(const ZURect<short>& rect, ZCRGBAColor colour);
    void FillRoundRect(const ZURect<short>& rect, float radius, ZCRGBAColor colour);
    // The line lies inside the rectangle.
    void FrameRoundRect(const ZURect<short>& rect, float radius, float thickness, ZCRGBAColor colour);

    void DrawPolyline(std::span<const CanvasPoint> points, float thickness, ZCRGBAColor colour);
    // Fills between a curve that runs from left to right and the horizontal line at the given height.
    void ShadeCurve(std::span<const CanvasPoint> points, float baseline, ZCRGBAColor colour);

    void DrawBitmap(const Bitmap& bitmap, const ZURect<short>& source, ZCPoint<short> position, uint8_t opacity);
    void DrawMask(const CoverageMask& mask, ZCPoint<short> offset, ZCRGBAColor colour);

private:
    uint32_t* Row(int y) { return &m_bitmap.pixels[static_cast<size_t>(y) * m_bitmap.width]; }

    Bitmap m_bitmap;
    ZURect<short> m_clip;
};

// Narrows the clip of a canvas for its lifetime.
class ScopedClip
{
public:
    ScopedClip(Canvas& canvas, const ZURect<short>& clip) : m_canvas(canvas), m_previous(canvas.GetClip())
    {
        canvas.SetClip(Intersection(m_previous, clip));
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { m_canvas.SetClip(m_previous); }

private:
    Canvas& m_canvas;
    ZURect<short> m_previous;
};
