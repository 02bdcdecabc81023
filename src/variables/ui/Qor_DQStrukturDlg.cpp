/*
 * Lets the user set up the field names of a mail-merge data source, either for a new file or for
 * an existing source. The table is the working copy: each row holds a name and, as its object, the
 * index of the field it came from, or -1 for a new one. Adding, deleting, renaming and moving
 * change only the table and the list FDeletes. BtnOKClick alone carries the result into the data
 * source, in one of three ways: new file, source with records, source without records. Leaving by
 * "Verwerfen" therefore needs no undoing.
 */
#include "variables/ui/Qor_DQStrukturDlg.h"

#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/RykCtrl.h"
#include "variables/Seriendruck.h"
#include "variables/ui/SDDialoge.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

// Names are compared without regard to letter case, by the rules of the default locale: "Ort" and
// "ORT" are the same name. Blanks are not trimmed here; callers pass the trimmed text.
bool SameName(const QString& A, const QString& B)
{
    const QLocale locale;
    return locale.toLower(A) == locale.toLower(B);
}

} // namespace

// FSD is kept as a reference, so the data source must outlive the dialog.
TDlgDQStruktur::TDlgDQStruktur(TSeriendruckInfo& SD, bool Neu, QWidget* Parent, const QString& LayoutFileName,
                               const QString& DataFolder)
    : QDialog(Parent), FSD(SD), FNeu(Neu), FLayoutFileName(LayoutFileName), FDataFolder(DataFolder)
{
    setObjectName(QStringLiteral("DlgDQStruktur"));
    setProperty("HelpContext", HelpCtx::DQStruktur);
    setFixedSize(560, 440);

    auto* kopf = new QLabel(QStringLiteral("Eine Seriendruck-Datenquelle besteht aus Zeilen und Spalten,\n"
                                           "die die gewünschten Daten enthalten.\n"
                                           "Jede Spalte erhält einen eindeutigen Namen, den sog. "
                                           "\"Feldnamen\"."),
                            this);
    kopf->setGeometry(12, 8, 536, 52);
    TxtInfo = new QLabel(this);
    TxtInfo->setObjectName(QStringLiteral("TxtInfo"));
    TxtInfo->setWordWrap(true);
    TxtInfo->setGeometry(12, 64, 536, 72);

    auto* lbName = new QLabel(QStringLiteral("Feldname:"), this);
    lbName->setGeometry(12, 144, 200, 20);
    EdtFeldname = new QLineEdit(this);
    EdtFeldname->setObjectName(QStringLiteral("EdtFeldname"));
    EdtFeldname->setGeometry(12, 166, 240, 24);
    BtnFeldAdd = new QPushButton(QStringLiteral("Feldnamen &hinzufügen"), this);
    BtnFeldAdd->setObjectName(QStringLiteral("BtnFeldAdd"));
    BtnFeldAdd->setGeometry(12, 196, 240, 28);
    BtnFeldAdd->setEnabled(false);
    BtnFeldEdit = new QPushButton(QStringLiteral("Feldname ändern"), this);
    BtnFeldEdit->setObjectName(QStringLiteral("BtnFeldEdit"));
    BtnFeldEdit->setGeometry(12, 230, 240, 28);
    BtnFeldDel = new QPushButton(QStringLiteral("Feldnamen &löschen"), this);
    BtnFeldDel->setObjectName(QStringLiteral("BtnFeldDel"));
    BtnFeldDel->setGeometry(12, 264, 240, 28);

    auto* lbListe = new QLabel(QStringLiteral("Verwendete Feldnamen:"), this);
    lbListe->setGeometry(268, 144, 240, 20);
    SGFelder = new QTableWidget(this);
    SGFelder->setObjectName(QStringLiteral("SGFelder"));
    SGFelder->setColumnCount(1);
    SGFelder->setGeometry(268, 166, 240, 220);
    SGFelder->horizontalHeader()->setVisible(false);
    SGFelder->verticalHeader()->setVisible(false);
    SGFelder->horizontalHeader()->setStretchLastSection(true);
    SGFelder->setSelectionMode(QAbstractItemView::SingleSelection);
    SGFelder->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGFelder->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor is a child of the viewport, not of the table, because visualItemRect in
    // BtnFeldEditClick gives viewport coordinates.
    EdtInplace = new QLineEdit(SGFelder->viewport());
    EdtInplace->setObjectName(QStringLiteral("EdtInplace"));
    EdtInplace->hide();
    // The filter is what makes the in-place editor work: its focus-out event commits the name.
    EdtInplace->installEventFilter(this);
    EdtFeldname->installEventFilter(this);

    PnUmstellen = new QWidget(this);
    PnUmstellen->setObjectName(QStringLiteral("PnUmstellen"));
    PnUmstellen->setGeometry(512, 166, 36, 80);
    BtnUp = new QToolButton(PnUmstellen);
    BtnUp->setObjectName(QStringLiteral("BtnUp"));
    BtnUp->setText(QStringLiteral("\u25B2"));
    BtnUp->setToolTip(QStringLiteral("Feld nach oben verschieben"));
    BtnUp->setGeometry(4, 4, 28, 28);
    BtnDown = new QToolButton(PnUmstellen);
    BtnDown->setObjectName(QStringLiteral("BtnDown"));
    BtnDown->setText(QStringLiteral("\u25BC"));
    BtnDown->setToolTip(QStringLiteral("Feld nach unten verschieben"));
    BtnDown->setGeometry(4, 40, 28, 28);

    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    BtnHilfe->setGeometry(12, 400, 100, 28);
    BtnOK = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(340, 400, 100, 28);
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Verwerfen"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(448, 400, 100, 28);

    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHilfe, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(HelpCtx::DQStruktur); });
    connect(EdtFeldname, &QLineEdit::textChanged, this, [this] { EdtFeldnameChange(); });
    connect(BtnFeldAdd, &QPushButton::clicked, this, [this] { BtnFeldAddClick(); });
    connect(BtnFeldDel, &QPushButton::clicked, this, [this] { BtnFeldDelClick(); });
    connect(BtnFeldEdit, &QPushButton::clicked, this, [this] { BtnFeldEditClick(); });
    connect(SGFelder, &QTableWidget::cellDoubleClicked, this, [this] { BtnFeldEditClick(); });
    connect(SGFelder, &QTableWidget::currentCellChanged, this, [this] {
        if (ListNotEmpty())
            UpdateMoveButtons();
    });
    connect(BtnUp, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(BtnDown, &QToolButton::clicked, this, [this] { Move(1); });

    const TSeriendruckInfo& sd = FSD;
    const QString neuZeile2 = QStringLiteral("Diese können nach Belieben gelöscht, umbenannt oder umgestellt werden.");
    const QString neuZeile3 = QStringLiteral("Neue Felder geben Sie in das Feld bei \"Feldnanem\" ein und klicken dann "
                                             "auf \"Feldnamen hinzufügen\"");
    if (FNeu) {
        setWindowTitle(QStringLiteral("Datenquelle erstellen..."));
        const QStringList vorschlag = {QStringLiteral("Anrede"),  QStringLiteral("Vorname"),
                                       QStringLiteral("Name"),    QStringLiteral("Adresse"),
                                       QStringLiteral("Land"),    QStringLiteral("Postleitzahl"),
                                       QStringLiteral("Ort"),     QStringLiteral("Grußformel")};
        SGFelder->setRowCount(int(vorschlag.size()));
        for (int i = 0; i < vorschlag.size(); ++i)
            SetRow(i, vorschlag.at(i), -1);
        TxtInfo->setText(QStringLiteral("Die folgende Liste enthält einige häufig vorkommende Feldnamen.\n") +
                         neuZeile2 + QLatin1Char('\n') + neuZeile3);
        FMoveAllowed = true;
    } else {
        setWindowTitle(QStringLiteral("Datenquellen bearbeiten ..."));
        // An empty list is shown as one row with an empty name, never as no row at all;
        // ListNotEmpty and BtnFeldAddClick know this placeholder.
        SGFelder->setRowCount(std::max(1, sd.FieldCount()));
        if (sd.FieldCount() == 0)
            SetRow(0, QString(), -1);
        for (int32_t i = 0; i < sd.FieldCount(); ++i)
            SetRow(i, sd.GetFieldName(i), i);
        const QString zeile1 = QStringLiteral("Die folgende Liste enthält die aktuellen Feldnamen.");
        if (sd.RecordCount() > 0)
            TxtInfo->setText(zeile1 + QLatin1Char('\n') +
                             QStringLiteral("Da bereits Daten vorhanden sind, ist ein Umstellen nicht mehr möglich\n"
                                            "und das Umbenennen könnte dazu führen, dass die entsprechenden\n"
                                            "Felder beim Seriendruck nicht mehr gefunden werden können."));
        else
            TxtInfo->setText(zeile1 + QLatin1Char('\n') + neuZeile2 + QLatin1Char('\n') + neuZeile3);
        // With records present, BtnOKClick addresses the old fields by index and takes no notice
        // of the row order, so moving rows would have no effect on the source.
        FMoveAllowed = sd.RecordCount() == 0;
    }
    SGFelder->setCurrentCell(0, 0);
    UpdateButtons();
}

