/*
 * Checks TMyMemIniFile and the helpers that keep forms and controls in it. The file tests store
 * raw bytes in a temporary directory, load them, edit the entries in memory and compare the bytes
 * on disk after UpdateFile, which is the step that saves. The value tests mix typed writes with
 * plain strings, so that both the stored text and the handling of malformed text are pinned down.
 * The control tests take the section from the owning form's object name and the key from the
 * control's. Expected numbers and dates use a decimal comma and day.month.year, so the tests need
 * a locale with these formats.
 */
#include "foundation/MyMemIniFile.h"
#include "foundation/widgets/IniWidgets.h"
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "platform/win/AnsiCodePage.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <array>
#include <cstdint>

namespace MyMemIniFileTest {

namespace {

// Each test gets a fixture object of its own and with it a fresh directory, so file names may
// repeat between tests.
class MyMemIniFileTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // directory that was not created.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    // Replaces the whole content of the file, written without line-end translation. It returns
    // void because the ASSERT macros need that; a failure leaves this helper but not the calling
    // test.
    static void Store(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // An unreadable file and an empty one both give an empty array, so callers compare with the
    // bytes they expect. Line ends are not translated, which lets the tests tell CR LF from LF.
    static QByteArray Load(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    // An ANSI file with the given text; returns its path.
    QString AnsiFile(const QString& text, const QString& name = QStringLiteral("test.ini"))
    {
        // With the default name a second call in the same test overwrites the first file, which
        // the loops over stored texts rely on.
        const QString path = Path(name);
        Store(path, UnicodeToAnsi(text));
        return path;
    }

    QTemporaryDir FDir;
};

// The byte order mark is part of the result, because the WriteBom flag puts it before the text.
QByteArray Encode(QStringConverter::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// The result starts with the two mark bytes; a caller that wants other leading bytes has to cut
// them off.
QByteArray Utf16LE(const QString& text)
{
    return Encode(QStringConverter::Utf16LE, text);
}

// ---------------------------------------------------------------------------------------------
// Encodings

TEST_F(MyMemIniFileTest, RoundTripKeepsEachEncodingAndMark)
{
    struct Case
    {
        const char* Name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing. The
        // same function makes the input and the expected output.
        QByteArray (*Make)(const QString&);
        // Empty for ANSI, where startsWith is then true for anything and the full byte comparison
        // does the work.
        QByteArray Mark;
    };
    const Case cases[] = {
        {"UTF-8", [](const QString& t) { return Encode(QStringConverter::Utf8, t); },
         Bytes({0xEF, 0xBB, 0xBF})},
        {"UTF-16LE", [](const QString& t) { return Encode(QStringConverter::Utf16LE, t); },
         Bytes({0xFF, 0xFE})},
        {"UTF-16BE", [](const QString& t) { return Encode(QStringConverter::Utf16BE, t); },
         Bytes({0xFE, 0xFF})},
        {"ANSI", [](const QString& t) { return UnicodeToAnsi(t); }, QByteArray()},
    };
    // The text already has the blank line that UpdateFile puts after a section, so the new entry
    // is the one difference between before and after. The characters must also fit the ANSI code
    // page; otherwise the ANSI case would be saved as UTF-8.
    const QString before = QStringLiteral("[Allgemein]\r\nTitel=Größe & Maß €\r\n\r\n");
    const QString after =
        QStringLiteral("[Allgemein]\r\nTitel=Größe & Maß €\r\nNeu=Übergröße für Bäcker\r\n\r\n");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Path(QStringLiteral("enc-%1.ini").arg(QLatin1String(c.Name)));
        Store(path, c.Make(before));
        {
            TMyMemIniFile ini(path);
            // Section and key are asked for in another case than stored, so this also covers the
            // lookup without regard to case.
            EXPECT_EQ(ini.ReadString(QStringLiteral("allgemein"), QStringLiteral("TITEL"), QString()),
                      QStringLiteral("Größe & Maß €"));
            ini.WriteString(QStringLiteral("Allgemein"), QStringLiteral("Neu"),
                            QStringLiteral("Übergröße für Bäcker"));
            ini.UpdateFile();
        }
        const QByteArray written = Load(path);
        // Comparing the whole file shows that the entry was added in the old encoding and that the
        // existing lines were not converted.
        EXPECT_EQ(written, c.Make(after)) << Hex(written).toStdString();
        EXPECT_TRUE(written.startsWith(c.Mark));

        TMyMemIniFile again(path);
        EXPECT_EQ(again.ReadString(QStringLiteral("Allgemein"), QStringLiteral("Neu"), QString()),
                  QStringLiteral("Übergröße für Bäcker"));
    }
}

// A path with no file behind it is no error: the object starts without sections, and UpdateFile
// creates the file as UTF-8 with its mark.
TEST_F(MyMemIniFileTest, NewFileIsUtf8WithMarkAndKeepsEveryCharacter)
{
    const QString path = Path(QStringLiteral("neu.ini"));
    // The Polish letters do not fit the ANSI code page of the other tests, so a file written in
    // that encoding would lose them.
    const QString value = QStringLiteral("/home/łukasz/Łódź/Etiketten €.kvl");
    {
        TMyMemIniFile ini(path);
        EXPECT_TRUE(ini.ReadSections().isEmpty());
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("LayoutPath"), value);
        ini.UpdateFile();
    }
    const QByteArray written = Load(path);
    EXPECT_EQ(written, QByteArray("\xEF\xBB\xBF") +
                           QStringLiteral("[Main]\r\nLayoutPath=%1\r\n\r\n").arg(value).toUtf8());
    EXPECT_EQ(TMyMemIniFile(path).ReadString(QStringLiteral("Main"), QStringLiteral("LayoutPath"), QString()),
              value);
}

// An ANSI file changes its encoding as a whole when one new value cannot be written in ANSI. The
// old entries must be converted with it: Müller, read as ANSI, has to come back correctly from the
// UTF-8 file.
TEST_F(MyMemIniFileTest, AnsiFileBecomesUtf8WhenACharacterDoesNotFit)
{
    const QString path = AnsiFile(QStringLiteral("[Main]\r\nName=Müller\r\n"));
    const QString value = QStringLiteral("C:\\Daten\\Łódź\\ść.kvl");
    {
        TMyMemIniFile ini(path);
        ini.WriteString(QStringLiteral("Main"), QStringLiteral("Pfad"), value);
        ini.UpdateFile();
    }
    EXPECT_TRUE(Load(path).startsWith("\xEF\xBB\xBF"));
    {
        TMyMemIniFile ini(path);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Pfad"), QString()), value);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Name"), QString()),
                  QStringLiteral("Müller"));
        // Once converted it stays UTF-8, even when the odd character goes again.
        ini.DeleteKey(QStringLiteral("Main"), QStringLiteral("Pfad"));
        ini.UpdateFile();
    }
    // The blank line at the end was not in the input; UpdateFile adds it after the section.
    EXPECT_EQ(Load(path),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("[Main]\r\nName=Müller\r\n\r\n").toUtf8());
}

