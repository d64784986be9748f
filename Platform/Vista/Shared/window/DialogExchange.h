// Moves values between a dialog's controls and its variables. A dialog calls these from DataExchange: with `save` the
// control is read into the variable, without it the variable is shown. A missing control changes nothing.
#pragma once

#include "Platform/Vista/Shared/window/GenericWindow.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Leave a control that shows the text already alone, so that it does not flicker.
void SetTextIfChanged(HWND control, const char* text);
void SetTextIfChangedW(HWND control, const wchar_t* text);

// A text that does not parse leaves the variable as it was.
void ExchangeByte(const CGenericWindow& dialog, int id, bool save, uint8_t& value);
void ExchangeShort(const CGenericWindow& dialog, int id, bool save, int16_t& value);
void ExchangeInt(const CGenericWindow& dialog, int id, bool save, int32_t& value);
void ExchangeUInt(const CGenericWindow& dialog, int id, bool save, uint32_t& value);
void ExchangeLong(const CGenericWindow& dialog, int id, bool save, LONG& value);
void ExchangeDword(const CGenericWindow& dialog, int id, bool save, DWORD& value);
void ExchangeInt64(const CGenericWindow& dialog, int id, bool save, int64_t& value);
void ExchangeUInt64(const CGenericWindow& dialog, int id, bool save, uint64_t& value);
// Reads with the precision of a float.
void ExchangeDouble(const CGenericWindow& dialog, int id, bool save, double& value);

void ExchangeText(const CGenericWindow& dialog, int id, bool save, std::string& text);
void ExchangeTextW(const CGenericWindow& dialog, int id, bool save, std::wstring& text);
void ExchangeTextBuffer(const CGenericWindow& dialog, int id, bool save, char* buffer, int size);

// Showing a state other than 0, 1 or 2 makes it 0.
void ExchangeCheck(const CGenericWindow& dialog, int id, bool save, int32_t& state);
// `id` is the group's first button; -1 stands for none checked.
void ExchangeRadio(const CGenericWindow& dialog, int id, bool save, int32_t& index);

// These select the first item that begins with the text, the Exact ones the item that equals it, in any letter case.
// A combo box without such an item shows the text in its edit field.
void ExchangeListText(const CGenericWindow& dialog, int id, bool save, std::string& text);
void ExchangeListTextExact(const CGenericWindow& dialog, int id, bool save, std::string& text);
void ExchangeComboText(const CGenericWindow& dialog, int id, bool save, std::string& text);
void ExchangeComboTextExact(const CGenericWindow& dialog, int id, bool save, std::string& text);
void ExchangeListIndex(const CGenericWindow& dialog, int id, bool save, int32_t& index);
void ExchangeComboIndex(const CGenericWindow& dialog, int id, bool save, int32_t& index);

void ExchangeScrollPos(const CGenericWindow& dialog, int id, bool save, int32_t& position);
void ExchangeSliderPos(const CGenericWindow& dialog, int id, bool save, int32_t& position);
void ExchangeIpAddress(const CGenericWindow& dialog, int id, bool save, uint32_t& address);

// On saving a value outside the bounds: puts the focus on the control, says so in a message box and answers false.
bool CheckRange(const CGenericWindow& dialog, int id, bool save, double value, double minimum, double maximum);
