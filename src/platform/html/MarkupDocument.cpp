#include "platform/html/MarkupDocument.h"

#include <gumbo.h>

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>

struct TMarkupDocument::TToken
{
    enum TKind : uint8_t { Start, End, NoScope, Chars, Raw };
    TKind Kind = Chars;
    // Text of SCRIPT and STYLE: written as it stands and never read as the document's text.
    bool RawText = false;
    PMarkupElement Element;
    QString Text;
    // The element's slot, filled when the positions are indexed.
    mutable int Slot = -1;
};

// One character of a text read from the stream: a character of a text run, or a line end that
// a block boundary or BR stands for (Token -1, at the place Place).
struct TMarkupDocument::TCharPos
{
    int Token;
    int Offset;
    int Place;
};

namespace {

const QStringList NamedTagIds = {
    QStringLiteral("ABBR"), QStringLiteral("ACRONYM"), QStringLiteral("ADDRESS"), QStringLiteral("APPLET"),
    QStringLiteral("AREA"), QStringLiteral("ARTICLE"), QStringLiteral("ASIDE"), QStringLiteral("AUDIO"),
    QStringLiteral("B"), QStringLiteral("BASE"), QStringLiteral("BASEFONT"), QStringLiteral("BDI"),
    QStringLiteral("BDO"), QStringLiteral("BGSOUND"), QStringLiteral("BIG"), QStringLiteral("BLINK"),
    QStringLiteral("BLOCKQUOTE"), QStringLiteral("BODY"), QStringLiteral("BR"), QStringLiteral("CANVAS"),
    QStringLiteral("CAPTION"), QStringLiteral("CENTER"), QStringLiteral("CITE"), QStringLiteral("CODE"),
    QStringLiteral("COL"), QStringLiteral("COLGROUP"), QStringLiteral("DD"), QStringLiteral("DEL"),
    QStringLiteral("DETAILS"), QStringLiteral("DFN"), QStringLiteral("DIR"), QStringLiteral("DIV"),
    QStringLiteral("DL"), QStringLiteral("DT"), QStringLiteral("EM"), QStringLiteral("EMBED"),
    QStringLiteral("FIELDSET"), QStringLiteral("FIGCAPTION"), QStringLiteral("FIGURE"), QStringLiteral("FOOTER"),
    QStringLiteral("FORM"), QStringLiteral("FRAME"), QStringLiteral("FRAMESET"), QStringLiteral("H1"),
    QStringLiteral("H2"), QStringLiteral("H3"), QStringLiteral("H4"), QStringLiteral("H5"), QStringLiteral("H6"),
    QStringLiteral("HEAD"), QStringLiteral("HEADER"), QStringLiteral("HTML"), QStringLiteral("I"),
    QStringLiteral("IFRAME"), QStringLiteral("IMG"), QStringLiteral("INPUT"), QStringLiteral("INS"),
    QStringLiteral("KBD"), QStringLiteral("LABEL"), QStringLiteral("LEGEND"), QStringLiteral("LI"),
    QStringLiteral("LINK"), QStringLiteral("LISTING"), QStringLiteral("MAIN"), QStringLiteral("MAP"),
    QStringLiteral("MARK"), QStringLiteral("MARQUEE"), QStringLiteral("MENU"), QStringLiteral("META"),
    QStringLiteral("NAV"), QStringLiteral("NOBR"), QStringLiteral("NOEMBED"), QStringLiteral("NOFRAMES"),
    QStringLiteral("NOSCRIPT"), QStringLiteral("OBJECT"), QStringLiteral("OL"), QStringLiteral("OPTGROUP"),
    QStringLiteral("OPTION"), QStringLiteral("PARAM"), QStringLiteral("PLAINTEXT"), QStringLiteral("Q"),
    QStringLiteral("RP"), QStringLiteral("RT"), QStringLiteral("RUBY"), QStringLiteral("S"), QStringLiteral("SAMP"),
    QStringLiteral("SCRIPT"), QStringLiteral("SECTION"), QStringLiteral("SELECT"), QStringLiteral("SMALL"),
    QStringLiteral("SOURCE"), QStringLiteral("SPAN"), QStringLiteral("STRIKE"), QStringLiteral("STRONG"),
    QStringLiteral("STYLE"), QStringLiteral("SUB"), QStringLiteral("SUMMARY"), QStringLiteral("SUP"),
    QStringLiteral("TBODY"), QStringLiteral("TD"), QStringLiteral("TEXTAREA"), QStringLiteral("TFOOT"),
    QStringLiteral("TH"), QStringLiteral("THEAD"), QStringLiteral("TITLE"), QStringLiteral("TR"),
    QStringLiteral("TRACK"), QStringLiteral("TT"), QStringLiteral("U"), QStringLiteral("UL"), QStringLiteral("VAR"),
    QStringLiteral("VIDEO"), QStringLiteral("WBR"), QStringLiteral("XMP"),
};

const QSet<QString>& VoidTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("AREA"), QStringLiteral("BASE"), QStringLiteral("BASEFONT"), QStringLiteral("BGSOUND"),
        QStringLiteral("BR"), QStringLiteral("COL"), QStringLiteral("EMBED"), QStringLiteral("FRAME"),
        QStringLiteral("HR"), QStringLiteral("IMG"), QStringLiteral("INPUT"), QStringLiteral("KEYGEN"),
        QStringLiteral("LINK"), QStringLiteral("META"), QStringLiteral("PARAM"), QStringLiteral("SOURCE"),
        QStringLiteral("TRACK"), QStringLiteral("WBR"),
    };
    return tags;
}

const QSet<QString>& BlockTags()
{
    static const QSet<QString> tags = {
        QStringLiteral("ADDRESS"), QStringLiteral("ARTICLE"), QStringLiteral("ASIDE"), QStringLiteral("BLOCKQUOTE"),
        QStringLiteral("BODY"), QStringLiteral("CAPTION"), QStringLiteral("CENTER"), QStringLiteral("DD"),
        QStringLiteral("DIR"), QStringLiteral("DIV"), QStringLiteral("DL"), QStringLiteral("DT"),
        QStringLiteral("FIELDSET"), QStringLiteral("FIGCAPTION"), QStringLiteral("FIGURE"), QStringLiteral("FOOTER"),
        QStringLiteral("FORM"), QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"),
        QStringLiteral("H4"), QStringLiteral("H5"), QStringLiteral("H6"), QStringLiteral("HEAD"),
        QStringLiteral("HEADER"), QStringLiteral("HR"), QStringLiteral("HTML"), QStringLiteral("LI"),
        QStringLiteral("LISTING"), QStringLiteral("MAIN"), QStringLiteral("MENU"), QStringLiteral("NAV"),
        QStringLiteral("OL"), QStringLiteral("P"), QStringLiteral("PLAINTEXT"), QStringLiteral("PRE"),
        QStringLiteral("SECTION"), QStringLiteral("TABLE"), QStringLiteral("TBODY"), QStringLiteral("TD"),
        QStringLiteral("TFOOT"), QStringLiteral("TH"), QStringLiteral("THEAD"), QStringLiteral("TR"),
        QStringLiteral("UL"), QStringLiteral("XMP"),
    };
    return tags;
}

bool IsRawTextTag(const QString& Tag)
{
    return Tag == u"SCRIPT" || Tag == u"STYLE" || Tag == u"XMP" || Tag == u"IFRAME" || Tag == u"NOEMBED"
           || Tag == u"NOFRAMES";
}

QString FromPiece(const GumboStringPiece& Piece)
{
    return QString::fromUtf8(Piece.data, qsizetype(Piece.length));
}

QString GumboTagName(const GumboElement& Element)
{
    if (Element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(Element.tag)).toUpper();
    GumboStringPiece piece = Element.original_tag;
    if (!piece.data || piece.length == 0)
        return QStringLiteral("UNKNOWN");
    gumbo_tag_from_original_text(&piece);
    return FromPiece(piece).toUpper();
}

bool UnquotedValue(const QString& Value)
{
    if (Value.isEmpty())
        return false;
    for (const QChar c : Value) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
                        || u == '_' || u == '.' || u == ':';
        if (!ok)
            return false;
    }
    return true;
}

QString EscapeValue(const QString& Value)
{
    QString out;
    out.reserve(Value.size() + 8);
    for (const QChar c : Value) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

void AppendEscapedText(QString& Out, const QString& Text)
{
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '&': Out += QLatin1String("&amp;"); break;
        case '<': Out += QLatin1String("&lt;"); break;
        case '>': Out += QLatin1String("&gt;"); break;
        case 0xA0: Out += QLatin1String("&nbsp;"); break;
        default: Out += c;
        }
    }
}

// Splits at a separator outside parentheses and quotes.
QStringList SplitCss(const QString& Text, QChar Separator)
{
    QStringList parts;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar c : Text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        } else if (c == Separator && depth == 0) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    return parts;
}

int SideIndex(const QString& Side)
{
    if (Side == u"top")
        return 0;
    if (Side == u"right")
        return 1;
    if (Side == u"bottom")
        return 2;
    if (Side == u"left")
        return 3;
    return -1;
}

// The value of one side from a shorthand of one to four values.
QString SideOf(const QString& Shorthand, int Side)
{
    const QStringList parts = SplitCss(Shorthand.simplified(), u' ');
    if (parts.isEmpty() || parts.first().isEmpty())
        return QString();
    static const int pick[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    const int n = std::min<int>(int(parts.size()), 4);
    return parts.at(pick[n - 1][Side]);
}

// "width", "style" or "color" of a border shorthand such as "1px solid red".
QString BorderPart(const QString& Shorthand, const QString& Part)
{
    static const QSet<QString> styles = {
        QStringLiteral("none"), QStringLiteral("hidden"), QStringLiteral("dotted"), QStringLiteral("dashed"),
        QStringLiteral("solid"), QStringLiteral("double"), QStringLiteral("groove"), QStringLiteral("ridge"),
        QStringLiteral("inset"), QStringLiteral("outset"),
    };
    for (const QString& token : SplitCss(Shorthand.simplified(), u' ')) {
        if (token.isEmpty())
            continue;
        const QString lower = token.toLower();
        const bool isWidth = lower.at(0).isDigit() || lower.at(0) == u'.' || lower == u"thin" || lower == u"medium"
                             || lower == u"thick";
        const bool isStyle = styles.contains(lower);
        if (Part == u"width" && isWidth)
            return token;
        if (Part == u"style" && isStyle)
            return token;
        if (Part == u"color" && !isWidth && !isStyle)
            return token;
    }
    return QString();
}

} // namespace

