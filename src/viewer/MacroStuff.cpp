/*
 * Reads, writes, parses and runs lists of macro calls. A list comes from the help file through
 * TMacros::Read or from text through AddCalls; each call holds a macro description and values, and
 * a value may itself hold a list. AfterLoad turns stored keyword and topic numbers into objects,
 * so it must follow the loading of those tables. ExecMacros may be entered again by a handler, and
 * leaves error report and button rebuild to the outermost run. TMacros owns the lists from the
 * file; StartupMacroCalls and TMacroLinks borrow them.
 */
#include "viewer/MacroStuff.h"

#include "foundation/Basics.h"
#include "foundation/Filer.h"
#include "viewer/HelpFile.h"
#include "viewer/KeywordStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicStuff.h"

#include <QtCore/QBuffer>

#include <algorithm>

TMacros* Macros = nullptr;
// Null stands for "no list", which is why some callers compare with this name and others just test
// the pointer.
TMacroCalls* NoMacroCalls = nullptr;
// Points into the lists Macros owns, so TMacros::Clear resets it with them.
TMacroCalls* StartupMacroCalls = nullptr;
TMacroContext MacroContext = mcNone;
// Tells ExecMacros that the macro buttons must be rebuilt; it is acted on once, at the end of the
// outermost run.
bool MacroBtnsChanged = false;
bool ShowMacroWarnings = true;
// Called before the first call of an outermost run, while the run depth is still 0; nested runs
// skip it. May be empty.
std::function<void(const TMacroCalls*, TFrmHelpView*)> MacroRunner;
std::function<void(TFrmHelpView*)> RecreateMacroBtns;

namespace {

int32_t MacroRunLevel = 0;
// The call whose handler threw, for the outermost run's report.
const TMacroCall* ThrowingCall = nullptr;

// A count read from the stream: never negative and never more than the bytes left could hold.
int32_t ReadMacroCount(TReader& Reader, int32_t BytesEach = 1)
{
    // BytesEach is the least one entry can take. With 10 bytes left and 4 each, a count of 3 needs
    // 12 and is refused before anything is allocated. A negative remainder skips the size check,
    // and the product is formed in 64 bits so that a huge count cannot overflow.
    const int32_t count = Reader.ReadInteger();
    const qint64 left = Reader.KnownRemaining();
    if (count < 0 || (left >= 0 && qint64(count) * BytesEach > left))
        ThrowStreamReadError();
    return count;
}

bool IsALinkMacroCall(const TMacroInfo* Info)
{
    return Info->MacroType() == mtALink || Info->MacroType() == mtTestALink;
}

[[noreturn]] void RefuseMacroText(const QString& Call, const QString& Why)
{
    throw EConvertError(QStringLiteral("Makro \"%1\": %2").arg(Call, Why));
}

// The values between the parentheses of a call text: separated by "," outside quotes, a quoted
// value between the two accents (which nest); each value trimmed, with whether it was quoted.
std::vector<std::pair<QString, bool>> SplitMacroValues(const QString& Call, const QString& Inner)
{
    // For a, b,,c the result is "a", "b", "" and "c", all unquoted. An empty Inner still gives one
    // empty value, because finish also runs after the last character.
    std::vector<std::pair<QString, bool>> values;
    QString piece;
    bool quoted = false;
    bool closed = false;
    int depth = 0;
    QString value;
    auto finish = [&] {
        // Only blanks may stand between the closing accent and the next comma.
        if (closed && !piece.trimmed().isEmpty())
            RefuseMacroText(Call, QStringLiteral("Text nach einem Wert in Anführungszeichen"));
        // A quoted value keeps its own blanks; only an unquoted one is trimmed. The exchange also
        // empties value for the next round.
        values.emplace_back(quoted ? std::exchange(value, QString()) : piece.trimmed(), quoted);
        piece.clear();
        quoted = closed = false;
    };
    for (const QChar c : Inner) {
        if (depth > 0) {
            // Inner accents stay in the value and only the outermost pair is dropped, so a nested
            // macro text can be split again by the same rules. Commas in here are plain text.
            if (c == OpenQuote)
                ++depth;
            else if (c == CloseQuote && --depth == 0) {
                closed = true;
                continue;
            }
            value += c;
        } else if (c == OpenQuote) {
            if (quoted || !piece.trimmed().isEmpty())
                RefuseMacroText(Call, QStringLiteral("Anführungszeichen mitten im Wert"));
            piece.clear();
            quoted = true;
            depth = 1;
        } else if (c == CloseQuote) {
            RefuseMacroText(Call, QStringLiteral("schließendes Anführungszeichen ohne öffnendes"));
        } else if (c == u',') {
            finish();
        } else {
            piece += c;
        }
    }
    if (depth > 0)
        RefuseMacroText(Call, QStringLiteral("Anführungszeichen nicht geschlossen"));
    finish();
    return values;
}

bool IsMacroNumber(const QString& Text)
{
    bool ok = false;
    // Checks for a whole number that fits 64 bits; callers keep the text itself.
    Text.toLongLong(&ok);
    return ok;
}

// "#" + a number: the number.
std::optional<int32_t> MacroHashNumber(const QString& Text)
{
    if (!Text.startsWith(u'#'))
        return std::nullopt;
    // "#12" gives 12. "#", "#ab" or a number too large for 32 bits gives nothing, and AddCall then
    // keeps the whole text as a name.
    bool ok = false;
    const int32_t n = Text.mid(1).toInt(&ok);
    return ok ? std::optional<int32_t>(n) : std::nullopt;
}

} // namespace

