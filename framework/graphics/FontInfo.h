// How a text is set: its font, its alignment and what happens when it is too long.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <string>

enum class ETextJustification
{
    Left,
    Centre,
    Right
};

// Where something of the given width starts within a box.
constexpr int AlignedOffset(int width, int boxWidth, ETextJustification justification)
{
    if (justification == ETextJustification::Left)
        return 0;
    return justification == ETextJustification::Centre ? (boxWidth - width) / 2 : boxWidth - width;
}

enum class ETruncationTextMode
{
    None,
    End
};

class ZARVO_API ZCFontInfo
{
public:
    static constexpr int32_t kNormalWeight = 400;

    ZCFontInfo();
    ZCFontInfo(const ZCFontInfo&);
    ZCFontInfo& operator=(const ZCFontInfo&);
    virtual ~ZCFontInfo();

    // The em, in pixels.
    int16_t size = 12;
    // Separated by commas; the first that is installed is used.
    std::string families = "Segoe UI, Liberation Sans, Arial";
    int32_t weight = kNormalWeight;
    uint16_t reserved1 = 0;
    uint32_t reserved2[2] = {};
};
