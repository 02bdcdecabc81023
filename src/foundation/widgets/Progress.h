// The process-wide progress display: drives the status window's bar when one is named, otherwise
// draws a thin line along the top edge of a control.
#pragma once

#include "foundation/widgets/MyExtCtrls.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <cstdint>

class QWidget;
class TProgressLineOverlay;

class TProgressLine
{
public:
    TProgressLine();
    virtual ~TProgressLine();
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

    // Endless mode.
    void InitLine(bool ActiveScreen, bool ProcessMessages);
    void InitLine(QWidget* Control, bool ProcessMessages);
    // Finite mode; MaxValue <= 0 becomes 1.
    void InitLine(int32_t MaxValue, bool ActiveScreen, bool ProcessMessages);
    void InitLine(int32_t MaxValue, QWidget* Control, bool ProcessMessages);
    void ShowLine(int32_t MaxValue, int32_t AktValue, bool ActiveScreen, bool ProcessMessages);
    void ShowLine(int32_t MaxValue, int32_t AktValue, QWidget* Control, bool ProcessMessages);

    void PaintLine(int32_t Pos);
    void MoveLineBy(int32_t Delta);
    void OneStep();
    void RemoveLine();

    int32_t AbsPos() const { return FAbsPos; }
    int32_t RelPos() const;
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    QString Text() const;
    void SetText(const QString& Value);

    QWidget* Control() const { return FControl; }
    bool Endless() const { return FEndless; }
    int32_t SegmentStart() const { return FSegStart; }
    int32_t SegmentEnd() const { return FSegEnd; }
    int32_t LineLength() const { return FLineLength; }
    // The line as last drawn (LineLength x 2 pixels); null without a control.
    QImage LineImage() const;

protected:
    // Erase paints the whole line in the background colour; otherwise the current progress.
    virtual void DrawLine(bool Erase);

private:
    void Start(QWidget* Control, bool ResetBarPosition, bool ProcessMessages);
    void SetControl(QWidget* Control);
    void DrawSpan(int32_t X0, int32_t X1, TColor Color);

    int32_t FAbsPos = 0;
    TColor FColor = clRed;
    TColor FOldColor = clBtnFace;
    int32_t FMax = 1;
    QPointer<QWidget> FControl;
    QPointer<TProgressLineOverlay> FOverlay;
    int32_t FLineLength = 0;
    bool FEndless = false;
    int32_t FSegStart = 0;
    int32_t FSegEnd = 0;
};

extern TProgressLine* const ProgressLine;
// Set by the status window while it shows its bar.
extern QPointer<TExtProgressBar> ProgressLineBar;
