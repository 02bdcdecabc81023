// The font frame and the font dialog on a fake font database.
#include "properties/DlgSchriften.h"
#include "properties/Frame_Schrift.h"

#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"

#include "FontDialogsSupport.h"
#include "TestSupport.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

#include <cmath>
#include "TestPictures.h"

namespace FontDialogsTest {

namespace {

// What the preview shows once its edit field is empty; the bold-only test clears the field and
// compares against this.
const QString DefaultPreview =
    QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.");

// Copies the entries in list order, so a single comparison with a QStringList checks texts, order
// and count together.
QStringList ItemTexts(const TMyComboBox* Box)
{
    QStringList out;
    for (int32_t i = 0; i < Box->Items().Count(); ++i)
        out.append(Box->Items().Strings(i));
    return out;
}

// Picks an entry as the user would.
void Choose(TMyComboBox* Box, const QString& Text)
{
    // ASSERT_GE leaves only this function: the calling test runs on after a missing entry, with
    // the failure recorded and nothing chosen.
    const int32_t index = Box->Items().IndexOf(Text);
    ASSERT_GE(index, 0) << Text.toStdString();
    Box->setCurrentIndex(index);
    // In Qt, setCurrentIndex does not emit activated, which is reserved for a user's choice, so
    // the signal has to be sent by hand for handlers connected to it.
    Q_EMIT Box->activated(index);
}

// Tells the red warning from the normal preview by counting clearly red pixels in a rendering of
// the widget.
int RedPixels(QWidget* W)
{
    const QImage img = W->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The bool adds 0 or 1. Pure red (255, 0, 0) counts; black does not, and neither does
            // a pale edge pixel such as (255, 128, 128), so the count stays below the real area of
            // the glyphs.
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

class FontDialogsTest : public ::testing::Test
{
protected:
    // The class set carries over between calls; start each test from the family's class.
    void SetUp() override
    {
        TGPFontInfo font(QStringLiteral("Arial"), 12, 0xFF000000);
        // Execute blocks until the dialog closes, so the script must be armed before it. The timer
        // lives only as long as t; dropping the return value would leave nobody to close the
        // dialog.
        auto t = WhenModal<TDlgSchriften>([](TDlgSchriften* D) {
            // Only checked boxes are clicked, since a click on an unchecked one would add its
            // class. The dialog is then cancelled, so the tests rely on the class set changing
            // with the click and not with OK.
            for (int32_t c = fcDontCare; c <= fcSymbol; ++c)
                if (D->ClassBox(TFontClass(c))->isChecked())
                    D->ClassBox(TFontClass(c))->click();
            D->BtnCancel()->click();
        });
        TDlgSchriften::Execute(QStringLiteral("x"), &font, QString());
    }

    // Built before SetUp runs and destroyed after the test body, so the dialog opened in SetUp
    // already sees the fake families.
    TFakeFontScope Fonts;
};

// Fettschrift offers bold alone while the font passed in is regular, so the dialog opens on a
// style it cannot confirm.
TEST_F(FontDialogsTest, BoldOnlyFamilyRefusesTheRegularStyle)
{
    TGPFontInfo font(QStringLiteral("Fettschrift"), 12, 0xFF000000);
    // The expectations inside the script count for nothing if it never runs; this flag turns a
    // dialog that did not appear into a failure.
    bool checked = false;
    auto t = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
        checked = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Schrift wählen"));
        // The radio button keeps showing the font's real style although it is disabled: checked
        // and unavailable at once is the state under test.
        EXPECT_TRUE(D->RBNormal()->isChecked());
        EXPECT_FALSE(D->RBNormal()->isEnabled());
        EXPECT_FALSE(D->RBKursiv()->isEnabled());
        EXPECT_TRUE(D->RBFett()->isEnabled());
        EXPECT_FALSE(D->RBFettKursiv()->isEnabled());
        // Style boxes use the index order of the fake's Styles array: 0 is regular and hidden
        // here, 1 is bold and shown.
        EXPECT_FALSE(D->StyleBox(0)->isVisible());
        EXPECT_TRUE(D->StyleBox(1)->isVisible());
        EXPECT_TRUE(D->WrongStyle());
        EXPECT_FALSE(D->BtnOK()->isEnabled());
        EXPECT_EQ(D->VorschauText(),
                  QStringLiteral("Der Schriftschnitt \"Normal\" ist bei dieser Schrift nicht verfügbar!\r\n"
                                 "Wählen Sie einen anderen Schriftschnitt aus."));
        // The warning has its own size of 10, independent of the font's 12.
        EXPECT_EQ(D->VorschauSize(), 10);
        EXPECT_GT(RedPixels(D->PBVorschau()), 20);
        SaveTestPicture(D->grab(), QStringLiteral("fonts22-dlgschriften-wrong"));

        // Choosing the one available style lifts the block: the sample text returns, no red is
        // left and OK can be pressed.
        D->RBFett()->click();
        EXPECT_FALSE(D->WrongStyle());
        EXPECT_TRUE(D->BtnOK()->isEnabled());
        EXPECT_EQ(D->VorschauText(), QStringLiteral("Mustertext"));
        EXPECT_EQ(D->VorschauStyle(), 1);
        EXPECT_EQ(RedPixels(D->PBVorschau()), 0);
        D->PEVorschau()->clear();
        EXPECT_EQ(D->VorschauText(), DefaultPreview);
        SaveTestPicture(D->grab(), QStringLiteral("fonts22-dlgschriften-bold"));
        D->BtnOK()->click();
    });
    EXPECT_TRUE(
        TDlgSchriften::Execute(QStringLiteral("Schrift wählen"), &font, QStringLiteral("Mustertext")));
    EXPECT_TRUE(checked);
    EXPECT_EQ(font.Style(), fsBold);
    EXPECT_EQ(font.Name(), QStringLiteral("Fettschrift"));
}

// Confirming replaces the whole style value, so underline and strike-out are lost even if the user
// touched no style button; cancelling leaves the font as it was.
TEST_F(FontDialogsTest, ConfirmWritesStyleColourSizeAndFamilyAndClearsTheLineStyles)
{
    struct Case
    {
        TFontStyles Start;
        bool Confirm;
        TFontStyles Expected;
    };
    // First case: italic, underline and strike-out go in, and only italic comes back. The last
    // case cancels and must keep its underline.
    const Case cases[] = {
        {fsItalic | fsUnderline | fsStrikeOut, true, fsItalic},
        {fsBold | fsItalic | fsUnderline, true, fsBold | fsItalic},
        {fsItalic | fsUnderline, false, fsItalic | fsUnderline},
    };
    for (const Case& c : cases) {
        TGPFontInfo font(QStringLiteral("Arial"), 12, 0xFF000000);
        font.SetStyle(c.Start);
        auto t = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
            // The same edits are made in the cancelled case, which shows that they stay inside the
            // dialog until OK.
            D->FIFontSize()->SetValue(24);
            D->CBFontColor()->SetGPColor(0xFF0000FF);
            D->SelectFamily(QStringLiteral("Times New Roman"));
            (c.Confirm ? D->BtnOK() : D->BtnCancel())->click();
        });
        EXPECT_EQ(TDlgSchriften::Execute(QStringLiteral("x"), &font, QString()), c.Confirm);
        EXPECT_EQ(font.Style(), c.Expected) << int(c.Start);
        EXPECT_EQ(font.Name(), c.Confirm ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
        EXPECT_EQ(font.Size(), c.Confirm ? 24.f : 12.f);
        EXPECT_EQ(font.Color(), c.Confirm ? 0xFF0000FFu : 0xFF000000u);
    }
}

