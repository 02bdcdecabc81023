#pragma once

// The graphic field: a metafile picture over the area's fill, inside its outline. The field
// keeps the metafile's bytes as they were loaded.

#include "document/FeldFlaeche.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

class QIODevice;
class TExtClipboard;
class TGPMetafile;

class TFeldGrafik : public TFeldFlaeche
{
public:
    // For the factory and readers.
    TFeldGrafik();
    // Interactive creation at a page point.
    TFeldGrafik(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // Created with the bytes of FileName; EFileError when it cannot be read.
    TFeldGrafik(const QString& FileName, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldGrafik(CloneTag Tag, const TFeldGrafik* Source);
    TFeldGrafik(const TFeldGrafik* Source, float OffsetX, float OffsetY);
    ~TFeldGrafik() override;

    bool HasGraphic() const { return !FGrafik.isEmpty(); }
    QString FullName() const { return FPfad + FDatei; }

    // Sets name and folder from FileName, then LoadMetafile.
    void LoadFromFile(const QString& FileName);
    // Replaces the bytes by those of FullName when that is a readable regular file of at
    // most MaxFileSize bytes; otherwise nothing changes.
    void LoadMetafile();
    // The clipboard's metafile picture, else its first dropped metafile file; else nothing.
    void LoadFromClipboard(TExtClipboard* Clipboard = nullptr);
    // The picture inside Rect (shrunk by the outline), turned by Angle about the origin.
    void DrawGrafik(TMyGraphics* Graphics, const TGPRectF& Rect, float Angle);

    // The picture of an old layout from the raw data behind its field section.
    void _ReadGrafik(QIODevice* Stream);
    // The picture of a member of an old group record.
    void _ReadGrafik(TReader* Reader);

    void CopyValues(const TFeldBasis* Source) override;
    void FreeMoveBitmap() override;
    bool HasImage() const override { return HasGraphic(); }
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void RemoveImagePathInfos() override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;

    const QByteArray& Grafik() const { return FGrafik; }
    void SetGrafik(const QByteArray& Bytes);
    bool Intern() const { return FIntern; }
    void SetIntern(bool Value) { FIntern = Value; }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    const QString& Pfad() const { return FPfad; }
    const QString& Datei() const { return FDatei; }
    // False when the bytes are not a metafile the decoder can draw.
    bool GraphicReadable() const;

    static constexpr qint64 MaxFileSize = qint64(64) << 20;

    // The picture field's values from version 17 on; the picture's bytes follow them, counted
    // by an Int64, and are set under the paint lock.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldGrafik::FStretch);
        v(&TFeldGrafik::FDatei);
        v(&TFeldGrafik::FPfad);
        v(&TFeldGrafik::FAbstand, AsCoordinate);
    }

private:
    void InitGrafik();
    void CopyGrafik(const TFeldGrafik* Source);
    void ReadBis16(TReader& Reader, int32_t FileVersion);
    void SetFileName(const QString& FileName);
    // The decoded picture, made once per content; none for empty or unreadable bytes.
    TGPMetafile* Metafile() const;

    QByteArray FGrafik;
    bool FIntern = true;
    bool FStretch = false;
    QString FPfad;
    QString FDatei;

    mutable std::unique_ptr<TGPMetafile> FMetafile;
    mutable bool FDecoded = false;
};