TDlgDQStruktur::~TDlgDQStruktur() = default;

bool TDlgDQStruktur::Execute(TSeriendruckInfo& SD, bool Neu, QWidget* Parent, const QString& LayoutFileName,
                             const QString& DataFolder)
{
    TDlgDQStruktur dialog(SD, Neu, Parent, LayoutFileName, DataFolder);
    return dialog.exec() == QDialog::Accepted;
}

// Puts a fresh item into the row; the table owns it and deletes the one it replaces. Object must
// be passed on when a row is only renamed, or its field would count as new.
void TDlgDQStruktur::SetRow(int32_t Row, const QString& Name, int32_t Object)
{
    auto* item = new QTableWidgetItem(Name);
    item->setData(Qt::UserRole, Object);
    SGFelder->setItem(Row, 0, item);
}

QStringList TDlgDQStruktur::RowNames() const
{
    QStringList names;
    for (int r = 0; r < SGFelder->rowCount(); ++r)
        names.append(SGFelder->item(r, 0) ? SGFelder->item(r, 0)->text() : QString());
    return names;
}

// Runs parallel to RowNames: entry r belongs to row r in both. A cell without an item gives -1,
// like a new field.
std::vector<int32_t> TDlgDQStruktur::RowObjects() const
{
    std::vector<int32_t> objects;
    for (int r = 0; r < SGFelder->rowCount(); ++r)
        objects.push_back(SGFelder->item(r, 0) ? SGFelder->item(r, 0)->data(Qt::UserRole).toInt() : -1);
    return objects;
}

