// The dialogs of the program update: a new version with its release notes, the interval at the
// first start, and the update settings.
#pragma once

#include <QtWidgets/QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class TExtDialog;
struct TUpdateSearch;

class TDlgProgUpdate : public QDialog
{
public:
    explicit TDlgProgUpdate(QWidget* AOwner = nullptr);
    ~TDlgProgUpdate() override;

    // Shows the new version with its notes. Never true: a downloaded installer is not started.
    static bool Execute(const QString& VersionText, QWidget* Owner = nullptr);
    // The same with the notes a search already brought.
    static bool ExecuteFound(const TUpdateSearch& Found, QWidget* Owner = nullptr);
    // Fetches the notes from the new version down to the running one on a worker; the browser
    // shows them when they are in.
    void LoadNotes(int32_t Major, int32_t Minor);
    // The notes, and below them the cause when not all of them came.
    void ShowNotes(const QString& Notes, const QString& Error);
    bool NotesLoading() const;

    // Downloads the installer on a worker, its progress below the notes; "Abbrechen" stops it.
    void BtnUpdateClick();
    void BtnDownloadPathClick();
    bool Downloading() const;
    // Closing while the installer is downloaded cancels it first.
    void done(int Result) override;

    QLabel* FLbText;
    QTextBrowser* Browser;
    QLabel* LbNotesError;
    QLineEdit* TxtDownloadPath;
    QPushButton* BtnUpdate;
    QPushButton* BtnDownloadPath;
    QPushButton* BtnCancel;
    QPushButton* BtnHelp;
    QProgressBar* PbDownload;
    // The download's state, and the cause in one line when it failed.
    QLabel* LbDownload;
    TExtDialog* MsgExecError;
    TExtDialog* MsgDownloadOK;
    TExtDialog* MsgDownloadError;

private:
    struct TNotesLoad;
    struct TInstallerLoad;
    void DownloadFinished(bool Ok, const QString& Error);
    QString FVersion;
    std::unique_ptr<TNotesLoad> FLoad;
    std::unique_ptr<TInstallerLoad> FInstall;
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

// The search for a newer version of a window (its child): on a worker, within UpdateLimits(), its
// finding shown on the GUI thread once the search is done and no other modal window is open.
class TUpdateCheck : public QObject
{
public:
    explicit TUpdateCheck(QWidget* Owner);
    // Cancels a running search and waits for its worker.
    ~TUpdateCheck() override;

    // Manual: the user's search, shown with a window that offers "Abbrechen", ending in the
    // dialog, "Es liegen keine Updates vor." or MsgNoConnect. Otherwise the search at start, which
    // reports a failure in the status line only. A running search is not started again; a manual
    // start makes it the user's.
    void Start(bool Manual, TExtDialog* MsgNoConnect = nullptr);
    void Cancel();
    bool Running() const;
    // The German line the last search left in the status line; empty when it left none.
    QString Outcome() const { return FOutcome; }
    // The window of the user's search while it runs, or null.
    QDialog* WaitWindow() const;

private:
    struct TState;
    void Finished();
    void Show();

    std::unique_ptr<TState> FState;
    QString FOutcome;
};

// The window's search, made on first use.
TUpdateCheck* UpdateCheckOf(QWidget* Owner);

// The check once the main window shows: the interval question when none is chosen yet, then the
// search when it is due. Nothing happens without an update address.
void RunStartUpdateCheck(QWidget* Owner);
// The menu's search: the dialog, "Es liegen keine Updates vor." or the no-connection message.
void RunManualUpdateCheck(QWidget* Owner, TExtDialog* MsgNoConnect);

// Closing the main window: every network request in flight ends within about 50 ms, the start-up
// package list is cancelled and waited for, and the window's update and package dialogs close.
void EndNetworkRequests(QWidget* Main);
