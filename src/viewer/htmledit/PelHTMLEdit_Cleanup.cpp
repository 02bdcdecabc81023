// FONT reconciliation, font elements, class and rule styles, and the clean-up of tags of the
// HTML control.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

namespace {

// Far above any real document: a repair loop that restarts after each repair stops here.
constexpr int MaxRepairs = 100000;

// Characters up to code 32 count as blank. A no-break space, code 160, is content.
bool TrimmedEmpty(const QString& Text)
{
    for (const QChar c : Text)
        if (c.unicode() > 32)
            return false;
    return true;
}

// The two inner edges of an empty element coincide, so the test needs no look at text or children.
bool HasContent(TMarkupDocument& Doc, const PMarkupElement& Element)
{
    TMarkupPointer start(&Doc), end(&Doc);
    start.MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
    return start.IsLeftOf(end);
}

// Wraps the content between two places in a new element; nothing when they meet.
bool WrapBetween(TMarkupDocument& Doc, const PMarkupElement& Element, const TMarkupPointer& Start, const TMarkupPointer& End)
{
    // Callers pass ranges that may be empty or even reversed and rely on this test. The element
    // made for such a range is then simply dropped.
    if (!Element || !Start.IsLeftOf(End))
        return false;
    return Doc.InsertElement(Element, Start, End);
}

} // namespace

// ---------------------------------------------------------------- FONT reconciliation

void TPelHTMLEdit::MergeFontStyles(THtmlFontStyles& Target, const THtmlFontStyles& Source)
{
    // Works on a copy, so the result is right even if both parameters name the same object. Every
    // field has one value that means "not stated" (unspecified family, hvtUnused, tsGrayed,
    // fvaVarious, "*"), and such a field leaves the target as it is.
    const THtmlFontStyles source = Source;
    if (source.fsFamily != UnspecifiedFontFamily)
        Target.fsFamily = source.fsFamily;
    if (source.fsSize.Typ != hvtUnused)
        Target.fsSize = source.fsSize;
    if (source.fsLtrSpacing.Typ != hvtUnused)
        Target.fsLtrSpacing = source.fsLtrSpacing;
    // An unchecked state is a statement too: unchecked over checked gives unchecked, grayed over
    // checked leaves checked.
    const auto take = [](THtmlTriState& T, THtmlTriState S) {
        if (S != tsGrayed)
            T = S;
    };
    take(Target.fsBold, source.fsBold);
    take(Target.fsItalic, source.fsItalic);
    take(Target.fsSmallCaps, source.fsSmallCaps);
    take(Target.fsUnderline, source.fsUnderline);
    take(Target.fsOverline, source.fsOverline);
    take(Target.fsThrough, source.fsThrough);
    take(Target.fsCapitalize, source.fsCapitalize);
    take(Target.fsUppercase, source.fsUppercase);
    take(Target.fsLowercase, source.fsLowercase);
    if (source.fsVertAlign != fvaVarious)
        Target.fsVertAlign = source.fsVertAlign;
    // Just "*" is skipped, so an empty colour in the source does replace the colour of the target.
    if (source.fsFgColor != u"*")
        Target.fsFgColor = source.fsFgColor;
    if (source.fsBgColor != u"*")
        Target.fsBgColor = source.fsBgColor;
}

// Properties the source leaves empty keep their value in the target.
void TPelHTMLEdit::CopyFontStyleValues(TMarkupStyle& Target, const TMarkupStyle& Source)
{
    for (const char* name : FontStyleProperties)
        if (const QString value = Source.Get(QLatin1String(name)); !value.isEmpty())
            Target.Set(QLatin1String(name), value);
}

