/*
 * Turns RTF bytes into paragraphs and runs, breaks these into positioned lines and draws them. The
 * parser reads tokens: control words change the last run, while text gathers in a pending string
 * until the run is closed. The layouter fills one line at a time, measuring with a TFont that
 * follows the run in progress. Drawing repeats the same font choices from the stored items, so it
 * needs the document, graphics and font scale used for the layout. DrawRTF sets the page to twips
 * first, because measuring depends on the page unit, and restores the graphics at the end.
 */
#include "graphics/RTFStuff.h"

#include "foundation/Basics.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/AnsiCodePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace RTFStuff {
namespace {

// Groups nested deeper are skipped whole.
constexpr int32_t MaxDepth = 64;
// Held in 64 bits because Read clamps before it narrows to 32 bits; the negated limit fits 32 bits
// too.
constexpr int64_t MaxParameter = std::numeric_limits<int32_t>::max();

// The order carries meaning. Word ends the pending text for values below wBullet, and it computes
// results from distances: wQl to wQj give the alignment, wTldot to wTleq the tab leader, wBullet
// to wEndash the symbol. A new word has to go in without disturbing these stretches.
enum TWord : uint8_t
{
    wNone = 0,
    wRtf = 1,
    wAnsi,
    wAnsicpg,
    wDeff,
    wDeflang,
    wFonttbl,
    wF,
    wFnil,
    wFcharset,
    wColortbl,
    wRed,
    wGreen,
    wBlue,
    wViewkind,
    wUc,
    wLine,
    wPar,
    wPard,
    wLang,
    wFs,
    wPlain,
    wCf,
    wB,
    wI,
    wUl,
    wUld,
    wUlnone,
    wSuper,
    wSub,
    wNosupersub,
    wStrike,
    wHighlight,
    wQl,
    wQr,
    wQc,
    wQj,
    wPntext,
    wProtect,
    wPnlvlblt,
    wPnlvlbody,
    wFi,
    wLi,
    wRi,
    wTab,
    wTx,
    wTqr,
    wTqc,
    wTqdec,
    wTb,
    wTldot,
    wTlhyph,
    wTlul,
    wTlth,
    wTleq,
    wBullet,
    wLquote,
    wRquote,
    wLdblquote,
    wRdblquote,
    wEmdash,
    wEndash,
    wU
};

struct TWordEntry
{
    const char* Name;
    TWord Word;
};

// Sorted by name for the binary search.
constexpr TWordEntry WordTable[] = {
    {"ansi", wAnsi},
    {"ansicpg", wAnsicpg},
    {"b", wB},
    {"blue", wBlue},
    {"bullet", wBullet},
    {"cf", wCf},
    {"colortbl", wColortbl},
    {"deff", wDeff},
    {"deflang", wDeflang},
    {"emdash", wEmdash},
    {"endash", wEndash},
    {"f", wF},
    {"fcharset", wFcharset},
    {"fi", wFi},
    {"fnil", wFnil},
    {"fonttbl", wFonttbl},
    {"fs", wFs},
    {"green", wGreen},
    {"highlight", wHighlight},
    {"i", wI},
    {"lang", wLang},
    {"ldblquote", wLdblquote},
    {"li", wLi},
    {"line", wLine},
    {"lquote", wLquote},
    {"nosupersub", wNosupersub},
    {"par", wPar},
    {"pard", wPard},
    {"plain", wPlain},
    {"pnlvlblt", wPnlvlblt},
    {"pnlvlbody", wPnlvlbody},
    {"pntext", wPntext},
    {"protect", wProtect},
    {"qc", wQc},
    {"qj", wQj},
    {"ql", wQl},
    {"qr", wQr},
    {"rdblquote", wRdblquote},
    {"red", wRed},
    {"ri", wRi},
    {"rquote", wRquote},
    {"rtf", wRtf},
    {"strike", wStrike},
    {"sub", wSub},
    {"super", wSuper},
    {"tab", wTab},
    {"tb", wTb},
    {"tldot", wTldot},
    {"tleq", wTleq},
    {"tlhyph", wTlhyph},
    {"tlth", wTlth},
    {"tlul", wTlul},
    {"tqc", wTqc},
    {"tqdec", wTqdec},
    {"tqr", wTqr},
    {"tx", wTx},
    {"u", wU},
    {"uc", wUc},
    {"ul", wUl},
    {"uld", wUld},
    {"ulnone", wUlnone},
    {"viewkind", wViewkind},
};

// The search yields the first entry not smaller than the name, so equality is tested afterwards:
// "bold" lands on "bullet" and gives wNone.
TWord LookUp(const QByteArray& name)
{
    const auto end = std::end(WordTable);
    const auto it =
        std::lower_bound(std::begin(WordTable), end, name, [](const TWordEntry& e, const QByteArray& n) {
            return std::strcmp(e.Name, n.constData()) < 0;
        });
    return it != end && name == it->Name ? it->Word : wNone;
}

// Built at the first call by converting each of the 256 byte values by itself; Parse then maps a
// text byte by plain indexing.
const std::array<QChar, 256>& AnsiTable()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t;
        for (int c = 0; c < 256; ++c) {
            const char b = char(c);
            t[size_t(c)] = AnsiToUnicode(&b, 1).at(0);
        }
        return t;
    }();
    return table;
}

// What a group saves at its "{" and gets back at its "}": a run without its text. A field added
// here also has to go into FormatOf and SetFormat, or it is lost when a run is split.
struct TRunFormat
{
    int32_t Font = 0;
    float Size = 12;
    int32_t Color = 0;
    int32_t Highlight = 0;
    uint8_t Flags = 0;
};

TRunFormat FormatOf(const TRTFRun& r)
{
    return {r.Font, r.Size, r.Color, r.Highlight, r.Flags};
}

// Leaves the run's text alone, so it can restore a format on a run in place.
void SetFormat(TRTFRun& r, const TRunFormat& f)
{
    r.Font = f.Font;
    r.Size = f.Size;
    r.Color = f.Color;
    r.Highlight = f.Highlight;
    r.Flags = f.Flags;
}

// The empty run that follows r: text typed after a split keeps looking the same until a control
// word changes it.
TRTFRun RunWithFormat(const TRTFRun& r)
{
    TRTFRun n;
    SetFormat(n, FormatOf(r));
    return n;
}

