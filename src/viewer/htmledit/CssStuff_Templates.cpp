// Font and format templates: the model, the two collections with numbering and lookups, the
// shortcuts, the choosers and the objects of the whole run.
#include "viewer/htmledit/CssStuff.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace CssStuff {

// The position in each table is the enum value it stands for: the StrTo functions cast the index
// found, and the writers index with the enum. Reordering a table or its enum alone would silently
// change styles. The sides run left, top, right, bottom, not in the order of the CSS shorthand.
const char* const BoxSideKeywords[4] = {"left", "top", "right", "bottom"};
const char* const BorderStyleKeywords[11] = {"",       "none",   "hidden", "dotted", "dashed", "solid",
                                             "double", "groove", "ridge",  "inset",  "outset"};
const char* const TextAlignKeywords[5] = {"", "left", "center", "right", "justify"};
const char* const VertAlignKeywords[9] = {"", "top", "middle", "bottom", "baseline", "sub", "super", "text-top", "text-bottom"};
const char* const WhiteSpaceKeywords[4] = {"", "normal", "pre", "nowrap"};
const char* const BgRepeatKeywords[5] = {"", "repeat", "repeat-x", "repeat-y", "no-repeat"};
const char* const BgAttachmentKeywords[3] = {"", "scroll", "fixed"};
// The empty last entry keeps the table as long as the enum; the lookup skips it, and for a
// measured position the writers use the number instead of a keyword.
const char* const BgPositionHKeywords[5] = {"", "left", "center", "right", ""};
const char* const BgPositionVKeywords[5] = {"", "top", "center", "bottom", ""};

namespace {

// Returns the index of the keyword, ignoring case and outer blanks: " Dotted" in the border styles
// gives 3. Empty or unknown text gives Unknown, which is 0 unless the caller says otherwise.
template <size_t N> int KeywordIndex(const QString& Text, const char* const (&Keywords)[N], int Unknown = 0)
{
    const QString t = Text.trimmed().toLower();
    if (t.isEmpty())
        return Unknown;
    // Starts behind the unset entry at 0 and passes over empty keywords, so neither can ever be a
    // match.
    for (size_t i = 1; i < N; ++i)
        if (Keywords[i][0] && t == QLatin1String(Keywords[i]))
            return int(i);
    return Unknown;
}

int CompareNoCase(const QString& A, const QString& B)
{
    return QString::compare(A, B, Qt::CaseInsensitive);
}

// The number after the ninth character; Fallback when it is none.
int NumberAfterNine(const QString& CssName, int Fallback)
{
    bool ok = false;
    // The text from index 9 on must be a whole number, sign allowed: nine characters followed by
    // "12" give 12, followed by "-3" give -3.
    const int n = CssName.mid(9).toInt(&ok);
    return ok ? n : Fallback;
}

// Global templates are numbered downwards from -1 and local ones upwards from 1; 0 is never handed
// out, as it means that no number has been given. With the numbers -2 and 3 present, the next
// global one is -3 and the next local one 4.
template <class T> int NextNumber(const std::vector<std::unique_ptr<T>>& Items, bool Global)
{
    if (Items.empty())
        return Global ? -1 : 1;
    int lo = Items.front()->IntID(), hi = lo;
    for (const auto& t : Items) {
        lo = std::min(lo, t->IntID());
        hi = std::max(hi, t->IntID());
    }
    // The clamps matter when only the other sort exists: with 3 and 5 alone, lo - 1 would be 2,
    // and min brings the first global number to -1.
    return Global ? std::min(-1, lo - 1) : std::max(1, hi + 1);
}

template <class T> void SortByNumber(std::vector<std::unique_ptr<T>>& Items)
{
    std::stable_sort(Items.begin(), Items.end(), [](const auto& A, const auto& B) { return A->IntID() < B->IntID(); });
}

// The objects of the whole run, in the order they are made.
TFontTemplShortcuts ShortcutsStore;
TCssInfos CssInfoStore;
// Static objects of one source are destroyed in reverse order. The shortcuts are made earlier and
// so still exist when this collection clears their links in its destructor.
TFontTemplates FontTemplatesStore;
TFormatTemplates FormatTemplatesStore;
TFontTempl DefaultFontTemplStore;
// Names the default font template during static initialisation; the comma expression exists for
// its assignment, and the flag itself is always true.
const bool DefaultFontNamed = (DefaultFontTemplStore.Name = QStringLiteral("(Standard)"), true);
std::unique_ptr<TFormatTempl> DefaultFormatStore = TFormatTempl::CreateDefault(ftUnknown);
std::unique_ptr<TFormatTempl> DefaultPopupStore = TFormatTempl::CreateDefault(ftPopup);
std::unique_ptr<TFormatTempl> DefaultTooltipStore = TFormatTempl::CreateDefault(ftTooltip);
std::unique_ptr<TFormatTempl> DefaultSectionStore = TFormatTempl::CreateDefault(ftSection);
std::array<std::vector<TColor>, 5> UsedColorsStore;

// Kinds without a default of their own share the general one. The result stays owned by its store,
// must not be deleted and is never an entry of the collection.
TFormatTempl* DefaultOfKind(TFormatType Type)
{
    switch (Type) {
    case ftPopup: return DefaultPopupStore.get();
    case ftTooltip: return DefaultTooltipStore.get();
    case ftSection: return DefaultSectionStore.get();
    default: return DefaultFormatStore.get();
    }
}

} // namespace

