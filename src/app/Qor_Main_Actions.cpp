// The actions of the main window and the rules that keep them enabled and checked.

#include "app/Qor_Main.h"
#include "fields/FeldBild.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldShape.h"
#include "properties/EditTextPath.h"
#include "properties/Qor_Eigenschaften.h"
#include "app/Qor_Main_Private.h"

#include "document/LayoutBasis.h"

#include "app/DlgOpenFile.h"
#include "app/DruckSchleife.h"
#include "app/FeldDialoge.h"
#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "app/Ryk_ViewerStuff.h"
#include "controls/FrmStatus.h"
#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldGruppe.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "foundation/ExtClipbrd.h"
#include "document/ui/DlgBereichLayout.h"
#include "document/ui/DlgFuehrungslinien.h"
#include "document/ui/DlgGitterlinien.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "platform/win/ClipboardFormats.h"
#include "platform/win/ScreenCursor.h"
#include "printing/DlgDrucken.h"
#include "document/DruckEinstellungen.h"
#include "document/EtikettenBlatt.h"
#include "printing/LayoutWindow.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterInfo.h"
#include "printing/QorPainter.h"
#include "printing/Qor_LayoutBlattDlg.h"
#include "nutrition/NWKAngaben.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/ui/Qor_NWK_InfoFrm.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"
#include "text/ui/DlgGraphicFonts.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAbfrage.h"
#include "variables/ui/DlgVariablenVerw.h"
#include "variables/ui/Qor_DQStrukturDlg.h"
#include "variables/ui/Qor_TextImportDlg.h"
#include "variables/ui/SDDialoge.h"

#if __has_include("app/Qor_Infobox.h")
#include "app/DlgKlonen.h"
#include "app/Qor_Infobox.h"
// Set only when the infobox header was found. ShowInfobox tests this macro, so a build without
// that header still compiles and then answers through the FInfobox hook alone.
#define QOR_HAS_INFOBOX 1
#endif

#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

#include <cmath>

namespace {

// Builds a new QLocale on each call, so a number is written in the default locale of that moment.
// With German settings the decimal separator is a comma.
QLocale Anzeige()
{
    return QLocale();
}

QString Mm(float Zehntel)
{
    return Anzeige().toString(double(Zehntel) / 10, 'f', 2);
}

// A message dialog of the window: title, text lines with "%s" for the arguments, its buttons.
struct TMeldung
{
    const char* Name;
    QString Title;
    QStringList Lines;
    QStringList Buttons; // empty: Yes, No, Cancel; "OK" alone: OK
    int32_t Default = 1; // the button Enter presses, 1-based
};

// The table ShowMessage searches by Name. Callers compare the returned index directly, as
// AcDateiNeuExecute does with "DlgNWKInfosVerw", where 0 keeps the nutrition data and 1 clears it.
// New entries can go anywhere, but the buttons of an existing entry must keep their order.
const std::vector<TMeldung>& Meldungen()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // An empty QString among the lines is a blank line. The three questions about replacing a
    // picture, a graphic or a filling preset button 2, "Nein", so that Enter does not overwrite
    // anything.
    static const std::vector<TMeldung> List = {
        {"DlgAenderungen", QStringLiteral("Änderungen speichern?"),
         {QStringLiteral("Möchten Sie die Änderungen in \"%s\" speichern?")},
         {}},
        {"DlgPasteBilder", QStringLiteral("Mehrere Bilder in Zwischenablage:"),
         {QStringLiteral("In der Zwischenablage befinden sich %d Bilder."),
          QStringLiteral("Jedes dieser Bilder erzeugt ein eigenes Bild-Objekt."),
          QStringLiteral("Es werden also %d neue Bild-Objekte erzeugt."), QString(),
          QStringLiteral("Mit dem Einfügen fortfahren?")},
         {QStringLiteral("&Ja"), QStringLiteral("&Abbrechen")}},
        {"DlgDropBilder", QStringLiteral("Bilder einfügen ..."),
         {QStringLiteral("Sollen %d Bild-Objekte erzeugt werden?")},
         {QStringLiteral("Bild-Objekte erzeugen"), QStringLiteral("Abbrechen")}},
        {"DlgBildErsetzen", QStringLiteral("Bild ersetzen?"),
         {QStringLiteral("Soll das aktuelle Bild des ausgewählten Bildfeldes"), QStringLiteral("durch das Bild "),
          QStringLiteral("\"%s\""), QStringLiteral("ersetzt werden?")},
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, 2},
        {"DlgGrafikErsetzen", QStringLiteral("Grafik ersetzen?"),
         {QStringLiteral("Soll die aktuelle Grafik des ausgewählten Grafikfeldes"), QStringLiteral("durch die Grafik "),
          QStringLiteral("\"%s\""), QStringLiteral("ersetzt werden?")},
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, 2},
        {"DlgNeueFuellung", QStringLiteral("Füllung ersetzten?"),
         {QStringLiteral("Soll die aktuelle Füllung des ausgewählten Feldes"),
          QStringLiteral("durch das Bild ersetzt werden?")},
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, 2},
        {"MsgKloneFeld", QStringLiteral("Hinweis zum Klonen:"),
         {QStringLiteral("Es wurden nur %d Kopien erstellt,"), QStringLiteral("da alle weiteren Kopien außerhalb"),
          QStringLiteral("des Etikettes liegen würden.")},
         {QStringLiteral("OK")}},
        {"MsgKloneGruppe", QStringLiteral("Hinweis zum Klonen:"),
         {QStringLiteral("Es wurden von mind. einem Feld der"), QStringLiteral("Gruppe nur %d Kopien erstellt,"),
          QStringLiteral("da alle weiteren Kopien dieses Feldes"),
          QStringLiteral("außerhalb des Etikettes liegen würden.")},
         {QStringLiteral("OK")}},
        {"MsgPrinterError", QStringLiteral("Hinweis!"),
         {QStringLiteral("Der ausgewählte Drucker \"%s\""), QStringLiteral("ist derzeit nicht verfügbar."),
          QString(), QStringLiteral("%s")},
         {QStringLiteral("OK")}},
        {"DlgNWKInfosVerw", QStringLiteral("Nährwertangaben weiter verwenden?"),
         {QStringLiteral("Sollen die aktuellen Nährwertangaben auch für das"),
          QStringLiteral("neue Etiketten-Layout weiter verwendet"), QStringLiteral("oder gelöscht werden? ")},
         {QStringLiteral("Weiter verwenden"), QStringLiteral("Löschen")}},
        {"DlgSerienDruckAlt", QStringLiteral("Seriendruck-Datenquelle?"),
         {QStringLiteral("Soll die aktuelle Seriendruck-Datenquelle weiter verwendet werden"),
          QStringLiteral("oder möchten Sie eine andere Datenquelle auswählen?")},
         {QStringLiteral("Aktuelle Datenquelle"), QStringLiteral("Andere Datenquelle"),
          QStringLiteral("Neue Datenquelle")}},
        {"DlgSerienDruckNeu", QStringLiteral("Seriendruck-Datenquelle?"),
         {QStringLiteral("Als Etiketteninhalte wurde \"Seriendruck\" ausgewählt es ist aber"),
          QStringLiteral("im Moment keine Seriendruck-Datenquelle ausgewählt."), QString(),
          QStringLiteral("Damit die Seriendruck-Funktionen verwendet werden können,"),
          QStringLiteral("muss eine Datenquelle ausgewählt oder neu erstellt werden.")},
         {QStringLiteral("Vorhandene Datenquelle"), QStringLiteral("Neue Datenquelle"),
          QStringLiteral("Im Moment nicht")}},
        {"DlgNoGraphicFont", QStringLiteral("Keine Grafikschriften gefunden!"),
         {QStringLiteral("Das Grafik-Textfeld zeigt Texte auf Basis einer ausgewählten Grafikschrift."),
          QStringLiteral("Es wurden auf diesem Rechner aber keine Grafikschriften gefunden!"), QString(),
          QStringLiteral("Das Grafik-Textfeld kann nur verwendet werden, wenn zuvor mindestens"),
          QStringLiteral("eine Grafikschrift definiert wurde. Weitere Informationen dazu finden Sie"),
          QStringLiteral("in der Programm-Hilfe.")},
         {QStringLiteral("Neue Grafikschrift ..."), QStringLiteral("Schließen")}},
        {"MsgLeererDruck", QStringLiteral("Hinweis!"),
         {QStringLiteral("Es gibt entweder keine Datensätze oder"),
          QStringLiteral("es wurden alle Datensätze ausgefiltert.")},
         {QStringLiteral("OK")}},
        {"DlgDQTrennen", QStringLiteral("Bestätigung ..."),
         {QStringLiteral("Soll die Seriendruck-Quelldatei"), QStringLiteral("\"%s\""),
          QStringLiteral("von der aktuellen Etiketten-Layoutdatei getrennt werden?"), QString(),
          QStringLiteral("(Die Seriendruck-Quelldatei wird dabei nicht gelöscht!)")},
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}},
        {"DlgNWKOhneWerte", QStringLiteral("Warnung!"),
         {QStringLiteral("Es wurden bisher keine Werte für die Nährwerttabelle eingegeben."), QString(),
          QStringLiteral("Dies kann unter \"Verwaltung/Nährwertkennzeichnung\" erfolgen."), QString(),
          QStringLiteral("Möchten Sie jetzt direkt die Werte eingeben?")},
         {QStringLiteral("&Ja"), QStringLiteral("&Nein")}},
        {"DlgFalscheCodes", QStringLiteral("Warnung!"),
         {QStringLiteral("%s"), QStringLiteral("%s"), QString(),
          QStringLiteral("Auf diesen Etiketten wird statt des Strichcodes eine Fehlermeldung gedruckt.")},
         {QStringLiteral("Trotzdem drucken"), QStringLiteral("Abbrechen")}},
        {"MsgNoHelpViewer", QStringLiteral("Hilfe anzeigen ..."),
         {QStringLiteral("Die Programm-Hilfe kann nicht angezeigt werden,"),
          QStringLiteral("da der notwendige \"Pelvant's Dunmere Viewer\" nicht unter"), QStringLiteral("\"%s\""),
          QStringLiteral("gefunden werden kann."), QString(),
          QStringLiteral("Eventuell installieren Sie die aktuelle Anwendung neu.")},
         {QStringLiteral("OK")}},
        {"MsgHelpNotShown", QStringLiteral("Hilfe anzeigen ..."),
         {QStringLiteral("Die Programm-Hilfe kann nicht angezeigt werden:"), QStringLiteral("%s")},
         {QStringLiteral("OK")}},
        {"MsgError", QStringLiteral("Im Programm ist ein Fehler aufgetreten!"),
         {QStringLiteral("Im Programm trat folgender Fehler auf:"), QStringLiteral("%s")},
         {QStringLiteral("OK")}},
    };
    return List;
}