// Takes an int because Peek returns -1 at the end of the input, which has to fail the test.
bool IsLower(int c)
{
    return c >= 'a' && c <= 'z';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

int HexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One token of the input.
struct TToken
{
    enum TKind
    {
        tkEnd,
        tkOpen,
        tkClose,
        tkChar, // Byte: a text byte (literal or escaped)
        tkWord, // Name with Parameter (HasParameter when digits followed)
        tkStar
    };
    TKind Kind = tkEnd;
    uint8_t Byte = 0;
    QByteArray Name;
    int32_t Parameter = 0;
    bool HasParameter = false;
};

class TParser
{
public:
    explicit TParser(const QByteArray& data) : FData(data) {}

    TRTFDocument Parse();

private:
    // A reference, not a copy: the bytes have to outlive the parser.
    const QByteArray& FData;
    qsizetype FPos = 0;
    TRTFDocument FDoc;
    // Text read but not yet stored in the last run. The last run's own text stays empty meanwhile,
    // so format words can change that run without touching earlier text.
    QString FPending;
    std::vector<TRunFormat> FGroups; // run format at each open "{"
    // Alignment and leader wait here for the \tx or \tb that completes the stop and sets both back
    // to 0.
    uint8_t FTabAlignment = 0;
    uint8_t FTabLeader = 0;

    // The next byte, skipping CR, LF and tab; -1 at the end.
    int Next()
    {
        while (FPos < FData.size()) {
            const uint8_t c = uint8_t(FData[FPos++]);
            if (c != '\r' && c != '\n' && c != '\t')
                return c;
        }
        return -1;
    }
    int Peek()
    {
        // Next may pass several skipped bytes before it finds one to return, so the position is
        // put back as a whole instead of by one.
        const qsizetype keep = FPos;
        const int c = Next();
        FPos = keep;
        return c;
    }
    TToken Read();
    void SkipGroup();
    TRTFParagraph& Para() { return FDoc.Paragraphs.back(); }
    TRTFRun& Run() { return Para().Runs.back(); }
    void EndPending();
    void Append(QChar c) { FPending += c; }
    void CloseGroup();
    void AddFont(const QString& Name);
    void ReadFontTable();
    void ReadColorTable();
    void ReadBullet();
    // The characters and control words of a group up to its end, to OnToken; a nested group is
    // skipped, a starred destination is skipped and ends the group.
    template <class F> void ReadPlainGroup(F OnToken);
    void Word(const TToken& t);
    void SkipFallback();
};

// Cuts one token from the input. A backslash that introduces nothing known is dropped by going
// round the loop again; the end of the input gives tkEnd, which is the token's initial kind.
TToken TParser::Read()
{
    TToken t;
    for (;;) {
        const int c = Next();
        if (c < 0)
            return t;
        if (c == '{' || c == '}') {
            t.Kind = c == '{' ? TToken::tkOpen : TToken::tkClose;
            return t;
        }
        if (c != '\\') {
            t.Kind = TToken::tkChar;
            t.Byte = uint8_t(c);
            return t;
        }
        const int d = Peek();
        // An escaped backslash or brace has to leave here as text, otherwise it would open or
        // close a group.
        if (d == '\\' || d == '{' || d == '}') {
            Next();
            t.Kind = TToken::tkChar;
            t.Byte = uint8_t(d);
            return t;
        }
        if (d == '*') {
            Next();
            t.Kind = TToken::tkStar;
            return t;
        }
        if (d == '\'') {
            Next();
            // Remembered behind the apostrophe, so a failed escape loses just the backslash and
            // apostrophe. A good one joins two hex digits: \'e4 gives 14 * 16 + 4 = 228.
            const qsizetype keep = FPos;
            const int h = HexValue(Next());
            const int l = HexValue(Next());
            if (h < 0 || l < 0) {
                FPos = keep; // not an escape: what follows is read as it stands
                continue;
            }
            t.Kind = TToken::tkChar;
            t.Byte = uint8_t(h * 16 + l);
            return t;
        }
        if (!IsLower(d))
            continue; // a lone backslash: the next character stands alone
        t.Kind = TToken::tkWord;
        while (IsLower(Peek()))
            t.Name += char(Next());
        // the optional parameter, saturated
        bool negative = false;
        if (Peek() == '-') {
            Next();
            negative = true;
        }
        int64_t value = 0;
        while (IsDigit(Peek())) {
            t.HasParameter = true;
            // Clamped after each digit, so the product stays far inside 64 bits however many
            // digits follow; 99999999999 ends as 2147483647.
            value = std::min<int64_t>(value * 10 + (Next() - '0'), MaxParameter);
        }
        if (t.HasParameter) {
            t.Parameter = int32_t(negative ? -value : value);
        } else {
            // no digits: -1 ("on") before a backslash or space, 0 before anything else
            const int e = Peek();
            // Word tests switches with p != 0, so "\b " turns bold on through -1 while "\b0" turns
            // it off. A minus sign without digits is already consumed and gives 0.
            t.Parameter = (e == '\\' || e == ' ') && !negative ? -1 : 0;
        }
        // One space at most: in "\b  x" the second space is text.
        if (Peek() == ' ')
            Next(); // the delimiting space belongs to the word
        return t;
    }
}

// Counts braces instead of recursing, so deep nesting costs no stack. The closing brace is
// consumed as well, so the caller will not see a tkClose for this group. Input that ends early
// simply ends the skip.
void TParser::SkipGroup()
{
    // the "{" is read; skips through its "}"
    int64_t depth = 1;
    while (depth > 0) {
        const int c = Next();
        if (c < 0)
            return;
        // The byte behind a backslash is passed over unseen, so that \{ and \} do not change the
        // depth.
        if (c == '\\')
            Next();
        else if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
    }
}

// Stores the gathered text in the last run and opens an empty run with the same format behind it.
// Has to run before a format changes, or the text already read would take on the new look. Without
// pending text nothing happens, so a series of format words does not leave a trail of empty runs.
void TParser::EndPending()
{
    if (FPending.isEmpty())
        return;
    Run().Text = FPending;
    FPending.clear();
    Para().Runs.push_back(RunWithFormat(Run()));
}

// The pending text still belongs to the closing group, so it is stored before the outer format
// comes back. Without an open group just the text is stored.
void TParser::CloseGroup()
{
    EndPending();
    if (!FGroups.empty()) {
        SetFormat(Run(), FGroups.back());
        FGroups.pop_back();
    }
}

// A font's number is its place in FDoc.Fonts, so an entry is added even when its family is not
// available; dropping it would shift the numbers behind it.
void TParser::AddFont(const QString& Name)
{
    TRTFFontEntry entry;
    entry.Name = Name.trimmed();
    auto family = std::make_shared<TGPFontFamily>(entry.Name);
    if (!family->IsAvailable())
        family = std::make_shared<TGPFontFamily>(QStringLiteral("Arial"));
    entry.Family = std::move(family);
    FDoc.Fonts.push_back(std::move(entry));
}

// Reads up to and including the table's own "}". The control words of an entry are ignored, its \f
// number too: the first entry is font 0, the next one font 1.
void TParser::ReadFontTable()
{
    // one group per font: control words, then the name up to ";"
    bool inEntry = false;
    bool inName = false;
    QString name;
    for (;;) {
        const TToken t = Read();
        switch (t.Kind) {
        case TToken::tkEnd:
            return;
        case TToken::tkOpen:
            // A group inside an entry is passed over, so that its text does not get into the font
            // name.
            if (inEntry) {
                SkipGroup();
            } else {
                inEntry = inName = true;
                name.clear();
            }
            break;
        // SkipGroup has consumed the "}" of the group the star stands in, so the case goes on as
        // if that brace had been read: it ends the entry, or the table when no entry is open.
        case TToken::tkStar:
            SkipGroup();
            [[fallthrough]];
        case TToken::tkClose:
            if (!inEntry)
                return;
            AddFont(name);
            inEntry = false;
            break;
        case TToken::tkChar:
            if (inName) {
                if (t.Byte == ';')
                    inName = false;
                else
                    name += QChar(char16_t(t.Byte));
            }
            break;
        case TToken::tkWord:
            break;
        }
    }
}

// Consumes the closing brace on each way out except the end of the input. After a star SkipGroup
// has already taken that brace, hence the return there.
template <class F> void TParser::ReadPlainGroup(F OnToken)
{
    for (;;) {
        const TToken t = Read();
        switch (t.Kind) {
        case TToken::tkEnd:
        case TToken::tkClose:
            return;
        case TToken::tkOpen:
            SkipGroup();
            break;
        case TToken::tkStar:
            SkipGroup();
            return;
        case TToken::tkChar:
        case TToken::tkWord:
            OnToken(t);
            break;
        }
    }
}

// A semicolon completes a colour and starts the next at black: "\red255\green0\blue0;" adds
// 0xFFFF0000. A semicolon without components adds opaque black, which keeps the numbers of the
// colours behind it.
void TParser::ReadColorTable()
{
    int32_t r = 0, g = 0, b = 0;
    ReadPlainGroup([&](const TToken& t) {
        if (t.Kind == TToken::tkChar) {
            if (t.Byte == ';') {
                FDoc.Colors.push_back(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
                r = g = b = 0;
            }
            return;
        }
        // The clamp keeps a component from spilling into its neighbour's bits, and turns the -1 of
        // a word without digits into 0.
        const int32_t v = std::clamp(t.Parameter, 0, 255);
        switch (LookUp(t.Name)) {
        case wRed:
            r = v;
            break;
        case wGreen:
            g = v;
            break;
        case wBlue:
            b = v;
            break;
        default:
            break;
        }
    });
}

// Collects the text and font number for the paragraph being read. The bytes become characters of
// the same number, without AnsiTable.
void TParser::ReadBullet()
{
    ReadPlainGroup([&](const TToken& t) {
        if (t.Kind == TToken::tkChar)
            Para().BulletText += QChar(char16_t(t.Byte));
        else if (LookUp(t.Name) == wF)
            Para().BulletFont = t.Parameter;
    });
}

// Skips the fallback of \u: one character or one \'hh escape.
void TParser::SkipFallback()
{
    const qsizetype keep = FPos;
    const int c = Next();
    // A brace is no fallback character; it is put back so that the groups stay balanced.
    if (c < 0 || c == '{' || c == '}') {
        FPos = keep;
        return;
    }
    if (c != '\\')
        return;
    if (Next() == '\'' && HexValue(Next()) >= 0 && HexValue(Next()) >= 0)
        return;
    FPos = keep;
}

// Applies one control word to the last run or paragraph. The words for tables and bullets read on
// through their group's "}", so they call CloseGroup themselves to undo the format pushed at its
// "{".
void TParser::Word(const TToken& t)
{
    const TWord w = LookUp(t.Name);
    if (w < wBullet)
        EndPending();
    // Fetched after EndPending, whose push_back may move the runs. For the same reason a case that
    // adds runs or paragraphs does not use these references afterwards.
    TRTFRun& run = Run();
    TRTFParagraph& para = Para();
    const int32_t p = t.Parameter;
    auto setFlag = [&run](uint8_t flag, bool on) { run.Flags = on ? run.Flags | flag : run.Flags & ~flag; };
    switch (w) {
    case wFonttbl:
        ReadFontTable();
        CloseGroup();
        break;
    case wColortbl:
        ReadColorTable();
        CloseGroup();
        break;
    case wPntext:
        ReadBullet();
        CloseGroup();
        break;
    case wF:
        run.Font = p;
        break;
    case wFs:
        // The parameter counts half points: \fs24 gives 12 points.
        run.Size = float(p) / 2;
        break;
    case wCf:
        run.Color = p;
        break;
    case wHighlight:
        run.Highlight = p;
        break;
    case wPlain:
        // Clears the flags and leaves font, size and colours as they are.
        run.Flags = 0;
        break;
    case wB:
        setFlag(rfBold, p != 0);
        break;
    case wI:
        setFlag(rfItalic, p != 0);
        break;
    case wStrike:
        setFlag(rfStrikeOut, p != 0);
        break;
    case wProtect:
        setFlag(rfProtected, p != 0);
        break;
    case wUl:
        setFlag(rfDotted, false);
        setFlag(rfUnderline, p != 0);
        break;
    case wUld:
        setFlag(rfUnderline, false);
        setFlag(rfDotted, true);
        break;
    case wUlnone:
        setFlag(rfUnderline | rfDotted, false);
        break;
    case wSuper:
        setFlag(rfSub, false);
        setFlag(rfSuper, true);
        break;
    case wSub:
        setFlag(rfSuper, false);
        setFlag(rfSub, true);
        break;
    case wNosupersub:
        setFlag(rfSuper | rfSub, false);
        break;
    case wLine:
    case wTab:
        // A line break or tab becomes a run of its own, since the layouter recognises them by
        // comparing a run's whole text.
        run.Text = w == wLine ? QStringLiteral("\n") : QStringLiteral("\t");
        para.Runs.push_back(RunWithFormat(run));
        break;
    case wPar: {
        // The new paragraph takes over alignment, indents and tabs but no bullet. It is completed
        // before it is added, because adding it may move the paragraph that para refers to.
        TRTFParagraph next;
        next.Alignment = para.Alignment;
        next.FirstIndent = para.FirstIndent;
        next.LeftIndent = para.LeftIndent;
        next.RightIndent = para.RightIndent;
        next.Tabs = para.Tabs;
        next.BarTabs = para.BarTabs;
        next.Runs.push_back(RunWithFormat(run));
        FDoc.Paragraphs.push_back(std::move(next));
        break;
    }
    case wPard:
        // The run's flags go too, not just the paragraph settings; font, size and colours stay.
        run.Flags = 0;
        para.Alignment = 0;
        para.FirstIndent = para.LeftIndent = para.RightIndent = 0;
        para.Tabs.clear();
        para.BarTabs.clear();
        break;
    case wQl:
    case wQr:
    case wQc:
    case wQj:
        // Gives 0 left, 1 right, 2 centred, 3 justified, as Finish expects. Tab stops count
        // differently: there 1 is centred and 2 is right.
        para.Alignment = uint8_t(w - wQl);
        break;
    case wFi:
        para.FirstIndent = p;
        break;
    case wLi:
        para.LeftIndent = p;
        break;
    case wRi:
        para.RightIndent = p;
        break;
    case wTqr:
        FTabAlignment = 2;
        break;
    case wTqc:
        FTabAlignment = 1;
        break;
    case wTqdec:
        FTabAlignment = 3;
        break;
    case wTldot:
    case wTlhyph:
    case wTlul:
    case wTlth:
    case wTleq:
        // Gives 1 to 5, the index into LeaderChars; 0 means no leader.
        FTabLeader = uint8_t(w - wTldot + 1);
        break;
    case wTx:
        // Stops keep the order of their words, and TabTarget looks through them in that order.
        para.Tabs.push_back({p, FTabAlignment, FTabLeader});
        FTabAlignment = FTabLeader = 0;
        break;
    case wTb:
        // Kept apart from Tabs, so that text does not stop at a bar.
        para.BarTabs.push_back({p, 4, FTabLeader});
        FTabAlignment = FTabLeader = 0;
        break;
    case wBullet:
    case wLquote:
    case wRquote:
    case wLdblquote:
    case wRdblquote:
    case wEmdash:
    case wEndash: {
        // the characters of the symbol words, in their order from wBullet
        static constexpr char16_t symbols[] = {0x2022, 0x2018, 0x2019, 0x201C, 0x201D, 0x2014, 0x2013};
        Append(QChar(symbols[w - wBullet]));
        break;
    }
    case wU:
        if (t.HasParameter)
            Append(QChar(char16_t(uint32_t(int64_t(p) & 0xFFFF))));
        SkipFallback();
        break;
    default:
        break; // read and ignored, or not known
    }
}

// Runs the token loop until the input ends or the outermost group closes. The first paragraph and
// run are made up front, because Para and Run take the last element and may not meet an empty
// list. Input without "{" returns just that empty paragraph.
TRTFDocument TParser::Parse()
{
    FDoc.Paragraphs.emplace_back();
    FDoc.Paragraphs.back().Runs.emplace_back();
    const qsizetype start = FData.indexOf('{');
    if (start < 0)
        return std::move(FDoc);
    FPos = start;
    const QChar* ansi = AnsiTable().data();
    for (;;) {
        const TToken t = Read();
        switch (t.Kind) {
        case TToken::tkEnd:
            EndPending();
            return std::move(FDoc);
        case TToken::tkOpen:
            // The skip also takes the matching "}", so FGroups and the braces still agree
            // afterwards.
            if (int32_t(FGroups.size()) >= MaxDepth) {
                SkipGroup();
                break;
            }
            FGroups.push_back(FormatOf(Run()));
            break;
        case TToken::tkClose:
            CloseGroup();
            break;
        case TToken::tkStar:
            // The star's whole group is dropped; as its "}" is consumed with it, the format saved
            // at its "{" is taken back here.
            EndPending();
            SkipGroup();
            CloseGroup();
            break;
        case TToken::tkChar:
            Append(ansi[t.Byte]);
            // A space ends the run, so "ab cd" becomes "ab " and "cd". Finish relies on this when
            // it justifies a line by moving whole items apart.
            if (t.Byte == ' ')
                EndPending();
            break;
        case TToken::tkWord:
            Word(t);
            break;
        }
        // Cannot be true before the outermost group was opened, because reading starts at a "{".
        if (FGroups.empty()) {
            // the document's group is closed: the rest is ignored
            EndPending();
            return std::move(FDoc);
        }
    }
}

} // namespace

TRTFDocument ParseRTF(const QByteArray& Data)
{
    return TParser(Data).Parse();
}

// ---------------------------------------------------------------- fonts

namespace {

// The reader's format: typographic, one line, cut by characters.
TGPStringFormat* ReaderFormat()
{
    // One object serves both measuring and drawing. Whoever changes its alignment has to set it
    // back, or later measuring and drawing would use the changed one.
    static TGPStringFormat format = [] {
        TGPStringFormat f(TGPStringFormat::GenericTypographic());
        f.SetFormatFlags(f.GetFormatFlags() | StringFormatFlagsNoWrap);
        f.SetTrimming(StringTrimmingCharacter);
        return f;
    }();
    return &format;
}

TGPSolidBrush* TextBrush()
{
    static TGPSolidBrush brush(GPColor::Black);
    return &brush;
}

TGPSolidBrush* HighlightBrush()
{
    static TGPSolidBrush brush(GPColor::White);
    return &brush;
}

// For a document without a font table.
const TGPFontFamily* FallbackFamily()
{
    return ArialFamily ? ArialFamily : TGPFontFamily::GenericSansSerif();
}

// Underline is missing on purpose of the result: DrawLines draws those lines itself, across
// neighbouring items.
int32_t StyleOf(uint8_t Flags)
{
    return (Flags & rfBold ? FontStyleBold : 0) | (Flags & rfItalic ? FontStyleItalic : 0) |
           (Flags & rfStrikeOut ? FontStyleStrikeout : 0);
}

// Superscript wins should both flags be set.
TSuperSubType SuperSubOf(uint8_t Flags)
{
    return Flags & rfSuper ? ssSuper : Flags & rfSub ? ssSub : ssNone;
}

} // namespace

TFont::TFont(TMyGraphics* Graphics, const TRTFDocument* Document, float FontScale)
    : FGraphics(Graphics), FDocument(Document), FFontScale(FontScale)
{}

TFont::~TFont() = default;

// Makes the font and its metrics current for the calls that follow. Equal arguments return at
// once, which spares creating and measuring a font for each word.
void TFont::ChangeFont(int32_t FontID, float FontSize, int32_t Style, TSuperSubType SuperSub)
{
    if (FGPFont && FontID == FFontID && FontSize == FFontSize && Style == FFontStyle && SuperSub == FSuperSub)
        return;
    FFontID = FontID;
    FFontSize = FontSize;
    FFontStyle = Style;
    FSuperSub = SuperSub;
    const auto& fonts = FDocument->Fonts;
    // A number outside the table falls back to the table's first font, and without a table to
    // FallbackFamily.
    if (FontID >= 0 && size_t(FontID) < fonts.size())
        FGPFamily = fonts[size_t(FontID)].Family.get();
    else
        FGPFamily = fonts.empty() ? FallbackFamily() : fonts.front().Family.get();
    // Bold and italic depend on what the family offers; strikeout is kept out of that question and
    // added again.
    const int32_t style = AvailableFontStyle(FGPFamily, Style & 3) | (Style & FontStyleStrikeout);
    // Raised and lowered text is set at 60 percent: 12 points become 7.2.
    const float size = SuperSub != ssNone ? FontSize * 0.6f : FontSize;
    FGPFont = std::make_unique<TGPFont>(FGPFamily, size * FFontScale, style, UnitPoint);
    FEMHeight = FGPFamily->GetEmHeight(style & 3);
    const float em = FEMHeight > 0 ? float(FEMHeight) : 1.0f;
    // Points times 20 are twips: 12 points with an ascent of 1854 in an em of 2048 give about 217.
    // FFontScale is left out because DrawRTF scales the page unit by the same factor.
    FAscent = size * float(FGPFamily->GetCellAscent(style & 3)) / em * 20;
    FDescent = size * float(FGPFamily->GetCellDescent(style & 3)) / em * 20;
    FLineHeight = FGPFont->GetHeight(FGraphics);
    FUnderline = FLineHeight / 14;
    // Undoes the 60 percent, so that small script does not make its line lower. The underline was
    // taken before, so it stays as thin as the small font.
    if (SuperSub != ssNone)
        FLineHeight /= 0.6f;
    FSpaceWidth =
        StringBoundsIn(FGraphics, QStringLiteral(" "), FGPFont.get(), TGPRectF{0, 0, 1440, 1440}).Width;
}

// ---------------------------------------------------------------- layout and drawing

namespace {

const QChar LeaderChars[] = {u' ', u'.', u'-', u'_', u'~', u'='};

// Keeps the pen at FX and FY, in twips from the top left corner of the box, and gathers items in
// FLine until Finish stores the line. The document is not const because Paragraph writes RightEdge
// into it.
class TLayouter
{
public:
    TLayouter(TMyGraphics* Graphics, TRTFDocument& Document, float Width, float FontScale)
        : FGraphics(Graphics), FDoc(Document), FWidth(Width), FFont(Graphics, &Document, FontScale)
    {}

    TRTFLayout Run();

private:
    TMyGraphics* FGraphics;
    TRTFDocument& FDoc;
    float FWidth;
    TFont FFont;
    TRTFLayout FResult;
    TRTFLine FLine;
    float FX = 0;
    float FY = 0;
    bool FFirstLine = true;

    void Paragraph(int32_t Index);
    void Finish(const TRTFParagraph& Para, int32_t Index, bool Last);
    // Width and number of code units of Text that fit into Room (0: nothing fits).
    float Measure(const QString& Text, float Room, int32_t* Fitted = nullptr);
    float TabTarget(const TRTFParagraph& Para, const QString* Next, uint8_t& Leader);
};

// Uses whatever font FFont holds, so ChangeFont has to come first. Callers that want the full
// width pass a room of 1e9.
float TLayouter::Measure(const QString& Text, float Room, int32_t* Fitted)
{
    if (Fitted)
        *Fitted = 0;
    if (Text.isEmpty() || !(Room > 0))
        return 0;
    TGPRectF box{};
    int32_t fitted = 0;
    FGraphics->MeasureString(Text, -1, FFont.GPFont(), TGPRectF{0, 0, Room, 0}, ReaderFormat(), &box,
                             &fitted);
    if (Fitted)
        *Fitted = fitted;
    return box.Width;
}

// Finds where the text behind a tab starts. On the first line of a hanging indent the left indent
// acts as a stop too: with the pen at 400 and the indent at 720, a single stop at 500 wins, but
// one at 1440 loses to 720. Elsewhere the first listed stop beyond the pen counts.
float TLayouter::TabTarget(const TRTFParagraph& Para, const QString* Next, uint8_t& Leader)
{
    const float x = FX;
    const float left = float(Para.LeftIndent);
    const TRTFTabStop* stop = nullptr;
    bool found = false;
    float target = 0;
    if (FFirstLine && Para.FirstIndent < 0) {
        if (Para.Tabs.empty()) {
            if (left > x) {
                target = left;
                found = true;
            }
        } else {
            for (const TRTFTabStop& s : Para.Tabs) {
                const float pos = float(s.Position);
                if (pos > x && (x >= left || pos < left)) {
                    stop = &s;
                    break;
                }
                if (x < left) {
                    target = left;
                    found = true;
                    break;
                }
            }
        }
    } else {
        for (const TRTFTabStop& s : Para.Tabs)
            if (float(s.Position) > x) {
                stop = &s;
                break;
            }
    }
    Leader = 0;
    if (stop) {
        target = float(stop->Position);
        found = true;
        Leader = stop->Leader;
        // The text behind the tab is pulled back from the stop: at 5000 with a width of 800 it
        // starts at 4600 when centred and at 4200 when right-aligned.
        if (Next && stop->Alignment != 0) {
            const float w = std::nearbyint(Measure(*Next, 1e9f));
            switch (stop->Alignment) {
            case 1:
                target -= w / 2;
                break;
            case 2:
                target -= w;
                break;
            case 3: {
                // The part before the decimal sign ends at the stop: with a point as thousand
                // separator, "1.234,56" is pulled back by the width of "1.234". Text that does not
                // start with such characters is right-aligned.
                const QString digits = QStringLiteral("+-") + FormatSettings.ThousandSeparator;
                int32_t k = 0;
                while (k < Next->size() && (Next->at(k).isDigit() || digits.contains(Next->at(k))))
                    ++k;
                target -= k == 0 ? w : std::nearbyint(Measure(Next->left(k), 1e9f));
                break;
            }
            default:
                break;
            }
        }
    }
    // Without a stop the tab goes to the next multiple of 720: from 1000 to 1440, and from exactly
    // 720 also to 1440.
    if (!found)
        target = float((int64_t(std::nearbyint(x)) / 720 + 1) * 720);
    return target;
}

// Aligns the gathered line, stores it and sets the pen for the next one. A line without items is
// not stored but still moves FY down by its height.
void TLayouter::Finish(const TRTFParagraph& Para, int32_t Index, bool Last)
{
    TRTFLine& line = FLine;
    const float height = line.Height;
    if (!line.Items.empty()) {
        // every line that holds a piece of a highlighted run
        for (const TRTFLineItem& it : line.Items)
            line.HasHighlight = line.HasHighlight || it.Highlight > 0;
        if (Para.Alignment == 3 && !Last && !line.HasTab) {
            const float c = Para.RightEdge - line.ContentEnd;
            int32_t withText = 0;
            for (const TRTFLineItem& it : line.Items)
                withText += it.Text.isEmpty() ? 0 : 1;
            // The free space is shared among the gaps between items with text: 300 left over and
            // four items give a step of 100 and shifts of 0, 100, 200 and 300. Two such items are
            // needed, or the division would be by zero.
            if (c > 0 && withText > 1) {
                const float step = c / float(withText - 1);
                int32_t before = 0;
                for (TRTFLineItem& it : line.Items) {
                    it.X += step * float(before);
                    if (!it.Text.isEmpty())
                        ++before;
                }
                line.ContentEnd = Para.RightEdge;
            }
        }
        if (Para.Alignment == 1)
            line.Offset = Para.RightEdge - line.ContentEnd;
        else if (Para.Alignment == 2)
            line.Offset = (Para.RightEdge - line.ContentEnd) / 2;
        line.Top = FY;
        line.Paragraph = Index;
        line.FirstOfParagraph = FFirstLine;
        FResult.Lines.push_back(std::move(line));
    }
    // Rounded, so that each line starts at a whole twip. The height was copied above because the
    // line itself may have been moved away.
    FY += std::nearbyint(height);
    FLine = TRTFLine{};
    FX = float(Para.LeftIndent);
    FFirstLine = false;
}

// Places the runs of one paragraph, opening new lines as the right edge is reached.
void TLayouter::Paragraph(int32_t Index)
{
    TRTFParagraph& para = FDoc.Paragraphs[size_t(Index)];
    para.RightEdge = FWidth - float(para.RightIndent);
    const float left = float(para.LeftIndent);
    const float right = para.RightEdge;
    FX = left + float(para.FirstIndent);
    FFirstLine = true;
    FLine = TRTFLine{};
    if (!para.BulletText.isEmpty()) {
        // DrawLines draws the bullet with these same font arguments; a change has to be made in
        // both places.
        FFont.ChangeFont(para.BulletFont, 8, 0, ssNone);
        const float w =
            StringBoundsIn(FGraphics, para.BulletText, FFont.GPFont(), TGPRectF{0, 0, 1440, 1440}).Width;
        // The text starts at the left indent unless the bullet reaches beyond it: from 360 with an
        // indent of 720, a bullet 100 wide leaves 720, while one 400 wide moves the text to 760
        // plus a space.
        FX = FX + w > left ? FX + w + FFont.SpaceWidth() : left;
    }
    bool wrapped = false; // the line before was finished at the right edge
    const auto& runs = para.Runs;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TRTFRun& run = runs[r];
        // Done for empty runs as well, because a paragraph without text takes its height from the
        // last font set.
        FFont.ChangeFont(run.Font, run.Size, StyleOf(run.Flags), SuperSubOf(run.Flags));
        if (run.Text.isEmpty())
            continue;
        TRTFLineItem item;
        item.Font = run.Font;
        item.Size = run.Size;
        item.Color = run.Color;
        item.Highlight = run.Highlight;
        item.Flags = run.Flags;
        item.SuperSub = SuperSubOf(run.Flags);
        item.Underline = run.Flags & rfUnderline ? 1 : run.Flags & rfDotted ? 2 : 0;
        // An underlined item is at least as thick as the underlined one before it, so the last of
        // a group carries the thickness that DrawLines uses for the whole stroke.
        auto thicknessAfter = [this](TRTFLineItem& it) {
            it.UnderlineThickness = 0;
            if (it.Underline == 0)
                return;
            it.UnderlineThickness = FFont.Underline();
            if (!FLine.Items.empty() && FLine.Items.back().Underline != 0)
                it.UnderlineThickness =
                    std::max(it.UnderlineThickness, FLine.Items.back().UnderlineThickness);
        };
        wrapped = false;
        if (run.Text == QLatin1String("\n")) {
            Finish(para, Index, false);
            continue;
        }
        if (run.Text == QLatin1String("\t")) {
            const TRTFRun* next = r + 1 < runs.size() ? &runs[r + 1] : nullptr;
            const bool useNext =
                next && next->Text != QLatin1String("\t") && next->Text != QLatin1String("\n");
            uint8_t leader = 0;
            const float target = TabTarget(para, useNext ? &next->Text : nullptr, leader);
            item.X = FX;
            // An aligned stop can lie behind the pen once the text's width is taken off; the tab
            // then has no width and the pen stays.
            item.Width = std::max(0.0f, target - FX);
            thicknessAfter(item);
            FLine.HasTab = true;
            if (target > FX) {
                if (leader > 0 && leader < 6) {
                    // A generous number of leader characters; the drawing box is as wide as the
                    // gap and cuts them to length.
                    item.Text = QString(255, LeaderChars[leader]);
                    item.Leader = true;
                }
                FX = target;
            }
            FLine.Items.push_back(std::move(item));
            continue;
        }
        QString text = run.Text;
        while (!text.isEmpty()) {
            TRTFLineItem piece = item;
            piece.X = FX;
            thicknessAfter(piece);
            FLine.Height = std::max(FLine.Height, FFont.LineHeight());
            // The largest ascent sets the baseline, so that different sizes in a line stand on it
            // together. It includes FY, unlike Height.
            FLine.Baseline = std::max(FLine.Baseline, FY + FFont.Ascent());
            int32_t fitted = 0;
            const float width = Measure(text, right - FX, &fitted);
            if (fitted >= text.size()) {
                piece.Text = text;
                piece.Width = width;
                FLine.ContentEnd = FX + width;
                // The measured width leaves out trailing spaces. ContentEnd therefore ignores
                // them, which keeps right-aligned text flush, while the pen moves past them for
                // the next run.
                int32_t spaces = 0;
                while (spaces < text.size() && text.at(text.size() - 1 - spaces) == QLatin1Char(' '))
                    ++spaces;
                FX += width + FFont.SpaceWidth() * float(spaces);
                FLine.Items.push_back(std::move(piece));
                if (FX >= right) {
                    Finish(para, Index, false);
                    wrapped = true;
                }
                break;
            }
            QString part = text.left(fitted);
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            QString rest;
            if (WrapBreakPos(part) > 0) {
                rest = text.mid(fitted);
            } else {
                // Without a place to break, the text is cut here just when a whole line could not
                // hold it either. With 1000 left on a line of 9000, a word 3000 wide moves down,
                // one 12000 wide is cut.
                int32_t whole = 0;
                Measure(text, right - left, &whole);
                if (whole < text.size())
                    rest = text.mid(fitted);
                else {
                    part.clear();
                    rest = text;
                }
            }
            if (part.isEmpty() && FLine.Items.empty()) {
                // a line takes at least one character
                const int32_t n = text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1;
                part = text.left(n);
                rest = text.mid(n);
            }
            // Blanks at the break are dropped, so the next line starts with visible text.
            while (!rest.isEmpty() && rest.front().isSpace())
                rest.remove(0, 1);
            if (!part.isEmpty()) {
                piece.Text = part;
                // Measured again because the part may have lost trailing blanks since the first
                // measuring.
                piece.Width = Measure(part, 1e9f);
                FLine.ContentEnd = FX + piece.Width;
                FLine.Items.push_back(std::move(piece));
            }
            Finish(para, Index, false);
            wrapped = true;
            text = rest;
        }
    }
    if (wrapped && FLine.Items.empty())
        return; // the last line ended at the right edge: no empty line after it
    // An empty paragraph still takes up a line of the current font.
    if (FLine.Height == 0)
        FLine.Height = FFont.LineHeight();
    Finish(para, Index, true);
}

bool HoldsText(const TRTFParagraph& Para)
{
    for (const TRTFRun& r : Para.Runs)
        if (!r.Text.isEmpty())
            return true;
    return false;
}

// An empty last paragraph is left out: \par opens a new one at once, so text ending in \par would
// otherwise gain a blank line. The result is moved out, so a layouter serves for one run.
TRTFLayout TLayouter::Run()
{
    const int32_t count = int32_t(FDoc.Paragraphs.size());
    for (int32_t i = 0; i < count; ++i)
        if (i + 1 < count || HoldsText(FDoc.Paragraphs[size_t(i)]))
            Paragraph(i);
    FResult.Height = FY;
    return std::move(FResult);
}

ARGB DocColorAt(const TRTFDocument& Doc, int32_t Index, ARGB Fallback)
{
    return Index >= 0 && size_t(Index) < Doc.Colors.size() ? Doc.Colors[size_t(Index)] : Fallback;
}

// Paints each line in three layers: highlight, text, then underlines. DY moves everything down for
// the vertical alignment.
void DrawLines(TMyGraphics* Graphics, const TRTFDocument& Doc, const TRTFLayout& Layout, float FontScale,
               float DY)
{
    TFont font(Graphics, &Doc, FontScale);
    TGPStringFormat* format = ReaderFormat();
    TGPSolidBrush* textBrush = TextBrush();
    TGPSolidBrush* highlightBrush = HighlightBrush();
    for (const TRTFLine& line : Layout.Lines) {
        const TRTFParagraph& para = Doc.Paragraphs[size_t(line.Paragraph)];
        const float d = line.Offset;
        const float top = line.Top + DY;
        const float baseline = line.Baseline + DY;
        const auto& items = line.Items;
        // The bullet stays at the first-line indent; the line's alignment offset is not applied to
        // it.
        if (line.FirstOfParagraph && !para.BulletText.isEmpty()) {
            font.ChangeFont(para.BulletFont, 8, 0, ssNone);
            textBrush->SetColor(GPColor::Black);
            Graphics->DrawString(
                para.BulletText, -1, font.GPFont(),
                TGPPointF{float(para.LeftIndent) + float(para.FirstIndent), baseline - font.Ascent()}, format,
                textBrush);
        }
        if (line.HasHighlight) {
            for (size_t i = 0; i < items.size();) {
                size_t j = i + 1;
                // Neighbours with the same highlight share one rectangle, which reaches to the
                // start of the next item. That fills the spaces and justified gaps between words.
                while (j < items.size() && items[j].Highlight == items[i].Highlight)
                    ++j;
                if (items[i].Highlight > 0) {
                    const float x1 =
                        d + (j < items.size() ? items[j].X : items[j - 1].X + items[j - 1].Width);
                    highlightBrush->SetColor(DocColorAt(Doc, items[i].Highlight, GPColor::White));
                    Graphics->FillRectangle(highlightBrush, d + items[i].X, top, x1 - d - items[i].X,
                                            line.Height);
                }
                i = j;
            }
        }
        for (const TRTFLineItem& it : items) {
            if (it.Text.isEmpty())
                continue;
            font.ChangeFont(it.Font, it.Size, StyleOf(it.Flags), it.SuperSub);
            textBrush->SetColor(DocColorAt(Doc, it.Color, GPColor::Black));
            // DrawString wants the top of the text, so the ascent is taken off the common
            // baseline. Superscript hangs from the line's top instead, and subscript sinks by its
            // descent.
            float y = baseline - font.Ascent();
            if (it.SuperSub == ssSuper)
                y = top;
            else if (it.SuperSub == ssSub)
                y = baseline - font.Ascent() + font.Descent();
            if (it.Leader) {
                // Leader characters are lined up from the tab's target backwards. The alignment is
                // set back right after, because the format is shared with the measuring.
                format->SetAlignment(StringAlignmentFar);
                Graphics->DrawString(it.Text, -1, font.GPFont(), TGPRectF{d + it.X, y, it.Width, 1440},
                                     format, textBrush);
                format->SetAlignment(StringAlignmentNear);
            } else {
                Graphics->DrawString(it.Text, -1, font.GPFont(), TGPPointF{d + it.X, y}, format, textBrush);
            }
        }
        for (size_t i = 0; i < items.size();) {
            size_t j = i + 1;
            // One stroke spans neighbours of equal kind and colour, gaps included. Subscript forms
            // groups of its own because its stroke lies lower.
            while (j < items.size() && items[j].Underline == items[i].Underline &&
                   items[j].Color == items[i].Color &&
                   (items[j].SuperSub == ssSub) == (items[i].SuperSub == ssSub))
                ++j;
            const TRTFLineItem& last = items[j - 1];
            if (items[i].Underline != 0) {
                font.ChangeFont(last.Font, last.Size, StyleOf(last.Flags), last.SuperSub);
                float thickness = last.UnderlineThickness;
                float y = baseline + 1.5f * thickness;
                if (last.SuperSub == ssSub)
                    y = baseline + font.Descent() + 1.5f * font.Underline();
                TGPPen pen(DocColorAt(Doc, last.Color, GPColor::Black), thickness);
                if (items[i].Underline == 2)
                    pen.SetDashStyle(DashStyleDot);
                Graphics->DrawLine(&pen, d + items[i].X, y, d + last.X + last.Width, y);
            }
            i = j;
        }
    }
}

} // namespace

