#pragma once

// The formatted-text field: a filled field holding a formatted text whose data-field variables
// show the current record's values and whose functions show their AutoText values.

#include "document/FeldFlaeche.h"
#include "foundation/RecordFields.h"

#include <QtCore/QString>

#include <memory>

class TFeldText;
class TFontInfo;
class TMyFormText;
struct TPaintContext;

class TFeldVarText : public TFeldFlaeche
{
public:
    // For the factory and readers.
    TFeldVarText();
    TFeldVarText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // Converts a plain text field: same identity, geometry, fill and font; the serial-print
    // text imported into runs.
    explicit TFeldVarText(const TFeldText* FeldText);
    TFeldVarText(CloneTag Tag, const TFeldVarText* Source);
    TFeldVarText(const TFeldVarText* Source, float OffsetX, float OffsetY);
    ~TFeldVarText() override;

    QString FeldName() const override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;

    // The formatted text, copied by pointer.
    struct TFormTextRecord : recordfields::TAsOwnedRecord
    {
        void Copy(std::unique_ptr<TMyFormText>& Target, const std::unique_ptr<TMyFormText>& Source) const;
    };
    // A distance stored as a Float; not finite or beyond 1e7 in size reads as 0.
    struct TDistance
    {
        void Read(TReader& Reader, float& Field) const;
        void Write(TWriter& Writer, float Field) const;
    };

    // The field's own section, after the filled field's.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldVarText::FFontInfo, AsOwnedRecord);
        v(&TFeldVarText::FUseParentFont);
        v(&TFeldVarText::FAbstand, TDistance{});
        v(&TFeldVarText::FAlignmentV, Ordinal(2, 0));
        v(&TFeldVarText::FVarText, TFormTextRecord{});
    }
    QString GetText(int32_t AufnNr, bool Edit) const override;
    bool IsSpecial() const override { return true; }
    void MoveTop(TShiftState Shift) override;
    void MoveVCenter(TShiftState Shift) override;
    void MoveBottom(TShiftState Shift) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void UpdateSDInfos() override;
    // The text is laid out anew on its next drawing.
    void ResetTextChars() override;
    bool UseDatenquelle() const override { return true; }

    // Rect: the field's inner rectangle, centred on the field.
    void DrawFormText(TMyGraphics* Graphics, const TGPRectF& Rect);

    TMyFormText* VarText() const { return FVarText.get(); }
    const TFontInfo& GetTextFont() const;
    // The field's own font, which the font frame edits.
    TFontInfo* DefinedFontInfo() const { return FFontInfo.get(); }
    const TFontInfo* GetParentFontInfo() const;
    void SetTextFont(const TFontInfo& Value);
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    int32_t AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(int32_t Value) { FAlignmentV = Value; }
    const TGPRectF& TextRect() const { return FTextRect; }

private:
    void InitFormText();
    void CopyFormTextValues(const TFeldVarText* Source);

    // Declared before the text, which is bound to it.
    std::unique_ptr<TFontInfo> FFontInfo;
    std::unique_ptr<TMyFormText> FVarText;
    bool FUseParentFont = false;
    int32_t FAlignmentV = 0;
    TGPRectF FTextRect;
    // The context of the paint drawing the text, none outside one.
    const TPaintContext* FMalKontext = nullptr;
};
