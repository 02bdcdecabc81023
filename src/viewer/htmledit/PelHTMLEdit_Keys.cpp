// Keys, accelerators, clipboard, targets and undo of the HTML control in edit mode. The rules run
// on the control's own model; the default edits that the browser engine would make follow them.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/thread/MainTimer.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlBehaviors.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/HtmlTables.h"

namespace {

// These values are virtual key codes; letters and digits in the same scheme equal their upper-case
// ASCII codes, which is why later code compares Key with literals such as 'B' or '0'.
constexpr int VkBACK = 8, VkTAB = 9, VkRETURN = 13, VkEND = 35, VkHOME = 36, VkLEFT = 37, VkRIGHT = 39,
              VkDELETE = 46;

// Answer of TranslateAccelerator for a key it did not take; KeyEntry goes on with the normal key
// path on anything but S_OK.
constexpr int32_t S_FALSE = 1;

// A target's id is its name between these two marks, so DeleteTargetCheck can find targets in the
// HTML text of a selection without walking the elements.
const QString TargetMarkOpen = QStringLiteral("\u00B6\u00BB");
const QString TargetMarkClose = QStringLiteral("\u00AB\u00B6");

bool IsParaOrPre(const PMarkupElement& Element)
{
    return Element && (Element->tagName() == u"P" || Element->tagName() == u"PRE");
}

// Gives a new pointer on every call, so callers can dereference the result inside a single call
// expression, where the temporary lives long enough.
PMarkupPointer KeyPointerAt(TMarkupDocument& Doc, const PMarkupElement& Element, int Adjacency)
{
    PMarkupPointer p = Doc.CreateMarkupPointer();
    p->MoveAdjacentToElement(Element, Adjacency);
    return p;
}

// An empty string counts as blank, and so does one made of control characters, spaces and fixed
// spaces. List items holding just such filler are thus treated as empty by Backspace and Enter.
bool BlankText(const QString& Text)
{
    for (const QChar c : Text)
        if (c.unicode() > 32 && c != QChar(0xA0))
            return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- targets

bool TPelHTMLEdit::IsTargetAnchor(const PMarkupElement& Element) const
{
    // A plain link, which has no name attribute, is not a target; neither is an anchor whose name
    // is empty.
    return Element && Element->tagName() == u"A" && !Element->getAttribute(QStringLiteral("name")).isEmpty();
}

// The comparison is exact and case-sensitive. With duplicate names the first anchor in the list
// wins; with no match the result is null.
PMarkupElement TPelHTMLEdit::FindTarget(const QString& Name)
{
    for (const PMarkupElement& a : FMarkup->getElementsByTagName(QStringLiteral("A")))
        if (a->getAttribute(QStringLiteral("name")) == Name)
            return a;
    return nullptr;
}

void TPelHTMLEdit::InsertTarget(const QString& HtmlText)
{
    PMarkupPointer s, e;
    GetSelection(s, e);
    if (!s->IsPositioned())
        return;
    // HtmlText goes to CreateElement with the tag, so it describes the anchor itself. The element
    // is inserted with both ends at the selection's start, so it wraps none of the selected text.
    const PMarkupElement anchor = FMarkup->CreateElement(TAGID_A, HtmlText);
    FMarkup->InsertElement(anchor, *s, *s);
    if (FAutoTargets)
        MakeTarget(anchor);
    // The caret goes behind the anchor's end so that the next typed character does not land inside
    // it.
    MoveCaretToPtr(*KeyPointerAt(*FMarkup, anchor, ELEM_ADJ_AfterEnd), true);
    Changed();
}

// Browse mode scrolls the displayed page and leaves the caret alone; edit mode looks in the model
// and puts the caret right behind the anchor. False means that the name was not found.
bool TPelHTMLEdit::JumpToTarget(const QString& Name)
{
    if (FBrowseMode) {
        // the view's own anchor, also where the topic has no markup model
        const THtmlElement shown = FindShownTarget(Name);
        if (shown.IsNull())
            return false;
        shown.ScrollToTop();
        return true;
    }
    const PMarkupElement target = FindTarget(Name);
    if (!target)
        return false;
    MoveCaretToPtr(*KeyPointerAt(*FMarkup, target, ELEM_ADJ_AfterEnd), true);
    return true;
}

void TPelHTMLEdit::UpdateTargets()
{
    // The test is the missing href, not the presence of a name, so this is wider than
    // IsTargetAnchor: an anchor with neither attribute is also set up by MakeTarget.
    for (const PMarkupElement& a : FMarkup->getElementsByTagName(QStringLiteral("A")))
        if (a->getAttribute(QStringLiteral("href")).isEmpty())
            MakeTarget(a);
}

void TPelHTMLEdit::MakeTarget(const PMarkupElement& Anchor)
{
    if (!Anchor)
        return;
    SetElementHandler(Anchor, QStringLiteral("ondragend"), [this] { ElementDragEnd(); });
    // The locked state is what ArrowOverLocked looks for when it carries the caret past a target
    // lying between paragraphs.
    Anchor->setContentEditable(QStringLiteral("false"));
    Anchor->style().Set(QStringLiteral("visibility"), FShowTargets ? QStringLiteral("visible") : QStringLiteral("hidden"));
    // The behavior asks through a callback, so it sees the value FShowTargets has when it asks,
    // not the one at the time of attaching. The callback captures this, so the behavior must not
    // call it after the control is gone.
    AttachBehavior(std::make_shared<TTargetBehavior>(Anchor, [this](TCustomBehavior*, bool& Show) { Show = FShowTargets; }));
    FTargetsBehaviorSite = LastBehaviorSite;
    FTargets.push_back(Anchor);
}

// The result follows the key handlers' convention: 0 lets the deletion go on, 1 swallows the key.
// Without an OnDeleteTarget handler the answer is 1, and a handler that leaves its flag alone also
// refuses.
int TPelHTMLEdit::AskDeleteTarget(const PMarkupElement& Target)
{
    if (!OnDeleteTarget)
        return 1;
    bool del = false;
    OnDeleteTarget(this, Target, del);
    return del ? 0 : 1;
}

// Decides whether Delete or Backspace may proceed, with 0 for yes and 1 for no. It looks at a
// selected element first, then at targets inside a selected range, and last at what lies next to a
// bare caret in the key's direction.
int TPelHTMLEdit::DeleteTargetCheck(bool Backward)
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control") {
        const PMarkupElement element = selection.ControlElement();
        return IsTargetAnchor(element) ? AskDeleteTarget(element) : 0;
    }
    if (!selection.Caret().IsPositioned())
        return 0;
    const PMarkupRange range = selection.createRange();
    const QString html = range->htmlText();
    if (!html.isEmpty()) {
        QStringList names;
        // Collects the names between the marks. For "¶»ab«¶" open is 0 and close is 4, so the name
        // is the 2 characters from index 2, and the search resumes at 6. An opening mark with no
        // closing one ends the scan.
        for (qsizetype open = html.indexOf(TargetMarkOpen); open >= 0;) {
            const qsizetype close = html.indexOf(TargetMarkClose, open + TargetMarkOpen.size());
            if (close < 0)
                break;
            names << html.mid(open + TargetMarkOpen.size(), close - open - TargetMarkOpen.size());
            open = html.indexOf(TargetMarkOpen, close + TargetMarkClose.size());
        }
        // The id includes both marks, so they are put back around the name for the lookup.
        if (names.size() == 1)
            return AskDeleteTarget(FMarkup->getElementById(TargetMarkOpen + names.front() + TargetMarkClose));
        // With several targets the handler receives the whole list and the key is swallowed, so
        // any deletion is then up to the handler. Without a handler the code falls through and the
        // key deletes the range.
        if (names.size() > 1 && OnDeleteTargets) {
            OnDeleteTargets(this, names);
            return 1;
        }
        return 0;
    }
    TMarkupPointer p(FMarkup.get()), limit(FMarkup.get());
    p.MoveToPointer(selection.Caret());
    const PMarkupElement scope = p.CurrentScope();
    if (!scope)
        return 0;
    // The search ends at the outer edge of the element that holds the caret, so a target further
    // away does not hold up the key.
    limit.MoveAdjacentToElement(scope, Backward ? ELEM_ADJ_BeforeBegin : ELEM_ADJ_AfterEnd);
    while (Backward ? p.IsRightOf(limit) : p.IsLeftOf(limit)) {
        TMarkupContextType context = CONTEXT_TYPE_None;
        PMarkupElement element;
        if (!(Backward ? p.Left(true, &context, &element) : p.Right(true, &context, &element)))
            return 0;
        // Going into an element places the pointer just inside the edge it came through, which is
        // the end when moving backward. Tags are thus crossed one by one until a target, text or
        // the limit is met.
        if (context == CONTEXT_TYPE_EnterScope) {
            p.MoveAdjacentToElement(element, Backward ? ELEM_ADJ_BeforeEnd : ELEM_ADJ_AfterBegin);
            if (IsTargetAnchor(element))
                return AskDeleteTarget(element);
        } else if (context == CONTEXT_TYPE_ExitScope) {
            p.MoveAdjacentToElement(element, Backward ? ELEM_ADJ_BeforeBegin : ELEM_ADJ_AfterEnd);
        } else {
            // Text or other content comes before any target, so the key would delete that instead
            // and needs no question.
            return 0;
        }
    }
    return 0;
}

