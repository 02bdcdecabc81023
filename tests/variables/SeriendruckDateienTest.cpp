/*
 * Checks that records come through files and text lines as expected: decoding, splitting into
 * fields, saving, refused writes and load errors. A test sets fields, type, separator and
 * qualifier on a TSeriendruckInfo, then calls LoadValues for a file or an import call for lines,
 * and reads the records back. A save needs the path released with AllowDataFileWrite, the
 * must-save mark and a type other than sdft_Text. Files written here lie in a temporary folder
 * owned by the fixture.
 */
#include "variables/Seriendruck.h"

#include "TestSupport.h"
#include "platform/win/AnsiCodePage.h"

#include "TestData.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

namespace SeriendruckDateienTest {

namespace {

QByteArray FromHex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // The destructor of QFile closes the file, so the bytes are written out before the caller
    // loads it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file; tests that need the
// difference ask QFile::exists.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns one text per defined field, so a line with too few values shows up with empty texts at
// the end.
QStringList Values(const TSeriendruckInfo& sd, int32_t rec)
{
    QStringList out;
    for (int32_t c = 0; c < sd.FieldCount(); ++c)
        out.append(sd.GetRow(rec)->Col(c));
    return out;
}

class SeriendruckDateien : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // A text file with the given fields, loaded as a delimited file without a names line.
    void Load(TSeriendruckInfo& sd, const QByteArray& bytes, int fields, QChar sep = QChar(9), QChar qual = QChar(0))
    {
        // The fields are named F0, F1 and so on; the messages and the output template checked
        // further down use these names. The number of fields also limits what is read, since
        // surplus values in a line are dropped.
        QStringList names;
        for (int i = 0; i < fields; ++i)
            names.append(QStringLiteral("F%1").arg(i));
        sd.CreateNewFields(names);
        sd.SetFileType(sdft_Text);
        sd.SetNamesFirst(false);
        sd.SetSeparator(sep);
        sd.SetDelimiter(qual);
        // The same name is used for each load within a test, so the file always holds the bytes of
        // the latest call.
        sd.SetFileName(Path(QStringLiteral("in.txt")));
        WriteFile(sd.FileName(), bytes);
    }

