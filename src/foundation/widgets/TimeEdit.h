// A time edit with or without seconds: the formatted time while it does not have the focus, a digit
// mask while it is edited. A negative value means no time; 00:00 typed means no time too.
#pragma once

#include "foundation/widgets/MaskedEdit.h"
#include "foundation/MyDate.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cstdint>
#include <functional>

enum TNoTime
{
    ntClear,
    ntBlanks,
    ntNoZeros
};

enum TTimeFieldKind
{
    tfHour,
    tfMinute,
    tfSecond
};

// The time format of the edits, derived from the locale's time format. Times are edited in 24 hours;
// a designator after the seconds is not edited.
struct TTimeEditFormat
{
    std::array<TTimeFieldKind, 3> Order{tfHour, tfMinute, tfSecond};
    QChar Separator = u':';
    QString DisplayFormat; // "hh:nn:ss"
    QString BlankText;
    QString ZeroText;
    QString EditMask;               // with seconds
    QString ShortEditMask;          // without
    std::array<int32_t, 3> Start{}; // 1-based

    static TTimeEditFormat Derive(const QString& TimeFormat);
    int32_t FieldOf(TTimeFieldKind Kind) const;
    // The fields in their order, two digits each.
    QString Numeric(int32_t Hour, int32_t Minute, int32_t Second) const;
    // Hours, minutes and, when the text is long enough, seconds; false for an impossible time.
    bool Parse(const QString& Text, TDateTime& Value) const;
};

const TTimeEditFormat& TimeEditFormat();
void InitTimeEdit();

QString TimeToStrEx(TDateTime Value, bool WithSeconds, TNoTime NoTime);

using TTimeEditError = TValueEditError;

class TCustomTimeEdit : public TMaskedValueEdit
{
public:
    explicit TCustomTimeEdit(QWidget* AOwner = nullptr);

    TNoTime NoTime() const { return FNoTime; }
    void SetNoTime(TNoTime Value);
    TDateTime DefaultTime = -1;
    bool ShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool Value);
    void SetValue(TDateTime Value);

    bool ValidateEdit() override;

protected:
    void DoEnter() override;
    bool ParseValue(const QString& Text, TDateTime& Value) const override;

private:
    QString ShownText() const { return TimeToStrEx(FValue, FShowSeconds, FNoTime); }

    TNoTime FNoTime = ntBlanks;
    bool FShowSeconds = false;
};