// ---------------------------------------------------------------- TMarkupStyle

QString TMarkupStyle::CssName(const QString& Property)
{
    if (Property == u"cssFloat" || Property == u"styleFloat")
        return QStringLiteral("float");
    if (Property.contains(u'-'))
        return Property.toLower();
    QString out;
    for (const QChar c : Property) {
        if (c.isUpper()) {
            out += u'-';
            out += c.toLower();
        } else {
            out += c;
        }
    }
    return out;
}

QString TMarkupStyle::Get(const QString& Property) const
{
    const QString name = CssName(Property);
    for (const auto& [key, value] : FDecls)
        if (key == name)
            return value;
    const QStringList parts = name.split(u'-');
    if ((parts.first() == u"margin" || parts.first() == u"padding") && parts.size() == 2) {
        const int side = SideIndex(parts.at(1));
        if (side >= 0)
            if (const QString all = Get(parts.first()); !all.isEmpty())
                return SideOf(all, side);
        return QString();
    }
    if (parts.first() == u"border" && parts.size() >= 2) {
        const int side = SideIndex(parts.at(1));
        if (side >= 0 && parts.size() == 3) {
            // border-left-width: border-left, then border-width, then border.
            if (const QString own = Get(QStringLiteral("border-") + parts.at(1)); !own.isEmpty())
                if (const QString part = BorderPart(own, parts.at(2)); !part.isEmpty())
                    return part;
            if (const QString sides = Get(QStringLiteral("border-") + parts.at(2)); !sides.isEmpty())
                return SideOf(sides, side);
            return QString();
        }
        if (side >= 0 && parts.size() == 2)
            return Get(QStringLiteral("border"));
        if (parts.size() == 2 && (parts.at(1) == u"width" || parts.at(1) == u"style" || parts.at(1) == u"color"))
            if (const QString all = Get(QStringLiteral("border")); !all.isEmpty())
                return BorderPart(all, parts.at(1));
    }
    return QString();
}

void TMarkupStyle::Set(const QString& Property, const QString& Value)
{
    const QString name = CssName(Property);
    const QString value = Value.trimmed();
    for (auto it = FDecls.begin(); it != FDecls.end(); ++it) {
        if (it->first != name)
            continue;
        if (value.isEmpty())
            FDecls.erase(it);
        else
            it->second = value;
        Changed();
        return;
    }
    if (value.isEmpty())
        return;
    FDecls.emplace_back(name, value);
    Changed();
}

QString TMarkupStyle::cssText() const
{
    QStringList parts;
    for (const auto& [key, value] : FDecls)
        parts << key + QLatin1String(": ") + value;
    return parts.join(QLatin1String("; "));
}

void TMarkupStyle::SetCssText(const QString& Text)
{
    FDecls.clear();
    for (const QString& decl : SplitCss(Text, u';')) {
        const int colon = int(decl.indexOf(u':'));
        if (colon <= 0)
            continue;
        const QString name = decl.left(colon).trimmed().toLower();
        const QString value = decl.mid(colon + 1).trimmed();
        if (name.isEmpty() || value.isEmpty())
            continue;
        auto found = std::find_if(FDecls.begin(), FDecls.end(), [&](const auto& d) { return d.first == name; });
        if (found != FDecls.end())
            found->second = value;
        else
            FDecls.emplace_back(name, value);
    }
    Changed();
}

void TMarkupStyle::Changed()
{
    if (OnChange)
        OnChange(cssText());
}

// ---------------------------------------------------------------- TMarkupElement

TMarkupElement::TMarkupElement(TMarkupDocument* Document, const QString& TagName, int TagID, bool NoScope)
    : FDocument(Document), FTagName(TagName), FTagID(TagID), FNoScope(NoScope)
{
}

TMarkupElement::~TMarkupElement() = default;

bool TMarkupElement::InDocument() const
{
    return FDocument && FDocument->Indexed(*this);
}

QString TMarkupElement::getAttribute(const QString& Name) const
{
    const QString name = Name.toLower();
    for (const auto& [key, value] : FAttributes)
        if (key == name)
            return value;
    return QString();
}

bool TMarkupElement::hasAttribute(const QString& Name) const
{
    const QString name = Name.toLower();
    return std::any_of(FAttributes.begin(), FAttributes.end(), [&](const auto& a) { return a.first == name; });
}

void TMarkupElement::SetAttributeRaw(const QString& Name, const QString& Value)
{
    for (auto& attribute : FAttributes) {
        if (attribute.first == Name) {
            attribute.second = Value;
            return;
        }
    }
    FAttributes.emplace_back(Name, Value);
}

void TMarkupElement::setAttribute(const QString& Name, const QString& Value)
{
    const QString name = Name.toLower();
    SetAttributeRaw(name, Value);
    if (name == u"style" && FStyle) {
        auto onChange = std::move(FStyle->OnChange);
        FStyle->SetCssText(Value);
        FStyle->OnChange = std::move(onChange);
    }
    if (FDocument)
        FDocument->TouchAttributes();
}

void TMarkupElement::removeAttribute(const QString& Name)
{
    const QString name = Name.toLower();
    const auto before = FAttributes.size();
    std::erase_if(FAttributes, [&](const auto& a) { return a.first == name; });
    if (name == u"style" && FStyle) {
        auto onChange = std::move(FStyle->OnChange);
        FStyle->SetCssText(QString());
        FStyle->OnChange = std::move(onChange);
    }
    if (FDocument && before != FAttributes.size())
        FDocument->TouchAttributes();
}

void TMarkupElement::mergeAttributes(const TMarkupElement& Source)
{
    for (const auto& [key, value] : Source.FAttributes)
        if (key != u"id")
            setAttribute(key, value);
}

QString TMarkupElement::AttributeText() const
{
    QString out;
    for (const auto& [key, value] : FAttributes) {
        out += u' ';
        out += key;
        if (value.isEmpty())
            continue;
        out += u'=';
        if (UnquotedValue(value))
            out += value;
        else
            out += u'"' + EscapeValue(value) + u'"';
    }
    return out;
}

void TMarkupElement::setClassName(const QString& Value)
{
    if (Value.isEmpty())
        removeAttribute(QStringLiteral("class"));
    else
        setAttribute(QStringLiteral("class"), Value);
}

QString TMarkupElement::contentEditable() const
{
    if (!hasAttribute(QStringLiteral("contenteditable")))
        return QStringLiteral("inherit");
    const QString value = getAttribute(QStringLiteral("contenteditable")).toLower();
    return value.isEmpty() ? QStringLiteral("true") : value;
}

TMarkupStyle& TMarkupElement::style()
{
    if (!FStyle) {
        FStyle = std::make_unique<TMarkupStyle>(getAttribute(QStringLiteral("style")));
        FStyle->OnChange = [this](const QString& Text) {
            if (Text.isEmpty())
                std::erase_if(FAttributes, [](const auto& a) { return a.first == u"style"; });
            else
                SetAttributeRaw(QStringLiteral("style"), Text);
            if (FDocument)
                FDocument->TouchAttributes();
        };
    }
    return *FStyle;
}

QString TMarkupElement::innerHTML() const
{
    if (!InDocument() || FNoScope)
        return QString();
    return FDocument->SerializeRange(FDocument->StartOf(*this) + 1, FDocument->EndOf(*this));
}

QString TMarkupElement::outerHTML() const
{
    if (!InDocument()) {
        QString out = u'<' + FTagName + AttributeText() + u'>';
        if (!FNoScope)
            out += QLatin1String("</") + FTagName + u'>';
        return out;
    }
    return FDocument->SerializeRange(FDocument->StartOf(*this), FDocument->EndOf(*this) + 1);
}

void TMarkupElement::setInnerHTML(const QString& Html)
{
    if (!InDocument() || FNoScope)
        return;
    const int start = FDocument->StartOf(*this) + 1;
    FDocument->EraseTokens(start, FDocument->EndOf(*this) - start);
    FDocument->InsertTokens(start, FDocument->ParseFragment(Html, FTagName));
}

QString TMarkupElement::innerText() const
{
    if (!InDocument() || FNoScope)
        return QString();
    return FDocument->TextOf(FDocument->StartOf(*this) + 1, FDocument->EndOf(*this), nullptr);
}

void TMarkupElement::setInnerText(const QString& Text)
{
    if (!InDocument() || FNoScope)
        return;
    const int start = FDocument->StartOf(*this) + 1;
    FDocument->EraseTokens(start, FDocument->EndOf(*this) - start);
    if (!Text.isEmpty()) {
        TMarkupDocument::TToken token;
        token.Kind = TMarkupDocument::TToken::Chars;
        token.Text = Text;
        token.RawText = IsRawTextTag(FTagName);
        std::vector<TMarkupDocument::TToken> tokens;
        tokens.push_back(std::move(token));
        FDocument->InsertTokens(start, std::move(tokens));
    }
}

PMarkupElement TMarkupElement::parentElement() const
{
    if (!InDocument())
        return nullptr;
    return FDocument->Shared(FDocument->ScopeAt(FDocument->StartOf(*this)));
}

