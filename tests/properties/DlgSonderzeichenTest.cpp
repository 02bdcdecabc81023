// The special character dialog on a fake font database, with doubles for the rich-text and the
// formatted-text editor.
#include "properties/DlgSonderzeichen.h"
#include "properties/DlgSchriften.h"

#include "controls/CharListBox.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/RykCtrl.h"

#include "FontDialogsSupport.h"
#include "TestSupport.h"

#include <QtWidgets/QGroupBox>
#include <gtest/gtest.h>
#include "TestPictures.h"
#include "HelpAsked.h"

namespace DlgSonderzeichenTest {

namespace {

// Copies the entries into a plain list, so that one comparison checks their number, order and
// spelling together.
QStringList ItemTexts(const TMyComboBox* Box)
{
    QStringList out;
    for (int32_t i = 0; i < Box->Items().Count(); ++i)
        out.append(Box->Items().Strings(i));
    return out;
}

// Picks an entry as a user does. In Qt setCurrentIndex does not send activated, which comes from a
// choice made by hand, so the signal is sent here after the index is set.
void Choose(TMyComboBox* Box, const QString& Text)
{
    const int32_t index = Box->Items().IndexOf(Text);
    // A fatal assertion leaves only this function. The calling lambda goes on with the old font,
    // and the test is still marked as failed.
    ASSERT_GE(index, 0) << Text.toStdString();
    Box->setCurrentIndex(index);
    Q_EMIT Box->activated(index);
}

class DlgSonderzeichenTest : public ::testing::Test
{
protected:
    // A member of the fixture, so the fake fonts are in place before a test body starts and go
    // away after it ends.
    TFakeFontScope Fonts;
};

TEST_F(DlgSonderzeichenTest, SymbolModeOpensOnASymbolFontWithTheClassesLocked)
{
    struct Case
    {
        const char* Start;
        // The font the dialog must show, which differs from Start when Start is no symbol font.
        const char* Shown;
        QStringList Listed;
    };
    const Case cases[] = {
        // no "Wingdings" installed: the machine's symbol font
        {"Arial", "Symbol", {QStringLiteral("Symbol")}},
        {"Symbol", "Symbol", {QStringLiteral("Symbol")}},
    };
    for (const Case& c : cases) {
        QString font = QString::fromUtf8(c.Start);
        QChar ch;
        // The handler is set up before Execute, which returns only when the dialog has been
        // closed. The lambda therefore has to end with a click that closes it.
        auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Symbol einfügen:"));
            EXPECT_EQ(D->Fontname(), QString::fromUtf8(c.Shown));
            EXPECT_EQ(D->CBFontname()->Text(), QString::fromUtf8(c.Shown));
            EXPECT_EQ(D->CharListBox1()->Fontname(), QString::fromUtf8(c.Shown));
            EXPECT_TRUE(D->CharListBox1()->SymbolFont());
            // Compares the whole bit mask, so a second class switched on besides the symbol class
            // would fail here too.
            EXPECT_EQ(D->FontFamilies(), FontClassBit(fcSymbol));
            EXPECT_FALSE(D->GBFontFamilies()->isEnabled());
            EXPECT_FALSE(D->BtnAllFamilies()->isEnabled());
            EXPECT_TRUE(D->CBFontname()->isEnabled());
            EXPECT_TRUE(D->ClassBox(fcSymbol)->isChecked());
            EXPECT_FALSE(D->ClassBox(fcSwiss)->isChecked());
            EXPECT_EQ(ItemTexts(D->CBFontname()), c.Listed);
            EXPECT_EQ(D->HelpContext(), 248);
            SaveTestPicture(D->grab(), QStringLiteral("fonts22-sonderzeichen-symbol"));
            D->BtnClose()->click();
        });
        // Leaving by the close button gives 2, and the caller's font stays as it was. In the first
        // case the dialog shows "Symbol" while font is still "Arial" afterwards.
        EXPECT_EQ(TDlgSonderzeichen::Execute(font, ch, true, true), 2);
        EXPECT_EQ(font, QString::fromUtf8(c.Start));
    }
}