TEST_F(FontDialogsTest, ClassBoxesFilterTheListAndAnEmptySetStartsAgainFromTheFamily)
{
    TGPFontInfo font(QStringLiteral("Times New Roman"), 12, 0xFF000000);
    auto t = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
        EXPECT_TRUE(D->ClassBox(fcRoman)->isChecked());
        EXPECT_FALSE(D->ClassBox(fcSwiss)->isChecked());
        EXPECT_EQ(ItemTexts(D->CBFontname()), QStringList{QStringLiteral("Times New Roman")});
        // Adding a class widens the list: Swiss contributes Arial and Fettschrift, Roman
        // contributes Times New Roman, and the result is in alphabetical order.
        D->ClassBox(fcSwiss)->click();
        EXPECT_EQ(ItemTexts(D->CBFontname()),
                  (QStringList{QStringLiteral("Arial"), QStringLiteral("Fettschrift"),
                               QStringLiteral("Times New Roman")}));
        D->BtnAllFamilies()->click();
        for (int32_t c = fcDontCare; c <= fcSymbol; ++c)
            EXPECT_TRUE(D->ClassBox(TFontClass(c))->isChecked()) << c;
        EXPECT_EQ(ItemTexts(D->CBFontname()).size(), 7);
        SaveTestPicture(D->grab(), QStringLiteral("fonts22-dlgschriften-all"));
        // All boxes are checked at this point, so one click each empties the set. The list then
        // does not go blank but falls back to the class of the current family, leaving Times New
        // Roman.
        for (int32_t c = fcDontCare; c <= fcSymbol; ++c)
            D->ClassBox(TFontClass(c))->click();
        EXPECT_EQ(ItemTexts(D->CBFontname()), QStringList{QStringLiteral("Times New Roman")});
        D->BtnCancel()->click();
    });
    EXPECT_FALSE(TDlgSchriften::Execute(QStringLiteral("x"), &font, QString()));

    TGPFontInfo mono(QStringLiteral("Courier New"), 12, 0xFF000000);
    // The first dialog was left with an emptied set, so this one takes its class from its own
    // font: Modern is checked for Courier New, and Roman is not carried over.
    auto t2 = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
        EXPECT_TRUE(D->ClassBox(fcModern)->isChecked());
        EXPECT_FALSE(D->ClassBox(fcRoman)->isChecked());
        EXPECT_EQ(ItemTexts(D->CBFontname()), QStringList{QStringLiteral("Courier New")});
        D->BtnCancel()->click();
    });
    TDlgSchriften::Execute(QStringLiteral("x"), &mono, QString());
}

