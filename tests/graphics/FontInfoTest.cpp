/*
 * Checks the font descriptions against metrics read from font files, exact stream records and
 * drawn pixels. The static object Fonts patches copies of two installed fonts and registers them
 * with fontconfig during program start, which gives the tests a bold-only family and a symbol
 * family. Records go through Written and ReadBack, where the file version chooses the layout to be
 * read. The tests that draw call InitializeGdiPStuff first and FinalizeGdiPStuff last, and their
 * graphics objects are destroyed in between.
 */
#include "graphics/FontInfo.h"

#include "FontFileMetrics.h"
#include "TestSupport.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/Filer.h"
#include "foundation/FontStuff.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"
#include "platform/win/FontEnum.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace FontInfoTest {

namespace {

// Renamed copies of an installed font, added to this process's fonts before any test runs:
// "Qortestfnt Sans" has only a bold face, "Qortestsym Sans" maps its glyphs by a symbol cmap.
QByteArray FontFile(const char* pattern)
{
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    // Both substitutions have to be applied before FcFontMatch, which expects a completed pattern.
    // The match is the closest font known to fontconfig, not necessarily the family asked for.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    FcChar8* file = nullptr;
    // The string returned for FC_FILE belongs to the matched pattern, so it is copied here before
    // that pattern is destroyed.
    QByteArray path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    QFile f(QString::fromLocal8Bit(path));
    // Without a match the path is empty and the open fails; the empty result tells TestFonts to
    // register nothing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads an unsigned big-endian number of up to four bytes, the byte order of the font tables: the
// bytes 08 00 give 2048. The caller must keep the range inside the data.
uint32_t BE(const QByteArray& d, qsizetype at, int bytes)
{
    uint32_t v = 0;
    // The cast to uint8_t matters where char is signed: a byte of 80 or more would otherwise be
    // sign-extended and overwrite the higher bits.
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | uint8_t(d[at + i]);
    return v;
}

// Offset of the table tag, or -1.
qsizetype TableAt(const QByteArray& font, const char* tag)
{
    // The font file starts with a 12-byte header holding the table count at offset 4. Records of
    // 16 bytes follow, each with its tag first and the table's file offset at byte 8.
    const uint32_t n = BE(font, 4, 2);
    for (uint32_t i = 0; i < n; ++i)
        if (font.mid(12 + 16 * i, 4) == tag)
            return BE(font, 12 + 16 * i + 8, 4);
    return -1;
}

// Replaces "Liberation" in every name string by a word of the same length.
void Rename(QByteArray& font, const QByteArray& word)
{
    // The name table has its record count at offset 2, the start of the string storage at 4 and
    // 12-byte records from 6 on. The font must contain this table, and word must have ten
    // characters; with the length unchanged, all offsets and lengths in the file stay valid.
    const qsizetype name = TableAt(font, "name");
    const uint32_t count = BE(font, name + 2, 2);
    const qsizetype strings = name + BE(font, name + 4, 2);
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype rec = name + 6 + 12 * i;
        // Platform 1 (Macintosh) strings use one byte per character, the others are treated as
        // UTF-16 with the high byte first.
        const bool wide = BE(font, rec, 2) != 1;
        const qsizetype at = strings + BE(font, rec + 10, 2);
        const qsizetype length = BE(font, rec + 8, 2);
        // The search window is ten characters, so 20 bytes in a wide string. Stopping at k +
        // window <= length keeps it inside this string, and a shorter string is skipped
        // altogether.
        for (qsizetype k = 0; k + (wide ? 20 : 10) <= length; ++k) {
            bool hit = true;
            // In wide strings the high byte of each character must be zero as well. Records may
            // share one stored string; the later ones then find it already renamed and change
            // nothing.
            for (int c = 0; c < 10 && hit; ++c)
                hit = font[at + k + (wide ? 2 * c + 1 : c)] == "Liberation"[c] &&
                      (!wide || font[at + k + 2 * c] == 0);
            if (hit)
                for (int c = 0; c < 10; ++c)
                    font[at + k + (wide ? 2 * c + 1 : c)] = word[c];
        }
    }
}

// Every character map becomes a Windows symbol map.
void MakeSymbol(QByteArray& font)
{
    // The cmap table has its subtable count at offset 2 and 8-byte records from 4 on, each
    // starting with a 16-bit platform and a 16-bit encoding.
    const qsizetype cmap = TableAt(font, "cmap");
    const uint32_t count = BE(font, cmap + 2, 2);
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype rec = cmap + 4 + 8 * i;
        // Platform 3 with encoding 0 marks a Windows symbol map. The mapping data stays as it is;
        // only its label changes.
        font[rec] = 0;
        font[rec + 1] = 3;
        font[rec + 2] = 0;
        font[rec + 3] = 0;
    }
}

