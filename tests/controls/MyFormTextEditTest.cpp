/*
 * Drives a form text editor with keys, mouse, menu and a manual clock, then checks the resulting
 * text, scroll bars, caret and picture. The fixture joins a host text, a clipboard on a fake
 * backend and the clock to one visible, focused control. The control edits a text of its own, and
 * the host text follows when the clock advances, or sooner when the control is hidden, given
 * another text or flushed. A test that changes the host text directly must therefore pass it to
 * SetFormText again. Most picture and mouse positions are given in edit units and converted with
 * MMToEditPixel.
 */
#include "controls/MyFormTextEdit.h"

#include "controls/CharListBox.h"
#include "foundation/widgets/ImageButtons.h"

#include "foundation/ExtClipbrd.h"
#include "platform/win/SystemCaret.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FontDatabase.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"

#include "properties/FontDialogsSupport.h"
#include "text/FormTextEditSupport.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace MyFormTextEditTest {

using namespace FormTextEditSupport;

namespace {

// The control gets plain pointers to the clock, the clipboard and the host text. It is declared
// last, so those outlive it.
class Edit : public TBoxFontFixture
{
protected:
    void SetUp() override
    {
        TBoxFontFixture::SetUp();
        Host = std::make_unique<TMyFormText>(QStringLiteral("Arial"), 10, false, false);
        MakeText(*Host, "ab");
        Control = std::make_unique<TMyFormTextEdit>(nullptr, &Clock);
        Control->SetClipboard(&Clip);
        Control->resize(400, 300);
        Control->SetEditSize(600, 300);
        Control->SetFormText(Host.get());
        Control->show();
        // Focus and caret tests need a window that is really on screen, so the set-up waits for it
        // before it activates the control and paints once.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Control.get()));
        Control->activateWindow();
        Control->setFocus();
        Control->repaint();
    }
    void TearDown() override
    {
        // The control must go before the base fixture is torn down; left to the member
        // destructors, it would go afterwards.
        Control.reset();
        TBoxFontFixture::TearDown();
    }
    // Compares only the start of the caption, so an entry may carry further text after its name.
    // Gives nullptr when nothing fits, and the callers use the result unchecked.
    QAction* Entry(const QString& Caption) const
    {
        for (QAction* a : Control->PopupMenu()->actions())
            if (a->text().startsWith(Caption))
                return a;
        return nullptr;
    }

    TManualClock Clock;
    FakeClipboardBackend Backend;
    TExtClipboard Clip{&Backend};
    std::unique_ptr<TMyFormText> Host;
    std::unique_ptr<TMyFormTextEdit> Control;
};

} // namespace

TEST_F(Edit, BitmapFollowsTheEditSizeAndGrowsWithItsText)
{
    EXPECT_EQ(Control->BmpWidth(), 361);
    EXPECT_EQ(Control->BmpHeight(), 171);
    EXPECT_EQ(Control->Picture().size(), QSize(361, 171));
    EXPECT_EQ(Control->HorzScrollBar().Range(), 361);
    EXPECT_EQ(Control->VertScrollBar().Range(), 171);

    // Half the former height is too small for the three lines inserted next, so painting has to
    // enlarge the edit area from 150 back to 300.
    Control->SetEditSize(600, 150);
    Control->InsertText("a\rb\rc");
    Control->repaint();
    Control->repaint();
    EXPECT_FLOAT_EQ(Control->EditHeight(), 300);
    EXPECT_EQ(Control->Picture().height(), 171);
    QTest::keyClick(Control.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Control.get(), Qt::Key_Delete);
    Control->repaint();
    EXPECT_EQ(Control->FormText()->AsString(), "\r\n");
    // The area grows with its text but does not shrink again: with a single empty paragraph left,
    // the height is still 300.
    EXPECT_FLOAT_EQ(Control->EditHeight(), 300);
}

