#include "framework/algorithm/AlgorithmListener.h"

ZCAlgorithmListener::ZCAlgorithmListener() = default;
ZCAlgorithmListener::ZCAlgorithmListener(const ZCAlgorithmListener&) = default;
ZCAlgorithmListener& ZCAlgorithmListener::operator=(const ZCAlgorithmListener&) = default;

void ZCAlgorithmListener::PresetLoaded() {}

void ZCAlgorithmListener::PresetModified(EPluginSetup) {}

void ZCAlgorithmListener::SetupTitleChanged(EPluginSetup, const std::string*) {}

void ZCAlgorithmListener::ActiveSetupChanged(EPluginSetup) {}

void ZCAlgorithmBroadcaster::insert(ZCAlgorithmListener* listener)
{
    m_listeners.push_back(listener);
}

void ZCAlgorithmBroadcaster::remove(ZCAlgorithmListener* listener)
{
    m_listeners.remove(listener);
}
