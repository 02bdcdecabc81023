/*
 * Shows drives and their folders as a tree and keeps the current folder as a path, with folders
 * read from disk only when a node is first expanded or a path is followed through it. A path set
 * from outside is walked down to a node, and making that node current leads to SelectionChanged,
 * where user selections arrive too; there the path is rebuilt from the node, the label refreshed
 * and OnChange called. Drive nodes carry an index into FAlternateNames, so that list and the tree
 * must be rebuilt together.
 */
#include "controls/DirTreeView.h"

#include "foundation/FlagGuard.h"
#include "platform/win/Drives.h"

#include <QtCore/QCollator>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Node data: the index + 1 of the node's stored name.
constexpr int NameRole = Qt::UserRole + 1;

const QFileIconProvider& Icons()
{
    // Built on the first call, not at program start, because icons need a running application
    // object.
    static const QFileIconProvider Provider;
    return Provider;
}

} // namespace

TDirTreeView::TDirTreeView(QWidget* AOwner, bool LoadOnCreate) : QTreeWidget(AOwner), FLoadOnCreate(LoadOnCreate)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(20);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* Node) {
        if (Node != FRootNode && Node->childCount() == 0)
            LoadFolder(Node);
    });
    connect(this, &QTreeWidget::currentItemChanged, this, &TDirTreeView::SelectionChanged);
    connect(this, &QTreeWidget::itemClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
    if (FLoadOnCreate)
        LoadDrives();
}

void TDirTreeView::LoadDrives()
{
    // A nested call during a load returns at once, so the tree is not cleared while it is being
    // filled.
    if (FLoading)
        return;
    TFlagGuard Guard(FLoading);
    setUpdatesEnabled(false);
    // With signals blocked, rebuilding the tree never reaches SelectionChanged, so FDirectory
    // survives for Reload to restore.
    const QSignalBlocker Block(this);
    clear();
    FRootNode = new QTreeWidgetItem(this, {QStringLiteral("Computer")});
    FRootNode->setIcon(0, Icons().icon(QFileIconProvider::Computer));
    FRootNode->setFlags(Qt::ItemIsEnabled);
    for (const TDriveEntry& D : DriveList()) {
        // Clamped first, so that an out-of-range type still yields a valid bit. The floppy bit
        // also admits USB drives, whatever their own type.
        const auto Type = TDriveType(std::clamp<int32_t>(D.Type, dtUnknown, dtRAM));
        const bool Taken = (FDriveTypes & DriveTypeBit(Type)) || ((FDriveTypes & DriveTypeBit(dtFloppy)) && D.Usb);
        if (!Taken || !QFileInfo(D.Root).isDir())
            continue;
        FAlternateNames.append(D.Root);
        auto* Node = new QTreeWidgetItem(FRootNode, {D.Name});
        // Stored as index + 1, because toInt gives 0 for a node without data, which then means "no
        // stored name".
        Node->setData(0, NameRole, int(FAlternateNames.size()));
        Node->setIcon(0, Icons().icon(Type == dtNetwork ? QFileIconProvider::Network : QFileIconProvider::Drive));
        // In drives-only mode this policy makes LoadFolder return early and SelectPath stop at the
        // drive.
        Node->setChildIndicatorPolicy(FDrivesOnly ? QTreeWidgetItem::DontShowIndicator
                                                  : QTreeWidgetItem::ShowIndicator);
    }
    FRootNode->setExpanded(true);
    setUpdatesEnabled(true);
    FLoaded = true;
}