TEST_F(MyMemIniFileTest, WideStringFileSkipsItsFirstTwoBytesUnchecked)
{
    const QString path = Path(QStringLiteral("wide.ini"));
    // Any two leading bytes; a trailing odd byte is no character.
    Store(path, Bytes({0x00, 0x00}) + Utf16LE(QStringLiteral("[Tür]\r\nSchlüssel=Wert ł\r\n")).mid(2) +
                    Bytes({0x41}));
    // This way of loading takes the content as UTF-16LE whatever the first two bytes are. Here
    // they are two zero bytes in place of the mark that mid(2) cut off.
    auto ini = TMyMemIniFile::CreateFromWideStringFile(path);
    EXPECT_EQ(ini->FileName(), path);
    EXPECT_EQ(ini->ReadString(QStringLiteral("Tür"), QStringLiteral("Schlüssel"), QString()),
              QStringLiteral("Wert ł"));
    // Saving puts the file in order: the proper FF FE mark replaces the zero bytes, and the single
    // byte 0x41 at the end is gone.
    ini->UpdateFile();
    EXPECT_EQ(Load(path), Utf16LE(QStringLiteral("[Tür]\r\nSchlüssel=Wert ł\r\n\r\n")));

    // As with the ordinary constructor, a missing file gives an object without sections and no
    // exception.
    const auto missing = TMyMemIniFile::CreateFromWideStringFile(Path(QStringLiteral("fehlt.ini")));
    EXPECT_TRUE(missing->ReadSections().isEmpty());
}

// Broken input must neither raise nor change its meaning on saving. Each case reads k, saves the
// file and reads k again from a new object, so a value that is altered while being written would
// show up in the second comparison.
TEST_F(MyMemIniFileTest, DamagedFilesLoadWithoutHarm)
{
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        QString Value; // of k in [S]; empty when nothing is readable
    };
    // There is no line end after the value, so the odd byte added below directly follows the v,
    // and the last line must be read without a terminator.
    const QByteArray le = Utf16LE(QStringLiteral("[S]\r\nk=v"));
    const QByteArray be = Encode(QStringConverter::Utf16BE, QStringLiteral("[S]\r\nk=v"));
    // The UTF-8 case ends in a lead byte without its continuation, which becomes the replacement
    // character U+FFFD. In the unclosed section, k=v stands before the first valid header and is
    // dropped. The NUL case passes its length of 13, because a plain C string would end at the
    // first NUL.
    const Case cases[] = {
        {"odd UTF-16LE", le + Bytes({0x41}), QStringLiteral("v")},
        {"odd UTF-16BE", be + Bytes({0x41}), QStringLiteral("v")},
        {"truncated UTF-8", QByteArray("\xEF\xBB\xBF[S]\nk=v\xC3"), QStringLiteral("v\uFFFD")},
        {"mark only", Bytes({0xFF, 0xFE}), QString()},
        {"mark and one byte", Bytes({0xFE, 0xFF, 0x5B}), QString()},
        {"one byte", Bytes({0xFF}), QString()},
        {"unclosed section", QByteArray("[S\r\nk=v\r\n"), QString()},
        {"NUL bytes", QByteArray("[S]\r\nk=v\0\0w\r\n", 13), QStringView(u"v\0\0w", 4).toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Path(QStringLiteral("damaged.ini"));
        Store(path, c.Bytes);
        TMyMemIniFile ini(path);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), c.Value);
        ini.UpdateFile();
        EXPECT_EQ(TMyMemIniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                  c.Value);
    }
}

// ---------------------------------------------------------------------------------------------
// Parsing and editing

