// What the property frames of the table and hazard-label fields share: the loading flag, the
// change events, the range message, and makers for number inputs, check boxes, radio buttons,
// colour boxes and dash-style lists whose handlers write into the bound field and report it.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class TDataComboBox;
class TFontInfo;
class TGPFontInfo;
class TMainTimer;
class TTimerClock;
class TExtDialog;
class TFloatInput;
class TMyCheckBox;
class TMyRadioButton;
class TPelColorBox;
class TPelGroupBox;

class TFeldFrameBasis : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using TRangeMessage = std::function<void(const QString& MinValue, const QString& MaxValue)>;
    using TColorQuery = std::function<bool(uint32_t& Color, uint8_t& Alpha)>;
    using TFontQuery = std::function<bool(const QString& Title, TGPFontInfo* Font, const QString& Sample)>;

    ~TFeldFrameBasis() override;

    TNotify OnChanged;
    // Typing in a number input, before its value is taken.
    TNotify OnInputChanged;
    // "Fehlerhafter Wert!" with the input's bounds unless replaced (tests).
    TRangeMessage RangeMessage;
    // The colour dialog for colour and opacity unless replaced (tests).
    TColorQuery ColorQuery;
    // The font dialog unless replaced (tests).
    TFontQuery FontQuery;
    TExtDialog* MsgRangeError = nullptr;

    // Typing in a memo is reported half a second after the last key.
    static constexpr int32_t TypingDelay = 500;
    // A typing notice still waiting on the timer is given now; nothing otherwise.
    void FlushPendingChange();
    bool ChangePending() const;

protected:
    explicit TFeldFrameBasis(QWidget* AOwner, TTimerClock* Clock = nullptr);
    // A field is bound: the handlers act.
    virtual bool Bound() const = 0;

    // Fires OnChanged unless loading.
    void DoChanged();
    // A number input from Min to Max with its step and decimals; a taken value goes to Apply.
    TFloatInput* MakeInput(QWidget* Parent, int32_t X, int32_t Y, double Min, double Max, double Step,
                           int32_t Decimals, const std::function<void(double Value)>& Apply);
    TMyCheckBox* MakeCheck(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W,
                           const std::function<void(bool Checked)>& Apply);
    TMyRadioButton* MakeRadioFor(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W,
                                 const std::function<void()>& Apply);
    TPelColorBox* MakeColor(QWidget* Parent, int32_t X, int32_t Y,
                            const std::function<void(ARGB Color)>& Apply);
    // The five dash styles, each item drawn as a sample line; the item index is the style.
    // A memo whose text goes to Apply at every change; the change is reported after the delay.
    QPlainTextEdit* MakeMemo(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t H,
                             const std::function<void(const QString& Text)>& Apply);
    // Makes the memo of MakeMemo report like one (for memos of other classes).
    void BindMemo(QPlainTextEdit* Memo, const std::function<void(const QString& Text)>& Apply);
    // A font button: the font dialog titled "Schrift für \"Name\" auswählen:" on a copy of Font(),
    // with the memo's selected text or first line as sample; on OK the copy is taken.
    QPushButton* MakeFontButton(QWidget* Parent, int32_t X, int32_t Y, const QString& Name,
                                const std::function<TFontInfo*()>& Font, QPlainTextEdit* Sample);
    // After a font was taken (the field resets its text cache).
    virtual void FontTaken() {}
    // The typing delay is over or the notice is asked for: by default the change is reported.
    virtual void PendingDue() { DoChanged(); }
    TDataComboBox* MakeDashList(QWidget* Parent, int32_t X, int32_t Y, int32_t W,
                                const std::function<void(TDashStyle Style)>& Apply);

    bool FUpdating = false;
    std::unique_ptr<TMainTimer> FTimer;
};

// Tenths of a millimetre of a value in millimetres, rounded.
float FrameMmToTenths(double Mm);

// A titled group on Parent at the given 96-dpi geometry.
TPelGroupBox* MakeFrameGroup(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W,
                             int32_t H);
