/*
 * Drives the rich text editor and its paragraph ruler through their public calls and through
 * synthetic key, mouse, drop and input-method events. Formatting is applied to selected text,
 * written out as RTF and then checked by three readers: the RTF parser, a second editor and the
 * external program unrtf. Other tests cover line access, searching, loading and saving, protected
 * text and the length limit. The ruler tests attach a ruler to an editor, drag on it and read the
 * resulting indents and tab stops back from the editor. The system clipboard is shared by several
 * tests, so each one sets the content it needs before pasting.
 */
#include "controls/MyRichEdit.h"

#include "controls/RichParaFormat.h"
#include "foundation/Exceptions.h"
#include "graphics/RTFStuff.h"
#include "platform/win/QtTypes.h"

#include "TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <functional>

using namespace RTFStuff;

namespace {

// Positions count a paragraph break as one character: in "Punkt\nEins\nZwei" the word Eins starts
// at 6. A Length of 0 just places the caret.
void Select(TMyRichEdit& E, int32_t Start, int32_t Length)
{
    E.SetSelStart(Start);
    E.SetSelLength(Length);
}

// Types Text at the end and selects it.
void Append(TMyRichEdit& E, const QString& Text)
{
    // characterCount includes the document's closing paragraph separator, so an empty document
    // gives 1 and the text goes to position 0. Leaving the new text selected lets the caller
    // format exactly this piece with SelAttributes.
    const int32_t at = E.document()->characterCount() - 1;
    E.SetSelStart(at);
    E.SetSelText(Text);
    Select(E, at, int32_t(Text.size()));
}

// Hands the RTF to an external program through a temporary file and returns what it prints. The
// file is closed first so that all bytes are on disk when the program reads it. If the program
// cannot start, the result is empty and the callers' checks fail.
QString Unrtf(const QString& Program, const QStringList& Args, const QByteArray& Rtf)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("t.rtf")));
    f.open(QIODevice::WriteOnly);
    f.write(Rtf);
    f.close();
    QProcess p;
    p.start(Program, Args + QStringList{f.fileName()});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString RunsText(const TRTFParagraph& P)
{
    QString t;
    for (const TRTFRun& r : P.Runs)
        t += r.Text;
    return t;
}

// One round-trip case: Build fills an empty editor, Check inspects the RTF it wrote after parsing,
// and Name marks failures in the trace.
struct TRtfCase
{
    const char* Name;
    std::function<void(TMyRichEdit&)> Build;
    QString Text; // what unrtf --text shows, one paragraph a line
    std::function<void(const TRTFDocument&)> Check;
};

// Finds a run by its whole text without surrounding blanks, since the words are appended as "fett
// " with their separator. A missing run is recorded as a failure and 0 is returned, so the
// remaining checks still run.
uint8_t FlagsAt(const TRTFParagraph& P, const QString& Text)
{
    for (const TRTFRun& r : P.Runs)
        if (r.Text.trimmed() == Text)
            return r.Flags;
    ADD_FAILURE() << "no run " << Text.toStdString();
    return 0;
}

// Returns the first run containing Text, or null. The pointer leads into P.Runs and is valid only
// as long as the parsed document lives.
const TRTFRun* RunOf(const TRTFParagraph& P, const QString& Text)
{
    for (const TRTFRun& r : P.Runs)
        if (r.Text.contains(Text))
            return &r;
    return nullptr;
}

