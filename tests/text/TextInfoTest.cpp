/*
 * Checks that TTextInfo keeps its settings when it is copied, written, read back or filled from
 * older records, and that angles, alignments and curve paths follow from those settings. The
 * stream tests build bytes in memory with a TWriter and hand them to ReadAs together with the
 * version number that decides the layout. The geometry tests pass in a rectangle, because points
 * are stored as fractions of it: (0.5, 0.2) in a 1000 by 500 rectangle is (500, 100). Several
 * tests drive one object through a row of steps, so a step sees what the earlier ones left.
 */
#include "text/TextInfo.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

#include <algorithm>
#include <functional>
#include "TestPictures.h"

namespace TextInfoTest {

namespace {

// Reads bytes as a layout of file version fv; true when every byte was used.
bool ReadAs(TTextInfo& info, const QByteArray& bytes, int32_t fv)
{
    return ReadBytesAt(bytes, fv, [&](TReader& reader) { info.Read(reader); });
}

TEST(TextInfo, DefaultsAndAssignCopiesThePoints)
{
    TTextInfo info;
    EXPECT_EQ(info.TextRichtung(), trNormal);
    EXPECT_EQ(info.AlignmentV(), StringAlignmentCenter);
    EXPECT_TRUE(info.NeueAusricht());
    EXPECT_EQ(info.Justification(), btjustCenter);
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" \u00B7 "));
    EXPECT_EQ(info.TxtAngle(), 45.0f);
    EXPECT_EQ(info.KreisTextArt(), ktaHalbOben);
    EXPECT_EQ(info.Bezier7Pts().size(), 7u);
    EXPECT_TRUE(info.RotateChars());

    TTextInfo source;
    source.SetTextRichtung(trGeschwungen);
    source.SetCurvePts({{0, 0}, {0.5f, 1}, {0.7f, 0.3f}, {1, 1}});
    // The copy is taken before the source loses a point. Four points here against three in the
    // source show that the two objects do not share one point list.
    TTextInfo copy(&source);
    source.PointDel(1);
    EXPECT_EQ(copy.TextRichtung(), trGeschwungen);
    EXPECT_EQ(copy.CurvePts().size(), 4u);
    EXPECT_EQ(source.CurvePts().size(), 3u);
}

TEST(TextInfo, WriteReadWriteIsByteIdentical)
{
    TTextInfo info;
    info.SetTextRichtung(trFormFuellung);
    info.SetAlignmentH(StringAlignmentFar);
    info.SetAlignmentV(StringAlignmentNear);
    info.SetWordBreak(true);
    info.SetTxtAngle(12.5f);
    info.SetNeueAusricht(false);
    info.SetJustification(btjustHard);
    info.SetZeilenhoehe(1.25f);
    info.SetTextFill(true);
    info.SetLFExChars(QStringLiteral(" – "));
    info.SetKreisTextArt(ktaVollkreis);
    info.SetVonWinkel(181);
    info.SetUmgekehrt(true);
    info.SetTextPfadTyp(tptKreisUntenU);
    info.SetCurvePts({{0, 0.1f}, {0.2f, 0.3f}, {0.4f, 0.5f}, {1, 0.9f}});
    info.SetBezier4Pts({{0, 1}, {0.1f, 0.2f}, {0.3f, 0.4f}, {1, 0}});
    info.SetRotateChars(false);
    // Comparing two runs of bytes covers the whole record without naming each field. It works
    // because values such as NeueAusricht, RotateChars and KreisTextArt are set away from their
    // defaults: a value lost in Read would fall back to the default in the new object and change
    // the second run.
    const QByteArray first = WrittenBytes([&](TWriter& w) { info.Write(w); });
    TTextInfo back;
    EXPECT_TRUE(ReadAs(back, first, CurrentFileVersion));
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { back.Write(w); }), first);
    EXPECT_EQ(back.CurvePts().size(), 4u);
    EXPECT_EQ(back.TextPfadTyp(), tptKreisUntenU);
}

