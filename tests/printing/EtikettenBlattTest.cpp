// Label sheets: the stored record and its older versions, damaged records, the order of sheets,
// label positions, the areas of the two kinds, the texts and the import of a text line.
#include "document/EtikettenBlatt.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"

#include "TestSupport.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace EtikettenBlattTest {

namespace {

// ---------------------------------------------------------------- records built by hand

struct TEtikettWerte
{
    // Lengths are doubles although the sheet keeps floats, so a test can write values that no
    // float holds, such as 1e300. The defaults equal those of a new label, 2 by 7 labels of 105 by
    // 41 mm, which lets hand-built records be compared with new sheets.
    double Hoehe = 410, Breite = 1050, RandOben = 50, RandLinks = 0;
    int32_t Spalten = 2;
    double HorzAbst = 0;
    int32_t Reihen = 7;
    double VertAbst = 0;
    bool Gedreht = false;
    double InnenKreis = 410, Griffloch = 600;
    int32_t Versatz = 0;
    double VersRandL = 0, VersRandO = 0;
    bool VersWeniger = true;
};

struct TBlattWerte
{
    // All of these are 32 bits wide, as in the record, so a test can store a shape of 257 or a
    // format of 200, which the narrower fields of the sheet cannot hold.
    int32_t Format = 1, Hoehe = 2970, Breite = 2100, Ausrichtung = 0, Typ = 0;
    TEtikettWerte E1;
    // Must be set exactly when Typ is a two-kind shape. The reader decides by the shape whether a
    // second label follows, so a mismatch leaves bytes over or runs past the end.
    std::optional<TEtikettWerte> E2;
};

// A sheet record in the layout of that version, value by value.
QByteArray Satz(int32_t Version, const TBlattWerte& S)
{
    const auto Etikett = [Version](TWriter& W, const TEtikettWerte& E) {
        // Lengths are floats from version 4 on and whole numbers before. The cast drops the
        // fraction, so 991.25 would be stored as 991 in version 3.
        const auto L = [&](double V) {
            if (Version >= 4)
                W.WriteFloat(V);
            else
                W.WriteInteger(int32_t(V));
        };
        L(E.Hoehe);
        L(E.Breite);
        L(E.RandOben);
        L(E.RandLinks);
        W.WriteInteger(E.Spalten);
        L(E.HorzAbst);
        W.WriteInteger(E.Reihen);
        L(E.VertAbst);
        W.WriteBoolean(E.Gedreht);
        // In versions 0 and 1 a label ends with the rotated flag; hole, grip hole and offset
        // follow from version 2 on.
        if (Version < 2)
            return;
        L(E.InnenKreis);
        L(E.Griffloch);
        W.WriteInteger(E.Versatz);
        L(E.VersRandL);
        L(E.VersRandO);
        W.WriteBoolean(E.VersWeniger);
    };
    return WrittenBytes([&](TWriter& W) {
        // Records before version 3 open with two numbers and two strings that the sheet has no
        // field for. The reader must step over them to find the format, so they are filled with
        // values that would be noticed if they were taken for it.
        if (Version < 3) {
            W.WriteInteger(11);
            W.WriteInteger(12);
            W.WriteString(QStringLiteral("Hersteller"));
            W.WriteString(QStringLiteral("Nummer"));
        }
        W.WriteInteger(S.Format);
        W.WriteInteger(S.Hoehe);
        W.WriteInteger(S.Breite);
        W.WriteInteger(S.Ausrichtung);
        W.WriteInteger(S.Typ);
        Etikett(W, S.E1);
        if (S.E2)
            Etikett(W, *S.E2);
    });
}

// Reads one record of that version into Blatt; true when every byte was taken.
bool Lies(const QByteArray& Bytes, int32_t Version, TEtikettenBlatt& Blatt)
{
    QBuffer Buffer;
    // The data has to be set before opening, since QBuffer ignores setData on an open buffer.
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    TReader R(&Buffer);
    // The record does not tell its own version, so the caller has to pass the one it was built
    // with.
    Blatt.Read(R, Version);
    return R.EndOfStream();
}

// The bytes serve as a fingerprint of a sheet: they include label 2 and fields the comparison
// function passes over, but not the standard flag.
QByteArray Record(const TEtikettenBlatt& Blatt)
{
    return WrittenBytes([&](TWriter& W) { Blatt.Write(W); });
}

class EtikettenBlatt : public ::testing::Test
{
};

// ---------------------------------------------------------------- record

TEST_F(EtikettenBlatt, RecordRereadsAndRewritesByteForByte)
{
    // Each case changes a new sheet, and the record is then read into another new sheet, so a
    // field that is not written or not read comes back as its default and changes the bytes.
    struct Case
    {
        const char* Name;
        std::function<void(TEtikettenBlatt&)> Baue;
    };
    const Case Cases[] = {
        {"defaults", [](TEtikettenBlatt&) {}},
        {"two kinds, odd lengths",
         [](TEtikettenBlatt& B) {
             B.SetEtikettenTyp(etAbgerundet2);
             B.FAusrichtung = ba_Quer;
             B.FEtikett1->FBreite = 991.25f;
             // -0.1 has no exact binary form. The rewritten bytes match only if the float survives
             // widening for the record and narrowing on reading unchanged.
             B.FEtikett1->FVertAbst = -0.1f;
             B.FEtikett2->FBreite = 381;
             B.FEtikett2->FRandOben = 2000.5f;
             // 99 is the highest count the reader accepts.
             B.FEtikett2->FSpalten = 99;
         }},
        {"endless CD, offset rows",
         [](TEtikettenBlatt& B) {
             B.FBlattFormat = -1;
             B.FBlattBreite = 1000;
             B.SetEtikettenTyp(etCD);
             B.FEtikett1->FInnenKreis = 410.7f;
             B.FEtikett1->FVersatz = etvReihen;
             B.FEtikett1->FVersRandL = 585;
             B.FEtikett1->FVersRandO = 12345.678f;
             B.FEtikett1->FVersWeniger = false;
             B.FEtikett1->FGedreht = true;
         }},
        {"free-size folder spines",
         [](TEtikettenBlatt& B) {
             B.FBlattFormat = 0;
             B.FBlattHoehe = 2794;
             B.FBlattBreite = 2159;
             B.SetEtikettenTyp(etOrdner);
             B.FEtikett1->FGriffLoch = 1e-3f;
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt Blatt;
        C.Baue(Blatt);
        const QByteArray Bytes = Record(Blatt);
        TEtikettenBlatt Gelesen;
        EXPECT_TRUE(Lies(Bytes, EtiRecordVersion, Gelesen));
        // Stricter than the comparison below, which ignores label 2 and, depending on the shape,
        // the hole, the grip hole and the offset.
        EXPECT_EQ(Record(Gelesen), Bytes);
        EXPECT_EQ(CompareEtikettenBlatt(&Blatt, &Gelesen), 0);
        // Label 2 exists exactly when the shape has two kinds.
        EXPECT_EQ(Gelesen.FEtikett2 != nullptr, Blatt.HatZweiEtiArten());
    }
}

TEST_F(EtikettenBlatt, OlderRecordsByVersion)
{
    // The sheet read into holds values no record of version 1 carries.
    const auto Vorbelegt = [](TEtikettenBlatt& B) {
        // These values differ both from the defaults and from the record built below. A field that
        // the reader leaves alone keeps 123 here, one it resets would show the default 410, and
        // one it reads shows 150.
        B.FEtikett1->FInnenKreis = 123;
        B.FEtikett1->FGriffLoch = 456;
        B.FEtikett1->FVersatz = etvSpalte;
        B.FEtikett1->FVersRandL = 7;
        B.FEtikett1->FVersRandO = 8;
        B.FEtikett1->FVersWeniger = false;
    };
    // Neighbouring fields get different values, so two of them read in the wrong order would be
    // noticed. All lengths are whole, because versions below 4 would cut a fraction.
    TEtikettWerte E;
    E.Hoehe = 370;
    E.Breite = 700;
    E.RandOben = 9;
    E.RandLinks = 4;
    E.Spalten = 3;
    E.HorzAbst = 25;
    E.Reihen = 8;
    E.VertAbst = 2;
    E.Gedreht = true;
    E.InnenKreis = 150;
    E.Griffloch = 310;
    E.Versatz = 2;
    E.VersRandL = 355;
    E.VersRandO = 30;
    E.VersWeniger = true;

    struct Case
    {
        int32_t Version;
        bool ErweiterteWerte; // hole, grip hole and offset read
    };
    // Version 0 has the layout of version 1. Version 2 adds the extended values, version 3 drops
    // the leading numbers and strings, and version 4 turns the lengths into floats.
    const Case Cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Version);
        TBlattWerte S;
        S.Format = 0;
        S.Hoehe = 1500;
        S.Breite = 1000;
        S.Ausrichtung = 1;
        S.Typ = etKreis;
        S.E1 = E;
        TEtikettenBlatt Blatt;
        // Has to happen before reading, otherwise the values would overwrite what the record
        // brought.
        Vorbelegt(Blatt);
        // True only if the record was used up exactly, so a version read with the wrong number of
        // fields fails here before any value is compared.
        ASSERT_TRUE(Lies(Satz(C.Version, S), C.Version, Blatt));
        EXPECT_EQ(Blatt.FBlattFormat, 0);
        EXPECT_EQ(Blatt.FBlattHoehe, 1500);
        EXPECT_EQ(Blatt.FBlattBreite, 1000);
        EXPECT_EQ(Blatt.FAusrichtung, ba_Quer);
        EXPECT_EQ(Blatt.FEtikettenTyp, etKreis);
        const TEtikettenInfo& I = *Blatt.FEtikett1;
        EXPECT_EQ(I.FHoehe, 370);
        EXPECT_EQ(I.FBreite, 700);
        EXPECT_EQ(I.FRandOben, 9);
        EXPECT_EQ(I.FRandLinks, 4);
        EXPECT_EQ(I.FSpalten, 3);
        EXPECT_EQ(I.FHorzAbst, 25);
        EXPECT_EQ(I.FReihen, 8);
        EXPECT_EQ(I.FVertAbst, 2);
        EXPECT_TRUE(I.FGedreht);
        EXPECT_EQ(I.FInnenKreis, C.ErweiterteWerte ? 150 : 123);
        EXPECT_EQ(I.FGriffLoch, C.ErweiterteWerte ? 310 : 456);
        // The stored 2 stands for etvReihen; versions 0 and 1 leave the etvSpalte set beforehand.
        EXPECT_EQ(I.FVersatz, C.ErweiterteWerte ? etvReihen : etvSpalte);
        EXPECT_EQ(I.FVersRandL, C.ErweiterteWerte ? 355 : 7);
        EXPECT_EQ(I.FVersRandO, C.ErweiterteWerte ? 30 : 8);
        EXPECT_EQ(I.FVersWeniger, C.ErweiterteWerte);
    }
}

TEST_F(EtikettenBlatt, ReadingCreatesOrFreesTheSecondLabel)
{
    struct Case
    {
        const char* Name;
        int32_t Version;
        // Vorher is the shape of the sheet before reading, Typ the shape in the record. The case
        // names give the record first: "two kinds into one kind" reads etRechteck2 into a sheet
        // that was etRechteck1.
        TEtikettenTyp Vorher, Typ;
    };
    const Case Cases[] = {
        {"two kinds into one kind", 2, etRechteck1, etRechteck2},
        {"two kinds into two kinds", 4, etAbgerundet2, etAbgerundet2},
        {"one kind into two kinds", 4, etRechteck2, etOval},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBlattWerte S;
        S.Typ = C.Typ;
        if (IstZweiArtenTyp(C.Typ)) {
            S.E2 = TEtikettWerte{};
            // 333 and 4 differ from the defaults 1050 and 7, so a second label that was created
            // but not filled from the record would be noticed.
            S.E2->Breite = 333;
            S.E2->Reihen = 4;
        }
        TEtikettenBlatt Blatt;
        Blatt.SetEtikettenTyp(C.Vorher);
        ASSERT_TRUE(Lies(Satz(C.Version, S), C.Version, Blatt));
        // A label 2 left over from the earlier shape must go, and a missing one must be created
        // before its values are read.
        ASSERT_EQ(Blatt.FEtikett2 != nullptr, IstZweiArtenTyp(C.Typ));
        if (Blatt.FEtikett2) {
            EXPECT_EQ(Blatt.FEtikett2->FBreite, 333);
            EXPECT_EQ(Blatt.FEtikett2->FReihen, 4);
        }
    }
}

// A reader of many records into one sheet resets it first, so a short record takes nothing
// over from the sheet before it.
TEST_F(EtikettenBlatt, ResetBeforeAShortRecordTakesNothingOver)
{
    // The first record fills the fields that a version 1 record lacks: the hole with 150, the
    // offset and its margin, and the flag for fewer labels.
    TBlattWerte CD;
    CD.Typ = etCD;
    CD.E1.InnenKreis = 150;
    CD.E1.Versatz = etvSpalte;
    CD.E1.VersRandL = 585;
    CD.E1.VersWeniger = false;
    TBlattWerte Kreis;
    Kreis.Typ = etKreis;

    TEtikettenBlatt Blatt;
    Blatt.FStdEtikett = true;
    ASSERT_TRUE(Lies(Satz(4, CD), 4, Blatt));
    // Reading alone would leave those values in place, as a version 1 record does not touch them,
    // and the circle would inherit the column offset of the CD sheet.
    Blatt.SetDefault();
    ASSERT_TRUE(Lies(Satz(1, Kreis), 1, Blatt));
    TEtikettenBlatt Erwartet;
    Erwartet.SetEtikettenTyp(etKreis);
    EXPECT_EQ(Record(Blatt), Record(Erwartet));
    // Checked apart from the records, since the standard flag is not part of them.
    EXPECT_FALSE(Blatt.FStdEtikett);
}

TEST_F(EtikettenBlatt, DamagedRecordsAreReadErrors)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* Name;
        std::function<void(TBlattWerte&)> Aendere;
        // False marks the two limits that must still be accepted, 1 and 99, so a range check that
        // is too strict fails as well.
        bool Fehler;
    };
    // Out-of-range values must be refused before they are narrowed. 257 cut to a byte is 1, which
    // could pass for a shape, and 1e300 is a finite double that no float can hold, so testing the
    // double for infinity would not find it.
    const Case Cases[] = {
        {"99 columns and 99 rows", [](TBlattWerte& S) { S.E1.Spalten = S.E1.Reihen = 99; }, false},
        {"one column and one row", [](TBlattWerte& S) { S.E1.Spalten = S.E1.Reihen = 1; }, false},
        {"width not a number", [NaN](TBlattWerte& S) { S.E1.Breite = NaN; }, true},
        {"height infinite", [Inf](TBlattWerte& S) { S.E1.Hoehe = Inf; }, true},
        {"margin beyond a float", [](TBlattWerte& S) { S.E1.RandLinks = 1e300; }, true},
        {"gap not a number", [NaN](TBlattWerte& S) { S.E1.VertAbst = NaN; }, true},
        {"hole not a number", [NaN](TBlattWerte& S) { S.E1.InnenKreis = NaN; }, true},
        {"offset margin infinite", [Inf](TBlattWerte& S) { S.E1.VersRandO = -Inf; }, true},
        {"width 0", [](TBlattWerte& S) { S.E1.Breite = 0; }, true},
        {"height below 0", [](TBlattWerte& S) { S.E1.Hoehe = -410; }, true},
        {"no columns", [](TBlattWerte& S) { S.E1.Spalten = 0; }, true},
        {"100 rows", [](TBlattWerte& S) { S.E1.Reihen = 100; }, true},
        {"millions of columns", [](TBlattWerte& S) { S.E1.Spalten = 5000000; }, true},
        {"label 2 of no width",
         [](TBlattWerte& S) {
             // The shape has to change too, because a second label is read only for a two-kind
             // shape.
             S.Typ = etRechteck2;
             S.E2 = TEtikettWerte{};
             S.E2->Breite = 0;
         },
         true},
        {"shape beyond a byte", [](TBlattWerte& S) { S.Typ = 257; }, true},
        {"format beyond a byte", [](TBlattWerte& S) { S.Format = 200; }, true},
        {"offset beyond a byte", [](TBlattWerte& S) { S.E1.Versatz = -1; }, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBlattWerte S;
        C.Aendere(S);
        TEtikettenBlatt Blatt;
        // ErrorMessageOf gives "(none)" when nothing is thrown, which is what the two accepted
        // cases expect.
        const QString Meldung = ErrorMessageOf<EReadError>([&] { Lies(Satz(4, S), 4, Blatt); });
        EXPECT_EQ(Meldung,
                  C.Fehler ? QStringLiteral("Ungültiger Eigenschaftswert") : QStringLiteral("(none)"));
    }

    // A record that ends early, and one with a float where an old record holds whole numbers.
    TEtikettenBlatt Blatt;
    // The missing byte belongs to VersWeniger, the last value written, so everything before it
    // still reads normally.
    const QByteArray Voll = Satz(4, TBlattWerte{});
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { Lies(Voll.left(Voll.size() - 1), 4, Blatt); }),
              QStringLiteral("Stream-Lesefehler"));
    // Up to the shape the layouts of versions 3 and 4 agree. The first difference is the height of
    // label 1, stored as a float where version 3 expects a whole number.
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { Lies(Voll, 3, Blatt); }),
              QStringLiteral("Ungültiger Eigenschaftswert"));
}

