/*
 * Treats several fields as one that is placed, sized, painted, stored and deleted together.
 * Members keep their own coordinates in the region instead of offsets from the group, so SetPosX,
 * SetWidth and the like note MemberX and MemberY before a change and let MoveMembersSince shift
 * the members by the difference. FFelder only points to members and does not own them. An
 * interactive resize runs from ChangeSize, which notes the starting frame, to EndChanging, which
 * scales the members from it. From version 28 on, _Read only collects IDs, and UpdateGruppenFelder
 * turns them into members.
 */
#include "document/FeldGruppe.h"
#include "fields/FeldObjekt.h"

#include "foundation/Filer.h"
#include "document/FeldBasis_Private.h"
#include "document/FeldGrafik.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using feldbasis::Bereiche;

constexpr int32_t kGruppeTag = 0xFF00;

// One pointer for the whole program, null until SetGruppenService is called; the code here tests
// it before use and does not own it.
TGruppenService*& ServiceRef()
{
    static TGruppenService* service = nullptr;
    return service;
}

// Rounded to the nearest whole tenth, ties to even.
float Whole(double Value)
{
    return float(std::nearbyint(Value));
}

// The absolute rectangle of a field in its region's painted frame, by the regions of its document.
TGPRectF AbsRect(const TFeldBasis* Feld, const TBereichService* Regionen)
{
    TGPRectF r{Feld->PosX(), Feld->PosY(), Feld->Width(), Feld->Height()};
    if (Feld->Bereich() && Regionen) {
        const TGPRectF p = Regionen->PaintRect(Feld->Bereich());
        const TGPRectF i = Regionen->InnerRect(Feld->Bereich());
        r.X = Feld->RelToAbsX(Feld->RelXPos(), Feld->PosX(), Feld->Width(), p, i);
        r.Y = Feld->RelToAbsY(Feld->RelYPos(), Feld->PosY(), Feld->Height(), p, i);
    }
    return r;
}

// Old group records nest their members; a damaged one must not nest without end.
thread_local int32_t ReadTiefe = 0;

// Counts one nesting level for as long as the object lives, also when an exception ends the read.
class TReadTiefe
{
public:
    TReadTiefe()
    {
        if (++ReadTiefe > TFeldGruppe::MaxTiefe) {
            // A constructor that throws gets no destructor call, so the step is taken back here.
            --ReadTiefe;
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
        }
    }
    ~TReadTiefe() { --ReadTiefe; }
    TReadTiefe(const TReadTiefe&) = delete;
    TReadTiefe& operator=(const TReadTiefe&) = delete;
};

} // namespace

void SetGruppenService(TGruppenService* Service)
{
    ServiceRef() = Service;
}

TGruppenService* GruppenService()
{
    return ServiceRef();
}

// ---------------------------------------------------------------- construction

TFeldGruppe::TFeldGruppe() : TFeldBasis()
{
    SetFeldType(ftGruppe);
}

TFeldGruppe::TFeldGruppe(CloneTag Tag, const TFeldGruppe* Source) : TFeldBasis(Tag, Source) {}

TFeldGruppe::TFeldGruppe(const TFeldGruppe* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    TFelderService* felder = FelderSvc();
    if (!felder)
        return;
    for (TFeldBasis* member : Source->FFelder) {
        TFeldBasis* copy = felder->CopyFeld(member, OffsetX, OffsetY);
        if (!copy)
            continue;
        felder->Add(copy);
        copy->SetGruppe(this);
        FFelder.Add(copy);
    }
}

TFeldGruppe::~TFeldGruppe() = default;

