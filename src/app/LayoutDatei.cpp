/*
 * Writes and reads a layout file as one run of sections: header, preview picture, libraries,
 * images, layout record, nutrition data, fields and layers. SaveLayout settles the name, lets
 * WriteLayoutBytes build the whole content in memory and passes it to SafeSaveFile. LoadLayout
 * opens the file, empties the document, lets ReadLayoutStream fill it and then looks for the data
 * source. Writer and reader share the section order, so a change to one needs its counterpart in
 * the other, with a version test for older files. FLoadedVersion links the two directions: reading
 * sets it, and saving asks before it overwrites an old format.
 */
#include "app/LayoutDatei.h"

#include "foundation/Filer.h"
#include "app/ProgOptionen.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fills/GPTextureStuff.h"
#include "fills/StrukturMuster.h"
#include "foundation/FileStuff.h"
#include "foundation/ProgGlobals.h"
#include "foundation/SafeSave.h"
#include "graphics/CustomColors.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "nutrition/NWKInfos.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"
#include "document/EtikettenBlatt.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <exception>

// Saving writes this mark. Both marks open, but the nutrition section is read only behind this
// one.
const QString LayoutMagic = QStringLiteral("@@Qop-KVL@@");
const QString LayoutMagicOld = QStringLiteral("@@Qor-KVL@@");