TEST_F(MyMemIniFileTest, ParsesByTheRulesAndRewritesDuplicateFree)
{
    // The input mixes LF, CR LF and a lone CR as line ends. It also has an entry before the first
    // section, padded names, a comment with an equals sign, an empty section name, a repeated
    // section and key in other case, and a header without its closing bracket.
    const QString path = AnsiFile(QStringLiteral(" vorher=ignoriert\n"
                                                 "; Kommentar\r\n"
                                                 "  [ Erste ]  \r\n"
                                                 "  Schluessel  =  Wert mit  Innenraum  \r\n"
                                                 "Zeile ohne Gleich\r"
                                                 "  ;kommentar=x\r\n"
                                                 "\r\n"
                                                 "leer=\r\n"
                                                 "=ohne Schlüssel\r\n"
                                                 "[]\n"
                                                 "k=im leeren Abschnitt\r\n"
                                                 "[ERSTE]\r\n"
                                                 "schluessel=zweiter Wert\r\n"
                                                 "Neu=a=b\r\n"
                                                 "[Zweite]\r\n"
                                                 "a=1\r\n"
                                                 "A=2\r\n"
                                                 "[offen\r\n"));
    // Comments, blank lines and the entry before the first section are gone. The second [ERSTE] is
    // merged into [Erste]: its Neu is added, while its schluessel loses to the value already
    // there. In the same way a=1 wins over A=2. The unclosed header stays as an ordinary line of
    // [Zweite]. Spaces inside a value are kept, those around names and values are not.
    const QByteArray expected = UnicodeToAnsi(QStringLiteral("[Erste]\r\n"
                                                             "Schluessel=Wert mit  Innenraum\r\n"
                                                             "Zeile ohne Gleich\r\n"
                                                             "leer=\r\n"
                                                             "=ohne Schlüssel\r\n"
                                                             "Neu=a=b\r\n"
                                                             "\r\n"
                                                             "[]\r\n"
                                                             "k=im leeren Abschnitt\r\n"
                                                             "\r\n"
                                                             "[Zweite]\r\n"
                                                             "a=1\r\n"
                                                             "[offen\r\n"
                                                             "\r\n"));
    {
        TMyMemIniFile ini(path);
        // Sections come in the order of their first appearance, the one with the empty name
        // included.
        EXPECT_EQ(ini.ReadSections(), QStringList({"Erste", "", "Zweite"}));
        // The names leave out the line without an equals sign, but a line that starts with one
        // counts as an entry with an empty name.
        EXPECT_EQ(ini.ReadSection(QStringLiteral("erste")), QStringList({"Schluessel", "leer", "", "Neu"}));
        // Here whole lines are returned, so the line without an equals sign is in the list
        // although it has no name.
        EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Erste")),
                  QStringList({"Schluessel=Wert mit  Innenraum", "Zeile ohne Gleich",
                               "leer=", QStringLiteral("=ohne Schlüssel"), "Neu=a=b"}));
        EXPECT_EQ(ini.ReadString(QStringLiteral("ERSTE"), QStringLiteral("SCHLUESSEL"), QString()),
                  QStringLiteral("Wert mit  Innenraum"));
        // An empty section name is a real name and finds the entries under [].
        EXPECT_EQ(ini.ReadString(QString(), QStringLiteral("K"), QString()),
                  QStringLiteral("im leeren Abschnitt"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Zweite"), QStringLiteral("a"), QString()),
                  QStringLiteral("1"));
        EXPECT_FALSE(ini.ValueExists(QStringLiteral("Erste"), QStringLiteral("vorher")));
        // A line without an equals sign is kept in the file but is no value, so it cannot be found
        // by its text.
        EXPECT_FALSE(ini.ValueExists(QStringLiteral("Erste"), QStringLiteral("Zeile ohne Gleich")));
        ini.UpdateFile();
    }
    EXPECT_EQ(Load(path), expected) << Hex(Load(path)).toStdString();

    // What the system wrote reads back unchanged.
    TMyMemIniFile again(path);
    // A second save must change nothing; otherwise a file would drift a little with each run of
    // the program.
    again.UpdateFile();
    EXPECT_EQ(Load(path), expected);
}

TEST_F(MyMemIniFileTest, EditsKeepOrderAndCompareWithoutCase)
{
    TMyMemIniFile ini(AnsiFile(QStringLiteral("[A]\r\nx=1\r\ny=2\r\nz=3\r\n[B]\r\nb=1\r\n")));
    // Overwriting keeps the place and the stored spelling of the key: x=1 becomes x=neu, not
    // X=neu.
    ini.WriteString(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("neu"));
    // A new key goes to the end of its section, so w comes after z.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("Y"));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("5"));
    ini.EraseSection(QStringLiteral("b"));
    // Deleting from a section that does not exist is allowed and does not create it; the section
    // list below holds A and C alone.
    ini.DeleteKey(QStringLiteral("fehlt"), QStringLiteral("x"));
    ini.EraseSection(QStringLiteral("fehlt"));

    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("A")), QStringList({"x=neu", "z=3", "w=4"}));
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "C"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("c")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("a"), QStringLiteral("Z")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("def")),
              QStringLiteral("def"));

    // The index follows the erased section: a new section is found again.
    ini.WriteString(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("2"));
    // C moved up one place when B was erased. A lookup that still used the old positions would
    // miss C or return entries of the wrong section.
    EXPECT_EQ(ini.ReadString(QStringLiteral("C"), QStringLiteral("c"), QString()), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("b"), QStringLiteral("B"), QString()), QStringLiteral("2"));
}

// A value with line breaks would otherwise add its own section and entry to the file once it is
// saved and loaded again. The test therefore goes through the disk instead of reading from the
// same object.
TEST_F(MyMemIniFileTest, LineBreaksInValuesCannotForgeEntries)
{
    const QString path = Path(QStringLiteral("breaks.ini"));
    {
        TMyMemIniFile ini(path);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\n[Main]\nRootPath=/x"));
        ini.UpdateFile();
    }
    TMyMemIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), QStringList({"S"}));
    // Each CR and each LF becomes one space, so the CR LF after a gives two spaces and the single
    // LF after [Main] gives one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()),
              QStringLiteral("a  [Main] RootPath=/x"));
}

// ---------------------------------------------------------------------------------------------
// Typed values

