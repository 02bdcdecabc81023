/*
 * Tests the import of text files as a mail merge source, from guessing the format to the records
 * that arrive in SDInfo(). The first group calls the format functions directly, the Ruler group
 * drives the fixed width page with mouse events, and the Wizard group clicks through the dialog
 * and compares the resulting source. A full run reads the lines, builds TFrmTextImport from them,
 * steps with BtnWeiter until the dialog is accepted and only then calls ApplyResult. SDInfo() is
 * shared by the tests, so the Wizard fixture resets it before and after each one.
 */
#include "variables/TextImportFormat.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_TextImportDlg.h"
#include "variables/ui/SDDialoge.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace TextImportTest {

namespace {

// Decodes the literals as UTF-8, so umlauts count as one character in the column positions below.
QStringList L(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out.append(QString::fromUtf8(l));
    return out;
}

// A failed open ends just this helper, not the calling test, because ASSERT_TRUE only returns from
// its own function. The file is closed when the local QFile goes out of scope, so callers can read
// it back at once.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Records every message the dialogs show and answers it.
struct TMessages
{
    // The hook holds a pointer to this object, so the object must stay where it was built for as
    // long as dialogs can show messages.
    explicit TMessages(int32_t Answer = 0)
    {
        SetSDMessageHook([this, Answer](const QString& Name, const QStringList& Args) {
            Shown.append(Name);
            LastArgs = Args;
            return Answer;
        });
    }
    // Installs an empty hook rather than the previous one, so two of these objects must not
    // overlap.
    ~TMessages() { SetSDMessageHook({}); }
    QStringList Shown;
    QStringList LastArgs;
};

// Disconnects first, then clears settings, type and file name, so that no test sees the source of
// the one before.
void ResetSource()
{
    TSeriendruckInfo& sd = SDInfo();
    sd.Trennen();
    sd.SetDefault();
    sd.SetFileType(sdft_None);
    sd.SetFileName(QString());
}

// Reads as many cells as the source has fields. rec must be a valid record number, which is why
// the tests assert RecordCount before they loop over records.
QStringList Record(const TSeriendruckInfo& sd, int32_t rec)
{
    QStringList out;
    for (int32_t f = 0; f < sd.FieldCount(); ++f)
        out.append(sd.GetRow(rec)->Col(f));
    return out;
}

QStringList Names(const TSeriendruckInfo& sd)
{
    QStringList out;
    for (int32_t f = 0; f < sd.FieldCount(); ++f)
        out.append(sd.GetFieldName(f));
    return out;
}

QAbstractItemModel* Grid(TFrmTextImport& w)
{
    return w.SGTrenner->model();
}

// Row 0 of the grid holds the field names, so record n stands in row n + 1 when counted from 0.
QString Cell(TFrmTextImport& w, int r, int c)
{
    return Grid(w)->data(Grid(w)->index(r, c)).toString();
}

// Delivers the event synchronously, which lets a test look at the state in the middle of a drag. A
// move changes no button, so it passes NoButton as its cause and names the held ones in buttons; a
// release passes NoButton there, as nothing is held any more.
void SendMouse(QWidget* w, QEvent::Type type, int x, Qt::MouseButtons buttons)
{
    const QPointF p(x, 60);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Fixed width wins when the lines after the first are equally long; the names line may differ.
// Otherwise the first two lines must hold the same number of a separator, tried in the order tab,
// semicolon, comma, blank. The short third line "x" keeps the lengths unequal so that the
// separators get their turn.
TEST(TextImportFormat, DetectsFixedDelimitedOrNothing)
{
    struct Case
    {
        const char* what;
        QStringList lines;
        bool found;
        bool fixed;
        QChar sep;
    } cases[] = {
        {"equal lengths from L1, shorter names line", L({"A B", "aaa bbb", "ccc ddd"}), true, true, {}},
        {"equal lengths from L1, longer names line", L({"Vorname  Nachname", "ab cd", "ef gh", "ij kl"}), true, true, {}},
        {"equal comma counts", L({"a,b,c", "1,2,3", "x,yy"}), true, false, QChar(u',')},
        {"tab before semicolon", L({"a;b\tc", "1;2\t3", "x"}), true, false, QChar(9)},
        {"semicolon before comma", L({"a;b,c", "1;2,3", "x"}), true, false, QChar(u';')},
        {"comma before blank", L({"a b,c", "1 2,3", "x"}), true, false, QChar(u',')},
        {"blank last", L({"a b c", "1 2 3", "x"}), true, false, QChar(u' ')},
        {"counts differ", L({"a,b,c", "1,2", "xyzw"}), false, false, {}},
        {"single line", L({"a,b,c"}), false, false, {}},
        {"empty", QStringList(), false, false, {}},
    };
    for (const Case& c : cases) {
        const TTextFormat f = DetectTextFormat(c.lines);
        EXPECT_EQ(f.Found, c.found) << c.what;
        EXPECT_EQ(f.Fixed, c.fixed) << c.what;
        // Separator has a meaning only for a delimited format, so it is not compared in the other
        // cases.
        if (c.found && !c.fixed) {
            EXPECT_EQ(f.Separator, c.sep) << c.what;
        }
    }
}

// What the detection finds is preselected. With a single line nothing is found, neither format is
// chosen and BtnWeiter stays locked until the user picks one.
TEST(TextImportFormat, DetectionDrivesTheFirstPage)
{
    TFrmTextImport komma(L({"a,b", "1,2"}));
    EXPECT_TRUE(komma.RBKomma->isChecked());
    EXPECT_TRUE(komma.RBTrennzeichen->isChecked());
    EXPECT_TRUE(komma.BtnWeiter->isEnabled());
    EXPECT_FALSE(komma.BtnZurueck->isEnabled());
    EXPECT_EQ(komma.Separator(), QChar(u','));

    TFrmTextImport single(L({"a,b"}));
    EXPECT_FALSE(single.RBTrennzeichen->isChecked());
    EXPECT_FALSE(single.RBFesteBreite->isChecked());
    EXPECT_FALSE(single.BtnWeiter->isEnabled());
    single.RBFesteBreite->setChecked(true);
    EXPECT_TRUE(single.BtnWeiter->isEnabled());
}

// A break goes where text starts again after a column that is blank in all lines looked at. For
// "ab   cd" and "abc  cde" columns 3 and 4 are blank in both, so the break is 5. With the tick the
// first line is left out: "N  M" over "ab  cd" gives 4, without it only column 2 is blank in both
// and the break is 3.
TEST(TextImportFormat, ProposedBreaksFollowTheBlankProfile)
{
    struct Case
    {
        const char* what;
        QStringList lines;
        bool namesFirst;
        std::vector<int32_t> breaks;
        int32_t length;
    } cases[] = {
        {"two columns", L({"NAMES LINE", "ab   cd", "abc  cde"}), true, {5}, 8},
        {"names line left out", L({"N M O P Q", "ab  cd"}), true, {4}, 6},
        {"names line taken without the tick", L({"N  M", "ab  cd"}), false, {3}, 6},
        {"the same with the tick", L({"N  M", "ab  cd"}), true, {4}, 6},
        {"tab marks a column", L({"x", "a \t b"}), true, {2, 4}, 5},
        {"a blank in one line only is no break", L({"x", "a b", "abc"}), true, {}, 3},
        {"no data line", L({"names only"}), true, {}, 0},
        {"no line", QStringList(), false, {}, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the expected 0 of the empty cases proves the function has written
        // it.
        int32_t length = -1;
        EXPECT_EQ(ProposeBreaks(c.lines, c.namesFirst, length), c.breaks) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
    }
}

// Breaks 3 and 8 make three fields: 0 to 3, 3 to 8, and a last one from 8 that has no end and gets
// the width 255. A break at 0 gives a first field of width 0.
TEST(TextImportFormat, FieldStartAndWidth)
{
    struct Case
    {
        std::vector<int32_t> breaks;
        std::vector<std::pair<int32_t, int32_t>> fields;
    } cases[] = {
        {{}, {{0, 255}}},
        {{3, 8}, {{0, 3}, {3, 5}, {8, 255}}},
        {{0}, {{0, 0}, {0, 255}}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(FieldStart(c.breaks, int32_t(i)), c.fields[i].first) << i;
            EXPECT_EQ(FieldWidth(c.breaks, int32_t(i)), c.fields[i].second) << i;
        }
}

// Returns the index of the later of two equal names, here 3 for "NAME", or -1 if there is none.
// Empty names are filled in place with their number counted from 1, so index 1 becomes "Feld-2".
TEST(TextImportFormat, EmptyNamesAreNumberedAndDuplicatesFound)
{
    QStringList names = L({"Name", "", "Ort", "NAME"});
    EXPECT_EQ(CheckImportNames(names), 3);
    EXPECT_EQ(names, L({"Name", "Feld-2", "Ort", "NAME"}));
    // only A to Z fold: "Ä" and "ä" are different names, as the data source finds them
    QStringList umlaut = L({"Ärger", "ärger"});
    EXPECT_EQ(CheckImportNames(umlaut), -1);
}

// ---------------------------------------------------------------- the ruler

class Ruler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data lines are 40 characters long and the names line only 13. That difference sets
        // the scroll range and is what the clipping test relies on.
        FForm = std::make_unique<TFrmTextImport>(
            L({"Name      Ort", "Anna      Bonn      12345678901234567890", "Berta     Köln      12345678901234567890"}));
        FForm->RBFesteBreite->setChecked(true);
        FForm->BtnWeiter->click();
        ASSERT_EQ(FForm->CurrentPage(), 1);
        FForm->resize(FForm->size());
        FForm->show();
        // A fixed size keeps the box independent of the form's layout.
        Box()->resize(604, 296);
    }
    TFesteBreiteBox* Box() { return FForm->PBFesteBreite; }
    // Turns a character boundary into the pixel where it is drawn, taking the scroll offset into
    // account.
    int X(int c) { return (c - Box()->HorzOffset()) * Box()->CharW(); }
    std::unique_ptr<TFrmTextImport> FForm;
};

TEST_F(Ruler, ProposesInsertsDragsAndDeletes)
{
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{10, 20}));
    // The range follows the longest line, 40 characters, not the names line.
    EXPECT_EQ(FForm->SBHFesteBreite->maximum(), 40);
    EXPECT_EQ(FForm->HelpTopic(), 304);

