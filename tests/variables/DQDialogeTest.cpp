/*
 * Drives the structure dialog and the record editor by clicking their real buttons and typing into
 * their real edits, then checks the in-memory data source and the bytes of its text file. SDInfo()
 * is the state both sides share: a test fills it from a file in a temporary folder, a dialog
 * changes it, and the closing button writes it back. Message boxes and the save chooser are
 * replaced by hooks, so nothing waits for a user. The dialogs are mostly never shown, which is why
 * focus changes are sent by hand and isHidden() is tested instead of isVisible().
 */
#include "variables/Seriendruck.h"
#include "document/QorDocument.h"
#include "foundation/widgets/NumEdit.h"
#include "platform/win/AnsiCodePage.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "variables/ui/Qor_DQStrukturDlg.h"
#include "variables/ui/SDDialoge.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QMap>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace DQDialogeTest {

namespace {

// The literals are decoded as UTF-8, so "Köln" becomes four characters and compares equal to text
// the data source has decoded from its file.
QStringList L(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out.append(QString::fromUtf8(l));
    return out;
}

// A file that cannot be opened gives the same empty array as an empty one; the comparisons here
// all expect content, so either case fails them. The file is opened without text translation,
// which keeps the \r\n line ends visible.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Names(const TSeriendruckInfo& sd)
{
    QStringList out;
    for (int32_t f = 0; f < sd.FieldCount(); ++f)
        out.append(sd.GetFieldName(f));
    return out;
}

// The record number counts from 0 and must exist, because the row is used without a check. The
// values come in field order, so they line up with Names().
QStringList Record(const TSeriendruckInfo& sd, int32_t rec)
{
    QStringList out;
    for (int32_t f = 0; f < sd.FieldCount(); ++f)
        out.append(sd.GetRow(rec)->Col(f));
    return out;
}

// Answers the dialogs' messages by name (default 0 = OK/Yes) and records them.
struct TMessages
{
    // The hook keeps a pointer to this object. Declare a TMessages before the dialog that uses it:
    // it is then destroyed after the dialog, and the hook stays valid for as long as the dialog
    // can ask.
    TMessages()
    {
        SetSDMessageHook([this](const QString& Name, const QStringList& Args) {
            Shown.append(Name);
            LastArgs = Args;
            return Answers.value(Name, 0);
        });
    }
    ~TMessages() { SetSDMessageHook({}); }
    QMap<QString, int32_t> Answers;
    // Names in the order they were asked, repeats included, so a test can also prove that a
    // question was not asked. LastArgs holds the arguments of the latest message only.
    QStringList Shown;
    QStringList LastArgs;
};

// The event is delivered synchronously and straight to the edit, since an unshown dialog never
// gets real focus to lose. Leaving the edit is what makes the dialog take over the typed name.
void LeaveInplace(TDlgDQStruktur& d)
{
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(d.EdtInplace, &out);
}

void Rename(TDlgDQStruktur& d, int row, const QString& name)
{
    d.SGFelder->setCurrentCell(row, 0);
    d.BtnFeldEdit->click();
    // The negated isHidden() is deliberate: isVisible() stays false for a child of a dialog that
    // is not shown. A failed ASSERT only leaves Rename; the calling test goes on.
    ASSERT_TRUE(!d.EdtInplace->isHidden());
    d.EdtInplace->setText(name);
    LeaveInplace(d);
}

class DQDialoge : public ::testing::Test
{
protected:
    // The test's own document: its data source starts unconnected.
    TQorDocument Dokument;
    // Declared after Dokument and therefore destroyed before it, so the scope never outlives the
    // document it refers to.
    TDocumentScope Scope{Dokument};

    // A fatal failure here makes the test framework skip the test body, so no test runs without a
    // usable folder.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    // The choosers installed by the tests capture local variables by reference and must not
    // survive the test that set them.
    void TearDown() override { SetSDSaveChooser({}); }
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // An own data file with the given names and records, connected and allowed for writing.
    QString OwnFile(const QStringList& names, const std::vector<QStringList>& records, bool allow = true)
    {
        // The counter gives each call a new name within one test: daten0.txt, then daten1.txt.
        const QString file = Path(QStringLiteral("daten%1.txt").arg(FCount++));
        // Tab between fields and \r\n after each line: the names A, B, C with one record 1, 2, 3
        // give "A\tB\tC\r\n1\t2\t3\r\n". Without records the file holds the names line alone.
        QByteArray bytes = names.join(QChar(9)).toUtf8() + "\r\n";
        for (const QStringList& r : records)
            bytes += r.join(QChar(9)).toUtf8() + "\r\n";
        QFile f(file);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        TSeriendruckInfo& sd = SDInfo();
        // The fields are created and the file name set before LoadValues reads the records into
        // them.
        sd.CreateNewFields(names);
        sd.SetFileName(file);
        EXPECT_TRUE(sd.LoadValues());
        // With allow false the file stays unapproved for writing, and the first write then has to
        // ask DlgUeberschreiben.
        if (allow)
            AllowDataFileWrite(file);
        return file;
    }

