#pragma once

// The preview picture in the head of a layout file, read without the rest of the file. These
// readers touch no program-wide state, so a worker thread may call them.

#include "foundation/Exceptions.h"
#include "platform/win/Canvas.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>
#include <memory>

class QIODevice;
class TGPBitmap;

enum TBFIImageState : int32_t
{
    bfisUnknown = 0,
    bfisCreated = 1,
    bfisNoImage = 2,
};

// The largest side of a preview tile.
constexpr int32_t PreviewThumbSize = 150;

// The tile picture of a layout file: bfisCreated with a thumbnail of at most 150 x 150 pixels
// (aspect kept), else bfisNoImage with Thumbnail left empty.
TBFIImageState ReadPreviewInfo(const QString& FileName, QImage& Thumbnail);
// The whole preview picture of a layout file; none when it has none.
std::unique_ptr<TGPBitmap> ReadLayoutPreview(const QString& FileName);

// The bytes of the preview picture (PNG) from a stream at the file's start; empty with the reason
// in Fehler: "Unbekannter Inhalt", "Frühere Dateiversion", "Kein Image vorhanden" or
// "Fehler beim Lesen des Images". Never allocates more than the stream holds.
QByteArray ReadPreviewBytes(QIODevice* Stream, QString& Fehler);

// A picture that is not what its format expects.
class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};

// The picture format of layout files ("kvl", "Pelvant's Kalvora"): their preview picture.
class TPreviewImage : public TBitmap
{
public:
    static const QString Extension;
    static const QString Description;

    // Clears the bitmap, then takes the preview picture; EInvalidGraphic with the reason when there
    // is none. On success the stream stands at its end.
    void LoadFromStream(QIODevice* Stream);
};

// The registration in the picture-format registry; made when the unit starts.
void RegisterPreviewImage();
void UnregisterPreviewImage();
