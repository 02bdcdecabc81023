/*
 * Checks the nutrition field at four levels: the bytes of its record, the layout of its icons and
 * texts, the pixels it paints and the wording of its lines. The record tests compare written
 * bytes, read them back or damage them. The layout tests paint into a 600 dpi bitmap first and
 * only then ask the field for Icons, Block and TextBounds, so keep that order. Lengths are tenths
 * of a millimetre throughout. The field takes its values from the shared NWKInfos object, which
 * the fixture creates once and refills before each test.
 */
#include "TestSupport.h"

#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "document/DesignState.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/PaintContext.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace NWKTonneTest {

namespace {

// Holds the shared NWKInfos object for the length of the suite and turns fields into record bytes
// and back.
class NWKTonneTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // SetUp already dereferences NWKInfos, so both calls belong here, before the first test,
        // and not in SetUp itself.
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }

    void SetUp() override
    {
        // Starting from the defaults each time keeps a change made by one test, such as the
        // portion of 250 in ContentSizeIsMeasuredOnceUntilTheFieldChanges, from reaching the next
        // one. The amounts below are then laid over those defaults.
        NWKInfos->SetDefault();
        const std::pair<TNWKAngabenArt, double> mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 3}, {nwkZucker, 20}, {nwkSalz, 1.2}};
        for (const auto& [art, menge] : mengen)
            NWKInfos->AngabenListe().FindArt(art)->SetMenge100(menge);
        NWKInfos->SetPortion(30);
    }

    static QByteArray Record(TFeldNWKTonne& F)
    {
        // Most record tests compare fields through these bytes, so two fields count as equal when
        // everything they write is equal. F cannot be const, and a temporary field cannot be
        // passed directly.
        return WrittenBytes([&](TWriter& W) { F._Write(&W); });
    }

    // Reads a record written by _Write, its tag included.
    static std::unique_ptr<TFeldNWKTonne> ReadRecord(const QByteArray& Bytes)
    {
        // If reading throws, the pointer frees the half-read field and the exception goes on to
        // the caller. BadOrdinalsAndShortRecordsAreReadErrors relies on that.
        auto f = std::make_unique<TFeldNWKTonne>();
        EXPECT_TRUE(ReadFieldRecord(*f, Bytes, 0xFF18));
        return f;
    }
};

// The only byte in which two records differ.
qsizetype DiffByte(const QByteArray& A, const QByteArray& B)
{
    EXPECT_EQ(A.size(), B.size());
    // Stays -1 for equal records, so a caller has to check the result before using it as an index.
    // With several differences the last position is returned, and each one after the first has
    // already failed the test.
    qsizetype at = -1;
    for (qsizetype i = 0; i < std::min(A.size(), B.size()); ++i)
        if (A[i] != B[i]) {
            EXPECT_EQ(at, -1) << "more than one byte differs";
            at = i;
        }
    return at;
}

// Draws F into a white picture at 600 dpi, 1 mm from the picture's top left.
QImage Render(TFeldNWKTonne& F, float Width = 1600, float Height = 1000)
{
    constexpr float kDpi = 600;
    // An inch is 254 tenths of a millimetre, so the default width of 1600 gives int(1600 * 600 /
    // 254) = 3779 pixels.
    TGPBitmap bild(int(Width * kDpi / 254), int(Height * kDpi / 254), PixelFormat32bppARGB);
    bild.SetResolution(kDpi, kDpi);
    {
        // The inner block destroys the graphics object before ImagePixels reads the bitmap, so no
        // drawing can still be pending.
        TMyGraphics g(&bild);
        g.Clear(0xFFFFFFFF);
        g.SetPageUnit(UnitMillimeter);
        // Millimetres scaled by 0.1 make one page unit a tenth of a millimetre, the unit of the
        // rectangles in these tests. FFaktor gets the same 0.1.
        g.SetPageScale(0.1f);
        g.FFaktor = 0.1f;
        F.DrawTonnen(&g, TGPRectF{10, 10, Width - 20, Height - 20});
    }
    return gdip::ImagePixels(bild).convertToFormat(QImage::Format_ARGB32);
}