// The formatted-text editor's attributes, recording what the dialog sets.
class TFakeAttributes : public TFormTextAttributesIntf
{
public:
    // The defaults stand for a selection with mixed attributes: empty name, NaN size, the colour
    // 0x00FFFFFF and both switches mixed. With these the dialog must not call a single setter.
    QString Name;
    double Size = NAN;
    ARGB Color = 0x00FFFFFF;
    TFormTextSwitch BoldState = ftsMixed;
    TFormTextSwitch ItalicState = ftsMixed;
    QStringList Calls;

    QString FontName() const override { return Name; }
    double FontSize() const override { return Size; }
    ARGB FontColor() const override { return Color; }
    TFormTextSwitch Bold() const override { return BoldState; }
    TFormTextSwitch Italic() const override { return ItalicState; }
    void BeginUpdate() override { Calls << QStringLiteral("begin"); }
    void EndUpdate() override { Calls << QStringLiteral("end"); }
    // The setters only log and leave the fields alone, so the getters keep answering with the
    // starting values. A test reads the outcome from Calls, which also fixes the order.
    void SetFontName(const QString& V) override { Calls << QStringLiteral("name ") + V; }
    void SetFontSize(double V) override { Calls << QStringLiteral("size %1").arg(V); }
    void SetFontColor(ARGB V) override { Calls << QStringLiteral("color %1").arg(V, 0, 16); }
    void SetBold(bool V) override { Calls << QStringLiteral("bold %1").arg(V); }
    void SetItalic(bool V) override { Calls << QStringLiteral("italic %1").arg(V); }
};

