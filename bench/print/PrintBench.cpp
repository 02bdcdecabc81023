// Serial printing through the print loop into a PDF file at 600 dpi: 1,000, 10,000 and (texts and
// barcode only) 100,000 records on A4 sheets of 3 x 8 labels of 70 x 37 mm, each label with the
// serial-print texts »name« and »city«, print counter A stepped per label, no prompts asked. Prints
// labels per second, wall and process CPU seconds, sheets, PDF bytes, peak memory and, with
// QOR_BENCH_OPS=1, the inflated page operators' bytes per page; one case per process for its own peak:
//   bench_print --benchmark_filter='BM_PrintSerial/1000/0/0/'
//   bench_print --benchmark_filter='BM_PrintSerial/10000/1/1/'
// The second argument chooses the texts: 0 painted by a small field of the bench (the expanded
// text in the layout's sans-serif), 1 formatted-text fields with one variable each. The third puts
// an EAN-13 field of »ean« (own encoder) at (3, 14) mm, 40 x 21 mm, or leaves the place free (0),
// so the barcode's cost per label shows.
// BM_PrintNewcomer prints the kinds of a newcomer's layout (see AddNewcomerFields), counts the
// records whose name pdftotext finds, reads the codes of the first and the last sheet back and
// counts the file's form objects (the fields that print alike on every label, each once); it fails
// when a name or a code is missing or wrong. BM_PrintFills prints A6 labels each with a hatched, a
// textured and a translucent gradient area of 99 x 60 mm and a formatted »name«; BM_PrintPhoto a
// sheet of 30 labels (two sheets) each with a 1600 x 1200 JPEG photo and a formatted »name«;
// BM_PrintPhotoNutrition 30 A6 labels each with the photo, a nutrition table and a »name«. They fail
// when a name is missing from the text layer, the sheets are miscounted, a fill became a picture or
// the nutrition table built text outlines for each label (nwk_outlines: those of its measuring only).
#include "app/DruckSchleife.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldText.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/FeldRahmen.h"
#include "fields/RahmenLinie.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/NWKTextPfad.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"

#include "document/DocumentTestSupport.h"

#include "document/FeldVarText.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfFilePrinter.h"
#include "document/DruckEinstellungen.h"
#include "fills/FillTypes.h"
#include "fills/GPTextureStuff.h"
#include "document/QorDocument.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "text/MyFormText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include "../BenchSupport.h"
#include "../Sheet3x8.h"
#include "PdfStreams.h"
#include "RecordEan.h"
#include "barcodes/BarcodeTestSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtGui/QImage>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <utility>

namespace {

// The bytes of the page operators, inflated.
double PageOperatorBytes(const QString& Pdf)
{
    return double(PdfPageOperators(Pdf).size());
}

QString Daten(const QTemporaryDir& Dir, int32_t N)
{
    QByteArray Csv = "name,city,ean\n";
    for (int32_t I = 0; I < N; ++I)
        Csv += QStringLiteral("Müller %1,Straße %2 Köln,%3\n").arg(I).arg(I % 97).arg(RecordEan(I)).toUtf8();
    const QString Name = Dir.filePath(QStringLiteral("daten.csv"));
    QFile F(Name);
    if (!F.open(QIODevice::WriteOnly) || F.write(Csv) != Csv.size())
        return {};
    return Name;
}

// The expanded serial-print text in the sans-serif.
class TBenchText : public TProbeFeld
{
public:
    TBenchText(QString Text, float SizePt, bool Bold) : FText(std::move(Text)), FSize(SizePt), FBold(Bold) {}
    void Paint(TMyGraphics* Graphics) override
    {
        const std::unique_ptr<TGPFont> Font =
            Graphics->CreateFont(QStringLiteral("Arial"), FSize, FBold, false);
        // the record being printed is the paint's
        const TPaintContext& Context = Graphics->PaintContext();
        Graphics->DrawString(SDInfoOf(Context).GetText(FText, Context), Font.get(), 0xFF000000, FWinRect,
                             StringAlignmentNear, StringAlignmentNear);
    }

private:
    QString FText;
    float FSize;
    bool FBold;
};

// The data source over N records of name, city and EAN, and the PDF printer writing into Dir;
// false when the data file did not load.
bool VerbindeDatenUndDrucker(TQorSeriendruckInfo& SD, const QTemporaryDir& Dir, int32_t N, QString& Pdf)
{
    SD.Trennen();
    SD.CreateNewFields(QStringList{QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("ean")});
    SD.SetFileType(sdft_Text);
    SD.SetFileKind(sdfk_Var);
    SD.SetNamesFirst(true);
    SD.SetSeparator(QChar(u','));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten(Dir, N));
    if (!SD.LoadValues() || SD.RecordCount() != N)
        return false;
    SD.GetFilteredRecords();
    Pdf = Dir.filePath(QStringLiteral("etiketten.pdf"));
    GlobalPrinter()->SetBackend(std::make_unique<TPdfFilePrinter>(Pdf));
    GlobalPrinter()->SetScaling(cscMM10);
    InstallGlobalDrucker();
    return true;
}