TFontTemplShortcuts* const CssShortcuts = &ShortcutsStore;
TCssInfos* const CssInfo = &CssInfoStore;
TFontTemplates* const CssFontTemplates = &FontTemplatesStore;
TFormatTemplates* const CssFormatTemplates = &FormatTemplatesStore;
TFontTempl* const DefaultFontTempl = &DefaultFontTemplStore;
// Reads the pointer out of the store, so it must stay below the definition of the store; above it,
// the pointer would be taken before the template exists.
TFormatTempl* const DefaultFormatTempl = DefaultFormatStore.get();
TFormatTempl* const DefaultPopupFormat = DefaultPopupStore.get();
TFormatTempl* const DefaultTooltipFormat = DefaultTooltipStore.get();
TFormatTempl* const DefaultSectionFormat = DefaultSectionStore.get();
std::array<std::vector<TColor>, 5>* const CssUsedColors = &UsedColorsStore;

TBorderStyle StrToBorderStyle(const QString& Text) { return TBorderStyle(KeywordIndex(Text, BorderStyleKeywords)); }
TTextAlign StrToTextAlign(const QString& Text) { return TTextAlign(KeywordIndex(Text, TextAlignKeywords)); }
TVertAlign StrToVertAlign(const QString& Text) { return TVertAlign(KeywordIndex(Text, VertAlignKeywords)); }
// The one keyword whose fallback is not the unset entry: missing or unknown white-space reads as
// normal.
TWhiteSpace StrToWhiteSpace(const QString& Text) { return TWhiteSpace(KeywordIndex(Text, WhiteSpaceKeywords, wsNormal)); }
TBgRepeat StrToBgRepeat(const QString& Text) { return TBgRepeat(KeywordIndex(Text, BgRepeatKeywords)); }
TBgAttachment StrToBgAttachment(const QString& Text) { return TBgAttachment(KeywordIndex(Text, BgAttachmentKeywords)); }
TBgPosition StrToBgPositionH(const QString& Text) { return TBgPosition(KeywordIndex(Text, BgPositionHKeywords)); }
TBgPosition StrToBgPositionV(const QString& Text) { return TBgPosition(KeywordIndex(Text, BgPositionVKeywords)); }

// ---------------------------------------------------------------- paragraph styles

TParaStyle::TParaStyle()
{
    SetDefaults();
}

// Starts from default members and leaves the work to the assignment, so that the list of members
// is kept in one place.
TParaStyle::TParaStyle(const TParaStyle& Other)
{
    *this = Other;
}

// Written by hand because Border is a unique_ptr and has no copy of its own. A member added to the
// class must be added here as well, or copies will lose it.
TParaStyle& TParaStyle::operator=(const TParaStyle& Other)
{
    if (this == &Other)
        return *this;
    TextIndent = Other.TextIndent;
    LineHeight = Other.LineHeight;
    WordSpacing = Other.WordSpacing;
    VericalAlign = Other.VericalAlign;
    TextAlign = Other.TextAlign;
    WhiteSpace = Other.WhiteSpace;
    LanguageInfo = Other.LanguageInfo;
    Margin = Other.Margin;
    Padding = Other.Padding;
    // Each style gets its own border object, so changing the copy leaves the source alone.
    Border = Other.Border ? std::make_unique<TBorder>(*Other.Border) : nullptr;
    BgColor = Other.BgColor;
    BgImage = Other.BgImage;
    BgRepeat = Other.BgRepeat;
    BgAttachment = Other.BgAttachment;
    BgPositionH = Other.BgPositionH;
    BgPositionV = Other.BgPositionV;
    BgPositionX = Other.BgPositionX;
    BgPositionY = Other.BgPositionY;
    return *this;
}

