// A drop-down list of the hatch styles, each item a sample of its pattern in the box's fore and
// back colours; the entry after the last hatch style stands for a solid fill.
#pragma once

#include "foundation/widgets/DataComboBox.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

class TGPHatchInfo;

class TGPHatchStyleBox : public TMyComboBox
{
    Q_OBJECT

public:
    // The 54 entries 0 .. 53, owner-drawn with a fixed item height.
    explicit TGPHatchStyleBox(QWidget* AOwner = nullptr);

    // The selected style; 53 when no entry is selected.
    int32_t Value() const;
    // Selects the entry of that style; none when there is none.
    void SetValue(int32_t Value);

    // Colour part of the back colour; the alpha stays.
    TColor BackColor() const;
    void SetBackColor(TColor Value);
    // Alpha of the back colour; the colour stays.
    uint8_t BackAlpha() const;
    void SetBackAlpha(uint8_t Value);
    TColor ForeColor() const;
    void SetForeColor(TColor Value);
    uint8_t ForeAlpha() const;
    void SetForeAlpha(uint8_t Value);
    // Grayed and disabled items are drawn in grey.
    bool ShowEnabled() const { return FShowEnabled; }
    void SetShowEnabled(bool Value);

    ARGB GetBackground() const { return FBackColor; }
    ARGB GetForeground() const { return FForeColor; }
    // Store and repaint, without comparing.
    void SetBackground(ARGB Value);
    void SetBackground(uint8_t Alpha, TColor Color);
    void SetForeground(ARGB Value);
    void SetForeground(uint8_t Alpha, TColor Color);
    // Colours and style of the hatch.
    void SetHatchInfo(const TGPHatchInfo* Info);

    // Refills the 54 entries, keeping the selected style.
    void FillItems();

protected:
    void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State) override;

private:
    ARGB FBackColor = 0xFFFFFFFF;
    ARGB FForeColor = 0xFF000000;
    bool FShowEnabled = true;
};
