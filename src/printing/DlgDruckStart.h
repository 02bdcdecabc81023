// The start-label dialog: the sheet at one pixel per millimetre with every label a numbered,
// clickable shape; the labels before the chosen one are shown as used.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class TEtikettenBlatt;
class TImgButton;
class TPelPanel;
class TRegion;

// One label of the picture: its number from 1 and its screen region.
struct TStartEtikett
{
    QString Nummer;
    std::unique_ptr<TRegion> Region;
};
using TStartEtiketten = std::vector<TStartEtikett>;

class TDlgDruckStart : public QDialog
{
public:
    explicit TDlgDruckStart(TEtikettenBlatt* Blatt, QWidget* Parent = nullptr);
    ~TDlgDruckStart() override;

    // A sheet whose label kind 1 has a single label asks nothing: true, Start unchanged.
    // Otherwise true with Start the chosen index (from 0) on "Weiter", false on cancel.
    static bool Execute(TEtikettenBlatt* Blatt, int32_t& Start, QWidget* Parent = nullptr);

    int32_t FStart = 0;
    const TRect& BlattRect() const { return FBlattRect; }
    const TStartEtiketten& Etiketten1() const { return FEtiketten1; }
    const TStartEtiketten& Etiketten2() const { return FEtiketten2; }

    QLabel* Label1 = nullptr;
    TPelPanel* PnRahmen = nullptr;
    QWidget* PBBlatt = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TImgButton* BitOK = nullptr;
    TImgButton* BtnAbbruch = nullptr;
    TImgButton* BtnHilfe = nullptr;

    void PBBlattPaint(QPainter& Painter);
    void PBBlattMouseUp(Qt::MouseButton Button, QPoint Pos);
    void PBBlattDblClick();

private:
    void BuildRegions();

    TEtikettenBlatt* FBlatt;
    TRect FBlattRect;
    TStartEtiketten FEtiketten1;
    TStartEtiketten FEtiketten2;
};
