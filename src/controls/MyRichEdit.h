// The program's rich-text editor: character and paragraph attributes with mask semantics, a
// lines list, RTF in and out as bytes, selectable units for paragraph measures, an optional
// ruler that follows the selection, a German context menu and the soft-hyphen key.
#pragma once

#include "platform/win/WinTypes.h"
#include "text/RichTextDoc.h"

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtWidgets/QTextEdit>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QIODevice;
class QPaintDevice;
class QPainter;
class QTextDocument;
class TCanvas;
class QMenu;
class QMimeData;
class TCustomRichEdit2;
class TRichParaFormat;

enum TRichEditUnits : uint8_t
{
    reuTwips,
    reuPixel,
    reuMM
};

enum TREFontStyle : uint8_t
{
    rfsBold,
    rfsItalic,
    rfsUnderline,
    rfsStrikeOut,
    rfsDotted,
    rfsSubScript,
    rfsSuperScript
};
using TREFontStyles = uint32_t;
constexpr TREFontStyles Rfs(TREFontStyle S) { return 1u << S; }

enum TConsistentAttribute2 : uint8_t
{
    isBold,
    isBackColor,
    isColor,
    isFace,
    isItalic,
    isSize,
    isStrikeOut,
    isSubScript,
    isSuperScript,
    isUnderline,
    isProtected
};
using TConsistentAttributes2 = uint32_t;

enum TParaAlignment : uint8_t
{
    paaLeft,
    paaRight,
    paaCenter,
    paaJustify
};

enum TNumbStyle : uint8_t
{
    nusNone,
    nusBullet,
    nusNumbers
};

enum TSameParaAttribute : uint8_t
{
    isAlignment,
    isFirstIndent,
    isLeftIndent,
    isRightIndent,
    isNumbering,
    isTabs
};
using TSameParaAttributes = uint32_t;

enum TTabJustify : uint8_t
{
    tjLeft,
    tjCenter,
    tjRight,
    tjDecimal,
    tjLine
};

enum TTabFiller : uint8_t
{
    tfNone,
    tfDotted,
    tfDashed,
    tfUnderline,
    tfThickLine,
    tfDoubleLine
};

struct TRETabInfo
{
    int32_t Pos = 0;
    TTabJustify Justify = tjLeft;
    TTabFiller Filler = tfNone;
    bool operator==(const TRETabInfo&) const = default;
};

// The tab-stop word: position in twips in bits 0-23, justify in 24-27, filler in 28-31.
uint32_t EncodeTabWord(const TRETabInfo& Info);
TRETabInfo DecodeTabWord(uint32_t Word);

enum TFontPitch : uint8_t
{
    fpDefault,
    fpVariable,
    fpFixed
};

enum TAttributeType : uint8_t
{
    atSelected,
    atDefaultText
};

enum class TTextEncoding : uint8_t
{
    None,
    Ansi,
    UTF8,
    UTF16LE,
    UTF16BE
};

class TTextAttributes2
{
public:
    TTextAttributes2(TCustomRichEdit2* RichEdit, TAttributeType Type) : FRichEdit(RichEdit), FType(Type) {}

    void GetAttributes();
    void SetAttributes();
    void Assign(const TTextAttributes2& Source);

    TColor BkColor() const;
    void SetBkColor(TColor Value);
    uint8_t Charset() const { return FFormat.Charset; }
    void SetCharset(uint8_t Value);
    TColor Color() const;
    void SetColor(TColor Value);
    TConsistentAttributes2 ConsistentAttributes() const;
    QString Name() const { return FFormat.FaceName; }
    void SetName(const QString& Value);
    TFontPitch Pitch() const;
    void SetPitch(TFontPitch Value);
    bool Protected() const { return FFormat.Effects & RichTextDoc::ceProtected; }
    void SetProtected(bool Value);
    int32_t Size() const { return FFormat.Height / 20; }
    void SetSize(int32_t Value);
    TREFontStyles Style() const;
    void SetStyle(TREFontStyles Value);
    int32_t Height() const;
    void SetHeight(int32_t Value);

    const RichTextDoc::TCharFormat& Format() const { return FFormat; }

private:
    void Send(const RichTextDoc::TCharFormat& Format);

    TCustomRichEdit2* FRichEdit;
    TAttributeType FType;
    RichTextDoc::TCharFormat FFormat;
};

class TParaAttributes2
{
public:
    explicit TParaAttributes2(TCustomRichEdit2* RichEdit) : FRichEdit(RichEdit) {}

    void GetAttributes();
    void SetAttributes(const RichTextDoc::TParaFormat& Format);
    const RichTextDoc::TParaFormat& ParaFormat() const { return FParaFormat; }

