/*
 * Drives one selected printer through an exchangeable backend, from choosing the device to ending
 * the document. Selecting a printer loads its default settings, then the paper, bin and media
 * lists, then the measurements from which margins and page mapping are derived. One painter, FDC,
 * is shared with the canvas, and FState tells whether it is closed, open on an information device
 * or open on a document. Drawing through the canvas belongs between BeginDoc and EndDoc or Abort,
 * and settings can be changed only outside that span. The free functions at the end work on one
 * global printer and turn a missing device into an empty name, a false or a warning.
 */
#include "printing/PelPrinters.h"

#include "foundation/widgets/DataComboBox.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/print/QtPrinterBackend.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Texts carried by EPrinter. CheckPrinting chooses between the first two according to the state
// its caller demanded.
const QString MsgNotPrinting = QStringLiteral("Der Drucker druckt aktuell nicht");
const QString MsgIsPrinting = QStringLiteral("Druckvorgang läuft");
const QString MsgNotAvailable = QStringLiteral("Operation auf ausgewähltem Drucker nicht verfügbar");
const QString MsgInvalidPrinter = QStringLiteral("Ausgewählter Drucker ist ungültig");
const QString MsgIndexOutOfRange = QStringLiteral("Druckerindex außerhalb des zulässigen Bereichs");
const QString MsgNoDefaultPrinter = QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt");

struct TSheetEntry
{
    int32_t Width;
    int32_t Height;
    const char* Name;
};

// Indexed directly by TSheetSize, so the rows must stay in the order of the enum. Sizes are
// upright and in tenths of a millimetre: DIN A4, 210 x 297 mm, is 2100 x 2970.
const TSheetEntry SheetTable[] = {
    {0, 0, "unbekannt"},       {1480, 2100, "DIN A5"},     {2100, 2970, "DIN A4"},
    {2970, 4200, "DIN A3"},    {4200, 5940, "DIN A2"},     {5940, 8410, "DIN A1"},
    {8410, 11890, "DIN A0"},   {2150, 3050, "DIN R A4"},   {3050, 4300, "DIN R A3"},
    {4300, 6100, "DIN R A2"},  {6100, 8600, "DIN R A1"},   {8600, 12200, "DIN R A0"},
    {2250, 3200, "DIN SR A4"}, {3200, 4500, "DIN SR A3"},  {4500, 6400, "DIN SR A2"},
    {6400, 9000, "DIN SR A1"}, {9000, 12800, "DIN SR A0"}, {3050, 4570, "DIN A3+"},
};

