// Font style sets read from and written into inline and rule styles of the control's document.
#pragma once

#include "viewer/htmledit/HtmlStyles.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Declared only by name, since this header uses it by reference; code that calls its members needs
// platform/html/MarkupDocument.h, as CssStuff.cpp does.
class TMarkupStyle;

// On, off or (any other text) not set; texts compare exactly.
THtmlTriState FontWeightState(const QString& Text);
// "oblique" is neither keyword and gives tsGrayed, just like an empty text.
THtmlTriState FontStyleState(const QString& Text);
THtmlTriState FontVariantState(const QString& Text);
// This test and the next two read the same text-transform value: "uppercase" is tsChecked for
// UppercaseState and tsGrayed for the other two, while "none" is tsUnchecked for all three.
THtmlTriState CapitalizeState(const QString& Text);
THtmlTriState UppercaseState(const QString& Text);
THtmlTriState LowercaseState(const QString& Text);
// A decoration text naming more than one decoration gives not set for each.
THtmlTriState UnderlineState(const QString& Text);
// A single other decoration also gives tsGrayed here: "underline" does not say that overline is
// off, only "none" does.
THtmlTriState OverlineState(const QString& Text);
THtmlTriState LineThroughState(const QString& Text);

// Takes only what the style sets.
void ReadFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style);
// Fills the empty font properties of Target from Source.
void CompleteFontStyle(const TMarkupStyle& Source, TMarkupStyle& Target);
// Keeps only what the style has in common with the set.
void IntersectFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style);
// Every font property.
void GetFontStylesFromStyle(const TMarkupStyle& Style, THtmlFontStyles& Styles);
// Marked values do not overwrite the style: a colour of "*", a size or spacing of type hvtUnused,
// and fvaVarious leave their properties as they are.
void SetFontStylesToStyle(const THtmlFontStyles& Styles, TMarkupStyle& Style);

// The eleven font properties in the order every function visits them.
extern const char* const FontStyleProperties[11];

// ---------------------------------------------------------------- templates

class QComboBox;
// These types appear below only as pointers, references or template arguments, so their headers
// are not needed to include this one.
class QTreeWidget;
class TLanguageInfo;
class TMarkupDocument;
class TMarkupStyleSheet;
class TMarkupElement;
class TReader;
class TWriter;
class TFileOps;
using PMarkupElement = std::shared_ptr<TMarkupElement>;
using TColor = uint32_t;
using TShortCut = uint16_t;