// A single row counts only if it has a name, as it may be the placeholder. Two or more rows count
// whatever they contain.
bool TDlgDQStruktur::ListNotEmpty() const
{
    return SGFelder->rowCount() > 1 ||
           (SGFelder->rowCount() == 1 && SGFelder->item(0, 0) && !SGFelder->item(0, 0)->text().isEmpty());
}

void TDlgDQStruktur::UpdateButtons()
{
    const bool notEmpty = ListNotEmpty();
    BtnFeldDel->setEnabled(notEmpty);
    BtnFeldEdit->setEnabled(notEmpty);
    BtnOK->setEnabled(notEmpty);
    PnUmstellen->setEnabled(notEmpty && FMoveAllowed);
    if (notEmpty)
        UpdateMoveButtons();
}

// With three rows, row 0 can only go down, row 2 only up and row 1 both ways. Without a current
// row (-1) both buttons are off.
void TDlgDQStruktur::UpdateMoveButtons()
{
    const int row = SGFelder->currentRow();
    BtnUp->setEnabled(row > 0);
    BtnDown->setEnabled(row >= 0 && row < SGFelder->rowCount() - 1);
}

// ExceptRow leaves out the row being renamed, so that it does not clash with itself; -1 checks all
// rows.
bool TDlgDQStruktur::HasName(const QString& Name, int32_t ExceptRow) const
{
    const QStringList names = RowNames();
    for (int r = 0; r < names.size(); ++r)
        if (r != ExceptRow && SameName(names.at(r), Name))
            return true;
    return false;
}

void TDlgDQStruktur::EdtFeldnameChange()
{
    const QString t = EdtFeldname->text().trimmed();
    BtnFeldAdd->setEnabled(!t.isEmpty() && !HasName(t, -1));
    // A changed text is no longer the name just deleted, so the next add appends instead of
    // putting the row back.
    FDelIndex = -1;
}

