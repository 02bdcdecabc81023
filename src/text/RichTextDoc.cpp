/*
 * Moves character and paragraph formats between a QTextDocument and the TCharFormat and
 * TParaFormat records, and writes and reads the document as RTF. Paragraph indents in twips and
 * packed tab words are kept as custom block properties; SetQtMargins derives Qt's pixel margins
 * and tabs from them, so the properties are the source and the margins only a result. A mask in
 * each record says which fields count: the getters clear bits where the selection is mixed, and
 * the setters change only the fields it names. The RTF reader and writer use the same conversions
 * as the getters and setters.
 */
#include "text/RichTextDoc.h"

#include "graphics/RTFStuff.h"
#include "platform/win/AnsiCodePage.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace RichTextDoc {
namespace {

// Red goes into the lowest byte: red 255, green 128, blue 0 becomes 0x0080FF. Alpha is dropped.
uint32_t BgrOf(const QColor& C)
{
    return uint32_t(C.red()) | uint32_t(C.green()) << 8 | uint32_t(C.blue()) << 16;
}

QColor ColorOfBgr(uint32_t V)
{
    return QColor(int(V & 0xFF), int(V >> 8 & 0xFF), int(V >> 16 & 0xFF));
}

// The format's first family wins; a format without one takes the document's default font.
QString FaceOf(const QTextCharFormat& F, const QTextDocument* Doc)
{
    const QStringList families = F.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return Doc ? Doc->defaultFont().family() : QString();
}

// The final 10 covers a default font sized in pixels, for which Qt reports a point size of -1.
double PointsOf(const QTextCharFormat& F, const QTextDocument* Doc)
{
    if (F.hasProperty(QTextFormat::FontPointSize) && F.fontPointSize() > 0)
        return F.fontPointSize();
    const QFont def = Doc ? Doc->defaultFont() : QFont();
    return def.pointSizeF() > 0 ? def.pointSizeF() : 10;
}

// A twip is 1/1440 inch and Pixels is the resolution per inch, so 720 twips at 96 give 48.
int32_t Px(int32_t Twips, int32_t Pixels)
{
    return int32_t(std::nearbyint(double(Twips) / 1440.0 * Pixels));
}

// The ranges of the fragments between Start and End, with their formats.
std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> Fragments(const QTextDocument* Doc, int Start, int End)
{
    // Ranges are clipped to the request: a fragment from 10 to 20 with Start 15 gives 15 to 20.
    // The formats are copies, so a caller may change the document while walking the result.
    // Paragraph breaks belong to no fragment, so a selection holding only a break gives an empty
    // list.
    std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> out;
    for (QTextBlock b = Doc->findBlock(Start); b.isValid() && b.position() < End; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int a = std::max(Start, f.position());
            const int e = std::min(End, f.position() + f.length());
            if (a < e)
                out.push_back({{a, e}, f.charFormat()});
        }
    return out;
}

std::vector<QTextBlock> BlocksOf(const QTextCursor& Cursor)
{
    std::vector<QTextBlock> out;
    const QTextDocument* doc = Cursor.document();
    // The block holding the selection end counts even when the end sits at its very start. Without
    // a selection both ends are the cursor position, which gives exactly one block.
    const QTextBlock last = doc->findBlock(Cursor.selectionEnd());
    for (QTextBlock b = doc->findBlock(Cursor.selectionStart()); b.isValid(); b = b.next()) {
        out.push_back(b);
        if (b == last)
            break;
    }
    return out;
}

// Reads the twip properties and not Qt's margins, so rounding to pixels never creeps into the
// record. A property that is not set reads as 0. The mask is full; GetParaFormat narrows it.
TParaFormat ParaOf(const QTextBlock& Block)
{
    const QTextBlockFormat f = Block.blockFormat();
    TParaFormat p;
    p.Mask = pmAll;
    p.StartIndent = f.intProperty(StartIndentProperty);
    p.Offset = f.intProperty(OffsetProperty);
    p.RightIndent = f.intProperty(RightIndentProperty);
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // Single bits are tested because the horizontal mask also lets AlignAbsolute through, which
    // SetParaFormat adds. Left, coded 1, is the fallback.
    p.Alignment = a & Qt::AlignJustify ? 4 : a & Qt::AlignHCenter ? 3 : a & (Qt::AlignRight | Qt::AlignTrailing) ? 2 : 1;
    const QVariantList words = f.property(TabWordsProperty).toList();
    p.TabCount = int16_t(std::min<qsizetype>(words.size(), MaxTabStops));
    for (int i = 0; i < p.TabCount; ++i)
        p.Tabs[size_t(i)] = words[i].toUInt();
    p.Numbering = uint16_t(f.intProperty(NumberingProperty));
    if (p.Numbering == 2) {
        p.NumberingStart = 1;
        p.NumberingStyle = 0x200;
    }
    return p;
}

// Offset is how far the later lines hang behind the first. With start 0 and offset 360 at 96
// pixels per inch, the left margin is 24 and the text indent -24, so the first line begins at 0
// and the rest at 24.
void SetQtMargins(QTextBlockFormat& F, int32_t Pixels)
{
    const int32_t start = F.intProperty(StartIndentProperty), offset = F.intProperty(OffsetProperty);
    F.setLeftMargin(Px(start + offset, Pixels));
    // a numbered paragraph's first line starts with its number in the hanging space
    F.setTextIndent(F.intProperty(NumberingProperty) != 0 ? 0 : Px(-offset, Pixels));
    F.setRightMargin(Px(F.intProperty(RightIndentProperty), Pixels));
    QList<QTextOption::Tab> tabs;
    for (const QVariant& v : F.property(TabWordsProperty).toList()) {
        // A tab word packs the position in twips into the low 24 bits, the kind into bits 24 to 27
        // and the leader into bits 28 to 31. 0x020002D0 is a right tab at 720 twips. The leader is
        // not passed on to Qt and lives only in the property.
        const uint32_t w = v.toUInt();
        const uint32_t justify = w >> 24 & 15;
        if (justify == 4)
            continue; // bar stops are not stops
        const QTextOption::TabType type = justify == 1   ? QTextOption::CenterTab
                                          : justify == 2 ? QTextOption::RightTab
                                          : justify == 3 ? QTextOption::DelimiterTab
                                                         : QTextOption::LeftTab;
        tabs.push_back(QTextOption::Tab(Px(int32_t(w & 0xFFFFFF), Pixels), type, QLatin1Char(',')));
    }
    F.setTabPositions(tabs);
}

// ---------------------------------------------------------------- writer

void AppendText(QByteArray& Out, const QString& Text)
{
    // Works on UTF-16 units, and the order of the tests matters: the escapes for backslash, braces
    // and tab come before the plain ASCII branch, and tab before the branch that drops control
    // characters.
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            Out += '\\';
            Out += char(u);
        } else if (u == '\t') {
            Out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            Out += "\\line ";
        } else if (u == QChar::ObjectReplacementCharacter || u < 0x20) {
            // Placeholders of embedded objects and other control characters have no text form here
            // and are dropped.
            continue;
        } else if (u < 0x80) {
            Out += char(u);
        } else if (!c.isSurrogate() && IsAnsiRepresentable(QString(c))) {
            // Two hex digits of the ANSI byte; é is written as \'e9 in code page 1252.
            Out += "\\'" + QByteArray::number(uint8_t(UnicodeToAnsi(QString(c)).at(0)), 16).rightJustified(2, '0');
        } else {
            Out += "\\u" + QByteArray::number(int16_t(u)) + '?';
        }
    }
}