TEST_F(Edit, ScrollBarsFollowTheBitmapAndTheCaret)
{
    // A small window against a large edit area, so that both scroll bars are needed.
    Control->resize(200, 120);
    MakeText(*Host, QString(40, u'x') + "\r" + QString(40, u'y') + "\rz\rz\rz\rz");
    Control->SetFormText(Host.get());
    Control->SetEditSize(3000, 900);
    Control->repaint();
    TMFTEScrollBar& h = Control->HorzScrollBar();
    TMFTEScrollBar& v = Control->VertScrollBar();
    ASSERT_TRUE(h.Shown());
    ASSERT_TRUE(v.Shown());
    const QRect client = Control->ClientRect();
    EXPECT_EQ(h.Range(), Control->BmpWidth());
    EXPECT_EQ(h.Bar()->pageStep(), client.width() + 1);
    // CalcRange is the furthest scroll position: the size of the bitmap less the part that is
    // visible.
    EXPECT_EQ(h.CalcRange(), Control->BmpWidth() - client.width());
    EXPECT_EQ(v.CalcRange(), Control->BmpHeight() - client.height());
    EXPECT_EQ(h.Bar()->singleStep(), 8);

    QTest::keyClick(Control.get(), Qt::Key_End, Qt::ControlModifier);
    // The caret position is counted in bitmap pixels, so the visible part runs from the scroll
    // position to that position plus the client size.
    const QPoint caret = Control->CaretPos()->CaretPos();
    EXPECT_GE(caret.x(), h.ScrollPos());
    EXPECT_LE(caret.x(), h.ScrollPos() + client.width());
    EXPECT_GE(caret.y(), v.ScrollPos());
    EXPECT_LE(caret.y(), v.ScrollPos() + client.height());
    QTest::keyClick(Control.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(h.ScrollPos(), 0);
    EXPECT_EQ(v.ScrollPos(), 0);
    // A position far beyond the end is cut to CalcRange.
    h.SetPosition(100000);
    EXPECT_EQ(h.Position(), h.CalcRange());
}

TEST_F(Edit, KeysEditTheTextAndReachTheHost)
{
    QTest::keyClick(Control.get(), Qt::Key_End);
    QTest::keyClicks(Control.get(), "cd");
    // Ctrl+Minus inserts the character U+00A6. Left then steps back over it and Backspace removes
    // the d, so abcd¦ becomes abc¦.
    QTest::keyClick(Control.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Control.get(), Qt::Key_Left);
    QTest::keyClick(Control.get(), Qt::Key_Backspace);
    EXPECT_EQ(Control->FormText()->AsString(), QStringLiteral("abc\u00A6\r\n"));
    EXPECT_EQ(Host->AsString(), "ab\r\n");
    // Typing reaches the host only after the clock has moved on. Up to here it still holds "ab",
    // while the control's own text has changed.
    Clock.Advance(500);
    EXPECT_EQ(Host->AsString(), QStringLiteral("abc\u00A6\r\n"));
    // Undo takes back the last step alone, the Backspace, and the d returns.
    QTest::keyClick(Control.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Control->FormText()->AsString(), QStringLiteral("abcd\u00A6\r\n"));
}

TEST_F(Edit, PendingTypingIsDeliveredBeforeTheTextGoes)
{
    TMyFormText other(QStringLiteral("Arial"), 10, false, false);
    MakeText(other, "zz");
    // Three ways to end the editing. The clock is never advanced in this test, so the host can get
    // the typed x only from these calls.
    const std::function<void()> ends[] = {
        [&] { Control->hide(); },
        [&] { Control->SetFormText(&other); },
        [&] { Control->FlushChange(); },
    };
    int changes = 0;
    Control->OnChange = [&](TMyFormTextEdit*) { ++changes; };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The pass before has left "xab" in the host, so each one starts again from "ab". The
        // caret begins at the start of the text, which puts the x in front.
        MakeText(*Host, "ab");
        Control->SetFormText(Host.get());
        Control->show();
        Control->setFocus();
        QTest::keyClicks(Control.get(), "x");
        ends[i]();
        EXPECT_EQ(Host->AsString(), "xab\r\n");
        // One notification for each delivery; handing over a text with nothing pending adds none.
        EXPECT_EQ(changes, i + 1);
    }
    // Another text starts without the steps of the last one.
    Control->SetFormText(&other);
    EXPECT_FALSE(Control->CaretPos()->CanUndo());
    QTest::keyClick(Control.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Control->FormText()->AsString(), "zz\r\n");
    // The enabled states are brought up to date here, so this has to come before an entry is
    // looked at.
    Control->PreparePopup();
    EXPECT_FALSE(Entry("Rückgängig")->isEnabled());
}