// Writes the styles and then drops the tag if it turns out to be useless. Callers must expect that
// Font is no longer in the document afterwards.
void TPelHTMLEdit::ApplyFontTagStyles(const PMarkupElement& Font, const THtmlFontStyles& Styles)
{
    SetFontStylesToStyle(Styles, Font->style());
    if (Font->style().cssText().isEmpty()) {
        FMarkup->RemoveElement(Font);
        return;
    }
    THtmlFontStyles f;
    SetUnspecifiedFontStyles(f);
    GetCurrentFontStyle(Font->parentElement(), f);
    // f is the style in force around the tag and q the same with the tag's own style on top. If
    // they are equal the tag adds nothing: a FONT that says bold where the text is bold already
    // goes away.
    THtmlFontStyles q = f;
    ReadFontStyles(q, Font->style());
    if (SameFontStyles(q, f))
        FMarkup->RemoveElement(Font);
}

// Climbs to the outermost FONT first and adds the inner ones on the way back, so the nearest tag
// wins. Outside any FONT it returns false and leaves Styles untouched, which is why callers preset
// them. An Element that is itself a FONT gives its own style only when no other FONT encloses it.
bool TPelHTMLEdit::GetFontTagStyles(const PMarkupElement& Element, THtmlFontStyles& Styles)
{
    if (const PMarkupElement font = FindParentElement(Element, QStringLiteral("FONT"))) {
        const bool result = GetFontTagStyles(font, Styles);
        ReadFontStyles(Styles, font->style());
        return result;
    }
    if (!Element || Element->tagName() != u"FONT")
        return false;
    GetFontStylesFromStyle(Element->style(), Styles);
    return true;
}

void TPelHTMLEdit::NormalizeInnerFontTags(const PMarkupElement& Font, const THtmlFontStyles& Styles)
{
    TMarkupPointer m(FMarkup.get()), limit(FMarkup.get());
    m.MoveAdjacentToElement(Font, ELEM_ADJ_AfterBegin);
    limit.MoveAdjacentToElement(Font, ELEM_ADJ_BeforeEnd);
    PMarkupElement inner;
    while (FindNextTag(m, limit, QStringLiteral("FONT"), inner)) {
        THtmlFontStyles s2;
        GetFontStylesFromStyle(inner->style(), s2);
        // The given styles win over those of the inner tag. If the result equals them, the inner
        // tag says nothing beyond the outer one and can go; otherwise it is rewritten with the
        // merged styles.
        MergeFontStyles(s2, Styles);
        if (SameFontStyles(s2, Styles))
            FMarkup->RemoveElement(inner);
        else
            ApplyFontTagStyles(inner, s2);
    }
}

// Turns one FONT around another into neighbours: with text x, inner tag around y, and text z, it
// leaves a clone of Outer around x, Inner around y and a second clone around z. A side without
// content gets no clone.
void TPelHTMLEdit::SplitOuterFontTag(const PMarkupElement& Outer, const PMarkupElement& Inner)
{
    TMarkupPointer a(FMarkup.get()), b(FMarkup.get());
    a.MoveAdjacentToElement(Outer, ELEM_ADJ_AfterBegin);
    b.MoveAdjacentToElement(Inner, ELEM_ADJ_BeforeBegin);
    if (a.IsLeftOf(b))
        FMarkup->InsertElement(CreateClonedElement(Outer), a, b);
    a.MoveAdjacentToElement(Inner, ELEM_ADJ_AfterEnd);
    b.MoveAdjacentToElement(Outer, ELEM_ADJ_BeforeEnd);
    if (a.IsLeftOf(b))
        FMarkup->InsertElement(CreateClonedElement(Outer), a, b);
    // Has to come before the removal, while the style of Outer can still be combined with that of
    // Inner. From then on Inner alone formats the middle part.
    CompleteFontStyle(Outer->style(), Inner->style());
    FMarkup->RemoveElement(Outer);
}

