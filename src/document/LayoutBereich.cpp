/*
 * Holds the geometry, background, font, painting and file format of one label region. Size and
 * offset changes go through SetRect, which renews two rectangles: a resting one and the one used
 * for painting, which MoveToOffset and MoveBack shift and restore. The inner, grid and outer
 * rectangles are worked out from these on request, using the layout's bleed, which is reached
 * through the page and may be missing. Reading hands over by file version from _Read to _ReadV12
 * and on to _ReadV2, while writing knows just the newest format.
 */
#include "document/LayoutBereich.h"

#include "foundation/Filer.h"
#include "document/DesignState.h"
#include "document/LayoutBasis.h"
#include "graphics/BlendFill.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "graphics/HatchFill.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/QtTypes.h"

#include <cmath>

namespace {

// Built on the first call, so a source can be installed from other static initialisers whatever
// their order. It starts as an empty function, which CurrentPrinterArea tests for.
TPrinterAreaSource& PrinterAreaSource()
{
    static TPrinterAreaSource Source;
    return Source;
}

// The two bleed-line pens live for the whole run.
TGPPen* AnschnittPenBreit()
{
    static TGPPen Pen(ARGB(0xFFE1F2FF), 5);
    return &Pen;
}

TGPPen* AnschnittPenRot()
{
    // The lambda runs once, on the first call, so the dash style is set before a caller sees the
    // pen.
    static TGPPen* Pen = [] {
        auto* P = new TGPPen(ARGB(0xFFFF0000), 1);
        P->SetDashStyle(DashStyleDashDotDot);
        return P;
    }();
    return Pen;
}

} // namespace

void SetPrinterAreaSource(TPrinterAreaSource Source) { PrinterAreaSource() = std::move(Source); }

// The source is asked anew at each call and nothing is cached, so a changed printer shows at the
// next paint.
TPrinterArea CurrentPrinterArea()
{
    if (PrinterAreaSource())
        return PrinterAreaSource()();
    return {};
}

// The fill and font objects are created in the initialiser list because SetDefaultValues in the
// body already writes to both. Width and height stay 0 until SetDefault, ChangeSize or a reader
// sets them.
TLayoutBereich::TLayoutBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdx,
                               const QString& IconName, const QString& Name)
    : FName(Name), FBereichTyp(BereichTyp), FSeite(Seite),
      FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst)), FFontInfo(std::make_unique<TFontInfo>()),
      FImageIdx(ImageIdx)
{
    if (!IconName.isEmpty())
        LoadIcon(IconName);
    SetDefaultValues();
}

// Tells the page service that the region is going away, so that it can let go of its pointer. This
// runs in the destructor body, while the fill and font members still exist.
TLayoutBereich::~TLayoutBereich()
{
    if (TPageService* pages = ServicesOf(this).Pages)
        pages->BereichFreed(this);
}

// The leading :: picks the free function; without it the method would call itself.
std::unique_ptr<TImageInfos> TLayoutBereich::CreateImageInfos() { return ::CreateImageInfos(); }

// Fill and font are copied into the objects this region already owns, so pointers handed out by
// Fuellung() and DefinedFontInfo() stay valid. Name, size, offsets and flip flags are left as they
// are.
void TLayoutBereich::Assign(const TLayoutBereich& Source)
{
    FKeineFuellung = Source.FKeineFuellung;
    FRndLinks = Source.FRndLinks;
    FRndRechts = Source.FRndRechts;
    FRndOben = Source.FRndOben;
    FRndUnten = Source.FRndUnten;
    FAnschnSeiten = Source.FAnschnSeiten;
    FFuellung->Copy(Source.FFuellung.get());
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
}

std::unique_ptr<TLayoutBereich> TLayoutBereich::Clone() const
{
    // The copy belongs to the same page as the source. Assign carries no size, so it starts 0 wide
    // and 0 high.
    auto Result = std::make_unique<TLayoutBereich>(FBereichTyp, FSeite, FImageIdx, QString(), FName);
    Result->Assign(*this);
    return Result;
}

