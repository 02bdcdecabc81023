/*
 * Checks the nutrition table field from its rows, columns and texts through its stored record to
 * the painted pixels. Before each test SetUp resets the shared NWKInfos and gives nine entries an
 * amount, and a new TFeldNWKTabelle builds its rows from them. Record and ReadRecord turn a field
 * into bytes and back, while Render paints it on a bitmap whose pixels are compared by colour.
 * Tests of the text layout and of the size the table needs follow. Lengths are tenths of a
 * millimetre, and Px turns them into pixels of the bitmap.
 */
#include "TestSupport.h"

#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/NWKTextPfad.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <map>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace NWKTabelleTest {

namespace {

// Colours the default table paints with, found again by exact pixel comparison: orange for the
// title band, A and B for the row fills, sienna for the frames and salmon for the block's NRV
// line. A changed default must be changed here as well.
constexpr ARGB kOrange = 0xFFFFA500u;
constexpr ARGB kFillA = 0xFFFFDEADu;
constexpr ARGB kFillB = 0xFFDAA520u;
constexpr ARGB kSienna = 0xFFA0522Du;
constexpr ARGB kSalmon = 0xFFFFA07Au;
// An inch has 254 tenths of a millimetre, so one unit is 300 / 254, about 1.18 pixels.
constexpr float kDpi = 300;

// Gives each test the same master data. The entries live in the global NWKInfos and not in the
// field, so a field shows later changes of them only after it is updated.
class NWKTabelleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }

    void SetUp() override
    {
        // Cleared entry by entry before the defaults are set. A later test switches the flag on
        // for one nutrient, which would otherwise add a row to the tables of the tests after it.
        for (int i = 0; i < NWKInfos->Count(); ++i)
            NWKInfos->Angaben(i)->SetImmerAnzeigen(false);
        NWKInfos->SetDefault();
        // Seven nutrients, one vitamin and one mineral: the nine rows that the row and line counts
        // of the painting tests are based on.
        const std::pair<TNWKAngabenArt, double> mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12},  {nwkFettGesFS, 4}, {nwkKohlenhydrate, 50}, {nwkZucker, 20},
            {nwkEiweiss, 8},    {nwkSalz, 1.2}, {nwkVitaminC, 40}, {nwkCalcium, 400}};
        for (const auto& [art, menge] : mengen)
            Entry(art)->SetMenge100(menge);
    }

    static TNWKAngabeBasis* Entry(TNWKAngabenArt Art) { return NWKInfos->AngabenListe().FindArt(Art); }

    static QByteArray Record(TFeldNWKTabelle& F)
    {
        return WrittenBytes([&](TWriter& W) { F._Write(&W); });
    }

    // Reads a record written by _Write, its tag included.
    static std::unique_ptr<TFeldNWKTabelle> ReadRecord(const QByteArray& Bytes)
    {
        auto f = std::make_unique<TFeldNWKTabelle>();
        // A wrong ordinal makes the reading throw, and the exception passes through to the caller.
        // A false result is only recorded as a failure, and the field is returned as far as it was
        // read.
        EXPECT_TRUE(ReadFieldRecord(*f, Bytes, 0xFF17));
        return f;
    }

    static QStringList Texte(const TNWKTabZeilen& L)
    {
        QStringList t;
        for (int i = 0; i < L.Count(); ++i)
            t << L.Zeile(i)->Text();
        return t;
    }
};

// A white bitmap of the size in tenths of a millimetre, with a graphics in that unit.
struct TCanvas
{
    // Declared before the graphics, so it is destroyed after it; the graphics draws on this bitmap
    // until its own end.
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
    TCanvas(float Width, float Height)
    {
        // Rounded up so that the last partial pixel still belongs to the bitmap: 800 units are
        // 944.9 pixels and give 945.
        Bitmap = std::make_unique<TGPBitmap>(int(std::ceil(Width * kDpi / 254)),
                                             int(std::ceil(Height * kDpi / 254)), PixelFormat32bppARGB);
        // Set before the graphics is created, because millimetres are turned into pixels by the
        // bitmap's resolution.
        Bitmap->SetResolution(kDpi, kDpi);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(0xFFFFFFFF);
        Graphics->SetPageUnit(UnitMillimeter);
        // A millimetre scaled by 0.1 makes one unit a tenth of a millimetre. FFaktor carries the
        // same number and has to change together with the page scale.
        Graphics->SetPageScale(0.1f);
        Graphics->FFaktor = 0.1f;
    }
    // ARGB32 keeps colour and alpha separate, so a pixel can be compared directly with the ARGB
    // constants.
    QImage Pixels() const { return gdip::ImagePixels(*Bitmap).convertToFormat(QImage::Format_ARGB32); }
};

// Rounds to the nearest pixel: 60 units are 70.9 and give 71. Comparisons of painted edges
// therefore allow a pixel or two.
int Px(float Units)
{
    return int(std::lround(Units * kDpi / 254));
}

// Paints the table into the whole canvas and returns its pixels. Drawing also places the columns
// for this width, so the tests ask for column positions after this call and not before.
QImage Render(TFeldNWKTabelle& F, float Width = 800, float Height = 1600)
{
    TCanvas c(Width, Height);
    F.DrawTabelle(c.Graphics.get(), TGPRectF{0, 0, Width, Height});
    return c.Pixels();
}

// The colours down the column x, runs of one colour shorter than MinRun pixels left out and
// neighbouring equal runs joined.
std::vector<ARGB> RunsDown(const QImage& Img, float X, int MinRun = 2)
{
    // Works in two passes: the first splits the column into runs of one colour with their lengths,
    // the second drops the short ones. Blended edge pixels between two bands vanish that way.
    std::vector<std::pair<ARGB, int>> runs;
    const int x = Px(X);
    for (int y = 0; y < Img.height(); ++y) {
        const ARGB c = Img.pixel(x, y);
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.push_back({c, 1});
    }
    std::vector<ARGB> out;
    // The comparison with the last colour kept joins what a dropped run had separated: 5 pixels of
    // A, 1 blended pixel and 3 pixels of A give a single A.
    for (const auto& [c, n] : runs)
        if (n >= MinRun && (out.empty() || out.back() != c))
            out.push_back(c);
    return out;
}