// The template types keep to the unit's namespace: their keywords meet other units' names.
namespace CssStuff {

// Both markers lie above 0x00FFFFFF, the largest 24-bit colour, so neither can be confused with
// one. Test for them before splitting a TColor into its components.
constexpr TColor CssUnsetColor = 0x20000000;
constexpr TColor CssAnyColor = 0x1FFFFFFF;

// The ordinal is also the bit position in a TFormatTypes mask, so inserting a kind in the middle
// changes the meaning of existing masks.
enum TFormatType : uint8_t { ftUnknown, ftMain, ftBanner, ftFooter, ftPopup, ftTooltip, ftSection, ftTextteil };
using TFormatTypes = uint32_t; // bit per TFormatType
// ftMain is 1 and gives 2, ftPopup is 4 and gives 16; a mask for both is 18.
constexpr TFormatTypes FormatTypeBit(TFormatType T) { return 1u << T; }
// Used as the index into the four-element arrays of margins, paddings and borders. The order is
// left, top, right, bottom, not the top, right, bottom, left of CSS shorthand, and there is no
// member for "not set".
enum TBoxSides : uint8_t { bsLeft, bsTop, bsRight, bsBottom };
// bsUnused means that no style is given, whereas bsNone is a style in its own right, the CSS
// keyword "none".
enum TBorderStyle : uint8_t { bsUnused, bsNone, bsHidden, bsDotted, bsDashed, bsSolid, bsDouble, bsGroove, bsRidge, bsInset, bsOutset };
enum TTextAlign : uint8_t { taUnused, taLeft, taCenter, taRight, taJustify };
enum TVertAlign : uint8_t { vaUnused, vaTop, vaMiddle, vaBottom, vaBaseline, vaSub, vaSuper, vaTextTop, vaTextBottom };
enum TWhiteSpace : uint8_t { wsUnused, wsNormal, wsPre, wsNoWrap };
enum TBgRepeat : uint8_t { brUnused, brRepeat, brRepeatX, brRepeatY, brNoRepeat };
enum TBgAttachment : uint8_t { baUnused, baScroll, baFixed };
// One enum serves both axes, so bpLeftTop is "left" or "top" depending on the direction; that is
// why there are two keyword tables of five entries each.
enum TBgPosition : uint8_t { bpUnused, bpLeftTop, bpCenter, bpRightBottom, bpValue };

// Keywords in ordinal order; ordinal 0 (not set) has an empty keyword.
extern const char* const BoxSideKeywords[4];
// The array sizes equal the member counts of their enums, so a new member needs its keyword at the
// same position and a larger size here.
extern const char* const BorderStyleKeywords[11];
extern const char* const TextAlignKeywords[5];
extern const char* const VertAlignKeywords[9];
extern const char* const WhiteSpaceKeywords[4];
extern const char* const BgRepeatKeywords[5];
extern const char* const BgAttachmentKeywords[3];
extern const char* const BgPositionHKeywords[5];
extern const char* const BgPositionVKeywords[5];

// Trimmed, lower case; unknown gives ordinal 0, but white space gives wsNormal.
TBorderStyle StrToBorderStyle(const QString& Text);
// Callers cannot tell an unknown word from an empty text by the result, since both give taUnused.
TTextAlign StrToTextAlign(const QString& Text);
TVertAlign StrToVertAlign(const QString& Text);
TWhiteSpace StrToWhiteSpace(const QString& Text);
TBgRepeat StrToBgRepeat(const QString& Text);
TBgAttachment StrToBgAttachment(const QString& Text);
// The axis has to be chosen by the caller, because the result type is the same for both
// directions.
TBgPosition StrToBgPositionH(const QString& Text);
TBgPosition StrToBgPositionV(const QString& Text);

using TBoxValues = std::array<THtmlValue, 4>;
using TBorderColors = std::array<TColor, 4>;
using TBorderStyles = std::array<TBorderStyle, 4>;

// Keeps single values for the whole border beside one value per side, the latter indexed by
// TBoxSides. A new border is Boxed and has no colour or style set in either group.
struct TBorder
{
    bool Boxed = true;
    THtmlValue Width;
    TColor Color = CssUnsetColor;
    TBorderStyle Style = bsUnused;
    TBoxValues Widths{};
    // All four entries are written out because the unset marker is not zero; empty braces would
    // give 0, which is an ordinary colour.
    TBorderColors Colors{CssUnsetColor, CssUnsetColor, CssUnsetColor, CssUnsetColor};
    // Empty braces suffice here, since zero is bsUnused.
    TBorderStyles Styles{};
};
using PBorder = std::unique_ptr<TBorder>;

// The paragraph half of a format: spacing, alignment, border and background. The font half is kept
// apart in TFontInfo, and TFormatTempl holds one of each.
class TParaStyle
{
public:
    TParaStyle();
    // Copying has to be written by hand because Border is a unique_ptr, which would otherwise
    // delete the copy operations. A field that needs more than a plain copy must be handled here
    // and in the assignment.
    TParaStyle(const TParaStyle& Other);
    TParaStyle& operator=(const TParaStyle& Other);

