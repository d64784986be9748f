// Decoded images, which a graphic manager owns, and the references through which controls draw them.
#pragma once

#include "framework/graphics/Canvas.h"
#include "framework/xml/XMLable.h"

#include <string>
#include <vector>

class CGraphicManagerAbs;

class ZARVO_API ZCImage
{
public:
    explicit ZCImage(int32_t width = 0, int32_t height = 0);
    ZCImage(const ZCImage&);
    ZCImage& operator=(const ZCImage&);
    virtual ~ZCImage();

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }

private:
    int32_t m_width;
    int32_t m_height;
    uint32_t m_reserved = 0;
};

class ZARVO_API ImageData : public ZCImage
{
public:
    explicit ImageData(Bitmap bitmap = {});
    ImageData(const ImageData&);
    ImageData& operator=(const ImageData&);
    ~ImageData() override;

    const Bitmap& GetBitmap() const { return m_bitmap; }

private:
    uint32_t m_reserved[4] = {};
    Bitmap m_bitmap;
};

// A PNG resource, named or numbered, of one or more frames stacked from the top. It never owns the texture.
class ZARVO_API CZVImage : public CXMLable
{
public:
    static constexpr short kNoResource = -1;

    CZVImage();
    // A named image has the resource id 0.
    CZVImage(const std::string& resource, int frames);
    CZVImage(const CZVImage&);
    CZVImage& operator=(const CZVImage&);
    ~CZVImage() override;

    // The attributes are ResID or Resource, and Frames.
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    ZARVO_API short GetResID() const { return m_resourceId; }
    ZARVO_API void SetResID(short id) { m_resourceId = id; }
    // The first frame, once the texture is loaded.
    ZARVO_API ZURect<short> GetBoundRect() const { return m_bounds; }
    ZARVO_API ZCPoint<short> GetPosition() const { return m_position; }
    ZARVO_API void* GetImageRef() const { return m_texture; }
    ZARVO_API void SetImageRef(void* texture) { m_texture = texture; }
    ZARVO_API bool IsValid() const { return m_resourceId != kNoResource; }
    ZARVO_API bool IsTextureLoaded() const { return m_texture != nullptr; }
    int GetNumFrames() const { return m_frames; }

    // False when the resource is missing or damaged, or does not divide into the frames.
    bool Load(CGraphicManagerAbs& graphics);

    // Without a texture these draw nothing.
    void DrawImage(CGraphicManagerAbs& graphics, const ZCPoint<short>& position) const;
    void DrawFrame(CGraphicManagerAbs& graphics, const ZCPoint<short>& position, int frame, double opacity) const;

private:
    short m_resourceId = kNoResource;
    ZURect<short> m_bounds;
    ZCPoint<short> m_position;
    void* m_texture = nullptr;

    std::string m_resourceName;
    int m_frames = 1;
};

class ZARVO_API CZVImageContainer
{
public:
    CZVImageContainer();
    CZVImageContainer(const CZVImageContainer&);
    CZVImageContainer& operator=(const CZVImageContainer&);
    ~CZVImageContainer();

    ZARVO_API std::vector<CZVImage>* GetImageVec() { return &m_images; }
    ZARVO_API const std::vector<CZVImage>* GetImageVec() const { return &m_images; }
    ZARVO_API long GetImageVecSize() const { return static_cast<long>(m_images.size()); }

private:
    std::vector<CZVImage> m_images;
};
