#pragma once

// The collective field of old layouts: read so that those layouts open, never written, and
// painted as a notice that the kind is no longer supported.

#include "document/FeldBasis.h"

class TFeldSammel : public TFeldBasis
{
public:
    TFeldSammel();
    TFeldSammel(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldSammel(CloneTag Tag, const TFeldSammel* Source);
    TFeldSammel(const TFeldSammel* Source, float OffsetX, float OffsetY);

    QString GetTypName() const { return QStringLiteral("Sammelfeld"); }
    // The base record, then the values of layout versions up to 32, read and dropped.
    void _Read(TReader* Reader) override;
    // Nothing: saving drops the field.
    void _Write(TWriter* /*Writer*/) override {}
    QString GetText(int32_t /*AufnNr*/, bool /*Edit*/) const override { return {}; }
    bool IsSpecial() const override { return true; }
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    static const QString& NoticeText();

private:
    void DrawNotice(TMyGraphics* Graphics);
};