    THtmlValue TextIndent, LineHeight, WordSpacing;
    TVertAlign VericalAlign = vaUnused;
    TTextAlign TextAlign = taUnused;
    // Starts as wsNormal and not as wsUnused, unlike the neighbouring enums, which start at their
    // unset member.
    TWhiteSpace WhiteSpace = wsNormal;
    // A plain pointer that is not freed with the style, as the class declares no destructor; the
    // language object has to outlive its use here.
    TLanguageInfo* LanguageInfo = nullptr;
    TBoxValues Margin{}, Padding{};
    // Owned by this style and possibly null, so test it before reading a border value.
    PBorder Border;
    TColor BgColor = CssUnsetColor;
    QString BgImage;
    TBgRepeat BgRepeat = brUnused;
    TBgAttachment BgAttachment = baUnused;
    TBgPosition BgPositionH = bpUnused, BgPositionV = bpUnused;
    THtmlValue BgPositionX, BgPositionY;

    // True for the two values that stop automatic line breaks; wsNormal and wsUnused give false.
    bool PreFormText() const { return WhiteSpace == wsPre || WhiteSpace == wsNoWrap; }
    void SetDefaults();
    // Everything not set, the language kept.
    void ClearAll();
    // Side is used directly as the index without a range check, so only the four TBoxSides members
    // may be passed.
    void SetMargin(TBoxSides Side, const THtmlValue& Value) { Margin[Side] = Value; }
    // The number is taken as pixels: 1.5 is stored as a value of type hvtPixel. Other units need
    // the THtmlValue overload.
    void SetMargin(TBoxSides Side, float Pixels) { Margin[Side] = MakeHtmlValue(hvtPixel, Pixels); }
    void SetPadding(TBoxSides Side, const THtmlValue& Value) { Padding[Side] = Value; }
    void SetPadding(TBoxSides Side, float Pixels) { Padding[Side] = MakeHtmlValue(hvtPixel, Pixels); }
    void CreateBorder();
    void ResetBorder();

    // CSS text; BgColor CssAnyColor takes the paragraph's own.
    QString AsBodyStyle(const QString& ImagesPath, bool CssFile, TColor BgColorArg) const;
    QString AsText(const QString& ImagesPath, bool CssFile, TColor BgColorArg) const
    {
        // The same text as AsBodyStyle with the same arguments; a change there applies to both
        // names.
        return AsBodyStyle(ImagesPath, CssFile, BgColorArg);
    }

    void GetFromStyle(const TMarkupStyle& Style);
    void GetFromStyle(const PMarkupElement& Element);
    // The const methods read this object and have the element as their target; the GetFromStyle
    // overloads go the other way and change this object.
    void SetToStyle(const PMarkupElement& Element) const;
    void UpdateToStyle(const PMarkupElement& Element) const;
    void ComputeStyles(const TParaStyle& Other);
    void ComputeStyles(const PMarkupElement& Element);
    void AddStyle(const TParaStyle& Other);
    void CurrentStyles(const TParaStyle& Other);
    void UpdateFromText(const QString&) {}

    // The three parsers are static, so a border text can be converted without a paragraph style at
    // hand.
    static TColor BorderColorFromText(const QString& Text);
    static THtmlValue BorderWidthFromText(const QString& Text);
    static TBorderStyle BorderStyleFromText(const QString& Text);

    // The reader is told the version of its data, but Write takes none and so has a single layout
    // to produce. A change to the written layout has to be matched here, with older versions told
    // apart by FileVersion.
    void Read(TReader& Reader, int FileVersion);
    void Write(TWriter& Writer) const;
};

// Wraps one THtmlFontStyles set with conversions to text, colour and style. It is used as the font
// half of a TFormatTempl and is the base of TFontTempl, hence the virtual destructor and the
// virtual Read and Write.
class TFontInfo
{
public:
    explicit TFontInfo(bool Popup = false);
    // While this constructor runs the object is still a plain TFontInfo, so a call of Read from it
    // cannot reach the override in TFontTempl.
    TFontInfo(TReader& Reader, int FileVersion);
    // Being explicit, it rules out silent copies, such as passing a TFontInfo by value; a
    // TFontTempl is therefore not cut down to its base unnoticed.
    explicit TFontInfo(const TFontInfo& Source) : TFontInfo() { Copy(Source); }
    // FontStyles is dereferenced without a test and must not be null. The set is copied, so the
    // caller keeps its own.
    explicit TFontInfo(const THtmlFontStyles* FontStyles) : TFontInfo() { Styles = *FontStyles; }
    virtual ~TFontInfo() = default;
    // Assignment is closed; use Copy, which takes over the font set alone.
    TFontInfo& operator=(const TFontInfo&) = delete;

