// The algorithm's two setups, and the chunks and buffers that hold them.
#include "framework/algorithm/Algorithm.h"

#include <algorithm>

namespace
{

bool IsKnownChunk(unsigned int chunk)
{
    return chunk == 0 || chunk == cALGORITHM::kChunkID.code;
}

} // namespace

EPluginSetup cALGORITHM::GetActiveSetup() const
{
    return m_activeSetup;
}

bool cALGORITHM::ChangeActiveSetup(EPluginSetup setup)
{
    if (!m_created || !IsValidSetup(setup) || setup == m_activeSetup)
        return false;

    // What is disabled, and where a graph's points lie, are not settings: they go along to the other setup.
    for (sCONTROL_PARAM& param : m_params)
    {
        param.disabledMode[setup] = param.disabledMode[m_activeSetup];
        param.graph[setup] = param.graph[m_activeSetup];
        param.updateState = kParamChanged;
    }
    m_activeSetup = setup;
    Recalculate();
    m_broadcaster.Broadcast(&ZCAlgorithmListener::ActiveSetupChanged, setup);
    return true;
}

EPluginSetup cALGORITHM::ToggleActiveSetup(EPluginSetup setup)
{
    const EPluginSetup other = m_activeSetup == kSetupA ? kSetupB : kSetupA;
    ChangeActiveSetup(setup == kAllSetups ? other : setup);
    return m_activeSetup;
}

long cALGORITHM::CopySetup(EPluginSetup from, EPluginSetup to)
{
    if (!IsValidSetup(from))
        return kErrOutOfRange;
    if (const long error = RestoreSetup(CaptureSetup(from), to))
        return error;
    CopySetupSelf(from, to);
    return kNoErr;
}

long cALGORITHM::SetSetupName(const std::string& name, EPluginSetup setup)
{
    if (!IsValidSetup(setup) && setup != kAllSetups)
        return kErrOutOfRange;

    for (const EPluginSetup each : kSetups)
    {
        if (setup != each && setup != kAllSetups)
            continue;
        m_setupNames[each] = name.c_str();
        const std::string title = GetSetupName(each);
        m_broadcaster.Broadcast(&ZCAlgorithmListener::SetupTitleChanged, each, &title);
    }
    return kNoErr;
}

std::string cALGORITHM::GetSetupName(EPluginSetup setup) const
{
    return IsValidSetup(setup) ? m_setupNames[setup].c_str() : "";
}

SetupContents cALGORITHM::CaptureSetup(EPluginSetup setup) const
{
    SetupContents contents;
    if (!IsValidSetup(setup))
        return contents;

    contents.name = m_setupNames[setup];
    for (const unsigned long index : GetSavableParams())
        contents.values.push_back(m_params[index].GetValue(setup));
    return contents;
}

// What comes back from the host is refused unless it lies within the scales, so nothing else goes out.
SetupContents cALGORITHM::CaptureWithinScales(EPluginSetup setup) const
{
    SetupContents contents = CaptureSetup(setup);
    auto value = contents.values.begin();
    for (const unsigned long index : GetSavableParams())
    {
        *value = m_params[index].WithinScale(*value);
        ++value;
    }
    return contents;
}

bool cALGORITHM::IsWithinScales(const SetupContents& contents) const
{
    const auto fits = [&](unsigned long index, ParamValue value) {
        return m_params[index].WithinScale(value) == value;
    };
    return std::ranges::equal(GetSavableParams(), contents.values, fits);
}

long cALGORITHM::RestoreSetup(const SetupContents& contents, EPluginSetup setup)
{
    if (!m_created)
        return kErrNotReady;
    if (!IsValidSetup(setup))
        return kErrOutOfRange;
    const std::vector<unsigned long> indices = GetSavableParams();
    if (contents.values.size() != indices.size())
        return kErrBadArgument;

    // One at a time, as a user would set them: the handler of one parameter may rewrite the others.
    long firstError = kNoErr;
    auto value = contents.values.begin();
    for (const unsigned long index : indices)
    {
        if (setup != m_activeSetup)
            m_params[index].SetValue(*value, setup);
        else if (m_params[index].GetValue(setup) != *value)
        {
            const long error = ChangeParam(index, *value);
            firstError = firstError != kNoErr ? firstError : error;
        }
        ++value;
    }
    SetSetupName(contents.name.c_str(), setup);
    return firstError;
}