// Folds the style of one tag into two running summaries: FHasStyles tells what occurs somewhere,
// FAllStyles what holds throughout. Both must exist and carry starting values before the first
// call, since each step compares with what is already there.
void TPelHTMLEdit::AddFontTagStyle(const TMarkupStyle& Style)
{
    THtmlFontStyles& h = *FHasStyles;
    THtmlFontStyles& a = *FAllStyles;
    const QString family = Style.Get(QStringLiteral("font-family"));
    // A missing family counts as the default one. It therefore agrees with a summary that still
    // holds the default, and clears any other.
    if (!family.isEmpty() ? family != h.fsFamily : h.fsFamily != DefaultFontFamily)
        h.fsFamily.clear();
    const QString size = Style.Get(QStringLiteral("font-size"));
    if (!size.isEmpty() ? !SameHtmlValueText(size, h.fsSize) : h.fsSize.Typ != hvtDefault)
        h.fsSize.Typ = hvtUnused;
    const THtmlTriState bold = FontWeightState(Style.Get(QStringLiteral("font-weight")));
    const THtmlTriState italic = FontStyleState(Style.Get(QStringLiteral("font-style")));
    const THtmlTriState smallCaps = FontVariantState(Style.Get(QStringLiteral("font-variant")));
    const QString decoration = Style.Get(QStringLiteral("text-decoration"));
    const QString transform = Style.Get(QStringLiteral("text-transform"));
    // The three arrays run in parallel: an entry added to one needs its partner at the same index
    // in the other two, and the loops count to 9.
    const THtmlTriState states[9] = {bold, italic, smallCaps, UnderlineState(decoration), OverlineState(decoration),
                                     LineThroughState(decoration), CapitalizeState(transform),
                                     UppercaseState(transform), LowercaseState(transform)};
    THtmlTriState* hasMembers[9] = {&h.fsBold, &h.fsItalic, &h.fsSmallCaps, &h.fsUnderline, &h.fsOverline,
                                    &h.fsThrough, &h.fsCapitalize, &h.fsUppercase, &h.fsLowercase};
    THtmlTriState* allMembers[9] = {&a.fsBold, &a.fsItalic, &a.fsSmallCaps, &a.fsUnderline, &a.fsOverline,
                                    &a.fsThrough, &a.fsCapitalize, &a.fsUppercase, &a.fsLowercase};
    // One checked state is enough, and nothing here unchecks it again.
    for (int i = 0; i < 9; ++i)
        if (states[i] == tsChecked)
            *hasMembers[i] = tsChecked;
    const QString color = Style.Get(QStringLiteral("color"));
    const QString background = Style.Get(QStringLiteral("background-color"));
    // The mark "*" for differing colours lasts, because the next colour differs from it as well
    // and sets it again.
    if (color != h.fsFgColor)
        h.fsFgColor = QStringLiteral("*");
    if (background != h.fsBgColor)
        h.fsBgColor = QStringLiteral("*");
    const QString align = Style.Get(QStringLiteral("vertical-align"));
    // Normal is left by any alignment at all, sub and super by anything but their own keyword.
    // Nothing here leads back from fvaVarious.
    if ((h.fsVertAlign == fvaNormal && !align.isEmpty()) || (h.fsVertAlign == fvaSubScript && align != u"sub")
        || (h.fsVertAlign == fvaSuperScript && align != u"super"))
        h.fsVertAlign = fvaVarious;
    const QString spacing = Style.Get(QStringLiteral("letter-spacing"));
    if (!SameHtmlValueText(spacing, h.fsLtrSpacing))
        h.fsLtrSpacing.Typ = hvtUnused;
    // Family, size and vertical alignment are the same in both summaries, so they are taken over
    // after the checks above have updated them.
    a.fsFamily = h.fsFamily;
    a.fsSize = h.fsSize;
    a.fsVertAlign = h.fsVertAlign;
    // Bold, not bold, bold gives checked, grayed, grayed: a later match cannot undo a difference.
    for (int i = 0; i < 9; ++i)
        if (states[i] != *allMembers[i])
            *allMembers[i] = tsGrayed;
    if (color != a.fsFgColor)
        a.fsFgColor = QStringLiteral("*");
    if (background != a.fsBgColor)
        a.fsBgColor = QStringLiteral("*");
    if (!SameHtmlValueText(spacing, a.fsLtrSpacing))
        a.fsLtrSpacing.Typ = hvtUnused;
}

