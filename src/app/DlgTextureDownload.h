// The texture-package download: the package list fetched in the background at start, and the
// dialog that announces new packages and installs the chosen ones into the texture folder.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TMyMemIniFile;

// The background fetch of the package list; started once, joined before the list is used.
void StartCheckTexture();
void JoinCheckTexture();
// Forgets the run's package list (tests).
void DropTexturePackages();
// The three texts of the announcement of Count new packages.
QStringList TextureAnnouncement(int32_t Count);

struct TTexturePackage
{
    QString Name;
    bool New = false;
};

// Checks every member of a package archive before anything is written, then extracts them into
// Folder. Pictures gets the extracted members whose extension is not ".txt". A hostile or
// damaged archive raises EFileError and writes nothing.
void ExtractTexturePackage(const QByteArray& Zip, const QString& Folder, QStringList& Pictures);

class TDlgTextureDownload : public QDialog
{
public:
    explicit TDlgTextureDownload(QWidget* AOwner = nullptr);

    // Check: the start mode that announces new packages, marking them in Marks (the options
    // file's "Texturen" section by default). True when packages were downloaded.
    static bool Execute(bool Check, QWidget* Owner = nullptr, TMyMemIniFile* Marks = nullptr);

    void BtnDownloadClick();
    void CLBTexturenClick();

    QLabel* Label1;
    QListWidget* CLBTexturen;
    QLabel* LbInfo;
    QLabel* Label2;
    QPushButton* BtnDownload;
    QPushButton* BtnAbbrechen;
    std::vector<QString> FInfoTexte;
    std::vector<bool> FInfoGeholt;

private:
    void UpdateButtons();
};
