#pragma once

// Asks what happens to the fields of a layer that is deleted: moved to another layer of the
// current list or deleted with it.

#include <QtWidgets/QDialog>

class QRadioButton;
class TDataComboBox;
class TFormatLabel;
class TLayer;

class TDlgLayerLoeschen : public QDialog
{
public:
    explicit TDlgLayerLoeschen(QWidget* Parent = nullptr);

    // OK: true, ToLayer the chosen layer when the fields move, none when they are deleted.
    static bool Execute(TLayer* DelLayer, TLayer*& ToLayer);

    TFormatLabel* FLText = nullptr;
    QRadioButton* RBObjekteVerschieben = nullptr;
    QRadioButton* RBObjekteLoeschen = nullptr;
    TDataComboBox* CBLayer = nullptr;
};
