/*
 * Holds formatted text as a tree: a text owns paragraphs, a paragraph owns runs, and a run is
 * plain text or a placeholder for a variable or function. Each level keeps a raw pointer to its
 * parent, through which a run reaches the text's default font and colour for whatever it does not
 * set itself. Content comes in through Read, SetText or Assign and goes out through Write or
 * AsString; the Write and Read methods of the three levels share one record layout and must change
 * together. A text can also hang a colour handler on a font info, which has to come off again
 * before the text goes away.
 */
#include "text/MyFormText.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormTextFont.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <cmath>
#include <limits>

namespace {

// Infinity marks a font size the run does not set itself. The other attributes use an empty name,
// colour 0 and bsIndefinite for the same purpose.
constexpr float Inherit = std::numeric_limits<float>::infinity();
// Written first in every stored text. Read refuses anything higher, so a change to the record
// layout needs a new number here and a branch for the older one.
constexpr int32_t kVersion = 2;
// Beyond this a font cannot be made (its height no longer fits the logical font).
constexpr float kMaxFontSize = 1e6f;

// The leading :: picks the shared helper instead of this template. Last is the highest ordinal
// accepted and Default stands in for one outside the range.
template <class E> E ReadOrdinal(TReader* Reader, int32_t Last, E Default)
{
    return E(::ReadOrdinal(*Reader, Last, TOrdinalOutside::Default, int32_t(Default)));
}

TBoolState ReadBoolState(TReader* Reader)
{
    // An unknown value becomes bsIndefinite, so the run falls back to the default font's style.
    return ReadOrdinal<TBoolState>(Reader, bsIndefinite, bsIndefinite);
}

float ReadSize(TReader* Reader)
{
    const double v = Reader->ReadFloat();
    // WriteRecord stores an inherited size as infinity, which fails the isfinite test and so comes
    // back as Inherit. NaN, zero, negative and oversized values take the same way out.
    return std::isfinite(v) && v > 0 && v <= kMaxFontSize ? float(v) : Inherit;
}

// A length from the file; what is no finite number reads as Default.
float ReadLength(TReader* Reader, float Default)
{
    const double v = Reader->ReadFloat();
    // Finite values of 1e9 or more in either direction also read as Default.
    return std::isfinite(v) && std::abs(v) < 1e9 ? float(v) : Default;
}

ARGB ReadColor(TReader* Reader)
{
    // Keeps the low 32 bits, so opaque black is recognised both as 4278190080 and as the negative
    // -16777216.
    return ARGB(uint32_t(Reader->ReadInt64()));
}

void WriteColor(TWriter* Writer, ARGB Color)
{
    Writer->WriteInteger(int64_t(Color));
}

} // namespace

// ---------------------------------------------------------------- runs

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent) : FParent(Parent), FFontSize(Inherit) {}

// Copies text, terminator and attributes but no sub parts. A null Source gives an empty run that
// inherits its attributes.
TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart* Source)
    : FParent(Parent), FFontSize(Inherit)
{
    if (Source) {
        FText = Source->FText;
        FTerminator = Source->FTerminator;
        CopyAttributes(Source);
    }
}

TMyFormTextPart::~TMyFormTextPart() = default;

// The copy hangs on the given paragraph, so its inherited attributes resolve against that
// paragraph's text and not against the source's.
std::unique_ptr<TMyFormTextPart> TMyFormTextPart::Clone(TMyFormTextParagraph* Parent) const
{
    return std::make_unique<TMyFormTextPart>(Parent, this);
}

// Copies the stored values with their inherit marks, not the resolved ones. A run without a size
// of its own, copied into a text with another default font, takes that font's size.
void TMyFormTextPart::CopyAttributes(const TMyFormTextPart* Source)
{
    FFontName = Source->FFontName;
    FFontSize = Source->FFontSize;
    FBold = Source->FBold;
    FItalic = Source->FItalic;
    FFontColor = Source->FFontColor;
    FUppercase = Source->FUppercase;
    FSmallCaps = Source->FSmallCaps;
    FUnderline = Source->FUnderline;
    FUnderWord = Source->FUnderWord;
    FUnderColor = Source->FUnderColor;
    FBackColor = Source->FBackColor;
}

// Null for a run without a paragraph; the Akt and Set methods below all allow for that.
TMyFormText* TMyFormTextPart::Owner() const
{
    return FParent ? FParent->Parent() : nullptr;
}

// The terminator is not part of FText and is turned into characters here.
QString TMyFormTextPart::AsString() const
{
    switch (FTerminator) {
    case mfttSpace:
        return FText + QLatin1Char(' ');
    case mfttReturn:
        return FText + QLatin1Char('\n');
    case mfttParaEnd:
        return FText + QStringLiteral("\r\n");
    default:
        return FText;
    }
}

