/*
 * Keeps the marks of misspelled words and offers corrections for them in a menu. Each mark is a
 * record with its word, its language and a segment drawn in the document. The records are held in
 * two orders: FPosSort owns them by place and serves the walk from mark to mark, while FWordSort
 * only points to them, sorted by word for searching. Both lists must change together. The menu
 * works on the text range it is given, takes its variants from the global SpellLanguage and
 * reports the user's choice through callbacks.
 */
#include "viewer/htmledit/SpellHighlights.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/SpellLanguages.h"
#include "viewer/htmledit/Speller.h"

#include <QtGui/QAction>

#include <algorithm>

// Shared state: the language set here is stored with every new mark and used by the menu for
// variants and user words, so it must be set before either runs.
TLanguageInfo* SpellLanguage = nullptr;

namespace {

// Negative, zero or positive as A lies before, at or after B.
int SpellComparePointers(const TMarkupPointer& A, const TMarkupPointer& B)
{
    // Unpositioned pointers sort before positioned ones, and two unpositioned ones count as equal.
    // This keeps the order defined for marks whose text has vanished.
    if (!A.IsPositioned() || !B.IsPositioned())
        return int(A.IsPositioned()) - int(B.IsPositioned());
    return A.IsLeftOf(B) ? -1 : (A.IsEqualTo(B) ? 0 : 1);
}

int SpellComparePositions(const TSpellHighlight& A, const TSpellHighlight& B)
{
    const int start = SpellComparePointers(*A.shHighlight->Start, *B.shHighlight->Start);
    return start != 0 ? start : SpellComparePointers(*A.shHighlight->End, *B.shHighlight->End);
}

int SpellCompareWords(const TSpellHighlight& A, const TSpellHighlight& B)
{
    // Case is ignored, so "Haus" and "haus" lie together in the list; the position then tells
    // apart several marks of the same word.
    const int words = QString::compare(A.shWord, B.shWord, Qt::CaseInsensitive);
    return words != 0 ? words : SpellComparePositions(A, B);
}

QString SpellTextBetween(TMarkupDocument* Doc, const TMarkupPointer& Start, const TMarkupPointer& End)
{
    TMarkupRange range(Doc);
    if (!range.MoveToPointers(Start, End))
        return QString();
    return range.text();
}

} // namespace

// Describes a mark as a red wavy underline.
TMarkupRenderStyle SpellRenderStyle()
{
    TMarkupRenderStyle style;
    style.defaultTextSelection = QStringLiteral("false");
    style.textBackgroundColor = QStringLiteral("transparent");
    style.textColor = QStringLiteral("transparent");
    style.textDecoration = QStringLiteral("underline");
    style.textDecorationColor = QStringLiteral("red");
    style.textUnderlineStyle = QStringLiteral("wave");
    return style;
}

TSpellHighlights::TSpellHighlights() = default;

TSpellHighlights::~TSpellHighlights()
{
    // The pointers go before the records they point to, which FPosSort owns.
    FWordSort.clear();
    FPosSort.clear();
}

void TSpellHighlights::AddHighlight(TMarkupDocument* SelectionServices, const TMarkupPointer& MarkupStart,
                                    const TMarkupPointer& MarkupEnd, const QString& Word, bool Update)
{
    // With Update the marks from earlier passes are still there, and a word already marked at this
    // place must not get a second record.
    if (Update && FindHighlight(SelectionServices, MarkupStart, MarkupEnd, Word))
        return;
    TMarkupDocument* doc = FDocument2 ? FDocument2 : SelectionServices;
    if (!doc)
        return;
    auto record = std::make_unique<TSpellHighlight>();
    record->shWord = Word;
    record->shHighlight = doc->AddSegment(MarkupStart, MarkupEnd, SpellRenderStyle());
    record->shLangInfo = SpellLanguage;
    // A record without a segment must not reach the lists, since every comparison reads the
    // segment's Start and End.
    if (!record->shHighlight)
        return;
    const PSpellHighlight h = record.get();
    // Inserting at the upper bound keeps the list sorted without a new sort. The raw pointer h
    // stays valid when the record's ownership moves into the vector.
    const auto pos = std::upper_bound(FPosSort.begin(), FPosSort.end(), h, [](PSpellHighlight A, const auto& B) {
        return SpellComparePositions(*A, *B) < 0;
    });
    FPosSort.insert(pos, std::move(record));
    const auto word = std::upper_bound(FWordSort.begin(), FWordSort.end(), h, [](PSpellHighlight A, PSpellHighlight B) {
        return SpellCompareWords(*A, *B) < 0;
    });
    FWordSort.insert(word, h);
}

