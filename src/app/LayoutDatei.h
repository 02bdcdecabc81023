#pragma once

// Saving and loading the layout file. The file is one filer value stream written section by
// section; every section belongs to its owner. The dialogs and the main window's parts are
// reached through TLayoutDateiHost, so this unit holds no widgets.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "document/PropGroupStates.h"
#include "foundation/MyDate.h"

#include <cstdint>
#include <functional>

class QIODevice;
class TFileOps;
class TLayoutBereich;
class TMyGraphics;
class TQorDocument;
class TQorFelder;
class TQorLayout;
class TUndoRedo;

// The magics a reader accepts; the first is written.
extern const QString LayoutMagic;    // "@@Qop-KVL@@"
extern const QString LayoutMagicOld; // "@@Qor-KVL@@", never with nutrition data

// The message dialogs of loading and saving.
enum TLayoutDialog : int32_t
{
    DlgLayoutDatei,      // buttons "Ja, speichern", "Mit anderem Namen ...", "Abbrechen"
    DlgSameSDFile,       // Yes, No
    DlgDQNotFound,       // OK
    MsgNoWordDataSource, // OK
    MsgLayoutError,      // OK; the argument is the error state's text
    MsgReadError,        // OK
    MsgSaveError,        // OK; file, reason and what became of the file
    MsgOpenError,        // OK; file and reason
    MsgLayoutDamaged,    // OK; the argument is the error state's text
    MsgDQTooLarge,       // OK; the data source's file name
};
constexpr int32_t LayoutDialogCount = MsgDQTooLarge + 1;
// The name the main window knows the dialog by ("MsgReadError").
QString LayoutDialogName(TLayoutDialog Dialog);

// A dialog's title, text lines ("%s" takes the next argument) and buttons, default button by index.
struct TLayoutMessage
{
    QString Title;
    QStringList Lines;
    QStringList Buttons;
    int32_t DefaultButton = 0;
};
const TLayoutMessage& LayoutMessage(TLayoutDialog Dialog);
// The lines with the arguments filled in, joined by line breaks.
QString LayoutMessageText(TLayoutDialog Dialog, const QStringList& Args);

// The texts of the error states of a load.
enum TLayoutFehler : int32_t
{
    lfKeinFehler = 0,
    lfKeineLayoutDatei = 1, // neither magic
    lfNeuereVersion = 2,    // layout version above 25 or file version above 37
    lfLayoutRecord = 4,     // the layout record failed
};
QString LayoutFehlerText(TLayoutFehler Fehler);

// Buttons of DlgLayoutDatei.
enum TLayoutDateiAntwort : int32_t
{
    ldaSpeichern = 0,
    ldaAndererName = 1,
    ldaAbbrechen = 2,
};

// The open-file dialog's result that opens its file.
constexpr int32_t OpenDialogOpen = 6;

// What the main window supplies.
class TLayoutDateiHost
{
public:
    virtual ~TLayoutDateiHost() = default;

    // Shows the dialog with its arguments; the index of the button chosen.
    virtual int32_t ShowDialog(TLayoutDialog Dialog, const QStringList& Args) = 0;
    // The save dialog SDLayout (filter "Layout-Dateien (*.kvl)|*.kvl", title "Speichern unter ...")
    // in Folder with Name preset; false when cancelled.
    virtual bool ExecuteSaveDialog(const QString& Folder, const QString& Name, QString& FileName) = 0;
    // The open-file dialog for layouts; OpenDialogOpen with the chosen file, anything else opens nothing.
    virtual int32_t ExecuteOpenDialog(bool Alle, bool Start, QString& FileName) = 0;

    // The loading mark (canvas events are ignored meanwhile).
    virtual void SetLoading(bool /*Loading*/) {}
    virtual void UpdateCaption(const QString& /*DisplayName*/) {}
    // The recent-file list changed; rebuild its menu.
    virtual void HistoryChanged() {}
    // Selection, current field, edit buffer, object inspector and its node cache.
    virtual void ClearDocument() {}
    // Refreshes the selection display.
    virtual void UpdateSelection() {}
    // Makes the region current (label region 1 after a load).
    virtual void SetAktBereich(TLayoutBereich* /*Bereich*/) {}
    // Document actions, the first preview tab, the printer from the layout (with its warning)
    // and the printer menu.
    virtual void AfterRead() {}
    // The layer tree of the inspector after a successful read.
    virtual void FillLayerTree() {}
    // Zoom 100 %, undo list cleared, redraw, zoom bar, painter zoomed.
    virtual void ResetView() {}
    virtual void UpdateCommandState() {}
    virtual void SetSDActions(bool /*UseFilter*/, bool /*UseSelected*/) {}
    virtual void Redraw() {}