int32_t MacroRunDepth()
{
    // 0 outside a run, 1 while the handlers of the outermost list work, and one more for each list
    // run from within a handler.
    return MacroRunLevel;
}

// ---- keyword lists

void TMacroKeywords::Read(TReader& Reader)
{
    FKeywordIDs.clear();
    const int32_t n = ReadMacroCount(Reader, 4);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t main = Reader.ReadInteger();
        const int32_t sub = Reader.ReadInteger();
        FKeywordIDs.emplace_back(main, sub);
    }
}

void TMacroKeywords::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FKeywordIDs.size()));
    for (const auto& [main, sub] : FKeywordIDs) {
        Writer.WriteInteger(main);
        Writer.WriteInteger(sub);
    }
}

void TMacroKeywords::AfterLoad()
{
    // Builds the keyword pointers anew from the stored pairs. A pair without a keyword is left out
    // here but stays in FKeywordIDs, so Write still puts it out.
    FKeywords.clear();
    const TKeywords* list = FALinks ? ::ALinks : ::Keywords;
    if (!list)
        return;
    for (const auto& [main, sub] : FKeywordIDs)
        if (TKeyword* keyword = list->FindKeyword(main, sub))
            FKeywords.push_back(keyword);
}

QString TMacroKeywords::DispText() const
{
    QStringList names;
    for (const TKeyword* keyword : FKeywords)
        names << keyword->FullName();
    return names.join(QStringLiteral("; "));
}

// ---- calls

TMacroCall::TMacroCall(const TMacroInfo* AMacroInfo) : FMacroInfo(AMacroInfo) {}

TMacroCall::TMacroCall(TReader& Reader, int32_t Depth) : FMacroInfo(nullptr)
{
    ReadData(Reader, Depth);
}

void TMacroCall::ReadData(TReader& Reader, int32_t Depth)
{
    FParamValues.clear();
    // The name must come first: the parameter kinds of the macro it names decide how the following
    // bytes are read. An unknown name therefore ends the whole load, since its values could not be
    // skipped.
    FMacroInfo = MacroInfos ? MacroInfos->FindMacro(Reader.ReadString()) : nullptr;
    if (!FMacroInfo)
        ThrowStreamReadError();
    const int32_t count = ReadMacroCount(Reader);
    // More values than parameters would leave Param(i) without a kind to read by; fewer are
    // allowed and filled up below.
    if (count > FMacroInfo->ParamCount())
        ThrowStreamReadError();
    for (int32_t i = 0; i < count; ++i) {
        TMacroValue value;
        switch (FMacroInfo->Param(i).ParamKind()) {
        case pkKeywords:
            // The flag tells which form follows: true for keyword number pairs, false for plain
            // text.
            if (Reader.ReadBoolean()) {
                value.Keywords = std::make_unique<TMacroKeywords>(IsALinkMacroCall(FMacroInfo));
                value.Keywords->Read(Reader);
            } else
                value.Text = Reader.ReadString();
            break;
        case pkMacro:
            value.Calls = std::make_unique<TMacroCalls>();
            // One level deeper, so that TMacroCalls::Read can stop a file that nests lists without
            // end.
            value.Calls->Read(Reader, Depth + 1);
            break;
        case pkMarkerMacro:
            if (Reader.ReadBoolean()) {
                value.Calls = std::make_unique<TMacroCalls>();
                value.Calls->Read(Reader, Depth + 1);
            } else
                value.Text = Reader.ReadString();
            break;
        case pkTopicName:
        case pkTopicContext:
        case pkPopupName:
            if (Reader.ReadBoolean()) {
                // The "#" marks a value given by number until AfterLoad clears it.
                value.Text = QStringLiteral("#");
                value.Number = Reader.ReadInteger();
            } else
                value.Text = Reader.ReadString();
            break;
        default:
            value.Text = Reader.ReadString();
            break;
        }
        FParamValues.push_back(std::move(value));
    }
    // Positions the file leaves out read as omitted.
    while (int32_t(FParamValues.size()) < FMacroInfo->ParamCount())
        FParamValues.emplace_back(OmittedValue);
}

