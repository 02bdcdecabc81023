// The folder chooser over the folder tree, with an optional button that creates a subfolder.
#pragma once

#include "foundation/FileStuff.h"

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;
class TDirTreeView;

class TDlgSelectDirectory : public QDialog
{
public:
    explicit TDlgSelectDirectory(QWidget* AOwner = nullptr);

    // True when confirmed; NewDir is then the selected folder (ending with "/"), else OldDir.
    static bool Execute(const QString& Info, const QString& OldDir, bool CanCreate, QString& NewDir,
                        QWidget* Owner = nullptr);
    static bool Execute(const QString& Info, const QString& OldDir, TDriveTypes Drives, bool CanCreate,
                        QString& NewDir, QWidget* Owner = nullptr);
    // The folder the tree starts at: OldDir or its nearest existing parent.
    static QString StartFolder(const QString& OldDir);

    // Asks for a name and creates it below the selected folder; a failure changes nothing.
    void BtnCreateClick();

    QLabel* LbInfo;
    TDirTreeView* DirTreeView1;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;
    QPushButton* BtnCreate;

private:
    void UpdateButtons();
};