    // a click near a boundary inserts a break there, in order
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(X(5) + Box()->CharW() / 2 - 1, 60));
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{5, 10, 20}));
    // Saves a picture only when the environment variable names a folder; no check depends on it.
    if (const QByteArray folder = qgetenv("QOR_ROAD_GRABS"); !folder.isEmpty())
        FForm->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/wizard1.png"));

    // a drag cannot reach its neighbours: 10 moves between 5 and 20 only
    SendMouse(Box(), QEvent::MouseButtonPress, X(10), Qt::LeftButton);
    EXPECT_TRUE(Box()->Dragging());
    // A move onto or past a neighbour is ignored, not cut to the nearest free place: at 25 the
    // marker stays at 10 and does not jump to 19.
    SendMouse(Box(), QEvent::MouseMove, X(25), Qt::LeftButton);
    EXPECT_EQ(Box()->MarkerPos(), 10);
    SendMouse(Box(), QEvent::MouseMove, X(20), Qt::LeftButton);
    EXPECT_EQ(Box()->MarkerPos(), 10);
    SendMouse(Box(), QEvent::MouseMove, X(19), Qt::LeftButton);
    EXPECT_EQ(Box()->MarkerPos(), 19);
    SendMouse(Box(), QEvent::MouseMove, X(5), Qt::LeftButton);
    EXPECT_EQ(Box()->MarkerPos(), 19);
    // The release happens over 5, but the break lands on 19, the last place the marker was allowed
    // to take.
    SendMouse(Box(), QEvent::MouseButtonRelease, X(5), Qt::NoButton);
    EXPECT_FALSE(Box()->Dragging());
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{5, 19, 20}));

    // a double click deletes the break its first press picked
    QTest::mouseDClick(Box(), Qt::LeftButton, {}, QPoint(X(19), 60));
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{5, 20}));

    // a click at boundary 0 makes an empty first column
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(1, 60));
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{0, 5, 20}));
}