    QTemporaryDir FDir;
    int FCount = 0;
};

// ---------------------------------------------------------------- structure dialog

TEST_F(DQDialoge, NewSourceWritesItsNamesLineAtOnce)
{
    const QString file = Path(QStringLiteral("neu.txt"));
    QString folder;
    QString proposed;
    // The chooser answers with neu.txt although Etikett.txt is proposed, so the later checks show
    // that the chosen name counts and not the proposal.
    SetSDSaveChooser([&](const QString& F, const QString& P, QString& Name) {
        folder = F;
        proposed = P;
        Name = file;
        return true;
    });
    // The proposal is derived from the layout path: Etikett.kvl in the temporary folder gives that
    // folder and Etikett.txt. The folder "/daten" passed last is not used when a layout path is
    // given.
    TDlgDQStruktur d(Dokument.SDInfo(), true, nullptr, Path(QStringLiteral("Etikett.kvl")),
                     QStringLiteral("/daten"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Datenquelle erstellen..."));
    EXPECT_TRUE(d.TxtInfo->text().contains(QStringLiteral("\"Feldnanem\"")));
    EXPECT_TRUE(d.PnUmstellen->isEnabled());
    d.BtnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(folder, FDir.path());
    EXPECT_EQ(proposed, Path(QStringLiteral("Etikett.txt")));
    // The ß is expected as the single byte DF, not as UTF-8. The literal is split after \xDF
    // because the f of "formel" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(ReadFile(file), QByteArray("Anrede\tVorname\tName\tAdresse\tLand\tPostleitzahl\tOrt\tGru\xDF"
                                         "formel\r\n"));
    EXPECT_EQ(SDInfo().FileType(), sdft_Data);
    EXPECT_EQ(SDInfo().FileName(), file);
    EXPECT_TRUE(DataFileWriteAllowed(file));
    EXPECT_FALSE(SDInfo().MustSave());
}

TEST_F(DQDialoge, CancelledSaveKeepsTheDialogAndItsList)
{
    int asked = 0;
    SetSDSaveChooser([&](const QString&, const QString&, QString&) {
        ++asked;
        return false;
    });
    TDlgDQStruktur d(Dokument.SDInfo(), true, nullptr, QString(), Path(QStringLiteral("x")));
    // Deleting a row first makes the list differ from the default names, so the later comparison
    // proves that the user's edit survives the cancelled save and not just that some list is
    // there.
    d.SGFelder->setCurrentCell(0, 0);
    d.BtnFeldDel->click();
    const QStringList before = d.RowNames();
    d.BtnOK->click();
    EXPECT_EQ(asked, 1);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.RowNames(), before);
    EXPECT_EQ(SDInfo().FileType(), sdft_None);
}

