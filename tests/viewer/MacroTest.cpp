// The macro table, stored macro lists with their display texts, macro text, and runs.

#include "ViewerSupport.h"
#include "foundation/StringList.h"
#include "viewer/MacroAccel.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"
#include "viewer/TopicStuff.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace RawValue;

class MacroTableTest : public ViewerTest
{
};

// Looks up full names and aliases in mixed case, then checks the table against itself: entry by
// number, entry by type and entry by name must agree. A part of a name does not count, so EXI
// finds nothing although Exit exists.
TEST_F(MacroTableTest, NamesAndAliasesAreFoundInAnyCase)
{
    const struct
    {
        const char* Name;
        const char* Found; // full name, or empty for none
    } cases[] = {
        {"AI", "AppendItem"},   {"ai", "AppendItem"},     {"Ai", "AppendItem"}, {"appenditem", "AppendItem"},
        {"APPENDITEM", "AppendItem"}, {"Not", "Not"},     {"NOT", "Not"},       {"not", "Not"},
        {"Exit", "Exit"},       {"EXI", ""},              {"cbb", "ChangeButtonBinding"},
        {"xyz", ""},            {"", ""},                 {"IF", "IfThen"},     {"ifthen", "IfThen"},
    };
    for (const auto& c : cases) {
        const TMacroInfo* info = MacroInfos->FindMacro(QString::fromLatin1(c.Name));
        // A miss gives a null pointer, which becomes a null QString here. Qt treats null and empty
        // strings as equal, so "" in the table stands for no match.
        EXPECT_EQ(info ? info->FullName() : QString(), QString::fromLatin1(c.Found)) << c.Name;
    }

    // Pins the size of the table and the numbers of two enumerators. Adding a macro or a parameter
    // kind can shift these values, so the numbers here have to move along with such a change.
    EXPECT_EQ(MacroInfos->Count(), 103);
    EXPECT_EQ(MacroInfos->AliasCount(), 49);
    EXPECT_EQ(int(mtUpdateWindow), 103);
    EXPECT_EQ(int(pkPopupName), 15);
    std::set<QString> names;
    for (int32_t i = 0; i < MacroInfos->Count(); ++i) {
        const TMacroInfo& info = MacroInfos->Item(i);
        // Compares addresses, not contents: ByType has to hand out the same entry that Item gives
        // for the index, not an equal copy.
        EXPECT_EQ(&MacroInfos->ByType(info.MacroType()), &info);
        QStringList own{info.FullName()};
        if (!info.ShortName().isEmpty())
            own << info.ShortName();
        for (const QString& name : own) {
            // Names are folded to lower case before they go into the set, so two macros whose
            // names or aliases differ only in case would collapse into one entry and be noticed in
            // the total below.
            names.insert(name.toLower());
            for (const QString& variant : {name, name.toLower(), name.toUpper()})
                EXPECT_EQ(MacroInfos->FindMacro(variant), &info) << qPrintable(variant);
        }
    }
    // 103 full names plus 49 aliases make 152. A smaller set would mean that some name belongs to
    // two macros and the lookup could find just one of them.
    EXPECT_EQ(names.size(), 152u);

    TStringList lines;
    // Each checked line is the full name, with the alias in parentheses where there is one. The
    // entry itself travels as the object of the line, so the cast back to TMacroInfo depends on
    // FillComboBox storing exactly that pointer type.
    MacroInfos->FillComboBox(lines);
    ASSERT_EQ(lines.Count(), 103);
    EXPECT_EQ(lines.Strings(0), QStringLiteral("About"));
    EXPECT_EQ(lines.Strings(4), QStringLiteral("AppendItem (AI)"));
    EXPECT_EQ(static_cast<const TMacroInfo*>(lines.Objects(4))->MacroType(), mtAppendItem);

    const TMacroInfo& about = MacroInfos->ByType(mtAbout);
    EXPECT_EQ(about.GetContextID(), QStringLiteral("Makro_About"));
    EXPECT_EQ(MacroInfos->ByType(mtAppendItem).GetMacroName(), QStringLiteral("AI"));
    TMacroParams params;
    MacroInfos->ByType(mtShellExecute).GetDefaultParams(params);
    // The size is asserted first because params[5] below would otherwise read past the end. The
    // last default is "@", the mark for an omitted value.
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[5].Text, QStringLiteral("@"));
}