// Must mirror ReadData field by field, flags included, because the stream carries no lengths to
// resynchronise by.
void TMacroCall::WriteData(TWriter& Writer) const
{
    Writer.WriteString(FMacroInfo->GetMacroName());
    Writer.WriteInteger(int32_t(FParamValues.size()));
    for (int32_t i = 0; i < int32_t(FParamValues.size()); ++i) {
        const TMacroValue& value = FParamValues[size_t(i)];
        switch (FMacroInfo->Param(i).ParamKind()) {
        case pkKeywords:
            Writer.WriteBoolean(bool(value.Keywords));
            if (value.Keywords)
                value.Keywords->Write(Writer);
            else
                Writer.WriteString(value.Text);
            break;
        case pkMacro:
            if (value.Calls)
                value.Calls->Write(Writer);
            else
                TMacroCalls().Write(Writer);
            // An absent list is written as an empty one, since ReadData expects a list here
            // without a flag before it.
            break;
        case pkMarkerMacro:
            Writer.WriteBoolean(bool(value.Calls));
            if (value.Calls)
                value.Calls->Write(Writer);
            else
                Writer.WriteString(value.Text);
            break;
        case pkTopicName:
        case pkTopicContext:
        case pkPopupName:
            Writer.WriteBoolean(value.Number.has_value());
            if (value.Number)
                Writer.WriteInteger(*value.Number);
            else
                Writer.WriteString(value.Text);
            break;
        default:
            Writer.WriteString(value.Text);
            break;
        }
    }
}

// Resolves what the stream held as numbers, going down into nested lists. Number is kept beside
// the topic found, so WriteData still writes the number.
void TMacroCall::AfterLoad()
{
    for (int32_t i = 0; i < int32_t(FParamValues.size()); ++i) {
        TMacroValue& value = FParamValues[size_t(i)];
        switch (FMacroInfo->Param(i).ParamKind()) {
        case pkMacro:
        case pkMarkerMacro:
            if (value.Calls)
                value.Calls->AfterLoad();
            break;
        case pkKeywords:
            if (value.Keywords)
                value.Keywords->AfterLoad();
            break;
        case pkTopicName:
        case pkTopicContext:
            if (value.Number) {
                value.Topic = Topics ? Topics->GetTopic(*value.Number) : NoTopic;
                value.Text.clear();
            }
            break;
        case pkPopupName:
            // A popup keeps only its number; no topic is looked up for it here.
            if (value.Number)
                value.Text.clear();
            break;
        default:
            break;
        }
    }
}

bool TMacroCall::ExecMacro(TFrmHelpView* Sender) const
{
    return FMacroInfo->ExecMacro(Sender, FParamValues);
}

QString TMacroCall::GetDispText() const
{
    return GetMacroDispText(*FMacroInfo, FParamValues);
}

// ---- lists

TMacroCalls::TMacroCalls(const QString& Text)
{
    AddCalls(Text);
}

TMacroCalls::~TMacroCalls() = default;