TEST_F(EtikettenBlatt, WriteForOneCatalogue)
{
    struct Case
    {
        bool StdEtikett, Standard, Geschrieben;
    };
    // A sheet is written only when its own flag equals the catalogue asked for, so standard and
    // user sheets can be kept in one list and still be stored apart.
    const Case Cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.StdEtikett << " " << C.Standard);
        TEtikettenBlatt Blatt;
        Blatt.FStdEtikett = C.StdEtikett;
        const QByteArray Bytes = WrittenBytes([&](TWriter& W) { Blatt._Write(W, C.Standard); });
        // A written sheet is preceded by a true value, which tells a reader that a record follows.
        // A sheet passed over leaves no byte at all, not even a false, as that could be taken for
        // the end of the list.
        EXPECT_EQ(Bytes, C.Geschrieben ? QByteArray(1, char(vaTrue)) + Record(Blatt) : QByteArray());
    }
}

// ---------------------------------------------------------------- copies and the shape

TEST_F(EtikettenBlatt, CopiesAndShapeKeepTheSecondLabelInStep)
{
    TEtikettenBlatt Zwei;
    Zwei.FStdEtikett = true;
    Zwei.SetEtikettenTyp(etRechteck2);
    ASSERT_TRUE(Zwei.FEtikett2);
    Zwei.FEtikett2->FBreite = 500;

    // The flag comes from the second argument and not from the source: Zwei is a standard sheet,
    // its copy is not.
    const TEtikettenBlatt Kopie(&Zwei, false);
    EXPECT_FALSE(Kopie.FStdEtikett);
    ASSERT_TRUE(Kopie.FEtikett2);
    // The copy needs a label of its own. With a shared one, a change to the copy would alter the
    // source as well.
    EXPECT_NE(Kopie.FEtikett2.get(), Zwei.FEtikett2.get());
    EXPECT_EQ(Record(Kopie), Record(Zwei));
    EXPECT_TRUE(TEtikettenBlatt(nullptr, true).FStdEtikett);

    TEtikettenBlatt Ziel;
    // Ziel has one kind so far, so Assign must create label 2 before copying into it. The standard
    // flag is not taken over from Zwei.
    Ziel.Assign(Zwei);
    EXPECT_FALSE(Ziel.FStdEtikett);
    ASSERT_TRUE(Ziel.FEtikett2);
    EXPECT_EQ(Ziel.FEtikett2->FBreite, 500);
    // The other direction: assigning a sheet of one kind frees the label 2 left from before.
    Ziel.Assign(TEtikettenBlatt());
    EXPECT_FALSE(Ziel.FEtikett2);

    // Between the two two-kind shapes label 2 stays; leaving them frees it.
    Zwei.SetEtikettenTyp(etAbgerundet2);
    EXPECT_TRUE(Zwei.FEtikett2);
    EXPECT_TRUE(Zwei.Abgerundet());
    Zwei.SetEtikettenTyp(etCD);
    EXPECT_FALSE(Zwei.FEtikett2);
}

