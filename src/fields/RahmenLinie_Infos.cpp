/*
 * Builds a frame from a form and a list of lines, and uses both to load, measure, clip and draw
 * it. Lines run from the outside in: each takes its Breite off the rectangle, and the next
 * continues in what is left. Rectangular frames let the lines build their own paths, while other
 * forms go through FForm, which also shrinks the inner rectangle to suit the shape. The form,
 * outer and inner paths are cached for the rectangle given when they were built, so a caller whose
 * rectangle, form or lines have changed must have them rebuilt, for example by passing Clear.
 */
#include "fields/RahmenLinie.h"

#include "foundation/Filer.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

namespace {

// Turns a missing frame into a null form, so the methods that compare two frames can pass their
// optional argument straight on to FForm.
const TRahmenForm* FormOf(const TRahmenInfos* Frame)
{
    return Frame ? Frame->Form() : nullptr;
}

// A side's bulge of a pillow or cylinder when it bulges outwards, else 0.
float Ausbuchtung(const TRahmenForm& Form, float Value)
{
    const bool bulge = Form.Form() == ftKissen || Form.Form() == ftZylinder;
    return bulge && Value > 0 ? Value : 0;
}

} // namespace

// ---------------------------------------------------------------- construction

TRahmenInfos::TRahmenInfos(TFormTyp Form)
    : FForm(std::make_unique<TRahmenForm>(this, Form)),
      FLinien(std::make_unique<TObjPool<TRLinienInfo>>(true, false))
{}

TRahmenInfos::TRahmenInfos(TFormTyp Form, ARGB Farbe, float Dicke) : TRahmenInfos(Form)
{
    Add(Farbe, Dicke, 0.0f);
}

TRahmenInfos::TRahmenInfos(ARGB Farbe, float Dicke, float Abstand) : TRahmenInfos(ftRechteck)
{
    Add(Farbe, Dicke, Abstand);
}

TRahmenInfos::TRahmenInfos(TFormTyp Form, ARGB Farbe, float Dicke, float Abstand, float Oben, float Rechts,
                           float Unten, float Links)
    : TRahmenInfos(Form)
{
    Add(Farbe, Dicke, Abstand);
    TBuchtungenInfos& b = FForm->Buchtungen();
    b.SetBuchtungO(Oben);
    b.SetBuchtungR(Rechts);
    b.SetBuchtungU(Unten);
    b.SetBuchtungL(Links);
}

TRahmenInfos::TRahmenInfos(TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand, float Delta)
    : TRahmenInfos(ftRechteck)
{
    Add(Typ, Farbe, Dicke, Abstand, Delta);
}

TRahmenInfos::TRahmenInfos(TReader& Reader)
    : FLinien(std::make_unique<TObjPool<TRLinienInfo>>(true, false))
{
    // The form takes its data from the stream before Read continues with the frame's own fields.
    // Read also dereferences FForm for older files, so the form has to exist by then.
    FForm = std::make_unique<TRahmenForm>(this, Reader);
    Read(Reader);
}

// A null Source gives a rectangular frame without lines.
TRahmenInfos::TRahmenInfos(const TRahmenInfos* Source) : TRahmenInfos(ftRechteck)
{
    if (Source)
        Copy(*Source);
}

TRahmenInfos::~TRahmenInfos()
{
    // the lines refer back to this frame
    FLinien.reset();
}

// ---------------------------------------------------------------- record

void TRahmenInfos::Read(TReader& Reader)
{
    // Files below version 33 start with both switches on. They are set ahead of ReadFields, so a
    // value that it assigns to either one wins.
    if (Reader.FileVersion() < 33) {
        FLinienAnz = true;
        FForm->SetAlt6EckForm(true);
    }
    ReadFields(*this, Reader, Reader.FileVersion());
    FLinien->Clear();
    // The count comes first and the lines follow from the outermost inwards, just as Write puts
    // them out.
    const int32_t n = Reader.ReadInteger();
    for (int32_t i = 0; i < n; ++i)
        FLinien->Add(new TRLinienInfo(this, Reader));
    VoidPaths();
}

void TRahmenInfos::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
    Writer.WriteInteger(Count());
    for (int32_t i = 0; i < Count(); ++i)
        FLinien->Items(i)->Write(Writer);
}

// ---------------------------------------------------------------- lines

int32_t TRahmenInfos::Add(TRLinienInfo* Linie)
{
    // Adding, inserting, moving or deleting a line leaves the cached paths alone. A path built
    // earlier stays in use until a caller has it rebuilt.
    return FLinien->Add(Linie);
}