TEST_F(FontDialogsTest, FormattedTextAttributesChangeOnlyWhatIsNotMixed)
{
    {
        TFakeAttributes mixed;
        auto t = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
            EXPECT_TRUE(D->FIFontSize()->Text().isEmpty());
            // The bools add up as integers; 0 means that none of the four styles is selected,
            // because mixed bold and italic match no button.
            EXPECT_EQ(D->RBNormal()->isChecked() + D->RBFett()->isChecked() + D->RBKursiv()->isChecked() +
                          D->RBFettKursiv()->isChecked(),
                      0);
            // Having no style selected is not a wrong style, so OK stays available.
            EXPECT_TRUE(D->BtnOK()->isEnabled());
            D->BtnOK()->click();
        });
        EXPECT_TRUE(TDlgSchriften::Execute(QStringLiteral("x"), &mixed, QString()));
        // The update bracket is sent even when nothing lies between begin and end.
        EXPECT_EQ(mixed.Calls, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    }
    {
        TFakeAttributes set;
        set.Name = QStringLiteral("Arial");
        set.Size = 14;
        set.Color = 0xFF00FF00;
        set.BoldState = ftsOn;
        set.ItalicState = ftsOff;
        auto t = WhenModal<TDlgSchriften>([&](TDlgSchriften* D) {
            EXPECT_TRUE(D->RBFett()->isChecked());
            // One button covers both switches: bold was on and italic off, and the choice writes
            // bold 1 and italic 1.
            D->RBFettKursiv()->click();
            D->BtnOK()->click();
        });
        EXPECT_TRUE(TDlgSchriften::Execute(QStringLiteral("x"), &set, QString()));
        // Name, size and colour were not touched in the dialog and are written all the same: what
        // counts is that a value is known, not that it changed.
        EXPECT_EQ(set.Calls,
                  (QStringList{QStringLiteral("begin"), QStringLiteral("name Arial"),
                               QStringLiteral("size 14"), QStringLiteral("color ff00ff00"),
                               QStringLiteral("bold 1"), QStringLiteral("italic 1"), QStringLiteral("end")}));
    }
}

class FraSchriftTest : public ::testing::Test
{
protected:
    FraSchriftTest()
        : Defined(QStringLiteral("Arial"), 12, 0xFF000000),
          Parent(QStringLiteral("Times New Roman"), 18, 0xFF0000FF)
    {
        // Counts the frame's reports, so a test can prove that loading stays silent and that one
        // action reports once.
        Frame.OnChange = [this](QObject*) { ++Changes; };
    }

    // The order matters: the fake database must be in place before Frame is built, and Defined and
    // Parent, which the frame works on through pointers, must outlive it.
    TFakeFontScope Fonts;
    TFontInfo Defined;
    TFontInfo Parent;
    TFraSchrift Frame;
    int Changes = 0;
};

TEST_F(FraSchriftTest, LoadingShowsTheFontInUseAndWritesNothing)
{
    Defined.SetStyle(fsBold | fsUnderline);
    Frame.SetInfos(&Defined, &Parent, true, QStringLiteral("Text"), QStringLiteral("Titel"));
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Frame.RBFontParent()->isChecked());
    EXPECT_EQ(Frame.RBFontParent()->text(), QStringLiteral("wie Etikett"));
    EXPECT_FALSE(Frame.PnFontInfos()->Enabled());
    EXPECT_FALSE(Frame.BtnBereich()->isEnabled());
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(Frame.FIFontSize()->Value(), 18);
    // This is not the size in use: it is 20 with an 18 point font here, and also 20 after 24 has
    // been typed in a later test.
    EXPECT_EQ(Frame.AktFontInfo()->Size(), 20.f);

    // Besides showing the own font, this enables BtnBereich, which was disabled above; click() on
    // a disabled button does nothing.
    Frame.RBFontDefined()->click();
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Frame.AktUseParentFont());
    EXPECT_TRUE(Frame.PnFontInfos()->Enabled());
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Arial"));
    EXPECT_EQ(Frame.CBFontStyle()->Text(), QStringLiteral("Fett"));
    EXPECT_TRUE(Frame.CBUnderline()->isChecked());
    EXPECT_EQ(Defined.Style(), fsBold | fsUnderline);
    SaveTestPicture(Frame.grab(), QStringLiteral("fonts22-fraschrift"));

    // Copies the parent's name and size into Defined, so the own font starts from Times New Roman
    // at 18.
    Frame.BtnBereich()->click();
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Defined.Name(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(Defined.Size(), 18.f);
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Times New Roman"));
}