std::vector<PMarkupElement> TMarkupElement::children() const
{
    std::vector<PMarkupElement> out;
    if (!InDocument() || FNoScope)
        return out;
    const int end = FDocument->EndOf(*this);
    for (int i = FDocument->StartOf(*this) + 1; i < end; ++i) {
        const auto& token = FDocument->FTokens[size_t(i)];
        if ((token.Kind == TMarkupDocument::TToken::Start || token.Kind == TMarkupDocument::TToken::NoScope)
            && FDocument->ScopeAt(i) == this)
            out.push_back(token.Element);
    }
    return out;
}

std::vector<PMarkupElement> TMarkupElement::getElementsByTagName(const QString& TagName) const
{
    std::vector<PMarkupElement> out;
    if (!InDocument() || FNoScope)
        return out;
    const QString tag = TagName.toUpper();
    const int end = FDocument->EndOf(*this);
    for (int i = FDocument->StartOf(*this) + 1; i < end; ++i) {
        const auto& token = FDocument->FTokens[size_t(i)];
        if ((token.Kind == TMarkupDocument::TToken::Start || token.Kind == TMarkupDocument::TToken::NoScope)
            && (tag == u"*" || token.Element->FTagName == tag))
            out.push_back(token.Element);
    }
    return out;
}

bool TMarkupElement::Contains(const PMarkupElement& Other) const
{
    if (!Other || !InDocument() || !Other->InDocument() || Other->FDocument != FDocument)
        return false;
    const int start = FDocument->StartOf(*Other);
    return start > FDocument->StartOf(*this) && start < FDocument->EndOf(*this);
}

// ---------------------------------------------------------------- TMarkupPointer

TMarkupPointer::TMarkupPointer(TMarkupDocument* Document) : FDocument(Document)
{
    if (FDocument)
        FDocument->RegisterPointer(this);
}

TMarkupPointer::~TMarkupPointer()
{
    if (FDocument)
        FDocument->UnregisterPointer(this);
}

bool TMarkupPointer::Right(bool Move, TMarkupContextType* Context, PMarkupElement* Element, QString* Text)
{
    if (Context)
        *Context = CONTEXT_TYPE_None;
    if (Element)
        Element->reset();
    if (!IsPositioned())
        return false;
    const auto& tokens = FDocument->FTokens;
    int p = FPos;
    while (p < int(tokens.size()) && tokens[size_t(p)].Kind == TMarkupDocument::TToken::Raw)
        ++p;
    if (p >= int(tokens.size()))
        return false;
    const auto& token = tokens[size_t(p)];
    TMarkupContextType context = CONTEXT_TYPE_Text;
    int next = p + 1;
    switch (token.Kind) {
    case TMarkupDocument::TToken::Start: context = CONTEXT_TYPE_EnterScope; break;
    case TMarkupDocument::TToken::End: context = CONTEXT_TYPE_ExitScope; break;
    case TMarkupDocument::TToken::NoScope: context = CONTEXT_TYPE_NoScope; break;
    default: {
        QString text;
        while (next - 1 < int(tokens.size()) && tokens[size_t(next - 1)].Kind == TMarkupDocument::TToken::Chars) {
            text += tokens[size_t(next - 1)].Text;
            ++next;
        }
        --next;
        if (Text)
            *Text = text;
    }
    }
    if (Context)
        *Context = context;
    if (Element && context != CONTEXT_TYPE_Text)
        *Element = token.Element;
    if (Move)
        FPos = next;
    return true;
}

bool TMarkupPointer::Left(bool Move, TMarkupContextType* Context, PMarkupElement* Element, QString* Text)
{
    if (Context)
        *Context = CONTEXT_TYPE_None;
    if (Element)
        Element->reset();
    if (!IsPositioned())
        return false;
    const auto& tokens = FDocument->FTokens;
    int p = FPos;
    while (p > 0 && tokens[size_t(p - 1)].Kind == TMarkupDocument::TToken::Raw)
        --p;
    if (p <= 0)
        return false;
    const auto& token = tokens[size_t(p - 1)];
    TMarkupContextType context = CONTEXT_TYPE_Text;
    int next = p - 1;
    switch (token.Kind) {
    case TMarkupDocument::TToken::Start: context = CONTEXT_TYPE_ExitScope; break;
    case TMarkupDocument::TToken::End: context = CONTEXT_TYPE_EnterScope; break;
    case TMarkupDocument::TToken::NoScope: context = CONTEXT_TYPE_NoScope; break;
    default: {
        QString text;
        while (next >= 0 && tokens[size_t(next)].Kind == TMarkupDocument::TToken::Chars) {
            text.prepend(tokens[size_t(next)].Text);
            --next;
        }
        ++next;
        if (Text)
            *Text = text;
    }
    }
    if (Context)
        *Context = context;
    if (Element && context != CONTEXT_TYPE_Text)
        *Element = token.Element;
    if (Move)
        FPos = next;
    return true;
}

PMarkupElement TMarkupPointer::CurrentScope() const
{
    if (!IsPositioned())
        return nullptr;
    return FDocument->Shared(FDocument->ScopeAt(FPos));
}

bool TMarkupPointer::MoveAdjacentToElement(const PMarkupElement& Element, int Adjacency)
{
    if (!FDocument || !Element || Element->FDocument != FDocument || !Element->InDocument())
        return false;
    const int start = FDocument->StartOf(*Element);
    const int end = FDocument->EndOf(*Element);
    switch (Adjacency) {
    case ELEM_ADJ_BeforeBegin: FPos = start; break;
    case ELEM_ADJ_AfterBegin: FPos = Element->FNoScope ? start : start + 1; break;
    case ELEM_ADJ_BeforeEnd: FPos = Element->FNoScope ? end + 1 : end; break;
    case ELEM_ADJ_AfterEnd: FPos = end + 1; break;
    default: return false;
    }
    return true;
}

bool TMarkupPointer::MoveToPointer(const TMarkupPointer& Other)
{
    if (!Other.IsPositioned() || Other.FDocument != FDocument)
        return false;
    FPos = Other.FPos;
    return true;
}

bool TMarkupPointer::Comparable(const TMarkupPointer& Other) const
{
    return IsPositioned() && Other.IsPositioned() && FDocument == Other.FDocument;
}

bool TMarkupPointer::IsEqualTo(const TMarkupPointer& Other) const
{
    return Comparable(Other) && FPos == Other.FPos;
}
bool TMarkupPointer::IsLeftOf(const TMarkupPointer& Other) const
{
    return Comparable(Other) && FPos < Other.FPos;
}
bool TMarkupPointer::IsLeftOfOrEqualTo(const TMarkupPointer& Other) const
{
    return Comparable(Other) && FPos <= Other.FPos;
}
bool TMarkupPointer::IsRightOf(const TMarkupPointer& Other) const
{
    return Comparable(Other) && FPos > Other.FPos;
}
bool TMarkupPointer::IsRightOfOrEqualTo(const TMarkupPointer& Other) const
{
    return Comparable(Other) && FPos >= Other.FPos;
}

namespace {

// A place for character moves: before character Off of text token Tok, or (Off 0) before token Tok.
struct TCharPlace
{
    int Tok;
    int Off;
};

} // namespace

// Character walking over the stream; inline tags are crossed, block tags only when asked.
class TMarkupCharWalker
{
public:
    using TToken = TMarkupDocument::TToken;
    TMarkupCharWalker(const TMarkupDocument& Doc, const std::vector<TToken>& Tokens) : FDoc(Doc), FTokens(Tokens) {}

    // The character right of the place and the place after it; null when none.
    QChar Right(TCharPlace Place, TCharPlace* After, bool CrossBlocks) const
    {
        int t = Place.Tok, o = Place.Off;
        while (t < int(FTokens.size())) {
            const TToken& token = FTokens[size_t(t)];
            if (token.Kind == TToken::Chars && !token.RawText && o < token.Text.size()) {
                if (After)
                    *After = {t, o + 1};
                return token.Text.at(o);
            }
            if (token.Kind == TToken::Start || token.Kind == TToken::End) {
                if (!CrossBlocks && FDoc.IsBlockTag(token.Element->tagName()))
                    return QChar();
            } else if (token.Kind == TToken::NoScope && token.Element->tagName() == u"BR") {
                if (!CrossBlocks)
                    return QChar();
                if (After)
                    *After = {t + 1, 0};
                return QChar(u'\n');
            }
            ++t;
            o = 0;
        }
        return QChar();
    }

    QChar Left(TCharPlace Place, TCharPlace* Before, bool CrossBlocks) const
    {
        int t = Place.Tok, o = Place.Off;
        if (o > 0) {
            if (Before)
                *Before = {t, o - 1};
            return FTokens[size_t(t)].Text.at(o - 1);
        }
        --t;
        while (t >= 0) {
            const TToken& token = FTokens[size_t(t)];
            if (token.Kind == TToken::Chars && !token.RawText && !token.Text.isEmpty()) {
                if (Before)
                    *Before = {t, int(token.Text.size()) - 1};
                return token.Text.back();
            }
            if (token.Kind == TToken::Start || token.Kind == TToken::End) {
                if (!CrossBlocks && FDoc.IsBlockTag(token.Element->tagName()))
                    return QChar();
            } else if (token.Kind == TToken::NoScope && token.Element->tagName() == u"BR") {
                if (!CrossBlocks)
                    return QChar();
                if (Before)
                    *Before = {t, 0};
                return QChar(u'\n');
            }
            --t;
        }
        return QChar();
    }

private:
    const TMarkupDocument& FDoc;
    const std::vector<TToken>& FTokens;
};

QChar TMarkupPointer::CharRight() const
{
    if (!IsPositioned())
        return QChar();
    return TMarkupCharWalker(*FDocument, FDocument->FTokens).Right({FPos, 0}, nullptr, false);
}

QChar TMarkupPointer::CharLeft() const
{
    if (!IsPositioned())
        return QChar();
    return TMarkupCharWalker(*FDocument, FDocument->FTokens).Left({FPos, 0}, nullptr, false);
}