TEST(TextInfo, LegacyRecords)
{
    // Write lays down a record value by value in the order of version Fv, and Check looks at what
    // Read made of it. The records are spelled out by hand because TTextInfo::Write takes no
    // version.
    struct Case
    {
        const char* Name;
        int32_t Fv;
        std::function<void(TWriter&)> Write;
        std::function<void(const TTextInfo&)> Check;
    };
    // fv 12 to 22: alignment codes, word break, multi lines, angle, vertical, circular, circle values
    auto v21 = [](int32_t h, int32_t v) {
        // Captured by value, since the returned function runs in the loop at the end, long after h
        // and v are gone. The comma operators keep the writes in their written order, which is the
        // record's layout.
        return [h, v](TWriter& w) {
            w.WriteInteger(h), w.WriteInteger(v), w.WriteBoolean(false), w.WriteBoolean(false);
            w.WriteFloat(0), w.WriteBoolean(false), w.WriteBoolean(false);
            w.WriteInteger(0), w.WriteFloat(10), w.WriteFloat(20), w.WriteBoolean(true);
        };
    };
    // Here the angle is an integer in tenths of a degree, where the record for version 21 has a
    // float. The circle code 2 must come out as ktaHalbUnten.
    auto v12 = [](int32_t angle, bool vertical) {
        return [angle, vertical](TWriter& w) {
            w.WriteInteger(0), w.WriteInteger(1), w.WriteBoolean(true), w.WriteBoolean(true);
            w.WriteInteger(angle), w.WriteBoolean(vertical), w.WriteBoolean(false);
            w.WriteInteger(2), w.WriteFloat(10), w.WriteFloat(20), w.WriteBoolean(false);
        };
    };
    // Layout for version 37: the float 1.5 is the line height, and the point lists come last, each
    // led by its count. Only the curve list has a variable length, so that a count that is too
    // small can be tried.
    auto current = [](int32_t direction, int32_t curveCount) {
        return [direction, curveCount](TWriter& w) {
            w.WriteInteger(direction), w.WriteInteger(0), w.WriteInteger(2), w.WriteBoolean(false);
            w.WriteBoolean(false), w.WriteFloat(0), w.WriteBoolean(true), w.WriteInteger(3);
            w.WriteFloat(1.5), w.WriteBoolean(false), w.WriteBoolean(false), w.WriteBoolean(false);
            w.WriteBoolean(true), w.WriteString(QStringLiteral("/")), w.WriteInteger(0), w.WriteFloat(1);
            w.WriteFloat(2), w.WriteBoolean(false), w.WriteInteger(4);
            w.WriteInteger(curveCount);
            for (int32_t k = 0; k < curveCount; ++k)
                w.WriteFloat(k), w.WriteFloat(0.5);
            // Lists for the Bezier kinds with 3, 4, 5 and 7 points, in this order. Their points
            // are all (0.25, 0.75), which differs from the curve points and so shows whether
            // reading is still in step.
            for (int32_t n : {3, 4, 5, 7}) {
                w.WriteInteger(n);
                for (int32_t k = 0; k < n; ++k)
                    w.WriteFloat(0.25), w.WriteFloat(0.75);
            }
            w.WriteBoolean(false);
        };
    };
    const Case cases[] = {
        {"old right code", 21, v21(1, 0),
         [](const TTextInfo& t) {
             EXPECT_EQ(t.AlignmentH(), StringAlignmentFar);
             EXPECT_EQ(t.AlignmentV(), StringAlignmentNear);
             // The record carries no justification, so the right-hand value has to come from the
             // far alignment.
             EXPECT_EQ(t.AktJustification(), btjustRight);
             EXPECT_FALSE(t.NeueAusricht());
             EXPECT_EQ(t.VonWinkel(), 10);
             EXPECT_TRUE(t.Umgekehrt());
         }},
        {"old centre code", 21, v21(2, 2),
         [](const TTextInfo& t) {
             // The old horizontal codes cross over against the GDI+ values: 1 means far and 2
             // means centre. The vertical codes do not, so the same 2 gives centre for H and far
             // for V.
             EXPECT_EQ(t.AlignmentH(), StringAlignmentCenter);
             EXPECT_EQ(t.AlignmentV(), StringAlignmentFar);
         }},
        {"old code out of range", 21, v21(7, -1),
         [](const TTextInfo& t) {
             // 7 and -1 lie outside the known codes, above and below, and both fall back to
             // centre.
             EXPECT_EQ(t.AlignmentH(), StringAlignmentCenter);
             EXPECT_EQ(t.AlignmentV(), StringAlignmentCenter);
         }},
        {"angle 900", 12, v12(900, false),
         [](const TTextInfo& t) {
             EXPECT_EQ(t.TxtAngle(), 90);
             // The old record has no direction; it follows from the angle. 900 becomes 90 degrees
             // and trNachOben, 2700 becomes trNachUnten, 0 stays trNormal, and another angle such
             // as 450 gives trGedreht with 45 degrees.
             EXPECT_EQ(t.TextRichtung(), trNachOben);
             EXPECT_EQ(t.KreisTextArt(), ktaHalbUnten);
         }},
        {"angle 450", 12, v12(450, false),
         [](const TTextInfo& t) {
             EXPECT_EQ(t.TxtAngle(), 45);
             EXPECT_EQ(t.TextRichtung(), trGedreht);
         }},
        {"angle 2700", 12, v12(2700, false),
         [](const TTextInfo& t) { EXPECT_EQ(t.TextRichtung(), trNachUnten); }},
        {"angle 0", 12, v12(0, false), [](const TTextInfo& t) { EXPECT_EQ(t.TextRichtung(), trNormal); }},
        {"vertical flag", 20, v12(0, true),
         [](const TTextInfo& t) { EXPECT_EQ(t.TextRichtung(), trSenkrecht); }},
        {"no circle values", 11,
         [](TWriter& w) {
             // The record ends after the vertical flag. Read must not ask for circle values here,
             // and the object keeps its own, such as ktaHalbOben.
             w.WriteInteger(0), w.WriteInteger(1), w.WriteBoolean(false), w.WriteBoolean(false);
             w.WriteInteger(0), w.WriteBoolean(true);
         },
         [](const TTextInfo& t) {
             EXPECT_EQ(t.TextRichtung(), trSenkrecht);
             EXPECT_EQ(t.KreisTextArt(), ktaHalbOben);
             EXPECT_EQ(t.VonWinkel(), 225);
             EXPECT_EQ(t.BisWinkel(), 45);
         }},
        {"no line height stored", 25,
         [](TWriter& w) {
             // Same order as the version 37 record but without the float after the justification
             // code 3. Reading a line height here would shift all that follows, so the checks also
             // look at values from further on.
             w.WriteInteger(6), w.WriteInteger(0), w.WriteInteger(2), w.WriteBoolean(false);
             w.WriteBoolean(false), w.WriteFloat(0), w.WriteBoolean(true), w.WriteInteger(3);
             w.WriteBoolean(true), w.WriteBoolean(false), w.WriteBoolean(false), w.WriteBoolean(true);
             w.WriteString(QString()), w.WriteInteger(0), w.WriteFloat(1), w.WriteFloat(2),
                 w.WriteBoolean(false);
             w.WriteInteger(5);
             for (int32_t n : {3, 3, 4, 5, 7}) {
                 w.WriteInteger(n);
                 for (int32_t k = 0; k < n; ++k)
                     w.WriteFloat(0.5), w.WriteFloat(0.5);
             }
             w.WriteBoolean(true);
         },
         [](const TTextInfo& t) {
             EXPECT_EQ(t.Zeilenhoehe(), 0);
             EXPECT_TRUE(t.AddDescent());
             EXPECT_EQ(t.TextRichtung(), trGeschwungen);
             EXPECT_EQ(t.Justification(), btjustFull);
             EXPECT_EQ(t.TextPfadTyp(), tptBezier3);
         }},
        {"short curve and unknown direction", 37, current(99, 2),
         [](const TTextInfo& t) {
             EXPECT_EQ(t.TextRichtung(), trNormal);
             // Two curve points are too few. They are read and dropped, and the three default
             // points stay, with the middle one at height 0.2. The 0.25 in the next list proves
             // that the two points were still taken from the stream.
             EXPECT_EQ(t.CurvePts().size(), 3u);
             EXPECT_EQ(t.CurvePts()[1].Y, 0.2f);
             EXPECT_EQ(t.Bezier3Pts()[0].X, 0.25f);
             EXPECT_EQ(t.Zeilenhoehe(), 1.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTextInfo info;
        EXPECT_TRUE(ReadAs(info, WrittenBytes(c.Write), c.Fv));
        c.Check(info);
    }
}

TEST(TextInfo, PointCountBeyondTheStreamIsAReadError)
{
    const QByteArray bytes = WrittenBytes([](TWriter& w) { TTextInfo().Write(w); });
    // the count of the curve points stands after item 19
    QByteArray damaged = bytes;
    const QByteArray count = WrittenBytes([](TWriter& w) { w.WriteInteger(3); });
    // A bare integer 3 could match an earlier value, so the search includes the X of the first
    // default curve point, which is 0.
    const qsizetype at = damaged.indexOf(count + WrittenBytes([](TWriter& w) { w.WriteFloat(0); }));
    // indexOf gives -1 when the pattern is missing, and the replacement below would then have no
    // valid place.
    ASSERT_GT(at, 0);
    // The new count may take up a different number of bytes than the old one, so the old length is
    // replaced and the points behind it stay whole. The few bytes left cannot fill 50000000
    // points, and that has to end in EReadError.
    damaged.replace(at, count.size(), WrittenBytes([](TWriter& w) { w.WriteInteger(50000000); }));
    TTextInfo info;
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadAs(info, damaged, CurrentFileVersion); }),
              QStringLiteral("Stream-Lesefehler"));
}

