/*
 * Places one picture inside a field rectangle, paints it with its shadow and keeps it in the
 * layout record. The picture and its display settings live in FBildInfos, while FPicRect is
 * derived: UpdatePicRect computes the visible picture's rectangle from FOrgRect after moves,
 * resizes, reads and paints. With FAlignPic set, the alignment getters and setters speak for
 * FPicRect instead of the field's edges, so it has to be current before they are used. A new
 * picture or alignment drops the cached show bitmap through FreeShowBitmap; geometry changes call
 * the base first and UpdatePicRect second.
 */
#include "fields/FeldBild.h"

#include "fields/FeldSchatten.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "pictures/BildInfos.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPoint>
#include <QtCore/QThread>
#include <QtGui/QColor>

#include <cmath>
#include <vector>

namespace {

// Written by _Write ahead of the base record to mark the field kind; changing it breaks existing
// files.
constexpr int32_t kBildTag = 0xFF03;

// An alignment read from a file that is none of the three paints centred.
TRectAlign PicAlignToPaint(TRectAlign Value)
{
    // The stored value itself stays untouched, so an unknown alignment is written back as it was
    // read.
    return Value == raNear || Value == raFar ? Value : raCenter;
}

bool FeldBildOnMainThread()
{
    // Without an application object there is no thread to compare with, and the caller counts as
    // the main thread.
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

// ---------------------------------------------------------------- constructors

TFeldBild::TFeldBild() : TFeldBasis()
{
    InitBild();
}

TFeldBild::TFeldBild(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitBild();
}

// The delegated constructor has finished before the load starts, so if LoadFromFile raises, the
// destructor still runs and releases the base and FBildInfos.
TFeldBild::TFeldBild(const QString& Filename, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadFromFile(Filename);
    FIstNeu = false;
}

TFeldBild::TFeldBild(const TBitmap& Bitmap, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadBitmap(Bitmap);
    FIstNeu = false;
}

TFeldBild::TFeldBild(const TFeldBild* Source) : TFeldBasis()
{
    InitBild();
    CopyBild(Source);
}

TFeldBild::TFeldBild(CloneTag Tag, const TFeldBild* Source) : TFeldBasis(Tag, Source)
{
    // InitBild has to come first: CopyBild assigns into *FBildInfos, which does not exist until
    // then.
    InitBild();
    CopyBild(Source);
}

TFeldBild::TFeldBild(const TFeldBild* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitBild();
    CopyBild(Source);
}

// Defined here because the header only forward-declares TBildInfos, and unique_ptr needs the
// complete type to delete it.
TFeldBild::~TFeldBild() = default;

void TFeldBild::InitBild()
{
    SetFeldType(ftBild);
    FCanRotate = true;
    FBildInfos = std::make_unique<TBildInfos>();
}

// Copies the picture, its placement and the derived FPicRect. A null Source leaves the field as it
// is, which CopyValues relies on for sources of another kind.
void TFeldBild::CopyBild(const TFeldBild* Source)
{
    if (!Source || Source == this)
        return;
    // A copy painted off the main thread cannot build the picture: build it here first.
    if (FeldBildOnMainThread())
        Source->FBildInfos->PrepareOutBitmap(true);
    // Has to follow PrepareOutBitmap, so that the copy is taken from a source whose output picture
    // has been prepared.
    FBildInfos->Assign(*Source->FBildInfos);
    FHAlign = Source->FHAlign;
    FVAlign = Source->FVAlign;
    FAlignPic = Source->FAlignPic;
    FPicRect = Source->FPicRect;
    FreeShowBitmap();
}

void TFeldBild::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    // The cast yields null when Source is not a picture field; then the base values alone are
    // taken over.
    CopyBild(dynamic_cast<const TFeldBild*>(Source));
}

void TFeldBild::CopyProperties(const TFeldBild* Source)
{
    if (!Source || Source == this)
        return;
    FBildInfos->CopyProperties(*Source->FBildInfos);
    FHAlign = Source->FHAlign;
    FVAlign = Source->FVAlign;
    FAlignPic = Source->FAlignPic;
    FreeShowBitmap();
}

// ---------------------------------------------------------------- properties

void TFeldBild::SetHAlign(TRectAlign Value)
{
    // An unchanged value returns early and so keeps the show bitmap, which would otherwise have to
    // be painted again.
    if (Value == FHAlign)
        return;
    FHAlign = Value;
    UpdatePicRect(FOrgRect);
    FreeShowBitmap();
}

void TFeldBild::SetVAlign(TRectAlign Value)
{
    if (Value == FVAlign)
        return;
    FVAlign = Value;
    UpdatePicRect(FOrgRect);
    FreeShowBitmap();
}

bool TFeldBild::HasImage() const
{
    return !FBildInfos->GetEmpty();
}

QString TFeldBild::GetText(int32_t, bool) const
{
    return FBildInfos->GetName();
}

QString TFeldBild::EntwurfText() const
{
    return QStringLiteral("<Bild: ") + FBildInfos->GetName() + QStringLiteral(">");
}

void TFeldBild::LoadFromFile(const QString& Filename)
{
    FBildInfos->LoadFromFile(Filename);
    UpdatePicRect(FOrgRect);
    FreeShowBitmap();
}

void TFeldBild::RemoveImagePathInfos()
{
    TFeldBasis::RemoveImagePathInfos();
    FBildInfos->RemovePathInfo();
}

void TFeldBild::UpdateSDInfos()
{
    // Pictures from any other source do not depend on this update and keep their show bitmap.
    if (FBildInfos->BildQuelle() == bqSerDru)
        FreeShowBitmap();
}

void TFeldBild::FreeImages(TLayoutBasisSeite* AktSeite)
{
    // Fields on AktSeite keep their loaded picture; those on other pages give it up.
    if (Seite() != AktSeite)
        FBildInfos->Invalidate();
}

void TFeldBild::FreeMoveBitmap()
{
    TFeldBasis::FreeMoveBitmap();
    // A plain move leaves the picture's look unchanged, so the show bitmap is dropped only after a
    // size change.
    if (FSizeChanged)
        FreeShowBitmap();
}

// ---------------------------------------------------------------- geometry

void TFeldBild::UpdatePicRect(const TGPRectF& OrgRect)
{
    // Only the width and height of this result are used; the position comes from aligning that
    // size within OrgRect.
    const TGPRectF size = FBildInfos->CalcPicRect(OrgRect);
    FPicRect = AlignRectF(OrgRect, TGPRectF{0, 0, size.Width, size.Height}, PicAlignToPaint(FHAlign),
                          PicAlignToPaint(FVAlign));
}

void TFeldBild::UpdatePicFrame(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // Sets the frame that PaintShadow fetches through PicFrame.
    FBildInfos->UpdatePicFrame(Graphics, nullptr, OutRect, PicAlignToPaint(FHAlign), PicAlignToPaint(FVAlign),
                               false, false);
}

void TFeldBild::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    // The base call goes first because it moves FOrgRect, from which the picture rectangle is then
    // derived. ChangePos and ChangeSize follow the same order.
    TFeldBasis::ChangeWinRect(NewX, NewY, NewW, NewH);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    TFeldBasis::ChangePos(DeltaX, DeltaY, CanFlip);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    UpdatePicRect(FOrgRect);
}

