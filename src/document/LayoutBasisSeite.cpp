/*
 * Passes painting, defaults, resource updates and streaming down a tree in which a sheet kind owns
 * its pages and a page owns its regions. Size, print size and inherited font come from the layout
 * through a raw pointer, with 0 or the page's own font as the answer when there is none. The page
 * and sheet records hold no page or region counts, so before reading, the tree must already have
 * the shape it had when written. Lookups return borrowed pointers that die with their owner.
 */
#include "document/LayoutBasisSeite.h"

#include "foundation/Filer.h"
#include "document/DesignState.h"
#include "document/LayoutBasis.h"
#include "fills/Fuellungen.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>

TLayoutBasisSeite::TLayoutBasisSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name)
    : FName(Name), FLayout(Layout), FBlatt(Blatt), FIndex(Index),
      FFuellung(std::make_unique<TFillInfo>(false, frtReadFirst)), FFontInfo(std::make_unique<TFontInfo>())
{
}

// Defaulted here, where TFillInfo and TFontInfo are complete types that the unique_ptr members can
// delete.
TLayoutBasisSeite::~TLayoutBasisSeite() = default;

float TLayoutBasisSeite::Breite() const { return FLayout ? FLayout->FBreite : 0; }
float TLayoutBasisSeite::Hoehe() const { return FLayout ? FLayout->FHoehe : 0; }

const TFontInfo* TLayoutBasisSeite::CurrentFontInfo() const
{
    if (FUseParentFont && FLayout)
        return FLayout->FontInfo();
    return FFontInfo.get();
}

const TFontInfo* TLayoutBasisSeite::ParentFontInfo() const
{
    return FLayout ? FLayout->FontInfo() : FFontInfo.get();
}

void TLayoutBasisSeite::SetFontInfo(const TFontInfo& Value) { FFontInfo->Assign(Value); }

// The 0 given without a sheet kind is also a valid kind, so it does not prove that the page stands
// alone.
TBlattArt TLayoutBasisSeite::BlattArt() const { return FBlatt ? FBlatt->BlattArt() : 0; }

void TLayoutBasisSeite::SetDefaultValues()
{
    FFuellung->Reset(bfVertM, ARGB(0xFF00FFFF), ARGB(0xFF0000FF), false);
    // While this is set and a layout exists, the Arial 10 set below stays hidden behind the
    // layout's font in CurrentFontInfo.
    FUseParentFont = true;
    FFontInfo->SetDefault();
    FFontInfo->SetName(QStringLiteral("Arial"));
    FFontInfo->SetColor(ARGB(0xFF000000));
    FFontInfo->SetSize(10);
    FFontInfo->SetStyle(TFontStyles());
    for (auto& Bereich : FBereiche)
        Bereich->SetDefaultValues();
}

// FAnschnSeiten, FSeitenID and the four FBeschnitt values are not carried over either.
void TLayoutBasisSeite::Assign(const TLayoutBasisSeite& Source)
{
    FFuellung->Copy(Source.FFuellung.get());
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
    FFullRect = Source.FFullRect;
    FFillRect = Source.FFillRect;
}

void TLayoutBasisSeite::ChangeSize(float Breite, float Hoehe) { FFillRect = TGPRectF{0, 0, Breite, Hoehe}; }

void TLayoutBasisSeite::AddBereich(std::unique_ptr<TLayoutBereich> Bereich)
{
    if (!Bereich)
        return;
    // Finds the first region of a higher type. With types 1, 2, 2, 4, a new 2 goes to index 3,
    // behind its equals, and the 4 moves to index 4.
    auto Pos = std::upper_bound(FBereiche.begin(), FBereiche.end(), Bereich->BereichTyp(),
                                [](TBereichTyp Typ, const auto& B) { return Typ < B->BereichTyp(); });
    FBereiche.insert(Pos, std::move(Bereich));
}

void TLayoutBasisSeite::DelBereich(int32_t Bereich)
{
    if (Bereich >= 0 && Bereich < AnzahlBereiche())
        FBereiche.erase(FBereiche.begin() + Bereich);
}

TLayoutBereich* TLayoutBasisSeite::Bereiche(int32_t Bereich) const
{
    if (Bereich >= 0 && Bereich < AnzahlBereiche())
        return FBereiche[size_t(Bereich)].get();
    return nullptr;
}

void TLayoutBasisSeite::SetBereiche(int32_t Bereich, std::unique_ptr<TLayoutBereich> Value)
{
    // The old region is destroyed and the new one takes its slot without sorting, so its type must
    // fit between its neighbours or the binary search in AddBereich no longer holds. A rejected
    // Value is destroyed on return.
    if (Value && Bereich >= 0 && Bereich < AnzahlBereiche())
        FBereiche[size_t(Bereich)] = std::move(Value);
}

