// The spelling pass of the HTML control, its triggers, the marks of wrong words and their menu.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "platform/thread/MainTimer.h"
#include "viewer/htmledit/SpellHighlights.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

bool IsSpellWordChar(QChar C)
{
    return C.isLetterOrNumber();
}

// To the beginning of the next word, across paragraph ends; false when none follows.
bool SpellToWordBegin(TMarkupPointer& P)
{
    // CharRight gives a null character where no text follows directly, as at a tag. Right(true)
    // steps over that boundary, while MoveUnit steps over an ordinary non-word character such as a
    // blank or comma. P stays put when it already stands before a letter or digit.
    for (QChar C = P.CharRight(); !IsSpellWordChar(C); C = P.CharRight()) {
        const bool Moved = C.isNull() ? P.Right(true) : P.MoveUnit(MOVEUNIT_NEXTCHAR);
        if (!Moved)
            return false;
    }
    return true;
}

// Blanks and control characters only.
bool SpellBlankText(const QString& Text)
{
    for (const QChar C : Text)
        if (C > u' ' && C != QChar(0xA0))
            return false;
    return true;
}

} // namespace

void TPelHTMLEdit::SetTimerClock(TTimerClock& Clock)
{
    FSpellTimer = Clock.CreateTimer();
    FSpellTimer->OnTimer = [this] { SpellTimerTimer(); };
}

bool TPelHTMLEdit::SpellTimerRunning() const
{
    return FSpellTimer && FSpellTimer->Running();
}

void TPelHTMLEdit::SetSpellCheck(bool Value)
{
    // An unchanged value must not start another pass, which would take down all marks and set them
    // again.
    if (FSpellCheck == Value)
        return;
    FSpellCheck = Value;
    FCheckOnMove = false;
    if (Value) {
        SpellCheckPass(false, false);
        return;
    }
    // A pass may be waiting in processEvents further up the stack. The new number makes it return
    // before it can add marks after the removal below.
    ++FSpellPass;
    FSpellTimer->Stop();
    if (FMarkup->body()) {
        FSpellHighlights->RemoveHighlights();
        Render();
    }
}

void TPelHTMLEdit::SpellCheckMessage()
{
    if (FSpellCheck && !FBrowseMode)
        SpellCheckPass(false, false);
}

void TPelHTMLEdit::SpellTimerTimer()
{
    // Stopped first, so each Start leads to one delayed pass and not to a repeating one.
    FSpellTimer->Stop();
    if (FSpellCheck)
        SpellCheckPass(true, true);
}

void TPelHTMLEdit::MouseDown()
{
    // UpdateSpellHighlights left the word at the caret unchecked and set the flag. The click
    // checks it at once, and clearing the flag keeps further clicks from starting passes until the
    // next update.
    if (FSpellCheck && FCheckOnMove) {
        FCheckOnMove = false;
        SpellCheckPass(true, false);
    }
}

