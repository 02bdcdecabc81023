/*
 * Tests picture fonts end to end: reading and writing the tagged value stream, finding slots for
 * characters, the pool over a folder, the bounded cache of decoded pictures, and layout in blocks
 * and along paths. Expected bytes are assembled by hand through THandFile and GoldenFile, so the
 * reader is checked against something its own writer did not produce. The fixture points the
 * global font state at a temporary folder before a test and resets it afterwards, and tests that
 * load by name rely on that folder. Layout tests share one arithmetic: 40 x 50 pictures at size
 * 200 are 160 wide with a gap of 16.
 */
#include "text/GraphicFonts.h"

#include "text/GraphicFontSupport.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include "TestData.h"

#include <QtCore/QElapsedTimer>

#include <cmath>

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <functional>
#include <set>

namespace GraphicFontsTest {

namespace {

using GraphicFontSupport::MakeFont;
using GraphicFontSupport::SolidPng;
using GraphicFontSupport::WriteFontFile;

// The value stream by hand: type byte, then the value as the stream's tables give it.
struct THandFile
{
    // Collects the stream in call order; there is no index or padding, so the order of the calls
    // is the file format.
    QByteArray B;
    // Writes type 6, one length byte and the characters, so a text has to stay below 256 bytes.
    // "@@WUX@@" becomes 06 07 and seven characters, nine bytes in all.
    void Str(const QByteArray& S)
    {
        // the empty string is a wide string of length 0
        if (S.isEmpty()) {
            // The explicit length 5 is needed because the literal holds zero bytes, at which a
            // plain C string would end: one type byte, then a four-byte length of 0.
            B += QByteArray("\x12\0\0\0\0", 5);
            return;
        }
        B += char(6);
        B += char(S.size());
        B += S;
    }
    // Writes type 2 and a single signed byte, so V has to lie between -128 and 127; a larger value
    // would lose its upper bits without notice.
    void Int(int32_t V)
    {
        B += char(2);
        B += char(V);
    }
    // Writes type 5 and the ten bytes of an 80-bit extended number, whatever the value; 4 takes as
    // much room as 5.5.
    void Float(double V)
    {
        unsigned char X[10];
        DoubleToExtended(V, X);
        B += char(5);
        B += QByteArray(reinterpret_cast<const char*>(X), 10);
    }
    // A boolean has no value byte: the type itself says true (9) or false (8).
    void Bool(bool V) { B += char(V ? 9 : 8); }
};

// One character as it goes into the hand-made file. A slot counts as present because it is in the
// list, even when Picture is empty.
struct TSlotBytes
{
    int32_t Slot;
    QByteArray Picture;
    QByteArray Name;
};

// Slots 0, 42 and 89 with small PNGs, slot 5 with no picture bytes.
QByteArray GoldenFile(std::vector<TSlotBytes>& Slots)
{
    // Replaces whatever the caller passed in, so that the caller can compare the font it reads
    // with the same list. Slot 5 covers a character that is present but has an empty name and zero
    // picture bytes.
    Slots = {{0, SolidPng(4, 5, qRgb(255, 0, 0)), "a.png"},
             {5, {}, ""},
             {42, SolidPng(3, 6, qRgb(0, 255, 0)), "b.png"},
             {89, SolidPng(5, 5, qRgb(0, 0, 255)), "c.png"}};
    // The header comes to 9 bytes of magic text, then the version as type at offset 9 and value at
    // offset 10. The damaged-file test patches these offsets, so a change here has to be followed
    // there.
    THandFile F;
    F.Str("@@WUX@@");
    F.Int(1);
    F.Float(4);
    F.Float(5.5);
    F.Float(100);
    F.Float(10);
    // Walks the whole slot range, not just the list, because the stream holds a presence flag for
    // absent slots too; leaving one out would shift what follows.
    for (int32_t I = 0; I < GraphicFontCharCount; ++I) {
        const auto S = std::find_if(Slots.begin(), Slots.end(), [I](const TSlotBytes& T) { return T.Slot == I; });
        F.Bool(S != Slots.end());
        if (S == Slots.end())
            continue;
        F.Str(S->Name);
        F.Float(12.5);
        F.Float(10);
        F.Float(20);
        // The count goes through Int, which has one signed byte. A PNG of 128 bytes would be
        // written as -128, so this guards the test data itself.
        EXPECT_LT(S->Picture.size(), 128);
        F.Int(int32_t(S->Picture.size()));
        // The picture bytes are appended raw, without a type byte; the count before them is what
        // tells a reader where they end.
        F.B += S->Picture;
    }
    F.Str("@@EOF@@");
    return F.B;
}

class GraphicFontsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test works with a
        // folder that was not created.
        ASSERT_TRUE(Dir.isValid());
        ResetGraphicFonts(Dir.path());
    }
    // Runs while Dir still exists, since gtest calls TearDown before the fixture and its members
    // are destroyed. The global state thus leaves the folder before the folder is deleted.
    void TearDown() override { ResetGraphicFonts(); }