void TDirTreeView::LoadFolder(QTreeWidgetItem* Node)
{
    // ShowIndicator doubles as the "not read yet" mark. It is replaced before reading, so a folder
    // is read once, and one without subfolders loses its arrow.
    if (Node->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const QString Path = NodePath(Node);
    QStringList Names =
        QDir(Path).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    QCollator Order;
    Order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(Names.begin(), Names.end(), [&Order](const QString& A, const QString& B) { return Order(A, B); });
    const QIcon Folder = Icons().icon(QFileIconProvider::Folder);
    for (const QString& Name : Names) {
        auto* Child = new QTreeWidgetItem(Node, {Name});
        Child->setIcon(0, Folder);
        Child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    scrollToItem(Node);
    QGuiApplication::restoreOverrideCursor();
}

// Builds the path from the drive down by recursion, with a slash after each folder: under a drive
// stored as C:/, the node Users gives C:/Users/. The root node and null give an empty string.
QString TDirTreeView::NodePath(QTreeWidgetItem* Node) const
{
    if (!Node || Node == FRootNode)
        return {};
    const int Index = Node->data(0, NameRole).toInt();
    if (Node->parent() == FRootNode)
        return Index > 0 ? FAlternateNames.value(Index - 1) : QString();
    const QString Name = Index > 0 ? FAlternateNames.value(Index - 1) : Node->text(0);
    return NodePath(Node->parent()) + Name + QLatin1Char('/');
}

QTreeWidgetItem* TDirTreeView::FindChild(QTreeWidgetItem* Parent, const QString& Name) const
{
    for (int i = 0; i < Parent->childCount(); ++i) {
        QTreeWidgetItem* Child = Parent->child(i);
        const int Index = Child->data(0, NameRole).toInt();
        if (Child->text(0) == Name || (Index > 0 && FAlternateNames.value(Index - 1) == Name))
            return Child;
    }
    return nullptr;
}

// Follows one path part per call and selects the deepest folder found. For C:/Users/Docs/ under
// drive C:/, the tail is Users/Docs/, then Docs/, then empty, and Docs is selected. If Docs does
// not exist, the inner call returns false and Users is selected instead. Called on the root node,
// it fails only when no listed drive matches.
bool TDirTreeView::SelectPath(QTreeWidgetItem* From, const QString& Rest)
{
    QTreeWidgetItem* Child = nullptr;
    QString Tail;
    if (From == FRootNode) {
        // The head of a path is the drive it lies under.
        std::vector<TDriveEntry> Drives;
        for (int i = 0; i < FRootNode->childCount(); ++i)
            Drives.push_back({NodePath(FRootNode->child(i)), {}, 0, false});
        const TDriveEntry* Drive = DriveOfPath(Drives, Rest);
        if (!Drive)
            return false;
        for (int i = 0; i < FRootNode->childCount() && !Child; ++i)
            if (NodePath(FRootNode->child(i)) == Drive->Root)
                Child = FRootNode->child(i);
        Tail = Rest.mid(Drive->Root.size());
    } else {
        const QString Path = Rest.contains(QLatin1Char('/')) ? Rest : Rest + QLatin1Char('/');
        const qsizetype Slash = Path.indexOf(QLatin1Char('/'));
        Child = FindChild(From, Path.left(Slash));
        Tail = Path.mid(Slash + 1);
    }
    if (!Child)
        return false;
    if (Child->childIndicatorPolicy() != QTreeWidgetItem::DontShowIndicator && !Tail.isEmpty()) {
        // Children must be loaded before the search, since the folder may never have been
        // expanded.
        if (Child->childCount() == 0)
            LoadFolder(Child);
        if (SelectPath(Child, Tail))
            return true;
    }
    SelectNode(Child);
    return true;
}

void TDirTreeView::SelectNode(QTreeWidgetItem* Node)
{
    for (QTreeWidgetItem* P = Node->parent(); P; P = P->parent())
        P->setExpanded(true);
    const bool Moves = currentItem() != Node;
    setCurrentItem(Node);
    scrollToItem(Node);
    if (isVisible())
        setFocus();
    // A move reports through the selection change itself.
    if (!Moves || signalsBlocked())
        SelectionChanged(Node, nullptr);
}

void TDirTreeView::SelectionChanged(QTreeWidgetItem* Current, QTreeWidgetItem* /*Previous*/)
{
    if (!Current || Current == FRootNode)
        return;
    FDirectory = NodePath(Current);
    ShowInLabel();
    if (OnChange)
        OnChange();
}

void TDirTreeView::ShowInLabel()
{
    if (!FDirLabel)
        return;
    QString Text = FDirectory;
    // C:/Users/ is shown as C:/Users, while a lone slash stays as it is.
    if (Text.size() > 1 && Text.endsWith(QLatin1Char('/')))
        Text.chop(1);
    FDirLabel->setText(Text);
}

void TDirTreeView::SetDirectory(const QString& Value)
{
    if (Value == FDirectory)
        return;
    FDirectory = Value;
    if (Value.isEmpty()) {
        if (FRootNode)
            scrollToItem(FRootNode);
        ShowInLabel();
        if (OnChange)
            OnChange();
        return;
    }
    if (FRootNode)
        SelectPath(FRootNode, QDir::cleanPath(Value) + QLatin1Char('/'));
}

void TDirTreeView::Reload()
{
    // Must precede LoadDrives, which appends names and numbers the nodes by the list's size.
    FAlternateNames.clear();
    LoadDrives();
    const QString Dir = FDirectory;
    // Cleared so that SetDirectory does not see an equal value and return without selecting
    // anything in the new tree.
    FDirectory.clear();
    if (!Dir.isEmpty())
        SetDirectory(Dir);
}

QLabel* TDirTreeView::DirLabel() const
{
    return FDirLabel;
}

void TDirTreeView::SetDirLabel(QLabel* Value)
{
    if (FDirLabel == Value)
        return;
    FDirLabel = Value;
    ShowInLabel();
}

void TDirTreeView::SetDrivesOnly(bool Value)
{
    if (FDrivesOnly == Value)
        return;
    FDrivesOnly = Value;
    Reload();
}

void TDirTreeView::SetDriveTypes(TDriveTypes Value)
{
    if (FDriveTypes == Value)
        return;
    FDriveTypes = Value;
    Reload();
}