// Walks the body word by word and marks those the speller rejects. Update keeps the marks that
// still fit and adds the missing ones; without it all marks are set anew. SkipCaretWord leaves out
// the word the caret touches, which may still be half typed.
void TPelHTMLEdit::SpellCheckPass(bool Update, bool SkipCaretWord)
{
    TMarkupDocument& Doc = *FMarkup;
    const PMarkupElement Body = Doc.body();
    if (!Body)
        return;
    // Each pass takes its own number. A nested pass started by an event raises FSpellPass, and the
    // older one sees the difference and gives way.
    const uint64_t Pass = ++FSpellPass;
    if (Update)
        FSpellHighlights->DeleteObsoletHighlights();
    else
        FSpellHighlights->RemoveHighlights();
    if (SpellBlankText(Body->innerText()) || Doc.selection().type() == u"Control") {
        Render();
        return;
    }
    TMarkupRange R(&Doc);
    // The remembered attribute and class must start empty together with the default language;
    // otherwise the first paragraph could match values from the last pass and keep the wrong
    // language.
    FSpellLangAttr.clear();
    FSpellClass.clear();
    SpellLanguage = DefaultSpellLanguage;
    const PMarkupPointer BS = Doc.CreateMarkupPointer(), BE = Doc.CreateMarkupPointer();
    const PMarkupPointer WS = Doc.CreateMarkupPointer(), WE = Doc.CreateMarkupPointer();
    const PMarkupPointer NC = Doc.CreateMarkupPointer();
    PMarkupPointer Caret;
    if (SkipCaretWord)
        Caret = GetCaretPointer();
    BS->MoveAdjacentToElement(Body, ELEM_ADJ_AfterBegin);
    BE->MoveAdjacentToElement(Body, ELEM_ADJ_BeforeEnd);
    // Pulls the end back to the last word, so the loop does not run on through closing punctuation
    // or blanks.
    if (!IsSpellWordChar(BE->CharLeft()))
        BE->MoveUnit(MOVEUNIT_PREVWORDEND);
    WS->MoveToPointer(*BS);
    // WE marks how far the pass has come. Placed at the body's start, it lets the first round
    // search from there like the later ones.
    WE->MoveToPointer(*BS);
    const QPointer<TPelHTMLEdit> Self(this);
    do {
        // Events run between the words; a closing program, a new pass or a new source ends this one.
        QCoreApplication::processEvents();
        // Self is tested first, because the members may only be read while the control still
        // exists. Unpositioned pointers mean their places in the document are gone.
        if (!Self || QCoreApplication::closingDown() || FSpellPass != Pass || !WE->IsPositioned() || !BE->IsPositioned())
            return;
        WS->MoveToPointer(*WE);
        if (!SpellToWordBegin(*WS) || WS->IsRightOfOrEqualTo(*BE))
            break;
        WE->MoveToPointer(*WS);
        if (!WE->MoveUnit(MOVEUNIT_NEXTWORDEND))
            break;
        // Both edges count as touching: with the caret directly behind the last letter the word is
        // still skipped. The continue goes on to the loop condition, so WE must already stand at
        // the word's end.
        if (Caret && Caret->IsPositioned() && Caret->IsRightOfOrEqualTo(*WS) && Caret->IsLeftOfOrEqualTo(*WE))
            continue;
        NC->MoveToPointer(*WE);
        NC->MoveUnit(MOVEUNIT_NEXTCHAR);
        QString Word, Next;
        if (R.MoveToPointers(*WS, *WE)) {
            Word = R.text();
            SelectWordLanguage(R.parentElement());
        }
        if (R.MoveToPointers(*WE, *NC))
            Next = R.text();
        // A following full stop is checked along with the word, so that abbreviations can be
        // recognized: "usw" followed by "." is checked as "usw.". The mark and its stored text
        // still cover "usw" alone.
        const QString Checked = Next == u"." ? Word + u'.' : Word;
        ++FSpellChecks;
        if (SpellLanguage && SpellLanguage->CheckWord(Checked) != srNoErrors)
            FSpellHighlights->AddHighlight(&Doc, *WS, *WE, Word, Update);
    } while (WE->IsLeftOf(*BE));
    Render();
}

// Sets the global SpellLanguage from the nearest enclosing P or PRE. The pool is asked only when
// the language attribute or class differs from the last paragraph's, as this runs for every
// checked word. Outside such a paragraph the current language stays.
void TPelHTMLEdit::SelectWordLanguage(const PMarkupElement& Element)
{
    PMarkupElement Para = Element;
    while (Para && Para->tagName() != u"P" && Para->tagName() != u"PRE")
        Para = Para->parentElement();
    if (!Para)
        return;
    const QString Attr = Para->getAttribute(QStringLiteral("language"));
    const QString Class = Para->className();
    if (Attr != FSpellLangAttr || Class != FSpellClass) {
        FSpellLangAttr = Attr;
        FSpellClass = Class;
        SpellLanguage = LanguagePool->GetInfo(Para);
    }
}

void TPelHTMLEdit::HighlightsDump(QStringList& Strings) const
{
    FSpellHighlights->Dump(Strings);
}

void TPelHTMLEdit::ChangeSpellCheckWord(const QString& OldWord, const QString& NewWord)
{
    // Reports a change only if text was really replaced; ChangeWord returns false when no mark
    // carries OldWord.
    if (FSpellHighlights->ChangeWord(OldWord, NewWord)) {
        Changed();
        Render();
    }
}

