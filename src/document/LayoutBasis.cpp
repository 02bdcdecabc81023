/*
 * Keeps the size, Anschnitt margins, font and sheet format choice of a layout, computes its
 * cutting marks, and owns the list of its sheets. Lookups, resets and layer records are passed
 * down from sheet to page to region, and a lookup gives null where a step is missing. Reading
 * fills sheets that already exist and creates none, so the structure has to be built with
 * AddBlattArt first; the file version decides which fields are expected. The service at the end
 * forwards region calls and supplies a neutral answer when there is no region.
 */
#include "document/LayoutBasis.h"

#include "foundation/Filer.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "document/DesignState.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>

namespace {

// The static inside the function exists from the first call on, so setting or asking for the
// source works in any start-up order.
std::function<QString()>& PrinterNameSource()
{
    static std::function<QString()> Source;
    return Source;
}

} // namespace

void SetPrinterNameSource(std::function<QString()> Source) { PrinterNameSource() = std::move(Source); }

TLayoutBasis::TLayoutBasis()
    : FFontInfo(std::make_unique<TFontInfo>()), FRaender(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
    // The member initialisers have already created the font info that SetDefault writes to.
    SetDefault();
}

TLayoutBasis::~TLayoutBasis() = default;

void TLayoutBasis::AddAnschnittRect(TGPRectF& /*Rect*/, TAnschnSeiten /*Seiten*/) const {}

std::unique_ptr<TLayoutBlatt> TLayoutBasis::CreateBlatt(TBlattArt BlattArt)
{
    return std::make_unique<TLayoutBlatt>(this, BlattArt);
}

// GetSeite(0) is null as long as sheet kind 0 has no page, so the region may come without one.
// _ReadV12 uses such a region as a temporary reader.
std::unique_ptr<TLayoutBereich> TLayoutBasis::CreateBereich()
{
    return std::make_unique<TLayoutBereich>(0, GetSeite(0), -1, QString(), QString());
}

// Leaves the size, FAktBlattFormat, the path in FRaender and the sheets alone, so IsDefault
// answers the same before and after. The margins get 50 each although FAnschnitte is off;
// switching it on later starts from these values.
void TLayoutBasis::SetDefault()
{
    FFontInfo->SetDefault();
    FAnschnitte = false;
    FAnschnLinks = FAnschnRechts = FAnschnOben = FAnschnUnten = 50;
    FAddAnschnitte = true;
    FSchnittmarken = true;
    FSchnittmFarbe = 0xFFC0C0C0;
    FAvailSheetSizes = true;
    // Calling an empty std::function would throw, hence the test. The name is fetched at this
    // moment, so installing another source later does not change layouts that already exist.
    FSelDrucker = PrinterNameSource() ? PrinterNameSource()() : QString();
    FSelBlattFormat = ssUnknown;
}

// Goes by the size alone: a layout counts as default until both width and height are set.
bool TLayoutBasis::IsDefault() const { return FBreite == 0 || FHoehe == 0; }

// Copies the settings but not the sheets, so the pages and regions of this layout stay as they
// are. Font info and path are copied by content, which keeps the two layouts independent.
void TLayoutBasis::Assign(const TLayoutBasis& Source)
{
    FBreite = Source.FBreite;
    FHoehe = Source.FHoehe;
    FAnschnitte = Source.FAnschnitte;
    FAnschnLinks = Source.FAnschnLinks;
    FAnschnRechts = Source.FAnschnRechts;
    FAnschnOben = Source.FAnschnOben;
    FAnschnUnten = Source.FAnschnUnten;
    FAddAnschnitte = Source.FAddAnschnitte;
    FSchnittmarken = Source.FSchnittmarken;
    FSchnittmFarbe = Source.FSchnittmFarbe;
    FAvailSheetSizes = Source.FAvailSheetSizes;
    FSelDrucker = Source.FSelDrucker;
    FSelBlattFormat = Source.FSelBlattFormat;
    FAktBlattFormat = Source.FAktBlattFormat;
    FFontInfo->Assign(*Source.FFontInfo);
    // AddPath appends, so the old outline has to go first; false keeps the added figures from
    // being joined to an existing one.
    FRaender->Reset();
    FRaender->AddPath(Source.FRaender.get(), false);
}

void TLayoutBasis::SetFontInfo(const TFontInfo& Value) { FFontInfo->Assign(Value); }