    // Removes the folder with its files when the fixture is destroyed, which happens after each
    // test.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(SeriendruckDateien, RowIdentifierIsLookup3OfTheUtf16Values)
{
    struct Case
    {
        QStringList values;
    };
    const Case cases[] = {
        {{QString(), QString()}},
        {{QStringLiteral("Müller"), QStringLiteral("Straße 5")}},
        {{QString::fromUtf16(u"\U0001F600 x"), QStringLiteral("a\tb")}},
        {{QStringLiteral("ÄÖÜ äöü ß"), QString()}},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        sd.CreateNewFields({QStringLiteral("A"), QStringLiteral("B")});
        sd.Append();
        sd.GetRow(0)->SetColumns(c.values);
        // The hash runs over the values as UTF-16 LE without a byte-order mark, with CR LF after
        // each value, the last one included. Two empty values therefore give 8 bytes, not none.
        // Changing the order, the line ends or the start value 0 would give existing records new
        // identifiers.
        QStringEncoder utf16(QStringEncoder::Utf16LE);
        QByteArray bytes;
        for (const QString& v : c.values)
            bytes += utf16(v + QStringLiteral("\r\n"));
        EXPECT_EQ(sd.GetRow(0)->HashID(), int32_t(HashLittle(bytes.constData(), size_t(bytes.size()), 0)))
            << c.values.join('|').toStdString();
    }
    // The same values read from a file give the same identifier.
    TSeriendruckInfo set;
    set.CreateNewFields({QStringLiteral("A"), QStringLiteral("B")});
    set.Append();
    set.SetFieldValue(0, 0, QStringLiteral("Müller"));
    set.SetFieldValue(0, 1, QStringLiteral("Köln"));
    TSeriendruckInfo read;
    // These are code-page bytes: FC is ü and F6 is ö. The identifier is built from the decoded
    // text, so it does not depend on how the file was encoded.
    Load(read, "M\xFCller\tK\xF6ln\r\n", 2);
    ASSERT_TRUE(read.LoadValues());
    EXPECT_EQ(read.GetRow(0)->HashID(), set.GetRow(0)->HashID());
}

TEST_F(SeriendruckDateien, EachLineIsDecodedOnItsOwn)
{
    struct Case
    {
        const char* bytes;
        QString text;
    };
    // A line counts as UTF-8 only if its whole content is well formed; otherwise its bytes are
    // read through the code page. So c3a441 gives "äA", but c3a4e4 ends in an incomplete sequence
    // and gives "Ã¤ä". Overlong forms such as c180 and values above U+10FFFF such as f4908080 fall
    // back too, while eda080 is accepted and yields a lone surrogate.
    const Case cases[] = {
        {"4142", QStringLiteral("AB")},
        {"e4", QString::fromUtf16(u"ä")},
        {"c280", QString::fromUtf16(u"\u0080")},
        {"c180", QString::fromUtf16(u"Á€")},
        {"dfbf", QString::fromUtf16(u"\u07FF")},
        {"c27f", QString::fromUtf16(u"Â\u007F")},
        {"c2c0", QString::fromUtf16(u"ÂÀ")},
        {"e0a080", QString::fromUtf16(u"\u0800")},
        {"e09fbf", QString::fromUtf16(u"àŸ¿")},
        {"e18080", QString::fromUtf16(u"\u1000")},
        {"ed9fbf", QString::fromUtf16(u"\uD7FF")},
        {"eda080", QString(QChar(0xD800))},
        {"efbfbf", QString::fromUtf16(u"\uFFFF")},
        {"f0908080", QString::fromUtf16(u"\U00010000")},
        {"f08fbfbf", QString::fromUtf16(u"ð\u008F¿¿")},
        {"f1808080", QString::fromUtf16(u"\U00040000")},
        {"f3bfbfbf", QString::fromUtf16(u"\U000FFFFF")},
        {"f48fbfbf", QString::fromUtf16(u"\U0010FFFF")},
        {"f4908080", QString::fromUtf16(u"ô\u0090€€")},
        {"f5808080", QString::fromUtf16(u"õ€€€")},
        {"ff", QString::fromUtf16(u"ÿ")},
        {"e180", QString::fromUtf16(u"á€")},
        {"c3a4e4", QString::fromUtf16(u"Ã¤ä")},
        {"c3a441", QString::fromUtf16(u"äA")},
    };
    QByteArray file;
    // The lines share one file, so a line that falls back to the code page must not pull its
    // neighbours with it.
    for (const Case& c : cases)
        file += FromHex(c.bytes) + "\r\n";
    TSeriendruckInfo sd;
    Load(sd, file, 1);
    ASSERT_TRUE(sd.LoadValues());
    ASSERT_EQ(sd.RecordCount(), int32_t(std::size(cases)));
    for (int32_t i = 0; i < sd.RecordCount(); ++i)
        EXPECT_EQ(sd.GetRow(i)->Col(0), cases[i].text) << cases[i].bytes;

    // Lines handed over as code-page text decode as their bytes do.
    QStringList lines;
    // Here c3a441 arrives as the text "Ã¤A". The import has to turn it into bytes again before it
    // decodes them, and comes to "äA" as with the file.
    for (const Case& c : cases)
        lines.append(AnsiToUnicode(FromHex(c.bytes)));
    TSeriendruckInfo buffer;
    buffer.CreateNewFields({QStringLiteral("A")});
    buffer.SetNamesFirst(false);
    buffer.ImportTextBuffer(lines);
    ASSERT_EQ(buffer.RecordCount(), int32_t(std::size(cases)));
    for (int32_t i = 0; i < buffer.RecordCount(); ++i)
        EXPECT_EQ(buffer.GetRow(i)->Col(0), cases[i].text) << cases[i].bytes;
}

TEST_F(SeriendruckDateien, ByteOrderMarkAndLineEnds)
{
    struct Case
    {
        QByteArray bytes;
        QStringList lines;
    };
    // CR LF, a lone CR and a lone LF each end a line. An empty line in the middle is a record of
    // its own, but a break at the very end adds none: "a\n\nb\r\n" gives three records. The two
    // UTF-16 rows differ in byte order, which the mark alone tells apart.
    const Case cases[] = {
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"\xEF\xBB\xBF\xC3\xA4\r\n\xC3\x83\xC2\xA4", {QStringLiteral("ä"), QStringLiteral("Ã¤")}},
        {FromHex("fffe") + FromHex("e4000d000a0061006200") , {QStringLiteral("ä"), QStringLiteral("ab")}},
        {FromHex("feff") + FromHex("00e4000d0061"), {QStringLiteral("ä"), QStringLiteral("a")}},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        Load(sd, c.bytes, 1);
        ASSERT_TRUE(sd.LoadValues());
        QStringList got;
        for (int32_t i = 0; i < sd.RecordCount(); ++i)
            got.append(sd.GetRow(i)->Col(0));
        EXPECT_EQ(got, c.lines) << Hex(c.bytes).toStdString();
    }
}

// The file is read in pieces of 1 MiB: a CR LF, a UTF-8 character or a line cut between two
// pieces reads as if whole, with and without the UTF-8 mark.
TEST_F(SeriendruckDateien, LinesCutBetweenThePiecesReadWhole)
{
    // Has to match the size of the pieces the reader uses. With another size the cut would fall
    // into the filler and the test would pass without checking anything.
    const qsizetype piece = qsizetype(1) << 20;
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        for (const qsizetype shift : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << mark.size() << " " << shift);
            // the filler line ends so that the next line's break or character meets the cut
            const QByteArray filler = mark + QByteArray(piece - mark.size() - 4 + shift, 'x');
            // Counted from the start of the file, shift 0 puts the cut before the "b", shift 1
            // between C3 and A4, shift 2 after the LF and shift 3 between CR and LF. The literal
            // is closed before "b" because the letter is a hex digit and would otherwise be taken
            // into the escape.
            const QByteArray bytes = filler + "\r\n\xC3\xA4" "b\r\nz";
            TSeriendruckInfo sd;
            Load(sd, bytes, 1);
            ASSERT_TRUE(sd.LoadValues());
            ASSERT_EQ(sd.RecordCount(), 3);
            // The mark is not part of the value, so it is subtracted from the length.
            EXPECT_EQ(sd.GetRow(0)->Col(0).size(), filler.size() - mark.size());
            EXPECT_EQ(sd.GetRow(1)->Col(0), QStringLiteral("äb"));
            EXPECT_EQ(sd.GetRow(2)->Col(0), QStringLiteral("z"));
        }
    }
}

