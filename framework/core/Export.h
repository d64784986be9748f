// The framework goes whole into the DLL, which exports the members of its classes.
//
// On a class, ZARVO_API reaches only the members defined in a source file. An inline or template member
// therefore carries the macro itself, and an exported copy is defaulted in the source file, not in the class.
#pragma once

#ifdef ZARVO_BUILDING_FRAMEWORK
#define ZARVO_API __declspec(dllexport)
#else
#define ZARVO_API
#endif
