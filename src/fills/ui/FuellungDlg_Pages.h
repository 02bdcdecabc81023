// The declarative page tables of the fill editor: one row per control with its caption, range,
// property and scale; the loaders show the rows, the handlers write them back.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QWidget;
class TFrmPatternFill;
class TLineStyle;
class TMyTabSheet;
class TPatternFill;

namespace FuellungDlgPages {

enum TRowKind
{
    rkFloat,     // TFloatInput
    rkInt,       // TIntInput
    rkCheck,     // TMyCheckBox
    rkPanel,     // TPelCheckPanel: its check box
    rkColor,     // TPelColorBox with an ARGB colour
    rkCombo,     // TDataComboBox with texts, the item index as the value
    rkChoice,    // speed buttons of one group, each with its value
    rkLine,      // TLineStyleBox
    rkBox,       // TExpandBox of an element fill
};

// Shown value = property converted by the scale; stored = the inverse.
enum TRowScale
{
    scAsIs,
    scMm,       // ÷ 10
    scDiameter, // × 0.2
    scPercent,  // × 100
    scCentre,   // (p − 0.5) × 100
    scRound,    // rounded, stored as is
};

double ShowValue(TRowScale Scale, double Property);
double StoreValue(TRowScale Scale, double Shown);

// What follows a write: repaint, rebuild the page's texture, or lay the pattern out anew.
enum TFollowUp
{
    fuRepaint,
    fuTexture,
    fuNone,
};

struct TRow
{
    QString Name;
    QString Caption;
    TRowKind Kind = rkFloat;
    double Min = 0;
    double Max = 100;
    double Step = 1;
    int32_t Decimals = 1;
    bool AutoRange = false;
    TRowScale Scale = scAsIs;
    // Combo items or choice captions; choice values by button.
    QStringList Items;
    std::vector<int32_t> Values;
    // Where the row goes: a sheet, a panel or a group of the page.
    QWidget* Parent = nullptr;
    // The property, unscaled (flags 0 / 1, colours as ARGB, enums as ordinals).
    std::function<double()> Get;
    std::function<void(double)> Set;
    // Element-fill boxes: the fill, the popup's choices and the extra check boxes.
    std::function<TPatternFill*()> Fill;
    bool MultiColor = true;
    bool RandomColors = true;
    QString ExtColorText;
    // Sets the popup's extra controls after it opened (under its Changing flag).
    std::function<void(TFrmPatternFill* Popup)> SetupPopup;
    // Runs on every popup change before the repaint.
    std::function<void(TFrmPatternFill* Popup)> PopupChanged;
    std::function<TLineStyle*()> Line;
    // Runs after the loader set the row and after a user change was written.
    std::function<void()> After;
    // Runs after a user change was written only (a new layout, new colours).
    std::function<void()> OnWrite;
    TFollowUp Follow = fuRepaint;

    QWidget* Control = nullptr;
    QLabel* Label = nullptr;
    std::vector<QWidget*> Buttons;
};

struct TPage
{
    TMyTabSheet* Sheet = nullptr;
    std::vector<TRow> Rows;
    // Page-specific loading after the rows (frame lists, enable rules).
    std::function<void()> After;
    // Whether the working object of the page exists (during Execute).
    std::function<bool()> Ready;
    // Rebuilds the page's cached texture and repaints (threads, Vichy, tartan, tiles).
    std::function<void()> Texture;
};

} // namespace FuellungDlgPages