TEST_F(Ruler, ScrolledMappingAddsTheOffset)
{
    FForm->SBHFesteBreite->setValue(7);
    EXPECT_EQ(Box()->HorzOffset(), 7);
    // Pixel column 3 plus offset 7 is boundary 10, which already has a break, so nothing is
    // inserted. Column 5 below maps to 12 and adds one.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(3 * Box()->CharW(), 60));
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{10, 20}));
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(5 * Box()->CharW() + 1, 60));
    EXPECT_EQ(FForm->Breaks(), (std::vector<int32_t>{10, 12, 20}));
}

TEST_F(Ruler, TextIsClippedToTheLongestLine)
{
    // the names line is the shortest: data beyond its end must still show
    const QImage shot = Box()->grab().toImage();
    const int y = 25 + Box()->CharH() + Box()->CharH() / 2; // the first data line
    bool ink = false;
    for (int x = X(30); x < X(40) && !ink; ++x)
        for (int dy = -3; dy <= 3 && !ink; ++dy)
            ink = qGray(shot.pixel(x, y + dy)) < 128;
    EXPECT_TRUE(ink);
}

// ---------------------------------------------------------------- the wizard

class Wizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        ResetSource();
    }
    void TearDown() override { ResetSource(); }
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // The settings record written and read into a fresh source, whose records are then loaded from
    // the file, as a saved and reopened layout does.
    static std::unique_ptr<TSeriendruckInfo> Reopened()
    {
        const QByteArray bytes = WrittenBytes([](TWriter& W) { SDInfo().Write(W); });
        auto fresh = std::make_unique<TSeriendruckInfo>();
        EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& R) { fresh->Read(R); }));
        EXPECT_TRUE(fresh->LoadValues());
        return fresh;
    }

    QTemporaryDir FDir;
};

