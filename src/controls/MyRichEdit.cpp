/*
 * Extends QTextEdit to a rich edit control whose text, attributes and files are handled through
 * small helper objects. SelAttributes, DefAttributes and Paragraph read the current format into a
 * cached record and return the helper; its getters read that record, while its setters send a new
 * record, whose mask names what to change, straight to the document. TRichEditStrings treats
 * paragraphs as lines and loads or saves RTF or plain text through a TConversion. Keys, input
 * methods, paste and drop pass through MayChange, which guards protected text, and typed or pasted
 * text is also held to InputRoom. TMyRichEdit adds the context menu and the link to
 * FRichParaFormat.
 */
#include "controls/MyRichEdit.h"

#include "controls/RichParaFormat.h"
#include "foundation/Basics.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/SysColors.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>
#include <QtCore/QStringDecoder>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace RichTextDoc;

namespace {

constexpr int32_t RichLineMax = 4096;
// 16 below 2 to the power of 31. Loading sets it as MaxLength, so a limit set earlier does not
// stop typing in the loaded text.
constexpr int32_t LoadedMaxLength = 0x7FFFFFF0;

std::vector<std::pair<QString, TConversionClass>>& ConversionFormats()
{
    // Built on the first call, so a registration made during static initialization finds the list
    // ready. The first entry is also the fallback of ConversionFor, so the list must never be
    // empty.
    static std::vector<std::pair<QString, TConversionClass>> Formats = {
        {QStringLiteral("txt"), [] { return std::make_unique<TConversion>(); }},
        {QStringLiteral("rtf"), [] { return std::make_unique<TConversion>(); }},
    };
    return Formats;
}

// The converter of the call: the set one, else a new DefaultConverter kept in Owned.
TConversion& ConverterOf(const TRichEditStrings& Lines, std::unique_ptr<TConversion>& Owned)
{
    if (Lines.FConverter)
        return *Lines.FConverter;
    // The factory may be empty or may return null; both cases end with a plain TConversion. Owned
    // has to live as long as the returned reference is used.
    const TConversionClass& make = Lines.RichEdit->DefaultConverter();
    Owned = make ? make() : nullptr;
    if (!Owned)
        Owned = std::make_unique<TConversion>();
    return *Owned;
}

// Sets the converter for the time of one file operation and takes it away afterwards.
class TFileConverter
{
public:
    // A converter the caller has already set is kept, and FSet remembers that the destructor must
    // then leave it alone.
    TFileConverter(TRichEditStrings& Lines, const QString& FileName) : FLines(Lines), FSet(!Lines.FConverter)
    {
        if (!FSet)
            return;
        FConverter = TCustomRichEdit2::ConversionFor(FileName)();
        FLines.FConverter = FConverter.get();
    }
    ~TFileConverter()
    {
        // Runs before FConverter is destroyed and also when the file operation throws, so Lines
        // keeps no pointer to a deleted converter.
        if (FSet)
            FLines.FConverter = nullptr;
    }

private:
    TRichEditStrings& FLines;
    bool FSet;
    std::unique_ptr<TConversion> FConverter;
};

} // namespace

int64_t TConversion::ConvertReadStream(QIODevice& Stream, char* Buffer, int64_t BufSize)
{
    return Stream.read(Buffer, BufSize);
}

int64_t TConversion::ConvertWriteStream(QIODevice& Stream, const char* Buffer, int64_t BufSize)
{
    return Stream.write(Buffer, BufSize);
}

// Packs a tab stop into one word: position in bits 0 to 23, justification in bits 24 to 27, filler
// from bit 28. Position 720 with justification 1 and filler 2 gives 0x210002D0. The parts are
// added, so a justification above 15 would carry into the filler.
uint32_t EncodeTabWord(const TRETabInfo& Info)
{
    return (uint32_t(Info.Pos) & 0xFFFFFF) + (uint32_t(Info.Justify) << 24) + (uint32_t(Info.Filler) << 28);
}

TRETabInfo DecodeTabWord(uint32_t Word)
{
    return {int32_t(Word & 0xFFFFFF), TTabJustify(Word >> 24 & 15), TTabFiller(Word >> 28)};
}

// ---------------------------------------------------------------- character attributes

void TTextAttributes2::GetAttributes()
{
    FFormat = FRichEdit->GetCharFormat(FType);
}

void TTextAttributes2::SetAttributes()
{
    FRichEdit->SetCharFormat(FType, FFormat);
}

// Writes to the editor only and leaves FFormat as it was. A getter called after a setter on the
// same object returns the old value until GetAttributes runs again.
void TTextAttributes2::Send(const TCharFormat& Format)
{
    FRichEdit->SetCharFormat(FType, Format);
}

void TTextAttributes2::Assign(const TTextAttributes2& Source)
{
    SetColor(Source.Color());
    // Must come before SetCharset, because SetName also sends the charset that CharsetOfFace
    // finds; the source's own charset then replaces it.
    SetName(Source.Name());
    SetCharset(Source.Charset());
    SetStyle(Source.Style());
    SetPitch(Source.Pitch());
    SetSize(Source.Size());
}

TColor TTextAttributes2::Color() const
{
    return FFormat.Effects & ceAutoColor ? clWindowText : FFormat.TextColor;
}

void TTextAttributes2::SetColor(TColor Value)
{
    TCharFormat f;
    f.Mask = cmColor;
    // The mask names the colour in both cases. The effect ceAutoColor makes it the automatic one,
    // which Color reports as clWindowText; without the effect TextColor counts, cut to its three
    // colour bytes.
    if (Value == clWindowText)
        f.Effects = ceAutoColor;
    else
        f.TextColor = ColorToRGB(Value) & 0xFFFFFF;
    Send(f);
}