TEST_F(DQDialoge, StructureEditsKeepEveryValueWithItsField)
{
    // OwnFile writes "Köln" as UTF-8, while the final check expects the ö as the single byte F6:
    // loading accepts UTF-8 and saving uses the ANSI code page.
    const QString file = OwnFile(L({"Anrede", "Name", "Ort"}), {L({"Frau", "Abel", "Bonn"}), L({"Herr", "Bauer", "Köln"})});
    TMessages messages;
    TDlgDQStruktur d(Dokument.SDInfo(), false, nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Datenquellen bearbeiten ..."));
    // Rows cannot be rearranged while the data source has records; MoveButtonsWithoutRecords
    // covers the opposite case.
    EXPECT_FALSE(d.PnUmstellen->isEnabled());

    // deleting asks; No keeps the row
    messages.Answers[QStringLiteral("DlgLoeschen")] = 1;
    d.SGFelder->setCurrentCell(0, 0);
    d.BtnFeldDel->click();
    EXPECT_EQ(d.RowNames(), L({"Anrede", "Name", "Ort"}));
    messages.Answers[QStringLiteral("DlgLoeschen")] = 0;
    // The refused deletion left row 0 current, so the second click asks about the same field
    // again.
    d.BtnFeldDel->click();
    EXPECT_EQ(messages.LastArgs, L({"Anrede"}));
    EXPECT_EQ(d.RowNames(), L({"Name", "Ort"}));

    // a case-only rename is no duplicate; a real duplicate is told and Cancel drops it
    Rename(d, 1, QStringLiteral("ORT"));
    EXPECT_FALSE(!d.EdtInplace->isHidden());
    // Still only the two delete questions: renaming "Ort" to "ORT" in its own row raised no
    // duplicate message.
    EXPECT_EQ(messages.Shown, L({"DlgLoeschen", "DlgLoeschen"}));
    messages.Answers[QStringLiteral("DlgDoppelterName")] = 1;
    // "ort" collides with "ORT" in row 1, as names are compared without regard to case. The answer
    // 1 drops the input and closes the edit, leaving row 0 as "Name".
    Rename(d, 0, QStringLiteral("ort"));
    EXPECT_EQ(messages.Shown.last(), QStringLiteral("DlgDoppelterName"));
    EXPECT_FALSE(!d.EdtInplace->isHidden());
    Rename(d, 0, QStringLiteral("Nachname"));
    EXPECT_EQ(d.RowNames(), L({"Nachname", "ORT"}));

    // a new name, with the move buttons still off
    d.EdtFeldname->setText(QStringLiteral("Land"));
    d.BtnFeldAdd->click();
    EXPECT_EQ(d.RowNames(), L({"Nachname", "ORT", "Land"}));
    EXPECT_FALSE(d.BtnUp->isEnabled());
    EXPECT_FALSE(d.BtnDown->isEnabled());

    d.BtnOK->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    const TSeriendruckInfo& sd = SDInfo();
    EXPECT_EQ(Names(sd), L({"Nachname", "ORT", "Land"}));
    // Values follow their field and not their column: "Frau" went with Anrede, "Abel" moved to
    // column 0 under its new name, and the added Land is empty. In the file that empty last field
    // shows as a trailing tab.
    EXPECT_EQ(Record(sd, 0), L({"Abel", "Bonn", ""}));
    EXPECT_EQ(Record(sd, 1), L({"Bauer", "Köln", ""}));
    EXPECT_EQ(ReadFile(file), QByteArray("Nachname\tORT\tLand\r\nAbel\tBonn\t\r\nBauer\tK\xF6ln\t\r\n"));
}

TEST_F(DQDialoge, DeletedNameComesBackBoundToItsField)
{
    OwnFile(L({"A", "B", "C"}), {L({"1", "2", "3"})});
    TMessages messages;
    TDlgDQStruktur d(Dokument.SDInfo(), false, nullptr);
    d.SGFelder->setCurrentCell(1, 0);
    d.BtnFeldDel->click();
    // Deleting puts the name into the input box, so a single click on the add button can bring it
    // back.
    EXPECT_EQ(d.EdtFeldname->text(), QStringLiteral("B"));
    EXPECT_TRUE(d.BtnFeldAdd->isEnabled());
    d.BtnFeldAdd->click();
    EXPECT_EQ(d.RowNames(), L({"A", "B", "C"}));
    // The row objects are the old field numbers. B has 1 again instead of counting as a new field,
    // and it returned to row 1 rather than to the end, which is why its value "2" is still there
    // after OK.
    EXPECT_EQ(d.RowObjects(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(d.SGFelder->currentRow(), 1);
    d.BtnOK->click();
    EXPECT_EQ(Record(SDInfo(), 0), L({"1", "2", "3"}));
}

TEST_F(DQDialoge, MoveButtonsWithoutRecords)
{
    OwnFile(L({"A", "B", "C"}), {});
    TDlgDQStruktur d(Dokument.SDInfo(), false, nullptr);
    EXPECT_TRUE(d.PnUmstellen->isEnabled());
    d.SGFelder->setCurrentCell(0, 0);
    EXPECT_FALSE(d.BtnUp->isEnabled());
    EXPECT_TRUE(d.BtnDown->isEnabled());
    // The selection moves along with the row, so repeated clicks keep moving the same field.
    d.BtnDown->click();
    EXPECT_EQ(d.RowNames(), L({"B", "A", "C"}));
    EXPECT_EQ(d.SGFelder->currentRow(), 1);
    d.SGFelder->setCurrentCell(2, 0);
    EXPECT_FALSE(d.BtnDown->isEnabled());
    d.BtnOK->click();
    // without records the new order is written at once
    EXPECT_EQ(ReadFile(SDInfo().FileName()), QByteArray("B\tA\tC\r\n"));
}

TEST_F(DQDialoge, AddEnablesOnlyForANewName)
{
    TDlgDQStruktur d(Dokument.SDInfo(), true, nullptr);
    // The dialog starts with the default names, which include Ort and Grußformel. "ort" is refused
    // because case is ignored, but "GRUSSformel" is accepted because ß and SS do not count as
    // equal. Blank text is refused, while spaces around a real name do no harm.
    struct Case
    {
        const char* text;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {"ort", false}, {"GRUSSformel", true}, {" Firma ", true}};
    for (const Case& c : cases) {
        d.EdtFeldname->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(d.BtnFeldAdd->isEnabled(), c.enabled) << c.text;
    }
}

// ---------------------------------------------------------------- record editor

TEST_F(DQDialoge, NewRecordIsAppendedOnceThenChangedInPlace)
{
    const QString file = OwnFile(L({"Vorname", "Name"}), {L({"Anna", "Abel"})});
    TDlgDQBearbeiten d(Dokument.SDInfo());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Daten der Datenquelle bearbeiten ..."));
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("Anna"));
    EXPECT_FALSE(d.BtnUndo->isEnabled());
    d.BtnNeu->click();
    EXPECT_EQ(d.NESDRecNo->text(), QStringLiteral("NEU"));
    // Real key events are used because they reach the edit as user input, which is what enables
    // the undo button.
    QTest::keyClicks(d.Edits().at(0), QStringLiteral("Berta"));
    EXPECT_TRUE(d.BtnUndo->isEnabled());
    // Leaving the new record stores it: it becomes record 1, and the editor moves back to record
    // 0.
    d.TBSDPrev->click();
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(Record(SDInfo(), 1), L({"Berta", ""}));
    EXPECT_EQ(SDInfo().RecordNo(), 0);
    // The x lands behind "Abel", giving "Abelx". Moving on with Next then changes record 0 in
    // place, so the count stays at 2.
    QTest::keyClicks(d.Edits().at(1), QStringLiteral("x"));
    d.TBSDNext->click();
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(Record(SDInfo(), 0), L({"Anna", "Abelx"}));
    EXPECT_EQ(d.TxtAnzahl->text(), QStringLiteral("2"));
    d.BtnSchliessen->click();
    EXPECT_EQ(ReadFile(file), QByteArray("Vorname\tName\r\nAnna\tAbelx\r\nBerta\t\r\n"));
}

TEST_F(DQDialoge, DeleteRestoreAndClose)
{
    const QString file = OwnFile(L({"N"}), {L({"a"}), L({"b"}), L({"c"})});
    TDlgDQBearbeiten d(Dokument.SDInfo());
    d.TBSDNext->click();
    // Deleting "b" from a, b, c moves "c" up to its position, and the editor shows it. Undo
    // inserts "b" at index 1 again instead of appending it.
    d.BtnLoeschen->click();
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("c"));
    EXPECT_TRUE(d.BtnUndo->isEnabled());
    d.BtnUndo->click();
    EXPECT_EQ(SDInfo().RecordCount(), 3);
    EXPECT_EQ(Record(SDInfo(), 1), L({"b"}));
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("b"));
    EXPECT_FALSE(d.BtnUndo->isEnabled());

    // restore undoes typing, then has nothing left to do
    QTest::keyClicks(d.Edits().at(0), QStringLiteral("zz"));
    d.BtnUndo->click();
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("b"));
    EXPECT_FALSE(d.BtnUndo->isEnabled());

    d.TBSDFirst->click();
    d.BtnLoeschen->click();
    d.BtnSchliessen->click();
    EXPECT_EQ(ReadFile(file), QByteArray("N\r\nb\r\nc\r\n"));
}