TFeldGruppe* TFeldGruppe::Create(const TList<TFeldBasis>& Gruppe)
{
    if (Gruppe.Count() == 0)
        return nullptr;
    // The first field decides layer, region and preview. Selected fields of another region or
    // layer are left out of the group.
    TFeldBasis* first = Gruppe.Items(0);
    TLayer* layer = first ? first->Layer() : nullptr;
    if (!first || !TLayer::Alive(layer))
        return nullptr;
    TLayoutBereich* bereich = first->Bereich();
    const auto joins = [&](const TFeldBasis* Feld) {
        return Feld->Bereich() == bereich && Gruppe.IndexOf(Feld) >= 0;
    };
    if (std::none_of(layer->Felder().begin(), layer->Felder().end(), joins))
        return nullptr;

    auto* gruppe = new TFeldGruppe();
    gruppe->FBereich = bereich;
    gruppe->FPreview = first->Preview();
    gruppe->FLayer = layer;
    gruppe->FIstNeu = false;
    // The regions of the layer's document, current or not.
    const TBereichService* regionen = layer->Services().Bereiche;
    const TGPRectF start = AbsRect(first, regionen);
    float left = start.X, top = start.Y;
    float right = start.X + start.Width, bottom = start.Y + start.Height;
    layer->AddFeld(gruppe, first);
    // The undo step is taken while the members still stand in the layer at their old places; the
    // loop below changes both.
    if (TGruppenService* service = GruppenService())
        service->AddUndoGrouped(gruppe, Gruppe);

    TGPRectF paint;
    if (bereich && regionen)
        paint = regionen->PaintRect(bereich);
    // The index moves on only past fields that stay. DelFeld takes the entry out, so the next one
    // slides to the same index.
    for (int32_t i = 0; i < layer->Count();) {
        TFeldBasis* feld = layer->GetFeld(i);
        if (feld == gruppe || !joins(feld)) {
            ++i;
            continue;
        }
        const TGPRectF r = AbsRect(feld, regionen);
        left = std::min(left, r.X);
        top = std::min(top, r.Y);
        right = std::max(right, r.X + r.Width);
        bottom = std::max(bottom, r.Y + r.Height);
        feld->SetAutoWidth(false);
        feld->SetAutoHeight(false);
        if (auto* inner = dynamic_cast<TFeldGruppe*>(feld)) {
            // The place stays: the inner group's own members keep theirs.
            inner->FRelXPos = rxpAbsolut;
            inner->FRelYPos = rypAbsolut;
            // A group's SetPosX would shift its members as well, so the fields are written
            // directly. The place is relative to the painted region: a left edge at 70 in a region
            // painted from 20 gives 50.
            inner->FPosX = r.X - paint.X;
            inner->FPosY = r.Y - paint.Y;
        } else {
            feld->SetRelXPos(rxpAbsolut);
            feld->SetRelYPos(rypAbsolut);
            feld->SetPosX(r.X - paint.X);
            feld->SetPosY(r.Y - paint.Y);
        }
        feld->UpdateRect();
        feld->SetInspektorNode(nullptr);
        layer->DelFeld(feld);
        // Members share the group's layer without standing in its list.
        feld->SetLayer(layer);
        feld->SetGruppe(gruppe);
        gruppe->FFelder.Add(feld);
    }
    // The frame is the union of the members' rectangles: spans of 10 to 60 and 40 to 100 give a
    // left of 10 and a width of 90. It is written directly, because the setters would now move and
    // scale members that already stand right.
    gruppe->FPosX = left - paint.X;
    gruppe->FPosY = top - paint.Y;
    gruppe->FWidth = right - left;
    gruppe->FHeight = bottom - top;
    gruppe->UpdateRect();
    gruppe->UpdateInspektorNode();
    if (TGruppenService* service = GruppenService())
        service->FillInspektorTree();
    gruppe->FChanging = false;
    return gruppe;
}

// ---------------------------------------------------------------- members

TFeldBasis* TFeldGruppe::GetFeld(int32_t Index) const
{
    return Index >= 0 && Index < FFelder.Count() ? FFelder.Items(Index) : nullptr;
}

void TFeldGruppe::AddFeld(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    // An attached member knows its group, or a later resize would misplace it.
    Feld->SetGruppe(this);
    FFelder.Add(Feld);
}

void TFeldGruppe::ClearFelder()
{
    FFelder.Clear();
}

TFeldBasis* TFeldGruppe::MoveObjects(TEditService* Edit)
{
    // The current layer takes the members, or the group's own one when there is none; with neither
    // the group stays whole.
    TPageService* pages = DesignServices().Pages;
    TLayer* target = pages ? pages->GetAktLayer() : nullptr;
    const bool ownLayer = TLayer::Alive(FLayer);
    if (!target && ownLayer)
        target = FLayer;
    if (!target)
        return nullptr;
    // The members go in at the group's index, or at the end when its layer does not list it. A
    // group at 3 with two members puts them at 3 and 4; the group itself is not removed here.
    int32_t p = ownLayer ? FLayer->IndexOf(this) : -1;
    if (p < 0)
        p = target->Count();
    const std::vector<TFeldBasis*> members(FFelder.begin(), FFelder.end());
    FFelder.Clear();
    for (size_t i = 0; i < members.size(); ++i) {
        TFeldBasis* member = members[i];
        member->SetGruppe(nullptr);
        target->InsertFeld(member, p + int32_t(i));
        if (Edit)
            Edit->AddSelBuffer(member, false);
    }
    return members.empty() ? nullptr : members.front();
}