TEST(MacroKeywordTables, ShowStatesAndMenuStates)
{
    // Unknown text falls back to 5 as a show state and to 0 as a menu state, and 4095 does the
    // same. Names count in their exact case: SW_HIDE gives 0, sw_hide the fallback 5. SEPERATOR is
    // the spelling that gives 2048. The show state of 70000 is 4464, its low 16 bits (70000 -
    // 65536), while the menu state keeps the full number.
    const struct
    {
        const char* Text;
        int Show;
        int Menu;
    } cases[] = {
        {"3", 3, 3},         {"4095", 5, 0},          {"sw_hide", 5, 0},    {"SW_HIDE", 0, 0}, {"", 5, 0},
        {"12", 12, 12},      {"SW_SHOWMAXIMIZED", 3, 0}, {"SEPARATOR", 5, 0}, {"SEPERATOR", 5, 2048},
        {"GRAYED", 5, 3},    {"CHECKED", 5, 8},       {"SW_SHOWNORMAL", 1, 0}, {"70000", 4464, 70000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowCmdFromText(QString::fromLatin1(c.Text)), c.Show) << c.Text;
        EXPECT_EQ(MenuStateFromText(QString::fromLatin1(c.Text)), c.Menu) << c.Text;
    }
}

// A help file whose "Macros" member the test gives as bytes.
class MacroFileTest : public ViewerMainTest
{
protected:
    // Replaces the real dialogs with a recorder that answers 1 at once, so a refused file cannot
    // stop the test in a modal box. The hook sits on FrmMain, so the base SetUp has to run first.
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            // Keeps the address of the dialog, so that a test can tell which of the form's message
            // objects was used and not just what it said.
            Shown.push_back({&Dialog, ArgTexts(Args)});
            return 1;
        };
    }
    // Puts the given macro bytes into an otherwise standard help file, together with keyword lists
    // of known IDs, and opens it. Shown is emptied just before opening, so afterwards it holds the
    // dialogs of this one attempt.
    bool Open(const QByteArray& MacrosData)
    {
        // One K-keyword with a sub-keyword, one A-keyword.
        const auto keyword = [](TWriter& w, int32_t ID, const char* Name, int32_t Topic) {
            // A keyword is written as ID, name, the number of its topics (here 1) and the topic
            // number. A main keyword is followed by the count of its sub-keywords: 1 for Drucken,
            // with Vorschau after it, and 0 for Anker.
            w.WriteInteger(ID);
            w.WriteString(QString::fromUtf8(Name));
            w.WriteInteger(int32_t(1));
            w.WriteInteger(Topic);
        };
        TMembers members = With(StandardMembers(), QStringLiteral("Macros.data"), MacrosData);
        members = With(members, QStringLiteral("Keywords.data"), Written([&](TWriter& w) {
                           w.WriteInteger(int32_t(1));
                           keyword(w, 1, "Drucken", 2);
                           w.WriteInteger(int32_t(1));
                           keyword(w, 1, "Vorschau", 3);
                       }));
        members = With(members, QStringLiteral("ALinks.data"), Written([&](TWriter& w) {
                           w.WriteInteger(int32_t(1));
                           keyword(w, 1, "Anker", 2);
                           w.WriteInteger(int32_t(0));
                       }));
        const QString file = MakeFile(members);
        Shown.clear();
        const bool ok = FrmMain->OpenHelpFile(file);
        Opened = file;
        return ok;
    }
    // True if the last Open led to exactly one dialog, the one for a file that is no help file,
    // with the path of that file as its sole argument. A second dialog makes it false as well.
    bool NoHelpFileShown() const
    {
        return Shown.size() == 1 && Shown[0].Dialog == FrmMain->MsgNoHelpFile && Shown[0].Args == QStringList{Opened};
    }

    struct TShown
    {
        const TExtDialog* Dialog;
        QStringList Args;
    };
    std::vector<TShown> Shown;
    QString Opened;
};

// One call record: name, count, values.
QByteArray MacroCallRecord(const QByteArray& Name, int Count, const QByteArray& Values = {})
{
    // Count is written as given and not compared with Values. Tests use this to state fewer values
    // than a macro has parameters, or more than it takes.
    return Str(Name) + Int(Count) + Values;
}

