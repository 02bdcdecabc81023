/*
 * Draws a geometric shape with filling, outline, bevels and text, and keeps it in the layout
 * record. PaintForm is the centre: it resets the text rotation, builds the form, inner and outer
 * paths for the kind, paints them, lays the text into the inner path and paints it last. The paths
 * in FFormInfos, the text distance and the text rotation are working state shared with the shadow,
 * the focus outline and the text fill callback, so FLock guards them. Builders append to the
 * paths, so these have to be voided before each build. Where both locks are needed, PaintLock
 * comes before FLock.
 */
#include "fields/FeldForm.h"

#include "document/DesignState.h"
#include "fields/FeldSchatten.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/MarkCanvas.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <QtGui/QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Written by _Write ahead of the base record to mark the field kind; changing it breaks existing
// files.
constexpr int32_t kFormTag = 0xFF05;
// An alpha of 0x30 is 48 of 255, about 19 percent, so the automatic bevels tint the filling
// beneath them instead of covering it.
constexpr ARGB kBevelWhite = 0x30FFFFFFu;
constexpr ARGB kBevelBlack = 0x30000000u;

TGPPointF CenterOf(const TGPRectF& R)
{
    return {R.X + R.Width / 2, R.Y + R.Height / 2};
}

bool IsTafel(TFormTyp Form)
{
    return Form == ftErhTafel || Form == ftVertTafel;
}

// The four bevel quadrilaterals of a board of width W in R: left, top, right, bottom.
std::array<std::array<TGPPointF, 4>, 4> Bevels(const TGPRectF& R, float W)
{
    // Neighbouring quadrilaterals share their slanted edge. For R at 0,0 with 100 by 60 and W 10,
    // the left one is (0,0), (10,10), (10,50), (0,60). PaintTafel picks its colours by this order,
    // so it must not change.
    const float X = R.X, Y = R.Y, Rt = R.X + R.Width, B = R.Y + R.Height;
    return {{{{{X, Y}, {X + W, Y + W}, {X + W, B - W}, {X, B}}},
             {{{X, Y}, {Rt, Y}, {Rt - W, Y + W}, {X + W, Y + W}}},
             {{{Rt, Y}, {Rt, B}, {Rt - W, B - W}, {Rt - W, Y + W}}},
             {{{Rt, B}, {X, B}, {X + W, B - W}, {Rt - W, B - W}}}}};
}

} // namespace

// ---------------------------------------------------------------- kinds

void FillFormTypNamen(TStrings& Strings)
{
    // The object slot of each entry holds the kind's number cast to a pointer, not an address:
    // readers cast it back and must not dereference or free it. The entries follow
    // FormTypListOrder, so a list index is not a kind.
    Strings.Clear();
    for (TFormTyp kind : FormTypListOrder)
        Strings.AddObject(FormTypText(kind), reinterpret_cast<void*>(intptr_t(kind)));
}

QString FormTypName(TFormTyp Form)
{
    switch (Form) {
    case ftRechteck: return QStringLiteral("Rechteck");
    case ftRoundRect: return QStringLiteral("Abgr. Rechteck");
    case ftAchteck: return QStringLiteral("Achteck");
    case ftOval: return QStringLiteral("Oval");
    case ftEllipse: return QStringLiteral("Ellipse");
    case ftRaute: return QStringLiteral("Raute");
    case ftSechseckH: return QStringLiteral("Lieg. Sechseck");
    case ftSechseckV: return QStringLiteral("Steh. Sechseck");
    case ftPolygon: return QStringLiteral("Polygon");
    case ftStern: return QStringLiteral("Stern");
    case ftSternPoly: return QStringLiteral("Stern-Polygon");
    case ftKreuz1: return QStringLiteral("Kreuz (eckig)");
    case ftKreuz2: return QStringLiteral("Kreuz (konkav)");
    case ftKreuz3: return QStringLiteral("Kreuz (abgerundet)");
    case ftParallel: return QStringLiteral("Parallelogramm");
    case ftTrapez: return QStringLiteral("Trapez");
    case ftErhTafel: return QStringLiteral("Erhöhte Tafel");
    case ftVertTafel: return QStringLiteral("Vertiefte Tafel");
    case ftDiagStreifen: return QStringLiteral("Diag. Streifen");
    case ftSternAbger: return QStringLiteral("Abger. Stern");
    case ftSternKonkav: return QStringLiteral("Konkaver Stern");
    case ftStern3D: return QStringLiteral("3D-Stern");
    case ftSternWeihn: return QStringLiteral("Weihnachststern");
    case ftKissen: return QStringLiteral("Kissen");
    case ftZylinder: return QStringLiteral("Zylinder (2D)");
    }
    // Reached by a value outside the enumeration, which a cast from a stored number can produce.
    return QStringLiteral("???");
}