// Span is an output: the caller's pointer is replaced by the new element.
void TPelHTMLEdit::InsertSpanElement(const QString& ClassName, const TMarkupPointer& Start, PMarkupElement& Span,
                                     const TMarkupPointer& End)
{
    Span = FMarkup->CreateElementByName(QStringLiteral("SPAN"));
    Span->setClassName(ClassName);
    FMarkup->InsertElement(Span, Start, End);
}

// ---------------------------------------------------------------- font elements and rule styles

void TPelHTMLEdit::GetCurrentFontStyle(const PMarkupElement& Element, THtmlFontStyles& Styles)
{
    // Recurses up to BODY or the topmost element, which starts from the defaults, and applies each
    // level on the way back. Nearer elements thus override outer ones. A null element yields the
    // plain defaults.
    const PMarkupElement parent = Element ? Element->parentElement() : nullptr;
    if (!Element || Element->tagName() == u"BODY" || !parent)
        SetDefaultFontStyles(Styles);
    else
        GetCurrentFontStyle(parent, Styles);
    if (!Element)
        return;
    // The rule of the class comes before the inline style, so that the inline style wins.
    if (!Element->className().isEmpty())
        if (const TMarkupStyle* rule = GetClassStyle(Element))
            ReadFontStyles(Styles, *rule);
    ReadFontStyles(Styles, Element->style());
}

// Answers for the element that encloses the pointer.
void TPelHTMLEdit::GetCurrentFontStyle(const TMarkupPointer& Pointer, THtmlFontStyles& Styles)
{
    GetCurrentFontStyle(Pointer.CurrentScope(), Styles);
}

PMarkupElement TPelHTMLEdit::CreateFontElement(const QString& CssText)
{
    const PMarkupElement font = FMarkup->CreateElement(TAGID_FONT);
    if (!CssText.isEmpty())
        font->style().SetCssText(CssText);
    return font;
}

PMarkupElement TPelHTMLEdit::CreateFontElement(const THtmlFontStyles& Styles)
{
    const PMarkupElement font = FMarkup->CreateElement(TAGID_FONT);
    SetFontStylesToStyle(Styles, font->style());
    return font;
}

PMarkupElement TPelHTMLEdit::InsertFontElement(const THtmlFontStyles& Styles, const TMarkupPointer& Start,
                                               const TMarkupPointer& End)
{
    const PMarkupElement font = CreateFontElement(Styles);
    FMarkup->InsertElement(font, Start, End);
    return font;
}

PMarkupElement TPelHTMLEdit::InsertFontElement(const TMarkupPointer& Start, const TMarkupPointer& End, const QString& CssText)
{
    const PMarkupElement font = CreateFontElement(CssText);
    FMarkup->InsertElement(font, Start, End);
    return font;
}

// Returns the first match in the order of sheets and rules, or null. The whole selector has to
// match apart from case, so "P.note" does not find "P.note, P.tip". The pointer leads into the
// style sheet itself: writing through it changes the rule, and the caller must not delete it.
TMarkupStyle* TPelHTMLEdit::FindRuleStyle(const QString& Name)
{
    for (int i = 0; i < FMarkup->StyleSheetCount(); ++i) {
        TMarkupStyleSheet* sheet = FMarkup->StyleSheet(i);
        for (int r = 0; r < sheet->RuleCount(); ++r)
            if (sheet->Rule(r).selectorText.compare(Name, Qt::CaseInsensitive) == 0)
                return &sheet->Rule(r).style;
    }
    return nullptr;
}

// Looks for tag and class together, as in "P.note"; a rule written as ".note" alone is not found.
TMarkupStyle* TPelHTMLEdit::GetClassStyle(const PMarkupElement& Element)
{
    return Element ? FindRuleStyle(Element->tagName() + u'.' + Element->className()) : nullptr;
}