// Paints F as a print run does, its rectangle at 1 mm from the picture's top left, at 600 dpi.
QImage PaintField(TFeldNWKTonne& F, float Width, float Height)
{
    constexpr float kDpi = 600;
    // The 200 added each way leave 10 before the field and 190 behind it, room enough to probe for
    // a shadow beyond its right edge.
    TGPBitmap bild(int((Width + 200) * kDpi / 254), int((Height + 200) * kDpi / 254), PixelFormat32bppARGB);
    bild.SetResolution(kDpi, kDpi);
    {
        TMyGraphics g(&bild);
        // Declared outside the Paint call because g is only given its address: the context has to
        // live until painting is done.
        TPaintContext druck;
        druck.IsPrinting = true;
        g.SetPaintContext(&druck);
        g.Clear(0xFFFFFFFF);
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f);
        g.FFaktor = 0.1f;
        // This changes the caller's field. Tests that want its size kept pass the field's own
        // width and height.
        F.ChangeWinRect(10, 10, Width, Height);
        F.Paint(&g);
    }
    return gdip::ImagePixels(bild).convertToFormat(QImage::Format_ARGB32);
}

QRgb At(const QImage& Img, float X, float Y)
{
    // Uses the same scale as the bitmaps above, so X = 254 is pixel column 600. Fractions are cut
    // off and nothing is clamped: the point must lie within the picture.
    return Img.pixel(int(X * 600 / 254), int(Y * 600 / 254));
}

bool Inside(const TGPRectF& Outer, const TGPRectF& R)
{
    // Half a unit, 0.05 mm, is allowed on each side for rounding, so a rectangle equal to Outer
    // counts as inside.
    return R.X >= Outer.X - 0.5f && R.Y >= Outer.Y - 0.5f && R.X + R.Width <= Outer.X + Outer.Width + 0.5f &&
           R.Y + R.Height <= Outer.Y + Outer.Height + 0.5f;
}

// One-line texts may run beyond their box sideways: only their height must lie inside.
bool InsideVertically(const TGPRectF& Outer, const TGPRectF& R)
{
    return R.Y >= Outer.Y - 0.5f && R.Y + R.Height <= Outer.Y + Outer.Height + 0.5f;
}

bool Overlap(const TGPRectF& A, const TGPRectF& B)
{
    // A text that was not drawn has width 0 and overlaps nothing. The comparisons are strict, so
    // boxes that merely share an edge do not overlap.
    return A.Width > 0 && B.Width > 0 && A.X < B.X + B.Width && B.X < A.X + A.Width && A.Y < B.Y + B.Height &&
           B.Y < A.Y + A.Height;
}

} // namespace

TEST_F(NWKTonneTest, DefaultRecordHoldsTheIconSettingsInTheirOrder)
{
    TFeldNWKTonne f;
    EXPECT_EQ(f.FeldType(), ftNWKTonnen);
    // Bold also switches on the font's own size and style. The other fonts in the record keep size
    // 8 with both switches off.
    const auto font = [](TWriter& W, float Size = 8, bool Bold = false) {
        TFontInfo fi(QStringLiteral("Arial"), Size, 0xFF000000u);
        fi.SetBold(Bold);
        fi.SetUseSize(Bold);
        fi.SetUseStyle(Bold);
        fi.Write(&W);
    };
    // The order of these calls is the stored format. Moving, dropping or adding a value shifts the
    // bytes behind it, so old records would be read wrongly.
    const QByteArray golden = WrittenBytes([&](TWriter& W) {
        font(W);
        W.WriteInteger(int32_t(tdaEnergie2));
        W.WriteFloat(100);
        W.WriteBoolean(true);
        W.WriteFloat(100);
        W.WriteBoolean(true);
        TRahmenInfos(ftRoundRect, 0xFF808080u, 5).Write(W);
        W.WriteBoolean(true);
        TFillInfo(bfVert, 0xFFF5F5F5u, 0xFFDCDCDCu, true, frtReadFirst).Write(W);
        W.WriteBoolean(false);
        // Four outline distances of 50, then the icon's width of 160 and height of 250. The
        // drawing tests below count on these numbers.
        for (const float v : {50, 50, 50, 50, 160, 250})
            W.WriteFloat(v);
        W.WriteBoolean(false);
        TRahmenInfos(ftKissen, 0xFF000000u, 1, 4, 50, 0, 50, 0).Write(W);
        TRahmenInfos(ftKissen, 0xFF000000u, 2, 0, 30, 0, 30, 0).Write(W);
        W.WriteBoolean(true);
        TFillInfo(bfDiagTL, 0xFFFFF8DCu, 0xFFF4A460u, true, frtReadFirst).Write(W);
        TFeldSchatten s;
        s.SetArt(saSchatten);
        s.Write(&W);
        font(W);
        font(W);
        W.WriteBoolean(false);
        font(W, 9, true);
        W.WriteInteger(1);
        W.WriteInteger(int32_t(tpfEllipse));
        for (const float v : {100, 150, 40, 0})
            W.WriteFloat(v);
        W.WriteBoolean(true);
        W.WriteFloat(5);
        // The detour through a 64-bit integer keeps the colour positive. As a signed 32-bit number
        // 0xFF808080 would be negative, fit the short form and change the record.
        W.WriteInteger(int64_t(0xFF808080u));
        TFillInfo(bfColor1, 0xFFFFFFFFu, 0xFFDCDCDCu, true, frtReadFirst).Write(W);
        W.WriteString(QString());
        W.WriteInteger(0);
        font(W);
        W.WriteBoolean(true);
        W.WriteBoolean(false);
        W.WriteBoolean(true);
        W.WriteString(QString());
        font(W);
        W.WriteBoolean(false);
        W.WriteInteger(int32_t(pglOben));
        W.WriteString(QString());
        W.WriteInteger(0);
        font(W);
        W.WriteBoolean(true);
        W.WriteBoolean(false);
    });
    const QByteArray bytes = Record(f);
    // Only the two ends of the record are pinned down here: the leading boolean with the tag, and
    // the field's own settings. The bytes between them are not compared.
    const QByteArray head = WrittenBytes([](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteInteger(0xFF18);
    });
    EXPECT_TRUE(bytes.startsWith(head));
    EXPECT_TRUE(bytes.endsWith(golden)) << Hex(bytes.right(golden.size())).toStdString() << "\n"
                                        << Hex(golden).toStdString();
    // the line colour of the percentage area: opaque takes the 64-bit form, alpha below 0x80 the 32-bit one
    EXPECT_EQ(WrittenBytes([](TWriter& W) { W.WriteInteger(int64_t(0xFF808080u)); }).size(), 9);
    // 0x7F808080 lies below 2^31 and takes one marker byte and four value bytes, five instead of
    // nine, so this record is 4 bytes shorter. Reading has to accept both forms.
    TFeldNWKTonne halb;
    halb.SetProzLFarbe(0x7F808080u);
    EXPECT_EQ(Record(halb).size(), bytes.size() - 4);
    EXPECT_EQ(ReadRecord(Record(halb))->ProzLFarbe(), 0x7F808080u);
    EXPECT_EQ(ReadRecord(bytes)->ProzLFarbe(), 0xFF808080u);
}

