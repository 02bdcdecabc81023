// The own values of a picture-font text field: its text, its picture font, the character height
// and the line spacing.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class TFeldGrafikText;
class TFloatInput;
class TFraTextFormatierung;
class TGraphicFont;
class TMainTimer;
class TPromptMemo;
class TTimerClock;

class TFraObjGrafikText : public QWidget
{
public:
    explicit TFraObjGrafikText(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjGrafikText() override;

    void SetInfos(TFeldGrafikText* Feld, TFraTextFormatierung* TextFormatierung);
    // Aligns the memo like the field's current horizontal text alignment.
    void AlignMemo();
    // Fills the font list from the pool.
    void FillFonts();
    // "Neue Grafikschrift ..." and "Grafikschrift bearbeiten ...".
    void NewFont();
    void EditFont();

    TFeldGrafikText* Feld() const { return FFeld; }
    // The frames' timers come from this clock while it is set (tests).
    static TTimerClock* TimerClock;

    QComboBox* CBGraphicFont = nullptr;
    TFloatInput* FIFontSize = nullptr;
    TFloatInput* FILineSpace = nullptr;
    TPromptMemo* MText = nullptr;
    QPushButton* BtnNewFont = nullptr;
    QPushButton* BtnEditFont = nullptr;

    std::function<void(QObject* Sender)> OnGrafikTextChanged;
    std::function<void(QObject* Sender)> OnInputChanged;

private:
    void FontChanged();
    void MemoChanged();
    void TimerFired();
    void Changed();
    void SelectFont(TGraphicFont* Font);
    void UpdateButtons();

    TFeldGrafikText* FFeld = nullptr;
    TFraTextFormatierung* FFraTextFormatierung = nullptr;
    bool FUpdating = false;
    std::unique_ptr<TMainTimer> FTimer;
};