PSpellHighlight TSpellHighlights::FindHighlight(TMarkupDocument* SelectionServices, const TMarkupPointer& MarkupStart,
                                                const TMarkupPointer& MarkupEnd, const QString& Word) const
{
    TMarkupDocument* doc = FDocument2 ? FDocument2 : SelectionServices;
    if (!doc || FWordSort.empty())
        return nullptr;
    // The key's places, not shown.
    TSpellHighlight key;
    key.shWord = Word;
    key.shHighlight = std::make_shared<TMarkupSegment>();
    key.shHighlight->Start = doc->CreateMarkupPointer();
    key.shHighlight->End = doc->CreateMarkupPointer();
    key.shHighlight->Start->MoveToPointer(MarkupStart);
    key.shHighlight->End->MoveToPointer(MarkupEnd);
    // The binary search relies on the order AddHighlight keeps. It yields the first entry not
    // before the key, which may be a different word or place, hence the comparison for equality
    // afterwards.
    const auto found = std::lower_bound(FWordSort.begin(), FWordSort.end(), &key,
                                        [](PSpellHighlight A, PSpellHighlight B) { return SpellCompareWords(*A, *B) < 0; });
    PSpellHighlight result = nullptr;
    if (found != FWordSort.end() && SpellCompareWords(**found, key) == 0)
        result = *found;
    return result;
}

int TSpellHighlights::PosIndex(PSpellHighlight Highlight) const
{
    for (size_t i = 0; i < FPosSort.size(); ++i)
        if (FPosSort[i].get() == Highlight)
            return int(i);
    return -1;
}

// The segment is taken from the document while the record still exists. The pointer leaves
// FWordSort before the erase from FPosSort destroys the record; after that Highlight must not be
// used.
void TSpellHighlights::Remove(PSpellHighlight Highlight)
{
    if (FDocument2)
        FDocument2->RemoveSegment(Highlight->shHighlight);
    std::erase(FWordSort, Highlight);
    const int at = PosIndex(Highlight);
    if (at >= 0)
        FPosSort.erase(FPosSort.begin() + at);
}

void TSpellHighlights::DeleteHighlight(PSpellHighlight Highlight)
{
    // PosIndex compares addresses without reading the record, so a pointer that is not in the list
    // is ignored.
    if (Highlight && PosIndex(Highlight) >= 0)
        Remove(Highlight);
}

