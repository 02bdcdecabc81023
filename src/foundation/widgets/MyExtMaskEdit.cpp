/*
 * Keeps the text, placeholders, selection and caret of an input control in TMyExtMaskLogic, which
 * knows no window, and shows them through TMyExtMaskEdit, a QLineEdit. An editing key refreshes
 * ReadOnly in PrepareEdit, changes the logic and is then copied to the widget by SyncWindow;
 * selections made by QLineEdit itself travel back through TakeSelection or the mouse release. The
 * logic works either with a mask of fixed positions or with a character type and length limits.
 * OldValue and Modified form the baseline for reverting, and SetEditText resets both, so code that
 * changes text on the user's behalf has to put them back.
 */
#include "foundation/widgets/MyExtMaskEdit.h"

#include "platform/win/Beep.h"

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>

namespace {

// The Ascii classes accept the plain Latin ranges, while ccLetter, ccDigit and ccLetterOrDigit
// follow the Unicode categories. ccHex mixes both: any Unicode decimal digit, but just the ASCII
// letters A to F.
enum TCharClass
{
    ccAll,
    ccLetterOrDigit,
    ccAsciiAlnum,
    ccAsciiAlpha,
    ccDigit,
    ccLetter,
    ccAsciiHex,
    ccHex
};
enum TConversion
{
    cvNone,
    cvUpper,
    cvLower
};

// Class is tested on the character as typed, and Conversion is applied afterwards. Fill is what
// AutoCompleteFill puts in place of a placeholder, so it has to satisfy the rule itself.
struct TCharRule
{
    TCharClass Class;
    TConversion Conversion;
    char16_t Fill;
    const char* Hint;
};

// Indexed by TMyExtMaskType.
const TCharRule TypeRules[] = {
    {ccAll, cvNone, u' ', "Alle Zeichen"},
    {ccLetterOrDigit, cvNone, u'A', "Nur Buchstaben oder Ziffern"},
    {ccLetter, cvNone, u'A', "Nur Buchstaben"},
    {ccLetter, cvUpper, u'A', "Nur Großbuchstaben"},
    {ccLetter, cvLower, u'a', "Nur Kleinbuchstaben"},
    {ccAsciiAlpha, cvNone, u'A', "Nur \"A\" bis \"Z\" oder \"a\" bis \"z\""},
    {ccAsciiAlpha, cvUpper, u'A', "Nur \"A\" bis \"Z\""},
    {ccAsciiAlpha, cvLower, u'a', "Nur \"a\" bis \"z\""},
    {ccDigit, cvNone, u'0', "Nur Ziffern"},
    {ccHex, cvLower, u'0', "Nur \"0\" bis \"9\" und \"A\" bis \"F\""},
    {ccAll, cvNone, u' ', "Alle Zeichen"},
};

struct TMaskRule
{
    char16_t MaskChar;
    TCharRule Rule;
};

// Upper and lower case are different mask characters here: "A" converts to upper case, "a" to
// lower case. A character missing from this table becomes a literal in ParseMask, so a new entry
// changes the meaning of masks that use that character as a literal.
const TMaskRule MaskRules[] = {
    {u'#', {ccLetterOrDigit, cvNone, u'0', "Nur Buchstaben oder Ziffern"}},
    {u'$', {ccAsciiAlnum, cvNone, u'0', "Nur \"A\" bis \"Z\" bzw. \"a\" bis \"z\" oder Ziffern"}},
    {u'&', {ccAsciiAlpha, cvNone, u'A', "Nur \"A\" bis \"Z\" oder \"a\" bis \"z\""}},
    {u'*', {ccAll, cvNone, u' ', "Alle Zeichen"}},
    {u'0', {ccDigit, cvNone, u'0', "Nur Ziffern"}},
    {u'@', {ccLetter, cvNone, u'A', "Nur Buchstaben"}},
    {u'A', {ccAsciiAlnum, cvUpper, u'0', "Nur \"A\" bis \"Z\" oder Ziffern"}},
    {u'B', {ccAsciiAlpha, cvUpper, u'A', "Nur \"A\" bis \"Z\""}},
    {u'G', {ccLetter, cvUpper, u'A', "Nur Großbuchstaben"}},
    {u'K', {ccLetter, cvLower, u'a', "Nur Kleinbuchstaben"}},
    {u'X', {ccAsciiHex, cvLower, u'0', "Nur \"0\" bis \"9\" und \"A\" bis \"F\""}},
    {u'a', {ccAsciiAlnum, cvLower, u'0', "Nur \"a\" bis \"z\" oder Ziffern"}},
    {u'b', {ccAsciiAlpha, cvLower, u'a', "Nur \"a\" bis \"z\""}},
};

// A null result marks a literal. ParseMask sets the Literal flag from it, or sets it for an
// escaped character, so a position that is not literal is known to have a rule and callers
// dereference the result there without a test.
const TCharRule* MaskRuleOf(QChar MaskChar)
{
    for (const TMaskRule& rule : MaskRules)
        if (rule.MaskChar == MaskChar.unicode())
            return &rule.Rule;
    return nullptr;
}

bool IsAsciiAlpha(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool InClass(TCharClass Class, char32_t c)
{
    const bool letter = QChar::isLetter(c);
    const bool digit = QChar::category(c) == QChar::Number_DecimalDigit;
    switch (Class) {
    case ccAll:
        return true;
    case ccLetterOrDigit:
        return letter || digit;
    case ccAsciiAlnum:
        return IsAsciiAlpha(c) || IsAsciiDigit(c);
    case ccAsciiAlpha:
        return IsAsciiAlpha(c);
    case ccDigit:
        return digit;
    case ccLetter:
        return letter;
    case ccAsciiHex:
        return IsAsciiDigit(c) || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
    case ccHex:
        return digit || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
    }
    return false;
}

// Case conversion in the user's locale; a conversion that changes the length is not taken.
char32_t Convert(TConversion Conversion, char32_t c)
{
    if (Conversion == cvNone)
        return c;
    const QString s = QString::fromUcs4(&c, 1);
    const QString converted = Conversion == cvUpper ? QLocale().toUpper(s) : QLocale().toLower(s);
    const QList<uint> units = converted.toUcs4();
    // The letter "ß", for example, can become "SS" in upper case; two code points would not fit
    // one position, so it then stays "ß".
    return units.size() == 1 ? char32_t(units.at(0)) : c;
}

// Changes c to its converted form only when it passes; a refused character comes back as it was.
bool TestRule(const TCharRule& Rule, char32_t& c)
{
    if (!InClass(Rule.Class, c))
        return false;
    c = Convert(Rule.Conversion, c);
    return true;
}

QString FromUcs4(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

} // namespace

QString MaskTypeHint(TMyExtMaskType Type, bool BlanksAllowed)
{
    QString hint = QString::fromUtf8(TypeRules[Type].Hint);
    if (BlanksAllowed && Type != mtAlleZeichen && Type != mtMaske)
        hint += QStringLiteral(" oder Leerzeichen");
    return hint;
}

QString MaskCharHint(QChar MaskChar)
{
    const TCharRule* rule = MaskRuleOf(MaskChar);
    return rule ? QString::fromUtf8(rule->Hint) : QString();
}

// ---------------------------------------------------------------- TMyExtMaskLogic

TMyExtMaskLogic::TMyExtMaskLogic() = default;

// Positions outside the mask answer false, so callers can ask before they check the range.
bool TMyExtMaskLogic::IsLiteral(int32_t Pos) const
{
    return Pos >= 0 && Pos < MaskPositions() && FPositions[size_t(Pos)].Literal;
}

// Splits the mask into its body and the optional trailing fields, then turns the body into
// positions. The settings of the previous mask are reset first, because a mask without trailing
// fields does not set them.
void TMyExtMaskLogic::ParseMask(const QString& Mask)
{
    FPositions.clear();
    FKeepLiterals = true;
    FBlank = QChar(DefaultMaskBlank);
    const int32_t n = int32_t(Mask.size());
    std::vector<bool> escaped(size_t(n), false);
    // A backslash that is itself escaped does not escape the next character: in \\0 the first one
    // protects the second, and the 0 remains a digit position.
    for (int32_t i = 0; i + 1 < n; ++i)
        if (!escaped[size_t(i)] && Mask.at(i) == u'\\')
            escaped[size_t(i) + 1] = true;
    auto isSeparator = [&](int32_t i) {
        return i >= 0 && i < n && Mask.at(i) == u';' && !escaped[size_t(i)];
    };

    int32_t bodyEnd = n;
    // Separators count only among the last four characters, and the first one found ends the body.
    // In "00.00;0;_" that is index 5: the body is "00.00", the "0" after it drops the literals
    // from Text, and "_" becomes the placeholder.
    for (int32_t i = std::max(0, n - 4); i < n; ++i)
        if (isSeparator(i)) {
            bodyEnd = i;
            break;
        }
    if (bodyEnd < n) {
        if (n > 3 && bodyEnd + 1 < n && Mask.at(bodyEnd + 1) == u'0')
            FKeepLiterals = false;
        // The placeholder needs a separator directly before the last character and another one or
        // two places further left, so the middle field may be empty, as in "000;;_".
        if (isSeparator(n - 2) && (isSeparator(n - 3) || isSeparator(n - 4)))
            FBlank = Mask.at(n - 1);
    }
    for (int32_t i = 0; i < bodyEnd; ++i) {
        const QChar c = Mask.at(i);
        if (c == u'\\' && !escaped[size_t(i)]) {
            // The escaped character is consumed together with its backslash and becomes a literal
            // even when it has a rule. A backslash at the very end of the body adds no position.
            if (i + 1 < bodyEnd)
                FPositions.push_back({Mask.at(++i), true});
            continue;
        }
        // A bare colon takes up no position: "00:00" has four, while "00\:00" has five with the
        // colon shown.
        if (c == u':')
            continue;
        FPositions.push_back({c, MaskRuleOf(c) == nullptr});
    }
}

// Placeholders stay in the result, so every character keeps its place when FormatInput distributes
// the input over the positions again.
QString TMyExtMaskLogic::InputChars() const
{
    QString input;
    for (int32_t i = 0; i < MaskPositions() && i < FEditText.size(); ++i)
        if (!IsLiteral(i))
            input += FEditText.at(i);
    return input;
}

// The reverse of InputChars. Over the positions "00.00" the input "123" with "_" gives "12.3_";
// input beyond the last free position is dropped.
QString TMyExtMaskLogic::FormatInput(const QString& Input, QChar BlankCh) const
{
    QString out;
    int32_t k = 0;
    for (const TPosition& p : FPositions) {
        if (p.Literal)
            out += p.Ch;
        else
            out += k < Input.size() ? Input.at(k++) : BlankCh;
    }
    return out;
}

// Trailing placeholders vanish and inner ones become spaces, so that later characters keep their
// column. For "1_.3_" the input becomes "1 3", which is returned as it is, or as "1 .3 " when the
// mask keeps its literals.
TMaskedText TMyExtMaskLogic::Text() const
{
    if (!IsMasked())
        return QString(FEditText).remove(FBlank);
    QString input = InputChars();
    while (!input.isEmpty() && input.back() == FBlank)
        input.chop(1);
    input.replace(FBlank, u' ');
    return FKeepLiterals ? FormatInput(input, u' ') : input;
}

void TMyExtMaskLogic::SetText(const TMaskedText& Value)
{
    QString shown;
    if (!IsMasked()) {
        shown = Value;
        if (FMaxLength > 0)
            while (shown.size() < FMinLength)
                shown += FBlank;
    } else if (FKeepLiterals) {
        // Fitted field by field: a field's input ends at the literal that follows it.
        int32_t k = 0;
        // With the mask "00.00" the value "1.5" becomes "1_.5_": the point meets the second digit
        // position, which is left blank, and is used up by the literal after it. Characters are
        // placed without a test of their rule; CheckText does not test it for a mask either.
        for (int32_t i = 0; i < MaskPositions(); ++i) {
            const TPosition& p = FPositions[size_t(i)];
            if (p.Literal) {
                shown += p.Ch;
                if (k < Value.size() && Value.at(k) == p.Ch)
                    ++k;
                continue;
            }
            const int32_t next = NextLiteral(i);
            if (k < Value.size() && (next < 0 || Value.at(k) != FPositions[size_t(next)].Ch))
                shown += Value.at(k++);
            else
                shown += FBlank;
        }
    } else {
        shown = FormatInput(Value, FBlank);
    }
    SetEditText(shown);
}

// Makes Value the new baseline: OldValue follows it and Modified is cleared. The selection is cut
// to the new length and moved off a literal.
void TMyExtMaskLogic::SetEditText(const QString& Value)
{
    FEditText = Value;
    OldValue = Value;
    Modified = false;
    FSelStart = std::min(FSelStart, int32_t(FEditText.size()));
    FSelLength = std::min(FSelLength, int32_t(FEditText.size()) - FSelStart);
    if (IsMasked() && IsLiteral(FSelStart))
        PlaceCaret(FSelStart);
}

void TMyExtMaskLogic::SetEditMask(const TEditMask& Value)
{
    if (Value == FEditMask)
        return;
    // The input has to be read before ParseMask replaces the positions that tell input from
    // literals. "12.34" under "00.00" yields "1234" and reappears as "12/34" under "00/00".
    const QString input = IsMasked() ? InputChars() : FEditText;
    const int32_t selStart = FSelStart;
    FEditMask = Value;
    ParseMask(Value);
    // With another mask type the mask is parsed and stored, but the shown text stays as it is.
    if (FMaskType == mtMaske) {
        FEditText = IsMasked() ? FormatInput(input, FBlank) : input;
        OldValue = FEditText;
        FSelStart = std::min(selStart, int32_t(FEditText.size()));
        FSelLength = 0;
    }
}

void TMyExtMaskLogic::SetMaskType(TMyExtMaskType Value)
{
    if (Value == FMaskType)
        return;
    const bool wasMasked = IsMasked();
    const QString input = wasMasked ? InputChars() : FEditText;
    FMaskType = Value;
    if (IsMasked()) {
        // Parsed again because leaving mask mode sets FBlank back to the default, while the mask
        // may name a different placeholder.
        ParseMask(FEditMask);
        FEditText = FormatInput(input, FBlank);
    } else {
        // The whole text when no length limit is set.
        const QString source = FMaxLength > 0 ? input.left(FMaxLength) : input;
        // The text still contains the placeholders of the old mode. They are remembered before
        // FBlank changes, so that the filter below removes them instead of testing them as input.
        const QChar oldBlank = FBlank;
        FBlank = QChar(DefaultMaskBlank);
        QString filtered;
        for (char32_t c : source.toUcs4()) {
            if (c == oldBlank.unicode())
                continue;
            if (TestTypeChar(c))
                filtered += FromUcs4(c);
        }
        // Filtering can shorten the text, so the minimum length is filled up again with the new
        // placeholder.
        while (filtered.size() < FMinLength)
            filtered += FBlank;
        FEditText = filtered;
    }
    OldValue = FEditText;
    FSelStart = std::min(FSelStart, int32_t(FEditText.size()));
    FSelLength = 0;
}

int32_t TMyExtMaskLogic::MaxLength() const
{
    return IsMasked() ? MaskPositions() : FMaxLength;
}

// Zero or less means no limit. The present text is not shortened here; the limit takes effect with
// later typing, pasting or a change of type.
void TMyExtMaskLogic::SetMaxLength(int32_t Value)
{
    FMaxLength = std::max(0, Value);
}

// A masked edit just stores the number, since its length is given by the mask.
void TMyExtMaskLogic::SetMinLength(int32_t Value)
{
    if (Value == FMinLength)
        return;
    FMinLength = std::max(0, Value);
    if (IsMasked())
        return;
    // Spaces in the placeholder positions become blanks; the text beyond them stays.
    QString shown = FEditText;
    for (int32_t i = 0; i < std::min(FMinLength, int32_t(shown.size())); ++i)
        if (shown.at(i) == u' ')
            shown[i] = FBlank;
    while (shown.size() < FMinLength)
        shown += FBlank;
    FEditText = shown;
    OldValue = shown;
}

// An allowed space passes before the rule is asked, so it is accepted even where the class holds
// digits only. Otherwise Ch may come back converted.
bool TMyExtMaskLogic::TestTypeChar(char32_t& Ch) const
{
    if (BlanksAllowed && Ch == U' ')
        return true;
    return TestRule(TypeRules[FMaskType], Ch);
}

// The search includes Pos itself and answers -1 when no literal follows.
int32_t TMyExtMaskLogic::NextLiteral(int32_t Pos) const
{
    for (int32_t i = Pos; i < MaskPositions(); ++i)
        if (IsLiteral(i))
            return i;
    return -1;
}

int32_t TMyExtMaskLogic::EndPos() const
{
    return IsMasked() ? MaskPositions() : int32_t(FEditText.size());
}

// Start is clamped first because the permitted length depends on it. The caret is given
// separately, since a selection can be extended towards either end. No hint is reported from here,
// unlike in PlaceCaret.
void TMyExtMaskLogic::SetSelection(int32_t Start, int32_t Length, int32_t Caret)
{
    FSelStart = std::clamp(Start, 0, int32_t(FEditText.size()));
    FSelLength = std::clamp(Length, 0, int32_t(FEditText.size()) - FSelStart);
    FCaretPos = std::clamp(Caret, 0, int32_t(FEditText.size()));
}

// In a mask the caret moves right past literals and selects the one position it lands on, so the
// next key overwrites it. In "12.34" position 2 becomes 3 with a selection of 1; behind the last
// position nothing is selected. Without a mask, the positions below the minimum length behave the
// same way.
void TMyExtMaskLogic::PlaceCaret(int32_t Pos)
{
    Pos = std::max(0, Pos);
    if (IsMasked()) {
        while (Pos < MaskPositions() && IsLiteral(Pos))
            ++Pos;
        Pos = std::min(Pos, MaskPositions());
        FSelStart = Pos;
        FSelLength = Pos < MaskPositions() ? 1 : 0;
    } else {
        Pos = std::min(Pos, int32_t(FEditText.size()));
        FSelStart = Pos;
        FSelLength = Pos < FMinLength && Pos < FEditText.size() ? 1 : 0;
    }
    FCaretPos = Pos;
    QString hint;
    if (OnShowAllowed && AllowedAtCaret(hint))
        OnShowAllowed(hint);
}

// False means that the caret stands behind the last mask position, where there is nothing to
// report.
bool TMyExtMaskLogic::AllowedAtCaret(QString& Hint) const
{
    if (!IsMasked()) {
        Hint = MaskTypeHint(FMaskType, BlanksAllowed);
        return true;
    }
    if (FCaretPos >= MaskPositions())
        return false;
    Hint = IsLiteral(FCaretPos) ? QString() : MaskCharHint(FPositions[size_t(FCaretPos)].Ch);
    return true;
}

// Edits go through here so that Modified is set with them; ValidateEdit and RevertText do nothing
// while it is false.
void TMyExtMaskLogic::Replace(int32_t Start, int32_t Length, const QString& With)
{
    FEditText.replace(Start, Length, With);
    Modified = true;
}

// One character replaces one, so the text keeps its length and the literals stay where they are.
void TMyExtMaskLogic::BlankSelection()
{
    for (int32_t i = FSelStart; i < FSelStart + FSelLength && i < MaskPositions(); ++i)
        if (!IsLiteral(i))
            Replace(i, 1, QString(FBlank));
}

// True means that the key was used, be it for a character or just to move the caret; a refused
// character beeps, while a read-only edit refuses silently.
bool TMyExtMaskLogic::TypeChar(char32_t Ch)
{
    if (ReadOnly)
        return false;
    if (!IsMasked()) {
        char32_t c = Ch;
        if (!TestTypeChar(c)) {
            MessageBeep(MB_OK);
            return false;
        }
        const QString s = FromUcs4(c);
        // The selection about to be replaced does not count: with a limit of 5, five characters
        // and one of them selected, 5 - 1 + 1 still fits. Length is counted in UTF-16 units, so a
        // character outside the basic plane takes two.
        const int32_t grown = int32_t(FEditText.size()) - FSelLength + int32_t(s.size());
        if (FMaxLength > 0 && grown > FMaxLength) {
            MessageBeep(MB_OK);
            return false;
        }
        const int32_t start = FSelStart;
        Replace(start, FSelLength, s);
        PlaceCaret(start + int32_t(s.size()));
        return true;
    }
    // A longer selection is cleared as a whole before the character goes to its start; a selection
    // of one is simply overwritten.
    if (FSelLength > 1) {
        BlankSelection();
        PlaceCaret(FSelStart);
    }
    const int32_t p = FSelStart;
    if (p >= MaskPositions()) {
        MessageBeep(MB_OK);
        return false;
    }
    if (IsLiteral(p)) {
        PlaceCaret(p + 1);
        return true;
    }
    char32_t c = Ch;
    const TCharRule* rule = MaskRuleOf(FPositions[size_t(p)].Ch);
    // A character above 0xFFFF needs two UTF-16 units and would shift every later position, so it
    // is refused even under a rule that accepts everything.
    if (c > 0xFFFF || !TestRule(*rule, c)) {
        // Typing the next literal leaves the current field: in "1_.__" a point typed at position 1
        // puts the caret at position 3 and the unfilled position stays blank.
        const int32_t next = NextLiteral(p);
        if (next >= 0 && Ch == FPositions[size_t(next)].Ch.unicode()) {
            PlaceCaret(next + 1);
            return true;
        }
        MessageBeep(MB_OK);
        return false;
    }
    Replace(p, 1, FromUcs4(c));
    PlaceCaret(p + 1);
    return true;
}

void TMyExtMaskLogic::MoveKey(TMoveKey Key)
{
    switch (Key) {
    case mkLeft: {
        if (FSelLength >= 2)
            FSelLength = 0;
        int32_t q = FCaretPos - 1;
        // PlaceCaret skips literals to the right only, so they are skipped to the left here. From
        // position 3 in "12.34" the caret goes to 1; stopping at 2 would send it back to 3.
        while (IsMasked() && q >= 0 && IsLiteral(q))
            --q;
        // With no input position further left the caret stays where it is.
        PlaceCaret(q >= 0 ? q : FCaretPos);
        break;
    }
    case mkRight:
        if (FSelLength >= 2)
            FSelLength = 0;
        PlaceCaret(FCaretPos + 1);
        break;
    case mkHome:
        PlaceCaret(0);
        break;
    case mkEnd:
        PlaceCaret(EndPos());
        break;
    case mkShiftHome:
        SetSelection(0, FCaretPos, 0);
        break;
    case mkShiftEnd:
        SetSelection(FCaretPos, EndPos() - FCaretPos, EndPos());
        break;
    }
}

// Backspace with at most one character selected first steps back to the previous input position
// and then works like Delete there. With a longer selection both keys remove that selection.
void TMyExtMaskLogic::DeleteKey(bool Backspace)
{
    if (ReadOnly)
        return;
    if (Backspace && FSelLength <= 1) {
        int32_t q = FSelStart - 1;
        while (IsMasked() && q >= 0 && IsLiteral(q))
            --q;
        if (q < 0)
            return;
        PlaceCaret(q);
    }
    const int32_t start = FSelStart;
    if (IsMasked()) {
        // Behind the last position PlaceCaret selects nothing, so there is nothing to clear.
        if (FSelLength == 0)
            return;
        BlankSelection();
        PlaceCaret(start);
        return;
    }
    if (FSelLength <= 1 && start < FMinLength) {
        // A placeholder position: the character becomes a blank.
        if (start < FEditText.size())
            Replace(start, 1, QString(FBlank));
    } else if (FSelLength > 0) {
        Replace(start, FSelLength, QString());
    } else if (start < FEditText.size()) {
        Replace(start, 1, QString());
    }
    // Removing a selection can undercut the minimum length, so placeholders are added at the end:
    // with a minimum of 5, deleting the first three characters of "12345" leaves "45___".
    while (FEditText.size() < FMinLength)
        FEditText += FBlank;
    FSelLength = 0;
    PlaceCaret(start);
}

QString TMyExtMaskLogic::CutSelection()
{
    // Read before the deletion; in a mask the cut text includes the literals and placeholders
    // inside the selection.
    const QString cut = FEditText.mid(FSelStart, FSelLength);
    if (FSelLength > 0)
        DeleteKey(false);
    return cut;
}

// False asks the caller to insert the clip unfiltered, which happens for mtAlleZeichen without a
// mask. A read-only edit answers true, so the caller changes nothing there either.
bool TMyExtMaskLogic::Paste(const QString& Clip)
{
    if (ReadOnly)
        return true;
    if (IsMasked()) {
        BlankSelection();
        int32_t pos = FSelStart;
        const QString clip = Clip;
        // Both "12.34" and "1234" fill "00.00" completely: in the second case the "3" meets the
        // point, which advances the position without using up the "3".
        for (int32_t k = 0; k < clip.size() && pos < MaskPositions();) {
            const QChar ch = clip.at(k);
            const TPosition& p = FPositions[size_t(pos)];
            if (p.Literal) {
                // A different character pushes the literal in and goes to the next position.
                if (ch == p.Ch)
                    ++k;
                ++pos;
                continue;
            }
            char32_t c = ch.unicode();
            // A refused character still uses up its position as a placeholder, so the rest stays
            // aligned: "1x.34" becomes "1_.34". Halves of a surrogate pair are refused because
            // they would be stored separately.
            const bool ok = !ch.isSurrogate() && TestRule(*MaskRuleOf(p.Ch), c);
            Replace(pos, 1, ok ? FromUcs4(c) : QString(FBlank));
            ++pos;
            ++k;
        }
        PlaceCaret(pos);
        return true;
    }
    if (FMaskType == mtAlleZeichen)
        return false;
    QString insert;
    for (char32_t c : Clip.toUcs4()) {
        // For a digits-only type "1a2" becomes "1_2" when a maximum length is set, and "12"
        // without one.
        if (TestTypeChar(c))
            insert += FromUcs4(c);
        else if (FMaxLength > 0)
            insert += FBlank;
    }
    if (FMaxLength > 0) {
        while (insert.size() < FMinLength)
            insert += FBlank;
        // The replaced selection frees its own room: with a limit of 8, five characters and one
        // selected, four may be inserted.
        const int32_t room = FMaxLength - (int32_t(FEditText.size()) - FSelLength);
        insert = insert.left(std::max(0, room));
    }
    const int32_t start = FSelStart;
    Replace(start, FSelLength, insert);
    FSelLength = 0;
    // Here the caret returns to the start of the inserted text, whereas the mask branch leaves it
    // behind the last pasted position.
    PlaceCaret(start);
    return true;
}

bool TMyExtMaskLogic::RevertText()
{
    if (!Modified)
        return false;
    FEditText = OldValue;
    Modified = false;
    // The restored text may be shorter than the edited one, so the caret is limited to its end.
    PlaceCaret(std::min(FCaretPos, EndPos()));
    return true;
}

// Pos receives the 0-based place of the first problem, so that the caller can put the caret there.
// AText is passed in and left unchanged; conversions made by the rule test are thrown away.
bool TMyExtMaskLogic::CheckText(const QString& AText, int32_t& Pos) const
{
    Pos = 0;
    if (IsMasked()) {
        for (int32_t i = 0; i < MaskPositions(); ++i) {
            if (IsLiteral(i))
                continue;
            const QChar c = i < AText.size() ? AText.at(i) : FBlank;
            // A missing character counts as a placeholder, and so does a space, except under "*",
            // where a space is proper input.
            if (c == FBlank || (c == u' ' && FPositions[size_t(i)].Ch != u'*')) {
                Pos = i;
                return false;
            }
        }
        return true;
    }
    int32_t filled = 0;
    for (int32_t i = 0; i < AText.size(); ++i) {
        const QChar ch = AText.at(i);
        if (ch == FBlank) {
            // A placeholder is filled only when blanks are allowed.
            if (BlanksAllowed)
                continue;
            Pos = i;
            return false;
        }
        // The low half was already judged together with the high half before it, and the pair
        // counts as one filled character.
        if (ch.isLowSurrogate())
            continue;
        char32_t c = ch.isHighSurrogate() && i + 1 < AText.size()
                         ? QChar::surrogateToUcs4(ch, AText.at(i + 1))
                         : char32_t(ch.unicode());
        if (!TestTypeChar(c)) {
            MessageBeep(MB_OK);
            Pos = i;
            return false;
        }
        ++filled;
    }
    // For a minimum of 5 the text "123" is refused with Pos 3, right behind the last character.
    // With blanks allowed the length is not checked.
    if (!BlanksAllowed && filled < FMinLength) {
        Pos = filled;
        return false;
    }
    return true;
}

// Replaces the placeholders by the Fill of their rule: under "00.00" the text "1_.__" becomes
// "10.00". Characters already entered are not touched.
void TMyExtMaskLogic::AutoCompleteFill()
{
    if (IsMasked()) {
        for (int32_t i = 0; i < MaskPositions() && i < FEditText.size(); ++i)
            if (!IsLiteral(i) && FEditText.at(i) == FBlank)
                Replace(i, 1, QString(QChar(MaskRuleOf(FPositions[size_t(i)].Ch)->Fill)));
        return;
    }
    const QChar fill = BlanksAllowed ? QChar(u' ') : QChar(TypeRules[FMaskType].Fill);
    for (int32_t i = 0; i < FEditText.size(); ++i)
        if (FEditText.at(i) == FBlank)
            Replace(i, 1, QString(fill));
}

// Without a mask, text made of spaces counts as empty. In a mask a typed space is input, unless
// the space is itself the placeholder.
bool TMyExtMaskLogic::IsEmpty() const
{
    if (!IsMasked())
        return Text().trimmed().isEmpty();
    for (int32_t i = 0; i < MaskPositions() && i < FEditText.size(); ++i)
        if (!IsLiteral(i) && FEditText.at(i) != FBlank)
            return false;
    return true;
}

// ---------------------------------------------------------------- TMyExtMaskEdit

TMyExtMaskEdit::TMyExtMaskEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    // Dropped text would enter through QLineEdit and bypass the character rules.
    setAcceptDrops(false);
    FLogic.OnShowAllowed = [this](const QString& Hint) {
        if (OnShowAllowed)
            OnShowAllowed(this, Hint);
    };
    // FSyncing marks texts that come from the logic. Feeding them back through SetEditText would
    // reset OldValue and Modified in the middle of an edit. OnChange is raised in both cases.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Shown) {
        // A text set through QLineEdit itself counts as a change from outside.
        if (!FSyncing && Shown != FLogic.EditText())
            FLogic.SetEditText(Shown);
        if (OnChange)
            OnChange(this);
    });
}