TEST_F(NWKTonneTest, EverySettingRoundTripsAndCopiesByteForByte)
{
    TFeldNWKTonne f;
    // The values differ from the defaults on purpose: a setting that is written but not taken over
    // on reading would fall back to its default and show up in the second record.
    f.SetTönDarstArt(tdaEnergieKombi);
    f.SetTönAbstand(77);
    f.SetPortAngaben(false);
    f.SetZusAbstand(12);
    f.SetUmrahmung(false);
    f.UmrForm()->GetLinie(0)->SetFarbe(0xFF00FF00u);
    f.SetUmrLinie(false);
    f.UmrFüllung()->SetDoFill(false);
    f.SetUmrFüllInnen(true);
    // Four different distances, so that two sides mixed up on reading or copying are noticed. With
    // the equal defaults they would not be.
    f.SetUmrAbstandO(1);
    f.SetUmrAbstandR(2);
    f.SetUmrAbstandU(3);
    f.SetUmrAbstandL(4);
    f.SetTönBreite(123);
    f.SetTönHöhe(321);
    f.SetTönRahmenZeigen(true);
    f.TönRahmen()->GetLinie(0)->SetFarbe(0xFF0000FFu);
    f.SetTönForm(TRahmenInfos(ftOval, 0xFFFF0000u, 3));
    f.SetTönRahLinie(false);
    f.TönFüllung()->Reset(0xFF112233u, true);
    f.TönSchatten()->SetArt(saGluehen);
    f.BezFont()->SetUseColor(true);
    f.BezFont()->SetColor(0xFF123456u);
    f.WertFont()->SetSize(11);
    f.SetWertInProzBer(true);
    f.ProzFont()->SetItalic(true);
    f.SetProzSterne(3);
    f.SetProzForm(tpfLinse);
    f.SetProzFormHöhe(9);
    f.SetProzFormBreite(8);
    f.SetProzFormLage(7);
    f.SetProzFormSteg(20);
    f.SetProzLinie(false);
    f.SetProzLDicke(2.5f);
    // Alpha 0x80 puts the colour just above the signed 32-bit range, so the long integer form is
    // read back here too.
    f.SetProzLFarbe(0x80FFFFFFu);
    f.ProzFüllung()->SetDoFill(false);
    f.SetPortText(QStringLiteral("Pro # *"));
    f.SetPortSterne(2);
    f.PortFont()->SetName(QStringLiteral("Courier New"));
    f.SetPortEinzeilig(false);
    f.SetPortGebogen(true);
    f.SetRMAnzeigen(false);
    f.SetRMText(QStringLiteral("RM #"));
    f.RMFont()->SetUseSize(true);
    f.SetRMGedreht(true);
    f.SetP100Lage(pglUnterAT);
    f.SetP100Text(QStringLiteral("# je 100 g"));
    f.SetP100Sterne(4);
    f.P100Font()->SetBold(true);
    f.SetP100Einzeilig(false);
    f.SetP100Gebogen(true);
    f.FontInfo()->SetSize(10);

    const QByteArray bytes = Record(f);
    const std::unique_ptr<TFeldNWKTonne> g = ReadRecord(bytes);
    // Writing the read field again compares all stored settings at once. The getters below then
    // check a few of them by value.
    EXPECT_EQ(Record(*g), bytes);
    EXPECT_EQ(g->TönDarstArt(), tdaEnergieKombi);
    EXPECT_TRUE(g->PortGebogen() && g->P100Gebogen() && g->RMGedreht());
    EXPECT_EQ(g->ProzLFarbe(), 0x80FFFFFFu);
    EXPECT_EQ(g->TönForm()->Form()->Form(), ftOval);
    EXPECT_EQ(g->RMText(), QStringLiteral("RM #"));

    // Three ways to duplicate a field must give the same record: copying into an existing one, the
    // clone constructor and the constructor that takes a position.
    TFeldNWKTonne c;
    c.CopyValues(&f);
    EXPECT_EQ(Record(c), bytes);
    EXPECT_EQ(Record(*std::make_unique<TFeldNWKTonne>(TFeldBasis::CloneTag{}, &f)), bytes);
    TFeldNWKTonne moved(&f, 0, 0);
    EXPECT_EQ(Record(moved), bytes);
}

