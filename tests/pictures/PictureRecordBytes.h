/*
 * Builds, without stored sample files, the bytes that the tests feed to a picture reader. The
 * small helpers turn one value each into its stored form, and TOldRecord::Bytes() joins them in
 * stream order. FileVers alone decides which parts appear and how wide they are, so the fields are
 * set first and Bytes() is called last.
 */
#pragma once

// Picture records assembled by hand: filer values, a small PNG, and the old picture record of
// files up to version 35.
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "pictures/BildSchritte.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>

namespace PictureRecordBytes {

// Two halves, red left and blue right, opaque.
inline QByteArray HalvesPng(int W, int H)
{
    // A new QImage has undefined pixels, so the loops must set each one. The split is integer
    // division: with W = 5, columns 0 and 1 are red, 2 to 4 blue.
    QImage image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, x < W / 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

inline QByteArray Integer(int32_t V)
{
    return WrittenBytes([&](TWriter& w) { w.WriteInteger(V); });
}

inline QByteArray Int64(int64_t V)
{
    // The type of V selects the 64-bit overload here, which colours such as 0xFFFF0000 need
    // because they exceed int32_t.
    return WrittenBytes([&](TWriter& w) { w.WriteInteger(V); });
}

inline QByteArray Real(double V)
{
    return WrittenBytes([&](TWriter& w) { w.WriteFloat(V); });
}

inline QByteArray Str(const QString& S)
{
    return WrittenBytes([&](TWriter& w) { w.WriteString(S); });
}

inline QByteArray Bool(bool B)
{
    return Bytes({B ? 0x09 : 0x08});
}

inline QImage Pattern(int W, int H)
{
    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, qRgb(40 * x % 256, 60 * y % 256, (x * y * 17) % 256));
    return image;
}

inline QByteArray Png(int W, int H)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Pattern(W, H).save(&buffer, "PNG");
    return buffer.data();
}

struct TOldRecord
{
    int32_t FileVers = 0;
    QByteArray Picture; // inline bytes (versions 8 to 19)
    int32_t Quelle = 1; // old source number (version 26 and later)
    bool TransOn = false;
    bool TransAuto = false;
    int64_t TransColor = 0; // a VCL colour up to version 16, ARGB from 17
    int32_t TransSchwelle = 4;
    bool Grau = false;
    int32_t Rot = 0, Gruen = 0, Blau = 0, Kontrast = 0, Helligkeit = 0, Saettigung = 256;
    int32_t Deckung = 255;
    int32_t Effekt = 0, Staerke = 0;

    QByteArray Bytes() const
    {
        QByteArray b = Integer(0) + Integer(0) + Integer(0);
        if (FileVers >= 12)
            b += Str("Foto") + Str("/sd/");
        if (FileVers >= 8) {
            if (FileVers >= 26)
                b += Integer(Quelle);
            b += Bool(!Picture.isEmpty());
            if (!Picture.isEmpty())
                b += Integer(int32_t(Picture.size())) + Picture;
        }
        b += Str("") + Str("");
        // the output part
        b += Integer(iosFullWidth) + Bool(false) + Integer(2) + Bool(true);
        // Both branches store the same red line: 0x0000FF has red in its low byte, 0xFFFF0000 is
        // opaque red as ARGB.
        if (FileVers < 13)
            b += Integer(10) + Integer(0x0000FF) + Bool(false) + Integer(0xFFFFFF);
        else
            b += Real(10) + Int64(0xFFFF0000) + Bool(false) + Int64(0xFFFFFFFF);
        // the crop part
        if (FileVers >= 3)
            b += Bool(true) + Integer(0) + Integer(0) + Integer(0) + Integer(0);
        // Up to version 16 the colour is cut to 32 bits and TransSchwelle is not stored; below 3 a
        // flag and one number stand in for this part.
        if (FileVers >= 3) {
            b += Bool(TransOn) + Bool(TransAuto);
            if (FileVers <= 16)
                b += Integer(int32_t(TransColor));
            else
                b += Int64(TransColor) + Integer(TransSchwelle);
        } else {
            b += Bool(true) + Integer(5);
        }
        if (FileVers >= 13)
            b += Bool(Grau) + Integer(Rot) + Integer(Gruen) + Integer(Blau) + Integer(Kontrast) +
                 Integer(Helligkeit) + Integer(Saettigung);
        // The stream order is not the version order: Deckung, new in 17, precedes the effect pair
        // that exists from 8 on.
        if (FileVers >= 17)
            b += Integer(Deckung);
        if (FileVers >= 8)
            b += Integer(Effekt) + Integer(Staerke);
        return b;
    }
};

inline TOldRecord OldRecord(int32_t FileVers)
{
    TOldRecord record;
    record.FileVers = FileVers;
    return record;
}

} // namespace PictureRecordBytes