TEST(TextInfo, DerivedValues)
{
    TTextInfo t;
    struct Direction
    {
        TTextRichtung Richtung;
        float Angle;
        bool Exchanges;
    };
    // Only trGedreht takes its angle from TxtAngle, whose default is 45; the others have a fixed
    // one. Exchanges tells whether the line feed replacement applies in that direction; where it
    // does not, UseLFExChars must be empty.
    const Direction directions[] = {
        {trNormal, 0, true},       {trNachUnten, 270, true},  {trNachOben, 90, true},
        {trGedreht, 45, true},     {trSenkrecht, 0, false},   {trKreisfoermig, 0, false},
        {trGeschwungen, 0, false}, {trFormFuellung, 0, true}, {trDeformiert, 0, false},
    };
    for (const Direction& d : directions) {
        t.SetTextRichtung(d.Richtung);
        EXPECT_EQ(t.AktAngle(), d.Angle) << d.Richtung;
        EXPECT_EQ(t.UseLFExChars(), d.Exchanges ? t.LFExChars() : QString()) << d.Richtung;
    }
    // trNormal gave the replacement characters in the loop, so the empty result now comes from the
    // switch alone.
    t.SetLFExchange(false);
    t.SetTextRichtung(trNormal);
    EXPECT_EQ(t.UseLFExChars(), QString());

    // With MultiLines set, the new alignment lets the text decide: a line break in it means more
    // than one line. Under the old alignment even "ab" does not count as a single line.
    t.SetMultiLines(true);
    EXPECT_FALSE(t.OnlyOneLine(QStringLiteral("a\r\nb")));
    EXPECT_TRUE(t.OnlyOneLine(QStringLiteral("ab")));
    t.SetNeueAusricht(false);
    EXPECT_FALSE(t.OnlyOneLine(QStringLiteral("ab")));

    t.SetHorzAlignment(StringAlignmentFar);
    EXPECT_EQ(t.AktHorzAlignment(), taRightJustify);
    EXPECT_EQ(t.StringFormat()->GetAlignment(), StringAlignmentFar);
    EXPECT_EQ(t.StringFormat()->GetFormatFlags(), StringFormatFlagsNoWrap);
    EXPECT_EQ(t.StringFormat()->GetTrimming(), StringTrimmingEllipsisWord);
    // AlignmentH is still far from the step above, but under the new alignment the justification
    // wins, and btjustFull lays the text out from the left.
    t.SetNeueAusricht(true);
    t.SetJustification(btjustFull);
    EXPECT_EQ(t.AktHorzAlignment(), taLeftJustify);
    EXPECT_EQ(t.StringFormat()->GetAlignment(), StringAlignmentNear);
    // In this mode SetHorzAlignment has to reach the justification as well, otherwise btjustFull
    // would remain and the call would have no effect.
    t.SetHorzAlignment(StringAlignmentCenter);
    EXPECT_EQ(t.Justification(), btjustCenter);
}