TEST_F(NWKTonneTest, BadOrdinalsAndShortRecordsAreReadErrors)
{
    // Set stores an ordinal through one setter, and Bad is a value past the end of that setting's
    // range. There are three energy text places, 0 to 2, so 3 is the first bad one.
    struct TCase
    {
        const char* Name;
        std::function<void(TFeldNWKTonne&, int)> Set;
        char Bad;
    };
    const TCase cases[] = {
        {"display kind", [](TFeldNWKTonne& F, int V) { F.SetTönDarstArt(TTönDarstArt(V)); }, char(8)},
        {"percentage shape", [](TFeldNWKTonne& F, int V) { F.SetProzForm(TTönProzForm(V)); }, char(11)},
        {"energy text place", [](TFeldNWKTonne& F, int V) { F.SetP100Lage(TP100Lage(V)); }, char(3)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldNWKTonne a, b;
        // Two fields that differ only in this ordinal, 0 against 1, reveal where it sits in the
        // record. No offset has to be written down that a format change would make stale.
        c.Set(a, 0);
        c.Set(b, 1);
        QByteArray bytes = Record(a);
        const qsizetype at = DiffByte(bytes, Record(b));
        // Stops here if no byte differed, since an index of -1 must not be used below.
        ASSERT_GE(at, 0);
        // Tries a value above the range and one below it. The rest of the record stays intact, so
        // the error can come only from this byte.
        for (const char bad : {c.Bad, char(-1)}) {
            bytes[at] = bad;
            EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(bytes); }), "Stream-Lesefehler");
        }
    }
    TFeldNWKTonne f;
    const QByteArray bytes = Record(f);
    // The record ends with a boolean, so cutting one byte off takes away exactly the last value.
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadRecord(bytes.left(bytes.size() - 1)); }), "Stream-Lesefehler");
}

// ---------------------------------------------------------------- drawing

