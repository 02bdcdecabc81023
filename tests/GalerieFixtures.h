// Gallery containers and indexes built as the server builds them: filer values, zlib, and for
// containers the cipher under the pass phrase.
#pragma once

#include "foundation/CryptStuff.h"
#include "foundation/Filer.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <zlib.h>

#include <functional>

// The buffer starts at zlib's upper bound. compress takes size as the room available and returns
// the length used, and the resize then drops the unused tail.
inline QByteArray Zlib(const QByteArray& Plain)
{
    QByteArray packed(int(compressBound(uLong(Plain.size()))), '\0');
    uLongf size = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(Plain.constData()),
             uLong(Plain.size()));
    packed.resize(qsizetype(size));
    return packed;
}

inline QByteArray FilerValues(const std::function<void(TWriter&)>& Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the buffer is read, so anything its
        // destructor still writes is included.
        TWriter writer(&buffer);
        Write(writer);
    }
    return buffer.data();
}

// A container: tag, version, Int64 count (Count < 0: the picture's size) and the picture bytes.
inline QByteArray GalerieContainer(const QByteArray& Picture, const QString& Tag = QStringLiteral("JYXC"),
                                   int32_t Version = 1, int64_t Count = -1)
{
    // Header and raw picture bytes are joined first, then packed as one stream, then enciphered. A
    // reader has to undo this in reverse: decipher, inflate, read three values, take the rest as
    // the picture.
    QByteArray data = Zlib(FilerValues([&](TWriter& W) {
                               W.WriteString(Tag);
                               W.WriteInteger(Version);
                               // An explicit Count may disagree with the data: 12 picture bytes
                               // with Count 5 give a header that says 5 with 12 bytes behind it.
                               W.WriteInteger(int64_t(Count < 0 ? Picture.size() : Count));
                           }) +
                           Picture);
    TCryptClass(CipherPassPhrase()).CryptMemory(data);
    return data;
}

// An index of two topics ("Natur" with pictures 2 and 1, "Alpen" with 42), inflated.
inline QByteArray GalerieIndexBytes(const QString& Tag = QStringLiteral("JYXINDEX"), int32_t Version = 1)
{
    return FilerValues([&](TWriter& W) {
        W.WriteString(Tag);
        W.WriteInteger(Version);
        // True announces another entry and false ends a list, both for topics and for the pictures
        // inside a topic.
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("Natur"));
        W.WriteString(QStringLiteral("natur"));
        // Picture 2 is stored before picture 1, so stored order and numerical order differ here.
        for (const int32_t nr : {2, 1}) {
            W.WriteBoolean(true);
            W.WriteInteger(nr);
            W.WriteString(QStringLiteral("A. Berger"));
            W.WriteInteger(nr == 1 ? 900 : 896);
            W.WriteString(QStringLiteral("1600 x 1200"));
        }
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteString(QStringLiteral("Alpen"));
        W.WriteString(QStringLiteral("alpen"));
        W.WriteBoolean(true);
        W.WriteInteger(42);
        W.WriteString(QStringLiteral("C. Dorn"));
        W.WriteInteger(300);
        W.WriteString(QStringLiteral("800 x 600"));
        // The first false ends the pictures of "Alpen", the second ends the topics.
        W.WriteBoolean(false);
        W.WriteBoolean(false);
    });
}

inline QByteArray PngBytes(QColor Color, int W = 16, int H = 12)
{
    // This format has no alpha, and PNG is lossless, so the decoded pixels have exactly the
    // colour's red, green and blue.
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}
