// Arguments for the entry points: mostly plausible, often absurd. A pointer is null or leads to as much memory as its
// size says, since no callee could check that.
#pragma once

#include "tests/plugin/stress/Stress.h"

#include "framework/controls/EventData.h"

#include <memory>
#include <type_traits>

// Good for one call: what its pointers lead to goes with it.
class RandomArguments
{
public:
    RandomArguments(Dice& dice, const PluginInstance& instance) : m_dice{dice}, m_instance{instance} {}

    template <typename Type>
    Type Make()
    {
        if constexpr (std::is_same_v<Type, bool>)
            return m_dice.OneIn(2);
        else if constexpr (std::is_same_v<Type, double>)
            return Real();
        else if constexpr (std::is_same_v<Type, ZCFourCC>)
            return m_dice.Pick<ZCFourCC>({kSetupACode, kSetupBCode, m_dice.Bits()});
        else if constexpr (std::is_same_v<Type, ExecCallBack>)
            return m_dice.OneIn(2) ? nullptr : +[](long, long, void*, void*, void*) { return -1L; };
        else if constexpr (std::is_pointer_v<Type>)
            return m_dice.OneIn(20) ? nullptr : Pointee(Type{});
        else
            return static_cast<Type>(Whole());
    }

    // A copy that ends where an inaccessible page begins, so that reading or writing too far is a crash.
    char* Guarded(const std::string& bytes);
    char* Buffer(long size);
    long Size();

    // A chunk or a setup buffer: as it is, damaged, or with absurd values under a correct checksum.
    std::string Damaged(std::string image);

private:
    int32_t Whole();
    double Real();
    ZCPoint<short> Point();

    template <typename Type>
    Type* Keep(const Type& value)
    {
        const auto kept = std::make_shared<Type>();
        *kept = value;
        m_kept.push_back(kept);
        return kept.get();
    }

    template <typename Type>
    Type* Pointee(Type*)
    {
        return Keep(Type{});
    }

    char* Pointee(char*);
    LocateInfo* Pointee(LocateInfo*);
    zvMIDI::ZarvoMidiEvent* Pointee(zvMIDI::ZarvoMidiEvent*);
    ZCEventData* Pointee(ZCEventData*);
    const ZCPoint<short>* Pointee(const ZCPoint<short>*);
    const ZURect<short>* Pointee(const ZURect<short>*);

    Dice& m_dice;
    const PluginInstance& m_instance;
    std::vector<std::shared_ptr<void>> m_kept;
};
