/*
 * Checks shapes made of outlines from four sides: how adjust values reach an outline, how forms,
 * selection and text rectangle react to changes, how stream records survive a round trip, and
 * which paths and pixels come out. The helpers at the top feed the tests: a recording callback, a
 * guard for the form tables, a writer that builds records field by field, and a reader that turns
 * bytes back into a shape. Many checks compare whole records, so one byte comparison covers every
 * stored field. The callback list and the form tables are shared across the binary, which is why
 * the list is cleared before each step and table entries are held by scoped objects.
 */
#include "CatalogueKit.h"
#include "ShapeTestSupport.h"

#include "foundation/Exceptions.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// ---------------------------------------------------------------- a recording outline

struct TAlterCall
{
    // Adjust values as the outline holds them, which is the percentage divided by 100: setting 40
    // arrives here as 0.4.
    float V1, V2, V3, V4;
    // Lets whole vectors of calls be compared. The floats are compared exactly, without tolerance.
    friend bool operator==(const TAlterCall&, const TAlterCall&) = default;
};

// Lives at namespace scope because the recording function is a plain function with no object to
// write to. Whoever uses it must clear it first.
std::vector<TAlterCall> AlterCalls;

// Reads the values off the outline at the moment of the call, so a recorded entry also shows that
// they were stored before the procedure ran.
void RecordAlter(TGPExtPolygon& p)
{
    AlterCalls.push_back({p.Value1(), p.Value2(), p.Value3(), p.Value4()});
}

// Puts a table entry in place for one test and removes it again.
class TRegistered
{
public:
    TRegistered(int32_t form, TAlterValuesProc proc) : FForm(form), FAlter(true)
    {
        // The earlier entry is not kept here, unlike in the composite variant below.
        RegisterAlterValuesProc(form, proc);
    }
    TRegistered(int32_t form, TCompositeFormBuilder builder) : FForm(form), FAlter(false)
    {
        // The current builder must be fetched before the new one is registered, otherwise the
        // destructor would put the test's own builder back.
        FComposite = CompositeFormBuilder(form);
        RegisterCompositeFormBuilder(form, builder);
    }
    // An alter entry ends as null, while a composite entry goes back to the saved builder, which
    // may itself be null.
    ~TRegistered()
    {
        if (FAlter)
            RegisterAlterValuesProc(FForm, nullptr);
        else
            RegisterCompositeFormBuilder(FForm, FComposite);
    }

private:
    int32_t FForm;
    // Chooses the table the destructor works on: true for the alter procedures, false for the
    // composite builders.
    bool FAlter;
    TCompositeFormBuilder FComposite = nullptr;
};

// Three outlines, the last without text.
void BuildThreeOutlines(TGPExtPolygons& shape, int32_t)
{
    for (int i = 0; i < 3; ++i) {
        // The outlines stand side by side at x 0, 0.3 and 0.6, each 0.3 wide and of full height.
        auto p = std::make_unique<TGPExtPolygon>(&shape, TGPRectF{i * 0.3f, 0, 0.3f, 1});
        // Has to come before the move below, after which p is null. Each pass overwrites the last,
        // so the third outline ends up current.
        shape.SetCurrent(p.get());
        shape.AppendPolygon(std::move(p));
    }
    // Gives the tests a visible sign that the builder ran, since the other forms they set leave
    // text allowed.
    shape.SetTextAllowed(false);
}

// ---------------------------------------------------------------- records written by hand

struct TRecord
{
    // Selects the record layout: the text flag is written from 29 on, and the standard flag from
    // 25 on.
    int32_t fv = CurrentFileVersion;
    int32_t form = 1;
    bool withStandardTR = true; // only read below fv 25 when present
    // The count that is written, not the number of outline bodies that follow; at most one body is
    // written.
    int32_t outlines = 1;
    int32_t deform = 0;
    int32_t tlCount = 1;
    int32_t tlIndex = 0;
    int32_t parts = 2;
    int32_t secondKind = pptCurve;
    int32_t curvePoints = 2;
};

