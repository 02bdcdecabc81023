/*
 * Runs an HTML control that works in two modes around one model, FMarkup. SetSource is the hub: in
 * browse mode it cleans paragraph tags on the model and hands a text to the view, whose load
 * callback ends in DocumentLoaded; in edit mode the model is itself the document and Render shows
 * it. The selection methods work on FDocument2, which DocumentLoaded sets, so they depend on a
 * finished load. Top-level navigations pass through DoNavigate, which asks the event first and the
 * mode-dependent veto last.
 */
#include "viewer/htmledit/PelHTMLEdit.h"

#include "foundation/Filer.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/HtmlStreams.h"
#include "viewer/htmledit/HtmlBehaviors.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/SpellHighlights.h"
#include "platform/thread/MainTimer.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>

#include <algorithm>

namespace {
// Holds bare pointers without owning them: the constructor adds a control and the destructor takes
// it out.
THtmlEditors HtmlEditorsStore;
}

THtmlEditors* const HtmlEditors = &HtmlEditorsStore;

int32_t TEventObject::Invoke(int32_t DispId) const
{
    if (DispId != 0)
        return E_NOTIMPL;
    // An object without a handler still answers S_OK; only a nonzero id gives E_NOTIMPL.
    if (FOnEvent)
        FOnEvent();
    return S_OK;
}

void THtmlEditors::DelItem(TPelHTMLEdit* Editor)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Editor);
    if (found != FItems.end())
        FItems.erase(found);
}

void THtmlEditors::WordIsCorrect(const QString& Word) const
{
    // The loop runs on a copy, so a control added or removed during a call cannot invalidate the
    // iterators.
    const auto items = FItems;
    for (TPelHTMLEdit* editor : items)
        editor->WordIsCorrect(Word);
}

TPelHTMLEdit::TPelHTMLEdit(QWidget* AOwner)
    : THtmlView(AOwner), FHasStyles(std::make_unique<THtmlFontStyles>()), FAllStyles(std::make_unique<THtmlFontStyles>()),
      FMarkup(std::make_unique<TMarkupDocument>())
{
    SetUnspecifiedFontStyles(*FHasStyles);
    *FAllStyles = *FHasStyles;
    FSpellHighlights = std::make_unique<TSpellHighlights>();
    FSpellHighlights->SetDocument2(FMarkup.get());
    // Owned by the control but no child of its widget: the page's own widgets stay its only children.
    FSpellMenu = std::make_unique<TSpellMenu>();
    FSpellMenu->OnAddWord = [this](QObject* Sender, const QString& Word) { SpellMenuAddWord(Sender, Word); };
    FSpellMenu->OnDontChange = [this](QObject* Sender, const QString& Word) { SpellMenuDontChange(Sender, Word); };
    FSpellMenu->OnReplace = [this](const std::function<void()>& Replace) {
        // Going through RunCommand makes the replacement a command that Undo can take back.
        RunCommand(Replace);
        // The replaced word's mark goes at once.
        FSpellHighlights->DeleteObsoletHighlights();
        Render();
    };
    HtmlEditors->AddItem(this);
    SetTimerClock(SystemTimerClock());
    OnLoaded = [this](const THtmlDocument& Document) { DocumentLoaded(Document); };
    // Linked style sheets are read where the view reads them: from the viewer's stream server.
    FMarkup->SheetLoader = [](const QString& Href) {
        QBuffer* stream = nullptr;
        return StreamServer()->GetStream(Href, stream) && stream ? QString::fromUtf8(stream->data()) : QString();
    };
}

TPelHTMLEdit::~TPelHTMLEdit()
{
    HtmlEditors->DelItem(this);
    ++FSpellPass;
    // FMarkup is declared after FSpellHighlights and is therefore destroyed before it, so the
    // marks are removed here, while the model still exists.
    FSpellHighlights->RemoveHighlights();
    // The base class outlives this part of the object; its callback captures this and must not run
    // once the members are gone.
    OnLoaded = nullptr;
}

void TPelHTMLEdit::SetShowParaBr(bool Value)
{
    if (FShowParaBr != Value) {
        FShowParaBr = Value;
        ShowParaGlyphs(Value);
    }
}