void TDlgDQStruktur::BtnFeldAddClick()
{
    // Enter in the name field calls this directly, past the button, so the disabled state for
    // empty and duplicate names has to be checked here too.
    if (!BtnFeldAdd->isEnabled())
        return;
    const QString name = EdtFeldname->text();
    const bool singleEmpty = !ListNotEmpty() && SGFelder->rowCount() == 1;
    if (SGFelder->rowCount() == 0)
        SGFelder->setRowCount(1);
    int32_t row = 0;
    int32_t object = -1;
    // FDelIndex is set only while the name of the last deleted row stands unchanged in the edit
    // field. Adding then undoes the deletion: with rows A, B, C of fields 0, 1, 2, deleting B
    // gives FDelIndex 1 and FDeletes {1}; adding it inserts at row 1 with object 1 and empties
    // FDeletes, so field 1 survives. If the text was edited in between, a new row with object -1
    // is appended and field 1 stays marked for deletion.
    if (FDelIndex < 0) {
        if (!singleEmpty)
            SGFelder->setRowCount(SGFelder->rowCount() + 1);
        row = SGFelder->rowCount() - 1;
    } else {
        row = std::clamp<int32_t>(FDelIndex, 0, SGFelder->rowCount());
        // The placeholder row is filled instead of getting a neighbour, otherwise an empty name
        // would remain in the list.
        if (!singleEmpty)
            SGFelder->insertRow(row);
        if (FDelWasField && !FDeletes.empty()) {
            object = FDeletes.back();
            FDeletes.pop_back();
        }
    }
    SetRow(row, name, object);
    SGFelder->setCurrentCell(row, 0);
    FDelIndex = -1;
    EdtFeldname->clear();
    UpdateButtons();
}

void TDlgDQStruktur::BtnFeldDelClick()
{
    const int row = SGFelder->currentRow();
    if (row < 0 || !ListNotEmpty())
        return;
    const QString name = SGFelder->item(row, 0) ? SGFelder->item(row, 0)->text() : QString();
    // The question comes only where data would be lost, in an existing source with records. Any
    // answer but 0 keeps the row.
    if (!FNeu && FSD.RecordCount() > 0 && SDMessage(this, QStringLiteral("DlgLoeschen"), {name}) != 0)
        return;
    const int32_t object = RowObjects().at(size_t(row));
    FDelWasField = object >= 0;
    // Rows that never were a field (-1) have nothing to delete in the source. FDelWasField tells
    // BtnFeldAddClick whether the last entry of FDeletes belongs to this deletion.
    if (FDelWasField)
        FDeletes.push_back(object);
    // The last row is emptied and not removed, which brings back the placeholder.
    if (SGFelder->rowCount() == 1)
        SetRow(0, QString(), -1);
    else
        SGFelder->removeRow(row);
    // The order matters: the row must be gone first, or HasName would find the name and block
    // adding it again. FDelIndex must come after setText, since the text change runs
    // EdtFeldnameChange, which resets it to -1.
    EdtFeldname->setText(name);
    FDelIndex = row;
    UpdateButtons();
}

void TDlgDQStruktur::BtnFeldEditClick()
{
    const int row = SGFelder->currentRow();
    if (row < 0 || !ListNotEmpty())
        return;
    // Row and old text are remembered because the selection may move before the editor closes;
    // InplaceExit writes to FEditRow, and Escape restores FEditText.
    FEditRow = row;
    FEditText = SGFelder->item(row, 0) ? SGFelder->item(row, 0)->text() : QString();
    EdtInplace->setGeometry(SGFelder->visualItemRect(SGFelder->item(row, 0)));
    EdtInplace->setText(FEditText);
    EdtInplace->show();
    EdtInplace->setFocus();
    EdtInplace->selectAll();
}

// Ends the in-place edit, called on focus-out and by BtnOKClick. An empty name keeps the editor
// open; a duplicate asks, where 0 returns to the editor and any other answer closes it with the
// old name kept; otherwise the name is stored. Callers can tell from the editor still being
// visible that the name was not settled.
void TDlgDQStruktur::InplaceExit()
{
    // The message box and hiding the editor can take the focus and so call this again from within;
    // FInExit stops that second pass.
    if (FInExit || !!EdtInplace->isHidden())
        return;
    FInExit = true;
    const QString t = EdtInplace->text().trimmed();
    if (t.isEmpty()) {
        // The focus is just moving elsewhere, so it is fetched back only once the event loop runs
        // again.
        QTimer::singleShot(0, EdtInplace, [this] { EdtInplace->setFocus(); });
    } else if (t != FEditText && HasName(t, FEditRow)) {
        // only the other rows count: a change of letter case alone is no duplicate
        if (SDMessage(this, QStringLiteral("DlgDoppelterName"), {t}) == 0)
            QTimer::singleShot(0, EdtInplace, [this] { EdtInplace->setFocus(); });
        else
            EdtInplace->hide();
    } else {
        // The row keeps its object, so BtnOKClick sees a renamed field and not a new one.
        if (FEditRow >= 0 && FEditRow < SGFelder->rowCount())
            SetRow(FEditRow, t, RowObjects().at(size_t(FEditRow)));
        EdtInplace->hide();
        UpdateButtons();
    }
    FInExit = false;
}