// The number of calls comes from the vector, so it matches the records that follow. Nested lists
// are written with the ID -1.
QByteArray MacroListRecord(int ID, const std::vector<QByteArray>& Calls)
{
    QByteArray out = Int(ID) + Int(int(Calls.size()));
    for (const QByteArray& c : Calls)
        out += c;
    return out;
}

// Writes a lead byte of 4 and then the value with its low byte first: 0x7FFFFFFF becomes 04 FF FF
// FF 7F. The cast to uint32_t keeps sign bits out of the shift.
QByteArray RawInt32(int32_t V)
{
    QByteArray out(1, char(4));
    for (int i = 0; i < 4; ++i)
        out.append(char((uint32_t(V) >> (8 * i)) & 0xFF));
    return out;
}

TEST_F(MacroFileTest, AHandMadeMemberReadsBindsAndShows)
{
    // In a jump the Bool before the last value tells how the topic is given: true is followed by
    // its number, false by its name. This one leads to topic 2, which the display text below shows
    // as `Drucken´.
    const QByteArray nestedJump = MacroListRecord(-1, {MacroCallRecord("JI", 3, Str("@") + Str("@") + Bool(true) + Int(2))});
    // The count of the lists that follow. Each list is led by a Bool, true for a macro link, and
    // just the link carries an Integer after its calls.
    QByteArray data = Int(4);
    // A macro link with its trailing Integer.
    data += Bool(true) + MacroListRecord(5, {MacroCallRecord("SaveMark", 1, Str("Kapitel"))}) + Int(0);
    // IfThen with a marker-name condition and a nested list; a context topic by a missing number.
    data += Bool(false)
            + MacroListRecord(7, {MacroCallRecord("IF", 2, Bool(false) + Str("Kapitel") + nestedJump),
                             MacroCallRecord("JumpContext", 3, Str("@") + Str("@") + Bool(true) + Int(9)),
                             MacroCallRecord("JumpContext", 3, Str("@") + Str("@") + Bool(true) + Int(2))});
    // A pop-up by number, a topic by String, a call with fewer values than parameters.
    data += Bool(false)
            + MacroListRecord(8, {MacroCallRecord("PopupID", 2, Str("@") + Bool(true) + Int(4)),
                             MacroCallRecord("JumpId", 3, Str("@") + Str("@") + Bool(false) + Str("Felder")),
                             MacroCallRecord("ExecFile", 1, Str("prog"))});
    // Keyword lists, bound once the keyword lists are there: K-keywords, and A-keywords for TestALink.
    data += Bool(false)
            + MacroListRecord(9, {MacroCallRecord("KL", 1, Bool(true) + Int(2) + Int(1) + Int(0) + Int(1) + Int(1)),
                                  MacroCallRecord("TestALink", 1, Bool(true) + Int(2) + Int(1) + Int(0) + Int(5) + Int(0))});
    // The Integer that closes the member is the number of the list to run at startup, checked
    // below through StartupMacroCalls.
    data += Int(7);
    ASSERT_TRUE(Open(data));
    EXPECT_TRUE(Shown.empty());

    EXPECT_EQ(StartupMacroCalls, Macros->GetMacro(7));
    // Numbers without a list, negative or just unused, give NoMacroCalls, the same value that
    // stands for a missing startup list.
    EXPECT_EQ(Macros->GetMacroCalls(-5), NoMacroCalls);
    EXPECT_EQ(Macros->GetMacro(6), NoMacroCalls);
    // Asserted because the next line uses the result of the same cast. The link carries its list
    // number in its Href, so list 5 gives M#5.
    ASSERT_NE(dynamic_cast<TMacroLink*>(Macros->GetMacro(5)), nullptr);
    EXPECT_EQ(dynamic_cast<TMacroLink*>(Macros->GetMacro(5))->Href(), QStringLiteral("¶[M#5]¶"));
    EXPECT_EQ(Macros->GetMacro(5)->GetDispText(), QStringLiteral("SaveMark(`Kapitel´)"));
    // The stored alias IF is shown with its full name. Topic 9 does not exist and stays visible as
    // #9, while topic 2 is shown by its context number 63. The "@" values of the jumps show as
    // nothing between the commas.
    EXPECT_EQ(Macros->GetMacro(7)->GetDispText(),
              QStringLiteral("IfThen(`Kapitel´, `JumpId(, , `Drucken´)´); JumpContext(, , #9); JumpContext(, , 63)"));
    // ExecFile was stored with one value and has four parameters. Of the three that were added,
    // the third shows as @ and the other two as nothing: how an omitted value looks depends on the
    // kind of its parameter.
    EXPECT_EQ(Macros->GetMacro(8)->GetDispText(),
              QStringLiteral("PopupID(, `#4´); JumpId(, , `Felder´); ExecFile(`prog´, , @, )"));
    // A keyword list is a count and then pairs of keyword ID and sub-keyword ID, with 0 for no
    // sub-keyword. Thus (1,0) and (1,1) become `Drucken; Drucken, Vorschau´. For TestALink (1,0)
    // is Anker, and (5,0) matches no keyword and is dropped.
    EXPECT_EQ(Macros->GetMacro(9)->GetDispText(),
              QStringLiteral("KLink(`Drucken; Drucken, Vorschau´, , , ); TestALink(`Anker´)"));
    const TMacroCall& missing = Macros->GetMacro(7)->Call(1);
    // Two different states without a topic: a number that was looked up and not found gives
    // NoTopic, whereas a topic given by name keeps its text and has a null Topic. Code that reads
    // Topic has to tell the two apart.
    EXPECT_EQ(missing.ParamValues()[2].Topic, NoTopic);
    const TMacroCall& byName = Macros->GetMacro(8)->Call(1);
    EXPECT_EQ(byName.ParamValues()[2].Text, QStringLiteral("Felder"));
    EXPECT_EQ(byName.ParamValues()[2].Topic, nullptr);
    // The short call is padded with omitted values.
    const TMacroCall& shortCall = Macros->GetMacro(8)->Call(2);
    ASSERT_EQ(shortCall.ParamValues().size(), 4u);
    EXPECT_EQ(shortCall.ParamValues()[2].Text, QStringLiteral("@"));
    // A macro number with letters in it makes ExecMacro return false, without a dialog.
    EXPECT_FALSE(Macros->ExecMacro(FrmMain->MainForm(), QStringLiteral("12x")));
    EXPECT_TRUE(Shown.empty());
}

