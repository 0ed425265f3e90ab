#ifndef PIXEL_INTERFACE_DEF_H
#define PIXEL_INTERFACE_DEF_H
/* interfaces/pixel.h -- the two interfaces of the sample pixel.library. */

#include <exec/types.h>
#include <exec/interfaces.h>
#include <libraries/pixel.h>

struct PixelIFace
{
    struct InterfaceData Data;

    ULONG APICALL (*Obtain)(struct PixelIFace *Self);
    ULONG APICALL (*Release)(struct PixelIFace *Self);
    void APICALL (*Expunge)(struct PixelIFace *Self);
    struct PixelIFace * APICALL (*Clone)(struct PixelIFace *Self);
    struct Canvas * APICALL (*AllocCanvas)(struct PixelIFace *Self, UWORD width, UWORD height, Tag tag1, ...);
    void APICALL (*FreeCanvas)(struct PixelIFace *Self, struct Canvas *canvas);
    void APICALL (*SetPixel)(struct PixelIFace *Self, struct Canvas *canvas, WORD x, WORD y, ULONG value);
    ULONG APICALL (*GetPixel)(struct PixelIFace *Self, struct Canvas *canvas, WORD x, WORD y);
    void APICALL (*CanvasPrivate)(struct PixelIFace *Self, ULONG what);
};

struct PixelBlitIFace
{
    struct InterfaceData Data;

    ULONG APICALL (*Obtain)(struct PixelBlitIFace *Self);
    ULONG APICALL (*Release)(struct PixelBlitIFace *Self);
    void APICALL (*Expunge)(struct PixelBlitIFace *Self);
    struct PixelBlitIFace * APICALL (*Clone)(struct PixelBlitIFace *Self);
    void APICALL (*BlitCanvas)(struct PixelBlitIFace *Self, struct Canvas *from, struct Canvas *to, WORD x, WORD y);
    void APICALL (*FillRect)(struct PixelBlitIFace *Self, struct Canvas *canvas, WORD left, WORD top, WORD right, WORD bottom, ULONG value);
};

#endif /* PIXEL_INTERFACE_DEF_H */