    TParaAlignment Alignment() const;
    void SetAlignment(TParaAlignment Value);
    int32_t FirstIndent() const;
    void SetFirstIndent(int32_t Value);
    int32_t LeftIndent() const;
    void SetLeftIndent(int32_t Value);
    int32_t RightIndent() const;
    void SetRightIndent(int32_t Value);
    TNumbStyle Numbering() const;
    void SetNumbering(TNumbStyle Value);
    int32_t TabCount() const { return FParaFormat.TabCount; }
    void SetTabCount(int32_t Value);
    TSameParaAttributes SameParaAttributes() const;
    TRETabInfo GetTab(int32_t Index) const;
    void SetTab(int32_t Index, const TRETabInfo& Value);

private:
    void SendIndent(uint32_t Mask, int32_t RichTextDoc::TParaFormat::*Field, int32_t Value);

    TCustomRichEdit2* FRichEdit;
    RichTextDoc::TParaFormat FParaFormat;
};

// The plain converter: passes the bytes through unchanged.
class TConversion
{
public:
    virtual ~TConversion() = default;
    virtual int64_t ConvertReadStream(QIODevice& Stream, char* Buffer, int64_t BufSize);
    virtual int64_t ConvertWriteStream(QIODevice& Stream, const char* Buffer, int64_t BufSize);
};
using TConversionClass = std::function<std::unique_ptr<TConversion>()>;

class TRichEditStrings
{
public:
    explicit TRichEditStrings(TCustomRichEdit2* RichEdit) : RichEdit(RichEdit) {}

    int32_t Count() const;
    QString Get(int32_t Index) const;
    void Put(int32_t Index, const QString& S);
    void Insert(int32_t Index, const QString& S);
    void Delete(int32_t Index);
    void Add(const QString& S) { Insert(Count(), S); }
    void Clear();
    QString Text() const;
    void SetText(const QString& Value);
    void LoadFromStream(QIODevice& Stream, TTextEncoding Encoding = TTextEncoding::None);
    void SaveToStream(QIODevice& Stream, TTextEncoding Encoding = TTextEncoding::None) const;
    // The converter comes from the format registered for the file's extension ("txt" otherwise).
    void LoadFromFile(const QString& FileName, TTextEncoding Encoding = TTextEncoding::None);
    void SaveToFile(const QString& FileName, TTextEncoding Encoding = TTextEncoding::None);

    TCustomRichEdit2* RichEdit;
    // Used instead of a new DefaultConverter when set; not owned.
    TConversion* FConverter = nullptr;
    bool FPlainText = false;
    TTextEncoding FEncoding = TTextEncoding::None;
};

// The format-range record: target and measuring painters, the rectangle to draw into and the
// page rectangle in twips, and the character range (0 .. -1 for all text).
struct TFormatRange
{
    QPainter* hdc = nullptr;
    QPainter* hdcTarget = nullptr;
    TRect rc;
    TRect rcPage;
    int32_t cpMin = 0;
    int32_t cpMax = -1;
};

class TCustomRichEdit2 : public QTextEdit
{
public:
    explicit TCustomRichEdit2(QWidget* AOwner = nullptr);
    ~TCustomRichEdit2() override;

    TTextAttributes2& SelAttributes();
    TTextAttributes2& DefAttributes();
    TParaAttributes2& Paragraph();
    TRichEditStrings& Lines() { return *FRichEditStrings; }
    bool PlainText() const { return FRichEditStrings->FPlainText; }
    void SetPlainText(bool Value) { FRichEditStrings->FPlainText = Value; }

    TRichEditUnits Units() const { return FUnits; }
    void SetUnits(TRichEditUnits Value) { FUnits = Value; }
    int32_t ScreenLogPixels() const { return FScreenLogPixels; }
    int32_t TwipsToUnits(int32_t Value) const;
    int32_t UnitsToTwips(int32_t Value) const;
    int32_t ClientWidth() const;