// Every case is a Macros member that must be refused as a whole: opening fails, one dialog names
// the file, and no startup list is left behind from the part already read.
TEST_F(MacroFileTest, DamagedMembersDoNotOpen)
{
    // Builds 1000 Not calls inside one another. Each takes one value, a Bool true followed by a
    // further list with one call, and the innermost list holds About without values.
    QByteArray deep = Int(-1) + Int(1);
    for (int i = 0; i < 1000; ++i)
        deep += Str("Not") + Int(1) + Bool(true) + Int(-1) + Int(1);
    deep += Str("About") + Int(0);
    // The Int64 case holds 00 00 00 80 and four zero bytes, low byte first, which is 2147483648,
    // one more than an int32_t can hold. The cut case announces two lists but ends after the
    // first.
    const struct
    {
        const char* Name;
        QByteArray Data;
    } cases[] = {
        {"unknown name", Int(1) + Bool(false) + MacroListRecord(1, {MacroCallRecord("Xyz", 0)}) + Int(-1)},
        {"surplus value", Int(1) + Bool(false) + MacroListRecord(1, {MacroCallRecord("SaveMark", 2, Str("a") + Str("b"))}) + Int(-1)},
        {"1000 levels", Int(1) + Bool(false) + deep + Int(-1)},
        {"list count 2^31-1", RawInt32(0x7FFFFFFF) + Bool(false) + MacroListRecord(1, {}) + Int(-1)},
        {"call count 2^31-1", Int(1) + Bool(false) + Int(1) + RawInt32(0x7FFFFFFF) + Int(-1)},
        {"call count 2^31 as Int64", Int(1) + Bool(false) + Int(1) + QByteArray(1, char(19)) + QByteArray::fromHex("0000008000000000") + Int(-1)},
        {"negative count", Int(1) + Bool(false) + Int(1) + Int(-3) + Int(-1)},
        {"cut short", Int(2) + Bool(false) + MacroListRecord(1, {MacroCallRecord("About", 0)})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Open(c.Data)) << c.Name;
        EXPECT_TRUE(NoHelpFileShown()) << c.Name;
        EXPECT_EQ(StartupMacroCalls, NoMacroCalls) << c.Name;
    }
}