void TLayoutBasis::SetSelBlattFormat(TSheetSize Value)
{
    // Choosing the same format again also leaves FAktBlattFormat alone, even if the two differ by
    // then, as they can after loading.
    if (Value == FSelBlattFormat)
        return;
    FSelBlattFormat = Value;
    FAktBlattFormat = Value;
}

// Frees the sheets, so pointers obtained from AddBlattArt or GetBlatt become invalid. Reset, in
// contrast, keeps the sheets and resets each one.
void TLayoutBasis::Clear() { FBlattArten.clear(); }

void TLayoutBasis::Reset()
{
    for (auto& Blatt : FBlattArten)
        Blatt->Reset();
}

// Inserts by FSortIdx, behind entries with the same key: with keys 0, 1 and 3 a new 1 goes to
// position 2. The resulting order is also the order in which sheets are written and read. The
// returned pointer stays valid when later inserts shift the list, because the elements are
// unique_ptrs. A kind added twice is accepted, and GetBlatt then finds the first.
TLayoutBlatt* TLayoutBasis::AddBlattArt(TBlattArt BlattArt)
{
    std::unique_ptr<TLayoutBlatt> Blatt = CreateBlatt(BlattArt);
    TLayoutBlatt* Result = Blatt.get();
    auto Pos = std::upper_bound(FBlattArten.begin(), FBlattArten.end(), Result->FSortIdx,
                                [](int32_t Key, const auto& B) { return Key < B->FSortIdx; });
    FBlattArten.insert(Pos, std::move(Blatt));
    return Result;
}

// Index is the position in the sorted list, not the sheet kind: with kinds 0 and 3 present,
// position 1 is kind 3. GetBlatt searches by kind.
TLayoutBlatt* TLayoutBasis::BlattArten(int32_t Index) const
{
    if (Index >= 0 && Index < AnzBlattArten())
        return FBlattArten[size_t(Index)].get();
    return nullptr;
}

TLayoutBlatt* TLayoutBasis::GetBlatt(TBlattArt BlattArt) const
{
    for (const auto& Blatt : FBlattArten)
        if (Blatt->BlattArt() == BlattArt)
            return Blatt.get();
    return nullptr;
}

TLayoutBasisSeite* TLayoutBasis::GetSeite(int32_t SeitenIdx) const { return GetSeite(0, SeitenIdx); }

TLayoutBasisSeite* TLayoutBasis::GetSeite(TBlattArt BlattArt, int32_t SeitenIdx) const
{
    TLayoutBlatt* Blatt = GetBlatt(BlattArt);
    return Blatt ? Blatt->Seiten(SeitenIdx) : nullptr;
}

// The shorter overloads fill in sheet kind 0 and page 0.
TLayoutBereich* TLayoutBasis::GetBereich(int32_t Bereich) const { return GetBereich(0, 0, Bereich); }

TLayoutBereich* TLayoutBasis::GetBereich(int32_t SeitenIdx, int32_t Bereich) const
{
    return GetBereich(0, SeitenIdx, Bereich);
}

// Each step may fail: an unknown kind gives no page, and without a page the answer is null.
TLayoutBereich* TLayoutBasis::GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, int32_t Bereich) const
{
    TLayoutBasisSeite* Seite = GetSeite(BlattArt, SeitenIdx);
    return Seite ? Seite->Bereiche(Bereich) : nullptr;
}

void TLayoutBasis::FillBereiche(TStrings* /*Strings*/) const {}

void TLayoutBasis::FillBereiche(TBlattArt BlattArt, TStrings* Strings) const
{
    // The list is emptied even if the sheet has no first page. The entries carry region pointers,
    // which are valid just as long as the layout keeps those regions.
    Strings->Clear();
    if (TLayoutBasisSeite* Seite = GetSeite(BlattArt, 0))
        for (int32_t I = 0; I < Seite->AnzahlBereiche(); ++I)
            Strings->AddObject(Seite->Bereiche(I)->FName, Seite->Bereiche(I));
}

int32_t TLayoutBasis::AnzAlleLayer() const
{
    int32_t Result = 0;
    for (const auto& Blatt : FBlattArten)
        Result += Blatt->AnzAlleLayer();
    return Result;
}

// Nothing is read here to identify a sheet, so the sheets have to stand in the same order as when
// WriteLayer ran.
void TLayoutBasis::ReadLayer(TReader& Reader)
{
    for (auto& Blatt : FBlattArten)
        Blatt->ReadLayer(Reader);
}

