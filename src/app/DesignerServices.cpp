/*
 * Plugs the program's dialogs, options and data sources into hooks that other parts of the code
 * call. InstallDesignerServices fills the hooks with small functions, many of which look up
 * ProgOptionen(), DMZentral or a dialog at the moment of the call; RemoveDesignerServices empties
 * them and frees the dialogs and the status window behind them. The gallery's waits and the HTTP
 * progress share that one window through GalerieStatusForm().
 */
#include "app/DesignerServices.h"

#include "app/DlgOpenFile.h"
#include "app/DruckSchleife.h"
#include "app/PreviewImage.h"
#include "app/DMZentral.h"
#include "app/ProgOptionen.h"
#include "controls/FrmStatus.h"
#include "foundation/widgets/ExtDlg.h"
#include "pictures/ui/DlgBilderGalerie.h"
#include "controls/DlgSelectDirectory.h"
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"
#include "document/LabelSheet.h"
#include "document/QorDocument.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "nutrition/NWKInfos.h"
#include "fills/ui/FillDialogs.h"
#include "pictures/BildSchritte.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/FraBFOriginal.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "printing/DlgDruckStart.h"
#include "printing/QorPainter.h"
#include "text/GraphicFonts.h"
#include "text/ui/GraphicFontDlg.h"
#include "variables/ui/DlgAbfrage.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>

namespace {

// The status window of the gallery's waits, made on first use.
TFrmStatus*& GalerieStatusForm()
{
    static TFrmStatus* form = nullptr;
    return form;
}

} // namespace

