// The ids, names and addresses that belong to this edition of the product. Its panels are listed with the GUI types.
#pragma once

#include <cstdint>

namespace edition
{

// The effects' class ids. Of an effect's several classes, the last is the one that is installed.
inline constexpr const char* kRenderAClsids[] = {
    "{72AE1607-39CA-4E03-8424-C9FCC89C6510}", "{D028D943-74C1-4030-8952-CC1D11FA2608}",
    "{DFAF6352-B2A8-441C-944F-27973444AEAC}", "{1B47B514-E9AF-427F-A610-98A63485FEE4}",
    "{3266137B-472E-450C-A190-9936AE235F74}", "{125584FC-C1DF-4600-B8AC-3CC88A9EF5AF}",
    "{0D6F2DF1-B814-42F2-AB3A-198F512E6026}",
};
inline constexpr const char* kRenderBClsids[] = {
    "{4342C011-BD29-461C-BDCF-F6424093A5D8}", "{496E0B24-0352-4FB9-8346-A0C296262010}",
    "{F9AD0607-BA15-4D79-9011-0BC5C3258FD5}", "{5569ABA7-3CFD-4461-9303-F3ABD3C7AF72}",
    "{1304C192-6B3F-4A28-A24D-EAA4BA1A052D}",
};
inline constexpr const char* kRenderDockAClsids[] = {
    "{B231356B-EFE7-4083-9E53-FC5A558CD259}",
    "{DA51DE2A-BC93-4992-921A-D7FFDC6BD132}",
    "{49839AAE-9B18-4E1A-A13B-AAACC91BEC62}",
};
inline constexpr const char* kRenderDockBClsids[] = {
    "{DAFE08DA-CE4C-4D95-B67E-C286886D5A57}",
    "{7416E576-BF51-4EDF-9F8F-D744CBEF1ED2}",
    "{8F6A1AD9-5FF6-457D-ADE1-D991AFDF661C}",
};
inline constexpr char kVolumeRenderClsid[] = "{704A2DDB-07F9-4FEE-8758-7129D676105B}";
inline constexpr const char* kVoiceAClsids[] = {
    "{BC3F8C60-0CB3-44E5-92F5-76ACF3B4330C}", "{74BDC888-FE8E-4BA9-9289-F9F7217A75BA}",
    "{B50DBC58-EE58-4141-AAA4-9760976FA627}", "{4EC7B130-41B5-46B3-B541-6D81B66A94AD}",
    "{C253788A-071A-4FEB-9815-29F7C6F7B530}",
};
inline constexpr char kVoiceBClsid[] = "{B8D715FA-5B8C-40A4-BBFE-0263118896F2}";
inline constexpr const char* kVoicePssClsids[] = {
    "{6D956060-F967-4C77-BB03-F87F7715ADB4}",
    "{3AFFFB41-DC08-406B-996C-E1D90C10D174}",
};
inline constexpr const char* kVoiceDockAClsids[] = {
    "{72D47894-BC26-4B75-BEB3-D503A471275F}",
    "{B8C9EA30-EFB7-4306-89E5-E811062C489D}",
    "{80270CA5-8199-4968-B622-1A0B87ED8971}",
};
inline constexpr char kVoiceDockBClsid[] = "{45267EE6-5A3E-4323-8A48-1432E1C50F4A}";
inline constexpr char kSpeechClsid[] = "{9F83C6B9-51E9-4186-8B0F-F01A5EA49C3A}";
// Further classes of the product, which the control API does not drive.
inline constexpr const char* kUntypedClsids[] = {
    "{F1E20473-3439-427F-B24C-46357F11BCA8}", "{93E30843-2A5E-4179-877C-9E0DBD2E2FF4}",
    "{301EAFD1-6A69-4810-9BD3-473AFB958E44}", "{F75D1733-E920-419A-AF80-B5CEE5456E1C}",
    "{74B8670E-F1A7-4A59-B808-C83C36C7B83A}",
};

// The endpoint properties in which the codec's driver marks its devices, and the one that says the effect is on.
inline constexpr char kVendorMarkGuid[] = "{E1F795CD-0CE1-4C26-BF84-9A800628CBB5}";
inline constexpr char kVendorCaptureGuid[] = "{70B33DED-680D-4886-853B-25A2F0D4CE61}";
inline constexpr char kEffectOnGuid[] = "{e26ea6f2-b096-4ebe-8808-22774be02d8e}";

// The name of the registered window message that the codec vendor's panel listens for.
inline constexpr char kVendorPanelMessage[] = "{0712FE5D-88FB-4E0C-AC82-CC7932012593}";

struct NamedId
{
    int32_t id;
    const char* name;
};

// The computer maker that this edition is for, and the makers and codec vendors that it can name.
inline constexpr int32_t kMakerId = 3;
inline constexpr NamedId kComputerMakers[] = {{kMakerId, "Tamsk"}};
inline constexpr NamedId kCodecVendors[] = {{0, "Pardo"}, {1, "Gedro"}, {2, "Tovar"}, {3, "Valdt Labs"}};

// While one of these records, a codec vendor's client may switch to the voice-call sub-presets.
inline constexpr const wchar_t* kVoiceCallPrograms[] = {L"Skype.exe", L"communicator.exe"};

// The product's web page. While it is empty, the logo opens nothing.
inline constexpr char kWebAddress[] = "";

} // namespace edition
