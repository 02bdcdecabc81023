// The registry of catalogue entries, their checks, and the generic builders of
// single outlines and composite shapes.
#include "shapes/catalogue/ShapeCatalogue.h"

#include "foundation/ObjPool.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// One registered form. Template stays null until CatResolve has run and then keeps the parsed
// result, error included, so an unsound entry is not parsed again on each request.
struct TCatSlot
{
    TCatalogueEntry Entry;
    std::unique_ptr<TCatalogueTemplate> Template;
    // True only while CatResolve works on this slot. Meeting a slot with the flag set means that a
    // derivation has led back to its own start.
    bool Resolving = false;
};

// Guards CatSlots and the slots in it. As a function-local static it is made on the first call, so
// entries can be registered even while other static objects are still being initialised.
std::recursive_mutex& CatMutex()
{
    // recursive: a builder may build other catalogue forms
    static std::recursive_mutex mutex;
    return mutex;
}

// Callers must hold CatMutex. A std::map keeps references to its elements valid when others are
// inserted, and CatResolve relies on that while it holds a slot across nested lookups.
std::map<int32_t, TCatSlot>& CatSlots()
{
    static std::map<int32_t, TCatSlot> slots;
    return slots;
}

// Polygons take their coordinates as Singles. The chain check converts through here too, so it
// compares the points as the polygon receives them and not their decimal form.
TGPPointF CatSingle(const TCatalogueDecimalPoint& P)
{
    return {CatalogueSingle(P.X), CatalogueSingle(P.Y)};
}

// Turns parsed parts into polygon parts in the same order, so part numbers in edge lists and inner
// rectangles fit both. Cubic is tested first; a quadratic part marked Straight hands over only two
// points but stays a TGPPolyBezier3Part.
void CatAppendParts(TGPExtPolygon& Polygon, const TCatalogueParts& Parts)
{
    for (const TCataloguePart& part : Parts) {
        const TGPPointF ps = CatSingle(part.Points[0]);
        if (part.Cubic)
            Polygon.AppendPart(std::make_unique<TGPPolyBezier4Part>(ps, CatSingle(part.Points[1]),
                                                                    CatSingle(part.Points[2]),
                                                                    CatSingle(part.Points[3]), &Polygon));
        else if (part.Quadratic && part.Straight)
            Polygon.AppendPart(std::make_unique<TGPPolyBezier3Part>(ps, CatSingle(part.Points[1]), &Polygon));
        else if (part.Quadratic)
            Polygon.AppendPart(std::make_unique<TGPPolyBezier3Part>(ps, CatSingle(part.Points[1]),
                                                                    CatSingle(part.Points[2]), &Polygon));
        else
            Polygon.AppendPart(std::make_unique<TGPPolyLinePart>(ps, CatSingle(part.Points[1]), &Polygon));
    }
}

// The parts of outline Index: from the template, or by the entry's builder.
void CatFillOutline(TGPExtPolygon& Polygon, const TCatalogueTemplate& Template, size_t Index)
{
    // Dellung is set before any part is made, so a builder function already runs with the entry's
    // value.
    if (Template.Entry.SetsDellung)
        Polygon.SetDellung(Template.Entry.Dellung);
    const TCatalogueOutline& source = Template.Entry.Outlines[Index];
    // A builder outline has an empty part list in the template. Its parts are made anew for each
    // polygon by calling the function.
    if (source.Kind == TCatalogueSourceKind::Builder)
        source.Builder(Polygon);
    else
        CatAppendParts(Polygon, Template.Outlines[Index]);
}

// Must run after the parts are in the polygon, because the Corners rule reads their midpoints.
// CatCheckIndices has tested the part numbers against outline 0, so Polygon must be built from
// that outline.
void CatApplyInnerRect(TGPExtPolygon& Polygon, const TCatalogueInnerRect& Rule)
{
    switch (Rule.Rule) {
    case TCatalogueInnerRule::Keep:
        break;
    case TCatalogueInnerRule::Literal:
        Polygon.SetInnerRect(Rule.Rect);
        break;
    case TCatalogueInnerRule::Calc:
        Polygon.CalcInnerRect();
        break;
    case TCatalogueInnerRule::Points:
        Polygon.SetInnerRectPoints(Rule.TL, Rule.BR);
        break;
    case TCatalogueInnerRule::MidPoints:
        Polygon.SetInnerRectMidPoints(Rule.I, Rule.J);
        break;
    case TCatalogueInnerRule::Corners: {
        // Gives one coordinate: Value itself for a negative Part, otherwise X or Y of that part's
        // midpoint. Part -1 with Value 0.1 yields 0.1; Part 2 with Y set yields the midpoint
        // height of part 2. Both returns need the same type, as the lambda declares none.
        const auto coord = [&Polygon](const TCatalogueCornerCoord& C) {
            if (C.Part < 0)
                return C.Value;
            const TGPPointF mid = Polygon.Parts(C.Part)->MidPoint();
            return C.Y ? mid.Y : mid.X;
        };
        // The order is left, top, right, bottom: the first two values form one corner, the last
        // two the opposite one.
        const auto& c = Rule.Corners;
        Polygon.SetInnerRectPoints({coord(c[0]), coord(c[1])}, {coord(c[2]), coord(c[3])});
        break;
    }
    }
}