// Resets look and margins but not size, offsets or name. The SetDefault overloads call it first
// and then put their own margins over the 100 set here. Lengths are in the unit of TPrinterArea,
// tenths of a millimetre, so 100 is a 10 mm margin.
void TLayoutBereich::SetDefaultValues()
{
    FFuellung->Reset(bfHorz, ARGB(0xFF00FFFF), ARGB(0xFF0000FF), false);
    FFontInfo->SetDefault();
    FFontInfo->SetName(QStringLiteral("Arial"));
    FFontInfo->SetColor(ARGB(0xFF000000));
    FFontInfo->SetSize(10);
    FUseParentFont = true;
    FRndLinks = FRndRechts = FRndOben = FRndUnten = 100;
}

// Overwrites both rectangles, so a shift made earlier by MoveToOffset is lost. Call it after
// FBreite and FHoehe have their new values, since it takes the size from them.
void TLayoutBereich::SetRect(float X, float Y)
{
    FBereichRect = TGPRectF{X, Y, FBreite, FHoehe};
    FPaintRect = FBereichRect;
}

// HorzRaender goes to the left and right margin, VertRaender to the top and bottom one. The
// rectangle lands at the origin, while FOffsetX and FOffsetY keep their values.
TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender)
{
    SetDefaultValues();
    FBreite = Breite;
    FHoehe = Hoehe;
    FRndLinks = FRndRechts = HorzRaender;
    FRndOben = FRndUnten = VertRaender;
    SetRect(0, 0);
    return TGPSizeF{FBreite, FHoehe};
}

// Tilting swaps the margins along with the sides. 2100 x 2970 with margins 50 and 80 becomes 2970
// wide and 2100 high, with 80 left and right and 50 at top and bottom.
TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender, bool Gekippt)
{
    if (Gekippt)
        return SetDefault(Hoehe, Breite, VertRaender, HorzRaender);
    return SetDefault(Breite, Hoehe, HorzRaender, VertRaender);
}

TGPSizeF TLayoutBereich::SetDefault(float Breite, float Hoehe, float OffsetX, float OffsetY, float HorzRaender,
                                    float VertRaender)
{
    // This call puts the rectangle at the origin, so SetRect has to follow it with the real
    // offset.
    SetDefault(Breite, Hoehe, HorzRaender, VertRaender);
    FOffsetX = OffsetX;
    FOffsetY = OffsetY;
    SetRect(OffsetX, OffsetY);
    return TGPSizeF{FBreite, FHoehe};
}

void TLayoutBereich::SetDefault(const QString& Name, float Breite, float Hoehe, float /*Links*/, float /*Oben*/,
                                bool FlipShow, bool FlipPrint, bool Rueckseite, TAnschnSeiten AnschnSeiten)
{
    // Has to come before the other assignments only in so far as it resets the margins; it does
    // not touch the name, the flip flags or the bleed sides set below.
    SetDefault(Breite, Hoehe, 100, 100);
    FName = Name;
    FFlipShow = FlipShow;
    FFlipPrint = FlipPrint;
    FRueckseite = Rueckseite;
    FAnschnSeiten = AnschnSeiten;
}

// Keeps the margins and the stored offsets, but moves the rectangle to the origin. The overload
// with offsets places it there instead.
void TLayoutBereich::ChangeSize(float Breite, float Hoehe)
{
    FBreite = Breite;
    FHoehe = Hoehe;
    SetRect(0, 0);
}

void TLayoutBereich::ChangeSize(float Breite, float Hoehe, bool Gekippt)
{
    if (Gekippt)
        ChangeSize(Hoehe, Breite);
    else
        ChangeSize(Breite, Hoehe);
}

void TLayoutBereich::ChangeSize(float Breite, float Hoehe, float OffsetX, float OffsetY)
{
    FBreite = Breite;
    FHoehe = Hoehe;
    FOffsetX = OffsetX;
    FOffsetY = OffsetY;
    SetRect(OffsetX, OffsetY);
}

void TLayoutBereich::SetValues(float Breite, float Hoehe, float OffsetX, float OffsetY)
{
    ChangeSize(Breite, Hoehe, OffsetX, OffsetY);
}