void TSpellHighlights::DeleteObsoletHighlights()
{
    // Backwards, because Remove erases from the list being walked and would otherwise shift the
    // next entry past the index.
    for (int i = int(FPosSort.size()) - 1; i >= 0; --i) {
        const PSpellHighlight h = FPosSort[size_t(i)].get();
        const TMarkupPointer& start = *h->shHighlight->Start;
        const TMarkupPointer& end = *h->shHighlight->End;
        // Deleted text leaves a mark unpositioned or empty, with its start at or behind its end.
        // Without FDocument2 nothing can be compared, and every mark goes.
        if (!FDocument2 || !start.IsPositioned() || !end.IsPositioned() || start.IsRightOfOrEqualTo(end)) {
            Remove(h);
            continue;
        }
        const QString text = SpellTextBetween(FDocument2, start, end);
        if (QString::compare(text, h->shWord, Qt::CaseInsensitive) != 0) {
            Remove(h);
            continue;
        }
        // The whole word around the mark must be the marked text.
        TMarkupPointer wordStart(FDocument2), wordEnd(FDocument2);
        // The two pointers start at the opposite ends of the mark and run outwards across the
        // word, so letters typed directly against it are noticed. If "Hau" is marked and an "s" is
        // added behind it, the mark still reads "Hau" but the word is now "Haus", and the mark
        // goes.
        wordStart.MoveToPointer(end);
        wordEnd.MoveToPointer(start);
        if (wordStart.CharLeft().isLetterOrNumber())
            wordStart.MoveUnit(MOVEUNIT_PREVWORDBEGIN);
        if (wordEnd.CharRight().isLetterOrNumber())
            wordEnd.MoveUnit(MOVEUNIT_NEXTWORDEND);
        if (SpellTextBetween(FDocument2, wordStart, wordEnd) != text)
            Remove(h);
    }
}

void TSpellHighlights::RemoveHighlights()
{
    // Emptied first, so no pointer outlives its record when FPosSort is cleared below.
    FWordSort.clear();
    if (FDocument2)
        for (const auto& h : FPosSort)
            FDocument2->RemoveSegment(h->shHighlight);
    FPosSort.clear();
}

void TSpellHighlights::RemoveHighlights(const QString& Word)
{
    const PSpellHighlight next = NextWalkHighlight(Word);
    // Backwards again, as each Remove takes the current entry out of FWordSort.
    for (int i = int(FWordSort.size()) - 1; i >= 0; --i)
        if (QString::compare(FWordSort[size_t(i)]->shWord, Word, Qt::CaseInsensitive) == 0)
            Remove(FWordSort[size_t(i)]);
    SetWalkHighlight(next);
}

bool TSpellHighlights::ChangeWord(const QString& OldWord, const QString& NewWord)
{
    if (FPosSort.empty() || !FDocument2)
        return false;
    // The walk goes on at a remembered record, since removals shift the indexes. With marks A, B,
    // A, C and the index at 2, changing A remembers C; the list shrinks to B, C, and the index
    // becomes 1.
    const PSpellHighlight next = NextWalkHighlight(OldWord);
    bool changed = false;
    for (int i = int(FPosSort.size()) - 1; i >= 0; --i) {
        const PSpellHighlight h = FPosSort[size_t(i)].get();
        // Case counts here, unlike in the removal by word: a replacement for "Haus" must not be
        // put in place of "haus".
        if (h->shWord != OldWord)
            continue;
        TMarkupRange range(FDocument2);
        if (range.MoveToPointers(*h->shHighlight->Start, *h->shHighlight->End)) {
            range.setText(NewWord);
            changed = true;
        }
        // The mark goes even if its range could not be set, as it no longer has a usable place.
        Remove(h);
    }
    SetWalkHighlight(next);
    return changed;
}

// Looks from the walk index onwards for the first mark of another word, which will still be there
// once the marks of Word are gone.
PSpellHighlight TSpellHighlights::NextWalkHighlight(const QString& Word) const
{
    if (FPosSort.empty() || FWalkIndex < 0)
        return nullptr;
    for (size_t i = size_t(FWalkIndex); i < FPosSort.size(); ++i)
        if (FPosSort[i]->shWord != Word)
            return FPosSort[i].get();
    return nullptr;
}

void TSpellHighlights::SetWalkHighlight(PSpellHighlight Highlight)
{
    // With no record left to go on with, -1 makes the next WalkThrough report the end.
    FWalkIndex = Highlight ? PosIndex(Highlight) : -1;
}