TEST_F(Wizard, FixturesBecomeTheSourceAndSurviveTheLayout)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // Starts on the first page and must stop on the page before the names, because the next
        // click has to land on page 3.
        std::function<void(TFrmTextImport&)> choose;
        SD_FileType type;
        QStringList names;
        std::vector<QStringList> records;
    } cases[] = {
        {"UTF-8 CSV with quotes",
         QByteArray("Name,Ort,Notiz\r\n\"Müller, Jörg\",Köln,\"sagt \"\"Hallo\"\"\"\r\nÄrzte,Graz,\r\n"),
         [](TFrmTextImport& w) {
             // the quoted commas hide the format from the detection
             EXPECT_FALSE(w.BtnWeiter->isEnabled());
             // The names line has two commas but the first record three, one of them inside the
             // quotes. The counts differ, so format, separator and quote are chosen by hand.
             w.RBTrennzeichen->setChecked(true);
             w.BtnWeiter->click();
             w.RBKomma->setChecked(true);
             w.RBDoppelte->setChecked(true);
         },
         sdft_Text,
         L({"Name", "Ort", "Notiz"}),
         {L({"Müller, Jörg", "Köln", "sagt \"Hallo\""}), L({"Ärzte", "Graz", ""})}},
        {"own TAB file",
         QByteArray("Vorname\tName\r\nAnna\tAbel\r\nBerta\tBinder\r\n"),
         [](TFrmTextImport& w) {
             // One tab in each of the first two lines is enough for the detection. Tabs, a names
             // line and no qualifier end as sdft_Data, while the other fixtures become sdft_Text.
             EXPECT_TRUE(w.RBTab->isChecked());
             w.BtnWeiter->click();
         },
         sdft_Data,
         L({"Vorname", "Name"}),
         {L({"Anna", "Abel"}), L({"Berta", "Binder"})}},
        {"semicolons with a qualifier",
         QByteArray("'Art';'Preis'\n'Tee; grün';'3,50'\n'Kaffee';'4'\n"),
         [](TFrmTextImport& w) {
             // Again undetected: one semicolon in the names line, two in the first record because
             // of 'Tee; grün'.
             w.RBTrennzeichen->setChecked(true);
             w.BtnWeiter->click();
             w.RBSemikolon->setChecked(true);
             w.RBEinfach->setChecked(true);
         },
         sdft_Text,
         L({"Art", "Preis"}),
         {L({"Tee; grün", "3,50"}), L({"Kaffee", "4"})}},
        {"fixed width",
         QByteArray("Nr  Artikel   Menge\n1   Schraube  100\n22  Mutter    5  \n"),
         [](TFrmTextImport& w) {
             // Both records are 17 characters long, the second thanks to its two trailing blanks,
             // so fixed width is found. The blanks that pad the cells do not reach the records.
             EXPECT_TRUE(w.RBFesteBreite->isChecked());
             w.BtnWeiter->click();
             EXPECT_EQ(w.Breaks(), (std::vector<int32_t>{4, 14}));
         },
         sdft_Text,
         L({"Nr", "Artikel", "Menge"}),
         {L({"1", "Schraube", "100"}), L({"22", "Mutter", "5"})}},
    };
    int n = 0;
    for (const Case& c : cases) {
        ResetSource();
        // A file of its own for each case, so that reopening cannot pick up the bytes of another.
        const QString file = Path(QStringLiteral("f%1.txt").arg(n++));
        WriteFile(file, c.bytes);
        QStringList lines;
        QString reason;
        ASSERT_TRUE(ReadDataFileLines(file, lines, reason)) << c.what;
        TFrmTextImport w(lines);
        c.choose(w);
        w.BtnWeiter->click();
        ASSERT_EQ(w.CurrentPage(), 3) << c.what;
        EXPECT_EQ(w.FieldNames(), c.names) << c.what;
        // The choices live in the dialog alone until ApplyResult runs, which is what makes
        // cancelling harmless.
        EXPECT_EQ(SDInfo().FileType(), sdft_None) << c.what << ": nothing is written before OK";
        w.BtnWeiter->click();
        ASSERT_EQ(w.result(), QDialog::Accepted) << c.what;
        w.ApplyResult(SDInfo(), file);

        const TSeriendruckInfo& sd = SDInfo();
        EXPECT_EQ(sd.FileType(), c.type) << c.what;
        EXPECT_EQ(sd.FileName(), file);
        EXPECT_EQ(Names(sd), c.names) << c.what;
        ASSERT_EQ(sd.RecordCount(), int32_t(c.records.size())) << c.what;
        for (size_t r = 0; r < c.records.size(); ++r)
            EXPECT_EQ(Record(sd, int32_t(r)), c.records[r]) << c.what << " record " << r;

        // The second round compares a source rebuilt from the written settings, which shows that
        // the chosen format is stored completely enough to read the file again.
        const auto again = Reopened();
        EXPECT_EQ(Names(*again), c.names) << c.what;
        ASSERT_EQ(again->RecordCount(), int32_t(c.records.size())) << c.what;
        for (size_t r = 0; r < c.records.size(); ++r)
            EXPECT_EQ(Record(*again, int32_t(r)), c.records[r]) << c.what << " reopened record " << r;
    }
}