TLayoutBereich* TLayoutBasisSeite::GetBereich(float X, float Y) const
{
    for (const auto& Bereich : FBereiche)
        if (Bereich->PtIsInBereichRect(TGPPointF{X, Y}))
            return Bereich.get();
    // Null only when the page has no regions; otherwise a result does not prove that the point
    // lies inside it.
    return Bereiche(0);
}

void TLayoutBasisSeite::FillBereiche(TStrings* Strings) const
{
    Strings->Clear();
    // The list receives raw pointers, so it must be filled again after a region is deleted or
    // replaced.
    for (const auto& Bereich : FBereiche)
        Strings->AddObject(Bereich->FName, Bereich.get());
}

float TLayoutBasisSeite::DruckBreite() const { return FLayout ? FLayout->DruckBreite() : 0; }
float TLayoutBasisSeite::DruckHoehe() const { return FLayout ? FLayout->DruckHoehe() : 0; }

void TLayoutBasisSeite::SubAnschnittRect(TGPRectF& Rect, TAnschnSeiten Seiten, bool Gedreht) const
{
    if (FLayout)
        FLayout->SubAnschnittRect(Rect, Seiten, Gedreht);
}

void TLayoutBasisSeite::PaintHintergrund(TMyGraphics* Graphics)
{
    if (Graphics->PaintContext().DraftView)
        return;
    // The page fill comes first because the regions paint their own backgrounds over it.
    FFuellung->Fill(Graphics, FFillRect);
    for (auto& Bereich : FBereiche)
        Bereich->PaintHintergrund(Graphics);
}

void TLayoutBasisSeite::PaintHintergrund(TMyGraphics* Graphics, const TGPRectF& FillRect)
{
    // Unlike the other two overloads, this one fills in draft view too.
    FFuellung->Fill(Graphics, FillRect);
}

void TLayoutBasisSeite::PaintHintergrund(TMyGraphics* Graphics, const TLayoutBereich* Bereich)
{
    if (!Bereich || !FFuellung->DoFill() || Graphics->PaintContext().DraftView)
        return;
    // Restores the graphics state on leaving, so the shift and the clip do not affect later
    // drawing.
    TGPStateGuard Guard(Graphics);
    // Moves the region's corner to the origin: with offsets 30 and 20, page point (30, 20) lands
    // on (0, 0). The clip below is set after the shift and is therefore given in page coordinates.
    Graphics->TranslateTransform(-Bereich->OffsetX(), -Bereich->OffsetY());
    Graphics->IntersectClip(TGPRectF{Bereich->OffsetX(), Bereich->OffsetY(), Bereich->Breite(), Bereich->Hoehe()});
    // Fills the whole page rectangle, not just the region, so a gradient shows the section that
    // belongs at this place on the page.
    FFuellung->Fill(Graphics, FFillRect);
}

void TLayoutBasisSeite::PaintObjekt(TMyGraphics* /*Graphics*/, bool /*DoClip*/, const TGPRectF& /*OutRect*/) {}

void TLayoutBasisSeite::PaintInnereMarkierungen(TMyGraphics* Graphics)
{
    for (auto& Bereich : FBereiche)
        Bereich->PaintMarkierungen(Graphics, false, false);
}

void TLayoutBasisSeite::RemoveImagePathInfos()
{
    FFuellung->RemoveImagePathInfos();
    for (auto& Bereich : FBereiche)
        Bereich->RemoveImagePathInfos();
}

void TLayoutBasisSeite::UpdateUsedResources()
{
    FFuellung->UpdateUsedStruktur();
    for (auto& Bereich : FBereiche)
        Bereich->UpdateUsedResources();
}

void TLayoutBasisSeite::_Read(TReader& Reader)
{
    // The order of reads must match _Write exactly: fill, font, font switch, then the regions in
    // list order.
    FFuellung->Read(Reader);
    FFontInfo->Read(&Reader);
    FUseParentFont = Reader.ReadBoolean();
    for (auto& Bereich : FBereiche)
        Bereich->_Read(Reader);
}

void TLayoutBasisSeite::_Write(TWriter& Writer) const
{
    FFuellung->Write(Writer);
    FFontInfo->Write(&Writer);
    Writer.WriteBoolean(FUseParentFont);
    for (const auto& Bereich : FBereiche)
        Bereich->_Write(Writer);
}

TLayoutBlatt::TLayoutBlatt(TLayoutBasis* /*Layout*/, TBlattArt BlattArt) : FBlattArt(BlattArt) {}

TLayoutBlatt::~TLayoutBlatt()
{
    // Empties the slots one by one while the vector keeps its length, so Seiten returns null for a
    // page already going.
    for (auto& Seite : FSeiten)
        Seite.reset();
}