void TMacroCalls::Read(TReader& Reader, int32_t Depth)
{
    // Depth grows by one for each list inside a value, which bounds the recursion between this
    // method and TMacroCall::ReadData.
    if (Depth > MaxReadDepth)
        ThrowStreamReadError();
    FCalls.clear();
    FIntID = Reader.ReadInteger();
    const int32_t count = ReadMacroCount(Reader, 2);
    for (int32_t i = 0; i < count; ++i)
        FCalls.push_back(std::make_unique<TMacroCall>(Reader, Depth));
}

void TMacroCalls::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteInteger(int32_t(FCalls.size()));
    for (const auto& call : FCalls)
        call->WriteData(Writer);
}

void TMacroCalls::AfterLoad()
{
    for (const auto& call : FCalls)
        call->AfterLoad();
}

// Runs the calls in order and goes on after one that returns false; the result is true only if all
// succeeded. An exception ends the list. At the outermost level it is reported and turned into
// false, while nested levels pass it on.
bool TMacroCalls::ExecMacros(TFrmHelpView* Sender) const
{
    // Stops lists that run each other in a circle before they exhaust the stack.
    if (MacroRunLevel >= MaxRunDepth)
        return false;
    const bool outermost = MacroRunLevel == 0;
    if (outermost && MacroRunner)
        MacroRunner(this, Sender);
    // The flag is put aside so that this run starts with a clear one; a nested run merges the old
    // value back in at its end.
    const bool outerChanged = MacroBtnsChanged;
    MacroBtnsChanged = false;
    bool result = true;
    ++MacroRunLevel;
    const TMacroCall* current = nullptr;
    try {
        for (const auto& call : FCalls) {
            current = call.get();
            if (!call->ExecMacro(Sender))
                result = false;
        }
    } catch (const std::exception& e) {
        --MacroRunLevel;
        // The innermost level gets here first and records its call. Outer levels find it set and
        // leave it, so the report names the call that really threw, not the one that started the
        // nested list.
        if (!ThrowingCall)
            ThrowingCall = current;
        if (!outermost) {
            MacroBtnsChanged = MacroBtnsChanged || outerChanged;
            throw;
        }
        // Taken and cleared in one step, so that the next failing run records its own call.
        current = std::exchange(ThrowingCall, nullptr);
        if (FrmMain && current) {
            const QString message = dynamic_cast<const Exception*>(&e)
                                        ? static_cast<const Exception&>(e).Message()
                                        : QString::fromUtf8(e.what());
            FrmMain->ShowMacroError(current->MacroInfo()->FullName(), message, current->GetDispText());
        }
        MacroBtnsChanged = MacroBtnsChanged || outerChanged;
        // Calls before the failing one may have changed buttons already, so the rebuild is needed
        // after an error too.
        if (MacroBtnsChanged && RecreateMacroBtns)
            RecreateMacroBtns(Sender);
        MacroBtnsChanged = false;
        return false;
    }
    --MacroRunLevel;
    if (outermost) {
        if (MacroBtnsChanged && RecreateMacroBtns)
            RecreateMacroBtns(Sender);
        MacroBtnsChanged = false;
    } else {
        // A nested run leaves the outer run's flag set.
        MacroBtnsChanged = MacroBtnsChanged || outerChanged;
    }
    return result;
}

QString TMacroCalls::GetDispText() const
{
    QStringList texts;
    for (const auto& call : FCalls)
        texts << call->GetDispText();
    return texts.join(QStringLiteral("; "));
}

// Cuts at ":" or ";" outside parentheses: A(1):B(C(2);D());E() gives "A(1)", "B(C(2);D())" and
// "E()". Blank pieces are dropped, so a trailing separator adds nothing.
QStringList SplitMacroText(const QString& Text)
{
    QStringList pieces;
    QString piece;
    int depth = 0;
    for (const QChar c : Text) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (depth == 0 && (c == u':' || c == u';')) {
            if (!piece.trimmed().isEmpty())
                pieces << piece.trimmed();
            piece.clear();
        } else
            piece += c;
    }
    if (!piece.trimmed().isEmpty())
        pieces << piece.trimmed();
    return pieces;
}

void TMacroCalls::AddCalls(const QString& Text)
{
    // The old calls go first. If AddCall refuses a piece, its exception leaves the list with the
    // pieces before it.
    FCalls.clear();
    for (const QString& piece : SplitMacroText(Text))
        AddCall(piece);
}

void TMacroCalls::AddCall(std::unique_ptr<TMacroCall> Call)
{
    FCalls.push_back(std::move(Call));
}