// A fresh style is not quite empty: it has normal white-space and the language of the project,
// both of which ClearAll does not provide.
void TParaStyle::SetDefaults()
{
    ClearAll();
    WhiteSpace = wsNormal;
    LanguageInfo = ProjectLanguageEntry;
}

// Sets the members to the values that the overlay and the updating writer take as unset.
// LanguageInfo is left alone, so callers that need a defined language must set it themselves.
void TParaStyle::ClearAll()
{
    TextIndent = LineHeight = WordSpacing = BgPositionX = BgPositionY = THtmlValue();
    VericalAlign = vaUnused;
    TextAlign = taUnused;
    WhiteSpace = wsUnused;
    Margin = Padding = TBoxValues{};
    Border.reset();
    BgColor = CssUnsetColor;
    BgImage.clear();
    BgRepeat = brUnused;
    BgAttachment = baUnused;
    BgPositionH = BgPositionV = bpUnused;
}

void TParaStyle::CreateBorder()
{
    Border = std::make_unique<TBorder>();
}

// Empties an existing border but keeps the object; without one it does nothing, so a null Border
// stays null.
void TParaStyle::ResetBorder()
{
    if (Border)
        *Border = TBorder();
}

// ---------------------------------------------------------------- font parts

TFontInfo::TFontInfo(bool Popup)
{
    // The call fills the members first and the lines below then override many of them, so it has
    // to stay in front. Switches begin undecided, and a popup font has a fixed size of 10 pixels
    // where others leave the size unset.
    SetUnspecifiedFontStyles(Styles);
    Styles.fsFamily.clear();
    Styles.fsFgColor.clear();
    Styles.fsBgColor.clear();
    Styles.fsSize = Popup ? MakeHtmlValue(hvtPixel, 10) : THtmlValue();
    Styles.fsBold = Styles.fsItalic = Styles.fsSmallCaps = tsGrayed;
    Styles.fsUnderline = Styles.fsOverline = Styles.fsThrough = tsGrayed;
    Styles.fsCapitalize = Styles.fsUppercase = Styles.fsLowercase = tsGrayed;
    Styles.fsVertAlign = fvaVarious;
    Styles.fsLtrSpacing = THtmlValue();
}

// Fills in the unset values first, then reads over them. The qualified call spells out that only
// the font part is read, since a derived template is not yet built at this point.
TFontInfo::TFontInfo(TReader& Reader, int FileVersion) : TFontInfo()
{
    TFontInfo::Read(Reader, FileVersion);
}

TColor TFontInfo::TextColor() const
{
    return HtmlToColor(Styles.fsFgColor);
}

void TFontInfo::SetTextColor(TColor Value)
{
    Styles.fsFgColor = ColorToHtml(Value);
}

// ---------------------------------------------------------------- font templates and shortcuts

QString TFontTemplShortcut::KeyText() const
{
    QString text;
    if (FShortCut & 0x4000)
        text += QStringLiteral("Strg+");
    if (FShortCut & 0x2000)
        text += QStringLiteral("Umschalt+");
    if (FShortCut & 0x8000)
        text += QStringLiteral("Alt+");
    // The low byte is the character of the key, the bits above it the modifiers: 0x4031 has the
    // bit 0x4000 and the character 0x31, which gives "Strg+1".
    return text + QChar(FShortCut & 0xFF);
}

TFontTemplShortcuts::TFontTemplShortcuts()
{
    // Creates the ten codes for "Strg+0" to "Strg+9", as 0x30 to 0x39 are the characters of the
    // digits. They start without a font template.
    for (TShortCut code = 0x4030; code <= 0x4039; ++code)
        AddShortcut(code);
}

void TFontTemplShortcuts::AddShortcut(TShortCut Code)
{
    auto item = std::make_unique<TFontTemplShortcut>(Code);
    // Inserting at the upper bound keeps the list in ascending order of code, with a repeated code
    // placed behind the earlier one.
    const auto at = std::upper_bound(FItems.begin(), FItems.end(), Code,
                                     [](TShortCut C, const auto& I) { return C < I->ShortCut(); });
    FItems.insert(at, std::move(item));
}

TFontTemplShortcut* TFontTemplShortcuts::GetLink(TShortCut Shortcut) const
{
    // Code 0 stands for no shortcut and is answered without a search.
    if (Shortcut == 0)
        return nullptr;
    for (const auto& item : FItems)
        if (item->ShortCut() == Shortcut)
            return item.get();
    return nullptr;
}

TFontTempl* TFontTemplShortcuts::GetFontTempl(TShortCut Shortcut) const
{
    TFontTemplShortcut* link = GetLink(Shortcut);
    // Null covers both an unknown shortcut and one that no template is linked to.
    return link ? link->FontTempl : nullptr;
}