TEST_F(Wizard, WithoutNamesLineEveryLineIsARecord)
{
    TFrmTextImport w(L({"a,b", "c,d"}));
    w.CBFeldNamen->setChecked(false);
    w.BtnWeiter->click();
    // Two records plus the row of generated names.
    EXPECT_EQ(Grid(w)->rowCount(), 3);
    EXPECT_EQ(Cell(w, 0, 0), QStringLiteral("Feld-1"));
    EXPECT_EQ(Cell(w, 0, 1), QStringLiteral("Feld-2"));
    EXPECT_EQ(Cell(w, 1, 0), QStringLiteral("a"));
    EXPECT_EQ(Cell(w, 2, 1), QStringLiteral("d"));
    // a separator change refills at once
    w.RBSemikolon->setChecked(true);
    // No line contains a semicolon, so each one becomes a single cell.
    EXPECT_EQ(Grid(w)->columnCount(), 1);
    EXPECT_EQ(Cell(w, 1, 0), QStringLiteral("a,b"));
    // Typing a separator also selects its radio button, so the user need not click it first.
    w.EdtTrennzeichen->setText(QStringLiteral(","));
    EXPECT_TRUE(w.RBAnderesTZ->isChecked());
    EXPECT_EQ(Grid(w)->columnCount(), 2);
    w.BtnWeiter->click();
    w.BtnWeiter->click();
    // The test never creates x.csv; the two records come from the lines given to the dialog.
    w.ApplyResult(SDInfo(), QStringLiteral("x.csv"));
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(SDInfo().FileType(), sdft_Text);
}