struct TestFonts
{
    // Removes the directory with the font files when it is destroyed, so it has to live as long as
    // fontconfig may open them.
    QTemporaryDir Dir;
    TestFonts()
    {
        QByteArray bold = FontFile("Liberation Sans:bold");
        QByteArray symbol = FontFile("Liberation Sans");
        // With either source font missing, neither copy is registered, and the tests that name
        // these families cannot pass.
        if (bold.isEmpty() || symbol.isEmpty())
            return;
        Rename(bold, "Qortestfnt");
        Rename(symbol, "Qortestsym");
        MakeSymbol(symbol);
        // The pairs hold pointers so that the font data is not copied into the list.
        for (auto [file, data] : {std::pair{"bold.ttf", &bold}, std::pair{"symbol.ttf", &symbol}}) {
            const QString path = Dir.filePath(QString::fromLatin1(file));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly) && f.write(*data) == data->size()) {
                // Closing flushes the buffered data; fontconfig opens the file by its path and
                // must find it complete.
                f.close();
                FcConfigAppFontAddFile(nullptr,
                                       reinterpret_cast<const FcChar8*>(QFile::encodeName(path).constData()));
            }
        }
    }
};
// Constructed during static initialisation, so the families are registered before main starts, and
// destroyed at program exit together with the directory.
const TestFonts Fonts;

QByteArray Written(const TFontInfo& info)
{
    return WrittenBytes([&](TWriter& writer) { info.Write(&writer); });
}

// Reads a record as a layout of the given file version would.
void ReadBack(TFontInfo& info, const QByteArray& bytes, int32_t fileVersion = CurrentFileVersion,
              bool asFont = false)
{
    // The outer check reports a failed read at once, before the callers compare values. File
    // version and layout version are separate; the layout version stays the current one for old
    // records too.
    EXPECT_TRUE(ReadBytesAt(
        bytes, fileVersion,
        [&](TReader& reader) {
            if (asFont)
                info.ReadAsFont(&reader);
            else
                info.Read(&reader);
        },
        CurrentLayoutVersion));
}

} // namespace

TEST(GPFontInfo, MetricsOfTheDefaultFontFollowTheFontFile)
{
    const FileMetrics f = ReadFileMetrics("Arial");
    // These four values pin the font that answers to the name Arial. Another font stops the test
    // here instead of failing in each derived value below.
    ASSERT_EQ(f.Em, 2048);
    ASSERT_EQ(f.WinAscent, 1854);
    ASSERT_EQ(f.WinDescent, 434);
    ASSERT_EQ(f.HheaSpacing, 2355);

    const TGPFontInfo info;
    EXPECT_EQ(info.Name(), QStringLiteral("Arial"));
    // Ten points in tenths of a millimetre: 10 * 254 / 72 = 35.278. The metrics scale with it, for
    // example the ascent 35.278 * 1854 / 2048 = 31.94 and the line spacing 35.278 * 2355 / 2048 =
    // 40.57.
    const float s = 10 * 254.0f / 72.0f;
    EXPECT_NEAR(info.EmHeight(), 35.27777, 1e-4);
    EXPECT_FLOAT_EQ(info.SizeMM(), s);
    EXPECT_FLOAT_EQ(info.Ascent(), s * f.WinAscent / f.Em);
    EXPECT_FLOAT_EQ(info.Descent(), s * f.WinDescent / f.Em);
    EXPECT_FLOAT_EQ(info.LineSpacing(), s * f.HheaSpacing / f.Em);
    // Internal leading is what ascent and descent exceed the em size by, 39.41 - 35.28 = 4.13;
    // external leading is the rest of the line spacing, 40.57 - 39.41 = 1.15.
    EXPECT_FLOAT_EQ(info.IntLeading(), info.Ascent() + info.Descent() - s);
    EXPECT_FLOAT_EQ(info.ExtLeading(), info.LineSpacing() - info.Ascent() - info.Descent());
    EXPECT_FLOAT_EQ(info.xHeight(), 1.8f);
    EXPECT_TRUE(info.HasRegular() && info.HasBold() && info.HasItalic() && info.HasBoldItalic());
    EXPECT_EQ(info.FontClass(), fcSwiss);
}

