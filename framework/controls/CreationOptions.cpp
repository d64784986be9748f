/*
 * Defines the special members of the creation records out of line, so that the library holds one
 * exported set of them. They are defaulted and work member by member.
 */
#include "framework/controls/CreationOptions.h"

ZCControlCreationOptionsBase::ZCControlCreationOptionsBase() = default;
ZCControlCreationOptionsBase::ZCControlCreationOptionsBase(const ZCControlCreationOptionsBase&) = default;
ZCControlCreationOptionsBase& ZCControlCreationOptionsBase::operator=(const ZCControlCreationOptionsBase&) = default;
ZCControlCreationOptionsBase::~ZCControlCreationOptionsBase() = default;

ZCControlCreationOptions::ZCControlCreationOptions() = default;
// With a copy constructor and a destructor declared, there are no implicit moves: moving a record
// copies its strings.
ZCControlCreationOptions::ZCControlCreationOptions(const ZCControlCreationOptions&) = default;
ZCControlCreationOptions& ZCControlCreationOptions::operator=(const ZCControlCreationOptions&) = default;
ZCControlCreationOptions::~ZCControlCreationOptions() = default;

ZCListControlCreationOptions::ZCListControlCreationOptions() = default;
ZCListControlCreationOptions::ZCListControlCreationOptions(const ZCListControlCreationOptions&) = default;
ZCListControlCreationOptions& ZCListControlCreationOptions::operator=(const ZCListControlCreationOptions&) = default;
ZCListControlCreationOptions::~ZCListControlCreationOptions() = default;

ZCControl::ZCControl() = default;
ZCControl::ZCControl(const ZCControl&) = default;
ZCControl& ZCControl::operator=(const ZCControl&) = default;
ZCControl::~ZCControl() = default;

// Declaring the assignment alone leaves the implicit default and copy constructors in place, so
// they need no definition here.
CGeneralSysUtils& CGeneralSysUtils::operator=(const CGeneralSysUtils&) = default;
