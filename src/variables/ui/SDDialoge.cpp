/*
 * Shows the data-source dialogs' messages from one table, picks a save file, and runs a save
 * together with the questions it can raise. A message is looked up by name, and its button becomes
 * 0 for OK or Yes and 1 for Cancel or No, which callers compare with 0. Message and save dialog
 * first consult a process-wide hook, so a hook must be set before the call it is to answer. The
 * saving function asks through the same message path, so the message hook answers its questions
 * too.
 */
#include "variables/ui/SDDialoge.h"

#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/Seriendruck.h"

#include <QtWidgets/QFileDialog>

#include <vector>

namespace {

// Returned by reference, so the setter assigns the very object that SDMessage calls. It starts out
// empty, which tests as false and means that no hook is set.
TSDMessageHook& MessageHook()
{
    static TSDMessageHook hook;
    return hook;
}

TSDSaveChooser& SaveChooser()
{
    static TSDSaveChooser chooser;
    return chooser;
}

enum TButtons
{
    btOK,
    btOKCancel,
    btYesNo
};

// One row of the message table. Title and Lines are templates whose %s places belong to the Args
// of the call, in order: MsgLesefehler has two, the file and then the reason.
struct TSDMeldung
{
    const char* Name;
    TMsgDlgType Type;
    TButtons Buttons;
    QString Title;
    QStringList Lines;
    // Reaches the dialog for Yes/No messages only. DlgUeberschreiben sets 2, so Enter there
    // presses No and does not overwrite.
    int32_t Default = 1; // the button Enter presses, 1-based
};

// Built on the first call and kept for the rest of the run. Names are compared exactly, case
// included, so a name changed here must change at its callers too.
const std::vector<TSDMeldung>& Meldungen()
{
    static const std::vector<TSDMeldung> list = {
        {"DlgDoppelterName", mtWarning, btOKCancel, QStringLiteral("Hinweis!"),
         {QStringLiteral("Den Feldnamen \"%s\" gibt es bereits!"), QString(),
          QStringLiteral("Die Feldnamen müssen eindeutig sein!")}},
        {"DlgLoeschen", mtConfirmation, btYesNo, QStringLiteral("Löschen?"),
         {QStringLiteral("Mit dem Löschen des Feldnamens \"%s\""),
          QStringLiteral("werden ebenfalls die dazugehörigen Daten gelöscht!"), QString(),
          QStringLiteral("Trotzdem löschen?")}},
        {"MsgLesefehler", mtError, btOK, QStringLiteral("Datei kann nicht gelesen werden!"),
         {QStringLiteral("Die Datei"), QStringLiteral("\"%s\""), QStringLiteral("konnte nicht gelesen werden:"),
          QStringLiteral("%s")}},
        {"DlgUeberschreiben", mtConfirmation, btYesNo, QStringLiteral("Datenquelle überschreiben?"),
         {QStringLiteral("Die Datenquelle"), QStringLiteral("\"%s\""),
          QStringLiteral("wurde in dieser Sitzung weder angelegt noch gewählt."), QString(),
          QStringLiteral("Soll sie überschrieben werden?")},
         2},
        {"MsgSpeicherFehler", mtError, btOK, QStringLiteral("Fehler beim Speichern!"), {QStringLiteral("%s")}},
        {"DlgWerteAendern", mtWarning, btYesNo, QStringLiteral("Werte werden geändert!"),
         {QStringLiteral("Einige Werte der Datenquelle enthalten Tabulatoren, Zeilenumbrüche, Nullzeichen oder Byte-Order-Marks (U+FEFF)"),
          QStringLiteral("(zum Beispiel %s)."),
          QStringLiteral("Die Datenquelle kann sie nicht speichern; Byte-Order-Marks werden entfernt, alle anderen durch Leerzeichen ersetzt."), QString(),
          QStringLiteral("Soll trotzdem gespeichert werden?")}},
        {"DlgKeineDatensaetze", mtWarning, btYesNo, QStringLiteral("Warnung!"),
         {QStringLiteral("Es gibt aktuell keine Datensätze die"), QStringLiteral("den aktuellen Filtern ensprechen!"),
          QString(), QStringLiteral("Möchten Sie die aktuellen Filter"), QStringLiteral("trotzdem verwenden?  ")}},
    };
    return list;
}

} // namespace

