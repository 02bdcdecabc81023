/*
 * Edits the records of a mail-merge source one at a time, with one line edit per field. Typing
 * changes the edits alone; StoreRecord writes them into the source, and moving on, starting a new
 * record, opening the structure dialog and closing all call it first. A new record exists just as
 * FNewRecord until StoreRecord appends it, so an untouched one leaves no trace. FChanged marks
 * unsaved typing, FShowing marks filling by the program, and FBuffer with FDelRecord serves the
 * undo button.
 */
#include "variables/ui/Qor_DQBearbeitenDlg.h"

#include "controls/PelScrollBox.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/RykCtrl.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQStrukturDlg.h"
#include "variables/ui/SDDialoge.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

QToolButton* ToolButton(QWidget* Parent, const char* Name, const QString& Text, const QString& Hint, int X)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setText(Text);
    b->setToolTip(Hint);
    b->setGeometry(X, 0, 26, 26);
    return b;
}

} // namespace

TDlgDQBearbeiten::TDlgDQBearbeiten(TSeriendruckInfo& SD, QWidget* Parent) : QDialog(Parent), FSD(SD)
{
    setObjectName(QStringLiteral("DlgDQBearbeiten"));
    setWindowTitle(QStringLiteral("Daten der Datenquelle bearbeiten ..."));
    setProperty("HelpContext", HelpCtx::DQBearbeiten);
    setFixedSize(540, 420);

    auto* lbSatz = new QLabel(QStringLiteral("Datensatz:"), this);
    lbSatz->setGeometry(12, 14, 70, 20);
    TBSerDruck2 = new QWidget(this);
    TBSerDruck2->setObjectName(QStringLiteral("TBSerDruck2"));
    // The 200 pixels are used up exactly: buttons at 0 and 26, the number field from 56 to 144,
    // buttons at 148 and 174.
    TBSerDruck2->setGeometry(84, 10, 200, 26);
    TBSDFirst = ToolButton(TBSerDruck2, "TBSDFirst", QStringLiteral("|\u25C0"), QStringLiteral("Erster Datensatz"), 0);
    TBSDPrev = ToolButton(TBSerDruck2, "TBSDPrev", QStringLiteral("\u25C0"), QStringLiteral("Vorheriger Datensatz"), 26);
    NESDRecNo = new TNumEdit(TBSerDruck2);
    NESDRecNo->setObjectName(QStringLiteral("NESDRecNo"));
    NESDRecNo->setGeometry(56, 1, 88, 24);
    NESDRecNo->SetAlignment(taRightJustify);
    NESDRecNo->SetBlankAllowed(false);
    // Without the field's own range check, the typed number reaches NESDRecNoExit and is passed on
    // to GoTo as it is.
    NESDRecNo->SetCheckRange(false);
    NESDRecNo->SetMinValue(1);
    TBSDNext = ToolButton(TBSerDruck2, "TBSDNext", QStringLiteral("\u25B6"), QStringLiteral("Nächster Datensatz"), 148);
    TBSDLast = ToolButton(TBSerDruck2, "TBSDLast", QStringLiteral("\u25B6|"), QStringLiteral("Letzter Datensatz"), 174);
    auto* lbAnzahl = new QLabel(QStringLiteral("Datensätze (gesamt):"), this);
    lbAnzahl->setGeometry(300, 14, 130, 20);
    TxtAnzahl = new QLabel(this);
    TxtAnzahl->setObjectName(QStringLiteral("TxtAnzahl"));
    TxtAnzahl->setGeometry(432, 14, 76, 20);

    ScrollBox1 = new TPelScrollBox(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(12, 44, 390, 364);
    // One scroll step is one field row, the 23 pixels CreateEdits puts between rows.
    ScrollBox1->verticalScrollBar()->setSingleStep(23);

    const auto button = [this](const char* Name, const QString& Text, int Y) {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(QLatin1String(Name));
        b->setGeometry(410, Y, 118, 28);
        // Push buttons in a QDialog are auto-default, so Enter could press one of them; here Enter
        // belongs to the fields, see eventFilter.
        b->setAutoDefault(false);
        return b;
    };
    BtnSchliessen = button("BtnSchliessen", QStringLiteral("&Schließen"), 44);
    BtnNeu = button("BtnNeu", QStringLiteral("&Neuer Datensatz"), 96);
    BtnLoeschen = button("BtnLoeschen", QStringLiteral("&Löschen"), 130);
    BtnUndo = button("BtnUndo", QStringLiteral("&Wiederherstellen"), 164);
    BtnStruktur = button("BtnStruktur", QStringLiteral("&Datenquelle"), 216);
    BtnHilfe = button("BtnHilfe", QStringLiteral("&Hilfe"), 380);

    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNeu, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    connect(BtnUndo, &QPushButton::clicked, this, [this] { BtnUndoClick(); });
    connect(BtnStruktur, &QPushButton::clicked, this, [this] { BtnStrukturClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(HelpCtx::DQBearbeiten); });
    TSeriendruckInfo& sd = FSD;
    connect(TBSDFirst, &QToolButton::clicked, this, [this] { GoTo(0); });
    // from an untouched new record, which stands behind the last, back means the last one
    const auto step = [this, &sd](int32_t Delta) {
        // Storing comes first because it turns an edited new record into a regular one and clears
        // FNewRecord. With 5 records and an untouched new one, back gives 5 - 1 = 4, the index of
        // the fifth.
        StoreRecord();
        GoTo((FNewRecord ? sd.RecordCount() : sd.RecordNo()) + Delta);
    };
    connect(TBSDPrev, &QToolButton::clicked, this, [step] { step(-1); });
    connect(TBSDNext, &QToolButton::clicked, this, [step] { step(1); });
    connect(TBSDLast, &QToolButton::clicked, this, [this, &sd] { GoTo(sd.RecordCount() - 1); });
    NESDRecNo->OnExit = [this](QObject*) { NESDRecNoExit(); };
    NESDRecNo->installEventFilter(this);

    FBuffer = QStringList(sd.FieldCount(), QString());
    CreateEdits();
    // Translates the position in the filtered list into a record number, so the dialog opens on
    // the record the caller had current. From here on it counts through all records, filtered or
    // not.
    sd.SetRecordNo(sd.GetFiltered(sd.GetFilteredNo()));
    TxtAnzahl->setText(QString::number(sd.RecordCount()));
    if (sd.RecordCount() > 0) {
        ShowRecord();
        UpdateNavButtons();
    } else {
        StartNewRecord();
        // Comes after StartNewRecord, which sets the navigation buttons itself; in an empty source
        // nothing can be reached or deleted until the first record is stored.
        EnableRecordInputs(false);
    }
    UpdateUndoButton();
    FocusFirstEdit();
}

TDlgDQBearbeiten::~TDlgDQBearbeiten() = default;

bool TDlgDQBearbeiten::Execute(TSeriendruckInfo& SD, QWidget* Parent)
{
    TSeriendruckInfo& sd = SD;
    bool ok = false;
    {
        TDlgDQBearbeiten dialog(SD, Parent);
        ok = dialog.exec() == QDialog::Accepted;
    }
    // Runs for either result, since the dialog writes straight into the source and may have
    // changed records even when it was not accepted. The position is synchronised after acceptance
    // alone.
    sd.GetFilteredRecords();
    if (ok)
        sd.SyncFiltered();
    return ok;
}

void TDlgDQBearbeiten::CreateEdits()
{
    const TSeriendruckInfo& sd = FSD;
    QWidget* content = ScrollBox1->Content();
    for (int32_t i = 0; i < sd.FieldCount(); ++i) {
        auto* label = new QLabel(sd.GetFieldName(i) + QLatin1Char(':'), content);
        label->setGeometry(4, 8 + 23 * i, 137, 16);
        // Needed when the fields are built again while the dialog is open: Qt does not show
        // children added to a visible parent by itself.
        label->show();
        auto* edit = new QLineEdit(content);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i));
        edit->setGeometry(152, 4 + 23 * i, 223, 22);
        edit->installEventFilter(this);
        // textEdited reports typing but not setText, so filling the fields does not count as a
        // change.
        connect(edit, &QLineEdit::textEdited, this, [this] { EditChange(); });
        edit->show();
        // The index in FEdits is the field's index in the source; storing, showing and the buffer
        // rely on that.
        FLabels.push_back(label);
        FEdits.push_back(edit);
    }
    ScrollBox1->UpdateScrollBars();
}