void TLayoutBasis::WriteLayer(TWriter& Writer) const
{
    for (const auto& Blatt : FBlattArten)
        Blatt->WriteLayer(Writer);
}

void TLayoutBasis::UpdateUsedResources()
{
    for (auto& Blatt : FBlattArten)
        Blatt->UpdateUsedResources();
}

void TLayoutBasis::RemoveImagePathInfos()
{
    for (auto& Blatt : FBlattArten)
        Blatt->RemoveImagePathInfos();
}

// With FAnschnitte set, FBreite includes the margins: a width of 1000 with 50 on each side leaves
// 900. Without it the margins are ignored.
float TLayoutBasis::DruckBreite() const { return FAnschnitte ? FBreite - FAnschnLinks - FAnschnRechts : FBreite; }

float TLayoutBasis::DruckHoehe() const { return FAnschnitte ? FHoehe - FAnschnOben - FAnschnUnten : FHoehe; }

// Same size as GetPrintRect but placed within the page: with margins of 50 it begins at 50, 50,
// whereas GetPrintRect begins at 0, 0.
TGPRectF TLayoutBasis::GetBlattRect() const
{
    if (FAnschnitte)
        return TGPRectF{FAnschnLinks, FAnschnOben, DruckBreite(), DruckHoehe()};
    return GetPageRect();
}

TGPRectF TLayoutBasis::GetPrintRect() const { return TGPRectF{0, 0, DruckBreite(), DruckHoehe()}; }
TGPRectF TLayoutBasis::GetPageRect() const { return TGPRectF{0, 0, FBreite, FHoehe}; }
TGPRectF TLayoutBasis::SeitenHaelfteOben() const { return TGPRectF{0, 0, FBreite, FHoehe / 2}; }
TGPRectF TLayoutBasis::SeitenHaelfteUnten() const { return TGPRectF{0, FHoehe / 2, FBreite, FHoehe / 2}; }

// Cuts the margins of the chosen sides off Rect; sides that are not in Seiten stay. Taking
// something off at the left or top has to move the origin as well as shrink the size, while right
// and bottom just shrink it.
void TLayoutBasis::SubAnschnittRect(TGPRectF& Rect, TAnschnSeiten Seiten, bool Gedreht) const
{
    if (!FAnschnitte)
        return;
    const bool L = Seiten & AnschnBit(asLinks);
    const bool R = Seiten & AnschnBit(asRechts);
    const bool O = Seiten & AnschnBit(asOben);
    const bool U = Seiten & AnschnBit(asUnten);
    if (!Gedreht) {
        if (L) {
            Rect.X += FAnschnLinks;
            Rect.Width -= FAnschnLinks;
        }
        if (R)
            Rect.Width -= FAnschnRechts;
        if (O) {
            Rect.Y += FAnschnOben;
            Rect.Height -= FAnschnOben;
        }
        if (U)
            Rect.Height -= FAnschnUnten;
    } else {
        // Turned by half a circle, the right margin lies at the left and the lower one at the top.
        // With 50 left and 30 right, a rectangle from 0 with width 1000 becomes 30 and 920 here,
        // but 50 and 920 when not turned.
        if (R) {
            Rect.X += FAnschnRechts;
            Rect.Width -= FAnschnRechts;
        }
        if (L)
            Rect.Width -= FAnschnLinks;
        if (U) {
            Rect.Y += FAnschnUnten;
            Rect.Height -= FAnschnUnten;
        }
        if (O)
            Rect.Height -= FAnschnOben;
    }
}