long cALGORITHM::LoadSetup(const SetupContents& contents, EPluginSetup setup)
{
    if (const long error = RestoreSetup(contents, setup))
        return error;
    m_broadcaster.Broadcast(&ZCAlgorithmListener::PresetLoaded);
    return kNoErr;
}

long cALGORITHM::ResetToDefaults()
{
    SetupContents contents;
    for (const unsigned long index : GetSavableParams())
    {
        const sCONTROL_PARAM& param = m_params[index];
        contents.values.push_back(param.WithinScale({param.defaultState, param.defaultRealWorld}));
    }
    return RestoreSetup(contents, m_activeSetup);
}

unsigned long cALGORITHM::GetSetupBufferSize() const
{
    return static_cast<unsigned long>(SetupImageSize(1, GetSavableParams().size()));
}

long cALGORITHM::SaveSetupToBuffer(char* buffer, ZCFourCC setupCode)
{
    const EPluginSetup setup = SetupFromCode(setupCode);
    if (!m_created)
        return kErrNotReady;
    if (!buffer)
        return kErrBadArgument;
    if (!IsValidSetup(setup))
        return kErrOutOfRange;

    std::ranges::copy(EncodeSetupImage({setup, {CaptureWithinScales(setup)}}), buffer);
    return kNoErr;
}

long cALGORITHM::LoadSetupFromBuffer(long* buffer, ZCFourCC setupCode, long size)
{
    if (!buffer || size < 0)
        return kErrBadArgument;
    const auto image = DecodeSetupImage({reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size)});
    if (!image || image->setups.size() != 1 || !IsWithinScales(image->setups.front()))
        return kErrDamagedData;
    return LoadSetup(image->setups.front(), SetupFromCode(setupCode));
}

unsigned long cALGORITHM::GetNumChunks()
{
    return 1;
}

long cALGORITHM::GetIndexedChunkID(unsigned long index, ZCFourCC& id)
{
    if (index != 0)
        return kErrOutOfRange;
    id = kChunkID;
    return kNoErr;
}

long cALGORITHM::GetChunk(unsigned int chunk, std::string& data, bool activeSetupOnly)
{
    if (!m_created)
        return kErrNotReady;
    if (!IsKnownChunk(chunk))
        return kErrOutOfRange;

    SetupImage image{m_activeSetup, {}};
    for (const EPluginSetup setup : kSetups)
        if (setup == m_activeSetup || !activeSetupOnly)
            image.setups.push_back(CaptureWithinScales(setup));
    data = EncodeSetupImage(image);
    return kNoErr;
}

long cALGORITHM::GetChunkSize(unsigned int chunk, bool activeSetupOnly, unsigned long& size)
{
    std::string data;
    if (const long error = GetChunk(chunk, data, activeSetupOnly))
        return error;
    size = static_cast<unsigned long>(data.size());
    return kNoErr;
}

long cALGORITHM::SetChunk(unsigned int chunk, char* data, unsigned long size)
{
    if (!IsKnownChunk(chunk))
        return kErrOutOfRange;
    if (!data)
        return kErrBadArgument;
    const auto image = DecodeSetupImage({data, size});
    if (!image ||
        !std::ranges::all_of(image->setups, [&](const SetupContents& setup) { return IsWithinScales(setup); }))
        return kErrDamagedData;

    if (image->setups.size() == 1)
        return LoadSetup(image->setups.front(), m_activeSetup);

    // The handler hears of every value that differs from the one in force, whichever setup holds that now.
    if (image->activeSetup != m_activeSetup)
    {
        RestoreSetup(CaptureSetup(m_activeSetup), image->activeSetup);
        ChangeActiveSetup(image->activeSetup);
    }
    for (const EPluginSetup setup : kSetups)
        if (const long error = LoadSetup(image->setups[setup], setup))
            return error;
    return kNoErr;
}
