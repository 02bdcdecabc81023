/*
 * Keeps the list templates of the HTML editor, each a marker type with start value, indent,
 * optional picture, font and paragraph style, and turns them into CSS. One global collection owns
 * the templates, sorted by name, and holds the built-in ones beside those read from a stream. A
 * template's CSS class ties it to the page: OL tags carry the class, and style rules and exports
 * find the template through it. Streams hold each template behind a true flag and end with a false
 * one, so reading and writing must stay in step. New class names are checked against the global
 * collection, which therefore has to exist first.
 */
#include "viewer/htmledit/HtmlListStuff.h"

#include "foundation/FileStuff.h"
#include "foundation/Filer.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/HtmlTextStuff.h"

#include <QtCore/QFileInfo>

#include <algorithm>

// Indexed by THtmlListType, so the order must follow that enumeration. The same ordinals are
// stored in streams, so moving an entry would also change the meaning of saved templates.
const char* const ListStyleTypes[HtmlListTypeCount] = {
    "",          "none",        "decimal",     "lower-roman", "upper-roman", "lower-alpha",
    "lower-latin", "upper-alpha", "upper-latin", "disc",        "circle",      "square"};

namespace {

// Ignores case, as the name lookups do. AddListTempl needs FNames to be in exactly this order for
// its binary search.
bool NameLess(const std::unique_ptr<THtmlListTempl>& A, const std::unique_ptr<THtmlListTempl>& B)
{
    return A->Name().compare(B->Name(), Qt::CaseInsensitive) < 0;
}

} // namespace

// ---------------------------------------------------------------- one template

THtmlListTempl::THtmlListTempl(THtmlListType ListType, const QString& Name, const QString& CssName)
    : FListType(ListType)
{
    // A name marks a built-in template: it gets no font or paragraph objects, so code that
    // dereferences those must leave such templates out. With an empty name CssName is ignored, and
    // SetName later supplies both names.
    if (!Name.isEmpty()) {
        FName = Name;
        FCssName = CssName;
        return;
    }
    FFontInfo = std::make_unique<CssStuff::TFontInfo>();
    FParaStyle = std::make_unique<CssStuff::TParaStyle>();
}

THtmlListTempl::THtmlListTempl(TReader& Reader, int FileVersion)
    : FFontInfo(std::make_unique<CssStuff::TFontInfo>())
    , FParaStyle(std::make_unique<CssStuff::TParaStyle>())
{
    ReadBody(Reader, FileVersion);
}

THtmlListTempl::~THtmlListTempl() = default;

// Reads the fields in the order WriteBody writes them; a field added to one must be added to the
// other at the same place. The flag before a template is not part of the body and has already been
// consumed by the collection's loop.
void THtmlListTempl::ReadBody(TReader& Reader, int FileVersion)
{
    FListType = THtmlListType(ReadOrdinal(&Reader, hltSquare));
    FName = Reader.ReadString();
    FCssName = Reader.ReadString();
    FStart = Reader.ReadInteger();
    FGrafik = Reader.ReadString();
    FEinzug = Reader.ReadInteger();
    FFontInfo->Read(Reader, FileVersion);
    FParaStyle->Read(Reader, FileVersion);
}

// The picture is a parameter because the two callers store it differently: Write passes the bare
// file name, ExportTo the name with its folder in front. Dereferences the font and paragraph
// objects, so it must not be called for a built-in template.
void THtmlListTempl::WriteBody(TWriter& Writer, const QString& Picture) const
{
    Writer.WriteInteger(int32_t(FListType));
    Writer.WriteString(FName);
    Writer.WriteString(FCssName);
    Writer.WriteInteger(int32_t(FStart));
    Writer.WriteString(Picture);
    Writer.WriteInteger(int32_t(FEinzug));
    FFontInfo->Write(Writer);
    FParaStyle->Write(Writer);
}

// An exported body names the picture with its folder. After the copy only the file name is kept,
// since AsText puts the folder in front again.
std::unique_ptr<THtmlListTempl> THtmlListTempl::ImportFrom(TReader& Reader, int FileVersion, const QString& ImagesPath)
{
    auto Templ = std::make_unique<THtmlListTempl>(Reader, FileVersion);
    if (Templ->FGrafik.isEmpty())
        return Templ;
    // Only a regular file is copied, under its own name; anything else leaves no picture.
    const QFileInfo Source(Templ->FGrafik);
    if (Source.isFile() && Source.isReadable())
        Templ->FGrafik = QFileInfo(ImportFileToFolder(Source.absoluteFilePath(), ImagesPath)).fileName();
    else
        Templ->FGrafik.clear();
    return Templ;
}