// Deletes at once and not through deleteLater, so it must not be called from a signal or event of
// one of these edits.
void TDlgDQBearbeiten::FreeEdits()
{
    for (QLabel* l : FLabels)
        delete l;
    for (QLineEdit* e : FEdits)
        delete e;
    FLabels.clear();
    FEdits.clear();
}

void TDlgDQBearbeiten::EditChange()
{
    if (FShowing)
        return;
    // At the first change the source still holds the old values, so the buffer gets the state to
    // return to; later keystrokes must not overwrite it.
    if (!FChanged)
        SaveBuffer();
    FChanged = true;
    // The buffer now belongs to this change, so a deleted record can no longer be brought back
    // from it.
    FDelRecord = -1;
    UpdateUndoButton();
}

void TDlgDQBearbeiten::SaveBuffer()
{
    const TSeriendruckInfo& sd = FSD;
    FBuffer = QStringList(sd.FieldCount(), QString());
    // A new record has no row yet, and undoing its edits empties the fields.
    if (FNewRecord)
        return;
    if (const TDynStringRow* row = sd.GetRow(sd.RecordNo()))
        for (int32_t i = 0; i < sd.FieldCount(); ++i)
            FBuffer[i] = row->Col(i);
}

void TDlgDQBearbeiten::RestoreBuffer()
{
    FShowing = true;
    // value() gives an empty string past the end, so a buffer shorter than the fields blanks the
    // rest.
    for (size_t i = 0; i < FEdits.size(); ++i)
        FEdits.at(i)->setText(FBuffer.value(qsizetype(i)));
    FShowing = false;
    FChanged = false;
}