// False means there is no layout or the layout has no place for the pointer; Pos then keeps its
// old value.
bool TPelHTMLEdit::GetDisplayPointerPos(const TMarkupPointer& Pointer, QPoint& Pos, int& LineHeight)
{
    int x = 0, y = 0;
    if (!FLayout || !FLayout->PointerPos(Pointer, x, y, LineHeight))
        return false;
    Pos = QPoint(x, y);
    return true;
}

// ---------------------------------------------------------------- undo

TPelHTMLEdit::TSnapshot TPelHTMLEdit::TakeSnapshot()
{
    // A snapshot is the whole document as HTML plus the selection as a start and a length. It
    // holds no element pointers, so it stays usable after the model has been parsed anew.
    return {FMarkup->Serialize(), FMarkup->SelStart(), FMarkup->SelLength()};
}

void TPelHTMLEdit::RestoreSnapshot(const TSnapshot& Snapshot)
{
    FMarkup->Parse(Snapshot.Html);
    // The selection is given as offsets into the restored content, so it can be set only after the
    // parse.
    FMarkup->SetSelection(Snapshot.SelStart, Snapshot.SelLength);
    // Parsing replaces the elements. The remembered font and span insertions would refer to the
    // old ones, so they are dropped, and the behaviors are cleared and built again for the new
    // elements.
    FLastFontInsert.reset();
    FLastSpanInsert.reset();
    ClearBehaviors();
    UpdateBehaviors();
    FModified = true;
    Changed();
    Render();
}

// Runs an edit and records the state before it as one undo step. Typing marks the edit as part of
// a run of characters, and such a run shares a single step.
void TPelHTMLEdit::RunCommand(const std::function<void()>& Command, bool Typing)
{
    const uint64_t version = FMarkup->Version();
    TSnapshot before = TakeSnapshot();
    Command();
    // An unchanged version means the command edited nothing, perhaps just moved the caret. It gets
    // no undo entry and does not clear the redo stack, but the view is still drawn.
    if (FMarkup->Version() == version) {
        Render();
        return;
    }
    // Typing "abc" stores one snapshot, taken before "a"; "b" and "c" find FTypingRun set and add
    // none, so one undo removes all three. Skipping the clearing of the redo stack here is
    // harmless, as Undo and Redo end the run and the next character takes this branch.
    if (!(Typing && FTypingRun)) {
        FUndoStack.push_back(std::move(before));
        FRedoStack.clear();
    }
    FTypingRun = Typing;
    FModified = true;
    // The changed words are checked when the typing pauses or the caret moves away.
    if (FSpellCheck) {
        FSpellTimer->Start(1000);
        FCheckOnMove = true;
    }
    Render();
}

bool TPelHTMLEdit::Undo()
{
    // An OnUndo handler replaces the built-in undo completely: the stacks are not touched and the
    // result is true.
    if (OnUndo) {
        OnUndo(this);
        return true;
    }
    if (FUndoStack.empty())
        return false;
    // The present state must be saved for Redo before RestoreSnapshot replaces the document.
    FRedoStack.push_back(TakeSnapshot());
    // Moved out before the pop, because popping destroys the entry that back() refers to.
    const TSnapshot snapshot = std::move(FUndoStack.back());
    FUndoStack.pop_back();
    // Ends the run so that the next character starts an undo step of its own.
    FTypingRun = false;
    RestoreSnapshot(snapshot);
    return true;
}

bool TPelHTMLEdit::Redo()
{
    if (OnRedo) {
        OnRedo(this);
        return true;
    }
    if (FRedoStack.empty())
        return false;
    // Mirror of Undo: the current state goes back on the undo stack, so the two can be alternated
    // without losing a step.
    FUndoStack.push_back(TakeSnapshot());
    const TSnapshot snapshot = std::move(FRedoStack.back());
    FRedoStack.pop_back();
    FTypingRun = false;
    RestoreSnapshot(snapshot);
    return true;
}

