// The gallery dialog with its topics and previews, the large preview, and the entry that asks
// for consent, checks the connection and loads the index.
#pragma once

#include "pictures/BilderGalerie.h"

#include <QtWidgets/QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TExtDialog;
class TPictureView;

// What the gallery needs of the program: its messages and the consent option.
struct TGalerieDienste
{
    std::function<void()> MsgNoConnect;
    std::function<void()> MsgJyxReadError;
    std::function<void()> MsgJyxWrongVers;
    // The consent dialog: true for "Weiter"; Checked gets the check box.
    std::function<bool(bool& Checked)> ConfirmOnline;
    std::function<bool()> GalerieConfirm;
    std::function<void(bool)> SetGalerieConfirm;
};
TGalerieDienste& GalerieDienste();

// True with the picture's bytes, topic and name. Nothing is requested without a gallery address.
bool ShowBilderGalerie(QByteArray& BildStream, QString& Thema, QString& BildName);

class TDlgBilderGalerie : public QDialog
{
public:
    explicit TDlgBilderGalerie(QWidget* AOwner = nullptr);
    ~TDlgBilderGalerie() override;

    // The form of the run, made on first use.
    static TDlgBilderGalerie* Instance();
    static void FreeInstance();

    bool Execute(QByteArray& BildStream, QString& Thema, QString& BildName);

    void LBThemenClick();
    void PVBilderSelectItem();
    void BtnOKClick();
    void BtnVorschauClick();
    TBildInfo* SelectedBild() const;
    // Shows MsgWrongVers or MsgLoadError for a code other than zecOK; true for zecOK.
    bool ReportError(TZubErrorCode Code);

    QListWidget* LBThemen;
    TPictureView* PVBilder;
    QLabel* TxtAktuell;
    QPushButton* BtnVorschau;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    TExtDialog* MsgWrongVers;
    TExtDialog* MsgLoadError;

private:
    void ShowThema(int32_t Index);
    TBilderThema* FAktThema = nullptr;
    int32_t FAktIndex = -1;
    QByteArray FBytes;
};

class TDlgBilderGalerieVorschau : public QDialog
{
public:
    explicit TDlgBilderGalerieVorschau(QWidget* AOwner = nullptr);
    static TZubErrorCode Execute(TBildInfo* BildInfo, QWidget* Owner = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FImage;
};
