// Up-down controls of two stacked spin buttons for an integer or a decimal value, bound to a numeric
// edit (the associate) through an event filter, with modifier-key steps and staged change events.
#pragma once

#include "foundation/NumEdit.h"
#include "foundation/SpinBtn.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

using TUDIBeforeChanging = std::function<void(QObject* Sender, bool& AllowChange, int32_t& NewValue)>;
using TUDFBeforeChanging = std::function<void(QObject* Sender, bool& AllowChange, double& NewValue)>;
using TUDIWrapEvent = std::function<void(QObject* Sender, int32_t NewValue)>;

// What both up-down controls share: the buttons, the associate and its key, focus and text handling.
// The change events fire in this order: OnChanging, OnBeforeChanging (may veto or replace the value),
// OnChangeText (user typing), OnChangeValue, OnAfterChanging (once per press, key stroke or commit).
class TCustomUpDownBase : public QWidget
{
public:
    explicit TCustomUpDownBase(QWidget* AOwner = nullptr);
    ~TCustomUpDownBase() override;

    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    QWidget* Associate() const { return FAssociate; }
    // Raises Exception "%s ist bereits mit %s verknüpft" when another control of the same kind on
    // the same parent has this associate; a control on another parent, a tree or list view is ignored.
    void SetAssociate(QWidget* Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    // Both buttons follow.
    void SetEnabled(bool Value);

    TSpinBtn* BtnUp() const { return FBtnUp; }
    TSpinBtn* BtnDown() const { return FBtnDown; }

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;
    TNotifyEvent OnChangeText;
    TNotifyEvent OnChangeValue;
    TNotifyEvent OnAfterChanging;
    TControlMouseEvent OnMouseDown;
    TControlMouseEvent OnMouseMove;
    TControlMouseEvent OnMouseUp;

protected:
    // Fires OnClick and focuses the associate.
    virtual void Click(TUDBtnType Button);
    // One press of the up (Sign 1) or down (Sign -1) button with the modifier keys.
    virtual void ButtonStep(int32_t Sign) = 0;
    virtual void StoreOldValue() = 0;
    virtual bool DiffersFromOldValue() = 0;
    // The commit when the associate loses the focus; Pass hands the event to the associate.
    virtual void CommitOnExit(const std::function<void()>& Pass) = 0;
    virtual void WriteAssociateText() = 0;
    virtual bool IsSameKind(const QWidget* W) const = 0;
    // Focuses the associate again after a refused commit.
    void RefocusAssociate();

    bool eventFilter(QObject* Watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    bool FArrowKeys = true;
    QPointer<QWidget> FAssociate;
    TSpinBtn* FBtnDown = nullptr;
    TSpinBtn* FBtnUp = nullptr;
    bool FWrap = false;
    TUDAlignButton FAlignButton = udRight;
    bool FHasFocus = false;
    bool FUpdating = false;
    bool FUserChanged = false;
    bool FBtnIsDown = false;

private:
    void Unbind();
    void PlaceBesideAssociate();
    void LayoutButtons();
    void ButtonClicked(int32_t Sign);

    QMetaObject::Connection FTextConnection;
};

class TCustomUpDownInt : public TCustomUpDownBase
{
public:
    explicit TCustomUpDownInt(QWidget* AOwner = nullptr);

    int32_t CheckValue(int32_t Value) const;
    // Position within Min..Max and allowed by OnChanging and OnBeforeChanging (both fire).
    bool ValueIsOK();
    void ValueInc();
    void ValueDec();

    int32_t Min() const { return FMin; }
    // Above Max gives Max - 1.
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    // Stored as given, unless the current Max is below Min: then Min + 1.
    void SetMax(int32_t Value);
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value) { FIncrement = Value; }
    // With an associate: its text.
    int32_t Position() const;
    // Clamped to Min..Max; the associate is rewritten in any case. No event fires.
    void SetPosition(int32_t Value);

    TUDIBeforeChanging OnBeforeChanging;
    // Fires at each wrap from one end of the range to the other with the value wrapped to.
    TUDIWrapEvent OnWrap;

protected:
    // OnChanging, then OnBeforeChanging, which may replace NewValue.
    virtual bool CanChange(int32_t& NewValue);
    virtual void DoWrap(int32_t NewValue);
    void StepBy(int32_t Amount);
    void ButtonStep(int32_t Sign) override;
    void StoreOldValue() override;
    bool DiffersFromOldValue() override;
    void CommitOnExit(const std::function<void()>& Pass) override;
    void WriteAssociateText() override;
    bool IsSameKind(const QWidget* W) const override;
    void CommitPosition(int32_t Value);
    void UpdateAssociate();

    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FIncrement = 1;
    int32_t FPosition = 0;
    double FOldValue = 0;
};

class TCustomUpDownFloat : public TCustomUpDownBase
{
public:
    explicit TCustomUpDownFloat(QWidget* AOwner = nullptr);

    double CheckValue(double Value) const;
    bool ValueIsOK();

    double Min() const { return FMin; }
    // Above Max gives Max - 1.0.
    void SetMin(double Value);
    double Max() const { return FMax; }
    // Stored as given, unless the current Max is below Min: then Min + 1.0.
    void SetMax(double Value);
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    // Without an associate the stored position; a TFloatEdit associate gives its Value.
    double Position() const;
    // Clamped to Min..Max; the associate is rewritten in any case. No event fires.
    void SetPosition(double Value);
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);

    TUDFBeforeChanging OnBeforeChanging;

protected:
    virtual bool CanChange(double& NewValue);
    void StepBy(double Amount);
    void ButtonStep(int32_t Sign) override;
    void StoreOldValue() override;
    bool DiffersFromOldValue() override;
    void CommitOnExit(const std::function<void()>& Pass) override;
    void WriteAssociateText() override;
    bool IsSameKind(const QWidget* W) const override;
    void CommitPosition(double Value);
    void UpdateAssociate();

    double FMin = 0.0;
    double FMax = 100.0;
    double FIncrement = 1.0;
    double FPosition = 0.0;
    TPrecision FPrecision = 2;
    double FOldValue = 0;
};

class TUpDownInt : public TCustomUpDownInt
{
public:
    using TCustomUpDownInt::TCustomUpDownInt;
};

class TUpDownFloat : public TCustomUpDownFloat
{
public:
    using TCustomUpDownFloat::TCustomUpDownFloat;
};