TEST(GPFontInfo, FontClassOfTheFamily)
{
    struct Case
    {
        const char* name;
        TFontClass fontClass;
    };
    const Case cases[] = {
        {"Liberation Serif", fcRoman}, {"Liberation Mono", fcModern}, {"DejaVu Sans", fcSwiss}};
    for (const Case& c : cases)
        EXPECT_EQ(TGPFontInfo(QString::fromLatin1(c.name), 10, 0xFF000000).FontClass(), c.fontClass)
            << c.name;
}

TEST(GPFontInfo, SymbolFontsHaveTheSymbolClass)
{
    // The outlines come from a sans-serif file, so fcSymbol instead of fcSwiss follows from the
    // character maps relabelled by MakeSymbol.
    EXPECT_EQ(TGPFontInfo(QStringLiteral("Qortestsym Sans"), 10, 0xFF000000).FontClass(), fcSymbol);
}

// The font lists with the symbol font of this binary.
TEST(GPFontInfo, SymbolFontsInTheFontLists)
{
    // Covers all fonts visible to the process, so a further symbol font installed on the machine
    // would change the count.
    const TStringList& symbols = GetSymbolFonts();
    ASSERT_EQ(symbols.Count(), 1);
    EXPECT_EQ(symbols.Strings(0), QStringLiteral("Qortestsym Sans"));
    // The family is found although its case differs.
    EXPECT_EQ(GetFontKind(QStringLiteral("qortestsym sans")), ffSymbol);
    EXPECT_EQ(GetFontKind(QStringLiteral("Qortestfnt Sans")), ffSwiss);
    TStringList list;
    // The name passed last is listed even though its kind is outside the filter; the other entry
    // is the symbol font.
    FillFontNames(&list, FontFamilyBit(ffSymbol), QStringLiteral("Liberation Sans"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), QStringLiteral("Liberation Sans"));
    // The object slot of each entry holds the font kind as a number, not a pointer to an object.
    EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(0)), ffSwiss);
    EXPECT_EQ(list.Strings(1), QStringLiteral("Qortestsym Sans"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(1)), ffSymbol);

    // Reuses the filled list: a count of 1 shows that the old entries are cleared first. The style
    // names are German, and the object slot carries the style value.
    GetGPFontStyles(QStringLiteral("Qortestfnt Sans"), &list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), QStringLiteral("Fett"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(list.Objects(0)), 1);
}

TEST(GPFontInfo, StylesFallBackToWhatTheFamilyOffers)
{
    // No style is asked for, but the family has no regular face, so the description takes the bold
    // one it offers.
    const TGPFontInfo plain(QStringLiteral("Qortestfnt Sans"), 10, 0xFF000000);
    EXPECT_FALSE(plain.HasRegular() || plain.HasItalic() || plain.HasBoldItalic());
    EXPECT_TRUE(plain.HasBold());
    EXPECT_EQ(plain.Style(), fsBold);

    // Changing the name drops the italic the new family lacks, and here bold does not take its
    // place. Underline needs no face of its own and stays.
    TGPFontInfo italic(10, fsItalic | fsUnderline, 0xFF000000);
    italic.SetName(QStringLiteral("Qortestfnt Sans"));
    EXPECT_EQ(italic.Style(), fsUnderline);
    EXPECT_GT(italic.LineSpacing(), 0);
}