bool TSpellHighlights::WalkThrough(PSpellHighlight& Highlight)
{
    if (FWalkIndex >= 0 && FWalkIndex < int(FPosSort.size())) {
        Highlight = FPosSort[size_t(FWalkIndex)].get();
        // The index already points behind the mark handed out, so the caller may change or remove
        // that one and still go on with the next.
        ++FWalkIndex;
        return true;
    }
    // The end also rewinds: the call after a false starts again at the first mark.
    FWalkIndex = 0;
    return false;
}

void TSpellHighlights::Dump(QStringList& Strings) const
{
    Strings.clear();
    for (const PSpellHighlight h : FWordSort) {
        const TMarkupPointer& s = *h->shHighlight->Start;
        const TMarkupPointer& e = *h->shHighlight->End;
        Strings << QStringLiteral("%1: %2 (%3) %4 (%5)")
                       .arg(h->shWord)
                       .arg(s.Index())
                       .arg(int(s.IsPositioned()))
                       .arg(e.Index())
                       .arg(int(e.IsPositioned()));
    }
}

TSpellMenu::TSpellMenu(QWidget* Component) : QMenu(Component)
{
    // The separator divides the menu: variants are inserted above it for each word, while the two
    // fixed entries below it stay.
    FSepLine = addSeparator();
    FDontChange = addAction(QStringLiteral("&Nie ändern"));
    connect(FDontChange, &QAction::triggered, this, [this] { DontChangeClick(); });
    FAddWord = addAction(QStringLiteral("&Hinzufügen"));
    connect(FAddWord, &QAction::triggered, this, [this] { AddWordClick(); });
}

TSpellMenu::~TSpellMenu() = default;

void TSpellMenu::ClearVariants()
{
    // Deletes everything above the separator and stops there, so the fixed entries are never
    // touched.
    while (!actions().isEmpty() && actions().first() != FSepLine) {
        QAction* item = actions().first();
        removeAction(item);
        delete item;
    }
}

void TSpellMenu::Prepare(const PMarkupRange& SelWord)
{
    FSelWord = SelWord;
    const QString word = SelWord ? SelWord->text() : QString();
    if (SpellLanguage)
        SpellLanguage->GetVariants(word, FVariants);
    else
        FVariants.clear();
    ClearVariants();
    for (const QString& variant : FVariants) {
        // A single & in an action's text would become a shortcut mark, so it is doubled for
        // display. The data keeps the variant unchanged, and that is what goes into the document.
        auto* item = new QAction(QString(variant).replace(u'&', QStringLiteral("&&")), this);
        item->setData(variant);
        connect(item, &QAction::triggered, this, [this, item] { VariantClick(item); });
        insertAction(FSepLine, item);
    }
}

void TSpellMenu::ShowPopup(int X, int Y, const PMarkupRange& SelWord)
{
    Prepare(SelWord);
    popup(QPoint(X, Y));
}

void TSpellMenu::VariantClick(QAction* Item)
{
    if (!FSelWord)
        return;
    const PMarkupRange range = FSelWord;
    const QString text = Item->data().toString();
    // Range and text are captured by value, so the replacement does not depend on the menu entry
    // or on FSelWord. OnReplace receives it as a function and decides when it runs; without a
    // handler it runs at once.
    const auto replace = [range, text] { range->setText(text); };
    if (OnReplace)
        OnReplace(replace);
    else
        replace();
}

void TSpellMenu::DontChangeClick()
{
    if (!FSelWord)
        return;
    // The word is read from the range at the time of the click. It is on the ignore list before
    // the handler runs.
    const QString word = FSelWord->text();
    SpellIgnors.Add(word);
    if (OnDontChange)
        OnDontChange(FDontChange, word);
}

void TSpellMenu::AddWordClick()
{
    if (!FSelWord)
        return;
    const QString word = FSelWord->text();
    // Entered before OnAddWord is called, so the handler finds the word already handed to the
    // language.
    if (SpellLanguage)
        SpellLanguage->AddUserWord(word);
    if (OnAddWord)
        OnAddWord(FAddWord, word);
}