void InstallDesignerServices()
{
    // Each document's own data source and variables.
    SetLayoutDatenVon([](TQorDocument& D) -> TLayoutDaten* { return &D.SDInfo(); },
                      [](TQorDocument& D) -> TLayoutDaten* { return &D.VarListe(); });
    SetSeriendruckDatenVon([](TQorDocument& D) -> TSeriendruckDaten* { return &D.SDInfo(); });
    SetSDBitmapLoader([](const QString& FeldName, const QString& DateiVerz, const TPaintContext& Kontext) {
        std::unique_ptr<TGPBitmap> Bitmap;
        // LoadBitmap hands the picture over in Bitmap and reports success; on failure null is
        // returned, even if Bitmap had been set.
        return SDInfoOf(Kontext).LoadBitmap(FeldName, DateiVerz, Bitmap, Kontext) ? std::move(Bitmap) : nullptr;
    });
    // The option is read at each call, so a path changed later applies without installing the
    // services again.
    SetPicturePathOption([] { return ProgOptionen().PicturePath; });
    SetOldPicturePathOption([] { return ProgOptionen().OldPicturePath; });
    SetGraphicFontResolver(&TDlgGraphicFont::Execute);
    // The picture-source dialog for the fill frames, without serial-print sources.
    SetPictureSourceDialog([](TImageInfos* Bild, bool) { return TDlgBildQuelle::Execute(Bild); });
    SetBildDateiWahl([](QString& Folder, const QString& DefaultPath, const QString& Title, QString& FileName) {
        TDlgOpenFile& Dlg = DlgOpenFile();
        if (!Dlg.Execute(bfftImage, Folder, DefaultPath, Title))
            return false;
        // the folder is remembered by the writer below once the picture is taken
        FileName = Dlg.FileName();
        return !FileName.isEmpty();
    });
    SetOldPicturePathWriter([](const QString& Folder) { ProgOptionen().OldPicturePath = Folder; });
    SetTextureFileChooser([](const QString& DefaultPath, const QString& Title, QString& FileName) {
        TDlgOpenFile& Dlg = DlgOpenFile();
        if (!Dlg.Execute(bfftTexture, ProgOptionen().OldTexturePath, DefaultPath, Title))
            return false;
        FileName = Dlg.FileName();
        return !FileName.isEmpty();
    });
    SetGrafikDateiWahl([](const QString& Title, QString& FileName) {
        TDlgOpenFile& Dlg = DlgOpenFile();
        // Works on a copy, so a cancelled dialog leaves the stored folder as it was. Choosing
        // C:/Bilder/logo.png stores C:/Bilder/, because absolutePath() drops both the file name
        // and the slash before it.
        QString folder = ProgOptionen().OldGraphicsPath;
        if (!Dlg.Execute(bfftGraphic, folder, ProgOptionen().GraphicsPath, Title) || Dlg.FileName().isEmpty())
            return false;
        FileName = Dlg.FileName();
        ProgOptionen().OldGraphicsPath = QFileInfo(FileName).absolutePath() + QLatin1Char('/');
        return true;
    });
    // The content server's client and the folder chooser.
    SetHTTPClientFactory([](const QString& Server) { return std::make_unique<THTTPClient>(Server); });
    SetBildOrdnerWahl([](const QString& Caption, QString& Folder) {
        return TDlgSelectDirectory::Execute(Caption, Folder, false, Folder);
    });
    {
        TGalerieDienste& g = GalerieDienste();
        // Turns a dialog member of TDMZentral into a function that shows it. The member pointer is
        // resolved against DMZentral when the message is due, so the services can be installed
        // before a data module exists, and the dialog comes from the module that is current then.
        // Without a module the message is skipped.
        const auto show = [](TExtDialog* TDMZentral::*Dlg) {
            return [Dlg] {
                if (DMZentral && DMZentral->*Dlg)
                    (DMZentral->*Dlg)->Execute();
            };
        };
        g.MsgNoConnect = show(&TDMZentral::MsgNoConnect);
        g.MsgJyxReadError = show(&TDMZentral::MsgJyxReadError);
        g.MsgJyxWrongVers = show(&TDMZentral::MsgJyxWrongVers);
        g.ConfirmOnline = [](bool& Checked) {
            TExtDialog* dlg = DMZentral ? DMZentral->DlgGalerieInternet : nullptr;
            // With no dialog to ask through, the answer is yes and Checked stays as the caller set
            // it.
            if (!dlg)
                return true;
            // "Weiter" and "Abbrechen" as the dialog's own buttons: results 1 and 2.
            if (dlg->DlgButtons()->Count() == 0) {
                // The own buttons first: an empty system set without them adds "OK".
                for (const QString& caption : dlg->BtnCaptions)
                    dlg->AddButton(caption, true, -1, -1);
                dlg->SetBtnSystem(0);
            }
            // Cleared because the reused dialog would still show the last choice. Checked is
            // written back after Weiter and Abbrechen alike.
            dlg->CheckBoxChecked = false;
            const bool go = dlg->Execute() == 1;
            Checked = dlg->CheckBoxChecked;
            return go;
        };
        g.GalerieConfirm = [] { return ProgOptionen().FGalerieConfirm; };
        g.SetGalerieConfirm = [](bool On) { ProgOptionen().FGalerieConfirm = On; };
        TGalerieStatus& s = GalerieStatus();
        s.Show = [](const QString& Text, int32_t Max) {
            // Bound by reference, so the new window is stored for Hide, the progress hook and
            // RemoveDesignerServices; with a plain copy of the pointer each call would make
            // another window.
            TFrmStatus*& status = GalerieStatusForm();
            if (!status)
                status = new TFrmStatus(nullptr);
            if (Max > 0)
                status->ShowStatus(Text, Max);
            else
                status->ShowStatus(Text, true);
            // Lets the window paint while the caller keeps the main thread busy. User input is
            // left in the queue, so a click can't start something new in the middle of the wait.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        s.Hide = [] {
            if (TFrmStatus* status = GalerieStatusForm())
                status->Hide(true);
        };
        // Transfers on the main thread show their progress in the gallery's status window.
        SetHTTPProgressHook([](int32_t Percent) {
            // A transfer that runs before the window was made, or while it is hidden, reports its
            // progress to nobody.
            if (TFrmStatus* status = GalerieStatusForm(); status && status->isVisible())
                status->SetValue(Percent);
        });
    }
    InitializeNWKInfos();
    // Registered for the whole run: the picture format stays when the services go.
    RegisterPreviewImage();
    // The print loop asks through the program's dialogs; saving and the title come with the main window.
    DruckDienste().DruckStart = [](TEtikettenBlatt* Blatt, int32_t& Start) {
        return TDlgDruckStart::Execute(Blatt, Start);
    };
    DruckDienste().Abfrage = [](TQorDocument& Document, bool StartPrinting, int32_t EtiNr, TEtikettenTyp Typ,
                                const TEtikettenInfo& Info, TLayoutBereich* Bereich) {
        return DlgAbfrage()->Execute(Document, StartPrinting, EtiNr, Typ, Info, Bereich);
    };
}

void RemoveDesignerServices()
{
    SetLayoutDatenVon(nullptr, nullptr);
    SetSeriendruckDatenVon(nullptr);
    SetSDBitmapLoader({});
    SetPicturePathOption({});
    SetOldPicturePathOption({});
    SetGraphicFontResolver({});
    SetPictureSourceDialog(nullptr);
    SetBildDateiWahl({});
    SetOldPicturePathWriter({});
    SetTextureFileChooser({});
    SetGrafikDateiWahl({});
    SetHTTPClientFactory({});
    SetBildOrdnerWahl({});
    GalerieDienste() = {};
    GalerieStatus() = {};
    SetHTTPProgressHook({});
    // Deleted after the Show, Hide and progress hooks are emptied, since they reach the window
    // through this pointer. The reset to null lets a later install make a new window instead of
    // using the deleted one.
    delete GalerieStatusForm();
    GalerieStatusForm() = nullptr;
    TDlgBilderGalerie::FreeInstance();
    SetGalerieIndex(nullptr);
    TDlgBildQuelle::FreeInstance();
    ResetGraphicFonts();
    FinalizeNWKInfos();
    // Resets just the two entries set by InstallDesignerServices, because DruckDienste() also
    // holds services that come with the main window.
    DruckDienste().DruckStart = nullptr;
    DruckDienste().Abfrage = nullptr;
    FreeDlgAbfrage();
}