TFontTempl::TFontTempl() : TFontInfo(false)
{
    Styles.fsFgColor = QStringLiteral("*");
    Styles.fsBgColor = QStringLiteral("*");
}

TFontTempl::TFontTempl(TReader& Reader, int FileVersion) : TFontTempl()
{
    // The stars set by the delegated constructor are in place before reading, so they remain
    // wherever the reader stores no colour.
    TFontTempl::Read(Reader, FileVersion);
}

// A global template gets a leading '@' and a linked shortcut is added in brackets: the name "Head"
// with number -2 and Strg+1 shows as "@Head (Strg+1)". The sort order and the name lookup of the
// collection both use this text.
QString TFontTempl::DisplName() const
{
    QString name = Name;
    if (Shortcut)
        name += QStringLiteral(" (") + Shortcut->KeyText() + u')';
    return FIntID < 0 ? u'@' + name : name;
}

TFontTemplates::~TFontTemplates()
{
    // Shortcuts outlive the collection; they keep no link to a freed template.
    Clear();
}

// FNames holds plain pointers into FIntIDs, which owns the templates, and is rebuilt from scratch
// here. Call this after adding or removing a template and after changing a name, number or
// shortcut, as each of them alters the display name.
void TFontTemplates::SortNames()
{
    FNames.clear();
    for (const auto& t : FIntIDs)
        FNames.push_back(t.get());
    std::stable_sort(FNames.begin(), FNames.end(),
                     [](const TFontTempl* A, const TFontTempl* B) { return CompareNoCase(A->DisplName(), B->DisplName()) < 0; });
}

int TFontTemplates::NextID(bool Global) const
{
    return NextNumber(FIntIDs, Global);
}

// Takes ownership of the template. Global matters only when a number is given out, which happens
// on request or when the number is still 0; otherwise the existing number is kept without a check
// for duplicates.
void TFontTemplates::AddFontTempl(TFontTempl* FontTempl, bool Global, bool NewID)
{
    if (NewID || FontTempl->IntID() == 0)
        FontTempl->SetIntID(NextID(Global));
    // Comes after the numbering because the name is made from the number: 4 gives "Style4".
    if (FontTempl->Name.isEmpty())
        FontTempl->Name = QStringLiteral("Style") + QString::number(FontTempl->IntID());
    FIntIDs.emplace_back(FontTempl);
    SortByNumber(FIntIDs);
    SortNames();
}

// The new number changes the place in both orders and adds the '@' to the display name, so both
// lists are sorted again.
void TFontTemplates::ChangeToGlobal(TFontTempl* FontTempl)
{
    FontTempl->SetIntID(NextID(true));
    SortByNumber(FIntIDs);
    SortNames();
}

void TFontTemplates::Clear()
{
    // The links must be cut while the templates still exist. A shortcut that has meanwhile been
    // given to another template is left as it is.
    for (const auto& t : FIntIDs)
        if (t->Shortcut && t->Shortcut->FontTempl == t.get())
            t->Shortcut->FontTempl = nullptr;
    FNames.clear();
    FIntIDs.clear();
}

// Frees the template and sets the caller's pointer to null; other copies of that pointer become
// invalid. Its shortcut is released first, since the link has to be read from the living template.
void TFontTemplates::DelFontTempl(TFontTempl*& FontTempl)
{
    if (FontTempl && FontTempl->Shortcut && FontTempl->Shortcut->FontTempl == FontTempl)
        FontTempl->Shortcut->FontTempl = nullptr;
    FIntIDs.erase(std::remove_if(FIntIDs.begin(), FIntIDs.end(), [&](const auto& t) { return t.get() == FontTempl; }),
                  FIntIDs.end());
    // Until this call FNames still holds the freed pointer; SortNames discards the list without
    // looking at its entries.
    SortNames();
    FontTempl = nullptr;
}

// An empty class name means the default template. Otherwise the number behind the ninth character
// decides, and null is returned if no template has it.
TFontTempl* TFontTemplates::FindCssName(const QString& CssName) const
{
    if (CssName.isEmpty())
        return DefaultFontTempl;
    return GetFontTempl(NumberAfterNine(CssName, 0));
}

TFontTempl* TFontTemplates::GetFontTempl(int IntID) const
{
    for (const auto& t : FIntIDs)
        if (t->IntID() == IntID)
            return t.get();
    return nullptr;
}

// The '@' is cut off here and put back by the overload below, so a display name can be passed in
// as it stands.
TFontTempl* TFontTemplates::GetFontTempl(const QString& Name) const
{
    return Name.startsWith(u'@') ? GetFontTempl(Name.mid(1), true) : GetFontTempl(Name, false);
}