// The group's left edge in the coordinates its members use. FPosX cannot serve when the group
// counts from the frame's right or middle, so the region's left is taken off the absolute place: a
// group at 120 in a region starting at 100 gives 20. Without a region or its service FPosX has to
// do.
float TFeldGruppe::MemberX() const
{
    if (!FBereich || !Bereiche())
        return FPosX;
    return AbsPosX() - Bereiche()->BereichRect(FBereich).X;
}

float TFeldGruppe::MemberY() const
{
    if (!FBereich || !Bereiche())
        return FPosY;
    return AbsPosY() - Bereiche()->BereichRect(FBereich).Y;
}

void TFeldGruppe::MoveMembersSince(float X, float Y)
{
    // X and Y must have been noted before the change. With 30 noted and 45 now, each member moves
    // by 15; a difference of 0 leaves its coordinate alone.
    const float dx = MemberX() - X;
    const float dy = MemberY() - Y;
    for (TFeldBasis* member : FFelder) {
        if (dx != 0)
            member->SetPosX(member->PosX() + dx);
        if (dy != 0)
            member->SetPosY(member->PosY() + dy);
    }
}

// ---------------------------------------------------------------- names and queries

QString TFeldGruppe::FeldName() const
{
    return QStringLiteral("Gruppe (%1 Objekte)").arg(FFelder.Count());
}

QString TFeldGruppe::GetText(int32_t /*AufnNr*/, bool /*Edit*/) const
{
    return FeldName();
}

int32_t TFeldGruppe::AnzFelder(bool SubFelder) const
{
    if (!SubFelder)
        return FFelder.Count();
    int32_t anzahl = 0;
    for (const TFeldBasis* member : FFelder)
        anzahl += member->AnzFelder(true);
    return anzahl;
}

bool TFeldGruppe::IsSpecial() const
{
    return std::any_of(FFelder.begin(), FFelder.end(), [](const TFeldBasis* f) { return f->IsSpecial(); });
}

bool TFeldGruppe::UseDatenquelle() const
{
    return std::any_of(FFelder.begin(), FFelder.end(),
                       [](const TFeldBasis* f) { return f->UseDatenquelle(); });
}

bool TFeldGruppe::UseOLEObjects() const
{
    return std::any_of(FFelder.begin(), FFelder.end(),
                       [](const TFeldBasis* f) { return f->UseOLEObjects(); });
}

void TFeldGruppe::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                                float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                                float& BottomS, float& BottomE) const
{
    for (const TFeldBasis* member : FFelder)
        member->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS, RightE,
                              BottomS, BottomE);
}

// ---------------------------------------------------------------- placement

void TFeldGruppe::SetBereich(TLayoutBereich* Value)
{
    if (Value == FBereich)
        return;
    for (TFeldBasis* member : FFelder)
        member->SetBereich(Value);
    TFeldBasis::SetBereich(Value);
}

void TFeldGruppe::SetLayer(TLayer* Value)
{
    if (Value == FLayer)
        return;
    FLayer = Value;
    // While the list frees everything, members may already be gone.
    if (FListFreesMembers)
        return;
    for (TFeldBasis* member : FFelder)
        member->SetLayer(Value);
}

void TFeldGruppe::SetPosX(float Value)
{
    if (Value == FPosX)
        return;
    // Noted before the base setter runs; afterwards the difference would be 0 and the members
    // would stay behind.
    const float x = MemberX(), y = MemberY();
    TFeldBasis::SetPosX(Value);
    MoveMembersSince(x, y);
}

void TFeldGruppe::SetPosY(float Value)
{
    if (Value == FPosY)
        return;
    const float x = MemberX(), y = MemberY();
    TFeldBasis::SetPosY(Value);
    MoveMembersSince(x, y);
}

void TFeldGruppe::SetWidth(float Value)
{
    if (Value == FWidth)
        return;
    // A group without width has no scale for its members.
    const float x = MemberX(), y = MemberY();
    if (FWidth > 0) {
        const double gx = x;
        for (TFeldBasis* member : FFelder) {
            // Scaled about the group's left edge while FWidth still holds the old width: in a
            // group at 10 that grows from 100 to 200, a member at 30 with width 20 goes to 50 with
            // width 40.
            member->SetPosX(float(gx + (member->PosX() - gx) / FWidth * Value));
            member->SetWidth(float(double(member->Width()) / FWidth * Value));
        }
    }
    TFeldBasis::SetWidth(Value);
    // A group placed from the frame's right or middle moves as its width changes.
    MoveMembersSince(x, y);
}

