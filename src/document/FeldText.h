#pragma once

// The plain text field: one text in the field's font, orientation and style, or, as a
// serial-print text, a text whose data-field references show the current record's values.

#include "document/FeldTextBasis.h"

#include <QtCore/QString>

struct TPaintContext;

class TFeldText : public TFeldTextBasis
{
public:
    // For the factory and readers.
    TFeldText();
    // Interactive creation at a page point.
    TFeldText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldText(CloneTag Tag, const TFeldText* Source);
    TFeldText(const TFeldText* Source, float OffsetX, float OffsetY);
    ~TFeldText() override;

    bool HatMengenText() const { return !FMengenText.isEmpty(); }
    // A changed text also switches the orientation's multi-line flag to whether it holds a CR.
    void SetSDText(const QString& Value);

    QString FeldName() const override;
    void SetHeight(float Value) override;
    void SetWidth(float Value) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    // The display text up to its first line break, or its first 25 characters, with "..."
    // when shortened.
    QString GetText(int32_t AufnNr, bool Edit) const override;
    bool IsSpecial() const override { return true; }
    bool PrintsAlike() const override;
    // With Shift the text follows: near, centred, far.
    void MoveLeft(TShiftState Shift) override;
    void MoveHCenter(TShiftState Shift) override;
    void MoveRight(TShiftState Shift) override;
    void MoveTop(TShiftState Shift) override;
    void MoveVCenter(TShiftState Shift) override;
    void MoveBottom(TShiftState Shift) override;
    void UpdateSDInfos() override;
    // A masking text fill paints the area itself, around the letters.
    bool CanShowFill() const override;
    void PaintText(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& InRect) override;

    // The serial-print text with the current record's values, or the text; "«???»" and
    // "<???>" stand for an empty one.
    QString DisplayText() const;
    // The text with the record and mode of a paint context.
    QString DisplayText(const TPaintContext& Context) const;

    const QString& MengenText() const { return FMengenText; }
    void SetMengenText(const QString& Value) { FMengenText = Value; }
    bool Seriendruck() const { return FSeriendruck; }
    void SetSeriendruck(bool Value);
    const QString& SDText() const { return FSDText; }

    // The text field's own section from version 33 on, after the text section.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldText::FSeriendruck);
        v(&TFeldText::FSDText);
    }

protected:
    bool FSeriendruck = false;
    QString FSDText;
    QString FMengenText;
    // The text the character paths were built for.
    QString FOutText;

private:
    void InitText();
    void CopyText(const TFeldText* Source);
    void ReadOldRecord(TReader* Reader, int32_t Fv);
    void ReadSerienBis32(TReader& Reader);
    void AlignText(TShiftState Shift, bool Horizontal, TStringAlignment Alignment);
};
