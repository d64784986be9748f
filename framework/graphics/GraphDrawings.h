// The drawings that a graph can show. Positions are states, and a colour is the attributes Red, Green, Blue and Alpha.
#pragma once

#include "framework/graphics/GraphData.h"
#include "framework/graphics/Image.h"

#include <map>

// By the Type of a DrawClass element. A factory's caller owns what it makes.
ZARVO_API std::map<std::string, ZCGraphData* (*)()> StandardDrawClasses();

class ZARVO_API ZCDrawGraph_ColorRect : public ZCGraphData
{
public:
    ZCDrawGraph_ColorRect();
    ZCDrawGraph_ColorRect(const ZCDrawGraph_ColorRect&);
    ZCDrawGraph_ColorRect& operator=(const ZCDrawGraph_ColorRect&);
    ~ZCDrawGraph_ColorRect() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    ZARVO_API void SetFillColor(ZCRGBAColor& colour) { m_fillColour = colour; }

private:
    ZCRGBAColor m_fillColour;
};

// An outline through its <Point X= Y=> children.
class ZARVO_API ZCDrawGraph_Polygon : public ZCGraphData
{
public:
    struct sPointDescription
    {
        int32_t x;
        int32_t y;
    };

    ZCDrawGraph_Polygon();
    ZCDrawGraph_Polygon(const ZCDrawGraph_Polygon&);
    ZCDrawGraph_Polygon& operator=(const ZCDrawGraph_Polygon&);
    ~ZCDrawGraph_Polygon() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    // The index must be below the number of points.
    ZARVO_API sPointDescription& GetPoint(unsigned long index) { return m_corners[index]; }
    ZARVO_API ZCRGBAColor GetOutlineColor() const { return m_outlineColour; }

private:
    std::vector<sPointDescription> m_corners;
    std::vector<uint32_t> m_reserved1;
    bool m_reserved2 = false;
    float m_thickness = 1;
    ZCRGBAColor m_outlineColour;
};

// A smooth curve through the points, which run from left to right.
class ZARVO_API ZCDrawGraph_LineStrip : public ZCGraphData
{
public:
    ZCDrawGraph_LineStrip();
    ZCDrawGraph_LineStrip(const ZCDrawGraph_LineStrip&);
    ZCDrawGraph_LineStrip& operator=(const ZCDrawGraph_LineStrip&);
    ~ZCDrawGraph_LineStrip() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    void SetLineColor(ZCRGBAColor colour);
    ZCRGBAColor GetLineColor() const { return m_lineColour; }
    // Shades the area between the curve and a state in the line's colour.
    void SetShade(double opacity, double baseline);

protected:
    uint8_t m_reserved[3] = {};
    float m_thickness = 1;
    ZCRGBAColor m_lineColour;

private:
    double m_shadeOpacity = 0;
    double m_baseline = 0;
};

// The <Text X= Y=> children, in white, each with its top left corner at its position.
class ZARVO_API ZCDrawGraph_Text : public ZCGraphData
{
public:
    ZCDrawGraph_Text();
    ZCDrawGraph_Text(const ZCDrawGraph_Text&);
    ZCDrawGraph_Text& operator=(const ZCDrawGraph_Text&);
    ~ZCDrawGraph_Text() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

private:
    struct Entry
    {
        std::string text;
        int32_t x;
        int32_t y;
        uint32_t reserved[2];
    };

    std::vector<Entry> m_entries;
};

// The left part of an image; Fraction says how much of it.
class ZARVO_API ZCDrawGraph_ClippedTexture : public ZCGraphData
{
public:
    ZCDrawGraph_ClippedTexture();
    ZCDrawGraph_ClippedTexture(const ZCDrawGraph_ClippedTexture&);
    ZCDrawGraph_ClippedTexture& operator=(const ZCDrawGraph_ClippedTexture&);
    ~ZCDrawGraph_ClippedTexture() override;

    long FinishCreate(CGraphicManagerAbs* graphics) override;
    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

private:
    uint8_t m_reserved1[2] = {};
    float m_fraction = 1;
    ZCRGBAColor m_reserved2;
    CZVImage m_image;
};

// Columns from the <Lower Y=> to the <Upper Y=> children, which fade in from left to right.
class ZARVO_API ZCDrawGraph_GradientPipe : public ZCGraphData
{
public:
    ZCDrawGraph_GradientPipe();
    ZCDrawGraph_GradientPipe(const ZCDrawGraph_GradientPipe&);
    ZCDrawGraph_GradientPipe& operator=(const ZCDrawGraph_GradientPipe&);
    ~ZCDrawGraph_GradientPipe() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    unsigned long size() const;

private:
    std::vector<int32_t> m_lower;
    std::vector<int32_t> m_upper;
    uint32_t m_reserved1[4] = {};
    bool m_reserved2 = false;
    float m_reserved3 = 0;
    ZCRGBAColor m_colour;
    ZCRGBAColor m_reserved4[3];
};

// A white vertical line for each <Line X= From= To=> child.
class ZARVO_API ZCDrawGraph_LineSeries : public ZCGraphData
{
public:
    struct sLineDescription
    {
        int32_t x;
        int32_t from;
        int32_t to;
    };

    ZCDrawGraph_LineSeries();
    ZCDrawGraph_LineSeries(const ZCDrawGraph_LineSeries&);
    ZCDrawGraph_LineSeries& operator=(const ZCDrawGraph_LineSeries&);
    ~ZCDrawGraph_LineSeries() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;

    // The index must be below the number of lines.
    ZARVO_API sLineDescription& GetLine(unsigned long index) { return m_lines[index]; }

private:
    std::vector<sLineDescription> m_lines;
};

// A closed figure through the points.
class ZARVO_API ZCDrawGraph_SurroundScope : public ZCDrawGraph_LineStrip
{
public:
    ZCDrawGraph_SurroundScope();
    ZCDrawGraph_SurroundScope(const ZCDrawGraph_SurroundScope&);
    ZCDrawGraph_SurroundScope& operator=(const ZCDrawGraph_SurroundScope&);
    ~ZCDrawGraph_SurroundScope() override;

    ZCGraphData* Clone() const override;
    void DrawSelf() override;

private:
    uint32_t m_reservedWord = 0;
};