TEST_F(SeriendruckDateien, MarksCountOnlyAtTheStartAndUtf16ShowsByItsNuls)
{
    // Gives the same text in either byte order, with or without a mark, so that the rows below
    // differ in nothing but the encoding.
    const auto utf16 = [](const QString& text, QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding,
                               mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder(text));
    };
    const QString deutsch = QStringLiteral("Müller\tKöln\r\nStraße 5\t€\r\n");
    const QList<QStringList> deutschWerte = {{QStringLiteral("Müller"), QStringLiteral("Köln")},
                                             {QStringLiteral("Straße 5"), QStringLiteral("€")}};
    // Cyrillic letters have 04 as their high byte, so the zero bytes here come only from tabs and
    // line ends. Recognising the encoding must work with these few and not expect a zero in each
    // character.
    const QString kyrillisch = QStringLiteral("Иванов\tМосква\r\nПетров\tКиев\r\n");
    const QList<QStringList> kyrillischWerte = {{QStringLiteral("Иванов"), QStringLiteral("Москва")},
                                                {QStringLiteral("Петров"), QStringLiteral("Киев")}};
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QList<QStringList> records;
    };
    // One stray NUL must not turn code-page text into UTF-16; it is dropped and the rest is read
    // as usual. A mark is dropped wherever it stands, also in the middle of a line or where a
    // second file was appended, but a mark inside the file does not decide the encoding of the
    // other lines.
    const Case cases[] = {
        {"UTF-8 mark at the start",
         "\xEF\xBB\xBFM\xC3\xBCller\tK\xC3\xB6ln\r\n",
         {{QStringLiteral("Müller"), QStringLiteral("Köln")}}},
        {"UTF-8 mark inside a line",
         "M\xC3\xBCller\t\xEF\xBB\xBFK\xC3\xB6ln",
         {{QStringLiteral("Müller"), QStringLiteral("Köln")}}},
        {"UTF-8 mark at a line start after a marked start",
         "\xEF\xBB\xBF"
         "a\tb\r\n\xEF\xBB\xBF\xC3\xA4\tc",
         {{"a", "b"}, {QStringLiteral("ä"), "c"}}},
        {"UTF-8 mark at a line start in code-page text",
         "M\xFCller\tBonn\r\n\xEF\xBB\xBFM\xFCller\tK\xF6ln",
         {{QStringLiteral("Müller"), "Bonn"}, {QStringLiteral("Müller"), QStringLiteral("Köln")}}},
        {"Windows-1252",
         "M\xFCller\tK\xF6ln\r\nStra\xDF"
         "e 5\t\x80\r\n",
         deutschWerte},
        {"stray NUL in code-page text",
         QByteArray("M\xFCller\tK\xF6ln") + '\0' +
             "\r\nStra\xDF"
             "e 5\t\x80\r\n",
         deutschWerte},
        {"UTF-16 LE with mark", utf16(deutsch, QStringConverter::Utf16LE, true), deutschWerte},
        {"UTF-16 LE without mark", utf16(deutsch, QStringConverter::Utf16LE, false), deutschWerte},
        {"UTF-16 BE with mark", utf16(deutsch, QStringConverter::Utf16BE, true), deutschWerte},
        {"UTF-16 BE without mark", utf16(deutsch, QStringConverter::Utf16BE, false), deutschWerte},
        {"UTF-16 LE without mark, Cyrillic", utf16(kyrillisch, QStringConverter::Utf16LE, false),
         kyrillischWerte},
        {"UTF-16 BE without mark, Cyrillic", utf16(kyrillisch, QStringConverter::Utf16BE, false),
         kyrillischWerte},
        {"UTF-16 LE, second file with its mark",
         utf16(QStringLiteral("Müller\tKöln\r\n"), QStringConverter::Utf16LE, true) +
             utf16(QStringLiteral("Straße 5\t€\r\n"), QStringConverter::Utf16LE, true),
         deutschWerte},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeriendruckInfo sd;
        Load(sd, c.bytes, 2);
        ASSERT_TRUE(sd.LoadValues());
        QList<QStringList> got;
        for (int32_t r = 0; r < sd.RecordCount(); ++r)
            got.append(Values(sd, r));
        EXPECT_EQ(got, c.records) << Hex(c.bytes).toStdString();
    }
    // Lines handed over as text lose the marks and NULs as well.
    TSeriendruckInfo buffer;
    buffer.CreateNewFields({QStringLiteral("A"), QStringLiteral("B")});
    buffer.SetNamesFirst(false);
    // The first character is the mark itself and the NUL sits inside "Köln"; both would otherwise
    // stay invisible in the value and make it unequal to the same name typed by hand.
    buffer.ImportTextBuffer(
        {QString(QChar(0xFEFF)) + QStringLiteral("Müller\tK") + QChar(0) + QStringLiteral("öln")});
    ASSERT_EQ(buffer.RecordCount(), 1);
    EXPECT_EQ(Values(buffer, 0), (QStringList{QStringLiteral("Müller"), QStringLiteral("Köln")}));
}

TEST_F(SeriendruckDateien, DelimitedLines)
{
    struct Case
    {
        QString line;
        QChar qual;
        int fields;
        QStringList values;
    };
    const QChar q = u'"';
    const QChar none = QChar(0);
    // A doubled qualifier inside a qualified value stands for one: "x""y" gives x"y. Without a
    // qualifier the quotes stay part of the value. An unclosed one ends with the text, as in a;"b.
    // Values beyond the field count are dropped, missing ones are empty, and blanks around a value
    // are kept.
    const Case cases[] = {
        {R"(a;"b;c";d)", q, 3, {"a", "b;c", "d"}},
        {R"("x""y";z)", q, 2, {"x\"y", "z"}},
        {R"("";b)", q, 2, {"", "b"}},
        {R"("""";"a""")", q, 2, {"\"", "a\""}},
        {R"("a";b)", none, 2, {"\"a\"", "b"}},
        {R"(a;"b)", q, 2, {"a", "b"}},
        {"1;2;3;4", q, 3, {"1", "2", "3"}},
        {"1", q, 3, {"1", "", ""}},
        {"a;;", q, 3, {"a", "", ""}},
        {" a ;b", q, 2, {" a ", "b"}},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        QStringList names;
        for (int i = 0; i < c.fields; ++i)
            names.append(QString::number(i));
        sd.CreateNewFields(names);
        sd.SetSeparator(u';');
        sd.SetDelimiter(c.qual);
        sd.SetNamesFirst(false);
        sd.ImportTextBuffer({c.line});
        ASSERT_EQ(sd.RecordCount(), 1);
        EXPECT_EQ(Values(sd, 0), c.values) << c.line.toStdString();
    }

    QStringList parts;
    // SplitAtSeparator knows no fields, so it returns as many parts as the line has; a separator
    // at the end adds an empty part.
    SplitAtSeparator(parts, QStringLiteral(R"(a;"b;c";)"), u';', q);
    EXPECT_EQ(parts, QStringList({"a", "b;c", ""}));
    // The lines have three parts and one part, and the answer is 3, so the short line does not
    // lower it. Separators within qualifiers are not counted, and no lines give 0.
    EXPECT_EQ(CountFields({QStringLiteral(R"(a;"b;c";d)"), QStringLiteral("x")}, u';', q), 3);
    EXPECT_EQ(CountFields({QStringLiteral(R"("x""y";z)")}, u';', q), 2);
    EXPECT_EQ(CountFields({}, u';', q), 0);
}

