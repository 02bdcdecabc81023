/*
 * Checks how a data source built in memory turns field references into values, keeps its cursors
 * and serves menus, text marks and pictures. Most tests go through Fill, which creates fields and
 * rows, builds the filtered list and puts the position on its first entry. Two cursors matter:
 * lookups by name follow the position in the filtered list, while GetValue with a column number
 * follows the record editor's RecordNo. Positions in the filtered list are not row numbers once
 * records are filtered out.
 */
#include "variables/Seriendruck.h"

#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "variables/ui/SDFieldMenu.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace SeriendruckTest {

namespace {

// Fields and records through the record editor's calls; the filtered list holds every record.
void Fill(TSeriendruckInfo& sd, const QStringList& names, const std::vector<QStringList>& records)
{
    // The fields must exist before rows are appended and filled. Each value goes to the row just
    // appended. The list is built before the position is set, as the position refers to it.
    sd.CreateNewFields(names);
    for (const QStringList& r : records) {
        sd.Append();
        for (int32_t c = 0; c < r.size(); ++c)
            sd.SetFieldValue(sd.RecordCount() - 1, c, r[c]);
    }
    sd.GetFilteredRecords();
    sd.SetFilteredNo(0);
}

} // namespace

TEST(Seriendruck, ReferencesInTexts)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Größe")},
         {{QStringLiteral("Anna"), QStringLiteral("Köln"), QStringLiteral("XL")}});
    struct Case
    {
        QString text;
        QString out;
    };
    // A reference runs from the first » to the next «, with every character between them as the
    // name. So "» Name«" and "»»Name«" are unknown fields, and a » without a later « stays as it
    // is. Case is ignored for the letters A to Z only: "gRößE" finds "Größe", but "GRÖßE" with its
    // capital Ö does not.
    const Case cases[] = {
        {"Hallo »Name«!", "Hallo Anna!"},
        {"»name« aus »ORT«", "Anna aus Köln"},
        {"»gRößE«", "XL"},
        {"»GRÖßE«", "?Unbek. Feldname?"},
        {"»Nix«", "?Unbek. Feldname?"},
        {"» Name«", "?Unbek. Feldname?"},
        {"»»Name«", "?Unbek. Feldname?"},
        {"a » b", "a » b"},
        {"»Name« und » rest «", "Anna und ?Unbek. Feldname?"},
        {"»Name« und » rest", "Anna und » rest"},
        {"x « »Ort«", "x « Köln"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sd.GetValues(c.text, 0), c.out) << c.text.toStdString();
    // Row -1 leaves the text unresolved; so does row 0 of a source without rows below.
    EXPECT_EQ(sd.GetValues(QStringLiteral("»Name«"), -1), QStringLiteral("»Name«"));

    TSeriendruckInfo empty;
    empty.CreateNewFields({QStringLiteral("Name")});
    EXPECT_EQ(empty.GetValues(QStringLiteral("»Name«"), 0), QStringLiteral("»Name«"));
}

TEST(Seriendruck, DesignViewPrintingAndPositionPastTheEnd)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("Name")}, {{QStringLiteral("Anna")}, {QStringLiteral("Bert")}});
    const QString text = QStringLiteral("»Name«");
    struct Case
    {
        bool editMode, printing;
        int32_t filteredNo;
        QString text, outText, value;
    };
    // In edit mode GetText shows the reference and GetValue the name in turned marks, unless
    // printing is on; GetOutText resolves in either case. Position 5 of two records is past the
    // end: the texts stay unresolved, and GetValue, while printing, reports row -1.
    const Case cases[] = {
        {true, false, 1, "»Name«", "Bert", "«Name»"},
        {true, true, 1, "Bert", "Bert", "Bert"},
        {false, false, 0, "Anna", "Anna", "Anna"},
        {false, false, -1, "»Name«", "»Name«", "«Name»"},
        {false, true, 5, "»Name«", "»Name«", "??? R=-1 ???"},
    };
    for (const Case& c : cases) {
        sd.SetEditMode(c.editMode);
        sd.SetIsPrinting(c.printing);
        sd.SetFilteredNo(c.filteredNo);
        EXPECT_EQ(sd.GetText(text), c.text) << c.filteredNo;
        EXPECT_EQ(sd.GetOutText(text), c.outText) << c.filteredNo;
        EXPECT_EQ(sd.GetValue(QStringLiteral("Name")), c.value) << c.filteredNo;
    }
}

