#include "foundation/widgets/MyExtMaskEdit.h"

#include "TestSupport.h"
#include "foundation/MaskedEditTestSupport.h"
#include "platform/win/Beep.h"

#include "foundation/widgets/ExtDlg.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace MyExtMaskEditTest {

namespace {

int Beeps = 0;
void CountBeep(uint32_t)
{
    ++Beeps;
}

const QString B = QString(QChar(DefaultMaskBlank));

// Shown text with "~" standing for the default blank.
QString Shown(const char* Text)
{
    return QString::fromUtf8(Text).replace(u'~', QChar(DefaultMaskBlank));
}

class MaskLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Beeps = 0;
        SetBeepSink(CountBeep);
    }
    void TearDown() override { SetBeepSink(nullptr); }

    static void Setup(TMyExtMaskLogic& L, TMyExtMaskType Type, const QString& Mask, int32_t MinLength = 0,
                      int32_t MaxLength = 0)
    {
        L.SetMaxLength(MaxLength);
        L.SetMaskType(Type);
        L.SetEditMask(Mask);
        L.SetText(QString());
        L.SetMinLength(MinLength);
        L.PlaceCaret(0);
    }
    static void Type(TMyExtMaskLogic& L, const QString& Keys)
    {
        for (char32_t c : Keys.toUcs4())
            L.TypeChar(c);
    }
};