TEST(TextInfo, PathKindsAndOffsets)
{
    TTextInfo t;
    const TGPRectF rect{0, 0, 1000, 400};
    struct Case
    {
        TTextPfadTyp Kind;
        float Offset;
        TGPRectF Bounds;
    };
    // An offset narrows the box on both sides: 500 leaves 1000 - 2 * 500 = 0 of the width. The
    // ellipse kinds fill the box and show one half of it, 200 of 400 high; the circle kinds first
    // take the centred square, hence X = (1000 - 400) / 2 = 300.
    const Case cases[] = {
        {tptEllipseObenO, 0, {0, 0, 1000, 200}},
        {tptEllipseObenO, 2000, {0, 100, 1000, 200}}, // no inset, top at a quarter
        {tptEllipseObenO, 500, {0, 0, 0, 0}},         // the box collapses
        {tptEllipseUntenO, 0, {0, 200, 1000, 200}},
        {tptEllipseObenU, 0, {0, 200, 1000, 200}},
        {tptEllipseUntenU, 0, {0, 0, 1000, 200}},
        {tptKreisObenO, 0, {300, 0, 400, 200}},
        {tptKreisUntenO, 100, {300, 100, 400, 200}}, // square 400 inside (100, -100, 800, 400)
        {tptBezier4, 0, {0, 200, 1000, 0}},
    };
    for (const Case& c : cases) {
        t.SetTextPfadTyp(c.Kind);
        auto path = t.CreatePath(rect, c.Offset);
        ASSERT_TRUE(path);
        TGPRectF b;
        path->GetBounds(&b);
        SCOPED_TRACE(testing::Message() << c.Kind << " " << c.Offset);
        EXPECT_NEAR(b.Width, c.Bounds.Width, 0.5);
        // A collapsed box has no meaningful position, so only its width is compared.
        if (c.Bounds.Width == 0)
            continue;
        EXPECT_NEAR(b.X, c.Bounds.X, 0.5);
        // For the Bezier kind only X and width are checked; the Y and height in its table row are
        // not used.
        if (c.Kind != tptBezier4) {
            EXPECT_NEAR(b.Y, c.Bounds.Y, 0.5);
            EXPECT_NEAR(b.Height, c.Bounds.Height, 0.5);
        }
    }
    t.SetTextPfadTyp(tptBezier7);
    EXPECT_EQ(t.CreatePath(rect, 0)->GetPointCount(), 7);
    t.SetTextPfadTyp(tptBezier5);
    // A path of cubic Beziers has 1 + 3n points. Five stored points therefore still give seven in
    // the path, the same two segments as tptBezier7.
    EXPECT_EQ(t.CreatePath(rect, 0)->GetPointCount(), 7);
    t.SetTextPfadTyp(TTextPfadTyp(99));
    // An unknown kind gives no path, so callers must be ready for null. FindCtrlPoint answers -2,
    // its value for no point found.
    EXPECT_FALSE(t.CreatePath(rect, 0));
    EXPECT_EQ(t.FindCtrlPoint({0, 200}, rect, 50), -2);
}

