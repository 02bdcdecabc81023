/*
 * Declares a filled-area field that holds a text, its picture font and per-character rotations and
 * offsets, and turns them into placed characters when it paints. The settings are plain members,
 * while the character list, the text rectangle and the bounds path are results of a layout and are
 * handed out through read-only getters. The path-editing calls and the painting of the path share
 * the current control point in FAktCtrlPoint. Layout results are owned here, so pointers obtained
 * from the getters are borrowed.
 */
#pragma once

// A text set in a picture font, as a block or along an editable curve, with dancing
// characters, on the fill and outline of a filled field.

#include "document/FeldFlaeche.h"
#include "text/TanzendeZeichenFeld.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TGraphicFont;
class TGraphicTextChar;
class TGPGraphicsPath;
class TTextInfo;

// An object converts to either base, and the two base pointers normally hold different addresses.
// Go from one to the other with a C++ cast that adjusts the pointer, never by reinterpreting it.
// The unique_ptr members rule out an implicit copy, so copies go through the constructors that
// take a Source.
class TFeldGrafikText : public TFeldFlaeche, public TTanzendeZeichenFeld
{
public:
    TFeldGrafikText();
    TFeldGrafikText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldGrafikText(CloneTag Tag, const TFeldGrafikText* Source);
    TFeldGrafikText(const TFeldGrafikText* Source, float OffsetX, float OffsetY);
    // The destructor has to be defined where TTextInfo, TGraphicTextChar and TGPGraphicsPath are
    // complete types, because the unique_ptr members delete them there. An inline default in this
    // header would need those definitions in every includer.
    ~TFeldGrafikText() override;

    QString FeldName() const override { return QStringLiteral("Grafiktext"); }
    // Both arguments are ignored, so the answer is the same text for every record number and while
    // editing.
    QString GetText(int32_t /*AufnNr*/, bool /*Edit*/) const override { return FText; }

    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    bool CanEditTextPath() const override;
    void CopyValues(const TFeldBasis* Source) override;
    void FreeMoveBitmap() override;
    void DrawEditTextPath(TMyGraphics* Graphics, float Scale, bool ShowText) override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    // Text-path editing; MousePos in page coordinates. The move answers the cursor.
    int32_t EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    bool EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    void EditTextPathPointMove(const TGPPointF& MousePos);
    void MoveLeft(TShiftState Shift) override;
    void MoveHCenter(TShiftState Shift) override;
    void MoveRight(TShiftState Shift) override;
    void MoveTop(TShiftState Shift) override;
    void MoveVCenter(TShiftState Shift) override;
    void MoveBottom(TShiftState Shift) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetTextChars() override;
    void Invalidate() override;

    const QString& Text() const { return FText; }
    void SetText(const QString& Value);
    // Can be null, since FGraphicFont starts that way.
    TGraphicFont* GraphicFont() const { return FGraphicFont; }
    void SetGraphicFont(TGraphicFont* Value);
    const QString& FontName() const { return FFontName; }
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    float LineSpace() const { return FLineSpace; }
    void SetLineSpace(float Value);
    // Lends the object; the field keeps ownership, so the caller must not delete it.
    TTextInfo* TextInfo() const { return FTextInfo.get(); }
    const TGPRectF& TextRect() const { return FTextRect; }
    int32_t AktCtrlPoint() const { return FAktCtrlPoint; }
    // The laid-out characters, built by the last paint; null before it.
    const std::vector<std::unique_ptr<TGraphicTextChar>>* TextChars() const { return FTextChars.get(); }
    // Borrowed as well: the pointer goes stale once FCharBounds is replaced or the field is
    // destroyed.
    const TGPGraphicsPath* CharBounds() const { return FCharBounds.get(); }

    // ---- dancing characters
    bool CharRotate() const override { return FCharRotate; }
    void SetCharRotate(bool Value) override;
    float CharMaxRotate() const override { return FCharMaxRotate; }
    // Stores the limit and nothing else: the rotations already in FCharRotates stay as they are
    // and no repaint is asked for.
    void SetCharMaxRotate(float Value) override { FCharMaxRotate = Value; }
    // Refers to the live vector, so later edits show through it. Take a copy if the values must
    // outlast a change.
    const std::vector<float>& CharRotates() const override { return FCharRotates; }
    void SetCharRotates(const std::vector<float>& Value) override;
    bool CharOffset() const override { return FCharOffset; }
    void SetCharOffset(bool Value) override;
    float CharMaxOffsetX() const override { return FCharMaxOffsetX; }
    // Like the rotation limit, the two offset limits are only stored and leave FCharOffsets
    // untouched.
    void SetCharMaxOffsetX(float Value) override { FCharMaxOffsetX = Value; }
    float CharMaxOffsetY() const override { return FCharMaxOffsetY; }
    void SetCharMaxOffsetY(float Value) override { FCharMaxOffsetY = Value; }
    const TPointFDynArray& CharOffsets() const override { return FCharOffsets; }
    void SetCharOffsets(const TPointFDynArray& Value) override;

    // Rotations and offsets are two separate vectors, each edited through its own set of calls
    // with its own index.
    void CharRotatesAdd(float Rotate) override;
    void CharRotatesInsert(float Rotate, int32_t Index) override;
    void CharRotatesDelete(int32_t Index) override;
    void CharRotatesMove(int32_t FromIndex, int32_t ToIndex) override;
    void CharRotatesAnzahl(int32_t Anzahl) override;
    void CharOffsetsAdd(const TGPPointF& Offset) override;
    void CharOffsetsInsert(const TGPPointF& Offset, int32_t Index) override;
    void CharOffsetsDelete(int32_t Index) override;
    void CharOffsetsMove(int32_t FromIndex, int32_t ToIndex) override;
    void CharOffsetsAnzahl(int32_t Anzahl) override;

private:
    void InitGrafikText();
    void AssignValues(const TFeldGrafikText* Source);
    void PaintTextChars(TMyGraphics* Graphics, const TGPRectF& PaintRect);
    // The layout of the text in TextRect: block, one character a line, or along the path.
    std::unique_ptr<std::vector<std::unique_ptr<TGraphicTextChar>>> LayoutChars(TMyGraphics* Graphics,
                                                                                const TGPRectF& TextRect);

    QString FText;
    // A plain pointer, which the field's implicit member cleanup does not delete, unlike the
    // unique_ptr members below.
    TGraphicFont* FGraphicFont = nullptr;
    // The font file the field names: the one read, kept while a substitute stands in for it,
    // until another font is set.
    QString FFontName;
    float FFontSize = 200;
    float FLineSpace = 10;
    std::unique_ptr<TTextInfo> FTextInfo;
    bool FCharRotate = false;
    float FCharMaxRotate = 10;
    std::vector<float> FCharRotates;
    bool FCharOffset = false;
    float FCharMaxOffsetX = 9.9f;
    float FCharMaxOffsetY = 9.9f;
    TPointFDynArray FCharOffsets;
    std::unique_ptr<std::vector<std::unique_ptr<TGraphicTextChar>>> FTextChars;
    TGPRectF FTextRect;
    std::unique_ptr<TGPGraphicsPath> FCharBounds;
    int32_t FAktCtrlPoint = -2;
};
