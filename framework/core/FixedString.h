// A string of at most N bytes that never allocates. Text that does not fit is cut silently.
#pragma once

#include "Platform/Common/Text.h"
#include "framework/core/Export.h"

#include <cstddef>
#include <cstring>

template <std::size_t N>
class ZCFixedString
{
public:
    static constexpr std::size_t kCapacity = N;

    ZARVO_API ZCFixedString() { clear(); }
    ZARVO_API ZCFixedString(const char* text) : ZCFixedString() { *this << text; }
    ZARVO_API ZCFixedString(const ZCFixedString& other) : ZCFixedString(other.c_str()) {}

    ZARVO_API ZCFixedString& operator=(const ZCFixedString& other)
    {
        if (this != &other)
        {
            clear();
            *this << other.c_str();
        }
        return *this;
    }

    // Appends. Null counts as no text.
    ZARVO_API ZCFixedString& operator<<(const char* text)
    {
        if (text)
        {
            // Measured first, because the text may be this string's own.
            const std::size_t count = strnlen(text, static_cast<std::size_t>(m_capacityEnd - m_cursor));
            std::memmove(m_cursor, text, count);
            m_cursor += count;
            *m_cursor = '\0';
        }
        return *this;
    }

    ZARVO_API void clear()
    {
        m_cursor = m_begin;
        *m_cursor = '\0';
    }

    ZARVO_API const char* c_str() const { return m_begin; }
    ZARVO_API std::size_t size() const { return static_cast<std::size_t>(m_cursor - m_begin); }

    // Orders by length first and then answers the difference of the lengths.
    // Texts of one length are ordered by their bytes, taken as unsigned: -1, 0 or 1. Null counts as no text.
    ZARVO_API int compare(const char* text) const
    {
        const char* other = OrEmpty(text);
        const int difference = static_cast<int>(size()) - static_cast<int>(std::strlen(other));
        if (difference != 0)
            return difference;
        const int order = std::memcmp(m_begin, other, size());
        return (order > 0) - (order < 0);
    }

    ZARVO_API int compare(const ZCFixedString& other) const { return compare(other.c_str()); }
    ZARVO_API bool operator==(const ZCFixedString& other) const { return compare(other) == 0; }

private:
    char* const m_begin = m_buffer;
    char* const m_capacityEnd = m_buffer + N;
    char* m_cursor = m_buffer;
    char m_buffer[N + 1] = {};
};

template <std::size_t NameCapacity, std::size_t ValueCapacity>
struct ZCFixedStringPair
{
    ZCFixedString<NameCapacity> first;
    ZCFixedString<ValueCapacity> second;

    ZARVO_API bool operator==(const ZCFixedStringPair& other) const
    {
        return first == other.first && second == other.second;
    }
};
