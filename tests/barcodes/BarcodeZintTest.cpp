// The zint wrapper: kinds and choice lists, German errors from zint's own texts, the fitting of
// the 2D path, the 1D record, and zint's symbols read back.
#include "BarcodeTestSupport.h"

#include "foundation/StringList.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace BarcodeZintTest {

using namespace BarcodeTest;

namespace {

// A white bitmap in pixels.
struct TPixelCanvas
{
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
    TPixelCanvas(int Width, int Height)
    {
        Bitmap = std::make_unique<TGPBitmap>(Width, Height, PixelFormat32bppARGB);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(0xFFFFFFFF);
        Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    }
    QImage Pixels() const { return gdip::ImagePixels(*Bitmap).convertToFormat(QImage::Format_Grayscale8); }
};

const TGPSolidBrush Black(0xFF000000);

// zint writes the size it chose back into the options; a field sets its own before each paint.
void ResetOptions()
{
    zint_symbol* s = GlobalBarcode().ZintSymbol();
    s->option_1 = -1;
    s->option_2 = 0;
    s->option_3 = 0;
}

bool Draw2D(TBarcode2DType Kind, const QString& Data, const TGPRectF& Box, TGPGraphicsPath& Path, QString& Error)
{
    TBarcode& b = GlobalBarcode();
    b.SetBarRect(Box);
    TGPRectF out;
    return b.DrawBarcode2D(Kind, Data, &Path, out, Error);
}

QByteArray Draw1D(TBarcode1DType Kind, const QString& Data, QString& Error)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    GlobalBarcode().SetBarRect(TGPRectF{0, 0, 500, 150});
    if (!GlobalBarcode().DrawBarcode1D(Kind, Data, stream, Error))
        return {};
    return stream.data();
}

TBarRecord Record(const QByteArray& Bytes)
{
    QBuffer stream;
    stream.setData(Bytes);
    stream.open(QIODevice::ReadOnly);
    TBarRecord r;
    EXPECT_TRUE(r.Read(stream));
    return r;
}

// The middle of each row in modules from the symbol's top. Rows without a height of their own share
// what the symbol's height leaves; bars bound above and below take the rest.
std::vector<double> RowCentres(const zint_symbol* S, double HeightModules)
{
    double fixed = 0;
    int free = 0;
    for (int r = 0; r < S->rows; ++r) {
        fixed += S->row_height[r];
        free += S->row_height[r] > 0 ? 0 : 1;
    }
    const double share = free > 0 ? std::max(1.0, (S->height - fixed) / free) : 0;
    const double total = fixed + share * free;
    double y = (HeightModules - total) / 2;
    std::vector<double> centres;
    for (int r = 0; r < S->rows; ++r) {
        const double h = S->row_height[r] > 0 ? S->row_height[r] : share;
        centres.push_back(y + h / 2);
        y += h;
    }
    return centres;
}

} // namespace

TEST(BarcodeZint, KindsAndChoiceLists)
{
    TStringList items;
    FillBarcode1DTypes(items);
    ASSERT_EQ(items.Count(), Barcode1DCount);
    EXPECT_EQ(items.Strings(2), QStringLiteral("UPC-A"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(items.Objects(2)), intptr_t(btUPC_A));
    EXPECT_EQ(items.Strings(5), QStringLiteral("ITF-14 (ohne Trägerbalken)"));
    EXPECT_EQ(reinterpret_cast<intptr_t>(items.Objects(8)), intptr_t(bt2of5Std));
    EXPECT_EQ(reinterpret_cast<intptr_t>(items.Objects(38)), intptr_t(btChannelCode));
    // every kind once
    std::vector<bool> seen(Barcode1DCount);
    for (int i = 0; i < items.Count(); ++i)
        seen[size_t(reinterpret_cast<intptr_t>(items.Objects(i)))] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), Barcode1DCount);

    TStringList items2;
    FillBarcode2DTypes(items2);
    ASSERT_EQ(items2.Count(), Barcode2DCount);
    const intptr_t order2[] = {0, 1, 16, 2, 3, 4, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int i = 0; i < Barcode2DCount; ++i)
        EXPECT_EQ(reinterpret_cast<intptr_t>(items2.Objects(i)), order2[i]) << i;
    EXPECT_EQ(items2.Strings(2), QStringLiteral("GS1-QR-Code"));
    EXPECT_EQ(Barcode2DInputMode[btGS1DataMatrix], GS1_MODE);
    EXPECT_EQ(Barcode1DSymbology[bt2of5Data], BARCODE_C25LOGIC);
}

