/*
 * Checks that XML text becomes an element tree, that text beyond the builder's limits is refused
 * without touching the target, and that elements compare deeply and exactly. The other tests lean
 * on that comparison, using IsSameElement to show that a tree was left alone or copied whole.
 */
#include "framework/core/Errors.h"
#include "framework/xml/XMLTreeBuilder.h"

#include <gtest/gtest.h>

using namespace zvXML;

namespace
{

CXMLElement Parsed(std::string_view text)
{
    CXMLElement root;
    EXPECT_EQ(ParseXML(text, root), kNoErr) << text;
    return root;
}

std::string Nested(int depth)
{
    return depth == 0 ? "" : "<a>" + Nested(depth - 1) + "</a>";
}

TEST(XML, BuildsATree)
{
    const CXMLElement root = Parsed("<?xml version='1.0'?>\n<Root n='-12' x='1.5' on='true'>\n"
                                    "  <!-- note --><Item> a &amp; b </Item>\n  <Item><![CDATA[<c>]]></Item>\n</Root>");
    EXPECT_TRUE(root.IsNamed("Root"));
    EXPECT_EQ(root.GetText(), "");
    const auto items = root.FindChildren("Item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetText(), " a & b ");
    EXPECT_EQ(items[1]->GetText(), "<c>");

    long whole = 0;
    bool flag = false;
    EXPECT_TRUE(root.GetAttrib("on", flag) && flag);
    EXPECT_TRUE(root.GetAttrib("n", whole));
    // Each lookup fails for its own reason: a fraction, a word, a name in the wrong case, a name
    // that is absent. None of them may overwrite the -12 read before.
    for (const char* name : {"x", "on", "N", "missing"})
        EXPECT_FALSE(root.GetAttrib(name, whole)) << name;
    EXPECT_EQ(whole, -12);
}

TEST(XML, RefusesWhatItCannotHoldAndChangesNothing)
{
    CXMLTreeBuilder builder;
    CXMLElement root;
    // These are the largest sizes accepted: 64 levels, a name of 63 characters and a value of 127.
    // The refused cases below exceed each by one.
    const std::string largest = "<" + std::string(63, 'n') + " a='" + std::string(127, 'v') + "'/>";
    ASSERT_EQ(builder.Build(Nested(64), root), kNoErr);
    ASSERT_EQ(builder.Build(largest, root), kNoErr);
    EXPECT_TRUE(builder.IsBuildingDone());

    const CXMLElement before = root;
    const std::string cases[] = {
        "",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a x='1' x='2'/>",
        "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
        "<" + std::string(64, 'n') + "/>",
        "<a><b x='" + std::string(128, 'v') + "'/>text</a>",
        Nested(65),
    };
    for (const std::string& text : cases)
    {
        EXPECT_EQ(builder.Build(text, root), kErrMalformedXML) << text;
        // The same builder succeeded before the loop, so the flag has to fall back to false on a
        // failure.
        EXPECT_FALSE(builder.IsBuildingDone());
        EXPECT_TRUE(IsSameElement(&root, &before));
    }
}

TEST(XML, EqualityIsDeepAndExact)
{
    const CXMLElement reference = Parsed("<a x='1' y='2'><b>text</b><c><d z='3'/></c></a>");
    const CXMLElement respaced = Parsed("<a x=\"1\"  y='2'>\n <b>text</b>\n <c><d z='3'></d></c>\n</a>");
    EXPECT_TRUE(IsSameElement(&reference, &respaced));

    for (const char* text : {
             "<A x='1' y='2'><b>text</b><c><d z='3'/></c></A>",
             "<a y='2' x='1'><b>text</b><c><d z='3'/></c></a>",
             "<a X='1' y='2'><b>text</b><c><d z='3'/></c></a>",
             "<a x='1'><b>text</b><c><d z='3'/></c></a>",
             "<a x='1' y='2'><b>text </b><c><d z='3'/></c></a>",
             "<a x='1' y='2'><b><![CDATA[text]]></b><c><d z='3'/></c></a>",
             "<a x='1' y='2'><b>text</b><c><d z='4'/></c></a>",
             "<a x='1' y='2'><b>text</b><c><d z='3'/></c><e/></a>",
         })
    {
        const CXMLElement other = Parsed(text);
        EXPECT_FALSE(IsSameElement(&reference, &other)) << text;
        // Comparing both ways catches a comparison that walks only the left side's children and so
        // overlooks the extra <e/>.
        EXPECT_FALSE(IsSameElement(&other, &reference)) << text;
    }
}

TEST(XML, AnElementCanBeAssignedItsOwnDescendant)
{
    CXMLElement root = Parsed("<a><b x='1'><c>text</c></b></a>");
    const CXMLElement expected = Parsed("<b x='1'><c>text</c></b>");
    // The source lives inside the target, so it must be copied or moved out before the target's
    // old children are destroyed.
    root = *root.FindChild("b");
    EXPECT_TRUE(IsSameElement(&root, &expected));
}

} // namespace
