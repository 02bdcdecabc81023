// A read-only tree of the drives and their folders that reads a folder when it is expanded.
#pragma once

#include "foundation/FileStuff.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QTreeWidget>

#include <functional>

class QLabel;

class TDirTreeView : public QTreeWidget
{
public:
    static constexpr TDriveTypes DefaultDriveTypes = DriveTypeBit(dtFloppy) | DriveTypeBit(dtFixed) |
                                                     DriveTypeBit(dtNetwork) | DriveTypeBit(dtCDROM) |
                                                     DriveTypeBit(dtRAM);

    explicit TDirTreeView(QWidget* AOwner = nullptr, bool LoadOnCreate = true);

    // Clears the names, loads the drives again and selects Directory again.
    void Reload();

    // The selected folder, ending with "/"; empty while none is selected.
    QString Directory() const { return FDirectory; }
    // Selects the folder, or its deepest existing parent.
    void SetDirectory(const QString& Value);
    QLabel* DirLabel() const;
    void SetDirLabel(QLabel* Value);
    bool DrivesOnly() const { return FDrivesOnly; }
    void SetDrivesOnly(bool Value);
    TDriveTypes DriveTypes() const { return FDriveTypes; }
    void SetDriveTypes(TDriveTypes Value);
    bool Loaded() const { return FLoaded; }

    // The folder of a node; empty for none and for the top node.
    QString NodePath(QTreeWidgetItem* Node) const;
    QTreeWidgetItem* RootNode() const { return FRootNode; }

    std::function<void()> OnChange;
    std::function<void()> OnClick;

private:
    void LoadDrives();
    void LoadFolder(QTreeWidgetItem* Node);
    QTreeWidgetItem* FindChild(QTreeWidgetItem* Parent, const QString& Name) const;
    bool SelectPath(QTreeWidgetItem* From, const QString& Rest);
    void SelectNode(QTreeWidgetItem* Node);
    void SelectionChanged(QTreeWidgetItem* Current, QTreeWidgetItem* Previous);
    void ShowInLabel();

    QPointer<QLabel> FDirLabel;
    QString FDirectory;
    bool FDrivesOnly = false;
    bool FLoadOnCreate = true;
    bool FLoading = false;
    bool FLoaded = false;
    TDriveTypes FDriveTypes = DefaultDriveTypes;
    QStringList FAlternateNames;
    QTreeWidgetItem* FRootNode = nullptr;
};
