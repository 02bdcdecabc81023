// A date-time edit: the formatted date and time while it does not have the focus, a digit mask while
// it is edited.
#pragma once

#include "foundation/widgets/MaskedEdit.h"
#include "foundation/MyDate.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <functional>

enum TDateTimeZero
{
    dtzClear,
    dtzBlanks,
    dtzZeros
};

// The date part and the time part of the edits' formats, joined by a space.
struct TDateTimeEditFormat
{
    QString DisplayFormat; // "dd.mm.yyyy hh:nn:ss"
    QString BlankText;
    QString ZeroText;
    QString EditMask;
    int32_t TimeStart = 0; // 0-based position of the time part

    static TDateTimeEditFormat Derive();
};

const TDateTimeEditFormat& DateTimeEditFormat();
// Derives the format again from the date and time edits' formats.
void InitDateTimeEdit();

QString DateTimeToStrEx(TDateTime Value, TDateTimeZero Zero);
bool StrToDateTimeEx(const QString& Text, TDateTime& Value);

using TDateTimeEditError = TValueEditError;

class TCustomDateTimeEdit : public TMaskedValueEdit
{
public:
    explicit TCustomDateTimeEdit(QWidget* AOwner = nullptr);

    TDateTimeZero DateTimeZero() const { return FDateTimeZero; }
    void SetDateTimeZero(TDateTimeZero Value);
    TDateTime DefaultDateTime = 0;
    void SetValue(TDateTime Value);

    bool ValidateEdit() override;

protected:
    void DoEnter() override;
    bool ParseValue(const QString& Text, TDateTime& Value) const override;

private:
    TDateTimeZero FDateTimeZero = dtzZeros;
};
