// Decodes PNG data with the Windows Imaging Component.
#pragma once

#include "framework/graphics/Canvas.h"

#include <optional>
#include <string_view>

// Nothing for damaged data, or for an image whose sides do not fit screen coordinates.
std::optional<Bitmap> DecodePng(std::string_view data);