// ---------------------------------------------------------------- construction

TFeldForm::TFeldForm() : TFeldTextBasis()
{
    InitForm();
}

TFeldForm::TFeldForm(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY)
{
    InitForm();
}

TFeldForm::TFeldForm(CloneTag Tag, const TFeldForm* Source) : TFeldTextBasis(Tag, Source)
{
    // InitForm must run before the copies: it creates FFormInfos, into which CopyForm writes, and
    // sets default fills that would otherwise replace the copied ones.
    InitForm();
    CopyFlaeche(Source);
    CopyTextBasis(Source);
    CopyForm(Source);
}

TFeldForm::TFeldForm(const TFeldForm* Source, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, OffsetX, OffsetY)
{
    InitForm();
    CopyFlaeche(Source);
    CopyTextBasis(Source);
    CopyForm(Source);
}

TFeldForm::~TFeldForm()
{
    // Waits until a painting that holds FLock is done before the paths go. The guard lets go at
    // the end of this body, before the mutex itself is destroyed as a member.
    std::lock_guard lock(*FLock);
    FFormInfos.reset();
}

void TFeldForm::InitForm()
{
    // Recursive because the fill callback below takes the lock again when it runs on a thread that
    // already holds it in PaintForm.
    FLock = std::make_unique<std::recursive_mutex>();
    SetFeldType(ftForm);
    FFormInfos = std::make_unique<TRahmenInfos>(ftRechteck);
    FGleichseitig = false;
    FDoOuterFill = true;
    FOuterFill = std::make_unique<TLineInfo>(bfColor1, 0xFFFF0000u, 0xFFFFFF00u, 3.0f);
    FInnerFill = std::make_unique<TFillInfo>(bfVert, 0xFF00FF00u, 0xFF008000u, true, frtNone);
    // The callback captures this field, so each constructor has to install its own through
    // InitForm. It fills with the form path built last and therefore depends on PaintForm having
    // built the paths for the current size.
    FSchriftInfo->SetDoPaintFlaeche([this](TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle) {
        std::lock_guard lock(*FLock);
        TGPStateGuard guard(Graphics);
        // The form path is unrotated, so the graphics is turned into the shape's frame first; the
        // guard restores it.
        if (Angle != 0)
            Graphics->RotateTransform(-Angle);
        FInnerFill->FillPath(Graphics, FillRectOf(OutRect), FFormInfos->GetFormPath());
    });
}

// Takes the shape's own values; fills and text come through the base copies. A null Source, as
// CopyValues passes for a field of another kind, changes nothing.
void TFeldForm::CopyForm(const TFeldForm* Source)
{
    if (!Source)
        return;
    FFormInfos->Copy(*Source->FFormInfos);
    FGleichseitig = Source->FGleichseitig;
    FRahmenBreite = Source->FRahmenBreite;
    FRahmenAuto = Source->FRahmenAuto;
    FRahmenHell = Source->FRahmenHell;
    FRahmenDunkel = Source->FRahmenDunkel;
    FDStrPosition = Source->FDStrPosition;
    FDStrHoehe = Source->FDStrHoehe;
    FDStrWinkel = Source->FDStrWinkel;
    // Undo, paste and a dialog's cancel restore through copies: the board lines go along.
    FTafelLinien = Source->FTafelLinien;
    FTLDicke = Source->FTLDicke;
    FTLColor = Source->FTLColor;
    FTLDashStyle = Source->FTLDashStyle;
    FreeShowBitmap();
}

