// The outer form of a free shape: a grid of the form thumbnails and, for the forms with adjust
// handles, their adjust values.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class TBitmapGrid;
class TFeldShape;
class TFraShape;
class TPelGroupBox;

class TFraObjShape : public QWidget
{
public:
    explicit TFraObjShape(QWidget* AOwner = nullptr);

    // Feld is not owned. The grid is filled on the first call and keeps its column count.
    void SetInfos(TFeldShape* Feld);

    TFeldShape* Feld() const { return FFeld; }
    TPelGroupBox* GBOuterForm() const { return FGBOuterForm; }
    TBitmapGrid* BGOuterForm() const { return FBGOuterForm; }
    TPelGroupBox* GBOFAnpassungen() const { return FGBOFAnpassungen; }
    TFraShape* FraOFShape() const { return FFraOFShape; }

    std::function<void(QObject* Sender)> OnShapeChanged;

private:
    void ShowAdjust();
    void SelectForm(intptr_t Form);

    TFeldShape* FFeld = nullptr;
    bool FUpdating = false;
    bool FFilled = false;
    TPelGroupBox* FGBOuterForm;
    TBitmapGrid* FBGOuterForm;
    TPelGroupBox* FGBOFAnpassungen;
    TFraShape* FFraOFShape;
};