// ---------------------------------------------------------------- the key entry

void TPelHTMLEdit::KeyEntry(int Key, Qt::KeyboardModifiers Shift, const QString& Text)
{
    // The order matters: target protection and shortcuts can swallow the key first, accelerators
    // come next, and only a key that neither took reaches the editing rules below.
    if (WndProcKeyDown(Key, Shift) != 0)
        return;
    if (TranslateAccelerator(Key, Shift, AcceleratorCommand(Key, Shift)) == S_OK)
        return;
    // Typing means a printable character without Ctrl. Enter is excluded, so it begins an undo
    // step of its own.
    const bool typing = Key != VkRETURN && !Text.isEmpty() && Text.front().unicode() >= 32
                        && !(Shift & Qt::ControlModifier);
    // The rules and the default edit run in one command, so a paragraph made to receive a
    // character and the character itself are undone together.
    RunCommand(
        [&] {
            THtmlKeyEvent down{Key, true, Shift};
            HandleKeyDown(down);
            // Either a zeroed keyCode or a false returnValue says that the handler has finished
            // the key, and the default edit must not run on top of it.
            if (down.keyCode == 0 || !down.returnValue)
                return;
            if (Key == VkRETURN || typing) {
                // The press event carries the character, not the key: typing a small "a" gives 65
                // on key down and 97 here. HandleKeyPress tells text from control keys by this
                // code.
                THtmlKeyEvent press{typing ? int(Text.front().unicode()) : Key, true, Shift};
                HandleKeyPress(press);
                if (press.keyCode == 0 || !press.returnValue)
                    return;
            }
            DefaultEdit(Key, Shift, Text);
        },
        typing);
    // RunCommand leaves FTypingRun alone when nothing changed, as with an arrow key. Clearing it
    // here makes "ab", Left, "c" two undo steps instead of one.
    FTypingRun = FTypingRun && typing;
}

void TPelHTMLEdit::KeyRelease(int Key)
{
    // FDelKeyPressed was set when the key first went down, so a held Delete that repeats still
    // gives one closing OnAfterDelete, at its release.
    if (Key == VkDELETE && FDelKeyPressed) {
        EnsureTrailingPara();
        if (OnAfterDelete)
            OnAfterDelete(this);
        FDelKeyPressed = false;
    }
    // Page up, page down, end, home and the arrows move the caret away from the typed word.
    if (FSpellCheck && FCheckOnMove && Key >= 33 && Key <= 40) {
        SpellCheckPass(true, true);
        FCheckOnMove = false;
    }
}

// Turns a key with its modifiers into the command number that TranslateAccelerator acts on, or 0
// for none.
int TPelHTMLEdit::AcceleratorCommand(int Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VkDELETE && !(Shift & (Qt::ControlModifier | Qt::ShiftModifier)))
        return 17;
    // Tested before the general modifier check below, so Ctrl+Backspace yields its command even
    // with Shift or Alt held.
    if ((Shift & Qt::ControlModifier) && Key == VkBACK)
        return 92;
    // Shift or Alt together with Ctrl is left out, which keeps Ctrl+Shift combinations for
    // OnShortcut.
    if (!(Shift & Qt::ControlModifier) || (Shift & (Qt::ShiftModifier | Qt::AltModifier)))
        return 0;
    switch (Key) {
    case 'B': return 52;
    case 'I': return 56;
    case 'U': return 63;
    case 'Z': return 43;
    case 'Y': return 29;
    case 'P': return 27;
    case 'F': return 67;
    case 'K': return 2124;
    default: return 0;
    }
}

int32_t TPelHTMLEdit::TranslateAccelerator(int Key, Qt::KeyboardModifiers Shift, int CmdID)
{
    if (Key == VkTAB) {
        // Tab is handled before the command number is looked at and never reaches the default
        // edit. It runs as a command, so a table row it adds can be undone.
        RunCommand([&] { HandleTabKey(Shift & Qt::ShiftModifier); });
        return S_OK;
    }
    // Backspace over selected text is offered to OnDelete in the same way as Delete. Without a
    // handler S_FALSE sends it on to DefaultEdit, which removes the selection.
    if (Key == VkBACK && !SelText().isEmpty() && CmdID == 0) {
        if (!OnDelete)
            return S_FALSE;
        OnDelete(this);
        return S_OK;
    }
    switch (CmdID) {
    case 0: return S_FALSE;
    case 17:
        if (!OnDelete)
            return S_FALSE;
        OnDelete(this);
        return S_OK;
    // These are reported as handled although nothing is done here, which keeps them from reaching
    // the editing rules.
    case 27:
    case 92:
    case 2124: return S_OK;
    // Undo and Redo are not wrapped in RunCommand, which would record the restored document as a
    // new edit and clear the redo stack.
    case 29: Redo(); return S_OK;
    case 43: Undo(); return S_OK;
    case 52: RunCommand([this] { ToggleBold(); }); return S_OK;
    case 56: RunCommand([this] { ToggleItalic(); }); return S_OK;
    case 63: RunCommand([this] { ToggleUnderline(); }); return S_OK;
    case 67: return S_FALSE;
    default: return S_FALSE;
    }
}

// A result other than 0 makes KeyEntry drop the key at once.
int TPelHTMLEdit::WndProcKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    int result = 0;
    if (Key == VkDELETE) {
        // Auto-repeat sends further key downs while Delete is held. The question about targets and
        // OnBeforeDelete belong to the first accepted one; KeyRelease clears the flag. A refused
        // press leaves it clear, so the next press asks again.
        if (!FDelKeyPressed) {
            result = DeleteTargetCheck(false);
            if (result == 0) {
                if (OnBeforeDelete)
                    OnBeforeDelete(this);
                FDelKeyPressed = true;
            }
        }
    } else if (Key == VkBACK) {
        result = DeleteTargetCheck(true);
    } else if (OnShortcut && ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z'))
               && (Shift & Qt::ShiftModifier) && (Shift & Qt::ControlModifier)) {
        bool handled = false;
        OnShortcut(this, uint16_t(Key), Shift, handled);
        if (handled)
            result = 1;
    }
    return result;
}

// Empty for a bare caret and also for a selected element, so TranslateAccelerator does not treat a
// Backspace on a selected element as a text deletion.
QString TPelHTMLEdit::SelText()
{
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() != u"Text")
        return QString();
    return selection.createRange()->text();
}

