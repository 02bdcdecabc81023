#pragma once

// What the label-sheet document needs of the label-sheet catalogue, of the printer, of the
// serial-print data and the variables, and of the print counters. The sheet and printer
// subsystems implement these; until one is installed the document does without. The sheets
// themselves are document/EtikettenBlatt.h.

#include "document/LayoutBereich.h"
#include "document/DruckEinstellungen.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "document/EtikettenBlatt.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>

class TQorDocument;
class TReader;
class TWriter;

// The catalogue of label sheets; it owns its sheets.
class TEtikettenKatalog
{
public:
    virtual ~TEtikettenKatalog() = default;
    // An empty sheet object for a record to be read into.
    virtual std::unique_ptr<TEtikettenBlatt> NeuesBlatt() = 0;
    // The catalogue's sheet equal to Blatt (Blatt is freed), else Blatt itself, now in the catalogue.
    virtual TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) = 0;
    // The placeholder sheet that stands for no sheet chosen yet.
    virtual TEtikettenBlatt* DefaultBlatt() const = 0;
};

// The program's printer: its printers, the one chosen and the chosen one's paper.
class TDrucker
{
public:
    virtual ~TDrucker() = default;
    virtual QStringList Printers() const = 0;
    virtual QString AktDrucker() const = 0;
    // The chosen printer's paper and printable area (its SheetHeight and LogOffsetBottom are the
    // sheet height and the bottom offset); may raise when the printer cannot be asked.
    virtual TPrinterArea Area() const = 0;
};

// A record of the layout section kept by another subsystem (the serial-print data source, the
// layout's variables).
class TLayoutDaten
{
public:
    virtual ~TLayoutDaten() = default;
    virtual void Read(TReader& Reader, int32_t FileVersion) = 0;
    virtual void Write(TWriter& Writer) const = 0;
};

// The installed parts; none until the program installs them. The document does not own them.
TEtikettenKatalog* EtikettenKatalog();
void SetEtikettenKatalog(TEtikettenKatalog* Katalog);
// Installing a printer also makes it the source of the printer name and the printer area of
// the layout base and the regions; none restores their built-in sources.
TDrucker* GlobalDrucker();
void SetGlobalDrucker(TDrucker* Drucker);
TLayoutDaten* SeriendruckInfo();
void SetSeriendruckInfo(TLayoutDaten* Info);
TLayoutDaten* Variablen();
void SetVariablen(TLayoutDaten* Variablen);
// The data source and variables a document's layout file carries: where the installed lookups
// find them in the document, else the fixed parts above; none, and the file carries neither.
using TLayoutDatenVon = TLayoutDaten* (*)(TQorDocument& Document);
void SetLayoutDatenVon(TLayoutDatenVon Seriendruck, TLayoutDatenVon Variablen);
TLayoutDaten* SeriendruckInfo(TQorDocument& Document);
TLayoutDaten* Variablen(TQorDocument& Document);
