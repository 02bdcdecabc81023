/*
 * Wires the four general property frames to a field dialog, hands them the field to edit, and
 * builds the handler that reports input outside its range.
 */
#include "nutrition/ui/NWKDlgRahmen.h"

#include "document/FeldFlaeche.h"
#include "foundation/widgets/ExtDlg.h"
#include "properties/FieldDlgKind.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtCore/QStringList>

void TNWKDlgRahmen::Verbinden(TFeldDlgBasis* Dlg, const std::function<void()>& Changed) const
{
    auto changed = [Changed](QObject*) { Changed(); };
    RahmenFuellung->OnChangeFuellung = changed;
    RahmenFuellung->OnChangeRahmen = changed;
    RahmenFuellung->OnChangeDrehen = changed;
    Schatten->OnChange = changed;
    // This handler runs EnableStrip alone and does not go through Changed.
    Einrastpunkt->OnChanged = [Dlg](QObject*) { EnableStrip(Dlg); };
    WirePositionFrame(Dlg, LageGroesse, Changed);
}

void TNWKDlgRahmen::Laden(TFeldFlaeche* Feld) const
{
    RahmenFuellung->SetFeld(Feld);
    Schatten->SetInfos(Feld->Schatten());
    LageGroesse->SetFeld(Feld, false);
    Einrastpunkt->SetFeld(Feld);
}

TInputRangeError NWKBereichsMeldung(TParamsDialog* const& Meldung)
{
    // The caller's pointer variable is captured by reference, so it is read when an error occurs;
    // it must outlive the handler.
    return [&Meldung](QObject*, const QString& Min, const QString& Max, const QString&) {
        if (Meldung)
            Meldung->ExecuteParams(QStringList{Min, Max});
    };
}