// The result tells the caller what to take over: 1 is a character in the unchanged font, 6 a
// character together with a new font, 2 nothing at all. The question about the font comes up only
// when another font was picked and a character is being inserted.
TEST_F(DlgSonderzeichenTest, PlainEditResults)
{
    struct Case
    {
        bool CanFontChange;
        const char* Pick; // font chosen in the dialog, empty: none
        int32_t Answer;   // to the font question, 0: not asked
        bool Insert;
        int32_t Result;
        const char* Font;
    };
    // Picking "Times New Roman" and answering 7 still inserts the character, but font stays
    // "Arial" and the result is 1. Answering 6 writes the new name back and gives 6. Closing
    // without inserting asks nothing, even though a font was picked.
    const Case cases[] = {
        {false, "", 0, true, 1, "Arial"},
        {false, "", 0, false, 2, "Arial"},
        {true, "", 0, true, 1, "Arial"},
        {true, "Times New Roman", 7, true, 1, "Arial"},
        {true, "Times New Roman", 6, true, 6, "Times New Roman"},
        {true, "Times New Roman", 0, false, 2, "Arial"},
    };
    for (const Case& c : cases) {
        QString font = QStringLiteral("Arial");
        QChar ch = u'x';
        bool asked = false;
        auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Sonderzeichen einfügen:"));
            EXPECT_EQ(D->HelpContext(), 247);
            EXPECT_EQ(D->CBFontname()->isEnabled(), c.CanFontChange);
            EXPECT_EQ(D->GBFontFamilies()->isEnabled(), c.CanFontChange);
            EXPECT_EQ(D->BtnAllFamilies()->isEnabled(), c.CanFontChange);
            // The dialog starts with just the class of the current font switched on, here the one
            // of "Arial".
            EXPECT_EQ(D->FontFamilies(), FontClassBit(fcSwiss));
            if (*c.Pick) {
                // The font list follows the switched-on classes. Without this click "Times New
                // Roman" would not be listed and Choose would fail.
                D->ClassBox(fcRoman)->click();
                Choose(D->CBFontname(), QString::fromUtf8(c.Pick));
                EXPECT_EQ(D->CharListBox1()->Fontname(), QString::fromUtf8(c.Pick));
            }
            D->CharListBox1()->SetSelChar(169);
            (c.Insert ? D->BtnInsert() : D->BtnClose())->click();
        });
        // A second handler for the question that opens while the character dialog's Execute is
        // still running. In the cases with Answer 0 it must not run, and asked stays false.
        auto q = WhenModal<TExtDlgWindow>([&](TExtDlgWindow* W) {
            asked = true;
            EXPECT_EQ(W->FParent->Title, QStringLiteral("Schriftart geändert ..."));
            W->done(c.Answer);
        });
        EXPECT_EQ(TDlgSonderzeichen::Execute(font, ch, false, c.CanFontChange), c.Result)
            << c.Pick << c.Answer;
        EXPECT_EQ(asked, c.Answer != 0);
        EXPECT_EQ(font, QString::fromUtf8(c.Font));
        // With result 2 the character must be untouched, which is why ch starts as 'x' and not as
        // a null character.
        EXPECT_EQ(ch, c.Result == 2 ? QChar(u'x') : QChar(u'\u00A9'));
    }
}

TEST_F(DlgSonderzeichenTest, AllClassesLeaveOutFontsWithoutClassButTheCurrentOne)
{
    QString font = QStringLiteral("Ohneklasse");
    QChar ch;
    auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
        EXPECT_TRUE(D->ClassBox(fcDontCare)->isChecked());
        EXPECT_FALSE(D->ClassBox(fcSwiss)->isChecked());
        // With the current font's own class switched on, both fonts without a class are listed.
        EXPECT_EQ(ItemTexts(D->CBFontname()),
                  (QStringList{QStringLiteral("Ohneklasse"), QStringLiteral("Ohneklasse Zwei")}));
        D->BtnAllFamilies()->click();
        EXPECT_FALSE(D->ClassBox(fcDontCare)->isChecked());
        // The button switches on these six classes and switches fcDontCare off.
        for (TFontClass c : {fcRoman, fcSwiss, fcModern, fcScript, fcDecorative, fcSymbol})
            EXPECT_TRUE(D->ClassBox(c)->isChecked()) << c;
        // "Ohneklasse Zwei" drops out because its class is off now. "Ohneklasse" is in the same
        // class but stays, being the current font, and keeps its place in the alphabetical order.
        EXPECT_EQ(ItemTexts(D->CBFontname()),
                  (QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                               QStringLiteral("Fettschrift"), QStringLiteral("Ohneklasse"),
                               QStringLiteral("Symbol"), QStringLiteral("Times New Roman")}));
        SaveTestPicture(D->grab(), QStringLiteral("fonts22-sonderzeichen-all"));
        D->BtnClose()->click();
    });
    EXPECT_EQ(TDlgSonderzeichen::Execute(font, ch, false, true), 2);
}