// The first and last row holding a pixel of colour C; -1 for none.
std::pair<int, int> RowsOf(const QImage& Img, ARGB C, int FromRow = 0)
{
    // Exact comparison, so blended edge pixels do not count. One hit is enough for a row, which is
    // why the inner loop stops there.
    int first = -1, last = -1;
    for (int y = FromRow; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x)
            if (Img.pixel(x, y) == C) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Ink is told from bands and frames by brightness. The sienna of the frames has the grey value 103
// and stays just above the limit, while the dark red 0x800000 has 44 and black 0.
bool IsDark(QRgb C)
{
    return qGray(C) < 100;
}

// The first and last row with dark ink between the columns x0 and x1, from row FromRow.
std::pair<int, int> InkRows(const QImage& Img, int X0, int X1, int FromRow = 0, int ToRow = -1)
{
    int first = -1, last = -1;
    // X1 and ToRow are exclusive; a negative ToRow stands for the height of the image.
    for (int y = FromRow; y < (ToRow < 0 ? Img.height() : ToRow); ++y)
        for (int x = X0; x < X1; ++x)
            if (IsDark(Img.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Counts runs, not pixels: a fill interrupted by another colour counts once for each part, and
// neighbouring rows of the same colour count once together.
int Count(const std::vector<ARGB>& Runs, ARGB C)
{
    return int(std::count(Runs.begin(), Runs.end(), C));
}

// The only byte in which the records of two settings differ.
qsizetype DiffByte(const QByteArray& A, const QByteArray& B)
{
    EXPECT_EQ(A.size(), B.size());
    qsizetype at = -1;
    // Goes only as far as the shorter array, so records of different length are reported above
    // without reading past the end.
    for (qsizetype i = 0; i < std::min(A.size(), B.size()); ++i)
        if (A[i] != B[i]) {
            EXPECT_EQ(at, -1) << "more than one byte differs";
            at = i;
        }
    // Still -1 when the records are equal, so callers check for 0 or more before using it as an
    // index.
    return at;
}

} // namespace

// ---------------------------------------------------------------- model and rows

TEST_F(NWKTabelleTest, NewFieldShowsLabelAndPortionColumnsAndBuildsItsRowsFromTheMasterData)
{
    TFeldNWKTabelle f;
    EXPECT_EQ(f.FeldType(), ftNWKTabelle);
    EXPECT_EQ(f.FeldName(), "NW-Tabelle");
    // In the order of the enumeration: the label and both portion columns are shown, both per-100
    // columns are not. The vitamin block starts with the same choice.
    const bool shown[] = {true, false, false, true, true};
    for (int a = 0; a < NWKTabSpArtCount; ++a) {
        EXPECT_EQ(f.TabSpalten()->Spalte(TNWKTabSpArt(a))->Anzeigen(), shown[a]) << a;
        EXPECT_EQ(f.VMSpalten()->Spalte(TNWKTabSpArt(a))->Anzeigen(), shown[a]) << a;
    }
    EXPECT_EQ(f.TabSpalten()->Spalte(tsaText)->GetHAlignment(), taLeftJustify);
    EXPECT_EQ(f.TabSpalten()->Spalte(tsaPortP)->GetHAlignment(), taRightJustify);
    EXPECT_EQ(f.SpracheA(), NWKStdSprache);
    EXPECT_EQ(f.SpracheB(), NWKKeineSprache);
    EXPECT_EQ(Texte(f.TabZeilen()), QStringList({"Energie", "Fett", "davon gesättigte Fettsäuren",
                                                 "Kohlenhydrate", "davon Zucker", "Eiweiß", "Salz"}));
    // vitamin A has no amount: no row; vitamin C and calcium go to their own lists
    EXPECT_EQ(Texte(f.Vitamine()), QStringList({"Vitamin C"}));
    EXPECT_EQ(Texte(f.Minerale()), QStringList({"Kalcium"}));
    EXPECT_TRUE(f.HatVitOrMin());

    // The rows were built when the field was created, so a changed amount reaches them only
    // through UpdateValues. An amount of 0 removes the row, and without any vitamin or mineral row
    // HatVitOrMin turns false.
    Entry(nwkVitaminC)->SetMenge100(0);
    Entry(nwkCalcium)->SetMenge100(0);
    f.UpdateValues();
    EXPECT_EQ(f.Vitamine().Count() + f.Minerale().Count(), 0);
    EXPECT_FALSE(f.HatVitOrMin());
}

TEST_F(NWKTabelleTest, LabelsFollowTheLanguagesAndTheirSeparators)
{
    TFeldNWKTabelle f;
    // Only the setters are called here; the row texts are built again by UpdateSprachen, which
    // must follow a change of language or separator.
    f.SetSpracheB(NWKSprachen->FindSprache(nwkEnglisch));
    f.UpdateSprachen();
    EXPECT_EQ(f.TabZeilen().Zeile(1)->Text(), "Fett / fat");
    EXPECT_EQ(f.TabZeilen().Zeile(2)->Text(), "davon gesättigte Fettsäuren / of which saturates");
    EXPECT_EQ(f.Minerale().Zeile(0)->Text(), "Kalcium / Calcium");
    // Each further language brings its own separator. Language C is unset and leaves no gap, and D
    // keeps " / " although the separator of B has changed.
    f.SetTrennerB(" | ");
    f.SetSpracheD(NWKSprachen->FindSprache(nwkFranzösisch));
    f.UpdateSprachen();
    EXPECT_EQ(f.TabZeilen().Zeile(1)->Text(), "Fett | fat / graisses");
    // Languages with the same word are not merged: German and English both give "Vitamin C", and
    // it stands there twice.
    EXPECT_EQ(f.Vitamine().Zeile(0)->Text(), "Vitamin C | Vitamin C / Vitamine C");
}

TEST_F(NWKTabelleTest, ColumnCopyAndVisibility)
{
    TNWKTabSpalten a, b;
    TNWKTabSpalte& s = *a.Spalte(tsa100G);
    s.SetBreite(300);
    s.SetTitel("x");
    s.SetTrennLFarbe(0x11223344);
    b.Spalte(tsa100G)->Copy(s);
    EXPECT_FLOAT_EQ(b.Spalte(tsa100G)->Breite(), 300);
    // The text is 10 units narrower than its column: 300 gives 290. The copy must carry the
    // derived width along with the set one.
    EXPECT_FLOAT_EQ(b.Spalte(tsa100G)->TextBreite(), 290);
    EXPECT_EQ(b.Spalte(tsa100G)->Titel(), "x");
    EXPECT_EQ(b.Spalte(tsa100G)->TrennLFarbe(), 0x11223344u);

    a.Spalte(tsa100P)->SetAnzeigen(true);
    EXPECT_TRUE(a.Spalte(tsa100P)->Sichtbar());
    a.Spalte(tsa100P)->SetAnzeigen(false);
    a.Spalte(tsaPortP)->SetAnzeigen(false);
    // RMSichtbar asks whether the percentages appear at all, so with both percent columns off it
    // is false.
    EXPECT_FALSE(a.RMSichtbar());
    a.Spalte(tsa100P)->SetAnzeigen(true);
    a.Spalte(tsaPortP)->SetAnzeigen(true);
    // With InkludeRM the percentages move into the amount columns. The percent columns stop being
    // visible although their own Anzeigen stays on, and RMSichtbar remains true because the
    // percentages still appear.
    a.SetInkludeRM(true);
    EXPECT_FALSE(a.Spalte(tsa100P)->Sichtbar());
    EXPECT_FALSE(a.Spalte(tsaPortP)->Sichtbar());
    EXPECT_TRUE(a.Spalte(tsaPortG)->Sichtbar());
    EXPECT_TRUE(a.RMSichtbar());
}

// ---------------------------------------------------------------- record

TEST_F(NWKTabelleTest, EveryPropertyGroupRoundTripsByteForByte)
{
    // The setters below give properties from every group values that are told apart from the
    // defaults. A property left out when writing, reading or copying would otherwise go unnoticed.
    TFeldNWKTabelle f;
    f.SetUmrahmungZeigen(true);
    f.SetAbstandO(55);
    f.SetAbstFuellVon(tffInnen);
    f.SetAbstFuellBis(tftInnen);
    f.AbstandFüllung()->SetDoFill(true);
    f.SetInhVAlignment(tlBottom);
    f.SetSpracheA(NWKSprachen->FindSprache(nwkEnglisch));
    f.SetSpracheB(NWKSprachen->FindSprache(nwkFranzösisch));
    f.SetSpracheC(NWKSprachen->FindSprache(nwkPolnisch));
    f.SetSpracheD(NWKSprachen->FindSprache(nwkUngarisch));
    f.SetTrennerC(" - ");
    f.SetTitel("Nährwerte je 100 g");
    f.TitelFont()->SetSize(14);
    f.SetTitelInTab(false);
    // The colours in this test lie on both sides of the signed 32-bit limit: 0x7FFFFFFF is the
    // largest number that fits, while 0xFF123456 needs a wider one.
    f.SetTitelTLFarbe(0x7FFFFFFF);
    f.SetKZeAbstand(3);
    f.KZeTextInfo()->SetUseColor(true);
    f.KZeTextInfo()->SetColor(0xFF123456);
    f.SetZeAbstTrenner(tztGruppe);
    f.SetZeTrLiTrenner(tztZeile);
    f.SetZeFüllung(tzfWechselZ);
    f.ZeFüllungB()->SetBGColor(0x80FF0000);
    f.SetPortHinweis("# = @");
    f.SetPortHinwZeigen(hzUnter);
    f.SetRIstattRM(true);
    f.SetHinwAbstand(12);
    f.SetHinwTrLiFarbe(0x01020304);
    f.SetVMInTab(false);
    f.SetVMGruppeAnz(true);
    f.SetVMNRVMitRM(true);
    f.SetNRVZeAbstand(4);
    f.SetVMAbstand(33);
    f.VMRahmen()->GetLinie(0)->SetFarbe(0xFF00FF00);
    f.SetVMKZeAbstand(6);
    f.SetVMKZeTrLiDicke(1.5f);
    f.SetVMZeAbstTrenner(tztKeiner);
    f.SetVMZeFüllung(tzfZeile);
    // Both column sets get the same changes except for width, line colour and RMNeueZeile. These
    // differ, so that a record mixing up the two sets would not come out equal.
    for (TNWKTabSpalten* sp : {f.TabSpalten(), f.VMSpalten()}) {
        TNWKTabSpalte& s = *sp->Spalte(tsa100G);
        s.SetAnzeigen(true);
        s.SetTitel("$ (#)");
        s.SetBreite(sp == f.TabSpalten() ? 222 : 111);
        s.Füllung()->Reset(0xFF0000FF, true);
        s.SetFKomplett(false);
        s.SetFAuchSpK(true);
        s.SetAbstand(7);
        s.SetTrennlinie(false);
        s.SetTrennLDicke(1.5f);
        s.SetTrennLFarbe(sp == f.TabSpalten() ? 0x12345678 : 0xFF123456);
        sp->SetInkludeRM(true);
        sp->SetRMNeueZeile(sp == f.VMSpalten());
    }
    const QByteArray bytes = Record(f);
    const std::unique_ptr<TFeldNWKTabelle> g = ReadRecord(bytes);
    // Compares record with record: what was read is written again and must give the same bytes.
    // The getters below then check single values, since an error made alike in writing and reading
    // would keep the bytes equal.
    EXPECT_EQ(Record(*g), bytes);
    EXPECT_EQ(g->SpracheC()->Sprache(), nwkPolnisch);
    EXPECT_EQ(g->SpracheD()->Sprache(), nwkUngarisch);
    EXPECT_EQ(g->TitelTLFarbe(), 0x7FFFFFFFu);
    EXPECT_EQ(g->KZeTextInfo()->Color(), 0xFF123456u);
    // The text width follows from the width that was read, 222 - 10 = 212.
    EXPECT_FLOAT_EQ(g->TabSpalten()->Spalte(tsa100G)->TextBreite(), 212);
    EXPECT_EQ(g->TabSpalten()->Spalte(tsa100G)->TrennLFarbe(), 0x12345678u);
    EXPECT_EQ(g->VMSpalten()->Spalte(tsa100G)->TrennLFarbe(), 0xFF123456u);
    EXPECT_TRUE(g->VMSpalten()->RMNeueZeile());
    EXPECT_EQ(g->ZeFüllung(), tzfWechselZ);
    // A field that was read has its row texts ready without a call of UpdateSprachen. The " - " of
    // language C stands before the third term, the unchanged " / " before the second and fourth.
    EXPECT_EQ(Texte(g->TabZeilen()).front(), "energy / énergie - energia / Energia");

    // copies take every value too
    TFeldNWKTabelle c;
    c.CopyValues(&f);
    EXPECT_EQ(Record(c), bytes);
    // The cloning constructor is a second way of copying beside CopyValues and is held to the same
    // bytes.
    EXPECT_EQ(Record(*std::make_unique<TFeldNWKTabelle>(TFeldBasis::CloneTag{}, &f)), bytes);
}

TEST_F(NWKTabelleTest, DefaultRecordEndsWithTheHeaderRowsNotesAndBlockInTheirOrder)
{
    TFeldNWKTabelle f;
    const auto fill = [](TWriter& W, ARGB C) { TFillInfo(C, true, frtReadFirst).Write(W); };
    // Passed as a 64-bit number so that opaque black stays the positive 0xFF000000; as a 32-bit
    // signed number it would be negative.
    const auto farbe = [](TWriter& W) { W.WriteInteger(int64_t(0xFF000000u)); };
    const TFontInfo font(QStringLiteral("Arial"), 8.0f, 0xFF000000u);
    // gaps and lines where Trenner says, thickness 2, fills A and B by group
    const auto zeilen = [&](TWriter& W, TNWKTabZeTrenner Trenner, float Abstand) {
        // The same sequence serves the table's rows and the block's rows, which differ only in the
        // two arguments: no separators and a gap of 20 for the table, separators at every row and
        // a gap of 0 for the block.
        W.WriteInteger(int32_t(Trenner));
        W.WriteFloat(Abstand);
        W.WriteInteger(int32_t(Trenner));
        W.WriteFloat(2);
        farbe(W);
        W.WriteInteger(int32_t(tzfWechselG));
        fill(W, kFillA);
        fill(W, kFillB);
    };
    // Written by hand value by value, so it fixes the order and the defaults that a round trip
    // cannot show: writer and reader could change together there. A property added to the record
    // has to be added here at the same place.
    const QByteArray golden = WrittenBytes([&](TWriter& W) {
        // header row: fill, gap, font, line flag, thickness, colour
        fill(W, 0xFFFFFFFF);
        W.WriteFloat(0);
        font.Write(&W);
        W.WriteBoolean(true);
        W.WriteFloat(2);
        farbe(W);
        // rows
        zeilen(W, tztKeiner, 20);
        // portion and reference notes
        W.WriteBoolean(true);
        W.WriteString(QString());
        W.WriteInteger(int32_t(hzInTab));
        W.WriteFloat(40);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        fill(W, 0xFFFFFFFF);
        W.WriteFloat(0);
        W.WriteBoolean(true);
        W.WriteFloat(2);
        farbe(W);
        for (const bool b : {true, false, false, true, false})
            W.WriteBoolean(b);
        fill(W, kSalmon);
        W.WriteFloat(0);
        W.WriteFloat(2);
        farbe(W);
        // the separate block
        W.WriteFloat(20);
        W.WriteBoolean(true);
        TRahmenInfos(ftKissen, kSienna, 5, 0, 0, 0, 50, 0).Write(W);
        TFillInfo(bfVert, 0xFFD2B48Cu, 0xFFCD853Fu, true, frtReadFirst).Write(W);
        // The label column stores 0, because UpdateColPos works out its width from what the others
        // leave. Amount columns are 190 wide and percent columns 140.
        const float breite[] = {0, 190, 140, 190, 140};
        const bool an[] = {true, false, false, true, true};
        // Index i runs through the columns in the order of the enumeration, and a column's values
        // are written together before the next column begins.
        for (int i = 0; i < 5; ++i) {
            W.WriteBoolean(an[i]);
            W.WriteString(QString());
            W.WriteFloat(breite[i]);
            TFillInfo(false, frtReadFirst).Write(W);
            W.WriteBoolean(true);
            W.WriteBoolean(false);
            W.WriteFloat(20);
            W.WriteBoolean(true);
            W.WriteFloat(3);
            farbe(W);
        }
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        // the block's header row: fill, font, line flag, gap, thickness, colour
        fill(W, 0xFFFFFFFF);
        font.Write(&W);
        W.WriteBoolean(true);
        W.WriteFloat(0);
        W.WriteFloat(2);
        farbe(W);
        // the block's rows
        zeilen(W, tztZeile, 0);
    });
    const QByteArray bytes = Record(f);
    // Compared from the end, because the properties before the header row are not spelled out
    // here. On a failure both byte sequences are printed for comparison.
    EXPECT_TRUE(bytes.endsWith(golden)) << Hex(bytes.right(golden.size())).toStdString() << "\n"
                                        << Hex(golden).toStdString();
    // The record opens with a flag and the field's tag, the same 0xFF17 that ReadRecord expects.
    const QByteArray head = WrittenBytes([](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(0xFF17);
    });
    EXPECT_TRUE(bytes.startsWith(head));
}

TEST_F(NWKTabelleTest, OrdinalsOutsideTheirEnumerationAreReadErrorsUnknownLanguagesAreNone)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TFeldNWKTabelle&, int)> Set;
    };
    // Each case sets one property. The position of its byte is not written down but found by
    // comparing the records for 0 and 1, so the cases stay valid when the record grows.
    const TCase cases[] = {
        {"fill from", [](TFeldNWKTabelle& F, int V) { F.SetAbstFuellVon(TNWKTabFillFrom(V)); }},
        {"fill to", [](TFeldNWKTabelle& F, int V) { F.SetAbstFuellBis(TNWKTabFillTo(V)); }},
        {"vertical alignment", [](TFeldNWKTabelle& F, int V) { F.SetInhVAlignment(TTextLayout(V)); }},
        {"row gaps", [](TFeldNWKTabelle& F, int V) { F.SetZeAbstTrenner(TNWKTabZeTrenner(V)); }},
        {"row lines", [](TFeldNWKTabelle& F, int V) { F.SetZeTrLiTrenner(TNWKTabZeTrenner(V)); }},
        {"row fill", [](TFeldNWKTabelle& F, int V) { F.SetZeFüllung(TNWKTabZeFüllung(V)); }},
        {"note place", [](TFeldNWKTabelle& F, int V) { F.SetPortHinwZeigen(TNWKHinwZeigen(V)); }},
        {"block row gaps", [](TFeldNWKTabelle& F, int V) { F.SetVMZeAbstTrenner(TNWKTabZeTrenner(V)); }},
        {"block row lines", [](TFeldNWKTabelle& F, int V) { F.SetVMZeTrLiTrenner(TNWKTabZeTrenner(V)); }},
        {"block row fill", [](TFeldNWKTabelle& F, int V) { F.SetVMZeFüllung(TNWKTabZeFüllung(V)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldNWKTabelle a, b;
        c.Set(a, 0);
        c.Set(b, 1);
        QByteArray bytes = Record(a);
        const qsizetype at = DiffByte(bytes, Record(b));
        ASSERT_GE(at, 0);
        // 7 lies above the last value of these enumerations, and -1 is the byte 0xFF. Either must
        // end in the read error and not in a field with an impossible setting.
        for (const char bad : {char(7), char(-1)}) {
            bytes[at] = bad;
            EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(bytes); }), "Stream-Lesefehler");
        }
    }

    TFeldNWKTabelle a, b;
    a.SetSpracheC(NWKSprachen->FindSprache(nwkEnglisch));
    b.SetSpracheC(NWKSprachen->FindSprache(nwkFranzösisch));
    QByteArray bytes = Record(a);
    const qsizetype at = DiffByte(bytes, Record(b));
    ASSERT_GE(at, 0);
    // Languages are treated more gently than the other ordinals: an unknown number is read as no
    // language. The first row then reads "Energie" alone, without a separator left over from the
    // missing language.
    for (const char bad : {char(24), char(99), char(-1)}) {
        bytes[at] = bad;
        const std::unique_ptr<TFeldNWKTabelle> f = ReadRecord(bytes);
        EXPECT_EQ(f->SpracheC(), NWKKeineSprache) << int(bad);
        EXPECT_EQ(f->TabZeilen().Zeile(0)->Text(), "Energie");
    }
}

