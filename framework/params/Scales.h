// The scales that turn a control's state into a real-world value and back, and the functions that show a value.
//
// A toggle's states are 0, 1, 2 and so on; the states of every other scale run from 0 to kFullScaleState.
// The converters do not clamp, so that a curve can leave its graph.
#pragma once

#include "framework/core/Export.h"

#include <map>
#include <string>
#include <vector>

constexpr double kFullScaleState = 1000.0;

struct ZARVO_API sSCALE_INFO
{
    sSCALE_INFO();
    sSCALE_INFO(const sSCALE_INFO&);
    sSCALE_INFO& operator=(const sSCALE_INFO&);
    ~sSCALE_INFO();

    double minimum = 0.0;
    double maximum = 0.0;
    double resolution = 0.0; // The smallest change of the value; for a toggle, the number of its states.
    double minState = 0.0;
    double maxState = 0.0;
    std::vector<double> reservedTables[2];
};

using ScaleFunction = double (*)(double, sSCALE_INFO*);

struct sUserScaleFunctions
{
    ScaleFunction stateToRealWorld = nullptr;
    ScaleFunction realWorldToState = nullptr;
};

using DisplayFunction = void (*)(double state, double realWorld, std::string& text);
using MouseDeltaFunction = double (*)(double);

using ScaleFunctionsMap = std::map<std::string, sUserScaleFunctions>;
using DisplayFunctionsMap = std::map<std::string, DisplayFunction>;
using MouseDeltaFunctionsMap = std::map<std::string, MouseDeltaFunction>;

constexpr char kLinearScale[] = "linear";
constexpr char kLogarithmicScale[] = "logarithmic";
constexpr char kToggleScale[] = "toggle";

ZARVO_API ScaleFunctionsMap StandardScaleFunctions();
ZARVO_API DisplayFunctionsMap StandardDisplayFunctions();