// Writes the fields in the order the shape reads them. The counts go out exactly as given while
// the data behind them stays small, so a damaged count can be tested without producing a huge
// record. With the defaults the result is a valid record of one outline with a line and a curve.
QByteArray RecordBytes(const TRecord& r)
{
    return WrittenBytes([&](TWriter& w) {
        w.WriteInteger(r.form);
        TGPExtPolygonInfos().Write(w);
        if (r.fv >= 29)
            w.WriteBoolean(true);
        // The stored text rectangle as x, y, width and height; later tests expect exactly these
        // numbers.
        for (float v : {0.1f, 0.2f, 0.6f, 0.5f})
            w.WriteFloat(v);
        // Writes false, the opposite of a new shape's value, so a test can tell whether the flag
        // was read.
        if (r.fv >= 25 || r.withStandardTR)
            w.WriteBoolean(false);
        w.WriteInteger(r.outlines);
        // A count of 0 or -1 writes no body, and a count of 2^31-1 writes one.
        for (int32_t o = 0; o < std::min(r.outlines, 1); ++o) {
            w.WriteFloat(0);
            for (float v : {0.f, 0.f, 1.f, 1.f})
                w.WriteFloat(v);
            w.WriteInteger(r.deform);
            w.WriteInteger(r.tlCount);
            // With a count other than 1 no index follows, so a reader that believed the count
            // would take the following fields for indices.
            if (r.tlCount == 1)
                w.WriteInteger(r.tlIndex);
            for (int k = 0; k < 3; ++k)
                w.WriteInteger(0);
            // Two parts follow whatever this count says.
            w.WriteInteger(r.parts);
            w.WriteInteger(int32_t(pptLine));
            for (float v : {0.f, 0.f, 1.f, 0.f})
                w.WriteFloat(v);
            w.WriteInteger(r.secondKind);
            for (float v : {1.f, 0.f, 0.f, 0.f})
                w.WriteFloat(v);
            // Point data belongs to the curve kind only. Two points, four floats, are written even
            // when curvePoints claims another number.
            if (r.secondKind == pptCurve) {
                w.WriteInteger(r.curvePoints);
                for (float v : {1.f, 0.f, 0.f, 0.f})
                    w.WriteFloat(v);
            }
        }
    });
}

// Reads into a new shape as a record of version fv. A read error leaves as an exception, so
// allRead is set only when reading came to its end.
std::unique_ptr<TGPExtPolygons> ReadShape(const QByteArray& bytes, int32_t fv, bool* allRead = nullptr)
{
    auto shape = std::make_unique<TGPExtPolygons>();
    const bool all = ReadBytesAt(bytes, fv, [&](TReader& r) { shape->Read(r); });
    if (allRead)
        *allRead = all;
    return shape;
}

// A shape of two outlines with parts of every kind, one inside the other.
std::unique_ptr<TGPExtPolygons> TwoOutlineShape()
{
    auto shape = std::make_unique<TGPExtPolygons>(esfRectangle);
    // Each part starts where the one before ended, and the last line returns to 0.3, 0.3, so the
    // outline has no gap when it is closed.
    auto inner = std::make_unique<TGPExtPolygon>(shape.get());
    const TPointFDynArray pts{{0.3f, 0.3f}, {0.5f, 0.2f}, {0.6f, 0.2f}, {0.7f, 0.3f}};
    inner->AddBeziers(pts.data(), 4);
    inner->AppendPart(std::make_unique<TGPPolyCurvePart>(
        TPointFDynArray{{0.7f, 0.3f}, {0.75f, 0.5f}, {0.7f, 0.7f}}, inner.get()));
    inner->AppendPart(
        std::make_unique<TGPPolyBezier3Part>(TGPPointF{0.7f, 0.7f}, TGPPointF{0.3f, 0.7f}, inner.get()));
    inner->AddLine({0.3f, 0.7f}, {0.3f, 0.3f});
    inner->SetBLParts({2, 5});
    inner->CloseFigure();
    shape->AppendPolygon(std::move(inner));
    shape->SetTextRect({0.2f, 0.25f, 0.5f, 0.5f});
    // Marks the rectangle set above as placed by hand, which the read and copy tests expect to
    // find again.
    shape->SetStandardTR(false);
    // The flag and the value 35 both differ from the defaults of true and 20, so losing either in
    // a round trip shows up in the bytes.
    shape->PolygonInfos()->SetSymetrisch(false);
    shape->PolygonInfos()->SetAltValue3(35);
    return shape;
}

} // namespace

// ---------------------------------------------------------------- adjust values