// The printer warning of the printer setup through the window's dialog.
class TPrinterErrorDialog : public TParamsDialog
{
public:
    explicit TPrinterErrorDialog(TFrmMain* Main) : FMain(Main) {}
    int32_t ExecuteParams(const QStringList& Args) override
    {
        return FMain->ShowMessage(QStringLiteral("MsgPrinterError"), Args);
    }

private:
    TFrmMain* FMain;
};

// Accepts null and answers false for it, so callers can pass AktFeld() unchecked. After a true
// answer the static_cast to TFeldGruppe in AcGruppeGruppiertExecute is allowed.
bool IstGruppe(const TFeldBasis* Feld)
{
    return Feld && Feld->FeldType() == ftGruppe;
}

} // namespace

// ---------------------------------------------------------------- message dialogs

namespace {

// The hook shared by all main windows. As a static inside a function it is created on first use,
// so it can be set before any window exists and does not depend on the start order of other
// globals.
TMainDialogHook& DefaultDialogHook()
{
    static TMainDialogHook Hook;
    return Hook;
}

} // namespace

// Replaces the shared hook; an empty one removes it. A window that has its own FDialogHook does
// not ask this one.
void TFrmMain::SetDefaultDialogHook(TMainDialogHook Hook)
{
    DefaultDialogHook() = std::move(Hook);
}

// Shows the named message and returns the 0-based index of the chosen button. A hook is asked
// first, then the texts are looked up in Meldungen and after that among the layout messages. An
// unknown name shows nothing and returns 0, the same value as the first button, so a new caller
// has to add its text to one of the two tables.
int32_t TFrmMain::ShowMessage(const QString& Name, const QStringList& Args)
{
    // The window's own hook wins over the shared one. A negative answer means the hook does not
    // handle this message, and the real dialog follows.
    if (const TMainDialogHook& Hook = FDialogHook ? FDialogHook : DefaultDialogHook()) {
        const int32_t Antwort = Hook(Name, Args);
        if (Antwort >= 0)
            return Antwort;
    }
    QString Title;
    QStringList Lines;
    QStringList Buttons;
    int32_t Default = 1;
    bool Gefunden = false;
    for (const TMeldung& M : Meldungen())
        if (Name == QLatin1String(M.Name)) {
            Title = M.Title;
            Lines = M.Lines;
            Buttons = M.Buttons;
            Default = M.Default;
            Gefunden = true;
        }
    // Second source of texts, asked only when Meldungen has no entry, so an entry there hides a
    // layout message of the same name. Default stays 1 for these.
    if (!Gefunden) {
        for (int32_t I = 0; I < LayoutDialogCount; ++I)
            if (Name == LayoutDialogName(TLayoutDialog(I))) {
                const TLayoutMessage& M = LayoutMessage(TLayoutDialog(I));
                Title = M.Title;
                Lines = M.Lines;
                Buttons = M.Buttons;
                // An empty button list means "OK" here, but Yes, No and Cancel for an entry of
                // Meldungen. Without this line a layout message with no buttons would fall into
                // the three-button branch below.
                if (Buttons.isEmpty())
                    Buttons = {QStringLiteral("OK")};
                Gefunden = true;
            }
    }
    if (!Gefunden)
        return 0;
    // The arguments come as texts: a number's place takes its text.
    for (QString& L : Lines)
        L.replace(QStringLiteral("%d"), QStringLiteral("%s"));
    TExtDialog Dialog(this);
    Dialog.Title = Title;
    Dialog.Info = Lines;
    Dialog.Position = poActiveCenter;
    // The system buttons return modal results, which are translated to the same index scheme: Yes
    // is 0, No is 1, and anything else, including closing the dialog, is 2 like Cancel.
    if (Buttons.isEmpty()) {
        Dialog.SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo) | BtnSet(mbCancel));
        const int32_t R = Dialog.ExecuteParams(Args);
        if (R == KindModalResult(bkYes))
            return 0;
        if (R == KindModalResult(bkNo))
            return 1;
        return 2;
    }
    // With a single OK there is nothing to choose, so the dialog's result is ignored and 0 comes
    // back however it was closed.
    if (Buttons.size() == 1 && Buttons.front() == QLatin1String("OK")) {
        Dialog.SetBtnSystem(BtnSet(mbOK));
        Dialog.ExecuteParams(Args);
        return 0;
    }
    // the own buttons first: an empty system set without them would add "OK"
    for (const QString& B : Buttons)
        Dialog.AddButton(B, true, -1, -1);
    Dialog.SetBtnSystem(0);
    Dialog.SetBtnDefault(Default);
    const int32_t R = Dialog.ExecuteParams(Args);
    // Own buttons report 1 to n and are shifted to 0-based. With three buttons a result of 2 gives
    // 1. A result outside that range, such as 0 or 7, counts as the last button and gives 2, so
    // the order of the buttons also decides what closing the dialog means.
    return R >= 1 && R <= Buttons.size() ? R - 1 : int32_t(Buttons.size()) - 1;
}

// Returns true with FileName set when a name was chosen. Folder and Name are joined without a
// separator, so Folder has to end with one. An installed FSaveChooser replaces the dialog and its
// answer is passed on unchanged.
bool TFrmMain::ChooseSaveFile(const QString& Folder, const QString& Name, QString& FileName)
{
    if (FSaveChooser)
        return FSaveChooser(Folder, Name, FileName);
    FileName = QFileDialog::getSaveFileName(this, QStringLiteral("Speichern unter ..."), Folder + Name,
                                            QStringLiteral("Layout-Dateien (*.kvl)"));
    return !FileName.isEmpty();
}

