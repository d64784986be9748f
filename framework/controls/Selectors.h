// Controls that are a row of equal cells, of which the chosen one is filled with the colour of the text.
#pragma once

#include "framework/controls/Control.h"

// The cells divide the parameter's scale.
class ZARVO_API CRadioButton_X : public cControl_X
{
public:
    explicit CRadioButton_X(CStandardGUI_X* gui);
    CRadioButton_X(const CRadioButton_X&);
    CRadioButton_X& operator=(const CRadioButton_X&);
    ~CRadioButton_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void Move(int dx, int dy) override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    void UpdatePointerSelf(unsigned long registration) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseUpSelf(ZCEventData* event) override;

private:
    double m_reservedNumbers[2] = {};
    int32_t m_count = 2;
    uint32_t m_reservedWords[3] = {};
    ZURect<short> m_chosenCell;
};

// Chooses the left channel (0), the right one (1) or both.
class ZARVO_API CLRB_X : public cControl_X
{
public:
    explicit CLRB_X(CStandardGUI_X* gui);
    CLRB_X(const CLRB_X&);
    CLRB_X& operator=(const CLRB_X&);
    ~CLRB_X() override;

    long FinishCreateSelf() override;
    zvXML::CXMLElement* WriteToXMLSelf(zvXML::CXMLElement* element, cALGORITHM* algorithm) const override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void Move(int dx, int dy) override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(ZCEventData* event, double dx, double dy, ZURect<double>* travel) override;

    ZARVO_API short GetCurrentChan() const { return m_currentChannel; }
    ZARVO_API bool AreBothChannelsLinked() const { return m_channelsLinked != 0; }

private:
    static constexpr int kBothCell = 2;
    static constexpr int kNumCells = 3;

    struct ChannelRecord
    {
        uint32_t reserved;
    };

    void LayOutCells();

    int16_t m_currentChannel = 0;
    int16_t m_channelsLinked = 0;
    uint32_t m_reservedWords[2] = {};
    ZURect<short> m_cells[kNumCells];
    CZVImage m_reservedImages[6];
    CZVImage m_moreReservedImages[3];
    std::vector<ChannelRecord> m_reservedChannels;
};

// Selects one of its fields, or all of them.
class ZARVO_API X_CMultiField : public cControl_X
{
public:
    explicit X_CMultiField(CStandardGUI_X* gui);
    X_CMultiField(const X_CMultiField&);
    X_CMultiField& operator=(const X_CMultiField&);
    ~X_CMultiField() override;

    void SetSelectionSelf() override;
    long FinishCreateSelf() override;
    void ReadFromXMLSelf(const zvXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& graphics) override;
    BUFFER_HEADER* MouseDownSelf(ZCEventData* event, ZURect<double>* travel, bool& handled) override;
    BUFFER_HEADER* KeySelf(ZCEventData* event, bool& handled) override;

protected:
    ZARVO_API bool AreAllFieldsSelected() const { return m_selectedField == CountFields(); }

private:
    int32_t CountFields() const { return static_cast<int32_t>(m_fields.size()); }
    void SelectField(int field);

    uint8_t m_reservedBytes[2] = {};
    CZVImage m_reservedImage;
    ZCRGBAColor m_reservedColour;
    std::string m_reservedText;
    std::vector<int32_t> m_fields;
    int32_t m_selectedField = 0;
    uint32_t m_reservedWord = 0;
};
