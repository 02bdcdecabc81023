// The program's modeless status window: one message line and a progress bar that the progress line
// drives while the window is shown.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TCustomPelPanel;
class TExtProgressBar;
class TInfoLabel;
class QPropertyAnimation;

// Whether showing and hiding are animated (the desktop's tool-tip animation by default).
void SetStatusAnimationSource(std::function<bool()> Source);
bool StatusAnimationEnabled();

class TFrmStatus : public QWidget
{
public:
    explicit TFrmStatus(QWidget* AOwner = nullptr);
    ~TFrmStatus() override;

    // Endless progress line; Marquee does not change this.
    void ShowStatus(const QString& Msg, bool Marquee);
    void ShowStatus(const QString& Msg, int32_t MaxValue);
    // MaxValue <= 0 counts as 1.
    void InitProgress(int32_t MaxValue);
    void OneStep();
    // Negative values count as 0.
    void SetValue(int32_t Value);
    void ChangeText(const QString& Msg);
    void Hide(bool NoAnimation = false);

    TCustomPelPanel* PnStatus() const { return FPnStatus; }
    TExtProgressBar* MyProgressBar() const { return FMyProgressBar; }
    TInfoLabel* TxtMsg() const { return FTxtMsg; }
    bool Animate() const { return FAnimate; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormHide();
    void CenterOnScreen();
    void StopAnimation();

    TCustomPelPanel* FPnStatus;
    TExtProgressBar* FMyProgressBar;
    TInfoLabel* FTxtMsg;
    bool FAnimate = false;
    QPointer<QPropertyAnimation> FAnimation;
};