// The long entry stands in record 7 of 3000, early enough to be measured. The second column holds
// single letters and must stay under a quarter of the first one's width.
TEST_F(Wizard, ColumnsFitTheirWidestCellOfTheFirstRows)
{
    QStringList lines{"a,b"};
    for (int i = 0; i < 3000; ++i)
        lines << (i == 7 ? QStringLiteral("ein recht langer Eintrag der ersten Spalte,b") : QStringLiteral("x,y"));
    TFrmTextImport w(lines);
    w.RBTrennzeichen->setChecked(true);
    w.BtnWeiter->click();
    w.RBKomma->setChecked(true);
    const QFontMetrics fm(w.SGTrenner->font());
    EXPECT_GE(w.SGTrenner->columnWidth(0),
              fm.horizontalAdvance(QStringLiteral("ein recht langer Eintrag der ersten Spalte")));
    EXPECT_LT(w.SGTrenner->columnWidth(1), w.SGTrenner->columnWidth(0) / 4);
}

TEST_F(Wizard, EmptyAndDuplicateNamesAreMendedOrStopped)
{
    TMessages messages;
    // "Name" and "name" clash because A to Z fold, and the second name is empty, so one list
    // covers both mending and stopping.
    TFrmTextImport w(L({"Name,,Ort,name", "1,2,3,4"}));
    w.BtnWeiter->click();
    w.BtnWeiter->click();
    ASSERT_EQ(w.CurrentPage(), 3);
    EXPECT_EQ(w.SelectedColumn(), 0);
    w.BtnWeiter->click();
    EXPECT_EQ(w.CurrentPage(), 3);
    EXPECT_NE(w.result(), QDialog::Accepted);
    // The step is refused with a message naming the later duplicate, and its column 3 is selected
    // for editing. The empty name is numbered without any message.
    EXPECT_EQ(messages.Shown, QStringList{QStringLiteral("DlgDoppelterName")});
    EXPECT_EQ(messages.LastArgs, QStringList{QStringLiteral("name")});
    EXPECT_EQ(w.SelectedColumn(), 3);
    EXPECT_EQ(w.FieldNames().at(1), QStringLiteral("Feld-2"));

    // renamed through the edit: the wizard finishes
    w.EdtFeldname->setText(QStringLiteral("Nummer"));
    w.BtnWeiter->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    w.ApplyResult(SDInfo(), QStringLiteral("n.csv"));
    EXPECT_EQ(Names(SDInfo()), L({"Name", "Feld-2", "Ort", "Nummer"}));
    EXPECT_EQ(SDInfo().FindFieldNo(QStringLiteral("Nummer")), 3);
}

