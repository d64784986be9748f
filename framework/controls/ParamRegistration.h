// What ties a control to one parameter.
#pragma once

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

class cALGORITHM;
class ZCStaticText;
struct sCONTROL_PARAM;

struct ZARVO_API ZCRegisterInfo
{
    ZCRegisterInfo();
    ZCRegisterInfo(const ZCRegisterInfo&);
    ZCRegisterInfo& operator=(const ZCRegisterInfo&);

    uint32_t reserved1[2] = {};
    uint8_t reserved2[4] = {};
};

// A copy shares the text windows, which end with the last registration that has them.
class ZARVO_API ZCParamRegistrationData
{
public:
    explicit ZCParamRegistrationData(cALGORITHM* algorithm = nullptr, unsigned long paramId = 0);
    ZCParamRegistrationData(const ZCParamRegistrationData&);
    ZCParamRegistrationData& operator=(const ZCParamRegistrationData&);
    ~ZCParamRegistrationData();

    cALGORITHM* GetAlg() const { return m_algorithm; }
    // Null without an algorithm.
    sCONTROL_PARAM* GetParam() const;

    ZARVO_API unsigned long GetParamID() const { return m_paramId; }
    ZARVO_API bool IsRegisteredToUpdateController() const { return m_updatesController; }
    ZARVO_API double GetFixedState() const { return m_fixedState; }
    ZARVO_API void SetFixedState(double state) { m_fixedState = state; }
    ZARVO_API ZURect<short> GetImageRect() const { return m_imageRect; }
    ZARVO_API void SetImageRect(ZURect<short> rect) { m_imageRect = rect; }
    ZARVO_API bool HasImageWin() const { return !m_imageRect.IsEmpty(); }
    ZARVO_API ZCRegisterInfo& GetRegisterInfo() { return m_info; }

    // The label window shows the parameter's label; a control with a caption of its own has none.
    ZARVO_API ZCStaticText* GetLabelWin() const { return m_labelWin; }
    ZARVO_API ZCStaticText* GetUnitsWin() const { return m_unitsWin; }
    ZARVO_API ZCStaticText* GetValueWin() const { return m_valueWin; }
    // Takes the text over.
    void SetLabelWin(ZCStaticText* text);
    void ShareLabelWin(std::shared_ptr<ZCStaticText> text);
    void ShareValueWin(std::shared_ptr<ZCStaticText> text);

    // The parameter's state as a fraction of its scale, as of the last Follow.
    double GetShownPosition() const { return m_shownPosition; }
    // Catches up with the parameter's state and label; true when the position changed.
    bool Follow();

private:
    cALGORITHM* m_algorithm;
    double m_shownPosition = 0;
    double m_reserved1 = 0;
    unsigned long m_paramId;
    bool m_updatesController;
    double m_fixedState = 0;
    ZURect<short> m_imageRect;
    ZCRegisterInfo m_info;
    ZCStaticText* m_labelWin = nullptr;
    ZCStaticText* m_unitsWin = nullptr;
    ZCStaticText* m_valueWin = nullptr;
    uint32_t m_reserved2 = 0;

    std::shared_ptr<ZCStaticText> m_labelOwner;
    std::shared_ptr<ZCStaticText> m_valueOwner;
    std::string m_shownLabel;
};
