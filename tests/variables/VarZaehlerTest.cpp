#include "variables/VarZaehler.h"

#include "foundation/widgets/MyExtMaskEdit.h"
#include "variables/ui/VarEdits.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace VarZaehlerTest {

namespace {

struct TSchrittFall
{
    const char* Titel;
    TZaehlerBasis Basis;
    const char* Format;     // pattern of the free format
    const char* Start;      // formatted start text
    const char* Min;        // formatted; nullptr keeps the default
    const char* Max;
    TZaehlerReset Reset;
    int32_t Schritt;
    const char* Akt;        // raw value before the first step; nullptr: the start
    std::vector<const char*> Texte; // shown text after each step
};

void Einrichten(TVarZaehler& z, const TSchrittFall& f)
{
    z.SetBasis(f.Basis);
    if (f.Format)
        z.SetFormat(QString::fromUtf8(f.Format));
    z.SetStartWert(QString::fromUtf8(f.Start));
    if (f.Min)
        z.SetMinWert(QString::fromUtf8(f.Min));
    if (f.Max)
        z.SetMaxWert(QString::fromUtf8(f.Max));
    z.SetZuruecksetzen(f.Reset);
    z.SetSchrittweite(f.Schritt);
    if (f.Akt)
        z.SetAktWert(QString::fromUtf8(f.Akt));
}

TEST(VarZaehler, Stepping)
{
    const std::vector<TSchrittFall> Faelle = {
        {"new counter", zbDezimal, nullptr, "0001", nullptr, nullptr, zrDruckbeginn, 1, nullptr, {"0002", "0003"}},
        {"step 5", zbDezimal, nullptr, "0001", nullptr, nullptr, zrDruckbeginn, 5, nullptr, {"0006", "0011"}},
        {"carry over every position", zbDezimal, nullptr, "0001", nullptr, nullptr, zrDruckbeginn, 1, "0999", {"1000"}},
        {"overflow to the minimum", zbDezimal, nullptr, "0001", nullptr, nullptr, zrUeberlauf, 1, "9999", {"0001"}},
        {"overflow to the start", zbDezimal, nullptr, "0005", nullptr, nullptr, zrUeberlaufStart, 1, "9999", {"0005"}},
        {"above the maximum", zbDezimal, nullptr, "0001", "0003", "0050", zrDruckbeginn, 1, "0050", {"0003"}},
        {"step beyond every position", zbDezimal, nullptr, "0001", nullptr, nullptr, zrDruckbeginn, 10000, "0005", {"0001"}},
        {"hexadecimal", zbHexadezimal, nullptr, "0009", nullptr, nullptr, zrDruckbeginn, 1, nullptr,
         {"000A", "000B", "000C", "000D", "000E", "000F", "0010"}},
        {"upper-case letters", zbGrossbuchstaben, nullptr, "AAZ", nullptr, "ZZZ", zrDruckbeginn, 1, nullptr, {"ABA"}},
        {"lower-case letters", zbKleinbuchstaben, nullptr, "aaz", nullptr, "zzz", zrDruckbeginn, 1, nullptr, {"aba"}},
        {"letters run over", zbGrossbuchstaben, nullptr, "AAA", "AAB", "ZZZ", zrUeberlauf, 1, "ZZZ", {"AAB"}},
        {"letters and digits, lower case", zbAlphaNumKlein, nullptr, "0009", nullptr, nullptr, zrDruckbeginn, 1, nullptr,
         {"000a", "000b"}},
        {"letters and digits past z", zbAlphaNumKlein, nullptr, "000z", nullptr, nullptr, zrDruckbeginn, 1, nullptr, {"0010"}},
        {"letters and digits, upper case", zbAlphaNumGross, nullptr, "00Z", nullptr, nullptr, zrDruckbeginn, 1, nullptr, {"010"}},
        {"free pattern keeps its literal", zbFreiesFormat, "AB-00", "XY-98", nullptr, "ZZ-99", zrDruckbeginn, 1, nullptr,
         {"XY-99", "XZ-00"}},
        {"free pattern above the default maximum", zbFreiesFormat, "AB-00", "XY-98", nullptr, nullptr, zrDruckbeginn, 1,
         nullptr, {"00-01"}},
        {"free pattern, lower-case placeholders", zbFreiesFormat, "b/a", "a/9", nullptr, "z/z", zrDruckbeginn, 1, nullptr,
         {"a/a", "a/b"}},
        // falling counters borrow from the next position
        {"falling across a borrow", zbDezimal, nullptr, "0100", nullptr, nullptr, zrDruckbeginn, -1, nullptr, {"0099", "0098"}},
        {"falling by 15", zbDezimal, nullptr, "0100", nullptr, nullptr, zrDruckbeginn, -15, nullptr, {"0085", "0070"}},
        {"falling hexadecimal", zbHexadezimal, nullptr, "0010", nullptr, "FFFF", zrDruckbeginn, -1, nullptr, {"000F"}},
        {"falling letters", zbGrossbuchstaben, nullptr, "ABA", "AAA", "ZZZ", zrDruckbeginn, -1, nullptr, {"AAZ"}},
        {"falling free pattern", zbFreiesFormat, "AB-00", "XZ-00", "AA-00", "ZZ-99", zrDruckbeginn, -1, nullptr, {"XY-99"}},
        {"falling below the minimum to the maximum", zbDezimal, nullptr, "0002", nullptr, nullptr, zrUeberlauf, -1, nullptr,
         {"0001", "9999", "9998"}},
        {"falling below the minimum to the start", zbDezimal, nullptr, "0002", nullptr, nullptr, zrUeberlaufStart, -1, nullptr,
         {"0001", "0002"}},
        {"falling past zero", zbDezimal, nullptr, "0001", "0000", "0500", zrUeberlauf, -2, nullptr, {"0500"}},
        {"smallest step", zbDezimal, nullptr, "0001", "0000", nullptr, zrUeberlauf, INT_MIN, nullptr, {"9999"}},
        {"largest step", zbDezimal, nullptr, "0001", nullptr, nullptr, zrUeberlauf, INT_MAX, "0005", {"0001"}},
    };
    for (const TSchrittFall& f : Faelle) {
        TVarZaehler z(QStringLiteral("Nr"));
        Einrichten(z, f);
        for (size_t i = 0; i < f.Texte.size(); ++i) {
            z.Schritt();
            EXPECT_EQ(z.AsText(-1), QString::fromUtf8(f.Texte[i])) << f.Titel << ", step " << i + 1;
        }
    }
}

TEST(VarZaehler, ShownText)
{
    struct TFall
    {
        const char* Roh;
        bool KeineNullen;
        bool FuelleBlanks;
        const char* Text;
    };
    const TFall Faelle[] = {
        {"0042", false, false, "0042"}, {"0042", true, false, "42"}, {"0042", true, true, "  42"},
        {"0000", true, false, ""},      {"0000", true, true, "    "}, {"1002", true, false, "1002"},
    };
    for (const TFall& f : Faelle) {
        TVarZaehler z(QStringLiteral("Nr"));
        z.SetKeineNullen(f.KeineNullen);
        z.SetFuelleBlanks(f.FuelleBlanks);
        z.SetAktWert(QString::fromUtf8(f.Roh));
        z.UpdateAktText();
        EXPECT_EQ(z.AsText(2), QString::fromUtf8(f.Text)) << f.Roh << ' ' << f.KeineNullen << f.FuelleBlanks;
    }

    // the pattern shows an upper-case letter at "a" in lower case
    TVarZaehler z(QStringLiteral("Nr"));
    z.SetBasis(zbFreiesFormat);
    z.SetFormat(QStringLiteral("Aa-0"));
    z.SetAktWert(QStringLiteral("QR7"));
    z.UpdateAktText();
    EXPECT_EQ(z.AsText(-1), QStringLiteral("Qr-7"));
}

TEST(VarZaehler, PatternValues)
{
    TVarZaehler z(QStringLiteral("Nr"));
    z.SetBasis(zbFreiesFormat);
    z.SetFormat(QStringLiteral("AB-00"));
    z.SetStartWert(QStringLiteral("XY-98"));
    z.SetMaxWert(QStringLiteral("ZZ-99"));
    EXPECT_EQ(z.AktWert(), QStringLiteral("XY98"));
    EXPECT_EQ(z.StartWert(), QStringLiteral("XY-98"));
    EXPECT_EQ(z.MaxWert(), QStringLiteral("ZZ-99"));
    EXPECT_EQ(z.AsText(-1), QStringLiteral("XY-98"));
    // values of another length go as far as both reach
    EXPECT_EQ(z.Formatieren(QStringLiteral("XY")), QStringLiteral("XY-"));
    EXPECT_EQ(z.Strippen(QStringLiteral("XY")), QStringLiteral("XY"));

    // only a decimal counter has a value
    TVarZaehler d(QStringLiteral("Nr"));
    d.SetAktWert(QStringLiteral("0042"));
    d.UpdateAktText();
    EXPECT_TRUE(d.IstNum());
    EXPECT_EQ(d.AsValue(-7), 42.0);
    d.SetBasis(zbHexadezimal);
    EXPECT_FALSE(d.IstNum());
    EXPECT_EQ(d.AsValue(-7), -7.0);
}

TEST(VarZaehler, PrintRuns)
{
    struct TFall
    {
        const char* Titel;
        TZaehlerReset Reset;
        int32_t Intervall;
        const char* Vorher; // raw value the last run ended on, with the counter printed before
        std::vector<const char*> Etiketten;
    };
    const TFall Faelle[] = {
        {"interval 1", zrDruckbeginn, 1, nullptr, {"0001", "0002", "0003"}},
        {"interval 3", zrDruckbeginn, 3, nullptr, {"0001", "0001", "0001", "0002", "0002", "0002", "0003"}},
        {"reset at print start after a run", zrDruckbeginn, 1, "0007", {"0001", "0002"}},
        {"keeps counting", zrUeberlauf, 1, "0007", {"0008", "0009"}},
        {"keeps counting, restart at start", zrUeberlaufStart, 1, "0007", {"0008"}},
        {"asked", zrAbfrage, 2, "0007", {"0008", "0008", "0009"}},
        {"never printed", zrUeberlauf, 1, nullptr, {"0001", "0002"}},
    };
    for (const TFall& f : Faelle) {
        TVarZaehler z(QStringLiteral("Nr"));
        z.SetZuruecksetzen(f.Reset);
        z.SetIntervall(f.Intervall);
        if (f.Vorher) {
            z.Druckbeginn();
            z.SetAktWert(QString::fromUtf8(f.Vorher));
            z.UpdateAktText();
        }
        for (size_t i = 0; i < f.Etiketten.size(); ++i) {
            if (i == 0)
                z.Druckbeginn();
            else
                z.NaechstesEtikett();
            EXPECT_EQ(z.AsText(-1), QString::fromUtf8(f.Etiketten[i])) << f.Titel << ", label " << i + 1;
        }
    }
}

TEST(VarZaehler, BrokenIntervalStillSteps)
{
    for (int32_t Intervall : {0, -5, INT_MIN}) {
        TVarZaehler z(QStringLiteral("Nr"));
        z.SetIntervall(Intervall);
        z.Druckbeginn();
        z.NaechstesEtikett();
        z.NaechstesEtikett();
        EXPECT_EQ(z.AsText(-1), QStringLiteral("0003")) << Intervall;
    }
}

TEST(VarZaehler, MaskEdit)
{
    struct TFall
    {
        TZaehlerBasis Basis;
        const char* Format;
        int32_t Stellen;
        const char* Maske;
    };
    const TFall Faelle[] = {
        {zbDezimal, nullptr, 4, "0000"},     {zbHexadezimal, nullptr, 3, "XXX"},
        {zbGrossbuchstaben, nullptr, 2, "GG"}, {zbKleinbuchstaben, nullptr, 2, "KK"},
        {zbAlphaNumGross, nullptr, 3, "AAA"}, {zbAlphaNumKlein, nullptr, 3, "aaa"},
        {zbFreiesFormat, "AB-00", 4, "AB\\-00"}, {zbFreiesFormat, "ba.X0", 4, "ba\\.\\X0"},
        {zbDezimal, nullptr, -3, ""},
    };
    for (const TFall& f : Faelle) {
        TVarZaehler z(QStringLiteral("Nr"));
        z.SetBasis(f.Basis);
        if (f.Format)
            z.SetFormat(QString::fromUtf8(f.Format));
        z.SetAnzahlStellen(f.Stellen);
        EXPECT_EQ(z.EditMask(), QString::fromUtf8(f.Maske)) << f.Basis << ' ' << f.Stellen;
    }

    TVarZaehler z(QStringLiteral("Nr"));
    z.SetBasis(zbHexadezimal);
    TMyExtMaskEdit Edit;
    SetMaskEdit(z, &Edit);
    EXPECT_EQ(Edit.MaskType(), mtMaske);
    EXPECT_EQ(Edit.EditMask(), QStringLiteral("XXXX"));
}

} // namespace

} // namespace VarZaehlerTest