// Works before the default edit and may cancel it: Backspace leaves a blank list item, and the
// plain arrows step over locked elements. Arrows with Shift are left to the default.
void TPelHTMLEdit::HandleKeyDown(THtmlKeyEvent& Event)
{
    if (Event.keyCode == VkBACK) {
        const PMarkupElement li = GetLIElement();
        if (li && BlankText(li->innerText())) {
            // The list must be read while the item is still in it; it is needed below to place the
            // new paragraph.
            const PMarkupElement list = li->parentElement();
            li->setInnerHTML(QString());
            FMarkup->RemoveElement(li);
            const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
            // The paragraph goes behind the whole list, whichever of its items was the blank one.
            const PMarkupPointer after = KeyPointerAt(*FMarkup, list, ELEM_ADJ_AfterEnd);
            FMarkup->InsertElement(para, *after, *after);
            MoveCaretToPtr(*KeyPointerAt(*FMarkup, para, ELEM_ADJ_BeforeEnd), false);
            Event.keyCode = 0;
        } else if (!GetParaElement(true, nullptr)) {
            // The key is not cancelled here: the caret first moves into the paragraph that starts
            // right beside it, and the default Backspace then works from there.
            MoveCaretIntoNextPara();
        }
    } else if (Event.keyCode == VkLEFT && !(Event.Shift & Qt::ShiftModifier)) {
        if (ArrowOverLocked(false))
            Event.returnValue = false;
    } else if (Event.keyCode == VkRIGHT && !(Event.Shift & Qt::ShiftModifier)) {
        if (ArrowOverLocked(true))
            Event.returnValue = false;
    }
}

// Gives Enter its meaning inside a list: a filled item is split at the caret, a blank one ends the
// list with a paragraph. True means the key is done; false leaves it to the other rules in
// HandleKeyPress.
bool TPelHTMLEdit::ContinueList()
{
    const auto itemAt = [this](const TMarkupPointer& At) -> PMarkupElement {
        const PMarkupElement item = GetLIElement(At.CurrentScope());
        // A table cell or preformatted text inside the item keeps its own Enter.
        for (PMarkupElement e = At.CurrentScope(); item && e && e != item; e = e->parentElement())
            if (e->tagName() == u"TD" || e->tagName() == u"PRE")
                return nullptr;
        return item;
    };
    const PMarkupPointer at = GetCaretPointer();
    // Checked before the selection is deleted, so that outside a list this returns with the
    // document untouched.
    if (!itemAt(*at))
        return false;
    if (FMarkup->selection().type() == u"Text" && FMarkup->SelLength() > 0) {
        DeleteSelectionContent();
        at->MoveToPointer(FMarkup->selection().Caret());
    }
    // The item is looked up again because deleting the selection may have removed or joined the
    // one found before.
    const PMarkupElement item = itemAt(*at);
    if (!item)
        return false;
    const PMarkupElement list = item->parentElement();
    if (BlankText(item->innerText())) {
        item->setInnerHTML(QString());
        FMarkup->RemoveElement(item);
        const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
        const PMarkupPointer after = KeyPointerAt(*FMarkup, list, ELEM_ADJ_AfterEnd);
        FMarkup->InsertElement(para, *after, *after);
        // A list whose last item was just taken out would stay as an empty shell, so it goes too.
        // One with other items or with text of its own remains.
        if (list && list->getElementsByTagName(QStringLiteral("LI")).empty() && BlankText(list->innerText()))
            FMarkup->RemoveElement(list);
        MoveCaretToPtr(*KeyPointerAt(*FMarkup, para, ELEM_ADJ_BeforeEnd), false);
        return true;
    }
    FMarkup->SplitElementsAt(*at, item);
    // Into the innermost start of the new item.
    for (;;) {
        TMarkupContextType context = CONTEXT_TYPE_None;
        PMarkupElement next;
        // Looks to the right without moving, then steps in while an element starts there. With a
        // new item holding P and then B, the caret passes the LI, the P and the B and stops before
        // the text, so typing keeps the formatting.
        at->Right(false, &context, &next);
        if (context != CONTEXT_TYPE_EnterScope || !next)
            break;
        at->MoveAdjacentToElement(next, ELEM_ADJ_AfterBegin);
    }
    MoveCaretToPtr(*at, false);
    return true;
}

void TPelHTMLEdit::MoveCaretIntoNextPara()
{
    const PMarkupPointer p = GetCaretPointer();
    TMarkupContextType context = CONTEXT_TYPE_None;
    PMarkupElement element;
    // Only the very next thing to the right counts; if text or another element stands there, the
    // caret stays where it is.
    p->Right(false, &context, &element);
    if (context == CONTEXT_TYPE_EnterScope && IsParaOrPre(element)) {
        p->MoveAdjacentToElement(element, ELEM_ADJ_AfterBegin);
        MoveCaretToPtr(*p, true);
    }
}

// Carries the caret from one paragraph's edge into the next paragraph over locked elements between
// them. In "<p>ab|</p>", a locked target, "<p>cd</p>", Right leaves the first P, jumps the target
// and stops before "c". True tells HandleKeyDown to cancel the default move.
bool TPelHTMLEdit::ArrowOverLocked(bool Forward)
{
    TMarkupPointer p(FMarkup.get());
    p.MoveToPointer(FMarkup->selection().Caret());
    const auto step = [&](TMarkupContextType& Context, PMarkupElement& Element) {
        // Both results are reset on each step, so a failed step or one that meets text leaves no
        // stale element for the tests below.
        Element.reset();
        Context = CONTEXT_TYPE_None;
        return Forward ? p.Right(true, &Context, &Element) : p.Left(true, &Context, &Element);
    };
    TMarkupContextType context;
    PMarkupElement element;
    // The caret must stand at the very edge of a paragraph.
    if (!step(context, element) || !element || context != CONTEXT_TYPE_ExitScope || !IsParaOrPre(element))
        return false;
    const auto skipLocked = [&] {
        // A locked element is jumped as a whole by going to its far edge, so its content is not
        // visited. The loop also handles several in a row.
        while (element && element->contentEditable() == u"false") {
            p.MoveAdjacentToElement(element, Forward ? ELEM_ADJ_AfterEnd : ELEM_ADJ_BeforeBegin);
            if (!step(context, element) || !element)
                return;
        }
    };
    step(context, element);
    skipLocked();
    for (;;) {
        if (!element)
            return false;
        if (IsParaOrPre(element) && context == CONTEXT_TYPE_EnterScope) {
            // Forward enters at the paragraph's start, backward at its end, so the caret arrives
            // at the side nearest to where it came from.
            p.MoveAdjacentToElement(element, Forward ? ELEM_ADJ_AfterBegin : ELEM_ADJ_BeforeEnd);
            MoveCaret(p);
            return true;
        }
        // There is no paragraph left in this direction. True is returned without moving the caret,
        // so the key has no effect at the end of the document.
        if (element->tagName() == u"BODY")
            return true;
        if (!step(context, element) || !element)
            return false;
        skipLocked();
    }
}

