/*
 * Drives the modal prompt dialog and the dialog for the prompt order through a live event loop,
 * and checks what they show, accept, refuse and restore. A modal call blocks until its window
 * closes, so a test first arms a polling timer whose script reads the frames, enters answers and
 * presses a button; the expectations run after the call returns. A second timer closes error
 * messages that open on top of the prompt dialog. The scripts write to locals by reference, so
 * those locals are declared before the timer and outlive it. A second fixture adds a layout with
 * one coloured field per label kind, which lets the preview be judged by its pixels.
 */
#include "variables/ui/DlgAbfrage.h"
#include "document/QorDocument.h"

#include "TestSupport.h"
#include "document/DesignState.h"
#include "document/DocumentTestSupport.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/MyListView.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "printing/LayoutWindow.h"
#include "variables/VarZaehler.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include "TestPictures.h"

namespace DlgAbfrageTest {

namespace {

// Runs Script once the modal window of type W is shown; the watch ends with the returned timer.
template <class W> std::unique_ptr<QTimer> WhenShown(std::function<void(W*)> Script)
{
    // Polling is needed because the caller is about to block inside the modal window; the nested
    // event loop still delivers timeouts. The caller must keep the returned pointer until the
    // window has closed, since destroying the timer drops the connection and the script would not
    // run.
    auto Timer = std::make_unique<QTimer>();
    Timer->setInterval(5);
    // The raw pointer stays valid in the lambda although the unique_ptr is moved out: the timer
    // object itself does not move, and the connection ends with it.
    QTimer* T = Timer.get();
    QObject::connect(T, &QTimer::timeout, [T, Script] {
        auto* Dlg = dynamic_cast<W*>(QApplication::activeModalWidget());
        // A modal window of another type, or one not yet visible, leaves the timer running, and
        // the next tick looks again.
        if (!Dlg || !Dlg->isVisible())
            return;
        // Stopped before the script, because scripts process events themselves; a running timer
        // would then fire again and start the script a second time inside the first.
        T->stop();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Dlg));
        Script(Dlg);
    });
    Timer->start();
    return Timer;
}

// Climbs from W to the nearest TCustomInput, since the focus may sit on an inner widget while the
// colour belongs to the input around it. Without such a parent the widget's own base colour
// decides, and null gives false. Both constants are the same colour: 0x00B9DAFF holds blue, green,
// red, while QColor takes FF, DA, B9 as red, green, blue.
bool IstOrange(QWidget* W)
{
    for (QWidget* P = W; P; P = P->parentWidget())
        if (auto* Input = dynamic_cast<TCustomInput*>(P))
            return Input->Color() == 0x00B9DAFF;
    return W && W->palette().color(QPalette::Base) == QColor(0xFF, 0xDA, 0xB9);
}

// Every error balloon is closed at once; Farben records whether its input was orange.
struct TBalloons
{
    int Count = 0;
    std::vector<bool> Orange;
    // The handler captures this, so the object has to stay where it was built; as a member, the
    // timer stops with it.
    QTimer Timer;
    TBalloons()
    {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            auto* W = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Excludes the prompt dialog, which is itself a modal QDialog. Whatever other modal
            // QDialog is visible counts as a balloon, so a second message in the same test raises
            // Count to 2.
            if (!W || !W->isVisible() || W == DlgAbfrage())
                return;
            ++Count;
            // Read before the balloon is closed, so it records the input's colour while the
            // message is still on screen.
            Orange.push_back(IstOrange(DlgAbfrage()->focusWidget()));
            // Ends the balloon's modal state, so the button click that raised it can return to the
            // test script.
            W->done(1);
        });
        Timer.start();
    }
};