TEST_F(SeriendruckDateien, FixedWidths)
{
    QStringList parts;
    // The numbers are the columns to cut at, not widths: 3 and 8 cut ten characters into 0 to 2, 3
    // to 7 and 8 to 9.
    SplitAtPositions(parts, QStringLiteral("ABCDEFGHIJ"), {3, 8});
    EXPECT_EQ(parts, QStringList({"ABC", "DEFGH", "IJ"}));
    // The list is replaced, not extended. A position that lies before the previous one gives an
    // empty part, and one past the end takes what is left: after AB, position 1 gives "", 50 gives
    // "C", and the rest is "".
    SplitAtPositions(parts, QStringLiteral("ABC"), {2, 1, 50});
    EXPECT_EQ(parts, QStringList({"AB", "", "C", ""}));

    struct Field
    {
        int32_t pos, len;
    };
    struct Case
    {
        std::vector<Field> fields;
        QString line;
        QStringList values;
    };
    // Unlike delimited values, these lose their outer blanks: in " A  B" the first three
    // characters " A " become "A" and the next ones " B" become "B". A negative position is read
    // as the start and a negative length as nothing. A position plus INT_MAX must not overflow, so
    // { 1, INT_MAX } on "xyz" gives "yz".
    const Case cases[] = {
        {{{0, 3}, {3, 5}, {8, 255}}, "ABCDEFGHIJ", {"ABC", "DEFGH", "IJ"}},
        {{{0, 3}, {3, 5}, {8, 255}}, " A  B", {"A", "B", ""}},
        {{{-5, 2}, {2, -1}, {INT_MAX, INT_MAX}, {1, INT_MAX}}, "xyz", {"xy", "", "", "yz"}},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        QStringList names;
        for (size_t i = 0; i < c.fields.size(); ++i)
            names.append(QString::number(i));
        sd.CreateNewFields(names);
        for (size_t i = 0; i < c.fields.size(); ++i) {
            sd.GetField(int32_t(i))->FFieldPos = c.fields[i].pos;
            sd.GetField(int32_t(i))->FFieldLen = c.fields[i].len;
        }
        sd.SetFileKind(sdfk_Fix);
        sd.SetNamesFirst(false);
        sd.ImportTextBuffer({c.line});
        // The type was not set here; fixed widths alone make the import an ordinary text file and
        // not the program's own format.
        EXPECT_EQ(sd.FileType(), sdft_Text);
        EXPECT_EQ(Values(sd, 0), c.values) << c.line.toStdString();
    }
}

TEST_F(SeriendruckDateien, OwnFileRoundTrip)
{
    struct Case
    {
        std::vector<QStringList> records;
        bool utf8;
    };
    // utf8 says which encoding the save has to choose. It is needed when the code page lacks a
    // character, as with "Łódź" and the emoji, and also in the case described below.
    const Case cases[] = {
        {{}, false},
        {{{"Müller", "Köln"}, {"", "x"}}, false},
        {{{"Łódź", QString::fromUtf16(u"\U0001F600")}}, true},
        // code-page bytes that would read back as UTF-8
        {{{"Ã¤", "a"}}, true},
    };
    for (const Case& c : cases) {
        const QString file = Path(QStringLiteral("own.txt"));
        // The rows share one file name, so a file left by the row before could pass for the result
        // of this one.
        QFile::remove(file);
        TSeriendruckInfo sd;
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        sd.SetFileName(file);
        for (const QStringList& r : c.records) {
            sd.Append();
            sd.SetFieldValue(sd.RecordCount() - 1, 0, r[0]);
            sd.SetFieldValue(sd.RecordCount() - 1, 1, r[1]);
        }
        // Without this release SaveValues refuses the path with ESDWriteRefused, and without the
        // must-save mark it returns false and writes nothing.
        AllowDataFileWrite(file);
        sd.SetMustSave(true);
        ASSERT_TRUE(sd.SaveValues());
        EXPECT_FALSE(sd.MustSave());
        const QByteArray bytes = ReadFile(file);
        EXPECT_TRUE(bytes.startsWith("Name\tOrt\r\n")) << Hex(bytes).toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // One break per record plus one for the names line, so a set without records still writes
        // its names.
        EXPECT_EQ(bytes.count("\r\n"), qsizetype(c.records.size() + 1));
        if (!c.utf8 && !c.records.empty()) {
            EXPECT_TRUE(bytes.contains("M\xFCller\tK\xF6ln\r\n\tx\r\n")) << Hex(bytes).toStdString();
        }
        if (c.utf8) {
            // Bytes that are not valid UTF-8 would turn into replacement characters on the way and
            // come back different, so equality proves the whole file is valid.
            EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
        }

        TSeriendruckInfo back;
        // Type, separator and names line are left at their defaults, which fit the format that
        // SaveValues writes.
        back.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        back.SetFileName(file);
        ASSERT_TRUE(back.LoadValues());
        ASSERT_EQ(back.RecordCount(), sd.RecordCount());
        for (int32_t i = 0; i < back.RecordCount(); ++i) {
            EXPECT_EQ(Values(back, i), c.records[size_t(i)]);
            // The row identifier is built from the values, so it has to survive saving and loading
            // along with them.
            EXPECT_EQ(back.GetRow(i)->HashID(), sd.GetRow(i)->HashID());
        }
    }
}

TEST_F(SeriendruckDateien, InnerTabsAndBreaksBecomeBlanks)
{
    TSeriendruckInfo sd;
    sd.CreateNewFields({QStringLiteral("A"), QStringLiteral("B")});
    sd.Append();
    sd.SetFieldValue(0, 0, QStringLiteral("  a\tb\r\nc \t"));
    sd.SetFieldValue(0, 1, QStringLiteral("z"));
    // Already SetFieldValue cleans the value, not just the save: outer blanks and tabs are cut
    // off, the inner tab becomes one blank, and CR and LF become one blank each, hence two between
    // b and c.
    EXPECT_EQ(sd.GetRow(0)->Col(0), QStringLiteral("a b  c"));
    const QString file = Path(QStringLiteral("tabs.txt"));
    sd.SetFileName(file);
    AllowDataFileWrite(file);
    sd.SetMustSave(true);
    ASSERT_TRUE(sd.SaveValues());
    EXPECT_EQ(ReadFile(file), QByteArray("A\tB\r\na b  c\tz\r\n"));
}