    THtmlFontStyles Styles;

    // The raw text, which can also be "*" when the set has been through IntersectFontStyles with
    // differing colours.
    QString FontColor() const { return Styles.fsFgColor; }
    void SetFontColor(const QString& Value) { Styles.fsFgColor = Value; }
    // Works on a copy and removes every single quote, so 'Courier New', serif becomes Courier New,
    // serif while Styles keeps its quotes. Double quotes stay.
    QString FontFamily() const { return QString(Styles.fsFamily).remove(u'\''); }
    // Uses the same conversion as SetFontStylesToStyle, so the text shown equals the text written
    // to a style.
    QString FontSize() const { return HtmlValueToText(Styles.fsSize, true); }
    TColor TextColor() const;
    void SetTextColor(TColor Value);
    void SetDefaults() { SetDefaultFontStyles(Styles); }
    // Called on a TFontTempl, it leaves the number, name and shortcut as they were.
    void Copy(const TFontInfo& Source) { Styles = Source.Styles; }

    QString AsText(bool CssFile) const;
    void GetFromStyle(const TMarkupStyle& Style);
    void GetFromStyle(const PMarkupElement& Element);
    void SetToStyle(const PMarkupElement& Element) const;
    void ComputeStyles(const PMarkupElement& Element);
    void CurrentStyles(const TFontInfo& Other);
    // For fonts, adding a style and taking the current styles are the same operation; TParaStyle
    // declares two separate methods for them.
    void AddStyle(const TFontInfo& Other) { CurrentStyles(Other); }
    bool Equal(const TFontInfo& Other) const;

    virtual void Read(TReader& Reader, int FileVersion);
    virtual void Write(TWriter& Writer) const;
};

class TFontTempl;
// Joins a key code, fixed at construction, to a font template. A null FontTempl means that the key
// has none assigned.
class TFontTemplShortcut
{
public:
    explicit TFontTemplShortcut(TShortCut Code) : FShortCut(Code) {}
    TShortCut ShortCut() const { return FShortCut; }
    // The counterpart of TFontTempl::Shortcut. Both are plain pointers that do not follow each
    // other, so an assignment or removal has to change both ends.
    TFontTempl* FontTempl = nullptr;
    // "Strg+1".
    QString KeyText() const;

private:
    TShortCut FShortCut;
};

// Owns the shortcut entries. They sit behind unique_ptr, so the address kept in
// TFontTempl::Shortcut stays valid when the vector grows.
class TFontTemplShortcuts
{
public:
    TFontTemplShortcuts(); // Ctrl+0 … Ctrl+9
    TFontTemplShortcut* GetLink(TShortCut Shortcut) const;
    TFontTempl* GetFontTempl(TShortCut Shortcut) const;
    int Count() const { return int(FItems.size()); }
    // A wrong index throws std::out_of_range; -1 does too, because the cast turns it into a very
    // large number.
    TFontTemplShortcut* Items(int Index) const { return FItems.at(size_t(Index)).get(); }

private:
    void AddShortcut(TShortCut Code);
    std::vector<std::unique_ptr<TFontTemplShortcut>> FItems;
};

// A font set with a number, a name and an optional key. The number identifies it in style sheets
// through CssName; the name is for display and can change without touching the markup.
class TFontTempl : public CssStuff::TFontInfo
{
public:
    TFontTempl();
    TFontTempl(TReader& Reader, int FileVersion);
    int IntID() const { return FIntID; }
    // CssName is built from the number, so markup that uses the old class name no longer refers to
    // this template after a change.
    void SetIntID(int Value) { FIntID = Value; }
    QString Name;
    // Points to an entry owned by TFontTemplShortcuts; null means no key.
    TFontTemplShortcut* Shortcut = nullptr;
    // Number 7 gives "FontTempl7", and a negative number keeps its sign, so -3 gives
    // "FontTempl-3".
    QString CssName() const { return QStringLiteral("FontTempl") + QString::number(FIntID); }
    QString DisplName() const;