TFontTempl* TFontTemplates::GetFontTempl(const QString& Name, bool Global) const
{
    const QString key = Global ? u'@' + Name : Name;
    // Compares with the full display name, as FillStrings hands it out, ignoring case. The default
    // template is not in FNames and cannot be found this way.
    for (TFontTempl* t : FNames)
        if (CompareNoCase(t->DisplName(), key) == 0)
            return t;
    return nullptr;
}

QString TFontTemplates::GetFontName(const QString& CssName) const
{
    const TFontTempl* t = FindCssName(CssName);
    return t ? t->Name : QString();
}

bool TFontTemplates::IsShortcut(TShortCut Shortcut, TFontTempl*& FontTempl) const
{
    FontTempl = CssShortcuts->GetFontTempl(Shortcut);
    return FontTempl != nullptr;
}

// OldTempl is the template being edited, so that keeping its own name does not count as a clash;
// pass null for a new one.
bool TFontTemplates::NameExists(const QString& Name, bool Global, const TFontTempl* OldTempl) const
{
    const TFontTempl* found = GetFontTempl(Name, Global);
    return found && found != OldTempl;
}

void TFontTemplates::FillStrings(QStringList& Strings, std::vector<TFontTempl*>* Objects, bool AddDefault) const
{
    Strings.clear();
    if (Objects)
        Objects->clear();
    const auto add = [&](TFontTempl* T) {
        Strings << T->DisplName();
        if (Objects)
            Objects->push_back(T);
    };
    if (AddDefault)
        add(DefaultFontTempl);
    for (TFontTempl* t : FNames)
        add(t);
}

void TFontTemplates::FillStrings(QStringList& Strings, std::vector<TFontTempl*>* Objects, const TFontTempl* Exclude) const
{
    FillStrings(Strings, Objects, true);
    // Runs backwards so that a removal does not shift entries still to be visited, and removes at
    // the same index in both lists to keep them parallel. It stops before 0, where the default
    // stands.
    for (int i = int(Strings.size()) - 1; i > 0; --i)
        if (Objects && (*Objects)[size_t(i)] == Exclude) {
            Strings.removeAt(i);
            Objects->erase(Objects->begin() + i);
        }
    if (!Objects && Exclude)
        Strings.removeAll(Exclude->DisplName());
}

// Each shortcut entry carries its address as data, while the first one carries none. The choice is
// therefore remembered by shortcut and not by row.
void TFontTemplates::FillComboBox(QComboBox* ComboBox) const
{
    const QVariant remembered = ComboBox->currentData();
    ComboBox->clear();
    ComboBox->addItem(QStringLiteral("(ohne)"));
    for (int i = 0; i < CssShortcuts->Count(); ++i)
        ComboBox->addItem(CssShortcuts->Items(i)->KeyText(), QVariant::fromValue<quintptr>(quintptr(CssShortcuts->Items(i))));
    // No data means that the first entry was chosen or the box was empty; both lead back to row 0,
    // as does a shortcut that is no longer listed.
    const int found = remembered.isValid() ? ComboBox->findData(remembered) : -1;
    ComboBox->setCurrentIndex(found >= 0 ? found : 0);
}

void TFontTemplates::FillListView(QTreeWidget* ListView) const
{
    ListView->setUpdatesEnabled(false);
    ListView->clear();
    if (ListView->columnCount() < 2)
        ListView->setColumnCount(2);
    const auto add = [&](TFontTempl* T) {
        auto* item = new QTreeWidgetItem(ListView);
        item->setText(0, T->Name);
        // The row keeps the bare address of the template, so the list has to be filled again after
        // templates are deleted.
        item->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(quintptr(T)));
        item->setText(1, T->Shortcut ? T->Shortcut->KeyText() : QStringLiteral("(ohne)"));
    };
    add(DefaultFontTempl);
    for (TFontTempl* t : FNames)
        add(t);
    ListView->setUpdatesEnabled(true);
    // The shortcut column as wide as its widest text, its caption included, and 12 pixels.
    const QFontMetrics metrics(ListView->font());
    int width = metrics.horizontalAdvance(ListView->headerItem()->text(1));
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        width = std::max(width, metrics.horizontalAdvance(ListView->topLevelItem(i)->text(1)));
    ListView->setColumnWidth(1, width + 12);
    ListView->sortItems(0, Qt::AscendingOrder);
}

// ---------------------------------------------------------------- format templates