TEST_F(SeriendruckDateien, SavingReportsWhatHappened)
{
    const QString allowed = Path(QStringLiteral("erlaubt.txt"));
    AllowDataFileWrite(allowed);
    // Writing here is released, so the failure has to come from the missing folder and not from
    // the refusal tested in the row before.
    const QString missingDir = Path(QStringLiteral("fehlt/daten.txt"));
    AllowDataFileWrite(missingDir);
    enum Outcome
    {
        Nothing,
        Written,
        Refused,
        Failed
    };
    struct Case
    {
        const char* name;
        QString file;
        bool mustSave;
        SD_FileType type;
        Outcome outcome;
    };
    // Nothing is written when no change is marked, nor for type sdft_Text, so an imported file is
    // not overwritten. The refused path differs from the allowed one only in the missing
    // AllowDataFileWrite.
    const Case cases[] = {
        {"not changed", allowed, false, sdft_Data, Nothing},
        {"text file", allowed, true, sdft_Text, Nothing},
        {"written", allowed, true, sdft_Data, Written},
        {"not chosen in this run", Path(QStringLiteral("fremd.txt")), true, sdft_Data, Refused},
        {"folder missing", missingDir, true, sdft_Data, Failed},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        sd.CreateNewFields({QStringLiteral("A")});
        sd.SetFileType(c.type);
        sd.SetFileName(c.file);
        sd.SetMustSave(c.mustSave);
        Outcome got = Nothing;
        try {
            // The return value tells written from nothing to do, while refusal and failure arrive
            // as two different exceptions. A caller that looks at false alone would therefore miss
            // neither.
            got = sd.SaveValues() ? Written : Nothing;
        } catch (const ESDWriteRefused& e) {
            got = Refused;
            EXPECT_TRUE(e.Message().contains(c.file));
        } catch (const EFileError& e) {
            got = Failed;
            EXPECT_TRUE(e.Message().contains(QStringLiteral("konnte nicht gespeichert werden")));
        }
        EXPECT_EQ(got, c.outcome) << c.name;
        // The mark is cleared by a successful save and by nothing else here, so after a refusal or
        // an error the changes still count as unsaved.
        EXPECT_EQ(sd.MustSave(), c.mustSave && c.outcome != Written) << c.name;
        EXPECT_EQ(QFile::exists(c.file), c.file == allowed && QFile::exists(allowed)) << c.name;
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("fremd.txt"))));
}

TEST_F(SeriendruckDateien, OwnKindNeedsANamesLine)
{
    struct Case
    {
        bool namesFirst;
        QChar sep;
        QChar qual;
        SD_FileType type;
    };
    // The own format is told by three settings together: names line, tab as separator and no
    // qualifier. If one of them differs, the import is typed as text, which SaveValues does not
    // write back.
    const Case cases[] = {
        {true, QChar(9), QChar(0), sdft_Data},
        {false, QChar(9), QChar(0), sdft_Text},
        {true, u';', QChar(0), sdft_Text},
        {true, QChar(9), u'"', sdft_Text},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        sd.CreateNewFields({QStringLiteral("A")});
        sd.SetNamesFirst(c.namesFirst);
        sd.SetSeparator(c.sep);
        sd.SetDelimiter(c.qual);
        sd.ImportTextBuffer({QStringLiteral("A"), QStringLiteral("1")});
        EXPECT_EQ(sd.FileType(), c.type);
        // With a names line the first of the two lines is used up as names and leaves one record;
        // without it both lines are records.
        EXPECT_EQ(sd.RecordCount(), c.namesFirst ? 1 : 2);
    }
}

TEST_F(SeriendruckDateien, LoadingFailures)
{
    const QString fifo = Path(QStringLiteral("fifo"));
    // Opening a named pipe for reading normally blocks until something writes to it, so a loader
    // that opened it like a plain file would hang here. It has to report sdeNoFile, as it does for
    // a folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case
    {
        QString file;
        SD_FileType type;
        SD_Error error;
    };
    // The Word row names the same missing file as the first one but expects its own error, so the
    // type is decided before the file is looked for.
    const Case cases[] = {
        {Path(QStringLiteral("fehlt.txt")), sdft_Data, sdeNoFile},
        {fifo, sdft_Text, sdeNoFile},
        {FDir.path(), sdft_Text, sdeNoFile},
        {Path(QStringLiteral("fehlt.txt")), sdft_Word, sdeNoWordDS},
    };
    for (const Case& c : cases) {
        TSeriendruckInfo sd;
        sd.CreateNewFields({QStringLiteral("A")});
        sd.SetFileType(c.type);
        sd.SetFileName(c.file);
        sd.SetUseFilter(true);
        EXPECT_FALSE(sd.LoadValues());
        EXPECT_EQ(sd.LastError(), c.error);
        // A failed load leaves no type and no fields behind, but it keeps the file name and the
        // filter setting. Before another load the fields have to be created again.
        EXPECT_EQ(sd.FileType(), sdft_None);
        EXPECT_EQ(sd.FieldCount(), 0);
        EXPECT_EQ(sd.FileName(), c.file);
        EXPECT_TRUE(sd.UseFilter());
    }
    TSeriendruckInfo none;
    // A set with neither fields nor a file name has nothing to read, and that counts as success.
    EXPECT_TRUE(none.LoadValues());
}

