/*
 * Builds the yes/no dialog shown before a column or row is deleted, and the function that runs it.
 */
#include "tables/ui/TabFrameBasis.h"

#include "foundation/widgets/ExtDlg.h"

void TTabFrameBasis::MakeDeleteQuestion(const QString& Title)
{
    DlgLoeschen = new TExtDialog(this);
    DlgLoeschen->DialogType = mtConfirmation;
    DlgLoeschen->Title = Title;
    DlgLoeschen->Position = poActiveCenter;
    DlgLoeschen->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgLoeschen->SetBtnDefault(2);
    DlgLoeschen->Info = {QStringLiteral("Soll die %s %d %s "), QStringLiteral("wirklich gelöscht werden?")};
    // The parameters fill the placeholders in Info in order: what, number, title.
    AskLoeschen = [this](const QString& Was, int32_t Nummer, const QString& Titel) {
        return DlgLoeschen->ExecuteParams({TFormatArg(Was), TFormatArg(Nummer), TFormatArg(Titel)});
    };
}
