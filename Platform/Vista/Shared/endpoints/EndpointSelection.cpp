#include "Platform/Vista/Shared/endpoints/EndpointSelection.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/Edition.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Vista/Shared/endpoints/EndpointKeys.h"
#include "Platform/Vista/Shared/registry/RegistryHelpers.h"
#include "Platform/Vista/Shared/trace/Trace.h"
#include "Platform/Win32/WideText.h"

#include <algorithm>
#include <array>

namespace
{

constexpr uint32_t kInternalRenderMark = 16;
constexpr std::array<uint32_t, 3> kVendorMarks{kInternalRenderMark, 48, 80};
constexpr std::array<uint32_t, 2> kInternalMarks{1, 2};

constexpr int kRenderEffectOnProperty = 6;
constexpr int kCaptureEffectOnProperty = 17;
constexpr uint32_t kEffectOn = 1;

// The fallback's trace line has a fixed origin, so that it reads the same in every build.
constexpr char kTraceSource[] = "EndpointIDStringList";
constexpr int32_t kTraceLine = 644;

constexpr std::array kCaptureKinds{EAPOType::Capture,  EAPOType::VolumeCapture, EAPOType::VoiceA, EAPOType::Speech,
                                   EAPOType::VoicePss, EAPOType::VoiceDockA,    EAPOType::VoiceB, EAPOType::VoiceDockB};

bool IsOneOf(const auto& value, const auto& values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::optional<uint32_t> ReadMark(IPropertyStore* properties, const char* guidText)
{
    PROPERTYKEY key{};
    IIDFromString(ToWide(guidText).c_str(), &key.fmtid);
    return ReadDwordProperty(properties, key);
}

EDataFlow DataFlowOf(const CEndpointIDStringList& list)
{
    return IsOneOf(list.Kind(), kCaptureKinds) ? eCapture : eRender;
}

std::string_view GuidOf(std::string_view endpointId)
{
    const size_t brace = endpointId.rfind('{');
    return brace == std::string_view::npos ? endpointId : endpointId.substr(brace);
}

bool IsEffectSwitchedOn(std::string_view endpointId, EDataFlow flow)
{
    const bool render = flow == eRender;
    const std::string keyPath =
        GetEndpointKeyPath(flow, GuidOf(endpointId)) + (render ? kFxPropertiesSubkey : kPropertiesSubkey);
    const std::string valueName =
        FormatText("%s,%d", edition::kEffectOnGuid, render ? kRenderEffectOnProperty : kCaptureEffectOnProperty);
    uint32_t value = 0;
    return ReadDwordValue(keyPath, valueName.c_str(), &value) && value == kEffectOn;
}

} // namespace

void AddMarkedEndpoints(CEndpointIDStringList& list)
{
    for (const ComPtr<IMMDevice>& device : EnumerateDevices(DataFlowOf(list), DEVICE_STATEMASK_ALL))
    {
        if (IsVendorMarked(OpenProperties(device.Get()).Get()))
            list.Add(GetEndpointId(device.Get()));
    }
}

std::string ChooseEndpoint(const CEndpointIDStringList& list)
{
    for (const auto& [slot, id] : list.Entries())
    {
        if (IsEffectSwitchedOn(id, DataFlowOf(list)))
            return id;
    }
    const std::string internal = FindInternalEndpoint(list);
    return internal.empty() ? list.GetAt(0) : internal;
}

std::string FindInternalEndpoint(const CEndpointIDStringList& list)
{
    const EDataFlow flow = DataFlowOf(list);
    for (const ComPtr<IMMDevice>& device : EnumerateDevices(flow, DEVICE_STATEMASK_ALL))
    {
        const ComPtr<IPropertyStore> properties = OpenProperties(device.Get());
        if (!IsVendorMarked(properties.Get()) || !IsInternalDevice(properties.Get(), flow == eRender))
            continue;
        if (std::string id = GetEndpointId(device.Get()); !id.empty())
        {
            WriteTrace(kTraceWarning, kTraceSource, kTraceLine, nullptr,
                       "Pardo -> Internal device for \"%s\" APO Type is : %s.", flow == eRender ? "Render" : "Capture",
                       id.c_str());
            return id;
        }
    }
    return {};
}

bool IsVendorMarked(IPropertyStore* properties)
{
    return IsOneOf(ReadMark(properties, edition::kVendorMarkGuid), kVendorMarks);
}

bool IsInternalDevice(IPropertyStore* properties, bool render)
{
    const std::optional<uint32_t> mark =
        ReadMark(properties, render ? edition::kVendorMarkGuid : edition::kVendorCaptureGuid);
    return (render && mark == kInternalRenderMark) || IsOneOf(mark, kInternalMarks);
}

bool IsInternalSpeaker(IPropertyStore* properties)
{
    return ReadDwordProperty(properties, PKEY_AudioEndpoint_FormFactor) == uint32_t{Speakers} &&
           ReadMark(properties, edition::kVendorMarkGuid) == kInternalRenderMark;
}

bool ReadDwordValue(const std::string& keyPath, const char* valueName, uint32_t* value)
{
    uint32_t data = 0;
    if (!value || QueryRegistryValue(HKEY_LOCAL_MACHINE, keyPath, kEndpointRegistryView, valueName, &data, sizeof data,
                                     nullptr) != ERROR_SUCCESS)
        return false;
    *value = data;
    return true;
}