TEST(TextInfo, PointEditing)
{
    TTextInfo t;
    t.SetTextRichtung(trGeschwungen);
    t.SetTextPfadTyp(tptKurve);
    const TGPRectF rect{0, 0, 1000, 500}; // points (0, 250), (500, 100), (1000, 250)
    EXPECT_TRUE(t.CanEditTextPath());
    // The last point is reported as -1 and not as its index 2. PointMove understands the same -1.
    EXPECT_EQ(t.FindCtrlPoint({1000, 250}, rect, 50), -1);
    EXPECT_EQ(t.FindCtrlPoint({30, 280}, rect, 50), 0);
    // This spot is 50 away on each axis, about 71 in a straight line. It still hits, so the
    // tolerance is a square around the point with its edge included.
    EXPECT_EQ(t.FindCtrlPoint({550, 150}, rect, 50), 1);
    EXPECT_EQ(t.FindCtrlPoint({300, 400}, rect, 50), -2);

    EXPECT_TRUE(t.CurveIsHit({500, 102}, rect));
    EXPECT_FALSE(t.CurveIsHit({500, 300}, rect));

    // Three points are the minimum for the curve; deleting from exactly three changes nothing.
    t.PointDel(1);
    EXPECT_EQ(t.CurvePts().size(), 3u);
    // on the curve between the first two points
    TGPPointF onCurve{};
    {
        auto path = t.CreatePath(rect, 0);
        // Flattening replaces the curve by points that lie on it. The curve is symmetrical, so the
        // point a quarter of the way through the list lies between the first two control points,
        // and the new one must get index 1.
        path->Flatten(nullptr, 0.25f);
        std::vector<TGPPointF> pts(static_cast<size_t>(path->GetPointCount()));
        path->GetPathPoints(pts.data(), int32_t(pts.size()));
        onCurve = pts[pts.size() / 4];
    }
    EXPECT_EQ(t.PointAdd(onCurve, rect), 1);
    ASSERT_EQ(t.CurvePts().size(), 4u);
    EXPECT_NEAR(t.CurvePts()[1].X, onCurve.X / 1000, 1e-6);
    t.PointDel(1);
    EXPECT_EQ(t.CurvePts().size(), 3u);
    EXPECT_EQ(t.PointAdd({500, 480}, rect), -1);

    // End points stay on their side of the rectangle and within its height: X keeps 0 or 1, and Y
    // is limited to 0 and 1, so 2000 / 500 = 4 becomes 1.
    t.PointMove({300, -100}, rect, 0);
    EXPECT_EQ(t.CurvePts()[0].X, 0);
    EXPECT_EQ(t.CurvePts()[0].Y, 0);
    t.PointMove({300, 2000}, rect, -1);
    EXPECT_EQ(t.CurvePts()[2].X, 1);
    EXPECT_EQ(t.CurvePts()[2].Y, 1);
    // Inner points are free to leave the rectangle: -100 / 1000 gives -0.1 and 1000 / 500 gives 2,
    // both stored without a limit.
    t.PointMove({-100, 1000}, rect, 1);
    EXPECT_EQ(t.CurvePts()[1].X, -0.1f);
    EXPECT_EQ(t.CurvePts()[1].Y, 2);
    t.PointMove({0, 0}, rect, 9); // beyond the points: nothing
    EXPECT_EQ(t.CurvePts().size(), 3u);
}

