#pragma once

// The program's table classes: the column that draws its cell texts and the table that makes
// such columns. Every table of a document is a TQor_FeldTabelle.

#include "tables/FeldTabelle.h"

class TQor_TabSpalte : public TTabSpalte
{
public:
    using TTabSpalte::TTabSpalte;

    void _Read(TReader* Reader) override;
    // The column record, ended by -1 in place of Data.
    void _Write(TWriter* Writer) const override;
    std::unique_ptr<TTabSpalte> Clone() const override;
    using TTabSpalte::DrawZelle;
    void DrawZelle(TMyGraphics* Graphics, const TGPStringFormat* Format, const TGPFont* TextFont,
                   const TGPFont* Wingdings, const TGPBrush* FontBrush, const TGPRectF& ZRect,
                   const QString& Inhalt) const override;
};

class TQor_FeldTabelle : public TFeldTabelle
{
public:
    // One column of the program's class.
    TQor_FeldTabelle();
    TQor_FeldTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TQor_FeldTabelle(CloneTag Tag, const TQor_FeldTabelle* Source);
    TQor_FeldTabelle(const TQor_FeldTabelle* Source, float OffsetX, float OffsetY);
    ~TQor_FeldTabelle() override;

    // Up to file version 32 one more Integer follows the record.
    void _Read(TReader* Reader) override;
    void CopyValues(const TFeldBasis* Source) override;
    bool IsSpecial() const override { return true; }
    bool PrintsAlike() const override;
    void AddSpalte() override;
    void InsertSpalte(int32_t Index) override;
};
