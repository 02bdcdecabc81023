// Making and changing picture fonts: the cell of one character slot with its picture, base line
// and margins, the editor of one font, and the list of all fonts.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class TExtDialog;
class TFloatInput;
class TGFCharInfo;
class TGraphicFont;
class TImgSpeedBtn;
class TDlgGraphicFonts;

enum TFGFSilder
{
    fgfsNone,
    fgfsBaseL,
    fgfsBaseR,
    fgfsLeft,
    fgfsRight
};

// The cell of one character slot.
class TFraGraphicsFonts : public QWidget
{
public:
    explicit TFraGraphicsFonts(QWidget* AOwner = nullptr);

    void SetIndex(int32_t Index);
    int32_t Index() const { return FIndex; }
    // Shows a glyph; null empties the cell.
    void SetCharInfo(const TGFCharInfo* CharInfo);
    // Stores the cell into slot Index() of Font: an empty cell empties it.
    void GetCharInfo(TGraphicFont* Font) const;
    // Loads a picture file; false when it cannot be read.
    bool LoadImage(const QString& Filename);
    // Frees the picture (the slot is emptied on save); not counted as a change.
    void RemovePicture();
    void UpdateImgRect();

    bool Changed() const { return FChanged; }
    bool HasPicture() const { return !FStream.isEmpty(); }
    const QString& Filename() const { return FFilename; }
    const QByteArray& Stream() const { return FStream; }
    float BaseLine() const { return FBaseLine; }
    float LOffset() const { return FLOffset; }
    float ROffset() const { return FROffset; }
    void SetPercents(float BaseLine, float LOffset, float ROffset);
    // The percentages the pixel lines give.
    float StoredBaseLine() const;
    float StoredLOffset() const;
    float StoredROffset() const;
    int32_t BLine() const { return FBLine; }
    int32_t LLine() const { return FLLine; }
    int32_t RLine() const { return FRLine; }
    const QRect& ImgRect() const { return FImgRect; }
    const QRect& OutRect() const { return FOutRect; }
    // The paint box and its offset inside the cell.
    QWidget* PaintBox() const { return FPaintBox; }
    TImgSpeedBtn* BtnLoad() const { return FBtnLoad; }
    TImgSpeedBtn* BtnRemove() const { return FBtnRemove; }
    // Mouse on the paint box, in its coordinates.
    void BoxMouseMove(const QPoint& P, Qt::MouseButtons Buttons);
    void BoxMouseDown(const QPoint& P);
    TFGFSilder Slider() const { return FSlider; }

    // Takes dropped files: one into this cell, several from this slot on.
    void DropFiles(const QStringList& Files);
    void PaintBoxPaint(QPainter& P);

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void LoadClick();
    void RemoveClick();
    void Decode();

    QByteArray FStream;
    QImage FImage;
    QSize FOriginal;
    QString FFilename;
    float FBaseLine = 0;
    float FLOffset = 0;
    float FROffset = 0;
    QRect FOutRect;
    QRect FImgRect;
    int32_t FBLine = 0;
    int32_t FLLine = 0;
    int32_t FRLine = 0;
    QRect FBSliderL;
    QRect FBSliderR;
    QRect FLSlider;
    QRect FRSlider;
    TFGFSilder FSlider = fgfsNone;
    int32_t FDelta = 0;
    int32_t FIndex = 0;
    bool FChanged = false;
    QLabel* FLChar = nullptr;
    TImgSpeedBtn* FBtnLoad = nullptr;
    TImgSpeedBtn* FBtnRemove = nullptr;
    QWidget* FPaintBox = nullptr;
};

// The editor of one picture font.
class TDlgGraphicFonts : public QDialog
{
public:
    explicit TDlgGraphicFonts(QWidget* AParent = nullptr);
    ~TDlgGraphicFonts() override;

    // Edits the font in place (a new font has no name); true when it was saved.
    static bool Execute(TGraphicFont* GraphicFont);
    // Runs the form modally; exec unless replaced (tests drive the form from here).
    static std::function<int32_t(TDlgGraphicFonts* Form)> RunModal;
    // The folder the cells last loaded pictures from, for the whole process; empty at start.
    static QString& PictureFolder();
    // Chooses picture files to load; a file dialog unless replaced.
    static std::function<QStringList(QWidget* Parent, const QString& Title, const QString& Filter,
                                     const QString& Folder)>
        ChoosePictures;
    // Chooses the file a new font is saved as; false when cancelled.
    static std::function<bool(QWidget* Parent, const QString& Folder, QString& FileName)> ChooseSaveName;

    // Loads files into consecutive cells from StartIdx, sorted by name; files beyond the last slot are
    // reported.
    void SetMultiChars(QStringList Files, int32_t StartIdx);
    // "&Übernehmen": saves; false (and open) when no name was given or the file could not be written.
    bool Save();
    // The close query: true when the editor may close.
    bool CanClose();
    void AssignPictures();

    TFraGraphicsFonts* Frames(int32_t Index) const { return FFrames[size_t(Index)]; }
    TGraphicFont* GraphicFont() const { return FGraphicFont; }
    bool Saved() const { return FSaved; }

    TFloatInput* FISpaceSize = nullptr;
    TFloatInput* FICharSpace = nullptr;
    QPushButton* BtnZuordnen = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;
    QPushButton* BtnHilfe = nullptr;
    QScrollArea* SBFrames = nullptr;
    TExtDialog* DlgWrongFolder = nullptr;
    TExtDialog* DlgBadName = nullptr;
    TExtDialog* DlgDiscard = nullptr;
    TExtDialog* DlgRemove = nullptr;
    TExtDialog* DlgNoSlot = nullptr;
    TExtDialog* DlgSaveError = nullptr;

    // The editor while one is open.
    static TDlgGraphicFonts* Current();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    bool AskFontName();
    void StoreToFont();
    void LoadFromFont();

    std::vector<TFraGraphicsFonts*> FFrames;
    TGraphicFont* FGraphicFont = nullptr;
    bool FChanged = false;
    bool FSaved = false;
};

// The list of all picture fonts with a preview.
class TDlgGraphicsFontVerw : public QDialog
{
public:
    explicit TDlgGraphicsFontVerw(QWidget* AParent = nullptr);

    void Execute();
    static TDlgGraphicsFontVerw& Instance();
    static void FreeInstance();
    static std::function<int32_t(TDlgGraphicsFontVerw* Form)> RunModal;

    void FillList();
    void Add();
    void Edit();
    TGraphicFont* Selected() const { return FGraphicFont; }

    QListWidget* LBFonts = nullptr;
    QWidget* PBPreview = nullptr;
    QPushButton* BtnHinzufuegen = nullptr;
    QPushButton* BtnBearbeiten = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    QPushButton* BtnSchliessen = nullptr;
    QPushButton* BtnHilfe = nullptr;

private:
    void SelectFont(TGraphicFont* Font);

    TGraphicFont* FGraphicFont = nullptr;
};

// A number input of one decimal and step 1 between Min and Max, reporting range errors over Parent.
TFloatInput* MakeGraphicFontInput(QWidget* Parent, const QRect& Geometry, double Min, double Max);

// Draws every character of the font in 40 x 40 cells on white; silver without a font.
QImage GraphicFontCharsImage(TGraphicFont* Font, const QSize& Size);