    // Creates or replaces a file in the test folder; Name includes the extension. The ASSERT needs
    // a void function, and when it fails it leaves this helper, not the calling test.
    void WriteBytes(const QString& Name, const QByteArray& Bytes)
    {
        QFile File(Dir.path() + "/" + Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
    }
    // Uses WriteFont on a memory buffer instead of SaveToFile, which recomputes the metrics first
    // and would hide what was read.
    static QByteArray Written(TGraphicFont& Font)
    {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        Font.WriteFont(&Buffer);
        return Bytes;
    }

    QTemporaryDir Dir;
};

// Five letters A..E of 40 x 50 pixels: at size 200 each is 160 wide, with a gap of 16.
std::unique_ptr<TGraphicFont> FiveLetters()
{
    // The scale is 200 / 50 = 4, hence the width 40 * 4 = 160. The colours play no part in the
    // layout tests; slots 0 to 4 answer to A to E.
    return MakeFont({{0, qRgb(255, 0, 0)}, {1, qRgb(0, 0, 255)}, {2, qRgb(0, 255, 0)}, {3, qRgb(9, 9, 9)},
                     {4, qRgb(200, 200, 0)}});
}

// Translates placed characters back to slot numbers by comparing TGFCharInfo pointers. It
// therefore needs the same font that made the characters, with its slots not replaced since. The
// result follows the order of the characters, and one that matches no slot adds nothing.
std::vector<int32_t> SlotsOf(const TGraphicFont& Font, const TGraphicTextChars& Chars)
{
    std::vector<int32_t> Slots;
    for (const auto& C : Chars)
        for (int32_t I = 0; I < GraphicFontCharCount; ++I)
            if (Font.CharInfos(I) == C->CharInfo())
                Slots.push_back(I);
    return Slots;
}

} // namespace

TEST_F(GraphicFontsFixture, AHandAssembledFileReadsAsGivenAndWritesBackByteForByte)
{
    std::vector<TSlotBytes> Slots;
    const QByteArray Golden = GoldenFile(Slots);
    WriteBytes("Hand.wux", Golden);
    TGraphicFont Font;
    ASSERT_TRUE(Font.LoadFromFile("Hand"));
    EXPECT_EQ(Font.Filename(), "Hand");
    EXPECT_FLOAT_EQ(Font.AvgWidth(), 4);
    // 5.5 equals none of the picture heights 5, 6 and 5, so it shows that the header value is
    // taken over and not measured again on loading.
    EXPECT_FLOAT_EQ(Font.MaxHeight(), 5.5);
    EXPECT_EQ(Font.NoCharIdx(), 89);
    int32_t Present = 0;
    for (int32_t I = 0; I < GraphicFontCharCount; ++I)
        Present += Font.CharInfos(I) != nullptr;
    // Four and not three: slot 5 counts although it has no picture bytes.
    EXPECT_EQ(Present, 4);
    for (const TSlotBytes& S : Slots) {
        SCOPED_TRACE(S.Slot);
        TGFCharInfo* Info = Font.CharInfos(S.Slot);
        ASSERT_NE(Info, nullptr);
        EXPECT_EQ(Info->Stream(), S.Picture);
        EXPECT_EQ(Info->Filename(), QString::fromLatin1(S.Name));
        EXPECT_FLOAT_EQ(Info->BaseLine(), 12.5);
        EXPECT_FLOAT_EQ(Info->LOffset(), 10);
        EXPECT_FLOAT_EQ(Info->ROffset(), 20);
    }
    // Byte equality also pins the writer's choice of encoding, such as one-byte integers for small
    // counts and the wide form for the empty name.
    EXPECT_EQ(Written(Font), Golden);
    // a decoded picture has its size
    EXPECT_FLOAT_EQ(Font.CharInfos(42)->GetImgWidth(), 3);
    EXPECT_FLOAT_EQ(Font.CharInfos(42)->GetImgHeight(), 6);
}

