// The marks of wrong words in a document, and the menu of suggestions for one of them.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QMenu>

#include <functional>
#include <memory>
#include <vector>

class TLanguageInfo;
class TMarkupDocument;
class TMarkupPointer;
class TMarkupRange;
class TStrings;
struct TMarkupRenderStyle;
struct TMarkupSegment;
using PMarkupRange = std::shared_ptr<TMarkupRange>;

struct TSpellHighlight
{
    QString shWord;
    std::shared_ptr<TMarkupSegment> shHighlight;
    TLanguageInfo* shLangInfo = nullptr;
};
using PSpellHighlight = TSpellHighlight*;

// The red wave under a wrong word; the text keeps its colours.
TMarkupRenderStyle SpellRenderStyle();

// Two sorted views of the same marks: by place (owning) and by word without regard to case.
class TSpellHighlights
{
public:
    TSpellHighlights();
    ~TSpellHighlights();

    TMarkupDocument* Document2() const { return FDocument2; }
    void SetDocument2(TMarkupDocument* Value) { FDocument2 = Value; }
    int WalkIndex() const { return FWalkIndex; }
    void SetWalkIndex(int Value) { FWalkIndex = Value; }
    int Count() const { return int(FPosSort.size()); }
    // In document order.
    PSpellHighlight Items(int Index) const { return FPosSort.at(size_t(Index)).get(); }

    // With Update nothing is added for a word already marked at the same place.
    void AddHighlight(TMarkupDocument* SelectionServices, const TMarkupPointer& MarkupStart,
                      const TMarkupPointer& MarkupEnd, const QString& Word, bool Update);
    PSpellHighlight FindHighlight(TMarkupDocument* SelectionServices, const TMarkupPointer& MarkupStart,
                                  const TMarkupPointer& MarkupEnd, const QString& Word) const;
    // Replaces every mark of exactly OldWord by NewWord in the document; true when any was.
    bool ChangeWord(const QString& OldWord, const QString& NewWord);
    void DeleteHighlight(PSpellHighlight Highlight);
    // Keeps only the marks that still cover exactly one whole word equal to their word.
    void DeleteObsoletHighlights();
    void RemoveHighlights();
    // Every mark of the word in any case.
    void RemoveHighlights(const QString& Word);
    // The next mark in document order; false after the last, and the walk starts again.
    bool WalkThrough(PSpellHighlight& Highlight);
    // "word: start (positioned) end (positioned)", in word order.
    void Dump(QStringList& Strings) const;

private:
    PSpellHighlight NextWalkHighlight(const QString& Word) const;
    void SetWalkHighlight(PSpellHighlight Highlight);
    // Takes the mark out of both lists, its segment out of the document.
    void Remove(PSpellHighlight Highlight);
    int PosIndex(PSpellHighlight Highlight) const;

    TMarkupDocument* FDocument2 = nullptr;
    std::vector<std::unique_ptr<TSpellHighlight>> FPosSort;
    std::vector<PSpellHighlight> FWordSort;
    int FWalkIndex = 0;
};

using TSpellMenuEvent = std::function<void(QObject* Sender, const QString& Word)>;

// The suggestions above a separator, "&Nie ändern" and "&Hinzufügen".
class TSpellMenu : public QMenu
{
public:
    explicit TSpellMenu(QWidget* Component = nullptr);
    ~TSpellMenu() override;

    // Fills the suggestions of SpellLanguage for the range's word and pops up at X, Y (screen).
    void ShowPopup(int X, int Y, const PMarkupRange& SelWord);
    // Fills without showing.
    void Prepare(const PMarkupRange& SelWord);
    const QStringList& Variants() const { return FVariants; }
    QAction* DontChangeItem() const { return FDontChange; }
    QAction* AddWordItem() const { return FAddWord; }

    TSpellMenuEvent OnAddWord;
    TSpellMenuEvent OnDontChange;
    // Runs the replacement by a suggestion; without it the range's text is set directly.
    std::function<void(const std::function<void()>& Replace)> OnReplace;

private:
    void ClearVariants();
    void VariantClick(QAction* Item);
    void DontChangeClick();
    void AddWordClick();

    QAction* FSepLine = nullptr;
    QAction* FDontChange = nullptr;
    QAction* FAddWord = nullptr;
    QStringList FVariants;
    PMarkupRange FSelWord;
};

// The language of the word at hand; not owned.
extern TLanguageInfo* SpellLanguage;