void TFeldForm::CopyValues(const TFeldBasis* Source)
{
    TFeldTextBasis::CopyValues(Source);
    CopyForm(dynamic_cast<const TFeldForm*>(Source));
}

bool TFeldForm::HasFilling() const
{
    return FInnerFill->DoFill();
}

void TFeldForm::NewFilling(const QString& Filename)
{
    FInnerFill->ChangeBGToImage(Filename);
    // Switches the filling on as well, or the new image would stay invisible in a shape whose
    // filling was off.
    FInnerFill->SetDoFill(true);
    FreeShowBitmap();
}

void TFeldForm::ResetPaths()
{
    std::lock_guard lock(*FLock);
    FFormInfos->VoidPaths();
}

// ---------------------------------------------------------------- paths

float TFeldForm::FrameWidth() const
{
    // An outline that is switched off counts as width 0, so the text distance shrinks with it.
    return FDoOuterFill ? FOuterFill->LineWidth() : 0;
}

TGPRectF TFeldForm::FillRectOf(const TGPRectF& OutRect) const
{
    // With an outline the filling gets the rectangle the line info reserves for it; without one it
    // takes the whole of OutRect.
    return FDoOuterFill ? FOuterFill->GetFillRect(OutRect) : OutRect;
}

// Builds the paths for every kind except the two boards, for which it returns false; BuildTafel
// serves those. The paths must be empty on entry, and FTextAbstand must have been set, as it gives
// the inner path its distance.
bool TFeldForm::BuildPaths(const TGPRectF& OutRect, const TGPRectF& PathRect)
{
    TRahmenForm* f = FFormInfos->Form();
    const float o = FrameWidth(), i = FTextAbstand;
    switch (f->Form()) {
    case ftRechteck: f->CreateRechteck(OutRect, PathRect, 0, i); break;
    case ftRoundRect: f->CreateRoundRect(OutRect, PathRect, o, i); break;
    case ftAchteck: f->CreateAchteck(OutRect, PathRect, o, i); break;
    case ftOval: f->CreateOval(OutRect, PathRect, o, i); break;
    case ftEllipse: f->CreateEllipse(OutRect, PathRect, o, i); break;
    case ftRaute: f->CreateRaute(OutRect, PathRect, o, i); break;
    case ftSechseckH: f->CreateSechseckH(OutRect, PathRect, o, i); break;
    case ftSechseckV: f->CreateSechseckV(OutRect, PathRect, o, i); break;
    case ftPolygon: f->CreatePolygon(OutRect, PathRect, o, i); break;
    case ftStern: f->CreateStern(OutRect, PathRect, o, i); break;
    case ftSternPoly: f->CreateSternPoly(OutRect, PathRect, o, i); break;
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3: f->CreateKreuz(OutRect, PathRect, o, i); break;
    case ftParallel: f->CreateParallel(OutRect, PathRect, o, i); break;
    case ftTrapez: f->CreateTrapez(OutRect, PathRect, o, i); break;
    case ftSternAbger: f->CreateSternAbger(OutRect, PathRect, o, i); break;
    case ftSternKonkav: f->CreateSternKonkav(OutRect, PathRect, o, i); break;
    case ftStern3D: f->CreateStern3D(OutRect, PathRect, o, i); break;
    case ftSternWeihn: f->CreateSternWeihn(OutRect, PathRect, o, i); break;
    case ftKissen: f->CreateKissen(OutRect, PathRect, o, i); break;
    case ftZylinder: f->CreateZylinder(OutRect, PathRect, o, i); break;
    case ftDiagStreifen: BuildStreifen(PathRect); break;
    default: return false;
    }
    return true;
}