class DlgAbfrageTest : public ::testing::Test
{
protected:
    // The test's own document: its variables, data source and pictures start empty.
    TQorDocument Dokument;
    // Built from Dokument and therefore declared after it; destruction runs in reverse, so the
    // scope ends while the document still exists.
    TDocumentScope Scope{Dokument};

    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the dialog is gone before
        // the document is.
        FreeDlgAbfrage();
    }

    // Creates a variable with its prompt text in VarListe(). The list receives the unique_ptr, so
    // the returned pointer is for access only and must not be deleted or used after the list is
    // cleared.
    template <class T> static T* Neu(const char* Name, const char* Frage)
    {
        auto* V = static_cast<T*>(VarListe().Add(std::make_unique<T>(QString::fromUtf8(Name))));
        // The counter spells its setter differently and needs zrAbfrage as well. With if constexpr
        // just the matching branch is compiled for T, so the other types need not have these
        // members.
        if constexpr (std::is_same_v<T, TVarZaehler>) {
            V->SetZuruecksetzen(zrAbfrage);
            V->SetAbfragetext(QString::fromUtf8(Frage));
        } else {
            V->SetAbfrageText(QString::fromUtf8(Frage));
        }
        return V;
    }

    // Asks for label Nr with an empty label description and no region. The result is true after
    // "Weiter" and also when there was nothing to ask, false after a cancel.
    bool Ausfuehren(bool Start, int Nr)
    {
        TEtikettenInfo Info;
        return DlgAbfrage()->Execute(Dokument, Start, Nr, etRechteck1, Info, nullptr);
    }
};

// Runs seven labels in a row on the same variables. The interval counters carry over from row to
// row, so the rows depend on their order and cannot be run singly or rearranged.
TEST_F(DlgAbfrageTest, DuePromptsPerLabel)
{
    auto* Text = Neu<TVarAbfrageText>("Name", "Wie heißt es?");
    // With interval 3 the prompt is due on labels 1, 4 and 7; AktIntervall counts 1, 2, 3 and
    // starts again at 1 whenever the prompt is shown.
    Text->SetIntervall(3);
    // The default lets the script continue without typing, as an empty text that is not optional
    // would be refused.
    Text->SetVorgabe(QStringLiteral("x"));
    auto* Zahl = Neu<TVarAbfrageZahl>("Menge", "Wie viele?");
    // Interval 0 means asked at the start only: the number appears for label 1 and in no later
    // row.
    Zahl->SetIntervall(0);
    Neu<TVarZaehler>("Nummer", "Ab welcher Nummer?");
    auto* Leer = Neu<TVarAbfrageListe>("Leer", "Nie gezeigt");
    // Would be due on every label, yet it is never shown because the list has no entries to choose
    // from.
    Leer->SetIntervall(1);
    auto* Liste = Neu<TVarAbfrageListe>("Farbe", "Welche Farbe?");
    // Due on every second label counted from the first: 1, 3, 5 and 7. On label 7 it meets the
    // text prompt, so both frames appear.
    Liste->SetIntervall(2);
    Liste->SetVorgaben(QStringList{QStringLiteral("rot"), QStringLiteral("blau")});
    Liste->SetVorgabe(QStringLiteral("rot"));

    const struct
    {
        int Nr;
        std::vector<int> Tags; // frame kinds shown, none: not shown
        int AktIntervall;      // of the text prompt afterwards
    } Faelle[] = {
        {1, {vtAbfrageText, vtAbfrageZahl, vtZaehler, vtAbfrageListe}, 1},
        {2, {}, 2},
        {3, {vtAbfrageListe}, 3},
        {4, {vtAbfrageText}, 1},
        {5, {vtAbfrageListe}, 2},
        {6, {}, 3},
        {7, {vtAbfrageText, vtAbfrageListe}, 1},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Nr);
        std::vector<int> Gezeigt;
        QString Titel;
        auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
            Titel = D->windowTitle();
            for (int i = 0; i < D->FrameCount(); ++i)
                Gezeigt.push_back(D->Frame(i)->Tag);
            if (F.Nr == 1)
                SaveTestPicture(D->grab(), QStringLiteral("dlgabfrage_start"));
            D->BtnWeiter->click();
        });
        // Start is true for label 1 alone. On labels 2 and 6 no dialog opens, the script does not
        // run, Gezeigt stays empty and the call still returns true.
        EXPECT_TRUE(Ausfuehren(F.Nr == 1, F.Nr));
        QApplication::processEvents();
        EXPECT_EQ(Gezeigt, F.Tags);
        // Titel is filled by the script, so it can be compared only where a dialog was shown.
        if (!F.Tags.empty()) {
            EXPECT_EQ(Titel, QStringLiteral("Abfrage / Benutzereingaben für das %1. Etikett:").arg(F.Nr));
        }
        EXPECT_EQ(Text->AktIntervall(), F.AktIntervall);
    }
}