// The data source and the printer connected (see VerbindeDatenUndDrucker) and an empty sheet; none,
// the case failed, when the data file did not load.
std::unique_ptr<bench::TSheet3x8> SheetForPrint(benchmark::State& State, TQorSeriendruckInfo& SD,
                                                const QTemporaryDir& Dir, int32_t N, QString& Pdf)
{
    if (!VerbindeDatenUndDrucker(SD, Dir, N, Pdf)) {
        State.SkipWithError("the data file did not load");
        return nullptr;
    }
    return std::make_unique<bench::TSheet3x8>();
}

// The records whose »Müller N« pdftotext finds in Pdf.
int32_t NamesFound(const QString& Pdf, int32_t N)
{
    QProcess Text;
    Text.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
    Text.waitForFinished(120000);
    QSet<int32_t> Gefunden;
    const QString Seitentext = QString::fromUtf8(Text.readAllStandardOutput());
    for (const QRegularExpressionMatch& M :
         QRegularExpression(QStringLiteral("Müller (\\d+)")).globalMatch(Seitentext))
        Gefunden.insert(M.captured(1).toInt());
    int32_t Namen = 0;
    for (int32_t I = 0; I < N; ++I)
        Namen += Gefunden.contains(I) ? 1 : 0;
    return Namen;
}

// A formatted »name« in bold Arial on the label at (X, Y), W x H tenths of a millimetre.
// F at X, Y in W x H, a field of Doc on every label of Sheet.
void PlaceField(TFakeLayerDocument& Doc, const bench::TSheet3x8& Sheet, TFeldBasis* F, float X, float Y,
                float W, float H)
{
    F->SetPosX(X);
    F->SetPosY(Y);
    F->SetWidth(W);
    F->SetHeight(H);
    F->UpdateRect();
    Doc.Felder.Add(F);
    Sheet.AddFeld(F);
}

void AddName(TFakeLayerDocument& Doc, const bench::TSheet3x8& Sheet, float X, float Y, float W, float H)
{
    auto* Name = new TFeldVarText();
    Name->SetBereich(Sheet.Bereich());
    TFontInfo Font(QStringLiteral("Arial"), 12, 0xFF000000);
    Font.SetBold(true);
    Name->SetTextFont(Font);
    Name->VarText()->SetText(QStringLiteral("»name«"), btjustLeft);
    PlaceField(Doc, Sheet, Name, X, Y, W, H);
}

// Prints the layout once for N records under the job title Titel (none when empty); the sheets
// printed and the wall seconds.
std::pair<int32_t, double> PrintOnce(int32_t N, const QString& Titel)
{
    TDruckEinstellungen& D = TQorDocument::Current().DruckEinstellungen();
    D.DruckKopien = 1;
    D.ErsterSatz = 0;
    D.LetzterSatz = N - 1;
    D.DruckAnzahl = N;
    D.Zaehler[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, 1, false};
    const auto Start = std::chrono::steady_clock::now();
    TDruckDienste Dienste;
    Dienste.DruckStart = [](TEtikettenBlatt*, int32_t& Start) {
        Start = 0;
        return true;
    };
    if (!Titel.isEmpty())
        Dienste.Titel = [Titel] { return Titel; };
    TDruckSchleife Schleife(Dienste);
    Schleife.PrintLayout(daSeriendruck);
    return {Schleife.BlattNr(), std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count()};
}