TEST(BarcodeZint, ErrorsInGerman)
{
    const struct
    {
        const char* Name;
        std::function<QString()> Error;
        const char* Expected;
    } cases[] = {
        {"empty QR",
         [] {
             TGPGraphicsPath p;
             QString e;
             Draw2D(btQRCode, {}, {0, 0, 100, 100}, p, e);
             return e;
         },
         "Kein Code angegeben"},
        {"QR too long at level H",
         [] {
             TGPGraphicsPath p;
             QString e;
             GlobalBarcode().ZintSymbol()->option_1 = 4;
             Draw2D(btQRCode, QString(3000, u'a'), {0, 0, 100, 100}, p, e);
             GlobalBarcode().ZintSymbol()->option_1 = -1;
             return e;
         },
         "Code zu lang für ausgewählte Fehlerkorrektur"},
        {"invalid characters",
         [] {
             QString e;
             Draw1D(btVZN, QStringLiteral("12A"), e);
             return e;
         },
         "Unerlaubtes Zeichen im Code"},
        {"pharmacy number length",
         [] {
             QString e;
             Draw1D(btVZN, QStringLiteral("123456789"), e);
             return e;
         },
         "Code hat falsche Länge"},
        {"ISBN check",
         [] {
             QString e;
             Draw1D(btISBN, QStringLiteral("9783161484109"), e);
             return e;
         },
         "Fehlerhafte ISBN-Prüfziffer"},
        {"GS1 AI length",
         [] {
             TGPGraphicsPath p;
             QString e;
             Draw2D(btGS1QRCode, QStringLiteral("[01]123"), {0, 0, 100, 100}, p, e);
             return e;
         },
         "GS1: Falsche Länge des \"AI\""},
        {"GS1 beyond ASCII",
         [] {
             TGPGraphicsPath p;
             QString e;
             Draw2D(btGS1QRCode, QStringLiteral("[10]AŁ"), {0, 0, 100, 100}, p, e);
             return e;
         },
         "GS1: Es sind nur ASCII-Zeichen erlaubt"},
        {"NUL inside the data",
         [] {
             QString e;
             Draw1D(bt2of5Std, QStringLiteral("12") + QChar(0) + QStringLiteral("3"), e);
             return e;
         },
         "Unerlaubtes Zeichen im Code"},
        {"zero width",
         [] {
             TGPGraphicsPath p;
             QString e;
             Draw2D(btQRCode, QStringLiteral("A"), {0, 0, 0, 100}, p, e);
             return e;
         },
         "Das Strichcodefeld ist zu schmal."},
        {"zero height",
         [] {
             TGPGraphicsPath p;
             QString e;
             Draw2D(btQRCode, QStringLiteral("A"), {0, 0, 100, 0}, p, e);
             return e;
         },
         "Das Strichcodefeld ist zu niedrig."},
        {"prefixed", [] { return TBarcode::TranslateError(QStringLiteral("error: Input too long")); }, "Code zu lang"},
        {"longest key",
         [] {
             return TBarcode::TranslateError(
                 QStringLiteral("Error 999: Input too long or too many extended ASCII characters"));
         },
         "Code zu lang oder zu viele \"extended ASCII characters\""},
        {"unknown", [] { return TBarcode::TranslateError(QStringLiteral("error: Something new")); },
         "error: Something new"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Error(), QString::fromUtf8(c.Expected)) << c.Name;
    // the path is left alone when encoding fails
    TGPGraphicsPath p;
    p.AddRectangle(TGPRectF{0, 0, 1, 1});
    QString e;
    EXPECT_FALSE(Draw2D(btQRCode, {}, {0, 0, 100, 100}, p, e));
    EXPECT_EQ(p.GetPointCount(), 4);
}

TEST(BarcodeZint, FittingAndAlignments)
{
    TBarcode& b = GlobalBarcode();
    for (const TSymbAlign h : {saNear, saCenter, saFar})
        for (const TSymbAlign v : {saNear, saCenter, saFar}) {
            b.SetSymbHAlign(h);
            b.SetSymbVAlign(v);
            for (const TGPRectF box : {TGPRectF{0, 0, 300, 100}, TGPRectF{0, 0, 100, 300}}) {
                TGPGraphicsPath p;
                QString e;
                ASSERT_TRUE(Draw2D(btQRCode, QStringLiteral("Hallo"), box, p, e)) << e.toStdString();
                ASSERT_EQ(b.ZintSymbol()->width, 21);
                EXPECT_FLOAT_EQ(b.ModuleWidth(), 100.f / 21);
                EXPECT_FLOAT_EQ(b.ModuleHeight(), 100.f / 21);
                const float room = box.Width > box.Height ? 200 : 0, roomV = box.Height > box.Width ? 200 : 0;
                const float expX = h == saNear ? 0 : h == saCenter ? room / 2 : room;
                const float expY = v == saNear ? 0 : v == saCenter ? roomV / 2 : roomV;
                EXPECT_FLOAT_EQ(b.BarcodeRect().X, expX);
                EXPECT_FLOAT_EQ(b.BarcodeRect().Y, expY);
                EXPECT_FLOAT_EQ(b.BarcodeRect().Width, 100);
                TGPRectF bounds;
                p.GetBounds(&bounds);
                EXPECT_NEAR(bounds.X, expX, 1e-3);
                EXPECT_NEAR(bounds.Y, expY, 1e-3);
            }
        }
    b.SetSymbHAlign(saCenter);
    b.SetSymbVAlign(saCenter);
}

TEST(BarcodeZint, LinearKindsKeepNoOptionsOfAnEarlierPaint)
{
    for (const TBarcode1DType kind : {btCode11, bt2of5Std, btCodabar}) {
        QString e;
        const QString data = kind == btCodabar ? QStringLiteral("A1234B") : QStringLiteral("12345");
        const QByteArray first = Draw1D(kind, data, e);
        ASSERT_FALSE(first.isEmpty()) << e.toStdString();
        for (const int version : {1, 5}) {
            GlobalBarcode().ZintSymbol()->option_2 = version;
            TGPGraphicsPath p;
            ASSERT_TRUE(Draw2D(btQRCode, QStringLiteral("Hallo"), {0, 0, 100, 100}, p, e));
            EXPECT_EQ(Draw1D(kind, data, e), first) << int(kind) << " after version " << version;
        }
        GlobalBarcode().ZintSymbol()->option_2 = 0;
    }
}

namespace {

struct TKindData
{
    TBarcode1DType Kind;
    const char* Data;
    const char* Decoded; // zxing's text, or nullptr where it does not read the kind
    const char* Id;
};

const TKindData ZintLinear[] = {
    {bt2of5Std, "12345", nullptr, nullptr},
    {bt2of5IATA, "12345", nullptr, nullptr},
    {bt2of5Data, "12345", nullptr, nullptr},
    {btCode11, "123-45", nullptr, nullptr},
    {btCode32, "12345678", nullptr, nullptr},
    {btCode93, "CODE93", "CODE93", "]G0"},
    {btCodabar, "A12345B", "12345", "]F0"},
    {btDatabar14, "0123456789012", "01234567890128", "]e0"},
    {btDatabarLtd, "0123456789012", nullptr, nullptr},
    {btDatabarExt, "[01]12345678901231[10]ABC", "(01)12345678901231(10)ABC", "]e0"},
    {btEAN14, "1234567890123", "0112345678901231", "]C1"},
    {btVNE, "12345678901234567", "00123456789012345675", "]C1"},
    {btVZN, "123456", "-01234562", "]A0"},
    {btPharamOne, "1234", nullptr, nullptr},
    {btPharmaZwo, "1234", nullptr, nullptr},
    {btDP_Leitcode, "1234567890123", "12345678901236", "]I0"},
    {btDP_Identcode, "12345678901", "123456789016", "]I0"},
    {btTelepenNum, "1234", nullptr, nullptr},
    {btTelepenAlpha, "Hallo", nullptr, nullptr},
    {btPlesseyCode, "12345", nullptr, nullptr},
    {btMSIPlessey, "12345", nullptr, nullptr},
    {btFlatter, "12345", nullptr, nullptr},
    {btChannelCode, "123", nullptr, nullptr},
};

} // namespace

TEST(BarcodeZint, LinearRecordsEqualZintColumns)
{
    for (const TKindData& k : ZintLinear) {
        SCOPED_TRACE(Barcode1DNames[k.Kind]);
        QString e;
        const QByteArray bytes = Draw1D(k.Kind, QString::fromUtf8(k.Data), e);
        ASSERT_FALSE(bytes.isEmpty()) << e.toStdString();
        const zint_symbol* s = GlobalBarcode().ZintSymbol();
        const TBarRecord r = Record(bytes);
        EXPECT_EQ(r.Width, float(s->width));
        const std::vector<double> rows = RowCentres(s, r.Height);
        for (int row = 0; row < s->rows; ++row) {
            std::string fromRecord;
            for (int c = 0; c < s->width; ++c) {
                bool bar = false;
                for (const TGPRectF& b : r.Bars)
                    bar |= c + 0.5 > b.X && c + 0.5 < b.X + b.Width && rows[size_t(row)] > b.Y &&
                           rows[size_t(row)] < b.Y + b.Height;
                fromRecord += bar ? '1' : '0';
            }
            EXPECT_EQ(fromRecord, ZintRow(s, row)) << "row " << row;
        }
        if (!k.Decoded)
            continue;
        // drawn at 300 dpi with 0.38 mm modules and read back
        TBitmapCanvas canvas(r.Width * 3.8f + 200, 300, 300);
        DrawBarRecord(*canvas.Graphics, r, TGPRectF{100, 50, r.Width * 3.8f, 200});
        const TDecoded d = Decode(canvas.Pixels());
        EXPECT_EQ(d.Text, k.Decoded);
        EXPECT_EQ(d.Id, k.Id);
    }
}

TEST(BarcodeZint, TwoDimensionalPathsEqualZintModules)
{
    const struct
    {
        TBarcode2DType Kind;
        const char* Data;
        bool Decodes;
    } cases[] = {
        {btQRCode, "Grüße aus Ä", true},     {btMicroQR, "12345", true},   {btDatamatrix, "Etikett 12345", true},
        {btAztec, "Etikett 12345", true},    {btPDF417, "Etikett", true},  {btPDF417Micro, "Etikett", false},
        {btCode16k, "Etikett", false},       {btCode49, "ETIKETT", false}, {btCodeOne, "Etikett", false},
        {btGridMatrix, "Etikett", false},    {btGS1DataMatrix, "[01]12345678901231", true},
        {btGS1QRCode, "[01]12345678901231", true},
    };
    constexpr float Px = 8; // pixels per module
    for (const auto& c : cases) {
        SCOPED_TRACE(Barcode2DNames[c.Kind]);
        ResetOptions();
        // measure first, then draw with whole pixels per module
        TGPGraphicsPath probe;
        QString e;
        ASSERT_TRUE(Draw2D(c.Kind, QString::fromUtf8(c.Data), {0, 0, 1000, 100000}, probe, e)) << e.toStdString();
        const zint_symbol* s = GlobalBarcode().ZintSymbol();
        const int width = s->width;
        const float heightModules = GlobalBarcode().BarcodeRect().Height / GlobalBarcode().ModuleWidth();
        const int margin = 40;
        TPixelCanvas canvas(int(width * Px) + 2 * margin, int(heightModules * Px) + 2 * margin);
        TGPGraphicsPath path;
        ResetOptions();
        ASSERT_TRUE(Draw2D(c.Kind, QString::fromUtf8(c.Data), {0, 0, width * Px, heightModules * Px}, path, e));
        path.Translate(float(margin), float(margin));
        DrawBarcodePath(*canvas.Graphics, &Black, &path, TGPRectF{float(margin), float(margin), width * Px,
                                                                   heightModules * Px},
                        GlobalBarcode().ModuleWidth(), GlobalBarcode().ModuleHeight());
        const QImage image = canvas.Pixels();
        const std::vector<double> rows = RowCentres(s, heightModules);
        for (int row = 0; row < s->rows; ++row) {
            std::string drawn;
            for (int col = 0; col < width; ++col)
                drawn += qGray(image.pixel(margin + int((col + 0.5) * Px), margin + int(rows[size_t(row)] * Px))) < 128
                             ? '1'
                             : '0';
            EXPECT_EQ(drawn, ZintRow(s, row)) << "row " << row;
        }
        if (c.Decodes) {
            const TDecoded d = Decode(image);
            EXPECT_TRUE(d.Valid);
            if (c.Kind == btQRCode) {
                EXPECT_EQ(d.Text, c.Data);
            }
        }
    }
}

TEST(BarcodeZint, StackedDataBarKindsDecode)
{
    const struct
    {
        TBarcode2DType Kind;
        const char* Data;
        const char* Text;
    } cases[] = {{btDBar14Stk, "0123456789012", "01234567890128"},
                 {btDBar14StkOmni, "0123456789012", "01234567890128"},
                 {btDBarExpanded, "[01]12345678901231[10]ABC", "(01)12345678901231(10)ABC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Barcode2DNames[c.Kind]);
        TPixelCanvas canvas(600, 600);
        TGPGraphicsPath path;
        QString e;
        ASSERT_TRUE(Draw2D(c.Kind, QString::fromUtf8(c.Data), {50, 50, 500, 500}, path, e)) << e.toStdString();
        path.Translate(50, 50);
        TGPRectF rect = GlobalBarcode().BarcodeRect();
        rect.X += 50;
        rect.Y += 50;
        DrawBarcodePath(*canvas.Graphics, &Black, &path, rect, GlobalBarcode().ModuleWidth(),
                        GlobalBarcode().ModuleHeight());
        EXPECT_EQ(Decode(canvas.Pixels()).Text, c.Text);
    }
}

TEST(BarcodeZint, MaxiCodeHexagonsAndBullseye)
{
    TGPGraphicsPath path;
    QString e;
    const float box = 600;
    ASSERT_TRUE(Draw2D(btMaxicode, QStringLiteral("Etikett 12345"), {0, 0, box, box}, path, e)) << e.toStdString();
    const zint_symbol* s = GlobalBarcode().ZintSymbol();
    ASSERT_NE(s->vector, nullptr);
    const TGPRectF rect = GlobalBarcode().BarcodeRect();
    const float scale = rect.Width / s->vector->width;
    TPixelCanvas canvas{int(box), int(box)};
    canvas.Graphics->FillPath(&Black, &path);
    const QImage image = canvas.Pixels();
    int hexagons = 0, bits = 0;
    for (const zint_vector_hexagon* h = s->vector->hexagons; h; h = h->next, ++hexagons)
        EXPECT_LT(qGray(image.pixel(int(rect.X + h->x * scale), int(rect.Y + h->y * scale))), 64);
    for (int row = 0; row < s->rows; ++row)
        for (const char m : ZintRow(s, row))
            bits += m == '1';
    EXPECT_EQ(hexagons, bits);
    // the bullseye: along a line from its centre, ink where a ring is and paper between
    const zint_vector_circle* outer = s->vector->circles;
    ASSERT_NE(outer, nullptr);
    const float cx = rect.X + outer->x * scale, cy = rect.Y + outer->y * scale;
    for (const zint_vector_circle* c = outer; c; c = c->next) {
        const float R = (c->diameter + c->width) / 2 * scale, r = (c->diameter - c->width) / 2 * scale;
        EXPECT_LT(qGray(image.pixel(int(cx + (R + r) / 2), int(cy))), 64);
        EXPECT_GT(qGray(image.pixel(int(cx + R + 1.5f), int(cy))), 192);
        EXPECT_GT(qGray(image.pixel(int(cx + r - 1.5f), int(cy))), 192);
    }
    const TDecoded d = Decode(image, false, true);
    EXPECT_TRUE(d.Valid);
    EXPECT_EQ(d.Text, "Etikett 12345");
}

namespace {

const TGPSolidBrush White(0xFFFFFFFF);

const TGPFontInfo& SheetFont()
{
    static const TGPFontInfo font(QStringLiteral("Arial"), 8, 0xFF000000);
    return font;
}

// Draws one linear kind into R: the own routine where the program has one, else zint's record.
bool DrawLinear(TMyGraphics& G, TBarcode1DType Kind, const TGPRectF& R)
{
    QString code;
    switch (Kind) {
    case btEAN13: DrawEAN13(G, &White, &Black, SheetFont(), R, QStringLiteral("400638133393?"), {}, false, true); return true;
    case btEAN8: DrawEAN8(G, &White, &Black, SheetFont(), R, QStringLiteral("9638507?"), true); return true;
    case btUPC_A: DrawUPCA(G, &White, &Black, SheetFont(), R, QStringLiteral("036000291452"), {}, false, true); return true;
    case btUPC_E: // at most 44.2 mm wide
        DrawUPCE(G, &White, &Black, SheetFont(), TGPRectF{R.X, R.Y, 300, R.Height}, QStringLiteral("012000003455"), {},
                 false, true);
        return true;
    case bt2of5N: Draw2of5(G, &White, &Black, SheetFont(), R, QStringLiteral("12345"), false); return true;
    case bt2of5I: Draw2of5(G, &White, &Black, SheetFont(), R, QStringLiteral("12345"), true); return true;
    case btITF_14A: case btITF_14B: case btITF_14C:
        code = QStringLiteral("1540014128876?");
        DrawITF14(G, &White, &Black, SheetFont(), R, code, Kind);
        return true;
    case btC39N: case btC39E:
        code = QStringLiteral("Code-39");
        DrawCode39(G, &White, &Black, SheetFont(), R, code, Kind == btC39E, false);
        return true;
    case bt128B: DrawCode128(G, &White, &Black, SheetFont(), R, QStringLiteral("Etikett 1"), false); return true;
    case bt128C: DrawCode128(G, &White, &Black, SheetFont(), R, QStringLiteral("123456"), true); return true;
    case btGS1_128: DrawGS1128(G, &White, &Black, SheetFont(), R, QStringLiteral("0104012345123456")); return true;
    default: break;
    }
    QString data = QStringLiteral("12345");
    for (const TKindData& k : ZintLinear)
        if (k.Kind == Kind)
            data = QString::fromUtf8(k.Data);
    if (Kind == btISBN)
        data = QStringLiteral("9783161484100");
    QString e;
    const QByteArray bytes = Draw1D(Kind, data, e);
    if (bytes.isEmpty())
        return false;
    DrawBarRecord(G, Record(bytes), R);
    return true;
}

const char* Sample2D(TBarcode2DType Kind)
{
    switch (Kind) {
    case btMicroQR: return "12345";
    case btCode49: return "ETIKETT";
    case btDBar14Stk: case btDBar14StkOmni: return "0123456789012";
    case btDBarExpanded: return "[01]12345678901231[10]ABC";
    case btGS1DataMatrix: case btGS1QRCode: return "[01]12345678901231";
    default: return "Etikett 12345";
    }
}

} // namespace

// Every kind draws ink into its cell at 300 dpi; with QOR_CONTACT_SHEET the sheet, each cell named,
// is written to that PNG file.
TEST(BarcodeZint, ContactSheetOfAllKinds)
{
    constexpr float CellW = 600, CellH = 380, Dpi = 300;
    constexpr int Cols = 4, Count = Barcode1DCount + Barcode2DCount;
    constexpr int Rows = (Count + Cols - 1) / Cols;
    TBitmapCanvas canvas(Cols * CellW, Rows * CellH, Dpi);
    std::vector<std::pair<TGPRectF, QString>> cells;
    for (int i = 0; i < Count; ++i) {
        const TGPRectF cell{float(i % Cols) * CellW, float(i / Cols) * CellH, CellW, CellH};
        TGPRectF r{cell.X + 60, cell.Y + 80, CellW - 120, CellH - 120};
        QString name;
        if (i < Barcode1DCount) {
            const TBarcode1DType kind = TBarcode1DType(i);
            name = QString::fromUtf8(Barcode1DNames[kind]);
            EXPECT_TRUE(DrawLinear(*canvas.Graphics, kind, r)) << name.toStdString();
        } else {
            const TBarcode2DType kind = TBarcode2DType(i - Barcode1DCount);
            name = QString::fromUtf8(Barcode2DNames[kind]);
            ResetOptions();
            TGPGraphicsPath path;
            QString e;
            EXPECT_TRUE(Draw2D(kind, QString::fromUtf8(Sample2D(kind)), r, path, e)) << name.toStdString() << ": "
                                                                                     << e.toStdString();
            // the path and the symbol's rectangle stand at the origin; the caller places them
            path.Translate(r.X, r.Y);
            TGPRectF symbol = GlobalBarcode().BarcodeRect();
            symbol.X += r.X;
            symbol.Y += r.Y;
            DrawBarcodePath(*canvas.Graphics, &Black, &path, symbol, GlobalBarcode().ModuleWidth(),
                            GlobalBarcode().ModuleHeight());
        }
        cells.emplace_back(r, name);
    }
    QImage image = canvas.Pixels();
    const float dots = Dpi / 254;
    for (const auto& [r, name] : cells) {
        int ink = 0;
        for (int y = int(r.Y * dots); y < int((r.Y + r.Height) * dots); y += 2)
            for (int x = int(r.X * dots); x < int((r.X + r.Width) * dots); x += 2)
                ink += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(ink, 200) << name.toStdString();
    }
    const QByteArray file = qgetenv("QOR_CONTACT_SHEET");
    if (file.isEmpty())
        return;
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(QFont(QStringLiteral("Arial"), 9));
    for (const auto& [r, name] : cells)
        p.drawText(QPointF(r.X * dots, (r.Y - 30) * dots), name);
    p.end();
    EXPECT_TRUE(image.save(QString::fromLocal8Bit(file)));
}

} // namespace BarcodeZintTest
