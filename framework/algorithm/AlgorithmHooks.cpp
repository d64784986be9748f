// What the hooks do in an algorithm that does not override them.
#include "framework/algorithm/Algorithm.h"

void cALGORITHM::SetBypassSelf() {}

void cALGORITHM::SetBypassCoefsSelf() {}

long cALGORITHM::MidiProcessInputSelf(zvMIDI::ZarvoMidiEvent&, bool&)
{
    return kNoErr;
}

long cALGORITHM::TransportChangeSelf(bool, bool, long, long)
{
    return kNoErr;
}

void cALGORITHM::CopySetupSelf(long, long) {}

void cALGORITHM::FinishCreateSelf() {}

long cALGORITHM::ChangeSampleRateSelf()
{
    return kNoErr;
}

long cALGORITHM::InitDataSelf()
{
    return kNoErr;
}

void cALGORITHM::InitProcessCodeSelf() {}

void cALGORITHM::ActivatePluginSpecificToolBarSelf(std::string&) {}

long cALGORITHM::ReceiveMessageSelf(char*, ZCFourCC)
{
    return kNoErr;
}

void cALGORITHM::ChangeStreamOutInSizeSelf(long*) {}

void cALGORITHM::PreScanSelf(char*, long, long, char*, char*, char*, char*) {}

void cALGORITHM::SetTimeCodeDataSelf(sZarvoTimeCodeType*) {}

void cALGORITHM::SetTrimModeRatioSelf(double) {}

void cALGORITHM::SetTempoSelf() {}

BUFFER_HEADER* cALGORITHM::DragParamSelf(unsigned long, double)
{
    return nullptr;
}

long cALGORITHM::PrepareMouseDeltaFunctionsMapSelf(MouseDeltaFunctionsMap&)
{
    return kNoErr;
}

long cALGORITHM::PrepareScaleFunctionsMapSelf(ScaleFunctionsMap&)
{
    return kNoErr;
}

long cALGORITHM::PrepareDrawClassFactoryMapSelf(DrawClassFactoryMap&)
{
    return kNoErr;
}

long cALGORITHM::PrepareDisplayFunctionsMapSelf(DisplayFunctionsMap&)
{
    return kNoErr;
}

long cALGORITHM::PrepareParamExtensionFactoryMapSelf(ParamExtensionFactoryMap&)
{
    return kNoErr;
}

void cALGORITHM::DisposeSelf() {}

void cALGORITHM::ReadMeterSelf(unsigned long, ZCParamExtensionMeter*, double&) {}

EReplyFromPresetFilter cALGORITHM::QueryPresetFilter(EQueryPresetFilter query, std::string* name, CPresetInfo* preset,
                                                     long index)
{
    return QueryPresetFilterSelf(query, name, preset, index);
}

EReplyFromPresetFilter cALGORITHM::QueryPresetFilterSelf(EQueryPresetFilter, std::string*, CPresetInfo*, long)
{
    return EReplyFromPresetFilter::Accept;
}

long cALGORITHM::GetPluginDynamicFactoryPresetsDirectories(std::vector<ZCDynamicFactoryPreset>&)
{
    return kErrFailed;
}

long cALGORITHM::LoadFromPresetSelf(zvXML::CXMLElement&, EPluginSetup)
{
    return kNoErr;
}

long cALGORITHM::LoadFromPresetSelf(CPresetInfo*, EPluginSetup)
{
    return kNoErr;
}

long cALGORITHM::SaveToPresetSelf(zvXML::CXMLElement&, EPluginSetup)
{
    return kNoErr;
}

long cALGORITHM::SaveToPresetSelf(CPresetInfo*, EPluginSetup)
{
    return kNoErr;
}

void cALGORITHM::GetMidiPortName(std::string& name)
{
    name.clear();
}

long cALGORITHM::DefaultGUIFinishCreateSelf(CStandardGUI_X*)
{
    return kNoErr;
}

long cALGORITHM::SetProcessActiveSelf(long)
{
    return kNoErr;
}

long cALGORITHM::InitDefaultGUISelf(CStandardGUI_X*)
{
    return kNoErr;
}

long cALGORITHM::DestroyDefaultGUISelf(CStandardGUI_X*)
{
    return kNoErr;
}

cControl_X* cALGORITHM::CreateSpecificControls(CStandardGUI_X*, std::string&)
{
    return nullptr;
}

long cALGORITHM::GetSessionChunk(std::string&, bool)
{
    return kNoErr;
}

long cALGORITHM::SetSessionChunk(char*)
{
    return kNoErr;
}

long cALGORITHM::DisplayMessageSelf(const std::string&)
{
    return kNoErr;
}