std::vector<TRtfCase> Cases()
{
    return {
        {"every style",
         [](TMyRichEdit& E) {
             const std::pair<QString, TREFontStyles> words[] = {
                 {"fett ", Rfs(rfsBold)},           {"kursiv ", Rfs(rfsItalic)},
                 {"unter ", Rfs(rfsUnderline)},     {"punkt ", Rfs(rfsDotted)},
                 {"durch ", Rfs(rfsStrikeOut)},     {"hoch ", Rfs(rfsSuperScript)},
                 {"tief", Rfs(rfsSubScript)}};
             for (const auto& [w, s] : words) {
                 Append(E, w);
                 // Append left the word selected, so the style reaches this word and not the ones
                 // before it.
                 E.SelAttributes().SetStyle(s);
             }
         },
         "fett kursiv unter punkt durch hoch tief",
         [](const TRTFDocument& D) {
             const TRTFParagraph& P = D.Paragraphs[0];
             // The flags are compared for equality, not tested bit by bit, so a style carried over
             // from the word before would fail too.
             EXPECT_EQ(FlagsAt(P, "fett"), rfBold);
             EXPECT_EQ(FlagsAt(P, "kursiv"), rfItalic);
             EXPECT_EQ(FlagsAt(P, "unter"), rfUnderline);
             EXPECT_EQ(FlagsAt(P, "punkt"), rfDotted);
             EXPECT_EQ(FlagsAt(P, "durch"), rfStrikeOut);
             EXPECT_EQ(FlagsAt(P, "hoch"), rfSuper);
             EXPECT_EQ(FlagsAt(P, "tief"), rfSub);
         }},
        {"colours, highlight, two faces and sizes",
         [](TMyRichEdit& E) {
             Append(E, "rot ");
             E.SelAttributes().SetColor(0x0000FF);
             Append(E, "gelb ");
             E.SelAttributes().SetBkColor(0x00FFFF);
             Append(E, "Times");
             E.SelAttributes().SetName("Times New Roman");
             E.SelAttributes().SetSize(14);
         },
         "rot gelb Times",
         [](const TRTFDocument& D) {
             const TRTFParagraph& P = D.Paragraphs[0];
             const TRTFRun* rot = RunOf(P, "rot");
             const TRTFRun* gelb = RunOf(P, "gelb");
             const TRTFRun* times = RunOf(P, "Times");
             ASSERT_TRUE(rot && gelb && times);
             // A run holds indexes into the colour and font tables, and at() throws on a bad one.
             // The editor takes colours with red in the lowest byte, the parser returns alpha,
             // red, green, blue: 0x0000FF comes back as 0xFFFF0000, and 0x00FFFF as 0xFFFFFF00.
             EXPECT_EQ(D.Colors.at(size_t(rot->Color)), 0xFFFF0000u);
             EXPECT_EQ(D.Colors.at(size_t(gelb->Highlight)), 0xFFFFFF00u);
             EXPECT_EQ(D.Fonts.at(size_t(rot->Font)).Name, "Arial");
             EXPECT_EQ(D.Fonts.at(size_t(times->Font)).Name, "Times New Roman");
             EXPECT_EQ(times->Size, 14);
             // Nothing in this case sets a size for the first word; the 10 comes from the control
             // font that the test sets before Build.
             EXPECT_EQ(rot->Size, 10);
         }},
        {"umlauts, euro, a character outside the code page and a tab",
         [](TMyRichEdit& E) { Append(E, QStringLiteral("Äöü ß €\tΩ {x}\\")); },
         QStringLiteral("Äöü ß €\tΩ {x}\\"),
         [](const TRTFDocument& D) {
             EXPECT_EQ(RunsText(D.Paragraphs[0]), QStringLiteral("Äöü ß €\tΩ {x}\\"));
         }},
        {"bullets and numbers",
         [](TMyRichEdit& E) {
             Append(E, "Punkt\nEins\nZwei");
             // One selected character is enough, because numbering applies to whole paragraphs.
             // The next selection, 7 to 14, starts inside Eins and runs to the end of Zwei, so
             // both are numbered.
             Select(E, 0, 1);
             E.Paragraph().SetNumbering(nusBullet);
             Select(E, 7, 8);
             E.Paragraph().SetNumbering(nusNumbers);
         },
         "Punkt\nEins\nZwei",
         [](const TRTFDocument& D) {
             ASSERT_GE(D.Paragraphs.size(), 3u);
             EXPECT_EQ(D.Paragraphs[0].BulletText, QStringLiteral("·"));
             EXPECT_EQ(D.Paragraphs[1].BulletText, "1.");
             EXPECT_EQ(D.Paragraphs[2].BulletText, "2.");
             // Numbering brings a hanging indent: the text is moved in by 360 twips and the first
             // line back by the same amount, which leaves the number at the margin.
             EXPECT_EQ(D.Paragraphs[2].LeftIndent, 360);
             EXPECT_EQ(D.Paragraphs[2].FirstIndent, -360);
         }},
        {"four alignments and indents",
         [](TMyRichEdit& E) {
             E.SetUnits(reuTwips);
             Append(E, "links\nrechts\nmitte\nblock");
             // The paragraphs start at 0, 6, 13 and 19, so each of these positions lies in a
             // different one. An empty selection suffices to align the paragraph around the caret.
             const std::pair<int, TParaAlignment> paras[] = {{0, paaLeft}, {7, paaRight}, {14, paaCenter}, {20, paaJustify}};
             for (const auto& [at, a] : paras) {
                 Select(E, at, 0);
                 E.Paragraph().SetAlignment(a);
             }
             Select(E, 0, 0);
             E.Paragraph().SetFirstIndent(720);
             E.Paragraph().SetLeftIndent(360);
             E.Paragraph().SetRightIndent(144);
         },
         "links\nrechts\nmitte\nblock",
         [](const TRTFDocument& D) {
             ASSERT_GE(D.Paragraphs.size(), 4u);
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(D.Paragraphs[size_t(i)].Alignment, (std::array<int, 4>{0, 1, 2, 3}[size_t(i)]));
             // The editor's left indent is relative to the first line, whereas RTF stores the left
             // edge and the first line's offset from it. First 720 and left 360 therefore become
             // 720 + 360 = 1080 and -360.
             EXPECT_EQ(D.Paragraphs[0].LeftIndent, 1080);
             EXPECT_EQ(D.Paragraphs[0].FirstIndent, -360);
             EXPECT_EQ(D.Paragraphs[0].RightIndent, 144);
             // The indents were set with the caret in the first paragraph, so the second must stay
             // untouched.
             EXPECT_EQ(D.Paragraphs[1].LeftIndent, 0);
         }},
        {"tab stops with fillers and a bar stop",
         [](TMyRichEdit& E) {
             E.SetUnits(reuTwips);
             Append(E, "a\tb\tc");
             E.Paragraph().SetTab(0, {1440, tjRight, tfDotted});
             E.Paragraph().SetTab(1, {720, tjLine, tfNone});
             E.Paragraph().SetTab(2, {2880, tjDecimal, tfDoubleLine});
         },
         "a\tb\tc",
         [](const TRTFDocument& D) {
             const TRTFParagraph& P = D.Paragraphs[0];
             // The parser keeps bar stops in a list of their own. Three stops were set, so two
             // remain here, and the decimal stop set at index 2 is found at index 1.
             ASSERT_EQ(P.Tabs.size(), 2u);
             EXPECT_EQ(P.Tabs[0].Position, 1440);
             EXPECT_EQ(P.Tabs[0].Alignment, 2);
             EXPECT_EQ(P.Tabs[0].Leader, 1);
             EXPECT_EQ(P.Tabs[1].Alignment, 3);
             EXPECT_EQ(P.Tabs[1].Leader, 5);
             ASSERT_EQ(P.BarTabs.size(), 1u);
             EXPECT_EQ(P.BarTabs[0].Position, 720);
         }},
    };
}

} // namespace

