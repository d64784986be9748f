// How a control looks in each of its states.
#pragma once

#include "framework/graphics/Image.h"

#include <array>

// In the order of an image's frames.
enum class ControlState
{
    Normal,
    Hover,
    Pressed,
    Disabled
};

// Transparent in every state unless told otherwise.
class StateColours
{
public:
    StateColours() : StateColours(kTransparent) {}
    // Dims the colour for the disabled state.
    StateColours(ZCRGBAColor colour);
    StateColours(ZCRGBAColor normal, ZCRGBAColor hover, ZCRGBAColor pressed, ZCRGBAColor disabled);

    ZCRGBAColor operator[](ControlState state) const { return m_colours[static_cast<size_t>(state)]; }

private:
    std::array<ZCRGBAColor, 4> m_colours;
};

struct ControlLook
{
    StateColours fill;
    StateColours outline;
    StateColours text{kWhite};
};

// Picks the frame for the state from a strip of 1, 2 (off, on), 4 (the states) or 8 (the states off, then on), and dims
// it where the strip has no disabled frame.
void DrawStateFrame(CGraphicManagerAbs& graphics, const CZVImage& image, ZCPoint<short> position, ControlState state,
                    bool on = false);
