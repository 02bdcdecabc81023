// A layout of fills and a photo printed to a PDF file from the main window: the hatch is a tiling
// pattern, the translucent gradient a shading under a soft mask, the photo the JPEG file's own
// bytes, and the file is named after the layout and passes qpdf's check.
#include "DrawnFieldSupport.h"

#include "fields/FeldBild.h"
#include "document/FeldFlaeche.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"

#include <QtCore/QProcess>
#include <QtGui/QImage>

namespace PdfFillsMainTest {

using namespace DrawnFieldSupport;

namespace {

// Runs a command line tool, waiting up to a minute, and returns its standard output followed by
// its error output, so a message is found whichever of the two it was written to. Exit may be null
// when the code does not matter.
QString ToolOutput(const QString& Program, const QStringList& Arguments, int* Exit = nullptr)
{
    QProcess P;
    P.start(Program, Arguments);
    P.waitForFinished(60000);
    if (Exit)
        *Exit = P.exitCode();
    return QString::fromUtf8(P.readAllStandardOutput() + P.readAllStandardError());
}

class PdfFillsFixture : public TDrawnFieldFixture
{
protected:
    // Picks the tool, drags the rectangle and takes the field that is current afterwards. The
    // result is null when that field is not a T, so callers assert it before use.
    template <class T> T* DrawField(QAction* Tool, int X1, int Y1, int X2, int Y2)
    {
        Tool->trigger();
        Drag(X1, Y1, X2, Y2);
        return dynamic_cast<T*>(Main()->EditHelper()->GetAktFeld());
    }
};

} // namespace

TEST_F(PdfFillsFixture, FillsAndAPhotoPrintAsPatternsShadingsAndTheJpegsBytes)
{
    const QString Jpeg = LayoutFolder + "foto.jpg";
    {
        QImage Photo(320, 240, QImage::Format_RGB32);
        // Each channel stays within 0 to 255: red reaches 319 * 255 / 320 = 254, green falls from
        // 200 to 51, and the remainder keeps blue below 200.
        for (int Y = 0; Y < 240; ++Y)
            for (int X = 0; X < 320; ++X)
                Photo.setPixel(X, Y, qRgb(X * 255 / 320, 200 - Y * 150 / 240, (X * Y) % 200));
        ASSERT_TRUE(Photo.save(Jpeg, "JPG", 85));
    }
    QFile File(Jpeg);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The reference for the search in the PDF is the file as written, not the image in memory:
    // encoding the photo a second time need not give the same bytes.
    const QByteArray JpegBytes = File.readAll();

    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    // Snapping is switched off so that the fields lie where they are drawn.
    if (Main()->AcGitterEinfangen->isChecked())
        Main()->AcGitterEinfangen->trigger();
    auto* Schraffur = DrawField<TFeldFlaeche>(Main()->AcFelderFlaeche, 30, 20, 330, 200);
    ASSERT_NE(Schraffur, nullptr);
    Schraffur->InnerFill()->ChangeBGTo(TFillHatch(HatchStyleDiagonalCross, 0xFF006000, 0xFFFFFFE0));
    Schraffur->InnerFill()->SetDoFill(true);
    // Overlaps the hatched area from 200 to 330 across and 100 to 200 down, so the translucent
    // fill has something beneath it.
    auto* Verlauf = DrawField<TFeldFlaeche>(Main()->AcFelderFlaeche, 200, 100, 500, 300);
    ASSERT_NE(Verlauf, nullptr);
    // The top byte is the opacity, which falls from 0xE0 to 0x20 along the gradient. Because it
    // varies, one constant opacity would not do, and a soft mask is expected in the PDF.
    Verlauf->InnerFill()->ChangeBGTo(bfHorz, 0xE0C00000, 0x200000C0);
    Verlauf->InnerFill()->SetDoFill(true);
    auto* Foto = DrawField<TFeldBild>(Main()->AcFelderBild, 520, 40, 660, 200);
    ASSERT_NE(Foto, nullptr);
    Foto->LoadFromFile(Jpeg);
    Main()->AcFelderPfeil->trigger();
    // The name given here matters later: the PDF's title is expected to be this file name without
    // its ending.
    SaveAs(LayoutFolder + "Fuellungen.kvl");
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty()) {
        QFile::copy(LayoutFolder + "Fuellungen.kvl", QString::fromLocal8Bit(Dir) + QStringLiteral("/Fuellungen.kvl"));
        QFile::copy(Jpeg, QString::fromLocal8Bit(Dir) + QStringLiteral("/foto.jpg"));
    }

    const QString Pdf = Root + "fuellungen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    // Starts at a value that fails the check, so only an exit code fetched from the tool can pass.
    int Exit = -1;
    const QString Check = ToolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf}, &Exit);
    EXPECT_EQ(Exit, 0) << Check.toStdString();
    // The text is searched as well as the exit code, so that a mere warning also fails the test
    // and is printed with it.
    EXPECT_FALSE(Check.contains(QStringLiteral("WARNING"))) << Check.toStdString();
    const QString Info = ToolOutput(QStringLiteral("pdfinfo"), {Pdf});
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Title:\\s+Fuellungen")))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Qor5_Main")))) << Info.toStdString();

    QFile Printed(Pdf);
    ASSERT_TRUE(Printed.open(QIODevice::ReadOnly));
    const QByteArray Data = Printed.readAll();
    // Searching the raw bytes works only while these dictionaries are written uncompressed. The
    // three entries stand for the hatch's tiling, the linear gradient and the mask that carries
    // its opacity.
    EXPECT_TRUE(Data.contains("/PatternType 1"));
    EXPECT_TRUE(Data.contains("/ShadingType 2"));
    EXPECT_TRUE(Data.contains("/S /Luminosity"));
    // the photo is the file as it is, once; the hatch's tile the only other picture
    EXPECT_EQ(Data.count(JpegBytes), 1);
    // Just one JPEG stream may exist, so the hatch's tile, the second of the two images, must be
    // stored in another way.
    EXPECT_EQ(Data.count("/DCTDecode"), 1);
    EXPECT_EQ(Data.count("/Subtype /Image"), 2);

    // Cutting the four characters of ".pdf" gives the base name for the page image.
    const QImage Seite = Rasterise(Pdf, Pdf.left(Pdf.size() - 4), false);
    ASSERT_FALSE(Seite.isNull());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        Seite.save(QString::fromLocal8Bit(Dir) + QStringLiteral("/fuellungen-druck.png"));
}

} // namespace PdfFillsMainTest
