#pragma once

// Picture fonts made for tests: solid-colour PNG pictures in chosen slots, written as ".wux"
// files into a folder.

#include "text/GraphicFonts.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <map>
#include <memory>

namespace GraphicFontSupport {

inline QByteArray PngBytes(const QImage& Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

// A PNG of W x H pixels in one colour.
inline QByteArray SolidPng(int W, int H, QRgb Color)
{
    QImage Image(W, H, QImage::Format_ARGB32);
    Image.fill(Color);
    return PngBytes(Image);
}

// A font with a solid W x H picture in each slot of Colors.
inline std::unique_ptr<TGraphicFont> MakeFont(const std::map<int32_t, QRgb>& Colors, int W = 40, int H = 50)
{
    auto Font = std::make_unique<TGraphicFont>();
    for (const auto& [Slot, Color] : Colors) {
        auto Info = std::make_unique<TGFCharInfo>();
        Info->SetStream(SolidPng(W, H, Color));
        Font->SetCharInfo(Slot, std::move(Info));
    }
    Font->UpdateFontMetrics();
    return Font;
}

inline void WriteFontFile(const QString& Folder, const QString& Name, TGraphicFont& Font)
{
    QDir().mkpath(Folder);
    QFile File(Folder + "/" + Name + ".wux");
    File.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Font.WriteFont(&File);
}

// Every letter slot a picture of its letter, drawn in colours that change along the alphabet.
inline std::unique_ptr<TGraphicFont> LetterFont()
{
    auto Font = std::make_unique<TGraphicFont>();
    for (int32_t Slot = 0; Slot < 71; ++Slot) {
        QImage Image(48, 60, QImage::Format_ARGB32);
        Image.fill(Qt::transparent);
        {
            QPainter P(&Image);
            P.setRenderHint(QPainter::Antialiasing);
            QFont F(QStringLiteral("DejaVu Sans"));
            F.setPixelSize(52);
            F.setBold(true);
            P.setFont(F);
            P.setPen(QColor::fromHsv((Slot * 23) % 360, 230, 200));
            P.drawText(Image.rect(), Qt::AlignCenter, QString(QChar(GraphicFontChars[size_t(Slot)])));
        }
        auto Info = std::make_unique<TGFCharInfo>();
        Info->SetStream(PngBytes(Image));
        Info->SetBaseLine(10);
        Font->SetCharInfo(Slot, std::move(Info));
    }
    Font->UpdateFontMetrics();
    return Font;
}

// Slots of A and B: red and blue.
inline std::map<int32_t, QRgb> RedABlueB()
{
    return {{0, qRgb(255, 0, 0)}, {1, qRgb(0, 0, 255)}};
}

} // namespace GraphicFontSupport