bool TLayoutBlatt::_ReadSeiten(TReader& Reader)
{
    // For older versions nothing is consumed and the pages keep their values; the result is still
    // true.
    if (Reader.FileVersion() >= 28)
        for (auto& Seite : FSeiten)
            Seite->_Read(Reader);
    return true;
}

void TLayoutBlatt::_WriteSeiten(TWriter& Writer) const
{
    // _ReadSeiten starts directly at the first page, so this flag and the sheet kind must be
    // consumed before it is called.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FBlattArt));
    for (const auto& Seite : FSeiten)
        Seite->_Write(Writer);
}

bool TLayoutBlatt::_Read(TReader& Reader)
{
    const bool Result = _ReadSeiten(Reader);
    // The status service is optional; without one, loading goes on unreported.
    if (TStatusService* status = DesignServices().Status)
        status->LoadPosition(Reader.Position());
    return Result;
}

void TLayoutBlatt::AddSeite(std::unique_ptr<TLayoutBasisSeite> Seite)
{
    if (Seite)
        FSeiten.push_back(std::move(Seite));
}

std::unique_ptr<TLayoutBasisSeite> TLayoutBlatt::DelSeite(TLayoutBasisSeite* Seite)
{
    auto It = std::find_if(FSeiten.begin(), FSeiten.end(), [Seite](const auto& S) { return S.get() == Seite; });
    if (!Seite || It == FSeiten.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the page.
    std::unique_ptr<TLayoutBasisSeite> Result = std::move(*It);
    FSeiten.erase(It);
    // Closes the gap: after page 1 of 0, 1, 2 is removed, the former page 2 gets index 1. The
    // returned page keeps its old index.
    for (size_t I = 0; I < FSeiten.size(); ++I)
        FSeiten[I]->FIndex = int32_t(I);
    return Result;
}

void TLayoutBlatt::ClearSeiten() { ClearSeiten(0); }

void TLayoutBlatt::ClearSeiten(int32_t FromIdx)
{
    FromIdx = std::max(FromIdx, 0);
    while (AnzSeiten() > FromIdx) {
        // Taken off the list before DelFelder runs, so code reached from there no longer finds
        // this page. With five pages and FromIdx 2, pages 4, 3 and 2 go in that order.
        std::unique_ptr<TLayoutBasisSeite> Seite = std::move(FSeiten.back());
        FSeiten.pop_back();
        Seite->DelFelder();
    }
}

void TLayoutBlatt::ClearSeiten(int32_t FromIdx, int32_t CopyToLayer)
{
    FromIdx = std::max(FromIdx, 0);
    // All fields are moved while every page still exists; the pages are dropped only afterwards.
    for (int32_t I = FromIdx; I < AnzSeiten(); ++I)
        FSeiten[size_t(I)]->MoveFelderTo(CopyToLayer);
    // Without this test resize could grow the list: FromIdx 5 with three pages would append two
    // null pages.
    if (AnzSeiten() > FromIdx)
        FSeiten.resize(size_t(FromIdx));
}

TLayoutBasisSeite* TLayoutBlatt::Seiten(int32_t Index) const
{
    if (Index >= 0 && Index < AnzSeiten())
        return FSeiten[size_t(Index)].get();
    return nullptr;
}

int32_t TLayoutBlatt::AnzAlleLayer() const
{
    int32_t Result = 0;
    for (const auto& Seite : FSeiten)
        Result += Seite->AnzLayer();
    return Result;
}

TLayoutBereich* TLayoutBlatt::GetBereich(int32_t Bereich) const
{
    // Looks at the first page only; a sheet kind without pages gives null.
    TLayoutBasisSeite* Seite = Seiten(0);
    return Seite ? Seite->Bereiche(Bereich) : nullptr;
}

void TLayoutBlatt::ReadLayer(TReader& Reader)
{
    // No page count is read, so the pages must stand in the same number and order as in
    // WriteLayer.
    for (auto& Seite : FSeiten)
        Seite->ReadLayer(Reader);
}

void TLayoutBlatt::WriteLayer(TWriter& Writer) const
{
    for (const auto& Seite : FSeiten)
        Seite->WriteLayer(Writer);
}

void TLayoutBlatt::SetDefaultValues()
{
    // Each page passes the reset on to its regions, so Reset reaches the whole sheet kind.
    for (auto& Seite : FSeiten)
        Seite->SetDefaultValues();
}

void TLayoutBlatt::RemoveImagePathInfos()
{
    for (auto& Seite : FSeiten)
        Seite->RemoveImagePathInfos();
}

void TLayoutBlatt::UpdateUsedResources()
{
    for (auto& Seite : FSeiten)
        Seite->UpdateUsedResources();
}