TFormatTempl::TFormatTempl(TFormatType FormatType)
    : FontInfo(std::make_unique<TFontInfo>(FormatType == ftPopup || FormatType == ftTooltip)),
      ParaStyle(std::make_unique<TParaStyle>()), FFormatType(FormatType)
{
    // Popups and tooltips start with a white background, a solid black border of 1 pixel and a
    // padding of 2 on each side. CreateBorder has to come first, as a new paragraph style has no
    // border.
    if (FormatType == ftPopup || FormatType == ftTooltip) {
        ParaStyle->BgColor = 0xFFFFFF;
        ParaStyle->CreateBorder();
        ParaStyle->Border->Width = MakeHtmlValue(hvtPixel, 1);
        ParaStyle->Border->Color = 0;
        ParaStyle->Border->Style = bsSolid;
        for (int side = bsLeft; side <= bsBottom; ++side)
            ParaStyle->SetPadding(TBoxSides(side), 2.0f);
    }
}

std::unique_ptr<TFormatTempl> TFormatTempl::CreateDefault(TFormatType FormatType)
{
    auto t = std::make_unique<TFormatTempl>(FormatType);
    t->Name = QStringLiteral("(Standard)");
    return t;
}

// The kind sets its defaults first and the style is read over them. Since GetFromStyle also resets
// what the style lacks, a popup made this way loses its preset border, padding and background
// unless the style names them.
TFormatTempl::TFormatTempl(const QString& Name_, const TMarkupStyle& Style, TFormatType FormatType)
    : TFormatTempl(FormatType)
{
    Name = Name_;
    ParaStyle->GetFromStyle(Style);
    FontInfo->GetFromStyle(Style);
}

// Copies the contents but not the identity: number 0 marks the copy as not yet numbered. Passing
// ftUnknown keeps the kind of the source.
TFormatTempl::TFormatTempl(const TFormatTempl& Source, TFormatType FormatType) : TFormatTempl(ftUnknown)
{
    Copy(Source);
    FIntID = 0;
    if (FormatType != ftUnknown)
        FFormatType = FormatType;
}

// Font and paragraph parts are cloned, so the two templates share no parts afterwards. The number
// is copied too, and the window use counts are not.
void TFormatTempl::Copy(const TFormatTempl& Source)
{
    FFormatType = Source.FFormatType;
    FIntID = Source.FIntID;
    Name = Source.Name;
    FontInfo = std::make_unique<TFontInfo>(*Source.FontInfo);
    ParaStyle = std::make_unique<TParaStyle>(*Source.ParaStyle);
}

// Falls back to the language of the project, so that the template keeps no pointer to a language
// that is being removed.
void TFormatTempl::DeleteLanguage(TLanguageInfo* LangInfo)
{
    if (ParaStyle->LanguageInfo == LangInfo)
        ParaStyle->LanguageInfo = ProjectLanguageEntry;
}

int TFormatTempl::GetWinHelpUse(const QString& WindowName) const
{
    for (const auto& use : FWinHelpUse)
        if (CompareNoCase(use.first, WindowName) == 0)
            return use.second;
    return 0;
}

// Window names are compared without regard to case, as in GetWinHelpUse, so "Main" and "main"
// share one count. A new name starts at 1.
void TFormatTempl::IncWinHelpUse(const QString& WindowName)
{
    for (auto& use : FWinHelpUse)
        if (CompareNoCase(use.first, WindowName) == 0) {
            ++use.second;
            return;
        }
    FWinHelpUse.emplace_back(WindowName, 1);
}

// The kind can be settled only once; later calls with another kind have no effect. The names are
// sorted again because the kind is the first sort key.
void TFormatTempl::UpdateFormatType(TFormatType FormatType)
{
    if (FFormatType != ftUnknown)
        return;
    FFormatType = FormatType;
    CssFormatTemplates->SortNames();
}

TFormatTemplates::~TFormatTemplates() = default;

// Sorts by kind first and by display name within a kind, so a list of one kind comes out
// alphabetical and a list of all kinds is grouped. FNames only borrows the templates from FIntIDs.
void TFormatTemplates::SortNames()
{
    FNames.clear();
    for (const auto& t : FIntIDs)
        FNames.push_back(t.get());
    std::stable_sort(FNames.begin(), FNames.end(), [](const TFormatTempl* A, const TFormatTempl* B) {
        if (A->FormatType() != B->FormatType())
            return A->FormatType() < B->FormatType();
        return CompareNoCase(A->DisplName(), B->DisplName()) < 0;
    });
}

int TFormatTemplates::NextID(bool Global) const
{
    return NextNumber(FIntIDs, Global);
}

