/*
 * Drives the system's printers through one QPrinter that lasts from one selection to the next,
 * translating between the numeric settings record and what Qt and the spooler understand.
 * Selecting a printer creates that QPrinter and loads the driver's trays and media into a table of
 * keywords and codes; the rest reads these two, so a selection has to come first. ApplyTo carries
 * settings into a printer and ReadFrom carries them back after the dialog. A document runs
 * BeginDocument, NewPage for each further page, then EndDocument, with the caller painting on the
 * backend's own QPrinter.
 */
#include "platform/print/QtPrinterBackend.h"

#include "platform/print/CupsChoices.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QStandardPaths>

#include <QtGui/QFontDatabase>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintEngine>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Sizes for which Qt knows no Windows code, and codes from 256 up, become CustomPaperCode; their
// lengths then describe the paper.
int16_t PaperCode(const QPageSize& size)
{
    const int id = size.windowsId();
    return id > 0 && id < CustomPaperCode ? int16_t(id) : CustomPaperCode;
}

// Rounds instead of truncating, because the product of a millimetre length and 10 can land just
// below the whole number: Letter's 215.9 mm has to give 2159, not 2158.
QSize TenthsOf(const QPageSize& size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return QSize(int(std::nearbyint(mm.width() * 10)), int(std::nearbyint(mm.height() * 10)));
}