TColor TTextAttributes2::BkColor() const
{
    // The value 0x10FFFFFF means automatic background both here and in SetBkColor. It cannot be
    // mistaken for a set colour, since those are cut to 24 bits.
    return FFormat.Effects & ceAutoBackColor ? TColor(0x10FFFFFF) : FFormat.BackColor;
}

void TTextAttributes2::SetBkColor(TColor Value)
{
    TCharFormat f;
    f.Mask = cmBackColor;
    if (Value == 0x10FFFFFF)
        f.Effects = ceAutoBackColor;
    else
        f.BackColor = ColorToRGB(Value) & 0xFFFFFF;
    Send(f);
}

void TTextAttributes2::SetCharset(uint8_t Value)
{
    TCharFormat f;
    f.Mask = cmCharset;
    f.Charset = Value;
    Send(f);
}

void TTextAttributes2::SetName(const QString& Value)
{
    TCharFormat f;
    // Face and charset travel together, so a new font does not keep the charset of the previous
    // one.
    f.Mask = cmFace | cmCharset;
    f.FaceName = Value;
    f.Charset = CharsetOfFace(Value);
    Send(f);
}

TFontPitch TTextAttributes2::Pitch() const
{
    const int p = FFormat.PitchAndFamily & 3;
    return p == 1 ? fpFixed : p == 2 ? fpVariable : fpDefault;
}

void TTextAttributes2::SetPitch(TFontPitch Value)
{
    // names no attribute in its mask: the editor keeps its pitch
    TCharFormat f;
    f.PitchAndFamily = Value == fpVariable ? 2 : Value == fpFixed ? 1 : 0;
    Send(f);
}

void TTextAttributes2::SetProtected(bool Value)
{
    TCharFormat f;
    f.Mask = cmProtected;
    f.Effects = Value ? uint32_t(ceProtected) : 0u;
    Send(f);
}

void TTextAttributes2::SetSize(int32_t Value)
{
    TCharFormat f;
    f.Mask = cmSize;
    // The record holds the height in twips, 20 to the point, so size 10 is sent as 200.
    f.Height = Value * 20;
    Send(f);
}

int32_t TTextAttributes2::Height() const
{
    // Converts points to screen pixels: 12 points at 96 pixels per inch are 16 pixels. SetHeight
    // goes the other way and rounds to whole points, so 13 pixels, being 9.75 points, become size
    // 10.
    return MulDiv(Size(), FRichEdit->ScreenLogPixels(), 72);
}

void TTextAttributes2::SetHeight(int32_t Value)
{
    SetSize(MulDiv(Value, 72, FRichEdit->ScreenLogPixels()));
}

TREFontStyles TTextAttributes2::Style() const
{
    const uint32_t e = FFormat.Effects;
    TREFontStyles s = 0;
    if (e & ceBold)
        s |= Rfs(rfsBold);
    if (e & ceItalic)
        s |= Rfs(rfsItalic);
    if (e & ceStrikeOut)
        s |= Rfs(rfsStrikeOut);
    if (e & ceSubScript)
        s |= Rfs(rfsSubScript);
    if (e & ceSuperScript)
        s |= Rfs(rfsSuperScript);
    if (e & ceUnderline) {
        // Only the underline types 1 and 4 have a style of their own; another type sets neither
        // rfsUnderline nor rfsDotted.
        if (FFormat.UnderlineType == 1)
            s |= Rfs(rfsUnderline);
        else if (FFormat.UnderlineType == 4)
            s |= Rfs(rfsDotted);
    }
    return s;
}

void TTextAttributes2::SetStyle(TREFontStyles Value)
{
    TCharFormat f;
    // Every style is named in the mask, so the call replaces the whole set: a style missing from
    // Value is switched off, not left as it was.
    f.Mask = cmBold | cmItalic | cmUnderline | cmStrikeOut | cmSubScript | cmSuperScript | cmUnderlineType;
    f.Effects = (Value & Rfs(rfsBold) ? ceBold : 0) | (Value & Rfs(rfsItalic) ? ceItalic : 0) |
                (Value & Rfs(rfsStrikeOut) ? ceStrikeOut : 0) | (Value & Rfs(rfsSubScript) ? ceSubScript : 0) |
                (Value & Rfs(rfsSuperScript) ? ceSuperScript : 0);
    if (Value & (Rfs(rfsUnderline) | Rfs(rfsDotted))) {
        f.Effects |= ceUnderline;
        // If both styles are given, the plain underline wins over the dotted one.
        f.UnderlineType = Value & Rfs(rfsUnderline) ? 1 : 4;
    }
    Send(f);
}

TConsistentAttributes2 TTextAttributes2::ConsistentAttributes() const
{
    // The default format belongs to no selection, so nothing is reported as consistent.
    if (FType == atDefaultText)
        return 0;
    // In a record that was read, a mask bit stands for an attribute that counts as consistent over
    // the selection. The result is only as fresh as the last GetAttributes.
    const uint32_t m = FFormat.Mask;
    TConsistentAttributes2 c = 0;
    auto add = [&c, m](uint32_t Bits, TConsistentAttribute2 A) {
        if (m & Bits)
            c |= 1u << A;
    };
    add(cmBold, isBold);
    add(cmBackColor, isBackColor);
    add(cmColor, isColor);
    add(cmFace, isFace);
    add(cmItalic, isItalic);
    add(cmSize, isSize);
    add(cmStrikeOut, isStrikeOut);
    add(cmSubScript, isSubScript);
    add(cmSuperScript, isSuperScript);
    // Underline needs both bits, while add would accept either one. Type and effect must agree
    // before the underline counts as consistent.
    if ((m & (cmUnderline | cmUnderlineType)) == (cmUnderline | cmUnderlineType))
        c |= 1u << isUnderline;
    add(cmProtected, isProtected);
    return c;
}

// ---------------------------------------------------------------- paragraph attributes