void TPelHTMLEdit::SpellCheckAddWord(const QString& Word)
{
    HtmlEditors->WordIsCorrect(Word);
}

void TPelHTMLEdit::SpellCheckDontChange(const QString& Word)
{
    HtmlEditors->WordIsCorrect(Word);
    Changed();
}

void TPelHTMLEdit::UpdateSpellHighlights(bool Update)
{
    if (!FSpellCheck || !FMarkup->body())
        return;
    SpellCheckPass(Update, true);
    FSpellTimer->Stop();
    FSpellTimer->Start(1000);
    // The pass above skipped the word at the caret; the next MouseDown may check it before the
    // timer does.
    FCheckOnMove = true;
}

void TPelHTMLEdit::WordIsCorrect(const QString& Word)
{
    if (!FSpellCheck || !FMarkup->body())
        return;
    // Taking down the marks of this word is enough; the other words need no new check.
    FSpellHighlights->RemoveHighlights(Word);
    Render();
}

void TPelHTMLEdit::ResetHighlightWalking()
{
    FSpellHighlights->SetWalkIndex(0);
}

bool TPelHTMLEdit::WalkThroughHighlights(PSpellHighlight& Highlight)
{
    if (!FMarkup->body())
        return false;
    return FSpellHighlights->WalkThrough(Highlight);
}

void TPelHTMLEdit::SpellMenuAddWord(QObject*, const QString& Word)
{
    SpellCheckAddWord(Word);
}

void TPelHTMLEdit::SpellMenuDontChange(QObject*, const QString& Word)
{
    SpellCheckDontChange(Word);
}

// X and Y are global coordinates. Range is set only together with a found mark and then covers the
// whole word, ready for the menu to replace.
PSpellHighlight TPelHTMLEdit::SpellHighlightAtPoint(int X, int Y, PMarkupRange& Range)
{
    Range.reset();
    TMarkupDocument& Doc = *FMarkup;
    if (Doc.selection().type() == u"Control" || !FLayout)
        return nullptr;
    TMarkupPointer At(&Doc);
    if (!FLayout->PointerAtPoint(X, Y, At))
        return nullptr;
    TMarkupPointer P1(&Doc), P2(&Doc);
    P1.MoveToPointer(At);
    P2.MoveToPointer(At);
    // A place at a word's edge stays there instead of going on to the neighbouring word.
    if (IsSpellWordChar(P1.CharLeft()))
        P1.MoveUnit(MOVEUNIT_PREVWORDBEGIN);
    if (IsSpellWordChar(P2.CharRight()))
        P2.MoveUnit(MOVEUNIT_NEXTWORDEND);
    PMarkupRange Word = Doc.CreateRange();
    if (!Word->MoveToPointers(P1, P2))
        return nullptr;
    // The mark must match in place as well as in text, so the same wrong word elsewhere is not
    // returned.
    const PSpellHighlight Found = FSpellHighlights->FindHighlight(&Doc, P1, P2, Word->text());
    if (Found)
        Range = Word;
    return Found;
}

void TPelHTMLEdit::DoContextPopup(const QPoint& MousePos, bool& Handled)
{
    Handled = false;
    if (!FSpellCheck || !FMarkup->body())
        return;
    const QPoint Global = mapToGlobal(MousePos);
    PMarkupRange Range;
    const PSpellHighlight Found = SpellHighlightAtPoint(Global.x(), Global.y(), Range);
    if (!Found)
        return;
    // The menu takes its variants from the global SpellLanguage, which the last pass left at some
    // other paragraph's language. It must be set before ShowPopup builds the list.
    SpellLanguage = Found->shLangInfo;
    FSpellMenu->ShowPopup(Global.x(), Global.y(), Range);
    Handled = true;
}

void TPelHTMLEdit::ContextPopup(const QPoint& MousePos)
{
    bool Handled = false;
    DoContextPopup(MousePos, Handled);
    // The general menu opens only when the click hit no marked word.
    if (!Handled && OnContextMenu)
        OnContextMenu(mapToGlobal(MousePos));
}