    void AddStyleRule(TMarkupStyleSheet* StyleSheet) const;
    void AddStyleRule(TMarkupDocument* Document) const;
    void UpdateStyleSheet(TMarkupDocument* Document) const;
    void WriteToCssFile(QStringList& CssFile) const;
    void Read(TReader& Reader, int FileVersion) override;
    void Write(TWriter& Writer) const override;

private:
    int FIntID = 0;
};

// A complete format of one TFormatType, made of a font half and a paragraph half that it owns.
// Like the font template it is known by number in style sheets and by name to the user.
class TFormatTempl
{
public:
    explicit TFormatTempl(TFormatType FormatType);
    // The caller owns the result until it hands the template on.
    static std::unique_ptr<TFormatTempl> CreateDefault(TFormatType FormatType);
    TFormatTempl(const QString& Name, const TMarkupStyle& Style, TFormatType FormatType);
    TFormatTempl(TReader& Reader, int FileVersion);
    TFormatTempl(const TFormatTempl& Source, TFormatType FormatType);
    // Plain assignment is closed, as the template has a number of its own and owns its two halves;
    // Copy is the way to take over another template's content.
    TFormatTempl& operator=(const TFormatTempl&) = delete;

    int IntID() const { return FIntID; }
    void SetIntID(int Value) { FIntID = Value; }
    QString Name;
    TFormatType FormatType() const { return FFormatType; }
    // Both halves must exist in every template: TextColor and BackColor dereference them without a
    // test, so a constructor may not leave either one null.
    std::unique_ptr<CssStuff::TFontInfo> FontInfo;
    std::unique_ptr<TParaStyle> ParaStyle;

    QString CssName() const { return QStringLiteral("FormTempl") + QString::number(FIntID); }
    // Number -2 with the name "Text" is shown as "@Text", number 4 as plain "Text"; 0 gets no
    // prefix either.
    QString DisplName() const { return (FIntID < 0 ? QStringLiteral("@") : QString()) + Name; }
    // Can be CssUnsetColor, so check for that before using the result for painting.
    TColor BackColor() const { return ParaStyle->BgColor; }
    TColor TextColor() const { return FontInfo->TextColor(); }
    void Copy(const TFormatTempl& Source);
    void DeleteLanguage(TLanguageInfo* LangInfo);
    int GetWinHelpUse(const QString& WindowName) const;
    void IncWinHelpUse(const QString& WindowName);
    void UpdateFormatType(TFormatType FormatType);
    void SetStyle(const PMarkupElement& Element) const;

    QString AsText(const QString& ImagesPath, bool CssFile, bool ClearDefault) const;
    void AddStyleRule(const QString& ImagesPath, TMarkupStyleSheet* StyleSheet) const;
    void AddStyleRule(const QString& ImagesPath, TMarkupDocument* Document) const;
    void UpdateStyleSheet(const QString& ImagesPath, TMarkupDocument* Document) const;
    void WriteToCssFile(QStringList& CssFile) const;
    void Write(TWriter& Writer) const;
    void ExportTo(TWriter& Writer) const;

private:
    // Gives the list direct access to the number, the kind and the use counts, so these can change
    // without going through the public methods.
    friend class TFormatTemplates;
    int FIntID = 0;
    TFormatType FFormatType = ftUnknown;
    // Window names paired with their counts. A vector does not stop a name from appearing twice,
    // so code that adds to it has to look for the name first.
    std::vector<std::pair<QString, int>> FWinHelpUse;
};

// reNone is zero, so a result used as a condition is true when reading failed.
enum TReadError : uint8_t { reNone, reWrongType, reWrongVersion, reNoEndID, reOther };

// Keeps the templates in two lists: FIntIDs owns them, and FNames holds plain pointers to the same
// objects in another order. Both must have the same members, because Count is taken from FIntIDs
// while Items reads FNames.
class TFontTemplates
{
public:
    TFontTemplates() = default;
    ~TFontTemplates();
    int Count() const { return int(FIntIDs.size()); }
    // In display-name order.
    TFontTempl* Items(int Index) const { return FNames.at(size_t(Index)); }
    // In number order.
    TFontTempl* ByNumber(int Index) const { return FIntIDs.at(size_t(Index)).get(); }