void TDlgDQBearbeiten::ShowRecNo()
{
    const TSeriendruckInfo& sd = FSD;
    // At least 1, so that an empty source does not give a range from 1 to 0. With 250 records the
    // field takes up to 3 characters.
    NESDRecNo->SetMaxValue(std::max(1, sd.RecordCount()));
    NESDRecNo->SetMaxLength(int32_t(QString::number(std::max(1, sd.RecordCount())).size()));
    NESDRecNo->SetValue(sd.RecordNo() + 1);
}

void TDlgDQBearbeiten::ShowRecord()
{
    const TSeriendruckInfo& sd = FSD;
    FShowing = true;
    // A negative record number leaves the edits as they are; a missing row blanks them.
    if (sd.RecordNo() >= 0) {
        const TDynStringRow* row = sd.GetRow(sd.RecordNo());
        for (size_t i = 0; i < FEdits.size(); ++i)
            FEdits.at(i)->setText(row ? row->Col(int32_t(i)) : QString());
    }
    FShowing = false;
    ShowRecNo();
    FChanged = false;
}

void TDlgDQBearbeiten::StoreRecord()
{
    // Keeps untouched new records out of the source and makes the call free of effect when nothing
    // was typed, so callers need no check of their own.
    if (!FChanged)
        return;
    TSeriendruckInfo& sd = FSD;
    sd.SetMustSave(true);
    if (FNewRecord) {
        // The loop below writes to RecordNo(), so it counts on the appended record being the
        // current one.
        sd.Append();
        FNewRecord = false;
        // First enables everything, then lets UpdateNavButtons switch off the directions that lead
        // nowhere; the other way round they would all end up enabled.
        EnableRecordInputs(true);
        UpdateNavButtons();
    }
    for (size_t i = 0; i < FEdits.size(); ++i)
        sd.SetFieldValue(sd.RecordNo(), int32_t(i), FEdits.at(i)->text());
    BtnLoeschen->setEnabled(true);
    NESDRecNo->setEnabled(true);
    TxtAnzahl->setText(QString::number(sd.RecordCount()));
    FChanged = false;
    UpdateUndoButton();
}