bool TMarkupPointer::MoveUnit(int Action)
{
    if (!IsPositioned())
        return false;
    const TMarkupCharWalker walker(*FDocument, FDocument->FTokens);
    TCharPlace place{FPos, 0};
    bool moved = false;
    const auto isWord = [](QChar c) { return !c.isNull() && c.isLetterOrNumber(); };
    const auto isBlank = [](QChar c) { return !c.isNull() && c.isSpace() && c != u'\n'; };
    const auto skipRight = [&](auto Predicate) {
        TCharPlace after{};
        for (QChar c = walker.Right(place, &after, false); Predicate(c); c = walker.Right(place, &after, false)) {
            place = after;
            moved = true;
        }
    };
    const auto skipLeft = [&](auto Predicate) {
        TCharPlace before{};
        for (QChar c = walker.Left(place, &before, false); Predicate(c); c = walker.Left(place, &before, false)) {
            place = before;
            moved = true;
        }
    };
    switch (Action) {
    case MOVEUNIT_NEXTCHAR:
    case MOVEUNIT_NEXTCLUSTERBEGIN:
    case MOVEUNIT_NEXTCLUSTEREND: {
        TCharPlace after{};
        const QChar c = walker.Right(place, &after, true);
        if (c.isNull())
            return false;
        place = after;
        moved = true;
        if (c.isHighSurrogate() && walker.Right(place, &after, true).isLowSurrogate())
            place = after;
        break;
    }
    case MOVEUNIT_PREVCHAR:
    case MOVEUNIT_PREVCLUSTERBEGIN:
    case MOVEUNIT_PREVCLUSTEREND: {
        TCharPlace before{};
        const QChar c = walker.Left(place, &before, true);
        if (c.isNull())
            return false;
        place = before;
        moved = true;
        if (c.isLowSurrogate() && walker.Left(place, &before, true).isHighSurrogate())
            place = before;
        break;
    }
    case MOVEUNIT_NEXTWORDBEGIN:
        skipRight(isWord);
        skipRight(isBlank);
        break;
    case MOVEUNIT_NEXTWORDEND:
        skipRight(isBlank);
        skipRight(isWord);
        break;
    case MOVEUNIT_PREVWORDBEGIN:
        skipLeft(isBlank);
        skipLeft(isWord);
        break;
    case MOVEUNIT_PREVWORDEND:
        skipLeft(isWord);
        skipLeft(isBlank);
        break;
    default: return false;
    }
    if (!moved)
        return false;
    FPos = FDocument->SplitText(place.Tok, place.Off);
    return true;
}

// ---------------------------------------------------------------- TMarkupRange

TMarkupRange::TMarkupRange(TMarkupDocument* Document)
    : FDocument(Document), FStart(Document->CreateMarkupPointer()), FEnd(Document->CreateMarkupPointer())
{
    FEnd->SetGravity(POINTER_GRAVITY_Right);
    if (const PMarkupElement body = Document->body())
        moveToElementText(body);
}

QString TMarkupRange::text() const
{
    if (!FStart->IsPositioned() || !FEnd->IsPositioned())
        return QString();
    return FDocument->TextOf(FStart->Index(), FEnd->Index(), nullptr);
}

void TMarkupRange::setText(const QString& Text)
{
    if (!FStart->IsPositioned() || !FEnd->IsPositioned())
        return;
    FDocument->Remove(*FStart, *FEnd);
    const int at = FStart->Index();
    FDocument->InsertText(Text, *FStart);
    FStart->FPos = at;
    FEnd->FPos = Text.isEmpty() ? at : at + 1;
}

QString TMarkupRange::htmlText() const
{
    if (!FStart->IsPositioned() || !FEnd->IsPositioned())
        return QString();
    return FDocument->SerializeRange(FStart->Index(), FEnd->Index());
}

PMarkupElement TMarkupRange::parentElement() const
{
    if (!FStart->IsPositioned() || !FEnd->IsPositioned())
        return nullptr;
    PMarkupElement a = FStart->CurrentScope();
    PMarkupElement b = FEnd->CurrentScope();
    if (!a || !b)
        return a ? a : b;
    QSet<const TMarkupElement*> chain;
    for (PMarkupElement e = a; e; e = e->parentElement())
        chain.insert(e.get());
    for (PMarkupElement e = b; e; e = e->parentElement())
        if (chain.contains(e.get()))
            return e;
    return a;
}

void TMarkupRange::pasteHTML(const QString& Html)
{
    if (!FStart->IsPositioned() || !FEnd->IsPositioned())
        return;
    FDocument->Remove(*FStart, *FEnd);
    const QString compact = QString(Html).remove(u' ').toLower();
    if (compact == u"</p><p>") {
        PMarkupElement para;
        for (PMarkupElement e = FStart->CurrentScope(); e; e = e->parentElement())
            if (e->tagName() == u"P") {
                para = e;
                break;
            }
        if (para) {
            FDocument->SplitElementsAt(*FStart, para);
            FEnd->MoveToPointer(*FStart);
            return;
        }
    }
    const PMarkupElement context = parentElement();
    const int at = FStart->Index();
    const auto before = FDocument->FTokens.size();
    FDocument->InsertHtml(Html, *FStart, context);
    const int after = at + int(FDocument->FTokens.size() - before);
    FStart->FPos = after;
    FEnd->FPos = after;
}

bool TMarkupRange::findText(const QString& Text, int Count, int Flags)
{
    if (Text.isEmpty() || !FStart->IsPositioned() || !FEnd->IsPositioned())
        return false;
    const PMarkupElement body = FDocument->body();
    if (!body)
        return false;
    const int bodyStart = FDocument->StartOf(*body) + 1;
    const int bodyEnd = FDocument->EndOf(*body);
    const bool forward = Count >= 0;
    int from = FStart->Index(), to = FEnd->Index();
    if (from == to) {
        if (forward)
            to = bodyEnd;
        else
            from = bodyStart;
    }
    std::vector<TMarkupDocument::TCharPos> map;
    const QString text = FDocument->TextOf(from, to, &map);
    const Qt::CaseSensitivity cs = (Flags & FINDTEXT_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto wholeWord = [&](qsizetype at) {
        if (!(Flags & FINDTEXT_WHOLEWORD))
            return true;
        const bool before = at > 0 && text.at(at - 1).isLetterOrNumber();
        const qsizetype end = at + Text.size();
        const bool after = end < text.size() && text.at(end).isLetterOrNumber();
        return !before && !after;
    };
    qsizetype hit = -1;
    if (forward) {
        for (qsizetype at = text.indexOf(Text, 0, cs); at >= 0; at = text.indexOf(Text, at + 1, cs))
            if (wholeWord(at)) {
                hit = at;
                break;
            }
    } else {
        for (qsizetype at = text.lastIndexOf(Text, -1, cs); at >= 0; at = at > 0 ? text.lastIndexOf(Text, at - 1, cs) : -1)
            if (wholeWord(at)) {
                hit = at;
                break;
            }
    }
    if (hit < 0)
        return false;
    // The end first: splitting a later run leaves earlier places as they are.
    const int end = FDocument->PlaceOf(map, int(hit + Text.size()) - 1, true);
    FEnd->FPos = end;
    const int start = FDocument->PlaceOf(map, int(hit), false);
    FStart->FPos = start;
    return true;
}

void TMarkupRange::collapse(bool ToStart)
{
    if (ToStart)
        FEnd->MoveToPointer(*FStart);
    else
        FStart->MoveToPointer(*FEnd);
}

bool TMarkupRange::MoveToPointers(const TMarkupPointer& Start, const TMarkupPointer& End)
{
    if (!Start.IsPositioned() || !End.IsPositioned())
        return false;
    if (Start.IsRightOf(End)) {
        FStart->MoveToPointer(End);
        FEnd->MoveToPointer(Start);
    } else {
        FStart->MoveToPointer(Start);
        FEnd->MoveToPointer(End);
    }
    return true;
}

void TMarkupRange::moveToElementText(const PMarkupElement& Element)
{
    FStart->MoveAdjacentToElement(Element, ELEM_ADJ_AfterBegin);
    FEnd->MoveAdjacentToElement(Element, ELEM_ADJ_BeforeEnd);
}

void TMarkupRange::select()
{
    FDocument->selection().SelectRange(*FStart, *FEnd);
}

// ---------------------------------------------------------------- TMarkupSelection

TMarkupSelection::TMarkupSelection(TMarkupDocument* Document)
    : FDocument(Document), FAnchor(std::make_shared<TMarkupPointer>(Document)),
      FCaret(std::make_shared<TMarkupPointer>(Document))
{
}

QString TMarkupSelection::type() const
{
    if (FControl)
        return QStringLiteral("Control");
    if (!FAnchor->IsPositioned() || FAnchor->IsEqualTo(*FCaret))
        return QStringLiteral("None");
    return QStringLiteral("Text");
}

PMarkupRange TMarkupSelection::createRange() const
{
    auto range = FDocument->CreateRange();
    if (FControl && FControl->InDocument()) {
        range->Start().MoveAdjacentToElement(FControl, ELEM_ADJ_BeforeBegin);
        range->End().MoveAdjacentToElement(FControl, ELEM_ADJ_AfterEnd);
    } else if (FCaret->IsPositioned()) {
        range->MoveToPointers(*FAnchor, *FCaret);
    }
    return range;
}

void TMarkupSelection::SetCaret(const TMarkupPointer& At)
{
    FControl.reset();
    FAnchor->MoveToPointer(At);
    FCaret->MoveToPointer(At);
}

void TMarkupSelection::SelectRange(const TMarkupPointer& Anchor, const TMarkupPointer& Active)
{
    FControl.reset();
    FAnchor->MoveToPointer(Anchor);
    FCaret->MoveToPointer(Active);
}

void TMarkupSelection::SelectControl(const PMarkupElement& Element)
{
    if (!Element || !Element->InDocument())
        return;
    FControl = Element;
    FAnchor->MoveAdjacentToElement(Element, ELEM_ADJ_BeforeBegin);
    FCaret->MoveAdjacentToElement(Element, ELEM_ADJ_AfterEnd);
}

void TMarkupSelection::Clear()
{
    FControl.reset();
    if (const PMarkupElement body = FDocument->body()) {
        FAnchor->MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
        FCaret->MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
    } else {
        FAnchor->Unposition();
        FCaret->Unposition();
    }
}

// ---------------------------------------------------------------- TMarkupStyleSheet

int TMarkupStyleSheet::addRule(const QString& Selector, const QString& Style, int Index)
{
    auto rule = std::make_unique<TMarkupRule>();
    rule->selectorText = Selector.trimmed();
    rule->style.SetCssText(Style);
    int at = Index < 0 || Index > RuleCount() ? RuleCount() : Index;
    FRules.insert(FRules.begin() + at, std::move(rule));
    Write();
    return at;
}

void TMarkupStyleSheet::removeRule(int Index)
{
    if (Index < 0 || Index >= RuleCount())
        return;
    FRules.erase(FRules.begin() + Index);
    Write();
}

QString TMarkupStyleSheet::cssText() const
{
    QString out;
    for (const auto& rule : FRules)
        out += u'\n' + rule->selectorText + QLatin1String(" { ") + rule->style.cssText() + QLatin1String(" }");
    if (!out.isEmpty())
        out += u'\n';
    return out;
}

void TMarkupStyleSheet::Write()
{
    if (!FOwner || !FOwner->InDocument())
        return;
    FOwner->setInnerText(cssText());
    FOwner->Document()->FSheetsVersion = FOwner->Document()->FVersion;
}

namespace {

void ParseRules(const QString& Css, std::vector<std::unique_ptr<TMarkupRule>>& Rules)
{
    QString text = Css;
    for (qsizetype open = text.indexOf(QLatin1String("/*")); open >= 0; open = text.indexOf(QLatin1String("/*"))) {
        const qsizetype close = text.indexOf(QLatin1String("*/"), open + 2);
        text.remove(open, close < 0 ? text.size() - open : close + 2 - open);
    }
    text.remove(QLatin1String("<!--"));
    text.remove(QLatin1String("-->"));
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'{', at);
        if (open < 0)
            break;
        const QString selector = text.mid(at, open - at).trimmed();
        if (selector.startsWith(u'@')) {
            // An at-rule: its block is passed over whole.
            int depth = 0;
            qsizetype i = open;
            for (; i < text.size(); ++i) {
                if (text.at(i) == u'{')
                    ++depth;
                else if (text.at(i) == u'}' && --depth == 0)
                    break;
            }
            at = i + 1;
            continue;
        }
        const qsizetype close = text.indexOf(u'}', open);
        const QString body = text.mid(open + 1, (close < 0 ? text.size() : close) - open - 1);
        auto rule = std::make_unique<TMarkupRule>();
        rule->selectorText = selector.simplified();
        rule->style.SetCssText(body);
        Rules.push_back(std::move(rule));
        if (close < 0)
            break;
        at = close + 1;
    }
}

} // namespace

