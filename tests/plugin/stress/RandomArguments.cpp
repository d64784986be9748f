#include "tests/plugin/stress/RandomArguments.h"

#include "framework/gui/StandardGUI.h"

#include <cfloat>
#include <cmath>

int32_t RandomArguments::Whole()
{
    const int32_t absurd = m_dice.Pick<int32_t>({-1, -2, INT32_MIN, INT32_MAX, 0x7FFF, 0x8000, 0x10000});
    const uint32_t any = m_dice.Bits();
    return static_cast<int32_t>(m_dice.Pick<uint32_t>(
        {any % 2, any % 10, any % 60, any % 60, any % 60, any % 150, any % 1100, any, 0u + absurd}));
}

double RandomArguments::Real()
{
    const double absurd = m_dice.Pick<double>({NAN, HUGE_VAL, -HUGE_VAL, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -0.0, 1e19});
    return m_dice.Pick<double>({absurd, 1.0 * Whole(), Whole() / 7.0});
}

ZCPoint<short> RandomArguments::Point()
{
    return {static_cast<short>(Whole()), static_cast<short>(Whole())};
}

long RandomArguments::Size()
{
    return m_dice.OneIn(20) ? m_dice.Pick<long>({-1, LONG_MIN, 1 << 20}) : static_cast<long>(m_dice.Below(20));
}

char* RandomArguments::Guarded(const std::string& bytes)
{
    constexpr std::size_t kPage = 4096;
    const std::size_t accessible = (bytes.size() / kPage + 1) * kPage;
    void* const pages = VirtualAlloc(nullptr, accessible + kPage, MEM_RESERVE, PAGE_NOACCESS);
    m_kept.emplace_back(pages, [](void* address) { VirtualFree(address, 0, MEM_RELEASE); });

    char* const copy =
        static_cast<char*>(VirtualAlloc(pages, accessible, MEM_COMMIT, PAGE_READWRITE)) + accessible - bytes.size();
    bytes.copy(copy, bytes.size());
    return copy;
}

char* RandomArguments::Buffer(long size)
{
    return m_dice.OneIn(20) ? nullptr : Guarded(std::string(std::max(size, 0L), '#'));
}

std::string RandomArguments::Damaged(std::string bytes)
{
    std::optional<SetupImage> image = DecodeSetupImage(bytes);
    if (!image)
        return m_dice.Bytes(m_dice.Below(2000));

    std::vector<ParamValue>& values = image->setups.back().values;
    switch (m_dice.Below(7))
    {
    case 0:
        return bytes.substr(0, m_dice.Below(bytes.size()));
    case 1:
        return bytes + m_dice.Bytes(m_dice.Below(100));
    case 2:
        return bytes.replace(m_dice.Below(m_dice.Pick<std::size_t>({24, bytes.size()})), 1, m_dice.Bytes(1));
    case 3:
        values[m_dice.Below(values.size())] = {Real(), Real()};
        return EncodeSetupImage(*image);
    case 4:
        values.resize(m_dice.Below(2 * values.size()));
        return EncodeSetupImage(*image);
    case 5:
        image->activeSetup = static_cast<EPluginSetup>(Whole());
        return EncodeSetupImage(*image);
    default:
        return bytes;
    }
}

char* RandomArguments::Pointee(char*)
{
    return Guarded(m_dice.Bytes(m_dice.Below(300)) + '\0');
}

// The record is opaque.
LocateInfo* RandomArguments::Pointee(LocateInfo*)
{
    return reinterpret_cast<LocateInfo*>(Guarded(""));
}

zvMIDI::ZarvoMidiEvent* RandomArguments::Pointee(zvMIDI::ZarvoMidiEvent*)
{
    return Keep(zvMIDI::ZarvoMidiEvent{0, m_dice.Bits(), {Make<uint8_t>(), Make<uint8_t>(), Make<uint8_t>(), 0}});
}

// Most events are aimed at a control, and most keys could be part of a number.
ZCEventData* RandomArguments::Pointee(ZCEventData*)
{
    ZCEventData event;
    event.SetPosition(Point());
    if (CStandardGUI_X* gui = m_instance.gui; gui && !gui->GetControls().empty() && !m_dice.OneIn(5))
    {
        const ZURect<short> bounds = gui->GetControls()[m_dice.Below(gui->GetControls().size())]->GetBounds();
        event.SetPosition({static_cast<short>(gui->GetOrigin().x + bounds.left + m_dice.Below(bounds.Width() + 1)),
                           static_cast<short>(gui->GetOrigin().y + bounds.top + m_dice.Below(bounds.Height() + 1))});
    }
    event.GetMouseButtonPressed()[m_dice.OneIn(8) ? m_dice.Below(kNumMouseButtons) : 0] = true;
    event.SetShiftDown(m_dice.OneIn(4));
    event.SetWheelDelta(m_dice.Pick<int32_t>({ZCEventData::kWheelNotch, -ZCEventData::kWheelNotch, Whole()}));
    event.SetKeyCode(m_dice.Pick<ZEKeyCode>(
        {ZEKeyCode::None, ZEKeyCode::None, ZEKeyCode::Enter, static_cast<ZEKeyCode>(m_dice.Below(16))}));
    event.SetCharacter(m_dice.OneIn(4) ? Whole() : m_dice.Pick(U"0123456789.-e k"));
    return Keep(event);
}

// A panel that is moved out of its window paints nothing, so it mostly stays.
const ZCPoint<short>* RandomArguments::Pointee(const ZCPoint<short>*)
{
    return Keep(m_dice.OneIn(3) ? Point() : ZCPoint<short>{});
}

const ZURect<short>* RandomArguments::Pointee(const ZURect<short>*)
{
    const ZCPoint<short> corner = m_dice.OneIn(3) ? Point() : ZCPoint<short>{};
    ZURect<short> rect;
    rect.left = corner.x;
    rect.top = corner.y;
    rect.right = Make<short>();
    rect.bottom = Make<short>();
    return Keep(rect);
}