TEST_F(Wizard, CancelAndUnreadableFilesChangeNothing)
{
    // a connected source that must survive
    const QString old = Path(QStringLiteral("alt.txt"));
    WriteFile(old, "A\tB\r\n1\t2\r\n");
    SDInfo().CreateNewFields(L({"A", "B"}));
    SDInfo().SetFileName(old);
    ASSERT_TRUE(SDInfo().LoadValues());
    // Compares file name, fields and record count with the connected source, and runs again after
    // each failed attempt.
    const auto check = [&](const char* what) {
        EXPECT_EQ(SDInfo().FileName(), old) << what;
        EXPECT_EQ(Names(SDInfo()), L({"A", "B"})) << what;
        EXPECT_EQ(SDInfo().RecordCount(), 1) << what;
    };

    const QString csv = Path(QStringLiteral("neu.csv"));
    WriteFile(csv, "x,y\n1,2\n");
    bool seen = false;
    // Must be queued before Execute, which blocks in its own event loop; the timer fires in there
    // and operates the dialog.
    QTimer::singleShot(0, [&] {
        if (auto* w = dynamic_cast<TFrmTextImport*>(QApplication::activeModalWidget())) {
            seen = true;
            w->BtnWeiter->click();
            w->BtnCancel->click();
        }
    });
    EXPECT_FALSE(TFrmTextImport::Execute(SDInfo(), csv));
    // Without this, an Execute that returned false before showing a dialog would pass as a cancel.
    EXPECT_TRUE(seen);
    check("cancelled");

    // Opening a FIFO for reading waits until somebody writes to it, so it must be refused by its
    // type before any open, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path(QStringLiteral("fifo"))).constData(), 0600), 0);
    const struct
    {
        QString file;
        const char* reason;
    } bad[] = {
        {Path(QStringLiteral("fehlt.csv")), "nicht gefunden"},
        {FDir.path(), "keine gewöhnliche Datei"},
        {Path(QStringLiteral("fifo")), "keine gewöhnliche Datei"},
    };
    for (const auto& b : bad) {
        // A new recorder for each file, so Shown holds just the message of this attempt.
        TMessages messages;
        EXPECT_FALSE(TFrmTextImport::Execute(SDInfo(), b.file)) << b.reason;
        EXPECT_EQ(messages.Shown, QStringList{QStringLiteral("MsgLesefehler")}) << b.reason;
        // Fatal, because the lines below index into the list.
        ASSERT_EQ(messages.LastArgs.size(), 2);
        EXPECT_EQ(messages.LastArgs.at(0), b.file);
        EXPECT_TRUE(messages.LastArgs.at(1).contains(QString::fromUtf8(b.reason))) << messages.LastArgs.at(1).toStdString();
        check(b.reason);
    }
}

TEST_F(Wizard, DamagedBytesGiveLinesWithoutACrash)
{
    const QString file = Path(QStringLiteral("kaputt.csv"));
    QByteArray bytes("a,b\r\n");
    // The length is given explicitly because the bytes contain a zero, at which a plain C string
    // would end. The others form invalid UTF-8.
    bytes += QByteArray("\xC3\x28,\xFF\xFE\x00z", 8);
    // Far more cells than the two named fields; the surplus must not create further fields.
    bytes += QByteArray(5000, ',');
    // The quote is never closed, yet the line must still count as one record and not swallow or
    // lose anything else.
    bytes += "\r\n\"offen,ohne Ende\n";
    WriteFile(file, bytes);
    QStringList lines;
    QString reason;
    ASSERT_TRUE(ReadDataFileLines(file, lines, reason));
    TFrmTextImport w(lines);
    w.RBTrennzeichen->setChecked(true);
    w.BtnWeiter->click();
    w.RBKomma->setChecked(true);
    w.RBDoppelte->setChecked(true);
    w.BtnWeiter->click();
    w.BtnWeiter->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
    w.ApplyResult(SDInfo(), file);
    // Two fields from "a,b" and two records, one for each damaged line.
    EXPECT_EQ(SDInfo().FieldCount(), 2);
    EXPECT_EQ(SDInfo().RecordCount(), 2);
}

} // namespace TextImportTest