PMarkupElement TPelHTMLEdit::InsertParaTag(const PMarkupElement& Element, bool AfterElement)
{
    const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
    TMarkupPointer at(FMarkup.get());
    at.MoveAdjacentToElement(Element, AfterElement ? ELEM_ADJ_AfterEnd : ELEM_ADJ_BeforeBegin);
    // Start and end are the same place, so the paragraph is empty and takes in nothing of its
    // surroundings. The caret then moves into it.
    FMarkup->InsertElement(para, at, at);
    MoveCaretToElement(para, true);
    return para;
}

// Replaces the tag around the content. An empty Element is removed without a successor and the
// result is null, so callers have to test it. Attributes are not carried over: the new tag has
// only the given style.
PMarkupElement TPelHTMLEdit::ChangeElementToOtherTag(const PMarkupElement& Element, int NewTagID, const QString& CssText)
{
    PMarkupElement changed;
    if (HasContent(*FMarkup, Element)) {
        changed = FMarkup->CreateElement(NewTagID);
        if (!CssText.isEmpty())
            changed->style().SetCssText(CssText);
        TMarkupPointer start(FMarkup.get()), end(FMarkup.get());
        start.MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
        end.MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
        FMarkup->InsertElement(changed, start, end);
    }
    FMarkup->RemoveElement(Element);
    return changed;
}

PMarkupElement TPelHTMLEdit::ChangeElementToFontTag(const PMarkupElement& Element, const QString& CssText)
{
    return ChangeElementToOtherTag(Element, TAGID_FONT, CssText);
}

// ---------------------------------------------------------------- tag clean-up

void TPelHTMLEdit::ChangeObsoleteTags()
{
    // Turns phrase tags and FONT attributes into styled FONT tags in one walk through the body. r
    // is the FONT handled last, kept as long as the next element might be merged into it.
    const PMarkupElement body = FMarkup->body();
    if (!body)
        return;
    TMarkupPointer start(FMarkup.get()), end(FMarkup.get());
    start.MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(body, ELEM_ADJ_BeforeEnd);
    PMarkupElement r;
    TMarkupPointer a(FMarkup.get()), b(FMarkup.get());
    for (int step = 0; step < MaxRepairs && start.IsLeftOf(end); ++step) {
        PMarkupElement x;
        FindNextElement(start, end, x, QString());
        if (!x)
            break;
        bool fills = false;
        // Equal text is only a first filter. x fills r when their edges also meet on both sides,
        // with nothing in between. For STRONG directly around EM, the STRONG becomes a bold FONT,
        // the EM fills it, and one FONT with both styles remains.
        if (r && r->InDocument() && r->innerText() == x->innerText()) {
            a.MoveAdjacentToElement(r, ELEM_ADJ_AfterBegin);
            b.MoveAdjacentToElement(x, ELEM_ADJ_BeforeBegin);
            const bool startsTogether = a.IsEqualTo(b);
            a.MoveAdjacentToElement(r, ELEM_ADJ_BeforeEnd);
            b.MoveAdjacentToElement(x, ELEM_ADJ_AfterEnd);
            fills = startsTogether && a.IsEqualTo(b);
        }
        const QString tag = x->tagName();
        const auto phrase = [&](const char* Property, const char* Value, const char* CssText) {
            if (fills) {
                r->style().Set(QLatin1String(Property), QLatin1String(Value));
                FMarkup->RemoveElement(x);
            } else {
                // r becomes null here when x was empty; the end of the loop copes with that.
                r = ChangeElementToFontTag(x, QLatin1String(CssText));
            }
        };
        if (tag == u"STRONG") {
            phrase("font-weight", "bold", "font-weight:bold;");
        } else if (tag == u"EM" || tag == u"VAR" || tag == u"CITE" || tag == u"DFN") {
            phrase("font-style", "italic", "font-style:italic;");
        } else if (tag == u"CODE" || tag == u"SAMP" || tag == u"KBD") {
            phrase("font-family", "monospace", "font-family:monospace;");
        } else if (tag == u"FONT" && !x->style().cssText().isEmpty()) {
            // A FONT that already has a style stays as it is and takes in nothing nested in it.
            r.reset();
        } else if (tag == u"FONT") {
            static const char* const attributes[3][2] = {{"color", "color"}, {"face", "font-family"}, {"size", "font-size"}};
            // The attributes go to the enclosing FONT if x fills it, and x disappears. Otherwise
            // they move into the style of x itself, which then becomes the new r.
            const PMarkupElement target = fills ? r : x;
            for (const auto& [attribute, property] : attributes)
                if (const QString value = x->getAttribute(QLatin1String(attribute)); !value.isEmpty()) {
                    target->style().Set(QLatin1String(property), value);
                    if (!fills)
                        x->removeAttribute(QLatin1String(attribute));
                }
            if (fills)
                FMarkup->RemoveElement(x);
            else
                r = x;
        } else {
            // Any other tag in between ends the chance to merge.
            r.reset();
        }
        // Continues just inside r, so that elements nested in it are visited next and can be
        // compared with it.
        if (r && r->InDocument())
            start.MoveAdjacentToElement(r, ELEM_ADJ_AfterBegin);
        else
            r.reset();
    }
}