// The print loop hands the document it prints: its prompts are asked and answered, not those of
// the current document.
TEST_F(DlgAbfrageTest, TheDocumentBeingPrintedIsTheOneAsked)
{
    // A decoy in the fixture's own document: if the dialog took its prompts from there, this
    // question would turn up in Fragen.
    TVarAbfrageText* Eigene = Neu<TVarAbfrageText>("Eigene", "Eigene Frage");
    Eigene->SetOptional(true);
    TQorDocument Gedruckt;
    auto* Kunde = static_cast<TVarAbfrageText*>(
        Gedruckt.VarListe().Add(std::make_unique<TVarAbfrageText>(QStringLiteral("Kunde"))));
    Kunde->SetAbfrageText(QStringLiteral("Kunde"));
    Kunde->SetOptional(true);
    QStringList Fragen;
    auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
        for (int i = 0; i < D->FrameCount(); ++i)
            Fragen << D->Frame(i)->LbAbfragetext->text();
        // The cast relies on the printed document having a single prompt, a text.
        auto* FT = static_cast<TFraAbfrageText*>(D->Frame(0));
        FT->EdtText->setFocus();
        FT->EdtText->SetText(QStringLiteral("Meier"));
        D->BtnWeiter->click();
    });
    TEtikettenInfo Info;
    EXPECT_TRUE(DlgAbfrage()->Execute(Gedruckt, true, 1, etRechteck1, Info, nullptr));
    // ASSERT rather than EXPECT, because the next line indexes the list.
    ASSERT_EQ(Fragen.size(), 1);
    EXPECT_TRUE(Fragen[0].startsWith(QStringLiteral("Kunde"))) << Fragen[0].toStdString();
    EXPECT_EQ(Kunde->AktText(), QStringLiteral("Meier"));
    EXPECT_TRUE(Eigene->AktText().isEmpty());
}

