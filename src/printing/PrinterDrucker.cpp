/*
 * Answers the label-sheet document's printer questions by forwarding them to the TPrinter it was
 * given, copying names and sheet metrics into the document's own types.
 */
#include "printing/PrinterDrucker.h"

#include "foundation/StringList.h"
#include "printing/PelPrinters.h"

QStringList TPrinterDrucker::Printers() const
{
    QStringList names;
    const TStrings* printers = FPrinter->Printers();
    for (int32_t i = 0; i < printers->Count(); ++i)
        names << printers->Strings(i);
    return names;
}

QString TPrinterDrucker::AktDrucker() const
{
    try {
        return FPrinter->PrinterName();
    } catch (const EPrinter&) {
        return QString();
    }
}

TPrinterArea TPrinterDrucker::Area() const
{
    // The index is not used; an EPrinter raised here passes to the caller, whereas AktDrucker
    // turns one into an empty name.
    FPrinter->PrinterIndex();
    TPrinterArea area;
    area.LogOffsetLeft = float(FPrinter->LogOffsetLeft());
    area.LogOffsetTop = float(FPrinter->LogOffsetTop());
    area.LogOffsetRight = float(FPrinter->LogOffsetRight());
    area.LogOffsetBottom = float(FPrinter->LogOffsetBottom());
    area.SheetWidth = float(FPrinter->SheetWidth());
    area.SheetHeight = float(FPrinter->SheetHeight());
    const TRect& r = FPrinter->PrintableRect();
    area.PrintableLeft = float(r.Left);
    area.PrintableTop = float(r.Top);
    area.PrintableRight = float(r.Right);
    area.PrintableBottom = float(r.Bottom);
    return area;
}

void InstallGlobalDrucker()
{
    // Static because the document is given its address; later calls register the same object
    // again.
    static TPrinterDrucker drucker(GlobalPrinter());
    SetGlobalDrucker(&drucker);
}