void TDlgDQBearbeiten::StartNewRecord()
{
    FNewRecord = true;
    NESDRecNo->setText(QStringLiteral("NEU"));
    FShowing = true;
    for (QLineEdit* e : FEdits)
        e->clear();
    FShowing = false;
    FBuffer = QStringList(FSD.FieldCount(), QString());
    // the new record stands behind the last one: the way back is open
    const bool records = FSD.RecordCount() > 0;
    TBSDFirst->setEnabled(records);
    TBSDPrev->setEnabled(records);
    TBSDNext->setEnabled(false);
    TBSDLast->setEnabled(false);
}

void TDlgDQBearbeiten::EnableRecordInputs(bool Enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(TBSDFirst), static_cast<QWidget*>(TBSDPrev),
                       static_cast<QWidget*>(TBSDNext), static_cast<QWidget*>(TBSDLast),
                       static_cast<QWidget*>(NESDRecNo), static_cast<QWidget*>(BtnLoeschen)})
        w->setEnabled(Enabled);
}

void TDlgDQBearbeiten::UpdateNavButtons()
{
    if (!TBSerDruck2->isEnabled())
        return;
    const TSeriendruckInfo& sd = FSD;
    TBSDFirst->setEnabled(!sd.IsFirstRecord());
    TBSDPrev->setEnabled(!sd.IsFirstRecord());
    TBSDNext->setEnabled(!sd.IsLastRecord());
    TBSDLast->setEnabled(!sd.IsLastRecord());
}

void TDlgDQBearbeiten::UpdateUndoButton()
{
    // Only a change to undo or a deleted record to bring back: the buffer may hold another
    // record's values otherwise.
    BtnUndo->setEnabled(FChanged || FDelRecord >= 0);
}

void TDlgDQBearbeiten::GoTo(int32_t RecordNo)
{
    // Must run before the record number moves, or the typed values would go into the target
    // record. It may also append the first record, so the count is tested afterwards.
    StoreRecord();
    TSeriendruckInfo& sd = FSD;
    if (sd.RecordCount() == 0)
        return;
    // An untouched new record is given up here; an edited one was appended by StoreRecord.
    FNewRecord = false;
    sd.SetRecordNo(RecordNo);
    ShowRecord();
    UpdateNavButtons();
    UpdateUndoButton();
}

void TDlgDQBearbeiten::NESDRecNoExit()
{
    bool number = false;
    const int32_t n = NESDRecNo->text().trimmed().toInt(&number);
    // "NEU" is no number and stays while a new record is shown; on an existing record other text
    // is replaced by its number. A typed 7 leads to index 6.
    if (!number) {
        if (!FNewRecord)
            ShowRecNo();
        return;
    }
    GoTo(n - 1);
}

void TDlgDQBearbeiten::FocusFirstEdit()
{
    if (!FEdits.empty())
        FEdits.front()->setFocus();
}

void TDlgDQBearbeiten::BtnNeuClick()
{
    // StartNewRecord empties the edits, so typed values have to be stored before it.
    StoreRecord();
    StartNewRecord();
    FocusFirstEdit();
    FChanged = false;
    UpdateUndoButton();
}

void TDlgDQBearbeiten::BtnLoeschenClick()
{
    TSeriendruckInfo& sd = FSD;
    if (FNewRecord || sd.RecordNo() < 0 || sd.RecordCount() == 0)
        return;
    // Unsaved typing is dropped, not stored. SaveBuffer then takes the values from the source,
    // which it can do only while the row still exists.
    FChanged = false;
    SaveBuffer();
    const int32_t deleted = sd.RecordNo();
    sd.DeleteRecord(deleted);
    sd.SetMustSave(true);
    // The following record has moved up to this number and becomes the current one: after deleting
    // index 2, the former index 3 is shown.
    sd.SetRecordNo(deleted);
    ShowRecord();
    UpdateNavButtons();
    TxtAnzahl->setText(QString::number(sd.RecordCount()));
    if (sd.RecordCount() == 0) {
        StartNewRecord();
        EnableRecordInputs(false);
    }
    FDelRecord = deleted;
    UpdateUndoButton();
    FocusFirstEdit();
}