TEST_F(Edit, TabAndEnterStayInTheControl)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    Control->setParent(&dialog);
    layout->addWidget(Control.get());
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // A default button normally takes Return and would accept the dialog, so the editor must keep
    // the key to itself.
    ok->setDefault(true);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Control->setFocus();
    QTest::keyClick(Control.get(), Qt::Key_Tab);
    EXPECT_TRUE(Control->hasFocus());
    QTest::keyClick(Control.get(), Qt::Key_Return);
    QTest::keyClick(Control.get(), Qt::Key_Enter);
    QTest::keyClick(Control.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    // Tab leaves no character. Return and Enter each start a new paragraph, written as \r\n, and
    // Shift+Return adds only a line break, written as \r.
    EXPECT_EQ(Control->FormText()->AsString(), "\r\n\r\n\rab\r\n");
    // The dialog deletes its children when it goes out of scope, and the fixture owns the control
    // as well. Without this line it would be deleted twice.
    Control->setParent(nullptr);
}

TEST_F(Edit, MouseSelectsAndARightClickInsideKeepsTheSelection)
{
    const QPoint origin = Control->ClientRect().topLeft();
    auto at = [&](float X, float Y) { return origin + QPoint(MMToEditPixel(X), MMToEditPixel(Y)); };
    QTest::mousePress(Control.get(), Qt::LeftButton, Qt::NoModifier, at(10, 50));
    // Built by hand so that the event carries the left button as held down, which makes the move a
    // drag.
    QMouseEvent move(QEvent::MouseMove, at(60, 50), Control->mapToGlobal(at(60, 50)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Control.get(), &move);
    QTest::mouseRelease(Control.get(), Qt::LeftButton, Qt::NoModifier, at(60, 50));
    EXPECT_EQ(Control->SelText(), "a");

    QTest::mouseClick(Control.get(), Qt::RightButton, Qt::NoModifier, at(25, 50));
    // The right click may have opened the context menu. It has to be closed, or it would get the
    // mouse input meant for the editor.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_EQ(Control->SelText(), "a");
    // This point lies outside the selection and behind the text, so the click drops the selection
    // and sets the caret to the end, offset 2.
    QTest::mouseClick(Control.get(), Qt::RightButton, Qt::NoModifier, at(120, 50));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_EQ(Control->SelText(), "");
    EXPECT_EQ(Control->CaretPos()->Offset(), 2);
}

TEST_F(Edit, MenuEntriesFollowSelectionClipboardAndUndo)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Prepare;
        bool Undo, Cut, Paste;
    };
    // The cases share one control and build on each other in this order. The third moves the caret
    // to the end and so drops the selection made by the second; the w typed in the fourth is what
    // makes undo available.
    const Case cases[] = {
        {"nothing", [&] { Clip.Clear(); }, false, false, false},
        {"selection", [&] { QTest::keyClick(Control.get(), Qt::Key_A, Qt::ControlModifier); }, false, true, false},
        {"text on the clipboard",
         [&] {
             Clip.SetAsText("q");
             Control->CaretPos()->MoveTextEnd();
             Control->UpdateCaretPos(true, false);
         },
         false, false, true},
        {"own format only",
         [&] {
             Clip.Clear();
             const QByteArray record = Control->CaretPos()->SelRange()->WriteRange();
             // Puts only the editor's own format on the clipboard, with no plain text beside it.
             // Paste has to be enabled for that too.
             Clip.AddBuffer(CF_FORMTEXT(), record.constData(), int32_t(record.size()));
             QTest::keyClicks(Control.get(), "w");
         },
         true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Prepare();
        Control->PreparePopup();
        EXPECT_EQ(Entry("Rückgängig")->isEnabled(), c.Undo);
        EXPECT_EQ(Entry("Ausschneiden")->isEnabled(), c.Cut);
        EXPECT_EQ(Entry("Kopieren")->isEnabled(), c.Cut);
        EXPECT_EQ(Entry("Einfügen")->isEnabled(), c.Paste);
        EXPECT_TRUE(Entry("Löschen")->isEnabled());
        EXPECT_TRUE(Entry("Alles auswählen")->isEnabled());
    }
}

