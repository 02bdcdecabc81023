// The topic edit window on a real browser view: mouse and keys go to the page's widgets as the
// user's would, the control's model follows.
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/FindReplaceDlg.h"
#include "viewer/TopicEditFrm.h"
#include "foundation/SafeSave.h"
#include "viewer/htmledit/HtmlListStuff.h"
#include "viewer/htmledit/HtmlEditOverlay.h"
#include "viewer/htmledit/HtmlEditSurface.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/SpellHighlights.h"
#include "viewer/htmledit/SpellLanguages.h"
#include "viewer/htmledit/Speller.h"
#include "platform/spell/Hunspell.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

// Gives each test its own window on a live browser view and drives it at two levels: mouse and key
// events go to the view's input widget, while pointers and selections are set on the model. What
// came of it is read from the model through Body and Source, and from the page through isolated
// scripts or a grabbed picture. The script helpers measure the laid-out page, so a test lets the
// page settle after SetTopic before it asks for a word's place.
class TopicEdit : public ::testing::Test
{
protected:
    // The order matters: the languages are loaded and emptied before the window exists, and the
    // window is on screen before a test measures anything, since positions come from a real
    // layout.
    void SetUp() override
    {
        // The spelling languages' files stay in the build tree.
        const QString spelling = QDir::currentPath() + QStringLiteral("/topic-edit-spelling/");
        QDir().mkpath(spelling);
        // Taken away before LoadLanguages, so words written by an earlier run cannot come back in.
        // The spelling test adds "Hauss" to the user's words and would find no mark for it the
        // next time.
        QFile::remove(spelling + QStringLiteral("UserDict-de-DE.udic"));
        TFrmTopicEdit::LoadLanguages(spelling);
        // The languages live for the process: words an earlier test added or kept are forgotten.
        SpellIgnors = TSpellIgnors();
        // The pointer is tested because the fixture also serves runs without a default language;
        // the other tests must get their window then too.
        if (DefaultSpellLanguage) {
            DefaultSpellLanguage->UserDict().clear();
            DefaultSpellLanguage->Reload();
        }
        Window = new TFrmTopicEdit;
        // TearDown deletes the window itself. If a close during a test deleted it as well, Window
        // would point to freed memory.
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Both questions are answered by the test, so no modal box can stop the run: yes to a
        // plain question, and No when asked whether to save.
        Window->Ask = [](const QString&) { return true; };
        Window->AskSave = [](const QString&) { return int(QMessageBox::No); };
        Window->resize(800, 600);
        Window->show();
        Edit()->SetTimeout(10);
    }
    void TearDown() override
    {
        // Comes before the delete because Edit() reaches the editor through Window, which no
        // longer exists afterwards.
        Edit()->SetModified(false);
        delete Window;
    }
    // Asks the window at each call and keeps no pointer of its own; valid from SetUp until Window
    // is deleted.
    TPelHTMLEdit* Edit() const { return Window->Editor(); }

