// The record of one parameter. For each of the two setups it holds a state, which is a position on the
// parameter's scale, and a real-world value in the parameter's own unit.
#pragma once

#include "framework/core/Geometry.h"
#include "framework/core/ValueTypes.h"
#include "framework/params/ParamExtension.h"
#include "framework/params/Scales.h"
#include "framework/xml/XMLElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class cControl_X;
class ZCGraphData;

// Unscoped, because it indexes the per-setup arrays.
enum EPluginSetup : int
{
    kAllSetups = -1,
    kSetupA = 0,
    kSetupB = 1
};
constexpr int kNumSetups = 2;
constexpr EPluginSetup kSetups[kNumSetups] = {kSetupA, kSetupB};

constexpr bool IsValidSetup(EPluginSetup setup)
{
    return setup == kSetupA || setup == kSetupB;
}

enum class EParamType
{
    Plain,
    Toggle,
    Continuous,
    Graph,
    Meter
};

// Bits of sCONTROL_PARAM::flags. Either keeps a parameter out of presets, chunks, setup buffers and undo.
constexpr unsigned long kParamNotSavable = 0x04;
constexpr unsigned long kParamDontSaveToPreset = 0x20;

// Values of sCONTROL_PARAM::updateState.
constexpr long kParamUnchanged = 0;
constexpr long kParamChanged = 3;

struct ParamValue
{
    double state;
    double realWorld;

    bool operator==(const ParamValue&) const = default;
};

// A setup given to a member must be a valid one. A copy shares the extension and the graph data.
struct ZARVO_API sCONTROL_PARAM
{
    sCONTROL_PARAM();
    sCONTROL_PARAM(const sCONTROL_PARAM&);
    sCONTROL_PARAM& operator=(const sCONTROL_PARAM&);
    ~sCONTROL_PARAM();

    bool HasScale() const;

    // Without a scale these two answer 0.
    double StateToRealWorld(double stateValue) const;
    double RealWorldToState(double value) const;

    // Whether the value is a number within the scale's limits.
    bool ValidateRealWorld(double value) const;

    // The scale's state that lies nearest.
    double NearestState(double stateValue) const;

    // A state and its value, both kept within the scale. Without a scale the two are the same number.
    ParamValue ValueFromState(double stateValue) const;
    ParamValue ValueFromRealWorld(double value) const;
    ParamValue WithinScale(ParamValue value) const;

    // Setting marks the parameter changed.
    ParamValue GetValue(EPluginSetup setup) const;
    void SetValue(ParamValue value, EPluginSetup setup);

    // A state as a fraction of the scale, kept within 0 and 1.
    double NormalizeState(double stateValue) const;
    double GetNormalizedState(EPluginSetup setup) const;

    void SetRealWorldAndUpdate(double value, EPluginSetup setup);

    // Keeps a real-world value that already belongs to the state.
    double UpdateRealWorldFromState(EPluginSetup setup);
    double UpdateStateFromRealWorld(EPluginSetup setup);

    // Installs a scale. The parameter's values stay as they are, here and in SetScaleToggle.
    void SetScale(const std::string& scaleName, sUserScaleFunctions functions, double minimum, double maximum,
                  double resolution);

    // Makes the parameter a choice among the values 0 to count - 1.
    void SetScaleToggle(long count);

    // Without a display function the text stays as it was.
    void UpdateValueString(EPluginSetup setup);
    void TranslateValueString(double stateValue, std::string& text) const;
    void GetValueString(std::string& text) const;
    void SetDisplayFunc(DisplayFunction function);

    // Both mark the parameter changed.
    void SetLabelString(const std::string& text);
    void UpdateDisabledMode(bool disabled, EPluginSetup setup);

    long GetDisabledMode(EPluginSetup setup) const;
    long GetCurrentImageIndex() const;
    void SetCurrentImage(long index);
    long GetNumStates() const;
    double GetStateStep() const;
    std::string& GetScaleType();
    EParamType GetType() const;
    TBitVector<unsigned long> GetFlags() const;
    bool IsSavable() const;

    // The graph as bytes, and as the points that they make up: x and y are both states. Empty without a graph.
    std::vector<uint8_t>::iterator GetGraph(EPluginSetup setup);
    unsigned long GetGraphSize(EPluginSetup setup) const;
    std::span<ZCPoint<short>> GetGraphPoints(EPluginSetup setup);
    std::span<const ZCPoint<short>> GetGraphPoints(EPluginSetup setup) const;

    // Null unless the parameter is a meter. A meter's real-world value is its level in decibels.
    ZCParamExtensionMeter* GetMeter() const;

    // The state of a meter's held peak.
    double GetPeakState() const;
    double GetNormalizedPeak() const;

    long disabledMode[kNumSetups] = {};
    std::string name;
    double state[kNumSetups] = {};
    double realWorld[kNumSetups] = {};
    double defaultState = 0.0;
    double defaultRealWorld = 0.0;
    EParamType type = EParamType::Plain;
    TBitVector<unsigned long> flags;
    mutable sSCALE_INFO scaleInfo; // The converters take it by a non-const pointer.
    std::string valueString;
    long updateState = kParamUnchanged;
    long currentImageIndex = 0;
    std::string scaleType;
    ScaleFunction stateToRealWorld = nullptr;
    ScaleFunction realWorldToState = nullptr;
    long numStates = 0;
    double stateStep = 0.0;
    DisplayFunction displayFunc = nullptr;
    std::string label;
    std::string units;
    std::vector<uint8_t> graph[kNumSetups];
    std::shared_ptr<ZCParamExtension> extension;
    std::shared_ptr<ZCParamExtension::Data> extensionData;

    // The GUI makes the graph data from the draw class, and keeps the list of the controls that show the parameter.
    std::optional<zvXML::CXMLElement> drawClass;
    std::shared_ptr<ZCGraphData> graphData;
    std::vector<cControl_X*> controls;

    // A state outside the scale then reaches HandleParamChange as it is, and the handler puts a valid one back.
    bool handlerChecksState = false;
};