// ---------------------------------------------------------------- TMarkupDocument

TMarkupDocument::TMarkupDocument() : FSelection(std::make_unique<TMarkupSelection>(this)) {}

TMarkupDocument::~TMarkupDocument()
{
    FSelection.reset();
    for (TMarkupPointer* pointer : FPointers)
        pointer->FDocument = nullptr;
    for (const auto& weak : FCreated)
        if (const PMarkupElement element = weak.lock())
            element->FDocument = nullptr;
}

void TMarkupDocument::UnregisterPointer(TMarkupPointer* Pointer)
{
    const auto found = std::find(FPointers.begin(), FPointers.end(), Pointer);
    if (found != FPointers.end()) {
        *found = FPointers.back();
        FPointers.pop_back();
    }
}

bool TMarkupDocument::IsBlockTag(const QString& TagName) const
{
    return BlockTags().contains(TagName);
}

int TMarkupDocument::GetTagIDForName(const QString& TagName)
{
    const QString tag = TagName.toUpper();
    if (tag == u"A")
        return TAGID_A;
    if (tag == u"BUTTON")
        return TAGID_BUTTON;
    if (tag == u"FONT")
        return TAGID_FONT;
    if (tag == u"HR")
        return TAGID_HR;
    if (tag == u"P")
        return TAGID_P;
    if (tag == u"PRE")
        return TAGID_PRE;
    if (tag == u"TABLE")
        return TAGID_TABLE;
    const qsizetype index = NamedTagIds.indexOf(tag);
    return index < 0 ? TAGID_NULL : TagIdBase + int(index);
}

QString TMarkupDocument::TagNameForID(int TagID)
{
    switch (TagID) {
    case TAGID_A: return QStringLiteral("A");
    case TAGID_BUTTON: return QStringLiteral("BUTTON");
    case TAGID_FONT: return QStringLiteral("FONT");
    case TAGID_HR: return QStringLiteral("HR");
    case TAGID_P: return QStringLiteral("P");
    case TAGID_PRE: return QStringLiteral("PRE");
    case TAGID_TABLE: return QStringLiteral("TABLE");
    default: break;
    }
    if (TagID >= TagIdBase && TagID - TagIdBase < NamedTagIds.size())
        return NamedTagIds.at(TagID - TagIdBase);
    return QString();
}

PMarkupElement TMarkupDocument::NewElement(const QString& TagName, bool NoScope)
{
    PMarkupElement element(new TMarkupElement(this, TagName, GetTagIDForName(TagName), NoScope));
    element->FSlot = int(FSlotElements.size());
    FSlotElements.push_back(element.get());
    FSlotStart.push_back(-1);
    FSlotEnd.push_back(-1);
    FSlotStamp.push_back(0);
    if (FCreated.size() > 4096 && FCreated.size() % 4096 == 0)
        std::erase_if(FCreated, [](const auto& w) { return w.expired(); });
    FCreated.push_back(element);
    return element;
}

PMarkupElement TMarkupDocument::CreateElement(int TagID, const QString& Attributes)
{
    const QString name = TagNameForID(TagID);
    if (name.isEmpty())
        return nullptr;
    return CreateElementByName(name, Attributes);
}

PMarkupElement TMarkupDocument::CreateElementByName(const QString& TagName, const QString& Attributes)
{
    const QString tag = TagName.toUpper();
    if (tag.isEmpty())
        return nullptr;
    PMarkupElement element = NewElement(tag, VoidTags().contains(tag));
    if (!Attributes.trimmed().isEmpty()) {
        // The attribute text is read by the parser on a neutral element.
        const std::vector<TToken> tokens = ParseFragment(QLatin1String("<span ") + Attributes + u'>', QStringLiteral("BODY"));
        for (const TToken& token : tokens)
            if (token.Kind == TToken::Start && token.Element->tagName() == u"SPAN") {
                element->FAttributes = token.Element->FAttributes;
                break;
            }
    }
    return element;
}

PMarkupPointer TMarkupDocument::CreateMarkupPointer()
{
    return std::make_shared<TMarkupPointer>(this);
}

PMarkupRange TMarkupDocument::CreateRange()
{
    return std::make_shared<TMarkupRange>(this);
}

void TMarkupDocument::Clear()
{
    FTokens.clear();
    // Elements of the previous document that someone still holds belong to no document now.
    for (const auto& weak : FCreated)
        if (const PMarkupElement element = weak.lock()) {
            element->FDocument = nullptr;
            element->FSlot = -1;
        }
    FCreated.clear();
    FSlotElements.clear();
    FSlotStart.clear();
    FSlotEnd.clear();
    FSlotStamp.clear();
    for (TMarkupPointer* pointer : FPointers)
        pointer->FPos = -1;
    FSheets.clear();
    Touch();
}

namespace {

struct TGumboOutput
{
    GumboOutput* Output;
    explicit TGumboOutput(GumboOutput* O) : Output(O) {}
    ~TGumboOutput() { gumbo_destroy_output(&kGumboDefaultOptions, Output); }
};

} // namespace

class TMarkupBuilder
{
public:
    using TToken = TMarkupDocument::TToken;
    TMarkupBuilder(TMarkupDocument& Doc, std::vector<TToken>& Out) : FDoc(Doc), FOut(Out) {}

    // Walks the tree without recursion: documents may nest deeper than the stack would allow.
    void Node(const GumboNode* Root, bool RawParent)
    {
        struct TFrame
        {
            const GumboNode* Node;
            PMarkupElement Element; // set once the start tag is written
            unsigned Next = 0;
            bool Raw;
        };
        std::vector<TFrame> stack;
        stack.push_back({Root, nullptr, 0, RawParent});
        while (!stack.empty()) {
            TFrame& frame = stack.back();
            const GumboNode* node = frame.Node;
            if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
                Leaf(node, frame.Raw);
                stack.pop_back();
                continue;
            }
            const GumboElement& source = node->v.element;
            if (!frame.Element) {
                const QString tag = GumboTagName(source);
                const bool noScope = VoidTags().contains(tag);
                frame.Element = FDoc.NewElement(tag, noScope);
                for (unsigned i = 0; i < source.attributes.length; ++i) {
                    const auto* attribute = static_cast<const GumboAttribute*>(source.attributes.data[i]);
                    const QString name = QString::fromUtf8(attribute->name).toLower();
                    if (!frame.Element->hasAttribute(name))
                        frame.Element->FAttributes.emplace_back(name, QString::fromUtf8(attribute->value));
                }
                TToken start;
                start.Kind = noScope ? TToken::NoScope : TToken::Start;
                start.Element = frame.Element;
                FOut.push_back(std::move(start));
                if (noScope) {
                    stack.pop_back();
                    continue;
                }
            }
            if (frame.Next < source.children.length) {
                const auto* child = static_cast<const GumboNode*>(source.children.data[frame.Next++]);
                const bool raw = IsRawTextTag(frame.Element->tagName());
                stack.push_back({child, nullptr, 0, raw});
                continue;
            }
            TToken end;
            end.Kind = TToken::End;
            end.Element = frame.Element;
            FOut.push_back(std::move(end));
            stack.pop_back();
        }
    }

    void Leaf(const GumboNode* Node, bool RawParent)
    {
        switch (Node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA: {
            TToken text;
            text.Kind = TToken::Chars;
            text.RawText = RawParent;
            text.Text = QString::fromUtf8(Node->v.text.text);
            if (!text.Text.isEmpty())
                FOut.push_back(std::move(text));
            return;
        }
        case GUMBO_NODE_COMMENT: {
            TToken comment;
            comment.Kind = TToken::Raw;
            const GumboStringPiece& original = Node->v.text.original_text;
            comment.Text = original.data && original.length
                               ? FromPiece(original)
                               : QLatin1String("<!--") + QString::fromUtf8(Node->v.text.text) + QLatin1String("-->");
            FOut.push_back(std::move(comment));
            return;
        }
        default: return;
        }
    }