void TMacroCalls::AddCall(const QString& Text)
{
    const QString call = Text.trimmed();
    const qsizetype open = call.indexOf(u'(');
    // 0 means a call without a name and -1 one without a parenthesis; both are refused.
    if (open <= 0 || !call.endsWith(u')'))
        RefuseMacroText(call, QStringLiteral("erwartet wird Name(Werte)"));
    const TMacroInfo* info = MacroInfos ? MacroInfos->FindMacro(call.left(open).trimmed()) : nullptr;
    if (!info)
        RefuseMacroText(call, QStringLiteral("unbekanntes Makro"));
    auto result = std::make_unique<TMacroCall>(info);
    // For Foo(1,2) the size is 8 and open is 3, so 3 characters from position 4 are taken: "1,2".
    const QString inner = call.mid(open + 1, call.size() - open - 2);
    std::vector<std::pair<QString, bool>> values;
    // Splitting blank text would give one empty value, which the count check below would refuse
    // for a macro without parameters; hence Foo() skips it.
    if (info->ParamCount() > 0 || !inner.trimmed().isEmpty())
        values = SplitMacroValues(call, inner);
    if (int32_t(values.size()) > info->ParamCount())
        RefuseMacroText(call, QStringLiteral("zu viele Werte"));
    for (int32_t i = 0; i < info->ParamCount(); ++i) {
        const TMacroParam& param = info->Param(i);
        // An empty value in accents counts as given; an empty one without them counts as left out,
        // just like a position past the end.
        const bool present = size_t(i) < values.size() && (values[size_t(i)].second || !values[size_t(i)].first.isEmpty());
        if (!present) {
            if (!param.CanBeEmpty())
                RefuseMacroText(call, QStringLiteral("Wert %1 fehlt").arg(i + 1));
            result->ParamValues().emplace_back(OmittedValue);
            continue;
        }
        const auto& [text, quoted] = values[size_t(i)];
        if (quoted != param.HasQuotes())
            RefuseMacroText(call, quoted ? QStringLiteral("Wert %1 steht ohne Anführungszeichen").arg(i + 1)
                                : QStringLiteral("Wert %1 steht in Anführungszeichen").arg(i + 1));
        TMacroValue value;
        switch (param.ParamKind()) {
        case pkMacro:
            // The outer accents are gone by now, so the text parses as a list in its own right. An
            // error inside it throws through this call as well.
            value.Calls = std::make_unique<TMacroCalls>(text);
            break;
        case pkMarkerMacro:
            // A parenthesis tells calls from a bare marker name.
            if (text.contains(u'('))
                value.Calls = std::make_unique<TMacroCalls>(text);
            else
                value.Text = text;
            break;
        case pkTopicName:
        case pkTopicContext:
        case pkPopupName:
            if (const auto number = MacroHashNumber(text)) {
                // The same form ReadData produces, so AfterLoad handles both sources alike.
                value.Text = QStringLiteral("#");
                value.Number = number;
            } else
                value.Text = text;
            break;
        case pkInputValue:
        case pkScreenValue:
            if (!IsMacroNumber(text))
                RefuseMacroText(call, QStringLiteral("Wert %1 ist keine Zahl").arg(i + 1));
            value.Text = text;
            break;
        default:
            value.Text = text;
            break;
        }
        result->ParamValues().push_back(std::move(value));
    }
    // Added only when each value has passed, so a refused call leaves the list as it was.
    FCalls.push_back(std::move(result));
}

// ---- macro links

void TMacroLink::Read(TReader& Reader, int32_t Depth)
{
    TMacroCalls::Read(Reader, Depth);
    // A link has one more integer than a plain list. Its value is dropped, but it must be read to
    // keep the stream in step; Write puts a 0 in its place.
    Reader.ReadInteger();
}

void TMacroLink::Write(TWriter& Writer) const
{
    TMacroCalls::Write(Writer);
    Writer.WriteInteger(int32_t(0));
}

QString TMacroLink::Href() const
{
    // With FIntID 7 this gives ¶[M#7]¶.
    return QStringLiteral("¶[M#") + QString::number(FIntID) + QStringLiteral("]¶");
}

