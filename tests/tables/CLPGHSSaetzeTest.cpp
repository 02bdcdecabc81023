/*
 * Tests the catalogues of H, EUH and P statements and the text functions built on them. The
 * catalogues are compared with complete code lists by category, and their texts are checked for
 * break marks, parameter counts and prompts. On top of that come the lookup by code, the expansion
 * of bracketed references into sentences, and the search for the reference at a caret or
 * selection. The last test expands from two threads at once. Apart from the memo case, the tests
 * work on plain strings and need no dialog.
 */
#include "TestSupport.h"

#include "controls/PromptEdit.h"
#include "foundation/StringList.h"
#include "tables/Qor_CLP_GHS_Saetze.h"
#include "tables/ui/Qor_CLP_GHS_SatzToken.h"

#include <QtCore/QStringList>
#include <QtGui/QTextCursor>

#include <gtest/gtest.h>

#include <thread>
#include <utility>

namespace CLPGHSSaetzeTest {

namespace {

// Stands inside the words of the catalogue texts and marks places where they may be broken.
const QChar Mark(0x00A6);

// Codes of one category in the order FillStrings delivers them; -1 delivers the whole catalogue.
// On the way it checks that the object behind each entry is the statement with that very code.
QStringList Codes(const TGHSSaetze& Saetze, int32_t Kategorie)
{
    TStringList List;
    Saetze.FillStrings(List, Kategorie);
    QStringList Out;
    for (int32_t I = 0; I < List.Count(); ++I) {
        Out.append(List.Strings(I));
        EXPECT_EQ(static_cast<const TGHSSatz*>(List.Objects(I))->gsCode, List.Strings(I));
    }
    return Out;
}

const TGHSSaetze* const Alle[] = {&HSaetze, &EUHSaetze, &PSaetze};

const TGHSSatz& Satz(const char* Code)
{
    const TGHSSatz* S = FindGHSSatz(QString::fromUtf8(Code));
    EXPECT_NE(S, nullptr) << Code;
    // A missing code is reported as a failure, and the caller then gets an empty statement. It is
    // static so that the returned reference stays valid and the test can go on without a null
    // pointer.
    static const TGHSSatz None;
    return S ? *S : None;
}

} // namespace

TEST(CLPGHSSaetze, CategoriesHoldExactlyTheirCodesInOrdinalOrder)
{
    struct TCase
    {
        const TGHSSaetze* Saetze;
        int32_t Kategorie;
        const char* Codes;
    };
    // The blanks inside some codes, as in "H300+H310 + H330", belong to the code. The lists are
    // split at a comma followed by a blank, so these inner blanks survive.
    const TCase Cases[] = {
        {&HSaetze, 2,
         "H200, H201, H202, H203, H204, H205, H220, H221, H222, H223, H224, H225, H226, H228, H240, H241, H242, "
         "H250, H251, H252, H260, H261, H270, H271, H272, H280, H281, H290"},
        {&HSaetze, 3,
         "H300, H300+H310, H300+H310 + H330, H300+H330, H301, H301+H311, H301+H311 + H331, H301+H331, H302, "
         "H302+H312, H302+H312+ H332, H302+H332, H304, H310, H310+H330, H311, H311+H331, H312, H312+H332, H314, "
         "H315, H317, H318, H319, H330, H331, H332, H334, H335, H336, H340, H341, H350, H350i, H351, H360, H360D, "
         "H360Df, H360F, H360FD, H360Fd, H361, H361d, H361f, H361fd, H362, H370, H371, H372, H373"},
        {&HSaetze, 4, "H400, H410, H411, H412, H413, H420"},
        {&EUHSaetze, 0,
         "EUH001, EUH006, EUH014, EUH018, EUH019, EUH029, EUH030, EUH031, EUH032, EUH044, EUH066, EUH070, EUH071"},
        {&EUHSaetze, 2,
         "EUH201, EUH201A, EUH202, EUH203, EUH204, EUH205, EUH206, EUH207, EUH208, EUH209, EUH209A, EUH210"},
        {&EUHSaetze, 4, "EUH401"},
        {&PSaetze, 1, "P101, P102, P103"},
        {&PSaetze, 2,
         "P201, P202, P210, P211, P220, P221, P222, P223, P230, P231, P231+P232, P232, P233, P234, P235, P235+P410, "
         "P240, P241, P242, P243, P244, P250, P251, P260, P261, P262, P263, P264, P270, P271, P272, P273, P280, "
         "P281, P282, P283, P284, P285"},
        {&PSaetze, 3,
         "P301, P301+P310, P301+P312, P301+P330+P331, P302, P302+P334, P302+P350, P302+P352, P303, "
         "P303+P361+P353, P304, P304+P312, P304+P340, P304+P341, P305, P305+P351+P338, P306, P306+P360, P307, "
         "P307+P311, P308, P308+P313, P309, P309+P311, P310, P311, P312, P313, P314, P315, P320, P321, P322, P330, "
         "P331, P332, P332+P313, P333, P333+P313, P334, P335, P335+P334, P336, P337, P337+P313, P338, P340, P341, "
         "P342, P342+P311, P350, P351, P352, P353, P360, P361, P362, P363, P370, P370+P376, P370+P378, P370+P380, "
         "P370+P380+P375, P371, P371+P380+P375, P372, P373, P374, P375, P376, P377, P378, P380, P381, P390, P391"},
        {&PSaetze, 4,
         "P401, P402, P402+P404, P403, P403+P233, P403+P235, P404, P405, P406, P407, P410, P410+P403, P410+P412, "
         "P411, P411+P235, P412, P413, P420, P422"},
        {&PSaetze, 5, "P501, P502"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Codes(*C.Saetze, C.Kategorie), QString::fromUtf8(C.Codes).split(QStringLiteral(", ")))
            << C.Codes;

    // The totals show that no statement lies outside the listed categories: for H these are 28 +
    // 50 + 6 = 84, for EUH 13 + 12 + 1 = 26.
    EXPECT_EQ(HSaetze.Count(), 84);
    EXPECT_EQ(EUHSaetze.Count(), 26);
    EXPECT_EQ(PSaetze.Count(), 138);
    for (const TGHSSaetze* Saetze : Alle) {
        const QStringList All = Codes(*Saetze, -1);
        ASSERT_EQ(All.size(), Saetze->Count());
        // Strictly less means sorted and free of duplicates. Case counts, with capitals before
        // small letters: H360FD comes before H360Fd. A comparison that ignores case or follows the
        // language would order these differently.
        for (qsizetype I = 1; I < All.size(); ++I)
            EXPECT_LT(All[I - 1].compare(All[I], Qt::CaseSensitive), 0) << qPrintable(All[I]);
    }
    EXPECT_EQ(Codes(HSaetze, 3).size(), 50);
    EXPECT_TRUE(Codes(PSaetze, 0).isEmpty());
}

TEST(CLPGHSSaetze, TextsKeepTheirMarksParametersAndPrompts)
{
    // What may not stand beside a break mark: blanks, punctuation, the no-break space and the soft
    // hyphen. A mark is meant for the inside of a word.
    const auto IsGap = [](QChar C) { return C.isSpace() || C.isPunct() || C == u'\u00A0' || C == u'\u00AD'; };
    for (const TGHSSaetze* Saetze : Alle)
        for (int32_t I = 0; I < Saetze->Count(); ++I) {
            const TGHSSatz& S = *Saetze->Items(I);
            const QString& T = S.gsSatz;
            SCOPED_TRACE(S.gsCode.toStdString());
            ASSERT_FALSE(T.isEmpty());
            // The stored count must match the "%s" in the text, and each parameter needs its
            // prompt: the first from one parameter on, the second from two.
            EXPECT_EQ(S.gsParams, T.count(QStringLiteral("%s")));
            EXPECT_EQ(S.gsParams > 0, !S.gsZusatz1.isEmpty());
            EXPECT_EQ(S.gsParams > 1, !S.gsZusatz2.isEmpty());
            for (qsizetype P = T.indexOf(Mark); P >= 0; P = T.indexOf(Mark, P + 1)) {
                // An assertion, since the next lines read the characters on both sides of the mark
                // and would reach outside the text if it stood at an end.
                ASSERT_TRUE(P > 0 && P + 1 < T.size()) << "mark at an end";
                EXPECT_FALSE(IsGap(T[P - 1]) || T[P - 1] == Mark) << qPrintable(T.mid(P - 3, 7));
                EXPECT_FALSE(IsGap(T[P + 1]) || T[P + 1] == Mark) << qPrintable(T.mid(P - 3, 7));
            }
            QString Plain = T;
            // The marks are taken out before looking for double blanks, as a mark between two
            // blanks would hide them.
            Plain.remove(Mark);
            EXPECT_FALSE(Plain.contains(QStringLiteral("  ")));
            EXPECT_FALSE(Plain.startsWith(u' '));
            // Comparing two truth values checks both directions: P261 must contain the soft hyphen
            // and no other statement may. The three checks below work the same way for their
            // special characters.
            EXPECT_EQ(T.contains(u'\u00AD'), S.gsCode == QStringLiteral("P261"));
            EXPECT_EQ(T.contains(u'\u00A0'), S.gsCode == QStringLiteral("P413"));
            EXPECT_EQ(T.contains(u'\n') || T.contains(u'\r'), S.gsCode == QStringLiteral("EUH207"));
            EXPECT_EQ(T.endsWith(u' '), S.gsCode == QStringLiteral("EUH209"));
        }

    EXPECT_TRUE(Satz("P261").gsSatz.contains(QStringLiteral("/\u00ADNe\u00A6bel/")));
    EXPECT_TRUE(Satz("P413").gsSatz.endsWith(QStringLiteral("%s\u00A0°C la\u00A6gern.")));
    // The line break in this text is "\n\r", in that order, and is expected exactly so.
    EXPECT_TRUE(Satz("EUH207").gsSatz.contains(QStringLiteral("ein\u00A6hal\u00A6ten.\n\rEnt\u00A6hält %s.")));
    EXPECT_EQ(Satz("EUH209").gsSatz,
              QStringLiteral("Kann bei Ver¦wen¦dung leicht ent¦zünd¦bar wer¦den. "));
    EXPECT_EQ(Satz("P413").gsZusatz2, QStringLiteral("Maximale Lagertemperatur"));
    // Plain counting of "%s" without the escape rule of printf: "%%s" counts as 1, while "% s %"
    // with its blank counts as 0.
    for (const auto& [Text, N] : {std::pair{"", 0}, {"%s", 1}, {"%%s", 1}, {"%s%s", 2}, {"% s %", 0}})
        EXPECT_EQ(TGHSSaetze::CountParams(QString::fromLatin1(Text)), N) << Text;
}

TEST(CLPGHSSaetze, FindChoosesTheCatalogueByTheFirstLetter)
{
    EXPECT_EQ(FindGHSSatz(QStringLiteral("EUH209A")), EUHSaetze.GetSatz(QStringLiteral("EUH209A")));
    // Needed beside the line above, which would also hold if both lookups returned null.
    EXPECT_NE(FindGHSSatz(QStringLiteral("EUH209A")), nullptr);
    EXPECT_NE(FindGHSSatz(QStringLiteral("P305+P351+P338")), nullptr);
    // Codes must match exactly. A lone or unknown first letter, an empty text, small letters, a
    // combination without its inner blanks and a trailing blank all give null.
    for (const char* Code : {"E", "", "h300", "X12", "H300+H310+H330", "P220 "})
        EXPECT_EQ(FindGHSSatz(QString::fromUtf8(Code)), nullptr) << Code;
}

TEST(CLPGHSSaetze, ExpansionReplacesValidReferencesOnly)
{
    // Taken from the catalogue, so the cases below check the replacing and do not depend on the
    // wording of H300.
    const QString H300 = Satz("H300").gsSatz;
    struct TCase
    {
        QString In;
        QString Out;
    };
    const TCase Cases[] = {
        {QStringLiteral("[H300]"), H300},
        {QStringLiteral("a [H300] b [h300]"), QStringLiteral("a ") + H300 + QStringLiteral(" b [h300]")},
        {QStringLiteral("[P378|Wasser]"), QStringLiteral("Wasser zum Lö¦schen ver¦wenden.")},
        {QStringLiteral("[P378]"), QStringLiteral("??? zum Lö¦schen ver¦wenden.")},
        {QStringLiteral("[P220]"), QStringLiteral("Von Klei¦dung/brenn¦baren Ma¦teri¦alien fern¦halten/ent¦fernt la¦gern.")},
        {QStringLiteral("[P413|1000|40]"),
         QStringLiteral("Schüt¦tgut in Men¦gen von mehr als 1000 kg bei Tem¦pera¦turen nicht über 40\u00A0°C la¦gern.")},
        {QStringLiteral("[P413|1000]"),
         QStringLiteral("Schüt¦tgut in Men¦gen von mehr als 1000 kg bei Tem¦pera¦turen nicht über ???\u00A0°C la¦gern.")},
        {QStringLiteral("[P413||40]"),
         QStringLiteral("Schüt¦tgut in Men¦gen von mehr als 40 kg bei Tem¦pera¦turen nicht über ???\u00A0°C la¦gern.")},
        {QStringLiteral("[X12] [H999]"), QStringLiteral("[X12] [H999]")},
        {QStringLiteral("Text [H300"), QStringLiteral("Text [H300")},
        {QStringLiteral("Text [H"), QStringLiteral("Text [H")},
        {QStringLiteral("Text ["), QStringLiteral("Text [")},
        {QStringLiteral("[H300+H310+H330]"), QStringLiteral("[H300+H310+H330]")},
        {QStringLiteral("[H300+H310 + H330]"), Satz("H300+H310 + H330").gsSatz},
        {QStringLiteral("[EUH209A]"), Satz("EUH209A").gsSatz},
        {QStringLiteral("[E]"), QStringLiteral("[E]")},
        // scanning goes on inside a reference that is not one
        {QStringLiteral("[[H300]]"), QStringLiteral("[") + H300 + QStringLiteral("]")},
        {QStringLiteral("[X [H300]"), QStringLiteral("[X ") + H300},
        // a parameter holding "%s" is taken as it stands
        {QStringLiteral("[P413|%s|5]"),
         QStringLiteral("Schüt¦tgut in Men¦gen von mehr als %s kg bei Tem¦pera¦turen nicht über 5\u00A0°C la¦gern.")},
        {QStringLiteral("[H300][P230|Wasser]"), H300 + QStringLiteral("Feucht hal¦ten mit Wasser")},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ExpandGHSSaetze(C.In), C.Out) << qPrintable(C.In);
}

TEST(CLPGHSSaetze, TokenUnderTheCaret)
{
    // 0         1         2
    // 0123456789012345678901234
    // ab [H300] [P210] cd [EUH014]
    const QString T = QStringLiteral("ab [H300] [P210] cd [EUH014]");
    struct TCase
    {
        // SelStart counts from 0 as a caret does, while the expected Start counts from 1. The "["
        // at index 3 is therefore reported as 4.
        int32_t SelStart, SelLength;
        const char* Letters;
        bool Found;
        int32_t Start, Len;
    };
    // A bare caret has to be between the brackets: for [H300] at 3 to 8 that means positions 4 to
    // 8, while 9 is already outside. A selection may also take in the brackets themselves, such as
    // 3 with length 6, but nothing beyond them: length 7 includes the blank and finds nothing.
    // Positions before or behind the text give false.
    const TCase Cases[] = {
        {6, 0, "HE", true, 4, 6},   // inside
        {4, 0, "HE", true, 4, 6},   // just after "["
        {8, 0, "HE", true, 4, 6},   // just before "]"
        {9, 0, "HE", false, 0, 0},  // between two references
        {10, 0, "P", false, 0, 0},  // just before the next "["
        {1, 0, "HE", false, 0, 0},  // outside all
        {18, 0, "HE", false, 0, 0}, // outside, a reference follows
        {12, 0, "HE", false, 0, 0}, // a P reference for "HE"
        {12, 0, "P", true, 11, 6},
        {6, 0, "P", false, 0, 0}, // an H reference for "P"
        {24, 0, "HE", true, 21, 8},
        {3, 6, "HE", true, 4, 6},   // the selection is one reference
        {5, 2, "HE", true, 4, 6},   // part of one
        {4, 5, "HE", true, 4, 6},   // from inside to its "]"
        {3, 13, "HE", false, 0, 0}, // spans two
        {3, 7, "HE", false, 0, 0},  // one reference and a blank
        {27, 0, "HE", true, 21, 8},
        {28, 0, "HE", false, 0, 0}, // at the end
        {-1, 0, "HE", false, 0, 0},
        {40, 0, "HE", false, 0, 0},
    };
    for (const TCase& C : Cases) {
        // Start values that no result can have, so an output left unset despite a reported find is
        // noticed.
        int32_t Start = -7, Len = -7;
        const bool Found = FindSatzToken(T, C.SelStart, C.SelLength, QString::fromLatin1(C.Letters), Start, Len);
        EXPECT_EQ(Found, C.Found) << C.SelStart << "+" << C.SelLength;
        // The positions matter only for a find that was also expected; a wrong answer has already
        // been reported above.
        if (C.Found && Found) {
            EXPECT_EQ(Start, C.Start) << C.SelStart << "+" << C.SelLength;
            EXPECT_EQ(Len, C.Len) << C.SelStart << "+" << C.SelLength;
            // Turns Start back into an index from 0 and checks that the range covers exactly one
            // reference with both brackets.
            EXPECT_EQ(T.mid(Start - 1, Len).front(), u'[');
            EXPECT_EQ(T.mid(Start - 1, Len).back(), u']');
        }
    }

    TPromptMemo Memo;
    // The same search through the memo. The line break counts as one character, so "[" is at index
    // 2 and Start is 3; the caret at 5 lies within the reference.
    Memo.SetText(QStringLiteral("x\n[P210] y"));
    QTextCursor Cursor = Memo.textCursor();
    Cursor.setPosition(5);
    Memo.setTextCursor(Cursor);
    int32_t Start = 0, Len = 0;
    EXPECT_TRUE(FindSatzToken(&Memo, QStringLiteral("P"), Start, Len));
    EXPECT_EQ(Start, 3);
    EXPECT_EQ(Len, 6);
    Cursor.setPosition(2);
    // Selects 2 to 7, the whole reference with its brackets. It is found for "P", but not for
    // "HE".
    Cursor.setPosition(8, QTextCursor::KeepAnchor);
    Memo.setTextCursor(Cursor);
    EXPECT_TRUE(FindSatzToken(&Memo, QStringLiteral("P"), Start, Len));
    EXPECT_EQ(Start, 3);
    EXPECT_FALSE(FindSatzToken(&Memo, QStringLiteral("HE"), Start, Len));
}

TEST(CLPGHSSaetze, ThreadsExpandingAtOnceGetTheirOwnResults)
{
    const QString A = QStringLiteral("[P378|Wasser] [P413|1|2]");
    const QString B = QStringLiteral("[P378|Sand] [P220] [H300]");
    // The expected results are made before any thread starts, so they cannot be disturbed by the
    // other expansion.
    const QString WantA = ExpandGHSSaetze(A), WantB = ExpandGHSSaetze(B);
    // If nothing were expanded, the threads would compare unchanged texts and prove nothing.
    ASSERT_NE(WantA, A);
    bool OkA = true, OkB = true;
    const auto Run = [](const QString& In, const QString& Want, bool& Ok) {
        // Repeated so that the two threads really overlap. Each writes only its own flag, which
        // stays false after the first mismatch because the expansion is then no longer called.
        for (int I = 0; I < 2000; ++I)
            Ok = Ok && ExpandGHSSaetze(In) == Want;
    };
    // std::thread copies its arguments, so the flag has to be passed with std::ref to reach the
    // test's own variable. The strings and flags outlive both threads because of the joins below.
    std::thread TA(Run, std::cref(A), std::cref(WantA), std::ref(OkA));
    std::thread TB(Run, std::cref(B), std::cref(WantB), std::ref(OkB));
    TA.join();
    TB.join();
    // Read only after both joins, when no thread can still write the flags.
    EXPECT_TRUE(OkA);
    EXPECT_TRUE(OkB);
}

} // namespace CLPGHSSaetzeTest