TEST_F(MacroFileTest, DisplayTextsOfSingleCalls)
{
    // The help file has no macros and is opened for its topics alone, which the lambda below looks
    // up by number.
    ASSERT_TRUE(Open(MacrosMember({})));
    // Builds a parameter list from texts and shows it as a call. Topics runs parallel to Texts; 0
    // or a missing entry leaves the parameter without a topic. Its name hides the global Topics,
    // hence the :: in the lookup.
    const auto disp = [](TMacroType Type, std::vector<QString> Texts, std::vector<int32_t> Topics = {}) {
        const TMacroInfo& info = MacroInfos->ByType(Type);
        TMacroParams params;
        for (size_t i = 0; i < Texts.size(); ++i) {
            params.emplace_back(Texts[i]);
            if (i < Topics.size() && Topics[i] > 0)
                params.back().Topic = ::Topics->GetTopic(Topics[i]);
        }
        return GetMacroDispText(info, params);
    };
    EXPECT_EQ(disp(mtAbout, {}), QStringLiteral("About()"));
    EXPECT_EQ(disp(mtExecFile, {"prog", "@", "SW_SHOW", "@"}), QStringLiteral("ExecFile(`prog´, , SW_SHOW, )"));
    EXPECT_EQ(disp(mtPositionWindow, {"1", "2", "3", "4", "@", "main"}),
              QStringLiteral("PositionWindow(1, 2, 3, 4, @, `main´)"));
    // The same kind of reference is shown in two ways: JumpId gives the name of topic 2, and
    // JumpContext gives the context number of topic 3, which is 107.
    EXPECT_EQ(disp(mtJumpId, {"@", "@", ""}, {0, 0, 2}), QStringLiteral("JumpId(, , `Drucken´)"));
    EXPECT_EQ(disp(mtJumpContext, {"@", "@", ""}, {0, 0, 3}), QStringLiteral("JumpContext(, , 107)"));
    EXPECT_EQ(disp(mtSetPopupColor, {"#FFFFE0"}), QStringLiteral("SetPopupColor(#FFFFE0)"));
}