TEST_F(MyMemIniFileTest, IntegersAndBooleansParseOrGiveTheDefault)
{
    // Both results come from the same text: a boolean is true for any integer but zero, and text
    // that is no integer gives the default.
    struct Case
    {
        const char* Text;
        int32_t Integer; // with default 99
        bool Boolean;    // with default true
    };
    // Hexadecimal numbers start with $ or 0x and may use all 32 bits, so $FFFFFFFF is -1, while
    // $100000000 needs a 33rd bit and gives the default. Decimal numbers must fit the signed
    // range: 2147483647 is read, 2147483648 is not. A prefix without digits or any text after the
    // number makes the whole value invalid; 12abc is not read as 12.
    const Case cases[] = {
        {"42", 42, true},
        {"-17", -17, true},
        {"+5", 5, true},
        {"0", 0, false},
        {"$1F", 31, true},
        {"0x1f", 31, true},
        {"0XFF", 255, true},
        {"$0", 0, false},
        {"$FFFFFFFF", -1, true},
        {"-$10", -16, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", INT32_MIN, true},
        {"2147483648", 99, true},
        {"$100000000", 99, true},
        {"", 99, true},
        {"$", 99, true},
        {"0x", 99, true},
        {"12abc", 99, true},
        {"1.5", 99, true},
        {"1 2", 99, true},
        {"ja", 99, true},
        {"x10", 99, true},
    };
    TMyMemIniFile ini(Path(QStringLiteral("int.ini")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("v"), QString::fromLatin1(c.Text));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("v"), 99), c.Integer);
        EXPECT_EQ(ini.ReadBoolean(QStringLiteral("S"), QStringLiteral("v"), true), c.Boolean);
    }
    // With false as the default a missing key gives false, which shows that the true results above
    // for unreadable text come from the default.
    EXPECT_FALSE(ini.ReadBoolean(QStringLiteral("S"), QStringLiteral("fehlt"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("fehlt"), -3), -3);

    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("i"), -123456);
    ini.WriteBoolean(QStringLiteral("S"), QStringLiteral("t"), true);
    ini.WriteBoolean(QStringLiteral("S"), QStringLiteral("f"), false);
    // The first line is skipped because it is the v that the loop left behind. Booleans are stored
    // as 1 and 0.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("S")).mid(1), QStringList({"i=-123456", "t=1", "f=0"}));
}

// Numbers are written with the decimal comma of the locale and without thousands separators:
// 1234567.25 becomes 1234567,25.
TEST_F(MyMemIniFileTest, FloatsUseTheUserLocale)
{
    TMyMemIniFile ini(Path(QStringLiteral("float.ini")));
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("f"), 1.5);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("f"), QString()), QStringLiteral("1,5"));
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("f"), 1234567.25);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("f"), QString()),
              QStringLiteral("1234567,25"));

    // The comparison is exact, so enough digits must be written to get the same double back. 0.1 +
    // 0.2 needs 17 significant digits to stay apart from 0.3, and 5e-324 is the smallest positive
    // double.
    for (double v : {0.1 + 0.2, 1.0 / 3.0, -2.25, 1e20, 5e-324, 0.0}) {
        ini.WriteFloat(QStringLiteral("S"), QStringLiteral("f"), v);
        EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("f"), 7.0), v)
            << ini.ReadString(QStringLiteral("S"), QStringLiteral("f"), QString()).toStdString();
    }
    // a file from a locale with "." as decimal separator still reads
    for (const char* text : {"1.5", "1.500"}) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("f"), QString::fromLatin1(text));
        EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("f"), 7.0), 1.5) << text;
    }
    // Text with both separators is ambiguous and gives the default, as do an empty value and one
    // with a trailing letter.
    for (const char* text : {"1,500.5", "abc", "", "1,5x"}) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("f"), QString::fromLatin1(text));
        EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("f"), 7.0), 7.0) << text;
    }
}

TEST_F(MyMemIniFileTest, DatesUseTheShortFormatWithAFullYear)
{
    TMyMemIniFile ini(Path(QStringLiteral("date.ini")));
    // None of the valid dates below equals this one, so a fallback cannot be mistaken for a parsed
    // date.
    const QDate fallback(2000, 1, 1);
    ini.WriteDate(QStringLiteral("Update"), QStringLiteral("LastSearch"), QDate(2024, 5, 17));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Update"), QStringLiteral("LastSearch"), QString()),
              QStringLiteral("17.05.2024"));
    EXPECT_EQ(ini.ReadDate(QStringLiteral("Update"), QStringLiteral("LastSearch"), fallback),
              QDate(2024, 5, 17));

    struct Case
    {
        const char* Text;
        QDate Expected;
    };
    // An impossible day is not carried over into the next month: 32.01.2024 gives the fallback,
    // not the first of February. ISO dates are rejected as well, since they do not follow the
    // short format.
    const Case cases[] = {
        {"03.11.1999", QDate(1999, 11, 3)},
        {"17.05.24", QDate(2024, 5, 17)}, // two digits: the nearby century
        {"32.01.2024", fallback},
        {"2024-05-17", fallback},
        {"heute", fallback},
        {"", fallback},
    };
    for (const Case& c : cases) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("d"), QString::fromLatin1(c.Text));
        EXPECT_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("d"), fallback), c.Expected) << c.Text;
    }
}

TEST_F(MyMemIniFileTest, BinaryValuesAreUpperCaseHexOfExactLength)
{
    TMyMemIniFile ini(Path(QStringLiteral("bin.ini")));
    // The bytes include 0x00 and 0x10, so a lost leading or trailing zero digit would show in the
    // stored text.
    const uint8_t bytes[] = {0x00, 0xAB, 0xFF, 0x10};
    ini.WriteData(QStringLiteral("S"), QStringLiteral("b"), bytes, 4);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("b"), QString()),
              QStringLiteral("00ABFF10"));
    uint8_t back[4] = {};
    EXPECT_TRUE(ini.ReadData(QStringLiteral("S"), QStringLiteral("b"), back, 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(back), 4), Bytes({0x00, 0xAB, 0xFF, 0x10}));

    // Size is what GetDataSize gives: half the number of digits, or 0 if the digit count is odd or
    // a character is not hexadecimal. Lower-case digits are accepted on reading.
    struct Case
    {
        const char* Text;
        int32_t Size;
    };
    // None of them is 3 bytes long.
    const Case cases[] = {
        {"ABCD", 2}, {"abcd", 2}, {"00ABFF10", 4}, {"", 0}, {"ABC", 0}, {"ZZ", 0}, {"AB CD", 0}, {"0xAB", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("v"), QString::fromLatin1(c.Text));
        EXPECT_EQ(ini.GetDataSize(QStringLiteral("S"), QStringLiteral("v")), c.Size);
        // The buffer starts with known bytes because a failed ReadData must leave it untouched.
        // Asking for 3 bytes fails for a longer value such as 00ABFF10 too; it is not cut to fit.
        uint8_t buffer[3] = {0x11, 0x22, 0x33};
        EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("v"), buffer, 3));
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buffer), 3), Bytes({0x11, 0x22, 0x33}));
    }
    // The counterpart to the loop: the same ABCD is read as soon as the requested size is exactly
    // 2.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("v"), QStringLiteral("ABCD"));
    uint8_t two[2] = {};
    EXPECT_TRUE(ini.ReadData(QStringLiteral("S"), QStringLiteral("v"), two, 2));
    EXPECT_EQ(two[0], 0xAB);
    EXPECT_EQ(two[1], 0xCD);
    EXPECT_EQ(ini.GetDataSize(QStringLiteral("S"), QStringLiteral("fehlt")), 0);
    EXPECT_FALSE(ini.ReadData(QStringLiteral("S"), QStringLiteral("fehlt"), two, 2));
}