void TFeldGruppe::SetHeight(float Value)
{
    if (Value == FHeight)
        return;
    const float x = MemberX(), y = MemberY();
    if (FHeight > 0) {
        const double gy = y;
        for (TFeldBasis* member : FFelder) {
            member->SetPosY(float(gy + (member->PosY() - gy) / FHeight * Value));
            member->SetHeight(float(double(member->Height()) / FHeight * Value));
        }
    }
    TFeldBasis::SetHeight(Value);
    MoveMembersSince(x, y);
}

// The base decides how far the group goes; the members follow by whatever difference that made.
// The other five alignment moves work the same way.
void TFeldGruppe::MoveLeft(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveLeft(Shift);
    MoveMembersSince(x, y);
}

void TFeldGruppe::MoveHCenter(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveHCenter(Shift);
    MoveMembersSince(x, y);
}

void TFeldGruppe::MoveRight(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveRight(Shift);
    MoveMembersSince(x, y);
}

void TFeldGruppe::MoveTop(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveTop(Shift);
    MoveMembersSince(x, y);
}

void TFeldGruppe::MoveVCenter(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveVCenter(Shift);
    MoveMembersSince(x, y);
}

void TFeldGruppe::MoveBottom(TShiftState Shift)
{
    const float x = MemberX(), y = MemberY();
    TFeldBasis::MoveBottom(Shift);
    MoveMembersSince(x, y);
}

// ---------------------------------------------------------------- interactive changes

void TFeldGruppe::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    if (DeltaX == 0 && DeltaY == 0)
        return;
    TFeldBasis::ChangePos(DeltaX, DeltaY, CanFlip);
    // Members take the same delta themselves, so MoveMembersSince must not run for it as well.
    for (TFeldBasis* member : FFelder)
        member->ChangePos(DeltaX, DeltaY, CanFlip);
}

void TFeldGruppe::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    if (dx == 0 && dy == 0)
        return;
    // Only the first step of a change notes the starting frame, and it has to do so before the
    // base call alters it. RescaleMember measures against these values until EndChanging sets the
    // sizes back to 0.
    if (!FChanging) {
        FOldPosX = MemberX();
        FOldPosY = MemberY();
        FOldWidth = FWidth;
        FOldHeight = FHeight;
    }
    const TGPRectF old = FWinRect;
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    const TGPRectF now = FWinRect;
    for (TFeldBasis* member : FFelder) {
        const TGPRectF r = member->WinRect();
        float x = r.X, y = r.Y, w = r.Width, h = r.Height;
        if (old.Width > 0) {
            // Each step maps the member from the previous window rectangle to the new one: with
            // the group's left at 100 and its width going from 200 to 300, a member at 150 with
            // width 40 goes to 175 with width 60. A side without extent leaves the member's values
            // as they are.
            x = now.X + (r.X - old.X) / old.Width * now.Width;
            w = now.Width / old.Width * r.Width;
        }
        if (old.Height > 0) {
            y = now.Y + (r.Y - old.Y) / old.Height * now.Height;
            h = now.Height / old.Height * r.Height;
        }
        member->ChangeWinRect(x, y, w, h);
    }
}

void TFeldGruppe::RescaleMember(TFeldBasis* Feld) const
{
    // Scales from the noted starting frame to the present one and rounds to whole units. If the
    // group stays at 100 and goes from 200 to 250 wide, a member at 151 with width 41 gets 164
    // (from 163.75) and width 51 (from 51.25). A noted size of 0 means no scaling in that
    // direction.
    if (FOldWidth > 0) {
        Feld->SetWidth(Whole(double(Feld->Width()) / FOldWidth * FWidth));
        Feld->SetPosX(Whole(MemberX() + (double(Feld->PosX()) - FOldPosX) / FOldWidth * FWidth));
    }
    if (FOldHeight > 0) {
        Feld->SetHeight(Whole(double(Feld->Height()) / FOldHeight * FHeight));
        Feld->SetPosY(Whole(MemberY() + (double(Feld->PosY()) - FOldPosY) / FOldHeight * FHeight));
    }
}