// Prints the layout once per iteration of State; the sheets of the last print and the wall seconds
// of all.
std::pair<int32_t, double> PrintRuns(benchmark::State& State, int32_t N, const QString& Titel = {})
{
    int32_t Seiten = 0;
    double Wand = 0;
    for (auto _ : State) {
        const auto [Blatt, Sekunden] = PrintOnce(N, Titel);
        Seiten = Blatt;
        Wand += Sekunden;
    }
    return {Seiten, Wand};
}

// QOR_BENCH_PDF=file keeps the last PDF for looking at its pages.
void KeepPdf(const QString& Pdf)
{
    if (const QString Kopie = qEnvironmentVariable("QOR_BENCH_PDF"); !Kopie.isEmpty()) {
        QFile::remove(Kopie);
        QFile::copy(Pdf, Kopie);
    }
}

// A6 labels, 2 x 2 to the A4 sheet.
void UseA6Labels(bench::TSheet3x8& Sheet)
{
    TEtikettenInfo& E = *Sheet.Blatt.FEtikett1;
    E.FBreite = 1050;
    E.FHoehe = 1480;
    E.FSpalten = 2;
    E.FReihen = 2;
    E.FRandOben = 5;
    Sheet.Layout->SetEtikett(true);
}

// The sheet gone, the printer and the data source disconnected.
void EndPrint(std::unique_ptr<bench::TSheet3x8>& Sheet, TQorSeriendruckInfo& SD)
{
    Sheet.reset();
    SetGlobalDrucker(nullptr);
    GlobalPrinter()->SetBackend(nullptr);
    SD.Trennen();
}

void BM_PrintSerial(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    const bool MitStrichcode = State.range(2) != 0;
    const int32_t Blaetter = (N + 23) / 24;
    InitializeGdiPStuff();
    QTemporaryDir Dir;
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    QString Pdf;
    auto Sheet = SheetForPrint(State, SD, Dir, N, Pdf);
    if (!Sheet)
        return;
    TLayoutBereich* Bereich = Sheet->Bereich();
    const struct
    {
        const char* Text;
        float X, Y, W, H, Pt;
        bool Bold;
    } Texte[] = {{"»name«", 30, 20, 640, 60, 11, true}, {"»city«", 30, 80, 640, 50, 9, false}};
    const bool Formatiert = State.range(1) != 0;
    for (const auto& T : Texte) {
        TFeldBasis* Feld = nullptr;
        if (Formatiert) {
            auto* V = new TFeldVarText();
            V->SetBereich(Bereich);
            V->SetPosX(T.X);
            V->SetPosY(T.Y);
            V->SetWidth(T.W);
            V->SetHeight(T.H);
            TFontInfo Font(QStringLiteral("Arial"), T.Pt, 0xFF000000);
            Font.SetBold(T.Bold);
            V->SetTextFont(Font);
            V->VarText()->SetText(QString::fromUtf8(T.Text), btjustLeft);
            Feld = V;
        } else {
            auto* B = new TBenchText(QString::fromUtf8(T.Text), T.Pt, T.Bold);
            B->FBereich = Bereich;
            B->FPosX = T.X;
            B->FPosY = T.Y;
            B->FWidth = T.W;
            B->FHeight = T.H;
            B->UpdateRect();
            Feld = B;
        }
        Doc.Felder.Add(Feld);
        Sheet->AddFeld(Feld);
    }
    if (MitStrichcode) {
        auto* Ean = new TFeldStrichcode(Bereich, nullptr, 30, 140);
        Ean->SetWidth(400);
        Ean->SetHeight(210);
        Ean->SetText(QStringLiteral("»ean«"));
        Ean->UpdateRect();
        Doc.Felder.Add(Ean);
        Sheet->AddFeld(Ean);
    }

    TDruckEinstellungen& D = TQorDocument::Current().DruckEinstellungen();
    D.DruckKopien = 1;
    D.ErsterSatz = 0;
    D.LetzterSatz = N - 1;
    D.DruckAnzahl = N;
    int32_t Seiten = 0;
    double Wand = 0, Cpu = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        const std::clock_t CpuStart = std::clock();
        D.Zaehler[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, 1, false};
        TDruckDienste Dienste;
        Dienste.DruckStart = [](TEtikettenBlatt*, int32_t& Start) {
            Start = 0;
            return true;
        };
        TDruckSchleife Schleife(Dienste);
        Schleife.PrintLayout(daSeriendruck);
        Seiten = Schleife.BlattNr();
        Wand += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Cpu += double(std::clock() - CpuStart) / CLOCKS_PER_SEC;
        if (D.Zaehler[0].AktWert != N + 1) {
            State.SkipWithError("wrong final counter");
            break;
        }
    }
    if (Seiten != Blaetter)
        State.SkipWithError("wrong page count");
    // the smoke run (QOR_BENCH_SMOKE) reads every record's name back from the text layer; timed
    // runs leave pdftotext out of the whole process
    if (qEnvironmentVariableIsSet("QOR_BENCH_SMOKE") && NamesFound(Pdf, N) != N)
        State.SkipWithError("names missing from the text layer");
    State.SetItemsProcessed(State.iterations() * N);
    State.counters["labels/s"] = benchmark::Counter(double(N), benchmark::Counter::kIsIterationInvariantRate);
    State.counters["sheets"] = Seiten;
    State.counters["pdf_bytes"] = double(QFileInfo(Pdf).size());
    // QOR_BENCH_OPS=1 counts the page operators' bytes: inflating the file is not part of the print
    // and stays out of the whole process's time unless asked for
    if (qEnvironmentVariableIsSet("QOR_BENCH_OPS"))
        State.counters["ops_bytes/page"] = Seiten > 0 ? PageOperatorBytes(Pdf) / Seiten : 0;
    KeepPdf(Pdf);
    State.counters["wall_s"] = Wand / double(State.iterations());
    State.counters["cpu_s"] = Cpu / double(State.iterations());
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    State.counters["peak_MiB"] = double(Usage.ru_maxrss) / 1024.0;
    // fixed cost and cost per label come from whole processes of 1,000 and 10,000 labels
    State.SetLabel(N == 1000 && MitStrichcode && !Formatiert
                       ? "target: loop (wall_s) <= 0.045 s, whole process <= 0.1 s, <= 60 us/label, <= 45 KB/page"
                   : N <= 1000 ? "target: whole process <= 0.1 s, fixed <= 30 ms, <= 60 us/label, <= 45 KB/page"
                             : "target: <= 60 us/label, <= 45 KB/page, peak <= 100 MiB at 100,000");

    EndPrint(Sheet, SD);
    FinalizeGdiPStuff();
}