TEST_F(SeriendruckDateien, HostileFilesEndInBoundedTime)
{
    QByteArray longLine(10 * 1024 * 1024, 'x');
    // C3 announces a two-byte character but is followed by "x", so the whole 10 MB line fails as
    // UTF-8 and has to be decoded a second time through the code page.
    longLine[5000] = '\xC3';
    QByteArray separators(100000, ';');
    struct Case
    {
        const char* name;
        QByteArray bytes;
        SD_FileKind kind;
        int records;
    };
    // The counts follow from the line rules. Marks alone give no record, a lone CR gives one empty
    // record, and the NUL after the last CR LF still opens a second line. A qualifier closed on
    // the next line joins two lines into one record, while an unclosed one leaves them as two. The
    // explicit length 8 is needed because the literal contains NULs.
    const Case cases[] = {
        {"empty", QByteArray(), sdfk_Var, 0},
        {"BOM only", "\xEF\xBB\xBF", sdfk_Var, 0},
        {"UTF-16 BOM only", "\xFF\xFE", sdfk_Var, 0},
        {"NUL bytes", QByteArray("a\0;b\0\r\n\0", 8), sdfk_Var, 2},
        {"10 MB line", longLine, sdfk_Var, 1},
        {"lone CR", "\r", sdfk_Var, 1},
        {"broken UTF-8", "\xC3\r\n\xE2\x82\r\n\xF4\x90\x80\x80\xED\xA0\x80", sdfk_Var, 3},
        {"broken UTF-16", FromHex("fffe00d8410000dc0d") , sdfk_Var, 1},
        {"qualifier closed on the next line", "\"a;b\r\n\"", sdfk_Var, 1},
        {"unclosed qualifier", "\"a;b\r\nc", sdfk_Var, 2},
        {"qualifier open over 100,000 lines", "\"" + QByteArray("x;y\r\n").repeated(100000), sdfk_Var, 100000},
        {"100,000 separators", separators, sdfk_Var, 1},
        {"fixed widths, absurd positions", longLine, sdfk_Fix, 1},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        TSeriendruckInfo sd;
        Load(sd, c.bytes, 3, u';', u'"');
        sd.SetFileKind(c.kind);
        // Values at and beyond the limits: INT_MAX + INT_MAX overflows int32_t, and -7 and -1 lie
        // before the start. They are set after Load, which creates the fields, and before
        // LoadValues, which uses them.
        sd.GetField(0)->FFieldPos = INT_MAX;
        sd.GetField(0)->FFieldLen = INT_MAX;
        sd.GetField(1)->FFieldPos = -7;
        sd.GetField(1)->FFieldLen = INT_MAX;
        sd.GetField(2)->FFieldPos = 9;
        sd.GetField(2)->FFieldLen = -1;
        EXPECT_TRUE(sd.LoadValues()) << c.name;
        EXPECT_EQ(sd.RecordCount(), c.records) << c.name;
        // Merges each record into a template. The text is thrown away; what counts is that the
        // call returns for broken values too.
        for (int32_t r = 0; r < sd.RecordCount(); ++r)
            (void)sd.GetOutText(QStringLiteral("»F0«»F1«»F2«"));
        QStringList parts;
        // This split has no field limit, unlike the load with its three fields, so 100,000
        // separators give 100,001 parts.
        SplitAtSeparator(parts, QString::fromLatin1(c.bytes), u';', u'"');
        // The limit covers loading, merging and splitting together. It is wide enough for slow
        // machines and is meant to catch running times that grow with the square of the input.
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
    }
}

TEST(SeriendruckDateienText, FileFilter)
{
    EXPECT_EQ(SDFileFilter(), QStringLiteral("Datenquellen (*.txt; *.csv)|*.txt;*.csv|Textdateien (*.txt)|*.txt|"
                                             "Text CSV (*.csv)|*.csv|Alle Dateien (*.*)|*.*"));
}

} // namespace SeriendruckDateienTest

namespace SeriendruckDateienTest {

// Delimited files whose records were changed by a save and the next import: a first line that
// the code page writes as a byte-order mark, a lone surrogate, a mark inside a code-page line.
TEST_F(SeriendruckDateien, ImportedFilesSaveToTheSameRecords)
{
    // The file names tell which trait each one carries. In the loop every file is imported, saved
    // in the own format and loaded again, and names and values must be equal at both ends.
    const char* files[] = {"csv-A-name-like-bom.csv", "csv-B-surrogate.csv", "csv-C-1252-ibom-text.csv",
                           "csv-C-line-start.csv", "csv-C-quoted-1252.csv", "csv-C-value.csv"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const QString source = TestDataPath("fuzz/CsvFuzz/") + QLatin1String(name);
        QStringList lines;
        QString reason;
        ASSERT_TRUE(ReadDataFileLines(source, lines, reason)) << reason.toStdString();
        ASSERT_FALSE(lines.isEmpty());
        QStringList names;
        // The names have to come from the file itself, because the number of fields created
        // decides how many values of a line are kept.
        SplitAtSeparator(names, lines.front(), u';', QChar(0));

        TSeriendruckInfo sd;
        sd.CreateNewFields(names);
        sd.SetFileType(sdft_Text);
        sd.SetFileKind(sdfk_Var);
        sd.SetNamesFirst(true);
        sd.SetSeparator(u';');
        // Without a qualifier quotes are ordinary characters, so they have to come back from the
        // saved file as part of the values.
        sd.SetDelimiter(QChar(0));
        sd.SetFileName(source);
        ASSERT_TRUE(sd.LoadValues());
        ASSERT_GT(sd.RecordCount(), 0);

        const QString saved = Path(QStringLiteral("saved.txt"));
        QFile::remove(saved);
        // The import was typed sdft_Text, for which SaveValues writes nothing; the change to
        // sdft_Data makes it a file of the own format.
        sd.SetFileType(sdft_Data);
        sd.SetFileName(saved);
        AllowDataFileWrite(saved);
        sd.SetMustSave(true);
        ASSERT_TRUE(sd.SaveValues());

        QStringList savedLines;
        ASSERT_TRUE(ReadDataFileLines(saved, savedLines, reason)) << reason.toStdString();
        ASSERT_FALSE(savedLines.isEmpty());
        QStringList savedNames;
        // The saved file is tab separated, whatever separator the source had, so its first line is
        // split at the tab here.
        SplitAtSeparator(savedNames, savedLines.front(), QChar(9), QChar(0));
        EXPECT_EQ(savedNames, names);
        TSeriendruckInfo back;
        back.CreateNewFields(savedNames);
        back.SetFileName(saved);
        ASSERT_TRUE(back.LoadValues());
        ASSERT_EQ(back.RecordCount(), sd.RecordCount());
        for (int32_t i = 0; i < back.RecordCount(); ++i)
            EXPECT_EQ(Values(back, i), Values(sd, i)) << "record " << i;
    }
}

} // namespace SeriendruckDateienTest