// ---------------------------------------------------------------- comparison

TEST_F(EtikettenBlatt, Comparison)
{
    struct Case
    {
        const char* Name;
        TEtikettenTyp Typ;
        std::function<void(TEtikettenBlatt&)> Aendere; // applied to B
        // A positive sign means that A sorts after B. A new sheet is A4, format 1, so a B with the
        // endless format -1 comes first and gives 1, while a B with the A5 format 2 gives -1.
        int32_t Vorzeichen;                            // of Compare(A, B)
    };
    // Lengths count as equal within a relative tolerance: for 1050 that is 0.105, so 1050.1 is
    // equal and 1050.2 is not. At 0 a relative tolerance would shrink to nothing, so a fixed limit
    // applies there, which 5e-5 stays under and 2e-4 exceeds.
    const Case Cases[] = {
        {"equal", etRechteck1, [](TEtikettenBlatt&) {}, 0},
        {"standard flag", etRechteck1, [](TEtikettenBlatt& B) { B.FStdEtikett = true; }, 0},
        {"label 2", etRechteck2, [](TEtikettenBlatt& B) { B.FEtikett2->FBreite = 10; }, 0},
        {"offset of rectangles", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FVersatz = etvSpalte; },
         0},
        {"offset of circles", etKreis, [](TEtikettenBlatt& B) { B.FEtikett1->FVersatz = etvSpalte; }, -1},
        {"fewer in the offset", etOval, [](TEtikettenBlatt& B) { B.FEtikett1->FVersWeniger = false; }, 1},
        {"endless first", etRechteck1, [](TEtikettenBlatt& B) { B.FBlattFormat = -1; }, 1},
        {"DIN A5 after A4", etRechteck1, [](TEtikettenBlatt& B) { B.FBlattFormat = 2; }, -1},
        {"DIN A4 size not compared", etRechteck1, [](TEtikettenBlatt& B) { B.FBlattHoehe = 10; }, 0},
        {"landscape", etRechteck1, [](TEtikettenBlatt& B) { B.FAusrichtung = ba_Quer; }, -1},
        {"shape", etRechteck1, [](TEtikettenBlatt& B) { B.SetEtikettenTyp(etOval); }, -1},
        {"width within 1/10000", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FBreite = 1050.1f; }, 0},
        {"width beyond 1/10000", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FBreite = 1050.2f; }, -1},
        {"margin 0 within 1/10000 mm", etRechteck1,
         [](TEtikettenBlatt& B) { B.FEtikett1->FRandLinks = 5e-5f; }, 0},
        {"margin 0 beyond 1/10000 mm", etRechteck1,
         [](TEtikettenBlatt& B) { B.FEtikett1->FRandLinks = 2e-4f; }, -1},
        {"columns", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FSpalten = 1; }, 1},
        {"rotated flag", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FGedreht = true; }, -1},
        {"grip hole of folders", etOrdner, [](TEtikettenBlatt& B) { B.FEtikett1->FGriffLoch = 500; }, 1},
        {"grip hole of rectangles", etRechteck1, [](TEtikettenBlatt& B) { B.FEtikett1->FGriffLoch = 500; },
         0},
        {"hole of CDs", etCD, [](TEtikettenBlatt& B) { B.FEtikett1->FInnenKreis = 150; }, 1},
        {"hole of circles", etKreis, [](TEtikettenBlatt& B) { B.FEtikett1->FInnenKreis = 150; }, 0},
    };
    // Only the sign counts; the size of the result is left open.
    const auto Sign = [](int32_t V) { return (V > 0) - (V < 0); };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt A, B;
        // Both sheets get the shape before B is changed, because the case for label 2 writes to
        // FEtikett2, which exists only for a two-kind shape.
        A.SetEtikettenTyp(C.Typ);
        B.SetEtikettenTyp(C.Typ);
        C.Aendere(B);
        EXPECT_EQ(Sign(CompareEtikettenBlatt(&A, &B)), C.Vorzeichen);
        // Swapping the arguments must turn the sign around, or sorting by this function would
        // depend on the starting order.
        EXPECT_EQ(Sign(CompareEtikettenBlatt(&B, &A)), -C.Vorzeichen);
        // Equal here means equal in this order: sheets that differ only in the standard flag or in
        // label 2 count as the same.
        EXPECT_EQ(A.SindGleich(B), C.Vorzeichen == 0);
    }

    // Free sizes compare their height, then their width.
    TEtikettenBlatt A, B;
    A.FBlattFormat = B.FBlattFormat = 0;
    // 2000 is less than the default 2100 and the heights agree, so A comes after B. Once B is 3000
    // high against 2970, A comes first although it is still the wider one: the height decides
    // before the width.
    B.FBlattBreite = 2000;
    EXPECT_GT(CompareEtikettenBlatt(&A, &B), 0);
    B.FBlattHoehe = 3000;
    EXPECT_LT(CompareEtikettenBlatt(&A, &B), 0);
}