// Ownership passes to the collection only when the result is true. A template that keeps its
// number can be refused if that number is taken.
bool TFormatTemplates::AddFormatTempl(TFormatTempl* FormatTempl, bool Global, bool NewID)
{
    if (NewID || FormatTempl->IntID() == 0)
        FormatTempl->SetIntID(NextID(Global));
    return AddIfNew(FormatTempl);
}

bool TFormatTemplates::AddIfNew(TFormatTempl* FormatTempl)
{
    // GetFormatTempl answers an unknown number with the default template, so any other answer
    // means that the number is in use. On refusal the caller still owns the template.
    if (GetFormatTempl(FormatTempl->IntID()) != DefaultFormatTempl)
        return false;
    FIntIDs.emplace_back(FormatTempl);
    SortByNumber(FIntIDs);
    SortNames();
    return true;
}

void TFormatTemplates::ChangeToGlobal(TFormatTempl* FormatTempl)
{
    FormatTempl->SetIntID(NextID(true));
    SortByNumber(FIntIDs);
    SortNames();
}

// Gives the next positive number, which also removes the '@' from the display name. With -1 and 2
// present, making -1 local turns it into 3.
void TFormatTemplates::ChangeToLocal(TFormatTempl* FormatTempl)
{
    FormatTempl->SetIntID(NextID(false));
    SortByNumber(FIntIDs);
    SortNames();
}

void TFormatTemplates::Clear()
{
    FNames.clear();
    FIntIDs.clear();
}

// The copy belongs to the collection; the caller only receives a pointer to it. It stays global or
// local like its source, judged by the sign of the number.
TFormatTempl* TFormatTemplates::CloneAndAdd(const TFormatTempl* Source, TFormatType FormatType)
{
    auto* copy = new TFormatTempl(*Source, ftUnknown);
    if (FormatType != ftUnknown)
        copy->FFormatType = FormatType;
    // The result can be ignored, since a newly drawn number is never in use and the template is
    // accepted.
    AddFormatTempl(copy, Source->IntID() < 0, true);
    return copy;
}

void TFormatTemplates::DeleteLanguage(TLanguageInfo* LangInfo)
{
    for (const auto& t : FIntIDs)
        t->DeleteLanguage(LangInfo);
}

// Frees the template, rebuilds the name list so that it holds no freed pointer, and clears the
// caller's pointer.
void TFormatTemplates::DelFormatTempl(TFormatTempl*& FormatTempl)
{
    FIntIDs.erase(std::remove_if(FIntIDs.begin(), FIntIDs.end(), [&](const auto& t) { return t.get() == FormatTempl; }),
                  FIntIDs.end());
    SortNames();
    FormatTempl = nullptr;
}

void TFormatTemplates::FillStrings(QStringList& Strings, std::vector<TFormatTempl*>* Objects, TFormatType FillType,
                                   bool AddDefault) const
{
    Strings.clear();
    if (Objects)
        Objects->clear();
    // The default comes first and appears under its plain name; it is not part of FNames and has
    // to be added separately. The two lists stay parallel, so an index in Strings also fits
    // Objects.
    if (AddDefault) {
        Strings << DefaultOfKind(FillType)->Name;
        if (Objects)
            Objects->push_back(DefaultOfKind(FillType));
    }
    for (TFormatTempl* t : FNames)
        if (FillType == ftUnknown || t->FormatType() == FillType) {
            Strings << t->DisplName();
            if (Objects)
                Objects->push_back(t);
        }
}

void TFormatTemplates::FillStrings(QStringList& Strings, std::vector<TFormatTempl*>* Objects, TFormatType FillType,
                                   const TFormatTempl* Exclude) const
{
    // Works on a list of its own, so the excluded template is found by its address even when the
    // caller passes no Objects. The default at index 0 is never removed.
    std::vector<TFormatTempl*> objects;
    FillStrings(Strings, &objects, FillType, true);
    for (int i = int(objects.size()) - 1; i > 0; --i)
        if (objects[size_t(i)] == Exclude) {
            Strings.removeAt(i);
            objects.erase(objects.begin() + i);
        }
    if (Objects)
        *Objects = objects;
}

TFormatTempl* TFormatTemplates::FindCssName(const QString& CssName, TFormatType FormatType) const
{
    // An empty class name means the default of the requested kind; beyond that FormatType has no
    // influence, and the number alone decides.
    if (CssName.isEmpty())
        return DefaultOfKind(FormatType);
    if (CssName == u"*")
        return nullptr;
    const int number = NumberAfterNine(CssName, -1);
    for (const auto& t : FIntIDs)
        if (t->IntID() == number)
            return t.get();
    return nullptr;
}