    // The status window.
    virtual void ShowStatus(const QString& /*Text*/, int64_t /*Maximum*/) {}
    virtual void StatusStep() {}
    virtual void StatusPosition(int64_t /*Position*/) {}
    virtual void HideStatus() {}

    // Paints label design 1 of Layout for the preview picture: label 1 at its origin, the sheet's
    // outline of label 1, the region background, then all its layers. The default does exactly that.
    virtual void PaintPreview(TMyGraphics* Graphics, TLayoutBereich* Bereich, const TQorLayout* Layout);

    // The property panel's group states, written with the layout; a layout read hands its states
    // over and the panel shows them. The defaults are the program's panel (LayoutDateiHost.cpp).
    virtual TPropGroupStates PropGroupStates() const;
    virtual void SetPropGroupStates(const TPropGroupStates& States);
};

// Paints a region for the preview picture as TLayoutDateiHost::PaintPreview describes.
void PaintLayoutPreview(TMyGraphics* Graphics, TLayoutBereich* Bereich, const TQorLayout* Layout);

// The layout file of a document: its path and name, and the layout version of the file it came
// from. Works on the document's layout, field list, data source and variables, made current while
// it reads or writes.
class TLayoutDatei
{
public:
    TLayoutDatei(TLayoutDateiHost& Host, TQorDocument& Document);
    ~TLayoutDatei();
    TLayoutDatei(const TLayoutDatei&) = delete;
    TLayoutDatei& operator=(const TLayoutDatei&) = delete;

    // An empty name asks the open-file dialog. A name holding "/" is a path and gets ".kvl" in place
    // of its extension; any other name is taken from the layout folder with ".kvl" appended.
    bool LoadLayout(const QString& FileName);
    // True when the file was written; on failure the previous file is left as it was.
    bool SaveLayout(bool SaveAs);

    // The new, empty layout with the program-wide states of a new layout.
    void NewLayout();

    // The full name of the file a name stands for.
    QString ResolveFileName(const QString& FileName) const;

    // The current path without extension and the display name (no folder, no extension).
    const QString& Path() const { return FPath; }
    // The path with the extension the file was opened with (".kvl" in whatever case).
    QString FullPath() const { return FPath.isEmpty() ? QString() : FPath + FExt; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetFileName(const QString& FileName);
    // The layout version of the loaded document; 25 after every save.
    int32_t LoadedVersion() const { return FLoadedVersion; }
    void SetLoadedVersion(int32_t Version) { FLoadedVersion = Version; }

    // The file operations of a save (tests fail them).
    void SetFileOps(TFileOps* Ops) { FFileOps = Ops; }
    // The clock of the print time the preview picture is painted with; none: now.
    void SetClock(std::function<TDateTime()> Clock) { FClock = std::move(Clock); }

    // The whole file as written now.
    QByteArray WriteLayoutBytes();
    // Reads a layout file from an open stream into the program's document; the error state,
    // or lfKeinFehler. Raises on a read error; the caller resets the document then.
    TLayoutFehler ReadLayoutStream(QIODevice* Stream);

private:
    void ClearForLoad();
    void ResetToEmpty();
    void CheckDataSource();
    TDateTime Jetzt() const;
    TQorDocument& Doc() const;
    TUndoRedo* Undo() const;
    TQorFelder* Felder() const;

    TLayoutDateiHost& FHost;
    TQorDocument& FDocument;
    TFileOps* FFileOps = nullptr;
    std::function<TDateTime()> FClock;
    QString FPath;
    QString FExt = QStringLiteral(".kvl");
    QString FDisplayName;
    int32_t FLoadedVersion = 25;
};