// Prepares the document for Enter or a character so that the default edit finds a paragraph to
// work in. If the rule has done the whole job, or no place could be made, it cancels the event
// instead.
void TPelHTMLEdit::HandleKeyPress(THtmlKeyEvent& Event)
{
    const PMarkupElement e = GetCurrentElement();
    if (!e)
        return;
    if (Event.keyCode == VkRETURN) {
        const bool shift = Event.Shift & Qt::ShiftModifier;
        // A selected element is left out here, since the next rule treats Enter on a selected
        // editable DIV differently.
        if (!shift && FMarkup->selection().type() != u"Control" && ContinueList()) {
            Event.returnValue = false;
            return;
        }
        if (e->tagName() == u"DIV" && FMarkup->selection().type() == u"Control" && e->contentEditable() == u"true") {
            InsertParaTag(e, false);
            Event.returnValue = false;
            return;
        }
        if (InSectionFrame(e))
            MoveToSectionText(e);
        const PMarkupElement para = GetParaElement(true, e);
        if (shift) {
            if (e->tagName() == u"PRE") {
                TMarkupPointer at(FMarkup.get());
                at.MoveToPointer(FMarkup->selection().Caret());
                // Shift+Enter divides the preformatted block in two at the caret. The pointer then
                // enters the element that follows, and the caret goes to its start.
                SplitOuterElement(e, &at);
                TMarkupContextType context;
                PMarkupElement next;
                at.Right(false, &context, &next);
                if (next)
                    at.MoveAdjacentToElement(next, ELEM_ADJ_AfterBegin);
                MoveCaretToPtr(at, false);
                Event.keyCode = 0;
            } else if (!para) {
                PMarkupElement scoped = e;
                // Outside a paragraph the caret is moved to the end of an earlier one, where the
                // default edit then puts the line break. If that fails, the key is dropped.
                if (!MoveToPrevParaEnd(scoped))
                    Event.keyCode = 0;
            }
            return;
        }
        if (para) {
            // Enter stays inside preformatted text as a line break character. In an ordinary
            // paragraph nothing happens here, and the default edit splits it.
            if (para->tagName() == u"PRE") {
                InsertTextAtCaret(QStringLiteral("\r"));
                Event.returnValue = false;
            }
            return;
        }
        // Without a paragraph, an editable DIV with no class gets a new one inside, at its end; a
        // DIV whose class starts with "section" gets one behind it. For any other DIV nothing is
        // inserted, but Enter is still cancelled.
        if (const PMarkupElement div = GetDivElement(e)) {
            PMarkupElement newPara;
            if (div->className().isEmpty() && div->contentEditable() != u"false") {
                newPara = FMarkup->CreateElement(TAGID_P);
                const PMarkupPointer at = KeyPointerAt(*FMarkup, div, ELEM_ADJ_BeforeEnd);
                FMarkup->InsertElement(newPara, *at, *at);
            } else if (div->className().startsWith(u"section")) {
                newPara = FMarkup->CreateElement(TAGID_P);
                const PMarkupPointer at = KeyPointerAt(*FMarkup, div, ELEM_ADJ_AfterEnd);
                FMarkup->InsertElement(newPara, *at, *at);
            }
            if (newPara)
                MoveCaretToPtr(*KeyPointerAt(*FMarkup, newPara, ELEM_ADJ_BeforeEnd), false);
            Event.returnValue = false;
            return;
        }
        const PMarkupPointer p = GetCaretPointer();
        TMarkupContextType context = CONTEXT_TYPE_None;
        PMarkupElement left;
        p->Left(false, &context, &left);
        // Either nothing lies to the left, or a DIV ends right there, so there is no paragraph to
        // continue and a new one is made at the caret.
        if (context == CONTEXT_TYPE_NoScope || (context == CONTEXT_TYPE_EnterScope && left && left->tagName() == u"DIV")) {
            const PMarkupElement newPara = FMarkup->CreateElement(TAGID_P);
            FMarkup->InsertElement(newPara, *p, *p);
            MoveCaretToElement(newPara, false);
            Event.returnValue = false;
            return;
        }
        PMarkupElement scoped = left;
        bool created = false;
        MoveToPrevParaEnd(scoped, created);
        // The paragraph that was just created is already the new line; letting the default run as
        // well would split it.
        if (created)
            Event.keyCode = 0;
        // MoveToPrevParaEnd may have moved the caret, so the pointer and its left neighbour are
        // read again.
        p->MoveToPointer(FMarkup->selection().Caret());
        p->Left(false, &context, &left);
        if (context == CONTEXT_TYPE_EnterScope && left && left->tagName() == u"FONT" && left->parentElement()) {
            const PMarkupElement newPara = FMarkup->CreateElement(TAGID_P);
            const PMarkupPointer at = KeyPointerAt(*FMarkup, left->parentElement(), ELEM_ADJ_AfterEnd);
            FMarkup->InsertElement(newPara, *at, *at);
            const PMarkupPointer inside = KeyPointerAt(*FMarkup, newPara, ELEM_ADJ_AfterBegin);
            // The FONT at the caret ends with its old parent. A new one with the same style text
            // is put into the new paragraph, so text typed next looks the same.
            const PMarkupElement font = InsertFontElement(*inside, *inside, left->style().cssText());
            p->MoveAdjacentToElement(font, ELEM_ADJ_AfterBegin);
            Event.returnValue = false;
        }
        MoveCaretToPtr(*p, false);
        return;
    }
    if (Event.keyCode >= 32) {
        if (InSectionFrame(e))
            MoveToSectionText(e);
        if (const PMarkupElement item = GetLIElement(e)) {
            // Text typed into an item that holds its text bare joins that text in a paragraph.
            if (WrapListItemText(item)) {
                // Once the wrapped text holds the caret in a paragraph, the place is ready and the
                // default edit types the character.
                if (const PMarkupElement inside = GetCurrentElement(); inside && GetParaElement(true, inside))
                    return;
            }
        }
        if (!PlaceCaretInPara(e)) {
            PMarkupElement scoped = e;
            // No paragraph could be found or made, so the character is dropped rather than put
            // loose into the page.
            if (!MoveToPrevParaEnd(scoped))
                Event.keyCode = 0;
        }
    }
}