void TPelHTMLEdit::SetShowTargets(bool Value)
{
    if (FShowTargets == Value)
        return;
    // The setting is kept even without a body; only the pass over the elements is skipped.
    FShowTargets = Value;
    if (!FMarkup->body())
        return;
    // An A with an empty href counts as a target. Hiding it by visibility keeps its space in the
    // layout.
    for (const PMarkupElement& a : FMarkup->getElementsByTagName(QStringLiteral("A")))
        if (a->getAttribute(QStringLiteral("href")).isEmpty())
            a->style().Set(QStringLiteral("visibility"), Value ? QStringLiteral("visible") : QStringLiteral("hidden"));
    Render();
}

void TPelHTMLEdit::SetShowZeroBorders(bool Value)
{
    if (FShowZeroBorders == Value)
        return;
    FShowZeroBorders = Value;
    // A repaint is enough, as the markup does not change.
    update();
}


QString TPelHTMLEdit::Source() const
{
    // Browse mode answers the text exactly as it was set, even when the view was given a cleaned
    // form; LoadedText tells that one.
    return FBrowseMode ? FSource : FMarkup->Serialize();
}

void TPelHTMLEdit::SetSource(const QString& Value)
{
    FSource = Value;
    ++FSpellPass;
    FCheckOnMove = false;
    // What is tied to the old document goes before the model is parsed anew: marks, remembered
    // elements, behaviours and undo snapshots. A load therefore cannot be undone.
    FSpellHighlights->RemoveHighlights();
    FLastFontInsert.reset();
    FLastSpanInsert.reset();
    ClearBehaviors();
    FUndoStack.clear();
    FRedoStack.clear();
    FTypingRun = false;
    FModified = false;
    if (!FBrowseMode) {
        // Edit mode: the model is the document; the view shows what it renders.
        FMarkup->Parse(Value);
        CorrectParaTags();
        UpdateBehaviors();
        FLoadedText = FMarkup->Serialize();
        // Here the event runs inside SetSource; in browse mode it waits for DocumentLoaded.
        if (OnSetSource)
            OnSetSource(this);
        Render();
        return;
    }
    // The paragraph tags are cleaned on the control's own model; the view gets the text as it
    // came unless that changed it.
    // A text nested too deep for the model goes to the view as it came.
    const bool parsed = FMarkup->Parse(Value);
    // Read after Parse, so that only the clean-up can make a difference. If the version is 7 here
    // and still 7 below, the view gets Value unchanged; if corrections raised it to 9, it gets the
    // serialized model.
    const uint64_t version = FMarkup->Version();
    if (parsed)
        CorrectParaTags();
    FLoadedText = FMarkup->Version() == version ? Value : FMarkup->Serialize();
    LoadSource(FLoadedText);
}

void TPelHTMLEdit::DocumentLoaded(const THtmlDocument& Document)
{
    if (Document.IsNull())
        return;
    FDocument2 = Document;
    FDocument3 = Document;
    // The cached body belongs to the previous document; emptying it makes GetBodyElement fetch the
    // new one.
    FBodyElement = {};
    FCheckOnMove = false;
    // In edit mode the view shows a copy of the model; the model's load has run already.
    if (!FBrowseMode)
        return;
    FLastFontInsert = {};
    if (OnSetSource)
        OnSetSource(this);
    UpdateBehaviors();
}

int TPelHTMLEdit::SelStart() const
{
    int start = 0, length = 0;
    FDocument2.SelectionWait(start, length);
    return start;
}

int TPelHTMLEdit::SelLength() const
{
    int start = 0, length = 0;
    FDocument2.SelectionWait(start, length);
    return length;
}

void TPelHTMLEdit::SetSelStart(int Value)
{
    // Collapses the selection, so the start must be set before the length: start 5, then length 3
    // selects three characters from 5, while the reverse order ends with length 0.
    FDocument2.SetSelection(Value, 0);
}

void TPelHTMLEdit::SetSelLength(int Value)
{
    FDocument2.SetSelection(SelStart(), Value);
}

THtmlElement TPelHTMLEdit::GetBodyElement()
{
    if (FBodyElement.IsNull())
        FBodyElement = FDocument2.BodyWait();
    return FBodyElement;
}