    // A template in the list belongs to the list through FIntIDs, so nobody else may delete it;
    // DelFontTempl is the way to remove it.
    void AddFontTempl(TFontTempl* FontTempl, bool Global, bool NewID);
    void ChangeToGlobal(TFontTempl* FontTempl);
    void Clear();
    // Takes the caller's pointer by reference, so the call can change that variable. Other copies
    // of the pointer are not reached and must be dropped by their holders.
    void DelFontTempl(TFontTempl*& FontTempl);
    TFontTempl* FindCssName(const QString& CssName) const;
    // The lookups hand out plain pointers into the list, which hold only as long as the template
    // stays in it.
    TFontTempl* GetFontTempl(int IntID) const;
    TFontTempl* GetFontTempl(const QString& Name) const;
    TFontTempl* GetFontTempl(const QString& Name, bool Global) const;
    QString GetFontName(const QString& CssName) const;
    bool IsShortcut(TShortCut Shortcut, TFontTempl*& FontTempl) const;
    bool NameExists(const QString& Name, bool Global, const TFontTempl* OldTempl) const;
    void FillComboBox(QComboBox* ComboBox) const;
    void FillListView(QTreeWidget* ListView) const;
    // Display names with the templates.
    void FillStrings(QStringList& Strings, std::vector<TFontTempl*>* Objects, bool AddDefault) const;
    // A template pointer or nullptr as the last argument selects this overload, true or false the
    // one above; the integer 0 fits both equally and does not compile.
    void FillStrings(QStringList& Strings, std::vector<TFontTempl*>* Objects, const TFontTempl* Exclude) const;
    TFontTempl* FindOrCreate(const QString& Font);
    int NextID(bool Global) const;

    void AddStyleRules(TMarkupDocument* Document) const;
    void CreateStyleRules(TMarkupStyleSheet* StyleSheet, const QStringList& ClassNames) const;
    void UpdateStyleSheets(TMarkupDocument* Document) const;
    void WriteToCssFile(QStringList& CssFile) const;
    QString GetCssText() const;

    TReadError LoadGlobal(const QString& GlobalPath);
    // False with the reason when the file could not be written; the old one then stays.
    bool SaveGlobal(const QString& GlobalPath, QString* Reason = nullptr, TFileOps* Ops = nullptr) const;
    // Gives the contents of the global file as bytes, separate from the writing, so they can be
    // obtained without touching the disk.
    QByteArray GlobalFileBytes() const;
    void Read(TReader& Reader, int FileVersion);
    void Write(TWriter& Writer) const;
    QString ExportTo(TWriter& Writer, const QString& Text) const;
    void ImportFrom(TReader& Reader, int FileVersion, const QString& GlobalPath);
    QString LinkInfos(const QString& Text) const;

    const QString FFileName = QStringLiteral("FontTempls.rykg");

private:
    // Needed after a name changes, because Name is a public field and an assignment to it does not
    // move the entry in FNames.
    void SortNames();
    std::vector<std::unique_ptr<TFontTempl>> FIntIDs;
    std::vector<TFontTempl*> FNames;
};

// Built like TFontTemplates, with FIntIDs as owner and FNames as a second order over the same
// objects, but lookups by name also take the format type, so that a name is sought within one
// kind.
class TFormatTemplates
{
public:
    TFormatTemplates() = default;
    ~TFormatTemplates();
    int Count() const { return int(FIntIDs.size()); }
    TFormatTempl* Items(int Index) const { return FNames.at(size_t(Index)); }
    TFormatTempl* ByNumber(int Index) const { return FIntIDs.at(size_t(Index)).get(); }