TEST_F(NWKTonneTest, DefaultFieldDrawsTwoIconsUnderTheirLabelsAndTheSentenceInAGreyOutline)
{
    TFeldNWKTonne f;
    const QImage img = Render(f);
    // Saves the picture for a look by eye when the variable names a folder. The checks below run
    // either way.
    if (const QByteArray dir = qgetenv("QOR_NWK_PAGE"); !dir.isEmpty())
        img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/tonnen.png"));
    const std::vector<TGPRectF>& icons = f.Icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FLOAT_EQ(icons[0].Width, 160);
    EXPECT_FLOAT_EQ(icons[0].Height, 250);
    EXPECT_FLOAT_EQ(icons[1].X - (icons[0].X + icons[0].Width), 100);
    const auto& [port, rm, p100] = f.TextBounds();
    // The drawing rectangle starts at 10, then come the outline distance of 50 and the line width
    // of 5, so the contents start at 65.
    const float top = 10 + 50 + 5;
    // glyph bounds start a little below their box: within a millimetre below the block top + 1 mm
    for (const TGPRectF& label : {p100, port}) {
        EXPECT_GE(label.Y, top + 10 - 0.5f);
        EXPECT_LT(label.Y, top + 20);
    }
    // The icons begin 5 below the lower of the two labels, so a taller label pushes both icons
    // down.
    EXPECT_GE(icons[0].Y, std::max(p100.Y + p100.Height, port.Y + port.Height) + 5 - 0.5f);
    EXPECT_GT(rm.Y, icons[0].Y + icons[0].Height);
    EXPECT_TRUE(f.RMSatz().startsWith(QStringLiteral("* der ")));
    EXPECT_EQ(f.P100Zeile(false), QStringLiteral("100g:"));
    const TGPRectF& o = f.Block();
    EXPECT_FLOAT_EQ(o.Y, 10);
    for (const TGPRectF& r : {icons[0], icons[1], port, rm, p100})
        EXPECT_TRUE(Inside(o, r));
    // the grey line on the top edge, icon fill at the middle of the first icon, the white ellipse of
    // the percentage in the second and none in the first (energy per 100)
    float y = o.Y;
    // Walks down from the top edge to the first pixel that is not white. A pixel is 0.42 units
    // high at 600 dpi, so steps of 0.25 skip no row.
    while (y < o.Y + 20 && At(img, o.X + o.Width / 2, y) == 0xFFFFFFFFu)
        y += 0.25f;
    EXPECT_LT(y, o.Y + 10);
    // One unit further down lies within the line, which is 5 wide, and away from its smoothed
    // edge.
    const QRgb grau = At(img, o.X + o.Width / 2, y + 1);
    EXPECT_NEAR(qRed(grau), 0x80, 20);
    EXPECT_NEAR(qBlue(grau), 0x80, 20);
    // Accepts the icon gradient from 0xFFF8DC to 0xF4A460: red stays at 244 or more, blue runs
    // from 220 down to 96. White fails on its blue, and the grey outline fill fails because its
    // red and blue are equal.
    const auto fill = [](QRgb C) { return qRed(C) > 230 && qBlue(C) < 225 && qRed(C) - qBlue(C) > 25; };
    EXPECT_TRUE(fill(At(img, icons[0].X + 20, icons[0].Y + icons[0].Height / 2)));
    // The same height is probed in both icons, 20 in from the left edge. Only the second shows a
    // percentage, so only there is the fill covered by white.
    const float ellipseY = icons[1].Y + icons[1].Height - 40 - 2;
    EXPECT_EQ(At(img, icons[1].X + 20, ellipseY), 0xFFFFFFFFu);
    EXPECT_TRUE(fill(At(img, icons[0].X + 20, ellipseY)));
}

TEST_F(NWKTonneTest, TheFieldShadowFollowsTheOutlineOrWithoutItTheFieldRectangle)
{
    for (const bool umrahmung : {true, false}) {
        TFeldNWKTonne f;
        f.SetUmrahmung(umrahmung);
        f.Schatten()->SetArt(saSchatten);
        // A hard shadow has no soft fading, so a single probe pixel beside the edge is enough to
        // decide.
        f.Schatten()->SetHarterSchatten(true);
        const QImage img = PaintField(f, 1000, 700);
        // the block lies around the field's centre
        TGPRectF o = f.Block();
        // Block is given relative to the field's centre here. The field starts at 10 and measures
        // 1000 by 700, which puts the centre at 510, 360 in the picture.
        o.X += 10 + 500;
        o.Y += 10 + 350;
        // Keeps the two probes apart: the one beside the outline stays left of 910, while the one
        // beside the field lies at 1020.
        ASSERT_LT(o.X + o.Width, 900) << "the block must lie well inside the field";
        const auto schatten = [&](float X, float Y) {
            // A shadow pixel is darker than the white ground and neutral, with red and blue nearly
            // equal. A coloured pixel does not count.
            const QRgb c = At(img, X, Y);
            return qGray(c) < 235 && std::abs(qRed(c) - qBlue(c)) < 10;
        };
        // 1 mm beside the right edges, half-way down the outline and the field
        EXPECT_EQ(schatten(o.X + o.Width + 10, o.Y + o.Height / 2), umrahmung) << umrahmung;
        EXPECT_EQ(schatten(10 + 1000 + 10, 10 + 350), !umrahmung) << umrahmung;
    }
}