// Each case sets up one prompt that must be refused on "Weiter". The refusal has to leave the
// dialog open, show exactly one message with the input in orange and put the focus back; the
// script then cancels.
TEST_F(DlgAbfrageTest, ChecksKeepTheDialogOpen)
{
    const QString Pflicht = QStringLiteral("Pflichtfeld: Der Vorgabewert muss geändert werden!");
    const struct
    {
        const char* Name;
        // A function rather than a ready variable, because the list is cleared before each case
        // and the prompt has to be created after that.
        std::function<void()> Anlegen;
        std::function<void(TFraAbfrage*)> Eingeben;
        QString Meldung;
    } Faelle[] = {
        {"mandatory text left at its default",
         [] {
             auto* V = Neu<TVarAbfrageText>("T", "Kunde");
             V->SetPflichtFeld(true);
             // A mandatory field wants a changed value, so leaving "Muster" untouched is an error
             // although the field is not empty.
             V->SetVorgabe(QStringLiteral("Muster"));
         },
         [](TFraAbfrage*) {}, QStringLiteral("Fehler im Eingabefeld \"Kunde\":\r") + Pflicht},
        {"mandatory text with too few characters",
         [] {
             auto* V = Neu<TVarAbfrageText>("T", "Kunde");
             V->SetPflichtFeld(true);
             // The script enters "abc", 3 characters where 5 are required. The text differs from
             // the default, so the length check is the one that reports.
             V->SetMinZeichen(5);
         },
         [](TFraAbfrage* F) { static_cast<TFraAbfrageText*>(F)->EdtText->SetText(QStringLiteral("abc")); },
         QStringLiteral(
             "Fehler im Eingabefeld \"Kunde\":\rEs müssen mindestens 5 Zeichen angegeben werden!")},
        {"one character at least", [] { Neu<TVarAbfrageText>("T", "Kunde")->SetMinZeichen(1); },
         [](TFraAbfrage*) {},
         QStringLiteral(
             "Fehler im Eingabefeld \"Kunde\":\rEs muss mindestens ein Zeichen angegeben werden!")},
        {"empty text that is not optional", [] { Neu<TVarAbfrageText>("T", "Kunde"); }, [](TFraAbfrage*) {},
         QStringLiteral("Fehler im Eingabefeld \"Kunde\":\rDas Feld darf nicht leer bleiben!")},
        {"mandatory number left at its default",
         [] {
             auto* V = Neu<TVarAbfrageZahl>("Z", "Menge");
             V->SetPflichtFeld(true);
             V->SetVorgabe(3);
         },
         [](TFraAbfrage*) {}, QStringLiteral("Fehler im Eingabefeld \"Menge\":\r") + Pflicht},
        {"mandatory date left at its default",
         [] { Neu<TVarAbfrageDatum>("D", "Tag")->SetPflichtFeld(true); }, [](TFraAbfrage*) {},
         QStringLiteral("Fehler im Eingabefeld \"Tag\":\r") + Pflicht},
        {"mandatory list left at its default",
         [] {
             auto* V = Neu<TVarAbfrageListe>("L", "Farbe");
             V->SetPflichtFeld(true);
             V->SetVorgaben(QStringList{QStringLiteral("rot"), QStringLiteral("blau")});
             V->SetVorgabe(QStringLiteral("rot"));
         },
         [](TFraAbfrage*) {}, QStringLiteral("Fehler im Asuwahlfeld \"Farbe\":\r") + Pflicht},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // Removes the previous case's prompt, so that Frame(0) belongs to the current one.
        VarListe().Clear();
        F.Anlegen();
        TBalloons Balloons;
        bool Offen = false;
        bool FokusZurueck = false;
        auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
            TFraAbfrage* Frame = D->Frame(0);
            Frame->InputControl()->setFocus();
            QApplication::processEvents();
            F.Eingeben(Frame);
            // The click returns only after the balloon has been closed by the second timer, so the
            // state read below is the one after the refusal.
            D->BtnWeiter->click();
            QApplication::processEvents();
            Offen = D->isVisible();
            QWidget* Fokus = D->focusWidget();
            // The input may hand the focus to a child widget, so a focused descendant counts as
            // well as the control itself.
            FokusZurueck =
                Fokus && (Fokus == Frame->InputControl() || Frame->InputControl()->isAncestorOf(Fokus));
            if (Balloons.Count == 1)
                SaveTestPicture(D->grab(), QStringLiteral("dlgabfrage_fehler"));
            // Leaves the modal loop, which makes the call return false. The balloon count is
            // checked afterwards, so a further message raised by cancelling would fail the case.
            D->BtnAbbrechen->click();
        });
        EXPECT_FALSE(Ausfuehren(true, 1));
        EXPECT_TRUE(Offen);
        EXPECT_TRUE(FokusZurueck);
        EXPECT_EQ(Balloons.Count, 1);
        EXPECT_EQ(Balloons.Orange, std::vector<bool>{true});
        EXPECT_EQ(DlgAbfrage()->LetzteMeldung, F.Meldung);
    }
}

// Answers are stored as soon as the focus leaves an input, hence before the user decides.
// Cancelling must therefore put back the current value as well as the default, which
// SetNeueVorgabe lets an answer overwrite.
TEST_F(DlgAbfrageTest, CancelRestoresEveryAnsweredPrompt)
{
    auto* Text = Neu<TVarAbfrageText>("T", "Kunde");
    Text->SetVorgabe(QStringLiteral("Alt"));
    Text->SetAktText(QStringLiteral("vorige Antwort"));
    Text->SetNeueVorgabe(true);
    auto* Zahl = Neu<TVarAbfrageZahl>("Z", "Menge");
    Zahl->SetVorgabe(2);
    // Value 5 and default 2 differ on purpose: after the cancel each must return to its own old
    // value, and a mix-up would show.
    Zahl->SetAktWert(5);
    Zahl->SetNeueVorgabe(true);
    auto* Liste = Neu<TVarAbfrageListe>("L", "Farbe");
    Liste->SetVorgaben(QStringList{QStringLiteral("rot"), QStringLiteral("blau")});
    Liste->SetVorgabe(QStringLiteral("rot"));

    QString TextNachher;
    double ZahlNachher = 0;
    auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
        auto* FT = static_cast<TFraAbfrageText*>(D->Frame(0));
        auto* FZ = static_cast<TFraAbfrageWert*>(D->Frame(1));
        FT->EdtText->setFocus();
        FT->EdtText->SetText(QStringLiteral("Neu"));
        // Moving the focus to the number is what makes the text answer count; the events are
        // processed so that this has happened before the next entry.
        FZ->FIWert->Edit()->setFocus();
        QApplication::processEvents();
        FZ->FIWert->SetText(QStringLiteral("9"));
        static_cast<TFraAbfrageListe*>(D->Frame(2))->CBAuswahl->setFocus();
        QApplication::processEvents();
        // Taken while the dialog is open. Without this proof that "Neu" and 9 had been stored, the
        // checks for the old values would also pass if nothing had ever been written.
        TextNachher = Text->Vorgabe();
        ZahlNachher = Zahl->AktWert();
        // Sends a real press and release, so the button is reached by mouse events and not by a
        // direct click() call.
        QTest::mouseClick(D->BtnAbbrechen, Qt::LeftButton);
    });
    EXPECT_FALSE(Ausfuehren(true, 1));
    // both answers were taken while the dialog was open
    EXPECT_EQ(TextNachher, QStringLiteral("Neu"));
    EXPECT_EQ(ZahlNachher, 9);
    EXPECT_EQ(Text->AktText(), QStringLiteral("vorige Antwort"));
    EXPECT_EQ(Text->Vorgabe(), QStringLiteral("Alt"));
    EXPECT_EQ(Zahl->AktWert(), 5);
    EXPECT_EQ(Zahl->Vorgabe(), 2);
    EXPECT_EQ(Liste->AktAuswahl(), QStringLiteral("rot"));
}

