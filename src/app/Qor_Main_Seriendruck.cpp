// The serial-print commands of the main window: enabling, the record navigation, the current
// data file, printing all passing records and disconnecting.
#include "app/Qor_Main.h"

#include "app/DruckSchleife.h"
#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "pictures/SerDruckImages.h"
#include "document/DruckEinstellungen.h"
#include "properties/Qor_Eigenschaften.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "printing/LayoutWindow.h"
#include "variables/ui/Qor_DQListeDlg.h"
#include "variables/ui/Qor_DQOptionenDlg.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>

#include <algorithm>

void TFrmMain::AcSDListeExecute()
{
    TDlgDQListe::OnRecordShown() = [this] { UpdateSeriendruck(); };
    TDlgDQListe::Instance(this)->Execute(FQorDocument->SDInfo());
    TDlgDQListe::OnRecordShown() = nullptr;
    if (LWPreview)
        LWPreview->LayoutUpdate();
    CheckSDItems();
}

void TFrmMain::CheckSDItems()
{
    const TSeriendruckInfo& sd = FQorDocument->SDInfo();
    const bool Fields = sd.FieldCount() > 0;
    const int32_t Count = sd.GetFilteredCount();
    const bool Records = Count >= 1;
    AcSDBearbeiten->setEnabled(Fields && sd.FileType() == sdft_Data);
    AcSDListe->setEnabled(Fields && Records);
    AcSDDrucken->setEnabled(Fields && Records && HasDocumentLayout() && FPrinterFound);
    TBSerDruck2->setEnabled(Fields && Records);
    AcSDUseFilter->setEnabled(Fields && sd.CompFldIdx(1) >= 0);
    AcSDUseFilter->setChecked(sd.UseFilter());
    AcSDUseSelected->setEnabled(Fields && Records && sd.HasUnselected());
    AcSDUseSelected->setChecked(sd.UseSelected());
    for (QAction* A : {AcSDOptionen, AcSDEditModus, ACSDTrennen})
        A->setEnabled(Fields);
    AcSDEditModus->setChecked(!sd.EditMode());
    UpdateSDNavigation();

    // The display follows whether a source is connected; a disconnected one keeps its name.
    QPalette P = TxtSerDruckDatei->palette();
    if (sd.FileType() != sdft_None && !sd.FileName().isEmpty()) {
        IISDRecNo->SetMin(Records ? 1 : 0);
        IISDRecNo->SetMax(Count);
        IISDRecNo->SetValue(Records ? sd.GetFilteredNo() + 1 : 0);
        IISDRecNo->setToolTip(sd.UseFilter() ? QStringLiteral("Max: %1 [%2]").arg(Count).arg(sd.RecordCount())
                                             : QStringLiteral("Max: %1").arg(Count));
        TxtSerDruckDatei->setText(sd.FileName());
        P.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::WindowText));
    } else {
        IISDRecNo->SetMin(0);
        IISDRecNo->SetMax(0);
        IISDRecNo->SetValue(0);
        IISDRecNo->setToolTip(QString());
        TxtSerDruckDatei->setText(QStringLiteral("(Keine ausgewählt)"));
        P.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    }
    TxtSerDruckDatei->setPalette(P);
    FQorDocument->SerDruckImages().UpdateImages();
}

void TFrmMain::SDQuelleGeaendert()
{
    CheckSDItems();
    if (FPropsCreated)
        Props().UpdateQuelle();
    UpdateSeriendruck();
}

void TFrmMain::UpdateSeriendruck()
{
    const TSeriendruckInfo& sd = FQorDocument->SDInfo();
    if (IISDRecNo && sd.GetFilteredCount() > 0)
        IISDRecNo->SetValue(sd.GetFilteredNo() + 1);
    if (AcSDEditModus)
        AcSDEditModus->setChecked(!sd.EditMode());
    RefreshSDRecord();
    if (FPropsCreated)
        Props().UpdateSeriendruck();
}

void TFrmMain::UpdateSDNavigation()
{
    const TSeriendruckInfo& sd = FQorDocument->SDInfo();
    const bool On = TBSerDruck2 && TBSerDruck2->isEnabled() && sd.GetFilteredCount() > 0;
    AcSDFirst->setEnabled(On && !sd.IsFirstFiltered());
    AcSDPrev->setEnabled(On && !sd.IsFirstFiltered());
    AcSDNext->setEnabled(On && !sd.IsLastFiltered());
    AcSDLast->setEnabled(On && !sd.IsLastFiltered());
}

void TFrmMain::RefreshSDRecord()
{
    if (FFelder)
        FFelder->ResetSDFelder();
    UpdateSDNavigation();
    FQorDocument->SerDruckImages().UpdateImages();
    Redraw();
}

void TFrmMain::SerTextChanged()
{
    const TSeriendruckInfo& sd = FQorDocument->SDInfo();
    if (IISDRecNo && sd.GetFilteredCount() > 0)
        IISDRecNo->SetValue(sd.GetFilteredNo() + 1);
    if (AcSDEditModus)
        AcSDEditModus->setChecked(!sd.EditMode());
    UpdateSDNavigation();
    if (FFelder)
        FFelder->ResetSDFelder();
}

