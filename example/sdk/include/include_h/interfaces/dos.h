#ifndef DOS_INTERFACE_DEF_H
#define DOS_INTERFACE_DEF_H
/* interfaces/dos.h -- the main interface of the sample dos.library. */

#include <exec/types.h>
#include <exec/interfaces.h>
#include <dos/dos.h>

struct DOSIFace
{
    struct InterfaceData Data;

    ULONG APICALL (*Obtain)(struct DOSIFace *Self);
    ULONG APICALL (*Release)(struct DOSIFace *Self);
    void APICALL (*Expunge)(struct DOSIFace *Self);
    struct DOSIFace * APICALL (*Clone)(struct DOSIFace *Self);
    BPTR APICALL (*Open)(struct DOSIFace *Self, CONST_STRPTR name, LONG accessMode);
    BOOL APICALL (*Close)(struct DOSIFace *Self, BPTR file);
    LONG APICALL (*Read)(struct DOSIFace *Self, BPTR file, APTR buffer, LONG length);
    LONG APICALL (*Write)(struct DOSIFace *Self, BPTR file, const void *buffer, LONG length);
    BPTR APICALL (*Lock)(struct DOSIFace *Self, CONST_STRPTR name, LONG type);
    void APICALL (*UnLock)(struct DOSIFace *Self, BPTR lock);
    BPTR APICALL (*OpenFromLock)(struct DOSIFace *Self, BPTR lock);
    LONG APICALL (*Printf)(struct DOSIFace *Self, CONST_STRPTR format, ...);
    void APICALL (*DosReserved1)(struct DOSIFace *Self);
    LONG APICALL (*Execute)(struct DOSIFace *Self, CONST_STRPTR command, BPTR input, BPTR output);
    void APICALL (*DateStamp)(struct DOSIFace *Self, struct DateStamp *date);
};

#endif /* DOS_INTERFACE_DEF_H */
