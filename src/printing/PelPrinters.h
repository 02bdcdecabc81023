// The program's printer: the installed printers over a print backend, the
// selected one, its resolution and the device context pages are drawn on.
#pragma once

#include "foundation/Exceptions.h"
#include "platform/win/Canvas.h"

#include <cstdint>
#include <memory>

class QPainter;
class TPrinterBackend;
class TStringList;
class TStrings;

class EPrinter : public Exception
{
public:
    using Exception::Exception;
};

// The canvas of the printer's device context; owned by the printer.
class TPrinterCanvas : public TCanvas
{
public:
    using TCanvas::TCanvas;
};

class TPrinter
{
public:
    // Without a backend no printer is installed.
    explicit TPrinter(std::unique_ptr<TPrinterBackend> backend = nullptr);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Replaces the print system; the selection starts anew.
    void SetBackend(std::unique_ptr<TPrinterBackend> backend);
    TPrinterBackend* Backend() const { return FBackend.get(); }

    // Names of the installed printers.
    const TStrings* Printers() const;
    // Reading selects the default printer when none is selected (EPrinter when there is none).
    int32_t PrinterIndex();
    // -1 selects the default printer; EPrinter for an index outside Printers.
    void SetPrinterIndex(int32_t Value);
    // True when the selected printer's device settings are held.
    bool HasDeviceMode() const;

    // Dots per inch of the selected printer, horizontally.
    int32_t FLogPixelsX = 0;

    TPrinterCanvas* GetCanvas();
    // The device context of the selected printer; raises EPrinter when there is none.
    HDC GetHandle();

private:
    void FreeHandle();

    std::unique_ptr<TPrinterBackend> FBackend;
    std::unique_ptr<TStringList> FPrinters;
    int32_t FPrinterIndex = -1;
    std::unique_ptr<QPainter> FDC;
    std::unique_ptr<TPrinterCanvas> FCanvas;
};

// The program-wide printer, made on the first call.
TPrinter* GlobalPrinter();
// True when the printer holds device settings for the selected printer; no exception.
bool PrinterAvailable();
// Selects the first available printer whose name holds no "fax" (in any case).
bool SelectNonFaxPrinter();