// Computes the marks without drawing them. With FAnschnitte there are eight, outside the page and
// in line with the margins. Otherwise each edge is judged on its own against the printable area
// and gets two marks or none, so the result may be empty.
std::vector<TSchnittmarke> TLayoutBasis::Schnittmarken(const TGPRectF& PageRect, bool Center,
                                                       const TPrinterArea& P) const
{
    const float X = PageRect.X;
    const float Y = PageRect.Y;
    const float R = X + PageRect.Width;
    const float B = Y + PageRect.Height;
    std::vector<TSchnittmarke> M;
    if (FAnschnitte) {
        // Each vertical cut gets one mark above and one below the page. For a page from 0 to 1000
        // with margins of 50 they stand at 50 and 950, starting at the page edge and running 50
        // outwards.
        for (float XM : {X + FAnschnLinks, R - FAnschnRechts}) {
            M.push_back({XM, Y, XM, Y - 50});
            M.push_back({XM, B, XM, B + 50});
        }
        for (float YM : {Y + FAnschnOben, B - FAnschnUnten}) {
            M.push_back({X, YM, X - 50, YM});
            M.push_back({R, YM, R + 50, YM});
        }
        return M;
    }
    // An edge within 5 of the printable border gets no marks unless Center is set. With
    // PrintableLeft 0, an edge at 100 has room outside and gets marks from 40 to 90, leaving a gap
    // of 10. An edge at 20 lacks the room, so its marks lie inside the page, from 20 to 70.
    if (Center || X > P.PrintableLeft + 5) {
        const bool Out = X - 30 > P.PrintableLeft;
        for (float YM : {Y, B})
            M.push_back(Out ? TSchnittmarke{X - 60, YM, X - 10, YM} : TSchnittmarke{X, YM, X + 50, YM});
    }
    // Mirrors the left edge with reversed signs: for PrintableRight 2000, an edge at 1980 passes
    // the first test but not the second, so its marks run inside from 1930 to 1980.
    if (Center || R < P.PrintableRight - 5) {
        const bool Out = P.PrintableRight > R + 30;
        for (float YM : {Y, B})
            M.push_back(Out ? TSchnittmarke{R + 10, YM, R + 60, YM} : TSchnittmarke{R - 50, YM, R, YM});
    }
    if (Center || Y > P.PrintableTop + 5) {
        const bool Out = Y - 30 > P.PrintableTop;
        for (float XM : {X, R})
            M.push_back(Out ? TSchnittmarke{XM, Y - 60, XM, Y - 10} : TSchnittmarke{XM, Y, XM, Y + 50});
    }
    if (Center || B < P.PrintableBottom - 5) {
        const bool Out = P.PrintableBottom > B + 30;
        for (float XM : {X, R})
            M.push_back(Out ? TSchnittmarke{XM, B + 10, XM, B + 60} : TSchnittmarke{XM, B - 50, XM, B});
    }
    return M;
}

void TLayoutBasis::PrintSchnittmarken(TMyGraphics* Graphics, const TGPRectF& PageRect, bool Center) const
{
    // The pen is shared, so colour and width are set right before use. FSchnittmarken is not
    // tested here; whether marks are wanted is for the caller to decide.
    SetSharedPen(FSchnittmFarbe, 1);
    for (const TSchnittmarke& S : Schnittmarken(PageRect, Center, CurrentPrinterArea()))
        Graphics->DrawLine(SharedPen, S.X1, S.Y1, S.X2, S.Y2);
}

// The order of these calls is the file format: _ReadLayout reads the same fields in the same
// order. A field added here needs a read at the same place, bound to a new version number.
void TLayoutBasis::_WriteLayout(TWriter& Writer) const
{
    Writer.WriteFloat(FBreite);
    Writer.WriteFloat(FHoehe);
    FFontInfo->Write(&Writer);
    Writer.WriteBoolean(FAnschnitte);
    Writer.WriteFloat(FAnschnLinks);
    Writer.WriteFloat(FAnschnRechts);
    Writer.WriteFloat(FAnschnOben);
    Writer.WriteFloat(FAnschnUnten);
    Writer.WriteBoolean(FAddAnschnitte);
    Writer.WriteBoolean(FAvailSheetSizes);
    Writer.WriteString(FSelDrucker);
    Writer.WriteInteger(int32_t(FSelBlattFormat));
    Writer.WriteInteger(int32_t(FAktBlattFormat));
    Writer.WriteBoolean(FSchnittmarken);
    // Written as 64 bits because a colour with full alpha, such as 0xFFC0C0C0, is 4290822336 and
    // exceeds a signed 32-bit integer. Reading narrows it back to 32 bits.
    Writer.WriteInteger(int64_t(FSchnittmFarbe));
    _WriteBlattArten(Writer);
}

void TLayoutBasis::_WriteBlattArten(TWriter& Writer) const
{
    for (const auto& Blatt : FBlattArten)
        Blatt->_Write(Writer);
    // _ReadBlattArten loops as long as it reads true, so this false ends the list.
    Writer.WriteBoolean(false);
}