// ---------------------------------------------------------------- headings, stars and cell texts

TEST_F(NWKTabelleTest, HeadingsReplaceOnlyTheFirstMarks)
{
    TNWKTabSpalten sp;
    // The portion heading contains the name of the current portion, so the expected text is built
    // from the master data.
    const QString port = QStringLiteral("Ø/%1 = 100 g").arg(NWKInfos->PortBez()->Name());
    struct TCase
    {
        TNWKTabSpArt Art;
        QString Titel;
        bool RI;
        QString Kopf;
    };
    // An empty title gives the default heading. In a title "$" stands for that heading and "#" for
    // the amount, and only the first of each is replaced: "$$ ##" becomes "Ø/100 g$ 100 g#". A
    // percent column has no amount to put in, so its "#" stays.
    const TCase cases[] = {
        {tsaText, "", false, "Nährwerte"},
        {tsa100G, "", false, "Ø/100 g"},
        {tsa100P, "", false, "%RM"},
        {tsaPortP, "", true, "%RI"},
        {tsaPortG, "", false, port},
        {tsa100G, "$ (#)", false, "Ø/100 g (100 g)"},
        {tsa100G, "$$ ##", false, "Ø/100 g$ 100 g#"},
        {tsaPortG, "je #", false, "je 100 g"},
        {tsa100P, "# $", false, "# %RM"},
        {tsaText, "Inhalt", false, "Inhalt"},
    };
    for (const TCase& c : cases) {
        // One set of columns serves all cases; as the title is set each time, even to the empty
        // one, no case sees the title of the case before.
        sp.Spalte(c.Art)->SetTitel(c.Titel);
        EXPECT_EQ(sp.Spalte(c.Art)->GetKopfText(NWKInfos, c.RI, 0, 0), c.Kopf) << c.Titel.toStdString();
    }
    NWKInfos->SetIstMl(true);
    sp.Spalte(tsa100G)->SetTitel("");
    EXPECT_EQ(sp.Spalte(tsa100G)->GetKopfText(NWKInfos, false, 0, 0), "Ø/100 ml");
    // Set back by hand because NWKInfos is shared with the other tests.
    NWKInfos->SetIstMl(false);
}

