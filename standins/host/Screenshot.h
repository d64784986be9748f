// Saves what a window shows.
#pragma once

#include <windows.h>

#include <string>

// Writes the window's client area as a PNG file. Throws std::runtime_error when it cannot.
void SaveScreenshot(HWND window, const std::string& path);