TEST_F(MyMemIniFileTest, IntegerListsNeverReadBeyondTheValue)
{
    TMyMemIniFile ini(Path(QStringLiteral("list.ini")));
    // An empty list is stored as a count of zero, not as an empty value.
    ini.WriteListAsIntegers(QStringLiteral("S"), QStringLiteral("leer"), {});
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("leer"), QString()),
              QStringLiteral("00000000"));
    // The text splits into 03000000, 01000000, FFFFFFFF and 78563412: the count 3, then 1, -1 and
    // 0x12345678, each with its lowest byte first.
    ini.WriteListAsIntegers(QStringLiteral("S"), QStringLiteral("l"), {1, -1, 0x12345678});
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("l"), QString()),
              QStringLiteral("0300000001000000FFFFFFFF78563412"));

    struct Case
    {
        const char* Text;
        QList<int32_t> Expected;
    };
    // Count, then the entries, 32-bit little-endian.
    const Case cases[] = {
        {"0300000001000000FFFFFFFF78563412", {1, -1, 0x12345678}},
        {"00000000", {}},
        {"050000000100000002000000", {1, 2}}, // shorter than announced
        {"FFFFFF7F07000000", {7}},            // huge count
        {"FFFFFFFF07000000", {}},             // negative count
        {"02000000010000000200", {1}},        // partial last entry
        {"010000000100000002000000", {1}},    // more than announced
        {"030000", {}},                       // no room for the count
        {"0300000", {}},                      // odd digit count
        {"", {}},
    };
    for (const Case& c : cases) {
        ini.WriteString(QStringLiteral("S"), QStringLiteral("v"), QString::fromLatin1(c.Text));
        // The list starts filled, so the cases with an empty result show that old entries are
        // removed and not merely left alone.
        QList<int32_t> list = {42, 43};
        ini.ReadListAsIntegers(QStringLiteral("S"), QStringLiteral("v"), list);
        EXPECT_EQ(list, c.Expected) << c.Text;
    }
    QList<int32_t> list = {42};
    ini.ReadListAsIntegers(QStringLiteral("S"), QStringLiteral("fehlt"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(MyMemIniFileTest, FontsKeepNameSizeStyleAndColour)
{
    TMyMemIniFile ini(Path(QStringLiteral("font.ini")));
    QFont font(QStringLiteral("DejaVu Sans"), 14);
    font.setBold(true);
    font.setUnderline(true);
    // The colour is stored as a signed number: 0xFF000008 taken as 32 bits is -16777208. Style is
    // a sum of bits, and 5 stands for bold and underline together.
    ini.WriteFont(QStringLiteral("Schrift"), font, 0xFF000008u);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Schrift")),
              QStringList({"Name=DejaVu Sans", "Size=14", "Style=5", "Color=-16777208"}));

    // Starting from a default font shows that name, size and style all come from the section.
    QFont back;
    uint32_t color = 0;
    ini.ReadFont(QStringLiteral("Schrift"), back, color, 9);
    EXPECT_EQ(back.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(back.pointSize(), 14);
    EXPECT_TRUE(back.bold());
    EXPECT_FALSE(back.italic());
    EXPECT_TRUE(back.underline());
    EXPECT_FALSE(back.strikeOut());
    EXPECT_EQ(color, 0xFF000008u);

    // A section with nothing but a style tests the other defaults: family Arial, the size 9 passed
    // to ReadFont and colour 0. Style 10 is italic and strikeout, the two bits that 5 leaves out.
    // The font is bold beforehand, so the read must also clear styles that are not stored.
    ini.WriteString(QStringLiteral("Andere"), QStringLiteral("Style"), QStringLiteral("10"));
    QFont other(QStringLiteral("DejaVu Serif"), 20);
    other.setBold(true);
    color = 123;
    ini.ReadFont(QStringLiteral("Andere"), other, color, 9);
    EXPECT_EQ(other.family(), QStringLiteral("Arial"));
    EXPECT_EQ(other.pointSize(), 9);
    EXPECT_FALSE(other.bold());
    EXPECT_TRUE(other.italic());
    EXPECT_FALSE(other.underline());
    EXPECT_TRUE(other.strikeOut());
    EXPECT_EQ(color, 0u);
}

// ---------------------------------------------------------------------------------------------
// Forms and controls

TEST_F(MyMemIniFileTest, NegativeLeftOrTopCentresTheFormAndKeepsItsSize)
{
    // Nothing stored, a negative left and a negative top must each lead to centring. The stored
    // state and size are ignored then, so WinState=2 does not maximise the form and 999 by 888
    // does not replace its size.
    const QString texts[] = {
        QString(),
        QStringLiteral(
            "[FrmMitte]\r\nWinState=2\r\nWinLeft=-1\r\nWinTop=50\r\nWinWidth=999\r\nWinHeight=888\r\n"),
        QStringLiteral("[FrmMitte]\r\nWinLeft=10\r\nWinTop=-5\r\nWinWidth=999\r\nWinHeight=888\r\n"),
    };
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TMyMemIniFile ini(AnsiFile(text));
        QWidget form;
        form.setObjectName(QStringLiteral("FrmMitte"));
        form.resize(300, 200);
        ReadFormState(ini, &form);
        EXPECT_EQ(form.size(), QSize(300, 200));
        EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
        // The horizontal and vertical offsets are added up, and 2 pixels are allowed because
        // centres are rounded to whole pixels.
        const QPoint offset = form.frameGeometry().center() - desk.center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    }
}

TEST_F(MyMemIniFileTest, MaximisedFormStoresItsNormalRectangleAndMaximisesAgain)
{
    const QString path = Path(QStringLiteral("form.ini"));
    {
        TMyMemIniFile ini(path);
        QWidget form;
        form.setObjectName(QStringLiteral("FrmHaupt"));
        // The normal rectangle must be set before the form is maximised, because it is what
        // WriteFormState has to store instead of the screen-filling one.
        form.setGeometry(100, 120, 300, 200);
        form.show();
        form.showMaximized();
        // Maximising may take effect only once events are handled, so the state is checked after
        // that.
        QApplication::processEvents();
        ASSERT_TRUE(form.windowState() & Qt::WindowMaximized);
        WriteFormState(ini, &form);
        EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("FrmHaupt")),
                  QStringList({"WinState=2", "WinLeft=100", "WinTop=120", "WinHeight=200", "WinWidth=300"}));
        ini.UpdateFile();
    }
    TMyMemIniFile ini(path);
    QWidget form;
    form.setObjectName(QStringLiteral("FrmHaupt"));
    // A size unlike the stored one shows that the rectangle comes from the file.
    form.resize(50, 40);
    // The state is read before the form is first shown, so it has to survive show.
    ReadFormState(ini, &form);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.normalGeometry(), QRect(100, 120, 300, 200));
    // Leaving the maximised state must lead back to the stored rectangle; without it the form
    // would have no sensible size to return to.
    form.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(form.geometry(), QRect(100, 120, 300, 200));
}

