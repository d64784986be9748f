// Reads the parameter list, whose form is given in docs/resource-formats.md.
#pragma once

#include "framework/params/ControlParam.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What the names in a parameter list may refer to.
struct ParameterVocabulary
{
    ScaleFunctionsMap scales = StandardScaleFunctions();
    DisplayFunctionsMap displays = StandardDisplayFunctions();
    ParamExtensionFactoryMap extensions = StandardParamExtensions();
};

// A failure leaves the parameters as they were.
ZARVO_API long ReadParameterList(const zvXML::CXMLElement& list, const ParameterVocabulary& vocabulary,
                                 std::vector<sCONTROL_PARAM>& params);

ZARVO_API std::optional<unsigned long> FindParameter(std::span<const sCONTROL_PARAM> params, std::string_view name);