// Splits the proposed path into folder and name for the dialog. The slash is added for
// FSaveChooser because absolutePath returns the folder without one, while ChooseSaveFile hands
// over its folder in the joined form.
bool TFrmMain::ChoosePdfFile(const QString& Proposed, QString& FileName)
{
    const QFileInfo Info(Proposed);
    if (FSaveChooser)
        return FSaveChooser(Info.absolutePath() + QLatin1Char('/'), Info.fileName(), FileName);
    QFileDialog Dialog(this, QStringLiteral("Als PDF-Datei drucken"), Info.absolutePath(),
                       QStringLiteral("PDF-Dateien (*.pdf)"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets this one: "Etikett" comes back from selectedFiles as
    // "Etikett.pdf".
    Dialog.setDefaultSuffix(QStringLiteral("pdf"));
    Dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    Dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    Dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    Dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    Dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    Dialog.selectFile(Info.fileName());
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = Dialog.selectedFiles().constFirst();
    return !FileName.isEmpty();
}

// Asks for a layout to open and returns the dialog's result code, with the name in FileName. With
// a chooser installed the outcome is reduced to OpenDialogOpen or 0, and Alle and Start have no
// effect.
int32_t TFrmMain::ExecuteOpenDialog(bool Alle, bool Start, QString& FileName)
{
    if (FOpenChooser) {
        // The standard layout folder, else the one last used.
        const QString Folder =
            ProgOptionen().LayoutPath.isEmpty() ? ProgOptionen().OldLayoutPath : ProgOptionen().LayoutPath;
        return FOpenChooser(Folder, FileName) ? OpenDialogOpen : 0;
    }
    TDlgOpenFile& Dlg = DlgOpenFile();
    // The start picture stays up until the open dialog is really on screen and is hidden at that
    // moment, so it neither leaves a gap nor covers the dialog.
    Dlg.OnActivate = [this] {
        if (FSplash)
            FSplash->hide();
    };
    const int32_t Result = Dlg.Execute(Alle, Start, QString(), nullptr);
    FileName = Dlg.FileName();
    return Result;
}

// Starts a progress display with its text and its maximum. Like StatusStep, StatusPosition and
// StatusHide it does nothing without a status window, so loading and saving code can call the four
// without checking.
void TFrmMain::StatusShow(const QString& Text, int32_t Maximum)
{
    if (FServices->Status)
        FServices->Status->ShowStatus(Text, Maximum);
}

void TFrmMain::StatusStep()
{
    if (FServices->Status)
        FServices->Status->OneStep();
}

void TFrmMain::StatusPosition(int64_t Position)
{
    // The control takes 32 bits, so larger positions stop at the top instead of wrapping to
    // negative values: 3000000000 is shown as 2147483647.
    if (FServices->Status)
        FServices->Status->SetValue(int32_t(std::min<int64_t>(Position, INT32_MAX)));
}

void TFrmMain::StatusHide()
{
    if (FServices->Status)
        FServices->Status->Hide(true);
}

// ---------------------------------------------------------------- command state

void TFrmMain::CheckItems()
{
    const bool Feld = AktFeld() && !FKomplett;
    const int32_t Anzahl = EditHelper() ? EditHelper()->SelCount() : 0;
    // Multi needs at least two entries in the selection. A group field is a single entry however
    // many fields it holds, so one selected group gives Multi false and Gruppe true.
    const bool Multi = Anzahl >= 2 && !FKomplett;
    const bool Gruppe = Feld && IstGruppe(AktFeld());
    for (QAction* A : {AcEditCut, AcEditCopy, AcEditDelete, AcEditDuplicate, AcEditClone, AcEditClipCopy,
                       AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichHAuto, AcPosBereichTop,
                       AcPosBereichVCenter, AcPosBereichBottom, AcPosBereichVAuto, AcAnzeigeFeld, AcAnordnenVorne,
                       AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten})
        A->setEnabled(Feld);
    // Depends on the internal copy buffer alone, not on a selected field. This is why
    // AcEditCopyExecute calls CheckItems although the selection has not changed.
    AcEditPaste->setEnabled(EditHelper() && EditHelper()->CopyCount() > 0);
    // Feld comes first in the condition and protects the AktFeld() calls behind it, because Feld
    // is true only with a current field. The next two actions rely on the same order.
    AcEditTextPath->setEnabled(Feld && !Multi && !Gruppe && AktFeld()->CanEditTextPath());
    AcEditTextRect->setEnabled(Feld && !Multi && !Gruppe && AktFeld()->CanEditTextRect());
    AcFelderEigenschaft->setEnabled(Feld && !Gruppe && AktFeld()->CanEdit());
    for (QAction* A : {AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame, AcGruppeHRight, AcGruppeVTop,
                       AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom, ACGruppeBreite,
                       AcGruppeHoehe})
        A->setEnabled(Multi);
    // One action serves both directions: it groups when several fields are selected and dissolves
    // when a single group is. The check mark shows the second case, so a click that unticks it
    // means dissolving.
    AcGruppeGruppiert->setEnabled(Multi || Gruppe);
    AcGruppeGruppiert->setChecked(Gruppe && !Multi);
    UpdatePosActions();
}

// Central way to select a field. With ClearSelBuffer it replaces the selection; without it the
// field is toggled, so one already selected is taken out and a new one is added. Null is ignored.
// DoMark asks for a redraw, DoEdit opens the properties afterwards.
void TFrmMain::ChangeFeld(TFeldBasis* NewFeld, bool ClearSelBuffer, bool DoMark, bool DoEdit)
{
    if (!NewFeld)
        return;
    // Selecting the current field alone again changes nothing here and skips redraw and panel
    // updates. Code that needs the full path for the same field has to reset AktFeld first, as
    // UndoStep does.
    if (ClearSelBuffer && NewFeld == AktFeld()) {
        if (DoEdit)
            DoEigenschaften(-1);
        return;
    }
    // Toggling off: the field leaves the buffer before its own marks are removed. If it was the
    // current field, the edit helper names the successor, which may be null. DoEdit is not looked
    // at, since the field is no longer selected.
    if (!ClearSelBuffer && EditHelper() && EditHelper()->IsInSelBuffer(NewFeld)) {
        EditHelper()->DelSelBuffer(NewFeld);
        NewFeld->SetSelected(false);
        NewFeld->Deselect();
        if (NewFeld == AktFeld())
            SetAktFeld(EditHelper()->GetAktFeld());
        if (DoMark && NewFeld->Bereich() == AktBereich())
            Redraw();
        ShowFeldInfos();
        CheckItems();
        return;
    }
    if (EditHelper()) {
        if (ClearSelBuffer)
            EditHelper()->ClearSelBuffer();
        EditHelper()->AddSelBuffer(NewFeld, false);
    }
    SetAktFeld(NewFeld);
    NewFeld->SetSelected(true);
    // A field on another area brings its tab to the front first. AktBereich is read again below,
    // so the redraw depends on the area that is active after the switch.
    if (NewFeld->Bereich() != AktBereich())
        SelectBereichTab(NewFeld->Bereich());
    if (DoMark && NewFeld->Bereich() == AktBereich())
        Redraw();
    ShowFeldInfos();
    CheckItems();
    if (DoEdit)
        DoEigenschaften(-1);
}

// Opens the properties dialog for the kind of the current field and refreshes what depends on its
// result. Without a current field it does nothing.
void TFrmMain::DoEigenschaften(int32_t PageIndex)
{
    if (!AktFeld())
        return;
    EditFeldKind(AktFeld()->FeldType(), PageIndex);
    // AktFeld is read and tested again because the dialog ran in between and the field may have
    // changed or gone. The text path command is refreshed because an edited property can decide
    // whether it is available.
    AcEditTextPath->setEnabled(AktFeld() && AktFeld()->CanEditTextPath());
    if (AktFeld())
        SetHintLineText(AktFeld()->StatusText());
}

// Fills the info panel from the selection. Two or more fields show a list with their number as the
// title; otherwise the page for a single field appears, with empty and disabled labels when
// nothing is selected.
void TFrmMain::ShowFeldInfos()
{
    const int32_t Anzahl = EditHelper() ? EditHelper()->SelCount() : 0;
    if (Anzahl >= 2) {
        GBAktAuswahl->setTitle(QString::number(Anzahl) + QStringLiteral(" Felder ausgewählt:"));
        TStringList Liste;
        EditHelper()->GetSelected(&Liste);
        LBAktAuswahl->clear();
        for (int32_t I = 0; I < Liste.Count(); ++I)
            LBAktAuswahl->addItem(Liste.Strings(I));
        NBAuswahl->setCurrentWidget(GBAktAuswahl);
        return;
    }
    NBAuswahl->setCurrentWidget(GBAktFeld);
    // Both conditions are needed: a current field that is not in the selection buffer, or a
    // missing edit helper with its count of 0, leaves the page empty.
    const bool Eins = AktFeld() && Anzahl == 1;
    if (Eins) {
        TxtFeldArt->setText(AktFeld()->FeldName());
        TxtFeldBereich->setText(AktFeld()->Bereich() ? AktFeld()->Bereich()->FName : QString());
        // Position and size come from different rectangles: the place from RotBounds, the size
        // from WinRect. For a turned field the two need not belong to the same rectangle, so do
        // not add them to get the far edge.
        const TGPRectF& B = AktFeld()->RotBounds();
        TxtFeldPosition->setText(Mm(B.X) + QStringLiteral(" / ") + Mm(B.Y));
        const TGPRectF& W = AktFeld()->WinRect();
        TxtFeldGroesse->setText(Mm(W.Width) + QStringLiteral(" × ") + Mm(W.Height));
    } else {
        TxtFeldArt->clear();
        TxtFeldBereich->clear();
        TxtFeldPosition->clear();
        TxtFeldGroesse->clear();
    }
    for (QLabel* L : {LbFeldArt, LbFeldBereich, LbFeldGroesse, LbFeldPosition})
        L->setEnabled(Eins);
}

// Brings the guide line commands in line with the guide lines of the current page. Editing stays
// enabled even with no lines, since that is how the first ones are made, while showing needs lines
// and snapping needs lines that are also visible.
void TFrmMain::CheckFLinienItems()
{
    TFuehrungslinien* Linien = AktSeite() ? AktSeite()->FLinien() : nullptr;
    if (FKomplett || !Linien) {
        AcFLinienAnzeigen->setEnabled(false);
        AcFLinienEinfangen->setEnabled(false);
        AcFLinienBearbeiten->setEnabled(false);
        return;
    }
    const bool Hat = Linien->HatLinien();
    AcFLinienAnzeigen->setChecked(Linien->Sichtbar());
    AcFLinienAnzeigen->setEnabled(Hat);
    AcFLinienEinfangen->setChecked(Linien->Einfangen());
    AcFLinienEinfangen->setEnabled(Linien->Sichtbar() && Hat);
    AcFLinienBearbeiten->setEnabled(true);
}

// The grid counterpart of CheckFLinienItems. Snapping to the grid and locking onto it are offered
// only while the grid is visible. Without a grid the actions keep their last state.
void TFrmMain::CheckGitterItems()
{
    TGitter* Gitter = AktSeite() ? AktSeite()->Gitter() : nullptr;
    if (!Gitter)
        return;
    AcGitterAnzeigen->setChecked(Gitter->Sichtbar());
    AcGitterEinfangen->setChecked(Gitter->Einfangen());
    AcGitterEinrasten->setChecked(Gitter->Einrasten());
    AcGitterEinfangen->setEnabled(Gitter->Sichtbar());
    AcGitterEinrasten->setEnabled(Gitter->Sichtbar());
}

// Updates the paste commands after the clipboard has changed. The picture command follows graphic
// content, the field command accepts either of two registered field formats.
void TFrmMain::WMDrawClipboard()
{
    TExtClipboard* Clip = ExtClipboard();
    if (!Clip)
        return;
    AcEditPasteBild->setEnabled(Clip->HasGraphic());
    // Registered once and kept for later calls. AcEditClipCopyExecute registers the same name when
    // copying, so the two strings must stay identical or copied fields would no longer be offered
    // for pasting.
    static const TClipboardFormat Qor = RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field"));
    // Uses the format the field code has already registered, if there is one; a value of 0 means
    // not yet, and the name is registered here.
    const TClipboardFormat Vyb =
        FieldClipboardFormat ? FieldClipboardFormat : RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
    AcEditClipPaste->setEnabled(Clip->HasFormat(Qor) || Clip->HasFormat(Vyb));
}

namespace {

// The open-dialog filter "Name (*.a; *.b)|*.a;*.b|…" in Qt's form.
QString QtFilter(const QString& Filter)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i);
        const qsizetype paren = name.indexOf(QLatin1Char('('));
        if (paren > 0)
            name = name.left(paren).trimmed();
        QString masks = parts.at(i + 1);
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(name + QStringLiteral(" (") + masks.simplified() + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace

// Connects an existing file as the data source of serial printing: choose the file, run the import
// wizard, then refresh. The refresh at the end also runs after a cancel, so the display matches
// the source in every case.
void TFrmMain::SDQuelleVorhanden()
{
    TSeriendruckInfo& sd = FQorDocument->SDInfo();
    const QString Folder = ProgOptionen().OldDataPath;
    QString FileName = sd.FileName();
    bool Ok = false;
    if (FOpenChooser) {
        Ok = FOpenChooser(Folder, FileName);
    } else {
        // Qt's own dialog is used, and the file already connected is preselected. FileName keeps
        // that name until a new one is accepted.
        QFileDialog Dialog(this, QStringLiteral("Vorhande Datenquelle auswählen ..."), Folder, QtFilter(SDFileFilter()));
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        Dialog.setFileMode(QFileDialog::ExistingFile);
        Dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
        Dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
        Dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
        Dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
        Dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
        if (!FileName.isEmpty())
            Dialog.selectFile(FileName);
        Ok = Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty();
        if (Ok)
            FileName = Dialog.selectedFiles().constFirst();
    }
    if (Ok && !FileName.isEmpty()) {
        // the source names the file only once the wizard has read it
        if (TFrmTextImport::Execute(FQorDocument->SDInfo(), FileName, this)) {
            FQorDocument->SetGeaendert(true);
            // what the import has to say about the file, or nothing left of an earlier one
            SetHintLineText(FQorDocument->SDInfo().ImportNotice());
        }
        // The folder is remembered even when the wizard was cancelled, so the next attempt starts
        // where the user last looked.
        ProgOptionen().OldDataPath = QFileInfo(FileName).absolutePath();
    }
    SDQuelleGeaendert();
    Redraw();
}

// Lets the user create a new data source in the structure dialog. The path of the current layout,
// if there is one, and the last data folder are passed along with it.
void TFrmMain::SDQuelleNeu()
{
    const QString Layout =
        FLayoutDatei ? FLayoutDatei->FullPath() : QString();
    // the window's save chooser answers the dialog's save question as well
    if (FSaveChooser)
        SetSDSaveChooser(FSaveChooser);
    TDlgDQStruktur::Execute(FQorDocument->SDInfo(), true, this, Layout, ProgOptionen().OldDataPath);
    // Takes the chooser back after the dialog, because it was set outside this window and would
    // otherwise go on answering save questions of later calls.
    if (FSaveChooser)
        SetSDSaveChooser({});
    SDQuelleGeaendert();
    Redraw();
}

// Asks where the serial data should come from. With a source connected the question appears only
// if Alt is true: a new layout asks again, while a changed sheet leaves a working source alone.
void TFrmMain::AskSDQuelle(bool Alt)
{
    const bool Verbunden = FQorDocument->SDInfo().FileType() != sdft_None;
    if (Verbunden && !Alt)
        return;
    const int32_t Antwort = ShowMessage(Verbunden ? QStringLiteral("DlgSerienDruckAlt") : QStringLiteral("DlgSerienDruckNeu"));
    // The two messages have different buttons, so the same number means different things. With a
    // source connected 0 keeps it, 1 chooses another and 2 creates one; without a source 0
    // chooses, 1 creates and 2 leaves things as they are.
    if (Verbunden) {
        if (Antwort == 1)
            SDQuelleVorhanden();
        else if (Antwort == 2)
            SDQuelleNeu();
    } else {
        if (Antwort == 0)
            SDQuelleVorhanden();
        else if (Antwort == 1)
            SDQuelleNeu();
    }
}

// Step for moving and resizing by key. Zero or a negative value in the options falls back to 10,
// the value AcWZExecute also sets when neither fine step is on, so a step is never zero.
float TFrmMain::MoveSizeStep() const
{
    return ProgOptionen().MoveSizeStep > 0 ? ProgOptionen().MoveSizeStep : 10;
}

// ---------------------------------------------------------------- printer menu and printing

void TFrmMain::MakeDruckerPopup()
{
    for (QAction* A : FServices->DruckerItems) {
        PMDrucken->removeAction(A);
        // deleteLater waits for the event loop, so an entry whose click is still being handled is
        // not destroyed under its own signal. The list is emptied at once, so no pointer to a
        // doomed action remains in it.
        A->deleteLater();
    }
    FServices->DruckerItems.clear();
    TPrinter* Printer = GlobalPrinter();
    if (!Printer || !Printer->Printers() || Printer->Printers()->Count() == 0)
        return;
    int32_t Aktuell = -1;
    try {
        Aktuell = Printer->PrinterIndex();
    } catch (const std::exception&) {
        // If the current printer cannot be determined, -1 matches no entry and all printers are
        // listed.
        Aktuell = -1;
    }
    const TStrings* Liste = Printer->Printers();
    for (int32_t I = 0; I < Liste->Count(); ++I) {
        if (I == Aktuell)
            continue;
        auto* Item = new QAction(QStringLiteral("Drucken auf ") + Liste->Strings(I), PMDrucken);
        // Keeps the index in the full printer list, not the position in the menu. With three
        // printers and number 1 current, the two entries carry 0 and 2, and DruckerItemClick can
        // use the value as it is.
        Item->setData(I);
        PMDrucken->insertAction(MIDruckerSeparator, Item);
        connect(Item, &QAction::triggered, this, [this, Item] { DruckerItemClick(Item); });
        FServices->DruckerItems.push_back(Item);
    }
}

// Prints once on the printer of the menu entry and then returns to the earlier one. The choice is
// temporary, so the printer menu does not need rebuilding.
void TFrmMain::DruckerItemClick(QAction* Item)
{
    TPrinter* Printer = GlobalPrinter();
    if (!Item || !Printer)
        return;
    const int32_t Alt = Printer->PrinterIndex();
    // Used on both ways out, after success and after an error. The orientation is set again after
    // the index because it belongs to the printer selected at that time, and the redraw brings the
    // view back to the restored printer.
    const auto Zurueck = [&] {
        Printer->SetPrinterIndex(Alt);
        if (TQorLayout* Layout = FLayout)
            Printer->SetOrientation(Layout->GetOrientation());
        Redraw();
    };
    try {
        Printer->SetPrinterIndex(Item->data().toInt());
        DoPrint();
    } catch (const std::exception& E) {
        // The old printer is restored before the error is shown, so nothing that runs while the
        // message is open works with the temporary one.
        Zurueck();
        AppException(this, E);
        return;
    }
    Zurueck();
}

// Asks for the print settings and prints. Errors other than a cancelled file dialog pass through
// to the callers, AcDateiDruckenExecute and DruckerItemClick, which show them. Without a document
// layout it returns silently.
void TFrmMain::DoPrint()
{
    TQorLayout* Layout = FLayout;
    if (!HasDocumentLayout() || !Layout)
        return;
    // Serial printing is possible with a data source that has records.
    const TQorSeriendruckInfo& SD = FQorDocument->SDInfo();
    const bool Seriendruck = SD.FileType() != sdft_None && SD.RecordCount() > 0;
    // A file dialog of the PDF printer cancelled ends the run without a message.
    const auto Drucke = [this](TDruckArt Art) {
        // The check for bad bar codes applies to serial printing alone, since it examines the
        // records of the data source. It comes before PrintLayout, so a refusal leaves nothing
        // half printed.
        if (Art == daSeriendruck && !BadCodesConfirmed())
            return;
        try {
            PrintLayout(*FQorDocument, Art);
        } catch (const EPrintCancelled&) {
        }
    };
    // With a dialog hook the kind of printing comes from the layout; otherwise the user's choice
    // in the print dialog decides, and FDruckArt is not consulted.
    if (FDruckDialog) {
        if (FDruckDialog())
            Drucke(Layout->FDruckArt);
        return;
    }
    bool Serie = false;
    if (TDlgDrucken::Execute(Layout->FEtikettenBlatt, Seriendruck, *FQorDocument, this, &Serie))
        Drucke(Serie ? daSeriendruck : daGleich);
}

// Returns true when printing may go on: either no record in the chosen range has a bad bar code,
// or the user prints anyway. The range is read from the document's print settings, so those have
// to be set before this call.
bool TFrmMain::BadCodesConfirmed()
{
    const TDruckEinstellungen& E = FQorDocument->DruckEinstellungen();
    const std::vector<int32_t> Schlecht = RecordsWithBadCodes(*FQorDocument, E.ErsterSatz, E.LetzterSatz);
    if (Schlecht.empty())
        return true;
    constexpr size_t Gezeigt = 5;
    QStringList Nummern;
    // Record indexes count from 0 and are shown from 1. At most five are listed: bad records 0, 2,
    // 3, 8, 11 and 14 give "1, 3, 4, 9, 12, …", while the count in the first line still says 6.
    for (size_t I = 0; I < Schlecht.size() && I < Gezeigt; ++I)
        Nummern << QString::number(Schlecht[I] + 1);
    QString Liste = Nummern.join(QStringLiteral(", "));
    if (Schlecht.size() > Gezeigt)
        Liste += QStringLiteral(", …");
    const bool Einer = Schlecht.size() == 1;
    const QString Anzahl = Einer ? QStringLiteral("Bei 1 Datensatz ergeben die Daten keinen gültigen Strichcode")
                                 : QStringLiteral("Bei %1 Datensätzen ergeben die Daten keinen gültigen Strichcode")
                                       .arg(Schlecht.size());
    const QString Saetze = (Einer ? QStringLiteral("(Datensatz ") : QStringLiteral("(Datensätze ")) + Liste +
                           QStringLiteral(").");
    // Button 0 is "Trotzdem drucken". Any other answer, including closing the dialog, stops the
    // printing.
    return ShowMessage(QStringLiteral("DlgFalscheCodes"), {Anzahl, Saetze}) == 0;
}

// ---------------------------------------------------------------- hints, help, about

void TFrmMain::ApplicationEvents1Hint(const QString& Hint)
{
    if (Hint.isEmpty()) {
        SetCurrentHint(QString());
        return;
    }
    if (const QString Satz = SDRecordHint(Hint); !Satz.isEmpty())
        SetCurrentHint(Satz);
    else if (Hint.contains(QLatin1Char('\\')) || Hint.contains(QLatin1Char('/')))
        SetCurrentHint(QStringLiteral("Layout laden: ") + Hint);
    else
        SetCurrentHint(QStringLiteral("Aktion: ") + Hint);
}

// Passes a help request to the viewer and returns whether help was shown. Keyword requests hand
// over the text, all others the number in Data, so the unused argument is ignored.
bool TFrmMain::ApplicationEvents1Help(int32_t Command, int64_t Data, const QString& Keyword)
{
    if (!FRykViewer)
        return false;
    const bool Shown = Command == TRyk_Viewer::rvKeyword ? FRykViewer->ShowHelp(Command, Keyword)
                                                         : FRykViewer->ShowHelp(Command, Data);
    // A missing viewer program is reported before a general error, because its message names the
    // path that was searched. If neither applies, the failure is reported to the caller alone
    // through the return value.
    if (!Shown && FRykViewer->NoViewer())
        ShowMessage(QStringLiteral("MsgNoHelpViewer"), {FRykViewer->ViewerPath()});
    else if (!Shown && !FRykViewer->LastError().isEmpty())
        ShowMessage(QStringLiteral("MsgHelpNotShown"), {FRykViewer->LastError()});
    return Shown;
}

// Takes ownership of the viewer and destroys the previous one. Passing null switches help off, and
// ApplicationEvents1Help then returns false.
void TFrmMain::SetRykViewer(std::unique_ptr<TRyk_Viewer> Viewer)
{
    FRykViewer = std::move(Viewer);
}

void TFrmMain::ShowInfobox()
{
    if (FInfobox) {
        FInfobox();
        return;
    }
#ifdef QOR_HAS_INFOBOX
    TFrmInfobox::Execute();
#endif
}

// ---------------------------------------------------------------- file commands

void TFrmMain::AcDateiNeuExecute()
{
    TQorLayout* Layout = FLayout;
    if (!Layout || !AskSaveChanges())
        return;
    bool AnderesBlatt = false;
    // The old document goes only when the dialog is confirmed, right before it writes the new
    // sheet: the sheet's new pages must not be built under the old fields, and a cancelled
    // dialog keeps the old document.
    const auto VorUebernahme = [this] {
        // The undo steps go before the fields, so that no step is left that refers to a field
        // ClearLayout removes. The file name is emptied too, which separates the new layout from
        // the old file.
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            U->Clear();
        ClearLayout();
        if (FLayoutDatei)
            FLayoutDatei->SetFileName(QString());
    };
    const bool Ok = FBlattDialog ? FBlattDialog(Layout, true, AnderesBlatt, VorUebernahme)
                                 : TDlgLayoutBlatt::Execute(Layout, true, AnderesBlatt, this, VorUebernahme,
                                                            FQorDocument.get());
    if (Ok) {
        // Repeats the clearing for the case that a dialog reports success without having called
        // VorUebernahme. If it was called, no fields are left and ClearLayout is skipped.
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            U->Clear();
        if (AktFeld() || (FFelder && FFelder->GetCount() > 0))
            ClearLayout();
        if (FLayoutDatei)
            FLayoutDatei->SetFileName(QString());
        // Nutrition master data entered for the old layout: keep them or start afresh.
        TNWKInfos* NWK = NWKInfosOf(*FQorDocument);
        // Asks only when the first entry holds a real quantity; empty default data would not be
        // worth a question. The size test stands before Angaben(0), which needs at least one
        // entry.
        if (NWK && NWK->Count() > 0 && NWK->Angaben(0)->Menge100() > 0 &&
            ShowMessage(QStringLiteral("DlgNWKInfosVerw")) == 1)
            NWK->SetDefault();
        Layout->Clear();
        // The actions and tabs are brought up to date before the first label and tab 0 are
        // selected, so the selection already refers to the new sheet.
        UpdateLayoutActions();
        SetAktBereich(Layout->GetLayoutEtikett1());
        SetTabIndex(0);
        // The serial-print data source stays only for a serial-print layout.
        if (Layout->FDruckArt != daSeriendruck)
            FQorDocument->SDInfo().Trennen();
        else
            AskSDQuelle(true);
        ResetView(true);
        ZTBZoom->SetPosition(100);
        CheckItems();
        // Stands after AskSDQuelle on purpose: connecting a source there marks the document as
        // changed, and a new layout should start unchanged.
        FQorDocument->SetGeaendert(false);
    }
    SDQuelleGeaendert();
    UpdateLayoutActions();
}

// The save question comes first and a cancel ends the command, so the open document is not
// replaced without the user's consent.
void TFrmMain::AcDateiOeffnenExecute()
{
    if (AskSaveChanges() && FLayoutDatei)
        FLayoutDatei->LoadLayout(QString());
}

void TFrmMain::AcDateiSpeichernExecute()
{
    if (FLayoutDatei)
        FLayoutDatei->SaveLayout(false);
}

void TFrmMain::AcDateiSpeichernUnterExecute()
{
    if (FLayoutDatei)
        FLayoutDatei->SaveLayout(true);
}

// Catches what DoPrint lets through and shows it as a program error. The redraw runs in both cases
// because printing may have left the view out of date.
void TFrmMain::AcDateiDruckenExecute()
{
    try {
        DoPrint();
    } catch (const std::exception& E) {
        AppException(this, E);
    }
    Redraw();
}

// Supplies the hint of the print command with the current printer's name. Without a printer, or if
// its name cannot be read, the hint is emptied instead of showing an old name.
void TFrmMain::AcDateiDruckenHint(QString& Hint)
{
    TPrinter* Printer = GlobalPrinter();
    if (FPrinterFound && Printer) {
        try {
            Hint = QStringLiteral("Drucken: ") + Printer->PrinterName();
            return;
        } catch (const std::exception&) {
        }
    }
    Hint.clear();
}

void TFrmMain::WarnPrinter(int32_t Kind, const QString& Wanted)
{
    TPrinterErrorDialog Warnung(this);
    ShowPrinterWarning(Warnung, Kind, Wanted);
}

// Runs the printer setup with a printer check before and after it. The menu is rebuilt because the
// current printer may be a different one, and the layout's orientation is applied again because
// the newly chosen printer does not know it.
void TFrmMain::AcDruckerEinrichtenExecute()
{
    TPrinterErrorDialog Warnung(this);
    ShowPrinterWarning(Warnung, 1);
    TPelPrinterSetup Setup(this);
    Setup.Execute();
    ShowPrinterWarning(Warnung, 0);
    MakeDruckerPopup();
    if (TQorLayout* Layout = FLayout; Layout && GlobalPrinter())
        GlobalPrinter()->SetOrientation(Layout->GetOrientation());
    Redraw();
}

// Closes through the window, so its close handling runs as it does for the window's close button.
void TFrmMain::AcDateiBeendenExecute()
{
    close();
}

// ---------------------------------------------------------------- edit commands

void TFrmMain::UndoStep(bool Redo)
{
    TUndoRedo* U = FQorDocument->UndoRedo();
    if (!U)
        return;
    // This asks for the type of the next step without carrying it out. The step itself is done by
    // the matching method below.
    const TUndoAction Art = Redo ? U->GetRedoAction() : U->GetUndoAction();
    if (Art == uaNoAction)
        return;
    switch (Art) {
    case uaLayerNew: Redo ? U->RedoLayerNew() : U->UndoLayerNew(); break;
    case uaLayerChanged: Redo ? U->RedoLayerChanged() : U->UndoLayerChanged(); break;
    case uaLayerFields: Redo ? U->RedoLayerFields() : U->UndoLayerFields(); break;
    case uaLayerFldMoved: Redo ? U->RedoLayerFldMoved() : U->UndoLayerFldMoved(); break;
    case uaLayerFldCopied: Redo ? U->RedoLayerFldCopied() : U->UndoLayerFldCopied(); break;
    case uaLayerMoved: Redo ? U->RedoLayerMoved() : U->UndoLayerMoved(); break;
    case uaLayerDeleted: Redo ? U->RedoLayerDeleted() : U->UndoLayerDeleted(); break;
    case uaLayerDelMoved: Redo ? U->RedoLayerDelMoved() : U->UndoLayerDelMoved(); break;
    case uaLayoutChanged: Redo ? U->RedoLayout() : U->UndoLayout(); break;
    case uaRegionChanged: Redo ? U->RedoRegion() : U->UndoRegion(); break;
    case uaGridChanged: Redo ? U->RedoGrid() : U->UndoGrid(); break;
    case uaGuidelinesChanged: Redo ? U->RedoGuidelines() : U->UndoGuidelines(); break;
    case uaGuidelineNew: Redo ? U->RedoGuidelineNew() : U->UndoGuidelineNew(); break;
    case uaGuidelineChanged: Redo ? U->RedoGuidelineChanged() : U->UndoGuidelineChanged(); break;
    case uaGuidelineDeleted: Redo ? U->RedoGuidelineDeleted() : U->UndoGuidelineDeleted(); break;
    case uaFieldsChanged: Redo ? U->RedoFieldsChanged() : U->UndoFieldsChanged(); break;
    // Steps on fields and selections. The cases above leave the selection alone, while these can
    // remove or exchange field objects, so selection and current field are dropped first and no
    // pointer to a vanished field survives.
    default: {
        if (EditHelper())
            EditHelper()->ClearSelBuffer();
        if (AktFeld()) {
            AktFeld()->SetSelected(false);
            AktFeld()->Deselect();
        }
        SetAktFeld(nullptr);
        TFeldBasis* Feld = nullptr;
        switch (Art) {
        case uaFieldNew:
            Feld = Redo ? U->GetRedoFieldNew() : U->GetUndoFieldNew();
            // Undoing a creation takes the field away, so it must not be selected afterwards. The
            // same holds for the other resets to null: a new group undone, a deletion redone and a
            // grouping undone.
            if (!Redo)
                Feld = nullptr;
            break;
        case uaFldGroupNew:
            Feld = Redo ? U->GetRedoFldGroupNew() : U->GetUndoFldGroupNew();
            if (!Redo)
                Feld = nullptr;
            break;
        case uaFieldChanged:
            Feld = Redo ? U->GetRedoFieldChanged() : U->GetUndoFieldChanged();
            break;
        case uaFldGroupChanged:
            Feld = Redo ? U->GetRedoFldGroupChanged() : U->GetUndoFldGroupChanged();
            break;
        case uaFieldDeleted:
            Feld = Redo ? U->GetRedoFieldDeleted() : U->GetUndoFieldDeleted();
            if (Redo)
                Feld = nullptr;
            break;
        case uaFldGroupDeleted:
            Feld = Redo ? U->GetRedoFldGroupDeleted() : U->GetUndoFldGroupDeleted();
            if (Redo)
                Feld = nullptr;
            break;
        case uaFldGroupRemoved:
            if (Redo) {
                if (EditHelper())
                    EditHelper()->RedoFldGroupRemoved();
            } else
                Feld = U->GetUndoFldGroupRemoved();
            break;
        case uaFldGroupGrouped:
            Feld = Redo ? U->GetRedoFldGroupGrouped()
                        : (EditHelper() ? EditHelper()->UndoFldGroupGrouped() : nullptr);
            if (!Redo)
                Feld = nullptr;
            break;
        // Steps on several selected fields are carried out by the edit helper, which also restores
        // its own selection. Feld stays null, and the current field is taken from the helper after
        // the switch.
        case uaSelGroupNew:
            if (EditHelper())
                Redo ? EditHelper()->RedoGroupNew() : EditHelper()->UndoGroupNew();
            break;
        case uaSelGroupChanged:
            if (EditHelper())
                Redo ? EditHelper()->RedoGroupChanged() : EditHelper()->UndoGroupChanged();
            break;
        case uaSelGroupDeleted:
            if (EditHelper())
                Redo ? EditHelper()->RedoGroupDeleted() : EditHelper()->UndoGroupDeleted();
            break;
        default:
            break;
        }
        // The tree of the inspector lists the fields, so it is filled after the step has changed
        // them and before one of them is selected.
        if (TLayers* L = TLayers::GetAktLayers(); L && FQorDocument->Services().Inspector)
            L->FillInspektorTree();
        // AktFeld was reset to null above, so ChangeFeld does not take its shortcut for an already
        // current field and really marks the restored one.
        if (Feld)
            ChangeFeld(Feld, true, true, false);
        else if (EditHelper() && EditHelper()->GetAktFeld())
            SetAktFeld(EditHelper()->GetAktFeld());
        break;
    }
    }
    Redraw();
    CheckItems();
    // Last, so that an open properties window reads the field that is current after the step.
    Props().UpdateProps();
}

void TFrmMain::AcEditUndoExecute()
{
    UndoStep(false);
}

void TFrmMain::AcEditRedoExecute()
{
    UndoStep(true);
}

// Cut and delete follow one pattern: the edit helper does the work with its undo step and
// selection, then CheckItems runs before the redraw. After a cut this also enables Paste, since
// the copy buffer is now filled.
void TFrmMain::AcEditCutExecute()
{
    if (!EditHelper())
        return;
    EditHelper()->EditCut();
    SetScreenCursor(0);
    CheckItems();
    Redraw();
}

void TFrmMain::AcEditCopyExecute()
{
    if (!EditHelper())
        return;
    EditHelper()->EditCopy();
    CheckItems();
}

void TFrmMain::AcEditPasteExecute()
{
    if (!EditHelper())
        return;
    EditHelper()->EditPaste(nullptr);
    CheckItems();
    Redraw();
}

void TFrmMain::AcEditDeleteExecute()
{
    if (!EditHelper())
        return;
    EditHelper()->EditDelete();
    SetScreenCursor(0);
    CheckItems();
    Redraw();
}

void TFrmMain::AcEditDuplicateExecute()
{
    if (!EditHelper())
        return;
    EditHelper()->EditDuplicate();
    CheckItems();
    Redraw();
}

// Puts the selection on the system clipboard, separate from the internal buffer of
// AcEditCopyExecute. WMDrawClipboard looks for the same format name to enable pasting.
void TFrmMain::AcEditClipCopyExecute()
{
    if (EditHelper())
        EditHelper()->ClipboardCopy(RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field")));
}

// Pastes clipboard fields into the current area. If nothing could be pasted, the selection and the
// view remain untouched.
void TFrmMain::AcEditClipPasteExecute()
{
    if (FFelder && FFelder->ClipboardPaste(AktBereich(), EditHelper())) {
        if (EditHelper()) {
            // the pasted field's rectangles before its size and place are shown
            if (TFeldBasis* Feld = EditHelper()->GetAktFeld())
                Feld->UpdateRect();
            SetAktFeld(EditHelper()->GetAktFeld());
        }
        CheckItems();
        Redraw();
    }
}

// Switches editing of the text path on or off to match the action's check mark. The enabled test
// keeps the mode off when the current field does not support it.
void TFrmMain::AcEditTextPathExecute()
{
    SetTextPathEditing(AcEditTextPath->isChecked() && AcEditTextPath->isEnabled());
    // The prepared background belongs to the editing mode that was on before, so it is thrown away
    // before the next redraw in either direction.
    if (FPainter)
        FPainter->ClearEditBGBitmap();
    if (TextPathEditing()) {
        TTextInfo* info = nullptr;
        // Graphic text fields are asked first, then the common base of the text fields. Any other
        // kind leaves info null and ends in the branch that takes the mode back.
        if (auto* grafik = dynamic_cast<TFeldGrafikText*>(AktFeld()))
            info = grafik->TextInfo();
        else if (auto* text = dynamic_cast<TFeldTextBasis*>(AktFeld()))
            info = text->TextInfo();
        if (info && FFrmEditTextPath) {
            FFrmEditTextPath->ShowForm(info);
            EnableMainUI(true);
        } else {
            // Mode and check mark are reset together; otherwise the action would look active
            // although no editing window is open.
            SetTextPathEditing(false);
            AcEditTextPath->setChecked(false);
        }
    }
    Redraw();
}

// The same procedure as AcEditTextPathExecute for the text rectangle of a shape. Other field
// kinds, or a missing form, switch mode and check mark off again.
void TFrmMain::AcEditTextRectExecute()
{
    SetTextRectEditing(AcEditTextRect->isChecked() && AcEditTextRect->isEnabled());
    if (FPainter)
        FPainter->ClearEditBGBitmap();
    if (TextRectEditing()) {
        auto* shape = dynamic_cast<TFeldShape*>(AktFeld());
        if (shape && FFrmEditTextRect) {
            FFrmEditTextRect->ShowForm(shape->OFPolygons(), DeveloperMode);
            EnableMainUI(true);
        } else {
            SetTextRectEditing(false);
            AcEditTextRect->setChecked(false);
        }
    }
    Redraw();
}

// ---------------------------------------------------------------- label commands

void TFrmMain::AcLayoutBlattExecute()
{
    TQorLayout* Layout = FLayout;
    if (!Layout)
        return;
    bool AnderesBlatt = false;
    const bool Ok = FBlattDialog
                        ? FBlattDialog(Layout, false, AnderesBlatt, {})
                        : TDlgLayoutBlatt::Execute(Layout, false, AnderesBlatt, this, {}, FQorDocument.get());
    if (!Ok)
        return;
    if (AnderesBlatt) {
        // Remembered before UpdateLayoutActions, which can change the number of tabs. If tab 2 was
        // open and the new sheet has two tabs, 2 is no longer below TabCount and the view goes to
        // tab 0 with the first label.
        const int32_t Alt = TabIndex();
        UpdateLayoutActions();
        if (Alt < 0 || Alt >= TabCount()) {
            SetTabIndex(0);
            SetAktBereich(Layout->GetLayoutEtikett1());
        } else {
            SetTabIndex(Alt);
            SetAktBereich(TabBereich(Alt));
        }
        // The field commands follow the view the tab now shows.
        UpdateLayoutActions();
        ResetView(false);
    }
    if (TPrinter* Printer = GlobalPrinter(); Printer && FPrinterFound) {
        try {
            // The name is set before the orientation, because the orientation applies to the
            // selected printer. A layout without a printer name keeps the current one.
            if (!Layout->FDrucker.isEmpty())
                Printer->SetPrinterName(Layout->FDrucker);
            Printer->SetOrientation(Layout->GetOrientation());
        } catch (const std::exception& E) {
            AppException(this, E);
        }
    }
    MakeDruckerPopup();
    CheckItems();
    if (Layout->FDruckArt == daSeriendruck)
        AskSDQuelle(false);
    if (FFelder)
        FFelder->ResetTextChars();
    Redraw();
}

// Edits the current area's settings with an undo step in the document's history. The callback lets
// the window adapt the dialog before it is shown. Text layout is reset before the redraw, since a
// changed area can alter how the text is placed.
void TFrmMain::AcLayoutBereichExecute()
{
    TLayoutBereich* Bereich = AktBereich();
    if (!Bereich)
        return;
    const auto Customize = [this](QDialog* Dialog, TLayoutBereich* B) { CustomizeBereichDlg(Dialog, B); };
    if (!TDlgBereichLayout::Instance()->Execute(Bereich, Customize, false, nullptr, FQorDocument->UndoRedo()))
        return;
    if (FFelder)
        FFelder->ResetTextChars();
    Redraw();
    UpdatePosActions();
    CheckItems();
}

// ---------------------------------------------------------------- field commands

void TFrmMain::AcFelderPfeilExecute()
{
    SetCursors(0);
    SetNeuesFeld(ftKeins, 0);
    AcFelderPfeil->setChecked(true);
    if (EditHelper())
        EditHelper()->UpdateStatus();
}

void TFrmMain::AcFelderEigenschaftExecute()
{
    if (!AktFeld())
        return;
    // A field kind still waiting to be placed is given up first, so that the first click after the
    // dialog does not create a field.
    AcFelderPfeilExecute();
    DoEigenschaften(-1);
}

// Starts placing a graphic text field, which needs at least one graphic font. Without one the user
// can create it now, and placing starts straight away if that succeeded.
void TFrmMain::AcFelderGrafikTextExecute()
{
    if (GraphicsFontsPool().Count() > 0) {
        SetNeuesFeld(ftGrafikText, 318);
    } else {
        if (ShowMessage(QStringLiteral("DlgNoGraphicFont"), {}) == 0) {
            TDlgGraphicsFontVerw::Instance().Add();
            if (GraphicsFontsPool().Count() > 0) {
                SetNeuesFeld(ftGrafikText, 318);
                return;
            }
        }
        // The click has already switched the action on. If no field can be placed, its check mark
        // goes back to what FNeuesFeld really says.
        AcFelderGrafikText->setChecked(FNeuesFeld == ftGrafikText);
    }
}

// Changes the stacking order within the current layer. The front is the end of the layer's order
// and the back its beginning, so "Vorne" moves to the last place and "1 Vorne" one place further
// towards the end.
void TFrmMain::AcAnordnenExecute(QAction* Action)
{
    TLayer* Layer = TLayers::GetAktLayer();
    if (!Layer || !AktFeld())
        return;
    if (Action == AcAnordnenVorne)
        Layer->MoveToLast(AktFeld());
    else if (Action == AcAnordnenHinten)
        Layer->MoveToFirst(AktFeld());
    else if (Action == AcAnordnen1Vorne)
        Layer->MoveToNext(AktFeld());
    else if (Action == AcAnordnen1Hinten)
        Layer->MoveToPrev(AktFeld());
    Redraw();
}

void TFrmMain::AcPosBereichExecute(QAction* Action)
{
    if (!EditHelper())
        return;
    // Asks for the real state of the keyboard at this moment and not for the state of the last
    // event, so Shift is also noticed when the command comes from a menu or button. The two
    // automatic commands do not use it.
    const TShiftState Shift = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) ? ssShift : 0;
    if (Action == AcPosBereichLeft)
        EditHelper()->PosBereichLeft(Shift);
    else if (Action == AcPosBereichHCenter)
        EditHelper()->PosBereichHCenter(Shift);
    else if (Action == AcPosBereichRight)
        EditHelper()->PosBereichRight(Shift);
    else if (Action == AcPosBereichHAuto)
        EditHelper()->PosBereichHAuto();
    else if (Action == AcPosBereichTop)
        EditHelper()->PosBereichTop(Shift);
    else if (Action == AcPosBereichVCenter)
        EditHelper()->PosBereichVCenter(Shift);
    else if (Action == AcPosBereichBottom)
        EditHelper()->PosBereichBottom(Shift);
    else if (Action == AcPosBereichVAuto)
        EditHelper()->PosBereichVAuto();
    Redraw();
    ShowFeldInfos();
}

// Moves the current field to the same place of command on the other label; any action other than
// AcPosEtikett2 means label 1. If the layout has no such label, nothing happens.
void TFrmMain::AcPosEtikettExecute(QAction* Action)
{
    TQorLayout* Layout = FLayout;
    if (!AktFeld() || !Layout || !EditHelper())
        return;
    const bool Zwei = Action == AcPosEtikett2;
    TLayoutBereich* Ziel = Zwei ? Layout->GetLayoutEtikett2() : Layout->GetLayoutEtikett1();
    if (!Ziel)
        return;
    // With its undo step, like every editing command.
    EditHelper()->PosNachBereich(Ziel, Zwei ? QStringLiteral("zum Etikett 2 verschieben")
                                            : QStringLiteral("zum Etikett 1 verschieben"));
    // The tab follows the field, so that the moved field stays visible. UpdatePosActions comes
    // afterwards because it depends on the field's new area.
    SelectBereichTab(Ziel);
    Redraw();
    UpdatePosActions();
}

// Aligns, spaces or sizes the selected fields to one another; the edit helper does the
// calculation. Infos marks the commands after which the info panel is filled again.
void TFrmMain::AcGruppeExecute(QAction* Action)
{
    if (!EditHelper())
        return;
    bool Infos = false;
    if (Action == AcGruppeHLeft)
        EditHelper()->GruppeHLeft();
    else if (Action == AcGruppeHCenter)
        EditHelper()->GruppeHCenter();
    else if (Action == AcGruppeHCentered)
        EditHelper()->GruppeHCentered(), Infos = true;
    else if (Action == AcGruppeHSame)
        EditHelper()->GruppeHSame(), Infos = true;
    else if (Action == AcGruppeHRight)
        EditHelper()->GruppeHRight();
    else if (Action == AcGruppeVTop)
        EditHelper()->GruppeVTop();
    else if (Action == AcGruppeVCenter)
        EditHelper()->GruppeVCenter();
    else if (Action == AcGruppeVCentered)
        EditHelper()->GruppeVCentered(), Infos = true;
    else if (Action == AcGruppeVSame)
        EditHelper()->GruppeVSame(), Infos = true;
    else if (Action == AcGruppeVBottom)
        EditHelper()->GruppeVBottom();
    else if (Action == ACGruppeBreite)
        EditHelper()->GruppeBreite(), Infos = true;
    else if (Action == AcGruppeHoehe)
        EditHelper()->GruppeHoehe(), Infos = true;
    Redraw();
    if (Infos)
        ShowFeldInfos();
}

// Dissolves a single selected group or joins two or more selected fields. The final CheckItems
// sets the check mark from the actual selection, so it is also right when CreateGruppe returned
// nothing.
void TFrmMain::AcGruppeGruppiertExecute()
{
    if (!EditHelper())
        return;
    if (IstGruppe(AktFeld()) && EditHelper()->SelCount() < 2) {
        auto* Gruppe = static_cast<TFeldGruppe*>(AktFeld());
        // Recorded while the group still holds its fields. After MoveObjects it would be empty,
        // and undo could not restore it.
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            U->AddUndoRemoved(Gruppe, true);
        EditHelper()->ClearSelBuffer();
        SetAktFeld(Gruppe->MoveObjects(EditHelper()));
        // Order matters: the fields have already moved out, then the group leaves its layer, and
        // it is deleted last. The layer is read from the group itself, so Gruppe must not be used
        // after Delete.
        if (TLayer* Layer = Gruppe->Layer())
            Layer->DelFeld(Gruppe);
        if (FFelder)
            FFelder->Delete(Gruppe);
        // The field that is now current must also be in the selection buffer, otherwise the info
        // panel and commands would treat it as not selected.
        if (AktFeld() && !EditHelper()->IsInSelBuffer(AktFeld()))
            EditHelper()->AddSelBuffer(AktFeld(), false);
    } else if (EditHelper()->SelCount() >= 2) {
        if (TFeldBasis* Gruppe = EditHelper()->CreateGruppe()) {
            EditHelper()->ClearSelBuffer();
            EditHelper()->AddSelBuffer(Gruppe, true);
            SetAktFeld(Gruppe);
            Gruppe->SetSelected(true);
        }
    }
    CheckItems();
    UpdatePosActions();
    Redraw();
    FQorDocument->SetGeaendert(true);
}

// ---------------------------------------------------------------- tools

void TFrmMain::AcWZExecute(QAction* Action)
{
    if (Action == AcWZZehntel && Action->isChecked()) {
        ProgOptionen().MoveSizeStep = 1;
        AcWZHundertstel->setChecked(false);
    } else if (Action == AcWZHundertstel && Action->isChecked()) {
        ProgOptionen().MoveSizeStep = 0.1f;
        AcWZZehntel->setChecked(false);
    } else
        ProgOptionen().MoveSizeStep = 10;
}

// Reverses the grid's own state instead of reading the check mark, and CheckGitterItems then
// copies the result to the actions. The other grid commands work the other way round and take over
// the mark.
void TFrmMain::AcGitterAnzeigenExecute()
{
    if (TGitter* G = AktSeite() ? AktSeite()->Gitter() : nullptr)
        G->SetSichtbar(!G->Sichtbar());
    CheckGitterItems();
    Redraw();
}

void TFrmMain::AcGitterEinfangenExecute()
{
    if (TGitter* G = AktSeite() ? AktSeite()->Gitter() : nullptr)
        G->SetEinfangen(AcGitterEinfangen->isChecked());
    Redraw();
}

void TFrmMain::AcGitterEinrastenExecute()
{
    if (TGitter* G = AktSeite() ? AktSeite()->Gitter() : nullptr)
        G->SetEinrasten(AcGitterEinrasten->isChecked());
    Redraw();
}

void TFrmMain::AcFLinienAnzeigenExecute()
{
    if (TFuehrungslinien* L = AktSeite() ? AktSeite()->FLinien() : nullptr) {
        L->SetSichtbar(AcFLinienAnzeigen->isChecked());
        // Snapping depends on visible lines. That lines exist need not be tested again, because
        // CheckFLinienItems enables this command only if there are some.
        AcFLinienEinfangen->setEnabled(L->Sichtbar());
    }
    Redraw();
}

void TFrmMain::AcFLinienEinfangenExecute()
{
    if (TFuehrungslinien* L = AktSeite() ? AktSeite()->FLinien() : nullptr)
        L->SetEinfangen(AcFLinienEinfangen->isChecked());
    Redraw();
}

// The printer information can open printer dialogs, so the printer menu is rebuilt afterwards,
// even after an error.
void TFrmMain::MIHilfeDruckerInfoClick()
{
    try {
        TDlgPrinterInfo::Execute();
    } catch (const std::exception& E) {
        AppException(this, E);
    }
    MakeDruckerPopup();
    CheckItems();
}

// Makes the requested number of copies of the selection at equal distances. EditClone returns true
// if copies would have left the label and reports in Kopiert how many were made: with 10 wanted
// and room for 6, the message names 6.
void TFrmMain::AcEditCloneExecute()
{
    if (!EditHelper() || EditHelper()->SelCount() == 0)
        return;
    TDlgKlonen* Dlg = TDlgKlonen::Instance(this);
    if (!Dlg->Execute())
        return;
    int32_t Kopiert = 0;
    const bool Gekuerzt = EditHelper()->EditClone(Dlg->Kopien, float(Dlg->Abstand), Dlg->Horizontal, Kopiert);
    CheckItems();
    Redraw();
    if (Gekuerzt)
        ShowMessage(EditHelper()->SelCount() == 1 ? QStringLiteral("MsgKloneFeld")
                                                  : QStringLiteral("MsgKloneGruppe"),
                    {QString::number(Kopiert)});
}

// Edits the grid with an undo step. After a cancel nothing is marked as changed. The guide line
// command below has the same structure.
void TFrmMain::AcGitterBearbeitenExecute()
{
    if (!TDlgGitterlinien::Execute(AktSeite() ? AktSeite()->Gitter() : nullptr, FQorDocument->UndoRedo()))
        return;
    FQorDocument->SetGeaendert(true);
    CheckGitterItems();
    CheckItems();
    Redraw();
}

void TFrmMain::AcFLinienBearbeitenExecute()
{
    if (!TDlgFuehrungslinien::Execute(AktSeite() ? AktSeite()->FLinien() : nullptr, FQorDocument->UndoRedo()))
        return;
    FQorDocument->SetGeaendert(true);
    CheckFLinienItems();
    CheckItems();
    Redraw();
}

// ---------------------------------------------------------------- view

void TFrmMain::AcAnzeigeVorschauExecute()
{
    FServices->Seiten.SetDraftView(false);
    ProgOptionen().Entwurf = false;
    AcAnzeigeVorschau->setChecked(true);
    AcAnzeigeEntwurf->setChecked(false);
    Redraw();
}

void TFrmMain::AcAnzeigeEntwurfExecute()
{
    FServices->Seiten.SetDraftView(true);
    ProgOptionen().Entwurf = true;
    AcAnzeigeEntwurf->setChecked(true);
    AcAnzeigeVorschau->setChecked(false);
    Redraw();
}

// One handler for four independent switches. MarkInnere goes both to the view options, which steer
// the drawing, and to the program options; the next two change the view options alone.
void TFrmMain::AcAnzeigeToggleExecute(QAction* Action)
{
    const bool An = Action->isChecked();
    if (Action == AcAnzeigeMarkI) {
        AnsichtOptionen().MarkInnere = An;
        ProgOptionen().MarkInnere = An;
    } else if (Action == AcAnzeigeMarkB)
        AnsichtOptionen().MarkDruBereich = An;
    else if (Action == AcAnzeigeSerVariabel)
        AnsichtOptionen().SDVariabel = An;
    else if (Action == AcAnzeigeLineal) {
        // The ruler belongs to the preview window, which is told directly, so the redraw at the
        // end is not needed.
        ProgOptionen().Lineal = An;
        LWPreview->SetShowRuler(An);
        return;
    }
    Redraw();
}

// Crop marks and cut lines exclude each other: switching one clears the other's mark and option,
// and switching the active one off leaves both off. setChecked does not start the other action's
// triggered handler, so the two methods do not call each other.
void TFrmMain::AcAnzeigeSchnittMExecute()
{
    AnsichtOptionen().SchnittMarken = AcAnzeigeSchnittM->isChecked();
    AcAnzeigeSchnittL->setChecked(false);
    AnsichtOptionen().SchnittLinien = false;
    Redraw();
}

void TFrmMain::AcAnzeigeSchnittLExecute()
{
    AnsichtOptionen().SchnittLinien = AcAnzeigeSchnittL->isChecked();
    AcAnzeigeSchnittM->setChecked(false);
    AnsichtOptionen().SchnittMarken = false;
    Redraw();
}

// The field's tab is opened before scrolling, since the field has a place in the view only when
// its own area is shown.
void TFrmMain::AcAnzeigeFeldExecute()
{
    if (!AktFeld())
        return;
    if (AktFeld()->Bereich() && AktFeld()->Bereich() != AktBereich())
        SelectBereichTab(AktFeld()->Bereich());
    ScrollToFeld();
}

void TFrmMain::AcAnzeigeAktualisierenExecute()
{
    Redraw();
}

// Fits the current area into the preview, or the whole sheet if no area is active. The dimensions
// are stored in tenths of a millimetre, so a sheet width of 2100 is passed as 210. Without a sheet
// the zoom is 100. The zoom bar passes the value on to the view.
void TFrmMain::AcAnzeigeZoomOptExecute()
{
    TQorLayout* Layout = FLayout;
    int32_t Zoom = 100;
    if (AktBereich())
        Zoom = LWPreview->OptimalZoom(AktBereich()->Breite() / 10, AktBereich()->Hoehe() / 10);
    else if (Layout && Layout->FEtikettenBlatt)
        Zoom = LWPreview->OptimalZoom(Layout->FEtikettenBlatt->FBlattBreite / 10.0,
                                      Layout->FEtikettenBlatt->FBlattHoehe / 10.0);
    ZTBZoom->SetPosition(Zoom);
}

void TFrmMain::MIZoomClick(int32_t Zoom)
{
    ZTBZoom->SetPosition(Zoom);
}

void TFrmMain::AcVerwAbfrReihenfolgeExecute()
{
    TDlgAbfrageReihenfolge::Execute(*FQorDocument);
}

void TFrmMain::AcVerwGraphicFontsExecute()
{
    TDlgGraphicsFontVerw::Instance().Execute();
    Redraw();
}

void TFrmMain::AcVerwVariablenExecute()
{
    if (TDlgVariablenVerw::Execute(*FQorDocument))
        Redraw();
}

// After a confirmed change the fields first take over the new values, and then the nutrition
// fields lose their stored pictures so that they are drawn again. Without the second step the
// redraw would still show the old tables.
void TFrmMain::MIVerwNWKInfosClick()
{
    if (!TFrmNWK_Info::Execute(*FQorDocument, this))
        return;
    if (TQorFelder* Felder = FFelder) {
        Felder->UpdateValues();
        // the nutrition fields draw the new master data, not their pictures of the old ones
        for (int32_t I = 0; I < Felder->GetCount(); ++I)
            if (TFeldBasis* F = Felder->GetItems(I); F->FeldType() == ftNWKTabelle || F->FeldType() == ftNWKTonnen)
                F->FreeShowBitmap();
    }
    Redraw();
}

// ---------------------------------------------------------------- field context menu

void TFrmMain::PMFeldPopup()
{
    auto* Text = dynamic_cast<TFeldText*>(AktFeld());
    TTextInfo* Info = Text ? Text->TextInfo() : nullptr;
    for (QAction* A : {MITextLinks, MITextZentriert, MITextRechts})
        A->setVisible(Info != nullptr);
    MITextBlock->setVisible(Info && Info->NeueAusricht());
    if (Info) {
        // Text fields have two kinds of alignment. The newer one has four values including
        // justified; the older one knows three, so its fourth entry is hidden above and unticked
        // here.
        if (Info->NeueAusricht()) {
            const TBTJustification J = Info->Justification();
            MITextLinks->setChecked(J == btjustLeft);
            MITextZentriert->setChecked(J == btjustCenter);
            MITextRechts->setChecked(J == btjustRight);
            MITextBlock->setChecked(J == btjustFull);
        } else {
            const TStringAlignment A = Info->AlignmentH();
            MITextLinks->setChecked(A == StringAlignmentNear);
            MITextZentriert->setChecked(A == StringAlignmentCenter);
            MITextRechts->setChecked(A == StringAlignmentFar);
            MITextBlock->setChecked(false);
        }
    }
    TQorLayout* Layout = FLayout;
    const bool Mehrere = Layout && Layout->AnzahlEtiketten() > 1;
    MIFeldPosEtikett1->setVisible(Mehrere);
    MIFeldPosEtikett2->setVisible(Mehrere);
    MIBildEigenschaften->setVisible(dynamic_cast<TFeldBild*>(AktFeld()) != nullptr);
    // The properties submenu: its fixed first item, then the pages of the kind's dialog.
    for (QAction* A : PMFeldEigenschaften->actions())
        if (A != MIFeldEigenschaftenZuletzt) {
            PMFeldEigenschaften->removeAction(A);
            A->deleteLater();
        }
    // The same three conditions are tested again in AcFeldTextZuVarTextExecute. Change both
    // together, or the menu offers a command that does nothing.
    AcFeldTextZuVarText->setVisible(Text && Text->Seriendruck() && !Text->Gruppe());
    const TFeldDialog* Dialog = AktFeld() ? FeldDialog(AktFeld()->FeldType()) : nullptr;
    PMFeldEigenschaften->menuAction()->setVisible(Dialog != nullptr);
    if (Dialog && Dialog->FillPagesMenu)
        Dialog->FillPagesMenu(PMFeldEigenschaften, AktFeld());
}

// Replaces the current serial text field by a variable text field built from it. Text fields
// inside a group are excluded. The old field is used for the last time in ReplaceFeld; from then
// on the returned field is the valid one.
void TFrmMain::AcFeldTextZuVarTextExecute()
{
    auto* Text = dynamic_cast<TFeldText*>(AktFeld());
    TQorFelder* Felder = FFelder;
    if (!Text || !Text->Seriendruck() || Text->Gruppe() || !Felder)
        return;
    // One step: its undo brings the text field back in the new field's place.
    if (TUndoRedo* U = FQorDocument->UndoRedo())
        U->AddUndoChanged(QStringLiteral("zu \"Variabler Text\" geändert"), Text, true);
    // Selection, marks and current field are released before the exchange, so that nothing points
    // to the old field afterwards. It also makes ChangeFeld treat the new field as a real change.
    if (EditHelper())
        EditHelper()->ClearSelBuffer();
    Text->SetSelected(false);
    Text->Deselect();
    SetAktFeld(nullptr);
    auto Neu = std::make_unique<TFeldVarText>(Text);
    TFeldBasis* Feld = Felder->ReplaceFeld(Text, std::move(Neu));
    if (!Feld)
        return;
    if (TLayers* L = TLayers::GetAktLayers(); L && FQorDocument->Services().Inspector)
        L->FillInspektorTree();
    ChangeFeld(Feld, true, true, false);
    FPreviewUpdate = true;
    ShowFeldInfos();
    FQorDocument->SetGeaendert(true);
    Redraw();
    CheckItems();
}

// Sets the horizontal alignment chosen in the context menu. An undo step and the changed mark are
// made only if the alignment really differs, so clicking the active entry leaves the history as it
// is.
void TFrmMain::MITextAusrichtungClick(QAction* Item)
{
    auto* Text = dynamic_cast<TFeldText*>(AktFeld());
    TTextInfo* Info = Text ? Text->TextInfo() : nullptr;
    if (Info) {
        const TBTJustification Ziel = Item == MITextLinks      ? btjustLeft
                                      : Item == MITextZentriert ? btjustCenter
                                      : Item == MITextRechts    ? btjustRight
                                                                : btjustFull;
        // For the justified entry this gives StringAlignmentFar, but that value is not used: with
        // the older alignment the entry is ignored, and with the newer one SetJustification
        // handles it.
        const TStringAlignment ZielH = Item == MITextLinks      ? StringAlignmentNear
                                       : Item == MITextZentriert ? StringAlignmentCenter
                                                                 : StringAlignmentFar;
        const bool Anders = Info->NeueAusricht() ? Info->Justification() != Ziel
                                                 : Item != MITextBlock && Info->AlignmentH() != ZielH;
        if (Anders) {
            if (TUndoRedo* U = FQorDocument->UndoRedo())
                U->AddUndoChanged(QStringLiteral(" - Text-Ausrichtung"), Text, true);
            if (Item == MITextBlock)
                Info->SetJustification(btjustFull);
            else
                Info->SetHorzAlignment(ZielH);
            // The text's stored layout still has the old alignment and is discarded before the
            // redraw. The undo step was recorded before the change, so it holds the previous
            // state.
            Text->ResetTextChars();
            FQorDocument->SetGeaendert(true);
        }
    }
    Redraw();
}
