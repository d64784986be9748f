// Records that describe controls to be created. The framework's own controls come from GUI descriptions instead.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <list>
#include <string>

// The part that both kinds of creation options share. The data members of an exported record are
// part of its binary layout, so reordering or resizing them breaks clients that are not rebuilt.
struct ZARVO_API ZCControlCreationOptionsBase
{
    ZCControlCreationOptionsBase();
    ZCControlCreationOptionsBase(const ZCControlCreationOptionsBase&);
    ZCControlCreationOptionsBase& operator=(const ZCControlCreationOptionsBase&);
    // Virtual, so that deleting through a pointer to this base also frees the strings or the list
    // of the derived record.
    virtual ~ZCControlCreationOptionsBase();

    int16_t reserved1[4] = {};
    int16_t reserved2 = 99;
    uint32_t reserved3[2] = {};
};

struct ZARVO_API ZCControlCreationOptions : ZCControlCreationOptionsBase
{
    ZCControlCreationOptions();
    ZCControlCreationOptions(const ZCControlCreationOptions&);
    ZCControlCreationOptions& operator=(const ZCControlCreationOptions&);
    ~ZCControlCreationOptions() override;

    uint32_t reserved4 = 0;
    std::string firstText;
    std::string secondText;
    uint32_t reserved5[2] = {};
    bool reserved6 = false;
};

// Derives from the base directly, so it has none of the texts of ZCControlCreationOptions, and its
// reserved4 is narrower than the one there.
struct ZARVO_API ZCListControlCreationOptions : ZCControlCreationOptionsBase
{
    ZCListControlCreationOptions();
    ZCListControlCreationOptions(const ZCListControlCreationOptions&);
    ZCListControlCreationOptions& operator=(const ZCListControlCreationOptions&);
    ~ZCListControlCreationOptions() override;

    std::list<std::string> items;
    int16_t reserved4 = 1;
    int16_t reserved5 = 50;
};

// Stands apart from the option records and has no virtual destructor, so it must not be deleted as
// the base of another type.
struct ZARVO_API ZCControl
{
    ZCControl();
    ZCControl(const ZCControl&);
    ZCControl& operator=(const ZCControl&);
    ~ZCControl();

    uint32_t reserved1[2] = {};
    std::string text;
    uint32_t reserved2 = 0;
};

class ZARVO_API CGeneralSysUtils
{
public:
    CGeneralSysUtils& operator=(const CGeneralSysUtils&);
};