// Wraps the content of an item that holds bare text in a paragraph and puts the caret back at the
// same character. False means nothing was changed.
bool TPelHTMLEdit::WrapListItemText(const PMarkupElement& Item)
{
    const QString inner = Item->innerHTML();
    qsizetype first = 0;
    while (first < inner.size() && inner.at(first).unicode() <= 32)
        ++first;
    // Comparing two characters covers both P and PRE, in either case. An item with nothing but
    // white space is left alone too.
    if (first == inner.size() || inner.mid(first, 2).toUpper() == u"<P")
        return false;
    // The caret's place as characters from the item's start.
    const PMarkupPointer caret = GetCaretPointer();
    // Wrapping changes the markup around the text but not its characters, so the caret is kept as
    // a count. In "ab|c" the walk counts 2, and two steps from the new paragraph's start lead back
    // to between "b" and "c".
    TMarkupPointer walk(FMarkup.get());
    walk.MoveAdjacentToElement(Item, ELEM_ADJ_AfterBegin);
    int chars = 0;
    while (walk.IsLeftOf(*caret) && walk.MoveUnit(MOVEUNIT_NEXTCHAR) && !walk.IsRightOf(*caret))
        ++chars;
    const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
    InsertElement(para, Item);
    TMarkupPointer at(FMarkup.get());
    at.MoveAdjacentToElement(para, ELEM_ADJ_AfterBegin);
    for (int i = 0; i < chars; ++i)
        at.MoveUnit(MOVEUNIT_NEXTCHAR);
    MoveCaretToPtr(at, false);
    return true;
}