// Goes backwards through the document order, so inner tags are handled before the ones around
// them. Nested FONT tags with the same text thereby collapse outwards step by step into the
// outermost.
void TPelHTMLEdit::DeleteObsoleteFontTags()
{
    const auto fonts = FMarkup->getElementsByTagName(QStringLiteral("FONT"));
    for (auto it = fonts.rbegin(); it != fonts.rend(); ++it) {
        const PMarkupElement& font = *it;
        // The list was taken before the first deletion, so an entry may be gone by now.
        if (!font->InDocument())
            continue;
        if (font->style().cssText().isEmpty()) {
            DeleteElement(font, false);
            continue;
        }
        if (TrimmedEmpty(font->innerHTML()) && font->style().Get(QStringLiteral("text-decoration")).isEmpty()
            && !font->style().Get(QStringLiteral("background-color")).isEmpty()) {
            DeleteElement(font, false);
            continue;
        }
        const PMarkupElement parent = font->parentElement();
        if (parent && parent->tagName() == u"FONT" && parent->innerText() == font->innerText()) {
            // The inner style is copied over the outer one, as it was the one in force: outer red
            // with inner blue leaves blue, and properties set only on the outer tag remain.
            if (parent->style().cssText() != font->style().cssText())
                CopyFontStyleValues(parent->style(), font->style());
            DeleteElement(font, false);
        }
    }
}

