#include "variables/ui/DlgVariablenVerw.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/AutoText.h"
#include "variables/ProgFunktionen.h"
#include "variables/Seriendruck.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"

#include "controls/PromptEdit.h"
#include "document/QorDocument.h"
#include "foundation/widgets/NumEdit.h"
#include "variables/ui/AbfrageSeite.h"
#include "variables/ui/AusdruckSeite.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

#include <functional>

namespace VarSeitenRundgangTest {

namespace {

std::unique_ptr<TVarBasis> Funktion(const char* Name, TProgFunc F, const char* Params)
{
    auto V = std::make_unique<TVarFunktion>(QString::fromUtf8(Name));
    V->SetProgFunc(F);
    V->SetParams(QString::fromUtf8(Params));
    return V;
}

std::unique_ptr<TVarBasis> Zaehler(const char* Name, TZaehlerBasis B, const char* Format, int32_t Intervall,
                                   TZaehlerReset R)
{
    auto V = std::make_unique<TVarZaehler>(QString::fromUtf8(Name));
    V->SetBasis(B);
    V->SetFormat(QString::fromUtf8(Format));
    if (B == zbHexadezimal) {
        V->SetAnzahlStellen(2);
        V->SetStartWert(QStringLiteral("0A"));
        V->SetMinWert(QStringLiteral("01"));
        V->SetMaxWert(QStringLiteral("FF"));
    }
    V->SetIntervall(Intervall);
    V->SetZuruecksetzen(R);
    V->SetSchrittweite(3);
    V->SetKeineNullen(true);
    V->SetFuelleBlanks(true);
    V->UpdateAktText();
    return V;
}

// Every variable of the list opened for a change and accepted as it shows.
void OpenAndAcceptEach(TDlgVariablenVerw& Dlg)
{
    for (int I = 0; I < Dlg.LBVariablen->count(); ++I) {
        QListWidgetItem* Item = Dlg.LBVariablen->item(I);
        QTest::mouseClick(Dlg.LBVariablen->viewport(), Qt::LeftButton, {},
                          Dlg.LBVariablen->visualItemRect(Item).center());
        QTest::mouseClick(Dlg.BtnVarEdit, Qt::LeftButton);
        ASSERT_TRUE(Dlg.BtnUebernehmen->isEnabled()) << Item->text().toStdString();
        QTest::mouseClick(Dlg.BtnUebernehmen, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(Dlg.BtnSchliessen->isEnabled()) << Item->text().toStdString();
    }
}

} // namespace

TEST(VarSeitenRundgang, OpeningAndAcceptingEachVariableKeepsTheRecord)
{
    SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
    VarListe().Clear();
    SDInfo().Trennen();
    VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Text"), QStringLiteral("abc")));
    VarListe().Add(std::make_unique<TVarKonstateNum>(QStringLiteral("Zahl"), 2.5));
    VarListe().Add(std::make_unique<TVarAusdruckText>(QStringLiteral("Satz"), QStringLiteral("Hallo $Text")));
    VarListe().Add(std::make_unique<TVarAusdruckNum>(QStringLiteral("Summe"), QStringLiteral("$Zahl ^ 2")));
    VarListe().Add(Funktion("Datum", pfDruckdatum, "TT+1.MMMM\\JJJJ"));
    VarListe().Add(Funktion("Zeit", pfUhrzeit, "h-12:m"));
    VarListe().Add(Funktion("Woche", pfKWDruckdatum, "WW/JJ+1"));
    VarListe().Add(Funktion("ZaehlC", pfZaehlerC, "S3+10"));
    VarListe().Add(Funktion("Zufall", pfZufall, "05"));
    VarListe().Add(Zaehler("Hex", zbHexadezimal, "0000", 5, zrUeberlauf));
    VarListe().Add(Zaehler("Eigen", zbFreiesFormat, "0000", 1, zrUeberlaufStart));
    VarListe().UpdateValues();
    const QByteArray Vorher = WrittenBytes([](TWriter& W) { VarListe().Write(W); });

    TDlgVariablenVerw Dlg;
    Dlg.Prepare(TQorDocument::Current());
    Dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg));
    OpenAndAcceptEach(Dlg);
    EXPECT_EQ(WrittenBytes([](TWriter& W) { VarListe().Write(W); }), Vorher);
    VarListe().Clear();
    SetUhr({});
}