TEST_F(NWKTabelleTest, StarsNumberTheNotesThatApply)
{
    TFeldNWKTabelle f;
    // Stars are handed out in the order portion, reference intake, NRV, to those notes that take
    // part: here 1, 2 and 3.
    f.UpdateSterne();
    EXPECT_EQ(f.PortSterne(), 1);
    EXPECT_EQ(f.RMSterne(), 2);
    EXPECT_EQ(f.NRVSterne(), 3);
    EXPECT_EQ(f.TabSpalten()->Spalte(tsaPortG)->GetKopfText(NWKInfos, false, 1, 2).right(2), "g*");
    EXPECT_EQ(f.TabSpalten()->Spalte(tsaPortP)->GetKopfText(NWKInfos, false, 1, 2), "%RM**");
    // With the portion star off the reference intake moves up from two stars to one, so numbers
    // are not tied to a note. A note without a star has 0, and AnzSterne counts what is left.
    f.SetPortStern(false);
    f.SetVMGruppeAnz(true);
    f.SetVMNRVStern(false);
    f.UpdateSterne();
    EXPECT_EQ(f.PortSterne(), 0);
    EXPECT_EQ(f.RMSterne(), 1);
    EXPECT_EQ(f.NRVSterne(), 0);
    EXPECT_EQ(f.AnzSterne(), 1);
}

TEST_F(NWKTabelleTest, CellTextsOfTheNRVDisplays)
{
    TNWKTabSpalten sp; // tsa100P off, tsaPortP on
    TNWKTabZeile vit(Entry(nwkVitaminC));
    const QString w = Entry(nwkVitaminC)->Angabe100();
    const QString p = Entry(nwkVitaminC)->AngRM100Proz();
    ASSERT_FALSE(p.isEmpty());
    vit.CreateTexte(sp, nrvdGleicheZ, 1);
    // The per-100 percent column is hidden, so its percentage joins the amount in brackets. The
    // portion percent column is visible and keeps its percentage in a cell of its own.
    EXPECT_EQ(vit.W100(), w + " (" + p + "*)");
    EXPECT_EQ(vit.WPort(), Entry(nwkVitaminC)->AngabePortion());
    EXPECT_EQ(vit.PPort(), Entry(nwkVitaminC)->AngRMPortProz() + "*");
    vit.CreateTexte(sp, nrvdEigeneZ, 2);
    // nrvdEigeneZ puts the percentage on a new line of the same cell. The line break is "\n\r" in
    // this order, followed by a space, and the number of stars comes from the last argument.
    EXPECT_EQ(vit.W100(), w + "\n\r (" + p + "**)");
    vit.CreateTexte(sp, nrvdSterne, 1);
    // With nrvdSterne the amount stays bare and the star goes to the percentage; with nrvdNurProz
    // below there is no star, although 3 are passed.
    EXPECT_EQ(vit.W100(), w);
    EXPECT_EQ(vit.P100(), p + "*");
    vit.CreateTexte(sp, nrvdNurProz, 3);
    EXPECT_EQ(vit.P100(), p);

    // A group heading has no amount of its own, so its percent cells must stay empty and not show
    // a lone star or 0 %.
    TNWKTabZeile gruppe(NWKInfos->AngVitaminGr());
    gruppe.CreateTexte(sp, nrvdNurProz, 0);
    EXPECT_TRUE(gruppe.P100().isEmpty());
    EXPECT_TRUE(gruppe.PPort().isEmpty());

    TNWKTabZeile fett(Entry(nwkFett));
    // For a nutrient InkludeRM puts the percentage in brackets but leaves it apart from the
    // amount, so that the layout can decide where it goes. It gets no star either.
    sp.SetInkludeRM(true);
    fett.CreateTexte(sp, nrvdGleicheZ, 1);
    EXPECT_EQ(fett.P100(), "(" + Entry(nwkFett)->AngRM100Proz() + ")");
    EXPECT_EQ(fett.W100(), Entry(nwkFett)->Angabe100());
}

TEST_F(NWKTabelleTest, LabelColumnTakesWhatTheVisibleValueColumnsLeave)
{
    TNWKTabSpalten sp;
    sp.UpdateColPos(TGPRectF{10, 0, 600, 100});
    // The shown columns take 140 + 20 and 190 + 20 of the 600, which leaves 230 for the label.
    EXPECT_FLOAT_EQ(sp.Spalte(tsaText)->Breite(), 600 - 140 - 20 - 190 - 20);
    EXPECT_FLOAT_EQ(sp.Spalte(tsaText)->TextBreite(), sp.Spalte(tsaText)->Breite() - 10);
    // Columns are placed from the right edge at 10 + 600 = 610. The text of the last one is 140 -
    // 10 = 130 wide and keeps 5 units of margin, so it begins at 475.
    EXPECT_FLOAT_EQ(sp.Spalte(tsaPortP)->TextPos(), 610 - 130 - 5);
    // The separator line stands in the middle of the 20 units of gap before the column.
    EXPECT_FLOAT_EQ(sp.Spalte(tsaPortG)->TrennPos(), sp.Spalte(tsaPortG)->SpaPos() - 10);
    sp.Spalte(tsa100G)->SetAnzeigen(true);
    sp.Spalte(tsaPortG)->SetTrennlinie(false);
    // A line thicker than the gap widens it: 30 replaces 20. A column without a line keeps its gap
    // of 20, and the label column is left with 10.
    sp.Spalte(tsaPortP)->SetTrennLDicke(30);
    sp.UpdateColPos(TGPRectF{10, 0, 600, 100});
    EXPECT_FLOAT_EQ(sp.Spalte(tsaText)->Breite(), 600 - 140 - 30 - 190 - 20 - 190 - 20);
}

