// Renders the SVG sources of the hazard pictures to PNG (8-bit RGBA at the SVG's size), draws a
// contact sheet of the catalogue's entries with their captions and the five layout previews, and
// the five hazard-label layouts with one to four pictograms.
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <cstdio>

namespace {

// Returns 0 when the whole folder has been rendered. The first SVG that is invalid or the first
// PNG that can't be written ends the run with 1, and the pictures written before it stay on disk.
// A folder without SVG files counts as success and prints "0 Bilder".
int RenderPng(const QString& SvgDir, const QString& PngDir)
{
    QDir().mkpath(PngDir);
    const QStringList Names = QDir(SvgDir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (const QString& Name : Names) {
        QSvgRenderer Svg(SvgDir + u'/' + Name);
        if (!Svg.isValid()) {
            std::fprintf(stderr, "%s: kein gültiges SVG\n", qPrintable(Name));
            return 1;
        }
        // A new QImage has undefined pixels, so it has to be filled with transparency before the
        // SVG is painted over it.
        QImage Image(Svg.defaultSize(), QImage::Format_ARGB32);
        Image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved; a QImage should not be used
            // elsewhere while a painter is active on it.
            QPainter P(&Image);
            P.setRenderHint(QPainter::Antialiasing);
            Svg.render(&P);
        }
        // Drops the four characters of ".svg", so "flamme.svg" becomes "flamme.png".
        const QString Out = PngDir + u'/' + Name.chopped(4) + QStringLiteral(".png");
        if (!Image.save(Out, "PNG")) {
            std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(Out));
            return 1;
        }
    }
    std::printf("%d Bilder\n", int(Names.size()));
    return 0;
}

int DrawSheet(const QString& FileName)
{
    InitializeGdiPStuff();
    CreateGHSSymbole();
    constexpr int Cell = 200, Columns = 8, Tile = 150;
    // Rounds the entries up to full rows and adds one row for the layout previews: 9 entries give
    // (9 + 7) / 8 = 2 rows, plus 1, so the bitmap is 600 pixels high.
    const int Rows = (GHSSymbole->Count() + Columns - 1) / Columns + 1;
    TGPBitmap Bitmap(Columns * Cell, Rows * Cell);
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0xFFE6E6E6);
        for (int I = 0; I < GHSSymbole->Count(); ++I) {
            const TGHSSymbol* S = GHSSymbole->GetItem(I);
            // Centres the 150-pixel tile in its 200-pixel cell. Entry 9 lies in column 1, row 1,
            // so X = 200 + 25 = 225 and Y = 200 + 8 = 208.
            const float X = float((I % Columns) * Cell + (Cell - Tile) / 2), Y = float((I / Columns) * Cell + 8);
            S->DrawSymbol(&G, TGPRectF(X, Y, float(Tile), float(Tile)));
        }
        const char* Previews[] = {"Ghs_Einfach", "ghs_auft_a", "GHS_AUFT_B", "GHS_Auft_C", "gHS_aUFT_d"};
        for (int I = 0; I < 5; ++I) {
            auto Preview = LoadGPImageRes(QString::fromLatin1(Previews[I]), QString::fromLatin1(RT_RCDATA));
            // Previews stand 320 pixels apart in the last row; the fifth begins at 1288 and ends
            // at 1472, inside the sheet's width of 1600.
            G.DrawImage(Preview.get(), TGPRectF(float(I * 320 + 8), float((Rows - 1) * Cell + 8), 184.0f, 131.0f));
        }
    }
    // Captions are drawn with Qt on a copy of the pixels, after the graphics object for the
    // symbols has gone out of scope.
    QImage Image = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    {
        QPainter P(&Image);
        P.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        for (int I = 0; I < GHSSymbole->Count(); ++I) {
            const TGHSSymbol* S = GHSSymbole->GetItem(I);
            // The tile ends at 158 within its cell, so the caption gets the remaining strip from
            // 160 to 200.
            const QRect R((I % Columns) * Cell, (I / Columns) * Cell + 160, Cell, 40);
            P.drawText(R, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QStringLiteral("%1 (%2)").arg(S->Name()).arg(S->ID()));
        }
    }
    return Image.save(FileName, "PNG") ? 0 : 1;
}

// The five layouts, each with one to four pictograms, filled as a user would fill them.
int DrawLabels(const QString& FileName)
{
    InitializeGdiPStuff();
    CreateGHSSymbole();
    constexpr int W = 700, H = 420, Gap = 20;
    TGPBitmap Bitmap(4 * (W + Gap), 5 * (H + Gap));
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0xFFE6E6E6);
        const int32_t Ids[] = {2, 7, 5, 9};
        for (int Typ = 0; Typ < 5; ++Typ)
            for (int N = 1; N <= 4; ++N) {
                // A new field for each picture, so that symbols selected for a smaller N don't add
                // up with those of the next.
                TFeldCLP_GHS Feld;
                Feld.SetWidth(W);
                Feld.SetHeight(H);
                Feld.FTyp = TCLP_GHSTyp(Typ);
                Feld.FSignalwort = cgs_Gefahr;
                Feld.FAnordnung = cgs_Kompakt;
                Feld.FText = QStringLiteral("Nur für gewerbliche Anwender");
                Feld.FProduktname = QStringLiteral("Glasreiniger");
                Feld.FUntertitel = QStringLiteral("Konzentrat");
                Feld.FMenge = QStringLiteral("500 ml");
                Feld.FFirma = QStringLiteral("Muster GmbH, Hauptstraße 1, 12345 Musterstadt");
                Feld.FHSaetze = QStringLiteral("[H225] [H319] [H999]");
                Feld.FPSaetze = QStringLiteral("[P210] [P305+P351+P338] [P501|der Problemstoffsammlung]");
                Feld.FHUeberschr = true;
                Feld.FPUeberschr = true;
                Feld.FTrennlinie = true;
                Feld.FRaRundung = true;
                // Takes the first N numbers of Ids: N = 3 selects 2, 7 and 5.
                for (int I = 0; I < N; ++I)
                    Feld.SelectSymbol(GHSSymbole->FindSymbol(Ids[I]));
                // Columns follow the number of pictograms, rows the layout: Typ 1 with two
                // pictograms is painted at 720, 440.
                Feld.PaintCLP_GHS(&G, TGPRectF(float((N - 1) * (W + Gap)), float(Typ * (H + Gap)), W, H));
            }
    }
    return gdip::ImagePixels(Bitmap).save(FileName, "PNG") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QGuiApplication is constructed, because the platform plug-in is loaded
    // there. With "offscreen" the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() == 4 && Args[1] == QLatin1String("png"))
        return RenderPng(Args[2], Args[3]);
    if (Args.size() == 3 && Args[1] == QLatin1String("sheet"))
        return DrawSheet(Args[2]);
    if (Args.size() == 3 && Args[1] == QLatin1String("etiketten"))
        return DrawLabels(Args[2]);
    // A wrong call ends with 2, which tells it apart from the 1 of a failed rendering.
    std::fprintf(stderr, "Aufruf: GHSBilder png <SVG-Ordner> <PNG-Ordner> | sheet <Datei.png> | etiketten <Datei.png>\n");
    return 2;
}
