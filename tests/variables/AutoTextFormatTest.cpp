/*
 * Checks that the format part of an AutoText code can be read into a settings struct and written
 * back as the same text. Fixed codes and expected structs cover the single rules, and two sweeps
 * run through many combinations of parts, separators and offsets. The sweeps compare composed
 * texts and not structs, since a setting for a part that is not shown leaves no trace in the text.
 * Combinations whose text cannot be told from a shorter one are left out first.
 */
#include "variables/AutoTextFormat.h"

#include "variables/ProgFunktionen.h"

#include <gtest/gtest.h>

#include <array>

namespace AutoTextFormatTest {

namespace {

// F cannot be deduced from the argument, so callers name it. The result of Parse is dropped: a
// format that stops early yields whatever was set up to then on top of the defaults.
template <class F> F Parsed(const QString& Format)
{
    F R;
    Parse(Format, R);
    return R;
}

// The composed code of a whole AutoText code read back family by family.
QString Recomposed(const QString& Code)
{
    QString Name, Anweisung, Format;
    // Variables are tried first because they have no TProgFunc. A code that is neither variable
    // nor function gives an empty text, which matches no expected code.
    if (CodeVariable(Code, Name, Anweisung))
        return QStringLiteral("{$") + Name + Compose(Parsed<TVarFormat>(Anweisung)) + u'}';
    TProgFunc Func;
    if (!CodeFunktion(Code, Func, Format))
        return QString();
    QString Body;
    switch (Func) {
    case pfTagesdatum:
    case pfDruckdatum:
        Body = Compose(Parsed<TDatumFormat>(Format));
        break;
    case pfUhrzeit:
        Body = Compose(Parsed<TZeitFormat>(Format));
        break;
    case pfKWTagesdatum:
    case pfKWDruckdatum:
        Body = Compose(Parsed<TWocheFormat>(Format));
        break;
    case pfZufall:
        Body = Compose(Parsed<TZufallFormat>(Format));
        break;
    // Functions not named above are read as counters, so a new kind of function would land here as
    // well. For "{#A3}" the prefix is "{#A" and the format only "3".
    default:
        Body = Compose(Parsed<TZaehlerFormat>(Format));
        break;
    }
    return CodePraefix(Func) + Body + u'}';
}

} // namespace

TEST(AutoTextFormat, CodesReadBackToTheirSettingsAndComposeAgain)
{
    const struct
    {
        const char* Code;
        // "{?}" is the one case that does not come back unchanged: an empty format reads as three
        // digits, and these are written out.
        const char* Wieder; // nullptr: the code itself
    } Faelle[] = {
        {"{&TT+1.MMMM\\JJJJ}", nullptr}, {"{%TT.MM.JJJJ+1}", nullptr}, {"{&TT.MM.JJJJ+10}", nullptr},
        {"{&TTMM}", nullptr},           {"{&MM.MM}", nullptr},        {"{&}", nullptr},
        {"{!hh:mm:ss}", nullptr},       {"{!hh:mm}", nullptr},        {"{!h;m}", nullptr},
        {"{!h-12:m}", nullptr},         {"{/W/JJJJ}", nullptr},       {"{\\WW-1 JJ+2}", nullptr},
        {"{?05}", nullptr},             {"{?}", "{?3}"},              {"{#A3}", nullptr},
        {"{#AS3+10}", nullptr},         {"{#DE-5}", nullptr},         {"{#AS+12}", nullptr},
        {"{#BS3-5}", nullptr},          {"{#C}", nullptr},            {"{&TT.MM.JJJJ}", nullptr},
        {"{$Preis[<2-5],2}", nullptr},  {"{$Name[3,-4]}", nullptr},   {"{$Name,0}", nullptr},
    };
    for (const auto& F : Faelle) {
        const QString Code = QString::fromUtf8(F.Code);
        EXPECT_EQ(Recomposed(Code), F.Wieder ? QString::fromUtf8(F.Wieder) : Code) << F.Code;
    }
}

TEST(AutoTextFormat, SettingsOfTheReadFormats)
{
    // Members left out keep their defaults; Werte is not named, so day, month, year is the default
    // order.
    EXPECT_EQ(Parsed<TDatumFormat>(QStringLiteral("TT+1.MMMM\\JJJJ")),
              (TDatumFormat{.Standard = false, .Trenner = {dsPunkt, dsStd}, .Tag2 = true, .Jahr4 = true,
                            .MonatLang = true, .Tage = 1}));
    EXPECT_EQ(Parsed<TDatumFormat>(QStringLiteral("TT.MM.JJJJ+10")),
              (TDatumFormat{.Standard = false, .Trenner = {dsPunkt, dsPunkt}, .Tag2 = true, .Monat2 = true,
                            .Jahr4 = true, .Jahre = 10}));
    // Separators start at "(ohne)", and each part counts its own letters.
    EXPECT_EQ(Parsed<TDatumFormat>(QStringLiteral("TTMM")),
              (TDatumFormat{.Standard = false, .Werte = {dtTag, dtMonat, dtLeer}, .Trenner = {dsOhne, dsOhne},
                            .Tag2 = true, .Monat2 = true}));
    // The month occurs twice with two letters each. Counted together they would be four letters
    // and read as the long month name.
    EXPECT_EQ(Parsed<TDatumFormat>(QStringLiteral("MM.MM")),
              (TDatumFormat{.Standard = false, .Werte = {dtMonat, dtMonat, dtLeer}, .Trenner = {dsPunkt, dsOhne},
                            .Monat2 = true}));
    EXPECT_EQ(Parsed<TZeitFormat>(QStringLiteral("hh:mm:ss")), (TZeitFormat{.Standard = false, .Trenner = tsDoppelpunkt}));
    // Single letters mean no leading zeros, missing seconds switch their display off, and the
    // semicolon is the default separator.
    EXPECT_EQ(Parsed<TZeitFormat>(QStringLiteral("h;m")),
              (TZeitFormat{.Standard = false, .Stunden2 = false, .Minuten2 = false, .SekundenAnzeigen = false,
                           .Sekunden2 = false}));
    EXPECT_EQ(Parsed<TZeitFormat>(QStringLiteral("h-12:m")).Stunden, -12);
    EXPECT_EQ(Parsed<TWocheFormat>(QStringLiteral("W/JJJJ")), (TWocheFormat{.Standard = false, .Jahr4 = true}));
    // The leading 0 asks for padding and the 5 is the number of digits.
    EXPECT_EQ(Parsed<TZufallFormat>(QStringLiteral("05")), (TZufallFormat{true, 5}));
    EXPECT_EQ(Parsed<TZufallFormat>(QString()), (TZufallFormat{false, 3}));
    EXPECT_EQ(Parsed<TZaehlerFormat>(QStringLiteral("3")), (TZaehlerFormat{.MitStellen = true, .Stellen = 3}));
    EXPECT_EQ(Parsed<TZaehlerFormat>(QStringLiteral("S3+10")),
              (TZaehlerFormat{zwStartwert, true, 3, true, 10}));
    // Without digits in the format MitStellen stays false, but Stellen still holds its default of
    // 2.
    EXPECT_EQ(Parsed<TZaehlerFormat>(QStringLiteral("E-5")), (TZaehlerFormat{zwEndwert, false, 2, true, -5}));
    EXPECT_EQ(Parsed<TZaehlerFormat>(QStringLiteral("S+12")), (TZaehlerFormat{zwStartwert, false, 2, true, 12}));
    // The "<" counts from the right, so this is character 2 to 5 from the end, with two decimals.
    EXPECT_EQ(Parsed<TVarFormat>(QStringLiteral("[<2-5],2")),
              (TVarFormat{.TextTeil = true, .VBVon = 2, .VBBis = 5, .VBVonRechts = true, .Nachkomma = 2}));
    // The minus becomes the flag VXZeichenVonRechts and the count itself is stored as a positive
    // 4.
    EXPECT_EQ(Parsed<TVarFormat>(QStringLiteral("[3,-4]")),
              (TVarFormat{.TextTeil = true, .VonBis = false, .VXVon = 3, .VXZeichen = 4, .VXZeichenVonRechts = true}));
}

TEST(AutoTextFormat, UnexpectedCharacterStopsTheDateReading)
{
    TDatumFormat F;
    EXPECT_FALSE(Parse(QStringLiteral("TT.MMx.JJ+1"), F));
    // What came before the stop stays; boxes and offsets are not set.
    EXPECT_EQ(F.Werte[0], dtTag);
    EXPECT_EQ(F.Trenner[0], dsPunkt);
    // TT was read before the x, yet its flag is still off: the flags are set only after the whole
    // format has been read.
    EXPECT_FALSE(F.Tag2);
    // An offset needs a part to belong to, and here only a separator comes before it.
    EXPECT_FALSE(Parse(QStringLiteral(".-1"), F));
}

// Two parts of one kind with nothing between them read back as one part.
template <size_t N, class TTeil> bool Mehrdeutig(const std::array<TTeil, N>& Werte, const std::array<QString, N - 1>& Sep,
                                                 const std::array<int32_t, 4>& Offsets)
{
    // Empty parts are skipped while the separators around them add up in Zwischen. Month, empty,
    // month without separators would write "MMMM" and counts as ambiguous; a separator or an
    // offset as in "MM+2MM" keeps the two apart. The parts number from 1, so entry 0 of Offsets is
    // never used.
    int32_t Vorher = 0;
    QString Zwischen;
    for (size_t K = 0; K < N; ++K) {
        if (Werte[K]) {
            if (Vorher == Werte[K] && Zwischen.isEmpty() && Offsets[size_t(Vorher)] == 0)
                return true;
            Vorher = Werte[K];
            Zwischen.clear();
        }
        if (K + 1 < N)
            Zwischen += Sep[K];
    }
    return false;
}

TEST(AutoTextFormat, EveryDateSettingSurvivesReadingItsFormat)
{
    const int32_t Offsets[] = {-1, 0, 2};
    // The order must match TDatumTrenner, because the same index picks the text here and the enum
    // value below.
    const char* DatumSep[] = {".", "-", "/", "|", "\\", " ", ""};
    int32_t N = 0, Geprueft = 0;
    // T holds three parts in base 4 and S two separators in base 7. T = 27 gives 3, 2, 1, which is
    // year, month, day. Together these are 64 * 49 = 3136 combinations.
    for (int32_t T = 0; T < 64; ++T)
        for (int32_t S = 0; S < 49; ++S, ++N) {
            TDatumFormat F;
            F.Standard = false;
            F.Werte = {TDatumWert(T % 4), TDatumWert(T / 4 % 4), TDatumWert(T / 16)};
            F.Trenner = {TDatumTrenner(S % 7), TDatumTrenner(S / 7)};
            // Flags and offsets are taken from the running number instead of further loops, so a
            // combination of parts and separators meets just one choice of them.
            F.Tag2 = N % 2;
            // Four values for three flags, so at most one month form is on at a time.
            F.Monat2 = N / 2 % 4 == 1;
            F.MonatKurz = N / 2 % 4 == 2;
            F.MonatLang = N / 2 % 4 == 3;
            F.Jahr4 = N / 8 % 2;
            F.Tage = Offsets[N % 3];
            F.Monate = Offsets[N / 3 % 3];
            F.Jahre = Offsets[N / 9 % 3];
            const std::array<QString, 2> Sep = {QString::fromUtf8(DatumSep[S % 7]), QString::fromUtf8(DatumSep[S / 7])};
            if (Mehrdeutig<3>(std::array<int32_t, 3>{T % 4, T / 4 % 4, T / 16}, Sep, {0, F.Tage, F.Monate, F.Jahre}))
                continue;
            ++Geprueft;
            const QString Format = Compose(F);
            ASSERT_EQ(Compose(Parsed<TDatumFormat>(Format)), Format) << Format.toStdString();
        }
    // Guards the skip above: if Mehrdeutig rejected too much, the loop would pass with little
    // checked.
    EXPECT_GT(Geprueft, 2500);
}

TEST(AutoTextFormat, EveryTimeAndWeekSettingSurvivesReadingItsFormat)
{
    const int32_t Offsets[] = {-1, 0, 2};
    // 8 separators, 16 settings of four flags and 27 triples of offsets: the divisors 8, 16, 32,
    // 64, 128, 384 and 1152 take N apart, so all 3456 combinations are run.
    for (int32_t N = 0; N < 8 * 16 * 27; ++N) {
        TZeitFormat F{.Standard = false, .Trenner = TZeitTrenner(N % 8), .Stunden2 = bool(N / 8 % 2),
                      .Minuten2 = bool(N / 16 % 2), .SekundenAnzeigen = bool(N / 32 % 2),
                      .Sekunden2 = bool(N / 64 % 2), .Stunden = Offsets[N / 128 % 3],
                      .Minuten = Offsets[N / 384 % 3], .Sekunden = Offsets[N / 1152 % 3]};
        // No ambiguity check is needed, as hours, minutes and seconds occur at most once.
        const QString Format = Compose(F);
        ASSERT_EQ(Compose(Parsed<TZeitFormat>(Format)), Format) << Format.toStdString();
    }
    const char* WocheSep[] = {"/", "|", "-", " ", ""};
    // 9 pairs of parts, 5 separators, 4 settings of two flags and 9 pairs of offsets, 1620 in all.
    for (int32_t N = 0; N < 9 * 5 * 4 * 9; ++N) {
        TWocheFormat F{.Standard = false, .Werte = {TWocheWert(N % 3), TWocheWert(N / 3 % 3)},
                       .Trenner = TWocheTrenner(N / 9 % 5), .Woche2 = bool(N / 45 % 2), .Jahr4 = bool(N / 90 % 2),
                       .Wochen = Offsets[N / 180 % 3], .Jahre = Offsets[N / 540 % 3]};
        // Weeks have two kinds of parts; the last 0 only fills the array up to its four places.
        if (Mehrdeutig<2>(std::array<int32_t, 2>{F.Werte[0], F.Werte[1]}, {QString::fromUtf8(WocheSep[F.Trenner])},
                          {0, F.Wochen, F.Jahre, 0}))
            continue;
        const QString Format = Compose(F);
        ASSERT_EQ(Compose(Parsed<TWocheFormat>(Format)), Format) << Format.toStdString();
    }
}

} // namespace AutoTextFormatTest
