/*
 * Checks a text field whose letters come from graphic font files, from its record down to the
 * pixels it paints. The fixture writes two small fonts into a temporary directory and points the
 * shared font pool at it. Tests then either send a field through Written and ReadBack and compare
 * values and bytes, or paint it with Painted and look at colours at computed page positions. The
 * layout of the letters is a product of painting, so tests that read TextChars paint first.
 * TearDown resets the pool and the font resolver, which outlive a single test.
 */
#include "TestSupport.h"

#include "text/GraphicFontSupport.h"

#include "document/DesignState.h"
#include "fields/FeldGrafikText.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/WinTypes.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <functional>

#include <QtCore/QTemporaryDir>

#include <cmath>
#include <numbers>

namespace FeldGrafikTextTest {

namespace {

// Page units are tenths of a millimetre, 254 to the inch, so a length becomes pixels by Dpi / 254:
// 500 units are 500 * 600 / 254 = 1181 pixels.
constexpr float Dpi = 600;
constexpr ARGB White = 0xFFFFFFFF;

QByteArray Written(TFeldGrafikText& F)
{
    return WrittenBytes([&](TWriter& W) { F._Write(&W); });
}

// Reads the record, its kind and tag first; true when every byte was used.
bool ReadBack(TFeldGrafikText& F, const QByteArray& Bytes)
{
    return ReadFieldRecord(F, Bytes, 0xFF13);
}

// The limits accept nearly pure colour only. White fails because its green is 255, and an edge
// pixel mixed half with white fails with green near 128.
bool Red(QRgb C)
{
    return qRed(C) > 200 && qGreen(C) < 60 && qBlue(C) < 60;
}
bool Blue(QRgb C)
{
    return qBlue(C) > 200 && qGreen(C) < 60 && qRed(C) < 60;
}

class FeldGrafikText : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    // The fonts can be told apart by pixels: "Probe" paints A red and B blue, while "Zweite" is
    // green and counts neither as Red nor as Blue. Both files are written before ResetGraphicFonts
    // is given their directory.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        auto Zweite = GraphicFontSupport::MakeFont({{0, qRgb(0, 255, 0)}});
        GraphicFontSupport::WriteFontFile(Dir.path(), "Zweite", *Zweite);
        auto Probe = GraphicFontSupport::MakeFont(GraphicFontSupport::RedABlueB());
        GraphicFontSupport::WriteFontFile(Dir.path(), "Probe", *Probe);
        ResetGraphicFonts(Dir.path());
    }
    // Resolvers set by the tests capture local variables by reference, and those are gone once the
    // test body ends, so an empty resolver takes over here. Dir still exists at this point; it is
    // removed with the fixture.
    void TearDown() override
    {
        SetGraphicFontResolver({});
        ResetGraphicFonts();
    }

    // A field of 800 x 400 at (100, 100) in the font "Probe".
    static std::unique_ptr<TFeldGrafikText> NewField(const QString& Text)
    {
        auto F = std::make_unique<TFeldGrafikText>(nullptr, nullptr, 0, 0);
        F->ChangeWinRect(100, 100, 800, 400);
        F->SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
        F->SetText(Text);
        return F;
    }