TEST(MyRichEdit, RtfOfEveryKindReadsBackWritesTheSameBytesAndShowsInAnotherReader)
{
    for (const TRtfCase& C : Cases()) {
        SCOPED_TRACE(C.Name);
        TMyRichEdit E;
        // Must come before Build: the cases expect Arial at 10 points wherever they set no face or
        // size themselves.
        E.SetControlFont(QFont(QStringLiteral("Arial"), 10));
        C.Build(E);
        const QByteArray Rtf = E.FormatedText();
        C.Check(ParseRTF(Rtf));

        TMyRichEdit Again;
        // This editor is not given the control font first, yet after loading it must write exactly
        // the same bytes.
        Again.SetFormatedText(Rtf);
        EXPECT_EQ(Again.FormatedText(), Rtf);
        EXPECT_EQ(Again.document()->toPlainText(), E.document()->toPlainText());

        // its text output is Latin-1 only: the HTML output, read back, shows every character
        QTextDocument Html;
        Html.setHtml(Unrtf(QStringLiteral("unrtf"), {QStringLiteral("--html")}, Rtf));
        // HTML output may use no-break spaces; they are turned into plain blanks. The words are
        // then looked up one by one, so the other program's own spacing, tabs and list marks do
        // not matter.
        const QString Shown = Html.toPlainText().replace(QChar(0xA0), QLatin1Char(' '));
        for (const QString& Line : C.Text.split('\n'))
            for (const QString& Word : Line.split(QRegularExpression(QStringLiteral("[\t ]")), Qt::SkipEmptyParts))
                EXPECT_TRUE(Shown.contains(Word)) << Word.toStdString() << " in\n" << Shown.toStdString();
    }
}

TEST(MyRichEdit, AnotherReaderShowsBoldItalicAndUnderline)
{
    TMyRichEdit E;
    Append(E, "normal ");
    Append(E, "fett");
    E.SelAttributes().SetStyle(Rfs(rfsBold));
    Append(E, " schief");
    E.SelAttributes().SetStyle(Rfs(rfsItalic));
    Append(E, " strich");
    E.SelAttributes().SetStyle(Rfs(rfsUnderline));
    const QString Html = Unrtf(QStringLiteral("unrtf"), {QStringLiteral("--html")}, E.FormatedText());
    // The pattern allows blanks after the tag because the words are appended with their leading
    // blank, which is formatted along with them.
    EXPECT_TRUE(Html.contains(QRegularExpression(QStringLiteral("<b>\\s*fett")))) << Html.toStdString();
    EXPECT_TRUE(Html.contains(QRegularExpression(QStringLiteral("<i>\\s*schief")))) << Html.toStdString();
    EXPECT_TRUE(Html.contains(QRegularExpression(QStringLiteral("<u>\\s*strich")))) << Html.toStdString();
}

TEST(MyRichEdit, FaceNamesStayWholeAndOnlySymbolFacesTakeTheSymbolCharacterSet)
{
    TMyRichEdit E;
    Append(E, "ab");
    Select(E, 0, 1);
    // This name has 41 characters, more than the 31 that fit a Windows LOGFONT. The search below
    // includes the closing semicolon, so a shortened name would not match.
    E.SelAttributes().SetName(QStringLiteral("A Very Long Family Name Beyond Thirty-One"));
    EXPECT_EQ(E.SelAttributes().Charset(), 0);
    Select(E, 1, 1);
    E.SelAttributes().SetName(QStringLiteral("Symbol"));
    EXPECT_EQ(E.SelAttributes().Charset(), 2);
    const QByteArray Rtf = E.FormatedText();
    EXPECT_TRUE(Rtf.contains("\\fcharset0 A Very Long Family Name Beyond Thirty-One;")) << Rtf.constData();
    EXPECT_TRUE(Rtf.contains("\\fcharset2 Symbol;"));
}

TEST(MyRichEdit, TabWordsEncodeAndDecode)
{
    const struct
    {
        TRETabInfo Info;
        // The low 24 bits hold the position, the next four the alignment and the top four the
        // filler. For 1440, right and dotted that is 0x5A0 with 2 and 1 above it, giving
        // 0x120005A0. The last row uses the largest position that fits, 0xFFFFFF, to show that it
        // does not spill into the alignment.
        uint32_t Word;
    } Table[] = {
        {{0, tjLeft, tfNone}, 0x00000000u},
        {{1440, tjRight, tfDotted}, 0x120005A0u},
        {{720, tjLine, tfNone}, 0x040002D0u},
        {{0xFFFFFF, tjDecimal, tfDoubleLine}, 0x53FFFFFFu},
    };
    for (const auto& T : Table) {
        EXPECT_EQ(EncodeTabWord(T.Info), T.Word);
        EXPECT_EQ(DecodeTabWord(T.Word), T.Info);
    }
}