// Passes both offsets to SetRect, because it rebuilds the whole rectangle and would otherwise lose
// the other axis.
void TLayoutBereich::SetOffsetX(float Value)
{
    FOffsetX = Value;
    SetRect(FOffsetX, FOffsetY);
}

void TLayoutBereich::SetOffsetY(float Value)
{
    FOffsetY = Value;
    SetRect(FOffsetX, FOffsetY);
}

// Starts from FBereichRect and not from the current FPaintRect, so calling it twice does not add
// the offset twice. MoveBack undoes it.
void TLayoutBereich::MoveToOffset()
{
    FPaintRect = FBereichRect;
    FPaintRect.X += FOffsetX;
    FPaintRect.Y += FOffsetY;
}

void TLayoutBereich::MoveBack() { FPaintRect = FBereichRect; }

// Adds the region's offset to a point in place; FPaintRect plays no part.
void TLayoutBereich::UpdateMousePos(float& X, float& Y) const
{
    X += FOffsetX;
    Y += FOffsetY;
}

// Tests against the paint rectangle, so the answer depends on whether MoveToOffset is in force.
// All four edges count as inside: with X 0 and Width 500, both 0 and 500 hit.
bool TLayoutBereich::PtIsInBereichRect(const TGPPointF& Point) const
{
    return Point.X >= FPaintRect.X && Point.X <= FPaintRect.X + FPaintRect.Width && Point.Y >= FPaintRect.Y &&
           Point.Y <= FPaintRect.Y + FPaintRect.Height;
}

// Null when the region has no page, so callers test the result before asking for bleed.
TLayoutBasis* TLayoutBereich::Layout() const { return FSeite ? FSeite->Layout() : nullptr; }

// The area left after bleed and margins, at the current paint position. Top and bottom go through
// the virtual AktRandOben and AktRandUnten, so a subclass can change them. Without bleed, a 1000 x
// 500 region at the origin with margins of 100 gives X 100, Y 100, 800 x 300.
TGPRectF TLayoutBereich::InnerRect() const
{
    TGPRectF R = FPaintRect;
    if (TLayoutBasis* L = Layout())
        L->SubAnschnittRect(R, FAnschnSeiten, false);
    R.X += FRndLinks;
    R.Y += AktRandOben();
    R.Width -= FRndLinks + FRndRechts;
    R.Height -= AktRandOben() + AktRandUnten();
    return R;
}

// Differs from InnerRect in two ways: it starts from the resting rectangle, so MoveToOffset has no
// effect, and it takes the stored top and bottom margins instead of the virtual ones.
TGPRectF TLayoutBereich::GetOrgInnerRect() const
{
    TGPRectF R = FBereichRect;
    if (TLayoutBasis* L = Layout())
        L->SubAnschnittRect(R, FAnschnSeiten, false);
    R.X += FRndLinks;
    R.Y += FRndOben;
    R.Width -= FRndLinks + FRndRechts;
    R.Height -= FRndOben + FRndUnten;
    return R;
}

// Takes off the bleed but not the margins. FFlipShow is passed on because a region shown upside
// down has its bleed sides on the opposite edges.
TGPRectF TLayoutBereich::GitterRect() const
{
    TGPRectF R = FPaintRect;
    if (TLayoutBasis* L = Layout())
        L->SubAnschnittRect(R, FAnschnSeiten, FFlipShow);
    return R;
}

TGPRectF TLayoutBereich::OuterRect() const
{
    TGPRectF R = FPaintRect;
    if (TLayoutBasis* L = Layout())
        L->AddAnschnittRect(R, FAnschnSeiten);
    return R;
}

// Pushes a field right or down until it starts no further left or higher than the outer rectangle.
// With R.X at -30, a field at -50 moves to -30 and one at 10 stays. Its size and its right and
// bottom edges are not looked at.
void TLayoutBereich::CorrectFieldPos(TGPRectF& WinRect) const
{
    const TGPRectF R = OuterRect();
    if (R.X > WinRect.X)
        WinRect.X += R.X - WinRect.X;
    if (R.Y > WinRect.Y)
        WinRect.Y += R.Y - WinRect.Y;
}