TEST_F(GraphicFontsFixture, DamagedFilesGiveAFontWithoutCharacters)
{
    std::vector<TSlotBytes> Slots;
    const QByteArray Golden = GoldenFile(Slots);
    QByteArray WrongMagic = Golden;
    // Offsets 0 and 1 are the type and length of the magic text, so offset 3 is its second
    // character; the length stays valid and just the text differs.
    WrongMagic[3] = 'X';
    QByteArray Version2 = Golden;
    Version2[10] = 2;
    // the first picture's count (one byte after the Int8 type) made larger than the file
    QByteArray TooLong = Golden;
    // The count is the single byte right before the picture and its type byte stands one further
    // back. The edit turns 02 nn into 03 FF 7F, low byte first, which is why one byte has to be
    // inserted.
    const qsizetype Count = Golden.indexOf(Slots[0].Picture) - 1;
    TooLong[Count - 1] = char(3); // Int16: 32767
    TooLong[Count] = char(0xFF);
    TooLong.insert(Count + 1, char(0x7F));
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    // The closing string takes 1 + 1 + 7 = 9 bytes, so cutting 9 removes it whole and leaves the
    // slots before it complete.
    std::vector<TCase> Cases = {{"wrong magic", WrongMagic},
                                {"version 2", Version2},
                                {"no closing string", Golden.left(Golden.size() - 9)},
                                {"count beyond the file", TooLong}};
    // Cuts the file at each length from 0 to one byte short of complete, so an end of data inside
    // any type, length, value or picture is covered.
    for (qsizetype N = 0; N < Golden.size(); ++N)
        Cases.push_back({"prefix", Golden.left(N)});
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteBytes("Kaputt.wux", C.Bytes);
        // A new font for each case, so that characters from an earlier case cannot influence the
        // result. The checks also demand that nothing read before the damage stays in the font.
        TGraphicFont Font;
        EXPECT_FALSE(Font.LoadFromFile("Kaputt"));
        EXPECT_FALSE(Font.HasChars());
        EXPECT_EQ(Font.NoCharIdx(), -1);
    }
}

TEST_F(GraphicFontsFixture, CharactersFindTheirSlotsWithCaseFallbacks)
{
    struct TCase
    {
        std::vector<int32_t> Slots;
        QChar Ch;
        int32_t Slot;
    };
    // Slot 0 is the capital A and slot 42 the small one: with both present 'a' gives 42, with one
    // present either case takes it. Slot 89 stands in for a character the font type knows but has
    // no picture for, as 'x' and 'ß' show. A blank and the unknown 'é' give -1 even when slot 89
    // is filled.
    const TCase Cases[] = {
        {{0}, u'a', 0},         {{42}, u'A', 42},      {{0, 42}, u'a', 42},   {{26}, u'ä', 26},
        {{68}, u'Ä', 68},       {{71}, u'ß', 71},      {{71, 89}, u'ß', 71},  {{89}, u'ß', 89},
        {{0}, u'ß', -1},        {{89}, u'é', -1},      {{89}, u' ', -1},      {{89}, u'x', 89},
        {{30}, u'0', 30},       {{89}, u'?', 89},      {{83}, u'/', 83},      {{84}, u':', 84},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(QString(C.Ch).toStdString());
        std::map<int32_t, QRgb> Colors;
        for (int32_t S : C.Slots)
            Colors[S] = qRgb(1, 2, 3);
        EXPECT_EQ(MakeFont(Colors)->GetIdxOfChar(C.Ch), C.Slot);
    }
}