// Texts are measured without outlines; asked for them, they build the outlines of laying them out at
// once, moves and all, and their bounds are those outlines' bounds.
TEST_F(NWKTabelleTest, OutlinesBuiltWhenAskedAreThoseOfTheLayout)
{
    const TFontInfo font(QStringLiteral("Arial"), 8.0f, 0xFF000000u);
    std::unique_ptr<TGPStringFormat> format = NWKStringFormat();
    const auto add = [&](TGPGraphicsPath& P, const QString& T, const TGPRectF& R) {
        P.AddString(T, int32_t(T.size()), font.FontFamily(), font.GPStyle(), font.SizeMM(), R, format.get());
    };
    const TGPRectF energie{3.3f, 0, 200, 1000}, wert{0, 0, 120, 1000}, fett{1, 2, 0, 0};
    // The reference is laid out directly, step by step as the text path below. A move applies only
    // to what was added before it: "Energie" is moved twice, by (-2.2, 13.4) in total, the other
    // two texts only by (-2.9, 0.3).
    TGPGraphicsPath reference;
    add(reference, "Energie", energie);
    reference.Translate(0.7f, 13.1f);
    add(reference, "1500 kJ / 359 kcal", wert); // wraps
    TGPGraphicsPath other;
    add(other, "Fett", fett);
    reference.AddPath(&other, false);
    reference.Translate(-2.9f, 0.3f);

    // The counter is static and also raised by other tests, so only its increase is compared.
    const int64_t before = TNWKTextPfad::UmrisseGebaut();
    TNWKTextPfad path;
    path.AddText("Energie", energie, font, *format);
    path.Translate(0.7f, 13.1f);
    path.AddText("1500 kJ / 359 kcal", wert, font, *format);
    TNWKTextPfad fettPfad;
    fettPfad.AddText("Fett", fett, font, *format);
    path.AddTexte(fettPfad);
    path.AddText(" ", fett, font, *format); // nothing to draw
    path.Translate(-2.9f, 0.3f);
    // The blank text is not taken up, so three of the four texts added are counted.
    EXPECT_EQ(path.TextCount(), 3);

    const auto same = [&] {
        ASSERT_EQ(path.GetPointCount(), reference.GetPointCount());
        TGPRectF want;
        reference.GetBounds(&want);
        EXPECT_EQ(path.Bounds(), want);
        // Points are compared for equality and without a tolerance: delayed building must not
        // differ from direct building even in rounding.
        const int32_t n = reference.GetPointCount();
        std::vector<TGPPointF> built(static_cast<size_t>(n)), laidOut(static_cast<size_t>(n));
        path.Umriss().GetPathPoints(built.data(), n);
        reference.GetPathPoints(laidOut.data(), n);
        EXPECT_EQ(built, laidOut);
    };
    // The bounds are asked for before same(), since same() calls Umriss() and so raises the
    // counter checked in the next line.
    TGPRectF want;
    reference.GetBounds(&want);
    EXPECT_EQ(path.Bounds(), want);
    EXPECT_EQ(TNWKTextPfad::UmrisseGebaut(), before); // measuring builds none
    same();
    // Points, bounds and outline were all asked for, and the outlines were built once for all of
    // them.
    EXPECT_EQ(TNWKTextPfad::UmrisseGebaut(), before + 1);
    // moved after building, the built outlines move along
    path.Translate(5, -1.5f);
    reference.Translate(5, -1.5f);
    same();
    EXPECT_EQ(TNWKTextPfad::UmrisseGebaut(), before + 1);
    // Reset empties the path altogether, after which the bounds are the empty rectangle.
    path.Reset();
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(path.Bounds(), TGPRectF{});
}

TEST_F(NWKTabelleTest, ValueBesideItsLabelInTheThreeCases)
{
    const TFontInfo font(QStringLiteral("Arial"), 8.0f, 0xFF000000u);
    std::unique_ptr<TGPStringFormat> format = NWKStringFormat();
    // Lays a label and its value out in a box of width W and returns the height taken and the
    // bounds. Wrap decides which of the two breaks when both do not fit on one line.
    const auto paar = [&](float W, bool Wrap, const QString& Label) {
        TNWKTextPfad path;
        TGPRectF b;
        const float h = AddPathTextPaar(&path, Label, "1500 kJ / 359 kcal", TGPRectF{0, 0, W, 1000}, font,
                                        *format, Wrap, b);
        return std::pair<float, TGPRectF>{h, b};
    };
    // The height of a single line. Below, more than 1.5 times this height can only mean at least
    // two lines.
    const float zeile = font.RealHeight(TGPRectF{0, 0, 0, 0});
    // Both fit on one line at 600, so the height is exactly one line.
    const auto [h1, b1] = paar(600, false, "Energie");
    EXPECT_FLOAT_EQ(h1, zeile);
    EXPECT_GT(b1.X + b1.Width, 590); // the value stands at the right edge
    const auto [h2, b2] = paar(200, true, "Energie");
    EXPECT_GT(h2, 1.5f * zeile); // the value wraps beside the label
    const auto [h3, b3] = paar(300, false, "einfach ungesättigte Fettsäuren");
    EXPECT_GT(h3, 1.5f * zeile); // the label wraps beside the value
    // Even with a broken label the pair stays within its 300 units, apart from half a unit for
    // rounding.
    EXPECT_LE(b3.Width, 300.5f);
}