// The class is derived only when there is none yet. A later rename leaves it alone, so OL tags
// that already carry the class still find their template; UpdateCssName is the way to force a new
// one.
void THtmlListTempl::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    if (FCssName.isEmpty())
        FCssName = UniqueListCssName(Value);
}

void THtmlListTempl::UpdateCssName()
{
    FCssName = UniqueListCssName(FName);
}

QString THtmlListTempl::GetClassAttr() const
{
    // The trailing space lets another attribute follow directly.
    return QStringLiteral("class=\"") + FCssName + QStringLiteral("\" ");
}

void THtmlListTempl::UpdateStart(const std::shared_ptr<TMarkupElement>& OL) const
{
    if (OL)
        OL->setAttribute(QStringLiteral("start"), QString::number(FStart));
}

QString THtmlListTempl::AsText(bool CssFile, bool Complete, const QString& ImagesPath, QStringList* UsedPictures) const
{
    // There is no single style to describe for this type, so a lone space is returned rather than
    // any declaration.
    if (FListType == hltVarious)
        return QStringLiteral(" ");
    QString Text = QStringLiteral("list-style-type:") + QLatin1String(ListStyleTypes[FListType]) + QStringLiteral("; ");
    if (!FGrafik.isEmpty()) {
        // Given a folder, the picture is addressed by plain concatenation, so ImagesPath must end
        // with its separator. Without one the image: form is used, and only then is the picture
        // reported in UsedPictures, once per call and without a check for duplicates.
        if (!ImagesPath.isEmpty()) {
            Text += QStringLiteral("list-style-image:url(") + ImagesPath + FGrafik + QStringLiteral("); ");
        } else {
            Text += QStringLiteral("list-style-image:url(image:") + FGrafik + QStringLiteral("); ");
            if (UsedPictures)
                UsedPictures->append(FGrafik);
        }
    }
    // The test for a built-in template also guards the two pointers, which are null there.
    if (Complete && !IsStandard())
        Text += FFontInfo->AsText(CssFile) + FParaStyle->AsText(ImagesPath, CssFile, CssStuff::CssUnsetColor);
    // The marker needs room in addition to the template's own indent. With FEinzug 2 a numbered
    // list gets 2 + 8 = 10ex, a bullet list with a picture 2 + 4 = 6ex, and one without 2 + 3 =
    // 5ex.
    const int Indent = FEinzug + (IsNumberedList() ? 8 : !FGrafik.isEmpty() ? 4 : 3);
    return Text + QStringLiteral("margin-left:") + QString::number(Indent) + QStringLiteral("ex; ");
}

void THtmlListTempl::AddStyleRule(TMarkupStyleSheet* StyleSheet, const QString& ImagesPath) const
{
    if (StyleSheet)
        StyleSheet->addRule(QStringLiteral("ol.") + FCssName, AsText(false, true, ImagesPath, nullptr), -1);
}

void THtmlListTempl::AddStyleRule(TMarkupDocument* Document, const QString& ImagesPath) const
{
    // The rule goes into the document's last style sheet; a document without any is left
    // unchanged.
    if (Document && Document->StyleSheetCount() > 0)
        AddStyleRule(Document->StyleSheet(Document->StyleSheetCount() - 1), ImagesPath);
}

void THtmlListTempl::UpdateStyleSheet(TMarkupDocument* Document, const QString& ImagesPath) const
{
    TMarkupStyleSheet* Sheet = nullptr;
    int Rule = -1;
    // Both spellings of the selector are tried, as the rule may be listed with the tag in either
    // case. The second search runs only if the first fails; Sheet and Rule are used only after a
    // hit.
    if (CssStuff::FindStyleRule(Document, QStringLiteral("OL.") + FCssName, Sheet, Rule)
        || CssStuff::FindStyleRule(Document, QStringLiteral("ol.") + FCssName, Sheet, Rule)) {
        Sheet->Rule(Rule).style.SetCssText(AsText(false, true, ImagesPath, nullptr));
        Sheet->Write();
    }
}

void THtmlListTempl::WriteToCssFile(QStringList& CssFile, QStringList* UsedPictures) const
{
    // The selector has no tag here, unlike the rules put into a document, which apply to ol
    // elements only.
    CssFile << u'.' + FCssName + QStringLiteral(" {");
    CssFile << AsText(true, true, QString(), UsedPictures);
    CssFile << QStringLiteral("}") << QString();
}