class TWriter
{
public:
    explicit TWriter(const QTextDocument* Doc) : FDoc(Doc) {}
    QByteArray Run();

private:
    // Returns the number used with \f, adding the face on first use. Entries are never reordered
    // or removed, because numbers already written into the body refer to them.
    int FontIndex(const QString& Face)
    {
        const auto it = std::find(FFonts.begin(), FFonts.end(), Face);
        if (it != FFonts.end())
            return int(it - FFonts.begin());
        FFonts.push_back(Face);
        return int(FFonts.size()) - 1;
    }
    // Numbers start at 1, since index 0 is the empty first entry of the colour table and stands
    // for the automatic colour.
    int ColorIndex(uint32_t Bgr)
    {
        const auto it = std::find(FColors.begin(), FColors.end(), Bgr);
        if (it != FColors.end())
            return int(it - FColors.begin()) + 1;
        FColors.push_back(Bgr);
        return int(FColors.size());
    }
    QByteArray RunWords(const QTextCharFormat& F);
    QByteArray ParaWords(const QTextBlock& B, int& Number);

    const QTextDocument* FDoc;
    std::vector<QString> FFonts;
    std::vector<uint32_t> FColors;
};

QByteArray TWriter::RunWords(const QTextCharFormat& F)
{
    // Registers the run's face and colours as a side effect, which is why the tables can only be
    // written after the body. \plain resets the character state first, so an attribute that is off
    // needs no word.
    const TCharFormat c = CharFormatOf(F, FDoc);
    // Height is in twips and \fs counts half points, so 12 points are 240 and give \fs24.
    QByteArray w = "\\plain\\f" + QByteArray::number(FontIndex(c.FaceName)) + "\\fs" +
                   QByteArray::number(int(std::nearbyint(c.Height / 10.0)));
    w += "\\cf" + QByteArray::number(c.Effects & ceAutoColor ? 0 : ColorIndex(c.TextColor));
    w += "\\highlight" + QByteArray::number(c.Effects & ceAutoBackColor ? 0 : ColorIndex(c.BackColor));
    if (c.Effects & ceBold)
        w += "\\b";
    if (c.Effects & ceItalic)
        w += "\\i";
    if (c.Effects & ceUnderline)
        w += c.UnderlineType == 4 ? "\\uld" : "\\ul";
    if (c.Effects & ceStrikeOut)
        w += "\\strike";
    if (c.Effects & ceSuperScript)
        w += "\\super";
    if (c.Effects & ceSubScript)
        w += "\\sub";
    if (c.Effects & ceProtected)
        w += "\\protect";
    // The space ends the last control word; without it the text that follows could be read as part
    // of the word.
    return w + ' ';
}

