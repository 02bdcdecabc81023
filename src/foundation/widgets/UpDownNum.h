// Up-down controls of two stacked spin buttons for an integer or a decimal value, bound to a numeric
// edit (the associate) through an event filter, with modifier-key steps and staged change events.
#pragma once

#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/SpinBtn.h"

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
    // Writes the associate's text without reporting it as typed.
    void UpdateAssociate();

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

// The range, the position and the staged commit of both up-down controls, with T the value type.
template <typename T> class TCustomUpDownValue : public TCustomUpDownBase
{
public:
    using TCustomUpDownBase::TCustomUpDownBase;

    T CheckValue(T Value) const;
    // Position within Min..Max and allowed by OnChanging and OnBeforeChanging (both fire).
    bool ValueIsOK();

    T Min() const { return FMin; }
    T Max() const { return FMax; }
    T Increment() const { return FIncrement; }
    void SetIncrement(T Value) { FIncrement = Value; }
    virtual T Position() const = 0;
    // Clamped to Min..Max; the associate is rewritten in any case. No event fires.
    void SetPosition(T Value);

    std::function<void(QObject* Sender, bool& AllowChange, T& NewValue)> OnBeforeChanging;

protected:
    // OnChanging, then OnBeforeChanging, which may replace NewValue.
    virtual bool CanChange(T& NewValue);
    // The events after a step that started at Start: the click, OnChangeValue and, outside a press,
    // OnAfterChanging.
    void StepDone(int32_t Sign, T Start);
    void StoreOldValue() override;
    bool DiffersFromOldValue() override;
    bool IsSameKind(const QWidget* W) const override;
    void CommitPosition(T Value);
    // The commit on leaving: an associate that checks its range itself does so first, with the value
    // as it stands; otherwise the value is clamped to the range and then the associate handles the exit.
    void CommitAndPass(bool AssociateChecksRange, const std::function<void()>& Pass);

    T FMin = 0;
    T FMax = 100;
    T FIncrement = 1;
    T FPosition = 0;
    T FOldValue = 0;
};

extern template class TCustomUpDownValue<int32_t>;
extern template class TCustomUpDownValue<double>;

class TCustomUpDownInt : public TCustomUpDownValue<int32_t>
{
public:
    explicit TCustomUpDownInt(QWidget* AOwner = nullptr);

    void ValueInc();
    void ValueDec();

    // Above Max gives Max - 1.
    void SetMin(int32_t Value);
    // Stored as given, unless the current Max is below Min: then Min + 1.
    void SetMax(int32_t Value);
    // With an associate: its text.
    int32_t Position() const override;

    // Fires at each wrap from one end of the range to the other with the value wrapped to.
    TUDIWrapEvent OnWrap;

protected:
    virtual void DoWrap(int32_t NewValue);
    void StepBy(int32_t Amount);
    void ButtonStep(int32_t Sign) override;
    void CommitOnExit(const std::function<void()>& Pass) override;
    void WriteAssociateText() override;

private:
    // A step by Amount outside a press, with its events.
    void StepAndReport(int32_t Amount);
};

class TCustomUpDownFloat : public TCustomUpDownValue<double>
{
public:
    explicit TCustomUpDownFloat(QWidget* AOwner = nullptr);

    // Above Max gives Max - 1.0.
    void SetMin(double Value);
    // Stored as given, unless the current Max is below Min: then Min + 1.0.
    void SetMax(double Value);
    // Without an associate the stored position; a TFloatEdit associate gives its Value.
    double Position() const override;
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);

protected:
    void StepBy(double Amount);
    void ButtonStep(int32_t Sign) override;
    void CommitOnExit(const std::function<void()>& Pass) override;
    void WriteAssociateText() override;

    TPrecision FPrecision = 2;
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
