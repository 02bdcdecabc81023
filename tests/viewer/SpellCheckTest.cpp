// The spelling pass of the HTML control on its model, with a fake engine whose wrong words are a
// fixed set: languages and user dictionaries, the marks and the suggestion menu.
#include "HunspellBindingGuard.h"
#include "MarkedHtml.h"
#include "ManualClock.h"

#include "foundation/MyMemIniFile.h"
#include "foundation/StringList.h"
#include "platform/spell/Hunspell.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/SpellHighlights.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>

#include <set>
#include <string>

namespace {

using namespace marked_html;
using CssStuff::TFormatTempl;

std::set<std::string> SpellWrong;
int SpellAsked = 0;
Hunhandle* const SpellFakeHandle = reinterpret_cast<Hunhandle*>(0x2000);

// Points the engine binding at the fake for one test.
class TFakeSpellEngine : THunspellBindingGuard
{
public:
    TFakeSpellEngine()
    {
        SpellWrong = {"Hauss", "Hauss.", "Fehlr", "fehlr", "Bam"};
        SpellAsked = 0;
        HunspellLoaded = true;
        HunspellCreate = [](const char*, const char*) { return SpellFakeHandle; };
        HunspellDestroy = [](Hunhandle*) {};
        HunspellSpell = [](Hunhandle*, const char* Word) {
            ++SpellAsked;
            return SpellWrong.count(Word) ? 0 : 1;
        };
        HunspellSuggest = [](Hunhandle*, char*** List, const char* Word) {
            static char A[] = "Haus", B[] = "Hausse";
            static char* Items[] = {A, B};
            *List = Items;
            return std::string(Word) == "Hauss" ? 2 : 0;
        };
        HunspellFreeList = [](Hunhandle*, char***, int) {};
        HunspellAdd = [](Hunhandle*, const char* Word) {
            SpellWrong.erase(Word);
            return 0;
        };
        HunspellGetDicEncoding = [](Hunhandle*) { return const_cast<char*>("UTF-8"); };
    }
};

void WriteSpellFile(const QString& Name, const QByteArray& Bytes)
{
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

QByteArray ReadSpellFile(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A German and an English language with dictionary files (the fake does not read them), read
// from a settings file in a folder of the build tree.
class SpellCheck : public ::testing::Test
{
protected:
    SpellCheck() : Folder(QDir::currentPath() + QStringLiteral("/spellcheck-XXXXXX"))
    {
        Edit.SetBrowseMode(false);
        Edit.SetTimerClock(Clock);
        Path = Folder.path() + u'/';
        WriteSpellFile(Path + "x.aff", "SET UTF-8\n");
        WriteSpellFile(Path + "x.dic", "1\nHaus\n");
        WriteSpellFile(Path + "LanguageDic.ini", ("[de-DE]\nLCID=1031\nName=Deutsch (Deutschland)\nAffFile=" + Path + "x.aff\nDicFile="
                                             + Path + "x.dic\n[en-GB]\nLCID=2057\nName=Englisch\nAffFile=" + Path
                                             + "x.aff\nDicFile=" + Path + "x.dic\nIAC=0\n")
                                                .toUtf8());
        LanguagePool->ReadInfos(Path, Path, [this](const QString& Name, const QString& Dic, const QString& Aff) {
            Reports << Name + u'|' + Dic + u'|' + Aff;
        });
        German = LanguagePool->FindInfo(QStringLiteral("de-DE"));
        English = LanguagePool->FindInfo(QStringLiteral("en-GB"));
        DefaultSpellLanguage = German;
    }
    ~SpellCheck() override
    {
        Edit.SetSpellCheck(false);
        DefaultSpellLanguage = nullptr;
        for (TLanguageInfo* info : {German, English}) {
            info->SetAffFile(QString());
            info->SetDicFile(QString());
            info->UserDict().clear();
            info->Reload();
            if (info->WordsAdded() > 0)
                info->WriteUserDict();
        }
        LanguagePool->SetDlgError(nullptr);
    }
    // The marked words in document order, each as the text its mark covers.
    QStringList Marked()
    {
        QStringList words;
        TSpellHighlights* marks = Edit.SpellHighlights();
        for (int i = 0; i < marks->Count(); ++i) {
            TMarkupRange range(Edit.MarkupServices());
            range.MoveToPointers(*marks->Items(i)->shHighlight->Start, *marks->Items(i)->shHighlight->End);
            words << range.text();
        }
        return words;
    }
    QStringList Check(const char* Html)
    {
        LoadMarked(Edit, QString::fromUtf8(Html));
        Edit.SetSpellCheck(false);
        Edit.SetSpellCheck(true);
        return Marked();
    }

    TFakeSpellEngine Fake;
    TManualClock Clock;
    QTemporaryDir Folder;
    QString Path;
    QStringList Reports;
    TPelHTMLEdit Edit;
    TLanguageInfo* German = nullptr;
    TLanguageInfo* English = nullptr;
};

} // namespace

TEST_F(SpellCheck, PassMarksTheWrongWordsOfEachParagraphsLanguage)
{
    CssFormatTemplates->Clear();
    auto* english = new TFormatTempl(ftUnknown);
    english->SetIntID(5);
    english->Name = QStringLiteral("Englisch");
    english->ParaStyle->LanguageInfo = English;
    ASSERT_TRUE(CssFormatTemplates->AddFormatTempl(english, false, false));
    const QString cls = english->CssName();
    // A template of the project's language, as one made from a centred paragraph is.
    auto* centred = new TFormatTempl(ftUnknown);
    centred->SetIntID(6);
    centred->Name = QStringLiteral("Mitte");
    ASSERT_EQ(centred->ParaStyle->LanguageInfo, ProjectLanguageEntry);
    ASSERT_TRUE(CssFormatTemplates->AddFormatTempl(centred, false, false));
    struct TRow
    {
        QString Html;
        QStringList Expected;
    };
    const TRow Rows[] = {
        {"<p>Das Hauss ist groß.</p>", {"Hauss"}},
        // Checked as "Hauss.", marked without the period.
        {"<p>Ein Hauss.</p>", {"Hauss"}},
        {"<p>Fehlr <b>und</b> fehlr</p><p>Hauss</p>", {"Fehlr", "fehlr", "Hauss"}},
        {"<p language=xx-XX>Das Hauss</p><p>Fehlr</p>", {"Fehlr"}},
        // A language the pool does not hold: the default one.
        {"<p language=it-IT>Hauss</p>", {"Hauss"}},
        {"<p>   </p>", {}},
        {"<p class=" + centred->CssName() + " style=\"text-align: center\">Das Hauss</p><p>Fehlr</p>", {"Hauss", "Fehlr"}},
    };
    for (const TRow& R : Rows) {
        SCOPED_TRACE(R.Html.toStdString());
        EXPECT_EQ(Check(R.Html.toUtf8().constData()), R.Expected);
    }
    // A paragraph's format template names its language; each mark keeps the language that judged it.
    Check(("<p class=" + cls + ">Hauss</p><p>Fehlr</p><p language=en-GB>fehlr</p>").toUtf8().constData());
    ASSERT_EQ(Edit.SpellHighlights()->Count(), 3);
    EXPECT_EQ(Edit.SpellHighlights()->Items(0)->shLangInfo, English);
    EXPECT_EQ(Edit.SpellHighlights()->Items(1)->shLangInfo, German);
    EXPECT_EQ(Edit.SpellHighlights()->Items(2)->shLangInfo, English);
    // The word with its period is what the engine is asked.
    SpellAsked = 0;
    Check("<p>Ein Hauss.</p>");
    EXPECT_EQ(SpellAsked, 2);
    // A body of blanks only drops the old marks.
    Check("<p>Hauss</p>");
    LoadMarked(Edit, QStringLiteral("<p> </p>"));
    Edit.UpdateSpellHighlights(true);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_TRUE(Edit.MarkupServices()->Segments().empty());
    CssFormatTemplates->Clear();
}

TEST_F(SpellCheck, WithoutEngineOrLanguageNothingIsMarked)
{
    LoadMarked(Edit, QStringLiteral("<p>Das Hauss</p>"));
    DefaultSpellLanguage = nullptr;
    Edit.SetSpellCheck(true);
    EXPECT_TRUE(Marked().isEmpty());
    // Every word is still walked.
    EXPECT_EQ(Edit.SpellChecks(), 2);
    Edit.SetSpellCheck(false);
    DefaultSpellLanguage = German;
    HunspellLoaded = false;
    German->Reload();
    Edit.SetSpellCheck(true);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_EQ(Edit.SpellChecks(), 4);
    EXPECT_EQ(German->CheckWord(QStringLiteral("Hauss")), srNoErrors);
    EXPECT_EQ(NoLanguageEntry->CheckWord(QStringLiteral("Hauss")), srNoErrors);
}

TEST_F(SpellCheck, TriggersSkipTheCaretWordUntilTheCaretMoves)
{
    LoadMarked(Edit, QStringLiteral("<p>Das Hauss| ist Fehlr</p>"));
    Edit.SetSpellCheck(true);
    Edit.SetSpellCheck(true);
    EXPECT_EQ(Edit.SpellChecks(), 4);
    EXPECT_EQ(Marked(), (QStringList{"Hauss", "Fehlr"}));
    // An updating pass leaves the caret's word out and waits for the caret to move.
    Edit.UpdateSpellHighlights(false);
    EXPECT_EQ(Marked(), QStringList{"Fehlr"});
    EXPECT_TRUE(Edit.CheckOnMove());
    Clock.Advance(999);
    EXPECT_TRUE(Edit.SpellTimerRunning());
    Clock.Advance(1);
    EXPECT_FALSE(Edit.SpellTimerRunning());
    EXPECT_EQ(Marked(), QStringList{"Fehlr"});
    // A key that is no navigation key does nothing; an arrow checks, still without the caret's word.
    const int checks = Edit.SpellChecks();
    Edit.KeyRelease('A');
    EXPECT_EQ(Edit.SpellChecks(), checks);
    Edit.KeyRelease(37);
    EXPECT_EQ(Edit.SpellChecks(), checks + 3);
    EXPECT_FALSE(Edit.CheckOnMove());
    // The mouse checks every word.
    Edit.UpdateSpellHighlights(true);
    Edit.MouseDown();
    EXPECT_EQ(Marked(), (QStringList{"Hauss", "Fehlr"}));
    EXPECT_FALSE(Edit.CheckOnMove());
    // Typing starts the timer.
    Edit.RunCommand([this] { Edit.InsertText(QStringLiteral("x")); });
    EXPECT_TRUE(Edit.SpellTimerRunning());
    EXPECT_TRUE(Edit.CheckOnMove());
    // Switching off removes every mark.
    Edit.SetSpellCheck(false);
    EXPECT_EQ(Edit.SpellHighlights()->Count(), 0);
    EXPECT_TRUE(Edit.MarkupServices()->Segments().empty());
}

TEST_F(SpellCheck, APassStartedInsideAnotherEndsTheFirst)
{
    LoadMarked(Edit, QStringLiteral("<p>Das Hauss| ist Fehlr</p>"));
    // Runs while the first pass lets events run before its first word.
    QTimer::singleShot(0, &Edit, [this] { Edit.UpdateSpellHighlights(false); });
    Edit.SetSpellCheck(true);
    EXPECT_EQ(Edit.SpellChecks(), 3);
    EXPECT_EQ(Marked(), QStringList{"Fehlr"});

    // So does a new source; its own pass follows.
    Edit.SetSpellCheck(false);
    LoadMarked(Edit, QStringLiteral("<p>Hauss Fehlr</p>"));
    QTimer::singleShot(0, &Edit, [this] { Edit.SetSource(QStringLiteral("<html><body><p>Das Bam</p></body></html>")); });
    Edit.SetSpellCheck(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Marked(), QStringList{"Bam"});
}

TEST_F(SpellCheck, MarksKeepTwoOrdersAndFollowEdits)
{
    TMarkupDocument* doc = Edit.MarkupServices();
    LoadMarked(Edit, QStringLiteral("<p>Hauss fehlr Fehlr</p>"));
    TSpellHighlights& marks = *Edit.SpellHighlights();
    PSpellHighlight walked = nullptr;
    EXPECT_FALSE(marks.WalkThrough(walked));
    EXPECT_EQ(marks.WalkIndex(), 0);
    TMarkupRange word(doc);
    ASSERT_TRUE(word.findText(QStringLiteral("Hauss")));
    SpellLanguage = German;
    marks.AddHighlight(doc, word.Start(), word.End(), QStringLiteral("Hauss"), true);
    marks.AddHighlight(doc, word.Start(), word.End(), QStringLiteral("Hauss"), true);
    EXPECT_EQ(marks.Count(), 1);
    marks.AddHighlight(doc, word.Start(), word.End(), QStringLiteral("Hauss"), false);
    EXPECT_EQ(marks.Count(), 2);
    EXPECT_TRUE(marks.FindHighlight(doc, word.Start(), word.End(), QStringLiteral("HAUSS")));
    marks.RemoveHighlights();
    EXPECT_TRUE(doc->Segments().empty());

    // The dump goes by word, without regard to case.
    Edit.SetSpellCheck(true);
    ASSERT_EQ(marks.Count(), 3);
    QStringList dump;
    Edit.HighlightsDump(dump);
    const auto line = [&](int I) {
        const TMarkupSegment& s = *marks.Items(I)->shHighlight;
        return QStringLiteral("%1: %2 (1) %3 (1)").arg(marks.Items(I)->shWord).arg(s.Start->Index()).arg(s.End->Index());
    };
    // Equal words in another case go by place.
    EXPECT_EQ(dump, (QStringList{line(1), line(2), line(0)}));
    EXPECT_TRUE(dump[0].startsWith(u"fehlr: "));

    // Walking visits the marks in document order and starts again after the last.
    Edit.ResetHighlightWalking();
    QStringList walk;
    while (Edit.WalkThroughHighlights(walked))
        walk << walked->shWord;
    EXPECT_EQ(walk, (QStringList{"Hauss", "fehlr", "Fehlr"}));
    EXPECT_TRUE(Edit.WalkThroughHighlights(walked));
    EXPECT_EQ(walked->shWord, u"Hauss");

    // ChangeWord replaces the exact word only; RemoveHighlights (word) takes any case.
    Edit.ChangeSpellCheckWord(QStringLiteral("fehlr"), QStringLiteral("Fehler"));
    EXPECT_TRUE(Edit.Modified());
    EXPECT_EQ(doc->body()->innerText(), QStringLiteral("Hauss Fehler Fehlr"));
    EXPECT_EQ(Marked(), (QStringList{"Hauss", "Fehlr"}));
    Edit.SetSpellCheck(false);
    LoadMarked(Edit, QStringLiteral("<p>Hauss fehlr Fehlr</p>"));
    Edit.SetSpellCheck(true);
    Edit.WordIsCorrect(QStringLiteral("FEHLR"));
    EXPECT_EQ(Marked(), QStringList{"Hauss"});

    // A word edited into two loses its mark; a change of case keeps it until the next check.
    Edit.SetSpellCheck(false);
    LoadMarked(Edit, QStringLiteral("<p>Das Hauss ist</p>"));
    Edit.SetSpellCheck(true);
    TMarkupRange letter(doc);
    ASSERT_TRUE(letter.findText(QStringLiteral("ss"), 1, FINDTEXT_MATCHCASE));
    letter.setText(QStringLiteral("SS"));
    marks.DeleteObsoletHighlights();
    EXPECT_EQ(Marked(), QStringList{"HauSS"});
    TMarkupRange middle(doc);
    ASSERT_TRUE(middle.findText(QStringLiteral("uS"), 1, FINDTEXT_MATCHCASE));
    middle.setText(QStringLiteral("u S"));
    marks.DeleteObsoletHighlights();
    EXPECT_EQ(marks.Count(), 0);
}

TEST_F(SpellCheck, MenuOffersSuggestionsAndTwoCommands)
{
    LoadMarked(Edit, QStringLiteral("<p>Das Hauss ist Bam und Fehlr</p>"));
    TPelHTMLEdit other;
    other.SetBrowseMode(false);
    other.SetTimerClock(Clock);
    LoadMarked(other, QStringLiteral("<p>Bam</p>"));
    other.SetSpellCheck(true);
    Edit.SetSpellCheck(true);
    ASSERT_EQ(Marked(), (QStringList{"Hauss", "Bam", "Fehlr"}));
    TSpellMenu& menu = *Edit.SpellMenu();
    const auto rangeOf = [this](int Index) {
        PMarkupRange range = Edit.MarkupServices()->CreateRange();
        range->MoveToPointers(*Edit.SpellHighlights()->Items(Index)->shHighlight->Start,
                              *Edit.SpellHighlights()->Items(Index)->shHighlight->End);
        return range;
    };
    const auto captions = [&menu] {
        QStringList texts;
        for (QAction* a : menu.actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    };
    SpellLanguage = German;
    menu.Prepare(rangeOf(2));
    EXPECT_EQ(captions(), (QStringList{"-", "&Nie ändern", "&Hinzufügen"}));
    menu.Prepare(rangeOf(0));
    EXPECT_EQ(captions(), (QStringList{"Haus", "Hausse", "-", "&Nie ändern", "&Hinzufügen"}));
    menu.Prepare(rangeOf(2));
    EXPECT_EQ(captions(), (QStringList{"-", "&Nie ändern", "&Hinzufügen"}));

    // "Nie ändern" clears the word's marks in every control and changes the document.
    menu.Prepare(rangeOf(1));
    menu.DontChangeItem()->trigger();
    EXPECT_EQ(Marked(), (QStringList{"Hauss", "Fehlr"}));
    EXPECT_EQ(other.SpellHighlights()->Count(), 0);
    EXPECT_TRUE(Edit.Modified());

    // "Hinzufügen" clears the mark, and the next pass knows the word.
    Edit.SetModified(false);
    menu.Prepare(rangeOf(1));
    menu.AddWordItem()->trigger();
    EXPECT_EQ(Marked(), QStringList{"Hauss"});
    EXPECT_FALSE(Edit.Modified());
    EXPECT_TRUE(German->UserDict().contains(u"Fehlr"));
    EXPECT_EQ(German->WordsAdded(), 1);
    Edit.SetSpellCheck(false);
    Edit.SetSpellCheck(true);
    EXPECT_EQ(Marked(), QStringList{"Hauss"});

    // A suggestion replaces the word in the model as one command.
    menu.Prepare(rangeOf(0));
    menu.actions().first()->trigger();
    EXPECT_EQ(Edit.MarkupServices()->body()->innerText(), QStringLiteral("Das Haus ist Bam und Fehlr"));
    EXPECT_TRUE(Edit.CanUndo());
    EXPECT_TRUE(Marked().isEmpty());
}

TEST_F(SpellCheck, LanguagesReadWriteAndReportMissingFiles)
{
    // The user dictionary is written when the language ends.
    {
        TLanguageInfo german(QStringLiteral("de-DE"), QStringLiteral("Deutsch"));
        german.AddUserWord(QStringLiteral("Hauss"));
        german.AddUserWord(QStringLiteral("Fehlr"));
        german.AddUserWord(QStringLiteral("Hauss"));
    }
    EXPECT_EQ(ReadSpellFile(Path + "UserDict-de-DE.udic"), QByteArray("Hauss\r\nFehlr\r\n"));
    TLanguageInfo reader(QStringLiteral("de-DE"), QString());
    reader.UserDict() << QStringLiteral("alt");
    reader.ReadUserDict(Path);
    EXPECT_EQ(reader.UserDict(), (QStringList{"Hauss", "Fehlr"}));
    reader.ReadUserDict(Path + "nirgends/");
    EXPECT_EQ(reader.UserDict().size(), 2);
    // The words of the user dictionary go to a new speller.
    German->UserDict() = reader.UserDict();
    German->Reload();
    EXPECT_EQ(German->CheckWord(QStringLiteral("Hauss")), srNoErrors);
    EXPECT_NE(German->CheckWord(QStringLiteral("fehlr")), srNoErrors);

    // Settings written after reading, section by section.
    const QString out = Path + "out/";
    ASSERT_TRUE(QDir().mkpath(out));
    LanguagePool->WriteInfos(out);
    const QStringList lines = QString::fromUtf8(ReadSpellFile(out + "LanguageDic.ini")).split(QRegularExpression("\r?\n"));
    const int at = int(lines.indexOf(QStringLiteral("[en-GB]")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 8), (QStringList{"[en-GB]", "LCID=2057", "Name=Englisch", "AffFile=" + Path + "x.aff",
                                             "DicFile=" + Path + "x.dic", "IAC=0", "IMD=1", "IRN=1"}));
    EXPECT_FALSE(English->IgnoreAllCaps());
    EXPECT_TRUE(LanguagePool->HasDicts());

    // Lists of the pool.
    TStringList all, plain, others;
    LanguagePool->FillStrings(all, true);
    LanguagePool->FillStrings(plain, false);
    ASSERT_EQ(all.Count(), LanguagePool->Count() + 3);
    EXPECT_EQ(all.Strings(0), QString());
    EXPECT_EQ(all.Strings(1), QStringLiteral("(Standard / Projekt-Sprache)"));
    EXPECT_EQ(all.Strings(all.Count() - 1), QStringLiteral("Keine (ohne Rechtschreibprüfung)"));
    for (int i = 0; i < plain.Count(); ++i)
        EXPECT_EQ(plain.Objects(i), LanguagePool->Items(i));
    LanguagePool->FillOthers(others);
    for (int i = 0; i < others.Count(); ++i)
        EXPECT_NE(others.Strings(i), QStringLiteral("Deutsch (Deutschland)"));
    EXPECT_EQ(LanguagePool->FindInfo(QStringLiteral("de-de")), nullptr);

    // Elements: no spelling, an unknown language, a templated class.
    TMarkupDocument doc;
    doc.Parse(QStringLiteral("<body><p language=xx-XX>a</p><p language=it-IT>b</p><p>c</p></body>"));
    const auto paras = doc.getElementsByTagName(QStringLiteral("P"));
    EXPECT_EQ(LanguagePool->GetInfo(paras[0]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[0]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetInfo(paras[1]), German);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[1]), NoLanguageEntry);
    EXPECT_EQ(LanguagePool->GetLanguage(paras[2]), ProjectLanguageEntry);

    // Missing files are reported once, with name, dictionary and affix file.
    TLanguageInfo* french = LanguagePool->FindOrCreate(QStringLiteral("fr-FR"));
    french->SetName(QStringLiteral("Französisch"));
    french->SetDicFile(Path + "x.dic");
    french->SetAffFile(Path + "fehlt.aff");
    EXPECT_EQ(french->CheckWord(QStringLiteral("Hauss")), srNoErrors);
    EXPECT_EQ(french->CheckWord(QStringLiteral("Hauss")), srNoErrors);
    EXPECT_EQ(Reports, QStringList{"Französisch|" + Path + "x.dic|" + Path + "fehlt.aff"});
    LanguagePool->DelInfo(french);
}