    // False when a template of that number is there: the caller keeps the template.
    bool AddFormatTempl(TFormatTempl* FormatTempl, bool Global, bool NewID);
    bool AddIfNew(TFormatTempl* FormatTempl);
    void ChangeToGlobal(TFormatTempl* FormatTempl);
    void ChangeToLocal(TFormatTempl* FormatTempl);
    void Clear();
    TFormatTempl* CloneAndAdd(const TFormatTempl* Source, TFormatType FormatType);
    void DeleteLanguage(TLanguageInfo* LangInfo);
    // As with the font list, the caller's variable is passed by reference and can be changed by
    // the call.
    void DelFormatTempl(TFormatTempl*& FormatTempl);
    void FillStrings(QStringList& Strings, std::vector<TFormatTempl*>* Objects, TFormatType FillType, bool AddDefault) const;
    void FillStrings(QStringList& Strings, std::vector<TFormatTempl*>* Objects, TFormatType FillType,
                     const TFormatTempl* Exclude) const;
    TFormatTempl* FindCssName(const QString& CssName, TFormatType FormatType) const;
    // The default of the kind, a local template of that name and kind, or a copy that is not
    // added: the copy goes to Created, which owns it.
    TFormatTempl* FindOrCreate(const TFormatTempl* FormatTempl, TFormatType FormatType,
                               std::unique_ptr<TFormatTempl>& Created);
    TFormatTempl* FindOrCreate(const QString& Name, TFormatType FormatType, const TMarkupStyle& Style);
    TFormatTempl* GetFormatTempl(int IntID) const;
    TFormatTempl* GetFormatTempl(const QString& Name, TFormatType FormatType) const;
    TFormatTempl* GetFormatTempl(const QString& Name, bool Global, TFormatType FormatType) const;
    QString GetFormatName(const QString& CssName) const;
    TFormatTempl* GetStdWinHelpFormat(const QString& WindowName, TFormatType FormatType) const;
    TFormatTempl* MostWinHelpUse(const QString& WindowName, TFormatType SearchType) const;
    bool NameExists(const QString& Name, bool Global, const TFormatTempl* OldFormat) const;
    bool PreFormText(const QString& ClassName, const QString& WhiteSpace) const;
    int NextID(bool Global) const;
    // Public here, unlike in TFontTemplates, so code that renames a template can restore the order
    // of Items itself.
    void SortNames();

    // InType is a mask and not a single kind. Main and footer are 2 | 8 = 10. A bare ftFooter also
    // compiles, but its value 3 is the mask of ftUnknown and ftMain, so go through FormatTypeBit.
    void AddStyleRules(const QString& ImagesPath, TMarkupDocument* Document, TFormatTypes InType) const;
    void CreateStyleRules(const QString& ImagesPath, TMarkupStyleSheet* StyleSheet, const QStringList& ClassNames) const;
    void WriteToCssFile(QStringList& CssFile) const;
    QString GetCssText() const;

    TReadError LoadGlobal(const QString& GlobalPath);
    // Reason and Ops may both be left out; a caller that wants to tell the user why saving failed
    // has to pass Reason.
    bool SaveGlobal(const QString& GlobalPath, QString* Reason = nullptr, TFileOps* Ops = nullptr) const;
    QByteArray GlobalFileBytes() const;
    void Read(TReader& Reader, int FileVersion);
    void Write(TWriter& Writer) const;
    QString ExportTo(TWriter& Writer, const QString& Text) const;
    TFormatTempl* ImportFrom(TReader& Reader, int FileVersion, const QString& GlobalPath, TFormatType FormatType);
    QString LinkInfos(const QString& Text, TFormatType FormatType) const;
    QString UpdateClasses(const QString& Text, TFormatType CopyTo);

