// The least that writing a parameter can cost: one registry write, one event round trip to the effect's process and
// one event set, in bare Win32 calls. The reference for everything that ends in such a write.
#pragma once

#include "Platform/Win32/Handles.h"

// Needs a running EffectProcess. It talks to the second effect, so the main one's values are left alone.
// Throws when the effect is not there or does not answer.
class WriteFloor
{
public:
    WriteFloor();
    void Write(double value);

private:
    UniqueKey m_key;
    UniqueHandle m_ready;
    UniqueHandle m_read;
    UniqueHandle m_changed;
};
