#ifndef EXEC_TYPES_H
#define EXEC_TYPES_H
/*
**  exec/types.h -- basic types of the Vendral sample SDK.
**
**  Written for the Vendral sample SDK; free to use, change and share.
*/

#define INCLUDE_VERSION 54  /* the SDK these headers stand for */

typedef unsigned long   ULONG;
typedef long            LONG;
typedef unsigned short  UWORD;
typedef short           WORD;
typedef unsigned char   UBYTE;
typedef void           *APTR;
typedef short           BOOL;
typedef LONG            BPTR;
typedef const char     *CONST_STRPTR;
typedef char           *STRPTR;
typedef ULONG           Tag;

#define TRUE  1
#define FALSE 0
#ifndef NULL
#define NULL  ((void *)0)
#endif

#define APICALL  /* how interface methods are called */

#endif /* EXEC_TYPES_H */
