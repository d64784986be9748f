/*
 * Reads presets from XML text and compares the names, ids and values that end up in the set. The
 * fixture first puts a preset called Earlier into the set, which shows whether a read replaced the
 * contents or left them alone. PresetElement builds the markup; ParamsFrom wraps it in a root,
 * reads it with ReadXml and returns the parameters of the first preset. Parsing needs COM on the
 * thread, which the fixture's apartment supplies and the last test does without.
 */
#include "presets/formats/XmlDocument.h"
#include "tests/support/Presets.h"
#include "tests/support/ScratchFolder.h"

#include <comdef.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace
{

// The State list comes first and holds 9, so a reader that took the first Parameters element
// whatever its Type would give itself away. The arguments go in unescaped, which lets a test pass
// an entity reference.
std::string PresetElement(const std::string& name, const std::string& type, const std::string& values)
{
    return "<Preset Name='" + name + "' GenericType='" + type +
           "'><PresetHeader><PluginName>Vexo</PluginName></PresetHeader><Data><Parameters Type='State'>9</Parameters>"
           "<Parameters Type='RealWorld'>" +
           values + "</Parameters></Data></Preset>";
}

class XmlPresets : public testing::Test
{
protected:
    XmlPresets() { set.AddPreset().SetName("Earlier"); }

    Params ParamsFrom(const std::string& type, const std::string& values)
    {
        EXPECT_TRUE(set.ReadXml("<Bank>" + PresetElement("", type, values) + "</Bank>", nullptr));
        return ParamsOf(PresetAt(set, 0));
    }

    ComApartment apartment;
    CVexoAudioPresetSet set;
};

TEST_F(XmlPresets, AreFoundAtAnyDepthBelowTheRoot)
{
    // A lone e9 byte is not valid UTF-8, yet the name must come back as that byte in spite of the
    // declared encoding. The root is called Preset too but does not count as one.
    const std::string text = "<?xml version='1.0' encoding='UTF-8'?><Preset><Group>" +
                             PresetElement("Caf\xe9", "VXAD", "0.5 *\r\n 1e3") + "</Group>" +
                             PresetElement("Second", "vxad", "1") + "</Preset>";
    EXPECT_TRUE(set.LoadBuffer(text.data(), text.size(), "File.xml"));
    EXPECT_EQ(NamesOf(set), (Names{"Caf\xe9", "Second"}));
    // Field 0 is id 44 and field 2 is id 42; the star between them gives no entry. LoadBuffer
    // delivers ascending ids, whereas ReadXml keeps the order of the fields, as the next test
    // shows.
    EXPECT_EQ(ParamsOf(PresetAt(set, 0)), (Params{{42, 1000}, {44, 0.5}}));
    EXPECT_EQ(PresetAt(set, 0).GetPluginName(), "Vexo");
    EXPECT_EQ(PresetAt(set, 0).GetSourceName(), "File.xml");
    EXPECT_TRUE(PresetAt(set, 1).IsEmpty());

    EXPECT_TRUE(set.ReadXml("<Bank/>", ""));
    EXPECT_EQ(set.GetPresetCount(), 0);
}

TEST_F(XmlPresets, TakeTheLeadingNumberOfEachField)
{
    // Beyond the range of a double, whether or not the exponent has a sign.
    const std::string zeros(330, '0');
    const std::string beyond = " 0." + zeros + "1 1" + zeros + "e-1 0x0." + zeros + "1 0x1" + zeros + "p-8";
    // A number ends at the first character that cannot continue it, so -3,5 gives -3. Text without
    // a leading number, such as off or +-1, gives 0 and still takes up its position. 0x1.8p1 is
    // 1.5 * 2 = 3. Of the long fields, 1 with 330 zeros and e-1 is 1e329, and 0x1 with 330 zeros
    // and p-8 is 2^1312, so both overflow to HUGE_VAL.
    EXPECT_EQ(ParamsFrom("VXAD", "+2.5dB \t-3,5 off -1e999 1e-999 0x1.8p1 -0X10 +-1" + beyond),
              (Params{{44, 2.5},
                      {40, -3},
                      {42, 0},
                      {41, -HUGE_VAL},
                      {43, 0},
                      {54, 3},
                      {50, -16},
                      {52, 0},
                      {51, 0},
                      {53, HUGE_VAL},
                      {64, 0},
                      {60, HUGE_VAL}}));
}

TEST_F(XmlPresets, AndTheirExportsKeepTheDecimalPointWhateverTheHostsLocale)
{
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
    EXPECT_EQ(ParamsFrom("VXAD", "2.5"), (Params{{44, 2.5}}));
    EXPECT_NE(PresetAt(set, 0).WriteCSource().find("\t2.5,"), std::string::npos);
    // The locale belongs to the whole process, so it would otherwise affect the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(XmlPresets, MapPositionsThroughTheCatalogueOfTheirType)
{
    // A list in which only two neighbouring positions hold a value.
    const auto list = [](int length, int first) {
        std::string values;
        for (int position = 0; position < length; ++position)
            values += position == first ? "1 " : position == first + 1 ? "2 " : "* ";
        return values;
    };

    // The main catalogue has number 71, but neither 70 nor 72.
    EXPECT_EQ(ParamsFrom("VXAD", list(117, 71)), (Params{{0, 2}}));
    // With 117 values field 72 stands for number 71, so the 2 is kept; with 118 it is field 71, so
    // the 1 is kept. The other neighbour lands on a number the catalogue lacks.
    EXPECT_EQ(ParamsFrom("VXAD", list(118, 71)), (Params{{0, 1}}));
    // The voice catalogue's number 120 is the speech catalogue's 121.
    EXPECT_EQ(ParamsFrom("VVAP", list(121, 120)).at(0).first, ParamsFrom("VSAP", list(122, 121)).at(0).first);
    EXPECT_EQ(ParamsFrom("VVAP", list(68, 67)).size(), 1u);
}

TEST_F(XmlPresets, OfTheMainTypeLoseTheExtraFieldFrom68Values)
{
    // The main catalogue has no number from 60 to 70: only the report of the unknown numbers tells which remain.
    const struct
    {
        std::string fromPosition65;
        std::string unknown;
    } cases[] = {
        {"2 2", "Unknown Param 65\nUnknown Param 66\n"},
        {"2 2 2", "Unknown Param 65\nUnknown Param 66\n"},
        {"2 2 * 2", "Unknown Param 65\nUnknown Param 66\nUnknown Param 67\n"},
    };
    // The field that goes is the one at position 67. In the last case the star at 67 is dropped
    // and the final 2 moves from 68 to 67, hence three unknown numbers in a row.
    for (const auto& [fromPosition65, unknown] : cases)
    {
        std::string values = "1";
        for (int position = 1; position < 65; ++position)
            values += " *";
        testing::internal::CaptureStdout();
        EXPECT_EQ(ParamsFrom("VXAD", values + " " + fromPosition65), (Params{{44, 1}})) << fromPosition65;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), unknown) << fromPosition65;
    }
}

