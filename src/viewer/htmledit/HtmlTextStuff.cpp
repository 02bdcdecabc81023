/*
 * Searches and cuts HTML as a plain string, without building an element tree. FindTagInText does
 * the matching for the functions that remove elements, which call it repeatedly until it finds
 * nothing more. Entity decoding uses a sorted table built on first use and leaves unchanged what
 * it does not know. Positions passed in and out are 1-based, while the code inside works 0-based
 * and converts at its edges.
 */
#include "viewer/htmledit/HtmlTextStuff.h"

#include <algorithm>

namespace {

std::vector<std::pair<QString, int32_t>> BuildEntities()
{
    std::vector<std::pair<QString, int32_t>> list = {
        {QStringLiteral("nbsp"), 32}, {QStringLiteral("amp"), 38},  {QStringLiteral("lt"), 60},
        {QStringLiteral("gt"), 62},   {QStringLiteral("apos"), 39}, {QStringLiteral("quot"), 34},
        {QStringLiteral("copy"), 169}, {QStringLiteral("reg"), 174},
    };
    // The first name gets the code First and each further one the next: "Egrave" is 200, "Eacute"
    // 201. A name added or dropped in the middle shifts the codes behind it.
    struct TRun
    {
        const char* Names;
        int32_t First;
    };
    // Runs of consecutive codes; Latin-1 215 and 247 (times, divide) are not in the table.
    const TRun runs[] = {
        {"Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil", 192},
        {"Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml", 200},
        {"ETH Ntilde Ograve Oacute Ocirc Otilde Ouml", 208},
        {"Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig", 216},
        {"agrave aacute acirc atilde auml aring aelig ccedil", 224},
        {"egrave eacute ecirc euml igrave iacute icirc iuml", 232},
        {"eth ntilde ograve oacute ocirc otilde ouml", 240},
        {"oslash ugrave uacute ucirc uuml yacute thorn yuml", 248},
    };
    for (const TRun& run : runs) {
        int32_t code = run.First;
        for (const QString& name : QString::fromLatin1(run.Names).split(u' '))
            list.emplace_back(name, code++);
    }
    // DecodeEntity searches by bisection with the same comparison, so the list must stay sorted
    // this way, upper case before lower case.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return list;
}

bool IsTagEnd(QChar c)
{
    // Ensures that the whole tag name matched: a search for "b" must not stop at "<body>".
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'>';
}

// Delphi-style integer text: optional sign, decimal or hexadecimal with "$", "x" or "0x".
bool ParseEntityNumber(const QString& S, int64_t& Value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < S.size() && (S[i] == u'-' || S[i] == u'+'))
        negative = S[i++] == u'-';
    int base = 10;
    if (i < S.size() && (S[i] == u'$' || S[i] == u'x' || S[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < S.size() && S[i] == u'0' && (S[i + 1] == u'x' || S[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix without digits is no number.
    if (i >= S.size())
        return false;
    int64_t v = 0;
    for (; i < S.size(); ++i) {
        // isDigit also accepts digits of other scripts, hence the limit to codes below 128.
        const int d = S[i].isDigit() && S[i].unicode() < 128 ? S[i].unicode() - u'0'
                      : base == 16 && S[i].toLower() >= u'a' && S[i].toLower() <= u'f'
                          ? S[i].toLower().unicode() - u'a' + 10
                          : -1;
        if (d < 0)
            return false;
        v = v * base + d;
        // Checked after each digit, so v stays small enough that the next multiplication cannot
        // overflow.
        if (v > 0xFFFFFFFFLL)
            return false;
    }
    Value = negative ? -v : v;
    return true;
}

} // namespace

const std::vector<std::pair<QString, int32_t>>& HtmlEntities()
{
    static const std::vector<std::pair<QString, int32_t>> entities = BuildEntities();
    return entities;
}

bool FindTagInText(const QString& Text, const QString& TagName, const QString& Contained, bool OpeningOnly,
                   int32_t& Pos, int32_t& Len, int32_t& Start, QString& Element)
{
    const QString open = u'<' + TagName;
    const QString close = QStringLiteral("</") + TagName + u'>';
    // From here on positions are 0-based; a Pos below 1 starts at the beginning.
    qsizetype from = std::max<qsizetype>(Pos - 1, 0);
    for (;;) {
        const qsizetype at = Text.indexOf(open, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        const qsizetype after = at + open.size();
        if (after >= Text.size())
            return false;
        if (!IsTagEnd(Text[after])) {
            from = after;
            continue;
        }
        const qsizetype gt = Text.indexOf(u'>', after);
        if (gt < 0)
            return false;
        const qsizetype openEnd = gt + 1;
        if (!Contained.isEmpty() && !Text.mid(at, openEnd - at).contains(Contained, Qt::CaseSensitive)) {
            // Goes on behind the opening tag only, so elements nested in a rejected one are still
            // examined.
            from = openEnd;
            continue;
        }
        qsizetype end = -1;
        if (OpeningOnly) {
            end = openEnd;
        } else {
            // Counts open elements of the same tag. In "<div>a<div>b</div>c</div>" the inner
            // opening tag raises depth to 1, the first end tag lowers it to 0 and the second ends
            // the element.
            int depth = 0;
            for (qsizetype i = Text.indexOf(u'<', openEnd); i >= 0; i = Text.indexOf(u'<', i + 1)) {
                if (QStringView(Text).mid(i).startsWith(close, Qt::CaseInsensitive)) {
                    if (depth > 0) {
                        --depth;
                        continue;
                    }
                    end = i + close.size();
                    break;
                }
                const qsizetype nameEnd = i + open.size();
                if (nameEnd < Text.size() && QStringView(Text).mid(i).startsWith(open, Qt::CaseInsensitive)
                    && (Text[nameEnd] == u' ' || Text[nameEnd] == u'>'))
                    ++depth;
            }
            // Without a matching end tag the whole search fails; later elements are not tried and
            // the output parameters keep their values.
            if (end < 0)
                return false;
        }
        // For "x<b>y</b>" and tag "b" this gives Start 2, Len 8 and Pos 10.
        Start = int32_t(at + 1);
        Len = int32_t(end - at);
        Element = Text.mid(at, end - at);
        Pos = int32_t(end + 1);
        return true;
    }
}

void RemoveElements(QString& Text, const QString& TagName, bool OpeningOnly)
{
    int32_t pos = 1, len = 0, start = 0;
    QString element;
    for (;;) {
        // Starts over after each removal, because the text has shifted and its joined ends may
        // form a new match. Each round shortens the text, so the loop ends.
        pos = 1;
        if (!FindTagInText(Text, TagName, QString(), OpeningOnly, pos, len, start, element))
            return;
        Text.remove(start - 1, len);
    }
}

void RemoveDivElements(QString& Text, const QString& Contained)
{
    int32_t pos = 1, len = 0, start = 0;
    QString element;
    for (;;) {
        pos = 1;
        // Contained is looked for in the opening tag only; a match takes its nested divs along,
        // whatever their attributes.
        if (!FindTagInText(Text, QStringLiteral("div"), Contained, false, pos, len, start, element))
            return;
        Text.remove(start - 1, len);
    }
}

QString RemoveTagPair(const QString& Text, const QString& TagName, int32_t StartPos)
{
    QString result = Text;
    const qsizetype open = result.indexOf(u'<' + TagName, std::max(StartPos - 1, 0), Qt::CaseInsensitive);
    if (open >= 0) {
        const qsizetype gt = result.indexOf(u'>', open + 1 + TagName.size());
        if (gt >= 0)
            result.remove(open, gt - open + 1);
    }
    // Searches from the start of the already shortened text, not from StartPos, and also runs when
    // no opening tag was found.
    const qsizetype close = result.indexOf(QStringLiteral("</") + TagName, 0, Qt::CaseInsensitive);
    if (close >= 0) {
        const qsizetype gt = result.indexOf(u'>', close + 2 + TagName.size());
        if (gt >= 0)
            result.remove(close, gt - close + 1);
    }
    return result;
}

QString GetInnerHtml(const QString& ElementText)
{
    const qsizetype gt = ElementText.indexOf(u'>');
    if (gt < 0)
        return {};
    // Cuts between the first ">" and the last "<": "<p>a<b>c</b></p>" gives "a<b>c</b>". A lone
    // tag such as "<br>" gives an empty text.
    const qsizetype lt = ElementText.lastIndexOf(u'<');
    if (lt <= gt)
        return {};
    return ElementText.mid(gt + 1, lt - gt - 1);
}

QString DecodeEntity(const QString& Entity)
{
    const QString kept = u'&' + Entity + u';';
    if (Entity.startsWith(u'#')) {
        int64_t n = 0;
        if (!ParseEntityNumber(Entity.mid(1), n))
            n = 0;
        // Only codes 32 to 255 are decoded: "#228" and "#xE4" both give "ä", while "#8364" stays
        // "&#8364;". An unreadable number was set to 0 and is therefore kept too.
        return n >= 32 && n <= 255 ? QString(QChar(char16_t(n))) : kept;
    }
    const auto& table = HtmlEntities();
    const auto it = std::lower_bound(table.begin(), table.end(), Entity,
                                     [](const auto& e, const QString& key) { return e.first < key; });
    // lower_bound only gives the place where the name would stand, so equality must be checked.
    // Case counts: "Auml" and "auml" are different letters.
    if (it != table.end() && it->first == Entity)
        return QString(QChar(char16_t(it->second)));
    return kept;
}

QString DecodeEntities(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        if (Text[i] == u'&') {
            const qsizetype semi = Text.indexOf(u';', i + 1);
            if (semi >= 0) {
                // Decoded text is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
                result += DecodeEntity(Text.mid(i + 1, semi - i - 1));
                i = semi + 1;
                continue;
            }
        }
        // An "&" with no ";" behind it is copied like any other character.
        result += Text[i++];
    }
    return result;
}
