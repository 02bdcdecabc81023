// The dialog of a page's snap grid: spacing, offsets and capture distances of the grid lines and
// the raster, shown in millimetres.
#pragma once

#include <QtWidgets/QDialog>

class TFloatInput;
class TGitter;
class QPushButton;
class TMyCheckBox;
class TPelCheckPanel;
class TUndoRedo;

class TDlgGitterlinien : public QDialog
{
public:
    explicit TDlgGitterlinien(QWidget* Parent = nullptr);

    // True after "Übernehmen": one undo step with the old grid in Undo, then the new values.
    static bool Execute(TGitter* Gitter, TUndoRedo* Undo);

    // Every control from the grid (tenths shown as millimetres), then the dependent limits.
    void LoadFrom(const TGitter& Gitter);
    void StoreTo(TGitter& Gitter) const;
    // The offset and capture-distance limits that follow the spacings and rasters.
    void UpdateLimits();

    TFloatInput* FIGitterX = nullptr;
    TFloatInput* FIGitterY = nullptr;
    TFloatInput* FIGVersatzX = nullptr;
    TFloatInput* FIGVersatzY = nullptr;
    TMyCheckBox* CBSichtbar = nullptr;
    TPelCheckPanel* CPEinfangen = nullptr;
    TFloatInput* FIFangDeltaX = nullptr;
    TFloatInput* FIFangDeltaY = nullptr;
    TFloatInput* FIRasterX = nullptr;
    TFloatInput* FIRasterY = nullptr;
    TFloatInput* FIRVersatzX = nullptr;
    TFloatInput* FIRVersatzY = nullptr;
    TMyCheckBox* CBeinrasten = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;
    QPushButton* BtnHilfe = nullptr;

private:
    bool FUpdating = false;
};

// MsgRangeError of the grid and guide-line dialogs: "Fehlerhafter Wert!" with the input's limits.
void ShowMsgRangeError(QWidget* Parent, const QString& MinValue, const QString& MaxValue);

// Limits for an input whose two bounds may cross: the range between them in order, the value
// pulled into it.
void SetInputRange(TFloatInput* Input, double A, double B);
