// The editor of a symbol frame's character: font, colour, size and the character, chosen from
// a grid of the codes 33 to 255 that have a width in the font.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QDialog>

#include <functional>

class QComboBox;
class QPainter;
class QPushButton;
class TBitmapGrid;
class TFloatInput;
class TPelColorBox;
class TRSFontChar;

class TDlgRahmenZeichen : public QDialog
{
public:
    explicit TDlgRahmenZeichen(QWidget* Parent = nullptr);
    ~TDlgRahmenZeichen() override;

    // A form for this call; true and written back on "Übernehmen".
    static bool Execute(TRSFontChar* RSFontChar);
    // Shows the form modally and returns its result (6 Yes, 7 No); tests replace it.
    static std::function<int32_t(TDlgRahmenZeichen* Dialog)> RunModal;

    void Load(const TRSFontChar& Source);
    void Store(TRSFontChar& Target) const;

    const QString& FontName() const { return FName; }
    QChar Zeichen() const { return FZeichen; }
    ARGB Color() const { return FColor; }
    // The preview's character height in millimetres: half the size, at most 20.
    double PreviewSizeMM() const;
    ARGB Background() const { return FBGround; }
    const QString& Vorschau() const { return FVorschau; }
    // The character of a code in the chosen font (a symbol font's private range).
    QChar CodeChar(int32_t Code) const;

    void FontChanged();
    // A click on the grid cell holding Code; -1 (an empty cell) changes nothing.
    void CellClicked(intptr_t Code);

    QComboBox* CBSchrift;
    TPelColorBox* CBFarbe;
    TFloatInput* FIGroesse;
    TBitmapGrid* SGZeichen;
    QWidget* PBVorschau;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;

private:
    void FillGrid();
    void SelectCurrent();
    void ChooseBackground();
    void PaintPreview(QPainter& Painter);

    QString FName;
    float FSize = 20;
    ARGB FColor = 0xFF000000u;
    QChar FZeichen;
    ARGB FBGround = 0xFFFFFFFFu;
    QString FVorschau;
    bool FSymbol = false;
};
