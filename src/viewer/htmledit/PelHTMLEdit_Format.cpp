// Character formatting of the HTML control: FONT elements from font style sets, the style sets
// of the selection, class names, style rules and SPAN classes.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "graphics/Colors.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"
#include "viewer/htmledit/HtmlStyles.h"

namespace {

// Reads and changes character formatting by putting FONT and SPAN elements round stretches of the
// document. A style setter fills GlobalFontStyles with a single wanted change and passes it to
// ChangeFontStyles, which rewrites the FONTs at the caret or over the selection and then refreshes
// FHasStyles and FAllStyles. The setters compare with FAllStyles, so a stale set would make them
// skip a change. Work across paragraphs goes through ForEachParaPart, which splits it at their
// edges. Class names are changed on the elements, style rules in the sheets.
constexpr uint32_t UnsetColor = 0x20000000;
// Both values lie above the 24 bits of a real colour, so they cannot be mistaken for one;
// ColorToHtml tests them before it splits the bytes.
constexpr uint32_t AnyColor = 0x1FFFFFFF;

bool IsControlSelection(TMarkupDocument& Doc)
{
    return Doc.selection().type() == u"Control";
}

// A new pointer at the same place, so the caller's own is not moved. Gravity decides the side it
// keeps to when something is inserted right there: left stays before the insertion, right goes
// behind it.
PMarkupPointer FmtNewPointer(TMarkupDocument& Doc, const TMarkupPointer& At, TPointerGravity Gravity = POINTER_GRAVITY_Left)
{
    PMarkupPointer p = Doc.CreateMarkupPointer();
    p->MoveToPointer(At);
    p->SetGravity(Gravity);
    return p;
}

PMarkupPointer FmtPointerAt(TMarkupDocument& Doc, const PMarkupElement& Element, int Adjacency)
{
    PMarkupPointer p = Doc.CreateMarkupPointer();
    p->MoveAdjacentToElement(Element, Adjacency);
    return p;
}

} // namespace

