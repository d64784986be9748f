// Chooses the controller for a type name.
#pragma once

#include "Platform/Vista/Shared/control/ZarvoVexoAudioGeneric.h"

#include <memory>

// Only the text before a ';' counts, in any letter case; a null name is the main render effect.
// Null for an unknown name and when memory runs out. The controller is not initialised yet.
std::unique_ptr<CZarvoVexoAudioGeneric> CreateController(const char* typeName);