// The page's left trim counts just for a region whose left side is marked in FAnschnSeiten;
// otherwise, or without a page, it is 0. The three methods below do the same for top, right and
// bottom.
int32_t TLayoutBereich::BeschnittL() const
{
    return FSeite && (FAnschnSeiten & AnschnBit(asLinks)) ? FSeite->FBeschnittL : 0;
}

int32_t TLayoutBereich::BeschnittO() const
{
    return FSeite && (FAnschnSeiten & AnschnBit(asOben)) ? FSeite->FBeschnittO : 0;
}

int32_t TLayoutBereich::BeschnittR() const
{
    return FSeite && (FAnschnSeiten & AnschnBit(asRechts)) ? FSeite->FBeschnittR : 0;
}

int32_t TLayoutBereich::BeschnittU() const
{
    return FSeite && (FAnschnSeiten & AnschnBit(asUnten)) ? FSeite->FBeschnittU : 0;
}

// The region's own font is the fallback when the flag is set but there is no page to inherit from.
const TFontInfo* TLayoutBereich::GetCurrentFontInfo() const
{
    if (FUseParentFont && FSeite)
        return FSeite->CurrentFontInfo();
    return FFontInfo.get();
}

const TFontInfo* TLayoutBereich::GetParentFontInfo() const
{
    return FSeite ? FSeite->CurrentFontInfo() : FFontInfo.get();
}

void TLayoutBereich::SetFontInfo(const TFontInfo& Value)
{
    FFontInfo->Assign(Value);
    // Without this, GetCurrentFontInfo would go on returning the page's font and the new one would
    // have no visible effect.
    FUseParentFont = false;
}

void TLayoutBereich::SetFuellung(std::unique_ptr<TFillInfo> Value)
{
    // Replacing the object destroys the old fill, so pointers got earlier from Fuellung() become
    // invalid. With null nothing changes, which keeps FFuellung set for the methods that use it
    // unchecked.
    if (Value)
        FFuellung = std::move(Value);
}

void TLayoutBereich::RemoveImagePathInfos() { FFuellung->RemoveImagePathInfos(); }

void TLayoutBereich::UpdateUsedResources() { FFuellung->UpdateUsedStruktur(); }

void TLayoutBereich::PaintHintergrund(TMyGraphics* Graphics) { FFuellung->Fill(Graphics, FPaintRect); }

void TLayoutBereich::PaintHintergrund(TMyGraphics* Graphics, const TGPRectF& FillRect)
{
    if (!FKeineFuellung)
        FFuellung->Fill(Graphics, FillRect);
}

// Paints beyond the region by a separate amount on each side. Moving the left edge out by OffL
// must also widen the rectangle by OffL, or the right edge would move with it: with OffL 30 and
// OffR 20, X falls by 30 and Width grows by 50.
void TLayoutBereich::PaintHintergrund(TMyGraphics* Graphics, float OffL, float OffT, float OffR, float OffB)
{
    if (!FFuellung->DoFill())
        return;
    TGPRectF R = FPaintRect;
    R.X -= OffL;
    R.Y -= OffT;
    R.Width += OffL + OffR;
    R.Height += OffT + OffB;
    FFuellung->Fill(Graphics, R);
}