// Walks through three kinds of input by focus changes and finishes with the Return key. No message
// may appear on the way.
TEST_F(DlgAbfrageTest, AnswersAreTakenOnContinue)
{
    auto* Text = Neu<TVarAbfrageText>("T", "Kunde");
    Text->SetVorgabe(QStringLiteral("Alt"));
    auto* Zaehler = Neu<TVarZaehler>("N", "Start");
    auto* Liste = Neu<TVarAbfrageListe>("L", "Farbe");
    Liste->SetPflichtFeld(true);
    // The chosen entry replaces the default, so a mandatory list then stands at its default again.
    // That must not be taken for an unchanged field.
    Liste->SetNeueVorgabe(true);
    Liste->SetVorgaben(QStringList{QStringLiteral("rot"), QStringLiteral("blau")});
    Liste->SetVorgabe(QStringLiteral("rot"));
    TBalloons Balloons;
    auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
        auto* FT = static_cast<TFraAbfrageText*>(D->Frame(0));
        auto* FZ = static_cast<TFraAbfrageZaehler*>(D->Frame(1));
        auto* FL = static_cast<TFraAbfrageListe*>(D->Frame(2));
        FT->EdtText->setFocus();
        FT->EdtText->SetText(QStringLiteral("Neu"));
        FZ->EdtText->setFocus();
        QApplication::processEvents();
        FZ->EdtText->SetText(QStringLiteral("0042"));
        FL->CBAuswahl->setFocus();
        QApplication::processEvents();
        // Index 1 is "blau", which differs from the default "rot" and so satisfies the mandatory
        // check.
        FL->CBAuswahl->setCurrentIndex(1);
        // the chosen entry became the default; leaving and coming back accepts it again
        FT->EdtText->setFocus();
        QApplication::processEvents();
        FL->CBAuswahl->setFocus();
        QApplication::processEvents();
        // Return in the text input is "Weiter"
        FT->EdtText->setFocus();
        QApplication::processEvents();
        QTest::keyClick(FT->EdtText, Qt::Key_Return);
    });
    EXPECT_TRUE(Ausfuehren(true, 1));
    EXPECT_EQ(Balloons.Count, 0);
    EXPECT_EQ(Text->AktText(), QStringLiteral("Neu"));
    // The start value is text, so the leading zeros of "0042" have to survive.
    EXPECT_EQ(Zaehler->StartWert(), QStringLiteral("0042"));
    EXPECT_EQ(Liste->AktAuswahl(), QStringLiteral("blau"));
    EXPECT_EQ(Liste->Vorgabe(), QStringLiteral("blau"));
}

