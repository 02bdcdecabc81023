// The text of a body-text field: a rich-text editor at the field's inner width with its ruler,
// a formatting tool bar and the vertical alignment. Every edit goes into the field at once; the
// host hears of typing once, 500 ms after the last change.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TCharRichEditTarget;
class TFeldMengenText;
class TMainTimer;
class TMyRichEdit;
class TRichParaFormat;
class TTextAttributes2;
class TTimerClock;

class TFraObjMengentext : public QWidget
{
public:
    // Clock null: the event loop's timers.
    explicit TFraObjMengentext(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjMengentext() override;

    void SetInfos(TFeldMengenText* Feld);
    // Fits the editor's client width to the field's inner width.
    void RefitWidth();
    // Applies the size box's text as leaving it does.
    void CommitSize();
    TFeldMengenText* Feld() const { return FFeld; }

    std::function<void(QObject* Sender)> OnTextChanged;

    // The dialogs the buttons open; replaceable for tests, same contracts as TDlgColors::Execute,
    // TDlgRichEditFont::Execute (then its new styles) and TDlgSonderzeichen::Execute.
    std::function<bool(TColor& Color, bool Transparent)> ExecuteColorDialog;
    // NewStyles holds the styles the dialog decided (Decided), the others stay per character.
    std::function<bool(TTextAttributes2& Attributes, const QString& Text, uint32_t& NewStyles, uint32_t& Decided)>
        ExecuteFontDialog;
    std::function<int32_t(TCharRichEditTarget* Target, bool Symbole)> ExecuteCharDialog;

    TMyRichEdit* REText = nullptr;
    QScrollArea* SBMengenText = nullptr;
    TRichParaFormat* RPFText = nullptr;
    QLabel* LbVertAusrichtung = nullptr;
    QComboBox* CBVertAusrichtung = nullptr;
    std::unique_ptr<TMainTimer> Timer1;
    QToolButton* TBFett = nullptr;
    QToolButton* TBKursiv = nullptr;
    QToolButton* TBUnterstr = nullptr;
    QToolButton* TBFarbe = nullptr;
    QToolButton* TBHgFarbe = nullptr;
    QToolButton* TBSchrift = nullptr;
    QComboBox* CBSize = nullptr;
    QToolButton* TBSonderzeichen = nullptr;
    QToolButton* TBSymbol = nullptr;
    QToolButton* TBLinks = nullptr;
    QToolButton* TBZentriert = nullptr;
    QToolButton* TBRechts = nullptr;
    QToolButton* TBBlock = nullptr;
    QToolButton* TBBullet = nullptr;
    QToolButton* TBNummern = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    void BuildControls();
    void RETextChange();
    void Timer1Timer();
    void RETextSelectionChange();
    void UpdateCharTools();
    void UpdateParaTools();
    void KeepCaretVisible();
    void StoreText();
    void StyleClick(QToolButton* Button, uint32_t Style);
    void ColorClick(bool Background);
    void SizeApply(const QString& Text);
    void SchriftClick();
    void SonderzeichenClick(bool Symbole);
    void AlignClick(int32_t Alignment);
    void NumberingClick(QToolButton* Button, int32_t Style);
    void CBVertAusrichtungChange(int32_t Index);

    TFeldMengenText* FFeld = nullptr;
    bool FUpdating = false;
    std::unique_ptr<TCharRichEditTarget> FCharTarget;
};