TEST_F(NWKTabelleTest, FirstRowDecidesAloneTheOthersTogether)
{
    TNWKTabSpalten sp;
    sp.Spalte(tsa100G)->SetAnzeigen(true);
    // One amount column of 400 that also has to take the percentage: enough for a short amount
    // with it, too little for the two energy values.
    sp.Spalte(tsa100G)->SetBreite(400);
    sp.Spalte(tsaPortG)->SetAnzeigen(false);
    sp.Spalte(tsaPortP)->SetAnzeigen(false);
    sp.SetInkludeRM(true);
    sp.UpdateColPos(TGPRectF{0, 0, 1000, 1000});
    const TFontInfo font(QStringLiteral("Arial"), 8.0f, 0xFF000000u);
    // Tells for each row whether its cell became higher than one line, which means that the
    // percentage went below the amount.
    const auto zweiZeilig = [&](std::initializer_list<TNWKAngabenArt> Arten) {
        TNWKTabZeilen l;
        for (const TNWKAngabenArt a : Arten)
            l.Add(Entry(a));
        l.CreateTextPaths(font, sp, nrvdNurProz, 0);
        std::vector<bool> out;
        for (int i = 0; i < l.Count(); ++i)
            out.push_back(l.Zeile(i)->Rect(tsa100G).Height > font.LineSpacing());
        return out;
    };
    // Fat comes first and fits, so it keeps one line. Energy does not fit, and because the rows
    // after the first decide together, salt breaks with it. In the reverse case energy breaks
    // alone, since the first row has no say over the others.
    EXPECT_EQ(zweiZeilig({nwkFett, nwkEnergie, nwkSalz}), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(zweiZeilig({nwkEnergie, nwkFett, nwkSalz}), (std::vector<bool>{true, false, false}));
    // RMNeueZeile forces the break, even where everything would fit.
    sp.SetRMNeueZeile(true);
    EXPECT_EQ(zweiZeilig({nwkFett, nwkSalz}), (std::vector<bool>{true, true}));
}

// ---------------------------------------------------------------- painting

TEST_F(NWKTabelleTest, DefaultTableShowsTitleBandHeaderRowsAndNotesInOrder)
{
    TFeldNWKTabelle f;
    const QImage img = Render(f);
    // left of every text: bands and lines only
    const float x = f.TabSpalten()->Spalte(tsaText)->SpaPos() + 2;
    const std::vector<ARGB> runs = RunsDown(img, x);
    // The bands in painting order. Frame colours and blended pixels are not in the list and are
    // skipped below, so the list needs no entry for them.
    const std::vector<ARGB> expected = {0xFFFFFFFF, kOrange, 0xFF000000, 0xFFFFFFFF, 0xFF000000,
                                        kFillB,     kFillA,  kFillB,     0xFF000000, 0xFFFFFFFF};
    // Keeps the listed colours and joins equal neighbours, since skipping a colour between them
    // can bring the same band together twice.
    std::vector<ARGB> seen;
    for (const ARGB c : runs)
        if (std::find(expected.begin(), expected.end(), c) != expected.end() &&
            (seen.empty() || seen.back() != c))
            seen.push_back(c);
    // white page, orange title with its line, white header with its line, energy row in B,
    // vitamin rows in A, minerals in B, the line above the notes, the white notes
    ASSERT_GE(seen.size(), expected.size());
    // Only the beginning is compared; what is painted below the notes is left open.
    EXPECT_EQ(std::vector<ARGB>(seen.begin(), seen.begin() + long(expected.size())), expected);
    // the title line is 4 units, the header line 2
    const auto [o0, o1] = RowsOf(img, kOrange);
    ASSERT_GE(o1, 0);
    int schwarz = 0;
    // Starts just below the orange and ends at the first white pixel, so it measures the title
    // line alone: 4 units are 4.7 pixels and give 5, with one pixel allowed for the edges.
    for (int y = o1 + 1; y < img.height() && img.pixel(Px(x), y) != 0xFFFFFFFF; ++y)
        schwarz += IsDark(img.pixel(Px(x), y));
    EXPECT_NEAR(schwarz, Px(4), 1);

    // the first column carries the headings of the label and per-100 columns side by side
    const TNWKTabSpalte& t = *f.TabSpalten()->Spalte(tsaText);
    // The first row below the title line. The search for ink starts here, as the dark line itself
    // would count as ink.
    const int kopfOben = o1 + Px(4) + 1;
    // Looks at the first and the last 60 units of the same column: ink at both ends shows that the
    // label heading stands left and the per-100 heading right.
    const auto links = InkRows(img, Px(t.TextPos()), Px(t.TextPos() + 60), kopfOben, kopfOben + Px(60));
    const auto rechts = InkRows(img, Px(t.TextPos() + t.TextBreite() - 60), Px(t.TextPos() + t.TextBreite()),
                                kopfOben, kopfOben + Px(60));
    EXPECT_GE(links.first, 0);
    EXPECT_GE(rechts.first, 0);
}

TEST_F(NWKTabelleTest, RowFillsAndLinesFollowTheirSchemes)
{
    struct TCase
    {
        const char* Name;
        TNWKTabZeFüllung Füllung;
        TNWKTabZeTrenner Linien;
        float HinwAbstand;
        // Numbers of runs of fill A, of fill B and of separator lines expected in one pixel
        // column.
        int A, B, Linie;
        bool Gruppen = false;
    };
    // nine rows: seven nutrients, vitamin C, calcium
    const TCase cases[] = {
        {"alternating rows", tzfWechselZ, tztKeiner, 0, 5, 4, 0},
        {"one fill", tzfZeile, tztKeiner, 0, 1, 0, 0},
        {"lines at class changes", tzfKeine, tztGruppe, 0, 0, 0, 2},
        {"lines between rows", tzfKeine, tztZeile, 0, 0, 0, 8},
        {"and after the last row with a notes gap", tzfKeine, tztZeile, 10, 0, 0, 9},
        // nutrients B, vitamin group row A, vitamin C B, mineral group row A, calcium B
        {"fills by group with group rows", tzfWechselG, tztKeiner, 0, 2, 3, 0, true},
        {"lines before group rows", tzfKeine, tztGruppe, 0, 0, 0, 4, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldNWKTabelle f;
        f.SetZeFüllung(c.Füllung);
        f.SetZeTrLiTrenner(c.Linien);
        // Blue does not occur elsewhere in the table, so each blue run is one separator line.
        f.SetZeTrLiFarbe(0xFF0000FF);
        f.SetHinwAbstand(c.HinwAbstand);
        f.SetHinwTrennlinie(false);
        // Group rows add a heading before the vitamins and one before the minerals, making eleven
        // rows in place of nine.
        f.SetVMGruppeAnz(c.Gruppen);
        const QImage img = Render(f);
        // Two units into the label column lies left of the texts, so letters do not break the
        // fills into more runs.
        const std::vector<ARGB> runs = RunsDown(img, f.TabSpalten()->Spalte(tsaText)->SpaPos() + 2);
        EXPECT_EQ(Count(runs, kFillA), c.A);
        EXPECT_EQ(Count(runs, kFillB), c.B);
        EXPECT_EQ(Count(runs, 0xFF0000FF), c.Linie);
    }
}

TEST_F(NWKTabelleTest, TitleAboveTheTableStandsInTheMiddleOfTheTopSpacing)
{
    TFeldNWKTabelle f;
    f.SetUmrahmungZeigen(true);
    f.Umrahmung()->GetLinie(0)->SetFarbe(0xFF0000FF);
    f.SetTitelInTab(false);
    f.SetAbstandO(150);
    const QImage img = Render(f);
    // Only the Y of this rectangle is used below. It starts at the same origin as the painted
    // table, so its other size does not matter.
    const TGPRectF inner = f.Umrahmung()->GetInnerRect(TGPRectF{0, 0, 600, 1100}, f.TabRahmen(), true);
    // The title is found by its own text colour; blended edge pixels are not counted.
    const auto [oben, unten] = RowsOf(img, 0xFF800000);
    ASSERT_GE(oben, 0);
    // Half of the 150 units of spacing is 75. The tolerance of 12 units is for letters whose ink
    // does not fill their line evenly.
    const float mitte = (oben + unten) / 2.0f;
    EXPECT_NEAR(mitte, Px(inner.Y + 75), Px(12));
    EXPECT_LT(unten, Px(inner.Y + 150));
}

TEST_F(NWKTabelleTest, PortionNoteBelowTheTable)
{
    TFeldNWKTabelle f;
    f.SetPortHinwZeigen(hzUnter);
    f.SetPortTabAbstand(60);
    const QImage img = Render(f);
    // The last sienna row is the lower edge of the table's frame; dark ink below it can only come
    // from the note.
    const auto [r0, r1] = RowsOf(img, kSienna);
    ASSERT_GE(r1, 0);
    const auto [t0, t1] = InkRows(img, 0, img.width(), r1 + 1);
    ASSERT_GE(t0, 0);
    // The gap must be at least 60 units, less two pixels for rounding, and at most 40 more, as a
    // line has empty room above its letters.
    EXPECT_GE(t0 - r1, Px(60) - 2);
    EXPECT_LE(t0 - r1, Px(60 + 40));
    // centred: ink on both halves
    EXPECT_GE(InkRows(img, 0, img.width() / 2, r1 + 1).first, 0);
    EXPECT_GE(InkRows(img, img.width() / 2, img.width(), r1 + 1).first, 0);
}

TEST_F(NWKTabelleTest, SeparateBlockStandsBelowWithItsOwnHeaderAndNRVLine)
{
    TFeldNWKTabelle f;
    f.SetSpracheB(NWKSprachen->FindSprache(nwkEnglisch));
    f.UpdateSprachen();
    // Painted first with the vitamins inside the table. It shows that the salmon line belongs to
    // the block alone, and gives the lower edge of the frame for comparison.
    const QImage tab = Render(f);
    EXPECT_EQ(RowsOf(tab, kSalmon).first, -1);
    f.SetVMInTab(false);
    const QImage img = Render(f);
    // the block's NRV line, below the table
    const auto [n0, n1] = RowsOf(img, kSalmon);
    ASSERT_GE(n0, 0);
    EXPECT_GT(n0, RowsOf(tab, kSienna).second);
    // The rows do not move to other lists: the block is drawn from the same vitamins and minerals,
    // here one of each.
    EXPECT_EQ(f.Vitamine().Count() + f.Minerale().Count(), 2);
    // the block's header row follows the gap under the table frame
    EXPECT_GT(f.VMKPZeRect().Y, 0);
    EXPECT_GT(f.VMNRVRect().Y, f.VMKPZeRect().Y + f.VMKPZeRect().Height);
    EXPECT_GE(InkRows(img, 0, img.width(), n0, n1).first, 0); // "NRV = …" in the line
    // down the middle: the table frame's top and bottom, then the block's frame the gap below
    std::vector<std::pair<int, int>> rahmen;
    // The middle column crosses the horizontal frame lines. Rows of sienna that follow each other
    // are gathered to one line from first to last row.
    const int mitte = img.width() / 2;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(mitte, y) == kSienna) {
            if (rahmen.empty() || rahmen.back().second + 1 < y)
                rahmen.push_back({y, y});
            else
                rahmen.back().second = y;
        }
    ASSERT_GE(rahmen.size(), 3u);
    // Index 0 is the top of the table's frame, 1 its bottom and 2 the top of the block's frame.
    // With the bottom ending at row 100 and the next starting at 125 there are 125 - 100 - 1 = 24
    // rows between.
    EXPECT_NEAR(rahmen[2].first - rahmen[1].second - 1, Px(f.VMAbstand()), 2);
}

TEST_F(NWKTabelleTest, SpacingFillCoversTheTableOnlyWhenComplete)
{
    for (const TNWKTabFillTo bis : {tftKomplett, ftfAussen, tftInnen}) {
        SCOPED_TRACE(int(bis));
        TFeldNWKTabelle f;
        f.SetUmrahmungZeigen(true);
        f.AbstandFüllung()->Reset(0xFF00FF00, true);
        f.SetAbstFuellBis(bis);
        // Without row fills whatever lies under the table shows through, so the spacing fill can
        // be seen there.
        f.SetZeFüllung(tzfKeine);
        const QImage img = Render(f);
        // a point of the body beside the texts: under the table
        const TNWKTabSpalte& t = *f.TabSpalten()->Spalte(tsaText);
        // Black first appears at the lines of the table, so counting starts inside the table and
        // leaves out the spacing above it.
        const auto [k0, k1] = RowsOf(img, 0xFF000000);
        ASSERT_GE(k0, 0);
        int gruen = 0, zeilen = 0;
        for (int y = k0; y < img.height(); ++y) {
            const QRgb c = img.pixel(Px(t.SpaPos() + 2), y);
            gruen += c == 0xFF00FF00;
            ++zeilen;
        }
        // the spacing around the table is green in every case
        EXPECT_EQ(img.pixel(Px(17), Px(400)), 0xFF00FF00u);
        if (bis == tftKomplett)
            EXPECT_GT(gruen, Px(200));
        else
            EXPECT_LT(gruen, Px(60));
    }
}

TEST_F(NWKTabelleTest, NarrowFieldAndTinyFontPaintWithoutFailing)
{
    TFeldNWKTabelle f;
    // A font of 0.1 makes lines hardly any height, which tests that painting comes to an end
    // without an exception. UpdateFamily follows each change of size.
    f.FontInfo()->SetSize(0.1f);
    f.FontInfo()->UpdateFamily();
    f.TabSpalten()->SetInkludeRM(true);
    f.SetVMInTab(false);
    EXPECT_NO_THROW(Render(f));
    f.FontInfo()->SetSize(8);
    f.FontInfo()->UpdateFamily();
    // The amount column with its gap already needs 190 + 20 of the 100 units, so the label column
    // is left with a negative width. This is an accepted state that painting must cope with.
    EXPECT_NO_THROW(Render(f, 100, 300));
    EXPECT_LT(f.TabSpalten()->Spalte(tsaText)->Breite(), 0);
}

// With QOR_NWK_PAGE naming a folder: the default table, a two-language table with all three
// stars and a table with the separate vitamin and mineral block, saved there for looking at.
TEST_F(NWKTabelleTest, PicturesForLookingAt)
{
    const QString ziel = QString::fromLocal8Bit(qgetenv("QOR_NWK_PAGE"));
    // Skipped in normal runs, so nothing is written to disk unless a folder is named.
    if (ziel.isEmpty())
        GTEST_SKIP() << "set QOR_NWK_PAGE to a folder";
    TFeldNWKTabelle f;
    EXPECT_TRUE(Render(f).save(ziel + "/nwk-standard.png"));
    f.SetSpracheB(NWKSprachen->FindSprache(nwkEnglisch));
    f.UpdateSprachen();
    f.UpdateSterne();
    EXPECT_EQ(f.NRVSterne(), 3);
    EXPECT_TRUE(Render(f).save(ziel + "/nwk-zweisprachig.png"));
    f.SetVMInTab(false);
    f.SetUmrahmungZeigen(true);
    f.AbstandFüllung()->SetDoFill(true);
    f.SetPortHinwZeigen(hzUnter);
    EXPECT_TRUE(Render(f, 800, 2000).save(ziel + "/nwk-block.png"));
}

// The x extents of a text path's lines, top to bottom: each outline figure belongs to the line
// its middle lies in.
std::vector<std::pair<float, float>> LineExtents(const TGPGraphicsPath& Path, float LineSpacing)
{
    // Works on a copy, since flattening replaces the curves by short straight pieces. The extremes
    // of these points are the true extents, while control points of a curve may lie outside it.
    const std::unique_ptr<TGPGraphicsPath> flat(Path.Clone());
    flat->Flatten(nullptr, 0.05f);
    const int32_t n = flat->GetPointCount();
    std::vector<TGPPointF> p(size_t(std::max(n, 0)));
    std::vector<uint8_t> t(size_t(std::max(n, 0)));
    if (n > 0) {
        flat->GetPathPoints(p.data(), n);
        flat->GetPathTypes(t.data(), n);
    }
    struct TFigure
    {
        // Starts inside out, so the first point sets all four limits.
        float X0 = 1e9f, X1 = -1e9f, Y0 = 1e9f, Y1 = -1e9f;
    };
    std::vector<TFigure> figures;
    for (size_t i = 0; i < p.size(); ++i) {
        // The lower three bits hold the kind of point; the mask removes flags such as the one
        // closing a figure.
        if ((t[i] & 0x07) == PathPointTypeStart || figures.empty())
            figures.emplace_back();
        TFigure& f = figures.back();
        f.X0 = std::min(f.X0, p[i].X);
        f.X1 = std::max(f.X1, p[i].X);
        f.Y0 = std::min(f.Y0, p[i].Y);
        f.Y1 = std::max(f.Y1, p[i].Y);
    }
    float top = 1e9f;
    for (const TFigure& f : figures)
        top = std::min(top, (f.Y0 + f.Y1) / 2);
    std::map<int, std::pair<float, float>> lines;
    for (const TFigure& f : figures) {
        const int k = int(std::floor(((f.Y0 + f.Y1) / 2 - top) / LineSpacing + 0.5f));
        // The first figure of a line creates the entry and later ones widen it. The map is ordered
        // by line number, which gives the result from top to bottom.
        auto [it, neu] = lines.try_emplace(k, f.X0, f.X1);
        it->second.first = std::min(it->second.first, f.X0);
        it->second.second = std::max(it->second.second, f.X1);
    }
    std::vector<std::pair<float, float>> out;
    for (const auto& [k, e] : lines)
        out.push_back(e);
    return out;
}

TEST_F(NWKTabelleTest, NarrowLabelColumnsBreakOnlyBetweenWords)
{
    const TFontInfo font(QStringLiteral("Arial"), 10.0f, 0xFF000000u);
    std::unique_ptr<TGPStringFormat> format = NWKStringFormat();
    const auto width = [&](const QString& Text) {
        TGPGraphicsPath path;
        // The format is shared with AddPathTextPaar, so the alignment is set again before each
        // measurement.
        format->SetAlignment(StringAlignmentNear);
        path.AddString(Text, int32_t(Text.size()), font.FontFamily(), font.GPStyle(), font.SizeMM(), TGPPointF{0, 0},
                       format.get());
        TGPRectF b;
        path.GetBounds(&b);
        return b.Width;
    };
    // the widths of every run of whole words of both texts
    const auto pieces = [&](const QString& Label, const QString& Value) {
        std::vector<float> w;
        for (const QString& t : {Label, Value}) {
            const QStringList words = t.split(QLatin1Char(' '));
            // All runs from word a to word b: the five words of "1500 kJ / 357 kcal" give 15
            // widths. A painted line that matches none of them was broken inside a word.
            for (qsizetype a = 0; a < words.size(); ++a)
                for (qsizetype b = a; b < words.size(); ++b)
                    w.push_back(width(words.mid(a, b - a + 1).join(QLatin1Char(' '))));
        }
        return w;
    };
    struct Case
    {
        const char* Name;
        QString Label, Value;
        bool Wrap;
        TStringAlignment LineAlign;
    };
    // the heading "Nährwerte" beside "Ø/100 g", bottom-aligned, and the energy row with its value
    // wrapping beside the label: in boxes from well below to just under the two on one line
    const Case cases[] = {
        {"heading", QStringLiteral("Nährwerte"), QStringLiteral("\u00d8/100 g"), false, StringAlignmentFar},
        {"energy", QStringLiteral("Energie"), QStringLiteral("1500 kJ / 357 kcal"), true, StringAlignmentNear},
    };
    // The width grows in steps of 3 units, so each possible place for a break is met at some
    // width.
    for (const Case& c : cases) {
        const std::vector<float> whole = pieces(c.Label, c.Value);
        const float both = width(c.Label + QLatin1Char(' ') + c.Value);
        // from a little more than the label's own width with the room the layout keeps at its sides
        for (float w = width(c.Label) + font.SizeMM() / 2 + 8; w < both + 20; w += 3) {
            SCOPED_TRACE(std::string(c.Name) + " in " + std::to_string(w));
            TNWKTextPfad path;
            TGPRectF b;
            // Set for each layout because the two cases align their lines differently on the same
            // format.
            format->SetLineAlignment(c.LineAlign);
            AddPathTextPaar(&path, c.Label, c.Value, TGPRectF{0, 0, w, 0}, font, *format, c.Wrap, b);
            const auto lines = LineExtents(path.Umriss(), font.LineSpacing());
            // The boxes are too narrow for the pair on one line, so a single line would mean that
            // the text runs over.
            ASSERT_GE(lines.size(), 2u);
            for (const auto& [x0, x1] : lines) {
                // a line with the label at the left and the value at the right is the pair's own
                if (x0 < 12 && x1 > w - 20 && x1 - x0 > width(c.Label))
                    continue;
                // The remaining lines hold words of only one of the two texts, so their width can
                // be compared with whole words.
                const float lw = x1 - x0;
                // The narrowest whole words of the value are "/" and "kJ". A line must be as wide
                // as the stroke or at least as wide as "kJ"; in between, or below, lies a single
                // letter.
                if (c.Wrap) {
                    // the value's lines, right-aligned: none is a torn-off piece of a word
                    EXPECT_TRUE(std::abs(lw - width(QStringLiteral("/"))) < 1.5f || lw > width(QStringLiteral("kJ")) - 1.5f)
                        << "a line of width " << lw << " is a piece of a word";
                } else {
                    EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [&](float p) { return std::abs(p - lw) < 1.5f; }))
                        << "a line of width " << lw << " is no run of whole words";
                }
                // Whole words are not enough: the line must also stay inside the box, with one
                // unit for rounding.
                EXPECT_LE(x1, w + 1);
            }
        }
    }
}