TEST_F(MaskLogicTest, TypingThroughMasksAndTypes)
{
    struct Case
    {
        const char* Name;
        TMyExtMaskType Type;
        const char* Mask;
        int32_t MinLength;
        const char* Typed;
        const char* Edit; // "~" is the default blank
        const char* Text;
        int32_t Caret;
        int32_t Beeps;
    };
    const Case cases[] = {
        {"colon takes no position", mtMaske, "00:00", 0, "1234", "1234", "1234", 4, 0},
        {"escaped literal, caret behind it", mtMaske, "\\A00", 0, "12", "A12", "A12", 3, 0},
        {"fields: blank _ and literals left out", mtMaske, "0-0;0;_", 0, "1", "1-_", "1", 2, 0},
        {"no fields: default blank, literals kept", mtMaske, "0-0", 0, "1", "1-~", "1- ", 2, 0},
        {"a rejected literal jumps behind it", mtMaske, "0-0", 0, "-5", "~-5", " -5", 3, 0},
        {"rejected digit beeps", mtMaske, "00", 0, "a1", "1~", "1 ", 1, 1},
        {"beyond the last position beeps", mtMaske, "0", 0, "12", "1", "1", 1, 1},
        {"A converts to upper case", mtMaske, "AA", 0, "x9", "X9", "X9", 2, 0},
        {"X converts to lower case, ASCII only", mtMaske, "XX", 0, "Fg7", "f7", "f7", 2, 1},
        {"G accepts umlauts, upper case", mtMaske, "G", 0, "ö", "Ö", "Ö", 1, 0},
        {"mtGrossBst: umlaut to upper case", mtGrossBst, "", 0, "äb", "ÄB", "ÄB", 2, 0},
        {"mtAlphabetGross rejects umlauts", mtAlphabetGross, "", 0, "äb", "B", "B", 1, 1},
        {"mtKleinBst", mtKleinBst, "", 0, "ÄB", "äb", "äb", 2, 0},
        {"mtHexaDezimal", mtHexaDezimal, "", 0, "F7g", "f7", "f7", 2, 1},
        {"mtZiffern", mtZiffern, "", 0, "1 2", "12", "12", 2, 1},
        {"MinLength placeholders", mtBuchstaben, "", 4, "", "~~~~", "", 0, 0},
        {"typing overwrites placeholders", mtBuchstaben, "", 4, "ab", "ab~~", "ab", 2, 0},
        {"beyond the placeholders typing inserts", mtAlphaNum, "", 2, "abc", "abc", "abc", 3, 0},
        {"mtMaske with an empty mask takes everything", mtMaske, "", 0, "a-1", "a-1", "a-1", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Beeps = 0;
        TMyExtMaskLogic logic;
        Setup(logic, c.Type, QString::fromUtf8(c.Mask), c.MinLength);
        Type(logic, QString::fromUtf8(c.Typed));
        EXPECT_EQ(logic.EditText(), Shown(c.Edit));
        EXPECT_EQ(logic.Text(), QString::fromUtf8(c.Text));
        EXPECT_EQ(logic.SelStart(), c.Caret);
        EXPECT_EQ(Beeps, c.Beeps);
    }
}

TEST_F(MaskLogicTest, MaskFieldsPositionsAndBlank)
{
    struct Case
    {
        const char* Mask;
        int32_t Positions;
        QChar Blank;
        bool KeepLiterals;
    };
    const Case cases[] = {
        {"00:00", 4, QChar(DefaultMaskBlank), true},    {"000;0;_", 3, u'_', false},
        {"000", 3, QChar(DefaultMaskBlank), true},      {"00-00;1;*", 5, u'*', true},
        {"00-00;0", 5, QChar(DefaultMaskBlank), false}, {"0\\;0", 3, QChar(DefaultMaskBlank), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mask);
        TMyExtMaskLogic logic;
        Setup(logic, mtMaske, QString::fromUtf8(c.Mask));
        EXPECT_EQ(logic.MaskPositions(), c.Positions);
        EXPECT_EQ(logic.MaxLength(), c.Positions);
        EXPECT_EQ(logic.Blank(), c.Blank);
        EXPECT_EQ(logic.KeepLiterals(), c.KeepLiterals);
    }
}

TEST_F(MaskLogicTest, TextWriteFitsTheMask)
{
    TMyExtMaskLogic logic;
    Setup(logic, mtMaske, QStringLiteral("00-00"));
    logic.SetText(QStringLiteral("1-34"));
    EXPECT_EQ(logic.EditText(), Shown("1~-34"));
    EXPECT_EQ(logic.Text(), QStringLiteral("1 -34"));

    Setup(logic, mtMaske, QStringLiteral("00-00;0;_"));
    logic.SetText(QStringLiteral("123"));
    EXPECT_EQ(logic.EditText(), QStringLiteral("12-3_"));
    EXPECT_EQ(logic.Text(), QStringLiteral("123"));

    // A new mask keeps the input characters.
    logic.SetEditMask(QStringLiteral("0000"));
    EXPECT_EQ(logic.EditText(), QStringLiteral("123_"));
}

TEST_F(MaskLogicTest, DeletingKeepsLiteralsAndPlaceholders)
{
    TMyExtMaskLogic logic;
    Setup(logic, mtMaske, QStringLiteral("00-00"));
    Type(logic, QStringLiteral("123"));
    logic.DeleteKey(true);
    EXPECT_EQ(logic.EditText(), Shown("12-~~"));
    EXPECT_EQ(logic.SelStart(), 3);
    logic.DeleteKey(true);
    EXPECT_EQ(logic.EditText(), Shown("1~-~~"));
    EXPECT_EQ(logic.SelStart(), 1);
    logic.MoveKey(TMyExtMaskLogic::mkHome);
    logic.MoveKey(TMyExtMaskLogic::mkShiftEnd);
    logic.DeleteKey(false);
    EXPECT_EQ(logic.EditText(), Shown("~~-~~"));
    logic.DeleteKey(true); // nothing before the first position
    EXPECT_EQ(logic.SelStart(), 0);

    Setup(logic, mtBuchstaben, QString(), 4);
    Type(logic, QStringLiteral("ab"));
    logic.DeleteKey(true);
    EXPECT_EQ(logic.EditText(), Shown("a~~~"));
    EXPECT_EQ(logic.Text(), QStringLiteral("a"));

    Setup(logic, mtBuchstaben, QString());
    Type(logic, QStringLiteral("abc"));
    logic.MoveKey(TMyExtMaskLogic::mkLeft);
    logic.MoveKey(TMyExtMaskLogic::mkLeft);
    logic.DeleteKey(false);
    EXPECT_EQ(logic.EditText(), QStringLiteral("ac"));
}

TEST_F(MaskLogicTest, CaretSkipsLiteralsBothWays)
{
    TMyExtMaskLogic logic;
    Setup(logic, mtMaske, QStringLiteral("0--0"));
    QStringList hints;
    logic.OnShowAllowed = [&](const QString& Hint) { hints << Hint; };
    logic.MoveKey(TMyExtMaskLogic::mkRight);
    EXPECT_EQ(logic.SelStart(), 3);
    EXPECT_EQ(logic.SelLength(), 1);
    logic.MoveKey(TMyExtMaskLogic::mkLeft);
    EXPECT_EQ(logic.SelStart(), 0);
    logic.MoveKey(TMyExtMaskLogic::mkEnd);
    EXPECT_EQ(logic.SelStart(), 4);
    EXPECT_EQ(logic.SelLength(), 0);
    // The end reports nothing.
    EXPECT_EQ(hints, (QStringList{QStringLiteral("Nur Ziffern"), QStringLiteral("Nur Ziffern")}));
}

TEST_F(MaskLogicTest, PastedTextIsFiltered)
{
    struct Case
    {
        const char* Name;
        TMyExtMaskType Type;
        const char* Mask;
        int32_t MaxLength;
        const char* Clip;
        const char* Edit;
        const char* Text;
    };
    const Case cases[] = {
        {"a literal is pushed in", mtMaske, "00-00", 0, "12345", "12-34", "12-34"},
        {"a failing character becomes a blank", mtMaske, "00-00", 0, "1x-3", "1~-3~", "1 -3 "},
        {"digits only, rejected dropped", mtZiffern, "", 0, "1a2", "12", "12"},
        {"digits only with a limit, rejected blank", mtZiffern, "", 5, "1a2", "1~2", "12"},
        {"the limit cuts the paste", mtGrossBst, "", 3, "abcd", "ABC", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyExtMaskLogic logic;
        Setup(logic, c.Type, QString::fromUtf8(c.Mask), 0, c.MaxLength);
        EXPECT_TRUE(logic.Paste(QString::fromUtf8(c.Clip)));
        EXPECT_EQ(logic.EditText(), Shown(c.Edit));
        EXPECT_EQ(logic.Text(), QString::fromUtf8(c.Text));
        EXPECT_TRUE(logic.Modified);
    }
    TMyExtMaskLogic all;
    Setup(all, mtAlleZeichen, QString());
    EXPECT_FALSE(all.Paste(QStringLiteral("x"))) << "the platform pastes unfiltered";
}

TEST_F(MaskLogicTest, CheckTextFindsTheFirstBadPosition)
{
    struct Case
    {
        const char* Name;
        TMyExtMaskType Type;
        const char* Mask;
        int32_t MinLength;
        bool BlanksAllowed;
        const char* Text;
        bool Ok;
        int32_t Pos;
    };
    const Case cases[] = {
        {"all filled", mtMaske, "0*-0", 0, false, "1 -2", true, 0},
        {"a blank", mtMaske, "0*-0", 0, false, "12-~", false, 3},
        {"a space outside *", mtMaske, "0*-0", 0, false, " 2-3", false, 0},
        {"placeholder left", mtZiffern, "", 3, false, "12~", false, 2},
        {"placeholders allowed as blanks", mtZiffern, "", 3, true, "1~~", true, 0},
        {"wrong class", mtBuchstaben, "", 0, false, "ab1", false, 2},
        {"too short", mtAlleZeichen, "", 3, false, "ab", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyExtMaskLogic logic;
        Setup(logic, c.Type, QString::fromUtf8(c.Mask), c.MinLength);
        logic.BlanksAllowed = c.BlanksAllowed;
        int32_t pos = -1;
        EXPECT_EQ(logic.CheckText(Shown(c.Text), pos), c.Ok);
        EXPECT_EQ(pos, c.Pos);
    }
}

TEST_F(MaskLogicTest, AutoCompleteFillsEveryBlank)
{
    TMyExtMaskLogic logic;
    Setup(logic, mtMaske, QStringLiteral("0K&*#-X"));
    logic.AutoCompleteFill();
    EXPECT_EQ(logic.EditText(), QStringLiteral("0aA 0-0"));

    Setup(logic, mtKleinBst, QString(), 3);
    logic.AutoCompleteFill();
    EXPECT_EQ(logic.EditText(), QStringLiteral("aaa"));
    logic.BlanksAllowed = true;
    Setup(logic, mtKleinBst, QString(), 2);
    logic.AutoCompleteFill();
    EXPECT_EQ(logic.EditText(), QStringLiteral("  "));
}

TEST_F(MaskLogicTest, HintsOfTypesAndMaskCharacters)
{
    EXPECT_EQ(MaskTypeHint(mtZiffern, false), QStringLiteral("Nur Ziffern"));
    EXPECT_EQ(MaskTypeHint(mtAlphabet, true),
              QStringLiteral("Nur \"A\" bis \"Z\" oder \"a\" bis \"z\" oder Leerzeichen"));
    EXPECT_EQ(MaskTypeHint(mtAlleZeichen, true), QStringLiteral("Alle Zeichen"));
    EXPECT_EQ(MaskTypeHint(mtMaske, true), QStringLiteral("Alle Zeichen"));
    EXPECT_EQ(MaskCharHint(u'$'), QStringLiteral("Nur \"A\" bis \"Z\" bzw. \"a\" bis \"z\" oder Ziffern"));
    EXPECT_EQ(MaskCharHint(u'-'), QString());
}

TEST_F(MaskLogicTest, ChangingTheTypeFiltersTheText)
{
    TMyExtMaskLogic logic;
    Setup(logic, mtAlleZeichen, QString());
    logic.SetText(QStringLiteral("a1b2"));
    logic.SetMaskType(mtZiffern);
    EXPECT_EQ(logic.EditText(), QStringLiteral("12"));
    logic.SetMinLength(4);
    EXPECT_EQ(logic.EditText(), Shown("12~~"));
}

// ---------------------------------------------------------------- the widget

class MaskEditTest : public MaskLogicTest
{
protected:
    void SetUp() override
    {
        MaskLogicTest::SetUp();
        SetEditErrorSink([this](QWidget*, const QString& Message) { Errors << Message; });
        auto* layout = new QVBoxLayout(&Form);
        Edit = new TMyExtMaskEdit(&Form);
        Other = new QPushButton(QStringLiteral("Weiter"), &Form);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), &Form);
        layout->addWidget(Edit);
        layout->addWidget(Other);
        layout->addWidget(Cancel);
        ASSERT_TRUE(ShowActive(Form));
        FocusTo(Other);
    }
    void TearDown() override
    {
        SetEditErrorSink(nullptr);
        MaskLogicTest::TearDown();
    }
    void Enter() { FocusTo(Edit); }
    void Leave(QWidget* To) { FocusTo(To); }

    QWidget Form;
    TMyExtMaskEdit* Edit = nullptr;
    QPushButton* Other = nullptr;
    QPushButton* Cancel = nullptr;
    QStringList Errors;
};

TEST_F(MaskEditTest, KeysEditThroughTheMask)
{
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("00-00"));
    Enter();
    Keys(Edit, QStringLiteral("1x-2"));
    EXPECT_EQ(Edit->text(), Shown("1~-2~"));
    Key(Edit, Qt::Key_Backspace);
    Key(Edit, Qt::Key_Up);
    Keys(Edit, QStringLiteral("34"));
    EXPECT_EQ(Edit->text(), Shown("1~-34"));
    EXPECT_EQ(Edit->selectionStart(), -1) << "the end is an empty caret";
    Key(Edit, Qt::Key_Home);
    EXPECT_EQ(Edit->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(Beeps, 1);
}

TEST_F(MaskEditTest, EscRestoresTheTextOfEntering)
{
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("000"));
    Edit->SetText(QStringLiteral("123"));
    Enter();
    Keys(Edit, QStringLiteral("98"));
    EXPECT_EQ(Edit->Text(), QStringLiteral("983"));
    QKeyEvent overrideEvent(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit, &overrideEvent);
    EXPECT_TRUE(overrideEvent.isAccepted()) << "a modified mask edit claims Esc";
    Key(Edit, Qt::Key_Escape);
    EXPECT_EQ(Edit->Text(), QStringLiteral("123"));
    EXPECT_FALSE(Edit->Modified());
}