THtmlElement TPelHTMLEdit::GetBodyTag() const
{
    const THtmlDocument document = Document();
    return document.IsNull() ? THtmlElement() : document.BodyWait();
}

void TPelHTMLEdit::Invalidate()
{
    // Qt schedules a repaint itself when updates go from disabled to enabled.
    setUpdatesEnabled(true);
}

void TPelHTMLEdit::Changed()
{
    // Set before the event, so a handler already sees Modified() as true.
    FModified = true;
    if (OnChange)
        OnChange(this);
}

bool TPelHTMLEdit::ExecWB(int CmdID, int CmdExecOpt)
{
    QVariant out;
    return ExecWB(CmdID, CmdExecOpt, QVariant(), out);
}

bool TPelHTMLEdit::ExecWB(int CmdID, int CmdExecOpt, const QVariant& In)
{
    QVariant out;
    return ExecWB(CmdID, CmdExecOpt, In, out);
}

bool TPelHTMLEdit::ExecWB(int CmdID, int, const QVariant& In, QVariant&)
{
    // An invalid QVariant, as the overload without input passes, cannot convert to int and ends
    // here.
    if (CmdID != OLECMDID_OPTICAL_ZOOM || !In.canConvert<int>())
        return false;
    const int percent = In.toInt();
    // Both limits are allowed: 10 and 1000 pass, 9 and 1001 do not. A text such as "abc" passes
    // the conversion check above but becomes 0 and is refused here.
    if (percent < 10 || percent > 1000)
        return false;
    SetZoomPercent(percent);
    return true;
}

void TPelHTMLEdit::TextRefresh()
{
    int start = 0, length = 0;
    // Read before the reload, which replaces the document, and set again only after the wait. The
    // reload is a full SetSource, so it also empties the undo stacks and clears the modified flag.
    FDocument2.SelectionWait(start, length);
    SetSource(Source());
    WaitWhileBusy();
    FDocument2.SetSelection(start, 0);
    FDocument2.SetSelection(start, length);
}

void TPelHTMLEdit::WaitWhileBusy()
{
    WaitUntil([this] { return !Busy(); });
}

void TPelHTMLEdit::UndoSave(TWriter& Writer) const
{
    int start = 0, length = 0;
    FDocument2.SelectionWait(start, length);
    // Only the selection is written, not the text. UndoRestore reads the two integers in this same
    // order.
    Writer.WriteInteger(int32_t(start));
    Writer.WriteInteger(int32_t(length));
}

void TPelHTMLEdit::UndoRestore(TReader& Reader)
{
    WaitWhileBusy();
    setFocus();
    const int32_t start = Reader.ReadInteger();
    const int32_t length = Reader.ReadInteger();
    FDocument2.SetSelection(start, 0);
    FDocument2.SetSelection(start, length);
}

bool TPelHTMLEdit::DoNavigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind)
{
    // Navigations of inner frames are let through without reaching the event or the veto.
    if (!MainFrame)
        return true;
    const QString url = Url.toString();
    if (url.toLower() == QLatin1String("javascript:;"))
        return false;
    bool cancel = false;
    // The event runs even for a navigation that the veto below then stops, so a handler can act on
    // a clicked link while the page stays.
    if (OnBeforeNavigate)
        OnBeforeNavigate(this, url, QVariant(), QString(), cancel);
    if (cancel)
        return false;
    return DoBeforeNavigate2(Url);
}

// Browse mode keeps the loaded source: a navigation is cancelled unless the control is still busy.
bool TPelHTMLEdit::DoBeforeNavigate2(const QUrl&)
{
    // In edit mode nothing replaces the document: that would drop the model's edits.
    return FBrowseMode && Busy();
}

void TPelHTMLEdit::ClearBehaviors()
{
    FTargets.clear();
    FBehaviors.clear();
    // The map is keyed by element address; an entry kept past the next Parse could match a new
    // element at the same address.
    FElementHandlers.clear();
    FTargetsBehaviorSite.reset();
}

void TPelHTMLEdit::Render()
{
    // Does nothing in browse mode or without a surface attached, so callers need not check.
    if (!FBrowseMode && OnRender)
        OnRender();
}