namespace SeriendruckDateienTest {

// A data file over the program's cap is reported as too large, not as missing.
TEST_F(SeriendruckDateien, AFileOverTheCapIsTooLargeNotMissing)
{
    const QString file = Path(QStringLiteral("gross.txt"));
    {
        // The block closes the file before it is loaded. Its size is 536,870,912 bytes plus one.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize((qint64(512) << 20) + 1)); // sparse: no disk space taken
    }
    TSeriendruckInfo sd;
    sd.CreateNewFields({QStringLiteral("A")});
    sd.SetFileName(file);
    EXPECT_FALSE(sd.LoadValues());
    EXPECT_EQ(sd.LastError(), sdeTooLarge);
    // The failed load has dropped the fields, so they are created again. The second error must be
    // sdeNoFile and not the one left from the first load.
    sd.CreateNewFields({QStringLiteral("A")});
    sd.SetFileName(Path(QStringLiteral("fehlt.txt")));
    EXPECT_FALSE(sd.LoadValues());
    EXPECT_EQ(sd.LastError(), sdeNoFile);
}

} // namespace SeriendruckDateienTest

namespace SeriendruckDateienTest {

// An imported value the own data file cannot hold (a tab inside quotes) is found before saving,
// so that the save can say so; plain values are not.
TEST_F(SeriendruckDateien, ValuesTheSaveWouldChangeAreFound)
{
    TSeriendruckInfo sd;
    // The separator is a semicolon, so the tab inside the quotes is part of the value. Loading
    // keeps it, unlike SetFieldValue, which turns tabs into blanks. In the own file it would act
    // as a separator.
    Load(sd, QByteArray("a;b\r\n\"x\ty\";z\r\n"), 2, u';', u'"');
    ASSERT_TRUE(sd.LoadValues());
    ASSERT_EQ(sd.RecordCount(), 2);
    EXPECT_EQ(sd.GetRow(1)->Col(0), QStringLiteral("x\ty"));
    EXPECT_TRUE(sd.HasValuesChangedBySave());
    // The message counts records from 1, so row 1 is "Datensatz 2", and it gives the field by its
    // name.
    EXPECT_EQ(sd.ValueChangedBySave(), QStringLiteral("der Wert des Feldes \"F0\" im Datensatz 2"));
    TSeriendruckInfo plain;
    Load(plain, QByteArray("a;b\r\nx y;z\r\n"), 2, u';', u'"');
    ASSERT_TRUE(plain.LoadValues());
    EXPECT_FALSE(plain.HasValuesChangedBySave());
    EXPECT_TRUE(plain.ValueChangedBySave().isEmpty());
    // A NUL, which the reader would drop, and a break in a name.
    plain.SetFieldValue(0, 1, QStringLiteral("z") + QChar(0) + QStringLiteral("y"));
    EXPECT_EQ(plain.ValueChangedBySave(), QStringLiteral("der Wert des Feldes \"F1\" im Datensatz 1"));
    // The value with the NUL is still there, so this shows that names are checked before values. A
    // name is reported by its number, since the name itself is what cannot be written.
    plain.GetField(0)->SetFieldName(QStringLiteral("F\n0"));
    EXPECT_EQ(plain.ValueChangedBySave(), QStringLiteral("der Name des Feldes 1"));
}

} // namespace SeriendruckDateienTest