TEST(MyRichEdit, UnitsAndClientWidthAtNinetySixPixelsPerInch)
{
    TMyRichEdit E;
    // The reuMM rows and the widths below hold for 96 pixels per inch only, hence the hard stop.
    ASSERT_EQ(E.ScreenLogPixels(), 96);
    const struct
    {
        TRichEditUnits Units;
        // Twips is converted to Units2 and that value back to Back, which may lose a remainder.
        // reuPixel counts in steps of 20 twips: 1450 gives 72, and 72 gives 1440. reuMM counts in
        // steps of 15, one pixel at this resolution: 375 gives 25.
        int32_t Twips, Units2, Back;
    } Table[] = {{reuTwips, 1440, 1440, 1440}, {reuPixel, 1450, 72, 1440}, {reuMM, 1440, 96, 1440}, {reuMM, 375, 25, 375}};
    for (const auto& T : Table) {
        E.SetUnits(T.Units);
        EXPECT_EQ(E.TwipsToUnits(T.Twips), T.Units2);
        EXPECT_EQ(E.UnitsToTwips(T.Units2), T.Back);
    }
    E.SetUnits(reuMM);
    E.show();
    TRichParaFormat Ruler;
    // The ruler is attached before the width changes and must reflect the new one: 12 more than
    // the editor's client width, so 203.
    Ruler.SetAssociate(&E);
    E.ChangeClientWidth(50);
    EXPECT_EQ(E.ClientWidth(), 191);
    EXPECT_EQ(Ruler.TextWidth(), 191 + 12);
}

TEST(MyRichEdit, StyleConsistencyAndNumberingIndent)
{
    TMyRichEdit E;
    Append(E, "ab");
    E.SelAttributes().SetStyle(Rfs(rfsUnderline) | Rfs(rfsDotted));
    // The two kinds of underline exclude each other; when both are asked for, the solid one wins.
    EXPECT_EQ(E.SelAttributes().Style(), Rfs(rfsUnderline));
    EXPECT_EQ(E.DefAttributes().ConsistentAttributes(), 0u);
    EXPECT_TRUE(E.SelAttributes().ConsistentAttributes() & (1u << isUnderline));

    Select(E, 0, 1);
    E.SelAttributes().SetStyle(Rfs(rfsBold));
    Select(E, 0, 2);
    // A bit in ConsistentAttributes says that the selection agrees on an attribute, not that it is
    // switched on. Only "a" is bold, so the bold bit is clear; neither letter is italic, so the
    // italic bit is set.
    EXPECT_FALSE(E.SelAttributes().ConsistentAttributes() & (1u << isBold));
    EXPECT_TRUE(E.SelAttributes().ConsistentAttributes() & (1u << isItalic));

    E.Paragraph().SetNumbering(nusBullet);
    // The expected 360 twips are converted because this test leaves the editor in its default
    // units. Removing the bullet has to take the indent away again.
    EXPECT_EQ(E.Paragraph().LeftIndent(), E.TwipsToUnits(360));
    EXPECT_EQ(E.Paragraph().Numbering(), nusBullet);
    E.Paragraph().SetNumbering(nusNone);
    EXPECT_EQ(E.Paragraph().LeftIndent(), 0);
    EXPECT_EQ(E.Paragraph().Numbering(), nusNone);
}

TEST(MyRichEdit, LinesCountGetInsertAndFormatedTextWhilePlain)
{
    TMyRichEdit E;
    EXPECT_EQ(E.Lines().Count(), 0);
    E.Lines().SetText("eins\r\nzwei\r\n");
    // The closing line break ends the second line and does not start a third.
    EXPECT_EQ(E.Lines().Count(), 2);
    // An index equal to Count is ignored, so the text below is unchanged.
    E.Lines().Insert(2, "drei");
    EXPECT_EQ(E.Lines().Text(), "eins\r\nzwei\r\n");
    E.Lines().Insert(1, "neu");
    EXPECT_EQ(E.Lines().Get(1), "neu");
    // The lines are now eins, neu, zwei. Deleting the first leaves neu, zwei, and Put then
    // replaces neu.
    E.Lines().Delete(0);
    E.Lines().Put(0, "alt");
    EXPECT_EQ(E.Lines().Text(), "alt\r\nzwei\r\n");

    E.Lines().SetText(QString(5000, 'x'));
    // Get returns at most 4096 characters of a line, however long it is.
    EXPECT_EQ(E.Lines().Get(0), QString(4096, 'x'));

    E.Lines().SetText("Text");
    E.SetPlainText(true);
    // Formatted text is RTF even while the editor is in plain mode, and loading it must not switch
    // that mode off. Saving to a stream does follow the mode and writes bare text behind the UTF-8
    // byte order mark.
    const QByteArray Rtf = E.FormatedText();
    EXPECT_TRUE(Rtf.startsWith("{\\rtf1"));
    E.SetFormatedText(Rtf);
    EXPECT_TRUE(E.PlainText());
    QBuffer Plain;
    Plain.open(QIODevice::WriteOnly);
    E.Lines().SaveToStream(Plain, TTextEncoding::UTF8);
    EXPECT_EQ(Plain.data(), QByteArray("\xEF\xBB\xBFText"));
}

