// The editor of a motif's colour sequence: 2 to 8 colours, their spacing along the frame and
// whether the sequence runs back again. "Übernehmen" switches the motif to the sequence.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QDialog>

#include <functional>
#include <vector>

class QPainter;
class QPushButton;
class TDrawGrid;
class TFloatInput;
class TImgButton;
class TMyCheckBox;
class TPelColorBox;
class TRMusterInfo;

class TDlgFarbenMuster : public QDialog
{
public:
    explicit TDlgFarbenMuster(QWidget* Parent = nullptr);
    ~TDlgFarbenMuster() override;

    // A form for this call; true and written back on "Übernehmen".
    static bool Execute(TRMusterInfo* MusterInfo);
    // Shows the form modally and returns its result (6 Yes, 7 No); tests replace it.
    static std::function<int32_t(TDlgFarbenMuster* Dialog)> RunModal;

    void Load(const TRMusterInfo& Info);
    void Store(TRMusterInfo& Info) const;
    const std::vector<ARGB>& Colors() const { return FColors; }
    // The strips of the preview, colour pairs from and to, the sequence twice.
    std::vector<std::pair<ARGB, ARGB>> PreviewStrips() const;

    void AddClick();
    void InsertClick();
    void RemoveClick();
    // The current column's colour from the colour box; grid and preview follow.
    void ColorChanged();
    void MoveColor(int32_t From, int32_t To);

    TDrawGrid* SGColors;
    TPelColorBox* CBColor;
    TImgButton* BtnAdd;
    TImgButton* BtnInsert;
    TImgButton* BtnRemove;
    TFloatInput* FIAbstand;
    TMyCheckBox* CBOszilliert;
    QWidget* PBPreview;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;

private:
    void UpdateButtons();
    void Rebuild(int32_t Current);
    void ShowCurrent();
    void PaintCell(int32_t ACol, int32_t ARow, const QRect& Rect, bool Selected);
    void PaintPreview(QPainter& Painter);

    std::vector<ARGB> FColors;
};