TEST_F(GraphicFontsFixture, ThePoolListsTheFolderSortedAndSurvivesADamagedFile)
{
    auto Font = MakeFont({{0, qRgb(255, 0, 0)}});
    WriteFontFile(Dir.path(), "Zeta", *Font);
    WriteFontFile(Dir.path(), "alpha", *Font);
    WriteFontFile(Dir.path(), "X", *Font);
    // The upper-case extension has to be found as well, and the name without it stays "X".
    QFile::rename(Dir.path() + "/X.wux", Dir.path() + "/X.WUX");
    // A valid start that breaks off right after the type byte of the first number. The explicit
    // length 12 is 9 bytes of magic text, 2 of version and that type byte.
    WriteBytes("Kaputt.wux", QByteArray("\x06\x07@@WUX@@\x02\x01\x05", 12));
    WriteBytes("Anders.txt", "kein Font");
    TGraphicsFontsPool& Pool = GraphicsFontsPool();
    // Four fonts: alpha, Kaputt, X and Zeta. The text file is left out, while the damaged one
    // keeps its entry without characters. A plain byte order would put "alpha" last, so its first
    // place shows that the sorting ignores case.
    ASSERT_EQ(Pool.Count(), 4);
    EXPECT_EQ(Pool.First()->Filename(), "alpha");
    EXPECT_EQ(Pool.Fonts(1)->Filename(), "Kaputt");
    EXPECT_NE(Pool.FindFont("X"), nullptr);
    EXPECT_TRUE(Pool.FindFont("X")->HasChars());
    EXPECT_TRUE(Pool.FindFont("Zeta")->HasChars());
    EXPECT_FALSE(Pool.FindFont("Kaputt")->HasChars());
    EXPECT_EQ(Pool.FindFont("Fehlt"), nullptr);
}

TEST_F(GraphicFontsFixture, SavingRecomputesTheMetricsAndReplacesTheFileWhole)
{
    auto Font = MakeFont({{0, qRgb(255, 0, 0)}, {1, qRgb(0, 0, 255)}}, 30, 40);
    Font->CharInfos(1)->SetBaseLine(25);
    // A deliberately false average; reading back 30 shows that saving measured the pictures again.
    Font->SetAvgWidth(999);
    Font->SetFilename("Neu");
    ASSERT_TRUE(Font->SaveToFile());
    TGraphicFont Read;
    ASSERT_TRUE(Read.LoadFromFile("Neu"));
    EXPECT_FLOAT_EQ(Read.AvgWidth(), 30);
    EXPECT_FLOAT_EQ(Read.MaxHeight(), 40);
    // No file with the "~wux" extension may remain beside the saved one.
    EXPECT_FALSE(QFile::exists(Dir.path() + "/Neu.~wux"));

    // A font without characters has to give 0 for both metrics, not the result of a division by
    // zero.
    TGraphicFont Leer;
    Leer.UpdateFontMetrics();
    EXPECT_EQ(Leer.AvgWidth(), 0);
    EXPECT_EQ(Leer.MaxHeight(), 0);
}

