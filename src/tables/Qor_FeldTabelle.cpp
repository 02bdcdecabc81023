/*
 * Supplies tables whose columns are TQor_TabSpalte objects and moves a column's record in and out
 * of the document. The constructors and the two column-adding methods let the base do its part
 * first and then hand it a column object bound to the table's own font; copies take over the
 * columns of their source instead. Records are also handled base first, followed by one trailing
 * integer.
 */
#include "tables/Qor_FeldTabelle.h"

#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

// ---------------------------------------------------------------- column

void TQor_TabSpalte::_Read(TReader* Reader)
{
    TTabSpalte::_Read(Reader);
    if (Reader->LayoutVersion() >= 11) {
        // The integer is read only to step past it, so that the next item starts at the right
        // place; FData ends up 0 whatever the record held.
        Reader->ReadInteger();
        FData = 0;
    }
}

void TQor_TabSpalte::_Write(TWriter* Writer) const
{
    TTabSpalte::_Write(Writer);
    Writer->WriteInteger(int32_t(-1));
}

std::unique_ptr<TTabSpalte> TQor_TabSpalte::Clone() const
{
    // Creating this class rather than the base keeps DrawZelle of this class in the copy.
    auto c = std::make_unique<TQor_TabSpalte>(nullptr);
    c->Assign(*this);
    return c;
}

void TQor_TabSpalte::DrawZelle(TMyGraphics* Graphics, const TGPStringFormat* Format, const TGPFont* TextFont,
                               const TGPFont* /*Wingdings*/, const TGPBrush* FontBrush, const TGPRectF& ZRect,
                               const QString& Inhalt) const
{
    Graphics->DrawString(Inhalt, int32_t(Inhalt.size()), TextFont, ZRect, Format, FontBrush);
}

// ---------------------------------------------------------------- table

TQor_FeldTabelle::TQor_FeldTabelle() : TFeldTabelle()
{
    // The base made the first list; this class adds its column.
    AddSpaltenObjekt(std::make_unique<TQor_TabSpalte>(FFontInfo.get()));
}

TQor_FeldTabelle::TQor_FeldTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldTabelle(Bereich, Preview, PosX, PosY)
{
    // Needed here because a virtual call made in the base constructor cannot reach the overrides
    // of this class.
    AddSpaltenObjekt(std::make_unique<TQor_TabSpalte>(FFontInfo.get()));
}

TQor_FeldTabelle::TQor_FeldTabelle(CloneTag Tag, const TQor_FeldTabelle* Source) : TFeldTabelle(Tag, Source)
{
    CopySpalten(Source);
}

TQor_FeldTabelle::TQor_FeldTabelle(const TQor_FeldTabelle* Source, float OffsetX, float OffsetY)
    : TFeldTabelle(Source, OffsetX, OffsetY)
{
    CopySpalten(Source);
}

TQor_FeldTabelle::~TQor_FeldTabelle() = default;

void TQor_FeldTabelle::_Read(TReader* Reader)
{
    TFeldTabelle::_Read(Reader);
    if (Reader->FileVersion() <= 32)
        Reader->ReadInteger();
}

void TQor_FeldTabelle::CopyValues(const TFeldBasis* Source)
{
    TFeldTabelle::CopyValues(Source);
    // A source of another field kind contributes only what the base copies; the columns then stay
    // as they are.
    if (const auto* source = dynamic_cast<const TFeldTabelle*>(Source))
        CopySpalten(source);
}

void TQor_FeldTabelle::AddSpalte()
{
    TFeldTabelle::AddSpalte();
    AddSpaltenObjekt(std::make_unique<TQor_TabSpalte>(FFontInfo.get()));
}

void TQor_FeldTabelle::InsertSpalte(int32_t Index)
{
    TFeldTabelle::InsertSpalte(Index);
    InsertSpaltenObjekt(Index, std::make_unique<TQor_TabSpalte>(FFontInfo.get()));
}

// The cells are shown as they are written.
bool TQor_FeldTabelle::PrintsAlike() const
{
    return !FillFromRecord();
}
