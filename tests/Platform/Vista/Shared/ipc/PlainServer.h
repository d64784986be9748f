// An effect's side of the channel "Chan", in plain Win32 calls and literal names, stepped by the test.
#pragma once

#include "Platform/Win32/Handles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>

// Long enough for any machine; a passing test never waits it out.
constexpr DWORD kPatienceMs = 30'000;

inline UniqueHandle PlainEvent(const std::string& name)
{
    return UniqueHandle{CreateEventA(nullptr, TRUE, FALSE, name.c_str())};
}

inline bool IsSet(const UniqueHandle& event)
{
    return WaitForSingleObject(event.Get(), 0) == WAIT_OBJECT_0;
}

struct PlainBlock
{
    PlainBlock(const std::string& name, DWORD size)
        : mapping{CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str())},
          existed{GetLastError() == ERROR_ALREADY_EXISTS}
    {
        view.Reset(MapViewOfFile(mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, size));
    }

    std::string Bytes(size_t offset, size_t size) const { return {static_cast<char*>(view.Get()) + offset, size}; }
    void Put(size_t offset, std::string_view bytes)
    {
        bytes.copy(static_cast<char*>(view.Get()) + offset, bytes.size());
    }

    UniqueHandle mapping;
    bool existed;
    UniqueView view;
};

// The bytes of a text of hexadecimal digits, with blanks anywhere between them.
inline std::string FromHex(std::string digits)
{
    std::erase(digits, ' ');
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

struct PlainServer
{
    explicit PlainServer(const std::string& suffix = "", const std::string& base = "Global\\Chan")
        : memory{base + "_Mem", 8193}, ready{PlainEvent(base + "_Ready" + suffix)},
          read{PlainEvent(base + "_Read" + suffix)}, presence{PlainEvent(base + "_Discovery_Server" + suffix)}
    {
    }

    std::string Receive(size_t size) const
    {
        EXPECT_EQ(WaitForSingleObject(ready.Get(), kPatienceMs), WAIT_OBJECT_0);
        return memory.Bytes(1, size);
    }

    void Acknowledge()
    {
        ResetEvent(ready.Get());
        SetEvent(read.Get());
    }

    std::string Serve(size_t size, const std::string& answer = "")
    {
        const std::string message = Receive(size);
        memory.Put(1, answer);
        Acknowledge();
        return message;
    }

    std::future<std::string> StartServing(size_t size, const std::string& answer = "")
    {
        return std::async(std::launch::async, &PlainServer::Serve, this, size, answer);
    }

    PlainBlock memory;
    UniqueHandle ready;
    UniqueHandle read;
    UniqueHandle presence;
};