namespace SeriendruckDateienTest {

// Values whose code-page bytes hold a byte-order mark or read as UTF-8 come back from the saved
// file as they were, through the file and through the lines the import wizard reads. A value or
// name holding the mark itself, which the reader drops wherever it stands, is named before the
// save and comes back without it; a mark in the first name does not make the file look marked.
TEST_F(SeriendruckDateien, SavedValuesReadBackByteForByte)
{
    const QChar mark(0xFEFF);
    // back is the value expected after saving and loading; warned is the message expected before
    // the save, empty if the value is unharmed. QString::fromLatin1("\xEF\xBB\xBF") is three
    // ordinary characters whose code-page bytes equal the UTF-8 mark, and it has to survive,
    // whereas QChar(0xFEFF) is the mark itself and is dropped.
    const struct
    {
        QString value;
        QString name;
        QString back;
        QString warned;
    } cases[] = {
        {QString::fromLatin1("\xEF\xBB\xBF\xBB"), "Name", QString::fromLatin1("\xEF\xBB\xBF\xBB"), ""},
        {QString::fromLatin1("\xBB\xEF\xBB\xBF"), "Name", QString::fromLatin1("\xBB\xEF\xBB\xBF"), ""},
        {QString::fromLatin1("x\xEF\xBB\xBFy"), "Name", QString::fromLatin1("x\xEF\xBB\xBFy"), ""},
        {QString::fromLatin1("\xC3\xA4"), "Name", QString::fromLatin1("\xC3\xA4"), ""},
        {QString::fromUtf8("\xC3\x83\xC6\x92\xC3\x82\xC2\xA4"), "Name",
         QString::fromUtf8("\xC3\x83\xC6\x92\xC3\x82\xC2\xA4"), ""},
        {QStringLiteral("Müller"), "Name", QStringLiteral("Müller"), ""},
        {mark + QStringLiteral("Müller"), "Name", QStringLiteral("Müller"), "der Wert des Feldes \"Name\" im Datensatz 1"},
        {QStringLiteral("Mül") + mark + QStringLiteral("ler"), "Name", QStringLiteral("Müller"),
         "der Wert des Feldes \"Name\" im Datensatz 1"},
        {QStringLiteral("Müller") + mark, "Name", QStringLiteral("Müller"), "der Wert des Feldes \"Name\" im Datensatz 1"},
        {QString(mark) + mark, "Name", QString(), "der Wert des Feldes \"Name\" im Datensatz 1"},
        {QStringLiteral("a") + mark + QStringLiteral("b"), mark + QStringLiteral("Name"), QStringLiteral("ab"),
         "der Name des Feldes 1"},
        {QString::fromLatin1("\xEF\xBB\xBF") + mark, QStringLiteral("Name") + mark, QString::fromLatin1("\xEF\xBB\xBF"),
         "der Name des Feldes 1"},
    };
    for (const auto& c : cases) {
        const QString& value = c.value;
        SCOPED_TRACE(Hex(value.toUtf8()).toStdString());
        TSeriendruckInfo sd;
        sd.CreateNewFields({c.name, QStringLiteral("Ort")});
        sd.Append();
        sd.SetFieldValue(0, 0, value);
        sd.SetFieldValue(0, 1, QStringLiteral("Bonn"));
        // In the last two rows both name and value hold the mark, and the name is the one
        // reported.
        EXPECT_EQ(sd.ValueChangedBySave(), c.warned);
        sd.SetFileType(sdft_Data);
        const QString saved = Path(QStringLiteral("werte.txt"));
        sd.SetFileName(saved);
        AllowDataFileWrite(saved);
        sd.SetMustSave(true);
        ASSERT_TRUE(sd.SaveValues());
        // The names line comes first in the file, so a mark in the first name would land exactly
        // here and be taken for the mark of the file.
        EXPECT_FALSE(ReadFile(saved).startsWith("\xEF\xBB\xBF"));

        TSeriendruckInfo back;
        back.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        back.SetFileName(saved);
        ASSERT_TRUE(back.LoadValues());
        ASSERT_EQ(back.RecordCount(), 1);
        EXPECT_EQ(Values(back, 0), (QStringList{c.back, QStringLiteral("Bonn")}));

        QStringList lines;
        QString reason;
        ASSERT_TRUE(ReadDataFileLines(saved, lines, reason));
        TSeriendruckInfo wizard;
        wizard.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        wizard.SetNamesFirst(true);
        // These lines are already decoded, so they must not go through ImportTextBuffer, which
        // decodes text once more: the value "Ã¤" would become "ä" there.
        wizard.ImportDecodedLines(lines);
        ASSERT_EQ(wizard.RecordCount(), 1);
        EXPECT_EQ(Values(wizard, 0), (QStringList{c.back, QStringLiteral("Bonn")}));
        // Guards the table itself: a row without a warning has to expect its value back unchanged.
        if (c.warned.isEmpty()) {
            EXPECT_EQ(c.back, value);
        }
    }
}

// A qualified value holds the line breaks inside it; a qualifier that never closes leaves its
// lines split as lines and says where it opened; one inside a field runs on over no line break.
TEST_F(SeriendruckDateien, QualifiedValuesRunOverLineBreaks)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QChar qual;
        QList<QStringList> records;
        // Number of the line, counted from 1, where the qualifier opened that is not closed again;
        // 0 if there is none.
        qsizetype unclosed;
    };
    const QChar q = u'"';
    const Case cases[] = {
        {"two lines in one value", "\"Schulz\";\"Zeile 1\r\nZeile 2\"\r\nMeier;Bonn\r\n", q,
         {{"Schulz", "Zeile 1\r\nZeile 2"}, {"Meier", "Bonn"}}, 0},
        {"LF, an empty line and a doubled qualifier at a line end", "a;\"x\ny\"\"\n\nz\"\n", q,
         {{"a", "x\r\ny\"\r\n\r\nz"}}, 0},
        {"never closed", "a;b\r\nc;\"d\r\ne;f\r\ng;h", q, {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}, 2},
        {"without qualifier", "a;\"b\r\nc;d", QChar(0), {{"a", "\"b"}, {"c", "d"}}, 0},
        {"qualifiers inside fields", "5\" Diskette;x\r\n3\" Laufwerk;y", q,
         {{"5 Diskette;x", ""}, {"3 Laufwerk;y", ""}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSeriendruckInfo sd;
        Load(sd, c.bytes, 2, u';', c.qual);
        sd.SetFileKind(sdfk_Var);
        ASSERT_TRUE(sd.LoadValues());
        QList<QStringList> got;
        for (int32_t r = 0; r < sd.RecordCount(); ++r)
            got.append(Values(sd, r));
        EXPECT_EQ(got, c.records);
        EXPECT_EQ(sd.UnclosedQualifierLine(), c.unclosed);
        // The notice and the line number go together: there is a text exactly when a qualifier was
        // left open.
        EXPECT_EQ(sd.ImportNotice().isEmpty(), c.unclosed == 0);
        if (c.unclosed != 0) {
            EXPECT_TRUE(sd.ImportNotice().contains(QStringLiteral("Zeile %1").arg(c.unclosed)))
                << sd.ImportNotice().toStdString();
        }

        // the lines the import wizard reads give the same records
        QStringList lines;
        QString reason;
        // ReadDataFileLines is not told the qualifier, so joining the lines of one value is left
        // to ImportDecodedLines. In the first row three lines have to become two records again.
        ASSERT_TRUE(ReadDataFileLines(sd.FileName(), lines, reason));
        TSeriendruckInfo wizard;
        wizard.CreateNewFields({QStringLiteral("F0"), QStringLiteral("F1")});
        wizard.SetNamesFirst(false);
        wizard.SetSeparator(u';');
        wizard.SetDelimiter(c.qual);
        wizard.ImportDecodedLines(lines);
        // The list still holds the records of the file load; without clearing it the second
        // comparison would see both sets.
        got.clear();
        for (int32_t r = 0; r < wizard.RecordCount(); ++r)
            got.append(Values(wizard, r));
        EXPECT_EQ(got, c.records);
        EXPECT_EQ(wizard.UnclosedQualifierLine(), c.unclosed);
    }
}

} // namespace SeriendruckDateienTest
