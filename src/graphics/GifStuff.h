// GIF pictures for the picture loading by extension.
#pragma once

#include "platform/win/Canvas.h"

class QIODevice;

// A bitmap read from a GIF file (the first frame) and written as one.
class TGifImage : public TBitmap
{
public:
    void LoadFromStream(QIODevice* Stream);
    void SaveToStream(QIODevice* Stream);
};