void TFeldForm::BuildStreifen(const TGPRectF& P)
{
    // The stripe cuts across a corner square whose side s is the shorter side of P; a is
    // FDStrHoehe percent of s and e the rest. For P at 0,0 with 200 by 100 and 30 percent, s is
    // 100, a 30 and e 70, so the top left stripe is (70,0), (100,0), (0,100), (0,70). At 100
    // percent e is 0 and the stripe becomes a triangle filling the corner.
    const float X = P.X, Y = P.Y, Rt = P.X + P.Width, B = P.Y + P.Height;
    const float s = P.Height < P.Width ? P.Height : P.Width;
    const float a = s * float(FDStrHoehe) / 100, e = s - a;
    std::array<TGPPointF, 4> q;
    switch (FDStrPosition) {
    case fdspObenLinks:
        q = {{{X + e, Y}, {X + s, Y}, {X, Y + s}, {X, Y + e}}};
        FTxtRotate = 45;
        break;
    case fdspObenRechts:
        q = {{{Rt - s, Y}, {Rt - e, Y}, {Rt, Y + e}, {Rt, Y + s}}};
        FTxtRotate = -45;
        break;
    case fdspUntenLinks:
        q = {{{X, B - s}, {X + s, B}, {X + e, B}, {X, B - e}}};
        FTxtRotate = -45;
        break;
    // Bottom right, and also any position value that matches none of the cases.
    default:
        q = {{{Rt, B - s}, {Rt, B - e}, {Rt - e, B}, {Rt - s, B}}};
        FTxtRotate = 45;
        break;
    }
    TGPGraphicsPath* form = FFormInfos->GetFormPath();
    form->AddPolygon(q.data(), 4);
    // Inner and outer path are derived from the form path, so the polygon has to be added before
    // these two calls.
    FFormInfos->SetInnerPath(FTextAbstand, false);
    FFormInfos->SetOuterPath(FrameWidth(), true);
    // The text runs along the stripe, centred between its two long sides.
    std::unique_ptr<TGPGraphicsPath> turned(FFormInfos->GetInnerPath()->Clone());
    TGPRectF b;
    turned->GetBounds(&b);
    TGPMatrix m;
    // Turning a copy by the text angle lays the stripe level. Its bounds then give the true length
    // and thickness; the bounds of the slanted stripe would be far too large.
    m.RotateAt(FTxtRotate, CenterOf(b));
    turned->Transform(&m);
    TGPRectF t;
    turned->GetBounds(&t);
    // The ends are cut at 45 degrees, so one thickness is lost at each end. With the numbers above
    // and no text distance, the long side is about 141.4 and the thickness 21.2, which leaves 99,
    // the length of the short side.
    t.X += t.Height;
    t.Width -= 2 * t.Height;
    // The midpoint between the middles of the two long sides: (35,35) and (50,50) give
    // (42.5,42.5). It is needed because the turned copy was rotated about the centre of its
    // bounds, which need not be this point.
    const TGPPointF c{((q[0].X + q[3].X) / 2 + (q[1].X + q[2].X) / 2) / 2,
                      ((q[0].Y + q[3].Y) / 2 + (q[1].Y + q[2].Y) / 2) / 2};
    t.X = c.X - t.Width / 2;
    t.Y = c.Y - t.Height / 2;
    FTextRect = t;
    // The text turns about the centre of its own rectangle, replacing the centre of OutRect that
    // PaintForm set.
    FTxtRotCenter = CenterOf(t);
}

// Sets all three paths for a board and voids the old ones itself. The inner path is R less d on
// each side and takes the text, the outer path is OutRect for shadow and focus outline, and the
// form path holds the four bevels for the board lines.
void TFeldForm::BuildTafel(const TGPRectF& OutRect, const TGPRectF& R, float d)
{
    FFormInfos->VoidPaths();
    FTextRect = DeflateRectF(R, d, d);
    FFormInfos->GetInnerPath()->AddRectangle(FTextRect);
    FFormInfos->GetOuterPath()->AddRectangle(OutRect);
    TGPGraphicsPath* form = FFormInfos->GetFormPath();
    for (const auto& q : Bevels(R, FRahmenBreite))
        form->AddPolygon(q.data(), 4);
}

// ---------------------------------------------------------------- painting

void TFeldForm::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // PaintLock is taken before PaintForm takes FLock. Reversing the order elsewhere could
    // deadlock two threads.
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    if (Graphics->PaintContext().DraftView) {
        PaintStart(Graphics);
        PaintDraft(Graphics);
        return;
    }
    // A shape with text is painted directly each time; one without text uses the show bitmap
    // unless it is being printed, or is selected while no bitmap exists.
    if (Graphics->PaintContext().IsPrinting || (FSelected && !FShowBitmap) || !FText.isEmpty())
        PaintForm(Graphics, FRelRect);
    else
        PaintShowBitmap(Graphics);
    // the shadow follows the outer path the painting has just built
    PaintStart(Graphics);
}

