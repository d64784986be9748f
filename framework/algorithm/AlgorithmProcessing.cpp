// The algorithm's side of the host's processing set-up, and its buffers.
#include "framework/algorithm/Algorithm.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr long kMaxBufferBytes = 16 << 20;

} // namespace

long cALGORITHM::SetSampleRate(long rate)
{
    if (rate <= 0)
        return kErrOutOfRange;
    m_sampleRate = rate;
    return kNoErr;
}

long cALGORITHM::GetSampleRate() const
{
    return m_sampleRate;
}

long cALGORITHM::ChangeSampleRate(long rate)
{
    if (!m_created)
        return kErrNotReady;
    if (const long error = SetSampleRate(rate))
        return error;
    if (const long error = ChangeSampleRateSelf())
        return error;
    return InitData();
}

long cALGORITHM::SetExecCallBack(ExecCallBack callback, long refCon)
{
    m_execCallBack = callback;
    m_execRefCon = refCon;
    return kNoErr;
}

bool cALGORITHM::GetDefaultProcessorForComponentSelf(SProcessorSpec& processor)
{
    processor = SProcessorSpec();
    return true;
}

void cALGORITHM::SelectProcessCode()
{
    if (SProcessorSpec processor; GetDefaultProcessorForComponentSelf(processor))
        m_processor = processor;

    const auto maxItems = static_cast<unsigned long>(kMaxBufferBytes / m_itemSize);
    for (CProcCodeDesc& code : m_processCodeManager.ProcCodeDescs())
    {
        if (code.ProcessorFamily() == m_processor.family)
        {
            m_coefsNum = static_cast<long>(std::min(code.InternalX(), maxItems));
            m_statesNum = static_cast<long>(std::min(code.InternalY(), maxItems));
            m_externalBuffers = code.ExternBuffDescs();
            return;
        }
    }
}

long cALGORITHM::InitProcessCode()
{
    if (!m_created)
        return kErrNotReady;
    FreeBuffers();
    InitProcessCodeSelf();
    m_processBuffers = CreateProcessBuffers();
    return kNoErr;
}

long cALGORITHM::SetProcessActive(long active)
{
    m_processActive = active != 0;
    return SetProcessActiveSelf(active);
}

bool cALGORITHM::IsProcessActive() const
{
    return m_processActive;
}

void cALGORITHM::SetBypass(short bypass)
{
    m_bypassed = bypass != 0;
    SetBypassSelf();
    SetBypassCoefsSelf();
}

bool cALGORITHM::IsBypassed() const
{
    return m_bypassed;
}

long cALGORITHM::TransportChange(bool playing, bool recording, long position, long length)
{
    return TransportChangeSelf(playing, recording, position, length);
}

void cALGORITHM::PreScanData(char* data, long first, long second, char* a, char* b, char* c, char* d)
{
    PreScanSelf(data, first, second, a, b, c, d);
}

long cALGORITHM::ReceiveMessage(char* message, ZCFourCC type)
{
    return ReceiveMessageSelf(message, type);
}

void cALGORITHM::ActivatePluginSpecificToolBar(std::string command)
{
    ActivatePluginSpecificToolBarSelf(command);
}

long cALGORITHM::MidiProcessInput(zvMIDI::ZarvoMidiEvent& event)
{
    bool handled = false;
    return MidiProcessInputSelf(event, handled);
}

long cALGORITHM::GetIOPortStatus(long, unsigned long, long*)
{
    return kErrNotSupported;
}

long cALGORITHM::SetIOPortStatus(long, unsigned long, long)
{
    return kErrNotSupported;
}

long cALGORITHM::GetNSProcessSize(ProcessorType, EOSType)
{
    return 0;
}

long cALGORITHM::RetrieveNSProcessCode(ProcessorType, EOSType, char*)
{
    return kErrNoProcessCode;
}

long cALGORITHM::Locate(LocateInfo*, long*, long*)
{
    return kErrNotSupported;
}

long cALGORITHM::DumpAllExternals()
{
    return kErrNotSupported;
}

long cALGORITHM::GetDSPCoefs(char*)
{
    return kErrNotSupported;
}

long cALGORITHM::UpdateDSPCoefs(bool recalculate)
{
    return recalculate ? Recalculate() : kNoErr;
}

long cALGORITHM::GetInitialStates(char* buffer)
{
    if (!buffer)
        return 0;
    std::fill_n(buffer, GetStatesSize(), 0);
    return GetStatesSize();
}

BUFFER_HEADER* cALGORITHM::NewBuffer(long type, long itemSize, long numItems, long memSpace, long accessCount,
                                     long cyclic)
{
    const int64_t size = int64_t{itemSize} * numItems;
    if (itemSize < 0 || numItems < 0 || size > kMaxBufferBytes)
        return nullptr;

    OwnedBuffer& buffer = m_buffers.emplace_back();
    buffer.data.resize(static_cast<std::size_t>(size));
    buffer.header = {nullptr, type, itemSize, numItems, memSpace, accessCount, cyclic, buffer.data.data()};
    return &buffer.header;
}

long cALGORITHM::InitBufferItem(char* item) const
{
    std::fill_n(item, m_itemSize, 0);
    return m_itemSize;
}

BUFFER_HEADER* cALGORITHM::ChainBufs(BUFFER_HEADER* head, BUFFER_HEADER* tail)
{
    BUFFER_HEADER** end = &head;
    while (*end && *end != tail)
        end = &(*end)->next;
    *end = tail;
    return head;
}

BUFFER_HEADER* cALGORITHM::GetProcessBuffers() const
{
    return m_processBuffers;
}

const CProcCodeDesc::SExternBuffDesc* cALGORITHM::GetExternalBuffer(unsigned long index) const
{
    return index < m_externalBuffers.size() ? &m_externalBuffers[index] : nullptr;
}

void cALGORITHM::FreeBuffers()
{
    m_processBuffers = nullptr;
    m_buffers.clear();
}
