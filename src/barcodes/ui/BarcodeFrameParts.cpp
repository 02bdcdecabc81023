/*
 * Builds the small controls the barcode frames have in common and converts their values. A choice
 * list keeps each option value in the item's object pointer: AddChoice puts it there, and
 * ChoiceValue and SetChoiceValue read it back, so a value need not equal its position in the list.
 */
#include "barcodes/ui/BarcodeFrameParts.h"

#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FrameLayout.h"

#include <cmath>

// Message is kept as a pointer and looked up at each error, so a function assigned later takes
// effect. What it points to must outlive the input; null or an empty function means no message.
TFloatInput* MakeMmInput(QWidget* Parent, int32_t X, int32_t Y, const TRangeMessage* Message)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Scaled(X, Y, 60, 22));
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetSoundOnError(sndNone);
    input->SetShowScrollbar(false);
    input->SetPrecision(1);
    input->SetIncrement(0.1);
    input->SetMin(0.0);
    input->SetMax(100.0);
    input->OnRangeError = [Message](QObject*, const QString& Min, const QString& Max, const QString&) {
        if (Message && *Message)
            (*Message)(Min, Max);
    };
    return input;
}

float MmToTenths(double Mm)
{
    // Binary noise below a millionth of a tenth does not decide the rounding.
    const double tenths = std::nearbyint(Mm * 10.0 * 1e6) / 1e6;
    // 2.55 mm becomes 25.5 and then 26, while 2.45 mm becomes 24.5 and then 24, as halves go to
    // the even neighbour.
    return float(std::nearbyint(tenths));
}

TExtDialog* MakeRangeMessage(QWidget* Parent)
{
    auto* msg = new TExtDialog(Parent);
    msg->DialogType = mtInformation;
    msg->Title = QStringLiteral("Fehlerhafter Wert!");
    // The placeholders take the lower bound first, then the upper one, the order in which
    // TRangeMessage passes them.
    msg->Info = QStringList{QStringLiteral("Der eingegeben Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    msg->Sound = false;
    return msg;
}

TPelColorBox* MakeBarcodeColorBox(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* box = new TPelColorBox(Parent);
    box->setGeometry(Scaled(X, Y, 120, 30));
    return box;
}

void AddChoice(TDataComboBox* Box, const QString& Text, int32_t Value)
{
    Box->Items().AddObject(Text, reinterpret_cast<void*>(intptr_t(Value)));
}

TDataComboBox* MakeChoice(QWidget* Parent, int32_t X, int32_t Y, int32_t W,
                          std::initializer_list<std::pair<QString, int32_t>> Items)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    box->setGeometry(Scaled(X, Y, W, 22));
    for (const auto& [text, value] : Items)
        AddChoice(box, text, value);
    return box;
}

int32_t ChoiceValue(const TDataComboBox* Box)
{
    return Box->Values(Box->ItemIndex());
}

void SetChoiceValue(TDataComboBox* Box, int32_t Value)
{
    for (int32_t i = 0; i < Box->Items().Count(); ++i)
        if (Box->Values(i) == Value) {
            Box->SetItemIndex(i);
            return;
        }
    // No item holds the value: the selection is cleared, so an earlier field's choice does not
    // stay on show.
    Box->SetItemIndex(-1);
}