    // The field painted on a white page of 1000 x 600 at 600 dpi.
    static QImage Painted(TFeldGrafikText& F)
    {
        TGPBitmap Bitmap(int(std::ceil(1000 * Dpi / 254)), int(std::ceil(600 * Dpi / 254)), PixelFormat32bppARGB);
        Bitmap.SetResolution(Dpi, Dpi);
        TMyGraphics G(&Bitmap);
        TPaintContext Druck;
        Druck.IsPrinting = true;
        G.SetPaintContext(&Druck);
        G.Clear(White);
        // Millimetres scaled by 0.1 make one unit a tenth of a millimetre. The field's coordinates
        // and Px both rely on that unit, so these settings and Px must change together.
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        F.Paint(&G);
        return gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    }
    static QPoint Px(float X, float Y) { return {int(std::lround(X * Dpi / 254)), int(std::lround(Y * Dpi / 254))}; }
    static int Count(const QImage& Image, bool (*Test)(QRgb))
    {
        int N = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                N += Test(Image.pixel(X, Y));
        return N;
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_F(FeldGrafikText, ANewFieldTakesTheFirstFontAndTheDefaults)
{
    TFeldGrafikText F(nullptr, nullptr, 0, 0);
    EXPECT_EQ(F.FeldType(), ftGrafikText);
    ASSERT_NE(F.GraphicFont(), nullptr);
    EXPECT_EQ(F.GraphicFont()->Filename(), "Probe");
    EXPECT_FLOAT_EQ(F.FontSize(), 200);
    EXPECT_FLOAT_EQ(F.LineSpace(), 10);
    EXPECT_FALSE(F.InnerFill()->DoFill());
    EXPECT_TRUE(F.CanRotateKind());
    EXPECT_EQ(F.CharRotates(), (std::vector<float>{-5, 5}));
    ASSERT_EQ(F.CharOffsets().size(), 2u);
    EXPECT_FLOAT_EQ(F.CharOffsets()[1].Y, -2);
}

TEST_F(FeldGrafikText, TheRecordReadsBackAndWritesTheSameBytes)
{
    auto F = NewField("Ab\r\nBA");
    F->SetFontSize(150);
    F->SetLineSpace(25);
    F->TextInfo()->SetTextRichtung(trGeschwungen);
    F->SetCharRotate(true);
    F->SetCharRotates({1, -2, 3});
    F->SetCharOffset(true);
    F->SetCharOffsets({{1, 2}, {3, 4}, {5, 6}});
    F->SetCharMaxRotate(20);
    F->SetCharMaxOffsetX(4);
    F->SetCharMaxOffsetY(5);
    F->SetFldAngle(30);
    const QByteArray Bytes = Written(*F);
    TFeldGrafikText Back;
    ASSERT_TRUE(ReadBack(Back, Bytes));
    EXPECT_EQ(Back.Text(), "Ab\r\nBA");
    EXPECT_EQ(Back.GraphicFont(), F->GraphicFont());
    EXPECT_FLOAT_EQ(Back.FontSize(), 150);
    EXPECT_EQ(Back.TextInfo()->TextRichtung(), trGeschwungen);
    EXPECT_EQ(Back.CharRotates(), (std::vector<float>{1, -2, 3}));
    EXPECT_EQ(Back.CharOffsets().size(), 3u);
    EXPECT_EQ(Hex(Written(Back)), Hex(Bytes));

    // counts beyond the bytes left are the read error
    const QByteArray Rotates = WrittenBytes([](TWriter& W) {
        W.WriteFloat(20);
        W.WriteInteger(int32_t(3));
    });
    const qsizetype At = Bytes.indexOf(Rotates) + Rotates.size() - 1;
    ASSERT_GT(At, 0);
    for (const char Bad : {char(127), char(-1)}) {
        QByteArray Damaged = Bytes;
        Damaged[At] = Bad;
        TFeldGrafikText Broken;
        EXPECT_THROW(ReadBack(Broken, Damaged), EReadError);
    }
}

TEST_F(FeldGrafikText, AReadFontNameIsResolvedOncePerField)
{
    auto F = NewField("AB");
    const QByteArray Probe = Written(*F);
    F->SetGraphicFont(nullptr);
    const QByteArray Ohne = Written(*F);
    F->SetGraphicFont(GraphicsFontsPool().FindFont("Zweite"));
    QByteArray Fehlt = Written(*F);
    // Both names have six characters, so the length of the record and the place of the other
    // values stay the same.
    Fehlt.replace("Zweite", "Fehlt!");

    // an empty name keeps the first font; a known one is found
    TFeldGrafikText A, B;
    ASSERT_TRUE(ReadBack(A, Ohne));
    EXPECT_EQ(A.GraphicFont(), GraphicsFontsPool().First());
    ASSERT_TRUE(ReadBack(B, Probe));
    EXPECT_EQ(B.GraphicFont()->Filename(), "Probe");

    // without a resolver the first font, with one its answer for each field
    TFeldGrafikText C;
    ASSERT_TRUE(ReadBack(C, Fehlt));
    EXPECT_EQ(C.GraphicFont(), GraphicsFontsPool().First());
    QStringList Asked;
    SetGraphicFontResolver([&](const QString& Name, const QString& Text) {
        Asked << Name + "/" + Text;
        return GraphicsFontsPool().FindFont("Zweite");
    });
    // Three fields with the same missing name give exactly three questions: an answer is not
    // remembered for the next field, and neither ReadBack nor the later GraphicFont call adds a
    // second question.
    for (int I = 0; I < 3; ++I) {
        TFeldGrafikText D;
        ASSERT_TRUE(ReadBack(D, Fehlt));
        EXPECT_EQ(D.GraphicFont()->Filename(), "Zweite");
    }
    EXPECT_EQ(Asked, QStringList({"Fehlt!/AB", "Fehlt!/AB", "Fehlt!/AB"}));
    // A resolver may also answer null; the field then has no font, and Paint must still get
    // through.
    SetGraphicFontResolver([](const QString&, const QString&) { return nullptr; });
    TFeldGrafikText E;
    ASSERT_TRUE(ReadBack(E, Fehlt));
    EXPECT_EQ(E.GraphicFont(), nullptr);
    EXPECT_EQ(Count(Painted(E), Red), 0);
}

// A font missing on this machine: the substitute stands in while painting, but the field keeps
// the name it was read with, so load and save give the same bytes until another font is chosen.
TEST_F(FeldGrafikText, AMissingFontKeepsItsNameUntilAnotherIsChosen)
{
    auto F = NewField("AB");
    F->SetGraphicFont(GraphicsFontsPool().FindFont("Zweite"));
    QByteArray Fehlt = Written(*F);
    Fehlt.replace("Zweite", "Fehlt!");
    const std::function<TGraphicFont*()> substitutes[] = {
        [] { return GraphicsFontsPool().FindFont("Zweite"); },
        [] { return static_cast<TGraphicFont*>(nullptr); },
    };
    for (const auto& substitute : substitutes) {
        SetGraphicFontResolver([&](const QString&, const QString&) { return substitute(); });
        TFeldGrafikText D;
        ASSERT_TRUE(ReadBack(D, Fehlt));
        EXPECT_EQ(D.GraphicFont(), substitute());
        EXPECT_EQ(D.FontName(), "Fehlt!");
        EXPECT_EQ(Hex(Written(D)), Hex(Fehlt));
        // The copy has to take over the missing name as well as the substitute. If it took its
        // name from the current font, its record would say "Zweite" in the first round.
        TFeldGrafikText Copy;
        Copy.CopyValues(&D);
        EXPECT_EQ(Hex(Written(Copy)), Hex(Fehlt));
        D.SetGraphicFont(GraphicsFontsPool().FindFont("Probe"));
        EXPECT_EQ(D.FontName(), "Probe");
        EXPECT_TRUE(Written(D).contains("Probe"));
    }
}

TEST_F(FeldGrafikText, TurnedLettersShowTheirColoursAtTheirCentresAndStayInTheTextRectangle)
{
    auto F = NewField("AB");
    F->SetFldAngle(30);
    const QImage Image = Painted(*F);
    // block, centred: A and B are 160 wide with a gap of 16, centres 88 left and right of the middle
    const double A = -30 * std::numbers::pi / 180;
    // The field's centre is (500, 300). The angle is negated because Y grows downwards on the page
    // while a positive field angle turns counterclockwise: At(88) is (500 + 76.2, 300 - 44), right
    // of the centre and above it.
    const auto At = [&](float Dx) {
        return Px(500 + float(Dx * std::cos(A)), 300 + float(Dx * std::sin(A)));
    };
    EXPECT_TRUE(Red(Image.pixel(At(-88)))) << std::hex << Image.pixel(At(-88));
    EXPECT_TRUE(Blue(Image.pixel(At(88)))) << std::hex << Image.pixel(At(88));
    // A point 60 further out is still inside the letter, which reaches 80 from its centre. The
    // middle of the field lies in the gap of 16.
    EXPECT_TRUE(Red(Image.pixel(At(-88 - 60))));
    EXPECT_TRUE(Blue(Image.pixel(At(88 + 60))));
    EXPECT_FALSE(Red(Image.pixel(At(0))) || Blue(Image.pixel(At(0))));

    // letters larger than the field are cut at its turned rectangle
    F->SetFontSize(700);
    const QImage Big = Painted(*F);
    EXPECT_GT(Count(Big, Red), 1000);
    // Turns a pixel back into the field's own axes, U along the text and V across it. The half
    // sizes are 400 and 200; the extra 2 units, about 5 pixels, leave room for smoothed edges.
    const auto Outside = [&](int X, int Y) {
        const double Dx = X * 254.0 / Dpi - 500, Dy = Y * 254.0 / Dpi - 300;
        const double U = Dx * std::cos(A) + Dy * std::sin(A), V = -Dx * std::sin(A) + Dy * std::cos(A);
        return std::abs(U) > 402 || std::abs(V) > 202;
    };
    int Stray = 0;
    for (int Y = 0; Y < Big.height(); ++Y)
        for (int X = 0; X < Big.width(); ++X)
            if (Outside(X, Y) && Big.pixel(X, Y) != QColor(Qt::white).rgba())
                ++Stray;
    EXPECT_EQ(Stray, 0);
}

TEST_F(FeldGrafikText, APaintAfterCopyingValuesShowsTheNewText)
{
    auto F = NewField("A");
    // This paint has to come before the copy: it makes the field build its letters for "A", and
    // those must not survive CopyValues.
    EXPECT_GT(Count(Painted(*F), Red), 1000);
    auto Source = NewField("B");
    F->CopyValues(Source.get());
    const QImage After = Painted(*F);
    EXPECT_EQ(Count(After, Red), 0);
    EXPECT_GT(Count(After, Blue), 1000);
}

TEST_F(FeldGrafikText, TheDirectionChoosesTheLayout)
{
    struct TCase
    {
        QString Text;
        TTextRichtung Richtung;
        bool SameX;   // one letter above the other
        bool Turned;  // along the curve
    };
    const TCase Cases[] = {
        {"AB", trSenkrecht, true, false},
        {"A\rB", trGeschwungen, true, false},
        {"AB", trNormal, false, false},
        {"AB", trGeschwungen, false, true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Text.toStdString() + " " + std::to_string(C.Richtung));
        auto F = NewField(C.Text);
        F->ChangeWinRect(100, 100, 800, 500);
        F->TextInfo()->SetTextRichtung(C.Richtung);
        // The image is dropped, but the call is needed: TextChars and CharBounds are read below as
        // the paint left them.
        Painted(*F);
        ASSERT_NE(F->TextChars(), nullptr);
        const auto& Chars = *F->TextChars();
        ASSERT_EQ(Chars.size(), 2u);
        if (C.SameX) {
            EXPECT_FLOAT_EQ(Chars[0]->CenterX(), Chars[1]->CenterX());
            EXPECT_FLOAT_EQ(Chars[1]->CenterY() - Chars[0]->CenterY(), 220);
        } else {
            EXPECT_GT(Chars[1]->CenterX(), Chars[0]->CenterX() + 150);
        }
        // The default rotations of -5 and 5 have no effect until SetCharRotate(true), so an angle
        // other than 0 comes from the curve here.
        EXPECT_EQ(Chars[0]->Rotate() != 0, C.Turned);
        EXPECT_GT(F->CharBounds()->GetPointCount(), 0);
    }
}

TEST_F(FeldGrafikText, DancingValuesAreEditedInPlace)
{
    struct TCase
    {
        int32_t From, To;
        std::vector<float> Result;
    };
    // To is the index the value has after the move: taking 1 out of {1, 2, 3} leaves {2, 3}, and
    // putting it back at index 2 gives {2, 3, 1}.
    const TCase Cases[] = {{0, 2, {2, 3, 1}}, {2, 0, {3, 1, 2}}, {1, 1, {1, 2, 3}}};
    for (const TCase& C : Cases) {
        TFeldGrafikText F;
        F.SetCharRotates({1, 2, 3});
        F.CharRotatesMove(C.From, C.To);
        EXPECT_EQ(F.CharRotates(), C.Result);
        F.SetCharOffsets({{1, 0}, {2, 0}, {3, 0}});
        F.CharOffsetsMove(C.From, C.To);
        for (size_t I = 0; I < 3; ++I)
            EXPECT_FLOAT_EQ(F.CharOffsets()[I].X, C.Result[I]);
    }
    TFeldGrafikText F;
    F.SetCharRotates({1, 2});
    F.CharRotatesInsert(9, 1);
    F.CharRotatesAdd(7);
    F.CharRotatesDelete(0);
    EXPECT_EQ(F.CharRotates(), (std::vector<float>{9, 2, 7}));
    F.CharRotatesAnzahl(4);
    EXPECT_EQ(F.CharRotates(), (std::vector<float>{9, 2, 7, 0}));
    // A new field has two offsets. A zero one is appended, {5, 5} goes to the front, and deleting
    // index 3 removes the appended one again, so index 2 holds the second default offset, whose X
    // is 0.
    F.CharOffsetsAnzahl(3);
    F.CharOffsetsInsert({5, 5}, 0);
    F.CharOffsetsDelete(3);
    ASSERT_EQ(F.CharOffsets().size(), 3u);
    EXPECT_FLOAT_EQ(F.CharOffsets()[0].X, 5);
    EXPECT_FLOAT_EQ(F.CharOffsets()[2].X, 0);

    // the default offsets move the letters 2 down and 2 up
    auto G = NewField("AB");
    // The offsets apply only when switched on. The first centre then moves by +2 and the second by
    // -2 from a common line, hence the difference of 4.
    G->SetCharOffset(true);
    Painted(*G);
    const float Y0 = (*G->TextChars())[0]->CenterY();
    EXPECT_FLOAT_EQ((*G->TextChars())[1]->CenterY(), Y0 - 4);
}

TEST_F(FeldGrafikText, ShiftAlignsTheTextWithTheField)
{
    struct TCase
    {
        void (TFeldGrafikText::*Move)(TShiftState);
        bool Horizontal;
        TStringAlignment Alignment;
    };
    const TCase Cases[] = {
        {&TFeldGrafikText::MoveLeft, true, StringAlignmentNear},
        {&TFeldGrafikText::MoveHCenter, true, StringAlignmentCenter},
        {&TFeldGrafikText::MoveRight, true, StringAlignmentFar},
        {&TFeldGrafikText::MoveTop, false, StringAlignmentNear},
        {&TFeldGrafikText::MoveVCenter, false, StringAlignmentCenter},
        {&TFeldGrafikText::MoveBottom, false, StringAlignmentFar},
    };
    for (const TCase& C : Cases) {
        auto F = NewField("AB");
        // Starting centred on both axes makes it visible when a move to an edge changes the
        // alignment without Shift.
        F->TextInfo()->SetAlignmentH(StringAlignmentCenter);
        F->TextInfo()->SetAlignmentV(StringAlignmentCenter);
        // without Shift the text keeps its alignment
        ((*F).*C.Move)(0);
        EXPECT_EQ(F->TextInfo()->AlignmentH(), StringAlignmentCenter);
        EXPECT_EQ(F->TextInfo()->AlignmentV(), StringAlignmentCenter);
        ((*F).*C.Move)(ssShift);
        EXPECT_EQ(C.Horizontal ? F->TextInfo()->AlignmentH() : F->TextInfo()->AlignmentV(), C.Alignment);
    }
}

} // namespace FeldGrafikTextTest
