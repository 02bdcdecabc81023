/*
 * Builds the silent box that reports a number out of range; its %s stay unfilled until
 * ExecuteParams.
 */
#include "fields/ui/FrameParts.h"

#include "foundation/widgets/ExtDlg.h"

TExtDialog* MakeRangeErrorMsg(QWidget* Owner, const QString& FirstLine)
{
    auto* msg = new TExtDialog(Owner);
    msg->DialogType = mtInformation;
    msg->Title = QStringLiteral("Fehlerhafter Wert!");
    msg->Info = QStringList{FirstLine, QStringLiteral("zwischen %s und %s liegen!")};
    msg->Sound = false;
    return msg;
}