TEST(VarSeitenRundgang, EveryKindMadeInTheManagerReadsBackAndAcceptsUnchanged)
{
    SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
    VarListe().Clear();
    SDInfo().Trennen();
    SDInfo().CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    ASSERT_TRUE(SDInfo().IsOpen());
    TDlgVariablenVerw Dlg;
    Dlg.Prepare(TQorDocument::Current());
    Dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg));
    const auto Frage = [&] { QTest::keyClicks(Dlg.FraAbfrage->EdtAbfragetext, QStringLiteral("Wie?")); };
    const struct
    {
        TVarType Kind;
        const char* Name;
        std::function<void()> Fuellen;
    } Arten[] = {
        {vtKonstText, "Text", [&] { QTest::keyClicks(Dlg.EdtKTText, QStringLiteral("abc")); }},
        {vtKonstNum, "Zahl", [&] { Dlg.FEKWWert->SetValue(2.5); }},
        {vtFunktion, "Heute", [] {}},
        {vtAusdruckText, "Satz",
         [&] { QTest::keyClicks(Dlg.FraAusdruckText->EdtAusdruck, QStringLiteral("Hallo $Text")); }},
        {vtAusdruckNum, "Summe",
         [&] { QTest::keyClicks(Dlg.FraAusdruckWert->EdtAusdruck, QStringLiteral("$Zahl ^ 2")); }},
        {vtZaehler, "Nr", [] {}},
        {vtAbfrageText, "FrageText", Frage},
        {vtAbfrageZahl, "FrageZahl", Frage},
        {vtAbfrageDatum, "FrageDatum", Frage},
        {vtAbfrageListe, "FrageListe", Frage},
        {vtDatenfeld, "Feld", [&] { Dlg.CBDFFeldName->setCurrentIndex(1); }},
    };
    for (const auto& A : Arten) {
        QTest::mouseClick(Dlg.BtnVarNew, Qt::LeftButton);
        Dlg.CBVarType->setCurrentIndex(Dlg.CBVarType->findData(int32_t(A.Kind)));
        QTest::keyClicks(Dlg.EdtName, QString::fromUtf8(A.Name));
        A.Fuellen();
        if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty())
            Dlg.grab().save(QString::fromLocal8Bit(Folder) + QStringLiteral("/verwaltung-%1.png").arg(int(A.Kind)));
        ASSERT_TRUE(Dlg.BtnUebernehmen->isEnabled()) << A.Name;
        QTest::mouseClick(Dlg.BtnUebernehmen, Qt::LeftButton);
        ASSERT_NE(VarListe().Find(QString::fromUtf8(A.Name)), nullptr) << A.Name;
        EXPECT_EQ(VarListe().Find(QString::fromUtf8(A.Name))->VarType(), A.Kind) << A.Name;
    }
    ASSERT_EQ(VarListe().Count(), 11);
    const QByteArray Gespeichert = WrittenBytes([](TWriter& W) { VarListe().Write(W); });

    // Read back as a reopened layout would, then each variable opened and accepted.
    VarListe().Clear();
    ASSERT_TRUE(ReadBytesAt(Gespeichert, CurrentFileVersion,
                            [](TReader& R) { VarListe().Read(R, CurrentFileVersion); }));
    VarListe().UpdateValues();
    Dlg.Prepare(TQorDocument::Current());
    ASSERT_EQ(Dlg.LBVariablen->count(), 11);
    OpenAndAcceptEach(Dlg);
    EXPECT_EQ(WrittenBytes([](TWriter& W) { VarListe().Write(W); }), Gespeichert);
    VarListe().Clear();
    SDInfo().Trennen();
    SetUhr({});
}

} // namespace VarSeitenRundgangTest
