// The channel that an APO controller owns. While an external module is connected, parameter messages go to the module
// first and then over the channel as usual.
#pragma once

#include "Platform/Vista/Shared/ipc/InterProcessComm.h"
#include "Platform/Vista/Shared/ipc/ZarvoFXModule.h"

#include <vector>

class CExternalComm : public CInterProcessComm
{
public:
    ~CExternalComm() override;

    // Either text may be null. The module stays loaded and connected across Close.
    bool ConnectModule(const char* name, const char* path);

    // The module answers "get" messages in the message itself, whatever the result, which is the channel's.
    bool Send(DWORD timeoutMs, void* message, uint32_t size) override;
    bool SendInPlace(DWORD timeoutMs, uint32_t size, const MessageWriter& write) override;
    // Only the module is told, when one is connected: it is this channel's alone, and needs no lock of the clients'.
    void TellModule(uint32_t size, const MessageWriter& write);

    // The module's own buffer while one is connected, else the message area.
    uint8_t* SharedBuffer() override;
    // The size of the module's buffer, 0 when there is none. Only MessageCapacity of it can go on to the effects.
    uint32_t BufferSize() const override;

    void Close() override;
    // The module's word while one is connected.
    bool IsConnected() override;

private:
    void ApplyToModule(std::span<uint8_t> message) const;

    CZarvoFX m_module;
    std::vector<uint8_t> m_moduleBuffer;
};
