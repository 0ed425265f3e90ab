#ifndef DOS_DOS_H
#define DOS_DOS_H
/*
**  dos/dos.h -- files, locks and dates of the sample dos.library.
**
**  Written for the Vendral sample SDK; free to use, change and share.
*/

#include <exec/types.h>

#define DOSNAME "dos.library"

/* Modes of Open() */
#define MODE_OLDFILE   1005  /* an existing file, read and written */
#define MODE_NEWFILE   1006  /* a new file, emptied if it was there */
#define MODE_READWRITE 1004  /* old or new, not emptied */

/* Modes of Lock() */
#define SHARED_LOCK    -2
#define EXCLUSIVE_LOCK -1
#define ACCESS_READ    SHARED_LOCK
#define ACCESS_WRITE   EXCLUSIVE_LOCK

/* Seek() from where */
enum
{
    OFFSET_BEGINNING = -1,
    OFFSET_CURRENT,
    OFFSET_END
};

/* Days since 1 Jan 1978, minutes past midnight, ticks past the minute */
struct DateStamp
{
    LONG ds_Days;
    LONG ds_Minute;
    LONG ds_Tick;
};

#define TICKS_PER_SECOND 50

/* Return codes of commands */
enum ReturnCode
{
    RETURN_OK    = 0,
    RETURN_WARN  = 5,
    RETURN_ERROR = 10,
    RETURN_FAIL  = 20
};

/* What ExamineObject() tells of a file or directory */
struct ExamineData
{
    struct DateStamp Date;
    ULONG Type;
    union
    {
        LONG  FileSize;
        ULONG Entries;
    } Size;
    ULONG Protection;
    STRPTR Name;
    STRPTR Comment;
    STRPTR Link;
};

#endif /* DOS_DOS_H */
