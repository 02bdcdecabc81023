/*
 * Holds the settings of a form field and the interface for reading, copying and painting it. The
 * kind of outline is not stored in the field itself: it sits in the form object inside FFormInfos,
 * and the kind's name and the field's name are both derived from there. The inline setters only
 * store their value, so they drop no cached path and start no repaint. Old records take a separate
 * route through ReadLegacy, which is handed the file version and calls the smaller Read helpers in
 * stream order.
 */
#pragma once

// The form field: one geometric outline (rectangles, ovals, polygons, stars, crosses, boards,
// the diagonal stripe …) filled with the field's fill, stroked with its outline and carrying its
// text inside.

#include "document/FeldTextBasis.h"
#include "fields/RahmenLinie.h"

#include <memory>
#include <mutex>

class TStrings;

enum TFormDStrPos : int32_t { fdspObenLinks, fdspObenRechts, fdspUntenLinks, fdspUntenRechts };

// The offered kinds in menu order, each with its ordinal as the object.
void FillFormTypNamen(TStrings& Strings);
// The display name of a kind; "???" beyond the table.
QString FormTypName(TFormTyp Form);

class TFeldForm : public TFeldTextBasis
{
public:
    TFeldForm();
    TFeldForm(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // The tag only separates this exact copy from the copy below, which takes an offset for its
    // position.
    TFeldForm(CloneTag Tag, const TFeldForm* Source);
    TFeldForm(const TFeldForm* Source, float OffsetX, float OffsetY);
    ~TFeldForm() override;

    QString GetTypName() const { return FormTypName(FormTyp()); }
    QString FeldName() const override { return GetTypName(); }
    void PaintShadow(TMyGraphics* Graphics) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    bool HasFilling() const override;
    void NewFilling(const QString& Filename) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetPaths() override;

    // The field keeps ownership; the pointer is valid only as long as the field lives and must not
    // be deleted.
    TRahmenInfos* FormInfos() const { return FFormInfos.get(); }
    TRahmenForm* RahmenForm() const { return FFormInfos->Form(); }
    // Goes through FFormInfos without a null check, so the infos and their form must exist before
    // the kind is asked for, also during construction and reading.
    TFormTyp FormTyp() const { return FFormInfos->Form()->Form(); }
    float RahmenBreite() const { return FRahmenBreite; }
    void SetRahmenBreite(float Value) { FRahmenBreite = Value; }
    bool RahmenAuto() const { return FRahmenAuto; }
    void SetRahmenAuto(bool Value) { FRahmenAuto = Value; }
    TColor RahmenHell() const { return FRahmenHell; }
    void SetRahmenHell(TColor Value) { FRahmenHell = Value; }
    TColor RahmenDunkel() const { return FRahmenDunkel; }
    void SetRahmenDunkel(TColor Value) { FRahmenDunkel = Value; }
    TFormDStrPos DStrPosition() const { return FDStrPosition; }
    void SetDStrPosition(TFormDStrPos Value) { FDStrPosition = Value; }
    int32_t DStrHoehe() const { return FDStrHoehe; }
    void SetDStrHoehe(int32_t Value) { FDStrHoehe = Value; }
    int32_t DStrWinkel() const { return FDStrWinkel; }
    void SetDStrWinkel(int32_t Value) { FDStrWinkel = Value; }
    bool TafelLinien() const { return FTafelLinien; }
    void SetTafelLinien(bool Value) { FTafelLinien = Value; }
    float TLDicke() const { return FTLDicke; }
    void SetTLDicke(float Value) { FTLDicke = Value; }
    ARGB TLFarbe() const { return FTLColor; }
    void SetTLFarbe(ARGB Value) { FTLColor = Value; }
    TDashStyle TLStil() const { return FTLDashStyle; }
    void SetTLStil(TDashStyle Value) { FTLDashStyle = Value; }
    // There is a getter but no public setter, so code outside the class cannot change this angle
    // directly.
    float TxtRotate() const { return FTxtRotate; }

private:
    void InitForm();
    void CopyForm(const TFeldForm* Source);
    void PaintForm(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // The three paths of the kind for PathRect; false for a kind without a builder.
    bool BuildPaths(const TGPRectF& OutRect, const TGPRectF& PathRect);
    void BuildStreifen(const TGPRectF& PathRect);
    void BuildTafel(const TGPRectF& OutRect, const TGPRectF& R, float d);
    void PaintGeneric(TMyGraphics* Graphics, const TGPRectF& OutRect);
    void PaintTafel(TMyGraphics* Graphics, const TGPRectF& OutRect);
    void PaintMasked(TMyGraphics* Graphics, const TGPRectF& F, const TGPGraphicsPath* Clip, bool Tafel);
    void LayoutText(TMyGraphics* Graphics);
    TGPRectF FillRectOf(const TGPRectF& OutRect) const;
    float FrameWidth() const;
    // The records of file versions below 23.
    void ReadLegacy(TReader* Reader, int32_t Fv);
    // ReadLegacy passes true for WithRelValue from version 3 on.
    void ReadFormValues(TReader* Reader, bool WithRelValue);
    // ReadLegacy passes true for IntegerWidth for versions 3 to 12 and false from version 13 on.
    void ReadRahmenWerte(TReader* Reader, bool IntegerWidth);
    void ReadTafelLinie(TReader* Reader);
    void ReadRundungen(TReader* Reader);

    std::unique_ptr<TRahmenInfos> FFormInfos;
    float FRahmenBreite = 50.0f;
    bool FRahmenAuto = true;
    // TColor keeps red in the lowest byte. Both greys have three equal bytes, so byte order makes
    // no difference for them.
    TColor FRahmenHell = 0xC0C0C0;
    TColor FRahmenDunkel = 0x808080;
    TFormDStrPos FDStrPosition = fdspUntenRechts;
    int32_t FDStrHoehe = 33;
    int32_t FDStrWinkel = 45;
    // In records below version 13 this flag also decides whether kinds other than the two boards
    // get an outline.
    bool FTafelLinien = false;
    float FTLDicke = 5.0f;
    // Opaque red as ARGB, with alpha in the top byte. The same red as a TColor is 0x0000FF, so a
    // value must pass through ColorToARGB before it is stored here.
    ARGB FTLColor = 0xFFFF0000u;
    TDashStyle FTLDashStyle = DashStyleSolid;
    float FTxtRotate = 0;
    // Recursive, so a thread that already holds the lock can take it again in a nested call
    // without blocking itself.
    std::unique_ptr<std::recursive_mutex> FLock;
};