// Draws the bleed lines in region coordinates from 0 to FBreite and FHoehe, independent of
// FPaintRect. A side gets a line if its bleed is above 0 and its bit is set in FAnschnSeiten. At
// width 1000 and a right bleed of 20 the line stands at X 980.
void TLayoutBereich::PaintAnschnitte(TMyGraphics* Graphics)
{
    TLayoutBasis* L = Layout();
    if (!L || !L->FAnschnitte)
        return;
    std::vector<std::pair<TGPPointF, TGPPointF>> Lines;
    if (L->FAnschnLinks > 0 && (FAnschnSeiten & AnschnBit(asLinks)))
        Lines.push_back({TGPPointF{L->FAnschnLinks, 0}, TGPPointF{L->FAnschnLinks, FHoehe}});
    if (L->FAnschnRechts > 0 && (FAnschnSeiten & AnschnBit(asRechts)))
        Lines.push_back({TGPPointF{FBreite - L->FAnschnRechts, 0}, TGPPointF{FBreite - L->FAnschnRechts, FHoehe}});
    if (L->FAnschnOben > 0 && (FAnschnSeiten & AnschnBit(asOben)))
        Lines.push_back({TGPPointF{0, L->FAnschnOben}, TGPPointF{FBreite, L->FAnschnOben}});
    if (L->FAnschnUnten > 0 && (FAnschnSeiten & AnschnBit(asUnten)))
        Lines.push_back({TGPPointF{0, FHoehe - L->FAnschnUnten}, TGPPointF{FBreite, FHoehe - L->FAnschnUnten}});
    for (const auto& [P1, P2] : Lines) {
        // The wide pale line goes first, so that the thin red one stays visible on top of it.
        Graphics->DrawLine(AnschnittPenBreit(), P1, P2);
        Graphics->DrawLine(AnschnittPenRot(), P1, P2);
    }
}

// Draws the margin lines. With Gedreht they are mirrored through the centre, as the region is
// turned by 180 degrees: for a width of 1000 and a left margin of 100, the left line moves from X
// 100 to X 900.
void TLayoutBereich::PaintMarkierungen(TMyGraphics* Graphics, bool ToOrgPos, bool Gedreht)
{
    TGPRectF R = FPaintRect;
    if (ToOrgPos) {
        R.X += FOffsetX;
        R.Y += FOffsetY;
    }
    // Bleed comes off before the margins are applied, in the same order as in InnerRect, so the
    // lines enclose the same area.
    if (TLayoutBasis* L = Layout())
        L->SubAnschnittRect(R, FAnschnSeiten, Gedreht);
    float XL, XR, YO, YU;
    if (!Gedreht) {
        XL = R.X + FRndLinks;
        XR = R.X + R.Width - FRndRechts;
        YO = R.Y + AktRandOben();
        YU = R.Y + R.Height - AktRandUnten();
    } else {
        XL = R.X + R.Width - FRndLinks;
        XR = R.X + FRndRechts;
        YO = R.Y + R.Height - AktRandOben();
        YU = R.Y + AktRandUnten();
    }
    // The lines are hairlines: a width of 0.01 would vanish under antialiasing.
    TGPPen Pen(ARGB(0xFFFF0000), 0);
    Pen.SetDashStyle(DashStyleDash);
    // A margin of 0 gets no line, as it would coincide with the edge. The other lines still use
    // that edge as their end point.
    if (FRndLinks > 0)
        Graphics->DrawLine(&Pen, XL, YO, XL, YU);
    if (AktRandOben() > 0)
        Graphics->DrawLine(&Pen, XL, YO, XR, YO);
    if (FRndRechts > 0)
        Graphics->DrawLine(&Pen, XR, YO, XR, YU);
    if (AktRandUnten() > 0)
        Graphics->DrawLine(&Pen, XL, YU, XR, YU);
}

// Runs PaintProc in a system turned by 180 degrees. Under GDI+'s default matrix order, (x, y)
// lands at (FBreite - x, FHoehe - y), so the region covers the same area as before. PaintProc has
// to leave the transform as it found it, since the undo below applies the inverse steps and does
// not restore a saved state.
void TLayoutBereich::PaintFliped(TMyGraphics* Graphics, const TPaintProc& PaintProc)
{
    if (WindowBereich() || !FFlipShow) {
        PaintProc(Graphics);
        return;
    }
    Graphics->TranslateTransform(FBreite, FHoehe);
    Graphics->ScaleTransform(-1, -1);
    try {
        PaintProc(Graphics);
    } catch (...) {
        // The steps are undone in reverse order, and also on an exception, so the caller's later
        // drawing is not left upside down.
        Graphics->ScaleTransform(-1, -1);
        Graphics->TranslateTransform(-FBreite, -FHoehe);
        throw;
    }
    Graphics->ScaleTransform(-1, -1);
    Graphics->TranslateTransform(-FBreite, -FHoehe);
}

