// Picture fonts: fonts whose characters are pictures, their ".wux" files, the pool of the
// installed fonts, the bounded cache of decoded character pictures and the layout of texts
// set in them, as a block or along a curve.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TGPGraphicsPath;
class TGPImage;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

constexpr int32_t GraphicFontCharCount = 90;
// The characters of the slots, in slot order.
extern const std::array<char16_t, GraphicFontCharCount> GraphicFontChars;

// One character slot: the picture bytes as stored, with the base line and the letter's margins.
class TGFCharInfo
{
public:
    TGFCharInfo();
    explicit TGFCharInfo(const TGFCharInfo* Source);
    // The whole content of the stream becomes the picture.
    explicit TGFCharInfo(QIODevice* ImageStream);
    TGFCharInfo(QIODevice* Stream, TReader* Reader);
    ~TGFCharInfo();
    TGFCharInfo(const TGFCharInfo&) = delete;
    TGFCharInfo& operator=(const TGFCharInfo&) = delete;

    // One slot record; a picture byte count beyond the bytes left is the stream read error.
    void Read(QIODevice* Stream, TReader* Reader);
    void Write(QIODevice* Stream, TWriter* Writer) const;

    // The decoded picture, through the picture cache; never null.
    TGPImage* CharImage();
    float GetImgHeight();
    float GetImgWidth();
    float GetCharHeight();

    const QByteArray& Stream() const { return FStream; }
    // Replaces the picture bytes; the decoded picture and its size are dropped.
    void SetStream(const QByteArray& Value);
    const QString& Filename() const { return FFilename; }
    // Stores the name only: the bytes of a named file come in only through LoadPictureFile.
    void SetFilename(const QString& Value) { FFilename = Value; }
    // The user's explicit choice of a picture file: its bytes and its name; false when unreadable.
    bool LoadPictureFile(const QString& FileName);
    float BaseLine() const { return FBaseLine; }
    void SetBaseLine(float Value) { FBaseLine = Value; }
    float LOffset() const { return FLOffset; }
    void SetLOffset(float Value) { FLOffset = Value; }
    float ROffset() const { return FROffset; }
    void SetROffset(float Value) { FROffset = Value; }
    float OutHeight() const { return FOutHeight; }
    float OutWidth() const { return FOutWidth; }
    float CharHeight() const { return FCharHeight; }
    float CharWidth() const { return FCharWidth; }
    float CharLeft() const { return FCharLeft; }
    float CharRight() const { return FCharRight; }
    bool Changed() const { return FChanged; }
    void SetChanged(bool Value) { FChanged = Value; }
    // True while the picture is decoded.
    bool Decoded() const { return FImage != nullptr; }

private:
    friend class TGFCharPool;
    friend class TGraphicFont;
    void LoadCharImage();

    QByteArray FStream;
    QString FFilename;
    float FBaseLine = 0;
    float FLOffset = 0;
    float FROffset = 0;
    TGPImage* FImage = nullptr;
    float FImgHeight = 0;
    float FImgWidth = 0;
    float FOutHeight = 0;
    float FOutWidth = 0;
    float FCharHeight = 0;
    float FCharLeft = 0;
    float FCharRight = 0;
    float FCharWidth = 0;
    bool FChanged = false;
};

// One placed character of a layout.
class TGraphicTextChar
{
public:
    explicit TGraphicTextChar(TGFCharInfo* CharInfo);

    void AddChar(TGPGraphicsPath* Path, const TGPRectF& TextRect) const;
    void DrawChar(TMyGraphics* Graphics, const TGPRectF& TextRect) const;
    float HalfWidth() const { return FOutRect.Width / 2; }
    float LeftSide() const { return FCenterX - FOutRect.Width / 2; }
    float RightSide() const { return FCenterX + FOutRect.Width / 2; }
    void MoveAndRotate(const TGPRectF& TextRect, const TGPPointF& Point, float Angle);

