// List templates: named CSS classes of ordered and unordered lists, the eight standard ones and
// the user's, their CSS text and rules, and their stream, export and import forms.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class TMarkupDocument;
class TMarkupElement;
class TMarkupStyleSheet;
class TReader;
class TWriter;
namespace CssStuff {
class TFontInfo;
class TParaStyle;
} // namespace CssStuff

enum THtmlListType {
    hltVarious,
    hltNone,
    hltDecimal,
    hltLowerRoman,
    hltUpperRoman,
    hltLowerAlpha,
    hltLowerLatin,
    hltUpperAlpha,
    hltUpperLatin,
    hltDisc,
    hltCircle,
    hltSquare
};
constexpr int HtmlListTypeCount = hltSquare + 1;
// The list-style-type keyword; empty for hltVarious.
extern const char* const ListStyleTypes[HtmlListTypeCount];

class THtmlListTempl
{
public:
    // With a name a standard template; without one a user template with its own font and
    // paragraph parts, named afterwards.
    THtmlListTempl(THtmlListType ListType, const QString& Name = QString(), const QString& CssName = QString());
    THtmlListTempl(TReader& Reader, int FileVersion);
    ~THtmlListTempl();
    THtmlListTempl(const THtmlListTempl&) = delete;
    THtmlListTempl& operator=(const THtmlListTempl&) = delete;

    // Reads a user template; a picture it names is copied into ImagesPath when it is a regular file.
    static std::unique_ptr<THtmlListTempl> ImportFrom(TReader& Reader, int FileVersion, const QString& ImagesPath);

    THtmlListType ListType() const { return FListType; }
    void SetListType(THtmlListType Value) { FListType = Value; }
    QString Name() const { return FName; }
    // A template without a class name gets one made from its new name.
    void SetName(const QString& Value);
    QString CssName() const { return FCssName; }
    int Start() const { return FStart; }
    void SetStart(int Value) { FStart = Value; }
    QString Grafik() const { return FGrafik; }
    void SetGrafik(const QString& Value) { FGrafik = Value; }
    int Einzug() const { return FEinzug; }
    void SetEinzug(int Value) { FEinzug = Value; }
    CssStuff::TFontInfo* FontInfo() const { return FFontInfo.get(); }
    CssStuff::TParaStyle* ParaStyle() const { return FParaStyle.get(); }

    void UpdateCssName();
    bool IsBulletList() const { return FListType >= hltDisc; }
    bool IsNumberedList() const { return FListType >= hltDecimal && FListType <= hltUpperLatin; }
    bool IsStandard() const { return !FFontInfo; }
    QString GetClassAttr() const;
    void UpdateStart(const std::shared_ptr<TMarkupElement>& OL) const;

    // UsedPictures, when given, collects the pictures named without an images folder.
    QString AsText(bool CssFile, bool Complete, const QString& ImagesPath, QStringList* UsedPictures) const;
    void AddStyleRule(TMarkupStyleSheet* StyleSheet, const QString& ImagesPath) const;
    void AddStyleRule(TMarkupDocument* Document, const QString& ImagesPath) const;
    void UpdateStyleSheet(TMarkupDocument* Document, const QString& ImagesPath) const;
    void WriteToCssFile(QStringList& CssFile, QStringList* UsedPictures) const;
    // Nothing for a standard template.
    void Write(TWriter& Writer) const;
    void ExportTo(TWriter& Writer, const QString& ImagesPath) const;

private:
    void ReadBody(TReader& Reader, int FileVersion);
    void WriteBody(TWriter& Writer, const QString& Picture) const;

    THtmlListType FListType = hltNone;
    QString FName;
    QString FCssName;
    int FStart = 1;
    QString FGrafik;
    int FEinzug = 0;
    std::unique_ptr<CssStuff::TFontInfo> FFontInfo;
    std::unique_ptr<CssStuff::TParaStyle> FParaStyle;
};

class THtmlListTemplates
{
public:
    THtmlListTemplates();
    ~THtmlListTemplates();
    THtmlListTemplates(const THtmlListTemplates&) = delete;
    THtmlListTemplates& operator=(const THtmlListTemplates&) = delete;

    int Count() const { return int(FNames.size()); }
    // In name order, without regard to case.
    THtmlListTempl* Items(int Index) const { return FNames.at(size_t(Index)).get(); }

    void AddListTempl(std::unique_ptr<THtmlListTempl> Templ);
    void DelListTempl(THtmlListTempl*& Templ);
    // Frees the user templates; the standard ones stay.
    void Clear();
    THtmlListTempl* FindCssName(const QString& CssName) const;
    // Without regard to case; a template of exactly that spelling first.
    THtmlListTempl* GetListTempl(const QString& Name) const;
    QString GetListName(const QString& CssName) const;
    bool NameExists(const QString& Name, const THtmlListTempl* OldTempl) const;
    // Standard templates of that kind as "(" + name + ")", then the user ones; the answer is the
    // index of the last standard entry, -1 when none was added.
    int FillStrings(QStringList& Strings, std::vector<THtmlListTempl*>* Objects, bool WithStandard, bool Bullets,
                    const THtmlListTempl* Exclude) const;
    void AddStyleRules(TMarkupDocument* Document, const QString& ImagesPath) const;
    void WriteToCssFile(QStringList& CssFile, QStringList* UsedPictures) const;
    QString GetCssText(QStringList* UsedPictures) const;
    // Templates read before a damaged part stay.
    void Read(TReader& Reader, int FileVersion);
    void Write(TWriter& Writer) const;
    void ImportFrom(TReader& Reader, int FileVersion, const QString& ImagesPath);
    // Writes the user templates the lists of Text use; Text comes back unchanged.
    QString ExportTo(TWriter& Writer, const QString& ImagesPath, const QString& Text) const;

private:
    std::vector<std::unique_ptr<THtmlListTempl>> FNames; // sorted by name without regard to case
};

// A class name made from Name that no template has yet.
QString UniqueListCssName(const QString& Name);

extern THtmlListTemplates* const ListTemplates;
extern THtmlListTempl* const DefaultNumberedList;
extern THtmlListTempl* const DefaultBulletList;
