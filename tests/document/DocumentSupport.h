// Doubles for the abstract page and document, and stream helpers.
#pragma once

#include "FakeImageInfos.h"
#include "TestSupport.h"
#include "document/LayoutBasis.h"
#include "foundation/Filer.h"
#include "pictures/ImageInfos.h"

#include <QtCore/QBuffer>

#include <functional>
#include <memory>

class TTestSeite : public TLayoutBasisSeite
{
public:
    using TLayoutBasisSeite::TLayoutBasisSeite;
    std::unique_ptr<TLayoutBasisSeite> Clone() const override { return nullptr; }
    void DelFelder() override { ++DelFelderCount; }
    void EmptyLayer() override {}
    void MoveFelderTo(int32_t Layer) override { MovedTo = Layer; }
    void ReadLayer(TReader&) override {}
    void WriteLayer(TWriter&) const override {}

    int DelFelderCount = 0;
    int32_t MovedTo = -1;
};

class TTestLayout : public TLayoutBasis
{
public:
    std::unique_ptr<TLayoutBasis> Clone() const override { return nullptr; }
    TLayoutBereich* GetBereichAlt(int32_t) const override { return GetBereich(0); }

    // Sheet kind 0 with one page per entry, each holding that many regions of type 0.
    void Build(std::initializer_list<int> Bereiche)
    {
        TLayoutBlatt* Blatt = AddBlattArt(0);
        int32_t Index = 0;
        for (int Anzahl : Bereiche) {
            auto Seite = std::make_unique<TTestSeite>(this, Blatt, Index++, QStringLiteral("Seite"));
            for (int I = 0; I < Anzahl; ++I) {
                auto Bereich = std::make_unique<TLayoutBereich>(0, Seite.get(), -1, QString(),
                                                                QStringLiteral("Etikett %1").arg(I + 1));
                Bereich->SetDefault(600, 400, 30, 20);
                Seite->AddBereich(std::move(Bereich));
            }
            Blatt->AddSeite(std::move(Seite));
        }
    }
};

struct TFakePrinter
{
    explicit TFakePrinter(const TPrinterArea& Area)
    {
        SetPrinterAreaSource([Area] { return Area; });
    }
    ~TFakePrinter() { SetPrinterAreaSource({}); }
};

// Runs Read over the bytes at file version Fv; true when it consumed all of them.
inline bool ReadAll(const QByteArray& Bytes, const std::function<void(TReader&)>& Read,
                    int32_t Fv = CurrentFileVersion)
{
    return ReadBytesAt(Bytes, Fv, Read);
}

// A region record of file versions 3 to 12 with fill kind Kind.
inline QByteArray RecordV12(int32_t Kind)
{
    return WrittenBytes([Kind](TWriter& W) {
        W.WriteFloat(500);
        W.WriteFloat(300);
        W.WriteFloat(0);
        W.WriteFloat(0);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        for (int32_t Rand : {11, 12, 13, 14})
            W.WriteInteger(Rand);
        W.WriteInteger(Kind);
        for (int32_t V : {0x0000FF, 0xFF0000, 200, 100, 1})
            W.WriteInteger(V); // colour 1, colour 2, two alphas, style
        W.WriteString(QStringLiteral("Holz"));
        W.WriteBoolean(false);
        for (int32_t V : {5, 0x00FF00, 255, 0xFFFFFF, 0})
            W.WriteInteger(V); // hatch
        W.WriteString(QStringLiteral("Times New Roman"));
        W.WriteInteger(12);
        W.WriteInteger(0);
        W.WriteBoolean(true);
        W.WriteBoolean(false);
        W.WriteInteger(7); // the picture
    });
}
