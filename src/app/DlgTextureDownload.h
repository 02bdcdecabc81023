// The texture-package download: the package list fetched in the background at start, and the
// dialog that announces new packages and installs the chosen ones into the texture folder.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TMyMemIniFile;

// The background fetch of the package list; started once, joined before the list is used.
void StartCheckTexture();
void JoinCheckTexture();
// Ends the background fetch within about 50 ms and waits for it; the next start fetches anew.
void CancelCheckTexture();
// Whether the background fetch is done (or was never started), so that a join does not wait.
bool CheckTextureDone();
// Whether this run's package list is in (a cancelled fetch leaves none).
bool TexturePackagesListed();
// Forgets the run's package list (tests).
void DropTexturePackages();
// The three texts of the announcement of Count new packages.
QStringList TextureAnnouncement(int32_t Count);

struct TTexturePackage
{
    QString Name;
    bool New = false;
};

// What a package may hold: members, bytes of one member and bytes of all; and the bytes of its
// description.
constexpr int32_t MaxTextureMembers = 1000;
constexpr int64_t MaxTextureMemberSize = 32 * 1024 * 1024;
constexpr int64_t MaxTexturePackageSize = 256 * 1024 * 1024;
constexpr int64_t MaxTextureInfoSize = 64 * 1024;

// A member name without control and direction characters (C0 and C1 controls, DEL, U+200E/F,
// U+202A–U+202E, U+2066–U+2069).
QString CleanMemberName(const QString& Name);

// Checks every member of a package archive before anything is written, then extracts them into
// Folder under their cleaned names, one member at a time in pieces through a hidden folder inside
// Folder, moved into place once all came out whole. Pictures gets the extracted members whose
// extension is not ".txt". A hostile or damaged archive raises EFileError with its cause in German
// and writes nothing.
void ExtractTexturePackage(const QByteArray& Zip, const QString& Folder, QStringList& Pictures);
// The same for the archive in the file ZipFile, read from the disk as it is extracted.
void ExtractTexturePackageFile(const QString& ZipFile, const QString& Folder, QStringList& Pictures);

class TDlgTextureDownload : public QDialog
{
public:
    explicit TDlgTextureDownload(QWidget* AOwner = nullptr);
    // Cancels a running download or description and waits for its worker.
    ~TDlgTextureDownload() override;

    // Check: the start mode that announces new packages, marking them in Marks (the options
    // file's "Texturen" section by default). True when packages were downloaded. A package list
    // not yet in is waited for with the event loop running: its fetch runs on a worker, with a
    // window that offers "Abbrechen" (the window "DlgTextureList", closed with the main window).
    static bool Execute(bool Check, QWidget* Owner = nullptr, TMyMemIniFile* Marks = nullptr);

    // Downloads the checked packages on a worker; progress below the list, "Abbrechen" stops it.
    void BtnDownloadClick();
    // Shows the selected package's description, fetched on a worker the first time.
    void CLBTexturenClick();
    bool Downloading() const;
    bool InfoLoading() const;
    // Closing while a download runs cancels it first.
    void done(int Result) override;

    QLabel* Label1;
    QListWidget* CLBTexturen;
    QLabel* LbInfo;
    QLabel* Label2;
    QPushButton* BtnDownload;
    QPushButton* BtnAbbrechen;
    QProgressBar* PbDownload;
    QLabel* LbStatus;
    std::vector<QString> FInfoTexte;
    std::vector<bool> FInfoGeholt;
    // Packages installed by this dialog.
    int32_t FInstalled = 0;

private:
    struct TWork;
    void UpdateButtons();
    void DownloadFinished(const QStringList& Failures, bool Cancelled);
    std::unique_ptr<TWork> FWork;
};