TEST_F(MaskEditTest, LeavingWithIncompleteInput)
{
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("00-00"));
    int exits = 0;
    Edit->OnExit = [&](QObject*) { ++exits; };

    Enter();
    Keys(Edit, QStringLiteral("123"));
    Leave(Other);
    EXPECT_EQ(Errors, QStringList{QStringLiteral(
                          "Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig")});
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(Edit->selectionStart(), 4);
    EXPECT_EQ(exits, 0);

    // An error handler gets the 1-based position; the exit goes on.
    std::vector<int32_t> positions;
    Edit->OnError = [&](QObject*, int32_t Pos) { positions.push_back(Pos); };
    Leave(Other);
    EXPECT_EQ(positions, std::vector<int32_t>{5});
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(exits, 1);

    // Towards the cancel button nothing is checked and OnExit stays silent.
    Edit->CancelButton = Cancel;
    Leave(Cancel);
    EXPECT_TRUE(Cancel->hasFocus());
    EXPECT_EQ(positions.size(), 1u);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Cancel->property("Tag").value<QObject*>(), Edit);
}

TEST_F(MaskEditTest, LeavingCompletes)
{
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("0K"));
    Edit->AutoComplete = true;
    Enter();
    Keys(Edit, QStringLiteral("5"));
    Leave(Other);
    EXPECT_EQ(Edit->Text(), QStringLiteral("5a"));
    EXPECT_TRUE(Errors.isEmpty());

    Edit->AutoComplete = false;
    Edit->OnComplete = [](QObject*, int32_t Pos, QString& Text) { Text[Pos] = u'z'; };
    Enter();
    Key(Edit, Qt::Key_Delete);
    Leave(Other);
    EXPECT_EQ(Edit->Text(), QStringLiteral("za"));
    EXPECT_TRUE(Other->hasFocus());
}