TEST_F(DlgSonderzeichenTest, DoubleClickInsertsAndAPressBelowTheGridKeepsTheSelection)
{
    QString font = QStringLiteral("Arial");
    QChar ch;
    auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
        TCharListBox* grid = D->CharListBox1();
        grid->SetSelChar(65);
        // Four pixels above the lower edge there is no cell, so the press must leave 65 selected.
        // It has to come before the double click, which ends the dialog.
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(20, grid->height() - 4));
        EXPECT_EQ(grid->SelChar(), 65);
        // The double click alone both selects the cell and inserts it. Cell 128 is a code of the
        // Windows-1252 code page, where it is the euro sign, so the result is U+20AC and not
        // U+0080.
        QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(128).center());
    });
    EXPECT_EQ(TDlgSonderzeichen::Execute(font, ch, false, true), 1);
    EXPECT_EQ(ch, QChar(u'\u20AC'));
}

// Both setters write into one list, so a test sees their order as well as their arguments.
// SetSelFontName changes nothing else: SelFontName goes on returning Font.
class TFakeRichEdit : public TCharRichEditTarget
{
public:
    QString Font = QStringLiteral("Arial");
    QStringList Calls;
    QString SelFontName() const override { return Font; }
    void SetSelFontName(const QString& V) override { Calls << QStringLiteral("font ") + V; }
    void SetSelText(const QString& V) override { Calls << QStringLiteral("text ") + V; }
};

TEST_F(DlgSonderzeichenTest, RichEditGetsTheFontAndTheCharacterAsRtf)
{
    struct Case
    {
        int32_t Code;
        const char* Rtf;
    };
    // The code is written as two upper-case hex digits: 169 is 0xA9 and gives \'A9, 255 gives
    // \'FF. The space is escaped in the same way as \'20 and not written as a plain blank.
    const Case cases[] = {
        {169, "{\\rtf1{\\fonttbl}\\'A9}"},
        {32, "{\\rtf1{\\fonttbl}\\'20}"},
        {255, "{\\rtf1{\\fonttbl}\\'FF}"},
    };
    for (const Case& c : cases) {
        TFakeRichEdit edit;
        auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
            EXPECT_TRUE(D->CBFontname()->isEnabled());
            Choose(D->CBFontname(), QStringLiteral("Arial"));
            D->CharListBox1()->SetSelChar(c.Code);
            D->BtnInsert()->click();
        });
        EXPECT_EQ(TDlgSonderzeichen::Execute(&edit, false), 1);
        // The font has to be set before the text. It is set even though the chosen "Arial" is
        // already the font of the selection.
        EXPECT_EQ(edit.Calls, (QStringList{QStringLiteral("font Arial"),
                                           QStringLiteral("text ") + QString::fromUtf8(c.Rtf)}));
    }
    // Rejecting the dialog must not touch the editor, so not even the font call may appear in the
    // list.
    TFakeRichEdit cancelled;
    auto t = WhenModal<TDlgSonderzeichen>([](TDlgSonderzeichen* D) { D->reject(); });
    EXPECT_EQ(TDlgSonderzeichen::Execute(&cancelled, false), 2);
    EXPECT_TRUE(cancelled.Calls.isEmpty());
}

class TFakeFormText : public TCharFormTextTarget
{
public:
    QString Font;
    QString Inserted;
    QString InsertedFont;
    QString AktFontname() const override { return Font; }
    void InsertChar(QChar Ch, const QString& FontName) override
    {
        // Appends instead of assigning, so a character inserted twice would show up as a string of
        // length two.
        Inserted += Ch;
        InsertedFont = FontName;
    }
};

TEST_F(DlgSonderzeichenTest, FormattedTextGetsTheCharacterInItsFont)
{
    struct Case
    {
        const char* Font;
        bool Symbole;
        int32_t Code;
        char16_t Expected;
        const char* ExpectedFont;
    };
    // In text mode the code goes through the code page: 128 becomes U+20AC. In symbol mode 0xF000
    // is added: 0x41 becomes U+F041 and 0xE0 becomes U+F0E0. "Arial" is no symbol font, so the
    // last case inserts in "Symbol" instead.
    const Case cases[] = {
        {"Arial", false, 128, u'\u20AC', "Arial"},
        {"Symbol", true, 0x41, u'\uF041', "Symbol"},
        {"Arial", true, 0xE0, u'\uF0E0', "Symbol"},
    };
    for (const Case& c : cases) {
        TFakeFormText edit;
        edit.Font = QString::fromUtf8(c.Font);
        auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
            D->CharListBox1()->SetSelChar(c.Code);
            D->BtnInsert()->click();
        });
        EXPECT_EQ(TDlgSonderzeichen::Execute(&edit, c.Symbole), 1);
        EXPECT_EQ(edit.Inserted, QString(QChar(c.Expected)));
        EXPECT_EQ(edit.InsertedFont, QString::fromUtf8(c.ExpectedFont));
    }
}