// clang-format off
float TFeldBild::GetAlignBottom() const { return FAlignPic ? FPicRect.Y + FPicRect.Height : TFeldBasis::GetAlignBottom(); }
// Like its neighbours, answers for the visible picture while FAlignPic is set: a picture at X 30
// with width 60 reports left 30, centre 60 and right 90, even if its field starts at 10.
float TFeldBild::GetAlignCenterH() const { return FAlignPic ? FPicRect.X + FPicRect.Width / 2 : TFeldBasis::GetAlignCenterH(); }
float TFeldBild::GetAlignCenterV() const { return FAlignPic ? FPicRect.Y + FPicRect.Height / 2 : TFeldBasis::GetAlignCenterV(); }
float TFeldBild::GetAlignHeight() const { return FAlignPic ? FPicRect.Height : TFeldBasis::GetAlignHeight(); }
float TFeldBild::GetAlignLeft() const { return FAlignPic ? FPicRect.X : TFeldBasis::GetAlignLeft(); }
float TFeldBild::GetAlignRight() const { return FAlignPic ? FPicRect.X + FPicRect.Width : TFeldBasis::GetAlignRight(); }
float TFeldBild::GetAlignTop() const { return FAlignPic ? FPicRect.Y : TFeldBasis::GetAlignTop(); }
float TFeldBild::GetAlignWidth() const { return FAlignPic ? FPicRect.Width : TFeldBasis::GetAlignWidth(); }
// clang-format on

