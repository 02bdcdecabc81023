// The text content frame: the memo of a text-bearing field with a bar of quick font buttons.
// Typing sets the field's text at once; the change is reported 500 ms after the last key.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <array>

#include <cstdint>
#include <functional>
#include <memory>

class QEvent;
class QGroupBox;
class TFeldTextBasis;
class TFontInfo;
class TFraSchrift;
class TFraTextInfos;
class TGPFontInfo;
class TImgSpeedBtn;
class TMainTimer;
class TPromptMemo;
class TTimerClock;

// The pause after the last key before typing is reported, in milliseconds.
constexpr int32_t TypingDelay = 500;

// The pause after typing in a text frame: each change restarts it; when it runs out, or is
// flushed while it runs, Report makes the change's step once.
class TTypingPause
{
public:
    TTypingPause(TTimerClock* Clock, std::function<void()> Report);
    ~TTypingPause();
    void Start();
    void Stop();
    // Reports at once when a pause runs.
    void Flush();
    bool Pending() const;
    TMainTimer* Timer() const { return FTimer.get(); }

private:
    void Elapsed();

    std::unique_ptr<TMainTimer> FTimer;
    std::function<void()> FReport;
};

// The conditional hyphen point inserted by Ctrl with minus.
constexpr char16_t Trennstelle = u'\u00A6';

// The text of a memo as a field keeps it (line breaks as CR LF), and back (line feeds).
QString FieldText(const QString& MemoText);
QString MemoText(const QString& FieldText);

// The quick font buttons of the text editors, left to right from (X, Y) in unscaled pixels: other
// font, normal, bold, italic, special character, symbol, the region's font, hyphen point. Bold and
// italic are toggles of their own groups.
void CreateFontButtonBar(QWidget* Parent, int32_t X, int32_t Y, const std::array<TImgSpeedBtn**, 8>& Buttons);
// Bold and italic offered as far as Font has them, and pressed as it is.
void ShowFontStyleButtons(TImgSpeedBtn* Fett, TImgSpeedBtn* Kursiv, const TFontInfo& Font);
// The "normal" button: no italic, underline or strike-out, and no bold where bold can be chosen.
void MakePlainFontStyle(TFontInfo& Font, bool BoldChoosable);
// The field takes its own font as Edit changes it.
void EditOwnFont(TFeldTextBasis* Feld, const std::function<void(TFontInfo&)>& Edit);
// The quick style buttons: "normal" (plain, bold kept where it cannot be chosen), bold, italic.
enum class TFontButton : uint8_t { Normal, Fett, Kursiv };
// The field takes its own font with the style of Button, bold and italic as their buttons stand.
void ApplyFontButton(TFeldTextBasis* Feld, TFontButton Button, const TImgSpeedBtn* Fett, const TImgSpeedBtn* Kursiv);
using TFontDialog = std::function<bool(const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text)>;
using TCharDialog = std::function<int32_t(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange)>;
// The font dialog on the field's font with Sample; confirmed, the field takes the font as its
// own and true.
bool ChooseOwnFont(const TFontDialog& Dialog, TFeldTextBasis* Feld, const QString& Sample);
// The character dialog on the field's font; unless cancelled (2), Insert takes the character,
// and where the font was chosen too (6), the field takes it as its own. The dialog's result.
int32_t PickCharacter(const TCharDialog& Dialog, TFeldTextBasis* Feld, bool Symbole,
                      const std::function<void(const QString&)>& Insert);
// The sample of the font dialog: the memo's selection, or without one its first line.
QString MemoSample(const TPromptMemo* Memo);
// The memo shows a symbol font as it is and any other in Arial; FontName takes the family.
void ShowMemoFont(TPromptMemo* Memo, const TFontInfo& Font, QString& FontName);
// Ctrl with the minus key of the main keys, which inserts the hyphen point.
bool IsHyphenPointKey(const QEvent* e);

class TFraText : public QWidget
{
public:
    // Clock null: the event loop's timers.
    explicit TFraText(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraText() override;

    // Shows a field; a change still waiting on the timer is delivered first. None of the
    // objects is owned; FraSchrift and FraTextInfos may be null.
    void SetInfos(TFeldTextBasis* OrgFeld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos,
                  const QString& Prompt);
    // Runs the change step of typing that the timer has not reported yet.
    void FlushPendingChange();
    bool ChangePending() const;

    TFeldTextBasis* OrgFeld() const { return FOrgFeld; }
    // The face the memo shows its text in.
    const QString& FontName() const { return FFontName; }
    // Sets the pressed and enabled states of "Fett" and "Kursiv" from the text font.
    void UpdateStyleButtons();
    // Shows the memo's text in the text font's face for symbol fonts, else in Arial.
    void UpdateMemoFont();

    QGroupBox* GBText() const { return FGBText; }
    TPromptMemo* MmText() const { return FMmText; }
    TMainTimer* Timer1() const { return FTyping->Timer(); }
    TImgSpeedBtn* BtnFSSchrift() const { return FBtnFSSchrift; }
    TImgSpeedBtn* BtnFSNormal() const { return FBtnFSNormal; }
    TImgSpeedBtn* BtnFSFett() const { return FBtnFSFett; }
    TImgSpeedBtn* BtnFSKursiv() const { return FBtnFSKursiv; }
    TImgSpeedBtn* BtnFSSonderzeichen() const { return FBtnFSSonderzeichen; }
    TImgSpeedBtn* BtnFSSymbole() const { return FBtnFSSymbole; }
    TImgSpeedBtn* BtnFSBereichSchrift() const { return FBtnFSBereichSchrift; }
    TImgSpeedBtn* BtnTrennstelle() const { return FBtnTrennstelle; }

    std::function<void(QObject* Sender)> OnChange;

    // The dialogs the buttons open; replaceable for tests. Same contracts as
    // TDlgSchriften::Execute and TDlgSonderzeichen::Execute.
    TFontDialog ExecuteFontDialog;
    TCharDialog ExecuteCharDialog;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void BuildControls();
    void MmTextChange();
    void Timer1Timer();
    // ResetTextChars, then OnChange.
    void ChangeStep();
    void ReloadFontFrame();
    void InsertText(const QString& Text);

    void BtnFSSchriftClick();
    void FontButtonClick(TFontButton Button);
    void SonderzeichenClick(bool Symbole);
    void BtnFSBereichSchriftClick();
    void BtnTrennstelleClick();

    TFeldTextBasis* FOrgFeld = nullptr;
    TFraSchrift* FFraSchrift = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    bool FUpdating = false;
    QString FFontName;
    QString FPrompt;

    QGroupBox* FGBText;
    TPromptMemo* FMmText;
    std::unique_ptr<TTypingPause> FTyping;
    TImgSpeedBtn* FBtnFSSchrift;
    TImgSpeedBtn* FBtnFSNormal;
    TImgSpeedBtn* FBtnFSFett;
    TImgSpeedBtn* FBtnFSKursiv;
    TImgSpeedBtn* FBtnFSSonderzeichen;
    TImgSpeedBtn* FBtnFSSymbole;
    TImgSpeedBtn* FBtnFSBereichSchrift;
    TImgSpeedBtn* FBtnTrennstelle;
};
