#include "printing/DialogHelpers.h"

#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtCore/QEvent>
#include <QtCore/QStringList>

TExtDialog* NewWertBereichMeldung(QWidget* Parent, bool Error)
{
    auto* Msg = new TExtDialog(Parent);
    Msg->Title = QStringLiteral("Fehlerhafter Wert!");
    Msg->DialogType = Error ? mtError : mtInformation;
    Msg->Info = {QStringLiteral("Der eingegeben Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    return Msg;
}

TInputRangeError ZeigeWertBereich(TExtDialog* const& Msg)
{
    return [&Msg](QObject*, const QString& Min, const QString& Max, const QString&) {
        Msg->ExecuteParams(QStringList{Min, Max});
    };
}

bool LabelSchaltet(QObject* Watched, QEvent* Event,
                   std::initializer_list<std::pair<QLabel*, TImgSpeedBtn*>> Paare)
{
    if (Event->type() != QEvent::MouseButtonRelease)
        return false;
    for (const auto& [Label, Btn] : Paare)
        if (Watched == Label) {
            Btn->SetDown(!Btn->Down());
            Btn->Click();
            return true;
        }
    return false;
}
