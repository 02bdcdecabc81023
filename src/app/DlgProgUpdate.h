// The dialogs of the program update: a new version with its release notes, the interval at the
// first start, and the update settings.
#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class TExtDialog;

class TDlgProgUpdate : public QDialog
{
public:
    explicit TDlgProgUpdate(QWidget* AOwner = nullptr);
    ~TDlgProgUpdate() override;

    // Shows the new version with its notes. Never true: a downloaded installer is not started.
    static bool Execute(const QString& VersionText, QWidget* Owner = nullptr);
    // Fills the notes of every version from the new one down to the running one.
    void LoadNotes(int32_t Major, int32_t Minor);

    void BtnUpdateClick();
    void BtnDownloadPathClick();

    QLabel* FLbText;
    QTextBrowser* Browser;
    QLineEdit* TxtDownloadPath;
    QPushButton* BtnUpdate;
    QPushButton* BtnDownloadPath;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
    TExtDialog* MsgExecError;
    TExtDialog* MsgDownloadOK;
    TExtDialog* MsgDownloadError;

private:
    QString FVersion;
};

class TDlgProgUpdateStart : public QDialog
{
public:
    explicit TDlgProgUpdateStart(QWidget* AOwner = nullptr);
    // The interval becomes the choice + 1 however the dialog is closed.
    static void Execute(QWidget* Owner = nullptr);
    QButtonGroup* RGIntervall;
};

class TDlgProgUpdateEinst : public QDialog
{
public:
    explicit TDlgProgUpdateEinst(QWidget* AOwner = nullptr);
    static bool Execute(QWidget* Owner = nullptr);
    QLabel* LbLastSearch;
    QButtonGroup* RGIntervall;
    QLineEdit* TxtDownloadPath;
};

// The check of the first start stage: the interval question when none is chosen yet, then the
// search when it is due. Nothing happens without an update address.
void RunStartUpdateCheck(QWidget* Owner);
// The menu's search: the dialog, "Es liegen keine Updates vor." or the no-connection message.
void RunManualUpdateCheck(QWidget* Owner, TExtDialog* MsgNoConnect);
