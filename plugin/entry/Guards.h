// The frame of every entry point: it checks that the instance has what the body needs, and keeps exceptions from the
// host. A body that answers nothing counts as a success.
#pragma once

#include "framework/gui/StandardGUI.h"
#include "plugin/algorithm/VexoAudioKaTAlg.h"

#include <type_traits>

template <typename Body>
long WithInstance(PluginInstance* instance, Body body) noexcept
try
{
    if (!instance)
        return kErrFailed;

    if constexpr (std::is_void_v<decltype(body())>)
    {
        body();
        return kNoErr;
    }
    else
    {
        return body();
    }
}
catch (...)
{
    return kErrFailed;
}

template <typename Body>
long WithAlgorithm(PluginInstance* instance, Body body) noexcept
{
    if (!instance || !instance->algorithm)
        return kErrFailed;
    return WithInstance(instance, [&] { return body(static_cast<CVexoAudioKaTAlg&>(*instance->algorithm)); });
}

template <typename Body>
long WithGUI(PluginInstance* instance, Body body) noexcept
{
    if (!instance || !instance->gui)
        return kErrFailed;
    return WithInstance(instance, [&] { return body(*instance->gui); });
}
