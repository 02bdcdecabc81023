// What the barcode property frames share: millimetre inputs stored in tenths, the range
// message, colour boxes and choice lists whose items carry their option values.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TPelColorBox;

using TRangeMessage = std::function<void(const QString& MinValue, const QString& MaxValue)>;

// 0.0 to 100.0 mm in steps of 0.1, one decimal, no automatic range; range errors go to Message.
TFloatInput* MakeMmInput(QWidget* Parent, int32_t X, int32_t Y, const TRangeMessage* Message);
// Tenths of a millimetre, rounded half to even; a decimal value like 2.55 counts as written.
float MmToTenths(double Mm);
// "Fehlerhafter Wert!" with the input's bounds.
TExtDialog* MakeRangeMessage(QWidget* Parent);
TPelColorBox* MakeBarcodeColorBox(QWidget* Parent, int32_t X, int32_t Y);
// A drop-down list of Items, each item's value its option value.
TDataComboBox* MakeChoice(QWidget* Parent, int32_t X, int32_t Y, int32_t W,
                          std::initializer_list<std::pair<QString, int32_t>> Items = {});
void AddChoice(TDataComboBox* Box, const QString& Text, int32_t Value);
// The value of the selected item, -1 without selection.
int32_t ChoiceValue(const TDataComboBox* Box);
// Selects the first item of Value; no selection when none holds it.
void SetChoiceValue(TDataComboBox* Box, int32_t Value);
