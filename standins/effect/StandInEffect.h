// The effect's side of one channel. It keeps and prints what it is told, and processes no audio.
#pragma once

#include "Platform/Vista/Shared/ipc/APORuntimeData.h"
#include "Platform/Vista/Shared/ipc/InterProcessComm.h"
#include "Platform/Vista/Shared/registry/ApoTypes.h"
#include "standins/effect/LastValue.h"

#include <map>
#include <mutex>
#include <span>
#include <string>

struct EffectOptions
{
    REGSAM registryView = 0;
    DWORD delayMs = 0;
    bool doubleBuffering = true;
    bool listStoredValues = false;
    bool printMessages = true;
};

// Writes one line to standard output at once.
void PrintLine(const std::string& line);

class StandInEffect : private CInterProcessComm
{
public:
    // The events are those of StandInEvents.h, and must outlive the object.
    StandInEffect(EAPOType type, const EffectOptions& options, HANDLE listening, HANDLE stop);
    ~StandInEffect() override;

    // Creates the run-time data block, begins to serve and reads the stored values.
    bool Start();

private:
    void OnMessage() override;
    void ReadStoredValues();
    void Handle(std::span<uint8_t> message);
    void SetValue(uint32_t id, double value);
    void Report(const std::string& text) const;

    EAPOType m_type;
    std::string m_name;
    EffectOptions m_options;
    HANDLE m_listening;
    HANDLE m_stop;
    CAPORuntimeData m_runtimeData;
    CNamedSharedMemory m_lastValue = OpenLastValueBlock(m_name);
    std::mutex m_valuesMutex;
    std::map<uint32_t, double> m_values;
    uint32_t m_messagesReceived = 0;
    uint32_t m_valuesReceived = 0;
    uint32_t m_chunksReceived = 0;
};
