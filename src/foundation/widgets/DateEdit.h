// A date edit: the formatted date while it does not have the focus, a digit mask while it is edited;
// it holds a full date (Value) or a partial date (MyDate).
#pragma once

#include "foundation/widgets/MaskedEdit.h"
#include "foundation/MyDate.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <cstdint>
#include <functional>

enum TDateZero
{
    dzClear,
    dzBlanks,
    dzZeros
};

enum TDateFieldKind
{
    dfDay,
    dfMonth,
    dfYear2,
    dfYear4
};

// The date format of the edits, derived from the locale's short date format.
struct TDateEditFormat
{
    std::array<TDateFieldKind, 3> Order{dfDay, dfMonth, dfYear4};
    QChar Separator = u'.';
    QString DisplayFormat; // "dd.mm.yyyy"
    QString BlankText;
    QString ZeroText;
    QString EditMask;
    std::array<int32_t, 3> Start{}; // 1-based
    std::array<int32_t, 3> Length{};

    static TDateEditFormat Derive(const QString& ShortDateFormat);
    // The field of a kind: index into Order, -1 when missing; years of both widths count.
    int32_t FieldOf(TDateFieldKind Kind) const;
    // Day, month and year in the field order, each at least as wide as its field.
    QString Numeric(int32_t Day, int32_t Month, int32_t Year) const;
    // The number in a field of Text; false when it does not read as one.
    bool FieldValue(const QString& Text, int32_t Field, int32_t& Value) const;
};

// The process's format, derived when first needed; InitDateEdit derives it again from FormatSettings.
const TDateEditFormat& DateEditFormat();
void InitDateEdit();

QString DateToStrEx(TDateTime Value, TDateZero Zero);
// A date in the edits' format; false for an impossible or unreadable date.
bool StrToDateEx(const QString& Text, TDateTime& Value);

using TDateEditError = TValueEditError;

class TCustomDateEdit : public TMaskedValueEdit
{
public:
    explicit TCustomDateEdit(QWidget* AOwner = nullptr);

    TDateZero DateZero() const { return FDateZero; }
    void SetDateZero(TDateZero Value);
    TDateTime DefaultDate = 0;
    TMyDate MyDate() const { return FMyDate; }
    void SetMyDate(const TMyDate& Value);
    bool UseMyDate() const { return FUseMyDate; }
    void SetUseMyDate(bool Value);
    void SetValue(TDateTime Value);

    bool ValidateEdit() override;

protected:
    void DoEnter() override;
    bool ParseValue(const QString& Text, TDateTime& Value) const override;

private:
    QString EmptyText() const;
    QString MyDateNumeric() const;
    QString ShownText() const;
    bool ParseMyDate(const QString& Text, TMyDate& Result) const;
    void ShowValue();

    TDateZero FDateZero = dzZeros;
    TMyDate FMyDate;
    bool FUseMyDate = false;
};