TEST(Seriendruck, ValueLookupAndPlaceholders)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("A"), QStringLiteral("B")},
         {{QStringLiteral("a0"), QStringLiteral("b0")}, {QStringLiteral("a1"), QStringLiteral("b1")}});
    sd.GetField(1)->FPraefix = QStringLiteral("<");
    sd.GetField(1)->FSuffix = QStringLiteral(">");
    // The two cursors are set to different rows, so the results show which one a call uses:
    // GetValue(1) gives b0 from record 0, the lookups by name b1 and a1 from position 1.
    sd.SetRecordNo(0);
    sd.SetFilteredNo(1);
    QString value;
    EXPECT_EQ(sd.GetFieldValue(QStringLiteral("b"), value), sdveNoError);
    EXPECT_EQ(value, QStringLiteral("<b1>"));
    EXPECT_EQ(sd.GetValue(1), QStringLiteral("<b0>"));
    EXPECT_EQ(sd.ValueOfName(QStringLiteral("A")), QStringLiteral("a1"));
    EXPECT_EQ(sd.GetFieldValue(QStringLiteral("C"), value), sdveFieldError);
    sd.SetFilteredNo(2);
    EXPECT_EQ(sd.GetFieldValue(QStringLiteral("A"), value), sdveNoRecord);

    EXPECT_EQ(sd.GetFieldValue(5, 0), QStringLiteral("??? R=5, F=0 ???"));
    EXPECT_EQ(sd.GetFieldValue(0, -1), QStringLiteral("??? R=0, F=-1 ???"));
    EXPECT_EQ(sd.GetRow(0)->Col(1), QStringLiteral("b0"));

    // The text part applies to the value before prefix and suffix are added; the filter's raw value stays.
    sd.GetField(1)->FTextteil = QStringLiteral("{A|<1}");
    // "b0" is cut to "0" first and then wrapped, giving "<0>". Had the prefix come first, the "<"
    // would have been part of the text being cut.
    EXPECT_EQ(sd.GetFieldValue(0, 1), QStringLiteral("<0>"));
    sd.GetField(0)->FTextteil = QStringLiteral("{A}");
    EXPECT_EQ(sd.GetValues(QStringLiteral("»A«-»B«"), 1), QStringLiteral("A1-<1>"));
    // No result is expected here; the call just has to return for a text part with an unknown
    // name.
    sd.GetField(0)->FTextteil = QStringLiteral("{$Unbekannt}");
    (void)sd.GetFieldValue(0, 0);

    // -2: records exist but none stands at the position; -1: beyond all records.
    EXPECT_EQ(sd.GetFiltered(1), 1);
    EXPECT_EQ(sd.GetFiltered(-3), -2);
    EXPECT_EQ(sd.GetFiltered(2), -1);

    // Out-of-range numbers are pulled to the nearest row: 10 becomes 1, -4 becomes 0. Without rows
    // there is none, hence -1.
    sd.SetRecordNo(10);
    EXPECT_EQ(sd.RecordNo(), 1);
    sd.SetRecordNo(-4);
    EXPECT_EQ(sd.RecordNo(), 0);
    TSeriendruckInfo empty;
    empty.SetRecordNo(3);
    EXPECT_EQ(empty.RecordNo(), -1);
}

TEST(Seriendruck, CursorsFollowTheFilteredList)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("A")}, {{"r0"}, {"r1"}, {"r2"}, {"r3"}});
    // Without a filtered list the record editor's record stands for the position.
    TSeriendruckInfo bare;
    bare.CreateNewFields({QStringLiteral("A")});
    bare.Append();
    bare.Append();
    EXPECT_EQ(bare.GetFilteredNo(), 1);
    EXPECT_TRUE(bare.IsLastFiltered());
    EXPECT_FALSE(bare.IsFirstFiltered());

    sd.GetRow(1)->SetSelected(false);
    sd.SetRecordNo(1);
    // Rows 0, 2 and 3 remain in the list, so row 3 is found at position 2 further down.
    sd.SetUseSelected(true);
    ASSERT_EQ(sd.FilteredCount(), 3);
    EXPECT_EQ(sd.GetFilteredNo(), 0); // record 1 is filtered out
    EXPECT_EQ(sd.GetFiltered(1), 2);
    sd.SetRecordNo(3);
    // Carries the record editor's row over to the filtered position; setting RecordNo alone is not
    // expected to do that.
    sd.SyncFiltered();
    EXPECT_EQ(sd.GetFilteredNo(), 2);
    EXPECT_TRUE(sd.IsLastFiltered());
    EXPECT_TRUE(sd.IsLastRecord());
    EXPECT_TRUE(sd.MoveTo(sd.GetRow(2)));
    EXPECT_EQ(sd.GetFilteredNo(), 1);
    EXPECT_EQ(sd.GetFilteredRow(1), sd.GetRow(2));
    // Row 1 is not in the list: MoveTo returns false and the position stays at 1.
    EXPECT_FALSE(sd.MoveTo(sd.GetRow(1)));
    EXPECT_EQ(sd.GetFilteredNo(), 1);
    EXPECT_EQ(sd.GetOutText(QStringLiteral("»A«")), QStringLiteral("r2"));

    QFontMetrics metrics(QFont(QStringLiteral("Arial"), 10));
    // The long value goes into the row that is filtered out, so it counts only when all rows are
    // measured. The filtered width is compared with "r0" for r0, r2 and r3, which takes digits to
    // be equally wide.
    sd.GetRow(1)->SetCol(0, QStringLiteral("ein sehr langer Wert"));
    EXPECT_EQ(sd.GetMaxColWidth(metrics, 0, false), metrics.horizontalAdvance(QStringLiteral("ein sehr langer Wert")));
    EXPECT_EQ(sd.GetMaxColWidth(metrics, 0, true), metrics.horizontalAdvance(QStringLiteral("r0")));

    sd.DeleteRecord(3);
    EXPECT_EQ(sd.RecordNo(), 2);
    // The inserted row becomes the current one and starts with an empty value.
    sd.InsertRecord(0);
    EXPECT_EQ(sd.RecordNo(), 0);
    EXPECT_EQ(sd.GetRow(0)->Col(0), QString());
}

