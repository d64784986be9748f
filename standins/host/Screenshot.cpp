#include "standins/host/Screenshot.h"

#include "Platform/Win32/Com.h"
#include "Platform/Win32/Handles.h"
#include "Platform/Win32/WideText.h"

#include <wincodec.h>

#include <stdexcept>

namespace
{

UniqueGdiObject<HBITMAP> CaptureClientArea(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    const WindowDC source{window};
    UniqueGdiObject<HBITMAP> bitmap{CreateCompatibleBitmap(source.Get(), area.right, area.bottom)};
    const UniqueMemoryDC target{CreateCompatibleDC(source.Get())};
    SelectObject(target.Get(), bitmap.Get());
    BitBlt(target.Get(), 0, 0, area.right, area.bottom, source.Get(), 0, 0, SRCCOPY);
    return bitmap;
}

} // namespace

void SaveScreenshot(HWND window, const std::string& path)
{
    const auto check = [&](HRESULT result) {
        if (FAILED(result))
            throw std::runtime_error{"cannot write " + path};
    };

    const ComApartment apartment;
    const UniqueGdiObject<HBITMAP> capture = CaptureClientArea(window);
    ComPtr<IWICImagingFactory> imaging;
    ComPtr<IWICBitmap> bitmap;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&imaging)));
    check(imaging->CreateBitmapFromHBITMAP(capture.Get(), nullptr, WICBitmapIgnoreAlpha, &bitmap));

    ComPtr<IWICStream> file;
    ComPtr<IWICBitmapEncoder> encoder;
    check(imaging->CreateStream(&file));
    check(file->InitializeFromFilename(ToWide(path).c_str(), GENERIC_WRITE));
    check(imaging->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
    check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));

    ComPtr<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(&frame, nullptr));
    check(frame->Initialize(nullptr));
    check(frame->WriteSource(bitmap.Get(), nullptr));
    check(frame->Commit());
    check(encoder->Commit());
}
