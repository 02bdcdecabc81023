// The program's printer as the label-sheet document asks for it.
#pragma once

#include "document/LabelSheet.h"

class TPrinter;

class TPrinterDrucker : public TDrucker
{
public:
    explicit TPrinterDrucker(TPrinter* Printer) : FPrinter(Printer) {}

    QStringList Printers() const override;
    // Empty when no printer can be chosen.
    QString AktDrucker() const override;
    // Raises EPrinter when the printer cannot be asked.
    TPrinterArea Area() const override;

private:
    TPrinter* FPrinter;
};

// Makes GlobalPrinter the document's printer.
void InstallGlobalDrucker();
