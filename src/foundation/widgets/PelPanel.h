// Container controls: a panel with bevels on chosen edges and an own enabled state, a group box,
// a panel switched by a check box on its top edge, and a panel that takes dropped files.
#pragma once

#include "foundation/StringList.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TMyCheckBox;

using TPanelNotify = std::function<void(QObject* Sender)>;

// Each edge is its own bit, so edges combine with |: beLeft | beBottom is 1 | 8 = 9, and beAll is
// 15. The sum of such flags is an integer, which is why sets travel as TBevelEdges.
enum TBevelEdge : uint8_t
{
    beLeft = 1,
    beTop = 2,
    beRight = 4,
    beBottom = 8
};
using TBevelEdges = uint8_t;
constexpr TBevelEdges beAll = beLeft | beTop | beRight | beBottom;

// Unlike the edges, these values exclude one another and must not be combined as bits.
enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};

// Enabled and SetEnabled are new names beside QWidget's isEnabled and setEnabled, which are not
// virtual. A call to setEnabled therefore never runs SetEnabled, and code that means the panel's
// own flag has to use the capitalised pair.
class TCustomPelPanel : public QWidget
{
public:
    // The checked or caption state of a derived panel is not ready here: virtual calls made while
    // this constructor runs stay in this class.
    explicit TCustomPelPanel(QWidget* AOwner = nullptr);

    TBevelEdges BevelEdges() const { return FBevelEdges; }
    void SetBevelEdges(TBevelEdges Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t Value);
    int32_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    // Children are laid out inside the client rectangle less this on every side.
    int32_t ClientIndent() const { return FClientIndent; }
    void SetClientIndent(int32_t Value);
    bool CtlThreeD() const { return FCtl3D; }
    void SetCtlThreeD(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Flat() const { return FFlat; }
    virtual void SetFlat(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    QString Caption() const { return FCaption; }
    virtual void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // The panel's own flag; its window stays enabled and its children follow.
    bool Enabled() const { return FEnabled; }
    // Virtual so that a caller holding only a TCustomPelPanel, as SetControlEnabled does, still
    // reaches the check panel's version.
    virtual void SetEnabled(bool Value);

    virtual QRect InnerRect() const;

    // The callbacks start empty, and calling an empty std::function throws std::bad_function_call,
    // so test one before calling it.
    TPanelNotify OnChange;
    std::function<void(TCustomPelPanel* Sender, QPainter& Painter)> OnPaint;
    TPanelNotify OnMouseEnter;
    TPanelNotify OnMouseLeave;

protected:
    virtual void DoChange();
    virtual void PaintFrame(QPainter& Painter);
    virtual void PaintInner(QPainter& Painter);
    // TPelCheckPanel supplies its own rectangle here. Painting code that takes rect() directly
    // would bypass that.
    virtual QRect GetPaintRect() const;
    virtual void MouseEntered() {}
    virtual void MouseLeft() {}
    virtual void DrawCaption(QPainter& Painter, const QRect& Rect, uint32_t Flags);
    void DoPaint(QPainter& Painter);

    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

    // Derived classes can reach this flag, but writing it directly skips the virtual SetEnabled
    // and whatever an override adds.
    bool FEnabled = true;

private:
    TBevelEdges FBevelEdges = beAll;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int32_t FBevelWidth = 1;
    int32_t FBorderWidth = 0;
    TColor FBorderColor = clBtnFace;
    int32_t FClientIndent = 0;
    bool FCtl3D = true;
    bool FFlat = false;
    bool FTransparent = false;
    TColor FColor = clBtnFace;
    QString FCaption;
    TAlignment FAlignment = taCenter;
};

// The separate type matters although it adds only a constructor: EnablesItsChildren tests for
// TPelPanel, so a class derived straight from TCustomPelPanel is not counted there.
class TPelPanel : public TCustomPelPanel
{
public:
    explicit TPelPanel(QWidget* AOwner = nullptr);
};

// Keeps an own enabled flag as the panels do, but descends from QGroupBox, so a cast to
// TCustomPelPanel fails and shared code must test for both types.
class TPelGroupBox : public QGroupBox
{
public:
    explicit TPelGroupBox(QWidget* AOwner = nullptr);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TPanelNotify OnChange;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool FEnabled = true;
};

class TPelCheckPanel : public TCustomPelPanel
{
public:
    explicit TPelCheckPanel(QWidget* AOwner = nullptr);

    bool Checked() const;
    void SetChecked(bool Value);
    bool GroupBoxFrame() const { return FGroupBoxFrame; }
    void SetGroupBoxFrame(bool Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    void SetCaption(const QString& Value) override;
    void SetEnabled(bool Value) override;
    TMyCheckBox* CheckBox() const { return FCheckBox; }

    TPanelNotify OnChecked;

protected:
    QRect GetPaintRect() const override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void CheckClick();
    void SizeCheckBox();

    // Has no initialiser, unlike the other fields, so the constructor must assign it before
    // anything reads it.
    TMyCheckBox* FCheckBox;
    int32_t FIndent = 8;
    bool FGroupBoxFrame = true;
    bool FClicking = false;
};

class TDropFilesPanel : public TPelPanel
{
public:
    explicit TDropFilesPanel(QWidget* AOwner = nullptr);

    // Both getters return references to the panel's own lists. Copy a list that must outlive the
    // panel or a later change.
    const TStringList& DropedFiles() const { return FDropedFiles; }
    const TStringList& AllowedFileExt() const { return FAllowedFileExt; }
    // Drops empty entries; lower-cases the rest and gives each a leading ".".
    void SetAllowedFileExt(const TStrings& Value);
    TPanelNotify OnDropFiles;

protected:
    // Qt sends the drop only if the drag was accepted first, and only to a widget that has drops
    // switched on.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TStringList FDropedFiles;
    TStringList FAllowedFileExt;
};

// Containers that pass a change on to their children through their own Enabled.
inline bool EnablesItsChildren(const QWidget* Control)
{
    // A null Control gives false, since every cast of null yields null. A TDropFilesPanel counts
    // through its base TPelPanel.
    return dynamic_cast<const TPelPanel*>(Control) || dynamic_cast<const TPelGroupBox*>(Control) ||
           dynamic_cast<const TPelCheckPanel*>(Control);
}

// Sets Enabled the way the control keeps it: a panel's or group box's own, otherwise the widget's.
inline void SetControlEnabled(QWidget* Control, bool Value)
{
    // This one cast covers all the panel classes; the group box needs its own. Control must not be
    // null, because both casts would then fail and the last branch uses the pointer.
    if (auto* panel = dynamic_cast<TCustomPelPanel*>(Control))
        panel->SetEnabled(Value);
    else if (auto* group = dynamic_cast<TPelGroupBox*>(Control))
        group->SetEnabled(Value);
    else
        Control->setEnabled(Value);
}
