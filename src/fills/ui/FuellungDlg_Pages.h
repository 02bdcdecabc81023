// The declarative page tables of the fill editor: one row per control with its caption, range,
// property and scale; the loaders show the rows, the handlers write them back.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

class QGridLayout;
class QPainter;
class QLabel;
class QScrollArea;
class TDlgFuellung;
class TMyPageControl;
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
    // The scrolled area of the sheet that holds the page's controls.
    QWidget* Content = nullptr;
    std::vector<TRow> Rows;
    // Page-specific loading after the rows (frame lists, enable rules).
    std::function<void()> After;
    // Whether the working object of the page exists (during Execute).
    std::function<bool()> Ready;
    // Rebuilds the page's cached texture and repaints (threads, Vichy, tartan, tiles).
    std::function<void()> Texture;
};

// Row makers and property bindings of the page tables.

template <class> struct TSetArg;
template <class C, class T> struct TSetArg<void (C::*)(T)>
{
    using Type = std::decay_t<T>;
};

template <class T> T FromDouble(double V)
{
    if constexpr (std::is_same_v<T, bool>)
        return V != 0;
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<T>(std::llround(V));
    else
        return static_cast<T>(V);
}

// A property through its getter and setter on the object Obj returns.
template <class O, class G, class S> void Prop(TRow& R, O Obj, G Get, S Set)
{
    using T = typename TSetArg<S>::Type;
    R.Get = [Obj, Get] { return double(((*Obj()).*Get)()); };
    R.Set = [Obj, Set](double V) { ((*Obj()).*Set)(FromDouble<T>(V)); };
}

// A public field.
template <class O, class C, class T> void Field(TRow& R, O Obj, T C::*F)
{
    R.Get = [Obj, F] { return double((*Obj()).*F); };
    R.Set = [Obj, F](double V) { (*Obj()).*F = FromDouble<T>(V); };
}

inline TRow Row(TRowKind Kind, const char* Name, const QString& Caption)
{
    TRow R;
    R.Kind = Kind;
    R.Name = QString::fromLatin1(Name);
    R.Caption = Caption;
    return R;
}

inline TRow Range(TRow R, double Min, double Max, TRowScale Scale, int32_t Decimals = 1, double Step = 1)
{
    R.Min = Min;
    R.Max = Max;
    R.Scale = Scale;
    R.Decimals = Decimals;
    R.Step = Step;
    return R;
}

// The ordinals of the blend-kind lists: bfColor1, bfVert .. bfDiagBR, bfToOuter.
inline std::vector<int32_t> BlendListValues()
{
    std::vector<int32_t> V{0};
    for (int32_t I = 2; I <= 24; ++I)
        V.push_back(I);
    V.push_back(27);
    return V;
}


// An item of the blend-kind lists: the rectangle in the current brush, inside it a white-to-black
// sample of the kind Style (a grey bar for 0).
void DrawBlendListItem(QPainter* DC, const TRect& Rect, int32_t Style);

// The enabled state of a control whatever its kind (panels have their own).
void EnableControl(QWidget* W, bool Value);

} // namespace FuellungDlgPages

// Builds the controls of the pages from their rows and keeps the rows for loading and writing.
class TFuellungDlgBuilder
{
public:
    explicit TFuellungDlgBuilder(TDlgFuellung& D) : D(D) {}

    FuellungDlgPages::TPage* NewPage(TMyTabSheet* Sheet);
    TMyTabSheet* Sheet(TMyPageControl* PC, const QString& Caption, int32_t Help, const char* Name);
    TMyPageControl* PageControl(const char* Name, int32_t Width, int32_t Height);
    // A panel or group inside the current parent; rows that follow go into it.
    QWidget* Group(const char* Name, const QString& Caption);
    QScrollArea* ScrollBox(const char* Name, int32_t Height);
    template <class W> W* Widget(W* Made, const char* Name, int32_t MinWidth, int32_t MinHeight)
    {
        Register(Made, Name, MinWidth, MinHeight);
        return Made;
    }
    // A widget known by its form name but placed by its caller.
    template <class W> W* Known(W* Made, const char* Name)
    {
        Know(Made, Name);
        return Made;
    }
    void Know(QWidget* Made, const char* Name);
    void Into(QWidget* Parent) { FParent = Parent; }
    QWidget* Parent() const { return FParent; }
    FuellungDlgPages::TRow& Add(FuellungDlgPages::TRow R);
    // Push buttons that set the input of the row RowName to their value and apply it as a user
    // change would; Names may be empty (then RowName + "Btn" + index).
    void AngleButtons(const char* RowName, const std::vector<double>& Values, const QStringList& Captions,
                      const QStringList& Names = {});

private:
    void Register(QWidget* Made, const char* Name, int32_t MinWidth, int32_t MinHeight);
    QGridLayout* LayoutOf(QWidget* W);
    // Label and control side by side; a full-width control spans both columns. Ten rows per column pair.
    void Place(QWidget* Control, bool Full, QLabel* Label = nullptr);

    TDlgFuellung& D;
    FuellungDlgPages::TPage* FPage = nullptr;
    QWidget* FParent = nullptr;
    std::map<QWidget*, int32_t> FCount;
};