void TFeldBild::SetAlignLeft(float Value)
{
    if (!FAlignPic) {
        TFeldBasis::SetAlignLeft(Value);
        return;
    }
    // Takes off the picture's inset in the field. With the field at 10, the picture at 30 and a
    // Value of 50, the field goes to 30, which puts the picture's left edge at 50.
    SetAbsPosX(Value - (FPicRect.X - FOrgRect.X));
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignTop(float Value)
{
    if (!FAlignPic) {
        TFeldBasis::SetAlignTop(Value);
        return;
    }
    SetAbsPosY(Value - (FPicRect.Y - FOrgRect.Y));
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignRight(float Value)
{
    // Converts the wanted picture edge into the field edge the base expects. With the field's
    // right at 110 and the picture's at 90 the difference is -20, so a Value of 200 becomes 220.
    // The bottom and centre setters work the same way.
    if (FAlignPic)
        Value -= GetAlignRight() - TFeldBasis::GetAlignRight();
    TFeldBasis::SetAlignRight(Value);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignBottom(float Value)
{
    if (FAlignPic)
        Value -= GetAlignBottom() - TFeldBasis::GetAlignBottom();
    TFeldBasis::SetAlignBottom(Value);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignCenterH(float Value)
{
    if (FAlignPic)
        Value -= GetAlignCenterH() - TFeldBasis::GetAlignCenterH();
    TFeldBasis::SetAlignCenterH(Value);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignCenterV(float Value)
{
    if (FAlignPic)
        Value -= GetAlignCenterV() - TFeldBasis::GetAlignCenterV();
    TFeldBasis::SetAlignCenterV(Value);
    UpdatePicRect(FOrgRect);
}

bool TFeldBild::PicAspect(float& Aspect) const
{
    // no picture, or one of size 0, has no aspect to keep
    if (!(FPicRect.Width > 0) || !(FPicRect.Height > 0))
        return false;
    Aspect = FPicRect.Width / FPicRect.Height;
    // Two positive sizes can still give infinity or 0 when the quotient overflows or underflows,
    // so the result is checked as well. Callers must use Aspect only when true is returned.
    return std::isfinite(Aspect) && Aspect > 0;
}

void TFeldBild::SetAlignHeight(float Value)
{
    if (!FAlignPic) {
        TFeldBasis::SetAlignHeight(Value);
        return;
    }
    // Aspect, mode and orientation are taken before SetHeight, because resizing may recompute
    // FPicRect and the old proportion would be lost.
    float aspect = 0;
    const bool keep = PicAspect(aspect);
    const TImgOutSize mode = FBildInfos->ImgOutSize();
    const bool land = FBildInfos->PicLandscape();
    SetHeight(Value);
    // In these modes the width has to follow for the picture to reach the new height. With an
    // aspect of 1.5, a Value of 40 also sets the width to 60.
    if (keep && (mode == iosFullWidth || (mode == iosMaxSize && land) || (mode == iosFullSize && !land)))
        SetWidth(Value * aspect);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::SetAlignWidth(float Value)
{
    if (!FAlignPic) {
        TFeldBasis::SetAlignWidth(Value);
        return;
    }
    float aspect = 0;
    const bool keep = PicAspect(aspect);
    const TImgOutSize mode = FBildInfos->ImgOutSize();
    const bool land = FBildInfos->PicLandscape();
    SetWidth(Value);
    // The mirror image of the test in SetAlignHeight: MaxSize and FullSize swap their orientation.
    // With an aspect of 1.5, a Value of 60 also sets the height to 40.
    if (keep && (mode == iosFullHeight || (mode == iosMaxSize && !land) || (mode == iosFullSize && land)))
        SetHeight(Value / aspect);
    UpdatePicRect(FOrgRect);
}

void TFeldBild::AfterMove(TShiftState Shift, bool Horizontal, TRectAlign Align)
{
    // The members are set directly instead of through SetHAlign and SetVAlign; UpdatePicRect
    // follows on both paths below.
    if (Shift & ssShift) {
        if (Horizontal)
            FHAlign = Align;
        else
            FVAlign = Align;
        FreeShowBitmap();
    }
    if (!FAlignPic) {
        UpdatePicRect(FOrgRect);
        return;
    }
    // UpdateRect comes before UpdatePicRect so that the picture rectangle starts from the position
    // the base command has just set.
    UpdateRect();
    UpdatePicRect(FOrgRect);
    // The base getter tells where the command put the field's edge, and the overriding setter
    // moves the picture's edge there. With the field's left at 0 and the picture inset by 20,
    // SetAlignLeft(0) shifts the field to -20 and the picture to 0.
    if (Horizontal) {
        if (Align == raNear)
            SetAlignLeft(TFeldBasis::GetAlignLeft());
        else if (Align == raCenter)
            SetAlignCenterH(TFeldBasis::GetAlignCenterH());
        else
            SetAlignRight(TFeldBasis::GetAlignRight());
    } else {
        if (Align == raNear)
            SetAlignTop(TFeldBasis::GetAlignTop());
        else if (Align == raCenter)
            SetAlignCenterV(TFeldBasis::GetAlignCenterV());
        else
            SetAlignBottom(TFeldBasis::GetAlignBottom());
    }
}

// clang-format off
void TFeldBild::MoveLeft(TShiftState Shift) { TFeldBasis::MoveLeft(Shift); AfterMove(Shift, true, raNear); }
// As in the other Move methods, the base places the field first and AfterMove then corrects that
// result for the picture.
void TFeldBild::MoveHCenter(TShiftState Shift) { TFeldBasis::MoveHCenter(Shift); AfterMove(Shift, true, raCenter); }
void TFeldBild::MoveRight(TShiftState Shift) { TFeldBasis::MoveRight(Shift); AfterMove(Shift, true, raFar); }
void TFeldBild::MoveTop(TShiftState Shift) { TFeldBasis::MoveTop(Shift); AfterMove(Shift, false, raNear); }
void TFeldBild::MoveVCenter(TShiftState Shift) { TFeldBasis::MoveVCenter(Shift); AfterMove(Shift, false, raCenter); }
void TFeldBild::MoveBottom(TShiftState Shift) { TFeldBasis::MoveBottom(Shift); AfterMove(Shift, false, raFar); }
// clang-format on

// ---------------------------------------------------------------- painting

void TFeldBild::PaintShadow(TMyGraphics* Graphics)
{
    // Runs ahead of the early return, so the picture frame is refreshed even for a field without
    // shadow.
    UpdatePicFrame(Graphics, FRelRect);
    if (FSchatten->Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(FBildInfos->PicFrame());
    FSchatten->Paint(Graphics, &path, FldAngle());
}

void TFeldBild::PaintBild(TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle)
{
    FBildInfos->PaintBild(Graphics, OutRect, PicAlignToPaint(FHAlign), PicAlignToPaint(FVAlign), Angle);
}

void TFeldBild::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    {
        // The inner block limits the lock to the painting itself; it is released before
        // UpdatePicRect runs below.
        std::lock_guard lock(PaintLock());
        auto state = BeginPaint(Graphics);
        PaintStart(Graphics);
        const TPaintContext& Context = Graphics->PaintContext();
        if (Context.DraftView) {
            // The draft view shows the name in place of the picture and does not paint the picture
            // itself.
            PaintDraft(Graphics, EntwurfText());
        } else if (Context.IsPrinting || ((FSelected || (FGruppe && FGruppe->Selected())) && !FShowBitmap)) {
            // Painted directly when printing, or when the field or its group is selected and no
            // show bitmap exists. A selected field that still has one goes through the bitmap
            // branch.
            PaintBild(Graphics, FRelRect, FldAngle());
        } else {
            PaintShowBitmap(Graphics);
        }
        EndPaint(Graphics, std::move(state));
    }
    // Brings FPicRect up to date after changes that do not recompute it themselves, such as
    // CopyProperties.
    UpdatePicRect(FOrgRect);
}

void TFeldBild::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintBild(Graphics, FRelRect, FldAngle());
}

void TFeldBild::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    if (!(FSelected || (FGruppe && FGruppe->Selected())))
        return;
    TFeldBasis::DrawFocusRect(Canvas, Scaling);
    // NaN and infinity become 0, since converting them to an integer is undefined. Halves go to
    // the even neighbour in the default rounding mode: 2.5 gives 2.
    const auto round = [](float V) { return std::isfinite(V) ? int32_t(std::nearbyint(double(V))) : 0; };
    const int32_t l = round(FPicRect.X), t = round(FPicRect.Y);
    // The size is rounded on its own and added to the rounded corner, so the frame keeps its size
    // while moving. X 10.4 with width 20.4 gives 10 and 30, where rounding the sum would give 31.
    const int32_t r = l + round(FPicRect.Width), b = t + round(FPicRect.Height);
    const TGPPoint corners[4] = {RotateFieldPoint(float(l), float(t)), RotateFieldPoint(float(r), float(t)),
                                 RotateFieldPoint(float(r), float(b)), RotateFieldPoint(float(l), float(b))};
    std::vector<QPoint> points;
    // The fifth point repeats the first through the modulo and closes the outline.
    for (int i = 0; i < 5; ++i)
        points.emplace_back(corners[i % 4].X, corners[i % 4].Y);
    DrawMarkPolyline(Canvas, std::move(points), QColor(0, 128, 0));
}

// ---------------------------------------------------------------- the record

void TFeldBild::_Write(TWriter* Writer)
{
    // _Read does not consume this flag and the tag; whoever calls it must have read both already.
    // The rest has to stay in the order in which _Read takes it.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kBildTag);
    TFeldBasis::_Write(Writer);
    FBildInfos->Write(*Writer);
    Writer->WriteInteger(int32_t(FHAlign));
    Writer->WriteInteger(int32_t(FVAlign));
    Writer->WriteBoolean(FAlignPic);
}

void TFeldBild::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    const int32_t fv = Reader->FileVersion();
    FBildInfos->Read(*Reader, fv, false, true);
    // Defaults for files before version 13, which hold none of the three values.
    FHAlign = raCenter;
    FVAlign = raCenter;
    FAlignPic = true;
    if (fv >= 13) {
        FHAlign = TRectAlign(uint8_t(Reader->ReadInteger()));
        FVAlign = TRectAlign(uint8_t(Reader->ReadInteger()));
        // Three cases: before 13 the default true stays, 13 to 21 give false, and from 22 on the
        // stored flag counts.
        FAlignPic = fv >= 22 ? Reader->ReadBoolean() : false;
    }
    FreeShowBitmap();
    // UpdateRect must precede UpdatePicRect, as the base record has just brought new geometry.
    UpdateRect();
    UpdatePicRect(FOrgRect);
}

bool TFeldBild::PrintsAlike() const
{
    // False for the same source whose show bitmap UpdateSDInfos drops; false as well without
    // picture data.
    return FBildInfos && FBildInfos->BildQuelle() != bqSerDru;
}
