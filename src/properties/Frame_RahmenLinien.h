// The frame for a multi-line frame's form outline and its lines: a form-kind list above the
// rounding frame, the bulge frame, the lines list and two check boxes, showing only the parts
// the chosen form kind uses.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class TFraBuchtung;
class TFraLinien;
class TFraRundungen;
class TMyCheckBox;
class TMyComboBox;
class TPelPanel;
class TRahmenInfos;
enum TFormTyp : int32_t;

class TFraRahmenLinien : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraRahmenLinien(QWidget* AOwner = nullptr);
    ~TFraRahmenLinien() override;

    // The owner fills the form-kind list with caption and value pairs.
    void AddFormTyp(const QString& Caption, TFormTyp Form);
    // Loads a frame field's frame: no bulge restrictions, the old-form box, no "Linien anzeigen:".
    void SetInfos(TRahmenInfos* Infos);
    // Loads a nutrition frame's frame: the bulge restrictions and the "Linien anzeigen:" switch.
    void SetInfos(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten);
    TRahmenInfos* Infos() const { return FInfos; }

    const TNotify& OnChange() const { return FOnChange; }
    // Also the change handler of the rounding, bulge and lines frames.
    void SetOnChange(TNotify Value);
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);

    QLabel* LbRahmenTyp = nullptr;
    TMyComboBox* CBRahmenTyp = nullptr;
    QScrollArea* SBTeile = nullptr;
    TFraRundungen* FraRundungen = nullptr;
    TFraBuchtung* FraBuchtung = nullptr;
    TFraLinien* FraLinien = nullptr;
    TPelPanel* PnLinienAnz = nullptr;
    TMyCheckBox* CBLinienAnz = nullptr;
    TPelPanel* PnAlteForm = nullptr;
    TMyCheckBox* CBAlteForm = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    // A frame resized while hidden learns its box's width only when shown.
    void showEvent(QShowEvent* e) override;

private:
    void CreateControls();
    void Load(TRahmenInfos* Infos, bool NurAusbuchtung, bool NurObenUndUnten);
    void UpdateTeile();
    void MoveToTop(QWidget* Part);
    void ReAlign();
    void Changed();
    void RahmenTypChange();
    void AlteFormClick();
    void LinienAnzClick();

    TRahmenInfos* FInfos = nullptr;
    bool FUpdating = false;
    TNotify FOnChange;
    TInputRangeError FOnRangeError;
    // The parts in the scrolling box, top to bottom.
    std::vector<QWidget*> FTeile;
};