TEST_F(MaskEditTest, EmptyAllowedSkipsTheCheck)
{
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("00"));
    Edit->EmptyAllowed = true;
    Edit->SetText(QStringLiteral("12"));
    Enter();
    Key(Edit, Qt::Key_Delete);
    Key(Edit, Qt::Key_Right);
    Key(Edit, Qt::Key_Delete);
    Leave(Other);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Edit->EditText(), Shown("~~"));
}

TEST_F(MaskEditTest, TypeModePasteIsFiltered)
{
    Edit->SetMaskType(mtZiffern);
    Enter();
    QGuiApplication::clipboard()->setText(QStringLiteral("4a2x"));
    Key(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), QStringLiteral("42"));
    Leave(Other);
    EXPECT_TRUE(Errors.isEmpty());

    Edit->SetMaskType(mtAlleZeichen);
    Edit->SetText(QString());
    Enter();
    Key(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->Text(), QStringLiteral("4a2x"));
}

TEST_F(MaskEditTest, AllowedCharactersFollowTheCaret)
{
    QStringList hints;
    Edit->OnShowAllowed = [&](QObject*, const QString& Hint) { hints << Hint; };
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("0-K"));
    Enter();
    Keys(Edit, QStringLiteral("1a"));
    Leave(Other);
    // The end of the mask reports nothing; leaving reports an empty text.
    EXPECT_EQ(hints,
              (QStringList{QStringLiteral("Nur Ziffern"), QStringLiteral("Nur Kleinbuchstaben"), QString()}));
}