void TParaAttributes2::GetAttributes()
{
    FParaFormat = FRichEdit->GetParaFormat();
}

void TParaAttributes2::SetAttributes(const TParaFormat& Format)
{
    FRichEdit->SetParaFormat(Format);
}

TParaAlignment TParaAttributes2::Alignment() const
{
    // The record counts from 1 and the enumeration from 0. The clamp keeps a value outside 1 to 4
    // in range, so 0 reads as the first alignment.
    return TParaAlignment(std::clamp<int>(FParaFormat.Alignment, 1, 4) - 1);
}

void TParaAttributes2::SendIndent(uint32_t Mask, int32_t TParaFormat::*Field, int32_t Value)
{
    // Only the one field named by Mask is filled, so the other paragraph settings stay untouched.
    // Mask and Field must therefore belong to the same indent.
    TParaFormat f;
    f.Mask = Mask;
    f.*Field = FRichEdit->UnitsToTwips(Value);
    SetAttributes(f);
}

void TParaAttributes2::SetAlignment(TParaAlignment Value)
{
    TParaFormat f;
    f.Mask = pmAlignment;
    f.Alignment = uint16_t(Value + 1);
    SetAttributes(f);
}

int32_t TParaAttributes2::FirstIndent() const
{
    return FRichEdit->TwipsToUnits(FParaFormat.StartIndent);
}

void TParaAttributes2::SetFirstIndent(int32_t Value)
{
    SendIndent(pmStartIndent, &TParaFormat::StartIndent, Value);
}

int32_t TParaAttributes2::LeftIndent() const
{
    return FRichEdit->TwipsToUnits(FParaFormat.Offset);
}

void TParaAttributes2::SetLeftIndent(int32_t Value)
{
    SendIndent(pmOffset, &TParaFormat::Offset, Value);
}

int32_t TParaAttributes2::RightIndent() const
{
    return FRichEdit->TwipsToUnits(FParaFormat.RightIndent);
}

void TParaAttributes2::SetRightIndent(int32_t Value)
{
    SendIndent(pmRightIndent, &TParaFormat::RightIndent, Value);
}

TNumbStyle TParaAttributes2::Numbering() const
{
    return FParaFormat.Numbering <= 2 ? TNumbStyle(FParaFormat.Numbering) : nusNone;
}

void TParaAttributes2::SetNumbering(TNumbStyle Value)
{
    if (Value == nusNone) {
        SetLeftIndent(0);
    } else {
        // LeftIndent reads the cached record, so it is refreshed before the comparison. The indent
        // is only ever raised here: one already wider than 360 twips stays. In reuPixel units 360
        // twips are 18, which SetLeftIndent turns back into 360.
        GetAttributes();
        if (LeftIndent() < FRichEdit->TwipsToUnits(360))
            SetLeftIndent(FRichEdit->TwipsToUnits(360));
    }
    TParaFormat f;
    f.Mask = pmNumbering;
    f.Numbering = Value;
    if (Value == nusNumbers) {
        f.Mask |= pmNumberingStart | pmNumberingStyle;
        f.NumberingStart = 1;
        f.NumberingStyle = 0x200;
    }
    SetAttributes(f);
    // Formatting a paragraph moves neither caret nor selection, so the listeners are told
    // explicitly that the current attributes have changed.
    FRichEdit->DoSelectionChange();
}

void TParaAttributes2::SetTabCount(int32_t Value)
{
    // a raised count gives zeroed stops, as the platform's record has them
    TParaFormat f;
    f.Mask = pmTabStops;
    f.TabCount = int16_t(std::clamp(Value, 0, MaxTabStops));
    SetAttributes(f);
}

TSameParaAttributes TParaAttributes2::SameParaAttributes() const
{
    const uint32_t m = FParaFormat.Mask;
    TSameParaAttributes s = 0;
    auto add = [&s, m](uint32_t Bits, TSameParaAttribute A) {
        if (m & Bits)
            s |= 1u << A;
    };
    add(pmAlignment, isAlignment);
    add(pmStartIndent, isFirstIndent);
    add(pmOffset, isLeftIndent);
    add(pmRightIndent, isRightIndent);
    add(pmNumbering, isNumbering);
    add(pmTabStops, isTabs);
    return s;
}

TRETabInfo TParaAttributes2::GetTab(int32_t Index) const
{
    // An index beyond the fixed array gives an empty tab. TabCount is not consulted, so an index
    // above it returns what the record holds there.
    if (Index < 0 || Index >= MaxTabStops)
        return {};
    TRETabInfo t = DecodeTabWord(FParaFormat.Tabs[size_t(Index)]);
    t.Pos = FRichEdit->TwipsToUnits(t.Pos);
    return t;
}

void TParaAttributes2::SetTab(int32_t Index, const TRETabInfo& Value)
{
    if (Index < 0 || Index >= MaxTabStops)
        return;
    // The tab stops are written back as one block, so the current ones are read from the editor
    // first; a fresh record would drop the others.
    TParaFormat f = FRichEdit->GetParaFormat();
    TRETabInfo t = Value;
    t.Pos = FRichEdit->UnitsToTwips(Value.Pos);
    f.Tabs[size_t(Index)] = EncodeTabWord(t);
    // Setting index 3 with only one stop present raises the count to 4; the slots between keep
    // what the record holds.
    if (f.TabCount <= Index)
        f.TabCount = int16_t(Index + 1);
    // The record just read carries other mask bits as well. Narrowing the mask to the tabs keeps
    // the remaining attributes of a mixed selection from being made uniform.
    f.Mask = pmTabStops;
    SetAttributes(f);
}

// ---------------------------------------------------------------- lines

