/*
 * Decodes a GIF stream into the bitmap itself, and encodes it again by way of a temporary GDI+
 * bitmap.
 */
#include "graphics/GifStuff.h"

#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

void TGifImage::LoadFromStream(QIODevice* Stream)
{
    const auto image = GPImageFromStream(Stream, soReference);
    GPImageToBitmap(this, image.get(), pfCustom);
}

void TGifImage::SaveToStream(QIODevice* Stream)
{
    TGPBitmap bitmap(*this);
    bitmap.Save(Stream, GifEncoder);
}