TEST_F(GraphicFontsFixture, AtMostAHundredPicturesStayDecodedTheOldestLeavingFirst)
{
    std::map<int32_t, QRgb> All, Few;
    for (int32_t I = 0; I < GraphicFontCharCount; ++I)
        All[I] = qRgb(I, 0, 0);
    for (int32_t I = 0; I < 11; ++I)
        Few[I] = qRgb(0, I, 0);
    auto F1 = MakeFont(All, 4, 4);
    auto F2 = MakeFont(Few, 4, 4);
    // Comes after both fonts are built, since computing their metrics may already have decoded
    // pictures, and before the decoding whose order the test relies on.
    ResetGraphicFonts(Dir.path());
    std::vector<TGFCharInfo*> Order;
    for (int32_t I = 0; I < GraphicFontCharCount; ++I)
        Order.push_back(F1->CharInfos(I));
    for (int32_t I = 0; I < 11; ++I)
        Order.push_back(F2->CharInfos(I));
    for (TGFCharInfo* Info : Order)
        ASSERT_NE(Info->CharImage(), nullptr);
    // F2's 11 pictures bring the total to one above the limit of 100, so exactly Order[0] has been
    // dropped.
    EXPECT_EQ(CharImagePool().Count(), 100);
    EXPECT_FALSE(Order[0]->Decoded());
    EXPECT_TRUE(Order[1]->Decoded());
    // The size is still available after the decoded picture has left the cache.
    EXPECT_FLOAT_EQ(Order[0]->GetImgWidth(), 4);
    // Decoding Order[0] again makes it the newest entry, and the place it needs is taken from
    // Order[1], by now the oldest.
    Order[0]->CharImage();
    EXPECT_TRUE(Order[0]->Decoded());
    EXPECT_FALSE(Order[1]->Decoded());
    EXPECT_TRUE(Order[2]->Decoded());
    // a font going frees its pictures from the cache
    F2.reset();
    // 100 - 11 = 89. Without this removal the cache would keep entries for characters that no
    // longer exist.
    EXPECT_EQ(CharImagePool().Count(), 89);
}

TEST_F(GraphicFontsFixture, BlockLayoutPlacesLinesAndCharacters)
{
    auto Font = FiveLetters();
    const TGPRectF R{0, 0, 1000, 1000};
    // two lines: tops 0 and 220, a block 420 high
    TGraphicTextChars Near = Font->CreateTextChars(R, "A\r\nB", 200, StringAlignmentNear, StringAlignmentNear, 10);
    ASSERT_EQ(Near.size(), 2u);
    // The second line lies 220 lower, the size of 200 plus 10 percent. "\r\n" here and "\n" below
    // both count as one line break.
    EXPECT_FLOAT_EQ(Near[0]->CenterY(), 100);
    EXPECT_FLOAT_EQ(Near[1]->CenterY(), 320);
    EXPECT_FLOAT_EQ(Near[0]->CenterX(), 80);
    TGraphicTextChars Far = Font->CreateTextChars(R, "A\nB", 200, StringAlignmentNear, StringAlignmentFar, 10);
    EXPECT_FLOAT_EQ(Far[1]->CenterY() + 100, 1000);
    // The block ends at 1000 and is 420 high, so its first line begins at 580.
    EXPECT_FLOAT_EQ(Far[0]->CenterY() - 100, 580);

    // far: the picture of a single letter begins at W - CharRight + CharLeft
    Font->CharInfos(0)->SetLOffset(10);
    Font->CharInfos(0)->SetROffset(20);
    TGraphicTextChars One = Font->CreateTextChars(R, "A", 200, StringAlignmentFar, StringAlignmentNear, 10);
    ASSERT_EQ(One.size(), 1u);
    const TGFCharInfo* A = Font->CharInfos(0);
    // The offsets are percentages of the width 160: 10 gives a left side of 16, and 20 gives a
    // right side of 160 - 32 = 128.
    EXPECT_FLOAT_EQ(A->CharLeft(), 16);
    EXPECT_FLOAT_EQ(A->CharRight(), 128);
    EXPECT_FLOAT_EQ(One[0]->LeftSide(), 1000 - 128 + 16);
    // Back to 0, because the numbers below count on the full width of 160.
    Font->CharInfos(0)->SetLOffset(0);
    Font->CharInfos(0)->SetROffset(0);

    // blanks place nothing but count: the space is 160, the gap 16
    EXPECT_TRUE(Font->CreateTextChars(R, "   ", 200, StringAlignmentNear, StringAlignmentNear, 10).empty());
    TGraphicTextChars Blanks = Font->CreateTextChars(R, "A  ", 200, StringAlignmentFar, StringAlignmentNear, 10);
    ASSERT_EQ(Blanks.size(), 1u);
    // The trailing blanks take part in the alignment: the row is 160 + 16 + 176 + 160 = 512 long,
    // so A begins at 488.
    EXPECT_FLOAT_EQ(Blanks[0]->LeftSide(), 1000 - (160 + 16 + 176 + 160));
    // a missing letter and an unknown sign are spaces
    TGraphicTextChars Gaps = Font->CreateTextChars(R, "AéB", 200, StringAlignmentNear, StringAlignmentNear, 10);
    ASSERT_EQ(Gaps.size(), 2u);
    EXPECT_FLOAT_EQ(Gaps[1]->CenterX() - Gaps[0]->CenterX(), 2 * 176);
}

