#pragma once

// The body-text field: running text stored as an RTF document, inside a filled and outlined
// rectangle.

#include "document/FeldFlaeche.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class TFeldMengenText : public TFeldFlaeche
{
public:
    TFeldMengenText();
    TFeldMengenText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // Replaces a text field holding running text: its region, place, fill and outline.
    TFeldMengenText(const TFeldFlaeche* Source, const QString& Text, TStringAlignment AlignmentV);
    TFeldMengenText(CloneTag Tag, const TFeldMengenText* Source);
    TFeldMengenText(const TFeldMengenText* Source, float OffsetX, float OffsetY);

    static const char* const LeerText;

    QString GetTypName() const { return QStringLiteral("Mengentextfeld"); }
    QString FeldName() const override { return GetTypName(); }
    void AdjustInnerRect(TGPRectF& Rect) const override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void PaintText(TMyGraphics* Graphics, const TGPRectF& OutRect);

    const QString& MengenText() const { return FMengenText; }
    void SetMengenText(const QString& Value) { FMengenText = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    TStringAlignment AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(TStringAlignment Value) { FAlignmentV = Value; }
    // The document as the renderer takes it: characters beyond ASCII as RTF \u escapes.
    QByteArray RendererText() const;

private:
    void InitMengenText();
    void CopyMengenText(const TFeldMengenText* Source);
    void PaintRTF(TMyGraphics* Graphics, const TGPRectF& OutRect);

    QString FMengenText;
    float FAbstand = 0;
    TStringAlignment FAlignmentV = StringAlignmentNear;
};