    // Runs the event loop for the whole time given and does not end early. It serves where a test
    // has no condition to wait for; where there is one, WaitFor returns as soon as it holds.
    static void Settle(int Ms)
    {
        QElapsedTimer t;
        t.start();
        // With a time limit, processEvents returns once nothing is pending, so the loop keeps
        // calling it until the time is used up.
        while (t.elapsed() < Ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Lets events run until Done holds, for at most ten seconds.
    static bool WaitFor(const std::function<bool()>& Done)
    {
        QElapsedTimer t;
        t.start();
        // The condition is asked before the clock. One that already holds returns true without
        // running an event, and one that came true in the last round still counts even if the ten
        // seconds have just passed.
        while (!Done()) {
            if (t.elapsed() > 10000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }
    // The widget that takes the view's input.
    QWidget* Input() const
    {
        // Starts with the focus proxy, then lets a descendant that accepts focus and has no child
        // widgets replace it; with several of these the last one found wins. If there is neither,
        // the view itself takes the events. It is looked up at each call, so a replaced child
        // widget does no harm.
        QWidget* w = Edit()->focusProxy();
        for (QWidget* c : Edit()->findChildren<QWidget*>())
            if (c->focusPolicy() != Qt::NoFocus && !c->findChild<QWidget*>())
                w = c;
        return w ? w : Edit();
    }
    // The box of the first occurrence of a word, in the input widget's coordinates.
    QRect WordRect(const QString& Word)
    {
        // Walks the text nodes one by one, so a word split between two nodes, for example by a tag
        // inside it, is not found. The word is put unescaped between apostrophes and must contain
        // neither an apostrophe nor a backslash.
        const QString script = QStringLiteral(
            "(function(){var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),n;"
            "while((n=w.nextNode())){var i=n.data.indexOf('%1');if(i>=0){var r=document.createRange();"
            "r.setStart(n,i);r.setEnd(n,i+%2);var b=r.getBoundingClientRect();"
            "return JSON.stringify([b.left,b.top,b.width,b.height]);}}return '';})()")
                                   .arg(Word)
                                   .arg(Word.size());
        // The page hands its numbers over as JSON text. For a word that is not there it returns an
        // empty text, which parses to an empty list and gives a null rectangle below.
        const QVariantList p = QJsonDocument::fromJson(Edit()->RunIsolatedScriptWait(script).toString().toUtf8()).toVariant().toList();
        if (p.size() != 4)
            return {};
        // The page's coordinates are taken as the view's and moved to the input widget. Mapping
        // between the two widgets is a plain shift, so the size needs no mapping; fractions are
        // cut off.
        return QRect(Input()->mapFrom(Edit(), QPoint(int(p[0].toDouble()), int(p[1].toDouble()))),
                     QSize(int(p[2].toDouble()), int(p[3].toDouble())));
    }
    // The middle of the first occurrence of a word, in the input widget's coordinates.
    QPoint WordAt(const QString& Word)
    {
        // The same search as in WordRect, with the same limits on the word, but the page works out
        // the centre before anything is rounded to whole pixels.
        const QString script = QStringLiteral(
            "(function(){var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),n;"
            "while((n=w.nextNode())){var i=n.data.indexOf('%1');if(i>=0){var r=document.createRange();"
            "r.setStart(n,i);r.setEnd(n,i+%2);var b=r.getBoundingClientRect();"
            "return JSON.stringify([b.left+b.width/2,b.top+b.height/2]);}}return '';})()")
                                   .arg(Word)
                                   .arg(Word.size());
        const QVariantList p = QJsonDocument::fromJson(Edit()->RunIsolatedScriptWait(script).toString().toUtf8()).toVariant().toList();
        // A word that is not found gives a null point, which tests can check with isNull before
        // they click.
        if (p.size() != 2)
            return {};
        return Input()->mapFrom(Edit(), QPoint(int(p[0].toDouble()), int(p[1].toDouble())));
    }
    void Mouse(QEvent::Type Type, QPoint At)
    {
        // The buttons still held differ by event: at a release the left one is already up, so none
        // is reported, while at a press, a move or a double click it is down. The event may live
        // on the stack because sendEvent delivers it before it returns.
        QMouseEvent e(Type, At, Input()->mapToGlobal(At), Qt::LeftButton, Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Input(), &e);
    }
    void Click(QPoint At)
    {
        Mouse(QEvent::MouseButtonPress, At);
        Mouse(QEvent::MouseButtonRelease, At);
        // The page handles the click in its own time; the pause lets the new caret or selection
        // reach the model before the test goes on.
        Settle(200);
    }
    void DoubleClick(QPoint At)
    {
        // A complete click comes first, with its own pause, then press, double click and release
        // follow at the same point. The longer pause at the end leaves time for the word's
        // selection to arrive.
        Click(At);
        Mouse(QEvent::MouseButtonPress, At);
        Mouse(QEvent::MouseButtonDblClick, At);
        Mouse(QEvent::MouseButtonRelease, At);
        Settle(300);
    }
    // Sends press and release as a pair. Characters to be typed need their Text; commands such as
    // End, Tab or Ctrl+B go without one.
    void Key(int QtKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, const QString& Text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, QtKey, Modifiers, Text);
        QApplication::sendEvent(Input(), &press);
        QKeyEvent release(QEvent::KeyRelease, QtKey, Modifiers, Text);
        QApplication::sendEvent(Input(), &release);
    }
    void Type(const QString& Text)
    {
        // Letters get the key at their distance from A: 'n' becomes 'N', 13 after 'A', and so
        // Key_N. A space gets Key_Space and everything else Key_Period, while the real character
        // travels as the event's text. The sum fits the letters A to Z only, so typed texts should
        // keep to those, spaces and full stops. There is no pause afterwards: tests read the model
        // right after typing.
        for (const QChar c : Text)
            Key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c == u' ' ? Qt::Key_Space : Qt::Key_Period,
                Qt::NoModifier, QString(c));
    }
    // The model's markup, not the page's. It writes tag names in capitals, so expected texts say
    // <P> where the topic was given with <p>.
    QString Body() const { return Edit()->MarkupServices()->body()->innerHTML(); }

    // Owned by the fixture: made in SetUp and deleted in TearDown.
    TFrmTopicEdit* Window = nullptr;
};

} // namespace

TEST_F(TopicEdit, ClicksKeysAndBoldGoIntoTheSource)
{
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Ein Wort hier</p><p>Zwei</p></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    // Can be measured only once the page has laid out the text, hence the pause before it.
    const QPoint word = WordAt(QStringLiteral("Wort"));
    ASSERT_FALSE(word.isNull());
    Click(word);
    Type(QStringLiteral("X"));
    // The caret went into the clicked word.
    const QString body = Body();
    // The two bounds pin the X to the word without fixing the letter gap that the centre falls on.
    // In "<P>Ein Wort hier" the text "Ein " starts at 3, so the X must be at 8 or later, that is
    // behind the W; an X after the final t stands at 11, just before " hier".
    const qsizetype x = body.indexOf(u'X');
    EXPECT_GE(x, body.indexOf(QStringLiteral("Ein ")) + 5) << body.toStdString();
    EXPECT_LE(x, body.indexOf(QStringLiteral(" hier"))) << body.toStdString();
    QString without = body;
    // remove changes the string in place, so it works on a copy. With the X gone the text must be
    // exactly the old one: the click and the key changed nothing else.
    EXPECT_EQ(without.remove(u'X'), QStringLiteral("<P>Ein Wort hier</P><P>Zwei</P>"));

    // Typing at the end of the first paragraph, then Enter.
    const PMarkupElement first = Edit()->MarkupServices()->getElementsByTagName(QStringLiteral("P")).front();
    // BeforeEnd puts the pointer inside the paragraph, right before its end tag. MoveCaretToPtr
    // sets the caret on the model's side, and WriteSelection follows before the keys are sent, so
    // that the page whose widget receives them has the same caret.
    TMarkupPointer end(Edit()->MarkupServices());
    end.MoveAdjacentToElement(first, ELEM_ADJ_BeforeEnd);
    Edit()->MoveCaretToPtr(end, false);
    Window->Surface()->WriteSelection();
    Type(QStringLiteral(" Satz."));
    Key(Qt::Key_Return);
    Type(QStringLiteral("Neu"));
    // Compares only the end, because the X typed earlier stands somewhere inside "Wort". Enter at
    // the end of the first paragraph must open a new one between the two, not split or extend
    // either.
    EXPECT_TRUE(Body().endsWith(QStringLiteral(" hier Satz.</P><P>Neu</P><P>Zwei</P>"))) << Body().toStdString();

    // A double-clicked word made bold.
    DoubleClick(WordAt(QStringLiteral("Zwei")));
    Key(Qt::Key_B, Qt::ControlModifier);
    // In the model, bold is a FONT element with a style and not a B element; the saved file is
    // checked for the same form below.
    EXPECT_TRUE(Body().endsWith(QStringLiteral("<P><FONT style=\"font-weight: bold\">Zwei</FONT></P>"))) << Body().toStdString();
    const QString source = Edit()->Source();
    // Neither the edit aids' own markup nor the attribute that makes the page editable may get
    // into the source.
    EXPECT_FALSE(source.contains(QStringLiteral("qor-edit-aids")));
    EXPECT_FALSE(source.contains(QStringLiteral("contenteditable"), Qt::CaseInsensitive));
    EXPECT_TRUE(Edit()->Modified());
    // Saved as HTML: the FONT with its bold, and nothing of the display.
    const QString saved = QStringLiteral("topic-edit-saved.html");
    // The path is relative, so the file appears in the current directory until the test removes
    // it. A successful save also clears the modified flag, which was still set just before.
    ASSERT_TRUE(Window->SaveAs(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("<FONT style=\"font-weight: bold\">Zwei</FONT>"))) << written.toStdString();
    EXPECT_FALSE(Edit()->Modified());
    // QFile closes the file before it removes it, so no separate close is needed.
    file.remove();
    // The page shows the model.
    EXPECT_TRUE(Edit()->RunIsolatedScriptWait(QStringLiteral("document.body.innerHTML")).toString().contains(QStringLiteral("Neu")));
}

namespace {

// A failing disk: a read-only file system refuses every change, a full one every write, a folder
// without permission every new file.
class TBrokenTopicDisk : public TPosixFileOps
{
public:
    // The three fields hold errno values; 0 lets the call through to the real file system. Refuse
    // applies to all the overridden operations, NoWrite to Write alone and NoCreate to
    // OpenExclusive alone.
    int Refuse = 0;
    int NoWrite = 0;
    int NoCreate = 0;
    int OpenExclusive(const QString& Path, int& Fd) override
    {
        // Refuse goes before NoCreate when both are set. The error is returned without calling the
        // base class, so no file appears and Fd stays as it was.
        if (const int error = Refuse ? Refuse : NoCreate)
            return error;
        return TPosixFileOps::OpenExclusive(Path, Fd);
    }
    int Write(int Fd, const char* Data, size_t Size) override
    {
        // By the time a write is refused the temporary file already exists, so this case also
        // shows whether the save cleans up after itself.
        if (const int error = Refuse ? Refuse : NoWrite)
            return error;
        return TPosixFileOps::Write(Fd, Data, Size);
    }
    // Remove and the three operations after it look at Refuse alone. With NoWrite or NoCreate set
    // they still work, so a temporary file that could not be written can be deleted.
    int Remove(const QString& Path) override { return Refuse ? Refuse : TPosixFileOps::Remove(Path); }
    int Rename(const QString& From, const QString& To) override { return Refuse ? Refuse : TPosixFileOps::Rename(From, To); }
    int Link(const QString& From, const QString& To) override { return Refuse ? Refuse : TPosixFileOps::Link(From, To); }
    int Copy(const QString& From, const QString& To) override { return Refuse ? Refuse : TPosixFileOps::Copy(From, To); }
};

} // namespace

// A save that fails says which step failed and why, in German, and leaves the old file as it was.
TEST_F(TopicEdit, FailedSavesNameTheStepAndTheCause)
{
    // The X's are replaced by a unique ending, so parallel or repeated runs do not meet, and the
    // folder is deleted with its object when the test ends.
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/topic-edit-XXXXXX"));
    const QString path = folder.path() + QStringLiteral("/Thema.html");
    Window->SetTopic(QStringLiteral("<html><body><p>Alt</p></body></html>"), QStringLiteral("T"));
    ASSERT_TRUE(Window->SaveAs(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the first, successful save are the measure for each failing one after it.
    const QByteArray old = file.readAll();
    file.close();
    // The new text differs from the saved one, so a save that touched the file before failing
    // would show up in the comparison with the old bytes.
    Window->SetTopic(QStringLiteral("<html><body><p>Neu</p></body></html>"), QStringLiteral("T"));
    QStringList messages;
    // Takes the place of a message box: the texts are collected, and no modal window waits for a
    // user.
    Window->Inform = [&](const QString& Message) { messages << Message; };
    // The step named in the message depends on how far the save got. An error while the temporary
    // file is being created gives the first text, an error while writing into it the second; the
    // cause is put after the colon.
    const QString create = QStringLiteral("Die temporäre Datei kann nicht angelegt werden: ");
    const QString write = QStringLiteral("Die temporäre Datei kann nicht geschrieben werden: ");
    const struct
    {
        // Each row holds the name for the trace, the three switches of the disk, and the step and
        // cause the message must name. EROFS and EACCES strike at creation; ENOSPC and EIO let the
        // file be created and strike at the first write.
        const char* name;
        int refuse, noWrite, noCreate;
        QString step;
        int error;
    } cases[] = {
        {"read-only file system", EROFS, 0, 0, create, EROFS},
        {"full disk", 0, ENOSPC, 0, write, ENOSPC},
        {"no permission", 0, 0, EACCES, create, EACCES},
        {"a failing disk", 0, EIO, 0, write, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBrokenTopicDisk disk;
        disk.Refuse = c.refuse;
        disk.NoWrite = c.noWrite;
        disk.NoCreate = c.noCreate;
        // The window gets the address of a local object, so it must be set back to null before the
        // disk goes out of scope at the end of the round. The folder case after the loop then runs
        // on the real file system.
        Window->FileOps = &disk;
        messages.clear();
        EXPECT_FALSE(Window->SaveAs(path));
        Window->FileOps = nullptr;
        // Asserted, not just expected, because front() on an empty list is undefined. It also
        // shows that one failure is reported once.
        ASSERT_EQ(messages.size(), 1);
        // The arg call with several texts fills the places in one pass, so a percent sign in the
        // path is not taken for another place marker.
        EXPECT_EQ(messages.front(), QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n%2%3\n"
                                                   "Die bisherige Datei ist unverändert.")
                                        .arg(QDir::toNativeSeparators(path), c.step, FileErrorText(c.error)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
        // Nothing but the old file may be left. Hidden entries are listed too, so a temporary file
        // whose name starts with a dot would be noticed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Thema.html")});
    }
    // A folder where the text is to be saved.
    const QString inTheWay = folder.path() + QStringLiteral("/Ordner.html");
    // Here the failure is real: the temporary file can be created and written, but a file cannot
    // take the place of a directory, which the system reports as EISDIR. The message names the
    // replacing step and has no sentence about an unchanged old file.
    ASSERT_TRUE(QDir().mkdir(inTheWay));
    messages.clear();
    EXPECT_FALSE(Window->SaveAs(inTheWay));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\nDie Datei kann nicht ersetzt werden: %2")
                                    .arg(QDir::toNativeSeparators(inTheWay), FileErrorText(EISDIR)));
    // The folder must still be there; a failed save may not clear it out of the way.
    EXPECT_TRUE(QFileInfo(inTheWay).isDir());
}

// Typing at the end of a paragraph and of a list item, where the caret is put there and where End
// takes it there: a space typed last is kept for the word after it, and the text stays in its
// paragraph or item.
TEST_F(TopicEdit, TypingAtTheEndOfAParagraphOrItemKeepsItsSpaceAndItsPlace)
{
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Text.</p>"
                                    "<ul><li>Eins</li><li>Zwei</li></ul><p>Ende</p></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    TMarkupDocument* doc = Edit()->MarkupServices();
    // Both lists are read from the model at each use, since typing and Enter can change the
    // elements between two checks.
    const auto paras = [&] { return doc->getElementsByTagName(QStringLiteral("P")); };
    const auto items = [&] { return doc->getElementsByTagName(QStringLiteral("LI")); };
    // Reads the text the page shows, not the model's markup. Spaces that HTML would otherwise
    // collapse may be held as non-breaking ones; they are turned into plain spaces, so the
    // comparison looks at what is seen and not at how it is stored.
    const auto shown = [&](const char* Tag, int Index) {
        return Edit()
            ->RunIsolatedScriptWait(QStringLiteral("document.querySelectorAll('%1')[%2].innerText").arg(Tag).arg(Index))
            .toString()
            .replace(QChar(0xA0), u' ');
    };
    const auto caretAtEnd = [&](const PMarkupElement& E) {
        TMarkupPointer end(doc);
        end.MoveAdjacentToElement(E, ELEM_ADJ_BeforeEnd);
        Edit()->MoveCaretToPtr(end, false);
        Window->Surface()->WriteSelection();
    };
    caretAtEnd(paras()[0]);
    // The space comes first and is for a moment the last character of the paragraph, where HTML
    // would not show it. It has to survive until the N follows.
    Type(QStringLiteral(" Noch"));
    EXPECT_EQ(shown("p", 0), QStringLiteral("Text. Noch")) << Body().toStdString();
    // two spaces typed after the word: both show
    Type(QStringLiteral("  x"));
    EXPECT_EQ(shown("p", 0), QStringLiteral("Text. Noch  x")) << Body().toStdString();

    // End from within an item, then typing: the text joins the item's text, no paragraph opens
    // beside it
    TMarkupPointer start(doc);
    // The caret is put one character into the item, behind the E of "Eins", so that End really has
    // to move it to the end of the text.
    start.MoveAdjacentToElement(items()[0], ELEM_ADJ_AfterBegin);
    start.MoveUnit(MOVEUNIT_NEXTCHAR);
    Edit()->MoveCaretToPtr(start, false);
    Window->Surface()->WriteSelection();
    Key(Qt::Key_End);
    // End is carried out in the page; the pause gives the new caret position time to come back
    // before the text is typed.
    Settle(100);
    Type(QStringLiteral(" mehr"));
    // Still two items: the typed text opened none. It is asserted because the next lines index
    // into the list.
    ASSERT_EQ(items().size(), 2u) << Body().toStdString();
    EXPECT_EQ(shown("li", 0), QStringLiteral("Eins mehr")) << Body().toStdString();
    // An item may hold its text in a paragraph or directly, and both are accepted. Two paragraphs
    // would mean that the new text went beside the old one.
    EXPECT_LE(items()[0]->getElementsByTagName(QStringLiteral("P")).size(), 1u) << Body().toStdString();
    // and so at the start of the other item
    TMarkupPointer second(doc);
    // This caret stands right behind the item's start tag, before its text and before a paragraph
    // that may wrap it. The text typed there must join "Zwei" and keep its last space.
    second.MoveAdjacentToElement(items()[1], ELEM_ADJ_AfterBegin);
    Edit()->MoveCaretToPtr(second, false);
    Window->Surface()->WriteSelection();
    Type(QStringLiteral("Nr "));
    EXPECT_EQ(shown("li", 1), QStringLiteral("Nr Zwei")) << Body().toStdString();
    EXPECT_LE(items()[1]->getElementsByTagName(QStringLiteral("P")).size(), 1u) << Body().toStdString();
}

// "Schriftart ..." offers the installed fonts to choose from, not a name to type; the chosen one
// goes to the selected word.
TEST_F(TopicEdit, TheFontCommandOffersTheInstalledFonts)
{
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Ein Wort</p></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    // The command is looked up by its text in the top level menus only, not in submenus. If the
    // text changes, the assertion below fails before the null pointer is used.
    QAction* command = nullptr;
    for (QAction* menu : Window->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == QStringLiteral("Schriftart ..."))
                    command = a;
    ASSERT_NE(command, nullptr);
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    // Selects the word, since the chosen font is meant for the selection.
    DoubleClick(WordAt(QStringLiteral("Wort")));
    QStringList offered;
    bool editable = true;
    QString chosen;
    // trigger() does not return while the font dialog is open, so the answer has to come from
    // within. The timer is started beforehand and keeps firing in the dialog's own event loop,
    // every 20 ms, until the dialog is the active modal window and visible.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // Stopped before the dialog is accepted, so the handler cannot run a second time on the
        // same dialog.
        watch.stop();
        offered = d->comboBoxItems();
        editable = d->isComboBoxEditable();
        // value() gives an empty text instead of failing when nothing is offered: size 0 asks for
        // index -1. The assertion on chosen catches that case.
        chosen = offered.value(offered.size() - 1);
        d->setTextValue(chosen);
        d->accept();
    });
    watch.start();
    command->trigger();
    // Needed when no dialog came up and the timer is still running. The starting values then make
    // the test fail: offered is empty and editable is true.
    watch.stop();
    EXPECT_EQ(offered, installed);
    EXPECT_FALSE(editable);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(Body().contains(chosen)) << Body().toStdString();
}

// A topic whose banner stays put in the viewer shows its first line below the banner while it is
// edited; the source keeps the regions as written.
TEST_F(TopicEdit, TheBannerCoversNoLineOfTheTopicBeingEdited)
{
    // Both regions are absolute and have no top, so neither takes up room in the flow and both
    // would start at the same height, the banner over the first line. This is the overlap that the
    // editing view has to resolve.
    Window->SetTopic(QStringLiteral("<html><head><title>T</title><style>#banner, #main { position: absolute; left: 0; }"
                                    "#banner { padding: 8px; }</style></head><body><div id=\"banner\"><h1>Titel</h1></div>"
                                    "<div id=\"main\"><p>Erste Zeile</p><p>Zweite</p></div></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    const QString measure = QStringLiteral(
        "(function(){var b=document.getElementById('banner').getBoundingClientRect();"
        "var p=document.querySelector('#main p').getBoundingClientRect();return JSON.stringify([b.bottom,p.top]);})()");
    // Compares the banner's lower edge with the first paragraph's upper edge as laid out; touching
    // is allowed. The source check after it shows that the positions were changed for display
    // only.
    const QVariantList at = QJsonDocument::fromJson(Edit()->RunIsolatedScriptWait(measure).toString().toUtf8()).toVariant().toList();
    ASSERT_EQ(at.size(), 2);
    EXPECT_LE(at[0].toDouble(), at[1].toDouble());
    EXPECT_TRUE(Edit()->Source().contains(QStringLiteral("position: absolute"))) << Edit()->Source().toStdString();
}

// The topic asks the browser to go to an empty page at once, which would throw away the text being
// edited. The same document then serves to check the drawn aids, the layout questions and the
// selection of a picture.
TEST_F(TopicEdit, AidsAreDrawnAndARefreshLeavesTheDocument)
{
    Window->SetTopic(QStringLiteral("<html><head><meta http-equiv=refresh content=\"0;url=about:blank\"></head><body>"
                                    "<p>a</p><table><tr><td>zelle</td></tr></table><p><a name=t id=t></a>ziel</p></body></html>"),
                     QStringLiteral("T"));
    // Long enough for a refresh with zero delay to have happened; the cell's text must still be in
    // the page afterwards.
    Settle(800);
    EXPECT_TRUE(Edit()->RunIsolatedScriptWait(QStringLiteral("document.body.innerHTML")).toString().contains(QStringLiteral("zelle")));
    const QVariantList table = QJsonDocument::fromJson(
        Edit()->RunIsolatedScriptWait(QStringLiteral("JSON.stringify((function(){var b=document.querySelector('table')"
                                                 ".getBoundingClientRect();return [b.left,b.top,b.right,b.bottom];})())"))
            .toString()
            .toUtf8()).toVariant().toList();
    ASSERT_EQ(table.size(), 4);
    const QImage grab = Edit()->grab().toImage();
    // Setting this variable keeps the picture in the current directory, to look at when a colour
    // count fails.
    if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
        grab.save(QStringLiteral("topic-edit-aids.png"));
    const auto dark = [&](int X, int Y) { return qGray(grab.pixel(X, Y)) < 80; };
    // The table has no border of its own, so dark pixels along its upper edge come from the aid.
    // Two neighbouring rows are tested because the edge may be rounded either way, and a column
    // counts once even if both are dark. More than three are asked for, not an unbroken line.
    int darkOnOutline = 0;
    const int top = int(table[1].toDouble()) - 1;
    for (int x = int(table[0].toDouble()); x < int(table[2].toDouble()); ++x)
        darkOnOutline += dark(x, top) || dark(x, top + 1);
    EXPECT_GT(darkOnOutline, 3);
    // The flag before the target is red.
    const QPoint flag = WordAt(QStringLiteral("ziel")) - QPoint(30, 0);
    int red = 0;
    for (int x = std::max(0, flag.x() - 15); x < flag.x() + 30; ++x)
        for (int y = flag.y() - 6; y < flag.y() + 6; ++y) {
            // The point is in the input widget's coordinates but the picture was taken of the
            // whole view, so it is mapped back first.
            const QColor c = grab.pixelColor(Input()->mapTo(Edit(), QPoint(x, y)));
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 3);

    // The page answers the model's layout questions.
    TMarkupDocument* doc = Edit()->MarkupServices();
    const PMarkupElement cell = doc->getElementsByTagName(QStringLiteral("TD")).front();
    // The lines drawn as aids must not come back as a border when the model asks for the cell's
    // style.
    EXPECT_EQ(Window->Surface()->ComputedStyle(cell, QStringLiteral("border-style")), QStringLiteral("none"));
    // GetElementAtPoint takes screen coordinates, so the point goes from the input widget to the
    // view and from there to the screen. GetDisplayPointerPos answers on the same scale, which is
    // why its height can be compared with this point below.
    const QPoint inCell = Edit()->mapToGlobal(Input()->mapTo(Edit(), WordAt(QStringLiteral("zelle"))));
    EXPECT_EQ(Edit()->GetElementAtPoint(inCell.x(), inCell.y()), cell);
    TMarkupPointer at(doc);
    at.MoveAdjacentToElement(cell, ELEM_ADJ_AfterBegin);
    QPoint pos;
    int lineHeight = 0;
    ASSERT_TRUE(Edit()->GetDisplayPointerPos(at, pos, lineHeight));
    EXPECT_GT(lineHeight, 5);
    EXPECT_LE(std::abs(pos.y() - inCell.y()), lineHeight);

    // A click on a picture selects it; Delete takes it out.
    ASSERT_TRUE(Edit()->RunIsolatedScriptWait(QStringLiteral("document.body.innerHTML")).toString().contains(QStringLiteral("zelle")));
    // The insertion runs inside RunCommand, and the page is asked for the new picture's place
    // afterwards. Width and height are given in the tag, so the box has a size even without a
    // picture file.
    Edit()->RunCommand([&] {
        TMarkupPointer p(doc);
        p.MoveAdjacentToElement(cell, ELEM_ADJ_BeforeEnd);
        doc->InsertHtml(QStringLiteral("<img id=pic width=40 height=30 src=\"image:none.png\">"), p);
    });
    Settle(300);
    const QVariantList pic = QJsonDocument::fromJson(
        Edit()->RunIsolatedScriptWait(QStringLiteral("JSON.stringify((function(){var b=document.getElementById('pic')"
                                                 ".getBoundingClientRect();return [b.left+b.width/2,b.top+b.height/2];})())"))
            .toString()
            .toUtf8()).toVariant().toList();
    ASSERT_EQ(pic.size(), 2);
    Click(Input()->mapFrom(Edit(), QPoint(int(pic[0].toDouble()), int(pic[1].toDouble()))));
    // A selected object has the type "Control", unlike a text selection; Delete must then remove
    // the object as a whole.
    EXPECT_EQ(doc->selection().type(), QStringLiteral("Control"));
    Key(Qt::Key_Delete);
    EXPECT_FALSE(Edit()->Source().contains(QStringLiteral("pic")));
}

TEST_F(TopicEdit, HandlesResizeAPictureWhileHeadCursorAndScriptsFollowTheControl)
{
    Window->SetTopic(QStringLiteral("<html><head><style>.k { color: #0000ff }</style></head><body><p class=k>farbig</p>"
                                    "<p><img width=40 height=30 src=\"image:none.png\"></p><p>ende</p></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    // Page scripts are off; the bridge's world still answers.
    EXPECT_FALSE(Edit()->PageScripts());
    // The page's own world gives no valid result while page scripts are off. The isolated world
    // used by the other checks is not affected.
    EXPECT_FALSE(Edit()->RunPageScriptWait(QStringLiteral("1 + 1")).isValid());
    // Returns the value the browser works out after all rules, so it shows whether a change really
    // reached the display. The selector stands between apostrophes and may not contain one.
    const auto pageStyle = [&](const QString& Selector, const QString& Property) {
        return Edit()->RunIsolatedScriptWait(QStringLiteral("getComputedStyle(document.querySelector('%1')).%2").arg(Selector, Property)).toString();
    };
    EXPECT_EQ(pageStyle(QStringLiteral("p.k"), QStringLiteral("color")), QStringLiteral("rgb(0, 0, 255)"));
    // A command that changes the head's sheet reaches the page.
    Edit()->RunCommand([&] { Edit()->GetRuleStyle(QStringLiteral(".k"), QStringLiteral("color: #ff0000")); });
    EXPECT_EQ(pageStyle(QStringLiteral("p.k"), QStringLiteral("color")), QStringLiteral("rgb(255, 0, 0)"));
    EXPECT_FALSE(Edit()->Source().contains(QStringLiteral("qor-edit-aids")));

    // The control's cursor overrides the page's while it is not the arrow.
    Edit()->SetCursor(Qt::WaitCursor);
    EXPECT_TRUE(Edit()->CursorOverride());
    EXPECT_EQ(pageStyle(QStringLiteral("p"), QStringLiteral("cursor")), QStringLiteral("wait"));
    Edit()->SetCursor(Qt::ArrowCursor);
    EXPECT_FALSE(Edit()->CursorOverride());
    // Back at the arrow no cursor rule may be left behind: "auto" is the value a page has without
    // one.
    EXPECT_EQ(pageStyle(QStringLiteral("p"), QStringLiteral("cursor")), QStringLiteral("auto"));

    // A click selects the picture; its bottom right handle drags it 20 wider and 10 higher.
    THtmlEditSurface* surface = Window->Surface();
    // The overlay's rectangles depend on the page's layout, so this wait comes before they are
    // read, and again after the picture was resized or set back.
    ASSERT_TRUE(surface->WaitForLayout());
    TMarkupDocument* doc = Edit()->MarkupServices();
    const PMarkupElement img = doc->getElementsByTagName(QStringLiteral("IMG")).front();
    const QRect shown = surface->Overlay()->RectOf(img);
    ASSERT_EQ(shown.size(), QSize(40, 30));
    Click(Input()->mapFrom(Edit(), shown.center()));
    ASSERT_EQ(surface->Overlay()->Selected(), img);
    int starts = 0, ends = 0;
    bool allow = true;
    // Despite its name this is called for a picture too. The handler decides through Allowed
    // whether the resize may go on, and the counters show which calls were made.
    Edit()->OnTableResizeStart = [&](TPelHTMLEdit*, const PMarkupElement&, bool& Allowed) {
        ++starts;
        Allowed = allow;
    };
    Edit()->OnTableResizeEnd = [&](TPelHTMLEdit*, const PMarkupElement&) { ++ends; };
    // From and By are in the view's coordinates and each point is mapped for the input widget. The
    // move is sent in two parts, halfway and then the full distance, so the drag has a step
    // between press and target.
    const auto drag = [&](QPoint From, QPoint By) {
        Mouse(QEvent::MouseButtonPress, Input()->mapFrom(Edit(), From));
        Mouse(QEvent::MouseMove, Input()->mapFrom(Edit(), From + By / 2));
        Mouse(QEvent::MouseMove, Input()->mapFrom(Edit(), From + By));
        Mouse(QEvent::MouseButtonRelease, Input()->mapFrom(Edit(), From + By));
        Settle(200);
    };
    const QPoint corner = THtmlEditOverlay::HandleRect(shown, 4).center();
    drag(corner, QPoint(20, 10));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // The 40 by 30 picture dragged by (20, 10) must be 60 by 40. The result stands in the width
    // and height attributes, and the overlay's rectangle must agree with them.
    EXPECT_EQ(img->getAttribute(QStringLiteral("width")), QStringLiteral("60"));
    EXPECT_EQ(img->getAttribute(QStringLiteral("height")), QStringLiteral("40"));
    ASSERT_TRUE(surface->WaitForLayout());
    EXPECT_EQ(surface->Overlay()->RectOf(img).size(), QSize(60, 40));
    // Refused at the start: the size stays.
    allow = false;
    drag(THtmlEditOverlay::HandleRect(surface->Overlay()->RectOf(img), 3).center(), QPoint(-30, 0));
    // The second drag asked for permission, so starts goes to 2; it was refused, so there is no
    // end call and the width stays at 60.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(img->getAttribute(QStringLiteral("width")), QStringLiteral("60"));
    // A single step back goes from 60 to 40. The whole drag therefore counts as one step, and the
    // refused one left none of its own.
    Edit()->Undo();
    // The picture is looked up again instead of using img, because undoing may put new elements in
    // place of the old ones.
    EXPECT_EQ(doc->getElementsByTagName(QStringLiteral("IMG")).front()->getAttribute(QStringLiteral("width")), QStringLiteral("40"));

    // Dragged by its middle, the picture moves into the word it is dropped on.
    ASSERT_TRUE(surface->WaitForLayout());
    const PMarkupElement again = doc->getElementsByTagName(QStringLiteral("IMG")).front();
    const QPoint middle = surface->Overlay()->RectOf(again).center();
    Click(Input()->mapFrom(Edit(), middle));
    ASSERT_EQ(surface->Overlay()->Selected(), again);
    const QPoint word = Input()->mapTo(Edit(), WordAt(QStringLiteral("ende")));
    // The distance is the target minus the start, so the drop lands exactly on the middle of
    // "ende".
    drag(middle, word - middle);
    const auto paras = doc->getElementsByTagName(QStringLiteral("P"));
    // The list is read after the drop. Index 1 is the paragraph the picture came from and index 2
    // the one with "ende"; checking both tells a move from a copy.
    ASSERT_EQ(paras.size(), 3u);
    EXPECT_TRUE(paras[2]->innerHTML().contains(QStringLiteral("<IMG"))) << Edit()->Source().toStdString();
    EXPECT_FALSE(paras[1]->innerHTML().contains(QStringLiteral("<IMG"))) << Edit()->Source().toStdString();
}

TEST_F(TopicEdit, AFormatTemplateFromAParagraphCentresASecondAndReachesTheCssFile)
{
    // The style information is shared by the whole process and outlives the window, so the test
    // starts from an empty one and empties it again before it finishes.
    CssInfo->Clear();
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>erster Absatz</p><p>zweiter Absatz</p>"
                                    "</body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    const auto pageStyle = [&](int Para, const QString& Property) {
        return Edit()->RunIsolatedScriptWait(
                         QStringLiteral("getComputedStyle(document.body.getElementsByTagName('P')[%1]).%2").arg(Para).arg(Property))
            .toString();
    };
    TMarkupDocument* doc = Edit()->MarkupServices();
    // Sets a caret without a selection; the alignment and the template then apply to the paragraph
    // that holds it.
    const auto caretIn = [&](int Para) {
        TMarkupPointer p(doc);
        p.MoveAdjacentToElement(doc->getElementsByTagName(QStringLiteral("P"))[size_t(Para)], ELEM_ADJ_AfterBegin);
        Edit()->MoveCaretToPtr(p, false);
        Window->Surface()->WriteSelection();
    };
    caretIn(0);
    Window->SetAlignment(CssStuff::taCenter);
    EXPECT_EQ(pageStyle(0, QStringLiteral("textAlign")), QStringLiteral("center"));
    // Makes the template from the paragraph with the caret, so it takes over the centring just
    // set. That paragraph also gets the template's class, as the check on paras[0] shows, without
    // a call to ApplyFormatTemplate.
    CssStuff::TFormatTempl* templ = Window->MakeFormatTemplate(QStringLiteral("Mitte"));
    ASSERT_TRUE(templ);
    // The colour is set on the template after it was made and before it is applied. Hexadecimal 80
    // is 128, hence the rgb(0, 0, 128) expected from the page.
    templ->FontInfo->Styles.fsFgColor = QStringLiteral("#000080");
    caretIn(1);
    Window->ApplyFormatTemplate(templ);
    const auto paras = doc->getElementsByTagName(QStringLiteral("P"));
    EXPECT_EQ(paras[0]->className(), templ->CssName());
    EXPECT_EQ(paras[1]->className(), templ->CssName());
    // The page shows the rule: the second paragraph is centred and has the template's colour.
    EXPECT_EQ(pageStyle(1, QStringLiteral("textAlign")), QStringLiteral("center"));
    EXPECT_EQ(pageStyle(1, QStringLiteral("color")), QStringLiteral("rgb(0, 0, 128)"));
    EXPECT_TRUE(Edit()->Source().contains(u'.' + templ->CssName())) << Edit()->Source().toStdString();

    // The CSS file holds the template's block as the page style sheet writes it.
    const QString css = QStringLiteral("topic-edit-templates.css");
    ASSERT_TRUE(Window->SaveCssFile(css));
    QFile file(css);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    file.close();
    file.remove();
    EXPECT_EQ(written, CssInfo->GetCssText(true));
    QStringList block;
    // The block comes as single lines and is joined with the line ends the file uses, so the
    // search covers the template's whole block in its order.
    templ->WriteToCssFile(block);
    EXPECT_TRUE(written.contains(block.join(QStringLiteral("\r\n")))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("text-align:center;"))) << written.toStdString();

    // Strg+1 applies the font template bound to it as a SPAN of its class, with its rule.
    auto* red = new CssStuff::TFontTempl;
    red->Styles.fsFgColor = QStringLiteral("#ff0000");
    CssFontTemplates->AddFontTempl(red, false, true);
    red->Shortcut = CssShortcuts->GetLink(0x4031);
    // The link goes both ways: the template knows its shortcut and the shortcut its template. Both
    // have to be set before the key can find the template.
    red->Shortcut->FontTempl = red;
    TMarkupPointer a(doc), b(doc);
    const PMarkupElement second = doc->getElementsByTagName(QStringLiteral("P"))[1];
    // The selection runs from behind the start tag to before the end tag, so the SPAN is expected
    // inside the paragraph and not around it.
    a.MoveAdjacentToElement(second, ELEM_ADJ_AfterBegin);
    b.MoveAdjacentToElement(second, ELEM_ADJ_BeforeEnd);
    Edit()->SetSelection(a, b);
    Window->Surface()->WriteSelection();
    QAction* key = nullptr;
    // The action is found by its key sequence and triggered directly; this checks the binding
    // without depending on which widget has the focus.
    for (QAction* action : Window->actions())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_1))
            key = action;
    ASSERT_TRUE(key);
    key->trigger();
    EXPECT_TRUE(second->innerHTML().contains(QStringLiteral("<SPAN class=") + red->CssName())) << second->innerHTML().toStdString();
    EXPECT_TRUE(Edit()->Source().contains(QStringLiteral("SPAN.") + red->CssName()));
    EXPECT_EQ(Edit()->RunIsolatedScriptWait(QStringLiteral("getComputedStyle(document.querySelector('span')).color")).toString(),
              QStringLiteral("rgb(255, 0, 0)"));
    // The shortcut must let go of the template before CssInfo is cleared, or it could keep
    // pointing to a template that is gone.
    red->Shortcut->FontTempl = nullptr;
    CssInfo->Clear();

    // A damaged template file is reported in German; the window goes on.
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/topic-edit-XXXXXX"));
    QFile bad(folder.path() + QStringLiteral("/FontTempls.rykg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Any text that is not in the template format will do. The file lies alone in a new folder, so
    // the single message expected can be about this file only.
    bad.write("kein Vorlagenformat");
    bad.close();
    QStringList messages;
    Window->Inform = [&](const QString& Message) { messages << Message; };
    Window->LoadTemplates(folder.path() + u'/');
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("FontTempls.rykg"))) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("keine Vorlagendatei"))) << messages.front().toStdString();
    // Nothing may be taken over from a file that could not be read.
    EXPECT_EQ(CssFontTemplates->Count(), 0);
}

