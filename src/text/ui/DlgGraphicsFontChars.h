// Assigning picture files of a folder to the character slots of a picture font: the file list,
// a tile per file, a tile per slot and the dialog that holds them.
#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class TDirTreeView;
class TExtDialog;
class TGFCharInfo;
class TGraphicFont;
class TImgSpeedBtn;
class TMainTimer;
class TTimerClock;
class TFraGraphicFontFile;

// One picture file of the folder shown.
class TGraphicsFontCharsInfo
{
public:
    explicit TGraphicsFontCharsInfo(const QString& Filename) : FFilename(Filename) {}

    const QString& Filename() const { return FFilename; }
    // 100 x 100, white; null before LoadImage.
    const QImage& Image() const { return FImage; }
    // Makes the thumbnail when there is none yet; true when it made one.
    bool LoadImage();

    TFraGraphicFontFile* Frame = nullptr;

private:
    QString FFilename;
    QImage FImage;
};

// The picture files of one folder, sorted by path without regard to case.
class TGraphicsFontCharsInfos
{
public:
    // True when at least one file was found.
    bool CreateInfos(const QString& Folder);
    TGraphicsFontCharsInfo* FindInfo(const QString& Filename) const;
    int32_t Count() const { return int32_t(FInfos.size()); }
    TGraphicsFontCharsInfo* Items(int32_t Index) const { return FInfos[size_t(Index)].get(); }
    void Clear() { FInfos.clear(); }

private:
    std::vector<std::unique_ptr<TGraphicsFontCharsInfo>> FInfos;
};

TGraphicsFontCharsInfos& GraphicsFontCharsInfos();

// The tile of one picture file.
class TFraGraphicFontFile : public QWidget
{
public:
    explicit TFraGraphicFontFile(QWidget* AOwner = nullptr);

    void SetInfo(int32_t Index, TGraphicsFontCharsInfo* CharInfo);
    // 0 hides the character mark.
    void SetChar(QChar Ch);
    void ClearInfo();
    bool ImageLoaded() const;
    // At least partly inside the parent's client height.
    bool InVisibleRect() const;
    void LoadImage();
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);

    TGraphicsFontCharsInfo* CharInfo() const { return FCharInfo; }
    int32_t Index() const { return FIndex; }
    QChar Char() const { return FChar; }
    QColor FrameColor() const;

    std::function<void(TFraGraphicFontFile* Sender)> OnSelect;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    QRect PictureRect() const;

    TGraphicsFontCharsInfo* FCharInfo = nullptr;
    int32_t FIndex = -1;
    QChar FChar;
    bool FSelected = false;
    QPoint FPressPos;
};

// The tile of one character slot.
class TFraGraphicFontChar : public QWidget
{
public:
    explicit TFraGraphicFontChar(QWidget* AOwner = nullptr);
    ~TFraGraphicFontChar() override;

    void SetInfo(int32_t Index, QChar Ch);
    // Shows the font's glyph; forgets source, new glyph and thumbnail.
    void SetCharInfo(TGFCharInfo* CharInfo);
    void SetNewInfo(TGraphicsFontCharsInfo* FileInfo);
    // Puts a new glyph into the slot (marked changed); a tile shown empty empties the slot.
    void GetNewInfo(TGraphicFont* Font);
    void FreeNewInfo();
    void Clear();
    QString CurrentFilename() const;
    void UpdateColor();

    // Whether Source may be dropped here: a file tile or another character tile.
    bool AcceptsDrop(QWidget* Source) const;
    // A drop of a file or character tile; Ask puts the replacing question. False when refused.
    bool DropTile(QWidget* Source, bool Ask);

    int32_t Index() const { return FIndex; }
    QChar Char() const { return FChar; }
    bool HasPicture() const { return FNewInfo || FCharInfo; }
    TFraGraphicFontFile* Source() const { return FSource; }
    QColor FrameColor() const { return FFrameColor; }
    TImgSpeedBtn* BtnRemove() const { return FBtnRemove; }

    std::function<void(QObject* Sender)> OnChanged;
    std::function<void(QObject* Sender, QChar Ch, bool& Accept)> OnDropAccept;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    QRect PictureRect() const;
    void MakeThumbnail(const TGFCharInfo* Info);
    void Assigned();

    int32_t FIndex = -1;
    QChar FChar;
    TGFCharInfo* FCharInfo = nullptr;
    std::unique_ptr<TGFCharInfo> FNewInfo;
    QImage FImage;
    TFraGraphicFontFile* FSource = nullptr;
    QColor FFrameColor;
    TImgSpeedBtn* FBtnRemove = nullptr;
    QPoint FPressPos;
};

class TDlgGraphicsFontChars : public QDialog
{
public:
    explicit TDlgGraphicsFontChars(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgGraphicsFontChars() override;

    // Runs the dialog on the font; true when confirmed.
    bool Execute(TGraphicFont* GraphicFont);
    // The program's dialog, created on first use.
    static TDlgGraphicsFontChars& Instance();
    static void FreeInstance();
    // Runs the form modally; exec unless replaced.
    static std::function<int32_t(TDlgGraphicsFontChars* Form)> RunModal;
    // The remembered picture folder (read on show, written on either close).
    static std::function<QString()> ReadFolder;
    static std::function<void(const QString& Folder)> WriteFolder;

    // The folder shown, with a trailing "/".
    static QString& FolderShown();

    void ScanFolder();
    void StopLoading();
    void LoadVisibleImages();
    // What a key press does while a file tile is selected.
    void TypeChar(QChar Ch);
    void SelectFile(TFraGraphicFontFile* Tile);
    // "Verwerfen": asks when something changed; true when the dialog closes.
    bool Discard();

    TDirTreeView* DirTreeView = nullptr;
    QScrollArea* SBFiles = nullptr;
    QScrollArea* SBChars = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;
    QPushButton* BtnHilfe = nullptr;
    TExtDialog* DlgReplace = nullptr;
    TExtDialog* DlgDiscard = nullptr;

    const std::vector<TFraGraphicFontChar*>& CharFrames() const { return FCharFrames; }
    const std::vector<TFraGraphicFontFile*>& FileFrames() const { return FFileFrames; }
    int32_t SelIndex() const { return FSelIndex; }
    bool Changed() const { return FChanged; }
    TMainTimer* LoadTimer() const { return FTimer.get(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void MarkAssignedFiles();
    void CommitNewInfos();
    void BackgroundLoad();
    void ScrollStopped();
    void FolderChanged();
    void FreeFileFrames();

    TGraphicFont* FGraphicFont = nullptr;
    std::vector<TFraGraphicFontChar*> FCharFrames;
    std::vector<TFraGraphicFontFile*> FFileFrames;
    QWidget* FFilesBox = nullptr;
    int32_t FSelIndex = -1;
    int32_t FLoadIndex = 0;
    bool FReload = false;
    bool FChanged = false;
    bool FClosing = false;
    std::unique_ptr<TMainTimer> FTimer;
};