// 24 labels are one sheet: that run's time is nearly all its fixed cost
BENCHMARK(BM_PrintSerial)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}})
    ->Args({24, 0, 1})
    ->Args({100000, 0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The kinds of the layout a newcomer builds, on A6 labels, 2 x 2 to an A4 sheet: formatted texts of
// »name« and »city«, a plain text, an EAN-13 of »ean«, a QR code of »name«, a picture, a star form,
// a table, a hazard label, a nutrition table, a line and a frame around it all. The codes lie where
// NewcomerEan and NewcomerQr say. Gives the nutrition table.
TFeldNWKTabelle* AddNewcomerFields(TFakeLayerDocument& Doc, const bench::TSheet3x8& Sheet, const QString& Bild)
{
    TLayoutBereich* Bereich = Sheet.Bereich();
    const auto Platz = [&](TFeldBasis* F, float X, float Y, float W, float H) {
        PlaceField(Doc, Sheet, F, X, Y, W, H);
    };
    AddName(Doc, Sheet, 50, 40, 700, 70);
    auto* Ort = new TFeldVarText();
    Ort->SetBereich(Bereich);
    Ort->SetTextFont(TFontInfo(QStringLiteral("Arial"), 9, 0xFF000000));
    Ort->VarText()->SetText(QStringLiteral("»city«"), btjustLeft);
    Platz(Ort, 50, 105, 700, 45);
    auto* Schlicht = new TFeldText(Bereich, nullptr, 50, 150);
    Schlicht->SetText(QStringLiteral("Frisch aus der Region"));
    Platz(Schlicht, 50, 150, 700, 60);
    auto* Ean = new TFeldStrichcode(Bereich, nullptr, 50, 220);
    Ean->SetText(QStringLiteral("»ean«"));
    Platz(Ean, 50, 220, 400, 210);
    auto* Qr = new TFeld2DBarcode(Bereich, nullptr, 500, 220);
    Qr->SetText(QStringLiteral("»name«"));
    Platz(Qr, 500, 220, 220, 220);
    auto* Foto = new TFeldBild(Bereich, nullptr, 800, 40);
    Foto->LoadFromFile(Bild);
    Platz(Foto, 800, 40, 200, 150);
    auto* Stern = new TFeldForm(Bereich, nullptr, 800, 230);
    Stern->RahmenForm()->SetForm(ftStern);
    Platz(Stern, 800, 230, 200, 200);
    auto* Tabelle = new TQor_FeldTabelle(Bereich, nullptr, 50, 470);
    Tabelle->SetAnzZeilen(2);
    Tabelle->SetZelle(0, 0, QStringLiteral("Sorte"));
    Tabelle->SetZelle(0, 1, QStringLiteral("Klasse I"));
    Platz(Tabelle, 50, 470, 420, 200);
    auto* Gefahr = new TFeldCLP_GHS(Bereich, nullptr, 500, 470);
    Gefahr->FTyp = cgtAufteilungA;
    Gefahr->FSignalwort = cgs_Gefahr;
    Gefahr->FProduktname = QStringLiteral("Reiniger");
    Gefahr->FHSaetze = QStringLiteral("[H225]");
    Gefahr->SelectSymbol(GHSSymbole->FindSymbol(2));
    Platz(Gefahr, 500, 460, 500, 285);
    auto* Naehrwerte = new TFeldNWKTabelle(Bereich, nullptr, 30, 750);
    Platz(Naehrwerte, 30, 750, 990, 690);
    auto* Linie = new TFeldLinie(Bereich, nullptr, 50, 1448);
    Linie->SetDicke(5);
    Platz(Linie, 50, 1448, 950, 10);
    Platz(new TFeldRahmen(Bereich, nullptr, 20, 20), 20, 20, 1010, 1445);
    return Naehrwerte;
}

// Where the newcomer's codes lie on its label, in tenths of a millimetre, with a quiet zone.
const TGPRectF NewcomerEan{20, 200, 460, 250};
const TGPRectF NewcomerQr{470, 190, 280, 280};

// The codes of the first and the last sheet of Pdf read back from pictures at 254 dpi: the right
// ones of the N records, and those read.
std::pair<int32_t, int32_t> CodesRead(const QString& Pdf, const TQorLayout& Layout, int32_t N, const QTemporaryDir& Dir)
{
    const std::vector<TDruckPosition> Positionen = DruckPositionen(Layout, 1);
    const int32_t JeBlatt = int32_t(Positionen.size());
    const int32_t Blaetter = (N + JeBlatt - 1) / JeBlatt;
    int32_t Richtig = 0, Gelesen = 0;
    for (const int32_t Blatt : {1, Blaetter}) {
        const QString Base = Dir.filePath(QStringLiteral("blatt%1").arg(Blatt));
        QProcess P;
        P.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("254"),
                                             QStringLiteral("-f"), QString::number(Blatt), QStringLiteral("-l"),
                                             QString::number(Blatt), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                             Pdf, Base});
        if (!P.waitForFinished(120000))
            continue;
        const QImage Seite(Base + QStringLiteral(".png"));
        for (const TDruckPosition& Pos : Positionen) {
            const int32_t Satz = (Blatt - 1) * JeBlatt + Pos.Nummer;
            if (Satz >= N || Seite.isNull())
                continue;
            const auto Lies = [&](const TGPRectF& R) {
                return BarcodeTest::Decode(Seite.copy(QRectF(Pos.Rect.X + R.X, Pos.Rect.Y + R.Y, R.Width, R.Height).toRect()))
                    .Text;
            };
            const std::string Strich = Lies(NewcomerEan), Quadrat = Lies(NewcomerQr);
            Gelesen += (Strich.empty() ? 0 : 1) + (Quadrat.empty() ? 0 : 1);
            Richtig += (Strich == RecordEan(Satz).toStdString() ? 1 : 0) +
                       (Quadrat == QStringLiteral("Müller %1").arg(Satz).toStdString() ? 1 : 0);
        }
        if (Blaetter == 1)
            break;
    }
    return {Richtig, Gelesen};
}