// ---------------------------------------------------------------- checks

// Start and end points of one outline's parts as Singles.
struct TCatEnds
{
    std::vector<TGPPointF> Starts, Ends;
};

// Gives both kinds of outline the same shape for CatCheckChain. Parsed parts are read directly,
// while a builder has to be run to learn its points.
TCatEnds CatEndsOf(const TCatalogueTemplate& Template, size_t Index)
{
    TCatEnds ends;
    const TCatalogueOutline& source = Template.Entry.Outlines[Index];
    if (source.Kind == TCatalogueSourceKind::Builder) {
        // The scratch polygon belongs to no shape, so a builder function must work with a null
        // owner. It also runs under the registry lock.
        TGPExtPolygon scratch(nullptr);
        CatFillOutline(scratch, Template, Index);
        for (int32_t i = 0; i < scratch.PartCount(); ++i) {
            ends.Starts.push_back(scratch.Parts(i)->Ps());
            ends.Ends.push_back(scratch.Parts(i)->Pe());
        }
    } else {
        for (const TCataloguePart& part : Template.Outlines[Index]) {
            ends.Starts.push_back(CatSingle(part.Start()));
            ends.Ends.push_back(CatSingle(part.End()));
        }
    }
    return ends;
}

// Tests that each part starts where the one before ends and that the last returns to the first
// start. Gaps and OpenEnd lift these tests: with Gaps {2}, part 2 may start at (1,0.8) although
// part 1 ends at (1,0.2). A named joint that does meet is accepted as well.
QString CatCheckChain(const TCatEnds& Ends, const TCatalogueOutline& Source, size_t Index)
{
    const size_t n = Ends.Starts.size();
    // This comes first because the closing test below reads element n - 1.
    if (n == 0)
        return QStringLiteral("Umriss %1 hat keine Teile").arg(Index + 1);
    for (size_t k = 1; k < n; ++k) {
        const bool named = std::find(Source.Gaps.begin(), Source.Gaps.end(), int32_t(k)) != Source.Gaps.end();
        if (Ends.Starts[k] != Ends.Ends[k - 1] && !named)
            return QStringLiteral("Teil %1 von Umriss %2 beginnt nicht am Ende des vorigen").arg(k).arg(Index + 1);
    }
    if (Ends.Ends[n - 1] != Ends.Starts[0] && !Source.OpenEnd)
        return QStringLiteral("Umriss %1 endet nicht an seinem Anfang").arg(Index + 1);
    return {};
}

// Part numbers count from zero, so with four parts 0 to 3 pass and 4 is refused. Later code uses
// these numbers without a further test.
QString CatCheckIndices(const TCatalogueEntry& Entry, int32_t PartCount)
{
    const std::pair<const TIntegerDynArray*, const char*> lists[] = {
        {&Entry.TLParts, "obere"}, {&Entry.RLParts, "rechte"}, {&Entry.BLParts, "untere"}, {&Entry.LLParts, "linke"}};
    for (const auto& [list, name] : lists)
        for (int32_t index : *list)
            if (index < 0 || index >= PartCount)
                return QStringLiteral("Die %1 Randliste nennt Teil %2, den es nicht gibt").arg(QLatin1String(name)).arg(index);
    // Only MidPoints and Corners refer to parts. A negative corner Part marks a literal coordinate
    // and is left out here.
    std::vector<int32_t> named;
    if (Entry.InnerRect.Rule == TCatalogueInnerRule::MidPoints)
        named = {Entry.InnerRect.I, Entry.InnerRect.J};
    if (Entry.InnerRect.Rule == TCatalogueInnerRule::Corners)
        for (const TCatalogueCornerCoord& c : Entry.InnerRect.Corners)
            if (c.Part >= 0)
                named.push_back(c.Part);
    for (int32_t index : named)
        if (index < 0 || index >= PartCount)
            return QStringLiteral("Das Textrechteck nennt Teil %1, den es nicht gibt").arg(index);
    return {};
}

