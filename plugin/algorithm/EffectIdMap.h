// Which effect parameter each panel parameter stands for.
#pragma once

#include <cstdint>
#include <map>

// From panel parameter to effect parameter id. Parameters that only concern the panel have no entry.
using EffectIdMap = std::map<uint32_t, uint32_t>;

EffectIdMap MakeEffectIdMap();