TEST(MyRichEdit, FindTextSearchesTheRangeWithWordAndCaseOptions)
{
    TMyRichEdit E;
    E.Lines().SetText("Hund hundert Hund");
    const struct
    {
        const char* Search;
        int32_t Start, Length;
        uint32_t Options;
        // Counted from the start of the text, not from Start, and -1 when nothing is found. The
        // words begin at 0, 5 and 13. With option 2 case matters, so "hund" skips 0 and is found
        // inside hundert at 5. A search from 1 over 10 characters ends before 13 and finds
        // nothing.
        int32_t Found;
    } Table[] = {
        {"hund", 0, 17, 0, 0}, {"hund", 0, 17, 2, 5}, {"Hund", 1, 16, 3, 13}, {"Hund", 1, 10, 3, -1}, {"Katze", 0, 17, 0, -1},
    };
    for (const auto& T : Table)
        EXPECT_EQ(E.FindText(T.Search, T.Start, T.Length, T.Options), T.Found) << T.Search << " " << T.Options;
}

TEST(MyRichEdit, LoadingDetectsTheByteOrderMarkAndFallsBackToPlainText)
{
    const struct
    {
        // The UTF-16 rows give their length of 6 because they contain zero bytes, at which a plain
        // C string would end. Some literals are split after the mark because an A directly behind
        // it would be read as another hex digit. Without a mark, 0xE4 is taken as a single-byte
        // character.
        QByteArray Data;
        QString Text;
    } Table[] = {
        {QByteArray("\xFF\xFE" "A\0\xE4\0", 6), QStringLiteral("Aä")},
        {QByteArray("\xFE\xFF\0A\0\xE4", 6), QStringLiteral("Aä")},
        {QByteArray("\xEF\xBB\xBF" "A\xC3\xA4"), QStringLiteral("Aä")},
        {QByteArray("A\xE4\r\nB"), QStringLiteral("Aä\nB")},
        {QByteArray("{\\rtf1 A\\'e4}"), QStringLiteral("Aä")},
    };
    for (const auto& T : Table) {
        TMyRichEdit E;
        QBuffer B;
        B.setData(T.Data);
        B.open(QIODevice::ReadOnly);
        E.Lines().LoadFromStream(B);
        EXPECT_EQ(E.document()->toPlainText(), T.Text);
    }
}

TEST(MyRichEdit, ChangesOfProtectedTextAreVetoed)
{
    TMyRichEdit E;
    E.show();
    Append(E, "vor ");
    Append(E, "REF");
    E.SelAttributes().SetProtected(true);
    Append(E, " nach");
    // The text is "vor REF nach"; clearing the last piece limits the protection to positions 4 to
    // 6.
    E.SelAttributes().SetProtected(false);
    int32_t Asked = 0;
    // Refuses every request and counts it, so the test can tell a veto from a change that never
    // asked.
    E.OnProtectChange = [&Asked](QObject*, int32_t, int32_t, bool& Allow) {
        ++Asked;
        Allow = false;
    };
    const QString Before = E.document()->toPlainText();
    // Puts the caret between R and E. It is set anew before each attempt that needs it, since the
    // selections in between move it.
    auto inside = [&E] { Select(E, 5, 0); };

    inside();
    QTest::keyClick(&E, Qt::Key_X);
    inside();
    QTest::keyClick(&E, Qt::Key_Backspace);
    Select(E, 4, 3);
    QTest::keyClick(&E, Qt::Key_X, Qt::ControlModifier);
    Select(E, 4, 3);
    E.FMICut->trigger();
    QGuiApplication::clipboard()->setText("P");
    inside();
    E.paste();
    inside();
    QInputMethodEvent Im;
    Im.setCommitString("I");
    QApplication::sendEvent(&E, &Im);
    EXPECT_EQ(E.document()->toPlainText(), Before);
    // Six ways in were tried: typing, Backspace, Ctrl+X, the menu's cut, paste and an input-method
    // commit. The check is for at least six because one attempt may ask more than once.
    EXPECT_GE(Asked, 6);

    // In front of the unprotected first word typing must go through, although the handler still
    // refuses everything it is asked.
    Select(E, 0, 0);
    QTest::keyClick(&E, Qt::Key_X);
    EXPECT_EQ(E.document()->toPlainText(), "x" + Before);
}