// The text outlines one drawing of Feld on a bitmap builds. The page takes the table's texts as
// text: a print builds outlines only for the bitmaps that measure the field (twice at most), however
// many labels it prints.
int64_t OutlinesOfOneDrawing(TFeldNWKTabelle& Feld)
{
    TGPBitmap Bild(32, 32, PixelFormat32bppARGB);
    const int64_t Vorher = TNWKTextPfad::UmrisseGebaut();
    {
        TMyGraphics G(&Bild);
        Feld.DrawTabelle(&G, TGPRectF{0, 0, Feld.Width(), Feld.Height()});
    }
    return TNWKTextPfad::UmrisseGebaut() - Vorher;
}

// The form objects of the file.
int32_t FormObjects(const QString& Pdf)
{
    QFile F(Pdf);
    return F.open(QIODevice::ReadOnly) ? int32_t(F.readAll().count("/Subtype /Form")) : 0;
}

void BM_PrintNewcomer(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    const int32_t Blaetter = (N + 3) / 4;
    InitializeGdiPStuff();
    InitializeNWKInfos();
    CreateGHSSymbole();
    NWKInfos->SetDefault();
    for (const auto& [Art, Menge] :
         {std::pair{nwkEnergie, 1500.0}, {nwkFett, 12.0}, {nwkKohlenhydrate, 50.0}, {nwkEiweiss, 8.0}})
        NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
    QTemporaryDir Dir;
    const QString Bild = Dir.filePath(QStringLiteral("bild.png"));
    {
        QImage Foto(400, 300, QImage::Format_RGB32);
        for (int Y = 0; Y < Foto.height(); ++Y)
            for (int X = 0; X < Foto.width(); ++X)
                Foto.setPixel(X, Y, qRgb(X * 255 / 400, Y * 255 / 300, 128));
        Foto.save(Bild);
    }
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    QString Pdf;
    auto Sheet = SheetForPrint(State, SD, Dir, N, Pdf);
    if (!Sheet)
        return;
    UseA6Labels(*Sheet);
    TFeldNWKTabelle* Naehrwerte = AddNewcomerFields(Doc, *Sheet, Bild);
    const int64_t UmrisseJeZeichnung = OutlinesOfOneDrawing(*Naehrwerte);

    const int64_t UmrisseVorher = TNWKTextPfad::UmrisseGebaut();
    const auto [Seiten, Wand] = PrintRuns(State, N);
    const int64_t Umrisse = TNWKTextPfad::UmrisseGebaut() - UmrisseVorher;
    if (Seiten != Blaetter)
        State.SkipWithError("wrong page count");
    // every record's name in the text layer, the codes of the first and the last sheet read back
    const int32_t Namen = NamesFound(Pdf, N);
    const int32_t Erwartet = 2 * (std::min(N, 4) + (Blaetter > 1 ? N - (Blaetter - 1) * 4 : 0));
    const auto [Codes, Gelesen] = CodesRead(Pdf, *Sheet->Layout, N, Dir);
    State.SetItemsProcessed(State.iterations() * N);
    State.counters["labels/s"] = benchmark::Counter(double(N), benchmark::Counter::kIsIterationInvariantRate);
    State.counters["sheets"] = Seiten;
    State.counters["pdf_bytes"] = double(QFileInfo(Pdf).size());
    State.counters["bytes/page"] = Seiten > 0 ? double(QFileInfo(Pdf).size()) / Seiten : 0;
    State.counters["names_found"] = Namen;
    State.counters["codes_right"] = Codes;
    State.counters["codes_read"] = Gelesen;
    State.counters["forms"] = FormObjects(Pdf);
    State.counters["nwk_outlines"] = double(Umrisse);
    State.counters["wall_s"] = Wand / double(State.iterations());
    KeepPdf(Pdf);
    State.SetLabel("target at 1,000: loop (wall_s) <= 0.25 s, <= 25 KB/page");
    if (Namen != N)
        State.SkipWithError("names missing from the text layer");
    else if (Codes != Erwartet)
        State.SkipWithError("codes of the first or the last sheet wrong or unread");
    else if (Umrisse > 2 * UmrisseJeZeichnung)
        State.SkipWithError("the nutrition table built text outlines for each label");

    EndPrint(Sheet, SD);
    FinalizeNWKInfos();
    FinalizeGdiPStuff();
}