bool TMyFormTextPart::HasSameAttributes(const TMyFormTextPart* Other) const
{
    // Kind 0 is a plain run, so a placeholder passed as Other never matches. The placeholder class
    // overrides this method to refuse from its side too.
    return Other && Other->Kind() == 0 && FBold == Other->FBold && FItalic == Other->FItalic &&
           FUppercase == Other->FUppercase && FSmallCaps == Other->FSmallCaps && FUnderline == Other->FUnderline &&
           FUnderWord == Other->FUnderWord && FUnderColor == Other->FUnderColor &&
           FFontColor == Other->FFontColor && FBackColor == Other->FBackColor && FFont == Other->FFont;
}

int32_t TMyFormTextPart::GetTextLength() const
{
    const int32_t n = int32_t(FText.size());
    // A space or return terminator counts as one character. A paragraph end counts as none,
    // although AsString writes two characters for it: "ab" with a space gives 3, with a paragraph
    // end 2.
    return FTerminator == mfttSpace || FTerminator == mfttReturn ? n + 1 : n;
}

int32_t TMyFormTextPart::GetPartIdx() const
{
    return FParent ? FParent->IndexOfPart(this) : -1;
}

QString TMyFormTextPart::AktFontName() const
{
    if (!FFontName.isEmpty())
        return FFontName;
    const TMyFormText* owner = Owner();
    return owner && owner->DefaultFont() ? owner->DefaultFont()->Fontname() : QString();
}

float TMyFormTextPart::AktFontSize() const
{
    // Infinity is the inherit mark, so it must be caught here before it reaches any font or layout
    // arithmetic.
    if (!std::isinf(FFontSize))
        return FFontSize;
    const TMyFormText* owner = Owner();
    // 10 is the last resort for a run with no text or no default font.
    return owner && owner->DefaultFont() ? owner->DefaultFont()->FontSize() : 10.0f;
}

bool TMyFormTextPart::AktBold() const
{
    if (FBold != bsIndefinite)
        return FBold == bsTrue;
    const TMyFormText* owner = Owner();
    return owner && owner->DefaultFont() && owner->DefaultFont()->Bold();
}

bool TMyFormTextPart::AktItalic() const
{
    if (FItalic != bsIndefinite)
        return FItalic == bsTrue;
    const TMyFormText* owner = Owner();
    return owner && owner->DefaultFont() && owner->DefaultFont()->Italic();
}

ARGB TMyFormTextPart::AktFontColor() const
{
    // Colour 0 means inherit, so fully transparent black cannot be a run's own colour.
    if (FFontColor != 0)
        return FFontColor;
    const TMyFormText* owner = Owner();
    return owner ? owner->DefaultColor() : 0xFF000000;
}

ARGB TMyFormTextPart::AktUnderlineColor() const
{
    // An underline without its own colour follows the run's effective font colour, which may
    // itself be inherited.
    return FUnderColor != 0 ? FUnderColor : AktFontColor();
}

void TMyFormTextPart::SetFontName(const QString& Value)
{
    const TMyFormText* owner = Owner();
    // A name equal to the default is stored as empty, so the run keeps following the default font
    // when that changes later.
    FFontName = owner && owner->DefaultFont() && Value == owner->DefaultFont()->Fontname() ? QString() : Value;
}

void TMyFormTextPart::SetFontSize(float Value)
{
    const TMyFormText* owner = Owner();
    // With a default size of 12, setting 12 stores Inherit, and a later default of 14 shows the
    // run at 14. Setting 13 stores 13, which stays whatever the default becomes.
    FFontSize = owner && owner->DefaultFont() && Value == owner->DefaultFont()->FontSize() ? Inherit : Value;
}

void TMyFormTextPart::SetBold(TBoolState Value)
{
    const TMyFormText* owner = Owner();
    // If the wanted state is what the default font already has, bsIndefinite is stored: bsFalse on
    // a non-bold default becomes inherit, bsTrue stays. bsIndefinite itself passes through
    // unchanged.
    FBold = owner && owner->DefaultFont() && Value != bsIndefinite &&
                    (Value == bsTrue) == owner->DefaultFont()->Bold()
                ? bsIndefinite
                : Value;
}

void TMyFormTextPart::SetItalic(TBoolState Value)
{
    const TMyFormText* owner = Owner();
    FItalic = owner && owner->DefaultFont() && Value != bsIndefinite &&
                      (Value == bsTrue) == owner->DefaultFont()->Italic()
                  ? bsIndefinite
                  : Value;
}

void TMyFormTextPart::SetFontColor(ARGB Value)
{
    const TMyFormText* owner = Owner();
    // Depends on the default colour at the time of the call. A run set to that colour later
    // changes along with it.
    FFontColor = owner && Value == owner->DefaultColor() ? 0 : Value;
}

void TMyFormTextPart::SetRaw(const QString& FontName, float FontSize, TBoolState Bold, TBoolState Italic,
                             ARGB FontColor)
{
    // Stores the values as given, without folding those equal to the default into inherit marks as
    // the single setters do. The caller passes the marks itself where it wants inheritance.
    FFontName = FontName;
    FFontSize = FontSize;
    FBold = Bold;
    FItalic = Italic;
    FFontColor = FontColor;
}