TEST_F(GraphicFontsFixture, UnusablePicturesPlaceNothing)
{
    auto Font = FiveLetters();
    // A base line of 100 set directly makes B place nothing; the last test shows that the same
    // value read from a file becomes 99.
    Font->CharInfos(1)->SetBaseLine(100);
    auto Broken = std::make_unique<TGFCharInfo>();
    Broken->SetStream("kein Bild");
    Font->SetCharInfo(2, std::move(Broken));
    const TGPRectF R{0, 0, 2000, 1000};
    TGraphicTextChars Chars = Font->CreateTextChars(R, "ABCD", 200, StringAlignmentNear, StringAlignmentNear, 10);
    // B and C vanish without stopping the row: A before them and D after them are still placed.
    EXPECT_EQ(SlotsOf(*Font, Chars), (std::vector<int32_t>{0, 3}));
    for (const auto& C : Chars) {
        EXPECT_TRUE(std::isfinite(C->CenterX()));
        EXPECT_TRUE(std::isfinite(C->OutRect().Width));
    }
}

TEST_F(GraphicFontsFixture, RotationsAndOffsetsCycle)
{
    auto Font = FiveLetters();
    TGraphicTextChars Chars =
        Font->CreateTextChars({0, 0, 2000, 400}, "AAAAA", 200, StringAlignmentNear, StringAlignmentNear, 10);
    const float X1 = Chars[1]->CenterX();
    AddCharRotates(Chars, {-5, 5});
    AddCharOffsets(Chars, {{0, 2}, {1, -2}});
    // An empty list has nothing to cycle through and has to leave the positions as they are.
    AddCharOffsets(Chars, {});
    const float Rotates[] = {-5, 5, -5, 5, -5};
    for (size_t I = 0; I < 5; ++I)
        EXPECT_FLOAT_EQ(Chars[I]->Rotate(), Rotates[I]);
    // Offsets are added to the laid-out centre of 100, giving 102 and 98; the third character
    // takes the first offset again.
    EXPECT_FLOAT_EQ(Chars[0]->CenterY(), 102);
    EXPECT_FLOAT_EQ(Chars[1]->CenterY(), 98);
    EXPECT_FLOAT_EQ(Chars[1]->CenterX(), X1 + 1);
    EXPECT_FLOAT_EQ(Chars[2]->CenterY(), 102);
}

TEST_F(GraphicFontsFixture, AlongAShortPathTheAlignmentChoosesWhichCharactersStay)
{
    auto Font = FiveLetters();
    const TGPRectF R{0, 0, 2000, 300};
    TGPGraphicsPath Line;
    Line.AddLine(0.f, 150.f, 500.f, 150.f);
    struct TCase
    {
        TStringAlignment Alignment;
        std::vector<int32_t> Slots;
    };
    // At 160 wide with a gap of 16 the row is 864 long, the path 500. Near, the left edges are 0,
    // 176, 352, 528 and 704; far, -364, -188, -12, 164 and 340; centred, -182, -6, 170, 346 and
    // 522. The expected slots match the edges that fall between 0 and 500, so a letter may reach
    // past the end but not begin before the start.
    const TCase Cases[] = {{StringAlignmentNear, {0, 1, 2}},
                           {StringAlignmentFar, {3, 4}},
                           {StringAlignmentCenter, {2, 3}}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Alignment));
        TGraphicTextChars Chars = Font->CreateTextChars(nullptr, &Line, R, "ABCDE", 200, true, C.Alignment);
        EXPECT_EQ(SlotsOf(*Font, Chars), C.Slots);
        for (const auto& Ch : Chars) {
            EXPECT_FLOAT_EQ(Ch->CenterY(), 150);
            EXPECT_NEAR(Ch->Rotate(), 0, 1e-4);
            // the centres lie on the path
            EXPECT_GE(Ch->CenterX(), 0);
            EXPECT_LE(Ch->CenterX(), 500);
        }
    }
    // centred: the middle letter at the middle of the path
    TGPGraphicsPath Long;
    Long.AddLine(0.f, 150.f, 1000.f, 150.f);
    TGraphicTextChars Mid = Font->CreateTextChars(nullptr, &Long, R, "ABC", 200, true, StringAlignmentCenter);
    ASSERT_EQ(Mid.size(), 3u);
    EXPECT_NEAR(Mid[1]->CenterX(), 500, 0.2);
    // a text of blanks, or without any letter of the font, gives nothing
    EXPECT_TRUE(Font->CreateTextChars(nullptr, &Line, R, "   ", 200, true, StringAlignmentNear).empty());
    EXPECT_TRUE(Font->CreateTextChars(nullptr, &Line, R, "éé", 200, true, StringAlignmentCenter).empty());
}