// Gives null for a form that is not registered. The caller holds the lock and must keep it while
// using the slot.
TCatSlot* CatFind(int32_t Form)
{
    auto& slots = CatSlots();
    const auto it = slots.find(Form);
    return it == slots.end() ? nullptr : &it->second;
}

// Declared ahead because resolving is mutually recursive: an outline may need another entry's
// parts, and that entry is then resolved first.
const TCatalogueTemplate& CatResolve(TCatSlot& Slot);

// The parsed outline Outline of a sound entry, or the reason there is none.
QString CatOutlineOfEntry(int32_t From, int32_t Outline, const TCatalogueParts*& Parts)
{
    // On success Parts points into the source's template without a copy, so it must be used while
    // the lock is still held. On an error Parts keeps its old value.
    TCatSlot* from = CatFind(From);
    if (!from)
        return QStringLiteral("Die Quelle %1 ist nicht eingetragen").arg(From);
    const TCatalogueTemplate& t = CatResolve(*from);
    // The source's error is wrapped into this one, so a fault deep in a row of derivations names
    // each source on the way to it.
    if (!t.Error.isEmpty())
        return QStringLiteral("Die Quelle %1 ist fehlerhaft: %2").arg(From).arg(t.Error);
    // Builder outlines are refused as sources because their part list is empty. Outline counts
    // from zero, the message from one.
    if (Outline < 0 || size_t(Outline) >= t.Outlines.size() ||
        t.Entry.Outlines[size_t(Outline)].Kind == TCatalogueSourceKind::Builder)
        return QStringLiteral("Die Quelle %1 hat keinen Umriss %2 aus Punkten").arg(From).arg(Outline + 1);
    Parts = &t.Outlines[size_t(Outline)];
    return {};
}