    TGFCharInfo* CharInfo() const { return FCharInfo; }
    float CenterX() const { return FCenterX; }
    float CenterY() const { return FCenterY; }
    float Rotate() const { return FRotate; }
    const TGPRectF& OutRect() const { return FOutRect; }

private:
    friend class TGraphicFont;
    friend void AddCharOffsets(std::vector<std::unique_ptr<TGraphicTextChar>>&, const TPointFDynArray&);
    friend void AddCharRotates(std::vector<std::unique_ptr<TGraphicTextChar>>&, const std::vector<float>&);

    TGFCharInfo* FCharInfo;
    float FCenterX = 0;
    float FCenterY = 0;
    float FRotate = 0;
    TGPRectF FOutRect;
};

// A layout result in text order; spaces and characters without a picture make no object.
using TGraphicTextChars = std::vector<std::unique_ptr<TGraphicTextChar>>;

void AddCharOffsets(TGraphicTextChars& Chars, const TPointFDynArray& Offsets);
void AddCharRotates(TGraphicTextChars& Chars, const std::vector<float>& Rotates);

// The colours of a chooser entry.
struct TGFListItemColors
{
    uint32_t Back;
    uint32_t Text;
};

class TGraphicFont
{
public:
    // An empty font.
    TGraphicFont();
    // Loaded from its file in the picture-font folder.
    explicit TGraphicFont(const QString& FontName);
    ~TGraphicFont();
    TGraphicFont(const TGraphicFont&) = delete;
    TGraphicFont& operator=(const TGraphicFont&) = delete;

    // The file FontName + ".wux" in the picture-font folder; a file that cannot be opened or
    // is damaged gives false and a font without characters.
    bool LoadFromFile(const QString& FontName);
    // The same from the file at Path.
    bool LoadFromPath(const QString& Path, const QString& FontName);
    // Reads the font from a stream; false for a wrong magic, a newer version or a different
    // closing string. A damaged stream raises the read error.
    bool ReadFont(QIODevice* Stream);
    void WriteFont(QIODevice* Stream);
    // Recomputes the metrics and replaces the file whole through a temporary file; false and
    // Reason when it cannot be written.
    bool SaveToFile(QString* Reason = nullptr);
    void UpdateFontMetrics();

    int32_t GetIdxOfChar(QChar Ch) const;
    TGFCharInfo* GetFirstChar() const;
    TGFCharInfo* CharInfos(int32_t Index) const;
    // Takes the slot; null empties it.
    void SetCharInfo(int32_t Index, std::unique_ptr<TGFCharInfo> Info);
    void ClearChars();
    // Takes Source's slots, spacing and metrics; Source keeps its name and is left empty.
    void TakeContent(TGraphicFont& Source);
    bool HasChars() const { return GetFirstChar() != nullptr; }

    // Block layout in the rectangle; LineSpace in percent of Size.
    TGraphicTextChars CreateTextChars(const TGPRectF& TextRect, const QString& Text, float Size,
                                      TStringAlignment HAlignment, TStringAlignment VAlignment, float LineSpace);
    // One line along the path.
    TGraphicTextChars CreateTextChars(TMyGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& TextRect,
                                      const QString& Text, float Size, bool RotateChars,
                                      TStringAlignment AlignmentH);
    // The block layout drawn at once, clipped to the rectangle.
    void DrawText(TMyGraphics* Graphics, const TGPRectF& TextRect, const QString& Text, float Size,
                  TStringAlignment HAlignment, TStringAlignment VAlignment, float LineSpace);
    // Every present character in 40 × 40 cells; OutRect in pixels.
    void DrawChars(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // A chooser entry: the first picture in a square, the name beside it.
    void DrawListItem(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGFListItemColors& Colors);

    const QString& Filename() const { return FFilename; }
    void SetFilename(const QString& Value) { FFilename = Value; }
    float AvgWidth() const { return FAvgWidth; }
    void SetAvgWidth(float Value) { FAvgWidth = Value; }
    float MaxHeight() const { return FMaxHeight; }
    float SpaceSize() const { return FSpaceSize; }
    void SetSpaceSize(float Value) { FSpaceSize = Value; }
    float CharSpace() const { return FCharSpace; }
    void SetCharSpace(float Value) { FCharSpace = Value; }
    int32_t NoCharIdx() const { return FNoCharIdx; }

private:
    struct TLineChar;
    void CalcCharMetrics(TGFCharInfo* Info, float Size);
    std::vector<TLineChar> LineChars(const QString& Line, float Size);
    // Lays out one line at the top y; Draw set draws instead of adding objects.
    void LayoutLine(const QString& Line, float Y, float Size, TStringAlignment Alignment, TGraphicTextChars* Target,
                    float Width, TMyGraphics* Draw, const TGPRectF& Origin);

    QString FFilename;
    float FAvgWidth = 0;
    float FMaxHeight = 0;
    float FSpaceSize = 100;
    float FCharSpace = 10;
    float FSpaceWidth = 0;
    float FSpacing = 0;
    int32_t FNoCharIdx = -1;
    std::array<std::unique_ptr<TGFCharInfo>, GraphicFontCharCount> FCharInfos;
};

// The installed fonts, sorted by name.
class TGraphicsFontsPool
{
public:
    // Scans Folder for "*.wux" files (any case); each file is read under its own guard.
    explicit TGraphicsFontsPool(const QString& Folder);
    ~TGraphicsFontsPool();
    TGraphicsFontsPool(const TGraphicsFontsPool&) = delete;
    TGraphicsFontsPool& operator=(const TGraphicsFontsPool&) = delete;

