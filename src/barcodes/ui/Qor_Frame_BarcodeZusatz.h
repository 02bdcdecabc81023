// The add-on text of the EAN and UPC kinds of a one-dimensional barcode field: its position and
// its content with data-field references and AutoText codes.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class TFeldStrichcode;
class TMyRadioButton;
class TPelGroupBox;
class TSDContentEdit;
class TTimerClock;

class TFraBarcodeZusatz : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraBarcodeZusatz(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraBarcodeZusatz() override;

    // Shows a field without events; a typing notice still pending is delivered first.
    void SetInfos(TFeldStrichcode* Feld);
    void UpdateSeriendruck();
    void FlushPendingChange();
    TFeldStrichcode* Feld() const { return FFeld; }

    QLabel* Label1 = nullptr;
    TMyRadioButton* RBEANZusTextOben = nullptr;
    TMyRadioButton* RBEANZusTextUnten = nullptr;
    QLabel* Label2 = nullptr;
    TPelGroupBox* GBZusTetx = nullptr;
    // Holds the insert button, REZusText and BtnZTAutoText.
    TSDContentEdit* Content = nullptr;

    TNotify OnChanged;
    // Typing in the add-on text, before the delayed OnChanged.
    TNotify OnInputChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TFeldStrichcode* FFeld = nullptr;
    bool FUpdating = false;
};