TEST_F(MyMemIniFileTest, StoredStateDecidesMaximisedOrNormal)
{
    struct Case
    {
        int State;
        bool StartsMaximised;
        bool EndsMaximised;
    };
    // Only the stored 2 maximises; 0, 1 and the unknown 7 give a normal window, even if the form
    // was maximised before. A stored 1 in particular does not bring the form up minimised.
    const Case cases[] = {
        {0, true, false}, {1, false, false}, {1, true, false}, {2, false, true}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.State);
        TMyMemIniFile ini(AnsiFile(QStringLiteral("[FrmX]\r\nWinState=%1\r\nWinLeft=10\r\nWinTop=20\r\n"
                                                  "WinHeight=240\r\nWinWidth=320\r\n")
                                       .arg(c.State)));
        QWidget form;
        form.setObjectName(QStringLiteral("FrmX"));
        form.resize(100, 100);
        form.show();
        if (c.StartsMaximised)
            form.showMaximized();
        QApplication::processEvents();
        ReadFormState(ini, &form);
        QApplication::processEvents();
        EXPECT_EQ(bool(form.windowState() & Qt::WindowMaximized), c.EndsMaximised);
        EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);
        // The rectangle is applied in the maximised case as well, where normalGeometry holds it
        // until the form is restored.
        EXPECT_EQ(form.normalGeometry(), QRect(10, 20, 320, 240));
    }
}

TEST_F(MyMemIniFileTest, NormalFormStoresItsGeometry)
{
    TMyMemIniFile ini(Path(QStringLiteral("form.ini")));
    QWidget form;
    form.setObjectName(QStringLiteral("FrmDlg"));
    form.setGeometry(30, 40, 250, 150);
    form.show();
    QApplication::processEvents();
    WriteFormState(ini, &form);
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("FrmDlg")),
              QStringList({"WinState=0", "WinLeft=30", "WinTop=40", "WinHeight=150", "WinWidth=250"}));

    // A form without an object name has no section to write to, so the call leaves the ini
    // unchanged rather than making an entry under an empty name.
    QWidget unnamed;
    WriteFormState(ini, &unnamed);
    EXPECT_EQ(ini.ReadSections(), QStringList({"FrmDlg"}));
}

// IniOwnerName climbs the parents until it meets a window or a frame whose IniOwner property is
// true, and returns that widget's object name. This name is the section for the control helpers.
TEST_F(MyMemIniFileTest, OwnerIsTheNearestWindowOrMarkedFrame)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmHaupt"));
    auto* panel = new QWidget(&form);
    auto* frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("FraOptionen"));
    frame->setProperty("IniOwner", true);
    // The nameless widget in between must be passed over on the way up to the frame.
    auto* inFrame = new QCheckBox(new QWidget(frame));
    auto* inForm = new QCheckBox(panel);
    auto* plain = new QFrame(panel);
    plain->setObjectName(QStringLiteral("FraOhne"));
    auto* inPlain = new QCheckBox(plain);

    EXPECT_EQ(IniOwnerName(inFrame), QStringLiteral("FraOptionen"));
    // The search starts at the parent, so a marked frame belongs to the form around it and not to
    // itself.
    EXPECT_EQ(IniOwnerName(frame), QStringLiteral("FrmHaupt"));
    EXPECT_EQ(IniOwnerName(inForm), QStringLiteral("FrmHaupt"));
    // An object name alone does not make a frame an owner; without the property it is skipped.
    EXPECT_EQ(IniOwnerName(inPlain), QStringLiteral("FrmHaupt"));
    // A window has no parent to search and a null widget has nothing at all; both give an empty
    // name.
    EXPECT_EQ(IniOwnerName(&form), QString());
    EXPECT_EQ(IniOwnerName(nullptr), QString());
}