// Both ; and : separate calls, and empty pieces are dropped. Inside an open parenthesis neither of
// them splits, so "A(x:y", which is never closed, stays one piece.
TEST(MacroText, PiecesSplitOnlyOutsideParentheses)
{
    const struct
    {
        const char* Text;
        QStringList Pieces;
    } cases[] = {
        {"A(1;2);B()", {"A(1;2)", "B()"}},
        {";A();:B():", {"A()", "B()"}},
        {"A(x:y", {"A(x:y"}},
        {"", {}},
        {"A(`;´):B(`x´)", {"A(`;´)", "B(`x´)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitMacroText(QString::fromUtf8(c.Text)), c.Pieces) << c.Text;
}

class MacroTextTest : public ViewerTest
{
};

// Each text is parsed, shown, stored, read and shown again, and has to come back character for
// character. References by number keep their # form and names stay names.
TEST_F(MacroTextTest, TextToListsToTextIsTheIdentity)
{
    // Every kind of value: lists, keyword texts, markers and nested conditions, topics and
    // pop-ups by number and by name, omitted values, numbers, colours and folders.
    const char* texts[] = {
        "About()",
        "AddAccelerator(112, 1, `Back()´)",
        "ALink(`Druck´, 2, `#3´, `main´)",
        "AppendItem(`mnu_hilfe´, `itm_x´, `&Eintrag´, `JumpId(, , `#2´); Back()´)",
        "IfThen(`Kapitel´, `SaveMark(`x´)´)",
        "IfThenElse(`IsMark(`a´)´, `Back()´, `Next()´)",
        "ExecFile(`prog´, , SW_SHOW, )",
        "LoadButtonImage(`btn´, `bild.png´, 255, , )",
        "PositionWindow(10, 20, 300, 200, 1, `main´)",
        "ShellExecute(`datei.txt´, `-a b´, 1, `open´, `/tmp´, `Felder´)",
        "JumpContext(, , #12)",
        "JumpContext(`andere.zyc´, `main´, 63)",
        "PopupID(`hilfe.zyc´, `#4´)",
        "PopupContext(, `Name´)",
        "SetPopupColor(#FFFFE0)",
        "ShowWarnings()",
        "KLink(`Drucken; Layout´, , , )",
        "Not(`Not(`IsNotMark(`m´)´)´)",
        "CreateButton(`b´, `B´, `´, )",
        "SaveMark(`Start´); CollapseSections(); ExpandSections()",
    };
    for (const char* text : texts) {
        const QString source = QString::fromUtf8(text);
        TMacroCalls calls(source);
        EXPECT_EQ(calls.GetDispText(), source);
        // And through the stored form.
        const QByteArray stored = Written([&](TWriter& w) { calls.Write(w); });
        QBuffer buffer;
        // QBuffer ignores setData while it is open, so the bytes have to go in before the open
        // call.
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        TMacroCalls back;
        back.Read(reader);
        EXPECT_EQ(back.GetDispText(), source);
        // Read has to use up exactly what Write put out. Bytes left over would shift whatever
        // follows the list in a real member.
        EXPECT_TRUE(reader.EndOfStream()) << text;
    }
}

// Parsing text is stricter than reading stored calls. ExecFile(`p´) is refused because omitted
// values still need their commas, whereas a stored call with too few values is filled up.
TEST_F(MacroTextTest, ValuesAreCheckedAgainstTheirKinds)
{
    EXPECT_EQ(TMacroCalls(QStringLiteral("About();Back()")).Count(), 2);
    EXPECT_EQ(TMacroCalls(QStringLiteral(";About();")).Count(), 1);
    EXPECT_EQ(TMacroCalls(QStringLiteral("cw()")).Call(0).MacroInfo()->MacroType(), mtCloseWindow);
    // The refusals cover unknown names, also inside a nested list, a wrong number of values,
    // missing or misplaced quotes, and a missing parenthesis. JumpId(, , ) is refused because its
    // topic may not be omitted.
    const char* refused[] = {
        "Xyz()",
        "A(1;2)",
        "About(1)",
        "SaveMark(Kapitel)",
        "ExecFile(`p´)",
        "Test(`1´)",
        "Generate(a, 1, 2)",
        "SaveMark(`a´ b)",
        "SaveMark(`a)",
        "SaveMark",
        "IfThen(`Kapitel´, `Xyz()´)",
        "JumpId(, , )",
    };
    for (const char* text : refused)
        EXPECT_THROW(TMacroCalls(QString::fromUtf8(text)), EConvertError) << text;
}

// Runs with handlers of the test in place of some macros.
class MacroRunTest : public ViewerMainTest
{
protected:
    // SetHandler returns the handler it replaces, and both are kept for TearDown. Self is set
    // before the handlers go in, because they reach the fixture through it.
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        Self = this;
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            Shown.push_back({&Dialog, ArgTexts(Args)});
            return 1;
        };
        OldTest = MacroInfos->SetHandler(mtTest, TestHandler);
        OldButton = MacroInfos->SetHandler(mtCreateButton, ButtonHandler);
        RecreateMacroBtns = [this](TFrmHelpView*) { ++Rebuilds; };
    }
    // Undoes SetUp before the base class cleans up. The hook and the handlers live outside the
    // fixture, and left in place they would reach a fixture that no longer exists.
    void TearDown() override
    {
        RecreateMacroBtns = nullptr;
        MacroInfos->SetHandler(mtTest, OldTest);
        MacroInfos->SetHandler(mtCreateButton, OldButton);
        Self = nullptr;
        ViewerMainTest::TearDown();
    }
    // Test(n): records n; 0 fails, 9 throws, 7 runs Again once more inside.
    static bool TestHandler(TFrmHelpView* Sender, const TMacroInfo&, const TMacroParams& Params)
    {
        // Params.at(0) relies on the run passing one value even when the stored call had none.
        const QString& text = Params.at(0).Text;
        Self->Seen << text;
        // The message of this exception shows up again as an argument of the macro error dialog.
        if (text == u"9")
            throw EReadError(QStringLiteral("kaputt"));
        // Needs Again to be set by the test beforehand. Running it from inside the handler nests
        // one run in another.
        if (text == u"7")
            return Self->Again->ExecMacros(Sender);
        return text != u"0";
    }
    static bool ButtonHandler(TFrmHelpView*, const TMacroInfo&, const TMacroParams&)
    {
        // Stands in for making a button: it just raises the flag that makes the run call
        // RecreateMacroBtns.
        MacroBtnsChanged = true;
        return true;
    }

    // The handlers are static and carry no state of their own, so this pointer is their way to the
    // fixture.
    static inline MacroRunTest* Self = nullptr;
    TMacroFunc OldTest = nullptr, OldButton = nullptr;
    QStringList Seen;
    int Rebuilds = 0;
    TMacroCalls* Again = nullptr;
    struct TShown
    {
        const TExtDialog* Dialog;
        QStringList Args;
    };
    std::vector<TShown> Shown;
};

TEST_F(MacroRunTest, RunsGoOnAfterAFailureAndKeepTheButtonFlag)
{
    StartWith(MakeFile(StandardMembers()));
    TFrmHelpView* window = FrmMain->MainForm();
    // A handler that returns false makes the whole result false but does not stop the list, so 1
    // and 2 still run after 0.
    EXPECT_FALSE(TMacroCalls(QStringLiteral("Test(0); Test(1); Test(2)")).ExecMacros(window));
    EXPECT_EQ(Seen, QStringList({"0", "1", "2"}));
    EXPECT_TRUE(TMacroCalls().ExecMacros(window));
    EXPECT_EQ(Rebuilds, 0);

    // A button made before a condition survives the condition's nested run.
    EXPECT_TRUE(TMacroCalls(QStringLiteral("CreateButton(`b´, `B´, `About()´, ); IfThen(`Test(1)´, `Test(2)´)"))
                    .ExecMacros(window));
    // CreateButton raised the flag, and the two nested runs of IfThen came after it. There must
    // still be one rebuild, and the flag must be down again afterwards, or the next run would
    // rebuild for nothing.
    EXPECT_EQ(Rebuilds, 1);
    EXPECT_FALSE(MacroBtnsChanged);

    // A short call sees "@".
    TMacroCalls stored;
    {
        // A call of Test with no values at all, though it has one parameter.
        const QByteArray data = MacroListRecord(1, {MacroCallRecord("Test", 0)});
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        // The buffer and the reader end with this block while the list is run later, so the list
        // may not depend on either of them.
        stored.Read(reader);
    }
    Seen.clear();
    EXPECT_TRUE(stored.ExecMacros(window));
    EXPECT_EQ(Seen, QStringList({"@"}));
}

// Unlike a handler that returns false, one that throws stops everything: neither Test(3) in the
// nested list nor Test(4) in the outer one is reached.
TEST_F(MacroRunTest, AThrowingHandlerEndsTheRunWithTheMacroError)
{
    StartWith(MakeFile(StandardMembers()));
    TFrmHelpView* window = FrmMain->MainForm();
    Shown.clear();
    EXPECT_FALSE(TMacroCalls(QStringLiteral("Test(1); IfThen(`Test(9)´, `Test(3)´); Test(4)")).ExecMacros(window));
    EXPECT_EQ(Seen, QStringList({"1", "9"}));
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Dialog, FrmMain->MsgMacroError);
    // The arguments are the name of the macro that threw, the message and the text of its call.
    // The innermost call, Test(9), is reported and not the IfThen around it, and the outer run
    // adds no second dialog.
    EXPECT_EQ(Shown[0].Args, QStringList({"Test", "kaputt", "Test(9)"}));
    EXPECT_EQ(MacroRunDepth(), 0);
    // The viewer lives on: the next run works.
    Seen.clear();
    EXPECT_TRUE(TMacroCalls(QStringLiteral("Test(5)")).ExecMacros(window));
    EXPECT_EQ(Seen, QStringList({"5"}));
}