TEST_F(TopicEdit, TablesListsAndFindThroughTheWindow)
{
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Kaffee</p><p>Zucker</p><p>Milch</p>"
                                    "</body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    TMarkupDocument* doc = Edit()->MarkupServices();
    const auto paras = [&] { return doc->getElementsByTagName(QStringLiteral("P")); };
    // Selects from the start of one element to the end of another, so both are fully covered, and
    // passes the selection on to the page.
    const auto select = [&](const PMarkupElement& From, const PMarkupElement& To) {
        TMarkupPointer a(doc), b(doc);
        a.MoveAdjacentToElement(From, ELEM_ADJ_AfterBegin);
        b.MoveAdjacentToElement(To, ELEM_ADJ_BeforeEnd);
        Edit()->SetSelection(a, b);
        Window->Surface()->WriteSelection();
    };

    // Two paragraphs become a numbered list and are indented.
    select(paras()[0], paras()[1]);
    Window->ToggleList(DefaultNumberedList);
    // Works on the selection that is still standing after the list was made. The indent is
    // expected on the OL as one step of 1.00ex, not on its items.
    Window->ChangeIndent(true);
    const auto lists = doc->getElementsByTagName(QStringLiteral("OL"));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->getElementsByTagName(QStringLiteral("LI")).size(), 2u);
    EXPECT_EQ(lists[0]->style().Get(QStringLiteral("padding-left")), QStringLiteral("1.00ex"));
    // The model and the page are counted separately, because a change could be right in one and be
    // missing in the other.
    EXPECT_EQ(Edit()->RunIsolatedScriptWait(QStringLiteral("document.querySelectorAll('ol > li').length")).toInt(), 2);
    // Enter at the end of the first item, as the user presses it, starts a second one.
    TMarkupPointer itemEnd(doc);
    itemEnd.MoveAdjacentToElement(lists[0]->getElementsByTagName(QStringLiteral("LI")).front(), ELEM_ADJ_BeforeEnd);
    Edit()->MoveCaretToPtr(itemEnd, false);
    Window->Surface()->WriteSelection();
    Key(Qt::Key_Return);
    Type(QStringLiteral("Tee"));
    // Read after typing. The new item must stand at index 1, between "Kaffee" and "Zucker", which
    // makes three.
    const auto items = lists[0]->getElementsByTagName(QStringLiteral("LI"));
    ASSERT_EQ(items.size(), 3u) << Body().toStdString();
    EXPECT_TRUE(items[1]->innerText().contains(QStringLiteral("Tee"))) << Body().toStdString();
    EXPECT_EQ(Edit()->RunIsolatedScriptWait(QStringLiteral("document.querySelectorAll('ol > li').length")).toInt(), 3);

    // A 2 x 3 table after the last paragraph; Tab in its last cell adds a row.
    TMarkupPointer end(doc);
    // The last P in the document is "Milch", since the list stands before it; the table therefore
    // comes after all the text.
    end.MoveAdjacentToElement(paras().back(), ELEM_ADJ_BeforeEnd);
    Edit()->MoveCaretToPtr(end, false);
    Window->Surface()->WriteSelection();
    ASSERT_TRUE(Window->InsertTable(2, 3));
    const auto cells = doc->getElementsByTagName(QStringLiteral("TD"));
    ASSERT_EQ(cells.size(), 6u);
    TMarkupPointer last(doc);
    // A new cell holds a paragraph, and the caret has to go inside it. back() is the sixth cell,
    // the last of 2 x 3, where Tab finds no next cell and adds a row instead.
    last.MoveAdjacentToElement(cells.back()->getElementsByTagName(QStringLiteral("P")).front(), ELEM_ADJ_BeforeEnd);
    Edit()->MoveCaretToPtr(last, false);
    Window->Surface()->WriteSelection();
    Key(Qt::Key_Tab);
    Settle(200);
    EXPECT_EQ(doc->getElementsByTagName(QStringLiteral("TR")).size(), 3u);
    EXPECT_EQ(Edit()->RunIsolatedScriptWait(QStringLiteral("document.querySelectorAll('tr').length")).toInt(), 3);

    // A word found is marked white on red in the view, never in the source.
    TDlgFindReplace* find = Window->ShowFindDialog();
    find->SearchText()->setText(QStringLiteral("Zucker"));
    TMarkupPointer start(doc);
    // The caret was left in the table behind the text, so it is taken to the start of the body
    // first; the search then has "Zucker" ahead of it.
    start.MoveAdjacentToElement(doc->body(), ELEM_ADJ_AfterBegin);
    Edit()->MoveCaretToPtr(start, false);
    Window->Surface()->WriteSelection();
    ASSERT_TRUE(find->FindNext());
    Settle(300);
    const QPoint word = WordAt(QStringLiteral("Zucker"));
    ASSERT_FALSE(word.isNull());
    // Taken of the input widget, because WordAt answers in its coordinates.
    const QImage grab = Input()->grab().toImage();
    if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
        grab.save(QStringLiteral("topic-edit-find.png"));
    int red = 0, white = 0;
    for (int dx = -20; dx <= 20; ++dx) {
        // The picture is in device pixels and the point in logical ones, so it is multiplied by
        // the ratio. The 41 points lie on one line through the word's middle, where the background
        // gives the red and the strokes of the letters the white.
        const QColor c = grab.pixelColor(QPoint(word.x() + dx, word.y()) * grab.devicePixelRatio());
        red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        white += c.red() > 220 && c.green() > 220 && c.blue() > 220;
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, 0);
    EXPECT_FALSE(Edit()->Source().contains(QStringLiteral("background-color: red")));
    // Closing the dialog ends the marking; the editor's state and the page's body are both checked
    // for remains.
    find->close();
    Settle(200);
    EXPECT_FALSE(Edit()->HasReplaceHighlight());
    EXPECT_FALSE(Edit()->RunIsolatedScriptWait(QStringLiteral("document.body.innerHTML")).toString().contains(QStringLiteral("red")));
}