TEST(GPFontInfo, MissingFamilyTakesTheSubstitute)
{
    TGPFontInfo info(QStringLiteral("No Such Face 4711"), 12, 0xFF000000);
    // The name stays as requested; the substitute shows in the family object and the metrics
    // alone.
    EXPECT_EQ(info.Name(), QStringLiteral("No Such Face 4711"));
    ASSERT_NE(info.FontFamily(), nullptr);
    EXPECT_TRUE(info.FontFamily()->IsAvailable());
    EXPECT_TRUE(info.HasRegular());
    // The metrics have to be usable numbers, since RealHeight and the layout of lines build on
    // them.
    for (float v : {info.Ascent(), info.Descent(), info.LineSpacing(), info.xHeight()}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_GT(v, 0);
    }
    EXPECT_GT(info.RealHeight(TGPRectF{0, 0, 10, 100}), 0);
}

TEST(GPFontInfo, LogFontInTenthsOfAMillimetre)
{
    TGPFontInfo info;
    info.SetStyle(fsUnderline | fsStrikeOut);
    tagLOGFONTA lf = info.GetLogFont();
    // The em height 35.28 rounded to whole tenths of a millimetre. The minus sign tells Windows
    // that it is the character height, not the cell height.
    EXPECT_EQ(lf.lfHeight, -35);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, 0);
    // Underline and strikeout are set above but are not passed on to the LOGFONT.
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(lf.lfPitchAndFamily, VARIABLE_PITCH);
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    info.SetStyle(fsBold | fsItalic);
    // The face name holds 32 bytes including the terminator. Of these 45 characters 31 remain: the
    // five of the first word, with the umlaut as the single byte C4, and 26 times x.
    info.SetName(QStringLiteral("Ärger") + QString(40, u'x'));
    lf = info.GetLogFont();
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(QByteArray(lf.lfFaceName), QByteArray("\xC4rger") + QByteArray(26, 'x'));
}