// The list runs itself through Test(7). Each level records its value before going deeper, so 16
// entries mean 16 runs were let in and the next was refused. That refusal passes back as false
// through all levels, and the depth returns to 0.
TEST_F(MacroRunTest, RunsInsideRunsStopSixteenDeep)
{
    StartWith(MakeFile(StandardMembers()));
    TMacroCalls again(QStringLiteral("Test(7)"));
    Again = &again;
    EXPECT_FALSE(again.ExecMacros(FrmMain->MainForm()));
    EXPECT_EQ(Seen.size(), 16);
    EXPECT_EQ(MacroRunDepth(), 0);
}

TEST_F(MacroRunTest, TopicRunsHaveTheirContext)
{
    TMembers members = With(StandardMembers(), QStringLiteral("Macros.data"),
                            MacrosMember({{1, false, QStringLiteral("Back(); Test(1)")},
                                          {2, false, QStringLiteral("CollapseSections(); Test(2)")}}));
    // The last two numbers of topic 1 are its macro lists: list 1 runs when the topic is shown,
    // list 2 when it is left. Topic 2 has neither.
    members = With(members, QStringLiteral("Topics.data"),
                   TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite"), 0, 1, 2},
                                 {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken")}},
                                1));
    std::vector<TMacroContext> contexts;
    // Notes the context at each run. It is set before the viewer starts, because the first topic
    // already runs its list during the start.
    MacroRunner = [&](const TMacroCalls*, TFrmHelpView*) { contexts.push_back(MacroContext); };
    StartWith(MakeFile(members));
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_TRUE(FrmMain->ShowTopic(2));
    // The hook refers to a local vector and must be gone before the test ends. Removing it here
    // also keeps the later Back() run out of the recorded contexts.
    MacroRunner = nullptr;
    EXPECT_EQ(contexts, (std::vector<TMacroContext>{mcTopicStart, mcTopicLeave}));
    EXPECT_EQ(Seen, QStringList({"1", "2"}));
    EXPECT_EQ(MacroContext, mcNone);
    // Leaving topic 1 ran its list in between, yet the window has to end up on the requested
    // topic.
    EXPECT_EQ(window->AktTopic()->TopicNr(), 2);
    // Outside a topic's runs Back acts again.
    EXPECT_TRUE(TMacroCalls(QStringLiteral("Back()")).ExecMacros(window));
}