void TFrmMain::GoToSDRecord(int32_t Position)
{
    TSeriendruckInfo& sd = FQorDocument->SDInfo();
    const int32_t Count = sd.GetFilteredCount();
    if (Count <= 0)
        return;
    sd.SetFilteredNo(std::clamp(Position, 0, Count - 1));
    // The record shown is the current one, so that a rebuilt filtered list keeps showing it.
    if (const int32_t Satz = sd.GetFiltered(sd.GetFilteredNo()); Satz >= 0)
        sd.SetRecordNo(Satz);
    IISDRecNo->SetValue(sd.GetFilteredNo() + 1);
    RefreshSDRecord();
    if (FPropsCreated)
        Props().UpdateSeriendruck();
}

void TFrmMain::IISDRecNoChangeValue()
{
    GoToSDRecord(IISDRecNo->Value() - 1);
}

void TFrmMain::IISDRecNoExit()
{
    GoToSDRecord(IISDRecNo->Value() - 1);
}

QString TFrmMain::SDRecordHint(const QString& Hint) const
{
    if (!Hint.contains(QStringLiteral("Max:")))
        return {};
    const TSeriendruckInfo& sd = FQorDocument->SDInfo();
    if (sd.UseFilter())
        return QStringLiteral("Anzahl der gefilterten Datensätze: %1 [Gesamt: %2]")
            .arg(sd.GetFilteredCount())
            .arg(sd.RecordCount());
    return QStringLiteral("Anzahl der gesamt Datensätze: %1").arg(sd.GetFilteredCount());
}

void TFrmMain::ConnectSDActions()
{
    connect(AcSDQuelleNeu, &QAction::triggered, this, [this] { SDQuelleNeu(); });
    connect(AcSDQuelleVorhanden, &QAction::triggered, this, [this] { SDQuelleVorhanden(); });
    connect(AcSDBearbeiten, &QAction::triggered, this, [this] {
        if (FQorDocument->SDInfo().FileType() != sdft_Data)
            return;
        TDlgDQBearbeiten::Execute(FQorDocument->SDInfo(), this);
        SDQuelleGeaendert();
        Redraw();
    });
    connect(AcSDOptionen, &QAction::triggered, this, [this] {
        TDlgDQOptionen::Execute(FQorDocument->SDInfo(), this);
        SDQuelleGeaendert();
    });
    connect(AcSDEditModus, &QAction::triggered, this, [this](bool Checked) {
        FQorDocument->SDInfo().SetEditMode(!Checked);
        if (FFelder)
            FFelder->ResetSDFelder();
        if (FPropsCreated)
            Props().UpdateSeriendruck();
        Redraw();
    });
    connect(AcSDFirst, &QAction::triggered, this, [this] { GoToSDRecord(0); });
    connect(AcSDPrev, &QAction::triggered, this, [this] { GoToSDRecord(FQorDocument->SDInfo().GetFilteredNo() - 1); });
    connect(AcSDNext, &QAction::triggered, this, [this] { GoToSDRecord(FQorDocument->SDInfo().GetFilteredNo() + 1); });
    connect(AcSDLast, &QAction::triggered, this, [this] { GoToSDRecord(FQorDocument->SDInfo().GetFilteredCount() - 1); });
    connect(AcSDUseFilter, &QAction::triggered, this, [this](bool Checked) {
        FQorDocument->SDInfo().SetUseFilter(Checked);
        CheckSDItems();
        UpdateSeriendruck();
    });
    connect(AcSDUseSelected, &QAction::triggered, this, [this](bool Checked) {
        FQorDocument->SDInfo().SetUseSelected(Checked);
        CheckSDItems();
        UpdateSeriendruck();
    });
    connect(AcSDDrucken, &QAction::triggered, this, [this] { AcSDDruckenExecute(); });
    connect(ACSDTrennen, &QAction::triggered, this, [this] { ACSDTrennenExecute(); });
    IISDRecNo->OnChangeValue = [this](QObject*) { IISDRecNoChangeValue(); };
}

void TFrmMain::AcSDDruckenExecute()
{
    TSeriendruckInfo& sd = FQorDocument->SDInfo();
    sd.GetFilteredRecords();
    if (sd.GetFilteredCount() == 0) {
        ShowMessage(QStringLiteral("MsgLeererDruck"), {});
        return;
    }
    // every passing record with the layout's copies, whatever an earlier print dialog chose
    TDruckEinstellungen& E = FQorDocument->DruckEinstellungen();
    E.DruckSchnittMarken = AcAnzeigeSchnittM->isChecked();
    E.DruckSchnittLinien = AcAnzeigeSchnittL->isChecked();
    E.ErsterSatz = 0;
    E.LetzterSatz = sd.GetFilteredCount() - 1;
    if (TQorLayout* Layout = FLayout)
        E.DruckKopien = std::max(Layout->FAnzKopien, 1);
    if (!BadCodesConfirmed())
        return;
    try {
        PrintLayout(*FQorDocument, daSeriendruck);
    } catch (const EPrintCancelled&) {
    } catch (const std::exception& Fehler) {
        AppException(this, Fehler);
    }
    UpdateSeriendruck();
}

void TFrmMain::ACSDTrennenExecute()
{
    TSeriendruckInfo& sd = FQorDocument->SDInfo();
    if (ShowMessage(QStringLiteral("DlgDQTrennen"), {sd.FileName()}) != 0)
        return;
    sd.Trennen();
    FQorDocument->SetGeaendert(true);
    SDQuelleGeaendert();
    Redraw();
}
