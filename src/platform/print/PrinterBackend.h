// What the printer class needs of a print system: the installed printers, the
// settings of the selected one and a device to paint its pages on.
#pragma once

#include <QtCore/QStringList>

#include <cstdint>

class QPaintDevice;

class TPrinterBackend
{
public:
    virtual ~TPrinterBackend() = default;

    // Names of the installed printers, in the order the system lists them.
    virtual QStringList PrinterNames() const = 0;
    // Index into PrinterNames of the system's default printer; -1 when there is none.
    virtual int32_t DefaultPrinter() const = 0;
    // Makes printer index the current one; false when it cannot be selected.
    virtual bool SelectPrinter(int32_t index) = 0;
    // True when the current printer's device settings could be read.
    virtual bool HasDeviceMode() const = 0;
    // Dots per inch of the current printer.
    virtual int32_t ResolutionX() const = 0;
    virtual int32_t ResolutionY() const = 0;
    // The device the current printer's pages are painted on; null when there is none.
    virtual QPaintDevice* Device() = 0;
};