void TFeldForm::PaintOnBitmap(TMyGraphics* Graphics)
{
    if (Graphics)
        PaintForm(Graphics, FRelRect);
}

void TFeldForm::PaintShadow(TMyGraphics* Graphics)
{
    if (FSchatten->Art() == saKeine)
        return;
    std::lock_guard lock(*FLock);
    // Without an outer path there is nothing to cast a shadow, as before the first build.
    if (const TGPGraphicsPath* outer = FFormInfos->OuterPath())
        FSchatten->Paint(Graphics, outer, FAngle);
}

void TFeldForm::PaintForm(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    std::lock_guard lock(*FLock);
    // Distance from the outer edge to the text: an outline of 3 and an FAbstand of 2 give 5, or 2
    // when the outline is off. Must be set before any path is built.
    FTextAbstand = FrameWidth() + FAbstand;
    TGPStateGuard guard(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    // BuildStreifen sets the rotation for its own kind alone; without this reset, a field changed
    // from stripe to another kind would keep slanted text.
    FTxtRotate = 0;
    FTxtRotCenter = CenterOf(OutRect);
    const TFormTyp kind = FormTyp();
    if (IsTafel(kind)) {
        PaintTafel(Graphics, OutRect);
    } else if (kind == ftStern3D) {
        // only the text: the paths give it its place
        FFormInfos->VoidPaths();
        BuildPaths(OutRect, FillRectOf(OutRect));
    } else if (kind >= 0 && kind < FormTypCount) {
        PaintGeneric(Graphics, OutRect);
    } else {
        // a kind beyond the table draws nothing
        FFormInfos->VoidPaths();
        // Leaves before the text too, because the voided paths offer no area for it. Such a kind
        // can come from a cast file value.
        return;
    }
    LayoutText(Graphics);
    if (FTextChars) {
        // Keeps overlong text inside the text area. The clip is set while the graphics is turned
        // to the shape, because the inner path is unrotated.
        Graphics->SetClip(FFormInfos->GetInnerPath(), CombineModeIntersect);
        // Takes the shape's rotation back, since PaintTextChars receives FAngle and applies the
        // angles itself; the clip stays where it was set.
        if (FAngle != 0)
            Graphics->RotateTransform(FAngle);
        FSchriftInfo->PaintTextChars(Graphics, FTextChars.get(), FTextPath.get(), FTextBounds, OutRect, FTextRect,
                                     TextFont(), *FTextInfo, FAngle, FTxtRotate, FTxtRotCenter, 0);
    }
}

void TFeldForm::LayoutText(TMyGraphics* Graphics)
{
    // BuildStreifen has already computed FTextRect for the level text; the bounds of the slanted
    // inner path would overwrite it with a wrong size.
    if (FormTyp() == ftDiagStreifen) {
        CreateTextCharsRotated(Graphics, FFormInfos->GetInnerPath(), FTxtRotate);
        return;
    }
    // Needs a freshly built inner path, so each caller builds the paths first.
    FFormInfos->GetInnerPath()->GetBounds(&FTextRect);
    CreateTextChars(Graphics, FFormInfos->GetInnerPath());
}

void TFeldForm::PaintMasked(TMyGraphics* Graphics, const TGPRectF& F, const TGPGraphicsPath* Clip, bool Tafel)
{
    // The glyph outlines must exist before they can be cut out, so the text is laid out here,
    // ahead of PaintForm's own call.
    LayoutText(Graphics);
    const TGPGraphicsPath* inner = FFormInfos->GetInnerPath();
    // A null Clip means a board, whose filling is the plain rectangle F; other kinds fill their
    // form path.
    auto fill = [&] {
        if (Clip)
            FInnerFill->FillPath(Graphics, F, Clip);
        else
            FInnerFill->Fill(Graphics, F);
    };
    {
        TGPStateGuard guard(Graphics);
        // With trFormFuellung the filling is not limited to the text area, so the glyphs are cut
        // out of the whole shape.
        if (FTextInfo->TextRichtung() != trFormFuellung)
            Graphics->SetClip(inner, CombineModeIntersect);
        // The text path is not in the shape's rotated frame, so the rotation is taken back for the
        // exclusion and applied again before the fill.
        if (FAngle != 0)
            Graphics->RotateTransform(FAngle);
        if (FTextPath && FTextPath->GetPointCount() > 0)
            Graphics->SetClip(FTextPath.get(), CombineModeExclude);
        if (FAngle != 0)
            Graphics->RotateTransform(-FAngle);
        fill();
    }
    // The first fill stops at the text area in the other text directions, which leaves this margin
    // empty whenever FAbstand is above 0.
    if (FAbstand > 0) {
        // the band between the outline and the text area, without the glyph hole
        TGPStateGuard guard(Graphics);
        if (Tafel)
            Graphics->SetClip(F, CombineModeIntersect);
        else
            Graphics->SetClip(Clip, CombineModeIntersect);
        // Taking out the inner path keeps this second fill from closing the glyph holes.
        Graphics->SetClip(inner, CombineModeExclude);
        fill();
    }
}

void TFeldForm::PaintGeneric(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // Filling and outline need different rectangles, so the paths are built up to twice and voided
    // in between; otherwise both outlines would pile up in the same path.
    FFormInfos->VoidPaths();
    if (FInnerFill->DoFill()) {
        const TGPRectF f = FillRectOf(OutRect);
        BuildPaths(OutRect, f);
        if (FSchriftInfo->TextFuellung() != tfMaske)
            FInnerFill->FillPath(Graphics, f, FFormInfos->GetFormPath());
        else
            PaintMasked(Graphics, f, FFormInfos->GetFormPath(), false);
        FFormInfos->VoidPaths();
    }
    if (FDoOuterFill) {
        // This last build stays in FFormInfos after the method returns: LayoutText and PaintShadow
        // use it.
        BuildPaths(OutRect, FOuterFill->GetLineRect(OutRect));
        FOuterFill->DrawPath(Graphics, FFormInfos->GetFormPath());
    } else {
        // Built even though nothing is drawn, because text and shadow still need their paths.
        BuildPaths(OutRect, OutRect);
    }
}

void TFeldForm::PaintTafel(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    TGPRectF r = FillRectOf(OutRect);
    const float w = FRahmenBreite;
    ARGB a = FRahmenAuto ? kBevelWhite : ColorToARGB(FRahmenHell);
    ARGB b = FRahmenAuto ? kBevelBlack : ColorToARGB(FRahmenDunkel);
    // Swapping light and dark makes the same bevels look sunk in instead of raised.
    if (FormTyp() == ftVertTafel)
        std::swap(a, b);
    float d = FAbstand + w;
    std::unique_ptr<TGPPen> pen;
    if (FTafelLinien) {
        pen = std::make_unique<TGPPen>(FTLColor, FTLDicke);
        pen->SetDashStyle(FTLDashStyle);
        pen->SetLineJoin(LineJoinMiterClipped);
        // Half the pen lies outside its path, so the board shrinks by that much to keep the line
        // inside. The text distance grows by the same amount: with a bevel of 10, an FAbstand of 2
        // and a line of 4, the inner line reaches to 12 and d becomes 14.
        r = DeflateRectF(r, FTLDicke / 2, FTLDicke / 2);
        d += FTLDicke / 2;
    }
    // Comes before the filling because PaintMasked needs the inner path for its text.
    BuildTafel(OutRect, r, d);
    if (FInnerFill->DoFill()) {
        if (FSchriftInfo->TextFuellung() != tfMaske)
            FInnerFill->Fill(Graphics, r);
        else
            PaintMasked(Graphics, r, nullptr, true);
    }
    // Painted after the filling, so that translucent bevels tint it.
    const auto bevels = Bevels(r, w);
    for (size_t i = 0; i < bevels.size(); ++i) {
        // The first two bevels are left and top and take a; right and bottom take b.
        const TGPSolidBrush brush(i < 2 ? a : b);
        Graphics->FillPolygon(&brush, bevels[i].data(), 4);
    }
    if (pen) {
        TGPStateGuard guard(Graphics);
        // Cuts off the line joins that would stick out beyond half the line width.
        Graphics->SetClip(InflatedRectF(r, FTLDicke / 2, FTLDicke / 2), CombineModeIntersect);
        Graphics->DrawPath(pen.get(), FFormInfos->GetFormPath());
    }
    if (FDoOuterFill) {
        // A separate path for the outline, so the board's paths in FFormInfos stay intact for text
        // and shadow.
        TGPGraphicsPath frame;
        frame.AddRectangle(FOuterFill->GetLineRect(OutRect));
        FOuterFill->DrawPath(Graphics, &frame);
    }
}

void TFeldForm::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    if (!Selected() && !(Gruppe() && Gruppe()->Selected()))
        return;
    TFeldBasis::DrawFocusRect(Canvas, Scaling);
    std::lock_guard lock(*FLock);
    TGPRectF r = FWinRect;
    if (TBereichService* bereiche = DesignServices().Bereiche; bereiche && FBereich) {
        // Shifts the outline by the region's bleed; without a region service or region the window
        // rectangle stands as it is.
        const TPoint b = bereiche->BleedLeftTop(FBereich);
        r.X += float(b.X);
        r.Y += float(b.Y);
    }
    // With a scaling of 0 the outer path of the last build is reused; otherwise the paths are
    // rebuilt for the current size.
    if (Scaling != 0) {
        TGPRectF f = FillRectOf(r);
        // Centred on the origin, so the transform below can rotate about the shape's centre and
        // then move it into place.
        f.X = -f.Width / 2;
        f.Y = -f.Height / 2;
        FFormInfos->VoidPaths();
        if (IsTafel(FormTyp()))
            BuildTafel(f, f, FRahmenBreite);
        else
            BuildPaths(f, f);
        // BuildStreifen may have set a text rotation, which is not meant to outlast this outline.
        FTxtRotate = 0;
    }
    const TGPGraphicsPath* outer = FFormInfos->OuterPath();
    if (!outer || outer->GetPointCount() == 0)
        return;
    QTransform t;
    // Qt applies the call made last to the points first: they are rotated about the origin, then
    // moved to the centre of r.
    t.translate(r.X + r.Width / 2, r.Y + r.Height / 2);
    t.rotate(-FAngle);
    DrawXorPath(Canvas, gdip::ToPainterPath(gdip::GeometryOf(*outer), t));
}