// Builds the strips at the region's edges that fall into the printer's unprintable border. The
// region is taken to start at the sheet's top left corner. Strips may overlap at the corners, as
// each one runs the full width or height.
std::vector<TGPRect> TLayoutBereich::DruckbereichStreifen(const TPrinterArea& Area) const
{
    const int32_t B = Round(FBreite);
    const int32_t H = Round(FHoehe);
    const int32_t OL = Round(Area.LogOffsetLeft);
    const int32_t OT = Round(Area.LogOffsetTop);
    const int32_t OR = Round(Area.LogOffsetRight);
    const int32_t OB = Round(Area.LogOffsetBottom);
    const int32_t SW = Round(Area.SheetWidth);
    const int32_t SH = Round(Area.SheetHeight);
    std::vector<TGPRect> Result;
    if (!FFlipPrint) {
        if (0 < OL)
            Result.push_back(TGPRect{0, 0, OL, H});
        if (0 < OT)
            Result.push_back(TGPRect{0, 0, B, OT});
        // The printable part ends at SW - OR. With SW 2100 and OR 40 that is 2060: a region 2100
        // wide gets a strip from 2060 to 2100, and one 2000 wide gets none.
        if (SW - OR < B)
            Result.push_back(TGPRect{SW - OR, 0, OR, H});
        if (SH - OB < H)
            Result.push_back(TGPRect{0, SH - OB, B, OB});
    } else {
        // For flipped printing the tests are the same but each strip moves to the opposite edge.
        // With B 2100 and OL 50 the left border is drawn from 2050 to 2100.
        if (OL > 0)
            Result.push_back(TGPRect{B - OL, 0, OL, H});
        if (OT > 0)
            Result.push_back(TGPRect{0, H - OT, B, OT});
        if (B > SW - OR)
            Result.push_back(TGPRect{0, 0, OR, H});
        if (H > SH - OB)
            Result.push_back(TGPRect{0, 0, B, OB});
    }
    return Result;
}

void TLayoutBereich::PaintDruckbereich(TMyGraphics* Graphics)
{
    TGPHatchBrush Brush(HatchStyleDiagonalCross, ARGB(0xFFFFFF00), GPColor::Transparent);
    for (const TGPRect& R : DruckbereichStreifen(CurrentPrinterArea()))
        Graphics->FillRectangle(&Brush, R);
}

void TLayoutBereich::_ReadGroesse(TReader& Reader)
{
    FBreite = float(Reader.ReadFiniteFloat());
    FHoehe = float(Reader.ReadFiniteFloat());
    // These two values are read and dropped. They still have to be consumed, or the booleans after
    // them would be read from the wrong place.
    Reader.ReadFloat();
    Reader.ReadFloat();
    FGedreht = Reader.ReadBoolean();
    FRueckseite = Reader.ReadBoolean();
}

void TLayoutBereich::_WriteGroesse(TWriter& Writer) const
{
    Writer.WriteFloat(FBreite);
    Writer.WriteFloat(FHoehe);
    // Placeholders for the two values _ReadGroesse skips; they keep the layout of the record
    // unchanged.
    Writer.WriteFloat(0);
    Writer.WriteFloat(0);
    Writer.WriteBoolean(FGedreht);
    Writer.WriteBoolean(FRueckseite);
}

// The order here is the file format and must match _Read step by step. Name, offsets, flip flags,
// bleed sides and FKeineFuellung are not stored, so whoever creates the region has to supply them.
void TLayoutBereich::_Write(TWriter& Writer) const
{
    _WriteGroesse(Writer);
    Writer.WriteFloat(FRndLinks);
    Writer.WriteFloat(FRndRechts);
    Writer.WriteFloat(FRndOben);
    Writer.WriteFloat(FRndUnten);
    Writer.WriteBoolean(FUseParentFont);
    FFuellung->Write(Writer);
    FFontInfo->Write(&Writer);
}

