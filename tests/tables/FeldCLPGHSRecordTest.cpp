/*
 * Pins the stored form of a hazard label field and the ways of copying it. HandRecord builds a
 * record value by value, without the field's own writer, so that bytes from _Write can be compared
 * with it and damaged records can be fed to _Read. ReadRecord takes off the leading Boolean and
 * tag first, because _Write emits them but _Read starts behind them. A last test paints the fill
 * and frame.
 */
#include "TestSupport.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace FeldCLPGHSRecordTest {

namespace {

QByteArray RecordOf(TFeldCLP_GHS& Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld._Write(&W); });
}

// Reads a record as the field list does: the leading Boolean and tag, then the field.
void ReadRecord(const QByteArray& Bytes, TFeldCLP_GHS& Feld)
{
    // A failed ASSERT leaves just this lambda, so _Read is not called on a record with a wrong
    // start.
    ReadBytesAt(Bytes, CurrentFileVersion, [&](TReader& R) {
        ASSERT_TRUE(R.ReadBoolean());
        ASSERT_EQ(R.ReadInteger(), 0xFF14);
        Feld._Read(&R);
    });
}

// The record by hand: the base data of a new field, then the values given here.
struct TRecord
{
    int32_t Typ = 0, Signal = 0, Align = 1;
    std::vector<int32_t> Ids;
    // Kept apart from Ids so that a record can claim a different number than it holds.
    std::optional<int32_t> Count; // the stored count; none: the number of Ids
    int32_t Anordnung = 0, Groesse = 0;
};

QByteArray HandRecord(const TRecord& Rec)
{
    // A fresh field supplies the base data and fonts, so the comparison needs two new fields to
    // write the same base data.
    TFeldCLP_GHS Plain;
    return WrittenBytes([&](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(0xFF14);
        // The qualified call bypasses the override and writes the base part alone.
        Plain.TFeldBasis::_Write(&W);
        W.WriteInteger(Rec.Typ);
        W.WriteInteger(Rec.Signal);
        W.WriteInteger(Rec.Align);
        W.WriteBoolean(false);
        W.WriteInteger(Rec.Count.value_or(int32_t(Rec.Ids.size())));
        for (int32_t Id : Rec.Ids)
            W.WriteInteger(Id);
        W.WriteInteger(Rec.Anordnung);
        // The field holds a float, and 0.4f widened to double is not the double 0.4, so the
        // literal 0.4 would give different bytes.
        W.WriteFloat(double(0.4f));
        W.WriteInteger(Rec.Groesse);
        for (double V : {300.0, double(0.067f), 100.0, 500.0, 10.0})
            W.WriteFloat(V);
        for (int I = 0; I < 8; ++I)
            W.WriteString(QString());
        for (int I = 0; I < 4; ++I)
            W.WriteBoolean(I == 3);
        // As an unsigned value the colour is 4278190080, too large for a signed 32-bit integer;
        // the cast keeps it positive.
        W.WriteInteger(int64_t(0xFF000000u));
        W.WriteFloat(2);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteInteger(int64_t(0xFF808080u));
        W.WriteFloat(1);
        W.WriteInteger(int64_t(0xFFFFFFFFu));
        // Eight fonts in record order; fSW, the signal word's font, is not among them.
        for (int F : {TFeldCLP_GHS::fTx, TFeldCLP_GHS::fPN, TFeldCLP_GHS::fUT, TFeldCLP_GHS::fMe,
                      TFeldCLP_GHS::fFi, TFeldCLP_GHS::fZu, TFeldCLP_GHS::fHS, TFeldCLP_GHS::fPS})
            Plain.Font(TFeldCLP_GHS::TSchrift(F))->Write(&W);
    });
}

std::vector<int32_t> Ids(const TFeldCLP_GHS& Feld)
{
    std::vector<int32_t> Out;
    for (const TGHSSymbol* S : Feld.Symbole().List())
        Out.push_back(S->ID());
    return Out;
}

} // namespace