TEST(ShapeAdjustValues, PassOnlyWhatApplies)
{
    // Declared first so that it is destroyed last and the table entry outlives the outline and its
    // values.
    const TRegistered recording(esfRectangle, &RecordAlter);
    TGPExtPolygon outline(nullptr, esfRectangle, 0, 0, 0, 0);
    TGPExtPolygonInfos infos;
    infos.SetParent(&outline);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        std::vector<TAlterCall> calls;
    };
    // The steps build on each other and cannot be reordered. A value that does not apply is stored
    // without a call and appears later: 70 is set while symmetric, then shows as 0.7 at the switch
    // to separate values, beside the default 20 as 0.2. In the same way 55, set while separate,
    // arrives as four times 0.55 at the switch back.
    const Step steps[] = {
        {"common value while symmetric", [&] { infos.SetAltValue(40); }, {{0.4f, 0.4f, 0.4f, 0.4f}}},
        {"the same common value again", [&] { infos.SetAltValue(40); }, {}},
        {"a separate value while symmetric", [&] { infos.SetAltValue2(70); }, {}},
        {"switch to separate values", [&] { infos.SetSymetrisch(false); }, {{0.2f, 0.7f, 0.2f, 0.2f}}},
        {"a separate value", [&] { infos.SetAltValue4(10); }, {{0.2f, 0.7f, 0.2f, 0.1f}}},
        {"the common value while separate", [&] { infos.SetAltValue(55); }, {}},
        {"switch back", [&] { infos.SetSymetrisch(true); }, {{0.55f, 0.55f, 0.55f, 0.55f}}},
        {"the same flag", [&] { infos.SetSymetrisch(true); }, {}},
        {"update", [&] { infos.UpdatePolygon(); }, {{0.55f, 0.55f, 0.55f, 0.55f}}},
        {"assign",
         [&] {
             // The new record holds 20 everywhere, yet assigning it makes no call, so the outline
             // keeps 0.55 although the infos now hold other values.
             TGPExtPolygonInfos other;
             infos.Assign(other);
         },
         {}},
        {"without a parent",
         [&] {
             // From here on the setters still store their values but have no outline to tell, as
             // the checks after the loop confirm.
             infos.SetParent(nullptr);
             infos.SetAltValue(90);
             infos.SetSymetrisch(false);
             infos.SetAltValue1(5);
         },
         {}},
    };
    for (const Step& s : steps) {
        AlterCalls.clear();
        s.change();
        // Compares the full list, so a missing call, a surplus call and a wrong value all fail.
        EXPECT_EQ(AlterCalls, s.calls) << s.what;
    }
    EXPECT_FLOAT_EQ(infos.AltValue1(), 5);
    EXPECT_FALSE(infos.Symetrisch());
    EXPECT_EQ(outline.Value1(), 0.55f) << "stored values stay after the parent is gone";
}

TEST(ShapeAdjustValues, FreshRecordRoundTrip)
{
    const TGPExtPolygonInfos fresh;
    const QByteArray bytes = RecordOf(fresh);
    TGPExtPolygonInfos back;
    // Moves the target away from the defaults first; otherwise a read that did nothing would pass
    // as well.
    back.SetAltValue3(1);
    back.SetSymetrisch(false);
    ASSERT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { back.Read(r); }));
    for (float v : {back.AltValue(), back.AltValue1(), back.AltValue2(), back.AltValue3(), back.AltValue4()})
        EXPECT_EQ(v, 20);
    EXPECT_TRUE(back.Symetrisch());
    EXPECT_EQ(RecordOf(back), bytes);
}

// ---------------------------------------------------------------- shape rules

TEST(ShapeRules, AddAndTheUserForm)
{
    TGPExtPolygons shape;
    int32_t changes = 0;
    // Counts the notices. The checks inside also fail if the handler is called for any form but
    // the user form.
    shape.SetOnClipFormChanged([&](TGPExtPolygons* sender, TGPExtShapeForm form) {
        EXPECT_EQ(sender, &shape);
        EXPECT_EQ(form, esfUserForm);
        ++changes;
    });
    // The first outline added to an empty shape gives the shape its form, and this sends no
    // notice.
    shape.Add(esfInvRoundRect);
    EXPECT_EQ(shape.ClipForm(), esfInvRoundRect);
    ASSERT_EQ(shape.Count(), 1);
    EXPECT_EQ(shape.Current(), shape.Polygons(0));
    EXPECT_EQ(shape.Current()->SelMode(), esmSelAll);
    EXPECT_EQ(shape.SelMode(), esmSelAll);
    EXPECT_EQ(shape.PolygonInfos()->Parent(), shape.Current());
    EXPECT_TRUE(shape.TextAllowed());
    EXPECT_EQ(changes, 0);

    // A second outline means the shape no longer matches a single form, so it becomes the user
    // form with one notice. The selection moves to the new outline and narrows from all to one.
    shape.Add(esfEllipse);
    EXPECT_EQ(shape.Count(), 2);
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shape.Polygons(0)->SelMode(), esmSelNone);
    EXPECT_EQ(shape.Current(), shape.Polygons(1));
    EXPECT_EQ(shape.Current()->SelMode(), esmSelOne);
    shape.Add(esfEllipse);
    EXPECT_EQ(changes, 1) << "already the user form";
}