TEST_F(MyMemIniFileTest, ControlStatesRoundTrip)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmOpt"));
    auto* check = new QCheckBox(&form);
    check->setObjectName(QStringLiteral("cbBackup"));
    auto* radio = new QRadioButton(&form);
    radio->setObjectName(QStringLiteral("rbMm"));
    // Without auto-exclusion the button can be checked and unchecked on its own, independent of
    // other radio buttons.
    radio->setAutoExclusive(false);
    auto* edit = new QComboBox(&form);
    edit->setObjectName(QStringLiteral("cbxFrei"));
    edit->setEditable(true);
    edit->addItems({"eins", "zwei"});
    auto* list = new QComboBox(&form);
    list->setObjectName(QStringLiteral("cbxListe"));
    list->addItems({"A4", "A5", "Letter"});
    auto* pages = new QTabWidget(&form);
    pages->setObjectName(QStringLiteral("pcSeiten"));
    for (const char* title : {"Allgemein", "Drucker", "Pfade"})
        pages->addTab(new QWidget, QString::fromLatin1(title));
    auto* tabs = new QTabBar(&form);
    tabs->setObjectName(QStringLiteral("tcReiter"));
    for (const char* title : {"a", "b", "c"})
        tabs->addTab(QString::fromLatin1(title));
    auto* slider = new QSlider(&form);
    slider->setObjectName(QStringLiteral("tbZoom"));
    slider->setRange(0, 200);
    // Left without an object name, and so without a key; although it is checked and written below,
    // no entry for it may appear.
    auto* unnamed = new QCheckBox(&form);

    check->setChecked(true);
    radio->setChecked(true);
    edit->setEditText(QStringLiteral("frei getippt"));
    list->setCurrentIndex(2);
    pages->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    slider->setValue(150);
    unnamed->setChecked(true);

    TMyMemIniFile ini(Path(QStringLiteral("ctl.ini")));
    WriteCheckBox(ini, check);
    WriteRadioButton(ini, radio);
    WriteComboBox(ini, edit);
    WriteComboBox(ini, list);
    WritePageControl(ini, pages);
    WriteTabControl(ini, tabs);
    WriteTrackBar(ini, slider);
    WriteCheckBox(ini, unnamed);
    // Combo boxes store their text, whether typed or chosen from the list. Pages and tabs store
    // their index from 0, and the slider stores its value.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("FrmOpt")),
              QStringList({"cbBackup=1", "rbMm=1", "cbxFrei=frei getippt", "cbxListe=Letter", "pcSeiten=1",
                           "tcReiter=2", "tbZoom=150"}));

    // Each control is moved away from its stored state first; otherwise a read that did nothing
    // would pass too. The defaults given below also differ from the stored values.
    check->setChecked(false);
    radio->setChecked(false);
    edit->setEditText(QString());
    list->setCurrentIndex(0);
    pages->setCurrentIndex(0);
    tabs->setCurrentIndex(0);
    slider->setValue(0);
    ReadCheckBox(ini, check, false);
    ReadRadioButton(ini, radio, false);
    ReadComboBox(ini, edit, QString());
    ReadComboBox(ini, list, QString());
    ReadPageControl(ini, pages, 0);
    ReadTabControl(ini, tabs, 0);
    ReadTrackBar(ini, slider, 0);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(edit->currentText(), QStringLiteral("frei getippt"));
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(slider->value(), 150);
}

TEST_F(MyMemIniFileTest, ControlReadsFallBackToTheDefault)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmOpt"));
    auto* list = new QComboBox(&form);
    list->setObjectName(QStringLiteral("cbxListe"));
    list->addItems({"A4", "A5", "Letter"});
    auto* pages = new QTabWidget(&form);
    pages->setObjectName(QStringLiteral("pcSeiten"));
    for (const char* title : {"Allgemein", "Drucker", "Pfade"})
        pages->addTab(new QWidget, QString::fromLatin1(title));
    auto* check = new QCheckBox(&form);
    check->setObjectName(QStringLiteral("cbBackup"));

    TMyMemIniFile ini(Path(QStringLiteral("ctl.ini")));
    // With no entry stored, the default text is looked up in the list and selects A5 at index 1.
    ReadComboBox(ini, list, QStringLiteral("A5"));
    EXPECT_EQ(list->currentIndex(), 1);
    ReadCheckBox(ini, check, true);
    EXPECT_TRUE(check->isChecked());

    struct Case
    {
        const char* Stored;
        int ComboIndex;
        int PageIndex; // with default 2
    };
    // For the combo box the text must match an item exactly: a5 does not find A5, and an unknown
    // text clears the selection instead of using the default. The page index must lie between 0
    // and 2, so 3, -1 and text give the default 2. Letter is valid for the combo box but not as a
    // page.
    const Case cases[] = {{"a5", -1, 2}, {"B5", -1, 2}, {"Letter", 2, 2},
                          {"0", -1, 0},  {"3", -1, 2},  {"-1", -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        ini.WriteString(QStringLiteral("FrmOpt"), QStringLiteral("cbxListe"), QString::fromLatin1(c.Stored));
        ini.WriteString(QStringLiteral("FrmOpt"), QStringLiteral("pcSeiten"), QString::fromLatin1(c.Stored));
        // Both start values differ from each expected result in the table, so a read that changes
        // nothing is noticed.
        list->setCurrentIndex(0);
        pages->setCurrentIndex(1);
        ReadComboBox(ini, list, QStringLiteral("A4"));
        ReadPageControl(ini, pages, 2);
        EXPECT_EQ(list->currentIndex(), c.ComboIndex);
        EXPECT_EQ(pages->currentIndex(), c.PageIndex);
    }
}

