/*
 * Joins the print queues and the PDF printer into one numbered list and passes each call on to the
 * backend behind the selected index. SelectPrinter sets that index, Current turns it into a
 * backend, and until then the calls return empty or neutral values. BeginDocument does more than
 * pass on: for the PDF printer it first gets a file name through the process-wide asker, and a
 * document without one does not start and is marked as cancelled.
 */
#include "platform/print/SystemPrinters.h"

#include "platform/print/PdfFilePrinter.h"

#include <QtCore/QDir>

namespace {

// Created on first use, so the asker can be set or read at any time, even while other static
// objects are still being built.
TPdfFileAsker& Asker()
{
    static TPdfFileAsker asker;
    return asker;
}

// A file name of the document title: no folder parts, never empty.
QString PdfBaseName(const QString& title)
{
    QString name = title.trimmed();
    // Separators would turn the title into a path, so "Jan/Feb" becomes "Jan_Feb.pdf"; control
    // characters are replaced in the same way.
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32)
            c = QLatin1Char('_');
    // Blank titles and the two directory names are no usable file names and get the fallback
    // "Etiketten.pdf".
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Etiketten");
    return name + QStringLiteral(".pdf");
}

} // namespace

const QString TSystemPrinters::PdfPrinterName = QStringLiteral("PDF-Datei");

void SetPdfFileAsker(TPdfFileAsker asker)
{
    Asker() = std::move(asker);
}

const TPdfFileAsker& PdfFileAsker()
{
    return Asker();
}

// The count reads the member FQueues, not the parameter, which has been moved from by then; this
// relies on FQueues being declared before FQueueCount. The PDF printer starts without a file name
// and gets one in BeginDocument.
TSystemPrinters::TSystemPrinters(std::unique_ptr<TPrinterBackend> Queues, QString DocumentsFolder)
    : FQueues(std::move(Queues)), FQueueCount(FQueues ? int32_t(FQueues->PrinterNames().size()) : 0),
      FPdf(std::make_unique<TPdfFilePrinter>(QString(), PdfPrinterName)),
      FDocuments(std::move(DocumentsFolder))
{}

// Defined here because the header only declares TPdfFilePrinter, and unique_ptr needs the complete
// type to delete it.
TSystemPrinters::~TSystemPrinters() = default;

int32_t TSystemPrinters::PdfIndex() const
{
    // The PDF printer follows the queues: with three of them at 0 to 2 it has index 3, and without
    // queues index 0.
    return FQueueCount;
}

TPrinterBackend* TSystemPrinters::Current() const
{
    if (FSelected < 0)
        return nullptr;
    // A selection other than the PDF printer lies below FQueueCount, which is above zero only when
    // FQueues exists.
    return PdfSelected() ? static_cast<TPrinterBackend*>(FPdf.get()) : FQueues.get();
}

QStringList TSystemPrinters::PrinterNames() const
{
    QStringList names = FQueues ? FQueues->PrinterNames() : QStringList();
    names << PdfPrinterName;
    return names;
}

int32_t TSystemPrinters::DefaultPrinter() const
{
    const int32_t queues = PdfIndex();
    const int32_t own = FQueues ? FQueues->DefaultPrinter() : -1;
    // The queues may name no default or one outside the counted range; then the first queue is
    // taken, and the PDF printer at index 0 when there is none.
    if (own >= 0 && own < queues)
        return own;
    return queues > 0 ? 0 : queues;
}

bool TSystemPrinters::SelectPrinter(int32_t index)
{
    const int32_t queues = PdfIndex();
    if (index < 0 || index > queues)
        return false;
    // The queue backend has to accept the index before it is stored, so a refusal keeps the
    // earlier selection. The PDF printer's index is accepted without asking any backend.
    if (index < queues && !FQueues->SelectPrinter(index))
        return false;
    FSelected = index;
    return true;
}

std::optional<TPrinterSettings> TSystemPrinters::DefaultSettings() const
{
    const TPrinterBackend* b = Current();
    return b ? b->DefaultSettings() : std::nullopt;
}

TPrinterSettings TSystemPrinters::Validate(const TPrinterSettings& settings) const
{
    const TPrinterBackend* b = Current();
    return b ? b->Validate(settings) : settings;
}

std::vector<TBackendPaper> TSystemPrinters::Papers() const
{
    const TPrinterBackend* b = Current();
    return b ? b->Papers() : std::vector<TBackendPaper>();
}

std::vector<TBackendChoice> TSystemPrinters::Bins() const
{
    const TPrinterBackend* b = Current();
    return b ? b->Bins() : std::vector<TBackendChoice>();
}

std::vector<TBackendChoice> TSystemPrinters::MediaTypes() const
{
    const TPrinterBackend* b = Current();
    return b ? b->MediaTypes() : std::vector<TBackendChoice>();
}

int32_t TSystemPrinters::LandscapeRotation() const
{
    const TPrinterBackend* b = Current();
    return b ? b->LandscapeRotation() : 90;
}

TDeviceMetrics TSystemPrinters::Metrics(const TPrinterSettings& settings) const
{
    const TPrinterBackend* b = Current();
    return b ? b->Metrics(settings) : TDeviceMetrics();
}

QStringList TSystemPrinters::Fonts() const
{
    // The PDF printer's fonts are given whichever printer is selected, and also before any
    // selection.
    return FPdf->Fonts();
}

QPaintDevice* TSystemPrinters::InfoDevice(const TPrinterSettings& settings)
{
    TPrinterBackend* b = Current();
    return b ? b->InfoDevice(settings) : nullptr;
}

QPaintDevice* TSystemPrinters::BeginDocument(const QString& title, const TPrinterSettings& settings)
{
    // Cleared first so that the flag speaks of this attempt only; a later refusal by the backend
    // leaves it false.
    FFileCancelled = false;
    TPrinterBackend* b = Current();
    if (!b)
        return nullptr;
    if (PdfSelected()) {
        QString folder = FDocuments.isEmpty() ? QDir::homePath() : FDocuments;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        QString fileName;
        // A missing asker, a cancelled question and an empty answer all count as cancelled. For
        // the title "Jan/Feb" and the folder "/srv/docs" the proposal is "/srv/docs/Jan_Feb.pdf".
        if (!Asker() || !Asker()(folder + PdfBaseName(title), fileName) || fileName.isEmpty()) {
            FFileCancelled = true;
            return nullptr;
        }
        // The test ignores case, so "Labels.PDF" is kept while "Labels" becomes "Labels.pdf".
        if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            fileName += QStringLiteral(".pdf");
        // Has to come before BeginDocument below, since b is this same PDF printer and its file
        // name is empty or that of the previous document until now.
        FPdf->SetFileName(fileName);
    }
    return b->BeginDocument(title, settings);
}

QPaintDevice* TSystemPrinters::NewPage()
{
    TPrinterBackend* b = Current();
    return b ? b->NewPage() : nullptr;
}

bool TSystemPrinters::EndDocument()
{
    TPrinterBackend* b = Current();
    return b && b->EndDocument();
}

void TSystemPrinters::AbortDocument()
{
    if (TPrinterBackend* b = Current())
        b->AbortDocument();
}

bool TSystemPrinters::SetupDialog(QWidget* parent, int32_t& index, TPrinterSettings& settings)
{
    // The file has nothing to set up; the queues' dialog chooses among the queues.
    if (!FQueues || index < 0 || index >= PdfIndex())
        return false;
    if (!FQueues->SetupDialog(parent, index, settings))
        return false;
    FSelected = index;
    return true;
}