TEST_F(NWKTonneTest, EveryDisplayKindLaysOutItsIconsAndTextsInsideTheOutline)
{
    // Expected layout of one display kind. The three flags follow the order of TextBounds:
    // portion, reference sentence, energy per 100.
    struct TCase
    {
        TTönDarstArt Art;
        size_t Icons;
        float Breite; // of the icon block
        bool Port, RM, P100;
    };
    const TCase cases[] = {
        {tdaEnergie100, 1, 160, false, false, false},  {tdaEnergiePort, 1, 160, true, false, true},
        {tdaEnergieVert, 1, 160, false, false, false}, {tdaEnergieHorz, 1, 160, true, true, true},
        {tdaEnergieKombi, 1, 160, false, false, false}, {tdaEnergie2, 2, 420, true, true, true},
        {tdaGruppe5, 5, 1200, true, true, true},         {tdaGruppe6, 6, 1560, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Art));
        TFeldNWKTonne f;
        f.SetTönDarstArt(c.Art);
        // Six icons with their outline need 1560 + 110 = 1670, more than the default picture
        // offers, hence the larger one.
        Render(f, 2000, 1200);
        ASSERT_EQ(f.Icons().size(), c.Icons);
        const TGPRectF& first = f.Icons().front();
        const TGPRectF& last = f.Icons().back();
        EXPECT_NEAR(last.X + last.Width - first.X, c.Breite, 0.01f);
        // Adds the distance of 50 and the line of 5 on both sides, 110 in all.
        EXPECT_FLOAT_EQ(f.Block().Width, c.Breite + 100 + 10);
        const auto& t = f.TextBounds();
        // A width of 0 marks a text that this display kind does not show.
        EXPECT_EQ(t[0].Width > 0, c.Port);
        EXPECT_EQ(t[1].Width > 0, c.RM);
        EXPECT_EQ(t[2].Width > 0, c.P100);
        for (const TGPRectF& r : f.Icons())
            EXPECT_TRUE(Inside(f.Block(), r));
        for (const TGPRectF& r : t)
            if (r.Width > 0) {
                EXPECT_TRUE(InsideVertically(f.Block(), r));
            }
    }
    TFeldNWKTonne kombi;
    kombi.SetTönDarstArt(tdaEnergieKombi);
    Render(kombi);
    // The combined kind stretches its icon to 250 * 1.666 = 416.5, while its width stays at 160 as
    // in the table above.
    EXPECT_NEAR(kombi.Icons()[0].Height, 250 * 1.666f, 0.01f);
}

TEST_F(NWKTonneTest, AFittedFieldHoldsItsIconsAndTextsAndALargerOneStays)
{
    for (const TTönDarstArt art : {tdaEnergie100, tdaEnergieHorz, tdaEnergie2, tdaGruppe5, tdaGruppe6}) {
        SCOPED_TRACE(int(art));
        TFeldNWKTonne f;
        f.SetTönDarstArt(art);
        f.SetDoOuterFill(true); // the field's own outline narrows the room
        // Starts smaller than any of these kinds needs, so FitToContent has to enlarge both sides.
        f.SetWidth(100);
        f.SetHeight(80);
        f.FitToContent();
        const float w = f.Width(), h = f.Height();
        EXPECT_GT(w, 100);
        EXPECT_GT(h, 80);
        PaintField(f, w, h);
        // The room is the field's rectangle less its own outline, in the same coordinates as Block
        // and the text bounds.
        TGPRectF room = f.RelRect();
        f.AdjustInnerRect(room);
        EXPECT_TRUE(Inside(room, f.Block()));
        for (const TGPRectF& r : f.Icons())
            EXPECT_TRUE(Inside(room, r));
        // Texts may reach beyond the block, so the extent of the contents starts with the block
        // and grows with each text drawn.
        float left = f.Block().X, right = f.Block().X + f.Block().Width,
              bottom = f.Block().Y + f.Block().Height;
        for (const TGPRectF& r : f.TextBounds()) {
            if (r.Width > 0) {
                EXPECT_TRUE(Inside(room, r));
                left = std::min(left, r.X);
                right = std::max(right, r.X + r.Width);
                bottom = std::max(bottom, r.Y + r.Height);
            }
        }
        // No more than it needs: the wider side and the bottom within a tenth of a millimetre.
        EXPECT_LE(std::min(left - room.X, room.X + room.Width - right), 1.0f);
        EXPECT_LE(room.Y + room.Height - bottom, 1.0f);

        // Drawn larger than it needs, a field keeps its size.
        TFeldNWKTonne gross;
        gross.SetTönDarstArt(art);
        gross.SetDoOuterFill(true);
        gross.SetWidth(w + 300);
        gross.SetHeight(h + 200);
        gross.FitToContent();
        EXPECT_EQ(gross.Width(), w + 300);
        EXPECT_EQ(gross.Height(), h + 200);
    }
    // Fitted for six icons, then given one: back to what one needs, never below the drawn size.
    TFeldNWKTonne f;
    f.SetTönDarstArt(tdaGruppe6);
    f.SetWidth(300);
    f.SetHeight(80);
    f.FitToContent();
    // The six icons alone take 1560, so the field must now be wider than that.
    EXPECT_GT(f.Width(), 1560);
    f.SetTönDarstArt(tdaEnergie100);
    f.FitToContent();
    // One icon needs only 160 + 110 = 270, less than the 300 first set, so the width returns to
    // exactly 300. Had the fitted width been taken as the new minimum, the field would have stayed
    // wide.
    EXPECT_EQ(f.Width(), 300);
    EXPECT_LT(f.Height(), 600);
    EXPECT_GT(f.Height(), 80);
}