// Built-in templates write nothing, not even the flag, because the constructor of the collection
// creates them anew.
void THtmlListTempl::Write(TWriter& Writer) const
{
    if (IsStandard())
        return;
    Writer.WriteBoolean(true);
    WriteBody(Writer, FGrafik);
}

void THtmlListTempl::ExportTo(TWriter& Writer, const QString& ImagesPath) const
{
    WriteBody(Writer, FGrafik.isEmpty() ? QString() : ImagesPath + FGrafik);
}

// ---------------------------------------------------------------- the collection

THtmlListTemplates::THtmlListTemplates()
{
    struct TStandard
    {
        THtmlListType Type;
        const char16_t* Name;
        const char16_t* CssName;
    };
    // The class names double as lookup keys: DefaultNumberedList and DefaultBulletList are found
    // through "decimal" and "disc".
    static const TStandard Standards[] = {
        {hltDecimal, u"1.,2.,3.,4. usw.", u"decimal"},      {hltDisc, u"gefüllter Kreis", u"disc"},
        {hltLowerRoman, u"i.,ii.,iii.,iv. usw.", u"lower-roman"}, {hltUpperRoman, u"I.,II.,III.,IV. usw.", u"upper-roman"},
        {hltLowerAlpha, u"a.,b.,c.,d. usw.", u"lower-alpha"}, {hltUpperAlpha, u"A.,B.,C.,D. usw.", u"upper-alpha"},
        {hltCircle, u"leerer Kreis", u"circle"},              {hltSquare, u"Rechteck", u"square"}};
    for (const TStandard& S : Standards)
        AddListTempl(std::make_unique<THtmlListTempl>(S.Type, QString::fromUtf16(S.Name), QString::fromUtf16(S.CssName)));
}

THtmlListTemplates::~THtmlListTemplates() = default;

void THtmlListTemplates::AddListTempl(std::unique_ptr<THtmlListTempl> Templ)
{
    if (!Templ)
        return;
    // A template whose name equals an existing one goes behind it, so the earlier one stays first
    // in the searches.
    const auto At = std::upper_bound(FNames.begin(), FNames.end(), Templ, NameLess);
    FNames.insert(At, std::move(Templ));
}

// Compares addresses, not names. Erasing destroys the template, so the caller's pointer is cleared
// as well, even when nothing was found.
void THtmlListTemplates::DelListTempl(THtmlListTempl*& Templ)
{
    const auto At = std::find_if(FNames.begin(), FNames.end(), [&](const auto& T) { return T.get() == Templ; });
    if (At != FNames.end())
        FNames.erase(At);
    Templ = nullptr;
}

void THtmlListTemplates::Clear()
{
    // The built-in templates stay, which keeps DefaultNumberedList and DefaultBulletList valid.
    std::erase_if(FNames, [](const auto& T) { return !T->IsStandard(); });
}

THtmlListTempl* THtmlListTemplates::FindCssName(const QString& CssName) const
{
    for (const auto& T : FNames)
        if (T->CssName().compare(CssName, Qt::CaseInsensitive) == 0)
            return T.get();
    return nullptr;
}

THtmlListTempl* THtmlListTemplates::GetListTempl(const QString& Name) const
{
    THtmlListTempl* Found = nullptr;
    for (const auto& T : FNames) {
        // An exact match wins at once; the first match that differs only in case is remembered and
        // returned only if the whole list holds no exact one.
        if (T->Name() == Name)
            return T.get();
        if (!Found && T->Name().compare(Name, Qt::CaseInsensitive) == 0)
            Found = T.get();
    }
    return Found;
}

QString THtmlListTemplates::GetListName(const QString& CssName) const
{
    const THtmlListTempl* T = FindCssName(CssName);
    return T ? T->Name() : QString();
}

// OldTempl is left out of the comparison, so a template being renamed does not clash with itself,
// for instance when only the case changes.
bool THtmlListTemplates::NameExists(const QString& Name, const THtmlListTempl* OldTempl) const
{
    return std::any_of(FNames.begin(), FNames.end(), [&](const auto& T) {
        return T.get() != OldTempl && T->Name().compare(Name, Qt::CaseInsensitive) == 0;
    });
}