// With an entry-less list as the only variable there is nothing to ask, so both the first and a
// later label must pass as if confirmed.
TEST_F(DlgAbfrageTest, NoPromptsNoDialog)
{
    Neu<TVarAbfrageListe>("Leer", "Nie gezeigt")->SetIntervall(1);
    bool Gezeigt = false;
    auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
        Gezeigt = true;
        // Closes the dialog should it open after all; the test then fails on Gezeigt and does not
        // hang in the modal loop.
        D->BtnWeiter->click();
    });
    EXPECT_TRUE(Ausfuehren(true, 1));
    EXPECT_TRUE(Ausfuehren(false, 2));
    // Six timer intervals of 5 ms, enough for the watch to notice a window that appears late.
    QTest::qWait(30);
    EXPECT_FALSE(Gezeigt);
}

TEST_F(DlgAbfrageTest, OpensFromTheWholeSheetView)
{
    // no current region and no current layers: the preview shows an empty label
    TLayers::SetAktLayers(nullptr);
    // Optional, so the empty field can be continued without a message.
    Neu<TVarAbfrageText>("T", "Kunde")->SetOptional(true);
    auto Watch = WhenShown<TDlgAbfrage>([](TDlgAbfrage* D) {
        D->LWVorschau->LayoutUpdate();
        QApplication::processEvents();
        SaveTestPicture(D->grab(), QStringLiteral("dlgabfrage_blatt"));
        D->BtnWeiter->click();
    });
    EXPECT_TRUE(Ausfuehren(true, 1));
}

TEST_F(DlgAbfrageTest, OrderIsTakenOnlyAfterAMove)
{
    Neu<TVarAbfrageText>("A", "erste");
    Neu<TVarAbfrageZahl>("B", "zweite");
    Neu<TVarAbfrageDatum>("C", "dritte");
    // Reads the prompt order as a string of the one-letter names. GetAbfrage starts afresh when
    // Start is true and then moves on from V, so V has to keep its value between the calls.
    auto Reihenfolge = [] {
        QString S;
        TVarBasis* V = nullptr;
        for (bool Start = true; VarListe().GetAbfrage(V, Start); Start = false)
            S += V->Name();
        return S;
    };
    const struct
    {
        const char* Name;
        // Moves start from A, B, C with A selected. Dropping row 0 on row 2 puts A before C and
        // gives BAC; target -1 means behind the last row and gives BCA.
        std::function<void(TDlgAbfrageReihenfolge*)> Aktion;
        bool Uebernehmen;
        QString Ergebnis;
    } Faelle[] = {
        {"no move", [](TDlgAbfrageReihenfolge*) {}, false, "ABC"},
        {"down", [](TDlgAbfrageReihenfolge* D) { D->BtnNachUnten->click(); }, true, "BAC"},
        {"to the end", [](TDlgAbfrageReihenfolge* D) { D->BtnEnde->click(); }, true, "BCA"},
        {"last one up",
         [](TDlgAbfrageReihenfolge* D) {
             D->LVVariablen->SetItemIndex(2);
             D->BtnNachOben->click();
         },
         true, "ACB"},
        {"last one to the start",
         [](TDlgAbfrageReihenfolge* D) {
             D->LVVariablen->SetItemIndex(2);
             D->BtnAnfang->click();
         },
         true, "CAB"},
        {"dragged onto the last", [](TDlgAbfrageReihenfolge* D) { D->DropItem(0, 2); }, true, "BAC"},
        {"dragged below all", [](TDlgAbfrageReihenfolge* D) { D->DropItem(0, -1); }, true, "BCA"},
    };
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // each case starts from A, B, C
        for (int i = 0; i < 3; ++i)
            VarListe().Find(QString(QChar(u'A' + i)))->SetAbfrageIdx(i + 1);
        // The indices 1, 2, 3 have just been given to A, B, C; the comparison of Vorher with "ABC"
        // confirms that the earlier case's order is gone.
        VarListe().Resort();
        // Cleared so that the flag checked at the end can only come from this case: accepting a
        // new order marks the document as changed, discarding does not.
        TQorDocument::Current().SetGeaendert(false);
        bool VorherAus = true;
        bool ObenAus = false;
        bool Nachher = false;
        auto Watch = WhenShown<TDlgAbfrageReihenfolge>([&](TDlgAbfrageReihenfolge* D) {
            VorherAus = !D->BtnUebernehmen->isEnabled();
            // The first row is selected on opening, so it can move down but not up or to the
            // start.
            ObenAus =
                !D->BtnNachOben->isEnabled() && !D->BtnAnfang->isEnabled() && D->BtnNachUnten->isEnabled();
            F.Aktion(D);
            Nachher = D->BtnUebernehmen->isEnabled();
            if (std::string(F.Name) == "down")
                SaveTestPicture(D->grab(), QStringLiteral("dlgabfrage_reihenfolge"));
            // click() on a disabled button does nothing, so the case without a move has to leave
            // by the other button or the modal loop would not end.
            if (Nachher)
                D->BtnUebernehmen->click();
            else
                D->BtnVerwerfen->click();
        });
        const QString Vorher = Reihenfolge();
        EXPECT_EQ(TDlgAbfrageReihenfolge::Execute(Dokument), F.Uebernehmen);
        EXPECT_EQ(Vorher, QStringLiteral("ABC"));
        EXPECT_TRUE(VorherAus);
        EXPECT_TRUE(ObenAus);
        EXPECT_EQ(Nachher, F.Uebernehmen);
        EXPECT_EQ(Reihenfolge(), F.Ergebnis);
        EXPECT_EQ(TQorDocument::Current().Geaendert(), F.Uebernehmen);
    }
}

} // namespace

