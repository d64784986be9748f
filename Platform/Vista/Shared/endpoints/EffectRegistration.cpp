#include "Platform/Vista/Shared/endpoints/EffectRegistration.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/endpoints/AudioDevices.h"
#include "Platform/Win32/Handles.h"
#include "Platform/Win32/WideText.h"

namespace
{

// A description is in the user's language, so more than ASCII is folded.
std::wstring LowerCase(const std::string& text)
{
    std::wstring wide = ToWide(text);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return wide;
}

bool Matches(const CMyEndpoint& endpoint, const std::string& match)
{
    return LowerCase(endpoint.GetDescription()).find(LowerCase(match)) != std::wstring::npos ||
           EqualsIgnoreCase(endpoint.GetGuid(), match);
}

// Tries both writes, even when the first fails.
bool ConfigureEndpoint(CMyEndpoint& endpoint, bool enableSysFx, uint32_t modes)
{
    const bool hasModes = *GetProcessingModesPropertyName(endpoint.GetSlotType()) != '\0';
    const bool enabled = !enableSysFx || endpoint.EnableSysFx();
    const bool modesSet = modes == kKeepProcessingModes || !hasModes || endpoint.SetProcessingModes(modes);
    return enabled && modesSet;
}

bool Succeeded(HRESULT result, std::string& error)
{
    if (FAILED(result))
        error = FormatErrorText(result);
    return SUCCEEDED(result);
}

ComPtr<IPropertyStore> OpenPropertyStore(const std::string& id, DWORD access, std::string& error)
{
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDevice> device;
    ComPtr<IPropertyStore> properties;
    if (Succeeded(CreateDeviceEnumerator(enumerator), error) && enumerator &&
        Succeeded(enumerator->GetDevice(ToWide(id, kEndpointCodePage).c_str(), &device), error) && device &&
        Succeeded(device->OpenPropertyStore(access, &properties), error))
        return properties;
    return nullptr;
}

} // namespace

bool InstallEffectOnEndpoints(CMyEndpointList& endpoints, const std::string& match, const char* clsid, bool enableSysFx,
                              uint32_t modes, std::vector<std::string>* changedGuids,
                              std::vector<std::string>* previousClsids)
{
    bool matched = false;
    bool failed = false;
    for (uint32_t index = 0; index < endpoints.Count(); ++index)
    {
        CMyEndpoint& endpoint = *endpoints.GetAt(index);
        if (!Matches(endpoint, match))
            continue;
        matched = true;

        const std::string previousClsid = endpoint.GetApo().clsid;
        if (!endpoint.SetEffectClsid(clsid))
        {
            failed = true;
            continue;
        }
        if (!ConfigureEndpoint(endpoint, enableSysFx, modes))
            failed = true;
        if (changedGuids)
            changedGuids->push_back(endpoint.GetGuid());
        if (previousClsids)
            previousClsids->push_back(previousClsid);
    }
    return matched && !failed;
}

bool SetEndpointPropertyDword(const std::string& id, const PROPERTYKEY& key, uint32_t value, std::string& error)
{
    const ComPtr<IPropertyStore> properties = OpenPropertyStore(id, STGM_WRITE, error);
    PropVariant property;
    property.vt = VT_UI4;
    property.ulVal = value;
    return properties && Succeeded(properties->SetValue(key, property), error) &&
           Succeeded(properties->Commit(), error);
}

bool GetEndpointPropertyDword(const std::string& id, const PROPERTYKEY& key, uint32_t* value, std::string& error)
{
    const ComPtr<IPropertyStore> properties = OpenPropertyStore(id, STGM_READ, error);
    PropVariant property;
    if (!value || !properties || !Succeeded(properties->GetValue(key, &property), error) || property.vt != VT_UI4)
        return false;
    *value = property.ulVal;
    return true;
}

std::string FormatErrorText(HRESULT code)
{
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    UniqueLocal<char> message;
    if (!FormatMessageA(kFlags, nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                        reinterpret_cast<char*>(message.Put()), 0, nullptr))
        return {};
    return FormatText("Error code = %d, Error description : %s", static_cast<int>(code), message.Get());
}