void TPelHTMLEdit::HandleTabKey(bool Shift)
{
    const PMarkupElement cell = GetTDElement();
    const PMarkupElement row = GetTRElement(cell);
    const PMarkupElement table = GetTableElement(row);
    if (cell && row && table) {
        const auto cells = [](const PMarkupElement& Row) { return HtmlTables::cells(Row); };
        const std::vector<PMarkupElement> rows = HtmlTables::rows(table);
        const auto rowCells = cells(row);
        const auto cellIndex = HtmlTables::cellIndex(cell);
        const auto rowIndex = HtmlTables::rowIndex(row);
        PMarkupElement target;
        // Shift+Tab in a row's first cell goes to the last cell of the row above. In the table's
        // first cell there is no target, and the caret stays.
        if (Shift) {
            if (cellIndex > 0)
                target = rowCells[size_t(cellIndex - 1)];
            else if (rowIndex > 0 && !cells(rows[size_t(rowIndex - 1)]).empty())
                target = cells(rows[size_t(rowIndex - 1)]).back();
        } else if (size_t(cellIndex) + 1 == rowCells.size()) {
            // Past the last cell of a row comes the first cell of the next one; in the last row a
            // new row is appended first. With 3 cells, index 2 gives 2 + 1 == 3 and takes this
            // branch.
            PMarkupElement next = size_t(rowIndex) + 1 < rows.size() ? rows[size_t(rowIndex) + 1] : InsertTableRow(table, -1);
            if (next && !cells(next).empty())
                target = cells(next).front();
        } else {
            target = rowCells[size_t(cellIndex) + 1];
        }
        if (target)
            MoveCaretToElement(target, true);
        return;
    }
    const PMarkupElement e = GetCurrentElement();
    if (!e)
        return;
    // HTML folds ordinary white space, so outside preformatted text a tab becomes four fixed
    // spaces; where white space is kept, a real tab is inserted.
    if (e->style().Get(QStringLiteral("white-space")) != u"pre" && e->tagName() != u"PRE")
        InsertHTML(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    else
        InsertTextAtCaret(QStringLiteral("\t"));
}

// Shared body of the three toggles; Member picks the style flag to turn.
void TPelHTMLEdit::ToggleStyle(THtmlTriState THtmlFontStyles::*Member, const TNotifyEvent& Before, const TNotifyEvent& Toggle)
{
    UpdateFontStyles();
    if (Before)
        Before(this);
    // All styles are first set to unspecified and then one is given a value, so ChangeFontStyles
    // applies just that one and a mixed selection keeps its others. Any state but checked turns
    // on, so a partly bold selection first becomes bold throughout.
    SetUnspecifiedFontStyles(*GlobalFontStyles);
    (*GlobalFontStyles).*Member = (*FAllStyles).*Member == tsChecked ? tsUnchecked : tsChecked;
    ChangeFontStyles(*GlobalFontStyles);
    if (Toggle && SelLengthModel() > 0)
        Toggle(this);
}

void TPelHTMLEdit::ToggleBold() { ToggleStyle(&THtmlFontStyles::fsBold, OnBeforeBold, OnToggleBold); }
void TPelHTMLEdit::ToggleItalic() { ToggleStyle(&THtmlFontStyles::fsItalic, OnBeforeItalic, OnToggleItalic); }
void TPelHTMLEdit::ToggleUnderline() { ToggleStyle(&THtmlFontStyles::fsUnderline, OnBeforeUnderline, OnToggleUnderline); }

// The length counts only for a text selection; a selected element gives 0, so the toggle events do
// not fire for it.
int TPelHTMLEdit::SelLengthModel()
{
    return FMarkup->selection().type() == u"Text" ? FMarkup->SelLength() : 0;
}

// ---------------------------------------------------------------- the engine's default edits

void TPelHTMLEdit::DeleteSelectionContent()
{
    PMarkupPointer s, e;
    GetSelection(s, e);
    if (FMarkup->selection().type() == u"Control") {
        const PMarkupElement element = FMarkup->selection().ControlElement();
        // For a selected element the range is widened to its outer edges, so the tags go along
        // with the content.
        s->MoveAdjacentToElement(element, ELEM_ADJ_BeforeBegin);
        e->MoveAdjacentToElement(element, ELEM_ADJ_AfterEnd);
    }
    if (s->IsLeftOf(*e))
        FMarkup->Remove(*s, *e);
    MoveCaret(*s);
}

// Carries out the plain edit for a key that the earlier rules let through. Without a placed caret
// it does nothing.
void TPelHTMLEdit::DefaultEdit(int Key, Qt::KeyboardModifiers Shift, const QString& Text)
{
    TMarkupDocument& doc = *FMarkup;
    TMarkupSelection& selection = doc.selection();
    if (!selection.Caret().IsPositioned())
        return;
    const bool ctrl = Shift & Qt::ControlModifier;
    const bool hasSelection = selection.type() != u"None";
    if (ctrl && Key == 'A') {
        const PMarkupElement body = doc.body();
        if (body)
            selection.SelectRange(*KeyPointerAt(doc, body, ELEM_ADJ_AfterBegin), *KeyPointerAt(doc, body, ELEM_ADJ_BeforeEnd));
        return;
    }
    if (Key == VkHOME || Key == VkEND || Key == VkLEFT || Key == VkRIGHT) {
        TMarkupPointer p(&doc);
        p.MoveToPointer(selection.Caret());
        if (Key == VkLEFT)
            p.MoveUnit(MOVEUNIT_PREVCHAR);
        else if (Key == VkRIGHT)
            p.MoveUnit(MOVEUNIT_NEXTCHAR);
        else if (PMarkupElement para = GetParaElement(true, p.CurrentScope()); para || (para = GetLIElement(p.CurrentScope())))
            p.MoveAdjacentToElement(para, Key == VkHOME ? ELEM_ADJ_AfterBegin : ELEM_ADJ_BeforeEnd);
        MoveCaret(p);
        return;
    }
    if (Key == VkRETURN) {
        if (hasSelection)
            DeleteSelectionContent();
        TMarkupPointer at(&doc);
        at.MoveToPointer(selection.Caret());
        if (Shift & Qt::ShiftModifier) {
            const PMarkupElement br = doc.CreateElementByName(QStringLiteral("BR"));
            doc.InsertElement(br, at, at);
            MoveCaret(*KeyPointerAt(doc, br, ELEM_ADJ_AfterEnd));
            return;
        }
        const PMarkupElement para = GetParaElement(at.CurrentScope());
        if (!para)
            return;
        // The pointer stands between the two halves after the split; if the following element is a
        // P, the caret goes to its start.
        SplitParaElement(para, at);
        TMarkupContextType context;
        PMarkupElement next;
        at.Right(false, &context, &next);
        if (next && next->tagName() == u"P")
            at.MoveAdjacentToElement(next, ELEM_ADJ_AfterBegin);
        MoveCaret(at);
        return;
    }
    if (Key == VkBACK || Key == VkDELETE) {
        if (hasSelection) {
            DeleteSelectionContent();
            return;
        }
        const bool back = Key == VkBACK;
        TMarkupPointer a(&doc), b(&doc);
        a.MoveToPointer(selection.Caret());
        b.MoveToPointer(selection.Caret());
        // A null character means there is no text directly on that side, so the key is at a
        // paragraph's edge and the joining below applies.
        const QChar neighbour = back ? a.CharLeft() : b.CharRight();
        if (!neighbour.isNull()) {
            if (back)
                a.MoveUnit(MOVEUNIT_PREVCHAR);
            else
                b.MoveUnit(MOVEUNIT_NEXTCHAR);
            doc.Remove(a, b);
            MoveCaret(a);
            return;
        }
        // At a paragraph's edge the two paragraphs join.
        const PMarkupElement para = GetParaElement(true, a.CurrentScope());
        if (!para)
            return;
        TMarkupPointer m(&doc), limit(&doc);
        PMarkupElement other;
        if (back) {
            m.MoveAdjacentToElement(para, ELEM_ADJ_BeforeBegin);
            limit.MoveAdjacentToElement(doc.body(), ELEM_ADJ_AfterBegin);
            // Other elements met on the way are passed over until a P or PRE turns up or the
            // search hits the end of the body's content.
            FindPrevElement(m, limit, other, QString());
            while (other && !IsParaOrPre(other))
                FindPrevElement(m, limit, other, QString());
        } else {
            m.MoveAdjacentToElement(para, ELEM_ADJ_AfterEnd);
            limit.MoveAdjacentToElement(doc.body(), ELEM_ADJ_BeforeEnd);
            FindNextTag(m, limit, QString(), other);
            while (other && !IsParaOrPre(other))
                FindNextTag(m, limit, QString(), other);
        }
        if (!other)
            return;
        // Put in document order, so both keys do the same join: the second paragraph's content
        // moves to the end of the first, and the first paragraph's tag survives.
        const PMarkupElement first = back ? other : para, second = back ? para : other;
        const PMarkupPointer join = KeyPointerAt(doc, first, ELEM_ADJ_BeforeEnd);
        const PMarkupPointer from = KeyPointerAt(doc, second, ELEM_ADJ_AfterBegin);
        const PMarkupPointer to = KeyPointerAt(doc, second, ELEM_ADJ_BeforeEnd);
        // Measured before the move, because afterwards the first paragraph also contains the
        // second's text. Joining "ab" and "cd" gives 2, so the caret ends between "b" and "c".
        const int caretOffset = [&] {
            TMarkupRange r(&doc);
            r.moveToElementText(first);
            return int(r.text().size());
        }();
        // An empty second paragraph has nothing to move; it is simply removed below.
        if (from->IsLeftOf(*to))
            doc.Move(*from, *to, *join);
        DeleteElement(second, false);
        TMarkupRange r(&doc);
        r.moveToElementText(first);
        TMarkupPointer caret(&doc);
        caret.MoveAdjacentToElement(first, ELEM_ADJ_AfterBegin);
        for (int i = 0; i < caretOffset; ++i)
            caret.MoveUnit(MOVEUNIT_NEXTCHAR);
        MoveCaret(caret);
        return;
    }
    // Ctrl combinations and control characters that reached this point are not text and insert
    // nothing.
    if (ctrl || Text.isEmpty() || Text.front().unicode() < 32)
        return;
    if (hasSelection)
        DeleteSelectionContent();
    InsertTextAtCaret(KeptSpaces(Text));
}

QString TPelHTMLEdit::KeptSpaces(const QString& Text)
{
    // A space the page would fold away (at a block's edge, or beside another space) is typed as
    // a fixed one; a character typed after such a space between words makes it a plain space again.
    static const QChar Fixed(0x00A0);
    const auto blank = [](QChar C) { return C.isNull() || C.isSpace(); };
    TMarkupPointer at(FMarkup.get());
    at.MoveToPointer(FMarkup->selection().Caret());
    // Between two letters the space stays plain. At the end of a paragraph there is no character
    // on the right, which counts as blank, so a fixed space is typed.
    if (Text == u" ")
        return blank(at.CharLeft()) || blank(at.CharRight()) ? QString(Fixed) : Text;
    if (Text.size() == 1 && !blank(Text.front()) && at.CharLeft() == Fixed) {
        TMarkupPointer before(FMarkup.get());
        before.MoveToPointer(at);
        before.MoveUnit(MOVEUNIT_PREVCHAR);
        // After "a" and a fixed space, typing "b" turns the space into a plain one and the result
        // is "a b". If another blank stands before the fixed space, it stays fixed, as a plain one
        // would be folded away.
        if (!blank(before.CharLeft()) && before.IsLeftOf(at)) {
            FMarkup->Remove(before, at);
            FMarkup->InsertText(QStringLiteral(" "), before);
            before.MoveUnit(MOVEUNIT_NEXTCHAR);
            // The caret must be put behind the new space, since the caller inserts the typed
            // character at the caret.
            MoveCaret(before);
        }
    }
    return Text;
}

void TPelHTMLEdit::InsertTextAtCaret(const QString& Text)
{
    TMarkupPointer at(FMarkup.get());
    at.MoveToPointer(FMarkup->selection().Caret());
    // With right gravity the pointer is carried along to the end of the inserted text, so the
    // caret lands behind what was typed. The gravity is set back before the caret is moved.
    at.SetGravity(POINTER_GRAVITY_Right);
    FMarkup->InsertText(Text, at);
    at.SetGravity(POINTER_GRAVITY_Left);
    MoveCaret(at);
}

// Parses the HTML in a separate document, drops the listed elements with their content and the
// script attributes, and returns what remains of the body. The edited document is not touched, and
// a failed parse gives an empty string.
QString TPelHTMLEdit::MarkupOnly(const QString& Html)
{
    TMarkupDocument scratch;
    if (!scratch.Parse(QLatin1String("<html><head></head><body>") + Html + QLatin1String("</body></html>")))
        return QString();
    static const char* const dropped[] = {"SCRIPT", "IFRAME", "FRAME", "EMBED", "APPLET", "STYLE", "LINK", "META", "BASE"};
    for (const char* tag : dropped)
        for (const PMarkupElement& element : scratch.getElementsByTagName(QLatin1String(tag))) {
            // The list was gathered before the removals, so an element nested in one that is
            // already gone may still be in it.
            if (!element->InDocument())
                continue;
            TMarkupPointer a(&scratch), b(&scratch);
            a.MoveAdjacentToElement(element, ELEM_ADJ_BeforeBegin);
            b.MoveAdjacentToElement(element, ELEM_ADJ_AfterEnd);
            scratch.Remove(a, b);
        }
    for (const PMarkupElement& element : scratch.getElementsByTagName(QStringLiteral("*"))) {
        // Names are collected first and removed afterwards, so the attribute list does not change
        // while it is being walked. Values are trimmed and lowered before the prefix test, so "
        // JavaScript:" matches as well.
        QStringList names;
        for (const auto& [name, value] : element->Attributes()) {
            const QString v = value.trimmed().toLower();
            if (name.startsWith(u"on", Qt::CaseInsensitive) || v.startsWith(u"javascript:") || v.startsWith(u"vbscript:"))
                names << name;
        }
        for (const QString& name : names)
            element->removeAttribute(name);
    }
    return scratch.body() ? scratch.body()->innerHTML() : QString();
}

// ---------------------------------------------------------------- clipboard

QString TPelHTMLEdit::CopySelectionHtml(QString* Text)
{
    const PMarkupRange range = FMarkup->selection().createRange();
    // The plain text is optional; pass null when only the HTML is wanted.
    if (Text)
        *Text = range->text();
    return range->htmlText();
}

void TPelHTMLEdit::Copy(QString& Html, QString& Text)
{
    // The event comes before the selection is read, so a handler can still change what is copied.
    if (OnBeforeCopy)
        OnBeforeCopy(this);
    Html = CopySelectionHtml(&Text);
    if (OnCopy)
        OnCopy(this);
}

void TPelHTMLEdit::Cut(QString& Html, QString& Text)
{
    if (OnBeforeCut)
        OnBeforeCut(this);
    // The content must be read before the next line deletes it. Only the deletion is a command, so
    // a cut takes one undo step.
    Html = CopySelectionHtml(&Text);
    RunCommand([this] { DeleteSelectionContent(); });
    if (OnCut)
        OnCut(this);
}

void TPelHTMLEdit::DoBeforePaste()
{
    // The place is kept so that DoDisplayChanged can later hand OnAfterPaste both ends of the
    // pasted content.
    FSelStartBeforePaste = GetSelectionStart();
    if (OnBeforePaste)
        OnBeforePaste(this);
}

void TPelHTMLEdit::DoPaste()
{
    DoBeforePaste();
    // Tells the next DoDisplayChanged that a paste is waiting for its OnAfterPaste; without it
    // that event would not come.
    FDoAfterPaste = true;
    if (!PlaceCaretInPara(nullptr))
        MoveToPrevParaEnd();
    if (OnPaste)
        OnPaste(this);
}

void TPelHTMLEdit::DoDisplayChanged()
{
    if (FDoAfterPaste) {
        // Cleared before the handler is called, so a DoDisplayChanged triggered from within it
        // does not announce the same paste again.
        FDoAfterPaste = false;
        if (OnAfterPaste) {
            const PMarkupPointer end = GetSelectionStart();
            OnAfterPaste(this, FSelStartBeforePaste.get(), end.get());
        }
    }
    if (OnDisplayChanged)
        OnDisplayChanged(this);
}

void TPelHTMLEdit::Paste(const QString& Html, const QString& Text)
{
    DoBeforePaste();
    // Placing the caret, deleting the old selection and inserting the new content form one undo
    // step.
    RunCommand([&] {
        DoPaste();
        if (FMarkup->selection().type() != u"None")
            DeleteSelectionContent();
        // HTML is preferred and goes through MarkupOnly first; the plain text is used only if no
        // HTML was given.
        if (!Html.isEmpty())
            InsertHTML(MarkupOnly(Html));
        else
            InsertText(Text);
    });
    // Comes after RunCommand, so the handlers see the finished and drawn document.
    DoDisplayChanged();
}

void TPelHTMLEdit::Drop(const PMarkupElement& Element, const TMarkupPointer& Target)
{
    // The dragged element may have left the document since the drag began, and then there is
    // nothing to move.
    if (!Element || !Element->InDocument())
        return;
    RunCommand([&] {
        FMarkup->Move(*KeyPointerAt(*FMarkup, Element, ELEM_ADJ_BeforeBegin), *KeyPointerAt(*FMarkup, Element, ELEM_ADJ_AfterEnd),
                      Target);
    });
    if (OnDrop)
        OnDrop(this);
    // Raised here by hand; it is the event for which MakeTarget registers ElementDragEnd on its
    // anchors.
    FireElementEvent(Element, QStringLiteral("ondragend"));
}