// Copies text and selection from the logic to the widget and has to follow each change of the
// logic that should become visible. The text is set before the selection, because setText discards
// the selection.
void TMyExtMaskEdit::SyncWindow()
{
    FSyncing = true;
    if (text() != FLogic.EditText())
        setText(FLogic.EditText());
    if (FLogic.SelLength() > 0)
        setSelection(FLogic.SelStart(), FLogic.SelLength());
    else
        setCursorPosition(FLogic.SelStart());
    FSyncing = false;
}

// The opposite direction: takes over what QLineEdit has selected itself, with its cursor as the
// caret.
void TMyExtMaskEdit::TakeSelection()
{
    if (hasSelectedText()) {
        const int32_t start = selectionStart();
        const int32_t length = int32_t(selectedText().size());
        FLogic.SetSelection(start, length, cursorPosition());
    } else {
        FLogic.SetSelection(cursorPosition(), 0, cursorPosition());
    }
}

// Called at the start of each user action, because read-only state and CanModifyText can change
// between two of them.
void TMyExtMaskEdit::PrepareEdit()
{
    FLogic.ReadOnly = isReadOnly() || !CanModifyText();
}

void TMyExtMaskEdit::SetMaskType(TMyExtMaskType Value)
{
    FLogic.SetMaskType(Value);
    SyncWindow();
    update();
}