TEST(ShapeRules, ClipFormSetter)
{
    struct Case
    {
        TGPExtShapeForm form;
        int32_t outlines;
        bool registerComposite;
    };
    const Case cases[] = {
        {esfUserForm, 1, false},  {esfMaxForm, 1, false},
        {esfRectangle, 1, false}, {esfSanduhr, 1, false}, // unregistered composite: one rectangle
        {esfSanduhr, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << (c.registerComposite ? " registered" : ""));
        // Held by pointer because only some cases need an entry. It is released at the end of each
        // pass, so the next case starts with the table as it was.
        std::unique_ptr<TRegistered> reg;
        if (c.registerComposite)
            reg = std::make_unique<TRegistered>(c.form, &BuildThreeOutlines);
        else if (IsCompositeForm(c.form))
            reg = std::make_unique<TRegistered>(c.form, TCompositeFormBuilder(nullptr));
        TGPExtPolygons shape;
        // Starts from another form, so the setter has to change something in every case.
        shape.Add(esfEllipse);
        shape.SetClipForm(c.form);
        EXPECT_EQ(shape.ClipForm(), c.form);
        ASSERT_EQ(shape.Count(), c.outlines);
        EXPECT_EQ(shape.Current(), shape.Polygons(c.outlines - 1)) << "the last outline is current";
        EXPECT_EQ(shape.Current()->SelMode(), esmSelAll);
        // Text is off only where the registered builder switched it off.
        EXPECT_EQ(shape.TextAllowed(), !c.registerComposite);
        EXPECT_EQ(shape.Polygons(0)->Parts(0)->Pe().Y, 0.f);
        // The address identifies the outline: setting the same form again must not rebuild it, or
        // edits made to it would be lost.
        TGPExtPolygon* const kept = shape.Polygons(0);
        shape.SetClipForm(c.form);
        EXPECT_EQ(shape.Polygons(0), kept) << "the same number keeps the outlines";
    }
}

TEST(ShapeRules, ClipFormSetterTakesTheTextRectangleOfTheNewForm)
{
    const TGPRectF placed{0.1f, 0.6f, 0.3f, 0.2f};
    const struct
    {
        bool standard;
        TGPExtShapeForm from, to;
    } cases[] = {{true, esfEllipse, esfDreieckO}, {true, esfDreieckO, esfHalbkreisR}, {false, esfEllipse, esfDreieckO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << (c.standard ? "" : " placed"));
        TGPExtPolygons shape(c.from);
        if (!c.standard) {
            shape.SetTextRect(placed);
            shape.SetStandardTR(false);
        }
        shape.SetClipForm(c.to);
        const TGPExtPolygons fresh(c.to);
        // Guards the test itself: if both forms had the same standard rectangle, the next check
        // could not tell a changed rectangle from a kept one.
        ASSERT_NE(TGPExtPolygons(c.from).TextRect(), fresh.TextRect());
        EXPECT_EQ(shape.TextRect(), c.standard ? fresh.TextRect() : placed);
        EXPECT_EQ(shape.StandardTR(), c.standard);
    }
}

TEST(ShapeRules, NothingCurrentAfterReadOrCopy)
{
    const auto source = TwoOutlineShape();
    for (bool viaRead : {true, false}) {
        TGPExtPolygons shape(esfRectangle);
        // The shape starts with a current outline, so the null found below comes from the read or
        // the copy.
        ASSERT_NE(shape.Current(), nullptr);
        if (viaRead)
            ASSERT_TRUE(
                ReadBytesAt(RecordOf(*source), CurrentFileVersion, [&](TReader& r) { shape.Read(r); }));
        else
            shape.Copy(*source);
        EXPECT_EQ(shape.Current(), nullptr);
        EXPECT_EQ(shape.PolygonInfos()->Parent(), nullptr);
        EXPECT_EQ(shape.SelMode(), esmSelNone);
        EXPECT_EQ(shape.Count(), 2);
        EXPECT_FALSE(shape.StandardTR()) << "a hand-set text rectangle stays so";
        // Outlines taken over must point to their new shape, not to the source.
        EXPECT_EQ(shape.Polygons(1)->Parent(), &shape);
        EXPECT_EQ(RecordOf(shape), RecordOf(*source));
    }
}