TEST_F(FraSchriftTest, AStyleChoiceClearsUnderlineAndStrikeOutAndTheirBoxes)
{
    Defined.SetStyle(fsUnderline | fsStrikeOut);
    Frame.SetInfos(&Defined, &Parent, false, QString(), QString());
    ASSERT_TRUE(Frame.CBUnderline()->isChecked());
    ASSERT_TRUE(Frame.CBStrikeOut()->isChecked());
    Choose(Frame.CBFontStyle(), QStringLiteral("Kursiv"));
    EXPECT_EQ(Defined.Style(), fsItalic);
    EXPECT_FALSE(Frame.CBUnderline()->isChecked());
    EXPECT_FALSE(Frame.CBStrikeOut()->isChecked());
    // One report for the whole choice: unchecking the two boxes must not be announced as changes
    // of their own.
    EXPECT_EQ(Changes, 1);

    // the boxes write their bit again
    Frame.CBUnderline()->click();
    EXPECT_EQ(Defined.Style(), fsItalic | fsUnderline);
    EXPECT_TRUE(Frame.AktFontInfo()->Underline());
    EXPECT_EQ(Changes, 2);
}

TEST_F(FraSchriftTest, AFamilyWithoutTheStyleTakesItsFirstStyle)
{
    struct Case
    {
        TFontStyles Start;
        const char* Family;
        TFontStyles Expected;
        const char* Entry;
    };
    // Bold italic becomes bold in Fettschrift, its only style, and bold becomes regular in Symbol.
    // Courier New has all four, so there the style survives.
    const Case cases[] = {
        {fsBold | fsItalic, "Fettschrift", fsBold, "Fett"},
        {fsItalic, "Fettschrift", fsBold, "Fett"},
        {fsBold, "Symbol", 0, "Standard"},
        {fsBold | fsItalic, "Courier New", fsBold | fsItalic, "Fett Kursiv"},
    };
    for (const Case& c : cases) {
        // Choosing a family writes into Defined, so each round has to restore name and style
        // first.
        Defined.SetName(QStringLiteral("Arial"));
        Defined.SetStyle(c.Start);
        Frame.SetInfos(&Defined, &Parent, false, QString(), QString());
        Choose(Frame.CBFontName(), QString::fromUtf8(c.Family));
        EXPECT_EQ(Defined.Name(), QString::fromUtf8(c.Family));
        EXPECT_EQ(Defined.Style(), c.Expected) << c.Family;
        EXPECT_EQ(Frame.CBFontStyle()->Text(), QString::fromUtf8(c.Entry));
        EXPECT_EQ(Frame.AktFontInfo()->Style(), c.Expected);
    }
}

TEST_F(FraSchriftTest, PreviewBackgroundFollowsTheColoursBrightness)
{
    struct Case
    {
        ARGB Color;
        QColor Background;
    };
    const QColor grey(0x80, 0x80, 0x80);
    // The grey pair pins the limit: 192 gets the grey background and 191 still the white one. Red
    // alone gives 77 and red with green 230, so green weighs about twice as much as red.
    const Case cases[] = {
        {0xFF000000, Qt::white}, {0xFFFF0000, Qt::white}, // brightness 77
        {0xFFFFFF00, grey},                               // 230
        {0xFFFFFFFF, grey},      {0xFFC0C0C0, grey},      // 192
        {0xFFBFBFBF, Qt::white},                          // 191
    };
    for (const Case& c : cases) {
        Defined.SetColor(c.Color);
        Frame.SetInfos(&Defined, &Parent, false, QString(), QString());
        const QImage img = Frame.PBVorschau()->grab().toImage();
        EXPECT_EQ(img.pixelColor(1, 1), c.Background) << std::hex << c.Color;
    }
}