namespace {

// Turns a number from a file into the enumeration. Values outside the known range, for instance
// negative ones below ssUnknown, become ssUnknown instead of an enumerator that does not exist.
TSheetSize ToSheetSize(int32_t Value)
{
    if (Value < int32_t(ssUnknown) || Value > int32_t(ssDIN_A3P))
        return ssUnknown;
    return TSheetSize(Value);
}

} // namespace

void TLayoutBasis::_ReadLayout(TReader& Reader)
{
    const int32_t V = Reader.FileVersion();
    if (V < 13) {
        _ReadV12(Reader);
        return;
    }
    FBreite = float(Reader.ReadFiniteFloat());
    FHoehe = float(Reader.ReadFiniteFloat());
    FFontInfo->Read(&Reader);
    // Fields the file is too old for are not touched and keep the value they had before. A version
    // 22 file, for example, brings the margins and FAddAnschnitte but leaves printer and format as
    // they were.
    if (V >= 20) {
        FAnschnitte = Reader.ReadBoolean();
        FAnschnLinks = float(Reader.ReadFiniteFloat());
        FAnschnRechts = float(Reader.ReadFiniteFloat());
        FAnschnOben = float(Reader.ReadFiniteFloat());
        FAnschnUnten = float(Reader.ReadFiniteFloat());
    }
    if (V >= 21)
        FAddAnschnitte = Reader.ReadBoolean();
    if (V >= 24) {
        // Versions 24 to 26 have no such value in the stream, so nothing may be read for them; the
        // setting becomes false.
        FAvailSheetSizes = V >= 27 ? Reader.ReadBoolean() : false;
        FSelDrucker = Reader.ReadString();
        FSelBlattFormat = ToSheetSize(Reader.ReadInteger());
        FAktBlattFormat = ToSheetSize(Reader.ReadInteger());
        FSchnittmarken = Reader.ReadBoolean();
        FSchnittmFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    }
    // Before version 28 the pages follow without sheet markers, so the two forms need different
    // readers.
    if (V < 28)
        _ReadSeitenV27(Reader);
    else
        _ReadBlattArten(Reader);
}

// The number of pages comes from the existing layout, not from the stream, so the structure has to
// match the file.
void TLayoutBasis::_ReadSeitenV27(TReader& Reader)
{
    if (TLayoutBlatt* Blatt = GetBlatt(0))
        for (int32_t I = 0; I < Blatt->AnzSeiten(); ++I)
            Blatt->Seiten(I)->_Read(Reader);
}

void TLayoutBasis::_ReadBlattArten(TReader& Reader)
{
    int32_t I = 0;
    while (Reader.ReadBoolean()) {
        // Read to keep the stream in step; the value is not used, as sheets are matched by their
        // position in the list.
        Reader.ReadInteger();
        TLayoutBlatt* Blatt = BlattArten(I);
        // A record the structure has no sheet kind for cannot be placed.
        if (!Blatt)
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
        Blatt->_Read(Reader);
        ++I;
    }
}

void TLayoutBasis::_ReadV2(TReader& /*Reader*/) {}

// The old record begins with one region record that describes the whole page. A temporary region
// reads it, and its size, fill and font go to the layout and its first page; after that each
// region of that page reads its own record. Without a first page, size and font are still taken
// over.
void TLayoutBasis::_ReadV12(TReader& Reader)
{
    std::unique_ptr<TLayoutBereich> Scratch = CreateBereich();
    Scratch->_ReadV12(Reader);
    FBreite = Scratch->Breite();
    FHoehe = Scratch->Hoehe();
    FFontInfo->Assign(*Scratch->DefinedFontInfo());
    TLayoutBasisSeite* Seite = GetSeite(0, 0);
    if (Seite) {
        Seite->Fuellung()->Copy(Scratch->Fuellung());
        Seite->SetFontInfo(*Scratch->DefinedFontInfo());
    }
    Scratch.reset();
    if (Seite)
        for (int32_t I = 0; I < Seite->AnzahlBereiche(); ++I)
            Seite->Bereiche(I)->_ReadV12(Reader);
}

// Turns any exception into false. Values are stored as they are read, so after a failure the
// layout may be partly overwritten, and the caller should not go on using it as loaded.
bool TLayoutBasis::_Read(TReader& Reader)
{
    try {
        if (Reader.FileVersion() > 2)
            _ReadLayout(Reader);
        else
            _ReadV2(Reader);
    } catch (...) {
        return false;
    }
    return true;
}