// The size a table needs is what its drawing covers, and at that size it needs no more.
TEST_F(NWKTabelleTest, ContentSizeIsWhatTheTableCoversAndHoldsAtThatSize)
{
    TFeldNWKTabelle f;
    // One size with plenty of room and two that are too small; Fits is whether the height needed
    // stays within the height given.
    for (const auto& [W, H, Fits] : {std::tuple{800.f, 1600.f, true}, {140.f, 70.f, false}, {100.f, 70.f, false}}) {
        SCOPED_TRACE(W);
        f.SetWidth(W);
        f.SetHeight(H);
        const TGPSizeF Need = f.ContentSize();
        // The size never falls below the field's own, even when the table covers less.
        EXPECT_GE(Need.Width, W);
        EXPECT_GE(Need.Height, H);
        EXPECT_EQ(Need.Height <= H + TooSmallSlack, Fits) << Need.Height;
        // A field enlarged to the size it asked for must not ask for more, or a user following the
        // notice would be sent from size to size.
        f.SetWidth(Need.Width);
        f.SetHeight(Need.Height);
        const TGPSizeF Again = f.ContentSize();
        EXPECT_LE(Again.Width, Need.Width + TooSmallSlack);
        EXPECT_LE(Again.Height, Need.Height + TooSmallSlack);
    }
}