TEST_F(FraSchriftTest, InheritedFontUpdatesLineStylesAndTypedSizes)
{
    TFontInfo newParent(QStringLiteral("Courier New"), 9, 0xFF000000);
    Frame.SetInfos(&Defined, &Parent, true, QString(), QString());
    // A new parent font is shown only while the frame inherits; the second call below, made after
    // switching to the own font, must leave Arial in place.
    Frame.UpdateParentFont(&newParent);
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Courier New"));
    EXPECT_EQ(Frame.FIFontSize()->Value(), 9);

    Frame.RBFontDefined()->click();
    Frame.UpdateParentFont(&Parent);
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Arial"));
    EXPECT_EQ(Changes, 1);

    Frame.UpdateLineStyles(false);
    EXPECT_FALSE(Frame.CBUnderline()->isEnabled());
    EXPECT_FALSE(Frame.CBStrikeOut()->isEnabled());
    Frame.UpdateLineStyles(true);
    EXPECT_TRUE(Frame.CBUnderline()->isEnabled());

    int inputs = 0;
    Frame.OnChangeInput = [&](QObject*) { ++inputs; };
    Frame.show();
    Frame.activateWindow();
    // Focus needs a shown and active window, so the test stops here if activation does not arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame));
    QWidget* edit = Frame.FIFontSize()->Edit();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Selects the existing 12 so that the typed digits replace it instead of being added to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("24"));
    // Typing is reported through OnChangeInput alone; Defined keeps 12 and OnChange stays quiet
    // until Return commits 24.
    EXPECT_GT(inputs, 0);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Defined.Size(), 12.f);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Defined.Size(), 24.f);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Frame.AktFontInfo()->Size(), 20.f);
}

TEST_F(FraSchriftTest, TheFontButtonShowsTheConfirmedFont)
{
    Defined.SetStyle(fsUnderline);
    Frame.SetInfos(&Defined, &Parent, false, QStringLiteral("Vorschau"), QStringLiteral("Titel"));
    auto t = WhenModal<TDlgSchriften>([](TDlgSchriften* D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Titel"));
        EXPECT_EQ(D->PEVorschau()->text(), QStringLiteral("Vorschau"));
        D->SelectFamily(QStringLiteral("Courier New"));
        D->RBFett()->click();
        D->BtnOK()->click();
    });
    // Returns only after the dialog has closed, which is why the script is armed first. Family,
    // style and the lost underline arrive as a single change.
    Frame.BtnSchrift()->Click();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Defined.Name(), QStringLiteral("Courier New"));
    EXPECT_EQ(Defined.Style(), fsBold);
    EXPECT_EQ(Frame.CBFontName()->Text(), QStringLiteral("Courier New"));
    EXPECT_EQ(Frame.CBFontStyle()->Text(), QStringLiteral("Fett"));
    EXPECT_FALSE(Frame.CBUnderline()->isChecked());

    // The first timer stopped itself before running its script, so it cannot interfere with this
    // second dialog.
    auto t2 = WhenModal<TDlgSchriften>([](TDlgSchriften* D) { D->BtnCancel()->click(); });
    Frame.BtnSchrift()->Click();
    EXPECT_EQ(Changes, 1);
}

} // namespace

namespace {

// Runs without the fake and therefore needs Liberation Sans installed; without it the test ends at
// the first assertion.
TEST(SystemFontDatabaseTest, AnswersFromTheInstalledFamilies)
{
    const TFontDatabase& db = FontDatabase();
    const QStringList families = db.Families();
    ASSERT_TRUE(families.contains(QStringLiteral("Liberation Sans")));
    // Strictly less, ignoring case, demands sorted names and also rules out duplicates, even those
    // differing only in capitals.
    for (qsizetype i = 1; i < families.size(); ++i)
        EXPECT_LT(families[i - 1].compare(families[i], Qt::CaseInsensitive), 0) << families[i].toStdString();
    // On Windows a leading @ marks the variant of a family for vertical text, which has no place
    // in the list.
    for (const QString& f : families)
        EXPECT_FALSE(f.startsWith(u'@'));
    for (int32_t style = 0; style < 4; ++style)
        EXPECT_TRUE(db.IsStyleAvailable(QStringLiteral("Liberation Sans"), style)) << style;
    EXPECT_EQ(db.FontClass(QStringLiteral("Keine solche Schrift")), fcDontCare);
    EXPECT_FALSE(db.IsStyleAvailable(QStringLiteral("Keine solche Schrift"), 0));

    TStringList all;
    FillFontList(&all, AllFontClasses, QString());
    // With all classes allowed nothing may be filtered out, including families whose class is
    // unknown.
    EXPECT_EQ(all.Count(), families.size());
}

} // namespace

} // namespace FontDialogsTest