// Resolves FONT tags that overlap another FONT or run on into another paragraph, giving each part
// properly nested tags of its own.
void TPelHTMLEdit::CorrectCrossFontTags()
{
    TMarkupPointer a(FMarkup.get()), b(FMarkup.get()), c(FMarkup.get());
    // Every repair replaces elements, which makes the list and the parents found so far out of
    // date. The search therefore starts afresh after each one and ends with a pass that finds
    // nothing.
    for (int repairs = 0; repairs < MaxRepairs; ++repairs) {
        bool repaired = false;
        for (const PMarkupElement& f : FMarkup->getElementsByTagName(QStringLiteral("FONT"))) {
            PMarkupElement ps, pe;
            GetParents(f, ps, pe);
            // Without a parent at the end, or with the same one at both ends, the tag crosses
            // nothing.
            if (!pe || ps == pe)
                continue;
            // Only when PE's content starts inside F.
            a.MoveAdjacentToElement(pe, ELEM_ADJ_AfterBegin);
            b.MoveAdjacentToElement(f, ELEM_ADJ_AfterBegin);
            c.MoveAdjacentToElement(f, ELEM_ADJ_BeforeEnd);
            if (!PointerBetween(a, b, c))
                continue;
            // Any FONT whose content starts inside F and runs on past its end overlaps it, whatever
            // holds its start tag.
            if (pe->tagName() == u"FONT") {
                // Two FONT elements that overlap: before, overlap and after each get their own.
                a.MoveAdjacentToElement(f, ELEM_ADJ_AfterBegin);
                b.MoveAdjacentToElement(pe, ELEM_ADJ_BeforeBegin);
                // With F over 1 and 2 and PE over 2 and 3, this wraps part 1 in a clone of F. The
                // steps below give part 2 a clone of F with a clone of PE inside, and part 3 a
                // clone of PE.
                WrapBetween(*FMarkup, CreateClonedElement(f), a, b);
                a.MoveAdjacentToElement(pe, ELEM_ADJ_AfterBegin);
                b.MoveAdjacentToElement(f, ELEM_ADJ_BeforeEnd);
                const PMarkupElement overlap = CreateClonedElement(f);
                if (WrapBetween(*FMarkup, overlap, a, b)) {
                    // Measured again from the inside of the new tag, so that the clone of PE lands
                    // within it and the two nest.
                    a.MoveAdjacentToElement(overlap, ELEM_ADJ_AfterBegin);
                    b.MoveAdjacentToElement(overlap, ELEM_ADJ_BeforeEnd);
                    WrapBetween(*FMarkup, CreateClonedElement(pe), a, b);
                }
                a.MoveAdjacentToElement(f, ELEM_ADJ_AfterEnd);
                b.MoveAdjacentToElement(pe, ELEM_ADJ_BeforeEnd);
                WrapBetween(*FMarkup, CreateClonedElement(pe), a, b);
                // The originals go last, because every place above is found from their edges.
                FMarkup->RemoveElement(f);
                FMarkup->RemoveElement(pe);
                repaired = true;
                break;
            }
            if (pe->tagName() == u"P") {
                // F runs into the following paragraph: every paragraph it touches gets a FONT of its own.
                if (ps && ps != f) {
                    b.MoveAdjacentToElement(ps, ELEM_ADJ_BeforeEnd);
                    c.MoveAdjacentToElement(f, ELEM_ADJ_BeforeEnd);
                    // Only if the first paragraph ends before F does, that is, if F really runs
                    // out of it. The part from the start of F to the end of that paragraph gets
                    // its own FONT.
                    if (b.IsLeftOf(c)) {
                        a.MoveAdjacentToElement(f, ELEM_ADJ_AfterBegin);
                        WrapBetween(*FMarkup, CreateClonedElement(f), a, b);
                    }
                }
                // The part of the last paragraph up to the end of F.
                a.MoveAdjacentToElement(pe, ELEM_ADJ_AfterBegin);
                b.MoveAdjacentToElement(f, ELEM_ADJ_BeforeEnd);
                WrapBetween(*FMarkup, CreateClonedElement(f), a, b);
                for (const PMarkupElement& child : f->children()) {
                    // The first and last paragraphs have their FONT already; a second one would
                    // only nest in it. The remaining children lie between them and are wrapped
                    // inside, around their content.
                    if (child == pe || (ps && ps->Contains(child)))
                        continue;
                    a.MoveAdjacentToElement(child, ELEM_ADJ_AfterBegin);
                    b.MoveAdjacentToElement(child, ELEM_ADJ_BeforeEnd);
                    WrapBetween(*FMarkup, CreateClonedElement(f), a, b);
                }
                // Until here F was needed for its edges, its children and as the pattern for the
                // clones.
                FMarkup->RemoveElement(f);
                repaired = true;
                break;
            }
        }
        if (!repaired)
            return;
    }
}