TEST_F(NWKTonneTest, FiveIconsWithTheEnergyTextBelowNeverOverlap)
{
    // Runs all eight combinations, because each hidden text or changed place moves the others.
    for (const bool port : {true, false})
        for (const TP100Lage lage : {pglUnterET, pglUnterAT})
            for (const bool rm : {true, false}) {
                SCOPED_TRACE(testing::Message() << port << int(lage) << rm);
                TFeldNWKTonne f;
                f.SetTönDarstArt(tdaGruppe5);
                f.SetPortAngaben(port);
                f.SetP100Lage(lage);
                f.SetRMAnzeigen(rm);
                Render(f, 2000, 1200);
                const auto& t = f.TextBounds();
                EXPECT_GT(t[2].Width, 0);
                EXPECT_EQ(t[1].Width > 0, rm);
                for (const TGPRectF& icon : f.Icons()) {
                    EXPECT_TRUE(Inside(f.Block(), icon));
                    // Hidden texts have width 0 and pass here, so the loop needs no exception for
                    // them.
                    for (const TGPRectF& r : t)
                        EXPECT_FALSE(Overlap(icon, r));
                }
                EXPECT_FALSE(Overlap(t[1], t[2]));
                EXPECT_FALSE(Overlap(t[0], t[2]));
                for (const TGPRectF& r : t)
                    if (r.Width > 0) {
                        EXPECT_TRUE(InsideVertically(f.Block(), r));
                    }
            }
}

TEST_F(NWKTonneTest, TextsReplaceTheFirstMarkAndCountTheirAsterisks)
{
    TFeldNWKTonne f;
    f.SetPortText(QStringLiteral("# und #"));
    // Only the first mark is replaced, the second stays as typed.
    EXPECT_EQ(f.PortionsText(), NWKInfos->GetPortionText() + QStringLiteral(" und #"));
    f.SetP100Text(QStringLiteral("je # (#)"));
    EXPECT_EQ(f.P100Zeile(true), QStringLiteral("je ") + NWKInfos->AngEnergie()->Angabe100() + QStringLiteral(" (#)"));
    f.SetRMText(QStringLiteral("RM: #"));
    // The number, units and slash are joined by narrow no-break spaces, so a line break cannot
    // tear them apart.
    EXPECT_EQ(f.RMSatz(), QStringLiteral("RM: 8400\u202FkJ\u202F/\u202F2000\u202Fkcal"));
    // An empty text brings back the built-in sentence, which the loop below needs to see the
    // asterisks in front of it.
    f.SetRMText(QString());
    // The count is held between 0 and 4: -3 gives none and 2147483647 gives four, so a damaged
    // record cannot produce an enormous string.
    for (const auto& [sterne, erwartet] : {std::pair{0, ""}, {-3, ""}, {3, "***"}, {2147483647, "****"}}) {
        f.SetProzSterne(sterne);
        f.SetP100Sterne(sterne);
        EXPECT_TRUE(f.RMSatz().startsWith(QString::fromLatin1(erwartet) + QStringLiteral(" der "))) << sterne;
        EXPECT_TRUE(f.P100Zeile(false).endsWith(QStringLiteral(":") + QString::fromLatin1(erwartet))) << sterne;
    }
    EXPECT_TRUE(f.RMSatz().contains(QStringLiteral("\u202F/\u202F")));
}