TEST(GPFontInfo, PropertyWrites)
{
    TGPFontInfo info;
    int fired = 0;
    info.OnColorChanged = [&](TGPFontInfo* sender) {
        EXPECT_EQ(sender, &info);
        ++fired;
    };
    // The colour already is opaque black, so writing it again must not fire the handler.
    info.SetColor(0xFF000000);
    EXPECT_EQ(fired, 0);
    info.SetColor(0xFF00FF00);
    EXPECT_EQ(fired, 1);

    // Ascent is compared before and after to show that a new size rescales the metrics at once:
    // from 10 to 20 points doubles it.
    const float ascent = info.Ascent();
    info.SetSize(20);
    EXPECT_FLOAT_EQ(info.Ascent(), 2 * ascent);
    info.SetUnderline(true);
    info.SetStrikeOut(true);
    EXPECT_EQ(info.Style(), fsUnderline | fsStrikeOut);
    // GPStyle carries the face styles; underline and strikeout leave it at 0.
    EXPECT_EQ(info.GPStyle(), 0);
    info.SetBold(true);
    EXPECT_EQ(info.GPStyle(), FontStyleBold);

    // a copy takes everything but the handler
    const TGPFontInfo copy(info);
    EXPECT_EQ(copy.Size(), 20);
    EXPECT_EQ(copy.Style(), info.Style());
    EXPECT_EQ(copy.Color(), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(copy.LineSpacing(), info.LineSpacing());
    EXPECT_FALSE(copy.OnColorChanged);

    // Runs after the copy has been checked, because it resets the size, style and colour compared
    // there.
    info.SetDefault();
    EXPECT_EQ(info.Size(), 10);
    EXPECT_EQ(info.Style(), 0);
    EXPECT_EQ(info.Color(), 0xFF000000u);
}

TEST(GPFontInfo, RealHeightCountsWholeLines)
{
    const TGPFontInfo info;
    const float ls = info.LineSpacing();
    struct Case
    {
        float height;
        int lines;
    };
    // A started line counts in full and there is at least one. The last line has no gap below it,
    // so one external leading is subtracted: 1.5 lines give 2 * 40.57 - 1.15 = 79.98.
    const Case cases[] = {{0, 1}, {ls * 0.5f, 1}, {ls * 1.5f, 2}, {ls * 3.2f, 4}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(info.RealHeight(TGPRectF{0, 0, 100, c.height}), c.lines * ls - info.ExtLeading())
            << c.height;
    TGPGraphicsPath path;
    // The path is measured by the height of its bounds; its position at (5, 5) has no influence.
    path.AddRectangle(TGPRectF{5, 5, 50, ls * 1.5f});
    EXPECT_FLOAT_EQ(info.RealHeight(&path), 2 * ls - info.ExtLeading());
}

// The too-small notice shows the whole text where it fits, shortens it where not, and nothing
// of it ever leaves its rectangle.
TEST(TooSmallNotice, StaysInsideItsRectangleAndShortensWhereItMust)
{
    InitializeGdiPStuff();
    const TGPFontInfo Font(QStringLiteral("Arial"), 10, 0xFF000000);
    struct TCase
    {
        TGPRectF Rect;
        bool Whole;
        bool Text;
    };
    // Three sizes: the whole text fits, a shortened text fits, no text fits. The flags give the
    // expected return value and whether the white text box appears.
    for (const TCase& C : {TCase{{40, 40, 600, 300}, true, true}, TCase{{40, 40, 100, 70}, false, true},
                           TCase{{40, 40, 30, 20}, false, false}}) {
        SCOPED_TRACE(C.Rect.Width);
        // Larger than any of the rectangles plus their offset (640 x 340 at most), so there is
        // room on each side where stray pixels would show.
        TGPBitmap Bild(700, 400, PixelFormat32bppARGB);
        // At 254 dpi a tenth of a millimetre is exactly one pixel. With the page scale set below,
        // the rectangle's coordinates are therefore pixel coordinates too, and Inside can be built
        // from them directly.
        Bild.SetResolution(254, 254);
        bool Whole = false;
        {
            // The inner block ends the life of the graphics object before the pixels of the bitmap
            // are read.
            TMyGraphics G(&Bild);
            G.SetPageUnit(UnitMillimeter);
            G.SetPageScale(0.1f);
            G.FFaktor = 0.1f;
            G.SetSmoothingMode(SmoothingModeAntiAlias);
            // Starts fully transparent, so any pixel with alpha above 0 was drawn by the notice.
            G.Clear(0);
            Whole = DrawTooSmallBox(G, Font, C.Rect, QStringLiteral("Spalten abgeschnitten"), 812, 355);
        }
        EXPECT_EQ(Whole, C.Whole);
        const QImage Px = gdip::ImagePixels(Bild);
        const QRect Inside(int(C.Rect.X), int(C.Rect.Y), int(C.Rect.Width), int(C.Rect.Height));
        int32_t Outside = 0, Red = 0, White = 0;
        for (int Y = 0; Y < Px.height(); ++Y)
            for (int X = 0; X < Px.width(); ++X) {
                const QRgb P = Px.pixel(X, Y);
                // Even a faint antialiased pixel beyond the edge counts as outside.
                if (!Inside.contains(X, Y))
                    Outside += qAlpha(P) > 0;
                // The limit on green keeps the white box from being counted as red.
                Red += qAlpha(P) == 255 && qRed(P) > 200 && qGreen(P) < 60;
                White += P == 0xFFFFFFFFu;
            }
        EXPECT_EQ(Outside, 0);
        EXPECT_GT(Red, 0);
        EXPECT_EQ(White > 0, C.Text) << "the text's white box";
    }
    // The expected hint uses the current decimal separator, so it holds under any locale. The
    // sizes are in tenths of a millimetre: 812 and 355 are shown as 81.2 and 35.5 mm.
    const QString Sep(FormatSettings.DecimalSeparator);
    EXPECT_EQ(TooSmallHint(QStringLiteral("Spalten abgeschnitten"), 812, 355),
              QStringLiteral("Feld zu klein: Spalten abgeschnitten. Mind. Größe: 81") + Sep + QStringLiteral("2 × 35") +
                  Sep + QStringLiteral("5 mm"));
    FinalizeGdiPStuff();
}

TEST(FontInfo, OldLineHeightFromTheTextMetrics)
{
    const TFontInfo info;
    EXPECT_FLOAT_EQ(info.GetOldLineHeight(), 1 + 4.0f / 39);
}

TEST(FontInfo, WritesTheRecord)
{
    TFontInfo info;
    info.SetBold(true);
    // Leaves no trace in the record; RecordRoundTrips likewise gets back bold and italic alone.
    info.SetUnderline(true);
    const QByteArray expected = Bytes({0x06, 0x05, 'A',  'r',  'i',  'a',  'l',  0x05, 0x00, 0x00, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0xA0, 0x02, 0x40, 0x09, 0x08, 0x13, 0x00,
                                       0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 0x08, 0x08});
    EXPECT_EQ(Hex(Written(info)), Hex(expected));

    // This colour fits a signed 32-bit integer, unlike 0xFF000000, and is stored in fewer bytes:
    // the record from byte 20 on has 9 bytes here against 13 above.
    info.SetColor(0x7F000000);
    info.SetUseSize(true);
    info.SetUseColor(true);
    const QByteArray bytes = Written(info);
    EXPECT_EQ(Hex(bytes.mid(20)), Hex(Bytes({0x04, 0x00, 0x00, 0x00, 0x7F, 0x08, 0x09, 0x08, 0x09})));
}

TEST(FontInfo, RecordRoundTrips)
{
    struct Case
    {
        ARGB color;
        TFontStyles style;
        float size;
    };
    // The colours lie on both sides of the signed 32-bit limit and include one with alpha 0. The
    // sizes are exact in binary, which allows comparing them with EXPECT_EQ.
    const Case cases[] = {{0xFF000000, fsBold | fsUnderline, 10},
                          {0x7F000000, fsItalic | fsStrikeOut, 10.5f},
                          {0x00FFFFFF, fsBold | fsItalic, 7.25f}};
    for (const Case& c : cases) {
        TFontInfo info(QStringLiteral("Liberation Serif"), c.size, c.color);
        info.SetStyle(c.style);
        info.SetUseName(true);
        info.SetUseStyle(true);
        TFontInfo back;
        ReadBack(back, Written(info));
        EXPECT_EQ(back.Name(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(back.Size(), c.size);
        EXPECT_EQ(back.Color(), c.color);
        EXPECT_EQ(back.Style(), c.style & (fsBold | fsItalic));
        EXPECT_TRUE(back.UseName() && back.UseStyle());
        EXPECT_FALSE(back.UseSize() || back.UseColor());
    }
}

TEST(FontInfo, ReadsOlderRecords)
{
    // A record of file version 12 holds a whole-number size and a colour in the class library's
    // byte order, with red lowest and no alpha.
    const QByteArray v12 = WrittenBytes([](TWriter& w) {
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(int32_t(12));
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        // Red in that order; it comes back as the opaque ARGB value 0xFFFF0000.
        w.WriteInteger(int32_t(0x0000FF));
        // The four use flags; the first and the last come back as UseName and UseColor.
        for (bool flag : {true, false, false, true})
            w.WriteBoolean(flag);
    });
    TFontInfo info;
    ReadBack(info, v12, 12);
    EXPECT_EQ(info.Size(), 12.0f);
    EXPECT_EQ(info.Color(), 0xFFFF0000u);
    EXPECT_EQ(info.Style(), fsItalic);
    EXPECT_TRUE(info.UseName() && info.UseColor());
    EXPECT_FALSE(info.UseSize() || info.UseStyle());

    // a stored class-library font: name, size, colour, bold, italic; use flags untouched
    const QByteArray font = WrittenBytes([](TWriter& w) {
        w.WriteString(QStringLiteral("Liberation Mono"));
        w.WriteInteger(int32_t(8));
        w.WriteInteger(int32_t(0x00FF00));
        w.WriteBoolean(true);
        w.WriteBoolean(false);
    });
    // Reads into the same object on purpose of the last two checks: the flags set by the version
    // 12 record must still be there.
    ReadBack(info, font, CurrentFileVersion, true);
    EXPECT_EQ(info.Name(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(info.Size(), 8.0f);
    EXPECT_EQ(info.Color(), 0xFF00FF00u);
    EXPECT_EQ(info.Style(), fsBold);
    EXPECT_TRUE(info.UseName() && info.UseColor());
}

TEST(FontInfo, UsedValuesOverTheParent)
{
    TFontInfo parent(QStringLiteral("Liberation Serif"), 14, 0xFF0000FF);
    parent.SetUseName(true);
    // Uses none of its own values, so the combination takes everything from the parent, including
    // the parent's use flags.
    const TFontInfo none;
    const TFontInfo same(none, parent);
    EXPECT_EQ(same.Name(), parent.Name());
    EXPECT_EQ(same.Size(), 14);
    EXPECT_EQ(same.Color(), parent.Color());
    EXPECT_TRUE(same.UseName());
    EXPECT_FLOAT_EQ(same.LineSpacing(), parent.LineSpacing());

    // Has its own name and bold style too, but with UseName and UseStyle off they must not reach
    // the child.
    TFontInfo current(QStringLiteral("Liberation Mono"), 20, 0xFFFF0000);
    current.SetBold(true);
    current.SetUseSize(true);
    current.SetUseColor(true);
    TFontInfo child(current, parent);
    EXPECT_EQ(child.Name(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(child.Size(), 20);
    EXPECT_EQ(child.Style(), 0);
    EXPECT_EQ(child.Color(), 0xFFFF0000u);
    // The child's flags are the parent's: UseName is on, and UseSize is off although the size came
    // from current.
    EXPECT_TRUE(child.UseName());
    EXPECT_FALSE(child.UseSize());
    EXPECT_FLOAT_EQ(child.EmHeight(), 20 * 254.0f / 72.0f);
    EXPECT_EQ(current.CurrentColor(parent), 0xFFFF0000u);
    // The parent does not use its own colour, so the colour of the argument is returned; in the
    // line above, current uses its own.
    EXPECT_EQ(parent.CurrentColor(current), 0xFFFF0000u);

    // only the used values reach the target
    TGPFontInfo target;
    current.UpdateFontInfo(target);
    EXPECT_EQ(target.Name(), QStringLiteral("Arial"));
    EXPECT_EQ(target.Size(), 20);
    // Bold is set in current but not marked as used, so the target keeps its plain style.
    EXPECT_EQ(target.Style(), 0);
    EXPECT_EQ(target.Color(), 0xFFFF0000u);

    // a plain description clears the use flags
    child.Assign(target);
    EXPECT_FALSE(child.UseName() || child.UseSize() || child.UseStyle() || child.UseColor());
}

TEST(FontInfo, ClassLibraryFont)
{
    // The class library's font has whole point sizes and no alpha: 11.6 becomes 12, and 0x80112233
    // becomes 0x332211 with red in the lowest byte.
    TFontInfo info(QStringLiteral("Liberation Sans"), 11.6f, 0x80112233);
    info.SetStyle(fsBold | fsUnderline);
    TFont font;
    info.UpdateFont(font);
    EXPECT_EQ(font.Name, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.Size(), 12);
    EXPECT_EQ(font.Style, fsBold | fsUnderline);
    EXPECT_EQ(font.Color, TColor(0x332211));

    TFontInfo back;
    back.Update(font);
    EXPECT_EQ(back.Size(), 12);
    // The way back yields opaque colour, as the alpha was lost in the TFont.
    EXPECT_EQ(back.Color(), 0xFF112233u);
    EXPECT_EQ(back.Style(), fsBold | fsUnderline);

    const TGPFontInfo fromFont(font);
    EXPECT_EQ(fromFont.Name(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fromFont.Color(), 0xFF112233u);
    EXPECT_FLOAT_EQ(fromFont.EmHeight(), 12 * 254.0f / 72.0f);
}

TEST(FontInfo, FontsAndTextThroughTheEngine)
{
    InitializeGdiPStuff();
    {
        TGPBitmap target(64, 64);
        target.SetResolution(96, 96);
        TMyGraphics g(&target);
        g.SetPageUnit(UnitMillimeter);
        // One page unit becomes FFaktor millimetres, the factor by which the font size is checked
        // below.
        g.SetPageScale(g.FFaktor);
        TFontInfo info(QStringLiteral("Liberation Serif"), 12, 0xFF000000);
        info.SetStyle(fsBold | fsUnderline);
        const std::unique_ptr<TGPFont> font = info.CreateFont(&g);
        // Underline is set in the description but does not become part of the created font.
        EXPECT_EQ(font->GetStyle(), FontStyleBold);
        EXPECT_NEAR(font->GetSize(), info.SizeMM() * g.FFaktor, 1e-4);
        QString family;
        TGPFontFamily fontFamily;
        // The family name given here takes precedence over the one in the description.
        info.CreateFont(&g, QStringLiteral("Liberation Mono"))->GetFamily(&fontFamily);
        fontFamily.GetFamilyName(family);
        EXPECT_EQ(family, QStringLiteral("Liberation Mono"));
        const TGPSizeF size = info.TextSize(&g, QStringLiteral("Etikett"));
        EXPECT_EQ(size, g.TextSize(QStringLiteral("Etikett"), font.get()));
        EXPECT_GT(size.Width, 0);

        // centred on the origin with the em size of the description
        TGPGraphicsPath path;
        // The path is in the same unit as SizeMM, independent of any graphics object.
        info.AddText(&path, QStringLiteral("HH"), TGPPointF{0, 0}, StringAlignmentCenter,
                     StringAlignmentCenter);
        TGPRectF bounds;
        path.GetBounds(&bounds);
        EXPECT_NEAR(bounds.X + bounds.Width / 2, 0, 0.5);
        const FileMetrics f = ReadFileMetrics("Liberation Serif:bold");
        ASSERT_GT(f.CapHeight, 0);
        // H is flat at top and bottom, so the height of the outline is the capital height from the
        // bold font file, scaled to the em size.
        EXPECT_NEAR(bounds.Height, info.SizeMM() * f.CapHeight / f.Em, 0.05);
        EXPECT_EQ(TypographicFormat->GetAlignment(), StringAlignmentCenter);
        EXPECT_EQ(TypographicFormat->GetLineAlignment(), StringAlignmentCenter);
        // AddText leaves its alignment in the shared TypographicFormat, as checked above. It is
        // put back so that later users of this format do not start out centred.
        TypographicFormat->SetAlignment(StringAlignmentNear);
        TypographicFormat->SetLineAlignment(StringAlignmentNear);
    }
    FinalizeGdiPStuff();
}

TEST(FontInfo, StyleBoxes)
{
    TDataComboBox box;
    TFontInfo info(QStringLiteral("Liberation Sans"), 10, 0xFF000000);
    TFontStyles styles = fsBold;
    // Nothing is chosen in the empty box, so the preset fsBold is overwritten with 0. SetStyles
    // returns true when it finds no entry for the style, as it does here.
    info.GetStyles(&box, styles);
    EXPECT_EQ(styles, 0);
    EXPECT_TRUE(info.SetStyles(&box));

    GetGPFontStyles(info.Name(), &box.Items());
    ASSERT_EQ(box.Items().Count(), 4);
    struct Case
    {
        TFontStyles own;
        TFontStyles wanted;
        int32_t index;
    };
    // The entries are regular, bold, italic and bold italic, at index 0 to 3. The wanted style
    // decides, not the description's own, and underline plays no part: bold with underline selects
    // index 1.
    const Case cases[] = {{fsBold | fsItalic, fsBold | fsItalic, 3},
                          {0, fsItalic, 2},
                          {fsBold, fsBold | fsUnderline, 1},
                          {fsUnderline, 0, 0}};
    for (const Case& c : cases) {
        info.SetStyle(c.own);
        EXPECT_FALSE(info.SetStyles(&box, c.wanted));
        EXPECT_EQ(box.ItemIndex(), c.index) << int(c.wanted);
        info.GetStyles(&box, styles);
        EXPECT_EQ(styles, c.wanted & (fsBold | fsItalic));
    }
    // the form without a set writes the field
    box.SetItemIndex(2);
    info.SetStyle(fsBold | fsUnderline);
    info.GetStyles(&box);
    EXPECT_EQ(info.Style(), fsItalic);

    // the new family's styles, the chosen one kept
    info.ChangeFont(QStringLiteral("Liberation Mono"), &box);
    EXPECT_EQ(info.Name(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(info.FontClass(), fcModern);
    EXPECT_EQ(box.Items().Count(), 4);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(info.Style(), fsItalic);

    // nothing matches in a bold-only family: the first entry
    GetGPFontStyles(QStringLiteral("Qortestfnt Sans"), &box.Items());
    info.SetStyle(0);
    // The box offers bold alone, so regular is not found: the result is true and the first entry
    // is selected.
    EXPECT_TRUE(info.SetStyles(&box, 0));
    EXPECT_EQ(box.ItemIndex(), 0);
}

} // namespace FontInfoTest
