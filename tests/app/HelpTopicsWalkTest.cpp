// F1 everywhere in the designer: the main window, every menu item, every page of every field
// dialog and of the dialogs the menus open, and the dialogs opened from them. The numbers F1 sends are
// collected through the help system and checked by the name of the topic the help sources give each, so a
// number that names some other topic fails as a missing one does.

#include "DrawnFieldSupport.h"
#include "LoopbackHttpServer.h"
#include "MetafileBytes.h"
#include "SerialRoadSupport.h"
#include "TestData.h"
#include "TextureServerSupport.h"

#include "app/DlgTextureDownload.h"
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"
#include "platform/win/RegistryStore.h"
#include "printing/Qor_LayoutBlattDlg.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgVariablenVerw.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "variables/ui/Qor_DQListeDlg.h"
#include "variables/ui/Qor_DQStrukturDlg.h"
#include "variables/ui/Qor_TextImportDlg.h"

#include "controls/DlgColors.h"
#include "controls/MyTabCtrls.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "fills/ui/FuellungDlg.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/RykCtrl.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/DlgBilderGalerie.h"
#include "printing/Qor_EtiAssistentDlg.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_DlgButtons.h"
#include "text/ui/DlgGraphicFonts.h"

#include "HelpAsked.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <map>
#include <set>

