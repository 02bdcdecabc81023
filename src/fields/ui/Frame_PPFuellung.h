// The window of a passe-partout: the fill of the inner area and a picture shown in it, with the
// picture's size, aspect and alignment.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QComboBox;
class TExtDialog;
class TFeldPassepartout;
class TFraFuellung3;
class TFraPPInnerSize;
class TImgButton;
class TPelCheckPanel;
class TPelPanel;

class TFraPPFuellung : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraPPFuellung(QWidget* AOwner = nullptr);
    ~TFraPPFuellung() override;

    // Infos is not owned; loading writes nothing into it and raises nothing.
    void SetInfos(TFeldPassepartout* Infos);
    TFeldPassepartout* Infos() const { return FInfos; }

    TFraFuellung3* FraFuellung = nullptr;
    TPelCheckPanel* CPBildAnzeigen = nullptr;
    TImgButton* BtnBild = nullptr;
    TFraPPInnerSize* FraImageSize = nullptr;
    QComboBox* CBImageAspect = nullptr;
    TPelPanel* PnAusrichtung = nullptr;
    QComboBox* CBBildHAusr = nullptr;
    QComboBox* CBBildVAusr = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;
    // After the picture dialog was confirmed.
    TNotify OnImageChanged;

private:
    void BtnBildClick();
    void BildAnzeigenClick();
    void EnableAusrichtung();
    void Changed();

    TFeldPassepartout* FInfos = nullptr;
    bool FUpdating = false;
};