TEST_F(MaskEditTest, WithoutHandlerTheErrorDialogShows)
{
    SetEditErrorSink(nullptr);
    Edit->SetMaskType(mtMaske);
    Edit->SetEditMask(QStringLiteral("00"));
    Enter();
    Keys(Edit, QStringLiteral("1"));
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* window = dynamic_cast<TExtDlgWindow*>(QApplication::activeModalWidget())) {
            shown << window->FParent->Info;
            window->done(0);
        }
    });
    closer.start(5);
    Leave(Other);
    for (int i = 0; i < 100 && shown.isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(shown, QStringList{InputErrorText()});
    EXPECT_EQ(Beeps, 1);
    EXPECT_EQ(Form.focusWidget(), Edit) << "the focus stays in the edit";
}

TEST_F(MaskEditTest, CutThenEscInTypeMode)
{
    Edit->SetMaskType(mtBuchstaben);
    Edit->SetText(QStringLiteral("xy"));
    Enter();
    Key(Edit, Qt::Key_End);
    Keys(Edit, QStringLiteral("z"));
    Key(Edit, Qt::Key_Home, Qt::ShiftModifier);
    Key(Edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("xyz"));
    EXPECT_EQ(Edit->Text(), QString());
    EXPECT_TRUE(Edit->Modified());
    Key(Edit, Qt::Key_Escape);
    EXPECT_EQ(Edit->Text(), QStringLiteral("xy"));
}

} // namespace

} // namespace MyExtMaskEditTest
