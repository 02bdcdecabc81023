/*
 * Builds the message dialogs shared by the print dialogs and holds the small rules that go with
 * them. The texts carry placeholders that are filled when a message is run, so the values passed
 * then must follow the order of the placeholders.
 */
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

// Msg is captured by reference, so the variable it names must outlive the returned function; the
// dialog it points to may be assigned later.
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
            // The state flips before the click because handlers such as
            // TDlgDrucken::BtnSchnittMClick read Down() as the new state.
            Btn->SetDown(!Btn->Down());
            Btn->Click();
            return true;
        }
    return false;
}

TExtDialog* NewZaehlerWarnung(QWidget* Parent, const QString& Frage)
{
    auto* Msg = new TExtDialog(Parent);
    Msg->Title = QStringLiteral("Warnung!");
    Msg->DialogType = mtWarning;
    Msg->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    Msg->Info = {QStringLiteral("Bei %s:"),
                 QStringLiteral("Bei einem Startwert von %d und einer Schrittweite von %d"),
                 QStringLiteral("wird der Endwert von %d nie erreicht, d.h. der Zähler"),
                 QStringLiteral("bleibt auf dem Startwert stehen."),
                 QString(),
                 Frage};
    return Msg;
}

bool ZaehlerPruefen(TExtDialog* Warnung, int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name)
{
    if (Schritt == 0 || Ende == 0)
        return true;
    // Added in 64 bits, since Start plus Schritt could overflow 32. Start 1, step 2, end 10 gives
    // 3 and passes without a question; start 10, step 1, end 5 gives 11 and asks.
    const int64_t Naechster = int64_t(Start) + Schritt;
    if ((Schritt > 0 && Naechster < Ende) || (Schritt < 0 && Naechster > Ende))
        return true;
    return Warnung->ExecuteParams({Name, Start, Schritt, Ende}) == KindModalResult(bkYes);
}