void TMyExtMaskEdit::SetEditMask(const TEditMask& Value)
{
    FLogic.SetEditMask(Value);
    SyncWindow();
    // Changing the mask leaves no selection, so a focused edit needs PlaceCaret to select its
    // current position and report the hint for it.
    if (hasFocus()) {
        FLogic.PlaceCaret(FLogic.SelStart());
        SyncWindow();
    }
}

void TMyExtMaskEdit::SetMaxLength(int32_t Value)
{
    FLogic.SetMaxLength(Value);
}

void TMyExtMaskEdit::SetMinLength(int32_t Value)
{
    FLogic.SetMinLength(Value);
    SyncWindow();
}

void TMyExtMaskEdit::SetText(const TMaskedText& Value)
{
    FLogic.SetText(Value);
    SyncWindow();
}

void TMyExtMaskEdit::RevertText()
{
    if (FLogic.RevertText())
        SyncWindow();
}

bool TMyExtMaskEdit::CheckText(const QString& AText, int32_t& Pos)
{
    return FLogic.CheckText(AText, Pos);
}

void TMyExtMaskEdit::RaiseInputError()
{
    EditError(this, InputErrorText());
}

// An unmodified text is not checked, so a value set by the program can stay incomplete. After a
// failed check the focus and the caret return to the faulty position, and the error is reported
// once that has happened.
void TMyExtMaskEdit::ValidateEdit()
{
    int32_t pos = 0;
    if (!FLogic.Modified || CheckText(FLogic.EditText(), pos))
        return;
    // Stays set until the focus is back, which keeps the enter processing from running and from
    // replacing the baseline with the refused text.
    FVisit.ReEnter = true;
    FLogic.PlaceCaret(pos);
    // The caret is shown before the report. OnError gets a position counted from 1, while
    // CheckText counts from 0.
    auto report = [this, pos] {
        SyncWindow();
        if (OnError)
            OnError(this, pos + 1);
        else
            RaiseInputError();
    };
    if (hasFocus()) {
        FVisit.ReEnter = false;
        report();
        return;
    }
    // The focus has already moved on: it comes back once the focus change is over.
    QPointer<TMyExtMaskEdit> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, report] {
            // The edit may have been destroyed between the posting and the running of this call.
            if (!self)
                return;
            // The focus returns while ReEnter is still set; clearing the flag first would start a
            // new visit.
            self->setFocus(Qt::OtherFocusReason);
            self->FVisit.ReEnter = false;
            report();
        },
        Qt::QueuedConnection);
}