namespace {

// The window that shows the document has no current field any more.
void ForgetAktFeld(TQorDocument& Document)
{
    // A document without a page service has nobody to tell, so the call is skipped.
    if (TPageService* pages = Document.Services().Pages)
        pages->SetAktFeld(nullptr);
}

const TLayoutMessage& MessageOf(TLayoutDialog Dialog)
{
    // Indexed by the value of TLayoutDialog, so the entries must stand in the order of the
    // enumeration. Each %s takes the next argument given to LayoutMessageText, counted across all
    // lines of the entry.
    static const TLayoutMessage Messages[] = {
        {QStringLiteral("Warnung!"),
         {QStringLiteral("Das geladene Layout wurde mit einer älterenen Version"),
          QStringLiteral("dieses Programms gespeichert. Beim Speichern wird"),
          QStringLiteral("nun die alte Datei"), QStringLiteral("\"%s\""),
          QStringLiteral("mit der aktuellen Version überschrieben und kann"),
          QStringLiteral("dann nicht mehr mit der alten Version geladen werden."), QString(),
          QStringLiteral("Soll das Layout trotzdem gespeichert werden?")},
         {QStringLiteral("Ja, speichern"), QStringLiteral("Mit anderem Namen ..."),
          QStringLiteral("Abbrechen")},
         1},
        {QStringLiteral("Seriendruck-Datei nicht gefunden!"),
         {QStringLiteral("Die Seriendruckdatei"), QStringLiteral("\"%s\""),
          QStringLiteral("konnte nicht gefunden werden!"), QString(),
          QStringLiteral("Es wurde aber im Standardverzeichnis eine"),
          QStringLiteral("Seriendruckdatei mit gleichem Namen (%s) gefunden."), QString(),
          QStringLiteral("Soll diese nun mit dem aktuellen Layout verwendet werden?")},
         {QStringLiteral("Ja"), QStringLiteral("Nein")},
         0},
        {QStringLiteral("Datenquelle nicht gefunden!"),
         {QStringLiteral("Die Seriendruck-Datenquelle"), QStringLiteral("\"%s\""),
          QStringLiteral("konnte nicht gefunden werden, ist beschädigt"),
          QStringLiteral("oder hat nicht das erwartete Format."), QString()},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Keine Word-Datenquelle!"),
         {QStringLiteral("Das angegebene Word-Dokument"), QStringLiteral("\"%s\""),
          QStringLiteral("ist vermutlich keine Seriendruck-Datenquelle."), QString(),
          QStringLiteral("Das Word-Dokument besitzt keine"),
          QStringLiteral("oder mehr als eine Tabelle und kann"),
          QStringLiteral("daher nicht verwendet werden.")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Falsche Layout-Version"),
         {QStringLiteral("Die angegebene Datei kann nicht verarbeitet werden!"), QString(),
          QStringLiteral("%s")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Fehler in Layout-Datei!"),
         {QStringLiteral("Beim Lesen der Layoutdatei trat ein Fehler auf."), QString(),
          QStringLiteral("Vermutlich ist die Datei beschädigt.")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Fehler beim Speichern!"),
         {QStringLiteral("\"%s\""), QStringLiteral("%s"), QString(), QStringLiteral("%s")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Fehler beim Öffnen!"),
         {QStringLiteral("\"%s\""), QStringLiteral("%s")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Fehler in Layout-Datei!"),
         {QStringLiteral("Die angegebene Datei kann nicht verarbeitet werden!"), QString(),
          QStringLiteral("%s")},
         {QStringLiteral("OK")},
         0},
        {QStringLiteral("Datenquelle zu groß!"),
         {QStringLiteral("Die Seriendruck-Datenquelle"), QStringLiteral("\"%s\""),
          QStringLiteral("ist größer als 512 MB und kann nicht geladen werden.")},
         {QStringLiteral("OK")},
         0},
    };
    // Catches a missing or surplus entry at compile time, but not two entries that changed places.
    static_assert(std::size(Messages) == LayoutDialogCount);
    const auto Index = size_t(Dialog);
    // A value outside the table shows the read error. A negative one becomes a huge size_t and
    // takes the same way.
    return Messages[Index < std::size(Messages) ? Index : size_t(MsgReadError)];
}

// The document's print state while a preview picture is painted as for a real print run.
struct TPrintStateScope
{
    // The initialisers save the old values before the body overwrites them; the destructor puts
    // them back, also when painting throws.
    TPrintStateScope(TQorDocument& Document, TDateTime Jetzt)
        : FDocument(Document), FE(Document.DruckEinstellungen()), FLauf(Document.VarListe().LaufKontext()),
          FDatum(FE.Druckdatum), FZeit(FE.Druckzeit), FKopien(FE.KopienJeEtikett), FEditMode(Document.SDInfo().EditMode())
    {
        const TQorLayout* Layout = Document.Layout();
        // The print date may be one the layout determines, while the print time is the moment
        // passed in.
        FE.Druckdatum = Layout ? Layout->GetAktDruckDatum() : Jetzt;
        FE.Druckzeit = Jetzt;
        FE.KopienJeEtikett = 1;
        Document.SDInfo().SetEditMode(false);
        Context = ProgrammLaufwerte();
        Context.IsPrinting = true;
        Context.EditMode = false;
        // The variable list now holds the address of a member, so this object must stay where it
        // is until its destructor has run.
        FDocument.VarListe().SetLaufKontext(&Context);
    }
    ~TPrintStateScope()
    {
        // The former context returns first, while the member Context still exists; afterwards
        // nothing points into this object.
        FDocument.VarListe().SetLaufKontext(FLauf);
        FE.Druckdatum = FDatum;
        FE.Druckzeit = FZeit;
        FE.KopienJeEtikett = FKopien;
        FDocument.SDInfo().SetEditMode(FEditMode);
    }
    TQorDocument& FDocument;
    // Must be declared before FDatum, FZeit and FKopien: members are initialised in order of
    // declaration, and those three read their values through this reference.
    TDruckEinstellungen& FE;
    const TPaintContext* FLauf;
    TDateTime FDatum, FZeit;
    int32_t FKopien;
    bool FEditMode;
    TPaintContext Context;
};

// The result ends in exactly one added slash, as ResolveFileName appends the bare name directly:
// "/a/b/c.kvl" gives "/a/b/", and a file in the root gives "/".
QString FolderOf(const QString& FileName)
{
    QString Folder = QFileInfo(FileName).absolutePath();
    if (!Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

// The bare name of a stored path, written with either separator.
QString BareFileName(const QString& Path)
{
    // Without any separator both searches give -1, and mid(0) returns the whole text.
    // "D:\Daten\Kunden.csv" gives "Kunden.csv"; a path that ends in a separator gives an empty
    // name.
    const qsizetype Slash = std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\')));
    return Path.mid(Slash + 1);
}

} // namespace

const TLayoutMessage& LayoutMessage(TLayoutDialog Dialog)
{
    return MessageOf(Dialog);
}

// A second table in the order of TLayoutDialog; a new dialog needs an entry here and in the
// message table.
QString LayoutDialogName(TLayoutDialog Dialog)
{
    static const char* const Names[] = {"DlgLayoutDatei",      "DlgSameSDFile",  "DlgDQNotFound",
                                        "MsgNoWordDataSource", "MsgLayoutError", "MsgReadError",
                                        "MsgSaveError",        "MsgOpenError",   "MsgLayoutDamaged",
                                        "MsgDQTooLarge"};
    static_assert(std::size(Names) == LayoutDialogCount);
    const auto Index = size_t(Dialog);
    return QString::fromLatin1(Names[Index < std::size(Names) ? Index : size_t(MsgReadError)]);
}

// For DlgSameSDFile with the stored path and the bare name, the path lands in the second line and
// the name in the sixth. A missing argument becomes empty text, a surplus one is ignored.
QString LayoutMessageText(TLayoutDialog Dialog, const QStringList& Args)
{
    QStringList Lines;
    qsizetype Next = 0;
    // Taken by copy, since the placeholders are replaced in it and the table has to keep them for
    // the next call.
    for (QString Line : MessageOf(Dialog).Lines) {
        qsizetype Pos = 0;
        while ((Pos = Line.indexOf(QLatin1String("%s"), Pos)) >= 0) {
            const QString Arg = Next < Args.size() ? Args[Next] : QString();
            ++Next;
            Line.replace(Pos, 2, Arg);
            // Continues behind the inserted text, so a file name that itself contains %s is not
            // filled again and uses up no further argument.
            Pos += Arg.size();
        }
        Lines << Line;
    }
    return Lines.join(QLatin1Char('\n'));
}

QString LayoutFehlerText(TLayoutFehler Fehler)
{
    switch (Fehler) {
    case lfKeineLayoutDatei:
        return QStringLiteral("Die angegeben Datei ist keine Layoutdatei des Kalvoras!");
    case lfNeuereVersion:
        return QStringLiteral("Die Datei wurde von einer höheren Programmversion erzeugt!");
    case lfLayoutRecord:
        return QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)");
    case lfKeinFehler:
        // No error has no text; the function then returns an empty string.
        break;
    }
    return {};
}

// The host's own version just forwards to the free function, which can also be called without a
// host.
void TLayoutDateiHost::PaintPreview(TMyGraphics* Graphics, TLayoutBereich* Bereich, const TQorLayout* Layout)
{
    PaintLayoutPreview(Graphics, Bereich, Layout);
}

void PaintLayoutPreview(TMyGraphics* Graphics, TLayoutBereich* Bereich, const TQorLayout* Layout)
{
    if (!Graphics || !Bereich)
        return;
    Bereich->MoveBack();
    const TGPRectF R = Bereich->PaintRect();
    // Moves the corner of the area to the origin of the picture. The shift is taken back at the
    // end, so the caller finds its transform as before.
    Graphics->TranslateTransform(-R.X, -R.Y);
    if (Layout && Layout->FEtikettenBlatt)
        Layout->FEtikettenBlatt->PaintFrameEtikett1(Graphics, R);
    Bereich->PaintHintergrund(Graphics);
    // The layers come last and so lie over the background. A page that is no TLayoutSeite, or has
    // no layers, shows just the background.
    if (auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite()))
        if (TLayers* Layers = Seite->Layers())
            Layers->Paint(Graphics, Bereich);
    Graphics->TranslateTransform(R.X, R.Y);
}

// ---------------------------------------------------------------------------------------------

TLayoutDatei::TLayoutDatei(TLayoutDateiHost& Host, TQorDocument& Document) : FHost(Host), FDocument(Document)
{
    // Paired with the call in the destructor.
    InitializeNWKInfos();
}

TQorDocument& TLayoutDatei::Doc() const
{
    return FDocument;
}

TUndoRedo* TLayoutDatei::Undo() const
{
    // A document that keeps no history of its own edits the installed one.
    return FDocument.UndoRedo() ? FDocument.UndoRedo() : GetUndoRedo();
}

TQorFelder* TLayoutDatei::Felder() const
{
    // May still be null when neither the document nor the program has a list; the callers test for
    // it.
    return FDocument.Felder() ? FDocument.Felder() : GetFelder();
}

TLayoutDatei::~TLayoutDatei()
{
    FinalizeNWKInfos();
}

void TLayoutDatei::SetFileName(const QString& FileName)
{
    if (FileName.isEmpty()) {
        // An empty path is the mark of a layout without a name: SaveLayout then opens the dialog
        // even for a plain save.
        FPath.clear();
        FDisplayName.clear();
        FExt = QStringLiteral(".kvl");
        return;
    }
    FPath = ReplaceFileExt(FileName, QString());
    // What follows the stem is the extension in its own spelling: "/a/b.KVL" gives ".KVL", which
    // the comparison below lets stand. No extension, or a foreign one, becomes ".kvl".
    FExt = FileName.mid(FPath.size());
    if (FExt.compare(QStringLiteral(".kvl"), Qt::CaseInsensitive) != 0)
        FExt = QStringLiteral(".kvl");
    FDisplayName = ExtractFileBaseName(FileName);
}

QString TLayoutDatei::ResolveFileName(const QString& FileName) const
{
    // A slash makes it a path, whose extension is replaced if need be. Anything else counts as a
    // bare name without extension in the last layout folder: "Etikett" with "/daten/" gives
    // "/daten/Etikett.kvl".
    if (FileName.contains(QLatin1Char('/'))) {
        // A layout named with an upper-case extension keeps its own name.
        if (FileName.endsWith(QStringLiteral(".kvl"), Qt::CaseInsensitive))
            return FileName;
        return ReplaceFileExt(FileName, QStringLiteral(".kvl"));
    }
    return ProgOptionen().OldLayoutPath + FileName + QStringLiteral(".kvl");
}

TDateTime TLayoutDatei::Jetzt() const
{
    // A clock that was set takes the place of the current time.
    return FClock ? FClock() : AktZeit();
}

// ---------------------------------------------------------------- writing

QByteArray TLayoutDatei::WriteLayoutBytes()
{
    const TDocumentScope Scope(FDocument);
    TQorLayout* Layout = Doc().Layout();
    TQorFelder* Felder = this->Felder();
    if (!Layout || !Felder)
        throw EFileError(QStringLiteral("Kein Layout vorhanden"));

    // The reset has to precede the two updates, and these the writing of the library further down;
    // otherwise the record of what is in use would be stale or lost.
    StructureLibrary->ResetUsed();
    Layout->UpdateUsedResources();
    Felder->UpdateUsedResources();

    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    {
        // The writer buffers 1024 bytes, so Bytes is complete only after the FlushBuffer at the
        // end of this block.
        TWriter W(&Out, 1024);
        // The header is the mark, then the layout version, then the file version. The reader needs
        // both numbers before it can tell which sections follow.
        W.WriteString(LayoutMagic);
        W.WriteInteger(CurrentLayoutVersion);
        W.WriteInteger(CurrentFileVersion);
        {
            // Lives just for the preview. In a wider scope the single copy and the print date set
            // for it would still be in force while the layout and fields are written.
            TPrintStateScope Druck(Doc(), Jetzt());
            Druck.Context.Document = &Doc();
            Layout->WritePreviewImage(W, [this, &Druck, Layout](TMyGraphics* G, TLayoutBereich* B) {
                G->SetPaintContext(&Druck.Context);
                FHost.PaintPreview(G, B, Layout);
            });
        }
        FHost.StatusStep();
        WriteCustomColors(W);
        FHost.StatusStep();
        WritePropGroupStates(W, FHost.PropGroupStates());
        FHost.StatusStep();
        TextureLibrary->Write(W);
        FHost.StatusStep();
        StructureLibrary->Write(W);
        FHost.StatusStep();
        ImageCache().Write(W);
        Layout->_Write(W);
        NWKInfosOf(FDocument)->Write(W);
        Felder->_Write(&W);
        Layout->WriteLayer(W);
        W.FlushBuffer();
    }
    return Bytes;
}

// Returns false both when the user cancels and when writing fails; only a finished save clears the
// changed mark and enters the history.
bool TLayoutDatei::SaveLayout(bool SaveAs)
{
    const TDocumentScope Scope(FDocument);
    QString F = FullPath();
    bool Dialog = SaveAs || FPath.isEmpty();
    // Files older than version 22 would be replaced by the current format, hence the question. A
    // successful save raises FLoadedVersion, so it is not asked again; a new layout starts with
    // the current version.
    if (!Dialog && FLoadedVersion < 22) {
        const int32_t Antwort = FHost.ShowDialog(DlgLayoutDatei, {F});
        if (Antwort == ldaAndererName)
            Dialog = true;
        else if (Antwort != ldaSpeichern)
            return false;
    }
    if (Dialog) {
        QString Chosen;
        // Runs again only when the user picked the old file itself and then asked for another
        // name.
        for (;;) {
            if (!FHost.ExecuteSaveDialog(ProgOptionen().OldLayoutPath, FDisplayName, Chosen) || Chosen.isEmpty())
                return false;
            // Set before the comparison with F, so that a name typed without extension is still
            // recognised as the loaded file.
            Chosen = ReplaceFileExt(Chosen, QStringLiteral(".kvl"));
            if (FLoadedVersion <= 21 && !F.isEmpty() && Chosen == F) {
                const int32_t Antwort = FHost.ShowDialog(DlgLayoutDatei, {F});
                if (Antwort == ldaAndererName)
                    continue;
                if (Antwort != ldaSpeichern)
                    return false;
            }
            break;
        }
        // Must come before the caption and the status text, as both show FDisplayName.
        SetFileName(Chosen);
        ProgOptionen().OldLayoutPath = FolderOf(Chosen);
        FHost.UpdateCaption(FDisplayName);
        F = Chosen;
    }

    const TQorFelder* Felder = this->Felder();
    // The total is one step per image and per field plus 5 for the StatusStep calls in
    // WriteLayoutBytes: 3 images and 10 fields give 18.
    FHost.ShowStatus(QStringLiteral("\"%1\" wird gespeichert ...").arg(FDisplayName),
                     int64_t(ImageCache().Count()) + (Felder ? Felder->GetCount() : 0) + 5);
    QString Reason;
    bool Ok = false;
    bool NeuGespeichert = false;
    QString AltBleibt;
    try {
        // The whole content is made before the file is touched. An exception in here leaves the
        // file on disk as it was.
        const QByteArray Bytes = WriteLayoutBytes();
        // An empty backup name stands for the option being off.
        const QString Backup =
            ProgOptionen().FBackupFile ? ReplaceFileExt(F, QStringLiteral(".kvbak")) : QString();
        Ok = SafeSaveFile(F, Bytes, QStringLiteral(".~kvl"), Backup, Reason,
                          FFileOps ? *FFileOps : PosixFileOps(), &NeuGespeichert, &AltBleibt);
    } catch (const Exception& E) {
        Reason = E.Message();
    } catch (const std::bad_alloc&) {
        // Must stand before std::exception, its base class, which would otherwise take it and show
        // the library's text.
        Reason = QStringLiteral("Der Arbeitsspeicher reicht nicht aus");
    } catch (const std::exception& E) {
        Reason = QString::fromLocal8Bit(E.what());
    }
    FHost.HideStatus();
    if (!Ok) {
        // A failure can end in three ways: the file is untouched, it is new and the former content
        // is gone, or it is new and the former content lies under AltBleibt. The message has to
        // say which one holds.
        QString Verbleib = QStringLiteral("Die bisherige Datei ist unverändert.");
        if (NeuGespeichert)
            Verbleib = AltBleibt.isEmpty()
                           ? QStringLiteral("Die Datei enthält das neue Layout, die bisherige Fassung konnte "
                                            "nicht erhalten werden.")
                           : QStringLiteral("Die Datei enthält das neue Layout, die bisherige Fassung liegt "
                                            "bis zum nächsten Speichern unter \"%1\".")
                                 .arg(AltBleibt);
        FHost.ShowDialog(MsgSaveError, {F, Reason, Verbleib});
        return false;
    }
    Doc().SetGeaendert(false);
    ProgOptionen().HistoryAdd(F);
    FHost.HistoryChanged();
    FLoadedVersion = CurrentLayoutVersion;
    return true;
}

// ---------------------------------------------------------------- reading

TLayoutFehler TLayoutDatei::ReadLayoutStream(QIODevice* Stream)
{
    const TDocumentScope Scope(FDocument);
    TQorLayout* Layout = Doc().Layout();
    TQorFelder* Felder = this->Felder();
    if (!Layout || !Felder)
        throw EReadError(QStringLiteral("Kein Layout vorhanden"));
    // Held by pointer so that it can be ended before the raw data at the end of the stream are
    // read.
    auto R = std::make_unique<TReader>(Stream, 1024);
    const QString Magic = R->ReadString();
    const bool Qop = Magic == LayoutMagic;
    if (!Qop && Magic != LayoutMagicOld)
        return lfKeineLayoutDatei;
    const int32_t Lv = R->ReadInteger();
    // Before version 17 a single number served for both: a file with 16 has no second integer, and
    // reading one would swallow the start of the next section.
    const int32_t Fv = Lv >= 17 ? R->ReadInteger() : Lv;
    if (Lv > CurrentLayoutVersion || Fv > CurrentFileVersion)
        return lfNeuereVersion;
    if (Lv < 0 || Fv < 0)
        return lfKeineLayoutDatei;
    // Has to precede the sections, whose own readers get just the reader and can learn the
    // versions from it.
    R->SetVersions(Lv, Fv);
    const auto Step = [&] { FHost.StatusPosition(R->Position()); };

    // Files up to version 12 go straight from the header to the layout record.
    if (Lv > 12) {
        // A flag tells whether a preview picture follows. Loading has no use for it, but must step
        // over it to reach the next section.
        if (R->ReadBoolean())
            R->SkipValue();
        Step();
        // Each section is tested against the file version that introduced it. With file version
        // 26, textures, structures and images are read, while colours and group states are passed
        // over because the file does not contain them.
        if (Fv > 28)
            ReadCustomColors(*R);
        Step();
        if (Fv > 27) {
            TPropGroupStates States;
            ReadPropGroupStates(*R, States);
            FHost.SetPropGroupStates(States);
        }
        Step();
        TextureLibrary->Read(*R);
        Step();
        if (Fv > 24)
            StructureLibrary->Read(*R);
        Step();
        if (Fv > 20)
            ImageCache().Read(*R, Fv);
        Step();
    }
    // The document is partly filled at this point; LoadLayout empties it again after any result
    // other than lfKeinFehler.
    if (!Layout->_Read(*R))
        return lfLayoutRecord;
    Step();
    if (TUndoRedo* U = Undo())
        U->Clear();
    // A layout without the section gets the master data of a new one.
    TNWKInfos* NWK = NWKInfosOf(FDocument);
    // Both conditions count: a file with the old mark has no such section here, whatever its
    // version, and reading one would take the field data for it.
    if (Lv > 22 && Qop)
        NWK->Read(*R);
    else
        NWK->Reset();
    Step();
    Felder->_Read(R.get());
    Step();
    if (Fv > 27) {
        Layout->ReadLayer(*R);
        // A field no layer lists would be neither drawn nor selectable: it joins the first layer of its page.
        for (int32_t I = 0; I < Felder->GetCount(); ++I) {
            TFeldBasis* Feld = Felder->GetItems(I);
            // Skipped are fields that already have a layer, fields inside a group and fields
            // without an area, which have no page to look for layers on.
            if (Feld->Layer() || Feld->Gruppe() || !Feld->Bereich())
                continue;
            auto* Seite = dynamic_cast<TLayoutSeite*>(Feld->Bereich()->Seite());
            if (TLayers* Layers = Seite ? Seite->Layers() : nullptr; Layers && Layers->Count() > 0)
                Layers->GetLayer(0)->AddFeld(Feld);
        }
    }
    Step();
    // The reader gives back what it read ahead; the raw data follow the values.
    R.reset();
    Felder->_ReadExtended(Stream, Fv);
    // Set only after everything was read, so a broken file does not pass its version on to the
    // next save.
    FLoadedVersion = Lv;
    return lfKeinFehler;
}

// Called only once the file is open, since from here on the previous document is gone.
void TLayoutDatei::ClearForLoad()
{
    FHost.ClearDocument();
    ForgetAktFeld(Doc());
    Doc().SerDruckImages().Clear();
    ResetToEmpty();
}

void TLayoutDatei::ResetToEmpty()
{
    // The current field goes before the list is cleared, so that the window does not hold on to a
    // field that is no longer in it.
    ForgetAktFeld(Doc());
    if (TQorFelder* Felder = this->Felder())
        Felder->ClearList();
    if (TQorLayout* Layout = Doc().Layout()) {
        Layout->Clear();
        Layout->SetDefault();
        Layout->SetEtikett(true);
    }
    ImageCache().Clear();
    Doc().VarListe().Clear();
    // No data source: nothing of the previous layout's source stays.
    TQorSeriendruckInfo& SD = Doc().SDInfo();
    // Disconnected first, while type and name still describe the source that is open.
    SD.Trennen();
    SD.SetFileType(sdft_None);
    SD.SetFileName(QString());
    SD.SetUseFilter(false);
    SD.SetUseSelected(false);
    SD.ClearOptions();
    SD.SetDefault();
    if (TNWKInfos* NWK = NWKInfosOf(FDocument))
        NWK->Reset();
}

void TLayoutDatei::NewLayout()
{
    const TDocumentScope Scope(FDocument);
    FHost.ClearDocument();
    Doc().SerDruckImages().Clear();
    ResetToEmpty();
    SetFileName(QString());
    // A new layout counts as current, so its first save does not ask about an older version.
    FLoadedVersion = CurrentLayoutVersion;
    // Last, so that nothing the steps above changed counts as an edit by the user.
    Doc().SetGeaendert(false);
}

// Offers a file of the same name from the data folder when the stored one is missing, then loads
// the values. A source that fails with an error loses its name.
void TLayoutDatei::CheckDataSource()
{
    TQorSeriendruckInfo& SD = Doc().SDInfo();
    if (SD.FileType() == sdft_None)
        return;
    const QString Alt = SD.FileName();
    if (!Alt.isEmpty() && !QFileInfo::exists(Alt)) {
        const QString Name = BareFileName(Alt);
        const QString Folder = ProgOptionen().OldDataPath;
        // Only the bare name goes into the data folder: the stored path cannot lead elsewhere.
        if (!Folder.isEmpty() && !Name.isEmpty() && Name != QLatin1String(".") &&
            Name != QLatin1String("..")) {
            // A stored "D:\Daten\Kunden.csv" with the data folder "/daten/" gives
            // "/daten/Kunden.csv". The folder must end in a separator, as none is added.
            const QString Neu = Folder + Name;
            if (QFileInfo(Neu).isFile() && FHost.ShowDialog(DlgSameSDFile, {Alt, Name}) == 0) {
                SD.SetFileName(Neu);
                // The new path differs from the one in the layout file, so the document counts as
                // changed and can be saved with it.
                Doc().SetGeaendert(true);
            }
        }
    }
    FHost.ShowStatus(QStringLiteral("Laden der Seriendruck-Daten ..."), 0);
    bool Geladen = false;
    try {
        Geladen = SD.LoadValues();
    } catch (const std::exception&) {
        // An exception counts as not loaded; the message below then depends on LastError.
        Geladen = false;
    }
    FHost.HideStatus();
    if (Geladen && !SD.ImportNotice().isEmpty())
        SetHintLineText(SD.ImportNotice());
    if (!Geladen) {
        if (SD.LastError() == sdeNoFile)
            FHost.ShowDialog(DlgDQNotFound, {SD.FileName()});
        else if (SD.LastError() == sdeTooLarge)
            FHost.ShowDialog(MsgDQTooLarge, {SD.FileName()});
        else if (SD.LastError() == sdeNoWordDS)
            FHost.ShowDialog(MsgNoWordDataSource, {SD.FileName()});
        // Stands after the messages, which still need the name. Without an error code the name is
        // kept.
        if (SD.LastError() != sdeNoError)
            SD.SetFileName(QString());
    }
}

bool TLayoutDatei::LoadLayout(const QString& FileName)
{
    const TDocumentScope Scope(FDocument);
    QString Name = FileName;
    if (Name.isEmpty()) {
        // Without a name the user picks the file; cancelling leaves the document untouched.
        if (FHost.ExecuteOpenDialog(FPath.isEmpty(), false, Name) != OpenDialogOpen || Name.isEmpty())
            return false;
    }
    const QString F = ResolveFileName(Name);

    // Opened first: a file that cannot be read leaves the document as it is.
    QFile File(F);
    if (!File.open(QIODevice::ReadOnly)) {
        FHost.ShowDialog(MsgOpenError, {F, File.errorString()});
        return false;
    }
    // There is no return between this and SetLoading(false) at the end, so success and failure
    // both leave the loading state.
    FHost.SetLoading(true);
    ClearForLoad();
    SetFileName(F);
    FHost.UpdateCaption(FDisplayName);
    // The file size is the total because the reader reports its position in the stream as
    // progress.
    FHost.ShowStatus(QStringLiteral("\"%1\" wird geladen ...").arg(F), File.size());

    TLayoutFehler Fehler = lfKeinFehler;
    bool LeseFehler = false;
    try {
        Fehler = ReadLayoutStream(&File);
    } catch (...) {
        // Whatever is thrown while reading ends here, so the clean-up below runs and the host is
        // not left in the loading state.
        LeseFehler = true;
    }
    const bool Ok = Fehler == lfKeinFehler && !LeseFehler;
    if (!Ok) {
        // The half-read fields go before the message appears, and the selection is updated so that
        // it refers to none of them. The rest is reset after the message.
        if (TQorFelder* Felder = this->Felder())
            Felder->ClearList();
        FHost.UpdateSelection();
        if (LeseFehler)
            FHost.ShowDialog(MsgReadError, {});
        else
            // A damaged layout record is no question of the version.
            FHost.ShowDialog(Fehler == lfLayoutRecord ? MsgLayoutDamaged : MsgLayoutError,
                             {LayoutFehlerText(Fehler)});
        ResetToEmpty();
        FLoadedVersion = CurrentLayoutVersion;
    }

    TQorLayout* Layout = Doc().Layout();
    FHost.SetAktBereich(Layout ? Layout->GetLayoutEtikett1() : nullptr);
    FHost.AfterRead();
    if (Layout)
        Layout->SetAktZaehler(Doc().DruckEinstellungen().Zaehler);
    if (Ok)
        FHost.FillLayerTree();

    FHost.HideStatus();
    File.close();
    FHost.ResetView();
    // Needed again here: a read that failed early never reached the clearing in ReadLayoutStream,
    // and the steps since then may have added entries.
    if (TUndoRedo* U = Undo())
        U->Clear();
    FHost.UpdateCommandState();
    // Must stay before CheckDataSource, which marks the document as changed when it takes a data
    // file from another folder; clearing the mark later would lose that.
    Doc().SetGeaendert(false);

    if (Ok) {
        ProgOptionen().OldLayoutPath = FolderOf(F);
        ProgOptionen().HistoryAdd(F);
        FHost.HistoryChanged();
        CheckDataSource();
    } else {
        // After a failure the layout is unnamed again, so a save asks for a name instead of
        // overwriting the damaged file.
        SetFileName(QString());
        ForgetAktFeld(Doc());
        FHost.ClearDocument();
        // A file that could not be read is taken out of the history, so it is not offered there
        // again.
        ProgOptionen().HistoryDelete(F);
        FHost.HistoryChanged();
    }

    FHost.UpdateSelection();
    // Read after CheckDataSource, so the actions show the state that the data source ended up
    // with.
    FHost.SetSDActions(Doc().SDInfo().UseFilter(), Doc().SDInfo().UseSelected());
    FHost.Redraw();
    FHost.SetLoading(false);
    return Ok;
}
