/*
 * Runs a modal folder chooser built around a directory tree. The static Execute calls create the
 * dialog on the stack, position the tree with StartFolder and read the result from the tree after
 * the dialog closes, so the tree is the one place that holds the selection. Creating a subfolder
 * happens on disk at once and remains even if the dialog is then cancelled.
 */
#include "controls/DlgSelectDirectory.h"

#include "controls/DirTreeView.h"
#include "foundation/widgets/ExtDlg.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TDlgSelectDirectory::TDlgSelectDirectory(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle(QStringLiteral("Verzeichnis auswählen ..."));
    setObjectName(QStringLiteral("DlgSelectDirectory"));
    auto* layout = new QVBoxLayout(this);
    LbInfo = new QLabel(this);
    LbInfo->setWordWrap(true);
    layout->addWidget(LbInfo);
    DirTreeView1 = new TDirTreeView(this);
    DirTreeView1->setObjectName(QStringLiteral("DirTreeView1"));
    DirTreeView1->setMinimumSize(320, 313);
    layout->addWidget(DirTreeView1, 1);
    BtnCreate = new QPushButton(QStringLiteral("&Neues Verzeichnis anlegen ..."), this);
    layout->addWidget(BtnCreate, 0, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    // Execute treats 1 as the only confirming result. The 2 of the cancel button and the 0 that
    // QDialog gives on Escape both count as cancelled.
    connect(BtnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(BtnCreate, &QPushButton::clicked, this, [this] { BtnCreateClick(); });
    DirTreeView1->OnChange = [this] { UpdateButtons(); };
    DirTreeView1->OnClick = [this] { UpdateButtons(); };
}

void TDlgSelectDirectory::UpdateButtons()
{
    // A new folder needs a parent, so the button is off while nothing is selected.
    BtnCreate->setEnabled(!DirTreeView1->Directory().isEmpty());
}

// Trailing slashes go first, then the last path part is cut until a directory is found. With only
// "/a" existing, "/a/b/c/" becomes "/a/b/c", "/a/b", "/a" and returns "/a/". An empty path or one
// without any existing part ends at "/".
QString TDlgSelectDirectory::StartFolder(const QString& OldDir)
{
    QString dir = OldDir;
    while (dir.size() > 1 && dir.endsWith(u'/'))
        dir.chop(1);
    while (dir.size() > 1 && !QFileInfo(dir).isDir()) {
        const qsizetype cut = dir.lastIndexOf(u'/');
        dir = cut <= 0 ? QStringLiteral("/") : dir.left(cut);
    }
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

void TDlgSelectDirectory::BtnCreateClick()
{
    const QString parent = DirTreeView1->Directory();
    if (parent.isEmpty())
        return;
    QString name;
    if (!ExtInputQuery(QStringLiteral("Neues Verzeichnis anlegen"),
                       QStringLiteral("Es wird in \"") + parent + QStringLiteral("\"\rein neues Unterverzeichnis "
                                                                                  "anglegt.\rGeben Sie bitte den "
                                                                                  "Verzeichnisname ein:"),
                       name, false, 300, 255))
        return;
    name = name.trimmed();
    // An empty or path-like name changes nothing.
    if (name.isEmpty() || name.contains(u'/') || name == QLatin1String(".") || name == QLatin1String(".."))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // mkpath also succeeds for a folder that already exists, which is then simply selected. The
    // tree is reloaded before the selection is set, since the new folder was created behind its
    // back.
    if (QDir().mkpath(parent + name)) {
        DirTreeView1->Reload();
        DirTreeView1->SetDirectory(parent + name + u'/');
        DirTreeView1->setFocus();
    }
    QGuiApplication::restoreOverrideCursor();
    UpdateButtons();
}

bool TDlgSelectDirectory::Execute(const QString& Info, const QString& OldDir, bool CanCreate, QString& NewDir,
                                  QWidget* Owner)
{
    return Execute(Info, OldDir, TDirTreeView::DefaultDriveTypes, CanCreate, NewDir, Owner);
}

bool TDlgSelectDirectory::Execute(const QString& Info, const QString& OldDir, TDriveTypes Drives, bool CanCreate,
                                  QString& NewDir, QWidget* Owner)
{
    TDlgSelectDirectory dlg(Owner);
    dlg.LbInfo->setText(Info);
    dlg.BtnCreate->setVisible(CanCreate);
    dlg.DirTreeView1->SetDriveTypes(Drives);
    dlg.DirTreeView1->SetDirectory(StartFolder(OldDir));
    dlg.UpdateButtons();
    // The OK button stays enabled without a selection, so an empty directory is turned into a
    // cancel here.
    const bool ok = dlg.exec() == 1 && !dlg.DirTreeView1->Directory().isEmpty();
    NewDir = ok ? dlg.DirTreeView1->Directory() : OldDir;
    return ok;
}