namespace {

// A field that fills its rectangle with one colour.
class TFarbFeld : public TProbeFeld
{
public:
    // The colour is kept as given and painted without shading, which lets the preview test look
    // for exact pixel values.
    explicit TFarbFeld(ARGB Farbe) : FFarbe(Farbe) {}
    void Paint(TMyGraphics* Graphics) override
    {
        TGPSolidBrush Brush(FFarbe);
        Graphics->FillRectangle(&Brush, FWinRect);
    }

private:
    ARGB FFarbe;
};

// Sets up a sheet with two label kinds and one field in each, blue for kind 1 and green for kind
// 2, so the colour found in the preview tells which label was drawn.
class DlgAbfrageVorschau : public DlgAbfrageTest
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    TFakeLayerDocument Doc;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> BereichService;

    void SetUp() override
    {
        DlgAbfrageTest::SetUp();
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        // The global layout and the region service point at objects owned by this fixture, so
        // TearDown has to clear both.
        SetLayout(Layout.get());
        BereichService = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = BereichService.get();
        // kind 1 blue, kind 2 green, each filling its label but a margin
        Blatt.SetEtikettenTyp(etRechteck2);
        Blatt.FEtikett1->FBreite = 800;
        Blatt.FEtikett1->FHoehe = 400;
        Blatt.FEtikett2->FBreite = 600;
        Blatt.FEtikett2->FHoehe = 300;
        Blatt.FEtikett2->FRandOben = 2400;
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
        for (int32_t Art = 1; Art <= 2; ++Art) {
            TLayoutBereich* Bereich = Art == 1 ? Layout->GetLayoutEtikett1() : Layout->GetLayoutEtikett2();
            auto* Feld = new TFarbFeld(Art == 1 ? Blau : Gruen);
            Feld->FBereich = Bereich;
            Feld->FPosX = 50;
            Feld->FPosY = 50;
            // Position 50 and a size reduced by 100 leave a margin of 50 on every side, so the
            // field does not reach the label's edge.
            Feld->FWidth = Bereich->Breite() - 100;
            Feld->FHeight = Bereich->Hoehe() - 100;
            // Called after position and size are set, since the rectangle is worked out from them.
            Feld->UpdateRect();
            Doc.Felder.Add(Feld);
            dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Feld);
        }
    }
    void TearDown() override
    {
        // The dialog goes first, while the layout its preview draws still exists. Then the global
        // pointers are cleared, and only after that is the layout destroyed. The base TearDown
        // calls FreeDlgAbfrage once more.
        FreeDlgAbfrage();
        TLayers::SetAktLayers(nullptr);
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        DlgAbfrageTest::TearDown();
    }

    static constexpr ARGB Blau = 0xFF2040C0;
    static constexpr ARGB Gruen = 0xFF00A000;
};