// A known code decides alone and the lengths are ignored. A custom or unknown code uses the
// lengths, raised to at least 10 tenths: 1000 by 5 becomes 100 by 1 mm. Qt matches such a size
// loosely against its standard papers, so custom 2100 by 2970 comes back as A4.
QPageSize PageSizeOf(const TPrinterSettings& s)
{
    if (s.dmPaperSize != CustomPaperCode) {
        const QPageSize::PageSizeId id = QPageSize::id(s.dmPaperSize);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    return QPageSize(
        QSizeF(std::max<int16_t>(10, s.dmPaperWidth) / 10.0, std::max<int16_t>(10, s.dmPaperLength) / 10.0),
        QPageSize::Millimeter);
}

// One-sided printing and Qt's automatic mode both give 1, so automatic does not survive a round
// trip through the settings.
int16_t DuplexCode(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

QPrinter::DuplexMode DuplexMode(int16_t code)
{
    return code == 2   ? QPrinter::DuplexLongSide
           : code == 3 ? QPrinter::DuplexShortSide
                       : QPrinter::DuplexNone;
}

// Indexed by QPrinter::PaperSource, so the order has to follow that enum. The settings code is the
// index plus one: "Automatisch" stands at 6 and has code 7. The array's length is also the highest
// code ApplyTo accepts for a driver without slots.
const char* const SourceNames[] = {"Einziger Schacht", "Unterer Schacht",  "Mittlerer Schacht", "Manuell",
                                   "Umschlag",         "Umschlag manuell", "Automatisch",       "Traktor",
                                   "Kleinformat",      "Großformat",       "Großraumschacht",   "Kassette",
                                   "Formularschacht"};

// The engine property through which Qt's print support hands options to the spooler: a list
// of option names, each followed by its value.
const QPrintEngine::PrintEnginePropertyKey SpoolerOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Walks in steps of two so that a value spelled like an option name is not mistaken for one. A
// name without a value at the end is ignored. An empty result means the option is not set, or set
// to nothing.
QString SpoolerOption(const QPrinter& printer, const QString& name)
{
    const QStringList options = printer.printEngine()->property(SpoolerOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == name)
            return options[i + 1];
    return QString();
}

// The property holds the whole list, so it is read, changed and written back; setting the new pair
// alone would drop the other options. A name already present gets its value replaced, which keeps
// it from appearing twice.
void SetSpoolerOption(QPrinter& printer, const QString& name, const QString& value)
{
    QStringList options = printer.printEngine()->property(SpoolerOptions).toStringList();
    qsizetype i = 0;
    while (i + 1 < options.size() && options[i] != name)
        i += 2;
    if (i + 1 < options.size())
        options[i + 1] = value;
    else
        options << name << value;
    printer.printEngine()->setProperty(SpoolerOptions, options);
}

// Pairs a driver keyword with its fixed code. The codes start at 1, because CodeOf returns 0 for
// "not found", and stay below 256, where the counted codes begin.
struct TKnownCode
{
    const char* Keyword;
    int32_t Code;
};

// Driver keywords with a code of their own; the others count from 256 in driver order.
const TKnownCode KnownBins[] = {
    {"Upper", 1},         {"Top", 1},           {"OnlyOne", 1},    {"Lower", 2},      {"Bottom", 2},
    {"Middle", 3},        {"Manual", 4},        {"ManualFeed", 4}, {"Envelope", 5},   {"EnvManual", 6},
    {"Auto", 7},          {"AutoSelect", 7},    {"Tractor", 8},    {"SmallFormat", 9}, {"LargeFormat", 10},
    {"LargeCapacity", 11}, {"Cassette", 14},    {"FormSource", 15}};
const TKnownCode KnownMedia[] = {{"Plain", 1}, {"Standard", 1}, {"Transparency", 2}, {"Glossy", 3}};

// Builds the table that CodeOf and KeywordOf search, in driver order, and hands back the driver's
// default keyword through defaultKeyword. Keywords match the known ones regardless of case.
template <size_t N>
std::vector<TDriverChoice> DriverChoices(const QString& queue, const char* option, const TKnownCode (&known)[N],
                                         QString& defaultKeyword)
{
    const TCupsOption found = CupsOptionChoices(queue, option);
    defaultKeyword = found.Default;
    std::vector<TDriverChoice> result;
    for (size_t i = 0; i < found.Choices.size(); ++i) {
        int32_t code = int32_t(256 + i);
        for (const TKnownCode& k : known)
            if (found.Choices[i].Keyword.compare(QLatin1String(k.Keyword), Qt::CaseInsensitive) == 0)
                code = k.Code;
        // Codes have to be unique, or KeywordOf could reach only the first choice that carries
        // one. A later choice whose known code is taken goes back to its counted code: Upper, Top,
        // Tray3 get 1, 257 and 258.
        for (const TDriverChoice& taken : result)
            if (taken.Choice.Code == code)
                code = int32_t(256 + i);
        result.push_back({found.Choices[i].Keyword, {found.Choices[i].Text, code}});
    }
    return result;
}

// Returns 0 for a keyword not in the table. No choice carries that code, so callers can test the
// result as a condition.
int32_t CodeOf(const std::vector<TDriverChoice>& choices, const QString& keyword)
{
    for (const TDriverChoice& c : choices)
        if (c.Keyword == keyword)
            return c.Choice.Code;
    return 0;
}

// An empty result marks a code the driver does not have; ApplyTo then leaves the option alone and
// Validate falls back to a default.
QString KeywordOf(const std::vector<TDriverChoice>& choices, int32_t code)
{
    for (const TDriverChoice& c : choices)
        if (c.Choice.Code == code)
            return c.Keyword;
    return QString();
}

// Used on the backend's own printer and on the throwaway one in Metrics, so both see the same page
// for the same settings.
void ApplyTo(QPrinter& printer, const TPrinterSettings& s, const TDriverOptions& driver)
{
    printer.setPageSize(PageSizeOf(s));
    printer.setPageOrientation(s.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(std::max<int16_t>(1, s.dmCopies));
    printer.setCollateCopies(s.dmCollate != 0);
    printer.setDuplex(DuplexMode(s.dmDuplex));
    printer.setColorMode(s.dmColor == 1 ? QPrinter::GrayScale : QPrinter::Color);
    // Drivers that list slots are addressed by keyword through the spooler option. Without a list
    // the code is a QPrinter source plus one, so 7 selects source 6; codes outside the name table
    // leave the source as it is.
    if (!driver.Bins.empty()) {
        const QString slot = KeywordOf(driver.Bins, s.dmDefaultSource);
        if (!slot.isEmpty())
            SetSpoolerOption(printer, QStringLiteral("InputSlot"), slot);
    } else if (s.dmDefaultSource > 0 && s.dmDefaultSource <= int16_t(std::size(SourceNames)))
        printer.setPaperSource(QPrinter::PaperSource(s.dmDefaultSource - 1));
    const QString media = KeywordOf(driver.Media, int32_t(s.dmMediaType));
    if (!media.isEmpty())
        SetSpoolerOption(printer, QStringLiteral("MediaType"), media);
    // Zero or a negative value keeps the resolution the printer already has.
    if (s.dmPrintQuality > 0)
        printer.setResolution(s.dmPrintQuality);
}

// Works on a copy of the caller's settings, so what the printer gives no answer for keeps its old
// value: dmFields, dmScale, and a source or medium whose keyword is not in the driver's table.
// Numbers are capped to fit 16 bits; a count of 40000 copies becomes 32767 instead of wrapping to
// a negative one.
TPrinterSettings ReadFrom(const QPrinter& printer, TPrinterSettings s, const TDriverOptions& driver)
{
    const QPageLayout layout = printer.pageLayout();
    s.dmPaperSize = PaperCode(layout.pageSize());
    const QSize tenths = TenthsOf(layout.pageSize());
    s.dmPaperWidth = int16_t(std::min(tenths.width(), 32767));
    s.dmPaperLength = int16_t(std::min(tenths.height(), 32767));
    s.dmOrientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    s.dmCopies = int16_t(std::clamp(printer.copyCount(), 1, 32767));
    s.dmCollate = printer.collateCopies() ? 1 : 0;
    s.dmDuplex = DuplexCode(printer.duplex());
    s.dmColor = printer.colorMode() == QPrinter::Color ? 2 : 1;
    if (driver.Bins.empty())
        s.dmDefaultSource = int16_t(printer.paperSource() + 1);
    else if (const int32_t code = CodeOf(driver.Bins, SpoolerOption(printer, QStringLiteral("InputSlot"))))
        s.dmDefaultSource = int16_t(code);
    if (const int32_t code = CodeOf(driver.Media, SpoolerOption(printer, QStringLiteral("MediaType"))))
        s.dmMediaType = uint32_t(code);
    s.dmPrintQuality = int16_t(std::min(printer.resolution(), 32767));
    return s;
}

} // namespace

// The list is taken once here. Indices used throughout the class refer to it, so printers
// installed later do not appear and indices stay stable.
TQtPrinterBackend::TQtPrinterBackend() : FPrinters(QPrinterInfo::availablePrinters()) {}

TQtPrinterBackend::~TQtPrinterBackend() = default;

QStringList TQtPrinterBackend::PrinterNames() const
{
    QStringList names;
    for (const QPrinterInfo& info : FPrinters)
        names << info.printerName();
    return names;
}

// Compares names against the stored list; a default printer that is not in it gives -1, as does
// having none.
int32_t TQtPrinterBackend::DefaultPrinter() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    for (int32_t i = 0; i < int32_t(FPrinters.size()); ++i)
        if (FPrinters[i].printerName() == name)
            return i;
    return -1;
}

// Replaces the QPrinter, which ends the life of any device BeginDocument handed out earlier; do
// not select while a document is being painted. FSelected and FPrinter are set together, so a
// non-null FPrinter implies a valid index.
bool TQtPrinterBackend::SelectPrinter(int32_t index)
{
    if (index < 0 || index >= int32_t(FPrinters.size()) || FPrinters[index].isNull())
        return false;
    FSelected = index;
    FPrinter = std::make_unique<QPrinter>(FPrinters[index], QPrinter::HighResolution);
    const QString queue = FPrinters[index].printerName();
    // Cleared first so that nothing of the previous printer's driver remains.
    FDriver = TDriverOptions();
    FDriver.Bins = DriverChoices(queue, "InputSlot", KnownBins, FDriver.DefaultBin);
    FDriver.Media = DriverChoices(queue, "MediaType", KnownMedia, FDriver.DefaultMedia);
    return FPrinter->isValid();
}

// Fields not set here keep the defaults of the record, such as portrait and one copy.
std::optional<TPrinterSettings> TQtPrinterBackend::DefaultSettings() const
{
    if (FSelected < 0 || !FPrinter || !FPrinter->isValid())
        return std::nullopt;
    const QPrinterInfo& info = FPrinters[FSelected];
    TPrinterSettings s;
    s.dmFields = dmfOrientation | dmfPaperSize | dmfPaperLength | dmfPaperWidth | dmfCopies | dmfCollate |
                 dmfColor | dmfDuplex | dmfDefaultSource | dmfPrintQuality;
    // A printer that reports no valid default size is taken to use A4.
    const QPageSize page =
        info.defaultPageSize().isValid() ? info.defaultPageSize() : QPageSize(QPageSize::A4);
    s.dmPaperSize = PaperCode(page);
    const QSize tenths = TenthsOf(page);
    s.dmPaperWidth = int16_t(tenths.width());
    s.dmPaperLength = int16_t(tenths.height());
    s.dmDuplex = DuplexCode(info.defaultDuplexMode());
    s.dmColor = info.defaultColorMode() == QPrinter::GrayScale ? 1 : 2;
    if (FDriver.Bins.empty())
        s.dmDefaultSource = int16_t(FPrinter->paperSource() + 1);
    else {
        // A default keyword missing from the list gives code 0; the first slot is used then. Media
        // below follow the same rule.
        const int32_t code = CodeOf(FDriver.Bins, FDriver.DefaultBin);
        s.dmDefaultSource = int16_t(code ? code : FDriver.Bins.front().Choice.Code);
    }
    if (!FDriver.Media.empty()) {
        // Media type is announced only when the driver lists some, unlike the fields above.
        s.dmFields |= dmfMediaType;
        const int32_t code = CodeOf(FDriver.Media, FDriver.DefaultMedia);
        s.dmMediaType = uint32_t(code ? code : FDriver.Media.front().Choice.Code);
    }
    s.dmPrintQuality = int16_t(FPrinter->resolution());
    return s;
}

// Without a selected printer there is nothing to check against and the settings come back
// unchanged. Scale, colour, collation and print quality pass through as given.
TPrinterSettings TQtPrinterBackend::Validate(const TPrinterSettings& settings) const
{
    TPrinterSettings s = settings;
    if (FSelected < 0)
        return s;
    const QPrinterInfo& info = FPrinters[FSelected];
    // Going through Qt's page size and back normalises the code: an unknown code becomes custom,
    // or a standard paper if its lengths match one. For standard papers the lengths are then
    // overwritten so that code and size agree; custom papers keep the caller's.
    const QPageSize page = PageSizeOf(s);
    s.dmPaperSize = PaperCode(page);
    if (s.dmPaperSize != CustomPaperCode) {
        const QSize tenths = TenthsOf(page);
        s.dmPaperWidth = int16_t(tenths.width());
        s.dmPaperLength = int16_t(tenths.height());
    }
    if (s.dmOrientation != 2)
        s.dmOrientation = 1;
    s.dmCopies = std::max<int16_t>(1, s.dmCopies);
    if (!info.supportedDuplexModes().contains(DuplexMode(s.dmDuplex)))
        s.dmDuplex = 1;
    // Sources and media the driver does not know fall back to its defaults.
    if (!FDriver.Bins.empty() && KeywordOf(FDriver.Bins, s.dmDefaultSource).isEmpty()) {
        const int32_t code = CodeOf(FDriver.Bins, FDriver.DefaultBin);
        s.dmDefaultSource = int16_t(code ? code : FDriver.Bins.front().Choice.Code);
    }
    if (!FDriver.Media.empty() && KeywordOf(FDriver.Media, int32_t(s.dmMediaType)).isEmpty()) {
        const int32_t code = CodeOf(FDriver.Media, FDriver.DefaultMedia);
        s.dmMediaType = uint32_t(code ? code : FDriver.Media.front().Choice.Code);
    }
    return s;
}

// Several entries can carry code 256; name and lengths tell them apart.
std::vector<TBackendPaper> TQtPrinterBackend::Papers() const
{
    std::vector<TBackendPaper> papers;
    if (FSelected < 0)
        return papers;
    for (const QPageSize& size : FPrinters[FSelected].supportedPageSizes()) {
        const QSize tenths = TenthsOf(size);
        papers.push_back({uint16_t(PaperCode(size)), size.name(), tenths.width(), tenths.height()});
    }
    return papers;
}

std::vector<TBackendChoice> TQtPrinterBackend::Bins() const
{
    std::vector<TBackendChoice> bins;
    if (!FPrinter)
        return bins;
    for (const TDriverChoice& c : FDriver.Bins)
        bins.push_back(c.Choice);
    if (!bins.empty())
        return bins;
    // A driver that names no slots: the current source stands for them.
    const QPrinter::PaperSource source = FPrinter->paperSource();
    // Qt has source values beyond the name table, and those yield an empty list. The code is the
    // index plus one, which ApplyTo turns back into the same source.
    if (source >= 0 && source < int(std::size(SourceNames)))
        bins.push_back({QString::fromUtf8(SourceNames[source]), int32_t(source) + 1});
    return bins;
}

std::vector<TBackendChoice> TQtPrinterBackend::MediaTypes() const
{
    std::vector<TBackendChoice> media;
    for (const TDriverChoice& c : FDriver.Media)
        media.push_back(c.Choice);
    return media;
}

// The same for each printer; the driver is not asked.
int32_t TQtPrinterBackend::LandscapeRotation() const
{
    return 90;
}

TDeviceMetrics TQtPrinterBackend::Metrics(const TPrinterSettings& settings) const
{
    TDeviceMetrics m;
    m.Technology = 2;
    if (!FPrinter)
        return m;
    // Settings are tried on a separate QPrinter, so asking for metrics leaves the backend's
    // printer and a running document untouched.
    QPrinter probe(FPrinters[FSelected], QPrinter::HighResolution);
    ApplyTo(probe, settings, FDriver);
    // Read back after ApplyTo, since the printer may settle on another resolution than the one
    // requested; both rectangles below are computed with it.
    const int dpi = probe.resolution();
    m.DpiX = m.DpiY = dpi;
    const QPageLayout layout = probe.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    m.Physical = full.size();
    m.Printable = paint;
    m.BitsPerPixel = probe.colorMode() == QPrinter::Color ? 24 : 1;
    m.NumColors = probe.colorMode() == QPrinter::Color ? -1 : 2;
    return m;
}

QStringList TQtPrinterBackend::Fonts() const
{
    return QFontDatabase::families();
}

// Settings go in before the caller opens its painter, as a resolution set later may have no
// effect. The job itself starts with that painter. The returned device stays owned by the backend.
QPaintDevice* TQtPrinterBackend::BeginDocument(const QString& title, const TPrinterSettings& settings)
{
    if (!FPrinter)
        return nullptr;
    ApplyTo(*FPrinter, settings, FDriver);
    // Puts the painter's origin at the corner of the printable area instead of the sheet's.
    FPrinter->setFullPage(false);
    FPrinter->setDocName(title);
    FAborted = false;
    return FPrinter.get();
}

// Hands back the same device, so the caller's painter can simply go on.
QPaintDevice* TQtPrinterBackend::NewPage()
{
    return FPrinter && FPrinter->newPage() ? FPrinter.get() : nullptr;
}

// Reports the outcome and clears the abort mark, so one abort fails one document only.
bool TQtPrinterBackend::EndDocument()
{
    const bool ok = FPrinter && !FAborted && FPrinter->printerState() != QPrinter::Error;
    FAborted = false;
    return ok;
}

void TQtPrinterBackend::AbortDocument()
{
    if (!FPrinter)
        return;
    FPrinter->abort();
    // Remembered separately because an aborted QPrinter reports the state Aborted, not Error, and
    // EndDocument tests for Error.
    FAborted = true;
}

// The requested printer is selected and given the settings first, so the dialog opens showing
// them. Refusal or cancelling returns before index and settings are written.
bool TQtPrinterBackend::SetupDialog(QWidget* parent, int32_t& index, TPrinterSettings& settings)
{
    if (index != FSelected && !SelectPrinter(index))
        return false;
    if (!FPrinter)
        return false;
    ApplyTo(*FPrinter, settings, FDriver);
    QPrintDialog dialog(FPrinter.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The user may have switched printers in the dialog. QPrinter gives only the name, so the
    // index is looked up by it; without a match index and FSelected stay as they were.
    const QString name = FPrinter->printerName();
    for (int32_t i = 0; i < int32_t(FPrinters.size()); ++i)
        if (FPrinters[i].printerName() == name) {
            index = i;
            FSelected = i;
        }
    settings = ReadFrom(*FPrinter, settings, FDriver);
    return true;
}

// The wrapper takes ownership of the Qt backend and is given the user's documents folder as a
// path.
std::unique_ptr<TPrinterBackend> MakeSystemPrinterBackend()
{
    return std::make_unique<TSystemPrinters>(std::make_unique<TQtPrinterBackend>(),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
