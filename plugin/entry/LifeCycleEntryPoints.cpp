#include "plugin/entry/EntryPoints.h"

#include "framework/core/Memory.h"
#include "plugin/entry/Guards.h"

#include <utility>

namespace
{

void DeleteGUI(PluginInstance& instance)
{
    DeleteOwnedObject<CSelectableHome>(std::exchange(instance.gui, nullptr));
}

// A menu or a message box of the instance is up, and the code that shows it needs the GUI and the algorithm after it.
bool IsInModalLoop(const PluginInstance& instance)
{
    return instance.algorithm && instance.algorithm->IsInModalLoop();
}

} // namespace

long ZP_CreateInstance(PluginInstance* instance) noexcept
{
    return WithInstance(instance, [&] {
        // The first instance would be lost, with its timer still running.
        if (instance->algorithm)
            return kErrFailed;

        instance->reserved = 0;
        ZTResContainerType* container = nullptr;
        const long attached = RMAttachResContainer(instance->resContainerID, &container);

        instance->algorithm = CVexoAudioKaTAlg::CreateAlgorithm(instance->componentInfo, container);
        if (!instance->algorithm)
        {
            RMDetachResContainer(&container);
            return kErrInstanceNotCreated;
        }
        instance->idleFlag = 0;
        instance->algorithm->FinishCreate();
        return attached;
    });
}

long ZP_CreateGUI(PluginInstance* instance) noexcept
{
    return WithAlgorithm(instance, [&](CVexoAudioKaTAlg& algorithm) {
        if (IsInModalLoop(*instance))
            return kErrNotReady;
        if (instance->gui)
        {
            instance->gui->Dispose();
            algorithm.ReleaseGUI();
            DeleteGUI(*instance);
        }

        ZTResContainerType* container = nullptr;
        const long found = RMGetResContainer(instance->resContainerID, &container);
        if (container)
            instance->gui = algorithm.CreateGUI(container);
        if (instance->gui)
            instance->gui->SetAlg(&algorithm);
        return container && !instance->gui ? kErrFailed : found;
    });
}

long ZP_InitGUI(PluginInstance* instance) noexcept
{
    return WithAlgorithm(instance, [&](CVexoAudioKaTAlg& algorithm) {
        if (IsInModalLoop(*instance))
            return kErrNotReady;
        if (!instance->gui)
            return kErrFailed;

        // The controls are new, so the next activation must bring them into step.
        algorithm.ReleaseGUI();
        algorithm.SetGUI(instance->gui);
        instance->gui->InitDefaultGUI(&algorithm);
        return instance->gui->FinishCreate();
    });
}

long ZP_DeleteInstance(PluginInstance* instance) noexcept
{
    return WithInstance(instance, [&] {
        if (IsInModalLoop(*instance))
            return kErrNotReady;
        if (instance->gui)
            instance->gui->Dispose();
        if (instance->algorithm)
            instance->algorithm->Dispose();
        DeleteGUI(*instance);

        // Instances may share a container, and only one that was created holds it.
        if (!instance->algorithm)
            return kNoErr;
        DeleteOwnedObject(std::exchange(instance->algorithm, nullptr));
        ZTResContainerType* container = nullptr;
        RMGetResContainer(instance->resContainerID, &container);
        if (container)
            RMDetachResContainer(&container);
        return kNoErr;
    });
}
