// A panel around a track bar that writes value labels beside the tick marks and reports every
// move, by the user or by code, as one OnScroll.
#pragma once

#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/StringList.h"

#include <QtWidgets/QSlider>

#include <cstdint>

enum TTickStyle
{
    tsNone,
    tsAuto,
    tsManual
};

enum TTickMark
{
    tmBottomRight,
    tmTopLeft,
    tmBoth
};

enum TTrackBarOrientation
{
    trHorizontal,
    trVertical
};

// The slider; reports user moves to its owner.
class TTrackBar : public QSlider
{
public:
    explicit TTrackBar(QWidget* AOwner = nullptr);

    int32_t Min() const { return minimum(); }
    void SetMin(int32_t Value);
    int32_t Max() const { return maximum(); }
    void SetMax(int32_t Value);
    int32_t Frequency() const { return FFrequency; }
    void SetFrequency(int32_t Value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);
    TTrackBarOrientation Orientation() const;
    void SetOrientation(TTrackBarOrientation Value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value);
    int32_t ThumbLength() const { return FThumbLength; }
    void SetThumbLength(int32_t Value);
    int32_t Position() const { return value(); }
    // Clamped to the range; no scroll report.
    void SetPosition(int32_t Value);
    int32_t LineSize() const { return singleStep(); }
    void SetLineSize(int32_t Value) { setSingleStep(Value); }
    int32_t PageSize() const { return pageStep(); }
    void SetPageSize(int32_t Value) { setPageStep(Value); }
    bool SliderVisible() const { return FSliderVisible; }
    void SetSliderVisible(bool Value);
    int32_t SelStart() const { return FSelStart; }
    void SetSelStart(int32_t Value);
    int32_t SelEnd() const { return FSelEnd; }
    void SetSelEnd(int32_t Value);

    // Pixel position of the tick of Value along the bar in the bar's coordinates, -1 outside the range.
    int32_t TickPosition(int32_t Value) const;

    // A move by the user: the scroll code and the bar's position.
    std::function<void(TScrollCode Code, int32_t Pos)> OnUserScroll;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Action(int Action);
    void UpdateTicks();

    int32_t FFrequency = 20;
    TTickStyle FTickStyle = tsAuto;
    TTickMark FTickMarks = tmBottomRight;
    int32_t FThumbLength = 20;
    bool FSliderVisible = true;
    int32_t FSelStart = 0;
    int32_t FSelEnd = 0;
    bool FMoved = false;
};

class TZoomTrackBar : public TCustomPelPanel
{
public:
    explicit TZoomTrackBar(QWidget* AOwner = nullptr);
    ~TZoomTrackBar() override;

    TTrackBar* TrackBar() const { return FTrackBar; }

    const TStrings& Labels() const { return FLabels; }
    // Copies the texts; empty: numeric labels.
    void SetLabels(const TStrings& Value);
    bool LabelsVisible() const { return FLabelsVisible; }
    void SetLabelsVisible(bool Value);

    int32_t Min() const;
    void SetMin(int32_t Value);
    int32_t Max() const;
    void SetMax(int32_t Value);
    int32_t Frequency() const;
    void SetFrequency(int32_t Value);
    TTickStyle TickStyle() const;
    void SetTickStyle(TTickStyle Value);
    TTrackBarOrientation Orientation() const;
    void SetOrientation(TTrackBarOrientation Value);
    TTickMark TickMarks() const;
    void SetTickMarks(TTickMark Value);
    int32_t ThumbLength() const;
    void SetThumbLength(int32_t Value);
    int32_t Position() const;
    // A different value: clamped, OnScroll with scEndScroll, the handler's position is kept.
    void SetPosition(int32_t Value);
    int32_t GetPosition() const { return Position(); }
    int32_t LineSize() const;
    void SetLineSize(int32_t Value);
    int32_t PageSize() const;
    void SetPageSize(int32_t Value);
    int32_t GetPageSize() const { return PageSize(); }
    bool SliderVisible() const;
    void SetSliderVisible(bool Value);
    int32_t SelStart() const;
    void SetSelStart(int32_t Value);
    int32_t SelEnd() const;
    void SetSelEnd(int32_t Value);

    void SetEnabled(bool Value) override;

    // The rectangle a label's text takes, in panel coordinates (K: label number).
    QRect LabelRect(int32_t K) const;
    int32_t LabelCount() const;
    QString LabelText(int32_t K) const;

    TScrollEvent OnScroll;

protected:
    virtual void DoScroll(TScrollCode ScrollCode, int32_t& ScrollPos);
    void PaintInner(QPainter& Painter) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void AdjustLayout();
    void UserScroll(TScrollCode Code, int32_t Pos);
    void DrawLabel(QPainter& Painter, int32_t K);

    TTrackBar* FTrackBar;
    TStringList FLabels;
    bool FLabelsVisible = true;
};