void TMyFormTextPart::SetDefault()
{
    // Resets attributes only; text and terminator stay, so a paragraph's last run keeps its
    // paragraph end.
    FFontName.clear();
    FFontSize = Inherit;
    FBold = FItalic = bsIndefinite;
    FFontColor = 0;
    FUppercase = FSmallCaps = FUnderWord = false;
    FUnderline = mftuNone;
    FUnderColor = FBackColor = 0;
}

void TMyFormTextPart::SetText(const QString& Text, TMFTTerminator Terminator)
{
    FText = Text;
    FTerminator = Terminator;
}

// Index is one-based and names the character before which Ch goes; anything past the text appends.
void TMyFormTextPart::InsertChar(int32_t Index, QChar Ch)
{
    if (FText.isEmpty() && Ch == u' ') {
        // A lone space is held as the terminator of an empty run. The paragraph end must not be
        // overwritten, so in that case the space becomes real text.
        if (FTerminator != mfttParaEnd)
            FTerminator = mfttSpace;
        else
            FText = QStringLiteral(" ");
        return;
    }
    if (Index > GetTextLength() || Index > FText.size()) {
        if (Ch == u' ' && FTerminator == mfttNone)
            FTerminator = mfttSpace;
        else if (Ch != u' ' && FTerminator == mfttSpace) {
            // The space held as terminator now lies inside the text and has to become a real
            // character first. "ab" with a space terminator plus "c" gives "ab c" with no
            // terminator.
            FText += QLatin1Char(' ');
            FText += Ch;
            FTerminator = mfttNone;
        } else
            FText += Ch;
        return;
    }
    // Turns the one-based index into Qt's zero-based one; an index of 0 or less inserts at the
    // front.
    FText.insert(std::max<int32_t>(0, Index - 1), Ch);
}

void TMyFormTextPart::DeleteChar(int32_t Index)
{
    // One-based; an index outside the text, including the place of the terminator, is ignored.
    if (Index >= 1 && Index <= FText.size())
        FText.remove(Index - 1, 1);
}

// Removes the one-based range from IdxS up to but not including IdxE. On "abcd", 2 and 4 remove
// "bc" and leave "ad".
void TMyFormTextPart::DeleteChars(int32_t IdxS, int32_t IdxE)
{
    if (IdxS < 1)
        IdxS = 1;
    if (IdxE > FText.size()) {
        // An end beyond the text cuts everything from IdxS on and takes a trailing space with it.
        // A return or paragraph end stays, because it carries structure.
        FText.truncate(IdxS - 1);
        if (FTerminator == mfttSpace)
            FTerminator = mfttNone;
    } else if (IdxE > IdxS)
        FText.remove(IdxS - 1, IdxE - IdxS);
}

// Turns a position inside a sub part into a one-based index in the run, by adding the lengths of
// the sub parts before it. With lengths 3 and 4, character 2 of sub part 1 gives 1 + 2 + 3 = 6.
int32_t TMyFormTextPart::CurrentIndex(int32_t SubPartIdx, int32_t CharIdx) const
{
    if (FText.isEmpty())
        return FTerminator == mfttSpace ? CharIdx + 1 : 0;
    int32_t idx = 1 + CharIdx;
    for (int32_t i = 0; i < SubPartIdx && i < SubPartsCount(); ++i)
        idx += FSubParts[size_t(i)]->Length();
    return idx;
}

// Joins Other onto this run. Sub parts change owner and get a new parent; Other keeps its text but
// is meant to be dropped by the caller.
void TMyFormTextPart::Append(TMyFormTextPart* Other)
{
    if (!Other)
        return;
    for (auto& s : Other->FSubParts) {
        s->FParent = this;
        FSubParts.push_back(std::move(s));
    }
    Other->FSubParts.clear();
    // This run's terminator ends up in the middle of the joined text, so it becomes a character
    // there, while Other's terminator closes the result. "ab" with a space and "cd" with a
    // paragraph end give "ab cd" with a paragraph end.
    if (FTerminator == mfttSpace)
        FText += QLatin1Char(' ');
    else if (FTerminator == mfttReturn)
        FText += QLatin1Char('\r');
    FText += Other->FText;
    FTerminator = Other->FTerminator;
}