// The size is measured once for the table as it stands, and again after anything it is drawn from changed.
TEST_F(NWKTabelleTest, ContentSizeIsMeasuredOnceUntilTheTableChanges)
{
    TFeldNWKTabelle f;
    f.SetWidth(100);
    f.SetHeight(70);
    // Goes through PaintOnBitmap, the way that also sets the notice, and not through DrawTabelle
    // as Render does.
    const auto paint = [&] {
        TCanvas c(200, 200);
        f.PaintOnBitmap(c.Graphics.get());
    };
    paint();
    // ContentMeasures counts how often the size was really measured; the first paint needs one
    // measurement.
    const int32_t first = f.ContentMeasures();
    EXPECT_EQ(first, 1);
    for (int i = 0; i < 3; ++i)
        paint();
    f.ContentSize();
    EXPECT_EQ(f.ContentMeasures(), first) << "repeated paints measure again";

    // The changes go through ordinary setters, partly of objects inside the field. None of them
    // announces itself here, so the field has to notice by itself that its measured size is out of
    // date.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"width", [&] { f.SetWidth(120); }},
        {"height", [&] { f.SetHeight(90); }},
        {"title", [&] { f.SetTitel(QStringLiteral("Nährwerte\nje 100 g\nund Portion")); }},
        {"font", [&] { f.FontInfo()->SetSize(f.FontInfo()->Size() * 2); }},
        {"column", [&] { f.TabSpalten()->Spalte(tsaPortG)->SetAnzeigen(!f.TabSpalten()->Spalte(tsaPortG)->Anzeigen()); }},
        {"values", [&] {
             // The entry belongs to the shared master data. The new row appears once UpdateValues
             // has built the rows again.
             Entry(nwkBallaststoffe)->SetMenge100(3);
             Entry(nwkBallaststoffe)->SetImmerAnzeigen(true);
             f.UpdateValues();
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Asked for before the counter is read, so a measurement still due from the step before is
        // not counted as caused by this change.
        const TGPSizeF before = f.ContentSize();
        const int32_t n = f.ContentMeasures();
        change();
        paint();
        // Exactly one more: none would mean that the old size is kept, two that painting and
        // notice measure separately.
        EXPECT_EQ(f.ContentMeasures(), n + 1);
        paint();
        EXPECT_EQ(f.ContentMeasures(), n + 1);
        // Width and height are left out, because another field size need not change the size the
        // table asks for.
        if (std::string_view(what) != "width" && std::string_view(what) != "height") {
            const TGPSizeF after = f.ContentSize();
            EXPECT_TRUE(after.Width != before.Width || after.Height != before.Height);
            // the notice names the size measured now
            const QString size = TooSmallHint(QString(), after.Width, after.Height).section(QLatin1Char(':'), -1);
            EXPECT_TRUE(f.ShortenedNotice().endsWith(size)) << qPrintable(f.ShortenedNotice());
        }
    }
}

// A narrow table is not told the height its texts take wrapped letter by letter, but a size at
// which they stop wrapping and the table fits.
TEST_F(NWKTabelleTest, MinimumSizeOfANarrowTableIsWhereItsTextsStopWrapping)
{
    TFeldNWKTabelle f;
    // Wide enough that nothing wraps, so this height is the lowest the table reaches.
    f.SetWidth(3000);
    f.SetHeight(100);
    const float flach = f.ContentSize().Height;
    for (const float W : {100.f, 140.f, 300.f}) {
        SCOPED_TRACE(W);
        f.SetWidth(W);
        f.SetHeight(100);
        const TGPSizeF need = f.ContentSize();
        // The advice must be wider than the narrow field, yet less than the 3000 of the flat
        // table, and its height no more than the flat one.
        EXPECT_GT(need.Width, W);
        EXPECT_LT(need.Width, 3000);
        EXPECT_LE(need.Height, flach + TooSmallSlack);
        // At the advised size the table must be content, as otherwise the advice would not help.
        f.SetWidth(need.Width);
        f.SetHeight(need.Height);
        const TGPSizeF again = f.ContentSize();
        EXPECT_LE(again.Width, need.Width + TooSmallSlack);
        EXPECT_LE(again.Height, need.Height + TooSmallSlack);
        // a little narrower it wraps or no longer fits
        f.SetWidth(need.Width - 30);
        const TGPSizeF less = f.ContentSize();
        // 30 units less must cost something, in width or in height; otherwise the advised width
        // would be larger than needed.
        EXPECT_TRUE(less.Width > need.Width - 30 + TooSmallSlack || less.Height > need.Height + TooSmallSlack);
    }
    // its columns fit at 30 mm: the notice tells of rows cut, though the size it gives is wider
    f.SetWidth(300);
    f.SetHeight(100);
    // The canvas is larger than the field of 300 by 100, so it is the field's own size that cuts
    // the rows.
    TCanvas c(400, 200);
    f.PaintOnBitmap(c.Graphics.get());
    EXPECT_TRUE(f.ShortenedNotice().startsWith(QStringLiteral("Feld zu klein: Zeilen abgeschnitten. Mind. Größe: ")))
        << qPrintable(f.ShortenedNotice());
}

} // namespace NWKTabelleTest
