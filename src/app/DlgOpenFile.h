// The program's own open-file dialog: files as tiles with their previews, in views of the recent
// layouts, the favourites, the templates, the standard folder or a folder of the tree.
#pragma once

#include "app/ImageFileInfo.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidgetItem;
class TDirTreeView;
class TPelScrollBox;

enum TDOFCurrentView : int32_t
{
    cvUnbekannt = 0,
    cvStandard = 1,
    cvHistory = 2,
    cvFavoriten = 3,
    cvVorlagen = 4,
    cvTexturen = 5,
    cvDirectory = 6,
};

using TNotifyFileInfo = std::function<void(TImageFileInfo* Item)>;

// One tile: the preview, the file name, the favourite star and the remove button.
class TFraOpenFile : public QFrame
{
public:
    static constexpr int32_t TileWidth = 160;
    static constexpr int32_t TileHeight = 180;

    explicit TFraOpenFile(QWidget* AOwner);
    // Leaves its item without a tile.
    ~TFraOpenFile() override;

    void SetFileInfo(TImageFileInfo* Item, const QColor& TextColor, bool CanDelete);
    // Whether the tile meets its parent's visible area; a missing tile counts as visible.
    static bool IsVisible(const TFraOpenFile* Tile);
    void SetHighlight(bool Value);
    bool Highlighted() const { return FHighlighted; }

    QWidget* PaintBox1;
    QLabel* LbDateiname;
    QToolButton* BtnRemove;
    QToolButton* BtnFavorit;

    TImageFileInfo* FFileInfo = nullptr;
    QColor FTextColor;
    bool FCanDelete = false;
    bool FRounded = false;
    TNotifyFileInfo FOnClickFrame;
    std::function<void(TFraOpenFile* Tile)> FOnClickRemove;
    TNotifyFileInfo FOnShowInfos;
    // A right click: the dialog's context menu at the global position.
    std::function<void(TFraOpenFile* Tile, const QPoint& Global)> FOnPopup;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    bool FHighlighted = false;
};

// The size of the zoom window for a picture on a screen.
QSize ZoomWindowSize(const QSize& Picture, const QSize& Screen);
// Tiles per row and the extra gap between them for a tile area of that client width.
void TileRow(int32_t ClientWidth, int32_t& HorzAnz, int32_t& HorzGap);

// One file's picture, large.
class TDlgOpenFileZoom : public QDialog
{
public:
    explicit TDlgOpenFileZoom(QWidget* AOwner = nullptr);

    // True when the user chose "select"; false without a picture.
    bool Execute(const QString& FileName, bool Layout);

    QToolButton* BtnSelect;
    QToolButton* BtnClose;
    QString FFilename;
    QImage FImage;
    int32_t FMaxWidth = 0;
    int32_t FMaxheight = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class TDlgOpenFile : public QDialog
{
public:
    static constexpr int32_t ResultOpen = 6;
    static constexpr int32_t ResultNew = 7;
    static constexpr int32_t ResultClosed = 2;

    explicit TDlgOpenFile(QWidget* AOwner = nullptr);
    ~TDlgOpenFile() override;

    // Layouts: 6 with a file chosen, 7 for "Neues Layout ..." (or "Abbrechen"), 2 when closed.
    int32_t Execute(bool Alle, bool Start, const QString& VorlagenPath, QIODevice* VorlStream);
    // Pictures (GetBitmap) or vector graphics from their remembered folder.
    bool Execute(bool GetBitmap);
    bool Execute(bool GetBitmap, QString& Folder, const QString& Title);
    // Folder receives the folder of a file chosen in a folder view.
    bool Execute(TBFIFileType FileType, QString& Folder, const QString& DefaultPath, const QString& Title);

    QString FileName() const { return FFilename; }
    TDOFCurrentView Current() const { return FCurrent; }
    int32_t HorzAnz() const { return FHorzAnz; }
    int32_t HorzGap() const { return FHorzGap; }
    const std::vector<TFraOpenFile*>& Frames() const { return FFrames; }
    // A German message for the user; replaceable for tests.
    std::function<void(const QString& Text)> OnMessage;
    // The dialog became the active window (the main window hides its welcome window).
    std::function<void()> OnActivate;

    // Controls.
    QWidget* PnLeft;
    QToolButton* BtnHistory;
    QToolButton* BtnFavoriten;
    QToolButton* BtnVorlagen;
    QToolButton* BtnDefault;
    TDirTreeView* DirTreeView1;
    QWidget* PnFilter;
    QPushButton* BtnButton1;
    QWidget* FocusTarget;
    QSplitter* Splitter1;
    QWidget* PnRight;
    TPelScrollBox* SBDateien;
    QLabel* TxtNoFiles;
    QWidget* PnFileInfos;
    QLabel* TxtFullname;
    QLabel* TxtFileDate;
    QLabel* TxtFileSize;
    QLabel* TxtRechtsklick;
    QMenu* PMDatei;
    QAction* MIZoom;
    QAction* MIEntfernen;
    QAction* MIFavoritenAdd;
    QAction* MIFavoritenDel;
    QAction* MIDateiLoeschen;
    QTimer* Timer1;

    // Menu commands on the tile under the menu.
    void MIZoomClick();
    void MIEntfernenClick();
    void MIFavoritenAddClick();
    void MIFavoritenDelClick();
    void MIDateiLoeschenClick();
    // Shows the context menu of a tile; returns when it closes.
    void PopupTile(TFraOpenFile* Tile, const QPoint& Global);

    // The views.
    void ShowView(TDOFCurrentView View);

    // Closing: result 2.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void SetupCommon(const QString& Caption);
    void ViewButtonClick(QToolButton* Button, TDOFCurrentView View);
    void TreeChange();
    void FreeTiles();
    void BuildTiles(bool CanDelete);
    void LayoutTiles();
    void UpdateVisibility();
    void SetEmptyText();
    void ShowInfos(TImageFileInfo* Item);
    void ClickFrame(TImageFileInfo* Item);
    void RemoveTile(TFraOpenFile* Tile, bool FromList);
    void TimerTick();
    void Prepare();
    THashFileInfos* Favoriten() const { return FavoritenOf(FFileTypes); }

    TBFIFileType FFileTypes = bfftLayout;
    bool FAlle = false;
    bool FStart = false;
    QString FDefaultPath;
    QString FVorlagenPath;
    QIODevice* FVorlStream = nullptr;
    TDOFCurrentView FCurrent = cvUnbekannt;
    QTreeWidgetItem* FSelected = nullptr;
    QString FFilename;
    TImageFileInfo* FFileInfo = nullptr;
    QPointer<TFraOpenFile> FPopupFra;
    QColor FTextColor;
    QColor FBkgrColor;
    int32_t FFraHeight = 188;
    int32_t FFraWidth = 168;
    int32_t FHorzAnz = 1;
    int32_t FHorzGap = 0;
    std::vector<TFraOpenFile*> FFrames;
    bool FSBUpdating = false;
    bool FFolderChosen = false;
    TDlgOpenFileZoom* FZoom = nullptr;
};

// The dialog of the program, made on first use.
TDlgOpenFile& DlgOpenFile();