    // One object per name: a font named like one in the pool gives that object its content and is
    // freed, so every field using the name follows. Answers the pool's object.
    TGraphicFont* AddNewFont(std::unique_ptr<TGraphicFont> Font);
    int32_t Count() const { return int32_t(FFonts.size()); }
    TGraphicFont* First() const;
    TGraphicFont* Fonts(int32_t Index) const;
    void FillStrings(TStringList* Strings) const;
    // The exact name, else the name in another case; null when absent.
    TGraphicFont* FindFont(const QString& Name) const;
    TGraphicFont* LoadFont(const QString& Name);
    void ClearFonts();

private:
    struct TEntry
    {
        QString Name;
        std::unique_ptr<TGraphicFont> Font;
    };
    std::vector<TEntry> FFonts;
};

// At most 100 decoded pictures across all fonts, the most recently decoded first.
class TGFCharPool
{
public:
    static constexpr int32_t MaxImages = 100;
    TGFCharPool();
    ~TGFCharPool();
    TGFCharPool(const TGFCharPool&) = delete;
    TGFCharPool& operator=(const TGFCharPool&) = delete;

    TGPImage* GetImage(TGFCharInfo* CharInfo);
    void Remove(TGFCharInfo* CharInfo);
    int32_t Count() const { return int32_t(FImagePool.size()); }

private:
    struct TEntry;
    std::vector<std::unique_ptr<TEntry>> FImagePool;
};

// The folder "Grafik-Schriften/" of the common data folder.
QString GraphicFontsFolder();
// The pool, created (and the folder scanned) on first use.
TGraphicsFontsPool& GraphicsFontsPool();
TGFCharPool& CharImagePool();
// Frees the cache, then the pool, and forgets the folder; the next use starts afresh, with
// Folder as the picture-font folder when one is given.
void ResetGraphicFonts(const QString& Folder = {});

// Told after a font's slots were replaced, before anything paints again: the fields set in it
// lay their text out anew. Installed by the program.
void SetGraphicFontChangedHook(std::function<void(TGraphicFont* Font)> Hook);
void GraphicFontChanged(TGraphicFont* Font);

// Chooses a substitute for a font the pool lacks (the font's name, the field's text); null keeps
// no font. Installed by the program for the main thread; without one the pool's first font is taken.
using TGraphicFontResolver = std::function<TGraphicFont*(const QString& FontName, const QString& Text)>;
void SetGraphicFontResolver(TGraphicFontResolver Resolver);
// The font for a name read from a layout: found in the pool, else the resolver's answer (asked only
// on the main thread), else the pool's first font.
TGraphicFont* ResolveGraphicFont(const QString& FontName, const QString& Text);