private:
    TMarkupDocument& FDoc;
    std::vector<TToken>& FOut;
};

int TMarkupDocument::EstimatedNesting(const QString& Html)
{
    static const QSet<QString> selfClosing = {
        QStringLiteral("p"),  QStringLiteral("li"), QStringLiteral("dt"), QStringLiteral("dd"),
        QStringLiteral("tr"), QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("option"),
        QStringLiteral("thead"), QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("colgroup"),
        QStringLiteral("rp"), QStringLiteral("rt"), QStringLiteral("optgroup"),
    };
    int depth = 0, deepest = 0;
    const qsizetype n = Html.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (Html.at(i) != u'<' || i + 1 >= n)
            continue;
        const QChar next = Html.at(i + 1);
        if (next == u'!') {
            const qsizetype close = Html.indexOf(Html.mid(i, 4) == u"<!--" ? QStringLiteral("-->") : QStringLiteral(">"), i + 2);
            if (close < 0)
                break;
            i = close;
            continue;
        }
        if (next == u'/') {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (!next.isLetter())
            continue;
        qsizetype end = i + 1;
        while (end < n && Html.at(end).isLetterOrNumber())
            ++end;
        const QString tag = Html.mid(i + 1, end - i - 1).toLower();
        if (VoidTags().contains(tag.toUpper()) || selfClosing.contains(tag))
            continue;
        if (tag == u"script" || tag == u"style" || tag == u"textarea" || tag == u"xmp" || tag == u"title") {
            const qsizetype close = Html.indexOf(QLatin1String("</") + tag, end, Qt::CaseInsensitive);
            if (close < 0)
                break;
            i = close;
            continue;
        }
        deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

bool TMarkupDocument::Parse(const QString& Html)
{
    Clear();
    if (EstimatedNesting(Html) > MaxNesting) {
        Parse(QString());
        return false;
    }
    const QByteArray utf8 = Html.toUtf8();
    const TGumboOutput parsed(gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size())));
    std::vector<TToken> tokens;
    const GumboNode* document = parsed.Output->document;
    if (document->v.document.has_doctype) {
        const qsizetype at = Html.indexOf(QLatin1String("<!doctype"), 0, Qt::CaseInsensitive);
        const qsizetype close = at < 0 ? -1 : Html.indexOf(u'>', at);
        if (close > at) {
            TToken doctype;
            doctype.Kind = TToken::Raw;
            doctype.Text = Html.mid(at, close + 1 - at);
            tokens.push_back(std::move(doctype));
        }
    }
    TMarkupBuilder builder(*this, tokens);
    for (unsigned i = 0; i < document->v.document.children.length; ++i)
        builder.Node(static_cast<const GumboNode*>(document->v.document.children.data[i]), false);
    FTokens = std::move(tokens);
    Touch();
    FSelection->Clear();
    return true;
}

std::vector<TMarkupDocument::TToken> TMarkupDocument::ParseFragment(const QString& Html, const QString& ContextTag)
{
    std::vector<TToken> tokens;
    if (EstimatedNesting(Html) > MaxNesting)
        return tokens;
    GumboOptions options = kGumboDefaultOptions;
    const QByteArray context = ContextTag.toLower().toLatin1();
    GumboTag tag = gumbo_tag_enum(context.constData());
    if (tag == GUMBO_TAG_UNKNOWN || tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_HEAD)
        tag = GUMBO_TAG_BODY;
    options.fragment_context = tag;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    const QByteArray utf8 = Html.toUtf8();
    const TGumboOutput parsed(gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size())));
    const GumboNode* root = parsed.Output->root;
    TMarkupBuilder builder(*this, tokens);
    const bool raw = IsRawTextTag(ContextTag.toUpper());
    for (unsigned i = 0; i < root->v.element.children.length; ++i)
        builder.Node(static_cast<const GumboNode*>(root->v.element.children.data[i]), raw);
    return tokens;
}

QString TMarkupRenderStyle::CssText() const
{
    QString css;
    const auto Add = [&](const char* Name, const QString& Value) {
        if (!Value.isEmpty() && Value != u"transparent")
            css += QLatin1String(Name) + QStringLiteral(": ") + Value + QStringLiteral("; ");
    };
    Add("background-color", textBackgroundColor);
    Add("color", textColor);
    if (textDecoration == u"underline") {
        Add("text-decoration-line", textDecoration);
        Add("text-decoration-color", textDecorationColor);
        Add("text-decoration-style", textUnderlineStyle == u"wave" ? QStringLiteral("wavy") : textUnderlineStyle);
    }
    return css.trimmed();
}

PMarkupSegment TMarkupDocument::AddSegment(const TMarkupPointer& Start, const TMarkupPointer& End,
                                           const TMarkupRenderStyle& Style)
{
    auto Segment = std::make_shared<TMarkupSegment>();
    Segment->Start = CreateMarkupPointer();
    Segment->End = CreateMarkupPointer();
    Segment->End->SetGravity(POINTER_GRAVITY_Right);
    Segment->Style = Style;
    MoveSegmentToPointers(Segment, Start, End);
    FSegments.push_back(Segment);
    return Segment;
}

void TMarkupDocument::MoveSegmentToPointers(const PMarkupSegment& Segment, const TMarkupPointer& Start,
                                            const TMarkupPointer& End)
{
    if (!Segment)
        return;
    Segment->Start->MoveToPointer(Start);
    Segment->End->MoveToPointer(End);
}

void TMarkupDocument::RemoveSegment(const PMarkupSegment& Segment)
{
    std::erase(FSegments, Segment);
}

QString TMarkupDocument::InnerHtmlWithSegments(const PMarkupElement& Element) const
{
    if (!Element || !Element->InDocument() || Element->IsNoScope())
        return QString();
    const int From = StartOf(*Element) + 1, To = EndOf(*Element);
    // Segment bounds are token places: a pointer inside a text run split it there.
    std::vector<std::pair<int, int>> Spans;
    std::vector<QString> Styles;
    for (const PMarkupSegment& S : FSegments)
        if (S->Start->IsPositioned() && S->End->IsPositioned() && S->Start->Index() < S->End->Index()) {
            Spans.emplace_back(S->Start->Index(), S->End->Index());
            Styles.push_back(S->Style.CssText());
        }
    if (Spans.empty())
        return SerializeRange(From, To);
    QString Out;
    int Run = From; // start of the tokens written as they are
    for (int I = From; I < To; ++I) {
        const TToken& Token = FTokens[size_t(I)];
        QString Css;
        if (Token.Kind == TToken::Chars && !Token.RawText)
            for (size_t K = 0; K < Spans.size(); ++K)
                if (Spans[K].first <= I && I < Spans[K].second)
                    Css += Styles[K] + u' ';
        if (Css.isEmpty())
            continue;
        Out += SerializeRange(Run, I);
        Run = I + 1;
        QString Escaped = Css.trimmed();
        Escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
        Out += QStringLiteral("<SPAN style=\"") + Escaped + QStringLiteral("\">") + SerializeRange(I, I + 1)
               + QStringLiteral("</SPAN>");
    }
    return Out + SerializeRange(Run, To);
}

QString TMarkupDocument::Serialize() const
{
    return SerializeRange(0, int(FTokens.size()));
}

QString TMarkupDocument::SerializeRange(int From, int To) const
{
    QString out;
    From = std::max(From, 0);
    To = std::min(To, int(FTokens.size()));
    for (int i = From; i < To; ++i) {
        const TToken& token = FTokens[size_t(i)];
        switch (token.Kind) {
        case TToken::Start:
        case TToken::NoScope: {
            const QString& tag = token.Element->tagName();
            out += u'<' + tag + token.Element->AttributeText() + u'>';
            // The parser drops a line end right after these start tags.
            if (token.Kind == TToken::Start && (tag == u"PRE" || tag == u"TEXTAREA" || tag == u"LISTING")
                && i + 1 < To && FTokens[size_t(i + 1)].Kind == TToken::Chars
                && FTokens[size_t(i + 1)].Text.startsWith(u'\n'))
                out += u'\n';
            break;
        }
        case TToken::End: out += QLatin1String("</") + token.Element->tagName() + u'>'; break;
        case TToken::Chars:
            if (token.RawText)
                out += token.Text;
            else
                AppendEscapedText(out, token.Text);
            break;
        case TToken::Raw: out += token.Text; break;
        }
    }
    return out;
}