bool TDlgDQStruktur::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EdtInplace) {
        if (Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter does not store the name itself: moving the focus to the table triggers the
                // focus-out that does. Returning true keeps the key from the dialog, where it
                // would press the default button.
                SGFelder->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                // Escape takes the same way out with the old text put back, so the row is
                // rewritten unchanged. Passed on, the key would close the whole dialog.
                EdtInplace->setText(FEditText);
                SGFelder->setFocus();
                return true;
            }
        } else if (Event->type() == QEvent::FocusOut) {
            InplaceExit();
        }
    } else if (Watched == EdtFeldname) {
        if (Event->type() == QEvent::FocusIn) {
            // While the name field has the focus, "Feldnamen hinzufügen" is the default button, so
            // that Enter adds a name and does not close the dialog.
            BtnOK->setDefault(false);
            BtnFeldAdd->setDefault(true);
        } else if (Event->type() == QEvent::FocusOut) {
            BtnFeldAdd->setDefault(false);
            BtnOK->setDefault(true);
        } else if (Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                BtnFeldAddClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TDlgDQStruktur::Move(int32_t Delta)
{
    const int row = SGFelder->currentRow();
    const int other = row + Delta;
    if (!FMoveAllowed || row < 0 || other < 0 || other >= SGFelder->rowCount())
        return;
    // Both items are taken out before either is set, because setItem deletes the item it finds in
    // the cell. Swapping whole items moves name and object together.
    QTableWidgetItem* a = SGFelder->takeItem(row, 0);
    QTableWidgetItem* b = SGFelder->takeItem(other, 0);
    SGFelder->setItem(row, 0, b);
    SGFelder->setItem(other, 0, a);
    SGFelder->setCurrentCell(other, 0);
    UpdateMoveButtons();
}

void TDlgDQStruktur::BtnOKClick()
{
    // An open in-place edit is settled first. If the editor is still visible afterwards, the name
    // was empty or a duplicate to be corrected, and the dialog stays open.
    if (!EdtInplace->isHidden()) {
        InplaceExit();
        if (!EdtInplace->isHidden())
            return;
    }
    if (!ListNotEmpty())
        return;
    TSeriendruckInfo& sd = FSD;
    const QStringList names = RowNames();
    if (FNeu) {
        QString folder = FDataFolder;
        QString proposed;
        if (!FLayoutFileName.isEmpty()) {
            const QFileInfo info(FLayoutFileName);
            folder = info.absolutePath();
            // The data file is proposed beside the layout under the same name; only the last
            // extension is replaced, so a layout "Brief.neu.abc" gives "Brief.neu.txt".
            proposed = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".txt");
        }
        QString fileName;
        // Cancelling the file choice returns before the data source is touched, and the dialog
        // stays open with its list.
        if (!SDChooseSaveFile(this, folder, proposed, fileName))
            return;
        sd.SetDefault();
        sd.SetFileName(fileName);
        sd.CreateNewFields(names);
        sd.SetMustSave(true);
        AllowDataFileWrite(fileName);
    } else if (sd.RecordCount() > 0) {
        sd.SetMustSave(true);
        const std::vector<int32_t> objects = RowObjects();
        // The objects are field indexes from when the dialog opened, so renaming has to come
        // before the deletions below, which shift them. New fields are appended behind the
        // existing ones, wherever their row stands.
        for (size_t r = 0; r < objects.size(); ++r) {
            if (objects.at(r) < 0)
                sd.AppendField(names.at(qsizetype(r)));
            else
                sd.SetFieldName(objects.at(r), names.at(qsizetype(r)));
        }
        std::vector<int32_t> deletes = FDeletes;
        // Deleting from the highest index down keeps the remaining ones valid: for {1, 3},
        // deleting 1 first would turn field 3 into field 2, and the second step would hit the
        // wrong field.
        std::sort(deletes.begin(), deletes.end(), std::greater<>());
        for (const int32_t f : deletes)
            sd.DeleteField(f);
    } else {
        // Without records no values hang on the old fields, so they are built anew from the names
        // in row order; objects and FDeletes are not needed.
        sd.CreateNewFields(names);
        // the names line is all the file holds: write it
        sd.SetMustSave(true);
    }
    SDSaveValuesAsking(sd, this);
    TQorDocument::Of(&sd).SetGeaendert(true);
    accept();
}