bool TLayoutBasis::_ReadPrint(TReader& Reader)
{
    try {
        _ReadLayout(Reader);
    } catch (...) {
        return false;
    }
    // The position is reported after a complete read; a failed one has already returned false.
    if (TStatusService* status = ServicesOf(this).Status)
        status->LoadPosition(Reader.Position());
    return true;
}

void TLayoutBasis::SkipPreviewImage(TReader& Reader)
{
    // The flag tells whether an image value follows. It has to be skipped then, or the next read
    // would start inside the image.
    if (Reader.ReadBoolean())
        Reader.SkipValue();
}

TGPRectF TLayoutBereichService::PaintRect(const TLayoutBereich* Bereich) const
{
    // Without a region the rectangle methods answer an empty rectangle at 0, 0.
    return Bereich ? Bereich->PaintRect() : TGPRectF{};
}

TGPRectF TLayoutBereichService::BereichRect(const TLayoutBereich* Bereich) const
{
    return Bereich ? Bereich->BereichRect() : TGPRectF{};
}

TGPRectF TLayoutBereichService::InnerRect(const TLayoutBereich* Bereich) const
{
    return Bereich ? Bereich->InnerRect() : TGPRectF{};
}

bool TLayoutBereichService::FlipShow(const TLayoutBereich* Bereich) const
{
    return Bereich && Bereich->FFlipShow;
}

void TLayoutBereichService::CorrectFieldPos(const TLayoutBereich* Bereich, TGPRectF& WinRect) const
{
    // Without a region the caller's rectangle stays unchanged; UpdateMousePos treats its
    // coordinates the same way.
    if (Bereich)
        Bereich->CorrectFieldPos(WinRect);
}

void TLayoutBereichService::UpdateMousePos(const TLayoutBereich* Bereich, float& X, float& Y) const
{
    if (Bereich)
        Bereich->UpdateMousePos(X, Y);
}

TPoint TLayoutBereichService::BleedLeftTop(const TLayoutBereich* Bereich) const
{
    return Bereich ? Point(Bereich->BeschnittL(), Bereich->BeschnittO()) : TPoint{};
}

bool TLayoutBereichService::InBereich(const TLayoutBereich* AktBereich, const TLayoutBereich* Bereich) const
{
    // Both regions must exist, so two missing ones do not count as lying in each other.
    return AktBereich && Bereich && AktBereich->InBereich(Bereich);
}

void TLayoutBereichService::PaintFliped(TLayoutBereich* Bereich, TMyGraphics* Graphics,
                                        const std::function<void(TMyGraphics*)>& Paint) const
{
    // With a region, the region gets the callback and handles the flipping; without one the
    // callback runs directly, so the content is still drawn.
    if (Bereich)
        Bereich->PaintFliped(Graphics, Paint);
    else
        Paint(Graphics);
}

TLayoutBasisSeite* TLayoutBereichService::Seite(const TLayoutBereich* Bereich) const
{
    return Bereich ? Bereich->Seite() : nullptr;
}

int32_t TLayoutBereichService::ImageIndex(const TLayoutBereich* Bereich) const
{
    return Bereich ? Bereich->ImageIdx() : -1;
}

// Reduces a region to three numbers that can be stored. No region gives 0, 0, 0, which region 0 on
// the first page of sheet kind 0 can give as well, so a caller that must tell them apart has to
// keep that separately.
void TLayoutBereichService::StoreRef(const TLayoutBereich* Bereich, int32_t& BlattArt, int32_t& SeitenIdx,
                                     int32_t& BereichTyp) const
{
    const TLayoutBasisSeite* S = Bereich ? Bereich->Seite() : nullptr;
    BlattArt = S ? S->BlattArt() : 0;
    SeitenIdx = S ? S->Index() : 0;
    BereichTyp = Bereich ? Bereich->BereichTyp() : 0;
}

// Leads from stored numbers back to a region of FLayout. The answer is null without a layout, or
// when the layout has no such sheet or page, so callers have to test it.
TLayoutBereich* TLayoutBereichService::GetBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t BereichTyp) const
{
    // A stored sheet kind outside the byte range must not wrap onto an existing one.
    if (!FLayout || BlattArt < 0 || BlattArt > 6)
        return nullptr;
    return FLayout->GetBereich(TBlattArt(BlattArt), SeitenIdx, BereichTyp);
}

TLayoutBereich* TLayoutBereichService::GetBereichAlt(int32_t Nr) const
{
    return FLayout ? FLayout->GetBereichAlt(Nr) : nullptr;
}