// The composed parts of outline Index; Outlines holds the entry's outlines, made up to Index.
QString CatComposedParts(const TCatalogueOutline& Source, const std::vector<TCatalogueParts>& Outlines, size_t Index,
                         TCatalogueParts& Parts)
{
    // Parts is itself an element of Outlines, namely the one at Index. Pieces are appended one
    // after the other, and the point overrides work on the finished chain.
    if (Source.Pieces.empty())
        return QStringLiteral("Umriss %1 hat keine Stücke").arg(Index + 1);
    for (size_t k = 0; k < Source.Pieces.size(); ++k) {
        const TCataloguePiece& piece = Source.Pieces[k];
        const int32_t number = int32_t(k) + 1;
        if (piece.Kind == TCataloguePieceKind::Points) {
            TCatalogueParts parts;
            QString error;
            if (!ParseCataloguePoints(piece.Text, parts, error))
                return QStringLiteral("Stück %1: %2").arg(number).arg(error);
            Parts.insert(Parts.end(), parts.begin(), parts.end());
            continue;
        }
        // Set by the switch to the list the run is cut from: another entry's outline, an earlier
        // outline of this entry, or the parts composed so far.
        const TCatalogueParts* from = nullptr;
        switch (piece.Kind) {
        case TCataloguePieceKind::Entry:
            if (const QString error = CatOutlineOfEntry(piece.From, piece.Outline, from); !error.isEmpty())
                return QStringLiteral("Stück %1: %2").arg(number).arg(error);
            break;
        case TCataloguePieceKind::Outline:
            // Tested before the range, so that a reference to itself is reported as a circle and
            // not as a missing earlier outline.
            if (piece.Outline == int32_t(Index))
                return QStringLiteral("Stück %1: Die Ableitung führt im Kreis").arg(number);
            if (piece.Outline < 0 || size_t(piece.Outline) >= Index)
                return QStringLiteral("Stück %1: Es gibt keinen früheren Umriss %2").arg(number).arg(piece.Outline + 1);
            from = &Outlines[size_t(piece.Outline)];
            // Earlier outlines have already been resolved without error, so an empty one can only
            // be a builder outline.
            if (from->empty())
                return QStringLiteral("Stück %1: Umriss %2 ist nicht aus Punkten").arg(number).arg(piece.Outline + 1);
            break;
        default:
            from = &Parts;
            break;
        }
        // The sum is taken in 64 bits so that large values cannot overflow. With five parts, First
        // 2 and Count 3 give 5 and pass; First 3 and Count 3 give 6 and are refused as parts 4 to
        // 6.
        if (piece.First < 0 || piece.Count < 1 || int64_t(piece.First) + piece.Count > int64_t(from->size()))
            return QStringLiteral("Stück %1: Die Teile %2 bis %3 gibt es nicht")
                .arg(number)
                .arg(piece.First + 1)
                .arg(int64_t(piece.First) + piece.Count);
        // The run is copied out first. When from points at Parts itself, the insert below may move
        // that storage, which no longer matters by then.
        const TCatalogueParts run(from->begin() + piece.First, from->begin() + piece.First + piece.Count);
        const TCatalogueParts turned = DeriveCatalogueParts(run, piece.Transform, piece.Reversed, 0);
        Parts.insert(Parts.end(), turned.begin(), turned.end());
    }
    // Part numbers in the overrides refer to the whole composed outline, not to a single piece.
    // Overrides apply in list order, so a later one wins at the same point.
    const int32_t n = int32_t(Parts.size());
    for (const TCataloguePointOverride& o : Source.Overrides) {
        if (o.Part < 0 || o.Part >= n)
            return QStringLiteral("Die Punktänderung nennt Teil %1, den es nicht gibt").arg(o.Part + 1);
        TCataloguePart& part = Parts[size_t(o.Part)];
        const int32_t last = part.PointCount() - 1;
        if (o.Point < 0 || o.Point > last)
            return QStringLiteral("Teil %1 hat keinen Punkt %2").arg(o.Part + 1).arg(o.Point + 1);
        // Both coordinates must parse before anything is written to the part.
        TCatalogueDecimalPoint value;
        if (!ParseCatalogueDecimal(o.X, value.X) || !ParseCatalogueDecimal(o.Y, value.Y))
            return QStringLiteral("Die Punktänderung an Teil %1 ist keine Zahl").arg(o.Part + 1);
        // An end point is shared with a neighbour, which has to move along. In a closed outline of
        // four parts, changing the last point of part 3 also sets the start of part (3 + 1) % 4 =
        // 0, and changing the start of part 0 sets the end of part (0 + 4 - 1) % 4 = 3. With
        // OpenEnd these two ends stay independent.
        part.Points[size_t(o.Point)] = value;
        // the chain stays whole
        if (o.Point == last && (o.Part + 1 < n || !Source.OpenEnd))
            Parts[size_t((o.Part + 1) % n)].Points[0] = value;
        if (o.Point == 0 && (o.Part > 0 || !Source.OpenEnd)) {
            TCataloguePart& before = Parts[size_t((o.Part + n - 1) % n)];
            before.Points[size_t(before.PointCount() - 1)] = value;
        }
    }
    return {};
}

// The parts of outline Index of an entry, or the reason there are none; Outlines holds the
// entry's outlines, made up to Index.
QString CatPartsOf(const TCatalogueOutline& Source, const std::vector<TCatalogueParts>& Outlines, size_t Index,
                   TCatalogueParts& Parts)
{
    // An empty error means success, also for a builder outline, whose Parts stay empty on purpose.
    QString error;
    switch (Source.Kind) {
    case TCatalogueSourceKind::Points:
        ParseCataloguePoints(Source.Text, Parts, error);
        return error;
    case TCatalogueSourceKind::Quarter: {
        TCatalogueParts quarter;
        if (ParseCataloguePoints(Source.Text, quarter, error))
            Parts = TurnCatalogueQuarter(quarter);
        return error;
    }
    case TCatalogueSourceKind::Derived: {
        const TCatalogueParts* from = nullptr;
        error = CatOutlineOfEntry(Source.From, Source.Outline, from);
        if (error.isEmpty())
            Parts = DeriveCatalogueParts(*from, Source.Transform, Source.Reversed, Source.StartAt);
        return error;
    }
    case TCatalogueSourceKind::Builder:
        return Source.Builder ? QString() : QStringLiteral("Bauteil ohne Funktion");
    case TCatalogueSourceKind::Composed:
        error = CatComposedParts(Source, Outlines, Index, Parts);
        // Pieces appended before the fault are dropped, so no half outline stays behind.
        if (!error.isEmpty())
            Parts.clear();
        return error;
    }
    return {};
}

