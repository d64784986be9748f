/*
 * Turns PNG data in memory into a bitmap of 32-bit pixels with premultiplied alpha, by way of a
 * chain of imaging objects from stream to decoder, frame and converter. Failure at any step gives
 * an empty result.
 */
#include "framework/graphics/PngDecoder.h"

#include "Platform/Win32/Com.h"

#include <wincodec.h>

namespace
{

// Keeps the sides within short coordinates and the byte count within UINT: 8192 * 8192 * 4 is
// 268435456.
constexpr UINT kMaxSide = 8192;

} // namespace

std::optional<Bitmap> DecodePng(std::string_view data)
{
    // Declared before the pointers, so that it is destroyed after they have released their
    // objects.
    const ComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;

    // The stream only reads.
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<char*>(data.data()));
    // Each step uses what earlier ones created, and the chain stops at the first failure. The size
    // is checked before memory is allocated for the pixels.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, static_cast<DWORD>(data.size()))) ||
        FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) ||
        FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)) || width > kMaxSide ||
        height > kMaxSide || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return std::nullopt;

    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), std::vector<uint32_t>(size_t{width} * height)};
    // Decoding happens on demand, so damaged pixel data may show only in this copy, and the source
    // data must last until then.
    const UINT stride = width * UINT{sizeof(uint32_t)};
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(bitmap.pixels.data()))))
        return std::nullopt;
    return bitmap;
}