// Versions from 13 on are read here, with margins as floats; 12 and below have integer margins and
// a different fill record.
void TLayoutBereich::_Read(TReader& Reader)
{
    if (Reader.FileVersion() <= 12) {
        _ReadV12(Reader);
        return;
    }
    _ReadGroesse(Reader);
    FRndLinks = float(Reader.ReadFiniteFloat());
    FRndRechts = float(Reader.ReadFiniteFloat());
    FRndOben = float(Reader.ReadFiniteFloat());
    FRndUnten = float(Reader.ReadFiniteFloat());
    FUseParentFont = Reader.ReadBoolean();
    FFuellung->Read(Reader);
    FFontInfo->Read(&Reader);
}

// Reads versions 3 to 12. The record holds the data of all fill kinds side by side, so each part
// is read whatever Kind says, and the matching fill is built only at the end.
void TLayoutBereich::_ReadV12(TReader& Reader)
{
    if (Reader.FileVersion() <= 2) {
        _ReadV2(Reader);
        return;
    }
    _ReadGroesse(Reader);
    FRndLinks = float(Reader.ReadInteger());
    FRndRechts = float(Reader.ReadInteger());
    FRndOben = float(Reader.ReadInteger());
    FRndUnten = float(Reader.ReadInteger());
    const TFillType Kind = FuellungToFillType(Reader.ReadInteger());
    TColorInfo Colors;
    // Versions 3 to 9 use the older colour record and have no hatch data; both change with version
    // 10.
    if (Reader.FileVersion() < 10)
        ReadColorInfoV3(Reader, Colors);
    else
        ReadColorInfoV10(Reader, Colors);
    const QString Textur = Reader.ReadString();
    FUseParentFont = Reader.ReadBoolean();
    THatchInfo Hatch;
    if (Reader.FileVersion() >= 10)
        ReadHatchInfo(Reader, Hatch);
    FFontInfo->ReadAsFont(&Reader);
    std::unique_ptr<TImageInfos> Bild = CreateImageInfos();
    Bild->Read(Reader, Reader.FileVersion(), true, false);
    switch (Kind) {
    case ftImage:
        FFuellung->SetFillBG(TFillBasicPtr(new TFillImage(Bild.get())));
        break;
    case ftBlending:
        FFuellung->SetFillBG(TFillBasicPtr(new TFillBlending(Colors)));
        break;
    case ftTexture:
        FFuellung->SetFillBG(TFillBasicPtr(new TFillTexture(Textur)));
        break;
    case ftHatched:
        FFuellung->SetFillBG(TFillBasicPtr(new TFillHatch(Hatch)));
        break;
    default:
        FFuellung->SetFillBG(nullptr);
        break;
    }
    // The kind is mapped to the separate on/off switch that the newer fill object has.
    FFuellung->SetDoFill(Kind != ftNone);
}

// Reads versions up to 2, which hold no size here, so FBreite and FHoehe keep their values. Two
// booleans stand in place of a fill kind.
void TLayoutBereich::_ReadV2(TReader& Reader)
{
    FRndLinks = float(Reader.ReadInteger());
    FRndRechts = float(Reader.ReadInteger());
    FRndOben = float(Reader.ReadInteger());
    FRndUnten = float(Reader.ReadInteger());
    const bool DoFill = Reader.ReadBoolean();
    TColorInfo Colors;
    ReadColorInfoV2(Reader, Colors);
    const bool HasBild = Reader.ReadBoolean();
    FUseParentFont = Reader.ReadBoolean();
    FFontInfo->ReadAsFont(&Reader);
    std::unique_ptr<TImageInfos> Bild = CreateImageInfos();
    Bild->Read(Reader, Reader.FileVersion(), true, false);
    // A picture takes precedence over the colours; these are used just when there is no picture
    // and filling is on.
    if (HasBild)
        FFuellung->SetFillBG(TFillBasicPtr(new TFillImage(Bild.get())));
    else if (DoFill)
        FFuellung->SetFillBG(TFillBasicPtr(new TFillBlending(Colors)));
    else
        FFuellung->SetFillBG(nullptr);
    FFuellung->SetDoFill(DoFill);
}
