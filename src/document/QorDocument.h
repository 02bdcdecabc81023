#pragma once

// One open layout: the layout (label sheet, pages, layers, regions, guide lines, fields), the
// serial-print data source and its state, the variables, the serial-print pictures, the print
// settings, the undo history and the modified flag. The main window holds one; a file reader
// or a test makes its own. Code that is not handed a document reaches the current one.

#include "foundation/DesignServices.h"

#include <memory>

class TBereichService;
class TFeldBasis;
class TInspectorService;
class TLayoutBasis;
class TQorFelder;
class TQorLayout;
class TQorSeriendruckInfo;
class TSeriendruckInfo;
class TSerDruckImages;
class TUndoRedo;
class TVariablen;
struct TDruckEinstellungen;

class TQorDocument
{
public:
    TQorDocument();
    ~TQorDocument();
    TQorDocument(const TQorDocument&) = delete;
    TQorDocument& operator=(const TQorDocument&) = delete;

    // The layout, none before one is made. The document owns a layout it is given; one it is
    // only shown stays its maker's.
    TQorLayout* Layout() const { return FLayout; }
    void SetLayout(std::unique_ptr<TQorLayout> Layout);
    void ShowLayout(TQorLayout* Layout);

    // The region lookup of the layout for the fields, none without a layout.
    TBereichService* Bereiche() const { return FBereiche.get(); }

    // The field list, none before one is made.
    TQorFelder* Felder() const { return FFelder.get(); }
    void SetFelder(std::unique_ptr<TQorFelder> Felder);

    TQorSeriendruckInfo& SDInfo() const { return *FSDInfo; }
    TVariablen& VarListe() const { return *FVarListe; }
    TSerDruckImages& SerDruckImages() const { return *FSerDruckImages; }
    TDruckEinstellungen& DruckEinstellungen() const { return *FDruckEinstellungen; }

    // The undo history, none until its owner makes one.
    TUndoRedo* UndoRedo() const { return FUndoRedo.get(); }
    void SetUndoRedo(std::unique_ptr<TUndoRedo> UndoRedo);

    // The services the units below reach the document and its window by: the field list, region
    // lookup and undo history are the document's own; the window that shows the document installs
    // its pages, canvas, inspector and status and removes them when it goes.
    TDesignServices& Services() { return FServices; }
    const TDesignServices& Services() const { return FServices; }

    // Changed since it was read, saved or made.
    bool Geaendert() const { return FGeaendert; }
    void SetGeaendert(bool Value) { FGeaendert = Value; }

    // The document code reaches when it is handed none: the active one, else the program's own.
    static TQorDocument& Current();
    // The document that shows Layout; for none (or a layout no document shows), the current one.
    static TQorDocument& Of(const TLayoutBasis* Layout);
    // The document that shows the layout of the field's page, as above.
    static TQorDocument& Of(const TFeldBasis* Feld);
    // The document whose data source Source is, as above.
    static TQorDocument& Of(const TSeriendruckInfo* Source);
    // Makes Document the current one (none: the program's own); the previous one is returned.
    // Its services become the current ones; its owner installs its field list and undo history
    // for the code that reaches them program-wide.
    static TQorDocument* Activate(TQorDocument* Document);
    // A layout that goes is shown by no document any more.
    static void ForgetLayout(const TQorLayout* Layout);
    // An inspector that goes is installed in no document any more.
    static void ForgetInspector(const TInspectorService* Inspector);

private:
    std::unique_ptr<TQorLayout> FOwnLayout;
    TQorLayout* FLayout = nullptr;
    std::unique_ptr<TBereichService> FBereiche;
    std::unique_ptr<TQorFelder> FFelder;
    std::unique_ptr<TQorSeriendruckInfo> FSDInfo;
    std::unique_ptr<TVariablen> FVarListe;
    std::unique_ptr<TSerDruckImages> FSerDruckImages;
    std::unique_ptr<TDruckEinstellungen> FDruckEinstellungen;
    std::unique_ptr<TUndoRedo> FUndoRedo;
    TDesignServices FServices;
    bool FGeaendert = false;

    void ReleaseLayout();
    void UseLayout(TQorLayout* Layout);

    friend class TDocumentScope;
};

// Makes a document current while it lives, with its services, and installs its field list and
// undo history for code that reaches them program-wide; then the previous ones again.
class TDocumentScope
{
public:
    explicit TDocumentScope(TQorDocument& Document);
    ~TDocumentScope();
    TDocumentScope(const TDocumentScope&) = delete;
    TDocumentScope& operator=(const TDocumentScope&) = delete;

private:
    TQorDocument* FPrevious;
    TQorFelder* FFelder = nullptr;
    TUndoRedo* FUndoRedo = nullptr;
    bool FSwapFelder = false;
    bool FSwapUndo = false;
};