int32_t TRahmenInfos::Add(ARGB Farbe, float Dicke, float Abstand)
{
    return Add(new TRLinienInfo(this, Farbe, Dicke, Abstand));
}

int32_t TRahmenInfos::Add(TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand, float Delta)
{
    return Add(new TRLinienInfo(this, Typ, Farbe, Dicke, Abstand, Delta));
}

void TRahmenInfos::Insert(int32_t Idx, TRLinienInfo* Linie)
{
    FLinien->Insert(Idx, Linie);
}

void TRahmenInfos::MoveLinie(int32_t FromIdx, int32_t ToIdx)
{
    FLinien->Move(FromIdx, ToIdx);
}

// Idx is adjusted for the caller: it stays put and so points at the following line, or drops to
// the last one. Deleting index 2 of three lines leaves Idx at 1, and deleting the sole line leaves
// -1.
void TRahmenInfos::Delete(int32_t& Idx)
{
    FLinien->Delete(Idx);
    if (Idx < 0 || Idx >= Count())
        Idx = Count() - 1;
}

int32_t TRahmenInfos::Count() const
{
    return FLinien->Count();
}

TRLinienInfo* TRahmenInfos::First() const
{
    return Count() > 0 ? FLinien->Items(0) : nullptr;
}

TRLinienInfo* TRahmenInfos::Last() const
{
    return Count() > 0 ? FLinien->Items(Count() - 1) : nullptr;
}

TRLinienInfo* TRahmenInfos::GetLinie(int32_t Idx) const
{
    return FLinien->Items(Idx);
}

void TRahmenInfos::Copy(const TRahmenInfos& Source)
{
    // Copying a frame onto itself has to stop here, because the Clear below would empty the very
    // list that is to be copied.
    if (&Source == this)
        return;
    AssignFields(*this, Source);
    FLinien->Clear();
    for (int32_t i = 0; i < Source.Count(); ++i) {
        // Each line is created anew with this frame as its parent, and the colour and sizes given
        // here are just starting values that Copy replaces. Taking over the source's pointers
        // would leave the lines tied to the other frame.
        auto* linie = new TRLinienInfo(this, 0xFF000000u, 0, 0);
        linie->Copy(*Source.GetLinie(i));
        FLinien->Add(linie);
    }
    VoidPaths();
}

// ---------------------------------------------------------------- measures

float TRahmenInfos::Breite() const
{
    // With lines switched off the frame has no thickness, even if the list holds lines.
    if (!FLinienAnz)
        return 0;
    float b = 0;
    for (int32_t i = 0; i < Count(); ++i)
        b += FLinien->Items(i)->Breite();
    return b;
}

float TRahmenInfos::AusbuchtungO() const
{
    return Ausbuchtung(*FForm, FForm->Buchtungen().BuchtungO());
}

float TRahmenInfos::AusbuchtungR() const
{
    return Ausbuchtung(*FForm, FForm->Buchtungen().BuchtungR());
}

float TRahmenInfos::AusbuchtungU() const
{
    return Ausbuchtung(*FForm, FForm->Buchtungen().BuchtungU());
}

float TRahmenInfos::AusbuchtungL() const
{
    return Ausbuchtung(*FForm, FForm->Buchtungen().BuchtungL());
}

void TRahmenInfos::AdjustWidth(TGPRectF& InnerRect) const
{
    if (FForm->Form() != ftRoundRect && FForm->Form() != ftAchteck)
        return;
    const TRundungenInfos& r = FForm->Rundungen();
    // A quarter of the rounding size is given up at each lower corner that is in use. With a size
    // of 20, q is 5: EckeUL moves the left edge by 5 and takes 5 off the width, and EckeUR takes
    // off another 5.
    const float q = (r.RundungG() ? r.RundungA() : r.RundungH()) / 4;
    if (r.EckeUL()) {
        InnerRect.X += q;
        InnerRect.Width -= q;
    }
    if (r.EckeUR())
        InnerRect.Width -= q;
}

TGPRectF TRahmenInfos::GetOuterRect(const TGPRectF& OutRect) const
{
    if (FLinienAnz && First())
        return First()->DeflateRect(OutRect);
    return OutRect;
}

TGPRectF TRahmenInfos::GetInnerRect(const TGPRectF& OutRect, bool WithLines) const
{
    return GetInnerRect(OutRect, nullptr, WithLines);
}

