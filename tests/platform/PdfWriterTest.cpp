// The PDF file writer of the print backend: each kind of paint parses, shows as the toolkit's own
// PDF of the same drawing and keeps its text; a font subset keeps the parts of composite glyphs; a
// clip set after an intersection replaces it.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/gdiplus/GdiPlusTextInternal.h"
#include "platform/print/PdfFontSubset.h"
#include "platform/print/PdfWriter.h"

#include "ImageDifference.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPdfWriter>
#include <QtGui/QRawFont>

#include <gtest/gtest.h>

#include <functional>

namespace PdfWriterTest {

namespace {

using TScene = std::function<void(TGPGraphics&)>;

// Exit stays -1 when the tool cannot be started or runs past the time limit, with both texts
// empty, so a check for exit code 0 fails then too.
struct TRun
{
    int Exit = -1;
    QString Out, Err;
};

// Waits up to 60 seconds; a program that is not installed and one that hangs both give the
// unchanged TRun. The output counts as UTF-8, which the umlauts in the texts and the title rely
// on.
TRun Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    TRun R;
    if (!P.waitForFinished(60000))
        return R;
    R.Exit = P.exitCode();
    R.Out = QString::fromUtf8(P.readAllStandardOutput());
    R.Err = QString::fromUtf8(P.readAllStandardError());
    return R;
}

// Portrait keeps the size as given, 60 mm wide and 30 mm high; landscape would swap the two. The
// last argument sets the least margins to zero, so margins of 1 mm are accepted.
QPageLayout Layout(const QMarginsF& Margins = QMarginsF())
{
    return QPageLayout(QPageSize(QSizeF(60, 30), QPageSize::Millimeter), QPageLayout::Portrait, Margins,
                       QPageLayout::Millimeter, QMarginsF());
}

// With millimetres as the unit a scene has the same size on both PDF devices at 600 dpi and on the
// picture at 300 dpi, which makes the results comparable.
void Prepare(TGPGraphics& G)
{
    G.SetPageUnit(UnitMillimeter);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
}

// False means that the file could not be opened or finished. What qpdf finds is reported through
// EXPECT and leaves the result true. Paint has to end its painter before it returns, because
// Finish follows at once and qpdf can only judge a completed file.
bool Own(const QString& Pdf, const std::function<void(QPaintDevice&)>& Paint, const QPageLayout& Page = Layout())
{
    TPdfWriter Writer(Pdf, Page, 600, QStringLiteral("Prüfung"));
    if (!Writer.IsOpen())
        return false;
    Paint(Writer);
    if (!Writer.Finish())
        return false;
    // every file passes qpdf's check without a warning
    const TRun Check = Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf});
    EXPECT_EQ(Check.Exit, 0) << Check.Out.toStdString() << Check.Err.toStdString();
    EXPECT_FALSE((Check.Out + Check.Err).contains(QStringLiteral("WARNING"))) << Check.Out.toStdString();
    return true;
}

// The reference file from QPdfWriter. It gets the same 600 dpi and page layout as Own, so device
// coordinates used directly by a QPainter fall on the same spots in both files. There is no
// finishing call here: the painter that ends inside Paint completes the document.
void Theirs(const QString& Pdf, const std::function<void(QPaintDevice&)>& Paint, const QPageLayout& Page = Layout())
{
    QPdfWriter Writer(Pdf);
    Writer.setResolution(600);
    Writer.setPageLayout(Page);
    Paint(Writer);
}

// With -singlefile the tool writes Base.png without a page number, the name loaded here. If it
// fails there is nothing to load and the image is null, so callers test isNull before they read
// pixels. At 300 dpi the 60 mm page is about 709 pixels wide.
QImage Rasterise(const QString& Pdf, const QString& Base)
{
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), Pdf, Base});
    return QImage(Base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Splits pdftotext output into lines that hold something visible. The form feed which ends a page
// counts as white space, so it does not become a line of its own.
QStringList Lines(const QString& Text)
{
    return Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("\\S")));
}

} // namespace

