/*
 * Parses the input as XML, reads the resulting tree as a parameter list, and probes the scale of
 * each parameter that has one. Both stages may refuse the input, but must then leave their output
 * as it was.
 */
#include "framework/core/Errors.h"
#include "framework/params/ParameterList.h"
#include "framework/xml/XMLTreeBuilder.h"
#include "fuzz/ExerciseSet.h"

#include <string_view>

namespace
{

// Every value that the scale gives back lies within it.
void ExerciseScale(const sCONTROL_PARAM& param)
{
    const sSCALE_INFO& scale = param.scaleInfo;
    // Probes both ends and beyond: a scale with states 0 to 1000 is asked for -1, 0, 500 and 1001.
    for (const double state : {scale.minState - 1.0, scale.minState, 0.5 * scale.maxState, scale.maxState + 1.0})
    {
        const ParamValue value = param.ValueFromState(state);
        Require(param.WithinScale(value) == value, "a value from a state lies within the scale");
        Require(param.ValueFromRealWorld(value.realWorld).realWorld == value.realWorld, "a value of the scale is kept");
        std::string text;
        param.TranslateValueString(state, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    // The name makes a root that was cleared or replaced by a failed parse differ from its copy.
    zvXML::CXMLElement list{"Untouched"};
    const zvXML::CXMLElement untouched = list;
    const long parsed = zvXML::ParseXML(text, list);
    if (parsed != kNoErr)
    {
        // No other code will do, so running out of memory counts as a broken promise too.
        Require(parsed == kErrMalformedXML, "malformed text says so");
        Require(zvXML::IsSameElement(&list, &untouched), "malformed text leaves the root as it was");
        return 0;
    }
    const zvXML::CXMLElement copy = list;
    Require(zvXML::IsSameElement(&list, &copy), "a copy of a tree is equal to it");

    // One unnamed parameter serves as the marker: a faulty list that cleared, extended or named it
    // would show.
    std::vector<sCONTROL_PARAM> params(1);
    if (ReadParameterList(list, {}, params) != kNoErr)
    {
        Require(params.size() == 1 && params[0].name.empty(), "a faulty list leaves the parameters as they were");
        return 0;
    }
    for (const sCONTROL_PARAM& param : params)
        if (param.HasScale())
            ExerciseScale(param);
    return 0;
}