TEST_F(TopicEdit, SpellingMarksAWrongWordWithARedWaveAndOffersTheDictionarysWords)
{
    // The engine and the dictionary belong to the system, so the test is skipped, not failed,
    // where either is absent.
    if (!LoadHunspell() || !QFileInfo::exists(QStringLiteral("/usr/share/hunspell/de_DE.dic")))
        GTEST_SKIP() << "no spelling engine or German dictionary";
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Das Hauss ist groß.</p></body></html>"),
                     QStringLiteral("T"));
    Settle(300);
    EXPECT_EQ(Window->SpellStatus(), QStringLiteral("Rechtschreibprüfung: Deutsch (Deutschland)"));
    // Pretends that the engine is missing to see the other status text. The flag is shared by the
    // process and must be true again before the check is switched on below.
    HunspellLoaded = false;
    EXPECT_EQ(Window->SpellStatus(), QStringLiteral("Rechtschreibprüfung: nicht verfügbar"));
    HunspellLoaded = true;
    Window->SpellCheckAction()->trigger();
    Settle(400);
    QStringList dump;
    Edit()->HighlightsDump(dump);
    // One line per mark, starting with the word and a colon. Exactly one means that the correct
    // words of the sentence were left alone.
    ASSERT_EQ(dump.size(), 1);
    EXPECT_TRUE(dump[0].startsWith(u"Hauss: ")) << dump[0].toStdString();
    EXPECT_FALSE(Edit()->Source().contains(QStringLiteral("wavy")));

    // The wave lies under the wrong word's baseline only.
    const QImage grab = Input()->grab().toImage();
    if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
        grab.save(QStringLiteral("topic-edit-spelling.png"));
    // Counts reddish pixels from the middle of the word's box to four pixels below it, because the
    // wave may reach past the box. Red text would count too, but the topic has none.
    const auto redUnder = [&](const QString& Word) {
        const QRect r = WordRect(Word);
        int red = 0;
        for (int y = r.top() + r.height() / 2; y <= r.bottom() + 4; ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = grab.pixelColor(QPoint(x, y) * grab.devicePixelRatio());
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return red;
    };
    EXPECT_GT(redUnder(QStringLiteral("Hauss")), 5);
    EXPECT_EQ(redUnder(QStringLiteral("Das")), 0);
    EXPECT_EQ(redUnder(QStringLiteral("groß")), 0);

    // A right click on it offers the dictionary's words; one replaces it in the model.
    const QPoint at = WordAt(QStringLiteral("Hauss"));
    // Built by hand because the Mouse helper sends the left button only. The press alone is
    // enough; the menu is open without a release.
    QMouseEvent press(QEvent::MouseButtonPress, at, Input()->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Input(), &press);
    Settle(300);
    QMenu* menu = Edit()->SpellMenu();
    ASSERT_TRUE(menu->isVisible());
    QStringList offers;
    for (QAction* a : menu->actions())
        offers << a->text();
    EXPECT_TRUE(offers.contains(u"Haus")) << offers.join(u',').toStdString();
    // The two fixed commands come last, after the dictionary's words; the ampersands mark their
    // access keys.
    EXPECT_EQ(offers.mid(offers.size() - 2), (QStringList{"&Nie ändern", "&Hinzufügen"}));
    // "Hinzufügen": the mark goes and stays away after switching off and on.
    Edit()->SpellMenu()->AddWordItem()->trigger();
    // Triggering an action from code does not close the menu as a user's click would, so it is
    // hidden here.
    menu->hide();
    Settle(200);
    Edit()->HighlightsDump(dump);
    EXPECT_TRUE(dump.isEmpty());
    // Two triggers switch the check off and on again, so the text is checked afresh and the added
    // word has to hold by itself.
    Window->SpellCheckAction()->trigger();
    Window->SpellCheckAction()->trigger();
    Settle(300);
    Edit()->HighlightsDump(dump);
    EXPECT_TRUE(dump.isEmpty());

    // A right click elsewhere opens the window's own menu.
    const QPoint other = WordAt(QStringLiteral("Das"));
    QMouseEvent press2(QEvent::MouseButtonPress, other, Input()->mapToGlobal(other), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Input(), &press2);
    Settle(200);
    // "Das" is spelt correctly, so the spelling menu must stay closed and leave the click to the
    // window's own menu.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(Window->EditMenu()->isVisible());
    Window->EditMenu()->hide();

    // A wrong word typed while the check is on is marked as soon as the caret has left it, in a
    // centred paragraph of a template too.
    CssInfo->Clear();
    Window->SetTopic(QStringLiteral("<html><head><title>T</title></head><body><p>Erster Satz.</p><p>Zweiter Satz.</p></body></html>"),
                     QStringLiteral("T"));
    TMarkupDocument* doc = Edit()->MarkupServices();
    TMarkupPointer second(doc);
    second.MoveAdjacentToElement(doc->getElementsByTagName(QStringLiteral("P"))[1], ELEM_ADJ_BeforeEnd);
    Edit()->MoveCaretToPtr(second, false);
    Window->Surface()->WriteSelection();
    Window->SetAlignment(CssStuff::taCenter);
    CssStuff::TFormatTempl* templ = Window->MakeFormatTemplate(QStringLiteral("Mitte"));
    ASSERT_TRUE(templ);
    // Switched off explicitly first, so that the trigger surely switches it on, whatever state the
    // steps before have left.
    Window->SetSpellCheck(false);
    Window->SpellCheckAction()->trigger();
    ASSERT_TRUE(Window->SpellCheckAction()->isChecked());
    // The space after "Gartn" takes the caret out of the word; "ist" is correct and only moves the
    // caret further on.
    Type(QStringLiteral(" Gartn ist"));
    // Compares with the colon included, so a longer word that merely starts with the same letters
    // does not count.
    const auto marked = [&](const QString& Word) {
        Edit()->HighlightsDump(dump);
        return std::any_of(dump.begin(), dump.end(), [&](const QString& Line) { return Line.startsWith(Word + u':'); });
    };
    // The mark is not there at once after typing, so this waits for it instead of pausing for a
    // fixed time. If it never comes, dump still holds the last state for the message.
    EXPECT_TRUE(WaitFor([&] { return marked(QStringLiteral("Gartn")); })) << dump.join(u'\n').toStdString();
    // Neither typing nor marking may cost the paragraph its template class.
    EXPECT_EQ(doc->getElementsByTagName(QStringLiteral("P"))[1]->className(), templ->CssName());
    Window->SetSpellCheck(false);
    CssInfo->Clear();
}