TEST(MyRichEdit, SoftHyphenAndContextMenu)
{
    TMyRichEdit E;
    E.show();
    QTest::keyClick(&E, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(E.document()->toPlainText(), QString(QChar(0x00AD)));
    QStringList Items;
    for (QAction* A : E.DefaultPopup()->actions())
        Items << A->text();
    // The empty entries are separators, which have no text.
    EXPECT_EQ(Items, (QStringList{"&Rückgängig", "", "&Auschneiden", "&Kopieren", "&Einfügen", "&Löschen", "",
                                  "Alles &markieren"}));
    QGuiApplication::clipboard()->clear();
    Select(E, 0, 0);
    // The items are refreshed on request, so this call has to follow the changes to clipboard and
    // selection. With nothing selected and nothing to paste, only "select all" stays available.
    E.UpdatePopupItems();
    EXPECT_FALSE(E.FMICut->isEnabled());
    EXPECT_FALSE(E.FMIPaste->isEnabled());
    EXPECT_TRUE(E.FMISelAll->isEnabled());
    // The clipboard takes ownership of this object, so it is not deleted here. It offers HTML
    // without plain text, and pasting that must leave the document as it was.
    auto* Html = new QMimeData;
    Html->setHtml("<img src='file:///etc/passwd'>");
    QGuiApplication::clipboard()->setMimeData(Html);
    E.paste();
    EXPECT_EQ(E.document()->toPlainText(), QString(QChar(0x00AD)));
}

namespace {

// Writes every byte upper-cased and reads every byte lower-cased.
class TCaseConversion : public TConversion
{
public:
    int64_t ConvertReadStream(QIODevice& Stream, char* Buffer, int64_t BufSize) override
    {
        const int64_t n = Stream.read(Buffer, BufSize);
        // A failed read returns -1; the loop is then skipped and the -1 passed on. The cast to
        // uint8_t keeps bytes above 0x7F from turning into huge character codes through a negative
        // char.
        for (int64_t i = 0; i < n; ++i)
            Buffer[i] = char(QChar::toLower(uint8_t(Buffer[i])));
        return n;
    }
    int64_t ConvertWriteStream(QIODevice& Stream, const char* Buffer, int64_t BufSize) override
    {
        return Stream.write(QByteArray(Buffer, BufSize).toUpper());
    }
};

QByteArray FileBytes(const QString& Path)
{
    QFile f(Path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(MyRichEdit, FilesTakeTheConverterRegisteredForTheirExtension)
{
    // The registration belongs to the class, so it serves the editor R below as well as E. The
    // extension is given without a dot and matched regardless of case: a.upcase and a.UpCase both
    // use it.
    TCustomRichEdit2::RegisterConversionFormat("UpCase", [] { return std::make_unique<TCaseConversion>(); });
    QTemporaryDir Dir;
    TMyRichEdit E;
    E.SetPlainText(true);
    E.Lines().SetText("Ab\r\ncd");
    const struct
    {
        QString Name;
        QByteArray Bytes;
    } Table[] = {
        {"a.txt", "Ab\r\ncd"},
        {"a.TXT", "Ab\r\ncd"},
        {"a.dat", "Ab\r\ncd"}, // unknown: the plain fallback
        {"a.upcase", "AB\r\nCD"},
        {"a.UpCase", "AB\r\nCD"},
    };
    for (const auto& T : Table) {
        const QString Path = Dir.filePath(T.Name);
        E.Lines().SaveToFile(Path);
        EXPECT_EQ(FileBytes(Path), T.Bytes) << T.Name.toStdString();
        TMyRichEdit R;
        R.SetPlainText(true);
        // The limit is shorter than the six characters in the file. Loading must not cut the text
        // and raises the limit to 0x7FFFFFF0 instead.
        R.SetMaxLength(3);
        R.Lines().LoadFromFile(Path);
        // The converter runs in both directions: "Ab" is stored as "AB" and read back as "ab".
        // With the other names the text returns unchanged.
        EXPECT_EQ(R.Lines().Text(), T.Name.endsWith("upcase", Qt::CaseInsensitive) ? "ab\r\ncd" : "Ab\r\ncd");
        EXPECT_EQ(R.MaxLength(), 0x7FFFFFF0);
        // The converter is held only during a transfer. The last check of this test expects the
        // same after a load that threw.
        EXPECT_EQ(R.Lines().FConverter, nullptr);
    }

    // RTF through a file reads back the same formatted bytes
    E.SetPlainText(false);
    // Bold on the first two characters gives the file formatting that a plain text transfer would
    // lose.
    Select(E, 0, 2);
    E.SelAttributes().SetStyle(Rfs(rfsBold));
    E.Lines().SaveToFile(Dir.filePath("b.rtf"));
    TMyRichEdit R;
    R.Lines().LoadFromFile(Dir.filePath("b.rtf"));
    EXPECT_EQ(R.FormatedText(), E.FormatedText());

    EXPECT_THROW(R.Lines().LoadFromFile(Dir.filePath("fehlt.rtf")), EFileError);
    EXPECT_THROW(E.Lines().SaveToFile(Dir.filePath("kein/ordner.rtf")), EFileError);
    EXPECT_EQ(R.Lines().FConverter, nullptr);
}

TEST(MyRichEdit, MaxLengthLimitsTypingPasteDropAndInputMethodText)
{
    TMyRichEdit E;
    E.resize(300, 100);
    E.show();
    E.SetMaxLength(5);
    QTest::keyClicks(&E, "abcdefg");
    EXPECT_EQ(E.document()->toPlainText(), "abcde");
    // The text is full, and a paragraph break counts towards the limit like any character.
    QTest::keyClick(&E, Qt::Key_Return);
    EXPECT_EQ(E.document()->toPlainText(), "abcde");
    Select(E, 1, 2); // typing over a selection replaces it
    // Replacing "bc" frees two places: X takes the selection, Y the second place, and Z no longer
    // fits.
    QTest::keyClicks(&E, "XYZ");
    EXPECT_EQ(E.document()->toPlainText(), "aXYde");

    // The caret stands behind Y, so the two keys leave "ade". That is room for two characters, and
    // the paste is cut to "12".
    QTest::keyClick(&E, Qt::Key_Backspace);
    QTest::keyClick(&E, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText("12345");
    E.paste();
    EXPECT_EQ(E.document()->toPlainText(), "a12de");

    Select(E, 0, 3);
    QTest::keyClick(&E, Qt::Key_Delete);
    QMimeData Drop;
    Drop.setText("uvwxyz");
    // Drag events go to the viewport, the input-method event further down to the editor itself.
    // Position (2, 5) is at the start of the line; "de" is left there, so three of the six dropped
    // characters fit.
    QDragEnterEvent Enter(QPoint(2, 5), Qt::CopyAction, &Drop, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(E.viewport(), &Enter);
    QDropEvent Ev(QPointF(2, 5), Qt::CopyAction, &Drop, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(E.viewport(), &Ev);
    EXPECT_EQ(E.document()->toPlainText(), "uvwde");

    // The selected "u" counts as free space, so of the committed "IJK" just the "I" is taken.
    Select(E, 0, 1);
    QInputMethodEvent Im;
    Im.setCommitString("IJK");
    QApplication::sendEvent(&E, &Im);
    EXPECT_EQ(E.document()->toPlainText(), "Ivwde");
    Select(E, 5, 0);
    // The soft hyphen inserted by this shortcut is held to the limit as well.
    QTest::keyClick(&E, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(E.document()->toPlainText(), "Ivwde");

    E.SetMaxLength(0); // no limit
    QTest::keyClicks(&E, "fgh");
    EXPECT_EQ(E.document()->toPlainText(), "Ivwdefgh");
}

TEST(MyRichEdit, HideSelectionAndHideScrollBars)
{
    TMyRichEdit E;
    EXPECT_TRUE(E.HideSelection());
    EXPECT_TRUE(E.HideScrollBars());
    QPalette Pal = E.palette();
    // Pure red occurs nowhere else in the picture, so a single such pixel proves that the
    // selection is painted. The inactive group is used because the editor has no focus.
    Pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(255, 0, 0));
    E.setPalette(Pal);
    E.resize(200, 80);
    E.show();
    E.setPlainText("markiert");
    // Set on purpose: switching the scroll bars below must keep both the text and this flag.
    E.document()->setModified(true);
    Select(E, 0, 8);
    ASSERT_FALSE(E.hasFocus());
    auto highlighted = [&E] {
        const QImage Img = E.viewport()->grab().toImage();
        for (int y = 0; y < Img.height(); ++y)
            for (int x = 0; x < Img.width(); ++x)
                if (Img.pixelColor(x, y) == QColor(255, 0, 0))
                    return true;
        return false;
    };
    EXPECT_FALSE(highlighted());
    E.SetHideSelection(false);
    EXPECT_TRUE(highlighted());

    EXPECT_FALSE(E.verticalScrollBar()->isVisible());
    E.SetHideScrollBars(false);
    // Lets the pending layout and show events run before the visibility is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(E.verticalScrollBar()->isVisible());
    EXPECT_EQ(E.document()->toPlainText(), "markiert");
    EXPECT_TRUE(E.document()->isModified());
    E.SetHideScrollBars(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(E.verticalScrollBar()->isVisible());
}

// ---------------------------------------------------------------- the ruler

namespace {

// Shows an editor with two paragraphs and a ruler attached to it. Units are twips, so one pixel on
// the ruler is 15 units in the values read back.
class RichParaFormatTest : public ::testing::Test
{
protected:
    RichParaFormatTest()
    {
        E.resize(320, 200);
        E.show();
        E.SetUnits(reuTwips);
        E.Lines().SetText("eins\r\nzwei");
        R.resize(340, 30);
        R.show();
        R.SetAssociate(&E);
        R.PaintBuffer();
    }
    // Builds the event as Qt does: a move names no button but reports it as held, and a release no
    // longer lists it as held. Repainting afterwards brings the marker positions and the buffer up
    // to date for the next check.
    void Mouse(QEvent::Type Type, const QPoint& At, Qt::MouseButton Button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
        QMouseEvent Ev(Type, QPointF(At), R.mapToGlobal(QPointF(At)), Type == QEvent::MouseMove ? Qt::NoButton : Button,
                       held, Qt::NoModifier);
        QApplication::sendEvent(&R, &Ev);
        R.PaintBuffer();
    }
    // Moves in equal parts; the last one lands exactly on To before the button is released.
    void Drag(const QPoint& From, const QPoint& To, int Steps = 4)
    {
        Mouse(QEvent::MouseButtonPress, From);
        for (int i = 1; i <= Steps; ++i)
            Mouse(QEvent::MouseMove, From + (To - From) * i / Steps);
        Mouse(QEvent::MouseButtonRelease, To);
    }
    // The row just below the ruler, one more than QRect::bottom(). The marker drags start two rows
    // above it.
    int Bottom() const { return R.RulerRect().top() + R.RulerRect().height(); }
    int StripY() const { return R.TabRect().top() + 2; }
    std::vector<TRETabInfo> Tabs()
    {
        std::vector<TRETabInfo> T;
        TParaAttributes2& P = E.Paragraph();
        for (int i = 0; i < P.TabCount(); ++i)
            T.push_back(P.GetTab(i));
        return T;
    }

    // Declared before the ruler so that it is destroyed after it; the ruler never outlives its
    // editor.
    TMyRichEdit E;
    TRichParaFormat R;
};

} // namespace

TEST_F(RichParaFormatTest, TheScaleTicksEveryTwoAndAHalfMillimetresAndIsGreyWithoutAnEditor)
{
    const std::vector<int32_t>& T = R.Raster();
    ASSERT_GT(T.size(), 11u);
    // Four ticks are 10 mm, 37.8 pixels at 96 per inch and so 38; ten ticks are 25 mm, 94.5
    // pixels, drawn at 94.
    EXPECT_EQ(T[4] - T[0], 38);
    EXPECT_EQ(T[10] - T[0], 94);
    // the label "1" is centred on its place
    const QImage& B = R.Buffer();
    // Starts with an empty range, Left beyond Right, so that the check below fails when no dark
    // pixel is found. The scan stays between ticks 3 and 5 and leaves out their own lines.
    int Left = B.width(), Right = -1;
    for (int X = T[3] + 2; X < T[5] - 1; ++X)
        for (int Y = R.RulerRect().top() + 2; Y < Bottom() - 2; ++Y)
            if (qGray(B.pixel(X, Y)) < 100) {
                Left = std::min(Left, X);
                Right = std::max(Right, X);
            }
    ASSERT_GE(Right, Left);
    EXPECT_NEAR((Left + Right) / 2.0, T[4], 2);

    TRichParaFormat Alone;
    Alone.resize(200, 30);
    Alone.PaintBuffer();
    EXPECT_EQ(Alone.Buffer().pixelColor(Alone.RulerRect().left() + 3, Alone.RulerRect().top() + 2),
              ToQColor(clGrayText));
    EXPECT_EQ(B.pixelColor(R.RulerRect().left() + 3, R.RulerRect().top() + 2), QColor(Qt::white));
}

TEST_F(RichParaFormatTest, MixedRightIndentsGreyTheMarkerAndADragWritesOneValue)
{
    Select(E, 0, 0);
    E.Paragraph().SetRightIndent(720);
    // Covers both paragraphs, with right indents of 720 and 0. The marker for the right indent
    // turns grey, while the first-line indents agree and theirs does not.
    Select(E, 0, 9);
    R.PaintBuffer();
    EXPECT_TRUE(R.Greyed(doRight));
    EXPECT_FALSE(R.Greyed(doFirst));
    const int X = R.PosRight();
    Drag(QPoint(X, Bottom() - 2), QPoint(X - 30, Bottom() - 2));
    Select(E, 0, 0);
    const int32_t First = E.Paragraph().RightIndent();
    // Thirty pixels to the left add 30 * 15 = 450 to the first paragraph's 720, about 1170. The
    // tolerance of 80 twips is a little over five pixels.
    EXPECT_NEAR(First, 720 + 30 * 15, 80);
    Select(E, 6, 0);
    EXPECT_EQ(E.Paragraph().RightIndent(), First);
}

TEST_F(RichParaFormatTest, TheHangingMarkerStopsHalfAnInchBeforeTheRightMarker)
{
    const int X = R.PosLeft();
    // The target lies beyond the right marker, so the limit of 48 pixels, half an inch, must stop
    // the drag. Sixty steps keep each move to a few pixels, so the marker gets within the 10
    // pixels the last check allows.
    Drag(QPoint(X, Bottom() - 2), QPoint(R.PosRight() + 5, Bottom() - 2), 60);
    EXPECT_LE(R.PosLeft(), R.PosRight() - 48);
    EXPECT_GT(R.PosLeft(), R.PosRight() - 48 - 10);
}

TEST_F(RichParaFormatTest, TabsDraggedOffTheStripOrOntoAnotherStopAreRemoved)
{
    const int L = R.TabRect().left();
    // A plain click on the empty strip makes a tab stop. These places are the ticks at 25 and 50
    // mm; 94 pixels times 15 give the 1410 twips expected below.
    for (int Place : {L + 94, L + 189}) {
        Mouse(QEvent::MouseButtonPress, QPoint(Place, StripY()));
        Mouse(QEvent::MouseButtonRelease, QPoint(Place, StripY()));
    }
    ASSERT_EQ(Tabs().size(), 2u);
    EXPECT_EQ(Tabs()[0].Pos, 1410);
    // the second onto the first
    Drag(QPoint(L + 189, StripY()), QPoint(L + 94, StripY()));
    ASSERT_EQ(Tabs().size(), 1u);
    // the last one below the strip
    Drag(QPoint(L + 94, StripY()), QPoint(L + 94, R.height() + 20));
    EXPECT_TRUE(Tabs().empty());
}

TEST_F(RichParaFormatTest, ARightClickWithTabstopRechtsMakesARightTabAtTheSnappedPlace)
{
    auto Old = TRichParaFormat::ExecPopup();
    // Stands in for running the menu, which would wait for a user, and triggers the wanted entry
    // directly.
    TRichParaFormat::ExecPopup() = [](QMenu* Menu, const QPoint&) {
        EXPECT_EQ(Menu->objectName(), "RichParaFormatTabPopup");
        for (QAction* A : Menu->actions())
            if (A->text() == "Tabstop &rechts")
                A->trigger();
    };
    const int L = R.TabRect().left();
    Mouse(QEvent::MouseButtonPress, QPoint(L + 40, StripY()), Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(L + 40, StripY()), Qt::RightButton);
    // Put back before the first ASSERT, which would leave the test early and pass the replacement
    // on to later tests.
    TRichParaFormat::ExecPopup() = Old;
    ASSERT_EQ(Tabs().size(), 1u);
    EXPECT_EQ(Tabs()[0].Justify, tjRight);
    // The click at 40 snaps to the tick at 38, and 38 * 15 = 570.
    EXPECT_EQ(Tabs()[0].Pos, 570); // the tick at 38 pixels
}
