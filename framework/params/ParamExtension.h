// Extensions add behaviour to a parameter; the meter extensions make it a level meter.
#pragma once

#include "framework/xml/XMLable.h"

#include <cstdint>
#include <map>
#include <string>

class ZARVO_API ZCParamExtension : public CXMLable
{
public:
    class ZARVO_API Data
    {
    public:
        Data();
        Data(const Data&);
        virtual ~Data();
        virtual void Reset() = 0;

    protected:
        Data& operator=(const Data&);
    };

    ZCParamExtension();
    ZCParamExtension(const ZCParamExtension&);
    ~ZCParamExtension() override;

    // The caller owns the copy.
    virtual ZCParamExtension* CreateCopy() const = 0;

    // The extension never owns its data: a copy shares it, and an assignment leaves it alone.
    virtual void SetDataPtr(Data* data);
    virtual Data* GetDataPtr() const;

    // New data that the caller owns, or null when the extension needs none.
    virtual Data* CreateData() const;

protected:
    ZCParamExtension& operator=(const ZCParamExtension&);

private:
    Data* m_data = nullptr;
};

// A factory's caller owns what it makes.
using ParamExtensionFactoryMap = std::map<std::string, ZCParamExtension* (*)()>;

ZARVO_API ParamExtensionFactoryMap StandardParamExtensions();

enum class EMeterOrientation : int32_t
{
    BottomLeft,
    TopRight
};
enum class EMeterType : int32_t
{
    Output,
    Input,
    Attenuation
};

struct ZarvoMeterInfo
{
    EMeterOrientation orientation = EMeterOrientation::BottomLeft;
    EMeterType type = EMeterType::Output;
    bool hasClippingIndicator = false;
    double clipLevel = 0.0;
};

// Levels are linear gains, 1 being full scale. The level shown rises at once and falls gradually, except
// that silence shows at once. Its peak is held for kPeakHoldSeconds.
class ZARVO_API ZCParamExtensionMeter : public ZCParamExtension
{
public:
    static constexpr double kPeakHoldSeconds = 1.5;
    static constexpr double kFallDbPerSecond = 40.0;

    ZCParamExtensionMeter();
    ZCParamExtensionMeter(const ZCParamExtensionMeter&);
    ZCParamExtensionMeter& operator=(const ZCParamExtensionMeter&);
    ~ZCParamExtensionMeter() override;

    void ReadFromXML(const zvXML::CXMLElement* element) override;
    zvXML::CXMLElement* WriteToXML(zvXML::CXMLElement* element) const override;
    ZCParamExtension* CreateCopy() const override;

    virtual ZarvoMeterInfo GetMeterInfo() const;

    // Sets and gets the level shown.
    virtual void SetValue(double level);
    virtual double GetStateValue() const;

    // Takes a reading. One that is not legal, as the read-reset value, means that there is nothing new.
    virtual void SetValueFromProcess(double reading);
    virtual void SetPeakValue(double level);
    virtual bool IsLegalValue(double reading) const;
    virtual void Smooth(double& level);

    // Tells the meter how much time has passed; it reads no clock of its own.
    void Elapse(double seconds);

    // The last legal reading, as it was before smoothing.
    double GetReading() const;
    double GetPeakValue() const;
    bool IsClipped() const;

    // Back to silence. A clip stays lit until it is reset.
    void ResetValue();
    void ResetPeak();
    void ResetClip();

    // What the reader leaves in the meter's slot, so that it can tell a new reading from none.
    double GetReadResetValue(bool native) const;

    bool NeedsRefresh() const;
    void SetRefresh();
    void ClearRefresh();
    bool HasClippingIndicator() const;
    bool DoesResetMeterState() const;
    void SetGainMultiplier(double multiplier);

    // The slot that the meter is read from.
    unsigned long GetStateOffset() const;
    void SetStateOffset(unsigned long offset);

protected:
    EMeterOrientation m_orientation = EMeterOrientation::BottomLeft;
    EMeterType m_type = EMeterType::Output;
    bool m_clipped = false;
    bool m_hasClippingIndicator = false;
    double m_reading = 0.0;
    double m_level = 0.0;
    double m_peak = 0.0;
    bool m_resetsMeterState = false;
    double m_nativeReadResetValue = -1.0;
    double m_dspReadResetValue = 0.0;
    bool m_needsRefresh = false;
    unsigned long m_stateOffset = 0;
    double m_secondsSinceReading = 0.0;
    double m_gainMultiplier = 1.0;
    double m_secondsSincePeak = 0.0;
    double m_reserved[6] = {};
};

// Lights its clip indicator when the level reaches the clip level.
class ZARVO_API ZCParamExtensionMeterWithClip : public ZCParamExtensionMeter
{
public:
    ZCParamExtensionMeterWithClip();
    ZCParamExtensionMeterWithClip(const ZCParamExtensionMeterWithClip&);
    ZCParamExtensionMeterWithClip& operator=(const ZCParamExtensionMeterWithClip&);
    ~ZCParamExtensionMeterWithClip() override;

    void ReadFromXML(const zvXML::CXMLElement* element) override;
    ZCParamExtension* CreateCopy() const override;
    ZarvoMeterInfo GetMeterInfo() const override;
    void SetValue(double level) override;

private:
    uint32_t m_reservedWord = 0;
    double m_clipLevel = 1.0;
};

// Shows a gain reduction, so a reading above 1 is not legal.
class ZARVO_API ZCParamExtensionAttenuationMeter : public ZCParamExtensionMeter
{
public:
    ZCParamExtensionAttenuationMeter();
    ZCParamExtensionAttenuationMeter(const ZCParamExtensionAttenuationMeter&);
    ZCParamExtensionAttenuationMeter& operator=(const ZCParamExtensionAttenuationMeter&);
    ~ZCParamExtensionAttenuationMeter() override;

    ZCParamExtension* CreateCopy() const override;
    bool IsLegalValue(double reading) const override;
};