    const QString FFilename = QStringLiteral("FormatTempls.rykg");

private:
    // The owning list. Removing an entry here frees the template, so its pointer has to leave
    // FNames as well.
    std::vector<std::unique_ptr<TFormatTempl>> FIntIDs;
    std::vector<TFormatTempl*> FNames;
};

// The page style sheet and the project section over the objects of the run.
class TCssInfos
{
public:
    // The class has no fields, so these methods work on the shared objects declared below, and two
    // TCssInfos objects would show the same state.
    void AddStyleRules(const QString& ImagesPath, TMarkupDocument* Document, TFormatTypes InType) const;
    void FillBuffer(QStringList& Buffer, bool Complete) const;
    QString GetCssText(bool Complete) const;
    // The style sheet file is the same buffer with Complete set to true, so a change in FillBuffer
    // reaches the file too.
    void WriteToCssFile(QStringList& FileText) const { FillBuffer(FileText, true); }
    void WriteToPreview(QStringList& HtmlText) const;
    void Read(TReader& Reader, int FileVersion);
    void Write(TWriter& Writer) const;
    void Clear();
};

// The rule of that selector (exact, case-sensitive) in the document's sheets; false when none.
bool FindStyleRule(TMarkupDocument* Document, const QString& Selector, TMarkupStyleSheet*& Sheet, int& Rule);
// For arbitrary text; the class names of templates do not depend on it, since their CssName
// methods build them from the number.
QString MakeCssClassName(const QString& Text);
// The text after Marker in a tag up to the next blank or ">"; empty when Marker is absent.
QString ClassValue(const QString& Tag, const QString& Marker);

// In this group the pointers are constant but the objects are not: they cannot be redirected to
// another list, while their contents change as templates are read, added or cleared.
extern TFontTemplShortcuts* const CssShortcuts;
extern TCssInfos* const CssInfo;
extern TFontTemplates* const CssFontTemplates;
extern TFormatTemplates* const CssFormatTemplates;
extern TFontTempl* const DefaultFontTempl;
// There are named defaults for popup, tooltip and section formats beside this general one; banner,
// footer and ftTextteil have none of their own here.
extern TFormatTempl* const DefaultFormatTempl;
extern TFormatTempl* const DefaultPopupFormat;
extern TFormatTempl* const DefaultTooltipFormat;
extern TFormatTempl* const DefaultSectionFormat;
// Five colour lists kept with the templates.
extern std::array<std::vector<TColor>, 5>* const CssUsedColors;

} // namespace CssStuff

using CssStuff::TParaStyle;
using CssStuff::TFontTempl;
using CssStuff::TFormatTempl;
using CssStuff::TFontTemplates;
using CssStuff::TFormatTemplates;
using CssStuff::TCssInfos;
using CssStuff::TFontTemplShortcut;
using CssStuff::TFontTemplShortcuts;
using CssStuff::TFormatType;
using CssStuff::TFormatTypes;
using CssStuff::FormatTypeBit;
using CssStuff::ftUnknown;
using CssStuff::ftMain;
using CssStuff::ftBanner;
using CssStuff::ftFooter;
using CssStuff::ftPopup;
using CssStuff::ftTooltip;
using CssStuff::ftSection;
using CssStuff::ftTextteil;
using CssStuff::TReadError;
using CssStuff::reNone;
using CssStuff::reWrongType;
using CssStuff::reWrongVersion;
using CssStuff::reNoEndID;
using CssStuff::reOther;
using CssStuff::CssUnsetColor;
using CssStuff::CssAnyColor;
using CssStuff::CssShortcuts;
using CssStuff::CssInfo;
using CssStuff::CssFontTemplates;
using CssStuff::CssFormatTemplates;
using CssStuff::DefaultFontTempl;
using CssStuff::DefaultFormatTempl;
using CssStuff::DefaultPopupFormat;
using CssStuff::DefaultTooltipFormat;
using CssStuff::DefaultSectionFormat;
using CssStuff::CssUsedColors;
using CssStuff::MakeCssClassName;
using CssStuff::FindStyleRule;
