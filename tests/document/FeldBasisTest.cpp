/*
 * Checks the behaviour that layout fields share: type table, labels, geometry, rotation, alignment
 * and the cached bitmaps. Most tests build a field with the fixture's Field(), which places it
 * relative to a fake region and calls UpdateRect to turn stored position, size and angle into
 * window and rotated rectangles. Tests that write the stored members directly then call UpdateRect
 * again before reading those rectangles, unless a paint call does it for them. The fake document
 * is not handed to the fields, yet they read its layer name, grid and active layer, so tests steer
 * them by changing Doc. The painting tests follow a bitmap from CreateBitmap through SetShowBitmap
 * and PaintShowBitmap to FreeShowBitmap.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/QorDocument.h"
#include "fields/FeldSchatten.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/win/Rgn.h"

#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace FeldBasisTest {

namespace {

// Needed because SetRotate takes radians, while SetFldAngle and the test tables work in degrees.
constexpr double kPi = 3.14159265358979323846;

// Ties four things to one type: display name, numeric tag and the two icon indexes. The tag of
// ftFlaeche, 0xFF04, also appears in the header of its saved records, so changing a tag changes
// the file format.
TEST(FeldTypeTable, NamesTagsAndIcons)
{
    const struct
    {
        TFeldType Type;
        const char* Name;
        int32_t Tag, Img16, Img22;
    } cases[] = {
        {ftKeins, "???", -1, -1, -1},          {ftGruppe, "Gruppe", 0xFF00, 23, 82},
        {ftFlaeche, "Fläche", 0xFF04, 3, 4},   {ftObjekt, "Objekt (OLE)", 0xFF08, 12, 13},
        {ftTuerchen, "Türchenfeld", 0xFF0C, 20, 21}, {ftVarText, "Variabler Text", 0xFF16, 36, 295},
        {ftNWKTonnen, "NW-Tönnchen", 0xFF18, 53, 389}, {ftPassepartout, "Passepartout", 0xFF19, 54, 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFeld f;
        f.SetFeldType(c.Type);
        EXPECT_EQ(f.FeldName(), QString::fromUtf8(c.Name));
        EXPECT_EQ(FeldTypeTag(c.Type), c.Tag);
        EXPECT_EQ(f.TypImg16Idx(), c.Img16);
        EXPECT_EQ(f.TypImg22Idx(), c.Img22);
    }
    TProbeFeld outside;
    outside.SetFeldType(TFeldType(27));
    EXPECT_EQ(outside.TypImg16Idx(), -1);
    EXPECT_EQ(outside.TypImg22Idx(), -1);
    EXPECT_EQ(outside.FeldName(), "???");
}

TEST(FeldTypeTable, KindsThatTakeADroppedPicture)
{
    const TFeldType filled[] = {ftText,       ftSammel,   ftFlaeche,     ftForm,      ftGrafik,
                                ftObjekt,     ftDynRahmen, ftKalender,   ftKalBilder, ftTabelle,
                                ftStrichCode, ftWochenKal, ftNotizen,    ftMengenText};
    // The loop checks the answer per type; the total guards the list itself. A duplicate entry, or
    // one whose ordinal is not below FeldTypeCount, would leave the count short of 14.
    int count = 0;
    for (int t = 0; t < FeldTypeCount; ++t) {
        const bool expected = std::find(std::begin(filled), std::end(filled), TFeldType(t)) != std::end(filled);
        EXPECT_EQ(TFeldBasis::CanBeFilled(TFeldType(t)), expected) << t;
        count += TFeldBasis::CanBeFilled(TFeldType(t));
    }
    EXPECT_EQ(count, 14);
    EXPECT_FALSE(TFeldBasis::CanBeFilled(TFeldType(200)));
}

class FeldBasisFixture : public ::testing::Test
{
protected:
    // Declared first, so it is constructed before the region and destroyed after it.
    TFakeDocument Doc;
    // The region at 0 / 0, 1000 x 600, inner rectangle from 100 to 900 and 50 to 550.
    TFakeRegion Region{{0, 0, 1000, 600}, {100, 50, 800, 500}};

    // Builds an unturned field whose X and Y count from the region's origin. The members are
    // written directly, past the setters, so the closing UpdateRect is what makes WinRect, RotRect
    // and the centre valid. The field only points at Region, which the fixture owns, and must not
    // outlive it.
    std::unique_ptr<TProbeFeld> Field(float X, float Y, float W, float H)
    {
        auto f = std::make_unique<TProbeFeld>();
        f->FBereich = AsBereich(&Region);
        f->FPosX = X;
        f->FPosY = Y;
        f->FWidth = W;
        f->FHeight = H;
        f->FCanRotate = true;
        f->UpdateRect();
        return f;
    }
};

TEST_F(FeldBasisFixture, FieldNameFromTextOrPosition)
{
    TProbeFeld f;
    f.FPosX = 123.4f;
    f.FPosY = 56.7f;
    // Without text the label falls back to the position, shown as a tenth of the stored value with
    // a decimal comma: 123.4 becomes 12,34 and 56.7 becomes 5,67.
    EXPECT_EQ(f.GetFeldName(), "Position: 12,34 / 5,67");
    // Only the first line is used, and the ellipsis marks that more follows. A single line, as in
    // the next case, stays unmarked.
    f.Text = QStringLiteral("Erste Zeile\r\nZweite Zeile");
    EXPECT_EQ(f.GetFeldName(), QStringLiteral("Erste Zeile…"));
    f.Text = QStringLiteral("Eine Zeile");
    EXPECT_EQ(f.GetFeldName(), "Eine Zeile");
    // With the text empty again the type name is used, so the position label is left for a field
    // that has neither text nor a set type.
    f.Text.clear();
    f.SetFeldType(ftForm);
    EXPECT_EQ(f.GetFeldName(), "Form");
}

TEST_F(FeldBasisFixture, StatusTextNamesTheActiveLayerAndTheRotationHint)
{
    TProbeFeld f;
    f.Text = QStringLiteral("Preis");
    Doc.Pages.Name = QStringLiteral("Hintergrund");
    EXPECT_EQ(f.StatusText(), "~Preis~ auf Ebene ~Hintergrund~ ausgewählt. ");
    f.FCanRotate = true;
    // The first sentence ends in a space and the hint brings another, hence two spaces before
    // "Klicken". The comparison is exact.
    EXPECT_EQ(f.StatusText(), "~Preis~ auf Ebene ~Hintergrund~ ausgewählt.  Klicken Sie auf das ausgewählte "
                              "Objekt um zwischen Skalieren und Rotieren umzuschalten.");
}

TEST_F(FeldBasisFixture, InteractiveCreationStoresThePointRelativeToTheRegion)
{
    // The click at 333 / 247 lies 133 / 147 from the region's origin and lands on 130 / 150 with a
    // grid of 10. Both origin coordinates are multiples of 10, so snapping before or after the
    // subtraction gives the same result. WinRect adds the origin again: 200 + 130 = 330.
    Region.Rect = {200, 100, 1000, 600};
    Doc.Pages.Raster = 10;
    // Only an address to compare with what Layer() returns. No real layer lies behind it, so
    // nothing may read through this pointer.
    TLayer* layer = reinterpret_cast<TLayer*>(&Doc);
    Doc.Pages.AktLayer = layer;
    TProbeFeld f(AsBereich(&Region), nullptr, 333, 247);
    EXPECT_FLOAT_EQ(f.FPosX, 130);
    EXPECT_FLOAT_EQ(f.FPosY, 150);
    EXPECT_EQ(f.Layer(), layer);
    EXPECT_TRUE(f.IstNeu());
    EXPECT_TRUE(f.FChanging);
    EXPECT_TRUE(f.FSizeChanged);
    EXPECT_FLOAT_EQ(f.MovePosX(), 130);
    EXPECT_FLOAT_EQ(f.WinRect().X, 330);
}

TEST_F(FeldBasisFixture, CloneKeepsTheIdentifierAndCopyShiftsAndDropsIt)
{
    auto src = Field(10, 20, 300, 100);
    src->FID = 42;
    src->SetFeldType(ftFlaeche);
    src->SetFldAngle(30);
    src->FSnapMove = true;
    src->Schatten()->SetArt(saSchatten);
    TProbeFeld clone(TFeldBasis::CloneTag{}, src.get());
    EXPECT_EQ(clone.ID(), 42);
    EXPECT_EQ(clone.FeldType(), ftFlaeche);
    EXPECT_EQ(clone.TypImg16Idx(), 3);
    EXPECT_FLOAT_EQ(clone.FldAngle(), 30);
    EXPECT_TRUE(clone.FSnapMove);
    EXPECT_EQ(clone.Schatten()->Art(), saSchatten);
    // The clone must hold a shadow object of its own with equal settings; sharing one would let a
    // change to either field alter both.
    EXPECT_NE(clone.Schatten(), src->Schatten());
    EXPECT_EQ(clone.RotRect(), src->RotRect());

    // The shifting constructor makes a new field: 10 + 5 and 20 - 5 both give 15, and the
    // identifier becomes 0 so that two fields do not carry 42.
    TProbeFeld copy(src.get(), 5, -5);
    EXPECT_EQ(copy.ID(), 0);
    EXPECT_FLOAT_EQ(copy.FPosX, 15);
    EXPECT_FLOAT_EQ(copy.FPosY, 15);
}

// ---------------------------------------------------------------- geometry

TEST_F(FeldBasisFixture, RelativePositionsToAbsolute)
{
    // The field is 200 x 100, the inner rectangle runs from 100 to 900 and 50 to 550. Left adds
    // the offset: 100 + 50 = 150. Centre places the middle of the field: 500 - 100 = 400, then
    // adds the offset. Right and bottom measure inwards to the field's far edge: 900 - 200 - 50 =
    // 650 and 550 - 100 - 20 = 430.
    const struct
    {
        const char* Name;
        TRelXPos RelX;
        TRelYpos RelY;
        float PosX, PosY;
        float X, Y;
    } cases[] = {
        {"absolute", rxpAbsolut, rypAbsolut, 50, 20, 50, 20},
        {"left / top", rxpRahmenLinks, rypRahmenOben, 50, 20, 150, 70},
        {"centre", rxpRahmenMitte, rypRahmenMitte, 0, 0, 400, 250},
        {"centre shifted", rxpRahmenMitte, rypRahmenMitte, 10, -10, 410, 240},
        {"right / bottom", rxpRahmenRechts, rypRahmenUnten, 50, 20, 650, 430},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = Field(c.PosX, c.PosY, 200, 100);
        f->FRelXPos = c.RelX;
        f->FRelYPos = c.RelY;
        // Field() computed the rectangle before the reference edges were set, so it has to be
        // worked out again.
        f->UpdateRect();
        EXPECT_FLOAT_EQ(f->WinRect().X, c.X);
        EXPECT_FLOAT_EQ(f->WinRect().Y, c.Y);
        EXPECT_FLOAT_EQ(f->AbsPosX(), c.X);
        // Writing the absolute position back stores the same relative one.
        f->SetAbsPosX(c.X + 100);
        // The detour over another value makes sure the setter really converts back, even if it
        // were to skip an unchanged position.
        f->SetAbsPosX(c.X);
        EXPECT_FLOAT_EQ(f->FPosX, c.PosX);
    }
    auto right = Field(50, 0, 200, 100);
    right->FRelXPos = rxpRahmenRechts;
    right->SetAbsPosX(600);
    // For the right edge the stored value is the remaining gap: 900 - 200 - 600 = 100. Moving the
    // field left therefore raises FPosX.
    EXPECT_FLOAT_EQ(right->FPosX, 100);
    EXPECT_FLOAT_EQ(right->WinRect().X, 600);
}

TEST_F(FeldBasisFixture, AbsolutePositionReadsTheRegionsOwnRectangle)
{
    Doc.Bereiche.SheetOffset = {2000, 1000}; // the region painted at a sheet position
    auto f = Field(50, 20, 200, 100);
    // WinRect follows the place where the region is painted, 2000 + 50, while AbsPosX and AbsPosY
    // stay in the region's own coordinates and ignore the sheet offset.
    EXPECT_FLOAT_EQ(f->WinRect().X, 2050);
    EXPECT_FLOAT_EQ(f->AbsPosX(), 50);
    EXPECT_FLOAT_EQ(f->AbsPosY(), 20);
}

TEST_F(FeldBasisFixture, AutomaticSizeTakesTheInnerRectangle)
{
    auto f = Field(0, 0, 123, 45);
    f->FAutoWidth = true;
    f->UpdateRect();
    EXPECT_FLOAT_EQ(f->WinRect().Width, 800);
    // The automatic width is also written back to the stored FWidth, so the former 123 is lost.
    // The height has no automatic mode yet and keeps 45.
    EXPECT_FLOAT_EQ(f->FWidth, 800);
    EXPECT_FLOAT_EQ(f->WinRect().Height, 45);
    f->SizeVAuto();
    f->UpdateRect();
    // SizeVAuto also switches the vertical reference to the top edge, which puts the field at the
    // inner top of 50 with the full inner height of 500.
    EXPECT_EQ(f->FRelYPos, rypRahmenOben);
    EXPECT_FLOAT_EQ(f->WinRect().Y, 50);
    EXPECT_FLOAT_EQ(f->WinRect().Height, 500);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
}

TEST_F(FeldBasisFixture, NegativeSizeMovesTheOrigin)
{
    auto f = Field(300, 200, -100, -50);
    // A width of -100 from x 300 reaches back to 200, and a height of -50 from y 200 reaches back
    // to 150. WinRect therefore has positive sizes, and the centre comes from that normalised
    // rectangle.
    EXPECT_EQ(f->WinRect(), (TGPRectF{200, 150, 100, 50}));
    EXPECT_EQ(f->Center(), (TGPPointF{250, 175}));
}

TEST_F(FeldBasisFixture, WithoutRegionTheGeometryStays)
{
    auto f = Field(10, 10, 100, 100);
    const TGPRectF before = f->WinRect();
    // Without a region there is nothing to measure from, so UpdateRect must leave the last
    // rectangle alone, even though FPosX has changed.
    f->FBereich = nullptr;
    f->FPosX = 500;
    f->UpdateRect();
    EXPECT_EQ(f->WinRect(), before);
}

TEST_F(FeldBasisFixture, AnglesFoldIntoTheUserRange)
{
    // The user angle runs opposite to the rotation and is folded by full turns: 3 * pi / 2 is 270
    // degrees, negated -270, plus 360 gives 90. A half turn comes out as -180, not 180.
    const struct
    {
        double Rotate;
        float FldAngle;
        float Angle;
    } cases[] = {
        {3 * kPi / 2, 90, 90},  {kPi / 2, -90, -90},       {-kPi / 2, 90, 90},
        {kPi, -180, -180},       {-kPi / 4, 45, 45},         {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rotate);
        auto f = Field(0, 0, 100, 100);
        f->SetRotate(c.Rotate);
        EXPECT_NEAR(f->FldAngle(), c.FldAngle, 1e-4);
        EXPECT_NEAR(f->Angle(), c.Angle, 1e-4);
        EXPECT_EQ(f->Rotated(), c.Rotate != 0);
    }
    auto f = Field(0, 0, 100, 100);
    f->SetFldAngle(30);
    EXPECT_NEAR(f->Rotate(), -30 * kPi / 180, 1e-9);
    // SetFldAngle compares with the angle it was last given, not with the rotation in force.
    // SetRotate does not reset that remembered value, so the second call with 30 is ignored and
    // the rotation stays 0.
    f->SetRotate(0);
    f->SetFldAngle(30); // the angle last set: nothing happens
    EXPECT_EQ(f->Rotate(), 0);
}

TEST_F(FeldBasisFixture, CornersAndBoundsFollowAPlaneRotation)
{
    for (double deg : {0.0, 17.0, 45.0, 90.0, 135.0, 200.0, 333.0}) {
        SCOPED_TRACE(deg);
        auto f = Field(120, 80, 300, 90);
        f->SetRotate(deg * kPi / 180);
        f->UpdateRect();
        const TRect w = f->GetWinRect();
        const QPointF c(f->Center().X, f->Center().Y);
        QTransform t;
        // QTransform applies the last call first: the centre moves to the origin, the point is
        // turned, then moved back. This gives an independent result to compare the field's own
        // corners with.
        t.translate(c.x(), c.y()).rotate(deg).translate(-c.x(), -c.y());
        const QPointF corners[] = {{double(w.Left), double(w.Top)},
                                   {double(w.Right), double(w.Top)},
                                   {double(w.Right), double(w.Bottom)},
                                   {double(w.Left), double(w.Bottom)}};
        QPolygonF poly;
        for (int i = 0; i < 4; ++i) {
            const QPointF p = deg == 0 ? corners[i] : t.map(corners[i]);
            poly << p;
            // RotRect holds whole-number points, so a corner may differ from the exact one by half
            // a unit. The bounds allow about 1 for an edge, and about 2 for the width because both
            // edges can be off.
            EXPECT_NEAR(f->RotRect()[i].X, p.x(), 0.5 + 1e-3) << i;
            EXPECT_NEAR(f->RotRect()[i].Y, p.y(), 0.5 + 1e-3) << i;
        }
        const QRectF b = poly.boundingRect();
        EXPECT_NEAR(f->RotBounds().X, b.x(), 1.01);
        EXPECT_NEAR(f->RotBounds().Width, b.width(), 2.01);
        if (deg != 0) {
            // A region handle exists only for a turned field. At 0 degrees callers get null and
            // have to use the plain rectangle, which then equals the bounds.
            ASSERT_NE(f->RotRegion(), nullptr);
            EXPECT_TRUE(PtInRegion(f->RotRegion(), int32_t(f->Center().X), int32_t(f->Center().Y)));
            // Off the right angles, the corner of the bounds lies outside the turned polygon.
            if (std::fmod(deg, 90.0) != 0) {
                EXPECT_FALSE(PtInRegion(f->RotRegion(), int32_t(b.left()) + 1, int32_t(b.top()) + 1));
            }
        } else {
            EXPECT_EQ(f->RotRegion(), nullptr);
            EXPECT_EQ(f->RotBounds(), f->WinRect());
        }
    }
}

TEST_F(FeldBasisFixture, PointToLocalUndoesTheRotation)
{
    // The centre is 300 / 150. Turned by 30 degrees, the corner offset (100, -50) becomes about
    // (111.6, 6.7). PointToLocal has to take off the centre and turn back; the tolerance of 1
    // covers the rounding of the corner.
    auto f = Field(200, 100, 200, 100);
    f->SetRotate(kPi / 6);
    f->UpdateRect();
    // The turned top right corner lies at (+100, -50) of the unturned centre.
    const TPoint corner = f->RotRect()[1];
    const TGPPointF local = f->PointToLocal(TGPPointF{float(corner.X), float(corner.Y)});
    EXPECT_NEAR(local.X, 100, 1);
    EXPECT_NEAR(local.Y, -50, 1);
}

TEST_F(FeldBasisFixture, RegionAlignmentPutsTheTurnedBoundsOnTheInnerEdges)
{
    // Pairs each move with the getter that reads the same edge back. The centres come from the
    // inner rectangle: 100 + 400 = 500 and 50 + 250 = 300. At 45 degrees the 100 x 100 field has
    // bounds about 141 wide, so aligning the unturned rectangle would miss by about 21.
    const struct
    {
        const char* Name;
        void (TFeldBasis::*Move)(TShiftState);
        float (TFeldBasis::*Edge)() const;
        float Expected;
    } cases[] = {
        {"left", &TFeldBasis::MoveLeft, &TFeldBasis::GetAlignLeft, 100},
        {"right", &TFeldBasis::MoveRight, &TFeldBasis::GetAlignRight, 900},
        {"top", &TFeldBasis::MoveTop, &TFeldBasis::GetAlignTop, 50},
        {"bottom", &TFeldBasis::MoveBottom, &TFeldBasis::GetAlignBottom, 550},
        {"h centre", &TFeldBasis::MoveHCenter, &TFeldBasis::GetAlignCenterH, 500},
        {"v centre", &TFeldBasis::MoveVCenter, &TFeldBasis::GetAlignCenterV, 300},
    };
    for (double deg : {0.0, 45.0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(deg));
            auto f = Field(333, 222, 100, 100);
            f->SetRotate(deg * kPi / 180);
            f->UpdateRect();
            // Cleared after the set-up, so that a set flag can only come from the move itself.
            TQorDocument::Current().SetGeaendert(false);
            (f.get()->*c.Move)(0);
            EXPECT_NEAR((f.get()->*c.Edge)(), c.Expected, 1.0);
            EXPECT_TRUE(TQorDocument::Current().Geaendert());
        }
    }
}

TEST_F(FeldBasisFixture, AlignmentValuesWriteBackThroughTheTurnedBounds)
{
    auto f = Field(300, 200, 200, 100);
    f->SetRotate(kPi / 4);
    f->UpdateRect();
    // At 45 degrees the 200 x 100 field has bounds of about 212 x 212, starting near x 294. The
    // setter has to shift the field by the difference, about -174, rather than store 120 as its
    // position.
    f->SetAlignLeft(120);
    EXPECT_NEAR(f->GetAlignLeft(), 120, 1.0);
    f->SetAlignBottom(500);
    EXPECT_NEAR(f->GetAlignBottom(), 500, 1.0);
    f->SetAlignCenterH(400);
    EXPECT_FLOAT_EQ(f->GetAlignCenterH(), 400);
}

TEST_F(FeldBasisFixture, EqualSidesAndPageSizes)
{
    auto f = Field(0, 0, 300, 200);
    f->SetGleichseitig(true);
    // With equal sides on, whichever side is set last decides both: first 250, then 120.
    f->SetWidth(250);
    EXPECT_FLOAT_EQ(f->FHeight, 250);
    f->SetHeight(120);
    EXPECT_FLOAT_EQ(f->FWidth, 120);
    f->SizePageWidth(400);
    EXPECT_EQ(f->FRelXPos, rxpRahmenMitte);
    // SizePageWidth also switches to the centre reference, so a width of 400 starts at 500 - 200 =
    // 300.
    EXPECT_FLOAT_EQ(f->WinRect().X, 300);
    EXPECT_FLOAT_EQ(f->WinRect().Width, 400);
}

TEST(FeldBasisChoices, ReferenceTextsCarryTheirOrdinals)
{
    // The order of the list differs from the order of the ordinals: entry 3 carries ordinal 0 for
    // X, entry 2 carries ordinal 3 for Y. A list index must be translated through Ordinal before
    // it is stored.
    EXPECT_EQ(RelXPosChoices()[0].Text, "von der linken Rand-Markierung");
    EXPECT_EQ(RelXPosChoices()[3].Ordinal, 0);
    EXPECT_EQ(RelYPosChoices()[2].Text, "von der unteren Rand-Markierung");
    EXPECT_EQ(RelYPosChoices()[2].Ordinal, 3);
}

// ---------------------------------------------------------------- painting frame and bitmaps

TEST_F(FeldBasisFixture, ShowBitmapSizeFollowsTheBoundsAndRefusesDamagedValues)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The bitmap is 4 larger than the bounds in both directions. Halves round to the even number:
    // 98.5 gives 98 + 4 = 102, and 0.5 gives 0 + 4 = 4. The last row has plausible sides, but 900
    // million pixels in total.
    const struct
    {
        const char* Name;
        TGPRectF Bounds;
        int W, H; // 0: no bitmap
    } cases[] = {
        {"plain", {10, 10, 100, 50}, 104, 54},
        {"rounded half to even", {0, 0, 98.5f, 0.5f}, 102, 4},
        {"not a number", {0, 0, nan, 50}, 0, 0},
        {"infinite", {0, 0, 100, inf}, 0, 0},
        {"huge", {0, 0, 1e9f, 1e9f}, 0, 0},
        {"too many pixels", {0, 0, 30000, 30000}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFeld f; // without region the bounds stay as set
        f.FWinRect = c.Bounds;
        f.FRotBounds = c.Bounds;
        auto bmp = f.CreateBitmap(1, 1);
        if (c.W == 0) {
            EXPECT_EQ(bmp, nullptr);
            // A refused size must be noticed before the content is painted, so the paint counter
            // stays at 0.
            EXPECT_EQ(f.OnBitmapPaints, 0);
        } else {
            ASSERT_NE(bmp, nullptr);
            EXPECT_EQ(int(bmp->GetWidth()), c.W);
            EXPECT_EQ(int(bmp->GetHeight()), c.H);
            EXPECT_EQ(f.OnBitmapPaints, 1);
            // BmpRect keeps the unrounded size: for 98.5 it is 102.5 wide, although the bitmap has
            // 102 pixels.
            EXPECT_FLOAT_EQ(f.BmpRect().Width, c.Bounds.Width + 4);
        }
    }
}

TEST_F(FeldBasisFixture, PaintFrameRestoresTheStateAndDrawsTheDraftRectangle)
{
    TGPBitmap canvas(400, 300, PixelFormat32bppARGB);
    TMyGraphics g(&canvas);
    g.Clear(0xFFFFFFFFu);
    auto f = Field(50, 50, 100, 60); // absolute: 50..150 x 50..110
    TGPMatrix before;
    g.GetTransform(&before);
    TPaintContext context;
    context.DraftView = true;
    g.SetPaintContext(&context);
    TGPRectF local;
    f->PaintFrame(&g, [&](TMyGraphics*) { local = f->RelRect(); });
    EXPECT_EQ(local, TGPRectF{}); // the draft view draws no content
    TGPMatrix after;
    g.GetTransform(&after);
    EXPECT_TRUE(after.Equals(&before));
    ARGB inside = 0, outside = 0;
    canvas.GetPixel(60, 100, inside);
    canvas.GetPixel(160, 100, outside);
    EXPECT_EQ(inside, 0xFFC0C0C0u);
    EXPECT_EQ(outside, 0xFFFFFFFFu);
    // The test does not select the field, so its marks must hold the -1 rectangle that lies off
    // the canvas.
    for (int m = mpTopLeft; m <= mpMiddleLeft; ++m)
        EXPECT_EQ(f->Marks()[size_t(m)], (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(Doc.Status.PaintSteps, 1);

    // The graphics object refers to this context instead of copying it, so the changed flags take
    // effect in the next PaintFrame call.
    context.DraftView = false;
    context.IsPrinting = true;
    EXPECT_THROW(f->PaintFrame(&g, [&](TMyGraphics*) {
        local = f->RelRect();
        throw std::runtime_error("drawing failed");
    }),
                 std::runtime_error);
    // Inside the callback the origin is the field's centre, so 100 x 60 runs from -50 / -30. The
    // transform has to be restored even though the callback throws; otherwise later drawing on the
    // same graphics would be displaced.
    EXPECT_EQ(local, (TGPRectF{-50, -30, 100, 60}));
    g.GetTransform(&after);
    EXPECT_TRUE(after.Equals(&before));
    EXPECT_EQ(Doc.Status.PaintSteps, 1); // no progress step while printing
}

TEST_F(FeldBasisFixture, WorkerBuildsTheBitmapWhileTheMainThreadPaints)
{
    auto f = Field(10, 10, 300, 200);
    // Premultiplied like the design view's canvas: Qt then blends the bitmap on this thread.
    TGPBitmap canvas(400, 300, PixelFormat32bppPARGB);
    TMyGraphics g(&canvas);
    // Replaces the show bitmap while the main thread paints, copies and frees it. The loops assert
    // nothing: the point is that no thread uses a bitmap the other has just released.
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            f->SetShowBitmap(f->CreateBitmap(1, 1));
    });
    // The main thread paints, starts moving the field and, as a changed value does, drops the bitmap.
    for (int i = 0; i < 50; ++i) {
        f->PaintFrame(&g, [&](TMyGraphics* gr) { f->PaintShowBitmap(gr); });
        f->CreateMoveBitmap(nullptr, true);
        f->FreeShowBitmap();
    }
    // Must come before the last paint and before the field goes out of scope, since the worker
    // uses it by reference. After that the bitmap exists either from the worker or from this
    // paint, and is 300 + 4 wide.
    worker.join();
    f->PaintFrame(&g, [&](TMyGraphics* gr) { f->PaintShowBitmap(gr); });
    ASSERT_NE(f->ShowBitmap(), nullptr);
    EXPECT_EQ(f->ShowBitmap()->GetWidth(), 304u);
}

TEST_F(FeldBasisFixture, MoveBitmapOnlyForSelectedFields)
{
    auto f = Field(10, 10, 50, 40);
    f->CreateMoveBitmap(nullptr, false);
    EXPECT_EQ(f->MoveBitmap(), nullptr);
    // The second argument forces a move bitmap for a field that is not selected; without it,
    // selection decides.
    f->CreateMoveBitmap(nullptr, true);
    ASSERT_NE(f->MoveBitmap(), nullptr);
    f->FreeMoveBitmap();
    f->SetShowBitmap(f->CreateBitmap(1, 1));
    f->SetSelected(true);
    f->CreateMoveBitmap(nullptr, false);
    ASSERT_NE(f->MoveBitmap(), nullptr);
    // The move bitmap is a separate object of the same size, so it survives when the show bitmap
    // is freed during a move.
    EXPECT_NE(f->MoveBitmap(), f->ShowBitmap());
    EXPECT_EQ(f->MoveBitmap()->GetWidth(), f->ShowBitmap()->GetWidth());
    // Copying values drops the show bitmap.
    TProbeFeld other;
    f->CopyValues(&other);
    EXPECT_EQ(f->ShowBitmap(), nullptr);
}

} // namespace

namespace {

TEST_F(FeldBasisFixture, ShowBitmapUseAndDirectDrawingWhenItCannotBeMade)
{
    auto f = Field(10, 10, 100, 50);
    TGPBitmap canvas(200, 200, PixelFormat32bppARGB);
    TMyGraphics g(&canvas);
    TPaintContext design, druck;
    druck.IsPrinting = true;
    // An unselected field in the design view answers true even before a bitmap exists; the first
    // paint then builds it.
    EXPECT_TRUE(f->DrawsFromShowBitmap(design));
    f->PaintFrame(&g, [&](TMyGraphics* gr) { f->PaintShowBitmap(gr); });
    ASSERT_NE(f->ShowBitmap(), nullptr);
    EXPECT_EQ(f->OnBitmapPaints, 1);
    f->PaintFrame(&g, [&](TMyGraphics* gr) { f->PaintShowBitmap(gr); });
    EXPECT_EQ(f->OnBitmapPaints, 1); // drawn from the cache

    f->SetSelected(true);
    EXPECT_TRUE(f->DrawsFromShowBitmap(design)); // selected, but the bitmap exists
    f->FreeShowBitmap();
    // A selected field uses a bitmap that is already there but does not ask for a new one.
    // Printing does not use it, selected or not.
    EXPECT_FALSE(f->DrawsFromShowBitmap(design));
    f->SetSelected(false);
    EXPECT_FALSE(f->DrawsFromShowBitmap(druck));

    // A damaged size: the field is drawn directly on every paint.
    f->FWidth = 1e9f;
    // The bitmap was freed above and UpdateRect is not called here, so PaintFrame has to pick up
    // the new width itself. CreateBitmap then refuses it, and the content is painted straight to
    // the canvas, which raises the counter from 1 to 2.
    f->PaintFrame(&g, [&](TMyGraphics* gr) { f->PaintShowBitmap(gr); });
    EXPECT_EQ(f->ShowBitmap(), nullptr);
    EXPECT_EQ(f->OnBitmapPaints, 2);
}

} // namespace

} // namespace FeldBasisTest