TGPRectF TRahmenInfos::GetInnerRect(const TGPRectF& OutRect, const TRahmenInfos* InnerFrame,
                                    bool WithLines) const
{
    float a = 0;
    // The inset stops short of the full thickness by the last line's Abstand less half its Dicke.
    // With a Breite() of 10, an Abstand of 4 and a Dicke of 2, a is 10 - (4 - 1) = 7. DrawLinien
    // makes the same correction for GetFillRect.
    if (FLinienAnz && WithLines && Last())
        a = Breite() - (Last()->Abstand() - Last()->Dicke() / 2);
    TGPRectF r = DeflateRectF(OutRect, a, a);
    if (!IsRechteck())
        r = FForm->DeflateRect(r, FormOf(InnerFrame));
    return r;
}

// ---------------------------------------------------------------- paths

void TRahmenInfos::BuildLineless(const TGPRectF& R, TGPGraphicsPath* Path) const
{
    if (IsRechteck())
        Path->AddRectangle(R);
    else
        FForm->CreateFormPath(Path, R, R);
}

void TRahmenInfos::BuildFormPath(const TGPRectF& R)
{
    FFormPath.reset();
    TGPGraphicsPath* path = GetFormPath();
    const TRLinienInfo* f = First();
    if (!f)
        BuildLineless(R, path);
    else if (!IsRechteck())
        FForm->CreateFormPath(path, R, f->DeflateRect(R));
    else
        f->CreateFramePath(path, f->DeflateRect(R), f->Delta());
    // The outer path gets a clone because both members own their path; sharing one object would
    // delete it twice.
    FOuterPath.reset(path->Clone());
}

TGPGraphicsPath* TRahmenInfos::GetOuterPath(const TGPRectF& OutRect, bool Clear)
{
    if (Clear)
        FOuterPath.reset();
    // A cached path is returned whatever OutRect says, so OutRect matters just when the path is
    // missing or Clear is set.
    if (!FOuterPath) {
        TGPGraphicsPath* path = TFormBasis::GetOuterPath();
        const TRLinienInfo* f = First();
        if (!f)
            BuildLineless(OutRect, path);
        else if (!IsRechteck())
            FForm->CreateFormPath(path, OutRect, f->DeflateRect(OutRect));
        else
            f->CreateClippingPath(path, OutRect);
    }
    return FOuterPath.get();
}

TGPGraphicsPath* TRahmenInfos::GetOuterPath(const TGPRectF& OutRect, TGPRectF& OuterRect, bool Clear)
{
    // Despite its name, OuterRect receives the rectangle inside all the lines. It is worked out on
    // each call, even when the path comes from the cache.
    OuterRect = FLinienAnz ? DeflateRectF(OutRect, Breite(), Breite()) : OutRect;
    return GetOuterPath(OutRect, Clear);
}

TGPGraphicsPath* TRahmenInfos::GetInnerPath(const TGPRectF& OutRect, bool Clear)
{
    TGPRectF unused;
    return GetInnerPath(OutRect, unused, Clear);
}

TGPGraphicsPath* TRahmenInfos::GetInnerPath(const TGPRectF& OutRect, TGPRectF& InnerRect, bool Clear)
{
    if (Clear)
        FInnerPath.reset();
    // InnerRect is written when the path is built; on this early return it keeps the value the
    // caller put in.
    if (FInnerPath)
        return FInnerPath.get();
    // With one line at most, or with lines switched off, there is no separate inner contour, so
    // the outer path is cloned and the whole rectangle reported.
    if (!FLinienAnz || Count() <= 1) {
        FInnerPath.reset(GetOuterPath(OutRect, Clear)->Clone());
        InnerRect = OutRect;
        return FInnerPath.get();
    }
    float s = 0;
    // The last line is left out of the sum, so the path follows that line's outer edge. With
    // widths 3, 2 and 4, s is 5, and InnerRect lies a further 4 inside.
    for (int32_t i = 0; i + 1 < Count(); ++i)
        s += FLinien->Items(i)->Breite();
    const TGPRectF r = DeflateRectF(OutRect, s, s);
    const TRLinienInfo* l = Last();
    TGPGraphicsPath* path = TFormBasis::GetInnerPath();
    if (!IsRechteck())
        FForm->CreateFormPath(path, r, l->DeflateRect(r));
    else
        l->CreateClippingPath(path, r);
    InnerRect = DeflateRectF(r, l->Breite(), l->Breite());
    return path;
}

// ---------------------------------------------------------------- drawing

void TRahmenInfos::Clip(TGPGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!FFormPath)
        BuildFormPath(OutRect);
    // Intersecting narrows the clip already set on Graphics, so restoring the earlier clip is up
    // to the caller.
    Graphics->SetClip(FFormPath.get(), CombineModeIntersect);
}

