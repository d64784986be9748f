/*
 * Connects image descriptions in XML with the decoded bitmaps of a graphic manager. A CZVImage is
 * filled from attributes or its constructor, Load then fetches the bitmap and works out the size
 * of one frame, and the drawing methods copy a frame to the manager's canvas. Copies share the
 * texture pointer, so they can draw only while the manager that owns the image exists.
 */
#include "framework/graphics/Image.h"

#include "framework/graphics/GraphicManager.h"
#include "framework/xml/XMLElement.h"

ZCImage::ZCImage(int32_t width, int32_t height) : m_width(width), m_height(height) {}

ZCImage::ZCImage(const ZCImage&) = default;
ZCImage& ZCImage::operator=(const ZCImage&) = default;
ZCImage::~ZCImage() = default;

// The base is built before the member, so the sides are read before the bitmap is moved away.
ImageData::ImageData(Bitmap bitmap) : ZCImage(bitmap.width, bitmap.height), m_bitmap(std::move(bitmap)) {}

ImageData::ImageData(const ImageData&) = default;
ImageData& ImageData::operator=(const ImageData&) = default;
ImageData::~ImageData() = default;

// The id must differ from kNoResource, or IsValid would be false and Load would refuse a named
// image.
CZVImage::CZVImage(const std::string& resource, int frames)
    : m_resourceId(0), m_resourceName(resource), m_frames(frames)
{
}

CZVImage::CZVImage() = default;
CZVImage::CZVImage(const CZVImage&) = default;
CZVImage& CZVImage::operator=(const CZVImage&) = default;
CZVImage::~CZVImage() = default;

void CZVImage::ReadFromXML(const zvXML::CXMLElement* element)
{
    if (!element)
        return;

    // A name takes precedence over an id, and reading either one resets the other, because Load
    // prefers a name that is not empty. Attributes that are not found leave their values alone,
    // and the texture and bounds stay as they were until Load runs.
    long number = 0;
    if (element->GetAttrib("Resource", m_resourceName))
    {
        m_resourceId = 0;
    }
    else if (element->GetAttrib("ResID", number))
    {
        m_resourceId = ToCoordinate(number);
        m_resourceName.clear();
    }
    if (element->GetAttrib("Frames", number))
        m_frames = number;
}

zvXML::CXMLElement* CZVImage::WriteToXML(zvXML::CXMLElement* element) const
{
    if (!element)
        return nullptr;

    if (m_resourceName.empty())
        element->SetAttrib("ResID", m_resourceId);
    else
        element->SetAttrib("Resource", m_resourceName);
    element->SetAttrib("Frames", m_frames);
    return element;
}

bool CZVImage::Load(CGraphicManagerAbs& graphics)
{
    // Checking the frames here also keeps the remainder and division below from dividing by zero.
    if (!IsValid() || m_frames < 1)
        return false;

    ImageData* image = graphics.GetImage(m_resourceName.empty() ? std::to_string(m_resourceId) : m_resourceName);
    // A height of 90 with 3 frames gives bounds 30 high, while 100 leaves a remainder and is
    // refused. After a failure the earlier texture and bounds remain.
    if (!image || image->GetHeight() % m_frames != 0)
        return false;
    m_texture = image;
    m_bounds = MakeRect(0, 0, image->GetWidth(), image->GetHeight() / m_frames);
    return true;
}

void CZVImage::DrawImage(CGraphicManagerAbs& graphics, const ZCPoint<short>& position) const
{
    DrawFrame(graphics, position, 0, 1.0);
}

void CZVImage::DrawFrame(CGraphicManagerAbs& graphics, const ZCPoint<short>& position, int frame, double opacity) const
{
    if (!m_texture)
        return;
    // Frames count from 0: with bounds 30 high, frame 2 takes rows 60 to 89. The cast requires
    // that SetImageRef was given a pointer to an ImageData.
    graphics.GetCanvas().DrawBitmap(static_cast<const ImageData*>(m_texture)->GetBitmap(),
                                    Offset(m_bounds, 0, frame * m_bounds.Height()), position,
                                    WithOpacity(kWhite, opacity).alpha);
}

CZVImageContainer::CZVImageContainer() = default;
CZVImageContainer::CZVImageContainer(const CZVImageContainer&) = default;
CZVImageContainer& CZVImageContainer::operator=(const CZVImageContainer&) = default;
CZVImageContainer::~CZVImageContainer() = default;