TEST(ShapeRules, AlterValuesAndDeformation)
{
    const std::pair<int32_t, TGPExtAlterValues> alter[] = {
        {0, eavNone},       {1, eavNone},      {2, eavCorners},   {3, eavTL_BR},  {4, eavTR_BL},
        {5, eavCorners},    {6, eavLeftRight}, {7, eavTopBottom}, {8, eavSides},  {9, eavLeftRight},
        {10, eavTopBottom}, {11, eavSides},    {12, eavNone},     {438, eavNone},
    };
    for (const auto& [form, expected] : alter) {
        const TGPExtPolygons shape{TGPExtShapeForm(form)};
        EXPECT_EQ(shape.GetAlterValues(), expected) << form;
    }

    struct Case
    {
        const char* what;
        TGPExtShapeForm form;
        bool addOutline;
        TGPExtDeformKind kind;
        bool expected;
    };
    // Deforming needs an outline with a deform kind and a form that permits it. Forms 428 and 430
    // refuse even with a horizontal kind, while 421, just below the range, accepts a vertical one.
    const Case cases[] = {
        {"empty", esfUserForm, false, edkNone, false},
        {"composite 428", esfForm21, true, edkHorz, false},
        {"430 of 422 to 437", esfForm23, true, edkHorz, false},
        {"hand-built, horizontal", esfUserForm, true, edkHorz, true},
        {"hand-built, none", esfUserForm, true, edkNone, false},
        {"421", esfBlume13, true, edkVert, true},
    };
    for (const Case& c : cases) {
        TGPExtPolygons shape;
        // The empty case skips this, since there is no first outline to set a kind on.
        if (c.addOutline) {
            shape.Add(c.form);
            shape.Polygons(0)->SetDeformKind(c.kind);
        }
        EXPECT_EQ(shape.CanDeform(), c.expected) << c.what;
    }
}

TEST(ShapeRules, AddFromPathAndBlowUp)
{
    TGPGraphicsPath source;
    // This figure is never closed and so gives no outline; the count of 1 below depends on that.
    source.AddLine(0.f, 0.f, 10.f, 0.f); // an open figure
    source.StartFigure();
    source.AddLine(20.f, 20.f, 60.f, 20.f);
    source.AddBezier(60.f, 20.f, 70.f, 30.f, 70.f, 50.f, 60.f, 60.f);
    source.AddLine(60.f, 60.f, 20.f, 60.f);
    source.CloseFigure();
    TGPExtPolygons shape(esfRectangle);
    shape.Clear();
    shape.AddFromPath(&source);
    EXPECT_EQ(shape.ClipForm(), esfUserForm);
    ASSERT_EQ(shape.Count(), 1);
    const TGPExtPolygon* p = shape.Polygons(0);
    ASSERT_EQ(p->PartCount(), 4) << "line, cubic, line and the closing line";
    EXPECT_EQ(p->Parts(1)->PartType(), pptBezier4);
    EXPECT_EQ(p->Parts(3)->Pe(), p->Parts(0)->Ps());
    // Measured after the call on purpose: adding from a path changes the caller's path, so a
    // caller that needs the original coordinates must keep a copy.
    TGPRectF b;
    source.GetBounds(&b);
    EXPECT_NEAR_RECT(b, (TGPRectF{0, 0, 1, 1}), 1e-6) << "the source is fitted into the unit square";

    // BlowUp stretches the part ends over the unit square
    TGPExtPolygons small;
    small.AppendPolygon(std::make_unique<TGPExtPolygon>(&small, TGPRectF{0.2f, 0.4f, 0.2f, 0.1f}));
    small.AppendPolygon(std::make_unique<TGPExtPolygon>(&small, TGPRectF{0.5f, 0.4f, 0.1f, 0.4f}));
    // Both outlines are scaled together. Their common bounds run from 0.2 to 0.6 across and 0.4 to
    // 0.8 down, so each side is divided by 0.4: the second starts at (0.5 - 0.2) / 0.4 = 0.75 and
    // is 0.1 / 0.4 = 0.25 wide.
    small.BlowUp();
    EXPECT_NEAR_RECT(small.Polygons(0)->Bounds(), (TGPRectF{0, 0, 0.5f, 0.25f}), 1e-5);
    EXPECT_NEAR_RECT(small.Polygons(1)->Bounds(), (TGPRectF{0.75f, 0, 0.25f, 1}), 1e-5);
}