// ---------------------------------------------------------------- record

void TFeldForm::_Write(TWriter* Writer)
{
    // The flag and the tag are not read by _Read; its caller must have consumed them. Everything
    // after has to match the newest branch there.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kFormTag);
    TFeldTextBasis::_Write(Writer);
    FFormInfos->Write(*Writer);
    Writer->WriteBoolean(FGleichseitig);
    Writer->WriteFloat(FRahmenBreite);
    Writer->WriteBoolean(FRahmenAuto);
    Writer->WriteInteger(int32_t(FRahmenHell));
    Writer->WriteInteger(int32_t(FRahmenDunkel));
    // Written for the stripe alone, so a reader must know the kind before it reaches this point;
    // FFormInfos->Write has stored it above.
    if (FormTyp() == ftDiagStreifen) {
        Writer->WriteInteger(int32_t(FDStrPosition));
        Writer->WriteInteger(FDStrHoehe);
        Writer->WriteInteger(FDStrWinkel);
    }
    Writer->WriteBoolean(FTafelLinien);
    Writer->WriteFloat(FTLDicke);
    // Widened through uint32_t to stay positive: opaque black, 0xFF000000, is written as
    // 4278190080. ReadTafelLinie reads it back as 64 bits.
    Writer->WriteInteger(int64_t(uint32_t(FTLColor)));
    Writer->WriteInteger(int32_t(FTLDashStyle));
}

