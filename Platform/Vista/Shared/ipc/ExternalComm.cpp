/*
 * Puts an external module in front of the shared-memory channel. While the module is connected, a
 * message is built in a private buffer, applied to the module and then passed to the base class,
 * which copies it to the effects; otherwise calls go straight to the base class. ConnectModule
 * must succeed before the buffer has any size, and Close takes it away again.
 */
#include "Platform/Vista/Shared/ipc/ExternalComm.h"

#include "Platform/Vista/Shared/ipc/EffectMessages.h"

namespace
{

constexpr size_t kModuleBufferSize = 8191;

} // namespace

CExternalComm::~CExternalComm()
{
    CExternalComm::Close();
}

bool CExternalComm::ConnectModule(const char* name, const char* path)
{
    if (!m_module.Initialize(name, path))
        return false;
    m_moduleBuffer.resize(kModuleBufferSize);
    return true;
}

bool CExternalComm::Send(DWORD timeoutMs, void* message, uint32_t size)
{
    // The module is served before the channel is tried, so it keeps a new value even when the send
    // fails.
    if (m_module.HasConnection() && message)
        ApplyToModule({static_cast<uint8_t*>(message), size});
    return CInterProcessComm::Send(timeoutMs, message, size);
}

bool CExternalComm::SendInPlace(DWORD timeoutMs, uint32_t size, const MessageWriter& write)
{
    if (!m_module.HasConnection())
        return CInterProcessComm::SendInPlace(timeoutMs, size, write);

    if (size > m_moduleBuffer.size())
        return false;
    write({m_moduleBuffer.data(), size});
    // Send lets the module write its answers into the buffer first, so the effects receive the
    // message with those answers in it.
    return Send(timeoutMs, m_moduleBuffer.data(), size);
}

void CExternalComm::TellModule(uint32_t size, const MessageWriter& write)
{
    if (!m_module.HasConnection() || size > m_moduleBuffer.size())
        return;
    write({m_moduleBuffer.data(), size});
    ApplyToModule({m_moduleBuffer.data(), size});
}

uint8_t* CExternalComm::SharedBuffer()
{
    if (!m_module.HasConnection())
        return CInterProcessComm::SharedBuffer();
    return m_moduleBuffer.empty() ? nullptr : m_moduleBuffer.data();
}

uint32_t CExternalComm::BufferSize() const
{
    return static_cast<uint32_t>(m_moduleBuffer.size());
}

void CExternalComm::Close()
{
    CInterProcessComm::Close();
    // Drops the storage as well. With a size of 0, SendInPlace refuses any message that has bytes
    // while the module stays connected, until ConnectModule sizes the buffer again.
    m_moduleBuffer = std::vector<uint8_t>{};
}

bool CExternalComm::IsConnected()
{
    return m_module.HasConnection() ? m_module.IsConnectionActive() : CInterProcessComm::IsConnected();
}

void CExternalComm::ApplyToModule(std::span<uint8_t> message) const
{
    const auto header = ReadMessagePart<MessageHeader>(message);
    if (!header)
        return;

    // The value is copied out and back, as it may lie at an unaligned address. An offset outside
    // the message yields no value, and the module is not called.
    const auto apply = [&](bool get, uint32_t id, size_t valueOffset) {
        auto value = ReadMessagePart<double>(message, valueOffset);
        if (value && get)
        {
            m_module.GetParameter(id, &*value);
            WriteMessagePart(message, *value, valueOffset);
        }
        else if (value)
        {
            m_module.SetParameter(id, *value);
        }
    };

    const MessageType type = header->type;
    if (type == MessageType::SetParameter || type == MessageType::GetParameter)
    {
        // The header's first field and ParameterMessage's id share offset 8, so the header already
        // holds the id.
        apply(type == MessageType::GetParameter, header->first, offsetof(ParameterMessage, value));
    }
    else if (type == MessageType::SetParameterArray || type == MessageType::GetParameterArray)
    {
        // An array that claims more items than it holds is skipped whole. For item 1 the value
        // lies at 16 + 16 + 8 = 40.
        const auto items = ReadParameterArray(message);
        for (uint32_t i = 0; items && i < items->size(); ++i)
            apply(type == MessageType::GetParameterArray, (*items)[i].id,
                  ParameterArraySize(i) + offsetof(ParameterItem, value));
    }
}
