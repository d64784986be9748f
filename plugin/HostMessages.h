// What the panel posts to the host's top-level window, besides WM_CLOSE.
#pragma once

// Asks the host to minimise its window. Both of the message's parameters are 0.
inline constexpr unsigned int kMinimizeHostMessage = 0x32E0;