// The preview must follow the region passed to Execute and not the page open in the designer. Kind
// 2 is the telling case: blue there would mean that the designer's page was drawn.
TEST_F(DlgAbfrageVorschau, ShowsTheLabelBeingPrinted)
{
    Neu<TVarAbfrageText>("T", "Kunde")->SetOptional(true);
    // the designer shows kind 1 while a kind-2 label is asked
    Doc.Pages.SetAktBereich(Layout->GetLayoutEtikett1());
    Doc.Pages.SetAktSeite(Layout->GetEtikett1());
    TLayers::SetAktLayers(Doc.Pages.AktSeite()->Layers());
    const struct
    {
        int32_t Art;
        bool Blau, Gruen;
    } Faelle[] = {{2, false, true}, {1, true, false}};
    for (const auto& F : Faelle) {
        SCOPED_TRACE(F.Art);
        const TEtikettenInfo& Info = F.Art == 1 ? *Blatt.FEtikett1 : *Blatt.FEtikett2;
        TLayoutBereich* Bereich = F.Art == 1 ? Layout->GetLayoutEtikett1() : Layout->GetLayoutEtikett2();
        QImage Bild;
        auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
            // Updates the preview and lets pending paint events run before the picture is taken.
            D->LWVorschau->LayoutUpdate();
            QApplication::processEvents();
            Bild = D->LWVorschau->grab().toImage();
            SaveTestPicture(D->grab(), QStringLiteral("dlgabfrage_vorschau%1").arg(F.Art));
            D->BtnWeiter->click();
        });
        // Start is true in both rounds, so the prompt is due each time and the dialog opens again.
        EXPECT_TRUE(DlgAbfrage()->Execute(Dokument, true, 1, Blatt.EtikettenTyp(), Info, Bereich));
        bool HatBlau = false;
        bool HatGruen = false;
        for (int y = 0; y < Bild.height(); ++y)
            for (int x = 0; x < Bild.width(); ++x) {
                // Forces the alpha byte to FF, as the constants have it, so that the comparison
                // depends on red, green and blue alone.
                const QRgb P = Bild.pixel(x, y) | 0xFF000000u;
                HatBlau |= P == Blau;
                HatGruen |= P == Gruen;
            }
        EXPECT_EQ(HatBlau, F.Blau);
        EXPECT_EQ(HatGruen, F.Gruen);
        // the field lies within its label, which the preview centres
        ASSERT_FALSE(Bild.isNull());
        EXPECT_EQ(Bild.pixel(Bild.width() / 2, Bild.height() / 2) | 0xFF000000u, F.Gruen ? Gruen : Blau);
        // Pixel (2, 2) lies near the corner, outside the centred label, so the field's colour
        // there would mean that the field was drawn too large or out of place.
        EXPECT_NE(Bild.pixel(2, 2) | 0xFF000000u, F.Gruen ? Gruen : Blau);
    }
}

} // namespace

namespace {

// The mandatory text still has its default, so a check on leaving the input would raise a message.
// Pressing the cancel button must not start that check, even when the press does not become a
// click.
TEST_F(DlgAbfrageTest, CancelPressedButNotClickedReturnsToTheInput)
{
    auto* V = Neu<TVarAbfrageText>("T", "Kunde");
    V->SetPflichtFeld(true);
    V->SetVorgabe(QStringLiteral("Muster"));
    TBalloons Balloons;
    bool Offen = false;
    bool FokusZurueck = false;
    auto Watch = WhenShown<TDlgAbfrage>([&](TDlgAbfrage* D) {
        auto* F = static_cast<TFraAbfrageText*>(D->Frame(0));
        F->EdtText->setFocus();
        QApplication::processEvents();
        // pressed on the button, released beside it: no check ran, the input has the focus again
        QTest::mousePress(D->BtnAbbrechen, Qt::LeftButton);
        // The point (-20, -20) lies outside the button, so the release does not count as a click
        // and the dialog stays open.
        QTest::mouseRelease(D->BtnAbbrechen, Qt::LeftButton, {}, QPoint(-20, -20));
        // Gives a delayed return of the focus time to happen, and the balloon timer several ticks
        // to catch a message.
        QTest::qWait(20);
        Offen = D->isVisible();
        FokusZurueck = D->focusWidget() == F->EdtText;
        D->BtnAbbrechen->click();
    });
    EXPECT_FALSE(Ausfuehren(true, 1));
    EXPECT_TRUE(Offen);
    EXPECT_TRUE(FokusZurueck);
    EXPECT_EQ(Balloons.Count, 0);
}

} // namespace

} // namespace DlgAbfrageTest