int32_t TRichEditStrings::Count() const
{
    const QTextDocument* doc = RichEdit->document();
    int32_t n = doc->blockCount();
    // A block's length includes its separator, so 1 means empty. An empty last paragraph is not a
    // line: a text of two lines ending in a line break has three blocks but Count 2, and an empty
    // document has Count 0.
    if (doc->lastBlock().length() <= 1)
        --n;
    return std::max(n, 0);
}

QString TRichEditStrings::Get(int32_t Index) const
{
    const QTextBlock b = RichEdit->document()->findBlockByNumber(Index);
    if (Index < 0 || !b.isValid())
        return QString();
    return b.text().left(RichLineMax);
}

void TRichEditStrings::Put(int32_t Index, const QString& S)
{
    const QTextBlock b = RichEdit->document()->findBlockByNumber(Index);
    if (Index < 0 || !b.isValid())
        return;
    QTextCursor c(b);
    // The selection stops before the paragraph separator, so the following line is not joined to
    // this one. A line break inside S splits the line.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(S);
}

void TRichEditStrings::Insert(int32_t Index, const QString& S)
{
    if (Index < 0)
        return;
    QTextDocument* doc = RichEdit->document();
    const QTextBlock b = doc->findBlockByNumber(Index);
    if (b.isValid() && !(Index == doc->blockCount() - 1 && b.length() <= 1 && Index > 0)) {
        QTextCursor c(b);
        // The new text and its break go in front of the line at Index, which moves down by one: x
        // inserted at 1 between a and b gives a, x, b.
        c.insertText(S + QLatin1Char('\n'));
        return;
    }
    const QTextBlock prev = doc->findBlockByNumber(Index - 1);
    // Appending works one past the last paragraph and only after one with text. The break goes
    // before S, so no empty paragraph is left at the end. An index further out changes nothing.
    if (!b.isValid() && prev.isValid() && prev.length() > 1) {
        QTextCursor c(prev);
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertText(QLatin1Char('\n') + S);
    }
}