TEST(TextInfo, DrawPathShowsHandles)
{
    TTextInfo t;
    t.SetTextPfadTyp(tptBezier3); // (0, 0.5), (0.5, 0.2), (1, 0.5)
    TGPBitmap bitmap(220, 120, PixelFormat32bppARGB);
    {
        // The inner block ends the graphics object before the pixels are read.
        TMyGraphics g(&bitmap);
        t.DrawPath(&g, TGPRectF{10, 10, 200, 100}, 4);
    }
    auto pixel = [&](int x, int y) {
        ARGB c = 0;
        bitmap.GetPixel(x, y, c);
        return c;
    };
    EXPECT_EQ(pixel(110, 30), 0xFF000000u); // support point disc
    EXPECT_EQ(pixel(12, 60), 0xFF000000u);  // end diamond
    EXPECT_EQ(pixel(10, 55), 0u);           // outside the diamond's corner
    // the curve passes below the support point, at y 37.5
    const ARGB curve = std::max(pixel(110, 37), pixel(110, 38));
    // The height 37.5 is that of a cubic whose two control points both sit on the support point:
    // (60 + 3 * 30 + 3 * 30 + 60) / 8. It falls between two pixel rows, so the stronger of them is
    // tested.
    EXPECT_EQ(curve >> 24, 0xFFu);
    EXPECT_EQ(curve & 0x00FFFF, 0u);
    SaveTestPicture(gdip::ImagePixels(bitmap), QStringLiteral("tx_path"));
    int green = 0; // dashed support line from (10, 60) to (110, 30)
    // The range leaves out the handles at both ends. Of its 80 columns some must be green, or the
    // line is missing, but not nearly all, or it is not dashed. The curve itself has no green and
    // cannot add to the count.
    for (int x = 20; x < 100; ++x)
        green += (pixel(x, int(std::nearbyint(60 - 0.3 * (x - 10)))) & 0x00FF00) != 0;
    EXPECT_GT(green, 10);
    EXPECT_LT(green, 75);
}

} // namespace

} // namespace TextInfoTest