// The result is owned by a default store, by the collection or by Created. Only in the last case
// is it new, and it then lives no longer than Created, because it is not added to the collection.
TFormatTempl* TFormatTemplates::FindOrCreate(const TFormatTempl* FormatTempl, TFormatType FormatType,
                                             std::unique_ptr<TFormatTempl>& Created)
{
    if (FormatTempl->IntID() == 0 && FormatType != ftUnknown && FormatType != ftTextteil)
        return DefaultOfKind(FormatType);
    // Searches among the local templates of the requested kind, even if the given template is
    // global.
    if (TFormatTempl* found = GetFormatTempl(FormatTempl->Name, false, FormatType))
        return found;
    Created = std::make_unique<TFormatTempl>(*FormatTempl, FormatType);
    return Created.get();
}

// Unlike the overload above, this one adds the new template to the collection under a local
// number, and the collection owns it.
TFormatTempl* TFormatTemplates::FindOrCreate(const QString& Name, TFormatType FormatType, const TMarkupStyle& Style)
{
    if (TFormatTempl* found = GetFormatTempl(Name, FormatType))
        return found;
    auto* created = new TFormatTempl(Name, Style, FormatType);
    AddFormatTempl(created, false, true);
    return created;
}

// Never returns null: 0 and unknown numbers give the general default, where the font collection
// returns null. AddIfNew depends on this.
TFormatTempl* TFormatTemplates::GetFormatTempl(int IntID) const
{
    if (IntID != 0)
        for (const auto& t : FIntIDs)
            if (t->IntID() == IntID)
                return t.get();
    return DefaultFormatTempl;
}

TFormatTempl* TFormatTemplates::GetFormatTempl(const QString& Name, TFormatType FormatType) const
{
    return Name.startsWith(u'@') ? GetFormatTempl(Name.mid(1), true, FormatType) : GetFormatTempl(Name, false, FormatType);
}

// Both the kind and the display name must match, so templates of different kinds may share a name.
// Null means not found; there is no fallback to a default.
TFormatTempl* TFormatTemplates::GetFormatTempl(const QString& Name, bool Global, TFormatType FormatType) const
{
    const QString key = Global ? u'@' + Name : Name;
    for (TFormatTempl* t : FNames)
        if (t->FormatType() == FormatType && CompareNoCase(t->DisplName(), key) == 0)
            return t;
    return nullptr;
}

QString TFormatTemplates::GetFormatName(const QString& CssName) const
{
    const TFormatTempl* t = FindCssName(CssName, ftUnknown);
    return t ? t->Name : QString();
}

TFormatTempl* TFormatTemplates::GetStdWinHelpFormat(const QString& WindowName, TFormatType) const
{
    // Every kind counts; the kind does not narrow the search.
    TFormatTempl* best = nullptr;
    int most = 0;
    // Only a strictly higher count replaces the best so far, so on a tie the first in name order
    // wins: counts of 3, 5 and 5 give the second. A template never used in the window cannot win,
    // and null means that none was.
    for (TFormatTempl* t : FNames)
        if (t->GetWinHelpUse(WindowName) > most) {
            most = t->GetWinHelpUse(WindowName);
            best = t;
        }
    return best;
}

TFormatTempl* TFormatTemplates::MostWinHelpUse(const QString& WindowName, TFormatType SearchType) const
{
    TFormatTempl* best = nullptr;
    int most = 0;
    // Goes through the templates in the order of their numbers, so on a tie the lowest number
    // wins, which puts global templates before local ones.
    for (const auto& t : FIntIDs)
        if (t->FormatType() == SearchType && t->GetWinHelpUse(WindowName) > most) {
            most = t->GetWinHelpUse(WindowName);
            best = t.get();
        }
    return best;
}

// The kind to search is that of OldFormat, and OldFormat itself does not count as a clash.
bool TFormatTemplates::NameExists(const QString& Name, bool Global, const TFormatTempl* OldFormat) const
{
    const TFormatTempl* found = GetFormatTempl(Name, Global, OldFormat ? OldFormat->FormatType() : ftUnknown);
    return found && found != OldFormat;
}

bool TFormatTemplates::PreFormText(const QString& ClassName, const QString& WhiteSpace) const
{
    // White-space given directly on the element outranks its class; the template is asked only
    // when there is none.
    if (!WhiteSpace.isEmpty())
        return WhiteSpace != u"normal";
    // Has to precede the lookup, which would answer an empty class name with the default template.
    if (ClassName.isEmpty())
        return false;
    const TFormatTempl* t = FindCssName(ClassName, ftUnknown);
    return t && t->ParaStyle->PreFormText();
}

} // namespace CssStuff
