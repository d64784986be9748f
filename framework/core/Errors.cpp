#include "framework/core/Errors.h"

namespace
{

struct ErrorName
{
    long error;
    const char* name;
};

constexpr ErrorName kErrorNames[] = {
    {kNoErr, "no error"},
    {kErrFailed, "failed"},
    {kErrNoProcessCode, "no process code"},
    {kErrBadArgument, "bad argument"},
    {kErrOutOfRange, "out of range"},
    {kErrNotSupported, "not supported"},
    {kErrNotFound, "not found"},
    {kErrNotReady, "not ready"},
    {kErrMalformedXML, "malformed XML"},
    {kErrBadDescription, "faulty description"},
    {kErrDamagedData, "damaged data"},
    {kErrNoResContainer, "no such resource container"},
    {kErrNoResource, "no such resource"},
    {kErrGraphicsNotReady, "graphics not ready"},
    {kErrOutOfMemory, "out of memory"},
    {kErrInstanceNotCreated, "instance not created"},
};

} // namespace

const char* ZTErrName(long error)
{
    for (const ErrorName& entry : kErrorNames)
        if (entry.error == error)
            return entry.name;
    return "unknown error";
}
