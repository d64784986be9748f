// Everything that belongs to this edition of the product. Another edition changes this file alone.
#pragma once

namespace edition
{

// The effects' class ids.

// The codec vendors' marks, keys and panels.

// The product's web page. While it is empty, the logo opens nothing.
inline constexpr char kWebAddress[] = "";

} // namespace edition
