// The picture-font text frame and the field dialog: typing is stored at once and drawn once
// after a pause, the dancing page's character count, the font buttons, and that discarding after
// changes on every page gives the field back byte for byte.
#include "document/QorDocument.h"
#include "properties/FeldGrafikTextDlg.h"

#include "ManualClock.h"
#include "TestSupport.h"
#include "text/GraphicFontSupport.h"

#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "fields/FeldGrafikText.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjGrafikText.h"
#include "properties/Frame_Rahmen3.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "properties/Frame_TextFormatierung.h"
#include "text/GraphicFonts.h"
#include "text/ui/DlgGraphicFonts.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace FeldGrafikTextDlgTest {

namespace {

// Two equal results mean that the field would be saved identically, whatever its other state is.
QByteArray Record(TFeldBasis* Feld)
{
    return WrittenBytes([Feld](TWriter& W) { Feld->_Write(&W); });
}

// Sets the number and then raises the change event by hand, once. The draw counts in the tests
// below rely on that single call.
void Confirm(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Sends one key click per character. For plain letters Qt's key code equals the upper-case
// character code, so 'c' and 'C' give the same key, and the text passed along keeps the case.
void Type(QWidget* W, const QString& Text)
{
    for (const QChar C : Text)
        QTest::sendKeyEvent(QTest::Click, W, Qt::Key(C.toUpper().unicode()), QString(C), Qt::NoModifier);
}

// Gives each test its own font folder with two fonts, a clock moved by hand and a field with the
// text "AB". The modal run is replaced by one that shows the form, runs Script and discards
// whatever is still open.
class GrafikTextDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    GrafikTextDlg()
    {
        ResetGraphicFonts(FDir.path());
        for (const char* Name : {"Eins", "Zwei"})
            GraphicFontSupport::WriteFontFile(FDir.path(), Name, *GraphicFontSupport::MakeFont(GraphicFontSupport::RedABlueB()));
        // Repeated now that both files exist. The discard test below needs two entries in the font
        // box to switch between.
        ResetGraphicFonts(FDir.path());
        // Set before any frame exists, so that the typing pause passes through Clock.Advance and
        // no test has to wait in real time.
        TFraObjGrafikText::TimerClock = &Clock;
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TFeldGrafikText(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        Feld->SetWidth(400);
        Feld->SetHeight(150);
        Feld->SetText("AB");
        OldRun = TFeldDlgBasis::RunModal;
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldGrafikText*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~GrafikTextDlg() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        // Put back in every case, also after tests that never replaced the font editor.
        TDlgGraphicFonts::RunModal = OldEditor;
        TDlgFeldGrafikText::FreeState();
        // The clock is a member of this fixture, so the static pointer must be cleared before the
        // member goes.
        TFraObjGrafikText::TimerClock = nullptr;
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
        ResetGraphicFonts();
    }

    // Declared first and therefore destroyed last: QTemporaryDir deletes the folder then, after
    // the destructor body has already pointed the fonts away from it.
    QTemporaryDir FDir;
    TManualClock Clock;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldGrafikText* Feld = nullptr;
    std::function<void(TDlgFeldGrafikText* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    // Copied while the fixture is being built, before a test can install its own editor.
    std::function<int32_t(TDlgGraphicFonts*)> OldEditor = TDlgGraphicFonts::RunModal;
};

TEST_F(GrafikTextDlg, PagesAndTheirMenu)
{
    const QStringList Captions = {"Eigenschaften des Grafiktextes", "Textformatierung", "Tanzende Zeichen",
                                  "Rahmen + Füllung", "Objektschatten", "Lage + Größe des Objektes", "Einrastpunkt"};
    const int32_t Help[] = {41, 62, 49, 88, 255, 2, 113};
    QString Title;
    Script = [&](TDlgFeldGrafikText* D) {
        Title = D->windowTitle();
        // Guards the index access below. A failure leaves just the lambda, and the dialog is then
        // closed as usual.
        ASSERT_EQ(D->PageControl1->PageCount(), Captions.size());
        for (int32_t i = 0; i < Captions.size(); ++i) {
            EXPECT_EQ(D->PageControl1->Pages(i)->Caption(), Captions[i]);
            EXPECT_EQ(D->PageControl1->Pages(i)->HelpContext, Help[i]);
        }
    };
    TDlgFeldGrafikText::Execute(TQorDocument::Current(), Feld, nullptr, 0);
    EXPECT_EQ(Title, "Eigenschaften des Grafiktextes:");
    QMenu Menu;
    Menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    TDlgFeldGrafikText::FillPagesMenu(&Menu);
    // The extra one is the entry added by hand above; the pages follow it in their own order.
    ASSERT_EQ(Menu.actions().size(), Captions.size() + 1);
    EXPECT_EQ(Menu.actions().last()->text(), Captions.last());
}

TEST_F(GrafikTextDlg, TypingIsStoredAtOnceAndDrawnOnceAfterAPause)
{
    TFraObjGrafikText Frame;
    int Drawn = 0;
    // Attached before SetInfos, so a draw request raised by mere loading would be counted as well.
    Frame.OnGrafikTextChanged = [&Drawn](QObject*) { ++Drawn; };
    Frame.SetInfos(Feld, nullptr);
    EXPECT_EQ(Frame.MText->Text(), "AB");
    EXPECT_EQ(Frame.CBGraphicFont->currentText(), Feld->GraphicFont()->Filename());
    // The field holds the size in tenths of the value shown.
    EXPECT_DOUBLE_EQ(Frame.FIFontSize->Value(), Feld->FontSize() / 10);
    // Puts the cursor behind "AB", so that the typed letters are appended.
    Frame.MText->moveCursor(QTextCursor::End);
    // The keys come 300 ms apart, 900 ms in all, and still nothing is drawn, because each key
    // starts the pause anew. After the last one 300 + 199 = 499 ms pass without a draw, and one
    // more millisecond completes the 500.
    for (const char* Key : {"C", "D", "E"}) {
        Type(Frame.MText, Key);
        Clock.Advance(300);
    }
    EXPECT_EQ(Feld->Text(), "ABCDE");
    EXPECT_EQ(Drawn, 0);
    Clock.Advance(199);
    EXPECT_EQ(Drawn, 0);
    Clock.Advance(1);
    EXPECT_EQ(Drawn, 1);
    // The pause ends once: without further typing no second draw follows.
    Clock.Advance(1000);
    EXPECT_EQ(Drawn, 1);

    // the height reaches the field in tenths of a millimetre
    Confirm(Frame.FIFontSize, 12.5);
    EXPECT_FLOAT_EQ(Feld->FontSize(), 125);
    // No clock step was needed here: a new size is drawn at once, and the pause applies to typing.
    EXPECT_EQ(Drawn, 2);
}

TEST_F(GrafikTextDlg, TheDancingPageCountsVisibleCharactersAtLeastFour)
{
    // Blanks and line breaks do not count. " A B\nC " has three visible characters and is raised
    // to four, as is the empty text; "AB CD\r\nEF" gives 2 + 2 + 2 = 6.
    const struct
    {
        const char* Text;
        int32_t Count;
    } Cases[] = {{" A B\nC ", 4}, {"", 4}, {"ABCDE", 5}, {"AB CD\r\nEF", 6}};
    std::vector<int32_t> Counts;
    Script = [&](TDlgFeldGrafikText* D) {
        for (const auto& C : Cases) {
            // The count is read straight after the text is set, without moving the clock, so it
            // must not wait for the typing pause.
            D->FraObjGrafikText->MText->SetText(C.Text);
            Counts.push_back(D->FraTanzendeZeichen->CharCount());
        }
    };
    TDlgFeldGrafikText::Execute(TQorDocument::Current(), Feld, nullptr, 0);
    // Checked first, so that the loop below cannot read past the cases and a script that stopped
    // early is noticed.
    ASSERT_EQ(Counts.size(), std::size(Cases));
    for (size_t i = 0; i < Counts.size(); ++i)
        EXPECT_EQ(Counts[i], Cases[i].Count) << Cases[i].Text;
}

TEST_F(GrafikTextDlg, TheFontButtons)
{
    TFraObjGrafikText Frame;
    int Drawn = 0;
    Frame.OnGrafikTextChanged = [&Drawn](QObject*) { ++Drawn; };
    Frame.SetInfos(Feld, nullptr);
    TGraphicFont* Before = Feld->GraphicFont();
    // Number of fonts offered before the editor is opened; a font given up in the editor must not
    // leave an entry behind.
    const int Listed = Frame.CBGraphicFont->count();

    // a new font that is not saved changes nothing
    TDlgGraphicFonts::RunModal = [](TDlgGraphicFonts*) { return mrDlgNo; };
    Frame.BtnNewFont->click();
    EXPECT_EQ(Frame.CBGraphicFont->count(), Listed);
    EXPECT_EQ(Feld->GraphicFont(), Before);
    EXPECT_EQ(Drawn, 0);

    // a saved edit of the field's font redraws the field
    TDlgGraphicFonts::RunModal = [](TDlgGraphicFonts* E) { return E->Save() ? mrDlgYes : mrDlgNo; };
    Frame.BtnEditFont->click();
    EXPECT_EQ(Drawn, 1);

    // a field without a font offers no editing
    Feld->SetGraphicFont(nullptr);
    // The frame is loaded again after the font was taken from the field, and the button state is
    // read after that. Loading without any field must work too and gives the same disabled button.
    Frame.SetInfos(Feld, nullptr);
    EXPECT_FALSE(Frame.BtnEditFont->isEnabled());
    Frame.SetInfos(nullptr, nullptr);
    EXPECT_FALSE(Frame.BtnEditFont->isEnabled());
}

TEST_F(GrafikTextDlg, DiscardAfterChangesOnEveryPageRestoresTheRecord)
{
    const QByteArray Before = Record(Feld);
    QByteArray During;
    Script = [&](TDlgFeldGrafikText* D) {
        D->PageControl1->SetActivePageIndex(0);
        TFraObjGrafikText* F = D->FraObjGrafikText;
        F->MText->moveCursor(QTextCursor::End);
        Type(F->MText, "C");
        // Switches to the other of the two fonts, whichever is selected: 0 becomes 1 and 1 becomes
        // 0.
        F->CBGraphicFont->setCurrentIndex(1 - F->CBGraphicFont->currentIndex());
        Confirm(F->FIFontSize, 30);
        Confirm(F->FILineSpace, 40);
        D->PageControl1->SetActivePageIndex(1);
        D->FraTextFormatierung->RBRichtGedreht()->click();
        Confirm(D->FraTextFormatierung->FIGedreht(), 30);
        D->PageControl1->SetActivePageIndex(2);
        Confirm(D->FraTanzendeZeichen->FIMaxRotate(), 20);
        D->PageControl1->SetActivePageIndex(3);
        Confirm(D->FraRahmenFuellung->FraRahmen()->EdDicke(), 2.5);
        D->PageControl1->SetActivePageIndex(4);
        D->FraSchatten->CBHarterSchatten->click();
        D->PageControl1->SetActivePageIndex(5);
        Confirm(D->FraLageGroesse->FIPosX, 30);
        Confirm(D->FraLageGroesse->FIDrehung, 45);
        D->PageControl1->SetActivePageIndex(6);
        D->FraEinrastpunkt->RBRechts->click();
        // Lets the typing pause run out, so the delayed draw is done before the record is taken
        // and the dialog is discarded.
        Clock.Advance(500);
        During = Record(Feld);
        EXPECT_TRUE(D->FraDlgButtons->BtnUebernehmen->isEnabled());
        D->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldGrafikText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    // Shows that the changes had arrived in the field; otherwise the equality below would prove
    // nothing.
    EXPECT_NE(During, Before);
    EXPECT_EQ(Record(Feld), Before);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

} // namespace

} // namespace FeldGrafikTextDlgTest