BENCHMARK(BM_PrintNewcomer)->Arg(30)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Three fills of 99 x 60 mm: a hatch, a texture and, over parts of both, a translucent gradient.
class TBenchFills : public TProbeFeld
{
public:
    explicit TBenchFills(TGPTexture& Texture) : FTexture(Texture) {}
    void Paint(TMyGraphics* Graphics) override
    {
        const float X = FWinRect.X, Y = FWinRect.Y;
        TFillHatch(HatchStyleDiagonalCross, 0xFF006000, 0xFFFFFFE0).Fill(Graphics, TGPRectF{X, Y, 990, 600});
        FTexture.Fill(Graphics, TGPRectF{X, Y + 640, 990, 600}, false);
        TFillBlending(bfHorz, 0xE0C00000, 0x200000C0).Fill(Graphics, TGPRectF{X, Y + 320, 990, 600});
    }

private:
    TGPTexture& FTexture;
};

void BM_PrintFills(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    const int32_t Blaetter = (N + 3) / 4;
    InitializeGdiPStuff();
    QTemporaryDir Dir;
    const QString Muster = Dir.filePath(QStringLiteral("muster.png"));
    {
        QImage Kachel(64, 64, QImage::Format_RGB32);
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 64; ++X)
                Kachel.setPixel(X, Y, qRgb(150 + (X * 7 + Y * 3) % 90, 110 + (X * Y) % 60, 60 + (X ^ Y) % 40));
        Kachel.save(Muster);
    }
    TGPTexture Textur(Muster);
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    QString Pdf;
    auto Sheet = SheetForPrint(State, SD, Dir, N, Pdf);
    if (!Sheet)
        return;
    UseA6Labels(*Sheet);
    auto* Fuellungen = new TBenchFills(Textur);
    Fuellungen->FBereich = Sheet->Bereich();
    Fuellungen->FPosX = 30;
    Fuellungen->FPosY = 30;
    Fuellungen->FWidth = 990;
    Fuellungen->FHeight = 1240;
    Fuellungen->UpdateRect();
    Doc.Felder.Add(Fuellungen);
    Sheet->AddFeld(Fuellungen);
    AddName(Doc, *Sheet, 30, 1300, 990, 120);

    const auto [Seiten, Wand] = PrintRuns(State, N, QStringLiteral("Füllungen"));
    const double Bytes = double(QFileInfo(Pdf).size());
    const int32_t Namen = NamesFound(Pdf, N);
    QFile F(Pdf);
    const QByteArray Daten = F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    // the hatch's and the texture's tiles are the file's only pictures
    const qsizetype Bilder = Daten.count("/Subtype /Image");
    if (Seiten != Blaetter)
        State.SkipWithError("wrong page count");
    else if (Namen != N)
        State.SkipWithError("names missing from the text layer");
    else if (Bilder > 2 || !Daten.contains("/PatternType 1") || !Daten.contains("/ShadingType 2"))
        State.SkipWithError("a fill is no pattern or shading");
    State.SetItemsProcessed(State.iterations() * N);
    State.counters["sheets"] = Seiten;
    State.counters["pdf_bytes"] = Bytes;
    State.counters["KB/page"] = Seiten > 0 ? Bytes / 1024 / Seiten : 0;
    State.counters["ms/label"] = Wand / double(State.iterations()) * 1000 / N;
    State.counters["wall_s"] = Wand / double(State.iterations());
    State.counters["names_found"] = Namen;
    KeepPdf(Pdf);
    State.SetLabel("target: <= 25 KB/page, <= 0.5 ms/label");

    EndPrint(Sheet, SD);
    FinalizeGdiPStuff();
}