QString TMarkupDocument::TextOf(int From, int To, std::vector<TCharPos>* Map) const
{
    QString out;
    From = std::max(From, 0);
    To = std::min(To, int(FTokens.size()));
    int breakPlace = -1; // a block boundary seen since the last character
    const auto flushBreak = [&] {
        if (breakPlace < 0)
            return;
        if (!out.isEmpty() && !out.endsWith(QLatin1String("\r\n"))) {
            out += QLatin1String("\r\n");
            if (Map) {
                Map->push_back({-1, 0, breakPlace});
                Map->push_back({-1, 0, breakPlace});
            }
        }
        breakPlace = -1;
    };
    for (int i = From; i < To; ++i) {
        const TToken& token = FTokens[size_t(i)];
        switch (token.Kind) {
        case TToken::Start:
        case TToken::End:
            if (BlockTags().contains(token.Element->tagName()) && breakPlace < 0)
                breakPlace = token.Kind == TToken::Start ? i : i;
            break;
        case TToken::NoScope:
            if (token.Element->tagName() == u"BR") {
                breakPlace = -1;
                out += QLatin1String("\r\n");
                if (Map) {
                    Map->push_back({-1, 0, i});
                    Map->push_back({-1, 0, i + 1});
                }
            } else if (token.Element->tagName() == u"HR" && breakPlace < 0) {
                breakPlace = i;
            }
            break;
        case TToken::Chars:
            if (token.RawText)
                break;
            flushBreak();
            if (Map)
                for (int k = 0; k < token.Text.size(); ++k)
                    Map->push_back({i, k, -1});
            out += token.Text;
            break;
        case TToken::Raw: break;
        }
    }
    return out;
}

int TMarkupDocument::PlaceOf(const std::vector<TCharPos>& Map, int Offset, bool AfterChar)
{
    if (Offset < 0 || Map.empty())
        return Map.empty() ? -1 : (Map.front().Token >= 0 ? SplitText(Map.front().Token, Map.front().Offset)
                                                           : Map.front().Place);
    if (Offset >= int(Map.size())) {
        const TCharPos& last = Map.back();
        return last.Token >= 0 ? SplitText(last.Token, last.Offset + 1) : last.Place;
    }
    const TCharPos& at = Map[size_t(Offset)];
    if (at.Token < 0)
        return at.Place;
    return SplitText(at.Token, AfterChar ? at.Offset + 1 : at.Offset);
}

int TMarkupDocument::SplitText(int Token, int Offset)
{
    if (Offset <= 0)
        return Token;
    TToken& token = FTokens[size_t(Token)];
    if (token.Kind != TToken::Chars || Offset >= token.Text.size())
        return Token + 1;
    TToken tail;
    tail.Kind = TToken::Chars;
    tail.RawText = token.RawText;
    tail.Text = token.Text.mid(Offset);
    token.Text.truncate(Offset);
    for (TMarkupPointer* pointer : FPointers)
        if (pointer->FPos > Token)
            ++pointer->FPos;
    FTokens.insert(FTokens.begin() + Token + 1, std::move(tail));
    Touch();
    return Token + 1;
}

void TMarkupDocument::InsertTokens(int At, std::vector<TToken> Tokens)
{
    if (Tokens.empty())
        return;
    const int count = int(Tokens.size());
    for (TMarkupPointer* pointer : FPointers)
        if (pointer->FPos > At || (pointer->FPos == At && pointer->FGravity == POINTER_GRAVITY_Right))
            pointer->FPos += count;
    FTokens.insert(FTokens.begin() + At, std::make_move_iterator(Tokens.begin()), std::make_move_iterator(Tokens.end()));
    Touch();
}

void TMarkupDocument::EraseTokens(int From, int Count)
{
    if (Count <= 0)
        return;
    for (TMarkupPointer* pointer : FPointers) {
        if (pointer->FPos > From + Count)
            pointer->FPos -= Count;
        else if (pointer->FPos > From)
            pointer->FPos = From;
    }
    FTokens.erase(FTokens.begin() + From, FTokens.begin() + From + Count);
    Touch();
}

void TMarkupDocument::EnsureIndex() const
{
    if (FIndexStamp == FStructure)
        return;
    FIndexStamp = FStructure;
    const int n = int(FTokens.size());
    FScopes.assign(size_t(n + 1), -1);
    std::vector<int> open;
    for (int i = 0; i < n; ++i) {
        FScopes[size_t(i)] = open.empty() ? -1 : open.back();
        const TToken& token = FTokens[size_t(i)];
        if (token.Kind == TToken::Chars || token.Kind == TToken::Raw)
            continue;
        if (token.Slot < 0)
            token.Slot = token.Element->FSlot;
        const auto slot = size_t(token.Slot);
        switch (token.Kind) {
        case TToken::Start:
            FSlotStart[slot] = i;
            FSlotStamp[slot] = FStructure;
            open.push_back(token.Slot);
            break;
        case TToken::NoScope:
            FSlotStart[slot] = FSlotEnd[slot] = i;
            FSlotStamp[slot] = FStructure;
            break;
        case TToken::End: {
            FSlotEnd[slot] = i;
            const auto found = std::find(open.rbegin(), open.rend(), token.Slot);
            if (found != open.rend())
                open.erase(std::next(found).base());
            break;
        }
        default: break;
        }
    }
    FScopes[size_t(n)] = open.empty() ? -1 : open.back();
}

bool TMarkupDocument::Indexed(const TMarkupElement& Element) const
{
    EnsureIndex();
    return Element.FSlot >= 0 && FSlotStamp[size_t(Element.FSlot)] == FStructure;
}

int TMarkupDocument::StartOf(const TMarkupElement& Element) const
{
    EnsureIndex();
    return FSlotStart[size_t(Element.FSlot)];
}

int TMarkupDocument::EndOf(const TMarkupElement& Element) const
{
    EnsureIndex();
    return FSlotEnd[size_t(Element.FSlot)];
}

TMarkupElement* TMarkupDocument::ScopeAt(int Pos) const
{
    EnsureIndex();
    if (Pos < 0 || Pos >= int(FScopes.size()))
        return nullptr;
    const int slot = FScopes[size_t(Pos)];
    return slot < 0 ? nullptr : FSlotElements[size_t(slot)];
}

PMarkupElement TMarkupDocument::Shared(TMarkupElement* Element) const
{
    return Element ? Element->shared_from_this() : nullptr;
}

PMarkupElement TMarkupDocument::documentElement() const
{
    for (const TToken& token : FTokens)
        if (token.Kind == TToken::Start)
            return token.Element;
    return nullptr;
}

PMarkupElement TMarkupDocument::head() const
{
    const auto heads = getElementsByTagName(QStringLiteral("HEAD"));
    return heads.empty() ? nullptr : heads.front();
}

PMarkupElement TMarkupDocument::body() const
{
    for (const TToken& token : FTokens)
        if (token.Kind == TToken::Start && (token.Element->tagName() == u"BODY" || token.Element->tagName() == u"FRAMESET"))
            return token.Element;
    return nullptr;
}

std::vector<PMarkupElement> TMarkupDocument::getElementsByTagName(const QString& TagName) const
{
    std::vector<PMarkupElement> out;
    const QString tag = TagName.toUpper();
    for (const TToken& token : FTokens)
        if ((token.Kind == TToken::Start || token.Kind == TToken::NoScope)
            && (tag == u"*" || token.Element->tagName() == tag))
            out.push_back(token.Element);
    return out;
}

PMarkupElement TMarkupDocument::getElementById(const QString& Id) const
{
    for (const TToken& token : FTokens)
        if ((token.Kind == TToken::Start || token.Kind == TToken::NoScope) && token.Element->id() == Id)
            return token.Element;
    return nullptr;
}

bool TMarkupDocument::InsertElement(const PMarkupElement& Element, const TMarkupPointer& Start, const TMarkupPointer& End)
{
    if (!Element || Element->FDocument != this || Element->InDocument() || !Start.IsPositioned()
        || !End.IsPositioned() || Start.FDocument != this || End.FDocument != this)
        return false;
    int s = Start.FPos, e = End.FPos;
    if (s > e)
        std::swap(s, e);
    if (Element->FNoScope) {
        TToken token;
        token.Kind = TToken::NoScope;
        token.Element = Element;
        std::vector<TToken> tokens;
        tokens.push_back(std::move(token));
        InsertTokens(s, std::move(tokens));
        return true;
    }
    TToken end;
    end.Kind = TToken::End;
    end.Element = Element;
    std::vector<TToken> ends;
    ends.push_back(std::move(end));
    InsertTokens(e, std::move(ends));
    TToken start;
    start.Kind = TToken::Start;
    start.Element = Element;
    std::vector<TToken> starts;
    starts.push_back(std::move(start));
    InsertTokens(s, std::move(starts));
    return true;
}

bool TMarkupDocument::RemoveElement(const PMarkupElement& Element)
{
    if (!Element || Element->FDocument != this || !Element->InDocument())
        return false;
    const int start = StartOf(*Element), end = EndOf(*Element);
    if (end != start)
        EraseTokens(end, 1);
    EraseTokens(start, 1);
    if (FSelection->ControlElement() == Element)
        FSelection->SetCaret(FSelection->Caret());
    return true;
}

bool TMarkupDocument::InsertText(const QString& Text, const TMarkupPointer& At)
{
    if (!At.IsPositioned() || At.FDocument != this)
        return false;
    if (Text.isEmpty())
        return true;
    TToken token;
    token.Kind = TToken::Chars;
    token.Text = Text;
    if (TMarkupElement* scope = ScopeAt(At.FPos))
        token.RawText = IsRawTextTag(scope->tagName());
    std::vector<TToken> tokens;
    tokens.push_back(std::move(token));
    InsertTokens(At.FPos, std::move(tokens));
    return true;
}

bool TMarkupDocument::InsertHtml(const QString& Html, const TMarkupPointer& At, const PMarkupElement& Context)
{
    if (!At.IsPositioned() || At.FDocument != this)
        return false;
    InsertTokens(At.FPos, ParseFragment(Html, Context ? Context->tagName() : QStringLiteral("BODY")));
    return true;
}