TEST_F(GraphicFontsFixture, OnACircleCharactersTurnOnlyWhenAskedAndNeverOverlap)
{
    auto Font = FiveLetters();
    const TGPRectF R{0, 0, 2000, 2000};
    TGPGraphicsPath Circle;
    // Centre (1000, 1000) and radius 800, the numbers the distance check below uses.
    Circle.AddEllipse(TGPRectF{200, 200, 1600, 1600});
    for (const bool Rotate : {false, true}) {
        SCOPED_TRACE(Rotate);
        TGraphicTextChars Chars = Font->CreateTextChars(nullptr, &Circle, R, "ABCDE", 200, Rotate, StringAlignmentNear);
        ASSERT_EQ(Chars.size(), 5u);
        std::set<float> Angles;
        for (const auto& C : Chars) {
            // Rounded to whole degrees, so that tiny differences do not count as separate angles.
            Angles.insert(std::round(C->Rotate()));
            // on the circle
            EXPECT_NEAR(std::hypot(C->CenterX() - 1000, C->CenterY() - 1000), 800, 2);
        }
        if (Rotate)
            EXPECT_EQ(Angles.size(), 5u);
        else
            EXPECT_EQ(Angles, std::set<float>{0});
        // neighbours are pushed apart: their centres lie at least a letter's width apart
        for (size_t I = 1; I < Chars.size(); ++I)
            EXPECT_GT(std::hypot(Chars[I]->CenterX() - Chars[I - 1]->CenterX(),
                                 Chars[I]->CenterY() - Chars[I - 1]->CenterY()),
                      150);
    }
}

TEST_F(GraphicFontsFixture, TheOverviewAndTheChooserEntryShowThePictures)
{
    // Has to run before the first bitmap or graphics object is created.
    InitializeGdiPStuff();
    auto Font = MakeFont({{0, qRgb(255, 0, 0)}, {1, qRgb(0, 0, 255)}, {2, qRgb(0, 255, 0)}}, 40, 40);
    Font->SetFilename("Probe");
    // Draws on a white ground, so untouched places can be told from painted ones, and converts to
    // ARGB32 to make the pixels comparable with qRgb values.
    const auto Pixels = [](int W, int H, const std::function<void(TMyGraphics&)>& Draw) {
        TGPBitmap Bitmap(W, H, PixelFormat32bppARGB);
        TMyGraphics G(&Bitmap);
        G.Clear(0xFFFFFFFF);
        Draw(G);
        return gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    };
    // cells of 40 at (4, 4) every 44 pixels; the third does not fit beside the second
    const QImage Overview = Pixels(100, 100, [&](TMyGraphics& G) { Font->DrawChars(&G, {0, 0, 100, 100}); });
    // The probes are cell centres: 4 + 20 = 24 and 48 + 20 = 68. A third cell in the first row
    // would end at 92 + 40 = 132, beyond 100, so green starts the second row and (68, 68) stays
    // white.
    EXPECT_EQ(Overview.pixel(24, 24), qRgb(255, 0, 0));
    EXPECT_EQ(Overview.pixel(68, 24), qRgb(0, 0, 255));
    EXPECT_EQ(Overview.pixel(24, 68), qRgb(0, 255, 0));
    EXPECT_EQ(Overview.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(Overview.pixel(68, 68), qRgb(255, 255, 255));

    // the first picture in a square shrunk by 2, the name in the text colour beside it
    const QImage Entry = Pixels(200, 40, [&](TMyGraphics& G) {
        Font->DrawListItem(&G, {0, 0, 200, 40}, {0xFF202020, 0xFFFFFF00});
    });
    // This pixel lies in the 2 pixel margin around the picture and so shows the background colour.
    EXPECT_EQ(Entry.pixel(1, 1), qRgb(0x20, 0x20, 0x20));
    EXPECT_EQ(Entry.pixel(20, 20), qRgb(255, 0, 0));
    int Yellow = 0;
    // Counts clearly yellow pixels right of the picture square instead of comparing exact ones,
    // since the shapes and soft edges of the letters depend on the text rendering.
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 42; X < 200; ++X)
            Yellow += qRed(Entry.pixel(X, Y)) > 200 && qGreen(Entry.pixel(X, Y)) > 200 && qBlue(Entry.pixel(X, Y)) < 80;
    EXPECT_GT(Yellow, 30);
}