// The colour as CSS text: empty for the unset colour, "*" for any colour, else "#rrggbb".
QString ColorToHtml(uint32_t Color)
{
    if (Color == UnsetColor)
        return QString();
    if (Color == AnyColor)
        return QStringLiteral("*");
    // Red is the lowest byte: 0xC08040 gives r=40, g=80, b=c0 and the text "#4080c0". The padding
    // to two digits keeps a small value such as 5 as "05".
    const uint32_t r = Color & 0xFF, g = (Color >> 8) & 0xFF, b = (Color >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'));
}

// ---------------------------------------------------------------- paragraph parts

void TPelHTMLEdit::ForEachParaPart(const TMarkupPointer& Start, const TMarkupPointer& End,
                                   const std::function<void(const TMarkupPointer&, const TMarkupPointer&)>& Part)
{
    // Calls Part once for each paragraph's share of the stretch. With the selection from "c" in
    // "abc" through "def" to "g" in "ghi", the parts are "c", "def" and "g".
    const PMarkupElement ps = GetParaElement(true, Start.CurrentScope());
    const PMarkupElement pe = GetParaElement(true, End.CurrentScope());
    // With one paragraph, or none at an end, the stretch goes out whole; an empty one gives no
    // call.
    if (!ps || !pe || ps == pe) {
        if (Start.IsLeftOf(End))
            Part(Start, End);
        return;
    }
    // Every place is taken before the first part changes the stream.
    std::vector<std::pair<PMarkupPointer, PMarkupPointer>> parts;
    parts.emplace_back(FmtNewPointer(*FMarkup, Start), FmtPointerAt(*FMarkup, ps, ELEM_ADJ_BeforeEnd));
    TMarkupPointer m(FMarkup.get());
    m.MoveAdjacentToElement(ps, ELEM_ADJ_AfterEnd);
    for (;;) {
        PMarkupElement para;
        FindNextElementOfType(m, End, para, QStringLiteral("P"));
        // The paragraph of the end is left for its own entry below, which stops at End instead of
        // at the paragraph's end.
        if (!para || para == pe || !GetParaElement(true, para))
            break;
        // A paragraph that reaches beyond End is not wholly selected and ends the search.
        if (!FmtPointerAt(*FMarkup, para, ELEM_ADJ_AfterEnd)->IsLeftOfOrEqualTo(End))
            break;
        parts.emplace_back(FmtPointerAt(*FMarkup, para, ELEM_ADJ_AfterBegin), FmtPointerAt(*FMarkup, para, ELEM_ADJ_BeforeEnd));
        // Going on from behind the paragraph keeps the search from looking inside it.
        m.MoveAdjacentToElement(para, ELEM_ADJ_AfterEnd);
    }
    parts.emplace_back(FmtPointerAt(*FMarkup, pe, ELEM_ADJ_AfterBegin), FmtNewPointer(*FMarkup, End));
    // An empty part arises when the selection starts at the very end of a paragraph or ends at the
    // very beginning of one; no element is put there.
    for (const auto& [a, b] : parts)
        if (a->IsLeftOf(*b))
            Part(*a, *b);
}

// ---------------------------------------------------------------- reading

PHtmlFontStyles TPelHTMLEdit::GetAllFontStyles()
{
    // The result is the control's own FAllStyles, not a copy: the caller must not delete it, and
    // the next reading or UpdateFontStyles overwrites it.
    THtmlFontStyles& all = *FAllStyles;
    TMarkupSelection& selection = FMarkup->selection();
    if (selection.type() == u"Control" || !selection.Caret().IsPositioned()) {
        SetUnspecifiedFontStyles(all);
        return FAllStyles.get();
    }
    const PMarkupRange range = selection.createRange();
    // At a caret the style comes from the element around it alone; without such an element the set
    // keeps its former values.
    if (range->IsEmpty()) {
        if (const PMarkupElement parent = range->parentElement())
            GetFontStylesFromStyle(parent->style(), all);
        return FAllStyles.get();
    }
    TMarkupPointer m(FMarkup.get());
    m.MoveToPointer(range->Start());
    // The element at the start gives the first set, and each element met up to the end is then
    // intersected with it.
    if (const PMarkupElement first = m.CurrentScope())
        GetFontStylesFromStyle(first->style(), all);
    for (;;) {
        PMarkupElement next;
        FindNextElement(m, range->End(), next, QString());
        if (!next || !m.IsLeftOf(range->End()))
            break;
        IntersectFontStyles(all, next->style());
    }
    // The end may lie in an element that opened before the selection, which the walk over
    // following elements does not meet, so its style is taken in separately.
    if (const PMarkupElement last = range->End().CurrentScope())
        IntersectFontStyles(all, last->style());
    return FAllStyles.get();
}

// FHasStyles gets the style at the start of the selection, and FAllStyles begins as its copy.
// FONTs further inside are then added by AddFontTagStyle. At a caret the loop does not run. On
// false both sets stay as they were.
bool TPelHTMLEdit::UpdateFontStyles()
{
    TMarkupSelection& selection = FMarkup->selection();
    if (!FMarkup->body() || selection.type() == u"Control" || !selection.Caret().IsPositioned())
        return false;
    const PMarkupRange range = selection.createRange();
    TMarkupPointer m(FMarkup.get());
    m.MoveToPointer(range->Start());
    GetCurrentFontStyle(m, *FHasStyles);
    *FAllStyles = *FHasStyles;
    while (m.IsLeftOf(range->End())) {
        PMarkupElement next;
        FindNextElement(m, range->End(), next, QString());
        if (!next)
            break;
        if (next->tagName() == u"FONT" && m.IsLeftOf(range->End()))
            AddFontTagStyle(next->style());
    }
    return true;
}

// These three report the state found by the last UpdateFontStyles; a state other than tsChecked
// reads as false.
bool TPelHTMLEdit::StyleIsBold() const { return FHasStyles->fsBold == tsChecked; }
bool TPelHTMLEdit::StyleIsItalic() const { return FHasStyles->fsItalic == tsChecked; }
bool TPelHTMLEdit::StyleIsUnderline() const { return FHasStyles->fsUnderline == tsChecked; }

// Climbs from the element, or from the current one when given null, to the first ancestor that
// paints a background.
QString TPelHTMLEdit::GetCurrentBgColor(const PMarkupElement& Element)
{
    for (PMarkupElement e = Element ? Element : GetCurrentElement(); e; e = e->parentElement()) {
        // Without a layout there is no computed style, so the inline style alone is asked.
        const QString color = FLayout ? FLayout->ComputedStyle(e, QStringLiteral("background-color"))
                                      : e->style().Get(QStringLiteral("background-color"));
        if (!color.isEmpty() && color != u"transparent")
            return color;
    }
    // Nothing up to the top paints a background: the page's white.
    return QStringLiteral("#ffffff");
}

// ---------------------------------------------------------------- changing

void TPelHTMLEdit::ChangeFontStyles(const THtmlFontStyles& NewStyles)
{
    // Three ways follow: a caret gets a FONT for the text to be typed; a selection in one
    // paragraph with the same FONT, or none, at both ends gets a single FONT; other selections
    // have the FONTs at their ends cut first and are then done paragraph by paragraph.
    TMarkupDocument& doc = *FMarkup;
    if (IsControlSelection(doc) || !doc.selection().Caret().IsPositioned())
        return;
    PMarkupPointer s, e;
    GetSelection(s, e);
    const bool caretOnly = s->IsEqualTo(*e);
    // The scopes are read after this step, so that they show the paragraph the place ends up in.
    if (!EnsureParaAt(*s, nullptr))
        return;
    // The end follows the start, which may have been moved, so that a caret stays one place.
    if (caretOnly)
        e->MoveToPointer(*s);
    else if (!EnsureParaAt(*e, nullptr))
        return;
    const PMarkupElement es = s->CurrentScope(), ee = e->CurrentScope();
    if (!es || !ee)
        return;
    const PMarkupElement fs = GetFontElement(es), fe = GetFontElement(ee);
    const PMarkupElement ps = GetParaElement(true, es), pe = GetParaElement(true, ee);
    THtmlFontStyles w = NewStyles;

    if (caretOnly) {
        // FLastFontInsert is the FONT put in at the caret by an earlier change. Recognising it
        // lets several toggles in a row work on one element.
        if (fs && SameMarkupElement(fs, FLastFontInsert)) {
            if (fs->innerHTML().isEmpty()) {
                // The change joins what the FONT already sets, so a second toggle keeps the first.
                THtmlFontStyles own;
                GetFontStylesFromStyle(fs->style(), own);
                MergeFontStyles(own, w);
                ApplyFontTagStyles(fs, own);
                // Applying the styles can take the FONT out of the document, and a reference to it
                // must not be kept then.
                if (!fs->InDocument())
                    FLastFontInsert.reset();
            } else {
                THtmlFontStyles current;
                GetCurrentFontStyle(*s, current);
                // The FONT already holds text. When the wanted styles are the ones in force,
                // stepping behind it is enough; otherwise a further FONT is opened at the caret.
                if (SameFontStyles(NewStyles, current)) {
                    s->MoveAdjacentToElement(fs, ELEM_ADJ_AfterEnd);
                } else {
                    const PMarkupElement font = InsertFontElement(NewStyles, *s, *s);
                    s->MoveAdjacentToElement(font, ELEM_ADJ_AfterBegin);
                    FLastFontInsert = font;
                }
                MoveCaretToPtr(*s, false);
            }
        } else {
            // An earlier FONT that was left without text is taken out, so moving the caret and
            // toggling again does not pile up empty elements.
            if (FLastFontInsert && FLastFontInsert->InDocument() && FLastFontInsert->innerText().isEmpty())
                doc.RemoveElement(FLastFontInsert);
            const PMarkupElement font = InsertFontElement(w, *s, *s);
            FLastFontInsert = font;
            // The outer FONT is split round the new one instead of enclosing it.
            if (fs)
                SplitOuterFontTag(fs, font);
            // The caret must stand inside the empty FONT for typed text to take its style.
            MoveCaretToPtr(*FmtPointerAt(doc, font, ELEM_ADJ_AfterBegin), false);
        }
        UpdateFontStyles();
        Changed();
        return;
    }

    // The selection is kept over the text that changes.
    const PMarkupPointer selStart = FmtNewPointer(doc, *s, POINTER_GRAVITY_Right);
    // Right gravity at the start and left gravity at the end keep both places inside FONT tags
    // inserted at them, next to the selected text.
    const PMarkupPointer selEnd = FmtNewPointer(doc, *e, POINTER_GRAVITY_Left);
    if (ps == pe && ((!fs && !fe) || SameMarkupElement(fs, fe))) {
        THtmlFontStyles w2 = w;
        // The split takes the old FONT away from this text, so the new one must carry the styles
        // in force with the change merged over them, not the change alone.
        if (fs) {
            GetCurrentFontStyle(*s, w2);
            MergeFontStyles(w2, w);
        }
        const PMarkupElement font = InsertFontElement(w2, *s, *e);
        if (fs) {
            SplitOuterFontTag(fs, font);
            // A colour the change takes off is not taken back from the split FONT.
            if (w.fsFgColor.isEmpty())
                font->style().Remove(QStringLiteral("color"));
            // An empty colour is what ColorToHtml gives for the unset colour, so here it asks for
            // removal; "*" does not.
            if (w.fsBgColor.isEmpty())
                font->style().Remove(QStringLiteral("background-color"));
        } else
            NormalizeInnerFontTags(font, w);
        DeleteObsoleteFontTags();
    } else {
        // The FONT at the start is replaced by two: a clone with the old style before the
        // selection, and one with the change merged in behind it. In a FONT over "abcdef" selected
        // from "d", "abc" gets the clone and "def" the new style.
        if (fs) {
            if (FmtPointerAt(doc, fs, ELEM_ADJ_AfterBegin)->IsLeftOf(*s)) {
                const PMarkupElement clone = CreateClonedElement(fs);
                doc.InsertElement(clone, *FmtPointerAt(doc, fs, ELEM_ADJ_AfterBegin), *s);
                // Without this step the start could stay inside the clone, and the changed FONT
                // would begin there.
                s->MoveAdjacentToElement(clone, ELEM_ADJ_AfterEnd);
            }
            const PMarkupPointer fsEnd = FmtPointerAt(doc, fs, ELEM_ADJ_BeforeEnd);
            if (s->IsLeftOf(*fsEnd)) {
                THtmlFontStyles own;
                GetFontStylesFromStyle(fs->style(), own);
                MergeFontStyles(own, w);
                const PMarkupElement part = InsertFontElement(own, *s, *fsEnd);
                // This stretch is done; the paragraph loop below begins behind it.
                s->MoveAdjacentToElement(part, ELEM_ADJ_AfterEnd);
            }
            // The old FONT goes after both stretches have their replacement; its text stays.
            doc.RemoveElement(fs);
            w = NewStyles;
        }
        // One FONT may hold both ends and has then been removed above, hence the test that it is
        // still in the document.
        if (fe && fe->InDocument()) {
            const PMarkupPointer feEnd = FmtPointerAt(doc, fe, ELEM_ADJ_BeforeEnd);
            // The mirror of the start: text behind the selection keeps the old style in a clone,
            // and the end is put before that clone.
            if (e->IsLeftOf(*feEnd)) {
                const PMarkupElement clone = CreateClonedElement(fe);
                doc.InsertElement(clone, *e, *feEnd);
                e->MoveAdjacentToElement(clone, ELEM_ADJ_BeforeBegin);
            }
            const PMarkupPointer feStart = FmtPointerAt(doc, fe, ELEM_ADJ_AfterBegin);
            // The selected beginning of this FONT gets its own styles with the change merged in.
            // FONTs inside it are normalised against the same set.
            if (feStart->IsLeftOf(*e)) {
                THtmlFontStyles own;
                GetFontStylesFromStyle(fe->style(), own);
                MergeFontStyles(own, w);
                const PMarkupElement part = InsertFontElement(own, *feStart, *e);
                NormalizeInnerFontTags(part, own);
                // The end moves before the finished part, so the loop below does not wrap it a
                // second time.
                e->MoveAdjacentToElement(part, ELEM_ADJ_BeforeBegin);
            }
            doc.RemoveElement(fe);
            w = NewStyles;
        }
        // What is left between the two ends had no FONT at its edges; FONTs further inside are
        // brought in line after each insertion.
        ForEachParaPart(*s, *e, [&](const TMarkupPointer& a, const TMarkupPointer& b) {
            NormalizeInnerFontTags(InsertFontElement(w, a, b), w);
        });
        DeleteObsoleteFontTags();
    }
    // The insertions have shifted the text, so the selection is set again from the two kept
    // places. FAllStyles is refreshed after that, since it is read from the selection.
    doc.selection().SelectRange(*selStart, *selEnd);
    UpdateFontStyles();
    Changed();
}

// Does nothing, and calls no handler, when the selection already has the wanted state. Member
// picks the one field to change, which lets bold, italic and underline share this code.
void TPelHTMLEdit::SetTriState(THtmlTriState THtmlFontStyles::*Member, bool Value, const TNotifyEvent& Before,
                               const TNotifyEvent& Toggle)
{
    const THtmlTriState wanted = Value ? tsChecked : tsUnchecked;
    if ((*FAllStyles).*Member == wanted)
        return;
    if (Before)
        Before(this);
    // The rest of the set is marked unspecified so that ChangeFontStyles touches one style.
    // GlobalFontStyles is shared, so it is filled after the Before handler has run.
    SetUnspecifiedFontStyles(*GlobalFontStyles);
    (*GlobalFontStyles).*Member = wanted;
    // Taken before the change, since ChangeFontStyles sets the selection anew. At a caret the
    // Toggle handler is not called.
    const bool selected = FMarkup->selection().type() == u"Text";
    ChangeFontStyles(*GlobalFontStyles);
    if (Toggle && selected)
        Toggle(this);
}

void TPelHTMLEdit::SetBold(bool Value) { SetTriState(&THtmlFontStyles::fsBold, Value, OnBeforeBold, OnToggleBold); }
void TPelHTMLEdit::SetItalic(bool Value) { SetTriState(&THtmlFontStyles::fsItalic, Value, OnBeforeItalic, OnToggleItalic); }
void TPelHTMLEdit::SetUnderline(bool Value)
{
    SetTriState(&THtmlFontStyles::fsUnderline, Value, OnBeforeUnderline, OnToggleUnderline);
}

void TPelHTMLEdit::SetFontSize(const THtmlValue& Size)
{
    if (SameHtmlValue(Size, FAllStyles->fsSize))
        return;
    SetUnspecifiedFontStyles(*GlobalFontStyles);
    GlobalFontStyles->fsSize = Size;
    ChangeFontStyles(*GlobalFontStyles);
}

void TPelHTMLEdit::SetForeColor(uint32_t Color)
{
    const QString text = ColorToHtml(Color);
    // An empty text means the unset colour and is not compared, so a request to take the colour
    // off goes through every time.
    if (!text.isEmpty() && text == FAllStyles->fsFgColor)
        return;
    SetUnspecifiedFontStyles(*GlobalFontStyles);
    GlobalFontStyles->fsFgColor = text;
    ChangeFontStyles(*GlobalFontStyles);
}

void TPelHTMLEdit::SetBackColor(uint32_t Color)
{
    // Works as SetForeColor does, on the background field.
    const QString text = ColorToHtml(Color);
    if (!text.isEmpty() && text == FAllStyles->fsBgColor)
        return;
    SetUnspecifiedFontStyles(*GlobalFontStyles);
    GlobalFontStyles->fsBgColor = text;
    ChangeFontStyles(*GlobalFontStyles);
}

void TPelHTMLEdit::SetFontName(const QString& FontName)
{
    ExecStringCommand(IDM_FONTNAME, FontName);
}

// IDM_FONTNAME is the one command accepted; another command, a control selection or a missing
// caret gives false and changes nothing.
bool TPelHTMLEdit::ExecStringCommand(int Command, const QString& Value)
{
    TMarkupDocument& doc = *FMarkup;
    if (Command != IDM_FONTNAME || IsControlSelection(doc) || !doc.selection().Caret().IsPositioned())
        return false;
    PMarkupPointer s, e;
    GetSelection(s, e);
    // Each stretch needs an element of its own, because one element can stand at one place in the
    // document.
    const auto faceFont = [&] {
        const PMarkupElement font = doc.CreateElement(TAGID_FONT);
        font->setAttribute(QStringLiteral("face"), Value);
        return font;
    };
    // At a caret the FONT is empty and the caret goes inside it, so that the next typed text gets
    // the face.
    if (s->IsEqualTo(*e)) {
        const PMarkupElement font = faceFont();
        doc.InsertElement(font, *s, *s);
        MoveCaretToPtr(*FmtPointerAt(doc, font, ELEM_ADJ_AfterBegin), false);
    } else {
        const PMarkupPointer selStart = FmtNewPointer(doc, *s, POINTER_GRAVITY_Right);
        // The same gravities as in ChangeFontStyles, to hold the selection inside the new tags.
        const PMarkupPointer selEnd = FmtNewPointer(doc, *e, POINTER_GRAVITY_Left);
        ForEachParaPart(*s, *e, [&](const TMarkupPointer& a, const TMarkupPointer& b) { doc.InsertElement(faceFont(), a, b); });
        doc.selection().SelectRange(*selStart, *selEnd);
    }
    Changed();
    return true;
}

// Puts Start to End in a FONT with the family and returns it. A FONT already around End is
// dissolved, so the two do not nest.
PMarkupElement TPelHTMLEdit::InsertNewFontFamily(const TMarkupPointer& Start, const TMarkupPointer& End,
                                                 const QString& FamilyName, const QString& CssText)
{
    TMarkupDocument& doc = *FMarkup;
    MoveCaretToPtr(End, false);
    const PMarkupElement outer = GetFontElement(End.CurrentScope());
    // With no CssText the new FONT starts from the outer one's style, and the family is then set
    // over it.
    const PMarkupElement font = CreateFontElement(CssText.isEmpty() && outer ? outer->style().cssText() : CssText);
    font->style().Set(QStringLiteral("font-family"), FamilyName);
    doc.InsertElement(font, Start, End);
    if (outer) {
        // The outer FONT's text before and behind the new element gets FONTs made from CssText; an
        // empty side gets none. The places are measured while the outer FONT still stands, so it
        // is removed last.
        const PMarkupPointer a = FmtPointerAt(doc, outer, ELEM_ADJ_AfterBegin), b = FmtPointerAt(doc, font, ELEM_ADJ_BeforeBegin);
        if (a->IsLeftOf(*b))
            doc.InsertElement(CreateFontElement(CssText), *a, *b);
        const PMarkupPointer c = FmtPointerAt(doc, font, ELEM_ADJ_AfterEnd), d = FmtPointerAt(doc, outer, ELEM_ADJ_BeforeEnd);
        if (c->IsLeftOf(*d))
            doc.InsertElement(CreateFontElement(CssText), *c, *d);
        doc.RemoveElement(outer);
    }
    return font;
}

// ---------------------------------------------------------------- class names

void TPelHTMLEdit::ChangeElementClasses(const QString& TagName, const QString& OldClass, const QString& NewClass)
{
    // The whole class text is compared, with case: OldClass "note" matches neither "Note" nor
    // "note big". An empty OldClass matches elements without a class.
    if (!FMarkup->body())
        return;
    for (const PMarkupElement& element : FMarkup->getElementsByTagName(TagName))
        if (element->className() == OldClass)
            element->setClassName(NewClass);
}

void TPelHTMLEdit::RenameHRTags(const QString& OldName, const QString& NewName)
{
    ChangeElementClasses(QStringLiteral("HR"), OldName, NewName);
}
void TPelHTMLEdit::RenameListClass(const QString& OldName, const QString& NewName)
{
    ChangeElementClasses(QStringLiteral("OL"), OldName, NewName);
}
void TPelHTMLEdit::RenameParaTags(const QString& OldName, const QString& NewName)
{
    ChangeElementClasses(QStringLiteral("P"), OldName, NewName);
}
void TPelHTMLEdit::RenameSpanTags(const QString& OldName, const QString& NewName)
{
    ChangeElementClasses(QStringLiteral("SPAN"), OldName, NewName);
}
void TPelHTMLEdit::RenameTableClasses(const QString& OldClass, const QString& NewClass)
{
    // Cells can carry the table's class too, so both tags are renamed together.
    ChangeElementClasses(QStringLiteral("TABLE"), OldClass, NewClass);
    ChangeElementClasses(QStringLiteral("TD"), OldClass, NewClass);
}

// Clears the class and keeps the element, where DeleteClassTags removes the element itself.
void TPelHTMLEdit::DeleteClassName(const QString& TagName, const QString& ClassName)
{
    if (!FMarkup->body())
        return;
    const auto elements = FMarkup->getElementsByTagName(TagName);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if ((*it)->className() == ClassName)
            (*it)->setClassName(QString());
}

void TPelHTMLEdit::DeleteHRClass(const QString& ClassName) { DeleteClassName(QStringLiteral("HR"), ClassName); }
void TPelHTMLEdit::DeleteParaClass(const QString& ClassName) { DeleteClassName(QStringLiteral("P"), ClassName); }
void TPelHTMLEdit::DeleteTableClass(const QString& ClassName)
{
    DeleteClassName(QStringLiteral("TABLE"), ClassName);
    DeleteClassName(QStringLiteral("TD"), ClassName);
}

// Takes out the tags of the matching elements; the text they held stays.
void TPelHTMLEdit::DeleteClassTags(const QString& TagName, const QString& ClassName)
{
    if (!FMarkup->body())
        return;
    const auto elements = FMarkup->getElementsByTagName(TagName);
    // Going from the back reaches an inner element before the one that holds it.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if ((*it)->className() == ClassName)
            FMarkup->RemoveElement(*it);
}

void TPelHTMLEdit::DeleteSpanTags(const QString& ClassName) { DeleteClassTags(QStringLiteral("SPAN"), ClassName); }

// ---------------------------------------------------------------- style rules

TMarkupStyle* TPelHTMLEdit::GetRuleStyle(const QString& Name, const QString& NewStyle)
{
    // Finds the first rule with this selector, case aside, and adds one when there is none. The
    // result points into the sheet, so it is good only while that rule stays there. Null without a
    // document element or a usable sheet.
    if (!FMarkup->documentElement())
        return nullptr;
    for (int i = 0; i < FMarkup->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = FMarkup->StyleSheet(i);
        for (int r = 0; r < sheet->RuleCount(); ++r)
            if (sheet->Rule(r).selectorText.compare(Name, Qt::CaseInsensitive) == 0) {
                TMarkupStyle* style = &sheet->Rule(r).style;
                // An empty NewStyle makes this a plain lookup that leaves a found rule as it is.
                if (!NewStyle.isEmpty()) {
                    style->SetCssText(NewStyle);
                    sheet->Write();
                }
                return style;
            }
    }
    // No rule has the selector: it goes to the first sheet that can be written, or to a new one.
    // This happens for an empty NewStyle as well, so a mere lookup can add an empty rule.
    TMarkupStyleSheet* sheet = nullptr;
    for (int i = 0; i < FMarkup->StyleSheetCount() && !sheet; ++i)
        if (!FMarkup->StyleSheet(i)->ReadOnly())
            sheet = FMarkup->StyleSheet(i);
    if (!sheet)
        sheet = FMarkup->createStyleSheet();
    if (!sheet)
        return nullptr;
    const int index = sheet->addRule(Name, NewStyle);
    return &sheet->Rule(index).style;
}

// An empty NewStyle does not clear an existing rule; use DeleteRuleStyle to be rid of it.
void TPelHTMLEdit::UpdateRuleStyle(const QString& Selector, const QString& NewStyle)
{
    GetRuleStyle(Selector, NewStyle);
}

void TPelHTMLEdit::DeleteRuleStyle(const QString& Selector)
{
    for (int i = 0; i < FMarkup->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = FMarkup->StyleSheet(i);
        for (int r = 0; r < sheet->RuleCount(); ++r)
            if (sheet->Rule(r).selectorText.compare(Selector, Qt::CaseInsensitive) == 0) {
                sheet->removeRule(r);
                // Stops at the first match, so a second rule with the same selector stays. Leaving
                // here also avoids going on with row numbers that the removal has shifted.
                return;
            }
    }
}

// Changes the selector of the first matching rule alone. Elements keep their class names, which
// the Rename functions above change.
void TPelHTMLEdit::RenameStyle(const QString& OldName, const QString& NewName)
{
    for (int i = 0; i < FMarkup->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = FMarkup->StyleSheet(i);
        for (int r = 0; r < sheet->RuleCount(); ++r)
            if (sheet->Rule(r).selectorText.compare(OldName, Qt::CaseInsensitive) == 0) {
                sheet->Rule(r).selectorText = NewName;
                sheet->Write();
                return;
            }
    }
}

// ---------------------------------------------------------------- spans

void TPelHTMLEdit::InsertSpanTag(const QString& ClassName)
{
    // At a caret an empty SPAN is opened for the text to come; a selection gets its SPAN in one
    // piece or one per paragraph.
    TMarkupDocument& doc = *FMarkup;
    if (IsControlSelection(doc) || !doc.selection().Caret().IsPositioned())
        return;
    PMarkupPointer s, e;
    GetSelection(s, e);
    if (!s->CurrentScope() || !e->CurrentScope())
        return;
    // Settled before the end is moved back below, so a selection that shrinks is still treated as
    // a selection.
    const bool caretOnly = s->IsEqualTo(*e);
    const PMarkupElement ps = GetParaElement(s->CurrentScope());
    // The end goes back until it lies in a paragraph.
    while (!caretOnly && !GetParaElement(e->CurrentScope()) && e->IsRightOf(*s))
        if (!e->MoveUnit(MOVEUNIT_PREVCLUSTEREND))
            break;
    // Read after the end has moved, since that may have brought it into another paragraph.
    const PMarkupElement pe = GetParaElement(e->CurrentScope());
    const PMarkupElement ss = GetSpanElement(s->CurrentScope());
    PMarkupElement span;
    if (caretOnly) {
        // Choosing another class while still in the SPAN inserted last changes that SPAN instead
        // of nesting a second one.
        if (ss && SameMarkupElement(ss, FLastSpanInsert)) {
            ss->setClassName(ClassName);
        } else {
            // A SPAN that never received text is removed before the next is opened.
            if (FLastSpanInsert && FLastSpanInsert->InDocument() && FLastSpanInsert->innerText().isEmpty())
                doc.RemoveElement(FLastSpanInsert);
            InsertSpanElement(ClassName, *s, span, *s);
            FLastSpanInsert = span;
            MoveCaretToPtr(*FmtPointerAt(doc, span, ELEM_ADJ_AfterBegin), false);
        }
        Changed();
        return;
    }
    const PMarkupPointer selStart = FmtNewPointer(doc, *s, POINTER_GRAVITY_Right);
    const PMarkupPointer selEnd = FmtNewPointer(doc, *e, POINTER_GRAVITY_Left);
    // With both ends in the same SPAN the whole SPAN changes class, beyond the selection too:
    // selecting "red" in a SPAN over "big red dog" changes all three words.
    if (ss && ps == pe) {
        if (SameMarkupElement(GetSpanElement(e->CurrentScope()), ss))
            ss->setClassName(ClassName);
        else if (ss->className() != ClassName)
            InsertSpanElement(ClassName, *s, span, *e);
    } else if (ps == pe) {
        InsertSpanElement(ClassName, *s, span, *e);
    } else {
        // Across paragraphs each share gets its own SPAN, so none spans a paragraph's edge.
        ForEachParaPart(*s, *e, [&](const TMarkupPointer& a, const TMarkupPointer& b) {
            PMarkupElement part;
            InsertSpanElement(ClassName, a, part, b);
        });
    }
    doc.selection().SelectRange(*selStart, *selEnd);
    Changed();
}

// Frees the selection or caret from SPANs and keeps them on the text around it. With "cd" selected
// in a SPAN over "abcdef", "ab" and "ef" get clones, the SPAN goes, and "cd" is left bare.
void TPelHTMLEdit::RemoveSpanTag()
{
    TMarkupDocument& doc = *FMarkup;
    if (IsControlSelection(doc) || !doc.selection().Caret().IsPositioned())
        return;
    PMarkupPointer s, e;
    GetSelection(s, e);
    if (!s->CurrentScope())
        return;
    // Compared before anything is removed; it decides whether the first loop also looks after the
    // text behind the selection.
    const bool onePara = GetParaElement(true, s->CurrentScope()) == GetParaElement(true, e->CurrentScope());
    const bool caretOnly = s->IsEqualTo(*e);
    // The caret and selection ends stay between the pieces.
    const PMarkupPointer selStart = FmtNewPointer(doc, *s, POINTER_GRAVITY_Left);
    const PMarkupPointer selEnd = FmtNewPointer(doc, *e, POINTER_GRAVITY_Right);
    // The outermost pieces before and after the selection; the selection ends go between them.
    PMarkupElement before, after;
    // Gives null for an empty stretch, so no SPAN without content is made.
    const auto wrapClone = [&](const PMarkupElement& span, const TMarkupPointer& a, const TMarkupPointer& b) {
        if (!a.IsLeftOf(b))
            return PMarkupElement();
        const PMarkupElement clone = CreateClonedElement(span);
        doc.InsertElement(clone, a, b);
        return clone;
    };
    // Goes from the innermost SPAN at the start outwards. Each later clone encloses the earlier
    // ones, so the last one kept in "before" is the outermost.
    for (PMarkupElement span = GetSpanElement(s->CurrentScope()); span;) {
        // The parent is read first, because the SPAN has none once it is removed.
        const PMarkupElement parent = span->parentElement();
        if (const PMarkupElement piece = wrapClone(span, *FmtPointerAt(doc, span, ELEM_ADJ_AfterBegin), *selStart))
            before = piece;
        // When the end lies in this SPAN too, the text behind it needs its clone now, before the
        // SPAN is gone.
        if (onePara && e->IsRightOfOrEqualTo(*FmtPointerAt(doc, span, ELEM_ADJ_AfterBegin))
            && e->IsLeftOfOrEqualTo(*FmtPointerAt(doc, span, ELEM_ADJ_BeforeEnd)))
            if (const PMarkupElement piece = wrapClone(span, *selEnd, *FmtPointerAt(doc, span, ELEM_ADJ_BeforeEnd)))
                after = piece;
        doc.RemoveElement(span);
        span = parent ? GetSpanElement(parent) : nullptr;
    }
    // SPANs still around the end opened inside the selection or in another paragraph; their text
    // behind the end keeps a clone.
    for (PMarkupElement span = GetSpanElement(selEnd->CurrentScope()); span;) {
        const PMarkupElement parent = span->parentElement();
        if (const PMarkupElement piece = wrapClone(span, *selEnd, *FmtPointerAt(doc, span, ELEM_ADJ_BeforeEnd)))
            after = piece;
        doc.RemoveElement(span);
        span = parent ? GetSpanElement(parent) : nullptr;
    }
    // The clones end exactly at this place, and left gravity holds it inside their closing tags.
    // Moving it behind the outermost clone leaves them outside the selection; the end is treated
    // likewise.
    if (before)
        selStart->MoveAdjacentToElement(before, ELEM_ADJ_AfterEnd);
    if (after)
        selEnd->MoveAdjacentToElement(after, ELEM_ADJ_BeforeBegin);
    if (!caretOnly) {
        // SPANs lying wholly in the selection are gathered first and removed afterwards, so the
        // tree does not change while it is being searched.
        std::vector<PMarkupElement> inside;
        for (const PMarkupElement& span : doc.getElementsByTagName(QStringLiteral("SPAN")))
            if (FmtPointerAt(doc, span, ELEM_ADJ_BeforeBegin)->IsRightOfOrEqualTo(*selStart)
                && FmtPointerAt(doc, span, ELEM_ADJ_AfterEnd)->IsLeftOfOrEqualTo(*selEnd))
                inside.push_back(span);
        for (const PMarkupElement& span : inside)
            doc.RemoveElement(span);
        doc.selection().SelectRange(*selStart, *selEnd);
    } else {
        doc.selection().SetCaret(*selStart);
    }
    Changed();
}

// An empty answer means no SPAN, or one without a class; "*" means mixed classes or no usable
// selection.
QString TPelHTMLEdit::GetCurrentSpanClass()
{
    QString answer = QStringLiteral("*");
    TMarkupDocument& doc = *FMarkup;
    if (!doc.body() || IsControlSelection(doc) || !doc.selection().Caret().IsPositioned())
        return answer;
    PMarkupPointer s, e;
    GetSelection(s, e);
    if (!s->CurrentScope())
        return answer;
    const PMarkupElement ss = GetSpanElement(s->CurrentScope());
    answer = ss ? ss->className() : QString();
    if (s->IsEqualTo(*e))
        return answer;
    if (!e->CurrentScope())
        return answer;
    const PMarkupElement se = GetSpanElement(e->CurrentScope());
    // One SPAN holds both ends, so its class is the answer without a walk through the text.
    if (se && SameMarkupElement(se, ss))
        return ss->className();
    if (ss && se && ss->className() != se->className())
        return QStringLiteral("*");
    // Every text run that starts inside the selection counts by the SPAN that holds it.
    TMarkupPointer m(&doc);
    m.MoveToPointer(*s);
    while (m.IsLeftOf(*e)) {
        TMarkupContextType context = CONTEXT_TYPE_None;
        // Called with false this only tells what lies to the right; the call with true at the
        // loop's end does the step.
        if (!m.Right(false, &context))
            break;
        if (context == CONTEXT_TYPE_Text) {
            const PMarkupElement span = GetSpanElement(m.CurrentScope());
            const QString cls = span ? span->className() : QString();
            // A run in the SPAN of the start, or in another with the same class, agrees. If plain
            // text is followed by a run of class "x", the empty answer and "x" differ and the
            // result is "*".
            if (!SameMarkupElement(span, ss) && cls != answer)
                return QStringLiteral("*");
        }
        if (!m.Right(true))
            break;
    }
    return answer;
}

// Looks at paragraph templates and the BODY's inline colour, not at FONT elements. The nearest P
// whose template sets a colour wins; with none, the answer is 0, black.
uint32_t TPelHTMLEdit::GetForeColor()
{
    for (PMarkupElement e = GetCurrentElement(); e; e = e->parentElement()) {
        if (e->tagName() == u"P") {
            const CssStuff::TFormatTempl* t = CssFormatTemplates->FindCssName(e->className(), ftUnknown);
            if (t && !t->FontInfo->Styles.fsFgColor.isEmpty())
                return HtmlToColor(t->FontInfo->Styles.fsFgColor);
        } else if (e->tagName() == u"BODY") {
            const QString colour = e->style().Get(QStringLiteral("color"));
            if (!colour.isEmpty())
                return HtmlToColor(colour);
        }
    }
    return 0;
}

// Climbs as GetForeColor does, but the template holds its background as a number with
// CssUnsetColor for none, and the fallback is white.
uint32_t TPelHTMLEdit::GetBackColor()
{
    for (PMarkupElement e = GetCurrentElement(); e; e = e->parentElement()) {
        if (e->tagName() == u"P") {
            const CssStuff::TFormatTempl* t = CssFormatTemplates->FindCssName(e->className(), ftUnknown);
            if (t && t->ParaStyle->BgColor != CssUnsetColor)
                return t->ParaStyle->BgColor;
        } else if (e->tagName() == u"BODY") {
            const QString colour = e->style().Get(QStringLiteral("background-color"));
            if (!colour.isEmpty())
                return HtmlToColor(colour);
        }
    }
    return 0xFFFFFF;
}

// Brings each paragraph's tag in line with its format: a preformatted P becomes a PRE, and a PRE
// that is no longer preformatted becomes a P. Those that fit already are left alone.
void TPelHTMLEdit::UpdatePreParas()
{
    // The list is taken once and run from the back, so changing an element's tag comes after the
    // elements inside it are done.
    const auto all = FMarkup->getElementsByTagName(QStringLiteral("*"));
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const PMarkupElement& e = *it;
        const bool pre = e->tagName() == u"PRE";
        if (!pre && e->tagName() != u"P")
            continue;
        // Both the class and the inline white-space are handed over, so either can bear on the
        // answer.
        const bool preformatted = CssFormatTemplates->PreFormText(e->className(), e->style().Get(QStringLiteral("white-space")));
        if (pre && !preformatted)
            ChangeElementTag(FMarkup.get(), e, TAGID_P);
        else if (!pre && preformatted)
            ChangeElementTag(FMarkup.get(), e, TAGID_PRE);
    }
}