void TMacroLinks::Read(TReader& Reader)
{
    FMacroIDs.clear();
    FIntIDs.clear();
    const int32_t n = ReadMacroCount(Reader);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = Reader.ReadInteger();
        FMacroIDs.push_back(id);
        // Macros must be loaded before this, or no ID finds its list. An ID without a list stays
        // in FMacroIDs only. The pointers are borrowed and last no longer than the lists in
        // Macros.
        TMacroCalls* calls = Macros ? Macros->GetMacroCalls(id) : NoMacroCalls;
        if (calls)
            FIntIDs.push_back(calls);
    }
    // FindLink searches by halves and depends on this order.
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(),
                     [](const TMacroCalls* A, const TMacroCalls* B) { return A->IntID() < B->IntID(); });
}

TMacroCalls* TMacroLinks::FindLink(int32_t IntID) const
{
    const auto it = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), IntID,
                                     [](const TMacroCalls* A, int32_t ID) { return A->IntID() < ID; });
    return it != FIntIDs.end() && (*it)->IntID() == IntID ? *it : nullptr;
}

// ---- all lists

TMacros::TMacros() = default;
TMacros::~TMacros() = default;

void TMacros::Clear()
{
    FMacroCalls.clear();
    StartupMacroCalls = NoMacroCalls;
}

void TMacros::Read()
{
    const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("Macros")) : nullptr;
    // Thrown before anything is cleared, so the lists loaded earlier survive when the data is
    // absent.
    if (!stream)
        ThrowStreamReadError();
    TReader reader(stream.get(), 2048);
    Read(reader);
}

void TMacros::Read(TReader& Reader)
{
    Clear();
    try {
        const int32_t count = ReadMacroCount(Reader, 3);
        for (int32_t i = 0; i < count; ++i) {
            // The flag picks the class, and with it the layout read next, since a link carries its
            // extra integer.
            const bool isLink = Reader.ReadBoolean();
            std::unique_ptr<TMacroCalls> calls = isLink ? std::make_unique<TMacroLink>() : std::make_unique<TMacroCalls>();
            calls->Read(Reader);
            FMacroCalls.push_back(std::move(calls));
        }
        // Must come before GetMacro, which needs the lists sorted by ID. Being stable, the sort
        // leaves equal IDs in file order, and the first of them is the one found.
        std::stable_sort(FMacroCalls.begin(), FMacroCalls.end(),
                         [](const auto& A, const auto& B) { return A->IntID() < B->IntID(); });
        StartupMacroCalls = GetMacro(Reader.ReadInteger());
    } catch (...) {
        // A load that fails halfway leaves no lists at all rather than some of them.
        Clear();
        throw;
    }
}

void TMacros::Write(TWriter& Writer, const std::vector<const TMacroCalls*>& Lists, int32_t StartupID)
{
    Writer.WriteInteger(int32_t(Lists.size()));
    for (const TMacroCalls* calls : Lists) {
        // Read needs this flag to choose the class. The lists may come in any order, as Read sorts
        // them.
        Writer.WriteBoolean(dynamic_cast<const TMacroLink*>(calls) != nullptr);
        calls->Write(Writer);
    }
    Writer.WriteInteger(StartupID);
}

void TMacros::AfterLoad()
{
    for (const auto& calls : FMacroCalls)
        calls->AfterLoad();
}

TMacroCalls* TMacros::GetMacroCalls(int32_t MacroID) const
{
    // A negative ID means no list and is not searched for.
    return MacroID < 0 ? NoMacroCalls : GetMacro(MacroID);
}

TMacroCalls* TMacros::GetMacro(int32_t MacroID) const
{
    const auto it = std::lower_bound(FMacroCalls.begin(), FMacroCalls.end(), MacroID,
                                     [](const auto& A, int32_t ID) { return A->IntID() < ID; });
    return it != FMacroCalls.end() && (*it)->IntID() == MacroID ? it->get() : NoMacroCalls;
}

// True says that a list with this ID exists and was started; whether its calls succeeded is not
// passed on.
bool TMacros::ExecMacro(TFrmHelpView* Sender, const QString& MacroID) const
{
    bool ok = false;
    int32_t id = MacroID.toInt(&ok);
    if (!ok)
        id = -1;
    TMacroCalls* calls = GetMacro(id);
    if (calls == NoMacroCalls)
        return false;
    calls->ExecMacros(Sender);
    return true;
}
