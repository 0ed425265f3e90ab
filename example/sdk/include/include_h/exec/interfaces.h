#ifndef EXEC_INTERFACES_H
#define EXEC_INTERFACES_H
/* exec/interfaces.h -- what every interface begins with (Vendral sample SDK). */

#include <exec/types.h>

/* Flags of an interface */
enum enInterfaceFlags
{
    IFLF_NONE      = 0,
    IFLF_PROTECTED = 1,
    IFLF_PRIVATE   = 2,
    IFLF_CHANGED   = 4
};

struct InterfaceData
{
    APTR  LibBase;
    ULONG RefCount;
    ULONG Version;
    ULONG Flags;
    ULONG CheckSum;
    ULONG PositiveSize;
    ULONG NegativeSize;
    APTR  IExecPrivate;
    APTR  EnvironmentVector;
    ULONG Reserved3;
    ULONG Reserved4;
};

#endif /* EXEC_INTERFACES_H */
