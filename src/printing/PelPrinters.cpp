#include "printing/PelPrinters.h"

#include "foundation/StringList.h"
#include "platform/print/PrinterBackend.h"

#include <QtGui/QPainter>

TPrinter::TPrinter(std::unique_ptr<TPrinterBackend> backend) : FPrinters(std::make_unique<TStringList>())
{
    SetBackend(std::move(backend));
}

TPrinter::~TPrinter()
{
    FreeHandle();
}

void TPrinter::SetBackend(std::unique_ptr<TPrinterBackend> backend)
{
    FreeHandle();
    FBackend = std::move(backend);
    FPrinterIndex = -1;
    FLogPixelsX = 0;
    FPrinters->Clear();
    if (FBackend)
        for (const QString& name : FBackend->PrinterNames())
            FPrinters->AddObject(name, nullptr);
}

const TStrings* TPrinter::Printers() const
{
    return FPrinters.get();
}

int32_t TPrinter::PrinterIndex()
{
    if (FPrinterIndex < 0)
        SetPrinterIndex(-1);
    return FPrinterIndex;
}

void TPrinter::SetPrinterIndex(int32_t Value)
{
    if (Value == -1) {
        Value = FBackend ? FBackend->DefaultPrinter() : -1;
        if (Value < 0 || Value >= FPrinters->Count())
            throw EPrinter(QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
    } else if (Value < 0 || Value >= FPrinters->Count())
        throw EPrinter(QStringLiteral("Druckerindex außerhalb des zulässigen Bereichs"));
    FreeHandle();
    if (!FBackend->SelectPrinter(Value))
        throw EPrinter(QStringLiteral("Ausgewählter Drucker ist ungültig"));
    FPrinterIndex = Value;
    FLogPixelsX = FBackend->ResolutionX();
}

bool TPrinter::HasDeviceMode() const
{
    return FBackend && FPrinterIndex >= 0 && FBackend->HasDeviceMode();
}

TPrinterCanvas* TPrinter::GetCanvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TPrinterCanvas>(GetHandle());
    return FCanvas.get();
}

HDC TPrinter::GetHandle()
{
    if (FDC)
        return FDC.get();
    PrinterIndex();
    QPaintDevice* device = FBackend->Device();
    auto dc = std::make_unique<QPainter>();
    if (!device || !dc->begin(device))
        throw EPrinter(QStringLiteral("Ausgewählter Drucker ist ungültig"));
    FDC = std::move(dc);
    return FDC.get();
}

void TPrinter::FreeHandle()
{
    FCanvas.reset();
    if (FDC)
        FDC->end();
    FDC.reset();
}

TPrinter* GlobalPrinter()
{
    static TPrinter printer;
    return &printer;
}

bool PrinterAvailable()
{
    try {
        TPrinter* printer = GlobalPrinter();
        printer->PrinterIndex();
        return printer->HasDeviceMode();
    } catch (const std::exception&) {
        return false;
    }
}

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