// Parses and checks the entry once; the caller holds the lock.
const TCatalogueTemplate& CatResolve(TCatSlot& Slot)
{
    // A template with an error is returned here too; it is parsed again only after registering or
    // unregistering has reset it.
    if (Slot.Template)
        return *Slot.Template;
    // If A derives from B and B from A, resolving A reaches A again through B and gets this fixed
    // template. B then stores an error naming A, and A one naming B. Without the flag the
    // recursion would not end.
    if (Slot.Resolving) {
        static const TCatalogueTemplate cycle{{}, {}, QStringLiteral("Die Ableitung führt im Kreis")};
        return cycle;
    }
    auto t = std::make_unique<TCatalogueTemplate>();
    t->Entry = Slot.Entry;
    Slot.Resolving = true;
    // Clears the flag on every way out, exceptions included. A flag left set would make the entry
    // look like a circle from then on.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{Slot.Resolving};
    const TCatalogueEntry& e = t->Entry;
    // Sized once before the loop, because CatPartsOf gets both the vector and a reference to one
    // of its elements; growing it in between would break that reference.
    t->Outlines.resize(e.Outlines.size());
    if (e.Outlines.empty())
        t->Error = QStringLiteral("Eintrag ohne Umriss");
    // Outlines are made in order and the loop stops at the first error. A composed outline can
    // therefore use only those with a smaller index.
    for (size_t k = 0; k < e.Outlines.size() && t->Error.isEmpty(); ++k)
        t->Error = CatPartsOf(e.Outlines[k], t->Outlines, k, t->Outlines[k]);
    if (t->Error.isEmpty() && e.Composite &&
        (e.DeformKind != edkNone || !e.TLParts.empty() || !e.RLParts.empty() || !e.BLParts.empty() ||
         !e.LLParts.empty()))
        t->Error = QStringLiteral("Eine zusammengesetzte Form hat keine Randlisten");
    // Runs after the loop above because it needs complete part lists. Edge lists and the inner
    // rectangle refer to outline 0, hence the index check for k == 0 only.
    for (size_t k = 0; k < e.Outlines.size() && t->Error.isEmpty(); ++k) {
        const TCatEnds ends = CatEndsOf(*t, k);
        t->Error = CatCheckChain(ends, e.Outlines[k], k);
        if (k == 0 && t->Error.isEmpty())
            t->Error = CatCheckIndices(e, int32_t(ends.Starts.size()));
    }
    Slot.Template = std::move(t);
    return *Slot.Template;
}

// Null covers both an unknown form and one with an error, so the builders need a single fallback.
const TCatalogueTemplate* CatSoundTemplate(int32_t Form)
{
    const TCatalogueTemplate* t = CatalogueTemplate(Form);
    return t && t->Error.isEmpty() ? t : nullptr;
}

} // namespace

// ---------------------------------------------------------------- registry

TCatalogueEntry CatalogueEntryOf(const TCatalogueRow& Row)
{
    TCatalogueEntry e;
    e.Form = Row.Form;
    e.Outlines = {Row.Outline};
    e.DeformKind = Row.Kind;
    e.TLParts = Row.Top;
    e.RLParts = Row.Right;
    e.BLParts = Row.Bottom;
    e.LLParts = Row.Left;
    e.InnerRect = Row.InnerRect;
    return e;
}

// Returns an empty string on success. The outlines are not parsed here, so faults in points or
// part numbers show only when the template is first requested, and a derived entry may be
// registered before its source.
QString RegisterCatalogueEntry(const TCatalogueEntry& Entry)
{
    // The upper bound in the message is plain text and has to be changed together with esfMaxForm.
    if (Entry.Form < 1 || Entry.Form >= int32_t(esfMaxForm))
        return QStringLiteral("Die Formnummer %1 liegt nicht zwischen 1 und 438").arg(Entry.Form);
    if (Entry.Composite != IsCompositeForm(Entry.Form))
        return Entry.Composite ? QStringLiteral("Form %1 besteht aus einem Umriss").arg(Entry.Form)
                               : QStringLiteral("Form %1 ist zusammengesetzt").arg(Entry.Form);
    if (!Entry.Composite && Entry.Outlines.size() != 1)
        return QStringLiteral("Form %1 braucht genau einen Umriss").arg(Entry.Form);
    {
        // The lock covers the test for a duplicate and the insertion together, so of two threads
        // registering the same form one is refused.
        const std::lock_guard<std::recursive_mutex> lock(CatMutex());
        if (CatFind(Entry.Form))
            return QStringLiteral("Form %1 ist schon eingetragen").arg(Entry.Form);
        CatSlots()[Entry.Form].Entry = Entry;
        // an entry refused for a missing source is checked again
        for (auto& [form, slot] : CatSlots())
            if (slot.Template && !slot.Template->Error.isEmpty())
                slot.Template.reset();
    }
    // The entry is in the registry before its builder is announced, so a builder called right
    // afterwards finds it.
    if (Entry.Composite)
        RegisterCompositeFormBuilder(Entry.Form, &BuildCatalogueShape);
    else
        RegisterShapeFormBuilder(Entry.Form, &BuildCatalogueOutline);
    return {};
}