void TFeldForm::_Read(TReader* Reader)
{
    // in the order painting takes them
    std::lock_guard paint(PaintLock());
    std::lock_guard lock(*FLock);
    const int32_t fv = Reader->FileVersion();
    // Three record layouts: before 23, 23 to 32 with the form values stored one by one, and from
    // 33 on with FFormInfos reading its own block.
    if (fv < 23) {
        ReadLegacy(Reader, fv);
    } else if (fv <= 32) {
        TFeldTextBasis::_Read(Reader);
        ReadFormValues(Reader, true);
        ReadRahmenWerte(Reader, false);
        ReadTafelLinie(Reader);
        ReadRundungen(Reader);
        RahmenForm()->SetAlt6EckForm(true);
        // The last value of the middle layout, present from version 29 to 32; older files keep the
        // value already set.
        if (fv >= 29)
            RahmenForm()->FormInfos().SetAbrundung(float(Reader->ReadFiniteFloat()));
    } else {
        TFeldTextBasis::_Read(Reader);
        // Must precede ReadRahmenWerte, which asks FormTyp whether stripe values follow.
        FFormInfos->Read(*Reader);
        FGleichseitig = Reader->ReadBoolean();
        ReadRahmenWerte(Reader, false);
        ReadTafelLinie(Reader);
    }
    // Paths and laid-out text belong to the old values and are dropped, so the next painting
    // builds them anew.
    FFormInfos->VoidPaths();
    ResetTextChars();
}

