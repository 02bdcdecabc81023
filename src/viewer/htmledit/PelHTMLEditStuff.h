// The elements a formatting command works on: element lists, the selected paragraphs, and small
// operations on markup pointers and elements of the control's document.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TMarkupDocument;
class TMarkupElement;
namespace CssStuff {
class TParaStyle;
class TFormatTempl;
enum TTextAlign : uint8_t;
} // namespace CssStuff
class TMarkupPointer;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

class TElementList
{
public:
    virtual ~TElementList() = default;
    int Count() const { return int(FItems.size()); }
    void AddItem(const PMarkupElement& Element) { FItems.push_back(Element); }
    // Unless the same element is in the list already.
    void AddNewItem(const PMarkupElement& Element);
    PMarkupElement GetItem(int Index) const { return FItems.at(size_t(Index)); }
    void PutItem(int Index, const PMarkupElement& Element) { FItems.at(size_t(Index)) = Element; }
    void Delete(int Index) { FItems.erase(FItems.begin() + Index); }
    void Clear() { FItems.clear(); }

    // "*" when the items differ in class or nothing is known.
    QString SelectedClass() const { return FSelectedClass; }
    // Sets the class of every item, unless the value is "*" or the present one.
    void SetSelectedClass(const QString& Value);
    // Fills the list from the document's selection; tag names in upper case, compared exactly.
    void LoadSelectedElements(TMarkupDocument* Document, const QStringList& TagNames);

protected:
    std::vector<PMarkupElement> FItems;
    QString FSelectedClass = QStringLiteral("*");
};

class TParaElements : public TElementList
{
public:
    TParaElements();
    ~TParaElements() override;
    void LoadSelectedParas(TMarkupDocument* Document);
    // Loads the selected paragraphs and the style they have in common; false without one.
    bool UpdateStyles(TMarkupDocument* Document);
    const CssStuff::TParaStyle& ComputedStyles() const { return *FComputedStyles; }
    CssStuff::TTextAlign TextAlign() const;
    void SetTextAlign(CssStuff::TTextAlign Value);
    // The template's class on every item; none for "(Standard)".
    void ChangeClass(const CssStuff::TFormatTempl* FormatTempl);
    void SetStyes(const QString& ImagesPath, const CssStuff::TParaStyle& ParaStyle);
    // Keeps the items in the container kind of the first: a DIV or not; true when one went.
    bool FilterSections();

private:
    std::unique_ptr<CssStuff::TParaStyle> FComputedStyles;
    std::unique_ptr<CssStuff::TParaStyle> FParaStyle;
};

extern TParaElements* const SelectedParas;

bool PointersEqual(const TMarkupPointer& A, const TMarkupPointer& B);
bool PointerLeftOf(const TMarkupPointer& A, const TMarkupPointer& B);
bool PointerLeftOfOrEqual(const TMarkupPointer& A, const TMarkupPointer& B);
bool PointerRightOf(const TMarkupPointer& A, const TMarkupPointer& B);
bool PointerRightOfOrEqual(const TMarkupPointer& A, const TMarkupPointer& B);
// Right of or at Start and left of or at End.
bool PointerBetween(const TMarkupPointer& Pointer, const TMarkupPointer& Start, const TMarkupPointer& End);

// The same element of the document (identity).
bool SameElement(const PMarkupElement& A, const PMarkupElement& B);
// A new element of the tag id in place of the old one, with its attributes and content.
PMarkupElement ChangeElementTag(TMarkupDocument* MarkupServices, const PMarkupElement& Element, int TagID);
// A text beginning with "http://" whole, else the part after the last "/" or "\".
QString ImageFileName(const QString& Text);
QString AnchorFileName(const PMarkupElement& Anchor);