void UnregisterCatalogueEntry(int32_t Form)
{
    bool removed = false;
    {
        const std::lock_guard<std::recursive_mutex> lock(CatMutex());
        // Tells whether the form was in this registry. Builders that others set for an unknown
        // form are left alone below.
        removed = CatSlots().erase(Form) > 0;
        // Derived entries may hold parts of the removed one.
        for (auto& [form, slot] : CatSlots())
            slot.Template.reset();
    }
    if (removed) {
        // The entry and its Composite flag are gone by now, so both builder tables are cleared.
        RegisterCompositeFormBuilder(Form, nullptr);
        RegisterShapeFormBuilder(Form, nullptr);
    }
}

// The numbers come out ascending, as std::map is ordered by form.
std::vector<int32_t> RegisteredCatalogueForms()
{
    const std::lock_guard<std::recursive_mutex> lock(CatMutex());
    std::vector<int32_t> forms;
    for (const auto& [form, slot] : CatSlots())
        forms.push_back(form);
    return forms;
}

// Resolves the entry on first request. The lock ends with this call, while the pointer lives as
// long as the slot keeps its template: UnregisterCatalogueEntry drops all templates,
// RegisterCatalogueEntry those with an error.
const TCatalogueTemplate* CatalogueTemplate(int32_t Form)
{
    const std::lock_guard<std::recursive_mutex> lock(CatMutex());
    TCatSlot* slot = CatFind(Form);
    return slot ? &CatResolve(*slot) : nullptr;
}

// An empty result means that the form is registered and sound. Asking resolves the entry, so this
// also serves to check one before it is drawn.
QString CatalogueEntryError(int32_t Form)
{
    const TCatalogueTemplate* t = CatalogueTemplate(Form);
    return t ? t->Error : QStringLiteral("Form %1 ist nicht eingetragen").arg(Form);
}

// ---------------------------------------------------------------- builders

void BuildCatalogueOutline(TGPExtPolygon& Polygon)
{
    // One function serves all single-outline forms; the polygon's own ClipForm selects the entry.
    // An unknown or faulty form becomes a rectangle.
    const TCatalogueTemplate* t = CatSoundTemplate(Polygon.ClipForm());
    if (!t) {
        Polygon.BuildRectangle();
        return;
    }
    CatFillOutline(Polygon, *t, 0);
    const TCatalogueEntry& e = t->Entry;
    Polygon.SetDeformKind(e.DeformKind);
    Polygon.SetTLParts(e.TLParts);
    Polygon.SetRLParts(e.RLParts);
    Polygon.SetBLParts(e.BLParts);
    Polygon.SetLLParts(e.LLParts);
    // Comes last, since the rectangle may be derived from the parts filled in above.
    CatApplyInnerRect(Polygon, e.InnerRect);
}

void BuildCatalogueShape(TGPExtPolygons& Shape, int32_t ClipForm)
{
    // Polygons are collected here and handed to Shape together at the end, so Shape gets no part
    // of the set if building one of them throws.
    std::vector<std::unique_ptr<TGPExtPolygon>> built;
    if (const TCatalogueTemplate* t = CatSoundTemplate(ClipForm)) {
        for (size_t k = 0; k < t->Entry.Outlines.size(); ++k) {
            auto polygon = std::make_unique<TGPExtPolygon>(&Shape);
            CatFillOutline(*polygon, *t, k);
            polygon->UpdatePath(Shape.Scale());
            built.push_back(std::move(polygon));
        }
        // Only the first outline carries the text rectangle. CatResolve refuses entries without
        // outlines, so front() exists here and after the fallback.
        CatApplyInnerRect(*built.front(), t->Entry.InnerRect);
    } else
        built.push_back(std::make_unique<TGPExtPolygon>(&Shape, TGPExtShapeForm(ClipForm), 0.2f, 0.2f, 0.2f, 0.2f));
    // Read before the vector goes to AppendPolygons. An inner rectangle without width switches
    // text off for the whole shape.
    const bool textAllowed = built.front()->InnerRect().Width > 0;
    Shape.AppendPolygons(built);
    Shape.SetTextAllowed(textAllowed);
}