TEST_F(XmlPresets, ThatAlsoHoldInfLinesAreReadAsXmlOnly)
{
    const std::string one = "00,00,00,00,00,00,f0,3f";
    const std::string text =
        "<Bank><Notes>HKR,EffectSettings,GDZARVO20,1,47,44,56,58,10,00,00,00,01,02,07,00,00,00,00,00," + one +
        "\r\nHKLM,SOFTWARE\\Pardo\\VEXO\\Loud,7,0x00010001," + one + "\r\n</Notes>" +
        PresetElement("Xml", "VXAD", "0.5") + "</Bank>";
    // This control shows that both INF readers would accept the lines, so their absence below is
    // due to LoadBuffer choosing XML alone.
    CVexoAudioPresetSet inf;
    ASSERT_TRUE(inf.ReadInfBlobLines(text) && inf.ReadInfValueLines(text)) << "the lines are sound";

    EXPECT_TRUE(set.LoadBuffer(text.data(), text.size(), "File.xml"));
    EXPECT_EQ(NamesOf(set), Names{"Xml"});
    EXPECT_EQ(ParamsOf(PresetAt(set, 0)), (Params{{44, 0.5}}));
}

TEST_F(XmlPresets, ThatDoNotParseChangeOnlyTheErrorText)
{
    EXPECT_FALSE(set.ReadXml("<Bank><Preset></Bank>", ""));
    EXPECT_TRUE(set.GetErrorText().starts_with("Failed to parse XML file")) << set.GetErrorText();
    EXPECT_EQ(NamesOf(set), Names{"Earlier"});
}

TEST_F(XmlPresets, ThatLackARequiredNodeThrow)
{
    for (const std::string required : {" Name", "GenericType", "<PluginName>Vexo</PluginName>", "RealWorld"})
    {
        std::string broken = PresetElement("Broken", "VXAD", "1");
        // The markup stays well formed, so the read fails on the absent node and not in the
        // parser.
        broken.replace(broken.find(required), required.size(), " Other");
        HRESULT thrown = S_OK;
        try
        {
            set.ReadXml("<Bank>" + PresetElement("Whole", "VXAD", "1") + broken + "</Bank>", "");
        }
        catch (const _com_error& error)
        {
            thrown = error.Error();
        }
        EXPECT_EQ(thrown, E_POINTER) << required;
        // Earlier is gone and Whole stays: the read clears the set first, and a throw does not
        // undo the presets already added.
        EXPECT_EQ(NamesOf(set), Names{"Whole"});
    }
}

TEST_F(XmlPresets, CannotBringInAnotherFile)
{
    ComPtr<IXMLDOMDocument> document;
    ASSERT_HRESULT_SUCCEEDED(CreateXmlDocument(document));
    VARIANT_BOOL resolves = VARIANT_TRUE;
    EXPECT_HRESULT_SUCCEEDED(document->get_resolveExternals(&resolves));
    EXPECT_EQ(resolves, VARIANT_FALSE);

    // Windows refuses the DTD and Wine accepts it, but neither may read the file.
    const ScratchFolder folder;
    std::string url = "file:///" + folder.Write("Values.txt", "7");
    std::ranges::replace(url, '\\', '/');
    set.ReadXml("<!DOCTYPE Bank [<!ENTITY values SYSTEM '" + url + "'>]><Bank>" +
                    PresetElement("Leak", "VXAD", "&values;") + "</Bank>",
                "");
    // This holds either way: a refused document leaves Earlier, which has a name but no contents,
    // and an accepted one gives Leak without the 7 from the file. The result of ReadXml is
    // therefore not checked.
    EXPECT_TRUE(set.IsEmpty());
}

TEST(XmlPresetsWithoutCom, AreRefusedWithoutAnErrorText)
{
    CVexoAudioPresetSet set;
    set.AddPreset();
    EXPECT_FALSE(set.ReadXml("<Bank/>", ""));
    EXPECT_EQ(set.GetPresetCount(), 1);
    EXPECT_EQ(set.GetErrorText(), "");
}

} // namespace