TEST(FeldCLPGHSRecord, NewFieldWritesTheDefaults)
{
    TFeldCLP_GHS Feld;
    EXPECT_EQ(Feld.FeldType(), ftCLP_GHS);
    EXPECT_EQ(Feld.FeldName(), QStringLiteral("GHS-CLP-Feld"));
    EXPECT_EQ(Feld.Abstand(), 10);
    EXPECT_TRUE(Feld.CanRotateKind());
    EXPECT_TRUE(Feld.IsSpecial());
    EXPECT_EQ(Feld.Font(TFeldCLP_GHS::fSW)->Size(), 11);
    EXPECT_TRUE(Feld.Font(TFeldCLP_GHS::fSW)->Bold());
    EXPECT_FALSE(Feld.Font(TFeldCLP_GHS::fMe)->Bold());
    EXPECT_EQ(Feld.Font(TFeldCLP_GHS::fPN)->Color(), 0xFF000000u);
    // Ties each default and the order of the values to exact bytes, so a changed default or a
    // moved value shows up here.
    EXPECT_EQ(RecordOf(Feld), HandRecord({}));

    // the three colours take the 64-bit integer type
    const QByteArray Bytes = RecordOf(Feld);
    // Steps through the record value by value, looking at each type before skipping it. The limit
    // is a minimum because other values may use the 64-bit type too.
    int Int64s = 0;
    ReadBytesAt(Bytes, CurrentFileVersion, [&](TReader& R) {
        while (!R.EndOfStream()) {
            Int64s += R.NextValue() == vaInt64 ? 1 : 0;
            R.SkipValue();
        }
    });
    EXPECT_GE(Int64s, 3);
}

TEST(FeldCLPGHSRecord, PictogramsAreStoredInIdOrderOnceAndUnknownIdsDropped)
{
    TFeldCLP_GHS Feld;
    Feld.SelectSymbol(GHSSymbole->FindSymbol(7));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(2));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(2));
    // Null is what FindSymbol returns for an unknown ID, so selecting it must change nothing.
    Feld.SelectSymbol(nullptr);
    EXPECT_EQ(Ids(Feld), (std::vector<int32_t>{2, 7}));
    TRecord Rec;
    Rec.Ids = {2, 7};
    EXPECT_EQ(RecordOf(Feld), HandRecord(Rec));
    EXPECT_TRUE(Feld.IsSymbolSelected(7));
    Feld.DeselectSymbol(GHSSymbole->FindSymbol(7));
    EXPECT_FALSE(Feld.IsSymbolSelected(7));

    // 12 is not in the catalogue and 2 comes twice. All five numbers still have to be consumed, or
    // the values behind them would be read from the wrong place.
    Rec.Ids = {2, 12, 7, 2, 1800};
    TFeldCLP_GHS Read;
    ReadRecord(HandRecord(Rec), Read);
    EXPECT_EQ(Ids(Read), (std::vector<int32_t>{2, 7, 1800}));
    // The field refers to the catalogue's own symbol object, not to a copy of it.
    EXPECT_EQ(Read.Symbole().Items(0), GHSSymbole->FindSymbol(2));
}

TEST(FeldCLPGHSRecord, EveryPropertyRoundTripsButTheSignalWordFont)
{
    TFeldCLP_GHS Feld;
    Feld.SetWidth(800);
    Feld.SetHeight(500);
    Feld.FTyp = cgtAufteilungC;
    Feld.FSignalwort = cgs_Gefahr;
    Feld.FSWortAlign = 2;
    Feld.FTransport = true;
    Feld.SelectSymbol(GHSSymbole->FindSymbol(1211));
    Feld.SelectSymbol(GHSSymbole->FindSymbol(3));
    Feld.FAnordnung = cgs_Kompakt;
    Feld.FSymbAreaSize = 0.3f;
    Feld.FSymbGroesse = cgsg_Relativ;
    Feld.FSymbFest = 250;
    Feld.FSymbRelativ = 0.1f;
    Feld.FSymbMin = 120;
    Feld.FSymbMax = 400;
    Feld.FSymbAbstand = 5;
    Feld.FText = QStringLiteral("Text");
    Feld.FProduktname = QStringLiteral("Reiniger");
    Feld.FUntertitel = QStringLiteral("für Glas");
    Feld.FMenge = QStringLiteral("500 ml");
    Feld.FFirma = QStringLiteral("Firma\nStraße 1");
    Feld.FZusatz = QStringLiteral("Zusatz");
    Feld.FHSaetze = QStringLiteral("[H225] [H319]");
    Feld.FPSaetze = QStringLiteral("[P210] [P305+P351+P338]");
    Feld.FHUeberschr = true;
    Feld.FPUeberschr = true;
    Feld.FTrennlinie = true;
    Feld.FRahmen = false;
    // Its top bit is set, so this colour exceeds the signed 32-bit range, while 0x7FFFFFFF further
    // down is the largest value that still fits.
    Feld.FRaFarbe = 0x80112233;
    Feld.FRaDicke = 7;
    Feld.FRaRundung = true;
    Feld.FILinien = false;
    Feld.FILFarbe = 0x7FFFFFFF;
    Feld.FILDicke = 3;
    Feld.FFuellung = 0xFFFFFF00;
    Feld.Font(TFeldCLP_GHS::fHS)->SetSize(6);
    Feld.Font(TFeldCLP_GHS::fPS)->SetItalic(true);
    Feld.Font(TFeldCLP_GHS::fSW)->SetSize(20);

    const QByteArray Bytes = RecordOf(Feld);
    TFeldCLP_GHS Read;
    ReadRecord(Bytes, Read);
    // Writing the reread field again compares the stored properties all at once, including those
    // without a check of their own below.
    EXPECT_EQ(RecordOf(Read), Bytes);
    EXPECT_EQ(Read.FPSaetze, Feld.FPSaetze);
    EXPECT_EQ(Read.FFuellung, 0xFFFFFF00u);
    EXPECT_EQ(Read.FRaFarbe, 0x80112233u);
    EXPECT_EQ(Ids(Read), (std::vector<int32_t>{3, 1211}));
    EXPECT_EQ(Read.Font(TFeldCLP_GHS::fHS)->Size(), 6);
    // the signal-word font is not in the record: the default after reading
    EXPECT_EQ(Read.Font(TFeldCLP_GHS::fSW)->Size(), 11);

    // Copies made in memory carry more than the record does: the clone and CopyValues keep the
    // signal word's size 20, which reading resets to 11.
    const TFeldCLP_GHS Clone(TFeldBasis::CloneTag{}, &Feld);
    EXPECT_EQ(Clone.ID(), Feld.ID());
    EXPECT_EQ(Clone.Font(TFeldCLP_GHS::fSW)->Size(), 20);
    EXPECT_EQ(Clone.Symbole().Items(0), Feld.Symbole().Items(0));
    TFeldCLP_GHS Copy(&Feld, 10, 10);
    EXPECT_EQ(RecordOf(Copy).size(), Bytes.size());
    TFeldCLP_GHS Other;
    Other.CopyValues(&Feld);
    EXPECT_EQ(Other.Font(TFeldCLP_GHS::fSW)->Size(), 20);
    EXPECT_EQ(Other.FHSaetze, Feld.FHSaetze);
}

