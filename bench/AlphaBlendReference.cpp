/*
 * Both pictures are filled once, at construction, and each Blend draws over the result of the one
 * before.
 */
#include "bench/AlphaBlendReference.h"

#include "framework/graphics/Gdi.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

AlphaBlendReference::Picture::Picture(int width, int height) : context{CreateCompatibleDC(nullptr)}
{
    // Alpha is the top byte and the colours are already multiplied by it, as AC_SRC_ALPHA expects:
    // 0x40 at alpha 0x80 is a grey of about 0x80 at half strength.
    constexpr uint32_t kTranslucentGrey = 0x80404040;

    const BITMAPINFO info = TopDownBitmapInfo(width, height);
    void* pixels = nullptr;
    bitmap.Reset(CreateDIBSection(context.Get(), &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap || !SelectObject(context.Get(), bitmap.Get()))
        throw std::runtime_error{"cannot create a picture"};
    std::fill_n(static_cast<uint32_t*>(pixels), width * height, kTranslucentGrey);
}

AlphaBlendReference::AlphaBlendReference(int width, int height)
    : m_width{width}, m_height{height}, m_source{width, height}, m_target{width, height}
{
}

void AlphaBlendReference::Blend()
{
    constexpr BLENDFUNCTION kByPixelAlpha{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    if (!GdiAlphaBlend(m_target.context.Get(), 0, 0, m_width, m_height, m_source.context.Get(), 0, 0, m_width, m_height,
                       kByPixelAlpha))
        throw std::runtime_error{"cannot blend"};
    // GDI may batch calls, so without the flush a timed Blend could return before its drawing is
    // done.
    GdiFlush();
}