BENCHMARK(BM_PrintFills)->Arg(30)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A photo of soft light and fine grain, 1600 x 1200, as a JPEG file in Dir.
QString WritePhoto(const QTemporaryDir& Dir)
{
    const QString Foto = Dir.filePath(QStringLiteral("foto.jpg"));
    {
        QImage Bild(1600, 1200, QImage::Format_RGB32);
        uint32_t Zufall = 12345;
        for (int Y = 0; Y < Bild.height(); ++Y) {
            auto* Zeile = reinterpret_cast<QRgb*>(Bild.scanLine(Y));
            for (int X = 0; X < Bild.width(); ++X) {
                Zufall = Zufall * 1103515245u + 12345u;
                const int Korn = int(Zufall >> 27) - 16;
                const auto Kanal = [&](int V) { return std::clamp(V + Korn, 0, 255); };
                Zeile[X] = qRgb(Kanal(90 + X * 120 / 1600 + (Y / 40 % 2) * 20), Kanal(140 + Y * 80 / 1200),
                                Kanal(60 + ((X / 50 + Y / 50) % 3) * 30));
            }
        }
        Bild.save(Foto, "JPG", 85);
    }
    return Foto;
}

void BM_PrintPhoto(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    InitializeGdiPStuff();
    QTemporaryDir Dir;
    const QString Foto = WritePhoto(Dir);
    const double FotoBytes = double(QFileInfo(Foto).size());
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    QString Pdf;
    auto Sheet = SheetForPrint(State, SD, Dir, N, Pdf);
    if (!Sheet)
        return;
    auto* Bild = new TFeldBild(Sheet->Bereich(), nullptr, 380, 20);
    Bild->LoadFromFile(Foto);
    PlaceField(Doc, *Sheet, Bild, 380, 20, 300, 225);
    AddName(Doc, *Sheet, 20, 20, 350, 80);

    const auto [Seiten, Wand] = PrintRuns(State, N, QStringLiteral("Fotos"));
    const double Bytes = double(QFileInfo(Pdf).size());
    const int32_t Namen = NamesFound(Pdf, N);
    if (Seiten != (N + 23) / 24)
        State.SkipWithError("wrong page count");
    else if (Namen != N)
        State.SkipWithError("names missing from the text layer");
    State.counters["sheets"] = Seiten;
    State.counters["jpeg_bytes"] = FotoBytes;
    State.counters["pdf_bytes"] = Bytes;
    State.counters["over_jpeg_KB"] = (Bytes - FotoBytes) / 1024;
    State.counters["wall_s"] = Wand / double(State.iterations());
    State.counters["names_found"] = Namen;
    KeepPdf(Pdf);
    State.SetLabel("target: PDF bytes <= JPEG bytes + 300 KB");

    EndPrint(Sheet, SD);
    FinalizeGdiPStuff();
}