    int32_t SelStart() const;
    void SetSelStart(int32_t Value);
    int32_t SelLength() const;
    void SetSelLength(int32_t Value);
    QString SelText() const;
    void SetSelText(const QString& Value);
    int32_t GetSelTextBuf(QChar* Buffer, int32_t BufSize) const;
    QPoint CaretPos() const;
    // Whole word 1, match case 2; the position found or -1.
    int32_t FindText(const QString& SearchStr, int32_t StartPos, int32_t Length, uint32_t Options) const;
    void Clear();
    // The most characters typing, paste and drop may leave; 0 is no limit.
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value) { FMaxLength = Value; }
    bool HideScrollBars() const { return FHideScrollBars; }
    // Off keeps the wanted scroll bars shown even when there is nothing to scroll.
    void SetHideScrollBars(bool Value);
    bool HideSelection() const { return FHideSelection; }
    // On hides the selection while the editor has no focus.
    void SetHideSelection(bool Value);
    const TConversionClass& DefaultConverter() const { return FDefaultConverter; }
    void SetDefaultConverter(TConversionClass Value) { FDefaultConverter = std::move(Value); }
    // Adds a converter for files of the extension (without the dot, any case).
    static void RegisterConversionFormat(const QString& AExtension, TConversionClass AConversionClass);
    static TConversionClass ConversionFor(const QString& FileName);
    // The control font becomes the default attributes.
    void SetControlFont(const QFont& Font);

    // The platform's requests.
    RichTextDoc::TCharFormat GetCharFormat(TAttributeType Type) const;
    void SetCharFormat(TAttributeType Type, const RichTextDoc::TCharFormat& Format);
    RichTextDoc::TParaFormat GetParaFormat() const;
    void SetParaFormat(const RichTextDoc::TParaFormat& Format);
    // The format-range request: lays the text out for rc's width at the target's resolution,
    // moves rc's bottom to the end of the whole lines that fit in rc and, when Render, paints
    // just those lines. Without a record the cached layout goes. The position after the last
    // character laid out.
    int32_t FormatRange(TFormatRange* Range, bool Render);

    // Whether a change of Start .. End may happen: asks OnProtectChange when it touches
    // protected text.
    bool MayChange(int32_t Start, int32_t End);
    bool IsProtected(int32_t Pos) const;
    bool TouchesProtected(int32_t Start, int32_t End) const;

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnSelectionChange;
    std::function<void(QObject* Sender, const QRect& Rect)> OnResizeRequest;
    std::function<void(QObject* Sender, int32_t StartPos, int32_t EndPos, bool& AllowChange)> OnProtectChange;
    // Never raised: the platform keeps the clipboard.
    std::function<void(QObject* Sender, int32_t NumObjects, int32_t NumChars, bool& SaveClipboard)> OnSaveClipboard;

protected:
    friend class TParaAttributes2;
    virtual void DoSelectionChange();
    virtual void DoResizeRequest(const QRect& Rect);
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* Source) const override;
    void insertFromMimeData(const QMimeData* Source) override;
    void dropEvent(QDropEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QMimeData* createMimeDataFromSelection() const override;
    // The range a key would change, false for a key that changes nothing.
    bool KeyRange(QKeyEvent* e, int32_t& Start, int32_t& End) const;
    // How many characters may replace the selection under MaxLength.
    int32_t InputRoom() const;

private:
    // The layout of the last format-range request, for its device and width.
    std::unique_ptr<QTextDocument> FFormatDoc;
    const QPaintDevice* FFormatDevice = nullptr;
    double FFormatWidth = -1;

    std::unique_ptr<TTextAttributes2> FSelAttributes;
    std::unique_ptr<TTextAttributes2> FDefAttributes;
    std::unique_ptr<TParaAttributes2> FParagraph;
    int32_t FScreenLogPixels = 96;
    std::unique_ptr<TRichEditStrings> FRichEditStrings;
    TRichEditUnits FUnits = reuMM;
    int32_t FMaxLength = 0;
    bool FHideScrollBars = true;
    bool FHideSelection = true;
    TConversionClass FDefaultConverter;
};

class TMyRichEdit : public TCustomRichEdit2
{
public:
    explicit TMyRichEdit(QWidget* AOwner = nullptr);
    ~TMyRichEdit() override;

    // The whole content as RTF, whatever PlainText says.
    QByteArray FormatedText() const;
    void SetFormatedText(const QByteArray& Value);
    // Fits the client width to NewWidth (in Units' width measure) and tells the ruler.
    void ChangeClientWidth(int32_t NewWidth);

    TRichParaFormat* RichParaFormat() const { return FRichParaFormat; }
    // Set and cleared by the ruler.
    void SetRichParaFormat(TRichParaFormat* Value) { FRichParaFormat = Value; }

    QMenu* DefaultPopup() const { return FDefaultPopup; }
    // Enables the menu's items as the editor's state allows.
    void UpdatePopupItems();

    QAction* FMIUndo = nullptr;
    QAction* FMICut = nullptr;
    QAction* FMICopy = nullptr;
    QAction* FMIPaste = nullptr;
    QAction* FMIDelete = nullptr;
    QAction* FMISelAll = nullptr;

protected:
    void DoSelectionChange() override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TRichParaFormat* FRichParaFormat = nullptr;
    QMenu* FDefaultPopup = nullptr;
};

// The hidden editor that renders RTF: one per program, made on first use on the main form.
TMyRichEdit* GetRenderRichEdit();
// Draws the RTF text into Rect of the canvas (device pixels with Resolution 0, else units of
// 1/Resolution inch), aligned top (0), centre (1) or bottom (2); only whole lines that fit are
// drawn. The height of the drawn text in Rect's units.
int32_t DrawRichText(TCanvas* Canvas, const QByteArray& Text, const TRect& Rect, uint8_t VerticalAlign,
                     int32_t Resolution);