void TPelHTMLEdit::CorrectOverlappedTags()
{
    const PMarkupElement body = FMarkup->body();
    if (!body)
        return;
    TMarkupPointer m(FMarkup.get()), limit(FMarkup.get());
    m.MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
    limit.MoveAdjacentToElement(body, ELEM_ADJ_BeforeEnd);
    PMarkupElement element;
    do
        FindNextElement(m, limit, element, QString());
    while (element);
}

// Moves formatting from around paragraphs to inside them: a bold FONT around a P becomes a P with
// a bold FONT in it. The first loop must finish before the second deletes the outer tags, since it
// reads their styles.
void TPelHTMLEdit::CorrectOuterParaFonts()
{
    for (const PMarkupElement& para : FMarkup->getElementsByTagName(QStringLiteral("P"))) {
        // Paragraphs outside any FONT and empty ones get no new tag.
        if (!FindParentElement(para, QStringLiteral("FONT")) || !HasContent(*FMarkup, para))
            continue;
        THtmlFontStyles styles;
        // Starts from unspecified values, so that whatever no enclosing FONT states is not stated
        // by the new one either.
        SetUnspecifiedFontStyles(styles);
        GetFontTagStyles(para, styles);
        InsertElement(CreateFontElement(styles), para);
    }
    // A fresh list, which includes the tags just inserted; those have a P above them and stay.
    for (const PMarkupElement& font : FMarkup->getElementsByTagName(QStringLiteral("FONT")))
        if (!FindParentElement(font, QStringLiteral("P")))
            DeleteElement(font, false);
}

void TPelHTMLEdit::CorrectParaTags()
{
    // Done for all paragraphs in one pass: a second table in the same paragraph lies in the
    // paragraph made for the first, so only the last table of each keeps the new one.
    std::vector<std::pair<PMarkupElement, PMarkupElement>> lastTables; // paragraph, table
    for (const PMarkupElement& table : FMarkup->getElementsByTagName(QStringLiteral("TABLE"))) {
        const PMarkupElement old = table->parentElement();
        // Only tables directly in a paragraph count; one in a cell or a DIV is left alone.
        if (!old || old->tagName() != u"P")
            continue;
        // Compares with the last entry alone, which suffices as long as the tables of one
        // paragraph follow each other in the list.
        if (!lastTables.empty() && lastTables.back().first == old)
            lastTables.back().second = table;
        else
            lastTables.emplace_back(old, table);
    }
    if (lastTables.empty())
        return;
    std::vector<TMarkupDocument::TBatchInsert> inserts;
    std::vector<PMarkupElement> removes;
    for (const auto& [old, table] : lastTables) {
        const PMarkupElement para = FMarkup->CreateElement(TAGID_P);
        para->mergeAttributes(*old);
        // The new paragraph takes over the attributes and the content after the table, and the old
        // tag goes: "a", table, "b" in one P becomes "a", the table, and a P around "b".
        inserts.push_back({para, GetPointerTo(table, ELEM_ADJ_AfterEnd), GetPointerTo(old, ELEM_ADJ_BeforeEnd)});
        removes.push_back(old);
    }
    // Handed over in one batch, as all the places were worked out on the document before any of
    // these changes.
    FMarkup->InsertAndRemove(inserts, removes);
}

// Makes sure that the content of each list item sits in a paragraph.
void TPelHTMLEdit::CorrectListItems()
{
    for (const PMarkupElement& item : FMarkup->getElementsByTagName(QStringLiteral("LI"))) {
        // The model keeps the line breaks between LI and P: they do not count.
        const QString inner = item->innerHTML();
        // Counts past blanks and line breaks: for a line break followed by "<p>", at becomes 1 and
        // the item is left as it is.
        qsizetype at = 0;
        while (at < inner.size() && inner.at(at).unicode() <= 32)
            ++at;
        // Tests the first two characters only, so an item that begins with PRE is also left alone.
        // An item without any content matches nothing and gets its P.
        if (inner.mid(at, 2).toUpper() == u"<P")
            continue;
        InsertElement(FMarkup->CreateElement(TAGID_P), item);
    }
}