namespace HelpTopicsWalkTest {

using namespace DrawnFieldSupport;

namespace {

// Context number -> topic name, from the topic list of the help sources.
std::map<int32_t, QString> TopicNames()
{
    // The number is the key because a number is what F1 sends. A file that can't be opened gives
    // an empty map and no message here; SetUp's demand for more than 100 names then stops the
    // test. When two lines carry the same number, the later one wins.
    std::map<int32_t, QString> names;
    QFile file(TestDataPath("../../help/Hilfe.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    bool inTopics = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Each line that begins with "[" sets the flag anew, so entries count from "[Themen]" up
        // to the next section. trimmed() drops a carriage return left by the split at "\n". A
        // topic line needs at least five "|": "a|Bild|12|b|c|d" stores names[12] = "Bild". The two
        // fields read are never the last of a line, so no carriage return ends up in a name.
        if (line.startsWith(u'['))
            inTopics = line.trimmed() == QStringLiteral("[Themen]");
        else if (inTopics && !line.startsWith(u'#') && line.count(u'|') >= 5)
            names[line.section(u'|', 2, 2).toInt()] = line.section(u'|', 1, 1);
    }
    return names;
}

// The tests work through Topic(): it empties Asked, performs a gesture and turns the request that
// the hooks from SetUp recorded into a topic name. F1() and F1OnPage() are key gestures built on
// it; a click on a help button goes through it directly. The answer is plain text even on failure,
// so a comparison with the expected name also shows what went wrong.
class HelpWalkFixture : public TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        Names = TopicNames();
        // A fatal failure in SetUp keeps the test body from running, so an unreadable or badly
        // parsed topic list shows up here and not as hundreds of wrong topics. TearDown still runs
        // after it.
        ASSERT_GT(Names.size(), 100u);
        WriteOptions(false, false);
        Start({});
        // The tests below start with a sheet in place: the field test draws on it, and the menu
        // tests ask that the items they trigger are enabled.
        ASSERT_NE(ShowSheet(Sheet3x8, 200), nullptr);
        // Every help request is recorded instead of shown.
        HelpSystem().InstallHelpKey();
        RecordHelpTopics(Asked);
        // A keyword request asks for the topic of that name.
        HelpSystem().OnHelpKeyword = [this](const QString& Keyword) {
            // -1 marks a request made by keyword, and the keyword itself waits in AskedKeyword.
            // One string is enough: Topic() accepts a gesture only if it made exactly one request,
            // so a second keyword that overwrote the first would be reported as "2 requests"
            // anyway.
            Asked.push_back(-1);
            AskedKeyword = Keyword;
            return true;
        };
        // Messages that would lead into further windows are declined.
        Main()->SetDialogHook([this](const QString& Name, const QStringList&) {
            // The names are kept so that a test can show that no message came up, or print which
            // one did when a later check fails. Two named messages are answered with 1 so that
            // their road goes on; the rest get 0.
            MainDialogs << Name;
            return Name == QStringLiteral("DlgNWKOhneWerte") || Name == QStringLiteral("DlgNoGraphicFont")
                       ? 1
                       : 0;
        });
    }
    void TearDown() override
    {
        // The keyword hook captures this fixture and the recorder was given its vector, while the
        // help system is reached from outside it. Both hooks are therefore emptied before the
        // fixture goes away; a later help request would otherwise run into a destroyed object.
        HelpSystem().OnHelp = nullptr;
        HelpSystem().OnHelpKeyword = nullptr;
        TDrawnFieldFixture::TearDown();
    }

    // The name of the one topic a gesture asked for; what it asked otherwise.
    QString Topic(const std::function<void()>& Gesture)
    {
        // Requests left over from opening windows or from an earlier gesture must not count. The
        // gesture has to finish its request before it returns, since Asked is read straight after
        // it.
        Asked.clear();
        Gesture();
        // No request and a doubled request are both failures. A click that asks twice gives "2
        // requests", which is no topic name, so the caller's comparison fails and the text says
        // why.
        if (Asked.size() != 1)
            return QStringLiteral("%1 requests").arg(Asked.size());
        if (Asked[0] == -1) {
            // A keyword must be the exact name of a topic in the list. The map is ordered by
            // number, so the name is searched for among the values.
            for (const auto& [nr, name] : Names)
                if (name == AskedKeyword)
                    return name;
            return QStringLiteral("no topic named %1").arg(AskedKeyword);
        }
        // A number that the list lacks comes back as text, for example "no topic 999", and so
        // can't match an expected name.
        const auto it = Names.find(Asked[0]);
        return it == Names.end() ? QStringLiteral("no topic %1").arg(Asked[0]) : it->second;
    }
    QString F1(QWidget* W)
    {
        // The key goes straight to the widget, whether or not it has the focus. sendEvent delivers
        // before it returns, so the event may live on the stack and Topic() can count the request
        // at once; a posted event would arrive after the count.
        return Topic([W] {
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(W, &f1);
        });
    }
    // F1 on the first widget of the page that takes the focus, or on the page.
    QString F1OnPage(QWidget* Page)
    {
        // The search covers nested children too. isVisibleTo(Page) asks whether the widget would
        // show if the page did, so a window higher up that is hidden doesn't rule it out, while a
        // widget in a hidden group inside the page is passed over. Sending F1 to a child also
        // tests that the request finds its way from a control to the page's topic.
        for (QWidget* w : Page->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(Page))
                return F1(w);
        // A page without such a widget, one of plain labels for instance, still has to answer for
        // itself.
        return F1(Page);
    }

    // Filled once per test by SetUp and only read afterwards.
    std::map<int32_t, QString> Names;
    // One entry per help request since the last call of Topic(): the context number, or -1 for a
    // request by keyword.
    std::vector<int32_t> Asked;
    // Has a meaning only while Asked holds a -1; Topic() doesn't clear it.
    QString AskedKeyword;
};

// The "Hilfe" button of a dialog, or null.
QAbstractButton* HelpButton(QWidget* Dialog)
{
    // The "&" that marks the shortcut letter is taken out first, so "&Hilfe" and "Hilfe" both
    // match. The two object names catch buttons with another caption. The first match in the order
    // of findChildren is returned.
    for (QAbstractButton* b : Dialog->findChildren<QAbstractButton*>()) {
        const QString text = b->text().remove(u'&');
        if (text == QStringLiteral("Hilfe") || b->objectName() == QStringLiteral("BtnHilfe") ||
            b->objectName() == QStringLiteral("BtnHelp"))
            return b;
    }
    // Null is a proper answer, and the callers treat it differently: the walk over the menus'
    // dialogs then judges F1 alone, the walk over the dialogs behind them reports "no Hilfe", and
    // the gallery test stops.
    return nullptr;
}

QString ItemName(const QAction* A)
{
    // Items without an object name are known by their caption without "&". The keys "Direkte
    // Hilfe" and "Inhalt der Hilfe" in the table below are captions of this kind.
    return A->objectName().isEmpty() ? A->text().remove(u'&') : A->objectName();
}

TEST_F(HelpWalkFixture, F1OnTheCanvasAndOnEveryMenuItemAsksForItsTopic)
{
    // These two checks cover the window with no menu item chosen. The menu walk below relies on
    // the same topic, "Hauptfenster", for items that its table doesn't list.
    Canvas()->setFocus();
    EXPECT_EQ(F1(Canvas()), QStringLiteral("Hauptfenster"));
    EXPECT_EQ(F1(Main()->menuBar()), QStringLiteral("Hauptfenster"));

    // Items with a topic of their own; every other one shows the main window's.
    const std::map<QString, QString> expected = {
        {"AcDateiNeu", "MenueDatei"},
        {"AcDateiOeffnen", "MenueDatei"},
        {"AcDateiSpeichern", "MenueDatei"},
        {"AcDateiSpeichernUnter", "MenueDatei"},
        {"AcDateiDrucken", "MenueDatei"},
        {"AcDruckerEinrichten", "MenueDatei"},
        {"AcDateiBeenden", "MenueDatei"},
        {"AcEditUndo", "MenueBearbeiten"},
        {"AcEditCut", "MenueBearbeiten"},
        {"AcEditCopy", "MenueBearbeiten"},
        {"AcEditPaste", "MenueBearbeiten"},
        {"AcEditDelete", "MenueBearbeiten"},
        {"AcEditDuplicate", "MenueBearbeiten"},
        {"AcEditClone", "MenueBearbeiten"},
        {"AcLayoutBlatt", "MenueEtikett"},
        {"AcLayoutBereich", "MenueEtikett"},
        {"AcFelderPfeil", "NeueFelder"},
        {"AcFelderText", "NeueFelder"},
        {"AcFelderRahmen", "NeueFelder"},
        {"AcFelderBild", "NeueFelder"},
        {"AcFelderGrafik", "NeueFelder"},
        {"AcFelderFlaeche", "NeueFelder"},
        {"AcFelderForm", "NeueFelder"},
        {"AcFelderLinie", "NeueFelder"},
        {"AcFelderTabelle", "NeueFelder"},
        {"AcFelderStrichcode", "NeueFelder"},
        {"AcFelderEigenschaft", "NeueFelder"},
        {"AcPosBereichLeft", "PositionFeld"},
        {"AcPosBereichHCenter", "PositionFeld"},
        {"AcPosBereichRight", "PositionFeld"},
        {"AcPosBereichTop", "PositionFeld"},
        {"AcPosBereichVCenter", "PositionFeld"},
        {"AcPosBereichBottom", "PositionFeld"},
        {"AcPosEtikett1", "PositionFeld"},
        {"AcPosEtikett2", "PositionFeld"},
        {"AcGruppeHLeft", "GruppeAusrichten"},
        {"AcGruppeHCenter", "GruppeAusrichten"},
        {"AcGruppeHCentered", "GruppeAusrichten"},
        {"AcGruppeHSame", "GruppeAusrichten"},
        {"AcGruppeHRight", "GruppeAusrichten"},
        {"AcGruppeVTop", "GruppeAusrichten"},
        {"AcGruppeVCenter", "GruppeAusrichten"},
        {"AcGruppeVCentered", "GruppeAusrichten"},
        {"AcGruppeVSame", "GruppeAusrichten"},
        {"AcGruppeVBottom", "GruppeAusrichten"},
        {"ACGruppeBreite", "GruppeAusrichten"},
        {"AcGruppeHoehe", "GruppeAusrichten"},
        {"AcAnzeigeVorschau", "Ansicht"},
        {"AcAnzeigeEntwurf", "Ansicht"},
        {"AcAnzeigeMarkI", "Ansicht"},
        {"AcAnzeigeFeld", "Ansicht"},
        {"AcAnzeigeAktualisieren", "Ansicht"},
        {"Direkte Hilfe", "DirekteHilfe"},
        {"Inhalt der Hilfe", "Inhalt"},
    };
    int items = 0;
    // The lambda calls itself for submenus, which a lambda held by auto couldn't do, so it is
    // stored in a std::function and captured by reference. An item that opens a submenu isn't
    // counted or asked; its entries are.
    std::function<void(QMenu*)> walk = [&](QMenu* Menu) {
        for (QAction* A : Menu->actions()) {
            if (A->isSeparator() || !A->isVisible())
                continue;
            if (A->menu()) {
                walk(A->menu());
                continue;
            }
            ++items;
            // Which items are enabled depends on the state of the program, for example on a
            // selected field. Each is enabled for its own check so that the walk doesn't depend on
            // that state, and its earlier state is put back afterwards.
            const bool enabled = A->isEnabled();
            A->setEnabled(true);
            // popup() returns at once, where exec() would block until the menu closed. The item is
            // then made the active one because F1 is sent to the menu as a whole, and the active
            // item is what tells one entry's topic from another's.
            Menu->popup(QPoint(0, 0));
            Menu->setActiveAction(A);
            const QString name = ItemName(A);
            const auto it = expected.find(name);
            // An item missing from the table isn't skipped: it must ask for "Hauptfenster". A new
            // item with a topic of its own therefore fails here until it gets a row.
            EXPECT_EQ(F1(Menu), it == expected.end() ? QStringLiteral("Hauptfenster") : it->second)
                << qPrintable(name);
            Menu->close();
            A->setEnabled(enabled);
        }
    };
    // Entries of the menu bar that carry no menu have nothing to walk.
    for (QAction* top : Main()->menuBar()->actions())
        if (top->menu())
            walk(top->menu());
    // Without this lower bound a menu bar that came up empty would pass, since the checks inside
    // the walk would never run.
    EXPECT_GT(items, 100);
    // F1 on an item must not carry the item out. A message raised during the walk would have left
    // its name in MainDialogs through the hook from SetUp.
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

TEST_F(HelpWalkFixture, F1AndHilfeOnEveryPageOfEveryFieldDialogAskForThePagesTopic)
{
    // Dialog -> page caption, topic.
    const std::map<QString, std::vector<std::pair<QString, QString>>> pagesOf = {
        {"DlgFeld2DBarcode",
         {{"Eigenschaften des 2D-Codes", "ZweiDCode"},
          {"QR-Code - Optionen", "OptQR"},
          {"Schrift", "Schrift"},
          {"Lage + Größe des Feldes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldBild",
         {{"Eigenschaften des Bildes", "Bild"},
          {"Ausrichtung", "BildAusrichtung"},
          {"Bildschatten", "Bildschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"Eigenschaften der Fläche",
         {{"Rahmen + Füllung", "RahmenFuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe der Fläche", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldForm",
         {{"Eigenschaften der Form", "FormVarText"},
          {"Textformatierung", "Textformatierung"},
          {"Schrifteffekte", "Schrifteffekte"},
          {"Schrift", "Schrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Formschatten", "Objektschatten"},
          {"Lage + Größe der Form", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldCLP_GHS",
         {{"Grundeinstellungen", "GHSGrund"},
          {"Piktogramme", "GHSPiktogramme"},
          {"Piktogrammgröße", "GHSPikGroesse"},
          {"Texte", "GHSTexte"},
          {"H- + P-Sätze", "GHSSaetze"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe des Feldes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldGrafik",
         {{"Eigenschaften der Grafik", "Grafik"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe der Grafik", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldLinie",
         {{"Eigenschaften der Linie", "Linie"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"Eigenschaften des Mengentextes:",
         {{"Text", "Mengentext"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldNWKTabelle",
         {{"Spalten", "NWKSpalten"},
          {"Zeilen", "NWKZeilen"},
          {"Kopfzeile", "NWKKopfzeile"},
          {"Überschrift", "NWKUeberschrift"},
          {"Hinweise", "NWKHinweise"},
          {"Tabelle", "NWKTab"},
          {"Umrahmung", "NWKUmrahmung"},
          {"Vitamine + Mineralstoffe", "NWKVitMin"},
          {"V/M Spalten", "NWKVMSpalten"},
          {"V/M Zeilen", "NWKVMZeilen"},
          {"V/M Kopfzeile", "NWKVMKopfzeile"},
          {"Sprachen", "NWKSprachen"},
          {"Schrift", "NWKSchrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Tabellenschatten", "Objektschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldNWKTonne",
         {{"Tönnchen", "NWKTon"},
          {"Inhalte", "NWKTonInhalte"},
          {"Zus. Texte", "NWKZusTexte"},
          {"Äußerer Rahmen", "NWKTonAussen"},
          {"Umrahmung", "NWKTonUmrahmung"},
          {"Schrift", "Schrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldPassepartout",
         {{"Äußere Form", "Eigenschaften_des_Passepartout_Formen"},
          {"Innere Form", "Eigenschaften_des_Passepartout_Formen"},
          {"Rand", "Eigenschaften_des_Passepartout_Rand"},
          {"Füllung des inneren Bereiches", "Eigenschaften_des_Passepartout_Fuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe des Rahmens", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldRahmen",
         {{"Eigenschaften des Rahmens", "Rahmen"},
          {"Füllung des inneren Bereiches", "InnereFuellung"},
          {"Lage + Größe des Rahmens", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldShape",
         {{"Äußere Form", "ShapeForm"},
          {"Text + Schrift", "ShapeText"},
          {"Textformatierung", "Textformatierung"},
          {"Schrifteffekte", "Schrifteffekte"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Formschatten", "Objektschatten"},
          {"Lage + Größe des Shapes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldStrichcode",
         {{"Eigenschaften des Strichcodes", "Strichcode"},
          {"Code-Zusatz", "CodeZusatz"},
          {"Schrift", "Schrift"},
          {"Lage + Größe des Feldes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"DlgFeldTabelle",
         {{"Allgemeine Angaben", "Tabelle"},
          {"Spalten", "TabSpalten"},
          {"Spaltenköpfe", "TabSpaltenkoepfe"},
          {"Inhalte", "TabInhalte"},
          {"Zellen", "TabZellen"},
          {"Zwischenräume", "TabZwischenraeume"},
          {"Gitterlinien", "TabGitterlinien"},
          {"Schrift", "Schrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Tabellenschatten", "Objektschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"Eigenschaften des Textes:",
         {{"Angezeigte Informationen", "TextInfos"},
          {"Textformatierung", "Textformatierung"},
          {"Schrifteffekte", "Schrifteffekte"},
          {"Schrift", "Schrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Objektschatten", "Objektschatten"},
          {"Lage + Größe des Objektes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
        {"Eigenschaften des Variablen Textes:",
         {{"Angezeigte Informationen", "FormVarText"},
          {"Schrift", "Schrift"},
          {"Rahmen + Füllung", "RahmenFuellung"},
          {"Feldschatten", "Objektschatten"},
          {"Lage + Größe des Feldes", "LageGroesse"},
          {"Einrastpunkt", "Einrastpunkt"}}},
    };
    // The table above is grouped by dialog because its size, 17 entries, is checked at the end as
    // the number of field dialogs. The walk looks up single pages, so the same rows are laid out
    // here by dialog and caption.
    std::map<std::pair<QString, QString>, QString> expected;
    for (const auto& [dialog, pages] : pagesOf)
        for (const auto& [caption, topic] : pages)
            expected[{dialog, caption}] = topic;
    QStringList opened, problems;
    // Replaces the modal run of the field dialogs. Drawing a field leads to this function, which
    // shows the form without blocking, visits its pages and returns, so no event loop has to be
    // driven from outside. The results are gathered in problems, and one run reports them
    // together.
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        // Some forms have no object name and are known by their window title, which is why keys
        // such as "Eigenschaften der Fläche" stand in the table beside names such as
        // "DlgFeldBild".
        const QString dialog = Form->objectName().isEmpty() ? Form->windowTitle() : Form->objectName();
        opened << dialog;
        Form->show();
        TMyPageControl* pages = Form->PageControl1;
        for (int32_t i = 0; i < pages->PageCount(); ++i) {
            TMyTabSheet* page = pages->Pages(i);
            // Pages whose tab is hidden are walked as well. The tab is made visible before its
            // TabIndex is read, and the page is selected by that index and not by i, because the
            // two need not be the same number.
            page->SetTabVisible(true);
            pages->SelectTabByUser(page->TabIndex());
            const QString caption = page->Caption();
            // F1 starts at a control inside the page, the button sits in the dialog's button bar.
            // Both have to come to the same topic for the page that is selected now.
            const QString byKey = F1OnPage(page);
            const QString byButton = Topic([Form] { Form->FraDlgButtons->BtnHilfe->click(); });
            // A page without a row gets "?", which matches no answer, so new or renamed pages are
            // reported too. The report is written as a table row: if a page "Neu" of DlgFeldBild
            // answered Bild both ways, it would read {{"DlgFeldBild", "Neu"}, "Bild"}, // button
            // Bild.
            const auto it = expected.find({dialog, caption});
            const QString want = it == expected.end() ? QStringLiteral("?") : it->second;
            if (byKey != want || byButton != want)
                problems << QStringLiteral("{{\"%1\", \"%2\"}, \"%3\"}, // button %4")
                                .arg(dialog, caption, byKey, byButton);
        }
        return 7;
    };
    // Kept because the replacement below refers to local variables of this test and must not be
    // called after it. It is put back once the drawing is done.
    const auto oldBildQuelle = TDlgBildQuelle::RunModal;
    // The question for the picture's source comes up on the way to a field dialog, so it is
    // checked in passing. Its name goes into opened like the others and is taken out again before
    // the dialogs are counted.
    TDlgBildQuelle::RunModal = [&](TDlgBildQuelle* D) {
        opened << D->objectName();
        D->show();
        EXPECT_EQ(F1(D), QStringLiteral("BildQuelle"));
        EXPECT_EQ(Topic([D] { D->BtnHelp->click(); }), QStringLiteral("BildQuelle"));
        return TDlgBildQuelle::mrNo;
    };
    // The graphic field asks for its file first.
    const QString emf = LayoutFolder + "quadrat.emf";
    {
        // The inner block closes the file before anything reads it; the bytes written are then on
        // disk when the graphic field loads it.
        QFile file(emf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(RedSquareEmf());
    }
    // Stands in for the file window, which would otherwise wait for a user. It refers to the local
    // path, so it is replaced by an empty function after the loop.
    SetGrafikDateiWahl([&](const QString&, QString& FileName) {
        FileName = emf;
        return true;
    });
    // The menu itself is the list of field kinds, so a kind added there is drawn without a change
    // here. The pointer and the properties item are left out because they create no field.
    for (QAction* A : Main()->MIObjekte->actions()) {
        if (A->isSeparator() || !A->isVisible() || A->menu() || A == Main()->AcFelderPfeil ||
            A == Main()->AcFelderEigenschaft)
            continue;
        // Triggering the item chooses the tool, and the drag draws the field on the canvas; the
        // replaced RunModal functions run on this road. The pointer is chosen again afterwards so
        // that each kind starts from the same state.
        A->trigger();
        Drag(50, 50, 600, 300);
        Main()->AcFelderPfeil->trigger();
    }
    SetGrafikDateiWahl({});
    TDlgBildQuelle::RunModal = oldBildQuelle;
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    // Every kind of the menu but the picture-font text (no picture font here) opened its dialog.
    QStringList dialogs(opened);
    // Removed by name however often it came up, because the question for a picture source isn't a
    // field dialog and has no entry in the table.
    dialogs.removeAll(QStringLiteral("DlgBildQuelle"));
    // This compares numbers, not names: 17 table entries ask for 17 opened dialogs, so a kind that
    // opened nothing is noticed. A dialog with an unknown name would already have put its pages
    // into problems as "?".
    EXPECT_EQ(dialogs.size(), int(pagesOf.size())) << qPrintable(opened.join(u' '));
    EXPECT_TRUE(opened.contains(QStringLiteral("DlgBildQuelle")));
}

// The dialogs of the menus, opened through their items on the main window: F1 on each page and
// the dialog's "Hilfe" ask for the page's topic (F1 alone where a dialog has no "Hilfe").
TEST_F(HelpWalkFixture, F1AndHilfeOnEveryPageOfTheMenusDialogsAskForThePagesTopic)
{
    // {dialog, page} -> topic; a dialog without pages is walked as its page "".
    const std::map<std::pair<QString, QString>, QString> expected = {
        {{"DlgVariablenVerw", "Variablen:"}, "VariablenVerwaltung"},
        {{"DlgVariablenVerw", "Konstanter Text"}, "VarKonstText"},
        {{"DlgVariablenVerw", "Konstanter Wert"}, "VarKonstWert"},
        {{"DlgVariablenVerw", "Eingebaute Funktion"}, "VarFunktion"},
        {{"DlgVariablenVerw", "Ausdruck (Text)"}, "VarAusdruckText"},
        {{"DlgVariablenVerw", "Ausdruck (Wert)"}, "VarAusdruckWert"},
        {{"DlgVariablenVerw", "Zähler"}, "VarZaehler"},
        {{"DlgVariablenVerw", "Abfrage: Text"}, "VarAbfrageText"},
        {{"DlgVariablenVerw", "Abfrage: Wert"}, "VarAbfrageWert"},
        {{"DlgVariablenVerw", "Abfrage: Datum"}, "VarAbfrageDatum"},
        {{"DlgVariablenVerw", "Abfrage: Liste"}, "VarAbfrageListe"},
        {{"DlgVariablenVerw", "Datenfeld"}, "VarDatenfeld"},
        {{"DlgAbfrageReihenfolge", ""}, "Abfragereihenfolge"},
        {{"DlgGraphicsFontVerw", ""}, "Grafikschriften"},
        {{"DlgTextureDownload", ""}, "TexturDownload"},
        {{"DlgGitterlinien", ""}, "GitterAutoText"},
        {{"DlgFuehrungslinien", ""}, "Fuehrungslinien"},
        {{"DlgProgUpdateEinst", ""}, "ProgUpdateEinstellungen"},
        {{"DlgProgUpdate", ""}, "ProgUpdate"},
        {{"DlgLayoutBlatt", "Favoriten"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Auswahl"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Optionen"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Druckdatum"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Generelle Schrift"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Zähler A"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Zähler B"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Zähler C"}, "Blatteinstellungen"},
        {{"DlgLayoutBlatt", "Zähler D"}, "Blatteinstellungen"},
        {{"FrmTextImport", "DateiArt"}, "TextImport"},
        {{"FrmTextImport", "FesteLaenge"}, "TextImportFesteBreite"},
        {{"FrmTextImport", "Trennzeichen"}, "TextImportTrennzeichen"},
        {{"FrmTextImport", "FeldNamen"}, "TextImportFeldnamen"},
        {{"DlgDQListe", ""}, "DQListe"},
        {{"DlgDQOptionen", "Datensätze filtern"}, "DQFilter"},
        {{"DlgDQOptionen", "Datensätze sortieren"}, "DQSortierung"},
        {{"DlgDQOptionen", "Feldinhalte anpassen"}, "DQFeldInhalte"},
        {{"DlgDrucken", ""}, "Drucken"},
        {{"DlgBereichLayout", ""}, "BereichLayout"},
        {{"FrmNWK_Info", ""}, "NWKInfos"},
    };
    // Remembers the pages that were reached. The comparison in look() only sees pages that come
    // up, so the last loop of the test uses this set to find rows that were never visited.
    std::set<std::pair<QString, QString>> walked;
    QStringList problems;
    // Dialog gives the name and the help button, On is the widget whose page is tested; they
    // differ where a dialog has tabs. Page is the key for the table and has no effect on which
    // page is shown, so the caller must bring up the right one first.
    const auto look = [&](QWidget* Dialog, const QString& Page, QWidget* On) {
        const QString dialog = Dialog->objectName();
        walked.insert({dialog, Page});
        const QString byKey = F1OnPage(On);
        QAbstractButton* help = HelpButton(Dialog);
        // A dialog without the button gets its F1 answer copied, which leaves the comparison to
        // the key alone.
        const QString byButton = help ? Topic([help] { help->click(); }) : byKey;
        const auto it = expected.find({dialog, Page});
        const QString want = it == expected.end() ? QStringLiteral("?") : it->second;
        if (byKey != want || byButton != want)
            problems << QStringLiteral("{{\"%1\", \"%2\"}, \"%3\"}, // button %4")
                            .arg(dialog, Page, byKey, byButton);
    };
    // Every visible tab of the dialog's tab widgets, or the dialog as one page.
    const auto walkTabs = [&](QWidget* Dialog) {
        // The search goes down through nested tab widgets too, and each finds its pages reported
        // under the dialog's name. Hidden tabs are passed over here; the one that matters is
        // opened by hand near the end of the test.
        const QList<QTabWidget*> tabs = Dialog->findChildren<QTabWidget*>();
        for (QTabWidget* tab : tabs)
            for (int i = 0; i < tab->count(); ++i)
                if (tab->isTabVisible(i)) {
                    // The page must be current before it is judged: the help button belongs to the
                    // dialog, and the current page is what decides which topic it should ask for.
                    tab->setCurrentIndex(i);
                    look(Dialog, tab->tabText(i).remove(u'&'), tab->widget(i));
                }
        if (tabs.isEmpty())
            look(Dialog, QString(), Dialog);
    };
    // The item's modal dialog, named Name, walked by Walk, then closed.
    const auto open = [&](QAction* Item, const QString& Name, const std::function<void(QWidget*)>& Walk) {
        // A fatal check inside a lambda leaves only the lambda. An item that is disabled fails,
        // and the walk goes on with the next dialog.
        ASSERT_TRUE(Item->isEnabled()) << qPrintable(Item->text());
        bool seen = false;
        // The step is handed the modal window that is up. Returning false means "not yet", and the
        // same step is tried again; returning true finishes it. That is how it lets a wait window
        // pass and still meets the dialog that follows.
        TModalSteps steps({[&](QWidget* M) {
            // The package list's wait window goes by itself once the list is in.
            if (M->objectName() == QStringLiteral("DlgTextureList"))
                return false;
            // A wrong window is noted and rejected instead of being left open, since it would
            // block the item's modal loop and the dialogs after it. Because the step stays
            // unfinished, the wait below still fails if the named dialog never comes.
            if (M->objectName() != Name) {
                // Some other window: closed, so that the walk goes on.
                problems << QStringLiteral("%1 opened %2").arg(Name, M->objectName());
                if (auto* d = qobject_cast<QDialog*>(M))
                    d->reject();
                return false;
            }
            // F1 and the clicks are sent only once the window is really on screen; a window not
            // exposed yet is tried again.
            if (!QTest::qWaitForWindowExposed(M))
                return false;
            seen = true;
            Walk(M);
            // Walk may have closed the dialog itself, so it is rejected only while it is still
            // visible.
            if (auto* d = qobject_cast<QDialog*>(M); d && d->isVisible())
                d->reject();
            return true;
        }});
        // The steps must exist before this call, because a modal dialog can hold trigger() until
        // it is closed, and the steps are what closes it.
        Item->trigger();
        // Two things are awaited: the step is finished and no modal window is left. A dialog still
        // closing would otherwise get in the way of the next item.
        EXPECT_TRUE(WaitFor([&] { return steps.Done() && !QApplication::activeModalWidget(); }, 20000))
            << qPrintable(Name);
        EXPECT_TRUE(seen) << qPrintable(Name);
    };

    // This dialog isn't walked by walkTabs, because its pages follow the chosen type of variable
    // and not tabs a user clicks. The list is looked at first, while no new variable has been
    // started.
    open(Main()->AcVerwVariablen, QStringLiteral("DlgVariablenVerw"), [&](QWidget* M) {
        auto* D = static_cast<TDlgVariablenVerw*>(M);
        look(D, QStringLiteral("Variablen:"), D->LBVariablen);
        D->BtnVarNew->click();
        // The caption of the type is the key and the active page of PCTypInfos is the widget
        // tested, so "Zähler" is looked up as {"DlgVariablenVerw", "Zähler"}. A type added to the
        // box without a row is reported with "?".
        for (int i = 0; i < D->CBVarType->count(); ++i) {
            D->CBVarType->setCurrentIndex(i);
            look(D, D->CBVarType->itemText(i), D->PCTypInfos->ActivePage());
        }
        D->BtnVerwerfen->click();
    });
    open(Main()->AcVerwAbfrReihenfolge, QStringLiteral("DlgAbfrageReihenfolge"), walkTabs);
    open(Main()->AcVerwGraphicFonts, QStringLiteral("DlgGraphicsFontVerw"), walkTabs);
    open(Main()->AcGitterBearbeiten, QStringLiteral("DlgGitterlinien"), walkTabs);
    open(Main()->AcFLinienBearbeiten, QStringLiteral("DlgFuehrungslinien"), walkTabs);
    open(Main()->AcDateiDrucken, QStringLiteral("DlgDrucken"), walkTabs);
    open(Main()->AcLayoutBereich, QStringLiteral("DlgBereichLayout"), walkTabs);
    open(Main()->MIVerwNWKInfos, QStringLiteral("FrmNWK_Info"), walkTabs);
    open(Main()->AcDateiNeu, QStringLiteral("DlgLayoutBlatt"), walkTabs);
    open(Main()->MIUpdEinstellungen, QStringLiteral("DlgProgUpdateEinst"), walkTabs);
    {
        // The online dialogs from a server on this machine.
        TLoopbackHttpServer server(100, 60000);
        TRegistryStore store;
        // The addresses have to be in the settings before the two items are triggered. The server
        // lives in this block and so outlasts both dialogs that ask it.
        store.WriteString(OnlineSettingsKey(), "Update", server.Url("/upd/"));
        // The second address carries the version that the first one answers: "9.99" leads to
        // Qor-Updates_9.99.txt. The two must be changed together.
        server.Set("/upd/Qor.txt", 200, "9.99\r\n");
        server.Set("/upd/Qor-Updates_9.99.txt", 200, "<p>Neu</p>");
        store.WriteString(TexturePackageSettingsKey(), "Server", server.Url("/cmd.php"));
        store.WriteString(TexturePackageSettingsKey(), "Ordner", "Texturen");
        store.WriteString(OnlineSettingsKey(), "Texturen", server.Url("/tex/"));
        // The listing names Holz.txt, while the file offered under the texture address is Holz.ds.
        server.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
        server.Set("/tex/Holz.ds", 200, "Holz");
        // Called before the dialogs open and again after them, so that packages known from
        // elsewhere don't take the place of this server's list, and its list doesn't outlive the
        // server.
        DropTexturePackages();
        open(Main()->MIUpdSearch, QStringLiteral("DlgProgUpdate"), walkTabs);
        open(Main()->MIVerwDwnlTexturen, QStringLiteral("DlgTextureDownload"), walkTabs);
        DropTexturePackages();
    }
    // DlgLayoutBlatt was already walked from "AcDateiNeu". The set of visited pages gains nothing
    // from the second visit, but this is another way into the dialog, and a wrong topic on it is
    // still reported.
    open(Main()->AcLayoutBlatt, QStringLiteral("DlgLayoutBlatt"), walkTabs);

    // The sheet settings turned to serial printing connect a CSV through the import wizard.
    const QString csv = Root + "daten/kunden.csv";
    QDir().mkpath(Root + "daten");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line of field names and two records, which is the 2 expected from RecordCount()
        // further down. The block closes the file before the wizard opens it.
        f.write("Name;Ort\r\nMüller;Köln\r\nWeiß;Bonn\r\n");
    }
    Main()->SetOpenChooser([&](const QString&, QString& FileName) {
        FileName = csv;
        return true;
    });
    // The first step deals with the sheet settings, the second waits for the wizard. The steps run
    // in this order, each meeting the window that the one before it brought up.
    TModalSteps serial({
        SerialRoadSupport::SerialSheetStep(),
        [&](QWidget* M) {
            auto* W = dynamic_cast<TFrmTextImport*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            // Asked anew on each use, because every click on "Weiter" or "Zurück" changes the
            // current page. A pointer taken once would go on testing the first page.
            const auto page = [W] { return W->NBSchritte->currentWidget(); };
            look(W, page()->objectName(), page());
            // The wizard branches at its first page, so one pass can't show all four. The
            // fixed-width branch is visited first and left again with "Zurück"; then the separator
            // branch is followed to the field names. It has to be the last one, as the file
            // separates its fields with semicolons.
            QTest::mouseClick(W->RBFesteBreite, Qt::LeftButton);
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            look(W, page()->objectName(), page());
            QTest::mouseClick(W->BtnZurueck, Qt::LeftButton);
            QTest::mouseClick(W->RBTrennzeichen, Qt::LeftButton);
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            look(W, page()->objectName(), page());
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            look(W, page()->objectName(), page());
            // The click that ends the wizard is put off until this step has returned, so the
            // wizard doesn't close while the step is still using it.
            ClickLater(W->BtnWeiter);
            return true;
        },
    });
    Main()->AcLayoutBlatt->trigger();
    ASSERT_TRUE(WaitFor([&] { return serial.Done() && !QApplication::activeModalWidget(); }, 20000))
        << serial.Left() << " steps left";
    // Fatal, because the dialogs that follow work on the connected records; without them each
    // would fail for a reason that has nothing to do with help.
    ASSERT_EQ(SDInfo().RecordCount(), 2);
    open(Main()->AcSDListe, QStringLiteral("DlgDQListe"), walkTabs);
    {
        // The list's "Filter bearbeiten" opens the serial-print options over it.
        auto list = std::make_shared<QDialog*>(nullptr);
        // The windows lie one over the other: the list, the options above it, then the list again.
        // The first step stores the list's address in the shared pointer and the third compares
        // with it, so the list is closed only when it is the window on top once more.
        TModalSteps filter({
            [list](QWidget* M) {
                auto* D = dynamic_cast<TDlgDQListe*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                *list = D;
                // The click is put into the event queue and the step returns first. The options
                // are modal, so a direct click would stay inside this step until they closed, and
                // the second step, which closes them, would not get its turn.
                QTimer::singleShot(0, D->BtnOptionen,
                                   [b = D->BtnOptionen] { QTest::mouseClick(b, Qt::LeftButton); });
                return true;
            },
            [&](QWidget* M) {
                if (M->objectName() != QStringLiteral("DlgDQOptionen") || !QTest::qWaitForWindowExposed(M))
                    return false;
                // What is tested here is the way in through the list's button: the dialog must ask
                // for the filter topic as it comes up, with no tab selected by the test. The tabs
                // themselves are walked from the menu item below.
                look(M, QStringLiteral("Datensätze filtern"), M);
                static_cast<QDialog*>(M)->reject();
                return true;
            },
            [list](QWidget* M) {
                if (M != *list)
                    return false;
                static_cast<QDialog*>(M)->reject();
                return true;
            },
        });
        Main()->AcSDListe->trigger();
        EXPECT_TRUE(WaitFor([&] { return filter.Done() && !QApplication::activeModalWidget(); }, 20000))
            << filter.Left() << " steps left";
    }
    open(Main()->AcSDOptionen, QStringLiteral("DlgDQOptionen"), walkTabs);
    // The page of field contents, shown only when asked for.
    open(Main()->AcSDOptionen, QStringLiteral("DlgDQOptionen"), [&](QWidget* M) {
        auto* tab = M->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        ASSERT_NE(tab, nullptr);
        auto* page = M->findChild<QWidget*>(QStringLiteral("TSFeldInhalte"));
        ASSERT_NE(page, nullptr);
        // The tab is found through its page, so its position may change. It is made visible before
        // it becomes current. walkTabs would not have shown it, and without this visit the row
        // "Feldinhalte anpassen" would be missing from the visited pages.
        const int index = tab->indexOf(page);
        tab->setTabVisible(index, true);
        tab->setCurrentIndex(index);
        look(M, tab->tabText(index), page);
    });

    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    // The other half of the check: problems finds pages with a wrong or unknown topic, this loop
    // finds rows whose page never came up, after a page was renamed or removed for instance.
    for (const auto& [page, topic] : expected)
        EXPECT_TRUE(walked.count(page)) << qPrintable(page.first + " / " + page.second);
}

// The dialogs a button of another dialog opens, each reached from its menu item on the main window:
// F1 on each page or step and the dialog's "Hilfe" ask once for its topic.
TEST_F(HelpWalkFixture, F1AndHilfeInTheDialogsOtherDialogsOpenAskForTheirTopic)
{
    // {dialog, page} -> topic; a dialog without pages or steps is walked as its page "".
    const std::map<std::pair<QString, QString>, QString> expected = {
        {{"Neue Grafikschrift festlegen ...", ""}, "GrafikschriftNeu"},
        {{"DlgEtiAssistent", "0"}, "AssiFormat"},
        {{"DlgEtiAssistent", "1"}, "AssiEtiTyp"},
        {{"DlgEtiAssistent", "2"}, "AssiVerteilung"},
        {{"DlgEtiAssistent", "3"}, "AssiMasse"},
        {{"DlgDruckStart", ""}, "DruckStart"},
        {{"DlgDQStruktur", ""}, "DQStruktur"},
        {{"DlgDQBearbeiten", ""}, "DQBearbeiten"},
        {{"DlgOpenFile", ""}, "DateiAuswahl"},
    };
    std::set<std::pair<QString, QString>> walked;
    QStringList problems;
    // The name is passed in because the picture-font editor is listed under its window title.
    // Window is where the button is searched for, On is where F1 goes.
    const auto look = [&](const QString& Dialog, const QString& Page, QWidget* Window, QWidget* On) {
        walked.insert({Dialog, Page});
        const QString byKey = F1OnPage(On);
        QAbstractButton* help = HelpButton(Window);
        // Here a missing button is an error: "no Hilfe" equals no topic name. The one window that
        // has none is therefore checked without this function.
        const QString byButton = help ? Topic([help] { help->click(); }) : QStringLiteral("no Hilfe");
        const auto it = expected.find({Dialog, Page});
        const QString want = it == expected.end() ? QStringLiteral("?") : it->second;
        if (byKey != want || byButton != want)
            problems << QStringLiteral("{{\"%1\", \"%2\"}, \"%3\"}, // button %4")
                            .arg(Dialog, Page, byKey, byButton);
    };
    // Takes one step per window in the order in which they appear. Left() in the message tells how
    // far a stuck road came: 1 of 3 means that the last window was not closed by its step.
    const auto run = [&](QAction* Item, std::deque<TModalSteps::TStep> Steps) {
        ASSERT_TRUE(Item->isEnabled()) << qPrintable(Item->text());
        TModalSteps steps(std::move(Steps));
        Item->trigger();
        EXPECT_TRUE(WaitFor([&] { return steps.Done() && !QApplication::activeModalWidget(); }, 20000))
            << qPrintable(Item->objectName()) << ": " << steps.Left() << " steps left";
    };

    // "Verwaltung der Grafikschriften:" -> "Hinzufügen": the editor of a new picture font.
    const auto oldEditor = TDlgGraphicFonts::RunModal;
    // The editor is shown and looked at without a modal loop, then answered with mrDlgNo. Since
    // the call returns by itself, the step below can click "Hinzufügen" directly and needs no
    // delayed click.
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        E->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(E));
        look(E->windowTitle(), QString(), E, E);
        return mrDlgNo;
    };
    run(Main()->AcVerwGraphicFonts, {[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgGraphicsFontVerw*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            D->BtnHinzufuegen->click();
            D->reject();
            return true;
        }});
    // Put back because the replacement refers to look and to other locals of this test.
    TDlgGraphicFonts::RunModal = oldEditor;

    // The sheet settings -> "Etikettenblatt auswählen ...": the wizard, step by step, then cancelled.
    auto settings = std::make_shared<QDialog*>(nullptr);
    run(Main()->AcLayoutBlatt,
        {[settings](QWidget* M) {
             auto* D = dynamic_cast<TDlgLayoutBlatt*>(M);
             if (!D || !QTest::qWaitForWindowExposed(M))
                 return false;
             *settings = D;
             // The wizard opens modally over the settings, so the click has to wait until this
             // step has returned and the next one can take over.
             ClickLater(RoadSupport::Button(M, "BtnEtiBlattAuswahl"));
             return true;
         },
         [&](QWidget* M) {
             auto* W = dynamic_cast<TDlgEtiAssistent*>(M);
             if (!W || !QTest::qWaitForWindowExposed(M))
                 return false;
             // The wizard's pages are told apart by a number that the test counts itself, "0" to
             // "3". The number only chooses the table row, so each call must come after the clicks
             // that bring up its page.
             const auto step = [&](int I) { look(W->objectName(), QString::number(I), W, W); };
             // Each page is given a choice that leads on to the next: paper size, kind of label,
             // then 3 columns and 8 rows. Another choice could lead to other pages and shift the
             // numbers.
             QTest::mouseClick(RoadSupport::Button(M, "RBDINA4"), Qt::LeftButton);
             step(0);
             QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
             EXPECT_TRUE(RoadSupport::ClickItem(W->LBEtikettenTypen,
                                                QStringLiteral("rechteckige Form, alle Etiketten gleich")));
             step(1);
             QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
             EXPECT_TRUE(RoadSupport::ClickItem(W->LBSpalten, QStringLiteral("3")));
             EXPECT_TRUE(RoadSupport::ClickItem(W->LBReihen, QStringLiteral("8")));
             step(2);
             QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
             step(3);
             ClickLater(W->BtnAbbruch);
             return true;
         },
         [settings](QWidget* M) {
             // False until the wizard is gone and the settings are the window on top again; only
             // then are they rejected.
             if (M != *settings)
                 return false;
             static_cast<QDialog*>(M)->reject();
             return true;
         }});

    // "Drucken" -> "Drucken": the start label, then cancelled.
    Main()->SetSaveChooser([this](const QString&, const QString&, QString& FileName) {
        // The road to the start label can ask for an output file; the answer is given here so that
        // no file window stops it. The run is cancelled in the start label window.
        FileName = LayoutFolder + "abgebrochen.pdf";
        return true;
    });
    run(Main()->AcDateiDrucken, {[](QWidget* M) {
                                     auto* D = dynamic_cast<TDlgDrucken*>(M);
                                     if (!D || !QTest::qWaitForWindowExposed(M))
                                         return false;
                                     // The window for the start label comes up over the print
                                     // dialog, so the click is delayed as above. There is no third
                                     // step: after the cancel, run() waits until no modal window
                                     // is left.
                                     ClickLater(D->BtnOK);
                                     return true;
                                 },
                                 [&](QWidget* M) {
                                     auto* D = dynamic_cast<TDlgDruckStart*>(M);
                                     if (!D || !QTest::qWaitForWindowExposed(M))
                                         return false;
                                     look(QStringLiteral("DlgDruckStart"), QString(), D, D);
                                     ClickLater(D->BtnAbbruch);
                                     return true;
                                 }});

    // "Neue Datenquelle anlegen": the structure of a new data source, saved; then its records.
    const QString data = LayoutFolder + "neu.txt";
    // Replaces the chooser of the print run, so this must stand before the item is triggered. The
    // path is captured by value and doesn't depend on the local variable.
    Main()->SetSaveChooser([data](const QString&, const QString&, QString& FileName) {
        FileName = data;
        return true;
    });
    // Enabled by hand because run() refuses a disabled item, and what counts here is the dialog
    // behind it.
    Main()->AcSDQuelleNeu->setEnabled(true);
    run(Main()->AcSDQuelleNeu, {[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgDQStruktur*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            look(M->objectName(), QString(), M, M);
            ClickLater(D->BtnOK);
            return true;
        }});
    // The record dialog below needs the source that was just saved. If a message got in the way,
    // its name is in MainDialogs and is printed with the failure.
    ASSERT_EQ(SDInfo().FileType(), sdft_Data) << qPrintable(MainDialogs.join(u' '));
    Main()->AcSDBearbeiten->setEnabled(true);
    run(Main()->AcSDBearbeiten, {[&](QWidget* M) {
            if (M->objectName() != QStringLiteral("DlgDQBearbeiten") || !QTest::qWaitForWindowExposed(M))
                return false;
            look(M->objectName(), QString(), M, M);
            static_cast<QDialog*>(M)->reject();
            return true;
        }});

    // "Öffnen ...": the open-file window, which has F1 alone.
    run(Main()->AcDateiOeffnen, {[&](QWidget* M) {
            if (M->objectName() != QStringLiteral("DlgOpenFile") || !QTest::qWaitForWindowExposed(M))
                return false;
            // The missing button is part of what is expected. If the window gets one, this fails,
            // and the window can move to look() with the others.
            EXPECT_EQ(HelpButton(M), nullptr);
            walked.insert({M->objectName(), QString()});
            const QString topic = F1OnPage(M);
            if (topic != QStringLiteral("DateiAuswahl"))
                problems << QStringLiteral("DlgOpenFile: %1").arg(topic);
            static_cast<QDialog*>(M)->reject();
            return true;
        }});

    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    for (const auto& [page, topic] : expected)
        EXPECT_TRUE(walked.count(page)) << qPrintable(page.first + " / " + page.second);
}

// The picture gallery needs the maker's server to open from a picture field; on its own, F1 in its
// list and its "Hilfe" ask once for its topic.
TEST_F(HelpWalkFixture, F1AndHilfeInThePictureGalleryAskForItsTopic)
{
    // Shown without a modal loop, so the test can go on directly with its checks; the window goes
    // with the end of the test.
    TDlgBilderGalerie gallery;
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    EXPECT_EQ(F1(gallery.LBThemen), QStringLiteral("BilderGalerie"));
    QAbstractButton* help = HelpButton(&gallery);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Topic([help] { help->click(); }), QStringLiteral("BilderGalerie"));
}

// "Farben" and "Füllung bearbeiten:" opened from a dialog with a topic of its own: F1 anywhere in
// them asks for their page's topic, as their "Hilfe" buttons do, not for the caller's.
TEST_F(HelpWalkFixture, TheColourAndFillDialogsAskForTheirOwnPagesTopic)
{
    QDialog caller;
    // The bait of this test: a request that climbed past the dialog to its parent would find this
    // topic and answer "RahmenFuellung", which none of the rows below expects.
    caller.setProperty("HelpContext", HelpCtx::RahmenFuellung);
    caller.show();
    {
        TDlgColors colours(&caller);
        colours.show();
        // The order is that of the pages, as the index i picks both. The fatal check on the page
        // count keeps the loop, which runs to 3, within the array and the pages.
        const QString topics[] = {QStringLiteral("FarbenStandard"), QStringLiteral("FarbenErweitert"),
                                  QStringLiteral("Farbkreis")};
        ASSERT_EQ(colours.PageControl1->PageCount(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            colours.PageControl1->SelectTabByUser(i);
            // The OK button lies outside the pages, so F1 on it must be led to the page selected
            // now. The next check starts inside the page and the third uses the button; the three
            // must agree.
            EXPECT_EQ(F1(colours.BtnOK), topics[i]) << i;
            EXPECT_EQ(F1OnPage(colours.PageControl1->Pages(i)), topics[i]) << i;
            EXPECT_EQ(Topic([&] { colours.BtnHelp->click(); }), topics[i]) << i;
        }
    }
    TDlgFuellung* fill = TDlgFuellung::Instance();
    // The shared dialog is hung under the caller for this test; Qt::Dialog keeps it a window of
    // its own instead of a part drawn inside the caller.
    fill->setParent(&caller, Qt::Dialog);
    fill->show();
    const std::map<QString, QString> muster = {
        {"Ohne Muster", "MusterOhne"},       {"Blumen", "MusterBlumen"},
        {"Polygone/Sterne", "MusterSterne"}, {"Kreise", "MusterKreise"},
        {"Strahlen", "MusterStrahlen"},      {"Streifen", "MusterStreifen"},
        {"Fäden", "MusterFaeden"},           {"Tartan-Muster", "MusterTartan"},
        {"Vichy-Muster", "MusterVichy"},     {"Konfetti", "MusterKonfetti"},
        {"Quadrate", "MusterQuadrate"},      {"Shapes", "MusterShapes"},
        {"Rauten", "MusterRauten"},          {"Weihnachtssterne", "MusterWeihnachtssterne"},
        {"Bitmaps", "MusterBitmaps"},
    };
    // A second table is needed because captions repeat: "Rauten" is MusterRauten among the
    // patterns and KachelRaute among the tiles.
    const std::map<QString, QString> kacheln = {
        {"Rechtecke", "KachelRechteck"},           {"Rauten", "KachelRaute"},
        {"Sechsecke", "KachelSechseck"},           {"Achtecke", "KachelAchteck"},
        {"Ellenbogenverband", "KachelEllenbogen"}, {"Parkettverband", "KachelParkett"},
    };
    int walked = 0;
    const auto check = [&](const std::map<QString, QString>& Topics, TMyPageControl* Pages, int32_t I) {
        const QString caption = Pages->Pages(I)->Caption();
        const auto it = Topics.find(caption);
        const QString want = it == Topics.end() ? QStringLiteral("?") : it->second;
        EXPECT_EQ(F1(fill->BtnOK), want) << qPrintable(caption);
        EXPECT_EQ(Topic([&] { fill->BtnHelp->click(); }), want) << qPrintable(caption);
        ++walked;
    };
    for (int32_t i = 0; i < fill->PCMuster->PageCount(); ++i) {
        fill->PCMuster->SelectTabByUser(fill->PCMuster->Pages(i)->TabIndex());
        // The page of tiles has pages of its own and no row in the first table. It is not checked
        // itself; each of its inner pages is selected and checked against the second table while
        // it stays selected.
        if (fill->PCMuster->Pages(i) != fill->MusterPage(ptTiles)) {
            check(muster, fill->PCMuster, i);
            continue;
        }
        for (int32_t k = 0; k < fill->PCKacheln->PageCount(); ++k) {
            fill->PCKacheln->SelectTabByUser(fill->PCKacheln->Pages(k)->TabIndex());
            check(kacheln, fill->PCKacheln, k);
        }
    }
    // The tables hold 15 and 6 rows, 21 in all. The bound makes sure that both loops really ran,
    // as an empty page control would pass without a single check.
    EXPECT_GE(walked, 20);
    fill->hide();
    // A QObject deletes its children, so the caller, a local variable, would take the shared
    // dialog with it at the end of the test. It is hidden and released first.
    fill->setParent(nullptr);
}

} // namespace

} // namespace HelpTopicsWalkTest