// Fonts found by fuzzing: non-finite metrics refuse the file; the others lay out along a path
// and in a block at once, every position a number.
TEST_F(GraphicFontsFixture, HostileFontFilesAreRefusedOrLaidOutAtOnce)
{
    const struct
    {
        // Reads also selects the folder: the refused files come from the test data, the readable
        // one is written below.
        const char* Name;
        bool Reads;
    } cases[] = {{"wux-nan-baseline", false}, {"wux-nan-roffset", false}, {"wux-hang-1d22d489", false}, {"outside", true}};
    // metrics outside the character's box are brought into it when read
    auto Outside = FiveLetters();
    for (int32_t I = 0; I < 5; ++I) {
        Outside->CharInfos(I)->SetBaseLine(100);
        Outside->CharInfos(I)->SetLOffset(150);
        Outside->CharInfos(I)->SetROffset(-50);
    }
    {
        QFile File(Dir.path() + "/outside.wux");
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        Outside->WriteFont(&File);
    }
    TGPGraphicsPath Curve;
    Curve.AddBezier(20.0f, 900.0f, 400.0f, 20.0f, 1400.0f, 20.0f, 1780.0f, 900.0f);
    const TGPRectF R{0, 0, 2000, 1000};
    for (const auto& C : cases) {
        SCOPED_TRACE(C.Name);
        TGraphicFont Font;
        const QString Folder = C.Reads ? Dir.path() + "/" : TestDataPath("fuzz/GrafikFontFuzz/");
        EXPECT_EQ(Font.LoadFromPath(Folder + QLatin1String(C.Name) + ".wux", "X"), C.Reads);
        EXPECT_EQ(Font.HasChars(), C.Reads);
        if (C.Reads) {
            // 100 becomes 99, 150 becomes 100 and -50 becomes 0. Taken as percentages of the
            // width, the last two put a letter's left and right sides at the same place, so the
            // layout has to cope with letters that have no width.
            EXPECT_EQ(Font.CharInfos(0)->BaseLine(), 99);
            EXPECT_EQ(Font.CharInfos(0)->LOffset(), 100);
            EXPECT_EQ(Font.CharInfos(0)->ROffset(), 0);
        }
        // One time limit of two seconds covers all six layouts of a font. Refused fonts go through
        // them too, so an empty font has to be as harmless to lay out as a full one.
        QElapsedTimer Clock;
        Clock.start();
        for (const TStringAlignment A : {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar}) {
            for (const auto& Ch : Font.CreateTextChars(nullptr, &Curve, R, "ABCDE ABCDE", 200, true, A))
                EXPECT_TRUE(std::isfinite(Ch->CenterX()) && std::isfinite(Ch->CenterY()));
            for (const auto& Ch : Font.CreateTextChars(R, "ABC\r\nDE", 200, A, A, 10))
                EXPECT_TRUE(std::isfinite(Ch->CenterX()) && std::isfinite(Ch->CenterY()));
        }
        EXPECT_LT(Clock.elapsed(), 2000);
    }
}

} // namespace GraphicFontsTest