// Strings and Objects are filled in parallel, so an index in one is valid in the other. Built-in
// entries come first, in parentheses, and the result is the index of the last of them: 2 for three
// such entries, -1 for none. Exclude affects only the other templates.
int THtmlListTemplates::FillStrings(QStringList& Strings, std::vector<THtmlListTempl*>* Objects, bool WithStandard,
                                    bool Bullets, const THtmlListTempl* Exclude) const
{
    Strings.clear();
    if (Objects)
        Objects->clear();
    int Last = -1;
    const auto Add = [&](const QString& Text, THtmlListTempl* T) {
        Strings.append(Text);
        if (Objects)
            Objects->push_back(T);
    };
    if (WithStandard)
        for (const auto& T : FNames)
            if (T->IsStandard() && T->IsBulletList() == Bullets) {
                Add(u'(' + T->Name() + u')', T.get());
                Last = int(Strings.size()) - 1;
            }
    for (const auto& T : FNames)
        if (!T->IsStandard() && T->IsBulletList() == Bullets && T.get() != Exclude)
            Add(T->Name(), T.get());
    return Last;
}

void THtmlListTemplates::AddStyleRules(TMarkupDocument* Document, const QString& ImagesPath) const
{
    TMarkupStyleSheet* Sheet = Document ? Document->createStyleSheet() : nullptr;
    if (!Sheet)
        return;
    for (const auto& T : FNames)
        T->AddStyleRule(Sheet, ImagesPath);
}

void THtmlListTemplates::WriteToCssFile(QStringList& CssFile, QStringList* UsedPictures) const
{
    for (const auto& T : FNames)
        T->WriteToCssFile(CssFile, UsedPictures);
}

QString THtmlListTemplates::GetCssText(QStringList* UsedPictures) const
{
    QStringList Lines;
    WriteToCssFile(Lines, UsedPictures);
    QString Text;
    for (const QString& Line : Lines)
        Text += Line + QStringLiteral("\r\n");
    return Text;
}

// Adds to what is already there; a caller that wants to replace the templates calls Clear first.
void THtmlListTemplates::Read(TReader& Reader, int FileVersion)
{
    while (Reader.ReadBoolean())
        AddListTempl(std::make_unique<THtmlListTempl>(Reader, FileVersion));
}

void THtmlListTemplates::Write(TWriter& Writer) const
{
    for (const auto& T : FNames)
        T->Write(Writer);
    Writer.WriteBoolean(false);
}

void THtmlListTemplates::ImportFrom(TReader& Reader, int FileVersion, const QString& ImagesPath)
{
    while (Reader.ReadBoolean()) {
        auto T = THtmlListTempl::ImportFrom(Reader, FileVersion, ImagesPath);
        // A class that is already present wins, and the imported template is dropped.
        if (!FindCssName(T->CssName()))
            AddListTempl(std::move(T));
    }
}

QString THtmlListTemplates::ExportTo(TWriter& Writer, const QString& ImagesPath, const QString& Text) const
{
    int32_t Pos = 1, Len = 0, Start = 0;
    QString Tag;
    // The search carries its position in Pos from one OL tag to the next. A template used by two
    // lists is written twice; ImportFrom keeps the first and drops the second, because by then the
    // class exists.
    while (FindTagInText(Text, QStringLiteral("OL"), QStringLiteral("class="), true, Pos, Len, Start, Tag)) {
        const THtmlListTempl* T = FindCssName(CssStuff::ClassValue(Tag, QStringLiteral("class=")));
        if (!T || T->IsStandard())
            continue;
        Writer.WriteBoolean(true);
        T->ExportTo(Writer, ImagesPath);
    }
    Writer.WriteBoolean(false);
    return Text;
}

QString UniqueListCssName(const QString& Name)
{
    const QString Base = CssStuff::MakeCssClassName(Name);
    QString Result = Base;
    // Tries the bare name, then appends 1, 2 and so on until the class is free: with "abc" and
    // "abc1" taken, the result is "abc2".
    for (int Counter = 1; ListTemplates->FindCssName(Result); ++Counter)
        Result = Base + QString::number(Counter);
    return Result;
}

// Initialised in order of definition, so the collection must stay above the two defaults that
// search it. It is never deleted, so pointers to its built-in templates hold until the program
// ends unless one is removed through DelListTempl.
THtmlListTemplates* const ListTemplates = new THtmlListTemplates;
THtmlListTempl* const DefaultNumberedList = ListTemplates->FindCssName(QStringLiteral("decimal"));
THtmlListTempl* const DefaultBulletList = ListTemplates->FindCssName(QStringLiteral("disc"));