// Shows the hourglass while the driver is asked.
class TWaitCursor
{
public:
    // Override cursors need a QGuiApplication. The flag remembers whether one was there, so the
    // destructor takes back only what was pushed. Qt stacks these cursors, so the nesting of
    // ReadMetrics inside ReadCapabilities is fine.
    TWaitCursor() : FOn(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (FOn)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor()
    {
        if (FOn)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and take away one set by somebody else.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool FOn;
};

} // namespace

QSize SheetSizeDimensions(TSheetSize Size)
{
    const TSheetEntry& e = SheetTable[Size];
    return QSize(e.Width, e.Height);
}

QString SheetSizeNameOf(TSheetSize Size)
{
    return QString::fromUtf8(SheetTable[Size].Name);
}

// Allows 2 tenths of a millimetre either way, so 2099 x 2971 is still DIN A4. Width and height are
// not exchanged: 2970 x 2100 matches no row and gives ssUnknown.
TSheetSize FindSheetSize(int32_t Width, int32_t Height)
{
    for (int s = ssDIN_A5; s <= ssDIN_A3P; ++s)
        if (std::abs(SheetTable[s].Width - Width) <= 2 && std::abs(SheetTable[s].Height - Height) <= 2)
            return TSheetSize(s);
    return ssUnknown;
}

// ---------------------------------------------------------------- canvas

HDC TPrinterCanvas::Handle()
{
    // Opens an information painter if there is none. During a document this leaves the document's
    // painter in place, because SetState ignores the request then.
    FPrinter->GetHandle();
    if (FPrinter->Printing()) {
        // Asking for the handle counts as drawing: a page put off by NewPage is begun now, and the
        // page is no longer empty.
        FPrinter->DoPendingPage();
        FPrinter->PageIsEmpty = false;
    }
    UpdateFont();
    return TCanvas::Handle();
}

void TPrinterCanvas::Changing()
{
    // Outside a document this throws. Handle is then called for its effects alone: the pending
    // page, the empty mark and the font resolution.
    FPrinter->CheckPrinting(true);
    Handle();
}

void TPrinterCanvas::UpdateFont()
{
    const int32_t dpi = FPrinter->FLogPixelsY;
    if (Font.PixelsPerInch != dpi) {
        // The size has to be read before the resolution changes and set again afterwards, so that
        // the font keeps its size at the printer's dpi.
        const int32_t size = Font.Size();
        Font.PixelsPerInch = dpi;
        Font.SetSize(size);
    }
}

// ---------------------------------------------------------------- printer

TPrinter::TPrinter(std::unique_ptr<TPrinterBackend> backend)
    : FPrinters(std::make_unique<TStringList>()), FDC(std::make_unique<QPainter>()),
      FBinNames(std::make_unique<TStringList>()), FMediaTypes(std::make_unique<TStringList>())
{
    // SetBackend clears the string lists, so they must exist already. A null backend is accepted
    // and leaves an empty printer list.
    SetBackend(std::move(backend));
}

TPrinter::~TPrinter()
{
    if (FPrinting) {
        // An exception leaving a destructor would end the program, so a failing Abort is
        // swallowed.
        try {
            Abort();
        } catch (const std::exception&) {
        }
    }
    // The canvas was built on the painter in FDC and therefore goes first.
    FCanvas.reset();
    if (FDC->isActive())
        FDC->end();
}

void TPrinter::SetBackend(std::unique_ptr<TPrinterBackend> backend)
{
    // The running document belongs to the old backend and must be aborted there; SetState would
    // also throw while printing.
    if (FPrinting)
        Abort();
    // Has to come before the assignment below, which destroys the old backend: the painter may
    // still be open on one of its devices.
    SetState(psNoHandle);
    FBackend = std::move(backend);
    FPrinterIndex = -1;
    FDevMode.reset();
    FCapabilities = 0;
    FFonts.reset();
    FLogPixelsX = FLogPixelsY = 300;
    FPrinters->Clear();
    FDevices.clear();
    FPaperSizes.clear();
    FBinNames->Clear();
    FMediaTypes->Clear();
    if (FBackend)
        for (const QString& name : FBackend->PrinterNames()) {
            // FDevices owns the entries and the list holds plain pointers to them. The unique_ptr
            // keeps each address fixed when the vector grows.
            FDevices.push_back(std::make_unique<TPrinterDevice>(TPrinterDevice{{}, name, {}}));
            FPrinters->AddObject(name, FDevices.back().get());
        }
}

// The backend stays, but the list is empty afterwards, so selecting a printer throws until
// SetBackend fills it again.
void TPrinter::FreePrinters()
{
    CheckPrinting(false);
    SetState(psNoHandle);
    FPrinters->Clear();
    FDevices.clear();
    FPrinterIndex = -1;
    FDevMode.reset();
}

const TStrings* TPrinter::Printers() const
{
    return FPrinters.get();
}

// Value is the state the caller needs, not the one it fears: CheckPrinting(true) throws when no
// document is running.
void TPrinter::CheckPrinting(bool Value) const
{
    if (FPrinting != Value)
        throw EPrinter(Value ? MsgNotPrinting : MsgIsPrinting);
}

// Selects the default printer on first use and throws if there is none. Several methods call it
// only for this effect.
int32_t TPrinter::PrinterIndex()
{
    if (FPrinterIndex < 0)
        SetPrinterIndex(-1);
    return FPrinterIndex;
}

void TPrinter::SetPrinterIndex(int32_t Value)
{
    CheckPrinting(false);
    if (Value == -1)
        SelectDefault();
    else if (Value < 0 || Value >= FPrinters->Count())
        throw EPrinter(MsgIndexOutOfRange);
    else
        SetPrinter(Value);
    ReadCapabilities();
}

void TPrinter::SelectDefault()
{
    // A missing backend is treated like a missing default, so both end in the same exception.
    const int32_t index = FBackend ? FBackend->DefaultPrinter() : -1;
    if (index < 0 || index >= FPrinters->Count())
        throw EPrinter(MsgNoDefaultPrinter);
    SetPrinter(index);
}

void TPrinter::SetPrinter(int32_t Index)
{
    FFonts.reset();
    // Throws while a document is running, before the backend is asked to switch.
    SetState(psNoHandle);
    FDevMode.reset();
    FCapabilities = 0;
    if (!FBackend->SelectPrinter(Index)) {
        // No half-selected printer stays behind: the next query picks the default again.
        FPrinterIndex = -1;
        throw EPrinter(MsgInvalidPrinter);
    }
    FPrinterIndex = Index;
    // May stay empty. DevMode then throws, whereas metrics and documents fall back to a default
    // TPrinterSettings.
    FDevMode = FBackend->DefaultSettings();
    if (FDevMode) {
        if (FDevMode->dmFields & dmfCopies)
            FCapabilities |= CapabilityBit(pcCopies);
        if (FDevMode->dmFields & dmfOrientation)
            FCapabilities |= CapabilityBit(pcOrientation);
        if (FDevMode->dmFields & dmfCollate)
            FCapabilities |= CapabilityBit(pcCollation);
    }
}

QString TPrinter::PrinterName()
{
    return FPrinters->Strings(PrinterIndex());
}

void TPrinter::SetPrinterName(const QString& Value)
{
    for (int32_t i = 0; i < FPrinters->Count(); ++i)
        if (FPrinters->Strings(i).compare(Value, Qt::CaseInsensitive) == 0) {
            SetPrinterIndex(i);
            return;
        }
    // An unknown name is no error here: the default printer is chosen instead. PrinterFound tells
    // the two cases apart beforehand.
    SetPrinterIndex(-1);
}

bool TPrinter::PrinterFound(const QString& PrinterName) const
{
    for (int32_t i = 0; i < FPrinters->Count(); ++i)
        if (FPrinters->Strings(i).compare(PrinterName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const TPrinterSettings& TPrinter::DevMode()
{
    PrinterIndex();
    if (!FDevMode)
        throw EPrinter(MsgNotAvailable);
    return *FDevMode;
}

// Entry point for changing a setting. An open information painter was made with the old settings,
// so it is closed and the next GetHandle opens a new one. The callers follow up with ApplyDevMode
// where the driver's answer or the page measurements matter.
TPrinterSettings& TPrinter::WritableDevMode()
{
    CheckPrinting(false);
    DevMode();
    SetState(psNoHandle);
    return *FDevMode;
}

void TPrinter::ApplyDevMode()
{
    // The backend returns the settings it accepts, so a value just written may come back altered;
    // CanDuplex relies on this.
    FDevMode = FBackend->Validate(*FDevMode);
    ReadMetrics();
}

// ---------------------------------------------------------------- handles

void TPrinter::SetState(TPrinterState Value)
{
    if (Value == FState)
        return;
    switch (Value) {
    case psNoHandle:
        // A document can be left only through EndDoc or Abort, not by closing its painter here.
        CheckPrinting(false);
        if (FDC->isActive())
            FDC->end();
        // Released only after the painter has ended, since the painter may have been drawing on
        // this image.
        FInfoImage.reset();
        break;
    case psHandleIC: {
        // The document's painter answers queries too, so it is not replaced by an information
        // device.
        if (FState == psHandleDC)
            return;
        const TPrinterSettings settings = FDevMode.value_or(TPrinterSettings());
        QPaintDevice* device = FBackend ? FBackend->InfoDevice(settings) : nullptr;
        if (!device && FBackend) {
            // A backend without an information device gets a one-pixel image that carries the
            // printer's resolution; 300 dpi becomes 11811 dots per metre.
            FInfoImage = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
            FInfoImage->fill(Qt::white);
            FInfoImage->setDotsPerMeterX(Round(FLogPixelsX / 0.0254));
            FInfoImage->setDotsPerMeterY(Round(FLogPixelsY / 0.0254));
            device = FInfoImage.get();
        }
        if (!device || !FDC->begin(device))
            throw EPrinter(MsgInvalidPrinter);
        break;
    }
    case psHandleDC: {
        if (FDC->isActive())
            FDC->end();
        FInfoImage.reset();
        // The information painter is gone by now, so a throw further down must not leave the old
        // state behind.
        FState = psNoHandle;
        QPaintDevice* device = FBackend->BeginDocument(Title, FDevMode.value_or(TPrinterSettings()));
        if (!device && FBackend->DocumentCancelled())
            throw EPrintCancelled(QStringLiteral("Druck abgebrochen"));
        if (!device)
            throw EPrinter(MsgInvalidPrinter);
        if (!FDC->begin(device)) {
            // The backend has already begun the document but FPrinting is still false, so Abort()
            // would refuse; the backend is told directly.
            FBackend->AbortDocument();
            throw EPrinter(MsgInvalidPrinter);
        }
        break;
    }
    }
    FState = Value;
}

HDC TPrinter::GetHandle()
{
    PrinterIndex();
    SetState(psHandleIC);
    return FDC.get();
}

TPrinterCanvas* TPrinter::GetCanvas()
{
    GetHandle();
    // Created once and kept: the QPainter object stays the same while the devices under it change.
    if (!FCanvas)
        FCanvas = std::make_unique<TPrinterCanvas>(this, FDC.get());
    return FCanvas.get();
}

const TStrings* TPrinter::Fonts()
{
    if (!FFonts) {
        auto fonts = std::make_unique<TStringList>();
        // Selecting a printer clears FFonts, so this comes before the names are read. The list is
        // stored only when complete, and a throw leaves no partial cache.
        PrinterIndex();
        for (const QString& name : FBackend->Fonts())
            fonts->AddObject(name, nullptr);
        FFonts = std::move(fonts);
    }
    return FFonts.get();
}

// ---------------------------------------------------------------- capabilities and metrics

void TPrinter::ReadCapabilities()
{
    TWaitCursor wait;
    FDCOrientation = FBackend->LandscapeRotation();
    FBinNames->Clear();
    // The object slot holds the bin code itself, cast to a pointer. It must be cast back to an
    // integer and never followed.
    for (const TBackendChoice& bin : FBackend->Bins())
        FBinNames->AddObject(bin.Name, reinterpret_cast<void*>(intptr_t(bin.Code)));
    // Frees the previous papers, so a PPaperSize obtained earlier is invalid from here on.
    FPaperSizes.clear();
    for (const TBackendPaper& paper : FBackend->Papers())
        FPaperSizes.push_back(std::make_unique<TPaperSize>(TPaperSize{
            paper.Code, paper.Name, paper.Length, paper.Width, FindSheetSize(paper.Width, paper.Length)}));
    // Ordered by paper code; being stable, the sort keeps the backend's order among equal codes.
    std::stable_sort(FPaperSizes.begin(), FPaperSizes.end(),
                     [](const auto& a, const auto& b) { return a->psPaperSize < b->psPaperSize; });
    FMediaTypes->Clear();
    for (const TBackendChoice& media : FBackend->MediaTypes())
        FMediaTypes->AddObject(media.Name, reinterpret_cast<void*>(intptr_t(media.Code)));
    ReadMetrics();
}

int32_t TPrinter::DotsToLog(int32_t Dots, int32_t Dpi) const
{
    if (FScaling == cscDot || Dpi <= 0)
        return Dots;
    // Widened to 64 bits so the product cannot overflow; the division truncates. At scale 254 and
    // 600 dpi, 100 dots are 42 units.
    return int32_t(int64_t(Dots) * FScale / Dpi);
}

double TPrinter::LogToDots(int32_t Value, int32_t Dpi) const
{
    if (FScaling == cscDot)
        return Value;
    // Left unrounded for the caller: 42 units at scale 254 and 600 dpi are about 99.2 dots.
    return double(Value) * Dpi / FScale;
}

void TPrinter::ReadMetrics()
{
    // Without a selected printer the previous values stay, and no exception is thrown.
    if (!FBackend || FPrinterIndex < 0)
        return;
    TWaitCursor wait;
    const TDeviceMetrics m = FBackend->Metrics(FDevMode.value_or(TPrinterSettings()));
    // At least 1, because the resolution is a divisor further down.
    FLogPixelsX = std::max(1, m.DpiX);
    FLogPixelsY = std::max(1, m.DpiY);
    FBitsPerPixel = m.BitsPerPixel;
    FNumColors = int16_t(std::clamp(m.NumColors, -1, 32767));
    FPhysWidth = m.Physical.width();
    FPhysHeight = m.Physical.height();
    FHorzRes = m.Printable.width();
    FVertRes = m.Printable.height();
    FPhysOffsetX = m.Printable.left();
    FPhysOffsetY = m.Printable.top();
    // Tenths of a millimetre whatever the scaling: 4960 dots at 600 dpi give 2100.
    FSheetWidth = Round(double(FPhysWidth) / FLogPixelsX * 254);
    FSheetHeight = Round(double(FPhysHeight) / FLogPixelsY * 254);
    // The backend gives the printable rectangle of the page as it is turned, so the strips
    // need no correction for the orientation.
    FPhysOffsetLeft = FPhysOffsetX;
    // What remains beyond the printable area: 4960 dots less an offset of 100 and a printable
    // width of 4760 leave 100.
    FPhysOffsetRight = FPhysWidth - FPhysOffsetX - FHorzRes;
    FPhysOffsetTop = FPhysOffsetY;
    FPhysOffsetBottom = FPhysHeight - FPhysOffsetY - FVertRes;
    // Zero marks dot scaling, where strip hands the dots back unchanged.
    const double scale = FScaling == cscDot ? 0 : FScale;
    auto strip = [&](int32_t dots, int32_t dpi) {
        return scale == 0 ? dots : Round(dots / double(dpi) * scale);
    };
    FLogOffsetLeft = strip(FPhysOffsetLeft, FLogPixelsX);
    FLogOffsetRight = strip(FPhysOffsetRight, FLogPixelsX);
    FLogOffsetTop = strip(FPhysOffsetTop, FLogPixelsY);
    FLogOffsetBottom = strip(FPhysOffsetBottom, FLogPixelsY);
    FPrintableRect = {FLogOffsetLeft, FLogOffsetTop, FSheetWidth - FLogOffsetRight,
                      FSheetHeight - FLogOffsetBottom};
    FPixelX = FLogPixelsX / 25.4;
    FPixelY = FLogPixelsY / 25.4;
    // The margins are what is kept; right and bottom follow the page size, which may just have
    // changed.
    FRect.Right = PageWidth() - MarginRight;
    FRect.Bottom = PageHeight() - MarginBottom;
}

void TPrinter::SetScaling(TCanvasScaling Value)
{
    if (FPrinting || Value == FScaling)
        return;
    // The margins are turned into dots while the old scale still holds, then into the new unit. At
    // 600 dpi, 100 units of scale 254 are 236 dots, which become 393 units of scale 1000.
    const double l = std::nearbyint(LogToDots(MarginLeft, FLogPixelsX));
    const double t = std::nearbyint(LogToDots(MarginTop, FLogPixelsY));
    const double r = std::nearbyint(LogToDots(MarginRight, FLogPixelsX));
    const double b = std::nearbyint(LogToDots(MarginBottom, FLogPixelsY));
    FScaling = Value;
    // Units per inch in the order of TCanvasScaling.
    static const int32_t scales[] = {1, 1000, 254, 2540};
    FScale = scales[Value];
    ReadMetrics();
    SetPrintBounds(DotsToLog(int32_t(l), FLogPixelsX), DotsToLog(int32_t(t), FLogPixelsY),
                   DotsToLog(int32_t(r), FLogPixelsX), DotsToLog(int32_t(b), FLogPixelsY));
}

// The arguments are distances from the four page edges, not coordinates; FRect receives the
// resulting rectangle.
void TPrinter::SetPrintBounds(int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten)
{
    ReadMetrics();
    MarginLeft = Links;
    MarginTop = Oben;
    MarginRight = Rechts;
    MarginBottom = Unten;
    FRect = {Links, Oben, PageWidth() - Rechts, PageHeight() - Unten};
}

void TPrinter::SetPrintBounds(double Links, double Oben, double Rechts, double Unten)
{
    // The factors below are dots per millimetre and must belong to the current settings. 10 mm at
    // 600 dpi become 236 dots and, at scale 254, 99 units because DotsToLog truncates.
    ReadMetrics();
    SetPrintBounds(
        DotsToLog(Round(Links * FPixelX), FLogPixelsX), DotsToLog(Round(Oben * FPixelY), FLogPixelsY),
        DotsToLog(Round(Rechts * FPixelX), FLogPixelsX), DotsToLog(Round(Unten * FPixelY), FLogPixelsY));
}

void TPrinter::SetPrintLeft(int32_t Value)
{
    FRect.Left = Value;
    MarginLeft = Value;
}

void TPrinter::SetPrintTop(int32_t Value)
{
    FRect.Top = Value;
    MarginTop = Value;
}

void TPrinter::SetPrintRight(int32_t Value)
{
    // Takes a coordinate, unlike SetPrintBounds: with a page width of 2100, the value 2000 leaves
    // a margin of 100.
    FRect.Right = Value;
    MarginRight = PageWidth() - Value;
}

void TPrinter::SetPrintBottom(int32_t Value)
{
    FRect.Bottom = Value;
    MarginBottom = PageHeight() - Value;
}

TPixelFormatBmp TPrinter::PixelFormat() const
{
    switch (FBitsPerPixel) {
    case 1:
        return pf1bit;
    case 4:
        return pf4bit;
    case 8:
        return pf8bit;
    case 16:
        return pf16bit;
    case 24:
        return pf24bit;
    default:
        return pfDevice;
    }
}

// ---------------------------------------------------------------- device settings

TPrinterOrientation TPrinter::Orientation()
{
    // Every value other than 1 counts as landscape.
    return DevMode().dmOrientation == 1 ? poPortrait : poLandscape;
}

void TPrinter::SetOrientation(TPrinterOrientation Value)
{
    WritableDevMode().dmOrientation = Value == poPortrait ? 1 : 2;
    ApplyDevMode();
}

int32_t TPrinter::PaperSize()
{
    return DevMode().dmPaperSize;
}

void TPrinter::SetPaperSize(int32_t Value)
{
    WritableDevMode().dmPaperSize = int16_t(Value);
    ApplyDevMode();
}

int32_t TPrinter::PaperSource()
{
    return DevMode().dmDefaultSource;
}

void TPrinter::SetPaperSource(int32_t Value)
{
    WritableDevMode().dmDefaultSource = int16_t(Value);
    ApplyDevMode();
}

uint32_t TPrinter::MediaType()
{
    return DevMode().dmMediaType;
}

void TPrinter::SetMediaType(uint32_t Value)
{
    WritableDevMode().dmMediaType = Value;
    ApplyDevMode();
}

int32_t TPrinter::Copies()
{
    return DevMode().dmCopies;
}

void TPrinter::SetCopies(int32_t Value)
{
    // Goes neither through Validate nor through ReadMetrics; the count reaches the backend with
    // the settings when a document begins.
    WritableDevMode().dmCopies = int16_t(Value);
}

TPrinterDuplex TPrinter::Duplex()
{
    return TPrinterDuplex(std::clamp<int>(DevMode().dmDuplex, pdNoDuplex, pdDuplexHorizontal));
}

// Finds out by trying: modes 2 and 3 are written in turn, and duplex is possible if validation
// leaves a value above 1. The earlier mode is put back afterwards. The trial needs writable
// settings, so it throws during a document unless duplex is already on.
bool TPrinter::CanDuplex()
{
    const int16_t old = DevMode().dmDuplex;
    if (old > 1)
        return true;
    bool can = false;
    for (int16_t tried : {int16_t(2), int16_t(3)}) {
        WritableDevMode().dmDuplex = tried;
        ApplyDevMode();
        if (FDevMode->dmDuplex > 1) {
            can = true;
            break;
        }
    }
    if (FDevMode->dmDuplex != old) {
        WritableDevMode().dmDuplex = old;
        ApplyDevMode();
    }
    return can;
}

void TPrinter::ChangePaperSize(int32_t Width, int32_t Height)
{
    TPrinterSettings& dm = WritableDevMode();
    dm.dmFields |= dmfPaperLength | dmfPaperWidth;
    const PPaperSize paper = FindPaperSize(Width, Height);
    // Only an exact match among the listed papers gives a code; otherwise the size is sent as
    // custom paper with the length and width below.
    dm.dmPaperSize = paper ? int16_t(paper->psPaperSize) : CustomPaperCode;
    dm.dmPaperLength = int16_t(std::clamp(Height, 0, 32767));
    dm.dmPaperWidth = int16_t(std::clamp(Width, 0, 32767));
    ApplyDevMode();
}

void TPrinter::ChangePaperSize(PPaperSize PaperSize)
{
    if (!PaperSize)
        return;
    // Recognised sheets go by their nominal size, so a listed width of 2099 still ends up as DIN
    // A4.
    if (PaperSize->psSheetSize != ssUnknown)
        SetSheetSize(PaperSize->psSheetSize);
    else
        ChangePaperSize(PaperSize->psPaperWidth, PaperSize->psPaperLength);
}

TSheetSize TPrinter::SheetSize()
{
    const TPrinterSettings& dm = DevMode();
    // These four codes are the ones SetSheetSize writes, so both switches must be changed
    // together. Other papers are recognised by their dimensions.
    switch (dm.dmPaperSize) {
    case 8:
        return ssDIN_A3;
    case 9:
        return ssDIN_A4;
    case 11:
        return ssDIN_A5;
    case 66:
        return ssDIN_A2;
    default:
        return FindSheetSize(dm.dmPaperWidth, dm.dmPaperLength);
    }
}

void TPrinter::SetSheetSize(TSheetSize Value)
{
    switch (Value) {
    case ssUnknown:
        return;
    case ssDIN_A5:
        SetPaperSize(11);
        return;
    case ssDIN_A4:
        SetPaperSize(9);
        return;
    case ssDIN_A3:
        SetPaperSize(8);
        return;
    case ssDIN_A2:
        SetPaperSize(66);
        return;
    default: {
        const QSize size = SheetSizeDimensions(Value);
        ChangePaperSize(size.width(), size.height());
    }
    }
}

PPaperSize TPrinter::FindPaperSize(int16_t PaperSize) const
{
    for (const auto& p : FPaperSizes)
        if (p->psPaperSize == uint16_t(PaperSize))
            return p.get();
    return nullptr;
}

PPaperSize TPrinter::FindPaperSize(int32_t Width, int32_t Height) const
{
    // Exact comparison, without the tolerance that FindSheetSize allows.
    for (const auto& p : FPaperSizes)
        if (p->psPaperWidth == Width && p->psPaperLength == Height)
            return p.get();
    return nullptr;
}

bool TPrinter::SheetSizeAvailable(TSheetSize Size) const
{
    return std::any_of(FPaperSizes.begin(), FPaperSizes.end(),
                       [Size](const auto& p) { return p->psSheetSize == Size; });
}

void TPrinter::FillPaperSizes(TStrings* Strings, bool NurDINFormate) const
{
    Strings->Clear();
    for (const auto& p : FPaperSizes)
        if (!NurDINFormate || p->psSheetSize != ssUnknown)
            Strings->AddObject(p->psPaperName, p.get());
}

void TPrinter::FillPaperSizes(TDataComboBox* ComboBox, bool) const
{
    // Installed only when the box has neither handler, so handlers set by its owner stay in force.
    if (!ComboBox->OnGetValue && !ComboBox->OnSetValue) {
        ComboBox->OnGetValue = [](QWidget*, void* Data, int32_t& Value) {
            Value = Data ? static_cast<TPaperSize*>(Data)->psPaperSize : 0;
        };
        ComboBox->OnSetValue = [](QWidget*, void* Data, int32_t Value, bool& Match) {
            Match = Data && static_cast<TPaperSize*>(Data)->psPaperSize == Value;
        };
    }
    // The items may still point at the freed papers of a printer chosen before, so the chosen
    // item is found among the current papers by its name.
    TSheetSize selected = ssUnknown;
    // The name has to be taken before the refill below clears the items.
    const int32_t index = ComboBox->ItemIndex();
    if (index >= 0 && index < ComboBox->Items().Count()) {
        const QString name = ComboBox->Items().Strings(index);
        for (const auto& p : FPaperSizes)
            if (p->psPaperName == name) {
                selected = p->psSheetSize;
                break;
            }
    }
    FillPaperSizes(&ComboBox->Items(), true);
    if (selected != ssUnknown)
        for (int32_t i = 0; i < ComboBox->Items().Count(); ++i)
            if (static_cast<TPaperSize*>(ComboBox->Items().Objects(i))->psSheetSize == selected) {
                // The first paper of the same sheet size is selected, even if its name differs
                // from the earlier one.
                ComboBox->SetItemIndex(i);
                break;
            }
}

// ---------------------------------------------------------------- documents

void TPrinter::ApplyPageMapping()
{
    QTransform mapping;
    if (FScaling == cscDot) {
        // Shifts the origin from the printable area to the corner of the sheet.
        mapping.translate(-FPhysOffsetLeft, -FPhysOffsetTop);
    } else {
        int32_t wx = 10 * FScale, vx = 10 * FLogPixelsX;
        int32_t wy = 10 * FScale, vy = 10 * FLogPixelsY;
        // Halving both extents keeps them within 16 bits and their ratio intact: 2540 and 36000
        // become 1270 and 18000, still about 14.17 dots per unit.
        while (wx > 32767 || vx > 32767) {
            wx /= 2;
            vx /= 2;
        }
        while (wy > 32767 || vy > 32767) {
            wy /= 2;
            vy /= 2;
        }
        // The shift is applied after the scaling and is therefore in dots. At scale 254 and 600
        // dpi, x = 254 lands at 600 less the left offset.
        mapping = QTransform(double(vx) / wx, 0, 0, double(vy) / wy, -FPhysOffsetLeft, -FPhysOffsetTop);
    }
    // Replaces the earlier transform instead of adding to it, so calling this for each page does
    // not accumulate the shift.
    FDC->setWorldTransform(mapping);
}

void TPrinter::BeginDoc()
{
    ReadMetrics();
    CheckPrinting(false);
    PrinterIndex();
    SetState(psHandleDC);
    // Set only once the document is open; if SetState throws, the printer still counts as idle.
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
    PageIsEmpty = true;
    WantNewPage = false;
    ApplyPageMapping();
    FRect.Right = PageWidth() - MarginRight;
    FRect.Bottom = PageHeight() - MarginBottom;
}

void TPrinter::BeginDoc(const QString& ATitle, bool ADuplex)
{
    Title = ATitle;
    const TPrinterSettings& dm = DevMode();
    if (ADuplex) {
        WritableDevMode().dmDuplex = 2;
        ApplyDevMode();
        // The backend turned mode 2 back into 1, so the other duplex mode is tried before printing
        // on one side.
        if (FDevMode->dmDuplex == 1) {
            WritableDevMode().dmDuplex = 3;
            ApplyDevMode();
        }
    } else if (dm.dmDuplex > 1) {
        WritableDevMode().dmDuplex = 1;
        ApplyDevMode();
    }
    BeginDoc();
}

void TPrinter::NewPage(bool Allways)
{
    CheckPrinting(true);
    // The number rises with the first request and not when the page is opened. Further requests
    // before any drawing count as the same page.
    if (!WantNewPage) {
        ++FPageNumber;
        PageIsEmpty = true;
    }
    if (!Allways) {
        // Only noted for now: if nothing more is drawn, EndDoc drops the wish and no blank last
        // page comes out.
        WantNewPage = true;
        return;
    }
    WantNewPage = false;
    QPaintDevice* device = FBackend->NewPage();
    if (!device) {
        // Closes the document first, so the caller catches the exception with an idle printer.
        Abort();
        throw EPrinter(MsgInvalidPrinter);
    }
    // A backend may go on with the same device; the painter is moved only when it differs.
    if (device != FDC->device()) {
        FDC->end();
        if (!FDC->begin(device)) {
            Abort();
            throw EPrinter(MsgInvalidPrinter);
        }
    }
    ApplyPageMapping();
}

void TPrinter::DoPendingPage()
{
    if (FPrinting && WantNewPage)
        NewPage(true);
}

void TPrinter::EndDoc()
{
    CheckPrinting(true);
    // The painter must let go of the device before the backend finishes the document.
    if (FDC->isActive())
        FDC->end();
    // EndDocument is called in either case, but its failure counts only if the document was not
    // aborted.
    const bool ok = FBackend->EndDocument() || FAborted;
    FPrinting = false;
    FAborted = false;
    FPageNumber = 0;
    WantNewPage = false;
    FState = psNoHandle;
    // Thrown last, when the state is reset and a new document can be started.
    if (!ok)
        throw EPrinter(MsgInvalidPrinter);
}

void TPrinter::Abort()
{
    CheckPrinting(true);
    FBackend->AbortDocument();
    // Tells EndDoc, which does the remaining clean-up, not to report a failure.
    FAborted = true;
    EndDoc();
}

// ---------------------------------------------------------------- set-up dialog

bool TPrinter::ExecuteSetup(QWidget* Parent)
{
    CheckPrinting(false);
    int32_t index = PrinterIndex();
    // The dialog works on copies, so a cancelled dialog changes neither printer nor settings.
    TPrinterSettings settings = FDevMode.value_or(TPrinterSettings());
    if (!FBackend->SetupDialog(Parent, index, settings))
        return false;
    SetState(psNoHandle);
    if (index < 0 || index >= FPrinters->Count())
        throw EPrinter(MsgIndexOutOfRange);
    SetPrinter(index);
    // Follows SetPrinter, which has just loaded the defaults and would overwrite the choices from
    // the dialog.
    FDevMode = settings;
    ApplyDevMode();
    ReadCapabilities();
    return true;
}

bool TPelPrinterSetup::Execute()
{
    return GlobalPrinter()->ExecuteSetup(FOwner);
}

// ---------------------------------------------------------------- unit level

TPrinter* GlobalPrinter()
{
    static TPrinter printer;
    // The messages below the print side name the selected printer through this.
    static const bool named = (SetSelectedPrinterNameHook(SelectedPrinterName), true);
    (void)named;
    return &printer;
}

std::unique_ptr<TMyGraphics> CreatePrinterGraphics(TPrinter* Printer, bool DoClear)
{
    QPainter* device = nullptr;
    if (Printer) {
        Printer->GetHandle();
        // During a document this begins a pending page and marks it as used. A null Printer gives
        // graphics without a device and a resolution of 0.
        device = Printer->GetCanvas()->Handle();
    }
    return std::make_unique<TMyGraphics>(device, Printer ? Printer->FLogPixelsX : 0, DoClear);
}

void UseSystemPrinters()
{
    // Aborts a running document and forgets the selection; the next query picks the default
    // printer.
    GlobalPrinter()->SetBackend(MakeSystemPrinterBackend());
}

QString SelectedPrinterName()
{
    try {
        TPrinter* printer = GlobalPrinter();
        // May select the default printer as a side effect; if that fails, the result is an empty
        // name.
        const int32_t index = printer->PrinterIndex();
        return printer->Printers()->Strings(index);
    } catch (const Exception&) {
        return QString();
    }
}

void ShowPrinterWarning(TParamsDialog& Dialog, int32_t Kind, const QString& Wanted)
{
    const bool missing = !Wanted.isEmpty() && !GlobalPrinter()->PrinterFound(Wanted);
    const bool available = PrinterAvailable();
    // Silent when the current printer works and the wanted one, if named, is in the list.
    if (available && !missing)
        return;
    const QChar CR(u'\r');
    const QChar Quote(u'"');
    // Taken before SelectNonFaxPrinter can change the selection, so the message still names the
    // printer that failed.
    const QString name = missing ? Wanted : SelectedPrinterName();
    QString sentence;
    if (available) {
        sentence = QStringLiteral("Es wurde automatisch der Drucker ") + Quote + SelectedPrinterName() +
                   Quote + QStringLiteral(" ausgewählt.");
    } else if (Kind != 0) {
        if (SelectNonFaxPrinter())
            sentence = QStringLiteral("Es wurde automatisch der Drucker ") + Quote + SelectedPrinterName() +
                       Quote + QStringLiteral(" ausgewählt.");
        else
            sentence = QStringLiteral("Aus diesem Grund kann das Dialog-Fenster ") + Quote +
                       QStringLiteral("Drucker einrichten") + Quote +
                       QStringLiteral(" nicht angezeigt werden!");
    } else {
        sentence = QStringLiteral("Es wird empfohlen einen anderen, verfügbaren Drucker auszuwählen!") + CR +
                   QStringLiteral("(Einige Funktionen des Programms könnten sonst fehlerhaft") + CR +
                   QStringLiteral("oder überhaupt nicht funktionieren!)");
    }
    Dialog.ExecuteParams({name, sentence});
}

bool PrinterAvailable()
{
    try {
        TPrinter* printer = GlobalPrinter();
        // Throws when no printer can be selected, which counts as not available.
        printer->PrinterIndex();
        return printer->HasDeviceMode();
    } catch (const std::exception&) {
        return false;
    }
}

// Stops with the first usable printer selected. When it returns false, the selection stays as the
// last attempt left it.
bool SelectNonFaxPrinter()
{
    TPrinter* printer = GlobalPrinter();
    const TStrings* names = printer->Printers();
    for (int32_t i = 0; i < names->Count(); ++i) {
        try {
            printer->SetPrinterIndex(i);
        } catch (const EPrinter&) {
            continue;
        }
        if (PrinterAvailable() && !names->Strings(i).toLower().contains(QLatin1String("fax")))
            return true;
    }
    return false;
}