// ---------------------------------------------------------------- positions and areas

TEST_F(EtikettenBlatt, LabelPositionsInNumberingOrder)
{
    struct Pos
    {
        // Column and row count from 1. The expected lists run row by row, which is the order in
        // which the labels are numbered.
        int32_t Spalte, Reihe;
        float X, Y;
    };
    // With offset columns the odd ones start at the normal margins and the even ones at the offset
    // margins, each group stepping by width plus gap. Columns 1 and 3 lie at 20 and 20 + 110 =
    // 130, columns 2 and 4 at 70 and 180. Offset rows work alike: row 2 starts at 60, row 3 at 30
    // + 55 = 85.
    struct Case
    {
        const char* Name;
        TEtikettenTyp Typ;
        TEtiVersatz Versatz;
        int32_t Spalten, Reihen, Art;
        std::vector<Pos> Erwartet;
    };
    // Labels 100 x 50, gaps 10 and 5, margins 20/30, offset margins 70/60.
    const Case Cases[] = {
        {"columns offset, one fewer",
         etKreis,
         etvSpalte,
         4,
         3,
         1,
         {{1, 1, 20, 30},
          {2, 1, 70, 60},
          {3, 1, 130, 30},
          {4, 1, 180, 60},
          {1, 2, 20, 85},
          {2, 2, 70, 115},
          {3, 2, 130, 85},
          {4, 2, 180, 115},
          {1, 3, 20, 140},
          {3, 3, 130, 140}}},
        {"rows offset, one fewer",
         etCD,
         etvReihen,
         3,
         2,
         1,
         {{1, 1, 20, 30}, {2, 1, 130, 30}, {3, 1, 240, 30}, {1, 2, 70, 60}, {2, 2, 180, 60}}},
        {"rows offset, three rows",
         etOval,
         etvReihen,
         2,
         3,
         1,
         {{1, 1, 20, 30}, {2, 1, 130, 30}, {1, 2, 70, 60}, {1, 3, 20, 85}, {2, 3, 130, 85}}},
        {"rectangles ignore the offset",
         etAbgerundet1,
         etvSpalte,
         2,
         2,
         1,
         {{1, 1, 20, 30}, {2, 1, 130, 30}, {1, 2, 20, 85}, {2, 2, 130, 85}}},
        {"label 2 is a plain grid of its own",
         etRechteck2,
         etvSpalte,
         2,
         1,
         2,
         {{1, 1, 20, 30}, {2, 1, 130, 30}}},
        {"one kind has no label 2", etKreis, etvKein, 2, 2, 2, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt Blatt;
        Blatt.SetEtikettenTyp(C.Typ);
        // For label 2 of a one-kind sheet there is nothing to fill, so the values go to label 1,
        // and GetPositionen must still return an empty list.
        TEtikettenInfo& E = C.Art == 2 && Blatt.FEtikett2 ? *Blatt.FEtikett2 : *Blatt.FEtikett1;
        E.FBreite = 100;
        E.FHoehe = 50;
        E.FHorzAbst = 10;
        E.FVertAbst = 5;
        E.FRandLinks = 20;
        E.FRandOben = 30;
        E.FVersRandL = 70;
        E.FVersRandO = 60;
        // Each offset column or row then holds one label less: 4 by 3 with offset columns gives 12
        // - 2 = 10 labels, 3 by 2 with offset rows gives 3 + 2 = 5.
        E.FVersWeniger = true;
        E.FVersatz = C.Versatz;
        E.FSpalten = C.Spalten;
        E.FReihen = C.Reihen;
        const std::vector<TEtiPosition> P = Blatt.GetPositionen(C.Art);
        // Has to stop the test, since the loop indexes both lists with the same number.
        ASSERT_EQ(P.size(), C.Erwartet.size());
        for (size_t I = 0; I < P.size(); ++I) {
            SCOPED_TRACE(I + 1);
            EXPECT_EQ(P[I].Spalte, C.Erwartet[I].Spalte);
            EXPECT_EQ(P[I].Reihe, C.Erwartet[I].Reihe);
            // The offset moves a label but never changes its size.
            EXPECT_EQ(P[I].Rect, (TGPRectF{C.Erwartet[I].X, C.Erwartet[I].Y, 100, 50}));
        }
    }
}

TEST_F(EtikettenBlatt, AreasOfTheTwoKinds)
{
    // The border between the areas runs through the middle of the gap between the grids. Grid 1
    // ending at 1000 and grid 2 starting at 1100 gives 1050, and each area then reaches to the
    // edges of the sheet. Grids that overlap in both directions leave no border, so both kinds get
    // the whole sheet.
    struct Case
    {
        const char* Name;
        TEtikettenTyp Typ;
        TGPRectF Gitter1, Gitter2; // position and size of the two grids (one label each)
        // Swaps the paper to 2970 by 2100 but leaves the grids as they are. With grid 1 ending at
        // 1000 and grid 2 starting at 1200 the border lies at 1100, and 2100 - 1100 = 1000 remains
        // for label 2.
        bool BlattDrehen;
        TGPRectF Bereich1, Bereich2;
    };
    const TGPRectF Blatt{0, 0, 2100, 2970};
    const TGPRectF Leer{0, 0, 0, 0};
    const Case Cases[] = {
        {"one kind", etRechteck1, {100, 100, 500, 500}, {}, false, Blatt, Leer},
        {"one kind, turned", etOval, {100, 100, 500, 500}, {}, true, {0, 0, 2970, 2100}, Leer},
        {"2 right of 1",
         etRechteck2,
         {0, 0, 1000, 2000},
         {1100, 500, 900, 900},
         false,
         {0, 0, 1050, 2970},
         {1050, 0, 1050, 2970}},
        {"2 below 1",
         etAbgerundet2,
         {0, 0, 2100, 2000},
         {0, 2100, 700, 320},
         false,
         {0, 0, 2100, 2050},
         {0, 2050, 2100, 920}},
        {"2 below 1, turned",
         etRechteck2,
         {0, 0, 2100, 1000},
         {0, 1200, 700, 320},
         true,
         {0, 0, 2970, 1100},
         {0, 1100, 2970, 1000}},
        {"2 left of 1",
         etRechteck2,
         {1200, 0, 900, 900},
         {0, 300, 1000, 900},
         false,
         {1100, 0, 1000, 2970},
         {0, 0, 1100, 2970}},
        {"2 above 1",
         etRechteck2,
         {0, 2000, 2100, 970},
         {0, 0, 2100, 1800},
         false,
         {0, 1900, 2100, 1070},
         {0, 0, 2100, 1900}},
        {"overlapping grids", etRechteck2, {0, 0, 1000, 1000}, {500, 500, 1000, 1000}, false, Blatt, Leer},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt B;
        B.SetEtikettenTyp(C.Typ);
        const auto Setze = [](TEtikettenInfo& E, const TGPRectF& R) {
            E.FRandLinks = R.X;
            E.FRandOben = R.Y;
            E.FBreite = R.Width;
            E.FHoehe = R.Height;
            // With one column and one row the grid is the label itself, so the gaps have no
            // influence and the rectangles in the table can be compared directly.
            E.FSpalten = E.FReihen = 1;
        };
        Setze(*B.FEtikett1, C.Gitter1);
        if (B.FEtikett2)
            Setze(*B.FEtikett2, C.Gitter2);
        EXPECT_EQ(B.Etikett1Bereich(C.BlattDrehen), C.Bereich1);
        EXPECT_EQ(B.Etikett2Bereich(C.BlattDrehen), C.Bereich2);
    }

    // The grid of 2 x 7 labels of 105 x 41 mm from 5 mm down.
    EXPECT_EQ(TEtikettenInfo().GetBereich(), (TGPRectF{0, 50, 2100, 2870}));
}

TEST_F(EtikettenBlatt, PaperAsOriented)
{
    struct Case
    {
        // 1 is DIN A4, 2 is DIN A5, -1 endless and 0 a free size. The stored 1000 by 1500 is used
        // in full only for the free size. Endless paper takes its width from it in both
        // orientations, and its height from A4, 2970 upright and 2100 across.
        int8_t Format;
        TBlattAusr Ausrichtung;
        int32_t Breite, Hoehe;
    };
    // The stored paper is 1000 x 1500 in portrait.
    const Case Cases[] = {
        {1, ba_Hoch, 2100, 2970}, {1, ba_Quer, 2970, 2100},  {2, ba_Hoch, 1480, 2100},
        {2, ba_Quer, 2100, 1480}, {-1, ba_Hoch, 1000, 2970}, {-1, ba_Quer, 1000, 2100},
        {0, ba_Hoch, 1000, 1500}, {0, ba_Quer, 1500, 1000},
    };
    for (const Case& C : Cases) {
        // An int8_t would be streamed as a character, hence the casts.
        SCOPED_TRACE(testing::Message() << int(C.Format) << " " << int(C.Ausrichtung));
        TEtikettenBlatt B;
        B.FBlattFormat = C.Format;
        B.FAusrichtung = C.Ausrichtung;
        B.FBlattBreite = 1000;
        B.FBlattHoehe = 1500;
        EXPECT_EQ(B.AktBlattBreite(), C.Breite);
        EXPECT_EQ(B.AktBlattHoehe(), C.Hoehe);
    }
}

// ---------------------------------------------------------------- texts

TEST_F(EtikettenBlatt, TextsInTheUsersLocale)
{
    // Shared by several cases; the landscape case captures it by reference and turns the sheet
    // afterwards.
    const auto Frei = [](TEtikettenBlatt& B) {
        B.FBlattFormat = 0;
        B.FBlattBreite = 1000;
        B.FBlattHoehe = 1500;
        B.FEtikett1->FBreite = 500;
        B.FEtikett1->FHoehe = 300;
    };
    struct Case
    {
        const char* Name;
        std::function<void(TEtikettenBlatt&)> Baue;
        // Each case brings its own call, so one table covers the names of sheets, labels, paper,
        // distribution and page format.
        std::function<QString(const TEtikettenBlatt&)> Text;
        const char* Erwartet;
    };
    const Case Cases[] = {
        {"free-size rectangles", Frei, [](const TEtikettenBlatt& B) { return B.Bezeichnung(); },
         "100 × 150: Rechteck: 50,00 × 30,00 mm"},
        {"A4 two kinds",
         [](TEtikettenBlatt& B) {
             // Both kinds appear in the name, joined by a plus; the paper size is left out because
             // DIN A4 already implies it.
             B.SetEtikettenTyp(etAbgerundet2);
             B.FEtikett2->FBreite = 635;
             B.FEtikett2->FHoehe = 381;
         },
         [](const TEtikettenBlatt& B) { return B.Bezeichnung(); },
         "DIN A4: Abger. Rechteck: 105,00 × 41,00 mm + 63,50 × 38,10 mm"},
        {"endless circles",
         [](TEtikettenBlatt& B) {
             B.FBlattFormat = -1;
             B.SetEtikettenTyp(etKreis);
             // The name of a sheet gives a diameter with one decimal, 37,5, whereas the name of a
             // single label gives it with two, 105,00.
             B.FEtikett1->FBreite = 375;
         },
         [](const TEtikettenBlatt& B) { return B.Bezeichnung(); }, "Endlos: Kreisförmig: Ø 37,5 mm"},
        {"A5 CDs",
         [](TEtikettenBlatt& B) {
             B.FBlattFormat = 2;
             B.SetEtikettenTyp(etCD);
             B.FEtikett1->FBreite = 1170;
         },
         [](const TEtikettenBlatt& B) { return B.Bezeichnung(); }, "DIN A5: CD/DVD: Ø 117,0 mm"},
        {"folder", [](TEtikettenBlatt& B) { B.SetEtikettenTyp(etOrdner); },
         [](const TEtikettenBlatt& B) { return B.Bezeichnung(); }, "DIN A4: Ordner: 105,00 × 41,00 mm"},
        {"no sheet", [](TEtikettenBlatt&) {},
         [](const TEtikettenBlatt&) { return TEtikettenBlatt::Bezeichnung(nullptr); }, "???"},
        {"label of a CD",
         [](TEtikettenBlatt& B) {
             B.FEtikett1->FBreite = 1170;
             B.FEtikett1->FInnenKreis = 415;
         },
         [](const TEtikettenBlatt& B) { return B.FEtikett1->Bezeichnung(etCD); },
         "Ø 117,00 mm - Innen: Ø 41,50"},
        {"label of a circle", [](TEtikettenBlatt&) {},
         [](const TEtikettenBlatt& B) { return B.FEtikett1->Bezeichnung(etKreis); }, "Ø 105,00 mm"},
        {"label of a folder", [](TEtikettenBlatt&) {},
         [](const TEtikettenBlatt& B) { return B.FEtikett1->Bezeichnung(etOrdner); },
         "B: 105,00 mm × H: 41,00 mm - Grifflochhöhe: 60,00 mm"},
        {"paper A4 landscape", [](TEtikettenBlatt& B) { B.FAusrichtung = ba_Quer; },
         [](const TEtikettenBlatt& B) { return B.BlattBezeichnung(true); }, "DIN A4: (297 mm × 210 mm)"},
        {"paper A5 without unit", [](TEtikettenBlatt& B) { B.FBlattFormat = 2; },
         [](const TEtikettenBlatt& B) { return B.BlattBezeichnung(false); }, "DIN A5: (148 × 210)"},
        {"paper endless", [](TEtikettenBlatt& B) { B.FBlattFormat = -1; },
         [](const TEtikettenBlatt& B) { return B.BlattBezeichnung(true); }, "Endlos: (Breite:210 mm)"},
        {"paper free", Frei, [](const TEtikettenBlatt& B) { return B.BlattBezeichnung(true); },
         "100 mm × 150 mm: "},
        {"distribution", [](TEtikettenBlatt&) {}, [](const TEtikettenBlatt& B) { return B.Verteilung(true); },
         "2 Spalten + 7 Reihen"},
        {"distribution, one by one, offset",
         [](TEtikettenBlatt& B) {
             // One column and one row are spelled out in words, and the offset is added only when
             // the argument asks for it.
             B.FEtikett1->FSpalten = B.FEtikett1->FReihen = 1;
             B.FEtikett1->FVersatz = etvReihen;
         },
         [](const TEtikettenBlatt& B) { return B.Verteilung(true); },
         "Eine Spalte + eine Reihe (Jede 2. Reihe versetzt)"},
        {"distribution, offset not asked", [](TEtikettenBlatt& B) { B.FEtikett1->FVersatz = etvSpalte; },
         [](const TEtikettenBlatt& B) { return B.Verteilung(false); }, "2 Spalten + 7 Reihen"},
        {"page format free landscape",
         [&Frei](TEtikettenBlatt& B) {
             // The stored size stays 100 by 150; the text swaps it for landscape and reads 150 ×
             // 100.
             Frei(B);
             B.FAusrichtung = ba_Quer;
         },
         [](const TEtikettenBlatt& B) { return B.SeitenFormat() + B.SeitenGroesse(); },
         "Sonder-Querformat: 150 × 100 mm"},
        {"page format endless", [](TEtikettenBlatt& B) { B.FBlattFormat = -1; },
         [](const TEtikettenBlatt& B) { return B.SeitenFormat(); }, "Hochformat: "},
        {"short name", [](TEtikettenBlatt& B) { B.SetEtikettenTyp(etAbgerundet2); },
         [](const TEtikettenBlatt& B) { return B.ArtName(); }, "abgerundete Form, zwei Arten"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt B;
        C.Baue(B);
        // The expected texts hold signs such as × and Ø in UTF-8, so they must be decoded as such
        // before comparing. Their decimal commas presume a German locale.
        EXPECT_EQ(C.Text(B), QString::fromUtf8(C.Erwartet));
    }

    TStringList Liste;
    // False lists only the six shapes with one kind of label, true adds the two shapes with two
    // kinds.
    FillEtikettenArten(&Liste, false);
    ASSERT_EQ(Liste.Count(), 6);
    EXPECT_EQ(Liste.Strings(0), QStringLiteral("rechteckige Form, alle Etiketten gleich"));
    EXPECT_EQ(Liste.Strings(5), QStringLiteral("Etiketten für Orderrücken"));
    // The shape travels as the object of each entry, because its row depends on the flag and
    // cannot stand for it.
    EXPECT_EQ(Liste.Objects(1), reinterpret_cast<void*>(intptr_t(etAbgerundet1)));
    // The list is reused on purpose: 8 entries and not 14 show that it is cleared before it is
    // filled.
    FillEtikettenArten(&Liste, true);
    ASSERT_EQ(Liste.Count(), 8);
    EXPECT_EQ(Liste.Objects(3), reinterpret_cast<void*>(intptr_t(etAbgerundet2)));
}

// ---------------------------------------------------------------- import

TEST_F(EtikettenBlatt, ImportOfATextLine)
{
    // Fields 0, 1, 7, 10, 11 and 12 count.
    const auto Zeile = [](const char* B, const char* H, const char* Spalten, const char* Rand,
                          const char* HAbst, const char* VAbst) {
        // The x fields stand for columns the import passes over. The spaces around the seventh
        // field check that the number of columns is read despite them.
        return QString::fromUtf8("%1\t%2\tx\tx\tx\tx\tx\t %3 \tx\tx\t%4\t%5\t%6")
            .arg(QString::fromUtf8(B), QString::fromUtf8(H), QString::fromUtf8(Spalten),
                 QString::fromUtf8(Rand), QString::fromUtf8(HAbst), QString::fromUtf8(VAbst));
    };
    struct Case
    {
        const char* Name;
        QString Text;
        bool Ok;
        // Millimetres become tenths, so 89 gives 890. On failure the fields set so far remain:
        // "89.5" fails at once and leaves the default 1050, while a bad number of columns is
        // noticed only after the width was set to 540.
        float Breite; // label 1 afterwards
        // Computed from the labels: 2 × 890, a gap of 30 and two margins of 15 make 1840, and 360
        // plus the gap of 30 makes 390. Whole numbers are rounded half to even, so 100.5 becomes
        // 100 and 30.5 becomes 30. A failed import leaves the A4 size.
        int32_t BlattBreite, BlattHoehe;
    };
    const Case Cases[] = {
        {"two across", Zeile("89", "36", "2", "1,5", "3", "3"), true, 890, 1840, 390},
        {"halves round to even", Zeile("10,05", "3,05", "1", "0", "0", "0"), true, 100.5f, 100, 30},
        {"decimal point in a German locale", Zeile("89.5", "36", "2", "1", "3", "3"), false, 1050, 2100,
         2970},
        {"columns not a number", Zeile("54", "25", "zwei", "1", "3", "3"), false, 540, 2100, 2970},
        {"no columns", Zeile("54", "25", "0", "1", "3", "3"), false, 540, 2100, 2970},
        {"too few fields", QStringLiteral("54\t25"), false, 540, 2100, 2970},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt B;
        EXPECT_EQ(B.ImportText(C.Text), C.Ok);
        EXPECT_FLOAT_EQ(B.FEtikett1->FBreite, C.Breite);
        EXPECT_EQ(B.FBlattBreite, C.BlattBreite);
        EXPECT_EQ(B.FBlattHoehe, C.BlattHoehe);
        // An imported sheet counts as a standard sheet, but the flag is set only when the whole
        // line was read.
        EXPECT_EQ(B.FStdEtikett, C.Ok);
        if (!C.Ok)
            continue;
        // The line names neither format nor shape, so each imported sheet becomes endless paper
        // with one row of rounded rectangles in portrait.
        EXPECT_EQ(B.FBlattFormat, -1);
        EXPECT_EQ(B.FEtikettenTyp, etAbgerundet1);
        EXPECT_EQ(B.FAusrichtung, ba_Hoch);
        EXPECT_EQ(B.FEtikett1->FReihen, 1);
        // Half the vertical gap lies above the label, which centres it on a piece of label height
        // plus gap: a gap of 30 gives a top margin of 15.
        EXPECT_FLOAT_EQ(B.FEtikett1->FRandOben, B.FEtikett1->FVertAbst / 2);
    }
}

} // namespace

} // namespace EtikettenBlattTest
