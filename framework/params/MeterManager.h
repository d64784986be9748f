// The meters of one algorithm. The manager paces them; its listener knows where the readings come from.
#pragma once

#include "framework/params/ParamExtension.h"

#include <cstdint>
#include <optional>
#include <vector>

// It owns neither the extensions nor the listener, and a copy shares them.
// A meter index out of range gives kErrOutOfRange and changes nothing.
class ZARVO_API ZCMeterManager
{
public:
    static constexpr unsigned long kNoMeter = 0xFFFFFFFF;

    struct sMeter
    {
        ZCParamExtensionMeter* extension;
        unsigned long paramIndex;
    };

    class ZARVO_API Listener
    {
    public:
        Listener();
        Listener(const Listener&);
        Listener& operator=(const Listener&);

        virtual void UpdateMeterDisplay(unsigned long meterIndex, ZCParamExtensionMeter* meter);

        // Feeds each meter's SetValueFromProcess; with reset, leaves the read-reset value in its slot.
        virtual void ReadMeters(sMeter* meters, unsigned long count, bool reset);
        virtual void Meters_ExecuteTrim(double decibels);
        virtual ~Listener();
    };

    explicit ZCMeterManager(Listener* listener = nullptr);
    ZCMeterManager(const ZCMeterManager&);
    ZCMeterManager& operator=(const ZCMeterManager&);
    ~ZCMeterManager();

    void SetMeters(std::vector<sMeter> meters);
    unsigned long GetNumMeters() const;
    double AutoTrimGet() const;

    // Null for no such meter.
    const sMeter* GetMeter(unsigned long meterIndex) const;

    // kNoMeter when the parameter is not a meter.
    unsigned long GetMeterIndex(unsigned long paramIndex) const;
    long SetMeterReadOffset(unsigned long meterIndex, unsigned long offset);

    // The last reading as a linear gain, and 1 or 0 for the clip indicator. Either pointer may be null.
    long GetMeterValue(unsigned long meterIndex, double* value, long* clipped) const;
    long GetMeterInfo(unsigned long meterIndex, ZarvoMeterInfo& info) const;

    long ResetClip(unsigned long meterIndex);
    void ResetAllClip();
    void ResetAllPeak();

    // Has the listener read all meters, and then show those that changed.
    long ReadFromDSP();

private:
    void ShowChanges();

    std::vector<sMeter> m_meters;
    double m_autoTrim = 0.0;
    bool m_reservedFlag = false;
    uint32_t m_reservedWord = 0;
    Listener* m_listener;
    std::optional<double> m_lastReadSeconds;
};
