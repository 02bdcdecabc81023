// The editor of one symbol shape: catalogue form, size with the square lock, turn, fill and
// outline. It works on its own copy; only "Übernehmen" writes it back.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

class QPainter;
class QPushButton;
class TBitmapGrid;
class TExpandBox;
class TFloatInput;
class TImgSpeedBtn;
class TLineStyleBox;
class TShapeInfo;

class TDlgShapeInfo : public QDialog
{
public:
    static constexpr int32_t mrYes = 6;
    static constexpr int32_t mrNo = 7;

    // Edits a copy of ShapeInfo; true and written back on "Übernehmen". One form for the run.
    static bool Execute(TShapeInfo* ShapeInfo, bool CanMultiColor);
    static TDlgShapeInfo* Instance();
    static void FreeInstance();
    // Shows the form modally and returns its result (6 Yes, 7 No); tests replace it.
    static std::function<int32_t(TDlgShapeInfo* Dialog)> RunModal;

    TShapeInfo* ShapeInfo() const { return FShapeInfo.get(); }
    bool CanMultiColor() const { return FCanMultiColor; }
    // Opens the pattern-fill pop-up below the fill box (nothing while it is shown).
    void OpenFillBox();
    // Repaints the preview and the fill box.
    void ShapeChanged();

    TBitmapGrid* BGForms;
    TFloatInput* FIWidth;
    TFloatInput* FIHeight;
    TImgSpeedBtn* BtnSquare;
    TFloatInput* FIAngle;
    TExpandBox* EBFill;
    TLineStyleBox* LSBLine;
    QWidget* PBPreview;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;
    QPushButton* BtnHilfe;

private:
    TDlgShapeInfo();
    ~TDlgShapeInfo() override;
    friend struct std::default_delete<TDlgShapeInfo>;

    void Load(const TShapeInfo& Source);
    void SizeChanged(bool Width);
    void SquareClick();
    void PaintPreview(QPainter& Painter);

    std::unique_ptr<TShapeInfo> FShapeInfo;
    bool FCanMultiColor = false;
    bool FLoading = false;
};
