// Filter, sort and selection of the serial-print records.

#include "variables/Seriendruck.h"

#include "variables/TextAusdruck.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Decides which records the data source shows and in what order. GetFilteredRecords prepares the
// conditions once, tests each row against them, sorts the surviving record numbers by precomputed
// keys and ends with SyncFiltered. The two setters run that pass again after a change.
// CompareCondition and SortCompare answer for a single value or pair through the same helpers.
// FFiltered holds record numbers, that is, row indices into FFieldValues.
const QChar LiteralMark = QChar(0x00DE);

bool IsBlankOrControl(QChar Ch)
{
    return Ch.unicode() <= 32;
}

QString TrimBlanksAndControls(const QString& S)
{
    qsizetype first = 0;
    qsizetype last = S.size();
    while (first < last && IsBlankOrControl(S.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(S.at(last - 1)))
        --last;
    // Text of blanks only ends with first == last and so becomes an empty string.
    return (first == 0 && last == S.size()) ? S : S.mid(first, last - first);
}

// A finite number in the user's number format.
bool ReadNumber(const QLocale& Locale, const QString& S, double& Value)
{
    if (S.isEmpty())
        return false;
    bool ok = false;
    const double v = Locale.toDouble(S, &ok);
    // "inf" and "nan" count as text; a NaN among the numbers would leave the sort without a
    // consistent order. On failure Value stays untouched.
    if (!ok || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}

// A collator may return any magnitude; callers get exactly -1, 0 or 1.
int32_t Sign(int Value)
{
    return Value < 0 ? -1 : (Value > 0 ? 1 : 0);
}

// One condition with what the rebuild prepares once: the comparison value as a number and in
// its case-folded form, and the collators of the user's locale.
class TPreparedCondition
{
public:
    TPreparedCondition(const QLocale& Locale, const QString& Part, SD_CompType Type, bool CaseIg,
                       const QString& CompValue)
        : FLocale(Locale), FPart(Part), FType(Type), FCaseIg(CaseIg), FCompValue(CompValue),
          FFolded(CaseIg ? Locale.toLower(CompValue) : CompValue),
          FIsNumber(ReadNumber(Locale, CompValue, FNumber)), FCollator(Locale)
    {
        FCollator.setCaseSensitivity(CaseIg ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }

    // The emptiness tests look at the trimmed value itself; all other types see it after the part
    // has been evaluated.
    bool Test(const QString& Value) const
    {
        QString v = TrimBlanksAndControls(Value);
        switch (FType) {
        case sdct_NU:
            return v.isEmpty();
        case sdct_NN:
            return !v.isEmpty();
        default:
            break;
        }
        if (!FPart.isEmpty())
            v = EvalTextExpressionSafe(LiteralMark + v + FPart);
        switch (FType) {
        case sdct_SW:
        case sdct_HP:
        case sdct_EW: {
            // An empty comparison value is settled here: every value starts with it, but none
            // contains it or ends with it, whereas Qt's contains and endsWith would say yes.
            if (FCompValue.isEmpty())
                return FType == sdct_SW;
            const QString s = FCaseIg ? FLocale.toLower(v) : v;
            if (FType == sdct_SW)
                return s.startsWith(FFolded);
            if (FType == sdct_HP)
                return s.contains(FFolded);
            return s.endsWith(FFolded);
        }
        default:
            break;
        }
        int32_t r;
        // The comparison value alone decides between numeric and text comparison. Against a
        // number, a value that is none counts as 0, so "abc" or an empty value is less than 5 and
        // equal to 0.
        if (FIsNumber) {
            double n = 0;
            if (!ReadNumber(FLocale, v, n))
                n = 0;
            r = n < FNumber ? -1 : (n > FNumber ? 1 : 0);
        } else {
            // Case is handled by the collator's setting, so the unfolded comparison value is used
            // here.
            r = Sign(FCollator.compare(v, FCompValue));
        }
        switch (FType) {
        case sdct_EQ:
            return r == 0;
        case sdct_NE:
            return r != 0;
        case sdct_LT:
            return r < 0;
        case sdct_GT:
            return r > 0;
        case sdct_LE:
            return r <= 0;
        case sdct_GE:
            return r >= 0;
        default:
            return false;
        }
    }

private:
    QLocale FLocale;
    QString FPart;
    SD_CompType FType;
    bool FCaseIg;
    QString FCompValue;
    // Serves the starts-with, contains and ends-with tests only; the value under test must be
    // folded by the same locale before it is compared.
    QString FFolded;
    // Must stay declared before FIsNumber: members are initialised in this order, and ReadNumber
    // stores the parsed value here while FIsNumber is being set. The other way round, the 0 would
    // overwrite it.
    double FNumber = 0;
    bool FIsNumber;
    QCollator FCollator;
};

// A record's sort key on one column: a number, or a text compared by the collator.
struct TSortKey
{
    bool IsNumber = false;
    double Number = 0;
    QString Text;
    // Optional because QCollatorSortKey has no default constructor, while the sort creates its key
    // vectors at full size first.
    std::optional<QCollatorSortKey> Key;
};

// With a collator the text becomes a sort key, which pays off when a record is compared many
// times. Without one the plain text is kept for a single comparison.
TSortKey MakeKey(const QLocale& Locale, const QCollator* Collator, const QString& Value)
{
    TSortKey key;
    key.IsNumber = ReadNumber(Locale, Value, key.Number);
    if (!key.IsNumber) {
        if (Collator)
            key.Key.emplace(Collator->sortKey(Value));
        else
            key.Text = Value;
    }
    return key;
}

// Numbers before texts; numbers exactly, texts by the collator.
int32_t CompareKeys(const TSortKey& A, const TSortKey& B, const QCollator& Collator)
{
    // An empty value is a text and so follows the numbers: 9, 10, "", "A". A descending sort turns
    // this round as well.
    if (A.IsNumber != B.IsNumber)
        return A.IsNumber ? -1 : 1;
    if (A.IsNumber)
        return A.Number < B.Number ? -1 : (A.Number > B.Number ? 1 : 0);
    // Both keys must come from MakeKey with the same choice of collator, as Text stays empty on a
    // side that has a Key.
    if (A.Key && B.Key)
        return Sign(A.Key->compare(*B.Key));
    return Sign(Collator.compare(A.Text, B.Text));
}

QCollator SortCollator(const QLocale& Locale)
{
    QCollator collator(Locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

void TSeriendruckInfo::SetUseFilter(bool Value)
{
    if (FUseFilter == Value)
        return;
    // The new value must be stored before the call, because the pass reads the member.
    FUseFilter = Value;
    GetFilteredRecords();
}

void TSeriendruckInfo::SetUseSelected(bool Value)
{
    if (FUseSelected == Value)
        return;
    FUseSelected = Value;
    GetFilteredRecords();
}

// Looks at all records, including those the filter leaves out.
bool TSeriendruckInfo::HasUnselected() const
{
    for (int32_t i = 0; i < FFieldValues->RowCount(); ++i) {
        if (!FFieldValues->Rows(i)->Selected())
            return true;
    }
    return false;
}

void TSeriendruckInfo::ApplyUnselected(TDynStringRow* Row)
{
    // The binary search needs FUnselected in ascending order, which Read establishes. A row that
    // is not listed keeps its state; nothing is selected here.
    if (Row && std::binary_search(FUnselected.begin(), FUnselected.end(), Row->HashID()))
        Row->SetSelected(false);
}

bool TSeriendruckInfo::CompareCondition(const QString& Value, const QString& Part, SD_CompType Type, bool CaseIg,
                                        const QString& CompValue) const
{
    // The preparation is repeated on each call, so loops over many records should prepare the
    // condition once, as GetFilteredRecords does.
    return TPreparedCondition(QLocale(), Part, Type, CaseIg, CompValue).Test(Value);
}

int32_t TSeriendruckInfo::SortCompare(int32_t Item1, int32_t Item2) const
{
    const QLocale locale;
    const QCollator collator = SortCollator(locale);
    const int32_t rows = FFieldValues->RowCount();
    auto value = [&](int32_t rec, int32_t col) {
        // Items are record numbers, not positions in FFiltered; one out of range compares like an
        // empty value.
        return rec >= 0 && rec < rows ? FFieldValues->Rows(rec)->Col(col) : QString();
    };
    auto compareOn = [&](int32_t col) {
        return CompareKeys(MakeKey(locale, nullptr, value(Item1, col)), MakeKey(locale, nullptr, value(Item2, col)),
                           collator);
    };
    if (FSortFldIdx1 < 0)
        return 0;
    int32_t r = compareOn(FSortFldIdx1);
    if (r != 0)
        return FSortType1 == sdst_Desc ? -r : r;
    if (FSortFldIdx2 >= 0) {
        r = compareOn(FSortFldIdx2);
        if (FSortType2 == sdst_Desc)
            r = -r;
    }
    return r;
}

void TSeriendruckInfo::GetFilteredRecords()
{
    FFiltered.clear();
    const int32_t rows = FFieldValues->RowCount();
    int32_t used = 0;
    // Only the leading run of used slots counts: field indices 2, -1, 5 give one condition.
    while (used < MaxConditions && FCompFldIdx[size_t(used)] >= 0)
        ++used;
    const QLocale locale;

    if (!FUseFilter || used == 0) {
        FFiltered.reserve(size_t(rows));
        for (int32_t i = 0; i < rows; ++i) {
            if (!FUseSelected || FFieldValues->Rows(i)->Selected())
                FFiltered.push_back(i);
        }
    } else {
        std::vector<TPreparedCondition> conditions;
        conditions.reserve(size_t(used));
        for (size_t k = 0; k < size_t(used); ++k)
            conditions.emplace_back(locale, FCompPart[k], FCompType[k], FCompCaseIg[k], FCompValue[k]);
        for (int32_t i = 0; i < rows; ++i) {
            const TDynStringRow* row = FFieldValues->Rows(i);
            if (FUseSelected && !row->Selected())
                continue;
            // A disjunction of AND-groups, left to right: a true group ends it, a false
            // condition skips the rest of its group.
            bool group = true;
            bool passed = false;
            for (size_t k = 0; k < size_t(used); ++k) {
                // For A AND B OR C with A false, B is skipped, the OR sets group back to true and
                // C decides. With A and B true, the OR ends the loop before C. The operator of the
                // first condition is never looked at.
                if (k > 0 && FCompOpp[k] == sdco_OR) {
                    if (group) {
                        passed = true;
                        break;
                    }
                    group = true;
                }
                if (group)
                    group = conditions[k].Test(row->Col(FCompFldIdx[k]));
            }
            // No OR follows the last group, so its result is still in group.
            if (passed || group)
                FFiltered.push_back(i);
        }
    }

    if (FSortFldIdx1 >= 0 && FFiltered.size() > 1) {
        const QCollator collator = SortCollator(locale);
        const bool second = FSortFldIdx2 >= 0;
        const size_t count = FFiltered.size();
        // Keys are stored by position in FFiltered, not by record number. The sort therefore moves
        // positions, and the keys stay where they are.
        std::vector<TSortKey> keys1(count);
        std::vector<TSortKey> keys2(second ? count : 0);
        for (size_t p = 0; p < count; ++p) {
            const TDynStringRow* row = FFieldValues->Rows(FFiltered[p]);
            keys1[p] = MakeKey(locale, &collator, row->Col(FSortFldIdx1));
            if (second)
                keys2[p] = MakeKey(locale, &collator, row->Col(FSortFldIdx2));
        }
        std::vector<size_t> order(count);
        for (size_t p = 0; p < count; ++p)
            order[p] = p;
        const bool desc1 = FSortType1 == sdst_Desc;
        const bool desc2 = FSortType2 == sdst_Desc;
        // Descending order swaps the test instead of reversing the result, so records with equal
        // keys keep their record order in both directions. Equal keys must yield false, as
        // std::stable_sort requires.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            int32_t r = CompareKeys(keys1[a], keys1[b], collator);
            if (r != 0)
                return desc1 ? r > 0 : r < 0;
            if (!second)
                return false;
            r = CompareKeys(keys2[a], keys2[b], collator);
            return desc2 ? r > 0 : r < 0;
        });
        // Turns positions back into record numbers: FFiltered 4, 7, 9 with order 2, 0, 1 becomes
        // 9, 4, 7.
        std::vector<int32_t> sorted(count);
        for (size_t p = 0; p < count; ++p)
            sorted[p] = FFiltered[order[p]];
        FFiltered.swap(sorted);
    }
    // Reached on every path, also with an empty result, and only once FFiltered has its final
    // order.
    SyncFiltered();
}
