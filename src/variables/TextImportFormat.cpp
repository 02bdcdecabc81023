#include "variables/TextImportFormat.h"

#include <QtCore/QSet>

#include <algorithm>

namespace {

int32_t CountOf(const QString& Line, QChar C)
{
    return int32_t(Line.count(C));
}

} // namespace

TTextFormat DetectTextFormat(const QStringList& Lines)
{
    TTextFormat result;
    if (Lines.size() > 2) {
        const qsizetype len = Lines.at(1).size();
        bool same = true;
        for (qsizetype i = 2; i < Lines.size() && same; ++i)
            same = Lines.at(i).size() == len;
        if (same) {
            result.Found = true;
            result.Fixed = true;
            return result;
        }
    }
    if (Lines.size() > 1) {
        for (const QChar c : {QChar(9), QChar(u';'), QChar(u','), QChar(u' ')}) {
            const int32_t n = CountOf(Lines.at(0), c);
            if (n > 0 && CountOf(Lines.at(1), c) == n) {
                result.Found = true;
                result.Separator = c;
                return result;
            }
        }
    }
    return result;
}

std::vector<int32_t> ProposeBreaks(const QStringList& Lines, bool NamesFirst, int32_t& ProfileLength)
{
    std::vector<int32_t> breaks;
    ProfileLength = 0;
    const qsizetype first = NamesFirst ? 1 : 0;
    if (Lines.size() <= first)
        return breaks;
    qsizetype longest = 0;
    for (qsizetype i = first; i < Lines.size(); ++i)
        longest = std::max(longest, Lines.at(i).size());
    // true = marked: some data line has another character than a blank there
    std::vector<bool> marked(size_t(longest), false);
    for (qsizetype i = first; i < Lines.size(); ++i) {
        const QString& line = Lines.at(i);
        for (qsizetype p = 0; p < line.size(); ++p)
            if (line.at(p) != u' ')
                marked[size_t(p)] = true;
    }
    ProfileLength = int32_t(std::min<qsizetype>(longest, INT32_MAX));
    for (qsizetype p = 1; p < longest; ++p)
        if (marked[size_t(p)] && !marked[size_t(p - 1)])
            breaks.push_back(int32_t(p));
    return breaks;
}

int32_t FieldStart(const std::vector<int32_t>& Breaks, int32_t I)
{
    if (I <= 0 || Breaks.empty())
        return 0;
    return Breaks.at(size_t(std::min<int32_t>(I, int32_t(Breaks.size())) - 1));
}

int32_t FieldWidth(const std::vector<int32_t>& Breaks, int32_t I)
{
    const auto n = int32_t(Breaks.size());
    if (I >= n)
        return 255;
    if (I <= 0)
        return Breaks.front();
    return Breaks.at(size_t(I)) - Breaks.at(size_t(I - 1));
}

bool SameSDFieldName(const QString& A, const QString& B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A.at(i).unicode();
        char16_t b = B.at(i).unicode();
        if (a >= 'A' && a <= 'Z')
            a = char16_t(a + 32);
        if (b >= 'A' && b <= 'Z')
            b = char16_t(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

int32_t CheckImportNames(QStringList& Names)
{
    for (qsizetype i = 0; i < Names.size(); ++i)
        if (Names.at(i).trimmed().isEmpty())
            Names[i] = QStringLiteral("Feld-%1").arg(i + 1);
    QSet<QString> seen;
    for (qsizetype i = 0; i < Names.size(); ++i) {
        QString key = Names.at(i);
        for (QChar& c : key)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        if (seen.contains(key))
            return int32_t(i);
        seen.insert(key);
    }
    return -1;
}