TEST_F(MyMemIniFileTest, CheckBoxSetsAreNineBytes)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmFelder"));
    auto* group = new QWidget(&form);
    group->setObjectName(QStringLiteral("gbSpalten"));

    TMyMemIniFile ini(Path(QStringLiteral("set.ini")));
    // Nine bytes give 18 digits. The zero bytes in the middle check that each byte keeps both of
    // its digits.
    const std::array<uint8_t, 9> flags = {0x01, 0x80, 0x00, 0xFF, 0x10, 0x00, 0x00, 0x42, 0x07};
    WriteCheckBoxes(ini, group, flags);
    // The last argument replaces the key, while the section still comes from the owner of the
    // group. The empty braces make nine zero bytes, which are stored in full.
    WriteCheckBoxes(ini, group, {}, QStringLiteral("Andere"));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("FrmFelder")),
              QStringList({"gbSpalten=018000FF1000004207", "Andere=000000000000000000"}));

    std::array<uint8_t, 9> back = {};
    EXPECT_TRUE(ReadCheckBoxes(ini, group, back));
    EXPECT_EQ(back, flags);

    // Two bytes instead of nine: the length must match exactly, and the array keeps the flags read
    // before instead of being filled in part.
    ini.WriteString(QStringLiteral("FrmFelder"), QStringLiteral("gbSpalten"), QStringLiteral("0180"));
    EXPECT_FALSE(ReadCheckBoxes(ini, group, back));
    EXPECT_EQ(back, flags);
}

TEST_F(MyMemIniFileTest, SplitterStoresTheFirstWidgetInPerCent)
{
    QWidget form;
    form.setObjectName(QStringLiteral("FrmSplit"));
    auto* splitter = new QSplitter(Qt::Horizontal, &form);
    splitter->setObjectName(QStringLiteral("splLinks"));
    // Collapsing must be allowed, or the first widget could not be set to width 0 as two of the
    // cases need.
    splitter->setChildrenCollapsible(true);
    splitter->addWidget(new QWidget);
    splitter->addWidget(new QWidget);
    splitter->setGeometry(0, 0, 400, 100);
    form.resize(400, 100);
    form.show();
    QApplication::processEvents();
    // The handle takes part of the 400 pixels, so the two widgets share what remains.
    const int available = 400 - splitter->handleWidth();

    TMyMemIniFile ini(Path(QStringLiteral("split.ini")));
    struct Case
    {
        int First;
        int Percent; // banker's rounding of First * 100 / 400
    };
    // The percentage refers to the full width including the handle, and halves go to the even
    // number: 2 pixels are 0.5 and give 0, 6 are 1.5 and give 2, 10 are 2.5 and give 2 again, 198
    // are 49.5 and give 50.
    const Case cases[] = {{2, 0}, {6, 2}, {10, 2}, {100, 25}, {198, 50}, {0, 0}};
    for (const Case& c : cases) {
        splitter->setSizes({c.First, available - c.First});
        // Makes sure the splitter took the width as asked; otherwise the percentage would be
        // checked against the wrong one.
        ASSERT_EQ(splitter->sizes().value(0), c.First);
        WriteSplitter(ini, splitter);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("FrmSplit"), QStringLiteral("splLinks"), -1), c.Percent)
            << c.First;
    }

    struct ReadCase
    {
        const char* Stored;
        int First; // with default 50
    };
    // 25 per cent of 400 is 100, and unreadable text uses the default 50, which gives 200. Values
    // outside 0 to 100 end at the limits: 150 gives the first widget the whole available width and
    // -10 gives it none.
    const ReadCase reads[] = {{"25", 100}, {"abc", 200}, {"150", available}, {"-10", 0}};
    for (const ReadCase& r : reads) {
        SCOPED_TRACE(r.Stored);
        ini.WriteString(QStringLiteral("FrmSplit"), QStringLiteral("splLinks"),
                        QString::fromLatin1(r.Stored));
        // Starts at about a third, a position none of the cases expects.
        splitter->setSizes({available / 3, available - available / 3});
        ReadSplitter(ini, splitter, 50);
        const QList<int> sizes = splitter->sizes();
        EXPECT_EQ(sizes.value(0), r.First);
        // The second widget must get the rest, so that no space is lost or added.
        EXPECT_EQ(sizes.value(0) + sizes.value(1), available);
    }
}

// ---------------------------------------------------------------------------------------------
// File errors

TEST_F(MyMemIniFileTest, UnwritableFileRaisesAndKeepsTheOldFile)
{
    // A name so long that no temporary file can sit beside it.
    const QString path = Path(QString(250, QLatin1Char('o')));
    // These bytes are compared again after the failed save; the old entry must survive complete.
    const QByteArray old = UnicodeToAnsi(QStringLiteral("[Alt]\r\nk=bleibt\r\n"));
    Store(path, old);
    TMyMemIniFile ini(path);
    ini.WriteString(QStringLiteral("Alt"), QStringLiteral("k"), QStringLiteral("neu"));
    try {
        ini.UpdateFile();
        // FAIL leaves the test by returning, not by throwing, so the handler below does not
        // swallow it.
        FAIL() << "no EFileError";
    } catch (const EFileError& e) {
        // The message must name the file, so that the user can tell which one could not be saved.
        EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
    }
    EXPECT_EQ(Load(path), old);

    const QString inMissingFolder = Path(QStringLiteral("fehlt/Qor.opt"));
    // Loading succeeds, since a missing file just starts empty; the missing folder is noticed on
    // saving. UpdateFile raises although nothing was edited, so it tries to write in any case.
    TMyMemIniFile lost(inMissingFolder);
    try {
        lost.UpdateFile();
        FAIL() << "no EFileError";
    } catch (const EFileError& e) {
        EXPECT_TRUE(e.Message().contains(inMissingFolder)) << e.Message().toStdString();
    }
}

TEST_F(MyMemIniFileTest, UnreadableFileRaisesInsteadOfStartingEmpty)
{
    // The path of a directory exists but cannot be read as a file. It must not be treated like a
    // missing file: with an empty start, the next UpdateFile could replace entries that were
    // merely unreadable.
    EXPECT_THROW(TMyMemIniFile ini(FDir.path()), EFileError);
}

} // namespace

} // namespace MyMemIniFileTest