TRTFLayout LayoutRTF(TMyGraphics* Graphics, TRTFDocument& Document, float Width, float FontScale)
{
    return TLayouter(Graphics, Document, Width, FontScale).Run();
}

} // namespace RTFStuff

// Draws the RTF into Rect, turned by Angle degrees about the middle. Data without a "{" draws
// nothing. There is no return between Save and Restore, so the caller gets its page settings and
// transform back.
void DrawRTF(TMyGraphics* Graphics, const QByteArray& Data, const TGPRectF& Rect, float Angle, int32_t VAlign)
{
    using namespace RTFStuff;
    if (!Graphics || Data.indexOf('{') < 0)
        return;
    const GraphicsState state = Graphics->Save();
    // With a page scale of 0.1 this is 1, and the scale of F * 0.05 points set below makes a unit
    // one twip.
    const float F = Graphics->GetPageScale() * 10;
    TGPMatrix matrix;
    Graphics->GetTransform(&matrix);
    float m[6] = {};
    matrix.GetElements(m);
    float toTwips = 1;
    switch (Graphics->GetPageUnit()) {
    case UnitMillimeter:
        // Fits units of a tenth of a millimetre, 254 to the inch: 100 of them are about 567 twips.
        toTwips = 1440.0f / 254.0f;
        break;
    case UnitInch:
        toTwips = 1440;
        break;
    case UnitDocument:
        toTwips = 1440.0f / 300.0f;
        break;
    case UnitPoint:
        toTwips = 20;
        break;
    default:
        toTwips = 1440.0f / Graphics->GetDpiX();
        break;
    }
    // the world's scale (zoom, device resolution) is kept; a turn by half a circle becomes the angle
    const bool turned = m[0] == -1 && m[3] == -1;
    const bool scaled = !turned && m[0] > 0 && m[3] > 0 && m[1] == 0 && m[2] == 0;
    const float sx = scaled ? m[0] : 1, sy = scaled ? m[3] : 1;
    // The origin has the old scale and shift worked in, so it has to be computed before the
    // transform is reset. Width and height stay unscaled, as ScaleTransform still applies to them.
    const float originX = (sx * Rect.X + m[4]) * toTwips;
    const float originY = (sy * Rect.Y + m[5]) * toTwips;
    const float W = Rect.Width * toTwips;
    const float H = Rect.Height * toTwips;
    Graphics->ResetTransform();
    Graphics->SetPageUnit(UnitPoint);
    Graphics->SetPageScale(F * 0.05f);
    Graphics->TranslateTransform(originX, originY);
    Graphics->ScaleTransform(sx, sy);
    if (turned)
        Angle += 180;
    if (Angle != 0)
        Graphics->RotateDeg(TGPPointF{W / 2, H / 2}, Angle);

    TRTFDocument doc = ParseRTF(Data);
    // Comes after the page unit and transform are set, since the layout measures through the same
    // graphics that then draws.
    const TRTFLayout layout = LayoutRTF(Graphics, doc, W, F);
    float dy = 0;
    // Text taller than the box starts at its top whatever VAlign says. With a box of 2000 and text
    // of 1400, the shift is 300 for 1 and 600 for 2.
    if (H > layout.Height) {
        if (VAlign == 1)
            dy = (H - layout.Height) / 2;
        else if (VAlign == 2)
            dy = H - layout.Height;
    }
    DrawLines(Graphics, doc, layout, F, dy);
    Graphics->Restore(state);
}