void TFeldGruppe::EndChanging(bool DoOffset)
{
    // Read before the base call, which ends the change and may reset these flags.
    const bool sized = FChanging && FSizeChanged;
    const float x = MemberX(), y = MemberY();
    TFeldBasis::EndChanging(DoOffset);
    if (sized) {
        for (TFeldBasis* member : FFelder)
            RescaleMember(member);
    } else {
        // The region may have pushed the group back inside; the members go along.
        MoveMembersSince(x, y);
    }
    FOldWidth = 0;
    FOldHeight = 0;
}

// ---------------------------------------------------------------- painting and bitmaps

void TFeldGruppe::CreateMoveBitmap(TMyGraphics* Graphics, bool LineMoving)
{
    for (TFeldBasis* member : FFelder)
        member->CreateMoveBitmap(Graphics, LineMoving);
}

void TFeldGruppe::FreeMoveBitmap()
{
    TFeldBasis::FreeMoveBitmap();
    for (TFeldBasis* member : FFelder)
        member->FreeMoveBitmap();
}

void TFeldGruppe::FreeShowBitmap()
{
    TFeldBasis::FreeShowBitmap();
    for (TFeldBasis* member : FFelder)
        member->FreeShowBitmap();
}

void TFeldGruppe::PaintMoveBitmap(TMyGraphics* Graphics, float Zoom)
{
    for (TFeldBasis* member : FFelder)
        member->PaintMoveBitmap(Graphics, Zoom);
}

void TFeldGruppe::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    TFeldBasis::DrawFocusRect(Canvas, Scaling);
    for (TFeldBasis* member : FFelder)
        member->DrawFocusRect(Canvas, Scaling);
}

void TFeldGruppe::Paint(TMyGraphics* Graphics)
{
    for (TFeldBasis* member : FFelder)
        member->Paint(Graphics);
    UpdateRect();
}

void TFeldGruppe::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    // Moves the origin from the centre of the group's turned bounds to their top left; each member
    // then goes on to its own centre. With the group at 10 and 100 wide, and a member at 30 and 20
    // wide, that is -50 + 20 + 10, or 20 left of the group's centre.
    Graphics->TranslateTransform(-FRotBounds.Width / 2, -FRotBounds.Height / 2);
    const bool resizing = FOldWidth > 0 || FOldHeight > 0;
    for (TFeldBasis* member : FFelder) {
        TGPStateGuard guard(Graphics);
        const float x = member->PosX(), y = member->PosY();
        const float w = member->Width(), h = member->Height();
        // While a resize runs, the member is scaled only for this painting and gets its values
        // back below; EndChanging must find the starting values, or it would scale twice.
        if (resizing)
            RescaleMember(member);
        UpdateRect();
        const TGPRectF& mb = member->RotBounds();
        Graphics->TranslateTransform(mb.X - FRotBounds.X + mb.Width / 2, mb.Y - FRotBounds.Y + mb.Height / 2);
        member->PrepareLocalRect();
        member->PaintOnBitmap(Graphics);
        member->SetWidth(w);
        member->SetHeight(h);
        member->SetPosX(x);
        member->SetPosY(y);
    }
}

void TFeldGruppe::GetUsedFonts(void* Canvas)
{
    for (TFeldBasis* member : FFelder)
        member->GetUsedFonts(Canvas);
}

void TFeldGruppe::ResetPaths()
{
    for (TFeldBasis* member : FFelder)
        member->ResetPaths();
}

void TFeldGruppe::ResetTextChars()
{
    for (TFeldBasis* member : FFelder)
        member->ResetTextChars();
}

void TFeldGruppe::UpdateSDInfos()
{
    for (TFeldBasis* member : FFelder)
        member->UpdateSDInfos();
}

// ---------------------------------------------------------------- deleting

void TFeldGruppe::BeforeDelete()
{
    TFelderService* felder = FelderSvc();
    // When the list itself frees everything, the pointers may be dead and are not touched.
    // Otherwise a copy is walked, so that a change of FFelder during Delete cannot upset the loop.
    if (!FListFreesMembers && felder) {
        const std::vector<TFeldBasis*> members(FFelder.begin(), FFelder.end());
        for (TFeldBasis* member : members)
            felder->Delete(member);
    }
    FFelder.Clear();
}

// ---------------------------------------------------------------- record