void TRichEditStrings::Delete(int32_t Index)
{
    const QTextBlock b = RichEdit->document()->findBlockByNumber(Index);
    if (Index < 0 || !b.isValid())
        return;
    QTextCursor c(b);
    // Selecting up to the next block takes the separator along, so the following lines move up.
    // The last line has no next block: only its text goes, and Count does not include the empty
    // paragraph that remains.
    if (b.next().isValid())
        c.setPosition(b.next().position(), QTextCursor::KeepAnchor);
    else
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

void TRichEditStrings::Clear()
{
    RichEdit->Clear();
}

QString TRichEditStrings::Text() const
{
    QString t = RichEdit->document()->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TRichEditStrings::SetText(const QString& Value)
{
    QString t = Value;
    // The pair must be replaced before the single carriage return, or each Windows line end would
    // turn into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Keeps the document's signals from reaching textChanged, and so OnChange, while the program
    // itself sets the text.
    const QSignalBlocker block(RichEdit->document());
    RichEdit->document()->setPlainText(t);
}

void TRichEditStrings::LoadFromStream(QIODevice& Stream, TTextEncoding Encoding)
{
    std::unique_ptr<TConversion> owned;
    TConversion& converter = ConverterOf(*this, owned);
    QByteArray data;
    char chunk[4096];
    // The converter delivers the bytes in pieces of up to 4096; a result of 0 or less ends the
    // reading. The text is decoded only afterwards, so a character split between two pieces does
    // no harm.
    for (int64_t n; (n = converter.ConvertReadStream(Stream, chunk, sizeof chunk)) > 0;)
        data.append(chunk, n);
    TTextEncoding enc = Encoding;
    qsizetype skip = 0;
    // A byte order mark is looked for only if the caller names no encoding. Data without a mark is
    // taken as Ansi.
    if (enc == TTextEncoding::None) {
        enc = TTextEncoding::Ansi;
        if (data.startsWith("\xFF\xFE"))
            enc = TTextEncoding::UTF16LE, skip = 2;
        else if (data.startsWith("\xFE\xFF"))
            enc = TTextEncoding::UTF16BE, skip = 2;
        else if (data.startsWith("\xEF\xBB\xBF"))
            enc = TTextEncoding::UTF8, skip = 3;
    }
    const QByteArray body = data.mid(skip);
    // Unless FPlainText is set, the data is first tried as RTF. If ReadRTF refuses it, the same
    // bytes are decoded as plain text.
    if (FPlainText || !ReadRTF(RichEdit->document(), body, RichEdit->ScreenLogPixels())) {
        QString text;
        switch (enc) {
        case TTextEncoding::UTF16LE:
            text = QStringDecoder(QStringDecoder::Utf16LE).decode(body);
            break;
        case TTextEncoding::UTF16BE:
            text = QStringDecoder(QStringDecoder::Utf16BE).decode(body);
            break;
        case TTextEncoding::UTF8:
            text = QString::fromUtf8(body);
            break;
        default:
            text = AnsiToUnicode(body);
            break;
        }
        // Catches a byte order mark still present after decoding, for instance when the caller
        // named the encoding and none was skipped above.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        SetText(text);
    }
    FEncoding = enc;
    RichEdit->SetMaxLength(LoadedMaxLength);
}

void TRichEditStrings::SaveToStream(QIODevice& Stream, TTextEncoding Encoding) const
{
    QByteArray out;
    // Rich text goes out as RTF, and Encoding has no influence on it.
    if (!FPlainText) {
        out = WriteRTF(RichEdit->document());
    } else {
        const QString text = Text();
        switch (Encoding) {
        case TTextEncoding::UTF16LE:
        case TTextEncoding::UTF16BE: {
            const bool le = Encoding == TTextEncoding::UTF16LE;
            out = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
            // Each 16 bit unit is split by hand, independent of the machine's byte order. The
            // letter U+00E4 becomes E4 00 in little endian and 00 E4 in big endian. Surrogate
            // pairs pass through as two units.
            for (const QChar c : text) {
                const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
                out += le ? lo : hi;
                out += le ? hi : lo;
            }
            break;
        }
        case TTextEncoding::UTF8:
            // The mark in front lets LoadFromStream recognise UTF-8 later without being told. Ansi
            // output has no mark, which matches the default there.
            out = "\xEF\xBB\xBF" + text.toUtf8();
            break;
        default:
            out = UnicodeToAnsi(text);
            break;
        }
    }
    std::unique_ptr<TConversion> owned;
    // The converter must report exactly the number of bytes it was given; one that returns a
    // different count for converted data would raise the exception.
    if (ConverterOf(*this, owned).ConvertWriteStream(Stream, out.constData(), out.size()) != out.size())
        throw EOutOfResources(QStringLiteral("Stream konnte nicht gespeichert werden"));
}

void TRichEditStrings::LoadFromFile(const QString& FileName, TTextEncoding Encoding)
{
    // Declared before the file and kept to the end of the method, because LoadFromStream picks the
    // converter up from FConverter.
    const TFileConverter converter(*this, FileName);
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(FileName));
    LoadFromStream(file, Encoding);
    RichEdit->SetMaxLength(LoadedMaxLength);
}

void TRichEditStrings::SaveToFile(const QString& FileName, TTextEncoding Encoding)
{
    const TFileConverter converter(*this, FileName);
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileError(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(FileName));
    SaveToStream(file, Encoding);
    // QFile buffers what is written, so a full disk may show only when the buffer is flushed.
    // Closing in the destructor could not report it.
    if (!file.flush())
        throw EOutOfResources(QStringLiteral("Stream konnte nicht gespeichert werden"));
}

// ---------------------------------------------------------------- the editor

TCustomRichEdit2::TCustomRichEdit2(QWidget* AOwner)
    : QTextEdit(AOwner), FSelAttributes(std::make_unique<TTextAttributes2>(this, atSelected)),
      FDefAttributes(std::make_unique<TTextAttributes2>(this, atDefaultText)),
      FParagraph(std::make_unique<TParaAttributes2>(this)),
      FRichEditStrings(std::make_unique<TRichEditStrings>(this)),
      FDefaultConverter([] { return std::make_unique<TConversion>(); })
{
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    // the text uses the whole client width, as the label does
    document()->setDocumentMargin(0);
    resize(185, 89);
    // The base of all conversions between twips, pixels and points in this control; 96 steps in
    // when the device reports nothing usable.
    FScreenLogPixels = logicalDpiY() > 0 ? logicalDpiY() : 96;
    QObject::connect(this, &QTextEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    // Caret and selection have separate signals, and one action can raise both. A handler of
    // OnSelectionChange must therefore cope with repeated calls.
    QObject::connect(this, &QTextEdit::cursorPositionChanged, this, [this] { DoSelectionChange(); });
    QObject::connect(this, &QTextEdit::selectionChanged, this, [this] { DoSelectionChange(); });
    // The connection belongs to the layout that exists now; a document or layout set later would
    // need its own.
    QObject::connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                     [this](const QSizeF& Size) { DoResizeRequest(QRect(0, 0, int(Size.width()), int(Size.height()))); });
}

void TCustomRichEdit2::RegisterConversionFormat(const QString& AExtension, TConversionClass AConversionClass)
{
    // Stored in lower case because ConversionFor lowers the file's extension too, so neither side
    // depends on case.
    ConversionFormats().emplace_back(AExtension.toLower(), std::move(AConversionClass));
}

TConversionClass TCustomRichEdit2::ConversionFor(const QString& FileName)
{
    // Only the part after the last dot counts. An extension without a usable registration falls
    // back to the first entry, the one for txt.
    const QString ext = QFileInfo(FileName).suffix().toLower();
    const auto& formats = ConversionFormats();
    // the latest registration wins
    for (auto it = formats.rbegin(); it != formats.rend(); ++it)
        if (it->first == ext && it->second)
            return it->second;
    return formats.front().second;
}

void TCustomRichEdit2::SetHideScrollBars(bool Value)
{
    FHideScrollBars = Value;
    // Swaps between bars that are always shown and bars shown on demand. A direction with any
    // other policy, such as always off, is left alone.
    const Qt::ScrollBarPolicy from = Value ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    const Qt::ScrollBarPolicy to = Value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    if (horizontalScrollBarPolicy() == from)
        setHorizontalScrollBarPolicy(to);
    if (verticalScrollBarPolicy() == from)
        setVerticalScrollBarPolicy(to);
}

void TCustomRichEdit2::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    viewport()->update();
}

void TCustomRichEdit2::paintEvent(QPaintEvent* e)
{
    if (!FHideSelection || hasFocus() || !textCursor().hasSelection()) {
        QTextEdit::paintEvent(e);
        return;
    }
    // the content without the selection
    QPainter p(viewport());
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    p.translate(-offset);
    // A fresh context carries neither selection nor caret, which is what hides them. The painter
    // is shifted by the scroll position, so the clip must be moved into document coordinates by
    // the same offset.
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = palette();
    ctx.clip = QRectF(e->rect().translated(offset));
    p.setClipRect(ctx.clip);
    document()->documentLayout()->draw(&p, ctx);
}

TCustomRichEdit2::~TCustomRichEdit2()
{
    // nothing is reported while the editor goes
    QObject::disconnect(document()->documentLayout(), nullptr, this, nullptr);
    // The handlers capture this, and the QTextEdit part is torn down only after the members of
    // this class are gone. A signal raised then would reach destroyed objects.
    QObject::disconnect(this, nullptr, this, nullptr);
    OnChange = nullptr;
    OnSelectionChange = nullptr;
    OnResizeRequest = nullptr;
}

TTextAttributes2& TCustomRichEdit2::SelAttributes()
{
    // The same object is returned each time with freshly read values. A reference kept by the
    // caller shows the state of the latest call, not the current selection.
    FSelAttributes->GetAttributes();
    return *FSelAttributes;
}