QByteArray TWriter::ParaWords(const QTextBlock& B, int& Number)
{
    const TParaFormat p = ParaOf(B);
    QByteArray w = "\\pard";
    if (p.Numbering == 1) {
        const QByteArray sym = QByteArray::number(FontIndex(QStringLiteral("Symbol")));
        w += "{\\pntext\\f" + sym + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + sym + "\\pnindent0{\\pntxtb\\'b7}}";
    }
    // Counts on through consecutive numbered paragraphs and falls back to 0 at any other one, so
    // the next numbered paragraph starts again at 1. The caller keeps the value between calls.
    Number = p.Numbering == 2 ? Number + 1 : 0;
    if (p.Numbering == 2)
        w += "{\\pntext\\f0 " + QByteArray::number(Number) + ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
    static const char* const align[] = {"", "", "\\qr", "\\qc", "\\qj"};
    w += align[std::clamp<int>(p.Alignment, 1, 4)];
    // RTF measures the first line from the left indent, while the record measures the later lines
    // from the first. Start 0 with offset 360 becomes \fi-360\li360; ReadRTF reverses this.
    if (p.Offset != 0)
        w += "\\fi" + QByteArray::number(-p.Offset);
    if (p.StartIndent + p.Offset != 0)
        w += "\\li" + QByteArray::number(p.StartIndent + p.Offset);
    if (p.RightIndent != 0)
        w += "\\ri" + QByteArray::number(p.RightIndent);
    static const char* const leader[] = {"", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
    static const char* const kind[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
    for (int i = 0; i < p.TabCount; ++i) {
        const uint32_t t = p.Tabs[size_t(i)];
        const uint32_t justify = t >> 24 & 15, filler = t >> 28;
        // Leader and kind words apply to the tab stop that comes next, so they have to stand
        // before \tx or \tb. Leader values without an entry in the table get no word.
        if (filler < 6)
            w += leader[filler];
        if (justify == 4) {
            w += "\\tb" + QByteArray::number(t & 0xFFFFFF);
            continue;
        }
        if (justify < 4)
            w += kind[justify];
        w += "\\tx" + QByteArray::number(t & 0xFFFFFF);
    }
    return w;
}

QByteArray TWriter::Run()
{
    // Makes the default family entry 0, the one \deff0 in the header points to.
    FontIndex(FDoc->defaultFont().family());
    QByteArray body;
    int number = 0;
    for (QTextBlock b = FDoc->begin(); b.isValid(); b = b.next()) {
        body += ParaWords(b, number);
        // Reset for every paragraph, so each one states its full run format; within a paragraph
        // words are repeated only when they change.
        QByteArray last;
        bool any = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QByteArray words = RunWords(f.charFormat());
            if (words != last)
                body += words;
            last = words;
            AppendText(body, f.text());
            any = true;
        }
        // An empty paragraph has no fragments, so its font and size are taken from the block's own
        // character format.
        if (!any)
            body += RunWords(b.charFormat());
        body += "\\par\r\n";
    }
    // The header comes after the body has been built, because only then are both tables complete.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl";
    for (size_t i = 0; i < FFonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fnil\\fcharset" +
               QByteArray::number(CharsetOfFace(FFonts[i])) + ' ';
        AppendText(out, FFonts[i]);
        out += ";}";
    }
    out += "}\r\n";
    if (!FColors.empty()) {
        out += "{\\colortbl ;";
        // Colours are stored with red lowest: 0x0080FF gives \red255\green128\blue0.
        for (const uint32_t c : FColors)
            out += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number(c >> 8 & 0xFF) + "\\blue" +
                   QByteArray::number(c >> 16 & 0xFF) + ';';
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1" + body + "}\r\n";
    return out;
}

bool HoldsText(const RTFStuff::TRTFParagraph& P)
{
    return std::any_of(P.Runs.begin(), P.Runs.end(), [](const RTFStuff::TRTFRun& R) { return !R.Text.isEmpty(); });
}

QTextCharFormat FormatOfRun(const RTFStuff::TRTFDocument& D, const RTFStuff::TRTFRun& R)
{
    using namespace RTFStuff;
    QTextCharFormat f;
    TCharFormat c;
    // The charset is left out so that no property is stored for it; CharFormatOf then derives it
    // from the face.
    c.Mask = cmAll & ~cmCharset;
    if (R.Font >= 0 && size_t(R.Font) < D.Fonts.size())
        c.FaceName = D.Fonts[size_t(R.Font)].Name;
    else
        c.Mask &= ~cmFace;
    // Points to twips: 11.5 points become 230. A size of 0 gives height 0, which ApplyCharFormat
    // ignores.
    c.Height = int32_t(std::nearbyint(R.Size * 20));
    // Index 0 and indices beyond the table count as automatic. Otherwise red and blue change
    // places: 0xFF112233 becomes 0x332211.
    auto colorAt = [&D](int32_t I, uint32_t& Out) {
        if (I <= 0 || size_t(I) >= D.Colors.size())
            return false;
        const uint32_t argb = D.Colors[size_t(I)];
        Out = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
        return true;
    };
    if (!colorAt(R.Color, c.TextColor))
        c.Effects |= ceAutoColor;
    if (!colorAt(R.Highlight, c.BackColor))
        c.Effects |= ceAutoBackColor;
    const uint8_t fl = R.Flags;
    c.Effects |= (fl & rfBold ? ceBold : 0) | (fl & rfItalic ? ceItalic : 0) | (fl & rfStrikeOut ? ceStrikeOut : 0) |
                 (fl & rfSuper ? ceSuperScript : 0) | (fl & rfSub ? ceSubScript : 0) |
                 (fl & rfProtected ? ceProtected : 0) | (fl & (rfUnderline | rfDotted) ? ceUnderline : 0);
    // A plain underline wins when both flags are set.
    c.UnderlineType = fl & rfUnderline ? 1 : fl & rfDotted ? 4 : 0;
    ApplyCharFormat(f, c);
    return f;
}

} // namespace