// Families with their classes, as a machine's font list gives them.
class TListFontDatabase : public TFontDatabase
{
public:
    // The order counts: Families returns the names in just this order, and the choice of the first
    // symbol font depends on it.
    std::vector<std::pair<QString, TFontClass>> Faces;
    QStringList Families() const override
    {
        QStringList names;
        for (const auto& f : Faces)
            names.append(f.first);
        return names;
    }
    // Upper and lower case are ignored and the first match wins. An unknown name gives fcDontCare,
    // so a missing font looks like one without a class.
    TFontClass FontClass(const QString& Name) const override
    {
        for (const auto& f : Faces)
            if (f.first.compare(Name, Qt::CaseInsensitive) == 0)
                return f.second;
        return fcDontCare;
    }
    // Only style 0 exists, and only for a listed font that has a class.
    bool IsStyleAvailable(const QString& Name, int32_t Style) const override
    {
        return Style == 0 && FontClass(Name) != fcDontCare;
    }
};

TEST(SymbolDialogFont, TheGivenSymbolFontThenWingdingsThenTheMachinesFirst)
{
    using TFaces = std::vector<std::pair<QString, TFontClass>>;
    // "D050000L" stands before "Standard Symbols PS", which makes it the first symbol font of this
    // list.
    const TFaces Urw = {{"C059", fcRoman}, {"D050000L", fcSymbol}, {"DejaVu Sans", fcSwiss},
                        {"Standard Symbols PS", fcSymbol}};
    // "Wingdings" goes to the end, so when it is chosen this is due to its name and not to its
    // place.
    TFaces MitWingdings = Urw;
    MitWingdings.emplace_back("Wingdings", fcSymbol);
    const struct
    {
        TFaces Faces;
        const char* Given;
        const char* Expected;
    } cases[] = {
        {Urw, "Arial", "D050000L"},
        {Urw, "Standard Symbols PS", "Standard Symbols PS"},
        // a missing font of that name is no symbol font
        {Urw, "Wingdings", "D050000L"},
        {MitWingdings, "DejaVu Sans", "Wingdings"},
        {MitWingdings, "d050000l", "d050000l"},
        {{{"DejaVu Sans", fcSwiss}}, "Wingdings", ""},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        TListFontDatabase Db;
        Db.Faces = c.Faces;
        // A given symbol font comes back in the caller's spelling, as "d050000l" shows. Without a
        // symbol font in the list the result is an empty string.
        EXPECT_EQ(SymbolDialogFont(Db, QString::fromUtf8(c.Given)), QString::fromUtf8(c.Expected)) << c.Given;
    }
}

// Without a symbol font the symbol dialog shows the text font's characters, not empty symbol cells.
TEST(SymbolDialogFont, WithoutASymbolFontTheGridShowsTheTextFontsCharacters)
{
    TListFontDatabase Db;
    Db.Faces = {{"DejaVu Sans", fcSwiss}};
    // The database is a local of this test and is handed over by address. It is taken out again
    // below, before Db goes out of scope.
    SetFontDatabase(&Db);
    QString font = QStringLiteral("DejaVu Sans");
    QChar ch;
    auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
        // The title is still the one of symbol mode; what changes is the font and the way the grid
        // reads its codes.
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Symbol einfügen:"));
        EXPECT_EQ(D->Fontname(), QStringLiteral("DejaVu Sans"));
        EXPECT_FALSE(D->CharListBox1()->SymbolFont());
        EXPECT_EQ(ItemTexts(D->CBFontname()), QStringList{QStringLiteral("DejaVu Sans")});
        D->CharListBox1()->SetSelChar(0x41);
        D->BtnInsert()->click();
    });
    // 0x41 comes back as the plain letter A. With a symbol font in use the same cell would give
    // U+F041.
    EXPECT_EQ(TDlgSonderzeichen::Execute(font, ch, true, true), 1);
    SetFontDatabase(nullptr);
    EXPECT_EQ(ch, QChar(u'A'));
}

} // namespace

// The "Hilfe" of the character and the font dialog asks once for the dialog's topic.
TEST_F(DlgSonderzeichenTest, HilfeOfTheCharacterAndFontDialogsAsksOnce)
{
    std::vector<int32_t> asked;
    RecordHelpTopics(asked);
    TDlgSonderzeichen::Instance()->BtnHelp()->click();
    // Comparing with a list of one entry catches a missing call and a repeated one alike.
    EXPECT_EQ(asked, std::vector<int32_t>{TDlgSonderzeichen::Instance()->HelpContext()});
    asked.clear();
    TDlgSchriften::Instance()->ImgButton1()->click();
    EXPECT_EQ(asked, std::vector<int32_t>{HelpCtx::Schriften});
    // The list of topics is local to this test, so the help hook is emptied before it goes away.
    HelpSystem().OnHelp = nullptr;
}

} // namespace DlgSonderzeichenTest