TEST(Seriendruck, StructureAndDisconnect)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("A"), QString(), QStringLiteral("C")}, {{"1", "2", "3"}});
    sd.AppendField(QStringLiteral("D"));
    EXPECT_EQ(sd.FieldCount(), 4);
    EXPECT_EQ(sd.GetRow(0)->ColCount(), 4);
    // Deleting a field also removes its column from the rows, so "2" moves to column 0. Index 9
    // does not exist and the call changes nothing.
    sd.DeleteField(0);
    sd.DeleteField(9);
    EXPECT_EQ(sd.GetFieldName(0), QString());
    EXPECT_EQ(sd.GetFieldName(7), QString());
    EXPECT_EQ(sd.GetRow(0)->Col(0), QStringLiteral("2"));
    EXPECT_EQ(sd.FindFieldNo(QString()), 0);
    EXPECT_EQ(sd.FindFieldNo(QStringLiteral("d")), 2);

    TStringList names;
    sd.FillStrings(names);
    // The field without a name is left out, so the positions in this list are not field numbers:
    // "C" is entry 0 but field 1.
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Strings(0), QStringLiteral("C"));

    sd.SetFileName(QStringLiteral("/daten/x.txt"));
    sd.SetUseFilter(true);
    sd.SetSortFldIdx1(0);
    sd.SetCompFldIdx(1, 0);
    // Drops the rows, the type and whatever refers to columns, sort keys and conditions, while
    // file name and filter switch stay.
    sd.Trennen();
    EXPECT_EQ(sd.FileName(), QStringLiteral("/daten/x.txt"));
    EXPECT_TRUE(sd.UseFilter());
    EXPECT_FALSE(sd.IsOpen());
    EXPECT_EQ(sd.RecordCount(), 0);
    EXPECT_EQ(sd.SortFldIdx1(), -1);
    EXPECT_EQ(sd.CompFldIdx(1), -1);
    EXPECT_EQ(sd.FileType(), sdft_None);
}

TEST(Seriendruck, FilteredHint)
{
    struct Case
    {
        int fields;
        int lines;
        bool more;
    };
    // Here lines does not count the closing "...". Up to five fields are listed in full; from six
    // on the hint has six lines and "..." after them.
    const Case cases[] = {{3, 3, false}, {5, 5, false}, {6, 6, true}, {8, 6, true}};
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        QStringList names, values;
        for (int i = 0; i < c.fields; ++i) {
            names.append(QStringLiteral("F%1").arg(i));
            values.append(QStringLiteral("v%1").arg(i));
        }
        Fill(sd, names, {values});
        const QStringList lines = sd.GetFilteredHintStr(0).split(QChar(13));
        ASSERT_EQ(lines.size(), c.lines + (c.more ? 1 : 0)) << c.fields;
        EXPECT_EQ(lines.first(), QStringLiteral("F0 : v0"));
        EXPECT_EQ(lines.last() == QStringLiteral("..."), c.more);
        EXPECT_EQ(sd.GetFilteredHintStr(1), QString());
    }
}

