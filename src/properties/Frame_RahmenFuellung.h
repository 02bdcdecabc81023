// The outline-and-fill frame of every filled field: the outline frame, the fill frame and whether
// both turn with the field. It edits the field in place and never owns it.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class TFeldFlaeche;
class TFraFuellung3;
class TFraRahmen3;
class TMyCheckBox;

class TFraRahmenFuellung : public QWidget
{
public:
    explicit TFraRahmenFuellung(QWidget* AOwner = nullptr);
    ~TFraRahmenFuellung() override;

    // Shows the field's outline, fill and rotate flag, raising nothing.
    void SetFeld(TFeldFlaeche* Feld);

    TFeldFlaeche* Feld() const { return FFeld; }
    // The outline frame's "Rahmen:".
    bool DoFill() const;
    bool Updating() const { return FUpdating; }

    TFraRahmen3* FraRahmen() const { return FFraRahmen; }
    TFraFuellung3* FraFuellung() const { return FFraFuellung; }
    TMyCheckBox* CBDrehen() const { return FCBDrehen; }

    std::function<void(QObject* Sender)> OnChangeFuellung;
    std::function<void(QObject* Sender)> OnChangeRahmen;
    std::function<void(QObject* Sender)> OnChangeDrehen;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RahmenChanged();
    void FuellungChanged();
    void DrehenClick();

    TFeldFlaeche* FFeld = nullptr;
    bool FUpdating = false;

    TFraRahmen3* FFraRahmen;
    TFraFuellung3* FFraFuellung;
    TMyCheckBox* FCBDrehen;
};