TEST(FeldCLPGHSRecord, BadCountsAndOrdinalsAreReadErrors)
{
    struct TCase
    {
        const char* What;
        TRecord Rec;
    };
    // Values follow the member order of TRecord: layout, signal word, alignment, IDs, count,
    // arrangement, size mode. An empty count means the true number of IDs. The first case claims a
    // million IDs but holds one.
    const TCase Cases[] = {
        {"huge count", {0, 0, 1, {2}, 1000000, 0, 0}},
        {"negative count", {0, 0, 1, {}, -1, 0, 0}},
        {"layout", {5, 0, 1, {}, {}, 0, 0}},
        {"negative layout", {-1, 0, 1, {}, {}, 0, 0}},
        {"signal word", {0, 3, 1, {}, {}, 0, 0}},
        {"alignment", {0, 0, 3, {}, {}, 0, 0}},
        {"arrangement", {0, 0, 1, {}, {}, 3, 0}},
        {"size mode", {0, 0, 1, {}, {}, 0, 3}},
    };
    for (const TCase& C : Cases) {
        TFeldCLP_GHS Feld;
        EXPECT_THROW(ReadRecord(HandRecord(C.Rec), Feld), EReadError) << C.What;
    }
    TFeldCLP_GHS Feld;
    // The highest valid layout, signal word, arrangement and size mode must still be accepted,
    // which fixes the limits from the other side.
    TRecord Last;
    Last.Typ = 4;
    Last.Signal = 2;
    Last.Align = 0;
    Last.Anordnung = 2;
    Last.Groesse = 2;
    EXPECT_NO_THROW(ReadRecord(HandRecord(Last), Feld));
    EXPECT_EQ(Feld.FTyp, cgtAufteilungD);
}

TEST(FeldCLPGHSRecord, FillAndFramePaintInsideTheRectangle)
{
    TFeldCLP_GHS Feld;
    Feld.FFuellung = 0xFF00FF00;
    Feld.FRaDicke = 4;
    TGPBitmap Bitmap(100, 60);
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0x00000000);
        Feld.PaintCLP_GHS(&G, TGPRectF(10, 10, 80, 40));
    }
    // The rectangle covers columns 10 to 89 and rows 10 to 49. With a frame of 4, columns 11 and
    // 88 lie in it and the centre shows the fill. qRgb sets alpha to 255, so the comparisons
    // demand opaque colours too.
    const QImage P = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(P.pixel(5, 30)), 0);
    EXPECT_EQ(P.pixel(11, 30), qRgb(0, 0, 0));
    EXPECT_EQ(P.pixel(88, 30), qRgb(0, 0, 0));
    EXPECT_EQ(P.pixel(50, 30), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(P.pixel(50, 55)), 0);
}

} // namespace FeldCLPGHSRecordTest