TTextAttributes2& TCustomRichEdit2::DefAttributes()
{
    FDefAttributes->GetAttributes();
    return *FDefAttributes;
}

TParaAttributes2& TCustomRichEdit2::Paragraph()
{
    FParagraph->GetAttributes();
    return *FParagraph;
}

int32_t TCustomRichEdit2::TwipsToUnits(int32_t Value) const
{
    // The reuPixel case takes a fixed 20 twips per unit whatever the screen, and drops the
    // remainder: 30 twips give 1, which converts back to 20. The default case uses the screen
    // resolution, so 720 twips at 96 pixels per inch are 48.
    switch (FUnits) {
    case reuTwips:
        return Value;
    case reuPixel:
        return Value / 20;
    default:
        return int32_t(std::nearbyint(double(Value) / 1440.0 * FScreenLogPixels));
    }
}

int32_t TCustomRichEdit2::UnitsToTwips(int32_t Value) const
{
    switch (FUnits) {
    case reuTwips:
        return Value;
    case reuPixel:
        return Value * 20;
    default:
        return int32_t(std::nearbyint(double(Value) / FScreenLogPixels * 1440.0));
    }
}

int32_t TCustomRichEdit2::ClientWidth() const
{
    if (isVisible())
        return viewport()->width();
    // not laid out yet: the frame's inside less a scroll bar that is always there
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? verticalScrollBar()->sizeHint().width() : 0;
    return contentsRect().width() - bar;
}

int32_t TCustomRichEdit2::SelStart() const
{
    return textCursor().selectionStart();
}

void TCustomRichEdit2::SetSelStart(int32_t Value)
{
    QTextCursor c = textCursor();
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less. Setting the start also drops any selection, so SetSelLength has to follow it.
    c.setPosition(std::clamp(Value, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int32_t TCustomRichEdit2::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TCustomRichEdit2::SetSelLength(int32_t Value)
{
    QTextCursor c = textCursor();
    const int32_t start = c.selectionStart();
    c.setPosition(start);
    // The start becomes the anchor and the caret goes to the end. In a text of 5 characters, start
    // 3 with length 10 is cut at position 5 and selects 2.
    c.setPosition(std::clamp(start + Value, 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
}

QString TCustomRichEdit2::SelText() const
{
    QString t = textCursor().selectedText();
    // Qt marks breaks inside a selection with one separator character, here turned into two.
    // Across a break SelText is therefore longer than SelLength: a, break, b counts 3 there but 4
    // here.
    t.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    return t;
}

void TCustomRichEdit2::SetSelText(const QString& Value)
{
    QString t = Value;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor c = textCursor();
    // Replaces the selection, if there is one. Neither protection nor MaxLength is checked here,
    // so code acting for the user must ask MayChange and InputRoom first.
    c.insertText(t);
    setTextCursor(c);
}

int32_t TCustomRichEdit2::GetSelTextBuf(QChar* Buffer, int32_t BufSize) const
{
    if (!Buffer || BufSize <= 0)
        return 0;
    // BufSize includes the closing zero: a buffer of 5 takes at most 4 characters. The returned
    // length leaves the zero out.
    const QString t = SelText().left(BufSize - 1);
    std::copy(t.begin(), t.end(), Buffer);
    Buffer[t.size()] = QChar();
    return int32_t(t.size());
}

QPoint TCustomRichEdit2::CaretPos() const
{
    return cursorRect().topLeft();
}

int32_t TCustomRichEdit2::FindText(const QString& SearchStr, int32_t StartPos, int32_t Length, uint32_t Options) const
{
    QTextDocument::FindFlags flags;
    if (Options & 1)
        flags |= QTextDocument::FindWholeWords;
    if (Options & 2)
        flags |= QTextDocument::FindCaseSensitively;
    const QTextCursor found = document()->find(SearchStr, StartPos, flags);
    // The match must lie wholly within the range; one that begins inside but ends behind StartPos
    // + Length counts as not found.
    if (found.isNull() || found.selectionEnd() > StartPos + Length)
        return -1;
    return found.selectionStart();
}

void TCustomRichEdit2::Clear()
{
    document()->clear();
    document()->setModified(false);
}

void TCustomRichEdit2::SetControlFont(const QFont& Font)
{
    setFont(Font);
    QFont f = Font;
    // A font set in pixels has no point size, while the attributes here count in points. At 96
    // pixels per inch, 16 pixels become 12 points.
    if (f.pointSizeF() <= 0 && f.pixelSize() > 0)
        f.setPointSize(MulDiv(f.pixelSize(), 72, FScreenLogPixels));
    document()->setDefaultFont(f);
}

TCharFormat TCustomRichEdit2::GetCharFormat(TAttributeType Type) const
{
    if (Type == atDefaultText)
        return CharFormatOf(QTextCharFormat(), document());
    return RichTextDoc::GetCharFormat(textCursor(), document());
}

void TCustomRichEdit2::SetCharFormat(TAttributeType Type, const TCharFormat& Format)
{
    if (Type == atDefaultText) {
        QTextCharFormat f;
        f.setFont(document()->defaultFont());
        ApplyCharFormat(f, Format);
        // The detour through a font means that only font properties of Format last for the default
        // text; a colour is not kept.
        document()->setDefaultFont(f.font());
        return;
    }
    QTextCursor c = textCursor();
    RichTextDoc::SetCharFormat(c, Format);
    // textCursor returns a copy. Without setting it back, a format chosen with no selection would
    // be lost before the next character is typed.
    setTextCursor(c);
}

TParaFormat TCustomRichEdit2::GetParaFormat() const
{
    return RichTextDoc::GetParaFormat(textCursor());
}

void TCustomRichEdit2::SetParaFormat(const TParaFormat& Format)
{
    QTextCursor c = textCursor();
    RichTextDoc::SetParaFormat(c, Format, FScreenLogPixels);
}

void TCustomRichEdit2::DoSelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(this);
}

void TCustomRichEdit2::DoResizeRequest(const QRect& Rect)
{
    if (OnResizeRequest)
        OnResizeRequest(this, Rect);
}

// ---------------------------------------------------------------- protection

bool TCustomRichEdit2::IsProtected(int32_t Pos) const
{
    if (Pos < 0 || Pos >= document()->characterCount() - 1)
        return false;
    QTextCursor c(document());
    // Qt reports the format of the character before the cursor, so the cursor goes one past Pos to
    // ask about the character at Pos.
    c.setPosition(Pos + 1);
    return c.charFormat().boolProperty(ProtectedProperty);
}

bool TCustomRichEdit2::TouchesProtected(int32_t Start, int32_t End) const
{
    // A bare caret counts as protected only between two protected characters. With characters 3 to
    // 5 protected, typing at 3 or 6 is free, while typing at 4 has to be allowed.
    if (Start == End)
        return IsProtected(Start - 1) && IsProtected(Start);
    for (int32_t i = std::min(Start, End); i < std::max(Start, End); ++i)
        if (IsProtected(i))
            return true;
    return false;
}

bool TCustomRichEdit2::MayChange(int32_t Start, int32_t End)
{
    if (!TouchesProtected(Start, End))
        return true;
    // Protected text stays as it is unless a handler sets allow; with no handler the change is
    // refused.
    bool allow = false;
    if (OnProtectChange)
        OnProtectChange(this, std::min(Start, End), std::max(Start, End), allow);
    return allow;
}

bool TCustomRichEdit2::KeyRange(QKeyEvent* e, int32_t& Start, int32_t& End) const
{
    // Works out which part of the text the key would change and returns false for keys that change
    // nothing. With a selection, that is the selection; Backspace and Delete without one extend
    // the range by a character or, with Ctrl, to the word boundary, just as the edit itself will.
    const QTextCursor cursor = textCursor();
    Start = cursor.selectionStart();
    End = cursor.selectionEnd();
    const bool selection = Start != End;
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste))
        return true;
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        // Undoing may change any part of the text.
        Start = 0;
        End = document()->characterCount() - 1;
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Backspace:
        if (!selection) {
            if (e->modifiers() & Qt::ControlModifier) {
                QTextCursor word = cursor;
                word.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
                Start = word.selectionStart();
            } else {
                Start = std::max(Start - 1, 0);
            }
        }
        return true;
    case Qt::Key_Delete:
        if (!selection) {
            if (e->modifiers() & Qt::ControlModifier) {
                QTextCursor word = cursor;
                word.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
                End = word.selectionEnd();
            } else {
                End = std::min(End + 1, document()->characterCount() - 1);
            }
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        break;
    }
    const QString text = e->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
}

int32_t TCustomRichEdit2::InputRoom() const
{
    if (FMaxLength <= 0)
        return std::numeric_limits<int32_t>::max();
    const QTextCursor c = textCursor();
    // Selected text does not count, because typing replaces it. With MaxLength 10, 9 characters in
    // the text and 3 of them selected, 6 are kept and the room is 4. A limit of 0 or less means
    // none.
    const int32_t kept = document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
    return std::max(0, FMaxLength - kept);
}

namespace {

// The characters a key types into the text.
int32_t TypedLength(const QKeyEvent* e, bool TabChangesFocus)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 1;
    case Qt::Key_Tab:
        // Tab adds a character only if it neither moves the focus nor is pressed with Ctrl.
        return TabChangesFocus || e->modifiers() & Qt::ControlModifier ? 0 : 1;
    default:
        break;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint() || e->modifiers() & Qt::ControlModifier)
        return 0;
    return int32_t(text.size());
}

} // namespace

