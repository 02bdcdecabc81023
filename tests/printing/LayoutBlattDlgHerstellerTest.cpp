// The maker mode: off without the installation's setting, on with the right access value, off
// with a wrong one or a damaged setting; in the sheet settings it shows the list of all sheets.
#include "printing/Herstellermodus.h"

#include "LayoutBlattDlgTestSupport.h"

#include "printing/Qor_LayoutBlattDlg.h"

#include <QtCore/QFile>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>

namespace LayoutBlattDlgHerstellerTest {

namespace {

// Checks when Herstellermodus() holds by pairing a settings file on disk with the maker text set
// in memory. Schreibe puts an entry built by Eintrag into the installation's file,
// SetHerstellerText supplies the text, and the mode is on only where both fit. The settings dialog
// is built after both are in place, because its list is checked straight after construction.
class LayoutBlattDlgHerstellerTest : public LayoutBlattDlgFixture
{
protected:
    // Replaces the whole file, so no key of an earlier entry survives. F closes at the end of the
    // function, which puts the bytes on disk before the mode is asked for.
    void Schreibe(const QByteArray& Inhalt)
    {
        QFile F(InstallationsDatei());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Inhalt);
    }
    // The hash is taken over the raw salt bytes, while the file holds salt and hash as hex text:
    // the salt "salz" is written as 73616c7a.
    static QByteArray Eintrag(const QByteArray& Salz, const QString& Wert)
    {
        return "[Hersteller]\nSalz=" + Salz.toHex() + "\nZugang=" + HerstellerHash(Salz, Wert).toHex() + "\n";
    }
};

TEST_F(LayoutBlattDlgHerstellerTest, OnOnlyWithTheRightValue)
{
    const QByteArray Salz = QByteArray::fromHex("5f3a9c0e11d2");
    // "other case" differs from the right value in one letter's case only. "damaged file" passes
    // its length of 8, since the text starts with a zero byte and would otherwise end there.
    const struct
    {
        const char* Name;
        QByteArray Datei; // empty: no settings file
        const char* Text;
        bool An;
    } Cases[] = {
        {"no setting", {}, "Zugang-42", false},
        {"right value", Eintrag(Salz, QStringLiteral("Zugang-42")), "Zugang-42", true},
        {"wrong value", Eintrag(Salz, QStringLiteral("Zugang-42")), "Zugang-43", false},
        {"other case", Eintrag(Salz, QStringLiteral("Zugang-42")), "zugang-42", false},
        {"no maker text", Eintrag(Salz, QStringLiteral("")), "", false},
        {"no salt", "[Hersteller]\nZugang=" + HerstellerHash({}, QStringLiteral("x")).toHex() + "\n", "x",
         false},
        {"short hash", "[Hersteller]\nSalz=01\nZugang=abcd\n", "x", false},
        {"damaged file", QByteArray("\x00\xff[[[=\n\x01", 8), "x", false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A row without file content needs the file to be absent, so whatever was there before
        // goes first.
        QFile::remove(InstallationsDatei());
        if (!C.Datei.isEmpty())
            Schreibe(C.Datei);
        SetHerstellerText(QString::fromUtf8(C.Text));
        EXPECT_EQ(Herstellermodus(), C.An);
    }
    // Evaluated afresh: removing the setting turns it off at once.
    Schreibe(Eintrag(Salz, QStringLiteral("Zugang-42")));
    SetHerstellerText(QStringLiteral("Zugang-42"));
    EXPECT_TRUE(Herstellermodus());
    // The maker text stays set; only the file disappears.
    QFile::remove(InstallationsDatei());
    EXPECT_FALSE(Herstellermodus());
}

TEST_F(LayoutBlattDlgHerstellerTest, MakerTextIsTheRestOfTheFirstSwitchArgument)
{
    // The switch itself matches in either case, but the rest keeps its own: -HMGeheim gives
    // "Geheim". With two switches the first one counts, so "Zwei" is ignored.
    const struct
    {
        QStringList Argumente;
        const char* Text;
    } Cases[] = {
        {{QStringLiteral("Qor5_Main"), QStringLiteral("-file=Muster")}, ""},
        {{QStringLiteral("Qor5_Main"), QStringLiteral("-hmGeheim"), QStringLiteral("-hmZwei")}, "Geheim"},
        {{QStringLiteral("Qor5_Main"), QStringLiteral("-HMGeheim")}, "Geheim"},
        {{QStringLiteral("-hm")}, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Argumente.join(u' ').toStdString());
        EXPECT_EQ(HerstellerTextAus(C.Argumente), QString::fromUtf8(C.Text));
    }
}

TEST_F(LayoutBlattDlgHerstellerTest, ListTabOnlyInMakerMode)
{
    Add({});
    Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    Schreibe(Eintrag("salz", QStringLiteral("Zugang-42")));
    for (const bool An : {false, true}) {
        SCOPED_TRACE(An);
        // Set before the dialog is constructed, as tab and list are read without any further call.
        SetHerstellerText(An ? QStringLiteral("Zugang-42") : QString());
        TDlgLayoutBlatt Dlg(Layout.get(), true);
        EXPECT_EQ(Dlg.PCEtikettenBlatt->isTabVisible(Dlg.PCEtikettenBlatt->indexOf(Dlg.TSListe)), An);
        EXPECT_EQ(Dlg.LBBlaetter->count(), An ? 2 : 0);
    }
}

} // namespace

} // namespace LayoutBlattDlgHerstellerTest