TEST_F(DQDialoge, RecordNumberReachesEveryRecord)
{
    std::vector<QStringList> records;
    // Each record holds its own number, so the text in the edit tells which record is shown. The
    // count goes beyond three digits, and the number must appear as "1200" without a separator.
    for (int i = 1; i <= 1200; ++i)
        records.push_back(QStringList{QString::number(i)});
    OwnFile(L({"Nr"}), records);
    TDlgDQBearbeiten d(Dokument.SDInfo());
    d.TBSDLast->click();
    EXPECT_EQ(d.NESDRecNo->text(), QStringLiteral("1200"));
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("1200"));
    d.NESDRecNo->setText(QStringLiteral("1100"));
    // setText alone does not move to the record; the number is taken over when the field is left,
    // and the unshown dialog needs that call made directly.
    d.NESDRecNo->DoExit();
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("1100"));
}

TEST_F(DQDialoge, EnterInTheLastEditStartsTheNextRecord)
{
    OwnFile(L({"A", "B"}), {});
    TDlgDQBearbeiten d(Dokument.SDInfo());
    // With no records the editor opens on a new one, so there is nothing to go to or delete.
    EXPECT_TRUE(d.NewRecord());
    EXPECT_FALSE(d.TBSDFirst->isEnabled());
    EXPECT_FALSE(d.BtnLoeschen->isEnabled());
    // Enter in the last edit stores the record and clears the edits for another, so the second
    // pass can type into the same two edits. Two passes give exactly two records.
    for (const char* name : {"eins", "zwei"}) {
        QTest::keyClicks(d.Edits().at(0), QString::fromUtf8(name));
        QTest::keyClick(d.Edits().at(0), Qt::Key_Return);
        QTest::keyClicks(d.Edits().at(1), QStringLiteral("x"));
        QTest::keyClick(d.Edits().at(1), Qt::Key_Return);
    }
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(Record(SDInfo(), 1), L({"zwei", "x"}));
    EXPECT_TRUE(d.NewRecord());
    // Enter without a change does not add an empty record
    QTest::keyClick(d.Edits().at(1), Qt::Key_Return);
    EXPECT_EQ(SDInfo().RecordCount(), 2);
}