// Each scene is drawn three times: by TPdfWriter, by QPdfWriter and straight into a QImage. The
// texts are compared with the expected list and with the toolkit's file, the rasterised pages with
// each other, and then both pages with the picture.
TEST(PdfWriter, EveryKindOfPaintParsesShowsAsTheToolkitsFileAndKeepsItsText)
{
    const TGPSolidBrush Black(0xFF000000), Red(0xFFC00000), Glass(0x800000FF);
    const struct
    {
        const char* Name;
        TScene Scene;
        // The lines pdftotext must return, in this order. An empty list demands that it finds no
        // text at all.
        QStringList Texts;
        // pictures and patterns: the toolkit writes JPEG and tiles of its own
        bool Pictures = false;
    } Cases[] = {
        {"texts, a clipped one and a translucent one",
         [&](TGPGraphics& G) {
             const TGPFont Bold(QStringLiteral("Arial"), 11, FontStyleBold);
             const TGPFont Plain(QStringLiteral("Arial"), 8, FontStyleUnderline);
             G.DrawString(QStringLiteral("Müller 17"), -1, &Bold, TGPRectF{3, 2, 50, 6}, nullptr, &Black);
             G.DrawString(QStringLiteral("Straße Köln"), -1, &Plain, TGPRectF{3, 9, 50, 5}, nullptr, &Red);
             // The box is 3 mm high, half of what the same font gets for the first text, and the
             // brush has alpha 0x80. Cut and translucent as it is, the word must still be read in
             // full.
             G.DrawString(QStringLiteral("Halb"), -1, &Bold, TGPRectF{3, 16, 50, 3}, nullptr, &Glass);
         },
         {QStringLiteral("Müller 17"), QStringLiteral("Straße Köln"), QStringLiteral("Halb")}},
        {"bars, curves and translucent fills under a clip",
         [&](TGPGraphics& G) {
             // The fractional edges fall between device pixels: 2.3 mm is 54.3 pixels at 600 dpi.
             // The bars end at 19.5 mm, inside the clip, while the ellipse from 25 to 55 mm is cut
             // at 42.3 mm.
             G.SetClip(TGPRectF{2.3f, 2.7f, 40, 20});
             for (int I = 0; I < 10; ++I)
                 G.FillRectangle(&Black, 3.f + 1.7f * float(I), 3.f, 0.3f + 0.1f * float(I), 12.f);
             G.FillEllipse(&Glass, 25.f, 5.f, 30.f, 20.f);
             // The curve starts at y = 25 and ends at x = 50, both outside the clip, so it would
             // lose its ends if the clip were still in force.
             G.ResetClip();
             TGPPen Pen(0xFF008000, 0.8f);
             G.DrawBezier(&Pen, 5.f, 25.f, 20.f, 10.f, 35.f, 35.f, 50.f, 20.f);
         },
         {}},
        {"gradients padded and repeated, a path gradient and hatch",
         [&](TGPGraphics& G) {
             // The gradient runs from x = 5 to 25 but the rectangle from 2 to 32, so the colours
             // before the start and past the end are compared as well.
             const TGPLinearGradientBrush Pad(TGPPointF{5, 2}, TGPPointF{25, 2}, 0xFF2040C0, 0xFFFFE000);
             G.FillRectangle(&Pad, 2.f, 2.f, 30.f, 8.f);
             // The gradient line is slanted and 5 mm long (4 across, 3 down). Measured along it
             // the rectangle spans 28.8 mm, so nearly six tiles show, every other one mirrored.
             TGPLinearGradientBrush Tiled(TGPPointF{5, 12}, TGPPointF{9, 15}, 0xFF000000, 0xFFFFFFFF);
             Tiled.SetWrapMode(WrapModeTileFlipX);
             G.FillRectangle(&Tiled, 2.f, 12.f, 30.f, 8.f);
             TGPGraphicsPath Round;
             Round.AddEllipse(36.f, 2.f, 18.f, 18.f);
             TGPPathGradientBrush Radial(&Round);
             Radial.SetCenterColor(0xFF000000);
             const ARGB White = 0xFFFFFFFF;
             int32_t One = 1;
             Radial.SetSurroundColors(&White, One);
             G.FillPath(&Radial, &Round);
             const TGPHatchBrush Hatch(HatchStyleForwardDiagonal, 0xFF000000, 0xFFFFFFFF);
             G.FillRectangle(&Hatch, 36.f, 21.f, 18.f, 4.f);
         },
         {},
         true},
        {"a picture with alpha and turned text",
         [&](TGPGraphics& G) {
             TGPBitmap Picture(16, 8, PixelFormat32bppARGB);
             // Every third pixel along a row is fully transparent, the rest opaque. Red grows with
             // X up to 15 * 16 = 240, which stays within its byte and leaves the alpha bits alone.
             for (int Y = 0; Y < 8; ++Y)
                 for (int X = 0; X < 16; ++X)
                     Picture.SetPixel(X, Y, (X + Y) % 3 ? 0xFF000000 | uint32_t(X * 16) << 16 : 0x00000000);
             G.DrawImage(&Picture, TGPRectF{3, 3, 32, 16});
             const TGPFont Font(QStringLiteral("Arial"), 10);
             // As in GDI+, the later call acts on the coordinates first: the text is turned about
             // its own origin and then moved to (40, 20). In the opposite order the origin would
             // be turned off the page.
             G.TranslateTransform(40, 20);
             G.RotateTransform(-30);
             G.DrawString(QStringLiteral("Gedreht"), -1, &Font, TGPPointF{0, 0}, &Black);
         },
         {},
         true},
    };
    for (const auto& C : Cases) {
        QTemporaryDir Dir;
        const QString Mine = Dir.filePath(QStringLiteral("eigen.pdf")), Qts = Dir.filePath(QStringLiteral("qt.pdf"));
        // The graphics object lives inside the lambda, so it is gone before Own calls Finish and
        // before Theirs closes its writer.
        const auto Paint = [&](QPaintDevice& D) {
            TGPGraphics G(&D);
            Prepare(G);
            C.Scene(G);
        };
        ASSERT_TRUE(Own(Mine, Paint)) << C.Name;
        Theirs(Qts, Paint);
        const TRun Info = Tool(QStringLiteral("pdfinfo"), {Mine});
        EXPECT_EQ(Info.Exit, 0) << C.Name;
        // pdfinfo reports damage on its error stream even where it can go on, so that stream has
        // to be empty besides the exit code being 0.
        EXPECT_TRUE(Info.Err.isEmpty()) << C.Name << ": " << Info.Err.toStdString();
        EXPECT_TRUE(Info.Out.contains(QStringLiteral("Prüfung"))) << C.Name;
        EXPECT_TRUE(Info.Out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << C.Name;
        const QStringList Text = Lines(Tool(QStringLiteral("pdftotext"), {Mine, QStringLiteral("-")}).Out);
        EXPECT_EQ(Text, C.Texts) << C.Name;
        EXPECT_EQ(Text, Lines(Tool(QStringLiteral("pdftotext"), {Qts, QStringLiteral("-")}).Out)) << C.Name;
        const QImage A = Rasterise(Mine, Dir.filePath(QStringLiteral("a")));
        const QImage B = Rasterise(Qts, Dir.filePath(QStringLiteral("b")));
        ASSERT_FALSE(A.isNull()) << C.Name;
        // The pixel comparisons below pair equal positions, which needs pages of equal size.
        ASSERT_EQ(A.size(), B.size()) << C.Name;
        // the two files part on single pixels at most; from the same drawing painted into a picture
        // this one is no further than the toolkit's
        QImage Painted(A.size(), QImage::Format_RGB32);
        // 300 / 0.0254 gives 11811 dots per metre. Without it the picture would keep a default
        // resolution and the millimetres of the scene would come out at another scale than on the
        // pages.
        Painted.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
        Painted.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
        Painted.fill(Qt::white);
        {
            TGPGraphics G(&Painted);
            Prepare(G);
            C.Scene(G);
        }
        const TInkComparison Ink = CompareInk(A, B);
        // Two blank pages would agree perfectly; this bound makes sure that something was drawn.
        EXPECT_GT(Ink.Ink, 2000) << C.Name;
        if (!C.Pictures) {
            // One in 2000: an Ink of 40000 allows 20 astray.
            EXPECT_LE(Ink.Astray, Ink.Ink / 2000) << C.Name << ": " << Ink.Astray << " of " << Ink.Ink;
        }
        // A bound relative to the toolkit's own distance from the picture, since the rasteriser's
        // smoothing differs from direct painting in both files. This one applies to the Pictures
        // cases too.
        EXPECT_LE(MeanGreyDifference(A, Painted), MeanGreyDifference(B, Painted) + 0.5) << C.Name;
    }
}

// A composite glyph's parts stay in the subset though no text uses them; glyphs not used are empty;
// the characters come from the face's own map.
TEST(PdfWriter, AFontSubsetKeepsThePartsOfCompositeGlyphs)
{
    const QRawFont Face = QRawFont::fromFont(QFont(QStringLiteral("Arial")));
    ASSERT_TRUE(Face.isValid());
    const QList<quint32> Ids = Face.glyphIndexesForString(QStringLiteral("üx"));
    ASSERT_EQ(Ids.size(), 2);
    const quint32 Umlaut = Ids[0], Unused = Ids[1];
    // the fixture: ü is made of parts in this face
    const QByteArray Glyf = Face.fontTable("glyf"), Loca = Face.fontTable("loca"), Head = Face.fontTable("head");
    // Bytes 50 and 51 of the head table tell the form of loca: zero for 16-bit entries holding
    // half the offset, otherwise 32-bit entries with the full one. Both are big-endian, so the
    // short bytes 01 20 mean 288 and the offset 576.
    const bool Long = Head[50] || Head[51];
    const auto Offset = [&](quint32 G) {
        const auto* L = reinterpret_cast<const uchar*>(Loca.constData());
        return Long ? quint32(L[G * 4]) << 24 | quint32(L[G * 4 + 1]) << 16 | quint32(L[G * 4 + 2]) << 8 | L[G * 4 + 3]
                    : (quint32(L[G * 2]) << 8 | L[G * 2 + 1]) * 2;
    };
    // A glyph record starts with its number of contours as a signed 16-bit value; a negative one
    // marks a composite glyph. With a face where ü is a plain outline the test would prove nothing
    // about parts, so it stops here.
    ASSERT_LT(qint16(quint16(uchar(Glyf[Offset(Umlaut)])) << 8 | uchar(Glyf[Offset(Umlaut) + 1])), 0);

    TPdfFontSubset Subset(Face);
    ASSERT_TRUE(Subset.Valid());
    // Only ü is asked for. Its parts are never named, so the subset has to find them itself, and
    // Use has to come before Program.
    Subset.Use(Umlaut);
    const QByteArray Program = Subset.Program();
    const QRawFont Cut(Program, 100);
    ASSERT_TRUE(Cut.isValid());
    QRawFont Whole = Face;
    Whole.setPixelSize(100);
    // The same glyph number is used in both fonts: the subset keeps the face's numbering and
    // empties glyphs instead of closing the gaps.
    const QPainterPath Mine = Cut.pathForGlyph(Umlaut), Original = Whole.pathForGlyph(Umlaut);
    EXPECT_FALSE(Mine.isEmpty());
    EXPECT_EQ(Mine.boundingRect(), Original.boundingRect());
    EXPECT_EQ(Mine.elementCount(), Original.elementCount());
    EXPECT_TRUE(Cut.pathForGlyph(Unused).isEmpty());
    // Shows that x has an outline in the full face, so its empty path above comes from the
    // subsetting.
    EXPECT_FALSE(Whole.pathForGlyph(Unused).isEmpty());
    EXPECT_LT(Program.size(), Glyf.size() / 4);
    // The glyph number is written as four hex digits in capitals, and ü is U+00FC. For a glyph
    // number of 129 the text searched for would be "<0081> <0081> [<00FC>]".
    EXPECT_TRUE(Subset.ToUnicode().contains(QStringLiteral("<%1> <%1> [<00FC>]")
                                                .arg(Umlaut, 4, 16, QLatin1Char('0'))
                                                .toUpper()
                                                .toLatin1()))
        << Subset.ToUnicode().constData();

    // glyphs made from the outlines, as for a face of CFF outlines: the same shape to a pixel at 100
    // pixels per em, the unused glyphs empty; from Qt's font and from the drawing layer's own face
    const auto Ink = [](const QPainterPath& Path) {
        QImage Image(120, 120, QImage::Format_Grayscale8);
        Image.fill(255);
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        // Glyph paths have their origin on the baseline and reach upwards into negative y, so the
        // shift puts the baseline at row 100 and leaves 10 pixels at the left.
        P.fillPath(Path.translated(10, 100), Qt::black);
        return Image;
    };
    const auto Family = gdip::ResolveFamily(QStringLiteral("Arial"));
    ASSERT_TRUE(Family && Family->FaceFor(0));
    for (const auto& Source : {PdfFaceOf(Face), gdip::PdfSourceOf(*Family->FaceFor(0))}) {
        ASSERT_TRUE(Source);
        // The second argument selects the glyphs made anew from outlines, even though this face
        // has a glyf table to copy from.
        TPdfFontSubset Made(Source, true);
        ASSERT_TRUE(Made.Valid());
        Made.Use(Umlaut);
        const QRawFont Remade(Made.Program(), 100);
        ASSERT_TRUE(Remade.isValid());
        EXPECT_TRUE(Remade.pathForGlyph(Unused).isEmpty());
        const QImage A = Ink(Remade.pathForGlyph(Umlaut)), B = Ink(Original);
        int Dark = 0, Apart = 0;
        for (int Y = 0; Y < A.height(); ++Y)
            for (int X = 0; X < A.width(); ++X) {
                // A pixel is dark below half grey and apart when the two greys differ by more than
                // 128, so smoothing differences at an edge, say 200 against 90, do not count.
                Dark += A.constScanLine(Y)[X] < 128;
                Apart += std::abs(int(A.constScanLine(Y)[X]) - int(B.constScanLine(Y)[X])) > 128;
            }
        // Besides proving that there is a shape, more than 500 dark pixels keep the integer
        // division below from allowing fewer than 5.
        EXPECT_GT(Dark, 500);
        EXPECT_LE(Apart, Dark / 100) << Apart << " of " << Dark;
    }
}

// A clip replacing one that was intersected with another lets the whole of the new one through, as
// the toolkit's file shows, and so does a painter's own text; a document given up leaves no file,
// one in a missing folder none either.
TEST(PdfWriter, AReplacedClipHoldsAloneAndAnAbortedFileIsGone)
{
    const auto Paint = [](QPaintDevice& D) {
        QPainter P(&D);
        P.setClipRect(QRect(100, 100, 400, 300));
        // Leaves x from 300 to 499 and y from 200 to 399, the part common to both rectangles.
        P.setClipRect(QRect(300, 200, 400, 300), Qt::IntersectClip);
        P.fillRect(QRect(0, 0, 1000, 600), Qt::black);
        // The new clip, x from 800 to 999, has nothing in common with the earlier ones. If one of
        // them still held, the blue fill would leave no mark.
        P.setClipRect(QRect(800, 50, 200, 500), Qt::ReplaceClip);
        P.fillRect(QRect(0, 0, 1200, 600), QColor(0, 0, 200));
    };
    QTemporaryDir Dir;
    const QString Mine = Dir.filePath(QStringLiteral("eigen.pdf")), Qts = Dir.filePath(QStringLiteral("qt.pdf"));
    // Left and top margins differ, so exchanging or dropping them would shift the page against the
    // toolkit's.
    const QPageLayout Page = Layout(QMarginsF(2, 3, 1, 1));
    ASSERT_TRUE(Own(Mine, Paint, Page));
    Theirs(Qts, Paint, Page);
    const QImage A = Rasterise(Mine, Dir.filePath(QStringLiteral("a")));
    const QImage B = Rasterise(Qts, Dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(A.isNull());
    ASSERT_EQ(A.size(), B.size());
    EXPECT_LT(MeanGreyDifference(A, B), 0.5);
    // at 300 dpi: the intersection black, the new clip blue all over, nothing between them
    const QPoint Margin(int(std::lround(2 / 25.4 * 300)), int(std::lround(3 / 25.4 * 300)));
    // The pages are rasterised at half the writer's resolution, so (200, 150) here is (400, 300)
    // in the drawing, within the intersection. (100, 75) lies in the first clip alone, the two at
    // x = 450 near the top and bottom of the new clip, and (380, 150) between the clips.
    EXPECT_EQ(A.pixel(Margin + QPoint(200, 150)), qRgb(0, 0, 0));
    EXPECT_EQ(A.pixel(Margin + QPoint(100, 75)), qRgb(255, 255, 255));
    EXPECT_EQ(A.pixel(Margin + QPoint(450, 40)), qRgb(0, 0, 200));
    EXPECT_EQ(A.pixel(Margin + QPoint(450, 260)), qRgb(0, 0, 200));
    EXPECT_EQ(A.pixel(Margin + QPoint(380, 150)), qRgb(255, 255, 255));

    // a painter's own text, underlined, and figures: the text laid out again, all show and read as
    // the toolkit's
    const auto Text = [](QPaintDevice& D) {
        QPainter P(&D);
        QFont Font(QStringLiteral("Arial"), 14);
        Font.setUnderline(true);
        P.setFont(Font);
        P.setPen(QColor(0, 0, 160));
        P.drawText(QPointF(100, 300), QStringLiteral("Unterstrichen Größe"));
        // and the painter's other figures, with a pen
        P.setPen(QPen(Qt::black, 6));
        P.drawLine(QPointF(100, 400), QPointF(900, 450));
        P.drawEllipse(QRectF(1000, 100, 200, 120));
        const QPointF Zigzag[] = {{100, 500}, {200, 600}, {300, 500}, {400, 600}};
        P.drawPolyline(Zigzag, 4);
        P.drawPoint(QPointF(500, 550));
    };
    const QString MineText = Dir.filePath(QStringLiteral("t1.pdf")), QtsText = Dir.filePath(QStringLiteral("t2.pdf"));
    ASSERT_TRUE(Own(MineText, Text));
    Theirs(QtsText, Text);
    // The raw outputs are compared, so blank lines and spacing have to agree as well as the words.
    EXPECT_EQ(Tool(QStringLiteral("pdftotext"), {MineText, QStringLiteral("-")}).Out,
              Tool(QStringLiteral("pdftotext"), {QtsText, QStringLiteral("-")}).Out);
    const TInkComparison Ink =
        CompareInk(Rasterise(MineText, Dir.filePath(QStringLiteral("c"))), Rasterise(QtsText, Dir.filePath(QStringLiteral("d"))));
    EXPECT_GT(Ink.Ink, 1000);
    EXPECT_LE(Ink.Astray, Ink.Ink / 2000) << Ink.Astray << " of " << Ink.Ink;

    const QString Dropped = Dir.filePath(QStringLiteral("weg.pdf"));
    {
        TPdfWriter Writer(Dropped, Layout(), 600, {});
        ASSERT_TRUE(Writer.IsOpen());
        QPainter P(&Writer);
        P.fillRect(QRect(0, 0, 100, 100), Qt::black);
        // The painter has to let go of the writer before the document is given up.
        P.end();
        Writer.Abort();
    }
    EXPECT_FALSE(QFile::exists(Dropped));
    // The folder "fehlt" is never created, so opening fails; Finish must then answer false as
    // well.
    TPdfWriter Nowhere(Dir.filePath(QStringLiteral("fehlt/x.pdf")), Layout(), 600, {});
    EXPECT_FALSE(Nowhere.IsOpen());
    EXPECT_FALSE(Nowhere.Finish());
}

} // namespace PdfWriterTest