void TCustomRichEdit2::keyPressEvent(QKeyEvent* e)
{
    // Keys that type nothing have length 0 and always pass, so moving and deleting still work in a
    // full text.
    if (!isReadOnly() && InputRoom() < TypedLength(e, tabChangesFocus())) {
        QApplication::beep();
        e->accept();
        return;
    }
    int32_t start = 0, end = 0;
    // Paste is left out here because insertFromMimeData asks for it; otherwise OnProtectChange
    // would be called twice for one paste.
    if (!isReadOnly() && !e->matches(QKeySequence::Paste) && KeyRange(e, start, end) && !MayChange(start, end)) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TCustomRichEdit2::inputMethodEvent(QInputMethodEvent* e)
{
    // An event carrying only preedit text does not change the document yet and goes straight to
    // the base class.
    if (!e->commitString().isEmpty() || e->replacementLength() != 0) {
        const QTextCursor c = textCursor();
        int32_t start = c.selectionStart(), end = c.selectionEnd();
        if (e->replacementLength() != 0) {
            // The replacement start is relative to the caret: at 10, with start -2 and length 2,
            // the range checked is 8 to 10.
            start = std::max(0, start + e->replacementStart());
            end = std::max(end, start + e->replacementLength());
        }
        if (!MayChange(start, end)) {
            e->accept();
            return;
        }
        // Replaced characters make room for new ones, so even a full text accepts a commit as long
        // as what it replaces.
        const int32_t room = InputRoom() + std::max(0, e->replacementLength());
        if (e->commitString().size() > room) {
            // The event is rebuilt with a shortened commit string; preedit, attributes and
            // replacement range stay the same, so the composition goes on undisturbed.
            QInputMethodEvent fitted(e->preeditString(), e->attributes());
            fitted.setCommitString(e->commitString().left(room), e->replacementStart(), e->replacementLength());
            QTextEdit::inputMethodEvent(&fitted);
            e->accept();
            return;
        }
    }
    QTextEdit::inputMethodEvent(e);
}

bool TCustomRichEdit2::canInsertFromMimeData(const QMimeData* Source) const
{
    return Source && Source->hasText();
}

void TCustomRichEdit2::insertFromMimeData(const QMimeData* Source)
{
    // plain text only: no markup, no pictures, nothing they name is loaded
    if (!Source || !Source->hasText())
        return;
    // Asked before anything is inserted, since SetSelText does not check protection itself.
    const QTextCursor c = textCursor();
    if (!MayChange(c.selectionStart(), c.selectionEnd()))
        return;
    // as much as MaxLength leaves room for
    SetSelText(Source->text().left(InputRoom()));
}

void TCustomRichEdit2::dropEvent(QDropEvent* e)
{
    const QTextCursor at = cursorForPosition(e->position().toPoint());
    // The drop point is checked like a caret. For a drag from this editor the selection is checked
    // too, because moving text removes it from its old place.
    if (!MayChange(at.position(), at.position()) ||
        (e->source() == this && !MayChange(textCursor().selectionStart(), textCursor().selectionEnd()))) {
        e->ignore();
        return;
    }
    QTextEdit::dropEvent(e);
}

QMimeData* TCustomRichEdit2::createMimeDataFromSelection() const
{
    // The caller takes over the object. It carries plain text only, with Windows line ends from
    // SelText.
    auto* data = new QMimeData;
    data->setText(SelText());
    return data;
}

// ---------------------------------------------------------------- TMyRichEdit

TMyRichEdit::TMyRichEdit(QWidget* AOwner) : TCustomRichEdit2(AOwner)
{
    FDefaultPopup = new QMenu(this);
    FDefaultPopup->setObjectName(QStringLiteral("RichEditDefaultPopup"));
    FMIUndo = FDefaultPopup->addAction(QStringLiteral("&Rückgängig"), this, [this] { undo(); });
    FDefaultPopup->addSeparator();
    // Menu commands do not pass through keyPressEvent, so cutting and deleting ask MayChange
    // themselves. Pasting is checked in insertFromMimeData.
    FMICut = FDefaultPopup->addAction(QStringLiteral("&Auschneiden"), this, [this] {
        if (MayChange(SelStart(), SelStart() + SelLength()))
            cut();
    });
    FMICopy = FDefaultPopup->addAction(QStringLiteral("&Kopieren"), this, [this] { copy(); });
    FMIPaste = FDefaultPopup->addAction(QStringLiteral("&Einfügen"), this, [this] { paste(); });
    FMIDelete = FDefaultPopup->addAction(QStringLiteral("&Löschen"), this, [this] {
        if (MayChange(SelStart(), SelStart() + SelLength()))
            textCursor().removeSelectedText();
    });
    FDefaultPopup->addSeparator();
    FMISelAll = FDefaultPopup->addAction(QStringLiteral("Alles &markieren"), this, [this] { selectAll(); });
}

TMyRichEdit::~TMyRichEdit()
{
    // The linked FRichParaFormat can outlive the editor, so its reference to it is cleared here.
    if (FRichParaFormat)
        FRichParaFormat->SetAssociate(nullptr);
}

QByteArray TMyRichEdit::FormatedText() const
{
    return WriteRTF(document());
}

void TMyRichEdit::SetFormatedText(const QByteArray& Value)
{
    if (!ReadRTF(document(), Value, ScreenLogPixels())) {
        const bool plain = PlainText();
        SetPlainText(true);
        Lines().SetText(AnsiToUnicode(Value));
        SetPlainText(plain);
    }
    // Loading is not an edit of the user: without this, undo could bring back what was there
    // before.
    document()->clearUndoRedoStacks();
}

void TMyRichEdit::ChangeClientWidth(int32_t NewWidth)
{
    int32_t px = NewWidth;
    switch (Units()) {
    case reuTwips:
        px = NewWidth / 20;
        break;
    case reuPixel:
        break;
    default:
        // In the default units the width is in millimetres here. 100 at 96 pixels per inch are
        // 377.95 pixels, rounded up to 378 so that the text area does not get too narrow.
        px = int32_t(std::ceil(NewWidth * ScreenLogPixels() / 25.4));
        break;
    }
    // Adds what frame and scroll bar take: with a width of 200 around a client width of 180, 378
    // becomes 378 + 20 + 2 = 400.
    resize(px + (width() - ClientWidth()) + 2, height());
    if (FRichParaFormat)
        FRichParaFormat->SetTextWidth(ClientWidth());
}

void TMyRichEdit::UpdatePopupItems()
{
    FMIUndo->setEnabled(document()->isUndoAvailable());
    const bool sel = textCursor().hasSelection();
    FMICut->setEnabled(sel);
    FMICopy->setEnabled(sel);
    FMIDelete->setEnabled(sel);
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    // The clipboard may offer no data object at all, so the pointer is tested before its content.
    FMIPaste->setEnabled(clip && clip->hasText());
    FMISelAll->setEnabled(!document()->isEmpty());
}

void TMyRichEdit::DoSelectionChange()
{
    TCustomRichEdit2::DoSelectionChange();
    if (FRichParaFormat)
        FRichParaFormat->update();
}

void TMyRichEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_Minus) {
        // Ctrl and minus insert a soft hyphen, U+00AD. The key never reaches the base class, so
        // room and protection are checked here; one free character is enough.
        if (InputRoom() > 0 && MayChange(SelStart(), SelStart() + SelLength()))
            SetSelText(QString(QChar(0x00AD)));
        e->accept();
        return;
    }
    TCustomRichEdit2::keyPressEvent(e);
}

void TMyRichEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The entries are set just before the menu opens, so they need no updating while the text,
    // selection or clipboard changes.
    UpdatePopupItems();
    FDefaultPopup->exec(e->globalPos());
}