bool TMarkupDocument::Remove(const TMarkupPointer& Start, const TMarkupPointer& End)
{
    if (!Start.IsPositioned() || !End.IsPositioned() || Start.FDocument != this || End.FDocument != this)
        return false;
    int s = Start.FPos, e = End.FPos;
    if (s > e)
        std::swap(s, e);
    EnsureIndex();
    std::vector<int> doomed;
    for (int i = s; i < e; ++i) {
        const TToken& token = FTokens[size_t(i)];
        if (token.Kind == TToken::Start && EndOf(*token.Element) >= e)
            continue;
        if (token.Kind == TToken::End && StartOf(*token.Element) < s)
            continue;
        doomed.push_back(i);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        EraseTokens(*it, 1);
    return true;
}

bool TMarkupDocument::Move(const TMarkupPointer& Start, const TMarkupPointer& End, const TMarkupPointer& Target)
{
    if (!Start.IsPositioned() || !End.IsPositioned() || !Target.IsPositioned())
        return false;
    int s = Start.FPos, e = End.FPos;
    if (s > e)
        std::swap(s, e);
    const int t = Target.FPos;
    if (t > s && t < e)
        return false;
    if (s == e)
        return true;
    std::vector<TToken> slice(FTokens.begin() + s, FTokens.begin() + e);
    std::vector<std::pair<TMarkupPointer*, int>> inside;
    for (TMarkupPointer* pointer : FPointers)
        if (pointer->FPos > s && pointer->FPos < e)
            inside.emplace_back(pointer, pointer->FPos - s);
    const int count = e - s;
    EraseTokens(s, count);
    const int at = t >= e ? t - count : t;
    InsertTokens(at, std::move(slice));
    for (auto& [pointer, offset] : inside)
        pointer->FPos = at + offset;
    return true;
}

void TMarkupDocument::InsertAndRemove(const std::vector<TBatchInsert>& Inserts, const std::vector<PMarkupElement>& Removes)
{
    struct TNew
    {
        int At;
        int Order; // at one place: end tags, then start tags, then the ends of empty new elements
        TToken Token;
    };
    std::vector<TNew> added;
    for (const TBatchInsert& insert : Inserts) {
        if (!insert.Element || insert.Element->FDocument != this || insert.Element->InDocument()
            || !insert.Start->IsPositioned() || !insert.End->IsPositioned())
            continue;
        int s = insert.Start->FPos, e = insert.End->FPos;
        if (s > e)
            std::swap(s, e);
        TToken start;
        start.Kind = insert.Element->FNoScope ? TToken::NoScope : TToken::Start;
        start.Element = insert.Element;
        added.push_back({s, 1, std::move(start)});
        if (!insert.Element->FNoScope) {
            TToken end;
            end.Kind = TToken::End;
            end.Element = insert.Element;
            added.push_back({e, s == e ? 2 : 0, std::move(end)});
        }
    }
    std::vector<char> doomed(FTokens.size(), 0);
    for (const PMarkupElement& element : Removes) {
        if (!element || element->FDocument != this || !element->InDocument())
            continue;
        doomed[size_t(StartOf(*element))] = 1;
        doomed[size_t(EndOf(*element))] = 1;
    }
    std::stable_sort(added.begin(), added.end(), [](const TNew& a, const TNew& b) {
        return a.At != b.At ? a.At < b.At : a.Order < b.Order;
    });
    // The new place of every old place: tokens added before it (at it, for right gravity) count,
    // removed tokens before it do not.
    const int n = int(FTokens.size());
    std::vector<int> before(size_t(n + 1)), atOrBefore(size_t(n + 1));
    std::vector<TToken> tokens;
    tokens.reserve(FTokens.size() + added.size());
    size_t next = 0;
    for (int i = 0; i <= n; ++i) {
        before[size_t(i)] = int(tokens.size());
        while (next < added.size() && added[next].At == i)
            tokens.push_back(std::move(added[next++].Token));
        atOrBefore[size_t(i)] = int(tokens.size());
        if (i < n && !doomed[size_t(i)])
            tokens.push_back(std::move(FTokens[size_t(i)]));
    }
    for (TMarkupPointer* pointer : FPointers)
        if (pointer->FPos >= 0 && pointer->FPos <= n)
            pointer->FPos = pointer->FGravity == POINTER_GRAVITY_Right ? atOrBefore[size_t(pointer->FPos)]
                                                                        : before[size_t(pointer->FPos)];
    FTokens = std::move(tokens);
    Touch();
}

void TMarkupDocument::SplitElementsAt(TMarkupPointer& At, const PMarkupElement& Outer)
{
    if (!At.IsPositioned() || !Outer || !Outer->InDocument())
        return;
    std::vector<PMarkupElement> chain;
    for (PMarkupElement e = At.CurrentScope(); e; e = e->parentElement()) {
        chain.push_back(e);
        if (e == Outer)
            break;
    }
    if (chain.empty() || chain.back() != Outer)
        return;
    for (const PMarkupElement& element : chain) {
        const int p = At.FPos;
        const int end = EndOf(*element);
        PMarkupElement half = NewElement(element->tagName(), false);
        half->FAttributes = element->FAttributes;
        if (half->hasAttribute(QStringLiteral("id")))
            std::erase_if(half->FAttributes, [](const auto& a) { return a.first == u"id"; });
        FTokens[size_t(end)].Element = half;
        FTokens[size_t(end)].Slot = -1;
        std::vector<TToken> tokens(2);
        tokens[0].Kind = TToken::End;
        tokens[0].Element = element;
        tokens[1].Kind = TToken::Start;
        tokens[1].Element = half;
        InsertTokens(p, std::move(tokens));
        At.FPos = p + 1;
    }
}

int TMarkupDocument::SelStart()
{
    const PMarkupElement b = body();
    if (!b || !FSelection->Caret().IsPositioned())
        return 0;
    const auto range = FSelection->createRange();
    std::vector<TCharPos> map;
    TextOf(StartOf(*b) + 1, EndOf(*b), &map);
    const int start = range->Start().Index();
    int count = 0;
    for (const TCharPos& c : map)
        if ((c.Token >= 0 ? c.Token : c.Place) < start)
            ++count;
    return count;
}

int TMarkupDocument::SelLength()
{
    const PMarkupElement b = body();
    if (!b || !FSelection->Caret().IsPositioned())
        return 0;
    const auto range = FSelection->createRange();
    return int(TextOf(range->Start().Index(), range->End().Index(), nullptr).size());
}

void TMarkupDocument::SetSelection(int Start, int Length)
{
    const PMarkupElement b = body();
    if (!b)
        return;
    std::vector<TCharPos> map;
    TextOf(StartOf(*b) + 1, EndOf(*b), &map);
    TMarkupPointer anchor(this), active(this);
    if (map.empty()) {
        anchor.MoveAdjacentToElement(b, ELEM_ADJ_AfterBegin);
        FSelection->SetCaret(anchor);
        return;
    }
    Start = std::clamp(Start, 0, int(map.size()));
    const int end = std::clamp(Start + std::max(Length, 0), 0, int(map.size()));
    active.FPos = end >= int(map.size()) ? PlaceOf(map, end, false) : PlaceOf(map, end, false);
    anchor.FPos = PlaceOf(map, Start, false);
    FSelection->SelectRange(anchor, active);
}

void TMarkupDocument::LoadSheets()
{
    if (FSheetsVersion == FVersion)
        return;
    FSheetsVersion = FVersion;
    std::vector<std::unique_ptr<TMarkupStyleSheet>> sheets;
    for (const TToken& token : FTokens) {
        if (token.Kind != TToken::Start && token.Kind != TToken::NoScope)
            continue;
        const PMarkupElement& element = token.Element;
        const bool isStyle = element->tagName() == u"STYLE";
        const bool isLink = element->tagName() == u"LINK"
                            && element->getAttribute(QStringLiteral("rel")).toLower().contains(u"stylesheet");
        if (!isStyle && !isLink)
            continue;
        const auto kept = std::find_if(FSheets.begin(), FSheets.end(), [&](const auto& s) {
            return s && (isStyle ? s->FOwner == element : (!s->FOwner && s->FHref == element->getAttribute(QStringLiteral("href"))));
        });
        if (kept != FSheets.end()) {
            sheets.push_back(std::move(*kept));
            continue;
        }
        auto sheet = std::make_unique<TMarkupStyleSheet>();
        if (isStyle) {
            sheet->FOwner = element;
            QString css;
            for (int i = StartOf(*element) + 1; i < EndOf(*element); ++i)
                if (FTokens[size_t(i)].Kind == TToken::Chars)
                    css += FTokens[size_t(i)].Text;
            ParseRules(css, sheet->FRules);
        } else {
            sheet->FHref = element->getAttribute(QStringLiteral("href"));
            if (SheetLoader)
                ParseRules(SheetLoader(sheet->FHref), sheet->FRules);
        }
        sheets.push_back(std::move(sheet));
    }
    FSheets = std::move(sheets);
}

int TMarkupDocument::StyleSheetCount()
{
    LoadSheets();
    return int(FSheets.size());
}

TMarkupStyleSheet* TMarkupDocument::StyleSheet(int Index)
{
    LoadSheets();
    return Index >= 0 && Index < int(FSheets.size()) ? FSheets[size_t(Index)].get() : nullptr;
}

TMarkupStyleSheet* TMarkupDocument::createStyleSheet()
{
    const PMarkupElement h = head();
    if (!h)
        return nullptr;
    PMarkupElement style = CreateElementByName(QStringLiteral("STYLE"), QStringLiteral("type=\"text/css\""));
    TMarkupPointer at(this);
    at.MoveAdjacentToElement(h, ELEM_ADJ_BeforeEnd);
    InsertElement(style, at, at);
    LoadSheets();
    for (const auto& sheet : FSheets)
        if (sheet->FOwner == style)
            return sheet.get();
    return nullptr;
}