// Form kind, equal sides, rounding, corners, rotation and sharpness, as the old records hold them;
// then, when asked, the relative flag and value.
void TFeldForm::ReadFormValues(TReader* Reader, bool WithRelValue)
{
    // The number is cast without a range check; PaintForm draws nothing for a kind beyond the
    // table.
    RahmenForm()->SetForm(TFormTyp(Reader->ReadInteger()));
    FGleichseitig = Reader->ReadBoolean();
    RahmenForm()->Rundungen().SetRundungA(float(Reader->ReadInteger()));
    TPolygonInfos& p = RahmenForm()->FormInfos();
    p.SetEcken(Reader->ReadInteger());
    p.SetDrehung(float(Reader->ReadInteger()));
    p.SetSchaerfe(float(Reader->ReadInteger()));
    if (WithRelValue) {
        p.SetRelativ(Reader->ReadBoolean());
        p.SetRelValue(Reader->ReadInteger());
    }
}

// Bevel width and colours, and the stripe's values for the stripe.
void TFeldForm::ReadRahmenWerte(TReader* Reader, bool IntegerWidth)
{
    // The flag chooses between a whole-number and a floating-point width in the record; a wrong
    // choice would misread everything after it.
    FRahmenBreite = IntegerWidth ? float(Reader->ReadInteger()) : float(Reader->ReadFiniteFloat());
    FRahmenAuto = Reader->ReadBoolean();
    FRahmenHell = TColor(Reader->ReadInteger());
    FRahmenDunkel = TColor(Reader->ReadInteger());
    // FormTyp must already hold the kind from this record, or the three stripe values are skipped
    // or read in error.
    if (FormTyp() == ftDiagStreifen) {
        FDStrPosition = TFormDStrPos(Reader->ReadInteger());
        FDStrHoehe = Reader->ReadInteger();
        FDStrWinkel = Reader->ReadInteger();
    }
}

void TFeldForm::ReadTafelLinie(TReader* Reader)
{
    FTafelLinien = Reader->ReadBoolean();
    FTLDicke = float(Reader->ReadFiniteFloat());
    FTLColor = ARGB(uint32_t(Reader->ReadInt64()));
    FTLDashStyle = TDashStyle(Reader->ReadInteger());
}

void TFeldForm::ReadRundungen(TReader* Reader)
{
    // Used for versions 23 to 32; the reads follow the record's order and cannot be rearranged.
    TRundungenInfos& r = RahmenForm()->Rundungen();
    r.SetRundungG(Reader->ReadBoolean());
    r.SetRundungH(float(Reader->ReadInteger()));
    r.SetRundungV(float(Reader->ReadInteger()));
    r.SetEckeOL(Reader->ReadBoolean());
    r.SetEckeOR(Reader->ReadBoolean());
    r.SetEckeUL(Reader->ReadBoolean());
    r.SetEckeUR(Reader->ReadBoolean());
}

// The form's text is shown as it is written.
bool TFeldForm::PrintsAlike() const
{
    // False once FillFromRecord reports that the filling comes from the record.
    return !FillFromRecord();
}