TEST_F(NWKTonneTest, LineFeedBeforeReturnIsOneBreak)
{
    const TFontInfo font(QStringLiteral("Arial"), 8.0f, 0xFF000000u);
    // Measures the outline of the text. A box 500 wide keeps these short lines from wrapping, so
    // the height depends on the breaks alone.
    const auto height = [&](const QString& Text) {
        TGPGraphicsPath p;
        p.AddString(Text, int32_t(Text.size()), font.FontFamily(), font.GPStyle(), font.SizeMM(),
                    TGPRectF{0, 0, 500, 500}, TGPStringFormat::GenericDefault());
        TGPRectF b;
        p.GetBounds(&b);
        return b.Height;
    };
    const float zwei = height(QStringLiteral("Ag\nAg"));
    EXPECT_FLOAT_EQ(height(QStringLiteral("Ag\n\rAg")), zwei);
    EXPECT_FLOAT_EQ(height(QStringLiteral("Ag\r\nAg")), zwei);
    // Two line feeds remain two breaks: the empty line between them adds height.
    EXPECT_GT(height(QStringLiteral("Ag\n\nAg")), zwei);
}

TEST_F(NWKTonneTest, LensesAreCirclesForSquaresAndArcsOtherwise)
{
    const auto bounds = [](const TGPRectF& R) {
        TGPGraphicsPath p;
        AddLinse(&p, R);
        TGPRectF b;
        p.GetBounds(&b);
        return b;
    };
    // A square, a wide and a tall rectangle: in each case the lens must fill its rectangle to
    // within 0.5.
    for (const TGPRectF r : {TGPRectF{10, 20, 100, 100}, TGPRectF{10, 20, 200, 100}, TGPRectF{10, 20, 100, 200}}) {
        const TGPRectF b = bounds(r);
        EXPECT_NEAR(b.X, r.X, 0.5f);
        EXPECT_NEAR(b.Y, r.Y, 0.5f);
        EXPECT_NEAR(b.Width, r.Width, 0.5f);
        EXPECT_NEAR(b.Height, r.Height, 0.5f);
    }
    // 2:1 gives arcs of radius 5/4 h: the lens is narrower than the ellipse at a quarter of its width
    TGPGraphicsPath linse, ellipse;
    AddLinse(&linse, TGPRectF{0, 0, 200, 100});
    ellipse.AddEllipse(TGPRectF{0, 0, 200, 100});
    // An arc over a width of 200 that rises 50 has the radius (100 * 100 + 50 * 50) / (2 * 50) =
    // 125. At x = 50 it lies 125 - 114.6 = 10.4 below the top.
    const double r = 125, y = r - std::sqrt(r * r - 50 * 50); // arc height above the top at x = 50
    EXPECT_TRUE(linse.IsVisible(50.0f, float(y + 1)));
    // An ellipse would begin at 6.7 here and contain this point at 9.4, so the check tells arcs
    // from an ellipse.
    EXPECT_FALSE(linse.IsVisible(50.0f, float(y - 1)));
}

// The size is measured once for the field as it stands, again after anything it is drawn from
// changed, and the notice gives the size measured now.
TEST_F(NWKTonneTest, ContentSizeIsMeasuredOnceUntilTheFieldChanges)
{
    TFeldNWKTonne f;
    f.SetWidth(100);
    f.SetHeight(70);
    // PaintField sets the size the field already has, and that must not count as a change.
    for (int i = 0; i < 3; ++i)
        PaintField(f, 100, 70);
    f.ContentSize();
    EXPECT_EQ(f.ContentMeasures(), 1);
    // The changes add up from entry to entry. The last one does not touch the field at all, only
    // the shared values it is drawn from, and must still lead to a new measurement.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"width", [&] { f.SetWidth(120); }},
        {"icons", [&] { f.SetTönDarstArt(tdaGruppe6); }},
        {"icon width", [&] { f.SetTönBreite(f.TönBreite() * 2); }},
        {"font", [&] { f.P100Font()->SetSize(f.P100Font()->Size() * 3); }},
        {"values", [&] { NWKInfos->SetPortion(250); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Read before the change, so that a measurement made inside a setter is counted too. Two
        // paints follow, but together they may cost only one.
        const int32_t n = f.ContentMeasures();
        change();
        PaintField(f, f.Width(), f.Height());
        PaintField(f, f.Width(), f.Height());
        EXPECT_EQ(f.ContentMeasures(), n + 1);
        const TGPSizeF need = f.ContentSize();
        // The part after the last colon of the hint is the size alone, so the notice is compared
        // without its wording.
        const QString size = TooSmallHint(QString(), need.Width, need.Height).section(QLatin1Char(':'), -1);
        EXPECT_TRUE(f.ShortenedNotice().endsWith(size)) << qPrintable(f.ShortenedNotice());
    }
}

} // namespace NWKTonneTest
