#include "Platform/Vista/Shared/control/ControllerFactory.h"

#include "Platform/Common/Text.h"
#include "Platform/Vista/Shared/control/CodecVendorManager.h"
#include "Platform/Vista/Shared/control/ControlVexoAudioAPO.h"
#include "Platform/Vista/Shared/control/OssinGUI.h"
#include "Platform/Vista/Shared/control/StreamName.h"

#include <new>

namespace
{

std::unique_ptr<CZarvoVexoAudioGeneric> CreateBySelector(std::string_view selector)
{
    if (selector.empty())
        return nullptr;

    for (size_t type = 0; type < apo_types::kTable.size(); ++type)
    {
        const ApoTypeInfo& info = apo_types::kTable[type];
        if (EqualsIgnoreCase(selector, info.typeName) || EqualsIgnoreCase(selector, info.otherTypeName))
            return std::make_unique<CZarvoFXImpl>(static_cast<EAPOType>(type));
    }
    if (EqualsIgnoreCase(selector, "ZarvoOssinApp") || EqualsIgnoreCase(selector, "VexoAudioClient"))
        return std::make_unique<COssinGUI>();
    if (EqualsIgnoreCase(selector, "CVManager"))
        return std::make_unique<CCodecVendorManager>();
    return nullptr;
}

} // namespace

std::unique_ptr<CZarvoVexoAudioGeneric> CreateController(const char* typeName)
{
    try
    {
        return CreateBySelector(typeName ? SplitAtSemicolon(typeName).name
                                         : GetApoTypeInfo(EAPOType::RenderA).typeName);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