void TFeldGruppe::_Write(TWriter* Writer)
{
    if (FFeldType == ftGruppe) {
        Writer->WriteBoolean(true);
        Writer->WriteInteger(kGruppeTag);
    }
    TFeldBasis::_Write(Writer);
    // Members 7 and 9 are stored as true, 7, true, 9, false; the closing false ends the loop in
    // _Read. Their own records are not part of this one.
    for (const TFeldBasis* member : FFelder) {
        Writer->WriteBoolean(true);
        Writer->WriteInteger(member->ID());
    }
    Writer->WriteBoolean(false);
}

void TFeldGruppe::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    FFelder.Clear();
    FFelderIDs.clear();
    const int32_t fv = Reader->FileVersion();
    // Only IDs are kept for now, as a member may not have been read yet; UpdateGruppenFelder looks
    // them up later.
    if (fv >= 28) {
        while (Reader->ReadBoolean())
            FFelderIDs.push_back(Reader->ReadInteger());
        return;
    }
    // Older records hold their members inline; the members join the field list.
    TReadTiefe tiefe;
    TQorFelder* felder = GetFelder();
    const int32_t count = Reader->ReadInteger();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t tag = Reader->ReadInteger();
        if (!felder)
            throw EReadError(QStringLiteral("Unbekannter Feldtyp!"));
        // Held by the unique_ptr until the field list takes over, so a read error below frees the
        // unfinished member.
        std::unique_ptr<TFeldBasis> member = felder->CreateFeld(tag);
        member->_Read(Reader);
        if (fv <= 16)
            if (auto* grafik = dynamic_cast<TFeldGrafik*>(member.get()))
                grafik->_ReadGrafik(Reader);
        if (auto* objekt = dynamic_cast<TFeldObjekt*>(member.get()))
            objekt->_ReadObject(Reader);
        // The owner itself is passed, so the conversion can put another field in its place; the
        // code after it uses member afresh.
        if (fv <= 19 && member->FeldType() == ftText)
            felder->ConvertMengenText(member);
        // A member lies in its group's region, so both leave a page together.
        if (member->Bereich() != FBereich)
            member->SetBereich(FBereich);
        member->SetGruppe(this);
        FFelder.Add(member.get());
        felder->Add(member.release());
    }
}

int32_t TFeldGruppe::Ancestors() const
{
    int32_t n = 0;
    for (const TFeldBasis* g = FGruppe; g; g = g->Gruppe())
        ++n;
    return n;
}

// A plain field gives 0, a group of plain fields 1, and a group holding that one 2.
int32_t TFeldGruppe::Depth(const TFeldBasis* Feld)
{
    const auto* gruppe = dynamic_cast<const TFeldGruppe*>(Feld);
    if (!gruppe)
        return 0;
    int32_t below = 0;
    for (const TFeldBasis* member : gruppe->FFelder)
        below = std::max(below, Depth(member));
    return below + 1;
}

bool TFeldGruppe::CanTakeMember(const TFeldBasis* Feld) const
{
    // One group per field, none standing in a layer as well, and no group inside itself.
    if (!Feld || Feld == this || Feld->Gruppe() || FFelder.IndexOf(Feld) >= 0)
        return false;
    const TLayer* layer = Feld->Layer();
    if (TLayer::Alive(layer) && layer->IndexOf(Feld) >= 0)
        return false;
    for (const TFeldBasis* g = FGruppe; g; g = g->Gruppe())
        if (g == Feld)
            return false;
    // The levels above, this group and those inside Feld must fit together: two groups above and a
    // Feld of depth 1 make 2 + 1 + 1 = 4.
    return Ancestors() + 1 + Depth(Feld) <= MaxTiefe;
}

void TFeldGruppe::UpdateGruppenFelder()
{
    TFelderService* felder = FelderSvc();
    // The IDs are taken out first, so a second call finds none and adds nothing. Without the field
    // service they are dropped.
    const std::vector<int32_t> ids = std::move(FFelderIDs);
    FFelderIDs.clear();
    if (!felder)
        return;
    for (int32_t id : ids) {
        TFeldBasis* feld = felder->Find(id);
        // Refuses an ID that finds no field, and also one listed twice, since the first pass has
        // already made the field a member.
        if (!CanTakeMember(feld))
            continue;
        if (feld->Bereich() != FBereich)
            feld->SetBereich(FBereich);
        feld->SetGruppe(this);
        FFelder.Add(feld);
    }
}

bool TFeldGruppe::PrintsAlike() const
{
    // all_of is true for an empty list, so the count is tested to make an empty group answer
    // false.
    return FFelder.Count() > 0 && std::all_of(FFelder.begin(), FFelder.end(), [](const TFeldBasis* f) { return f->PrintsAlike(); });
}