void TMyFormTextPart::WriteRecord(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const
{
    // This true tells the paragraph's read loop that another run follows. The loop takes it and
    // the kind; ReadValues picks up from the text on, so the order below has to match it field by
    // field.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(Kind());
    Writer->WriteString(Text);
    Writer->WriteInteger(int32_t(Terminator));
    Writer->WriteString(FFontName);
    Writer->WriteFloat(double(FFontSize));
    Writer->WriteInteger(int32_t(FBold));
    Writer->WriteInteger(int32_t(FItalic));
    WriteColor(Writer, FFontColor);
    Writer->WriteBoolean(FUppercase);
    Writer->WriteBoolean(FSmallCaps);
    Writer->WriteInteger(int32_t(FUnderline));
    Writer->WriteBoolean(FUnderWord);
    WriteColor(Writer, FUnderColor);
    WriteColor(Writer, FBackColor);
}

void TMyFormTextPart::Write(TWriter* Writer) const
{
    WriteRecord(Writer, FText, FTerminator);
}

// Writes the given text and terminator with this run's attributes, without touching the run
// itself.
void TMyFormTextPart::Write(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const
{
    WriteRecord(Writer, Text, Terminator);
}

void TMyFormTextPart::ReadValues(TReader* Reader)
{
    // The flag and the kind have already been read by the paragraph, which needed them to choose
    // the class to create.
    FText = Reader->ReadString();
    FTerminator = ReadOrdinal<TMFTTerminator>(Reader, mfttParaEnd, mfttNone);
    FFontName = Reader->ReadString();
    FFontSize = ReadSize(Reader);
    FBold = ReadBoolState(Reader);
    FItalic = ReadBoolState(Reader);
    FFontColor = ReadColor(Reader);
    FUppercase = Reader->ReadBoolean();
    FSmallCaps = Reader->ReadBoolean();
    FUnderline = ReadOrdinal<TMyFormTextUnderline>(Reader, mftuBoldDashed, mftuNone);
    // mftuDifferent is not kept as a run's own underline and reads as none.
    if (FUnderline == mftuDifferent)
        FUnderline = mftuNone;
    FUnderWord = Reader->ReadBoolean();
    FUnderColor = ReadColor(Reader);
    FBackColor = ReadColor(Reader);
}

// ---------------------------------------------------------------- placeholders

TMyFormTextPlaceholder::TMyFormTextPlaceholder(TMyFormTextParagraph* Parent, const TMyFormTextPart* Attr,
                                               const QString& Source)
    : TMyFormTextPart(Parent), FSource(Source)
{
    // Attributes only: text and terminator are fixed below, whatever Attr holds.
    if (Attr)
        CopyAttributes(Attr);
    // One character stands for the whole placeholder, so it counts as a single position however
    // long FSource is.
    FText = QString(QChar(MFTPlaceholderChar));
    FTerminator = mfttVarBreak;
}

std::unique_ptr<TMyFormTextPart>
TMyFormTextPlaceholder::CloneInto(std::unique_ptr<TMyFormTextPlaceholder> Part) const
{
    // The constructor has just set its standard text and terminator. Without copying these back, a
    // placeholder that ends its paragraph would lose the paragraph end in the clone.
    Part->FText = FText;
    Part->FTerminator = FTerminator;
    return Part;
}

bool TMyFormTextPlaceholder::HasSameAttributes(const TMyFormTextPart*) const
{
    // Keeps placeholders from being merged with a neighbour, which would lose their FSource.
    return false;
}

void TMyFormTextPlaceholder::Write(TWriter* Writer) const
{
    // Goes through the overload below, so that FSource is written here as well.
    Write(Writer, FText, FTerminator);
}

void TMyFormTextPlaceholder::Write(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const
{
    WriteRecord(Writer, Text, Terminator);
    // The source follows the common record; ReadValues takes it in the same place.
    Writer->WriteString(FSource);
}

void TMyFormTextPlaceholder::ReadValues(TReader* Reader)
{
    TMyFormTextPart::ReadValues(Reader);
    FSource = Reader->ReadString();
}

std::unique_ptr<TMyFormTextPart> TMyFormTextVariable::Clone(TMyFormTextParagraph* Parent) const
{
    return CloneInto(std::make_unique<TMyFormTextVariable>(Parent, this, FSource));
}

QString TMyFormTextVariable::AsString() const
{
    return QStringLiteral("«") + FSource + QStringLiteral("»");
}

std::unique_ptr<TMyFormTextPart> TMyFormTextFunction::Clone(TMyFormTextParagraph* Parent) const
{
    return CloneInto(std::make_unique<TMyFormTextFunction>(Parent, this, FSource));
}

QString TMyFormTextFunction::AsString() const
{
    // SetText stores the function with its braces, so none are added here.
    return FSource;
}

// ---------------------------------------------------------------- paragraphs

TMyFormTextParagraph::TMyFormTextParagraph(TMyFormText* Parent, bool CreatePart) : FParent(Parent)
{
    // With CreatePart the paragraph is valid at once. Without it the list stays empty and the
    // caller has to add runs and see that the last one carries the paragraph end.
    if (CreatePart) {
        auto part = std::make_unique<TMyFormTextPart>(this);
        part->SetTerminator(mfttParaEnd);
        FParts.push_back(std::move(part));
    }
}

// Takes over the attributes only; Clone adds the runs.
TMyFormTextParagraph::TMyFormTextParagraph(TMyFormText* Parent, const TMyFormTextParagraph* Source)
    : FParent(Parent)
{
    if (Source)
        CopyAttributes(Source);
}

TMyFormTextParagraph::~TMyFormTextParagraph() = default;

void TMyFormTextParagraph::CopyAttributes(const TMyFormTextParagraph* Source)
{
    FJustification = Source->FJustification;
    FMarginTop = Source->FMarginTop;
    FMarginBottom = Source->FMarginBottom;
    FIndentFirst = Source->FIndentFirst;
    FIndentLeft = Source->FIndentLeft;
    FIndentRight = Source->FIndentRight;
    FLineDistance = Source->FLineDistance;
    FProportional = Source->FProportional;
    FMinLineHeight = Source->FMinLineHeight;
    FLeading = Source->FLeading;
    FBackColor = Source->FBackColor;
}

std::unique_ptr<TMyFormTextParagraph> TMyFormTextParagraph::Clone(TMyFormText* Parent) const
{
    auto para = std::make_unique<TMyFormTextParagraph>(Parent, this);
    // Each run is cloned through its virtual Clone, so placeholders keep their class, and gets the
    // new paragraph as parent.
    for (const auto& part : FParts)
        para->FParts.push_back(part->Clone(para.get()));
    return para;
}

QString TMyFormTextParagraph::AsString() const
{
    QString s;
    for (const auto& part : FParts)
        s += part->AsString();
    return s;
}

// The paragraph end is not counted, so an empty paragraph gives 0.
int32_t TMyFormTextParagraph::CharCount() const
{
    int32_t n = 0;
    for (const auto& part : FParts)
        n += part->GetTextLength();
    return n;
}

int32_t TMyFormTextParagraph::IndexOfPart(const TMyFormTextPart* Part) const
{
    // Compares addresses, not content; a run of another paragraph gives -1.
    for (size_t i = 0; i < FParts.size(); ++i)
        if (FParts[i].get() == Part)
            return int32_t(i);
    return -1;
}

int32_t TMyFormTextParagraph::GetParaIdx() const
{
    return FParent ? FParent->IndexOfPara(this) : -1;
}

TMyFormTextPart* TMyFormTextParagraph::AddPart(std::unique_ptr<TMyFormTextPart> Part)
{
    FParts.push_back(std::move(Part));
    return FParts.back().get();
}

// Restores the rule that a paragraph has at least one run and that its last run carries the
// paragraph end.
void TMyFormTextParagraph::Normalize()
{
    if (FParts.empty())
        FParts.push_back(std::make_unique<TMyFormTextPart>(this));
    FParts.back()->SetTerminator(mfttParaEnd);
}

void TMyFormTextParagraph::DeleteTextPart(int32_t Index)
{
    // Index 0 is refused along with out-of-range values, so a paragraph is never emptied this way.
    if (Index > 0 && Index < PartsCount())
        FParts.erase(FParts.begin() + Index);
}

void TMyFormTextParagraph::ReduceTextParts()
{
    // Runs backwards so that erasing does not shift runs still to be visited, and starts at the
    // last but one because each step looks at its successor. Like runs "a", "b", "c" become "a",
    // "bc" and then "abc". With fewer than two runs the loop does not start.
    for (int32_t i = PartsCount() - 2; i >= 0; --i) {
        TMyFormTextPart* part = FParts[size_t(i)].get();
        // An empty run with a space or return terminator still stands for a character and stays.
        if (part->Kind() == 0 && part->Text().isEmpty() && part->Terminator() == mfttNone) {
            FParts.erase(FParts.begin() + i);
            continue;
        }
        TMyFormTextPart* next = FParts[size_t(i) + 1].get();
        if (part->Kind() == 0 && part->HasSameAttributes(next)) {
            part->Append(next);
            FParts.erase(FParts.begin() + i + 1);
        }
    }
}

// Moves all runs of Other to the end of this paragraph and leaves Other without any. The
// attributes of this paragraph apply to the result.
void TMyFormTextParagraph::Append(TMyFormTextParagraph* Other)
{
    if (!Other || Other->FParts.empty())
        return;
    if (!FParts.empty()) {
        TMyFormTextPart* last = FParts.back().get();
        // The old last run now lies inside the paragraph, so its paragraph end must go. The test
        // relies on the order of the terminator values; a trailing space survives.
        if (last->Terminator() > mfttSpace)
            last->SetTerminator(mfttNone);
    }
    size_t from = 0;
    if (!FParts.empty() && FParts.back()->Kind() == 0 && FParts.back()->HasSameAttributes(Other->FParts[0].get())) {
        // Where the seam joins two like runs they become one, and the loop below then starts after
        // the absorbed run.
        FParts.back()->Append(Other->FParts[0].get());
        from = 1;
    }
    for (size_t i = from; i < Other->FParts.size(); ++i) {
        // The parent has to be changed with the move, or the run would look up its defaults
        // through the emptied paragraph.
        Other->FParts[i]->FParent = this;
        FParts.push_back(std::move(Other->FParts[i]));
    }
    // The moved entries are null pointers now, and the other methods do not expect those in the
    // list.
    Other->FParts.clear();
    Normalize();
}

void TMyFormTextParagraph::Write(TWriter* Writer) const
{
    WriteAttributes(Writer);
    for (const auto& part : FParts)
        part->Write(Writer);
    // Ends the list of runs; each run has put a true in front of itself.
    Writer->WriteBoolean(false);
}

void TMyFormTextParagraph::WriteAttributes(TWriter* Writer) const
{
    // Announces a paragraph to the loop in TMyFormText::Read, which consumes it; Read below
    // therefore starts with the justification.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(int32_t(FJustification));
    Writer->WriteFloat(double(FMarginTop));
    Writer->WriteFloat(double(FMarginBottom));
    Writer->WriteFloat(double(FIndentFirst));
    Writer->WriteFloat(double(FIndentLeft));
    Writer->WriteFloat(double(FIndentRight));
    Writer->WriteInteger(int32_t(FLineDistance));
    Writer->WriteFloat(double(FProportional));
    Writer->WriteFloat(double(FMinLineHeight));
    Writer->WriteFloat(double(FLeading));
    WriteColor(Writer, FBackColor);
}

void TMyFormTextParagraph::Read(TReader* Reader, int32_t Version)
{
    FJustification = ReadOrdinal<TBTJustification>(Reader, btjustFull, btjustLeft);
    FMarginTop = ReadLength(Reader, 0);
    FMarginBottom = ReadLength(Reader, 0);
    FIndentFirst = ReadLength(Reader, 0);
    FIndentLeft = ReadLength(Reader, 0);
    FIndentRight = ReadLength(Reader, 0);
    FLineDistance = ReadOrdinal<TMyFormTextLineDistance>(Reader, mftldDurchschuss, mftldEinzeilig);
    if (FLineDistance == mftldDifferent)
        FLineDistance = mftldEinzeilig;
    // Falls back to 1 and not 0 like the lengths around it, since this is a factor.
    FProportional = ReadLength(Reader, 1.0f);
    FMinLineHeight = ReadLength(Reader, 0);
    FLeading = ReadLength(Reader, 0);
    FBackColor = ReadColor(Reader);
    while (Reader->ReadBoolean()) {
        int32_t kind = 0;
        // Version 1 stored a boolean here, which could tell only plain runs from variables. Later
        // records hold the number that Kind returns.
        if (Version == 1)
            kind = Reader->ReadBoolean() ? 1 : 0;
        else
            kind = Reader->ReadInteger();
        std::unique_ptr<TMyFormTextPart> part;
        switch (kind) {
        case 0:
            part = std::make_unique<TMyFormTextPart>(this);
            break;
        case 1:
            part = std::make_unique<TMyFormTextVariable>(this, nullptr, QString());
            break;
        case 2:
            part = std::make_unique<TMyFormTextFunction>(this, nullptr, QString());
            break;
        default:
            // The rest of the record has an unknown layout.
            Normalize();
            // The paragraph already sits in the text's list and stays there after the error, which
            // is why it was normalized first.
            ThrowStreamReadError();
        }
        TMyFormTextPart* added = AddPart(std::move(part));
        added->ReadValues(Reader);
    }
    // Gives a record without runs an empty one, and closes the last run whatever terminator was
    // stored.
    Normalize();
}

// ---------------------------------------------------------------- text

TMyFormText::TMyFormText() : FDefaultFont(FormTextFonts().GetFont(TGPFontInfo())) {}

// FontInfo may be null: the text then uses the standard font and is bound to nothing. Otherwise
// the text keeps the pointer without owning it, and the font info must live until Unbind.
TMyFormText::TMyFormText(TGPFontInfo* FontInfo)
{
    if (FontInfo) {
        FDefaultFont = FormTextFonts().GetFont(*FontInfo);
        FDefaultColor = FontInfo->Color();
        Bind(FontInfo);
    } else
        FDefaultFont = FormTextFonts().GetFont(TGPFontInfo());
    AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
}

TMyFormText::TMyFormText(const QString& FontName, float FontSize, bool Bold, bool Italic)
    : FDefaultFont(FormTextFonts().GetFont(FontName, FontSize, Bold, Italic)), FDefaultColor(0xFF000000)
{
    AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
}

TMyFormText::~TMyFormText()
{
    // Otherwise the font info would keep a handler pointing to a destroyed text.
    Unbind();
}

// The colour follow-up a text hangs on its font info.
struct TMyFormText::TColorFollow
{
    // A named type rather than a lambda, so that Unbind can ask the stored handler for it and see
    // which text it belongs to.
    TMyFormText* Text;
    void operator()(TGPFontInfo* Sender) const
    {
        Text->FDefaultColor = Sender->Color();
        // Passes the call on to the handler found when binding, so several texts on one font info
        // all follow.
        if (Text->FPrevColorHandler)
            Text->FPrevColorHandler(Sender);
    }
};

void TMyFormText::Bind(TGPFontInfo* FontInfo)
{
    // Must come first: binding twice to the same font info would otherwise save this text's own
    // handler as the previous one, and the handler would call itself without end.
    Unbind();
    FBoundFontInfo = FontInfo;
    if (!FontInfo)
        return;
    // An editable copy binds to its original's font info: both follow, and unbinding the copy
    // gives the original its handler back.
    FPrevColorHandler = std::move(FontInfo->OnColorChanged);
    FontInfo->OnColorChanged = TColorFollow{this};
}

void TMyFormText::Unbind()
{
    // Only a handler that is still this text's is taken back.
    if (FBoundFontInfo) {
        // target gives null for an empty handler or one of another type, so a foreign handler is
        // left alone.
        const auto* follow = FBoundFontInfo->OnColorChanged.target<TColorFollow>();
        if (follow && follow->Text == this)
            FBoundFontInfo->OnColorChanged = std::move(FPrevColorHandler);
    }
    FPrevColorHandler = nullptr;
    FBoundFontInfo = nullptr;
}

void TMyFormText::SetDefaultFont(TGPFontInfo* FontInfo)
{
    // Null is ignored and leaves font, colour and binding as they are.
    if (!FontInfo)
        return;
    FDefaultFont = FormTextFonts().GetFont(*FontInfo);
    FDefaultColor = FontInfo->Color();
    Bind(FontInfo);
}

void TMyFormText::SetDefaultColor(ARGB Value)
{
    FDefaultColor = Value;
    // The bound font info gets the colour too, so that it and the text agree.
    if (FBoundFontInfo)
        FBoundFontInfo->SetColor(Value);
}

// Takes font and colour once without binding. An existing binding stays, so a later colour change
// there still replaces this colour.
void TMyFormText::ChangeDefaultFont(const TGPFontInfo& FontInfo)
{
    FDefaultFont = FormTextFonts().GetFont(FontInfo);
    FDefaultColor = FontInfo.Color();
}

void TMyFormText::Assign(const TMyFormText* Source)
{
    // Assigning a text to itself would clear the very paragraphs that are to be copied.
    if (!Source || Source == this)
        return;
    FDefaultFont = Source->FDefaultFont;
    FDefaultColor = Source->FDefaultColor;
    // Paragraphs are deep copies with this text as parent. Binding, original and request handlers
    // are not taken over.
    FParagraphs.clear();
    for (const auto& para : Source->FParagraphs)
        FParagraphs.push_back(para->Clone(this));
}

// Makes this text an editable copy of Org, bound to the same font info. Org is not owned and must
// outlive the link. Null ends the link and the binding but keeps the present content.
void TMyFormText::SetOrgFormText(TMyFormText* Org)
{
    Unbind();
    FOrgFormText = Org;
    Assign(Org);
    if (Org)
        Bind(Org->FBoundFontInfo);
}

void TMyFormText::UpdateOrgFormText()
{
    // Copies the edited content back; without an original nothing happens.
    if (FOrgFormText)
        FOrgFormText->Assign(this);
}

// Without a handler the result is an empty string.
QString TMyFormText::VarRequest(const QString& VarName)
{
    QString value;
    if (OnVarRequest)
        OnVarRequest(this, VarName, value);
    return value;
}

QString TMyFormText::FuncRequest(const QString& FuncText)
{
    QString value;
    if (OnFuncRequest)
        OnFuncRequest(this, FuncText, value);
    return value;
}

bool TMyFormText::IsFuncText(const QString& FuncText)
{
    // Without a handler nothing counts as a function, so SetText leaves braces in the text as they
    // are.
    bool ok = false;
    if (OnFuncTextOK)
        OnFuncTextOK(this, FuncText, ok);
    return ok;
}

QString TMyFormText::AsString() const
{
    QString s;
    for (const auto& para : FParagraphs)
        s += para->AsString();
    return s;
}

QString TMyFormText::FirstLineText() const
{
    if (FParagraphs.empty())
        return QString();
    QString s = FParagraphs.front()->AsString();
    const qsizetype cr = s.indexOf(QLatin1Char('\r'));
    // Cuts off the paragraph's own closing "\r\n" and anything after the first '\r'.
    return cr >= 0 ? s.left(cr) : s;
}

bool TMyFormText::IsEmpty() const
{
    // Takes exactly one paragraph that holds nothing but white space; two blank paragraphs do not
    // count as empty.
    return FParagraphs.size() == 1 && FParagraphs.front()->AsString().trimmed().isEmpty();
}

int32_t TMyFormText::IndexOfPara(const TMyFormTextParagraph* Para) const
{
    for (size_t i = 0; i < FParagraphs.size(); ++i)
        if (FParagraphs[i].get() == Para)
            return int32_t(i);
    return -1;
}

TMyFormTextParagraph* TMyFormText::AddPara(std::unique_ptr<TMyFormTextParagraph> Para)
{
    FParagraphs.push_back(std::move(Para));
    return FParagraphs.back().get();
}

void TMyFormText::Write(TWriter* Writer) const
{
    Writer->WriteInteger(kVersion);
    for (const auto& para : FParagraphs)
        para->Write(Writer);
    // Closes the list of paragraphs, as the false after the runs does one level below.
    Writer->WriteBoolean(false);
}

// Replaces the content and leaves at least one paragraph on every way out once the version has
// been read. The return value is always true; errors arrive as exceptions.
bool TMyFormText::Read(TReader* Reader)
{
    FParagraphs.clear();
    const int32_t version = Reader->ReadInteger();
    if (version > kVersion || version < 0) {
        AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
        ThrowStreamReadError();
    }
    try {
        while (Reader->ReadBoolean()) {
            auto* para = AddPara(std::make_unique<TMyFormTextParagraph>(this, false));
            // Only version 1 has the older layout of the kind field; 0 and 2 are read alike.
            para->Read(Reader, version == 1 ? 1 : 2);
        }
    } catch (...) {
        // Paragraphs added before the error are kept, and the error still goes to the caller.
        if (FParagraphs.empty())
            AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
        throw;
    }
    if (FParagraphs.empty())
        AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
    return true;
}

// ---------------------------------------------------------------- plain import

void TMyFormText::SetText(const QString& Text, TBTJustification Justification)
{
    // Builds paragraphs character by character. "Hi »Name« {x" gives the run "Hi" with a space
    // terminator, the variable "Name", and a last run " {x", whose brace returns as text because
    // it was never closed.
    FParagraphs.clear();
    auto newPara = [&] {
        auto para = std::make_unique<TMyFormTextParagraph>(this, false);
        para->SetJustification(Justification);
        return para;
    };
    std::unique_ptr<TMyFormTextParagraph> para = newPara();
    auto current = std::make_unique<TMyFormTextPart>(para.get());
    bool group = false, inVar = false;
    QString collected, varName;
    // Closes the current run and starts a fresh one. A trailing space moves into the terminator,
    // and a run with neither text nor terminator is dropped.
    auto finish = [&] {
        QString t = current->Text();
        if (t.endsWith(QLatin1Char(' '))) {
            t.chop(1);
            current->SetText(t, mfttSpace);
        }
        if (!current->Text().isEmpty() || current->Terminator() != mfttNone)
            para->AddPart(std::move(current));
        current = std::make_unique<TMyFormTextPart>(para.get());
    };
    // Puts an unclosed brace and what followed it back into the text, so no input is lost.
    auto flushGroup = [&] {
        if (group)
            current->SetTextOnly(current->Text() + QLatin1Char('{') + collected);
        group = false;
        collected.clear();
    };
    // A variable still open gives its mark and name back as text.
    auto flushVar = [&] {
        if (inVar)
            current->SetTextOnly(current->Text() + QStringLiteral("»") + varName);
        inVar = false;
        varName.clear();
    };
    // Hands run and paragraph over, leaving both pointers empty; they must be set anew before the
    // next character is handled.
    auto endPara = [&] {
        flushVar();
        flushGroup();
        current->SetTerminator(mfttParaEnd);
        para->AddPart(std::move(current));
        AddPara(std::move(para));
    };
    for (const QChar c : Text) {
        // Tested before inVar, so a variable name cannot run across a paragraph end.
        if (c == u'\r') {
            endPara();
            para = newPara();
            current = std::make_unique<TMyFormTextPart>(para.get());
        } else if (c == u'\n') {
            // Skipped so that "\r\n" ends one paragraph and not two.
            continue;
        } else if (inVar) {
            // Inside a variable only this mark is special; braces there belong to the name.
            if (c == u'«') {
                finish();
                para->AddPart(std::make_unique<TMyFormTextVariable>(para.get(), current.get(), varName));
                inVar = false;
                varName.clear();
            } else
                varName += c;
        } else if (c == u'{') {
            // A second opening brace turns the first into plain text: in "{a{b}" only "{b}" is
            // offered as a function.
            flushGroup();
            group = true;
        } else if (c == u'}' && group) {
            const QString func = QLatin1Char('{') + collected + QLatin1Char('}');
            if (IsFuncText(func)) {
                // finish replaces the current run, so its attributes are saved first for the
                // placeholder.
                auto attr = std::make_unique<TMyFormTextPart>(para.get(), current.get());
                finish();
                para->AddPart(std::make_unique<TMyFormTextFunction>(para.get(), attr.get(), func));
            } else
                current->SetTextOnly(current->Text() + func);
            group = false;
            collected.clear();
        } else if (c == u'»') {
            flushGroup();
            inVar = true;
            varName.clear();
        } else if (group)
            collected += c;
        else
            current->SetTextOnly(current->Text() + c);
    }
    // Closes what is still open. Empty input thus gives one empty paragraph, and "a\r" gives two,
    // the second empty.
    endPara();
}

namespace {

double ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen 96 pixels per inch are assumed.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

int32_t MMToEditPixel(float x)
{
    // 254 units make an inch, so x counts tenths of a millimetre. At 96 pixels per inch, 254
    // becomes 96 * 1.5 = 144 pixels.
    return int32_t(std::nearbyint(double(x) / 254.0 * ScreenPixelsPerInch() * 1.5));
}

float EditPixelToMM(float x)
{
    // The inverse with the same 1.5, so both must change together: 144 pixels at 96 per inch give
    // 254. Since the way to pixels rounds, going there and back need not return the exact start
    // value.
    return float(double(x) * 254.0 / ScreenPixelsPerInch() / 1.5);
}