// ---------------------------------------------------------------- records

TEST(ShapeRecords, RoundTripsAtTheVersionsThatMatter)
{
    const auto shape = TwoOutlineShape();
    shape->SetTextAllowed(true);
    const QByteArray bytes = RecordOf(*shape);
    // before fv 29 the record holds no TextAllowed, which follows the form number and the adjust values
    const qsizetype textAllowedAt =
        WrittenBytes([](TWriter& w) { w.WriteInteger(int32_t(esfRectangle)); }).size() +
        RecordOf(*shape->PolygonInfos()).size();
    // Confirms that the computed offset hits the text flag before that byte is cut out to form the
    // older layout.
    ASSERT_EQ(bytes.at(textAllowedAt), char(vaTrue));
    QByteArray before29 = bytes;
    before29.remove(textAllowedAt, 1);
    const struct
    {
        int32_t fv;
        const QByteArray& stored;
    } cases[] = {{CurrentFileVersion, bytes}, {29, bytes}, {28, before29}, {25, before29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fv);
        TGPExtPolygons back;
        // Versions below 29 leave the flag as it was, so it must already be true for the rewritten
        // record to equal the current one.
        back.SetTextAllowed(true);
        EXPECT_TRUE(ReadBytesAt(c.stored, c.fv, [&](TReader& r) { back.Read(r); }));
        // Writing uses the current layout whatever version was read, hence the comparison with the
        // full bytes in every case.
        EXPECT_EQ(RecordOf(back), bytes);
        EXPECT_EQ(back.ClipForm(), esfRectangle);
        EXPECT_EQ(back.PolygonInfos()->AltValue3(), 35);
        EXPECT_EQ(back.TextRect(), (TGPRectF{0.2f, 0.25f, 0.5f, 0.5f}));
        TGPGraphicsPath a, b;
        shape->GetPath(&a, {0, 0, 100, 50});
        back.GetPath(&b, {0, 0, 100, 50});
        EXPECT_EQ(PathPoints(&a), PathPoints(&b));
        EXPECT_EQ(PathTypes(&a), PathTypes(&b));
    }
}

TEST(ShapeRecords, EveryFormWritesBackItsBytes)
{
    // made fresh, or picked after another form as the pickers do; read as a field reads it and
    // into an existing shape
    const TGPExtShapeForm before[] = {esfUserForm, esfEllipse, esfKarteKaro1, esfDreieckO};
    // Collects the failing pairs instead of stopping, so one run lists them all out of 438 forms
    // times 4 starting points.
    std::vector<std::string> changed;
    for (int32_t form = 1; form <= 438; ++form)
        for (TGPExtShapeForm from : before) {
            // The user form in the list stands for a shape made directly in the target form;
            // setting that form again then changes nothing.
            TGPExtPolygons shape(from == esfUserForm ? TGPExtShapeForm(form) : from);
            shape.SetClipForm(TGPExtShapeForm(form));
            const QByteArray bytes = RecordOf(shape);
            std::unique_ptr<TGPExtPolygons> made;
            TGPExtPolygons into(esfRectangle);
            // The second read runs only if the first one used up its bytes, and the comparison
            // below stops early in the same way.
            const bool all = ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) {
                made = std::make_unique<TGPExtPolygons>(r);
            }) && ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { into.Read(r); });
            if (!all || RecordOf(*made) != bytes || RecordOf(into) != bytes)
                changed.push_back(std::to_string(form) + " after " + std::to_string(from));
        }
    EXPECT_EQ(changed, std::vector<std::string>{});
}

TEST(ShapeRecords, OldVersions)
{
    // fv 24: StandardTR only when a Boolean follows the text rectangle
    for (bool present : {false, true}) {
        TRecord r;
        r.fv = 24;
        r.withStandardTR = present;
        TGPExtPolygons shape;
        ASSERT_TRUE(shape.StandardTR());
        ASSERT_TRUE(ReadBytesAt(RecordBytes(r), 24, [&](TReader& rd) { shape.Read(rd); }));
        // The stored flag is false. If it is present the shape turns false, and if it is absent
        // the shape keeps its initial true.
        EXPECT_EQ(shape.StandardTR(), !present) << "present " << present;
        // Shows that looking for the Boolean did not swallow the outline count that comes next
        // when the flag is absent.
        EXPECT_EQ(shape.Count(), 1);
    }
    // fv 28 holds no TextAllowed
    TRecord r;
    r.fv = 28;
    TGPExtPolygons shape;
    // Set away from true beforehand, so that false afterwards means the read left it alone.
    shape.SetTextAllowed(false);
    ASSERT_TRUE(ReadBytesAt(RecordBytes(r), 28, [&](TReader& rd) { shape.Read(rd); }));
    EXPECT_FALSE(shape.TextAllowed());
    // The rectangle follows directly where the flag would stand, so a reader that expected the
    // flag would go out of step here.
    EXPECT_EQ(shape.TextRect(), (TGPRectF{0.1f, 0.2f, 0.6f, 0.5f}));
}