TEST(Seriendruck, FieldMenuAndMarkedReferences)
{
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("A"), QString(), QStringLiteral("C")}, {});
    QMenu menu;
    menu.addAction(QStringLiteral("alt"));
    QObject* clicked = nullptr;
    CreateFieldMenu(sd, &menu, [&clicked](QObject* sender) { clicked = sender; });
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[1]->text(), QStringLiteral("C"));
    // The action carries the field number 2, not its place 1 in the menu, because the nameless
    // field has no entry. The old entry "alt" is gone.
    EXPECT_EQ(actions[1]->data().toInt(), 2);
    actions[1]->trigger();
    EXPECT_EQ(clicked, actions[1]);

    struct Case
    {
        QString text;
        QString underlined; // 'x' marks an underlined character
    };
    // The marks belong to the underlined part. In the last text it runs from the first » over the
    // second one to the closing «, characters 2 to 6.
    const Case cases[] = {
        {"a »B« c »D«", "  xxx   xxx"},
        {"»offen", "      "},
        {"«x» »y«", "  xxxxx"},
    };
    for (const Case& c : cases) {
        QTextEdit edit;
        edit.setPlainText(c.text);
        MarkSDFields(&edit);
        QString got;
        for (int i = 0; i < c.text.size(); ++i) {
            QTextCursor cursor(edit.document());
            // charFormat describes the character before the cursor, so character i is read at
            // position i + 1.
            cursor.setPosition(i + 1);
            got += cursor.charFormat().fontUnderline() ? u'x' : u' ';
        }
        EXPECT_EQ(got, c.underlined) << c.text.toStdString();
        // Text typed afterwards must not be underlined.
        EXPECT_FALSE(edit.currentCharFormat().fontUnderline());
    }
}

TEST(Seriendruck, PictureNamedByADataField)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder + QStringLiteral("bild.png")));
    QFile broken(folder + QStringLiteral("kaputt.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG nonsense");
    broken.close();
    // Opening a FIFO for reading normally blocks until someone writes to it. Nobody does here, so
    // the loader has to turn it down without waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("fifo.png")).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("ordner"));

    struct Case
    {
        QString value;
        QString folder;
        bool loaded;
    };
    // The folder works with and without a slash at its end, and an absolute path ignores it. A
    // relative name without a folder is not loaded, nor are Windows paths.
    const Case cases[] = {
        {"bild.png", folder, true},
        {"bild.png", dir.path(), true},
        {folder + "bild.png", "/nirgends/", true},
        {"bild.png", QString(), false},
        {"kaputt.png", folder, false},
        {"fifo.png", folder, false},
        {"ordner", folder, false},
        {"fehlt.png", folder, false},
        {"C:\\bild.png", folder, false},
        {"\\\\server\\bild.png", folder, false},
        {"", folder, false},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        Fill(sd, {QStringLiteral("Bild")}, {{c.value}});
        QElapsedTimer timer;
        timer.start();
        auto old = std::make_unique<TGPBitmap>(1, 1);
        // Kept for comparison only. After a failure old must still hold this very bitmap; after a
        // success it holds the new one, 4 pixels wide.
        TGPBitmap* before = old.get();
        EXPECT_EQ(sd.LoadBitmap(QStringLiteral("Bild"), c.folder, old), c.loaded) << c.value.toStdString();
        EXPECT_EQ(old.get() != before, c.loaded) << c.value.toStdString();
        ASSERT_TRUE(old);
        if (c.loaded) {
            EXPECT_EQ(old->GetWidth(), 4u);
        }
        EXPECT_EQ(sd.GetBitmap(QStringLiteral("Bild"), c.folder) != nullptr, c.loaded);
        EXPECT_LT(timer.elapsed(), 5000);
    }
    TSeriendruckInfo sd;
    Fill(sd, {QStringLiteral("Bild")}, {{"bild.png"}});
    std::unique_ptr<TGPBitmap> none;
    EXPECT_FALSE(sd.LoadBitmap(QString(), folder, none));
    EXPECT_FALSE(sd.LoadBitmap(QStringLiteral("Fehlt"), folder, none));
    // Field and file are valid now, so the missing record alone makes the call fail.
    sd.SetFilteredNo(-1);
    EXPECT_FALSE(sd.LoadBitmap(QStringLiteral("Bild"), folder, none));
}

TEST(Seriendruck, ProcessWideInstance)
{
    EXPECT_EQ(&SDInfo(), &SDInfo());
    // These are the values of an untouched instance. A test in the same process that changes
    // SDInfo() and does not restore it would break them; the others here use objects of their own.
    EXPECT_EQ(SDInfo().FileType(), sdft_None);
    EXPECT_TRUE(SDInfo().EditMode());
    EXPECT_EQ(SDInfo().EmpfFont().Size(), 12);
    EXPECT_EQ(SDInfo().AbsFont().Size(), 10);
}

} // namespace SeriendruckTest