BENCHMARK(BM_PrintPhoto)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrintPhotoNutrition(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    InitializeGdiPStuff();
    InitializeNWKInfos();
    NWKInfos->SetDefault();
    QTemporaryDir Dir;
    const QString Foto = WritePhoto(Dir);
    const double FotoBytes = double(QFileInfo(Foto).size());
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    QString Pdf;
    auto Sheet = SheetForPrint(State, SD, Dir, N, Pdf);
    if (!Sheet)
        return;
    UseA6Labels(*Sheet);
    auto* Bild = new TFeldBild(Sheet->Bereich(), nullptr, 50, 150);
    Bild->LoadFromFile(Foto);
    PlaceField(Doc, *Sheet, Bild, 50, 150, 600, 450);
    auto* Naehrwerte = new TFeldNWKTabelle(Sheet->Bereich(), nullptr, 50, 650);
    PlaceField(Doc, *Sheet, Naehrwerte, 50, 650, 950, 780);
    AddName(Doc, *Sheet, 50, 40, 700, 80);
    const int64_t UmrisseJeZeichnung = OutlinesOfOneDrawing(*Naehrwerte);

    const int64_t UmrisseVorher = TNWKTextPfad::UmrisseGebaut();
    const auto [Seiten, Wand] = PrintRuns(State, N, QStringLiteral("Foto mit Nährwerten"));
    const int64_t Umrisse = TNWKTextPfad::UmrisseGebaut() - UmrisseVorher;
    const double Bytes = double(QFileInfo(Pdf).size());
    const int32_t Namen = NamesFound(Pdf, N);
    if (Seiten != (N + 3) / 4)
        State.SkipWithError("wrong page count");
    else if (Namen != N)
        State.SkipWithError("names missing from the text layer");
    else if (Umrisse > 2 * UmrisseJeZeichnung)
        State.SkipWithError("the nutrition table built text outlines for each label");
    State.counters["sheets"] = Seiten;
    State.counters["jpeg_bytes"] = FotoBytes;
    State.counters["pdf_bytes"] = Bytes;
    State.counters["over_jpeg_KB"] = (Bytes - FotoBytes) / 1024;
    State.counters["forms"] = FormObjects(Pdf);
    State.counters["nwk_outlines"] = double(Umrisse);
    State.counters["wall_s"] = Wand / double(State.iterations());
    State.counters["names_found"] = Namen;
    KeepPdf(Pdf);
    State.SetLabel("target: PDF bytes <= JPEG bytes + 300 KB");

    EndPrint(Sheet, SD);
    FinalizeNWKInfos();
    FinalizeGdiPStuff();
}

BENCHMARK(BM_PrintPhotoNutrition)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