bool TMyExtMaskEdit::event(QEvent* e)
{
    // Accepting the override makes Qt deliver Esc as a normal key press instead of triggering a
    // shortcut, so keyPressEvent can revert the text.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && IsMasked() && FLogic.Modified) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

// Keys change the logic first and reach the widget through the SyncWindow at the end. Branches
// that return early either have synchronised themselves or pass the key on with ignore.
void TMyExtMaskEdit::keyPressEvent(QKeyEvent* e)
{
    if (e == QKeySequence::Copy) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    PrepareEdit();
    if (e == QKeySequence::Cut) {
        CutToClipboard();
        return;
    }
    if (e == QKeySequence::Paste) {
        PasteFromClipboard();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods & Qt::AltModifier) {
        e->ignore();
        return;
    }
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // QLineEdit extends the selection or jumps by words itself, and the result is taken over
        // into the logic, since SyncWindow would otherwise restore the old one.
        if (shift || ctrl) {
            QLineEdit::keyPressEvent(e);
            TakeSelection();
        } else {
            FLogic.MoveKey(e->key() == Qt::Key_Left ? TMyExtMaskLogic::mkLeft : TMyExtMaskLogic::mkRight);
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    case Qt::Key_Home:
        FLogic.MoveKey(shift ? TMyExtMaskLogic::mkShiftHome : TMyExtMaskLogic::mkHome);
        break;
    case Qt::Key_End:
        FLogic.MoveKey(shift ? TMyExtMaskLogic::mkShiftEnd : TMyExtMaskLogic::mkEnd);
        break;
    case Qt::Key_Delete:
        if (shift)
            CutToClipboard();
        else
            FLogic.DeleteKey(false);
        break;
    case Qt::Key_Backspace:
        FLogic.DeleteKey(true);
        break;
    case Qt::Key_Escape: {
        // A modified mask edit keeps Esc from the dialog.
        const bool claim = IsMasked() && FLogic.Modified;
        // The claim is determined beforehand, because RevertText clears Modified.
        RevertText();
        if (!claim) {
            e->ignore();
            return;
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        ValidateEdit();
        int32_t pos = 0;
        // Enter goes on to the dialog only when the text is acceptable; after a refused check the
        // key is kept, so the default button does not fire.
        if (!FLogic.Modified || CheckText(FLogic.EditText(), pos)) {
            e->ignore();
            return;
        }
        break;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        e->ignore();
        return;
    default: {
        const QString typed = e->text();
        // Control combinations and unprintable text are not input. Such a key puts the caret back
        // on a valid position if nothing is selected.
        if (!typed.isEmpty() && !ctrl && typed.at(0).isPrint()) {
            for (char32_t c : typed.toUcs4())
                FLogic.TypeChar(c);
        } else if (FLogic.SelLength() == 0) {
            FLogic.PlaceCaret(FLogic.SelStart());
        }
        break;
    }
    }
    SyncWindow();
    e->accept();
}

// Takes just the committed text of an input method, and every character passes the same rules as a
// typed one.
void TMyExtMaskEdit::inputMethodEvent(QInputMethodEvent* e)
{
    PrepareEdit();
    for (char32_t c : e->commitString().toUcs4())
        FLogic.TypeChar(c);
    SyncWindow();
    e->accept();
}

void TMyExtMaskEdit::CutToClipboard()
{
    if (FLogic.SelLength() == 0 || FLogic.ReadOnly)
        return;
    // Placeholders stay in place, also in type mode.
    QGuiApplication::clipboard()->setText(FLogic.CutSelection());
    SyncWindow();
}

void TMyExtMaskEdit::PasteFromClipboard()
{
    const QString clip = QGuiApplication::clipboard()->text();
    if (!FLogic.Paste(clip)) {
        // Unfiltered, within the length limit.
        QString insert = clip;
        // Paste has declined the clip, so the length limit has to be applied here: the selection
        // that is replaced counts as free room.
        if (FLogic.MaxLength() > 0) {
            const int32_t room =
                FLogic.MaxLength() - (int32_t(FLogic.EditText().size()) - FLogic.SelLength());
            insert = insert.left(std::max(0, room));
        }
        QString shown = FLogic.EditText();
        shown.replace(FLogic.SelStart(), FLogic.SelLength(), insert);
        const int32_t caret = FLogic.SelStart() + int32_t(insert.size());
        FSyncing = true;
        setText(shown);
        FSyncing = false;
        // SetEditText would make the pasted text the baseline. The old value is put back and
        // Modified set, so that the paste can still be reverted and is checked on leaving.
        const QString old = FLogic.OldValue;
        FLogic.SetEditText(shown);
        FLogic.OldValue = old;
        FLogic.Modified = true;
        FLogic.SetSelection(caret, 0, caret);
    }
    SyncWindow();
}

void TMyExtMaskEdit::DeleteSelection()
{
    PrepareEdit();
    FLogic.DeleteKey(false);
    SyncWindow();
}

void TMyExtMaskEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!FVisit.Enter())
        return;
    // A visit starts with the shown text as its baseline, and this is set before OnEnter, so the
    // handler already sees the new state.
    FLogic.OldValue = FLogic.EditText();
    FLogic.Modified = false;
    if (OnEnter)
        OnEnter(this);
    if (!IsMasked()) {
        TakeSelection();
        QString hint;
        if (OnShowAllowed && FLogic.AllowedAtCaret(hint))
            OnShowAllowed(this, hint);
        return;
    }
    // A click keeps the place QLineEdit found for it; any other way in starts at the first input
    // position.
    FLogic.PlaceCaret(e->reason() == Qt::MouseFocusReason ? cursorPosition() : 0);
    SyncWindow();
}

void TMyExtMaskEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!FVisit.Leave(e->reason()))
        return;
    if (OnShowAllowed)
        OnShowAllowed(this, QString());
    // Leaving for the cancel button skips check, completion and OnExit, so a faulty input cannot
    // block cancelling. The button's Tag property records which edit was left.
    if (CancelButton && QApplication::focusWidget() == CancelButton) {
        CancelButton->setProperty("Tag", QVariant::fromValue<QObject*>(this));
        return;
    }
    if (!(EmptyAllowed && FLogic.IsEmpty())) {
        int32_t pos = 0;
        // The three ways exclude each other: OnComplete goes before AutoComplete, and ValidateEdit
        // is used when neither applies. An allowed empty input skips them all.
        if (OnComplete) {
            if (!CheckText(FLogic.EditText(), pos)) {
                QString completed = FLogic.EditText();
                OnComplete(this, pos, completed);
                // The completed text is part of the user's edit, so the baseline survives
                // SetEditText and Modified is set again.
                const QString old = FLogic.OldValue;
                FLogic.SetEditText(completed);
                FLogic.OldValue = old;
                FLogic.Modified = true;
                SyncWindow();
            }
        } else if (AutoComplete) {
            FLogic.AutoCompleteFill();
            SyncWindow();
        } else {
            ValidateEdit();
            // An input error without a handler ends the exit, as a raised error would.
            if (FVisit.ReEnter && !OnError)
                return;
        }
    }
    if (OnExit)
        OnExit(this);
}

void TMyExtMaskEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        FButtonDownX = int32_t(e->position().x());
    QLineEdit::mousePressEvent(e);
}

void TMyExtMaskEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (hasSelectedText()) {
        const int32_t start = selectionStart();
        const int32_t length = int32_t(selectedText().size());
        // The direction of the drag decides at which end of the selection the caret stands, and
        // later arrow keys start from there.
        const bool right = int32_t(e->position().x()) > FButtonDownX;
        FLogic.SetSelection(start, length, right ? start + length : start);
        return;
    }
    // A plain click can land on a literal; PlaceCaret moves on to the next input position and
    // selects it.
    FLogic.PlaceCaret(cursorPosition());
    SyncWindow();
}

void TMyExtMaskEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The edit's own menu: cut, paste and delete follow the mask; the platform's undo does not apply.
    PrepareEdit();
    TakeSelection();
    auto* menu = new QMenu(this);
    // popup returns at once and nobody waits for the menu, so it deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selected = FLogic.SelLength() > 0;
    const bool writable = !FLogic.ReadOnly;
    // The enabled states are those at opening time. ReadOnly is determined again when an action
    // runs, because it may have changed while the menu was open. Action is captured by copy, since
    // it outlives this function.
    auto add = [&](const QString& Caption, const QKeySequence& Keys, bool Enabled, auto Action) {
        QAction* action = menu->addAction(Caption, this, [this, Action] {
            PrepareEdit();
            Action();
        });
        action->setShortcut(Keys);
        action->setEnabled(Enabled);
    };
    add(QStringLiteral("Ausschneiden"), QKeySequence::Cut, selected && writable,
        [this] { CutToClipboard(); });
    add(QStringLiteral("Kopieren"), QKeySequence::Copy, selected, [this] { copy(); });
    add(QStringLiteral("Einfügen"), QKeySequence::Paste,
        writable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { PasteFromClipboard(); });
    add(QStringLiteral("Löschen"), QKeySequence(), selected && writable, [this] { DeleteSelection(); });
    menu->addSeparator();
    add(QStringLiteral("Alles markieren"), QKeySequence::SelectAll, !FLogic.EditText().isEmpty(), [this] {
        FLogic.SetSelection(0, int32_t(FLogic.EditText().size()), int32_t(FLogic.EditText().size()));
        SyncWindow();
    });
    menu->popup(e->globalPos());
}