TEST(ShapeRecords, StoredOutlinesAreTheShape)
{
    // form 1 with a triangle: the triangle is read, not the rectangle
    TGPExtPolygons triangle;
    auto p = std::make_unique<TGPExtPolygon>(&triangle);
    const TPointFDynArray pts{{0.5f, 0}, {1, 1}, {0, 1}};
    // Three points with the closing side give three parts, the number checked after reading.
    p->AddLines(pts.data(), 3, true);
    p->SetInnerRect({0.3f, 0.5f, 0.4f, 0.4f});
    p->CloseFigure();
    triangle.AppendPolygon(std::move(p));
    QByteArray bytes = RecordOf(triangle);
    bytes[1] = char(esfRectangle); // the form number's Int8 value
    const auto back = ReadShape(bytes, CurrentFileVersion);
    EXPECT_EQ(back->ClipForm(), esfRectangle);
    EXPECT_EQ(back->Polygons(0)->PartCount(), 3);

    // reading by constructor: the first outline's inner rectangle replaces the stored one
    QByteArray data = bytes;
    // The buffer works on the array it is given, so the array has to outlive the buffer and the
    // reader.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // Reading through the constructor differs from calling Read on an existing shape, which leaves
    // the stored text rectangle in place.
    const TGPExtPolygons created(reader);
    EXPECT_EQ(created.TextRect(), (TGPRectF{0.3f, 0.5f, 0.4f, 0.4f}));

    TRecord none;
    // Without a first outline there is no inner rectangle to take over.
    none.outlines = 0;
    QByteArray noneBytes = RecordBytes(none);
    QBuffer noneBuffer(&noneBytes);
    noneBuffer.open(QIODevice::ReadOnly);
    TReader noneReader(&noneBuffer);
    const TGPExtPolygons withoutOutlines(noneReader);
    EXPECT_EQ(withoutOutlines.Count(), 0);
    EXPECT_EQ(withoutOutlines.TextRect(), (TGPRectF{0.1f, 0.2f, 0.6f, 0.5f})) << "the stored rectangle stays";
}