// Decides by name alone, ignoring case and surrounding blanks: "wingdings" gives 2, any face
// outside the list 0.
uint8_t CharsetOfFace(const QString& Face)
{
    static const QStringList symbols = {QStringLiteral("Symbol"), QStringLiteral("Wingdings"),
                                        QStringLiteral("Wingdings 2"), QStringLiteral("Wingdings 3"),
                                        QStringLiteral("Webdings"), QStringLiteral("Marlett")};
    return symbols.contains(Face.trimmed(), Qt::CaseInsensitive) ? 2 : 0;
}

// Gives a complete record with every mask bit set. Weight, slant, size and face fall back to the
// document's default font where the format is silent; a missing brush becomes the automatic colour
// flag.
TCharFormat CharFormatOf(const QTextCharFormat& F, const QTextDocument* Doc)
{
    TCharFormat c;
    c.Mask = cmAll;
    const QFont def = Doc ? Doc->defaultFont() : QFont();
    const int weight = F.hasProperty(QTextFormat::FontWeight) ? F.fontWeight() : def.weight();
    const bool italic = F.hasProperty(QTextFormat::FontItalic) ? F.fontItalic() : def.italic();
    const QTextCharFormat::UnderlineStyle ul = F.underlineStyle();
    // Any weight above normal counts as bold, so a demi-bold run reports bold and becomes Bold
    // once that record is applied.
    c.Effects = (weight > QFont::Normal ? ceBold : 0) | (italic ? ceItalic : 0) |
                (F.fontStrikeOut() ? ceStrikeOut : 0) | (F.boolProperty(ProtectedProperty) ? ceProtected : 0);
    if (ul == QTextCharFormat::SingleUnderline || ul == QTextCharFormat::DotLine || F.fontUnderline()) {
        c.Effects |= ceUnderline;
        c.UnderlineType = ul == QTextCharFormat::DotLine ? 4 : 1;
    }
    if (F.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        c.Effects |= ceSuperScript;
    else if (F.verticalAlignment() == QTextCharFormat::AlignSubScript)
        c.Effects |= ceSubScript;
    c.Height = int32_t(std::nearbyint(PointsOf(F, Doc) * 20));
    if (F.hasProperty(QTextFormat::ForegroundBrush))
        c.TextColor = BgrOf(F.foreground().color());
    else
        c.Effects |= ceAutoColor;
    if (F.hasProperty(QTextFormat::BackgroundBrush))
        c.BackColor = BgrOf(F.background().color());
    else
        c.Effects |= ceAutoBackColor;
    c.FaceName = FaceOf(F, Doc);
    // A stored charset exists only where it differs from the one the face implies; see the end of
    // ApplyCharFormat.
    c.Charset = F.hasProperty(CharsetProperty) ? uint8_t(F.intProperty(CharsetProperty)) : CharsetOfFace(c.FaceName);
    return c;
}

// Changes only what the mask names and leaves the other properties of T alone, so a caller can
// pass a fragment's full format through and write it back whole.
void ApplyCharFormat(QTextCharFormat& T, const TCharFormat& F)
{
    const uint32_t m = F.Mask, e = F.Effects;
    if (m & cmBold)
        T.setFontWeight(e & ceBold ? QFont::Bold : QFont::Normal);
    if (m & cmItalic)
        T.setFontItalic((e & ceItalic) != 0);
    if (m & (cmUnderline | cmUnderlineType)) {
        // Either bit may come alone. With only the type, the current state decides whether a line
        // is drawn; with only the switch, the type is 1, so a dotted line becomes a single one.
        // Type 0 removes the underline.
        const bool on = m & cmUnderline ? (e & ceUnderline) != 0 : T.underlineStyle() != QTextCharFormat::NoUnderline;
        const uint8_t type = m & cmUnderlineType ? F.UnderlineType : 1;
        if (on && type == 4)
            T.setUnderlineStyle(QTextCharFormat::DotLine);
        else if (on && type != 0)
            T.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        else {
            T.setUnderlineStyle(QTextCharFormat::NoUnderline);
            T.setFontUnderline(false);
        }
    }
    if (m & cmStrikeOut)
        T.setFontStrikeOut((e & ceStrikeOut) != 0);
    const QTextCharFormat::VerticalAlignment va = T.verticalAlignment();
    // Switching superscript off resets only superscript, so subscripted text keeps its position,
    // and likewise the other way round. If both effects are set, subscript wins because it is
    // applied last.
    if (m & cmSuperScript) {
        if (e & ceSuperScript)
            T.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (va == QTextCharFormat::AlignSuperScript)
            T.setVerticalAlignment(QTextCharFormat::AlignNormal);
    }
    if (m & cmSubScript) {
        if (e & ceSubScript)
            T.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (T.verticalAlignment() == QTextCharFormat::AlignSubScript)
            T.setVerticalAlignment(QTextCharFormat::AlignNormal);
    }
    // An explicit normal alignment would make the format compare unequal to one that never had the
    // property, though both look the same.
    if (T.verticalAlignment() == QTextCharFormat::AlignNormal)
        T.clearProperty(QTextFormat::TextVerticalAlignment);
    if (m & cmSize && F.Height > 0)
        T.setFontPointSize(F.Height / 20.0);
    if (m & cmColor) {
        if (e & ceAutoColor)
            T.clearForeground();
        else
            T.setForeground(ColorOfBgr(F.TextColor));
    }
    if (m & cmBackColor) {
        if (e & ceAutoBackColor)
            T.clearBackground();
        else
            T.setBackground(ColorOfBgr(F.BackColor));
    }
    if (m & cmFace && !F.FaceName.isEmpty())
        T.setFontFamilies(QStringList{F.FaceName});
    // Has to follow the face change, as it compares with the face T has now. A charset the face
    // already implies is not stored: 0 with Arial clears the property, 2 with Arial keeps it.
    if (m & cmCharset) {
        if (F.Charset == CharsetOfFace(FaceOf(T, nullptr)))
            T.clearProperty(CharsetProperty);
        else
            T.setProperty(CharsetProperty, int(F.Charset));
    }
    if (m & cmProtected) {
        if (e & ceProtected)
            T.setProperty(ProtectedProperty, true);
        else
            T.clearProperty(ProtectedProperty);
    }
}

// A set mask bit means the whole selection agrees on that attribute. Without a selection, or when
// it covers no text, the cursor's own format is reported.
TCharFormat GetCharFormat(const QTextCursor& Cursor, const QTextDocument* Doc)
{
    if (!Cursor.hasSelection())
        return CharFormatOf(Cursor.charFormat(), Doc);
    const auto frags = Fragments(Doc, Cursor.selectionStart(), Cursor.selectionEnd());
    if (frags.empty())
        return CharFormatOf(Cursor.charFormat(), Doc);
    TCharFormat first = CharFormatOf(frags.front().second, Doc);
    // Each fragment is compared with the first, whose values are never altered; only mask bits are
    // removed. A bold fragment followed by a plain one loses cmBold, while the bold effect of the
    // first stays in the record.
    for (size_t i = 1; i < frags.size(); ++i) {
        const TCharFormat c = CharFormatOf(frags[i].second, Doc);
        const uint32_t diff = first.Effects ^ c.Effects;
        auto clearIf = [&first](bool Differs, uint32_t Bits) {
            if (Differs)
                first.Mask &= ~Bits;
        };
        clearIf(diff & ceBold, cmBold);
        clearIf(diff & ceItalic, cmItalic);
        // Single against dotted counts as mixed too, and both underline bits go together.
        clearIf(diff & ceUnderline || c.UnderlineType != first.UnderlineType, cmUnderline | cmUnderlineType);
        clearIf(diff & ceStrikeOut, cmStrikeOut);
        clearIf(diff & ceProtected, cmProtected);
        clearIf(diff & ceSubScript, cmSubScript);
        clearIf(diff & ceSuperScript, cmSuperScript);
        clearIf(c.Height != first.Height, cmSize);
        clearIf(diff & ceAutoColor || c.TextColor != first.TextColor, cmColor);
        clearIf(diff & ceAutoBackColor || c.BackColor != first.BackColor, cmBackColor);
        clearIf(c.FaceName != first.FaceName, cmFace);
        clearIf(c.Charset != first.Charset, cmCharset);
    }
    return first;
}

void SetCharFormat(QTextCursor& Cursor, const TCharFormat& Format)
{
    QTextDocument* doc = Cursor.document();
    if (Cursor.hasSelection()) {
        // Collected before the first change. Setting formats moves no text, so the positions
        // remain valid throughout the loop.
        const auto frags = Fragments(doc, Cursor.selectionStart(), Cursor.selectionEnd());
        QTextCursor c(doc);
        c.beginEditBlock();
        // The binding copies, so f can be altered per fragment. It starts from that fragment's own
        // format, which keeps attributes outside the mask different where they were different.
        for (auto [range, f] : frags) {
            ApplyCharFormat(f, Format);
            c.setPosition(range.first);
            c.setPosition(range.second, QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        }
        c.endEditBlock();
        return;
    }
    QTextCharFormat f = Cursor.charFormat();
    ApplyCharFormat(f, Format);
    Cursor.setCharFormat(f);
    // Length 1 is the paragraph separator alone, meaning an empty paragraph. Its block format must
    // change as well, since WriteRTF takes the font of an empty paragraph from there.
    if (Cursor.block().length() == 1) {
        QTextCharFormat bf = Cursor.blockCharFormat();
        ApplyCharFormat(bf, Format);
        Cursor.setBlockCharFormat(bf);
    }
}

// The first paragraph supplies the values; a mask bit survives only if every later paragraph has
// the same value. BlocksOf has to deliver at least one block for front() to be valid.
TParaFormat GetParaFormat(const QTextCursor& Cursor)
{
    const std::vector<QTextBlock> blocks = BlocksOf(Cursor);
    TParaFormat first = ParaOf(blocks.front());
    for (size_t i = 1; i < blocks.size(); ++i) {
        const TParaFormat p = ParaOf(blocks[i]);
        auto clearIf = [&first](bool Differs, uint32_t Bits) {
            if (Differs)
                first.Mask &= ~Bits;
        };
        clearIf(p.StartIndent != first.StartIndent, pmStartIndent);
        clearIf(p.Offset != first.Offset, pmOffset);
        clearIf(p.RightIndent != first.RightIndent, pmRightIndent);
        clearIf(p.Alignment != first.Alignment, pmAlignment);
        // Start and style follow from the numbering kind, so all three bits go together.
        clearIf(p.Numbering != first.Numbering, pmNumbering | pmNumberingStart | pmNumberingStyle);
        // The count is compared first, so the element comparison runs only over equally long
        // lists.
        clearIf(p.TabCount != first.TabCount || !std::equal(p.Tabs.begin(), p.Tabs.begin() + p.TabCount, first.Tabs.begin()),
                pmTabStops);
    }
    return first;
}

// Applies to every paragraph the selection touches, as one edit block. Properties come first, then
// margins, then list membership, and last the margins again.
void SetParaFormat(QTextCursor& Cursor, const TParaFormat& Format, int32_t Pixels)
{
    const uint32_t m = Format.Mask;
    const std::vector<QTextBlock> blocks = BlocksOf(Cursor);
    QTextCursor c(Cursor.document());
    c.beginEditBlock();
    for (const QTextBlock& b : blocks) {
        QTextBlockFormat f = b.blockFormat();
        // A missing property reads as 0, so zero is stored by clearing it; formats with equal
        // meaning then also compare equal.
        auto setInt = [&f](int Property, int32_t Value) {
            if (Value == 0)
                f.clearProperty(Property);
            else
                f.setProperty(Property, Value);
        };
        if (m & pmStartIndent)
            setInt(StartIndentProperty, Format.StartIndent);
        if (m & pmOffset)
            setInt(OffsetProperty, Format.Offset);
        if (m & pmRightIndent)
            setInt(RightIndentProperty, Format.RightIndent);
        if (m & pmAlignment) {
            // Codes are clamped to 1 to 4, so anything out of range ends up left or justified.
            // AlignAbsolute keeps left and right from being swapped in right-to-left paragraphs.
            static const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                  Qt::AlignJustify};
            f.setAlignment(align[std::clamp<int>(Format.Alignment, 1, 4)] | Qt::AlignAbsolute);
        }
        if (m & pmTabStops) {
            std::vector<uint32_t> words(Format.Tabs.begin(),
                                        Format.Tabs.begin() + std::clamp<int>(Format.TabCount, 0, MaxTabStops));
            // Sorted by the position bits alone; kind and leader in the upper byte would otherwise
            // dominate the order. Stops at the same position keep their sequence.
            std::stable_sort(words.begin(), words.end(),
                             [](uint32_t A, uint32_t B) { return (A & 0xFFFFFF) < (B & 0xFFFFFF); });
            QVariantList list;
            for (const uint32_t w : words)
                list.push_back(w);
            if (list.isEmpty())
                f.clearProperty(TabWordsProperty);
            else
                f.setProperty(TabWordsProperty, list);
        }
        if (m & pmNumbering)
            setInt(NumberingProperty, Format.Numbering);
        // Done whatever the mask says, because the margins depend on several properties together
        // and on Pixels.
        SetQtMargins(f, Pixels);
        c.setPosition(b.position());
        c.setBlockFormat(f);
    }
    if (m & pmNumbering) {
        // All blocks leave their old lists before joining a new one. With Numbering 0 this is the
        // whole change.
        for (const QTextBlock& b : blocks)
            if (QTextList* l = b.textList())
                l->remove(b);
        if (Format.Numbering != 0) {
            const QTextListFormat::Style style =
                Format.Numbering == 2 ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
            // numbers go on over the paragraph before
            const QTextBlock prev = blocks.front().previous();
            // This paragraph lies before the selection, so the removals above did not take it out
            // of its list. Joining that list continues its count, but only when the style is the
            // same; otherwise a new list is made.
            QTextList* list = prev.isValid() ? prev.textList() : nullptr;
            if (list && list->format().style() == style) {
                for (const QTextBlock& b : blocks)
                    list->add(b);
            } else {
                QTextListFormat lf;
                lf.setStyle(style);
                lf.setIndent(0);
                c.setPosition(blocks.front().position());
                c.setPosition(blocks.back().position(), QTextCursor::KeepAnchor);
                c.createList(lf);
            }
        }
        for (const QTextBlock& b : blocks) {
            // removing from a list moves the indent; the margins stay ours
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            SetQtMargins(f, Pixels);
            c.setPosition(b.position());
            c.setBlockFormat(f);
        }
    }
    c.endEditBlock();
}

QByteArray WriteRTF(const QTextDocument* Doc)
{
    return Doc ? TWriter(Doc).Run() : QByteArray();
}

bool ReadRTF(QTextDocument* Doc, const QByteArray& Data, int32_t Pixels)
{
    using namespace RTFStuff;
    // Both checks come before any change, so a false result leaves the document as it was. Leading
    // white space is accepted.
    if (!Doc || !Data.trimmed().startsWith("{\\rtf"))
        return false;
    TRTFDocument d = ParseRTF(Data);
    // WriteRTF ends every paragraph with \par, the last included, so an empty paragraph can follow
    // the final text. One such paragraph is dropped, but a sole paragraph stays.
    if (d.Paragraphs.size() > 1 && !HoldsText(d.Paragraphs.back()))
        d.Paragraphs.pop_back();
    // Counterpart of the writer, which lists the default family first. Only the family is taken
    // over; the default size stays.
    if (!d.Fonts.empty() && !d.Fonts.front().Name.isEmpty()) {
        QFont def = Doc->defaultFont();
        def.setFamilies({d.Fonts.front().Name});
        Doc->setDefaultFont(def);
    }
    Doc->clear();
    QTextCursor c(Doc);
    c.beginEditBlock();
    for (size_t i = 0; i < d.Paragraphs.size(); ++i) {
        const TRTFParagraph& p = d.Paragraphs[i];
        if (i > 0)
            c.insertBlock();
        TParaFormat pf;
        pf.Mask = pmAll;
        pf.Alignment = uint16_t(p.Alignment + 1);
        // Reverses the sums in ParaWords: left indent 360 with first indent -360 gives start 0 and
        // offset 360.
        pf.StartIndent = p.LeftIndent + p.FirstIndent;
        pf.Offset = -p.FirstIndent;
        pf.RightIndent = p.RightIndent;
        pf.Numbering = p.BulletText.isEmpty() ? 0 : p.BulletText.at(0).isDigit() ? 2 : 1;
        std::vector<uint32_t> words;
        // Same packing as SetQtMargins unpacks: position 720 with alignment 2 and no leader gives
        // 0x020002D0.
        for (const TRTFTabStop& t : p.Tabs)
            words.push_back(uint32_t(t.Position & 0xFFFFFF) | uint32_t(t.Alignment & 15) << 24 |
                            uint32_t(t.Leader) << 28);
        // Bar stops get kind 4 and come last, so they are the first to fall away when there are
        // more than MaxTabStops. SetParaFormat sorts the rest by position.
        for (const TRTFTabStop& t : p.BarTabs)
            words.push_back(uint32_t(t.Position & 0xFFFFFF) | 4u << 24 | uint32_t(t.Leader) << 28);
        pf.TabCount = int16_t(std::min<size_t>(words.size(), MaxTabStops));
        std::copy_n(words.begin(), pf.TabCount, pf.Tabs.begin());
        const bool numbered = pf.Numbering != 0;
        if (!numbered)
            pf.Mask &= ~pmNumbering;
        SetParaFormat(c, pf, Pixels);
        for (const TRTFRun& r : p.Runs) {
            const QTextCharFormat f = FormatOfRun(d, r);
            // A run without text matters only in a paragraph still empty, where it sets the font
            // the empty line has.
            if (r.Text.isEmpty()) {
                if (c.block().length() == 1)
                    c.setBlockCharFormat(f);
                continue;
            }
            // Qt would start a new paragraph at a newline character, so a line break is inserted
            // as a line separator, which AppendText writes back as \line.
            c.insertText(r.Text == QLatin1String("\n") ? QString(QChar::LineSeparator) : r.Text, f);
        }
    }
    c.endEditBlock();
    return true;
}

} // namespace RichTextDoc
