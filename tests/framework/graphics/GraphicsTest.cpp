/*
 * Draws into memory and judges the result by arithmetic: covered area for shapes, inked columns
 * for text, blended colours for images. The canvas is tested on its own first; the other tests go
 * through a graphic manager, whose canvas they resize and whose back buffer they read. Resizing
 * also has to blank the canvas, since one manager serves several drawings. The drawing classes
 * pass through their steps in order: read from XML, placed, finished, cloned, written back and
 * drawn.
 */
#include "framework/graphics/GraphDrawings.h"
#include "framework/graphics/GraphicManagerWin.h"
#include "framework/xml/XMLTreeBuilder.h"
#include "tests/framework/gui/GuiFixture.h"

#include <numbers>
#include <numeric>

namespace
{

// The area that white covers on black, in pixels.
double Ink(const Bitmap& bitmap)
{
    // The lowest byte alone stands for the pixel, which is enough for white on black. A half
    // covered edge pixel of about 0x80 adds about 0.5, so smooth edges add up to the true area.
    return std::accumulate(bitmap.pixels.begin(), bitmap.pixels.end(), 0.0,
                           [](double sum, uint32_t pixel) { return sum + (pixel & 0xFF) / 255.0; });
}

TEST(Canvas, ShapesCoverTheirTrueArea)
{
    using std::numbers::pi;
    // Two segments in one direction, each of length 25 (15 across, 20 down). A line of width 2
    // covers 50 * 2, and its round ends add a circle of radius 1, which is pi.
    const CanvasPoint slope[] = {{10, 10}, {25, 30}, {40, 50}};
    const CanvasPoint wild[] = {{-20000, 20}, {20000, 20}};
    const ZURect<short> square = MakeRect(10, 10, 40, 40);
    // A radius of 99 counts as 20, half the side, and makes the square a disc; corners of radius 8
    // take (4 - pi) * 64, about 55, from 1600. Frames lie inside the rectangle, hence 18.5 for the
    // ring's inner radius and 36 * 36 for the hole. The shade fills between the curve and y = 30,
    // two triangles of 15 by 20.
    const std::tuple<const char*, std::function<void(Canvas&)>, double> cases[] = {
        {"disc", [&](Canvas& c) { c.FillRoundRect(square, 99, kWhite); }, pi * 20 * 20},
        {"card", [&](Canvas& c) { c.FillRoundRect(square, 8, kWhite); }, 1600 - (4 - pi) * 64},
        {"ring", [&](Canvas& c) { c.FrameRoundRect(square, 20, 1.5f, kWhite); }, pi * (20 * 20 - 18.5 * 18.5)},
        {"frame", [&](Canvas& c) { c.FrameRoundRect(square, 0, 2, kWhite); }, 1600 - 36 * 36},
        {"rule", [&](Canvas& c) { c.FillRoundRect(MakeRect(-5, 3, 99, 1), 0, kWhite); }, 60},
        {"line", [&](Canvas& c) { c.DrawPolyline(slope, 2, kWhite); }, 50 * 2 + pi},
        {"translucent line", [&](Canvas& c) { c.DrawPolyline(slope, 2, WithOpacity(kWhite, 0.5)); }, 50 + pi / 2},
        {"long line", [&](Canvas& c) { c.DrawPolyline(wild, 2, kWhite); }, 60 * 2},
        {"shade", [&](Canvas& c) { c.ShadeCurve(slope, 30, kWhite); }, 15 * 20},
    };
    for (const auto& [name, draw, area] : cases)
    {
        Canvas canvas;
        canvas.Resize(60, 60);
        draw(canvas);
        EXPECT_NEAR(Ink(canvas.GetBitmap()), area, 1.5) << name;
    }
}

TEST(GraphicManager, CutsEachLineThatIsTooWideAndNoMoreThanItMust)
{
    CGraphicManagerWin graphics(nullptr);
    const ZCFontInfo font;
    const auto cut = [&](std::wstring text, long width) {
        graphics.TruncateStringToPixelsSize(font, width, ETruncationTextMode::End, text, L"...");
        return text;
    };
    // The limit is exactly the width of the expected result, so a letter too many or too few shows
    // up.
    const long width = graphics.MeasureText(font, L"Wide w...").x;
    EXPECT_EQ(cut(L"Wide words\nfit\n", width), L"Wide w...\nfit\n");
    EXPECT_EQ(cut(L"Wide", width), L"Wide");
    // Two pixels do not even hold the dots, so nothing is left.
    EXPECT_EQ(cut(L"Wide", 2), L"");
}

TEST(GraphicManager, DrawsSmoothTextWhereItIsAligned)
{
    CGraphicManagerWin graphics(nullptr);
    const auto inkBetween = [&](ETextJustification justification) {
        ZCStaticText text(graphics);
        text.SetText("So");
        text.SetTextColor(kWhite);
        text.SetJustification(justification);
        text.SetDrawableRect(MakeRect(0, 0, 90, 20));
        graphics.GetCanvas().Resize(90, 20);
        text.DrawText(graphics);

        std::set<size_t> thirds;
        std::set<uint32_t> greys;
        const std::vector<uint32_t>& pixels = graphics.GetBackBuffer().pixels;
        for (size_t i = 0; i < pixels.size(); ++i)
        {
            // The background's colour is noted too, but just the inked pixels give a third: index
            // 125 is column 35 and so third 1.
            if (greys.insert(pixels[i]); (pixels[i] & 0xFF) != 0)
                thirds.insert(i % 90 / 30);
        }
        EXPECT_GT(greys.size(), 8u);
        return thirds;
    };
    EXPECT_EQ(inkBetween(ETextJustification::Left), std::set<size_t>{0});
    EXPECT_EQ(inkBetween(ETextJustification::Centre), std::set<size_t>{1});
    EXPECT_EQ(inkBetween(ETextJustification::Right), std::set<size_t>{2});
}

TEST(GraphicManager, DecodesAnImageOnceAndBlendsItByItsAlpha)
{
    MemoryResources resources;
    resources.Add("PNG", "STRIP", {kStripPng, sizeof kStripPng - 1});
    // Cut off after 40 bytes, so decoding has to fail and give null, as for a name that is absent.
    resources.Add("PNG", "TORN", {kStripPng, 40});
    CGraphicManagerWin graphics(&resources);
    EXPECT_EQ(graphics.GetImage("TORN"), nullptr);
    EXPECT_EQ(graphics.GetImage("NONE"), nullptr);

    CZVImage strip("STRIP", 8);
    ASSERT_TRUE(strip.Load(graphics));
    EXPECT_EQ(strip.GetImageRef(), graphics.GetImage("STRIP"));
    EXPECT_EQ(strip.GetBoundRect(), MakeRect(0, 0, 4, 2));

    // The last frame is red 0x80 at half opacity.
    graphics.GetCanvas().Resize(8, 2);
    graphics.GetCanvas().FillRect(MakeRect(0, 0, 8, 2), kWhite);
    strip.DrawFrame(graphics, {0, 0}, 7, 1);
    strip.DrawFrame(graphics, {4, 0}, 0, 0.5);
    const auto pixel = [&](int x) { return graphics.GetBackBuffer().At(x, 1) & 0xFFFFFF; };
    // Half of 0x80 and half of white give 64 + 127.5, about 0xBF, in red and 0x7F in blue. Frame 0
    // is opaque red 0x10, so the opacity argument of 0.5 makes it 8 + 127.5, about 0x87.
    EXPECT_NEAR(pixel(0) >> 16, 0xBF, 2);
    EXPECT_NEAR(pixel(0) & 0xFF, 0x7F, 2);
    EXPECT_NEAR(pixel(4) >> 16, 0x87, 2);
}

TEST(GraphDrawings, EachReadsItselfAndItsCloneWritesAndDrawsTheSame)
{
    MemoryResources resources;
    resources.Add("PNG", 7, {kStripPng, sizeof kStripPng - 1});
    CGraphicManagerWin graphics(&resources);
    const ZCPoint<short> points[] = {{100, 100}, {500, 900}, {900, 100}};

    const std::string colour = R"(Red="255" Green="1" Blue="2" Alpha="255")";
    // Each text starts inside the quotes of the Type attribute and leaves the element open, as the
    // loop puts the start and the end tag round it.
    const std::string cases[] = {
        R"(DrawColorRect" Name="n" )" + colour + ">",
        R"(DrawPolygon" Name="n" )" + colour + R"( Thickness="2"><Point X="0" Y="0"/><Point X="900" Y="500"/>)",
        R"(DrawLineStrip" Name="n" )" + colour + R"( Thickness="2">)",
        R"(DrawSurroundScope" Name="n" )" + colour + R"( Thickness="2">)",
        R"(DrawText" Name="n"><Text X="0" Y="900">Hi</Text>)",
        R"(DrawClippedTexture" Name="n" Fraction="0.5" ResID="7" Frames="8">)",
        R"(DrawGradientPipe" Name="n" )" + colour + R"(><Lower Y="0"/><Upper Y="800"/><Upper Y="900"/>)",
        R"(DrawLineSeries" Name="n"><Line X="500" From="0" To="900"/>)",
    };
    constexpr int kArea = 30 * 30;
    for (const std::string& text : cases)
    {
        zvXML::CXMLElement read;
        ASSERT_EQ(zvXML::ParseXML("<D Type=\"" + text + "</D>", read), kNoErr) << text;
        const std::unique_ptr<ZCGraphData> drawing(StandardDrawClasses().at(read.FindAttrib("Type"))());
        drawing->ReadFromXML(&read);
        drawing->SetPoints(points);
        drawing->SetDrawableRect(MakeRect(0, 0, 30, 30));
        ASSERT_EQ(drawing->FinishCreate(&graphics), kNoErr) << text;

        const std::unique_ptr<ZCGraphData> clone(drawing->Clone());
        zvXML::CXMLElement written("D");
        EXPECT_TRUE(zvXML::IsSameElement(clone->WriteToXML(&written), &read)) << text;
        // References let typeid see the dynamic type, so a clone cut down to a base class fails.
        const ZCGraphData& copy = *clone;
        const ZCGraphData& original = *drawing;
        EXPECT_EQ(typeid(copy), typeid(original));

        for (const bool visible : {false, true})
        {
            graphics.GetCanvas().Resize(30, 30);
            clone->SetVisible(visible);
            clone->Draw();
            // A hidden drawing must leave all 900 pixels opaque black, which makes the comparison
            // false; a visible one must change at least one.
            EXPECT_EQ(std::ranges::count(graphics.GetBackBuffer().pixels, 0xFF000000) < kArea, visible) << text;
        }
    }
}

} // namespace