// Both tables return true for a new entry. For a known one they return false and hand out the
// existing entry through the reference, so the caller gets a usable pointer either way.
TEST(MacroMarkers, NamesWithoutCaseAndAcceleratorPairs)
{
    TMacroMarker* first = nullptr;
    TMacroMarker* second = nullptr;
    EXPECT_TRUE(AddMacroMarker(QStringLiteral("Kapitel"), first));
    EXPECT_FALSE(AddMacroMarker(QStringLiteral("KAPITEL"), second));
    EXPECT_EQ(first, second);
    EXPECT_EQ(MacroMarkerCount(), 1);
    EXPECT_EQ(FindMacroMarker(QStringLiteral("kapitel")), first);
    // After this neither first nor second may be used, as both point to the deleted marker. The
    // check goes through a new lookup instead.
    DeleteMacroMarker(first);
    EXPECT_EQ(FindMacroMarker(QStringLiteral("Kapitel")), nullptr);

    TMacroAccel* a = nullptr;
    TMacroAccel* b = nullptr;
    EXPECT_TRUE(AddMacroAccel(112, 0, a));
    EXPECT_TRUE(AddMacroAccel(112, 1, b));
    EXPECT_NE(a, b);
    // Key and shift state together identify an accelerator, so 112 with 0 and 112 with 1 are two
    // entries. This call overwrites a with the entry of b, and the first entry can then be reached
    // only by looking it up.
    EXPECT_FALSE(AddMacroAccel(112, 1, a));
    EXPECT_EQ(a, b);
    EXPECT_EQ(MacroAccelCount(), 2);
    EXPECT_EQ(FindMacroAccel(112, 0)->maShift, 0);
    DeleteMacroAccel(FindMacroAccel(112, 0));
    EXPECT_EQ(MacroAccelCount(), 1);
    // The test has no fixture that cleans up, so it empties both tables itself for the tests that
    // follow.
    ClearMacroAccels();
    ClearMacroMarkers();
}

} // namespace