TGPRectF TRahmenInfos::DrawRechteckLinien(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    TGPRectF c = OutRect;
    for (int32_t i = 0; i < Count(); ++i) {
        const TRLinienInfo* linie = FLinien->Items(i);
        if (linie->Typ() == rletKonvexKreis1)
            linie->DrawKonvexKreis1(Graphics, c);
        else
            linie->Draw(Graphics, c);
        linie->DrawEckMarken(Graphics, c);
        // The next line gets the rectangle that this one leaves over, which is why the list order
        // decides what lies outside.
        c = DeflateRectF(c, linie->Breite(), linie->Breite());
    }
    return c;
}

void TRahmenInfos::DrawLinien(TGPGraphics* Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear)
{
    if (Clear)
        FFormPath.reset();
    FOuterRect = OutRect;
    // The form path is built even for a frame without lines, so a later Clip finds it ready.
    if (!FFormPath)
        BuildFormPath(OutRect);
    if (!FLinienAnz || Count() == 0) {
        FInnerRect = OutRect;
        return;
    }
    // Rectangles return here, so GetFillRect has no effect on them.
    if (IsRechteck()) {
        FInnerRect = DrawRechteckLinien(Graphics, OutRect);
        return;
    }
    // The lines of any other form all follow the one form path and share o as their offset;
    // afterwards it is the inset of the inner rectangle.
    float o = 0;
    for (int32_t i = 0; i < Count(); ++i)
        FLinien->Items(i)->DrawPath(Graphics, FFormPath.get(), o);
    if (GetFillRect)
        o -= Last()->Abstand() - Last()->Dicke() / 2;
    FInnerRect = DeflateRectF(OutRect, o, o);
}

void TRahmenInfos::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear)
{
    TGPRectF inner;
    Draw(Graphics, OutRect, inner, GetFillRect, Clear);
}

void TRahmenInfos::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, TGPRectF& InnerRect, bool GetFillRect,
                        bool Clear)
{
    DrawLinien(Graphics, OutRect, GetFillRect, Clear);
    if (!IsRechteck())
        FInnerRect = FForm->DeflateRect(FInnerRect);
    InnerRect = FInnerRect;
}

void TRahmenInfos::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, const TRahmenInfos* InnerFrame,
                        TGPRectF& InnerRect, bool GetFillRect, bool Clear)
{
    DrawLinien(Graphics, OutRect, GetFillRect, Clear);
    // Unlike the overload without InnerFrame, this one leaves FInnerRect at the plain line inset,
    // and just the returned InnerRect is reduced for the form.
    InnerRect = IsRechteck() ? FInnerRect : FForm->DeflateRect(FInnerRect, FormOf(InnerFrame));
}

void TRahmenInfos::Draw(TGPGraphics* Graphics, const TGPGraphicsPath* Path)
{
    if (!Path || !First() || !SharedPen)
        return;
    // Whatever the path, the first line alone sets colour and thickness, and the pen is reset to
    // solid since it is shared with other drawing code.
    SetSharedPen(First()->Farbe(), First()->Dicke(), DashStyleSolid);
    Graphics->DrawPath(SharedPen, Path);
}

// ---------------------------------------------------------------- bulges against other frames

TGPRectF TRahmenInfos::DeflateRect(const TGPRectF& Rect, const TRahmenInfos* InnerFrame) const
{
    return FForm->DeflateRect(Rect, FormOf(InnerFrame));
}

float TRahmenInfos::DeltaO(const TRahmenInfos* InnerFrame) const
{
    return FForm->DeltaO(FormOf(InnerFrame));
}

float TRahmenInfos::DeltaR(const TRahmenInfos* InnerFrame) const
{
    return FForm->DeltaR(FormOf(InnerFrame));
}

float TRahmenInfos::DeltaU(const TRahmenInfos* InnerFrame) const
{
    return FForm->DeltaU(FormOf(InnerFrame));
}

float TRahmenInfos::DeltaL(const TRahmenInfos* InnerFrame) const
{
    return FForm->DeltaL(FormOf(InnerFrame));
}

float TRahmenInfos::GapTop(const TRahmenInfos* Neighbor) const
{
    return FForm->GapTop(FormOf(Neighbor));
}

float TRahmenInfos::GapRight(const TRahmenInfos* Neighbor) const
{
    return FForm->GapRight(FormOf(Neighbor));
}

float TRahmenInfos::GapBottom(const TRahmenInfos* Neighbor) const
{
    return FForm->GapBottom(FormOf(Neighbor));
}

float TRahmenInfos::GapLeft(const TRahmenInfos* Neighbor) const
{
    return FForm->GapLeft(FormOf(Neighbor));
}