void TDlgDQBearbeiten::BtnUndoClick()
{
    TSeriendruckInfo& sd = FSD;
    // EditChange drops FDelRecord and a deletion clears FChanged, so the button stands for one of
    // the two: a change to take back or a record to insert again.
    if (FDelRecord < 0) {
        if (FChanged)
            RestoreBuffer();
    } else {
        sd.InsertRecord(FDelRecord);
        sd.SetRecordNo(FDelRecord);
        RestoreBuffer();
        // StoreRecord would append a second record if this were still set, as it is after the last
        // remaining record was deleted.
        FNewRecord = false;
        EnableRecordInputs(true);
        // RestoreBuffer has just cleared the flag, and without it StoreRecord would return at once
        // and leave the inserted row unfilled.
        FChanged = true;
        StoreRecord();
        FDelRecord = -1;
        ShowRecNo();
        UpdateNavButtons();
        TxtAnzahl->setText(QString::number(sd.RecordCount()));
    }
    UpdateUndoButton();
    FocusFirstEdit();
}

void TDlgDQBearbeiten::BtnStrukturClick()
{
    StoreRecord();
    // The values are offered for saving before the structure dialog can change the fields they
    // belong to.
    SDSaveValuesAsking(FSD, this);
    if (!TDlgDQStruktur::Execute(FSD, false, this))
        return;
    TSeriendruckInfo& sd = FSD;
    // The fields may differ in number and name now, so edits and buffer are rebuilt to match the
    // field indexes again.
    FreeEdits();
    CreateEdits();
    FBuffer = QStringList(sd.FieldCount(), QString());
    if (sd.RecordCount() > 0) {
        FNewRecord = false;
        ShowRecord();
        UpdateNavButtons();
    } else {
        StartNewRecord();
        EnableRecordInputs(false);
    }
    // The buffer was replaced above, so an earlier deletion can no longer be undone.
    FDelRecord = -1;
    UpdateUndoButton();
    FocusFirstEdit();
}

void TDlgDQBearbeiten::FormCloseQuery()
{
    // Closing the window runs closeEvent, and QDialog's handler goes on through reject() to
    // done(), so this would otherwise store and ask twice.
    if (FClosed)
        return;
    FClosed = true;
    StoreRecord();
    // a failed write is told; the records stay in the source and closing goes on
    SDSaveValuesAsking(FSD, this);
}

void TDlgDQBearbeiten::closeEvent(QCloseEvent* Event)
{
    FormCloseQuery();
    QDialog::closeEvent(Event);
}

// Accepting and rejecting both end here, so typed values are stored whichever way the dialog is
// left.
void TDlgDQBearbeiten::done(int Result)
{
    FormCloseQuery();
    QDialog::done(Result);
}

bool TDlgDQBearbeiten::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (Watched == NESDRecNo) {
        // Enter just moves the focus on; taking the number is left to the OnExit handler.
        if (enter) {
            FocusFirstEdit();
            return true;
        }
        return QDialog::eventFilter(Watched, Event);
    }
    const auto it = std::find(FEdits.begin(), FEdits.end(), Watched);
    if (it == FEdits.end())
        return QDialog::eventFilter(Watched, Event);
    const bool first = it == FEdits.begin();
    const bool last = it + 1 == FEdits.end();
    if (enter) {
        // Enter walks through the fields, and on the last one it stores a changed record and
        // starts the next, which allows entry without the mouse. On an unchanged record it does
        // nothing there, so holding Enter does not pile up records.
        if (!last)
            (*(it + 1))->setFocus();
        else if (FChanged)
            BtnNeuClick();
        return true;
    }
    // Up in the first field and Down in the last one are not consumed and get the default
    // handling.
    if (key->key() == Qt::Key_Up && !first) {
        (*(it - 1))->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Down && !last) {
        (*(it + 1))->setFocus();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}
