// The template instances whose members the DLL exports.
#include "framework/core/FixedString.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ranged.h"

template class ZCFixedString<63>;
template class ZCFixedString<127>;
template struct ZCFixedStringPair<63, 127>;
template struct ZCPoint<short>;
template struct ZCPoint<double>;
template struct ZURect<short>;
template struct ZURect<double>;
template class TRanged<long>;