TEST_F(DQDialoge, RefusedWriteAsksAndFailedWriteKeepsTheRecords)
{
    // a file the layout named: writing asks first
    const QString file = OwnFile(L({"N"}), {L({"a"})}, false);
    {
        // The block ends the dialog and its hook before the second part, which counts its messages
        // from zero.
        TMessages messages;
        TDlgDQBearbeiten d(Dokument.SDInfo());
        QTest::keyClicks(d.Edits().at(0), QStringLiteral("b"));
        d.BtnSchliessen->click();
        EXPECT_EQ(messages.Shown, L({"DlgUeberschreiben"}));
        EXPECT_EQ(messages.LastArgs, QStringList{file});
        // The default answer 0 allowed the overwrite, so the typed b follows the loaded a.
        EXPECT_EQ(ReadFile(file), QByteArray("N\r\nab\r\n"));
    }
    // a folder without write permission (for the superuser: a folder that cannot be made, as a
    // file stands in its place): told, closed, the records stay to be saved
    const bool root = ::geteuid() == 0;
    const QString folder = Path(QStringLiteral("nurlesen"));
    const QString locked = folder + QStringLiteral("/d.txt");
    if (root) {
        // The superuser ignores permission bits. Copying the data file to the folder's own path
        // makes nurlesen a plain file, so nurlesen/d.txt cannot be created by any user.
        QFile::copy(file, folder);
    } else {
        QDir().mkpath(folder);
        QFile::copy(file, locked);
    }
    SDInfo().SetFileName(locked);
    // Writing is allowed beforehand, so the only message left is the one about the failed write.
    AllowDataFileWrite(locked);
    ::chmod(QFile::encodeName(folder).constData(), 0500);
    {
        TMessages messages;
        TDlgDQBearbeiten d(Dokument.SDInfo());
        d.BtnNeu->click();
        QTest::keyClicks(d.Edits().at(0), QStringLiteral("neu"));
        d.BtnSchliessen->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(messages.Shown, L({"MsgSpeicherFehler"}));
        EXPECT_FALSE(messages.LastArgs.value(0).isEmpty());
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // The record "neu" was added in memory beside "ab", and the failed write neither removed it
    // nor cleared the flag to save, while the file on disk keeps its old content.
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_TRUE(SDInfo().MustSave());
    EXPECT_EQ(ReadFile(root ? folder : locked), QByteArray("N\r\nab\r\n"));
}

TEST_F(DQDialoge, StructureFromTheEditorRebuildsTheEdits)
{
    OwnFile(L({"A"}), {L({"1"})});
    TMessages messages;
    TDlgDQBearbeiten d(Dokument.SDInfo());
    // The click on BtnStruktur blocks in the modal dialog's event loop, so the timer must be set
    // before it. It fires inside that loop, adds field B and closes the dialog; if another window
    // is active, the cast gives null and nothing happens.
    QTimer::singleShot(0, [] {
        if (auto* s = dynamic_cast<TDlgDQStruktur*>(QApplication::activeModalWidget())) {
            s->EdtFeldname->setText(QStringLiteral("B"));
            s->BtnFeldAdd->click();
            s->BtnOK->click();
        }
    });
    d.BtnStruktur->click();
    // The size is asserted first, since the edits have to be rebuilt for two fields before their
    // contents mean anything.
    ASSERT_EQ(d.Edits().size(), 2u);
    EXPECT_EQ(d.Edits().at(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(Names(SDInfo()), L({"A", "B"}));
}

} // namespace

} // namespace DQDialogeTest