TEST(ShapeRecords, DamagedRecords)
{
    constexpr int32_t huge = std::numeric_limits<int32_t>::max();
    struct Case
    {
        const char* what;
        TRecord record;
        bool fails;
        // Used only for records that must load; the failing cases pass null and never reach the
        // call.
        std::function<void(const TGPExtPolygons&)> check;
    };
    // Returns the default valid record with one thing changed, so a failure can be traced to that
    // field.
    auto with = [](auto change) {
        TRecord r;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"part kind 4", with([](TRecord& r) { r.secondKind = 4; }), true, nullptr},
        {"part kind -1", with([](TRecord& r) { r.secondKind = -1; }), true, nullptr},
        {"part count -1", with([](TRecord& r) { r.parts = -1; }), true, nullptr},
        {"part count 2^31-1", with([](TRecord& r) { r.parts = huge; }), true, nullptr},
        {"border count -1", with([](TRecord& r) { r.tlCount = -1; }), true, nullptr},
        {"border count 2^31-1", with([](TRecord& r) { r.tlCount = huge; }), true, nullptr},
        {"curve points -1", with([](TRecord& r) { r.curvePoints = -1; }), true, nullptr},
        {"curve points 2^31-1", with([](TRecord& r) { r.curvePoints = huge; }), true, nullptr},
        {"outline count -1", with([](TRecord& r) { r.outlines = -1; }), true, nullptr},
        {"outline count 2^31-1", with([](TRecord& r) { r.outlines = huge; }), true, nullptr},
        {"border index 99", with([](TRecord& r) { r.tlIndex = 99; }), false,
         [](const TGPExtPolygons& s) {
             // The record has two parts, so index 99 points at none. It must add nothing to the
             // path and must not upset the inner rectangle, yet it stays in the list.
             const auto top = s.Polygons(0)->GetTLPath({0, 0, 10, 10});
             EXPECT_EQ(top->GetPointCount(), 0);
             s.Polygons(0)->CalcInnerRect();
             EXPECT_EQ(s.Polygons(0)->TLParts(), (TIntegerDynArray{99}));
         }},
        {"form 70000", with([](TRecord& r) { r.form = 70000; }), false,
         [](const TGPExtPolygons& s) { EXPECT_EQ(s.ClipForm(), esfUserForm); }},
        {"form -3", with([](TRecord& r) { r.form = -3; }), false,
         [](const TGPExtPolygons& s) { EXPECT_EQ(s.ClipForm(), esfUserForm); }},
        {"deform kind 7", with([](TRecord& r) { r.deform = 7; }), false,
         [](const TGPExtPolygons& s) { EXPECT_EQ(s.Polygons(0)->DeformKind(), edkNone); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = RecordBytes(c.record);
        // The time limit catches a reader that loops over or reserves space for a count of 2^31-1
        // before noticing that the data has ended.
        const auto start = std::chrono::steady_clock::now();
        auto shape = std::make_unique<TGPExtPolygons>();
        const QString error = ErrorMessageOf<EReadError>(
            [&] { ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { shape->Read(r); }); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        if (c.fails)
            EXPECT_EQ(error, QStringLiteral("Stream-Lesefehler"));
        else {
            // The text the helper returns when nothing was thrown.
            EXPECT_EQ(error, QStringLiteral("(none)"));
            c.check(*shape);
        }
    }
    // the border index is written back as read
    TRecord r;
    r.tlIndex = 99;
    // Also ties the handwritten layout to the real writer: if the current format changes, this
    // comparison fails until RecordBytes follows.
    EXPECT_EQ(RecordOf(*ReadShape(RecordBytes(r), CurrentFileVersion)), RecordBytes(r));

    // every prefix of a full record is the read error
    const QByteArray full = RecordOf(*TwoOutlineShape());
    const auto start = std::chrono::steady_clock::now();
    // Starts with the empty record and stops one byte short of the full one, so every possible cut
    // is tried, including cuts inside a value.
    for (int32_t n = 0; n < full.size(); ++n) {
        const QString error =
            ErrorMessageOf<EReadError>([&] { ReadShape(full.left(n), CurrentFileVersion); });
        ASSERT_EQ(error, QStringLiteral("Stream-Lesefehler")) << "prefix of " << n << " bytes";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// ---------------------------------------------------------------- pixels and contours

TEST(ShapePixels, CircleHoleAndContours)
{
    // A circle that fills the unit square covers pi / 4 of it; dividing by that makes the
    // tolerance relative, half a percent.
    EXPECT_NEAR(kit::RasterFraction(*FourArcCircle(), 512) / (M_PI / 4), 1.0, 0.005);

    // an outline inside another is a hole
    TGPExtPolygons framed(esfRectangle);
    // The inner square covers 0.5 * 0.5 = 0.25 of the area, which leaves 0.75 when it counts as a
    // hole; if it were filled, the result would be 1.
    framed.AppendPolygon(std::make_unique<TGPExtPolygon>(&framed, TGPRectF{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_NEAR(kit::RasterFraction(framed, 256), 0.75, 0.01);

    // contours of a 200 x 100 rectangle at space 20: 10 inside and 10 outside
    const TGPExtPolygons rect(esfRectangle);
    const TGPRectF out{0, 0, 200, 100};
    TGPGraphicsPath path, inner, outer;
    rect.GetPath(&path, out);
    rect.GetInnerPath(&path, &inner, out, 20);
    rect.GetOuterPath(&path, &outer, out, 20);
    TGPRectF bi, bo;
    inner.GetBounds(&bi);
    outer.GetBounds(&bo);
    EXPECT_NEAR_RECT(bi, (TGPRectF{10, 10, 180, 80}), 0.5);
    EXPECT_NEAR_RECT(bo, (TGPRectF{-10, -10, 220, 120}), 0.5);
    // an outline's own contour is appended as a figure of its own
    TGPGraphicsPath own;
    // A small marker far from the shape. The bounds afterwards run from the contour's corner at 10
    // to the marker's far edge at 501, hence 491. Had the call replaced the path's content, the
    // size would be 180 by 80.
    own.AddRectangle(TGPRectF{500, 500, 1, 1});
    rect.Polygons(0)->GetInnerPath(&own, out, 20);
    own.GetBounds(&bi);
    EXPECT_NEAR_RECT(bi, (TGPRectF{10, 10, 491, 491}), 0.5);
}
