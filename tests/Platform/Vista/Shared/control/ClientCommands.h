// The calls that the tests of several clients make, written as text, so that a client in another process makes them
// in the same words:
//   bypass 1|0   smooth 0|1   activate OUTPUT SOUND   set ID VALUE   array ID VALUE [ID VALUE]...   chunk ID BYTE
//   preset ID VALUE OUTPUT SOUND   type OUTPUT SOUND MASK   typex OUTPUT SOUND SET CLEAR   revert OUTPUT SOUND
#pragma once

#include "Platform/Vista/Shared/control/ZarvoFX.h"

#include <sstream>
#include <string>
#include <vector>

// The call's answer; false for words that name no call.
inline bool RunCommand(ZARVOFX fx, const std::string& command)
{
    std::istringstream words{command};
    std::string verb;
    words >> verb;
    if (verb == "bypass" || verb == "smooth")
    {
        int32_t mode = 0;
        words >> mode;
        return words &&
               (verb == "bypass" ? ZarvoFX_SetBypassMode(fx, mode != 0) : ZarvoFX_SetDoubleBufferingMode(fx, mode));
    }
    if (verb == "activate")
    {
        int32_t output = 0, sound = 0;
        words >> output >> sound;
        return words && ZarvoFX_Preset_SetActive(fx, output, sound);
    }
    if (verb == "type" || verb == "typex" || verb == "revert")
    {
        int32_t output = 0, sound = 0;
        uint32_t set = 0, clear = 0;
        words >> output >> sound;
        if (verb != "revert")
            words >> set;
        if (verb == "typex")
            words >> clear;
        if (!words)
            return false;
        if (verb == "revert")
            return ZarvoFX_Preset_RevertToDefault(fx, output, sound);
        return verb == "type" ? ZarvoFX_Preset_SetType(fx, output, sound, set)
                              : ZarvoFX_Preset_SetTypeEx(fx, output, sound, set, clear);
    }

    uint32_t id = 0;
    double value = 0.0;
    words >> id >> value;
    if (!words)
        return false;
    if (verb == "set")
        return ZarvoFX_SetParameter(fx, id, value);
    if (verb == "preset")
    {
        int32_t output = 0, sound = 0;
        words >> output >> sound;
        return words && ZarvoFX_Preset_SetParameter(fx, id, value, output, sound);
    }
    if (verb == "array")
    {
        std::vector<uint32_t> ids{id};
        std::vector<double> values{value};
        while (words >> id >> value)
        {
            ids.push_back(id);
            values.push_back(value);
        }
        return ZarvoFX_SetParametersArray(fx, ids.data(), values.data(), static_cast<uint32_t>(ids.size()));
    }
    const uint8_t chunk = static_cast<uint8_t>(value);
    return verb == "chunk" && ZarvoFX_SetChunk(fx, id, &chunk, 1);
}
