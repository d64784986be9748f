// What the registry calls each effect slot of an endpoint.
#pragma once

#include "Platform/Vista/Shared/registry/ApoTypes.h"

bool IsCaptureSlot(EAPOSlotType slotType);

// Each name is empty for a slot type that has no such value.
const char* GetAPOListValueName(EAPOSlotType slotType);
const char* GetFxClsidPropertyName(EAPOSlotType slotType);
const char* GetProcessingModesPropertyName(EAPOSlotType slotType);