TEST_F(Edit, NoSourceShowsTheNoticeInRedBoldItalic)
{
    Control->SetNoSource(true);
    EXPECT_FALSE(Control->isEnabled());
    const QImage shot = Control->grab().toImage();
    int top = -1;
    // The break leaves only the inner loop; the test on top ends the outer one, so top keeps the
    // first row from above with a red pixel.
    for (int y = 0; y < shot.height() && top < 0; ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                top = y;
                break;
            }
        }
    // Rebuilds the font of the notice to get its line height. The text must begin at least two and
    // less than four lines from the top.
    QFont font = Control->font();
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(11);
    const int line = QFontMetrics(font).lineSpacing();
    ASSERT_GE(top, 0);
    EXPECT_GE(top, 2 * line);
    EXPECT_LT(top, 4 * line);
}

// A machine whose one font is a symbol font named "Wingdings".
class TWingdingsOnly : public TFontDatabase
{
public:
    QStringList Families() const override { return {QStringLiteral("Wingdings")}; }
    TFontClass FontClass(const QString& Name) const override
    {
        return Name == QStringLiteral("Wingdings") ? fcSymbol : fcDontCare;
    }
    bool IsStyleAvailable(const QString& Name, int32_t Style) const override
    {
        return Style == 0 && Name == QStringLiteral("Wingdings");
    }
};

TEST_F(Edit, SpecialCharacterDialogInsertsARunInItsFont)
{
    TWingdingsOnly Fonts;
    // The database is set for the whole program through a pointer to a local object, so it must be
    // reset at the end of the test before that object goes.
    SetFontDatabase(&Fonts);
    Control->CaretPos()->MoveTextEnd();
    // Has to be armed before Execute, which does not return until the modal dialog is closed.
    auto t = WhenModal<TDlgSonderzeichen>([&](TDlgSonderzeichen* D) {
        D->CharListBox1()->SetSelChar(0x41);
        D->BtnInsert()->click();
    });
    EXPECT_EQ(TDlgSonderzeichen::Execute(Control.get(), true), 1);
    // The symbol font's character 0x41 is stored as U+F041, that is 0xF000 + 0x41. It forms a run
    // of its own between the old text and an empty run.
    EXPECT_EQ(Runs(*Control->FormText()), QStringLiteral("T:ab/ T:\uF041/ T:/pe"));
    EXPECT_EQ(Control->FormText()->GetPara(0)->GetPart(1)->AktFontName(), "Wingdings");
    SetFontDatabase(nullptr);
}

TEST_F(Edit, PictureShowsTheSelectionAndTheRightMargin)
{
    MakeText(*Host, "ab »Name« cd");
    Control->SetFormText(Host.get());
    Select(*Control->CaretPos(), 0, 0, 0, 2);
    Control->repaint();
    const QImage& pic = Control->Picture();
    // The highlight over white: a quarter of powder blue.
    const QColor mark = pic.pixelColor(MMToEditPixel(50), MMToEditPixel(95));
    // Three quarters white and one quarter powder blue (176, 224, 230): for red 0.75 * 255 + 0.25
    // * 176 is about 235, and likewise 247 and 249. The tolerance of 3 covers rounding.
    EXPECT_NEAR(mark.red(), 235, 3);
    EXPECT_NEAR(mark.green(), 247, 3);
    EXPECT_NEAR(mark.blue(), 249, 3);
    // The edit area is 600 wide, so the grey margin line stands at its right edge, while the
    // middle at 300 stays white.
    const QColor margin = pic.pixelColor(MMToEditPixel(600), 10);
    EXPECT_EQ(margin, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(pic.pixelColor(MMToEditPixel(300), 10), QColor(Qt::white));
}

TEST_F(Edit, SystemCaretBelongsToTheFocusedControl)
{
    Control->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(CaretOwner(), Control.get());
    EXPECT_EQ(CaretRect().height(), MMToEditPixel(100));
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    other.setFocus();
    QApplication::processEvents();
    // The window system may refuse to activate the second window. The caret is expected to be gone
    // only if the control has really lost the focus.
    if (!Control->hasFocus()) {
        EXPECT_EQ(CaretOwner(), nullptr);
    }
}

} // namespace MyFormTextEditTest