void SetSDMessageHook(TSDMessageHook Hook)
{
    MessageHook() = std::move(Hook);
}

int32_t SDMessage(QWidget* Parent, const QString& Name, const QStringList& Args)
{
    // The hook is asked before the table is searched, so it also sees names that have no entry. An
    // answer of 0 or more is returned as it is; a negative one falls through to the real dialog.
    if (MessageHook()) {
        const int32_t answer = MessageHook()(Name, Args);
        if (answer >= 0)
            return answer;
    }
    for (const TSDMeldung& m : Meldungen()) {
        if (Name != QLatin1String(m.Name))
            continue;
        TExtDialog dialog(Parent);
        dialog.Title = m.Title;
        dialog.Info = m.Lines;
        dialog.DialogType = m.Type;
        dialog.Position = poActiveCenter;
        switch (m.Buttons) {
        case btOK:
            dialog.SetBtnSystem(BtnSet(mbOK));
            dialog.ExecuteParams(Args);
            // With a single button there is nothing to decide, so closing the dialog in whatever
            // way counts as 0.
            return 0;
        case btOKCancel:
            dialog.SetBtnSystem(BtnSet(mbOK) | BtnSet(mbCancel));
            return dialog.ExecuteParams(Args) == KindModalResult(bkOK) ? 0 : 1;
        case btYesNo:
            dialog.SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
            dialog.SetBtnDefault(m.Default);
            // Only the Yes button gives 0; every other way out of the dialog counts as No.
            return dialog.ExecuteParams(Args) == KindModalResult(bkYes) ? 0 : 1;
        }
    }
    // Reached when no entry has the name: nothing is shown, and the result equals that of OK or
    // Yes.
    return 0;
}

void SetSDSaveChooser(TSDSaveChooser Chooser)
{
    SaveChooser() = std::move(Chooser);
}

bool SDChooseSaveFile(QWidget* Parent, const QString& Folder, const QString& Proposed, QString& FileName)
{
    // A chooser replaces the dialog entirely: its result and the FileName it sets go back
    // unchecked.
    if (SaveChooser())
        return SaveChooser()(Folder, Proposed, FileName);
    QFileDialog dialog(Parent, QStringLiteral("Datenquelle speichern unter ..."), Folder,
                       QStringLiteral("Textdatei (*.txt)"));
    // The label texts below are applied to Qt's own dialog; a native one may ignore them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "daten" becomes "daten.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (!Proposed.isEmpty())
        dialog.selectFile(Proposed);
    // FileName is written only after this check, so cancelling leaves the caller's value
    // untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return !FileName.isEmpty();
}

bool SDSaveValuesAsking(TSeriendruckInfo& sd, QWidget* Parent)
{
    // said before writing: what the file cannot hold
    if (sd.MustSave()) {
        // Holds an example of a value that saving would alter, empty when there is none. It fills
        // the %s of the question, and any answer but Yes ends here before the file is touched.
        const QString changed = sd.ValueChangedBySave();
        if (!changed.isEmpty() && SDMessage(Parent, QStringLiteral("DlgWerteAendern"), {changed}) != 0)
            return false;
    }
    // Repeats only after a refused write that the user then allowed. For example, the first
    // SaveValues throws ESDWriteRefused, Yes returns 0, the file is allowed, and the second pass
    // saves and returns true. Answering No or a file error leaves with false.
    for (;;) {
        try {
            sd.SaveValues();
            return true;
        } catch (const ESDWriteRefused&) {
            if (SDMessage(Parent, QStringLiteral("DlgUeberschreiben"), {sd.FileName()}) != 0)
                return false;
            // Must come before the next pass, since the permission is what lets the repeated
            // SaveValues get past the refusal.
            AllowDataFileWrite(sd.FileName());
        } catch (const EFileError& E) {
            SDMessage(Parent, QStringLiteral("MsgSpeicherFehler"), {E.Message()});
            return false;
        }
    }
}
