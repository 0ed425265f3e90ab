#ifndef LIBRARIES_PIXEL_H
#define LIBRARIES_PIXEL_H
/*
**  libraries/pixel.h -- canvases of the sample pixel.library.
**
**  Written for the Vendral sample SDK; free to use, change and share.
*/

#include <exec/types.h>

#define PIXELNAME "pixel.library"

/* Tags of AllocCanvas() */
#define PCA_Dummy   (0x80050000)
#define PCA_Depth   (PCA_Dummy + 1)  /* bits per pixel, 8 by default */
#define PCA_Clear   (PCA_Dummy + 2)  /* start with all pixels 0 */

enum PixelFormat
{
    PF_CLUT,
    PF_RGB16,
    PF_RGB24 = 0x10,
    PF_ARGB32
};

/* A canvas: read its fields, change them through the library */
struct Canvas
{
    UWORD Width;
    UWORD Height;
    enum PixelFormat Format;
    union
    {
        UBYTE *Bytes;
        ULONG *Longs;
    } Pixels;
    struct
    {
        WORD Left, Top, Right, Bottom;
    } Clip;
    APTR Private;
};

union PixelValue
{
    ULONG Packed;
    UBYTE Channel[4];
};

struct Canvas *CanvasOfScreen(void);  /* a declaration, no definition */

#endif /* LIBRARIES_PIXEL_H */
