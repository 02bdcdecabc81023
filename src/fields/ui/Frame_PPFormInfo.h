// One form of a passe-partout (outer or inner): the kind picked from the catalogue's pictures and,
// on a page without tabs, the parameters the kind has.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class TBitmapGrid;
class TExtDialog;
class TFloatInput;
class TFraBuchtung;
class TFraPolygonInfos;
class TFraRundungen;
class TFraShape;
class TIntInput;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPassepartoutInfo;
class TPelGroupBox;
class TPelPanel;

class TFraPPFormInfo : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraPPFormInfo(QWidget* AOwner = nullptr);
    ~TFraPPFormInfo() override;

    // Infos is not owned; loading writes nothing into it and raises nothing.
    void SetInfos(TPassepartoutInfo* Infos);
    TPassepartoutInfo* Infos() const { return FInfos; }

    const TNotify& OnChanged() const { return FOnChanged; }
    // Also the change handler of the rounding, bulge and adjust frames.
    void SetOnChanged(TNotify Value);

    TPelGroupBox* GBFormUmriss = nullptr;
    TBitmapGrid* BGFormUmriss = nullptr;
    TMyPageControl* PCAngaben = nullptr;
    TMyTabSheet* TSRundungen = nullptr;
    TMyTabSheet* TSBuchtungen = nullptr;
    TMyTabSheet* TSPolygon = nullptr;
    TMyTabSheet* TSShapeInfos = nullptr;
    TMyTabSheet* TSKreuz = nullptr;
    TFraRundungen* FraRundungen = nullptr;
    TFraBuchtung* FraBuchtung = nullptr;
    TFraPolygonInfos* FraPolygonInfos = nullptr;
    TFraShape* FraShapeInfos = nullptr;
    TMyRadioButton* RBKrRelativ = nullptr;
    TPelPanel* PnKrRelativ = nullptr;
    TIntInput* IIKrRelativ = nullptr;
    TMyRadioButton* RBKrFest = nullptr;
    TPelPanel* PnKrFest = nullptr;
    TFloatInput* FIKrFest = nullptr;
    TExtDialog* MsgRangeError = nullptr;

private:
    void CreateKreuzPage();
    // Title of the rounding frame and the parameter page of the object's kind.
    void ApplyKind();
    void SelectForm(intptr_t Form);
    void KreuzArtClick(bool Relativ);
    void Changed();

    TPassepartoutInfo* FInfos = nullptr;
    bool FUpdating = false;
    TNotify FOnChanged;
};
