#include "framework/controls/Look.h"

namespace
{

constexpr double kDisabledOpacity = 0.4;
constexpr int kNumStates = 4;

} // namespace

StateColours::StateColours(ZCRGBAColor colour)
    : StateColours(colour, colour, colour, WithOpacity(colour, kDisabledOpacity))
{
}

StateColours::StateColours(ZCRGBAColor normal, ZCRGBAColor hover, ZCRGBAColor pressed, ZCRGBAColor disabled)
    : m_colours{normal, hover, pressed, disabled}
{
}

void DrawStateFrame(CGraphicManagerAbs& graphics, const CZVImage& image, ZCPoint<short> position, ControlState state,
                    bool on)
{
    const bool hasStates = image.GetNumFrames() >= kNumStates;
    const int framesPerValue = hasStates ? kNumStates : 1;
    const int first = on && image.GetNumFrames() > framesPerValue ? framesPerValue : 0;
    if (hasStates)
        image.DrawFrame(graphics, position, first + static_cast<int>(state), 1.0);
    else
        image.DrawFrame(graphics, position, first, state == ControlState::Disabled ? kDisabledOpacity : 1.0);
}
