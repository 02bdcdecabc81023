// Documents side by side in one process: each reads its layout file into its own layout, field
// list, data source and variables, prints the same pages whatever the other holds, and a read
// into one leaves the other as it was.
#include "LayoutDateiSupport.h"

#include "DokumentZaehler.h"
#include "app/DruckSchleife.h"
#include "app/LayoutDatei.h"
#include "controls/MyTabCtrls.h"
#include "document/DruckEinstellungen.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "document/FeldGruppe.h"
#include "document/Layer.h"
#include "nutrition/NWKInfos.h"
#include "document/ui/DlgBereichLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/NumEdit.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_FeldTextDlg.h"
#include "variables/Seriendruck.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "printing/Qor_LayoutBlattDlg.h"
#include "variables/ui/DlgAutoTextForm.h"
#include "variables/ui/Qor_DQOptionenDlg.h"
#include "variables/ui/AutoTextSeiten.h"
#include "TestData.h"
#include "TestPictures.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <functional>
#include <optional>

namespace QorDocumentTest {

namespace {

// The bytes of a PDF file with the writer's clock and random identifiers zeroed in place, so the
// cross-reference offsets stay as written.
QByteArray PdfOhneZeit(const QString& Name)
{
    QFile F(Name);
    // A file that cannot be opened gives an empty array. Two failed prints would therefore compare
    // equal, which is why the tests first require more than 1000 bytes of the results they compare
    // with.
    if (!F.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character and back, so binary streams survive the round trip
    // and a position in Text is also a byte offset in the file.
    QString Text = QString::fromLatin1(F.readAll());
    // The alternatives cover PDF date strings up to their closing bracket, ISO timestamps up to
    // the next quote or tag, uuid values, and the pair of hex identifiers after /ID.
    static const QRegularExpression Zeit(
        QStringLiteral("D:\\d{14}[^)]*|\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[^<\"]*|uuid:[0-9a-fA-F-]+|"
                       "/ID \\[<[0-9a-fA-F]+> ?<[0-9a-fA-F]+>\\]"));
    // The iterator works on its own implicitly shared copy of the string, so writing to Text
    // inside the loop does not disturb the matching.
    QRegularExpressionMatchIterator It = Zeit.globalMatch(Text);
    while (It.hasNext()) {
        const QRegularExpressionMatch M = It.next();
        // The replacement is exactly as long as the match: "D:20240101120000" becomes 16 zeros.
        // The start positions of later matches therefore still fit the changed text.
        Text.replace(M.capturedStart(), M.capturedLength(), QString(M.capturedLength(), QLatin1Char('0')));
    }
    return Text.toLatin1();
}

// An opened document together with the reader and writer built on it. Moving the pair moves only
// the pointers, so the document that Datei was built on keeps its address.
struct TOffen
{
    // Doc is declared first because members are destroyed in reverse order: Datei goes before the
    // document it works on.
    std::unique_ptr<TQorDocument> Doc;
    std::unique_ptr<TLayoutDatei> Datei;
};

} // namespace

// Adds a global printer to the layout file fixture, and the helpers that open a document, fill its
// data source and print it to comparable bytes.
class QorDocumentFixture : public LayoutDateiFixture
{
protected:
    QorDocumentFixture()
    {
        // The printer is shared by the whole process, so each test clears it and installs it anew
        // before anything prints.
        SetGlobalDrucker(nullptr);
        InstallGlobalDrucker();
    }
    ~QorDocumentFixture() override
    {
        // Drucke leaves its PDF backend in the global printer. It is removed here, and the
        // counters go back to their defaults, so that neither reaches the next test.
        GlobalPrinter()->SetBackend(nullptr);
        DokumentZaehler().fill(TDruckZaehler{});
    }

    // A document of its own with the layout file read into it.
    TOffen Oeffne(const char* Fixture)
    {
        TOffen O;
        O.Doc = std::make_unique<TQorDocument>();
        // The document needs its own layout, field list and undo history before the file is read,
        // since the read fills them and the later grouping step records into that history.
        O.Doc->SetLayout(std::make_unique<TQorLayout>(nullptr, nullptr));
        O.Doc->SetFelder(std::make_unique<TQorFelder>(nullptr));
        O.Doc->SetUndoRedo(std::make_unique<TUndoRedo>());
        O.Datei = std::make_unique<TLayoutDatei>(Host, *O.Doc);
        // A fixed clock keeps the time of the run out of the results, which the byte comparisons
        // between two openings of the same file depend on.
        O.Datei->SetClock([] { return 46095.5; });
        const QString Datei = FilePath(QFileInfo(QString::fromUtf8(Fixture)).fileName());
        // QFile::copy refuses to overwrite, and a test may open the same layout twice under the
        // same bare file name, so the earlier copy has to go first.
        QFile::remove(Datei);
        EXPECT_TRUE(QFile::copy(TestDataPath(Fixture), Datei));
        // EXPECT is used because the ASSERT macros need a function returning void. After a failed
        // load the caller still gets a document, and the test goes on with it.
        EXPECT_TRUE(O.Datei->LoadLayout(Datei));
        return O;
    }

    // Five records for the layout's data field; the document prints them as a serial print.
    static void Datensaetze(TQorDocument& Doc)
    {
        TQorSeriendruckInfo& SD = Doc.SDInfo();
        SD.CreateNewFields(QStringList{QStringLiteral("Name")});
        for (int32_t I = 0; I < 5; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, QStringLiteral("Satz %1").arg(I + 1));
        }
        // The filtered view is built after the last record is appended and before anything prints
        // from it.
        SD.GetFilteredRecords();
        TDruckEinstellungen& E = Doc.DruckEinstellungen();
        // Record numbers are zero-based and the last one is included, so 0 to 4 covers the five
        // records. A change to the loop above has to be carried over to these three values.
        E.ErsterSatz = 0;
        E.LetzterSatz = 4;
        E.DruckAnzahl = 5;
    }

    // The document printed into a PDF file as the print loop runs it: its own counters, its own
    // print settings, from label 1.
    QByteArray Drucke(TQorDocument& Doc, const QString& Name)
    {
        // Makes Doc the current document until the function returns. The document that was current
        // before then takes its place again.
        const TDocumentScope Scope(Doc);
        const QString Pdf = FilePath(Name);
        GlobalPrinter()->SetBackend(std::make_unique<TPdfFilePrinter>(Pdf));
        GlobalPrinter()->SetScaling(cscMM10);
        // The layout's running counters are set from the print settings before each print, so a
        // repeated print starts from the same values as the first.
        Doc.Layout()->SetAktZaehler(Doc.DruckEinstellungen().Zaehler);
        TDruckDienste Dienste;
        // The callback works on the document the loop hands it, not on a captured one. It tells
        // that document's variables whether a print begins or the next label follows.
        Dienste.Abfrage = [](TQorDocument& Gedruckt, bool Start, int32_t, TEtikettenTyp, const TEtikettenInfo&,
                             TLayoutBereich*) {
            if (Start)
                Gedruckt.VarListe().Druckbeginn();
            else
                Gedruckt.VarListe().NaechstesEtikett();
            return true;
        };
        TDruckSchleife Schleife(Dienste);
        // The data source decides the kind of print: with five records it is a serial print, with
        // none the labels are all alike.
        Schleife.PrintLayout(Doc.SDInfo().RecordCount() > 0 ? daSeriendruck : daGleich);
        // The PDF is read back while its backend is still installed, so the file has to be
        // complete when PrintLayout returns.
        return PdfOhneZeit(Pdf);
    }
};

TEST_F(QorDocumentFixture, TwoDocumentsPrintAndSaveAsEachDoesAlone)
{
    // Layout A gets a variable of its own, which a read of B must leave to it.
    const auto Variable = [](TQorDocument& Doc) {
        Doc.VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Gruss"), QStringLiteral("Hallo")));
        Doc.DruckEinstellungen().DruckAnzahl = 3;
    };
    QByteArray Allein, SerieAllein, Datei, SerieDatei, OhneVariable;
    {
        // The block ends A's life before B is opened, so these results come from a document
        // without the other beside it. They are the reference for everything below.
        TOffen A = Oeffne("app/Muster.kvl");
        OhneVariable = A.Datei->WriteLayoutBytes();
        Variable(*A.Doc);
        Allein = Drucke(*A.Doc, QStringLiteral("a1.pdf"));
        Datei = A.Datei->WriteLayoutBytes();
    }
    // The file holds the document's own variables.
    ASSERT_NE(Datei, OhneVariable);
    {
        TOffen B = Oeffne("app/VarText.kvl");
        SerieDatei = B.Datei->WriteLayoutBytes();
        Datensaetze(*B.Doc);
        SerieAllein = Drucke(*B.Doc, QStringLiteral("b1.pdf"));
    }
    // The sizes rule out empty prints, and the two inequalities make sure the documents can be
    // told apart. If both gave the same bytes, a mix-up between them would go unnoticed.
    ASSERT_GT(Allein.size(), 1000);
    ASSERT_GT(SerieAllein.size(), 1000);
    ASSERT_NE(Allein, SerieAllein);
    ASSERT_NE(Datei, SerieDatei);

    TOffen A = Oeffne("app/Muster.kvl");
    Variable(*A.Doc);
    // B is read only after A has its variable, so the counts of 1 and 0 below show that the read
    // neither removed nor took over A's entry.
    TOffen B = Oeffne("app/VarText.kvl");
    EXPECT_EQ(A.Doc->VarListe().Count(), 1);
    EXPECT_EQ(B.Doc->VarListe().Count(), 0);
    // B is saved before its records are added, as in the reference run. A's reference was saved
    // after printing and is compared here before printing, so a print must not change the saved
    // file either.
    EXPECT_EQ(A.Datei->WriteLayoutBytes(), Datei);
    EXPECT_EQ(B.Datei->WriteLayoutBytes(), SerieDatei);
    Datensaetze(*B.Doc);
    // The prints alternate A, B, A, B. Each document is thus printed again after the other has
    // used the shared printer, and must still give its first result.
    EXPECT_EQ(Drucke(*A.Doc, QStringLiteral("a2.pdf")), Allein);
    EXPECT_EQ(Drucke(*B.Doc, QStringLiteral("b2.pdf")), SerieAllein);
    EXPECT_EQ(Drucke(*A.Doc, QStringLiteral("a3.pdf")), Allein);
    EXPECT_EQ(Drucke(*B.Doc, QStringLiteral("b3.pdf")), SerieAllein);
    // Each document keeps its own source and settings.
    EXPECT_EQ(A.Doc->SDInfo().RecordCount(), 0);
    EXPECT_EQ(B.Doc->SDInfo().RecordCount(), 5);
    EXPECT_EQ(A.Doc->DruckEinstellungen().DruckAnzahl, 3);
}

// Two documents with their own data sources, nutrition values and groups, printed, grouped, the
// grouping undone and saved step by step in turn, each step made while the other document is
// current: every file and page is the one the document gives when it is open alone.
TEST_F(QorDocumentFixture, InterleavedDocumentsKeepTheirSourcesNutritionValuesAndGroups)
{
    struct TArt
    {
        const char* Datei;
        const char* Name;
        double Portion, Packung;
    };
    // The names and both nutrition values differ between the two kinds, 25 and 250 against 40 and
    // 400, so a value that strays into the other document changes its results.
    const TArt Arten[] = {{"app/Muster.kvl", "Anna", 25, 250}, {"app/VarText.kvl", "Bernd", 40, 400}};
    // What one document gave, step by step.
    struct TErgebnis
    {
        QByteArray Druck, Gruppiert, Zurueck, Nochmal;
        // The number of undo entries each grouping added.
        std::vector<int32_t> Schritte;
        bool operator==(const TErgebnis&) const = default;
    };
    // Step S of document O (of kind K) while Andere is current, or O itself as in a process of its own.
    const auto Schritt = [this](int32_t S, TOffen& O, const TArt& K, TErgebnis& E, TQorDocument* Andere,
                                const QString& Marke) {
        TQorDocument& Doc = *O.Doc;
        // The scope sits in an optional so that a step can end it early. The print steps do so
        // because Drucke opens a scope of its own.
        std::optional<TDocumentScope> Scope;
        Scope.emplace(Andere ? *Andere : Doc);
        // A failed ASSERT in a step leaves only this lambda. The remaining steps and the
        // comparisons in the test body still run.
        switch (S) {
        case 0: {
            TNWKInfos* NWK = NWKInfosOf(Doc);
            ASSERT_NE(NWK, nullptr);
            NWK->SetPortion(K.Portion);
            NWK->SetPackung(K.Packung);
            TQorSeriendruckInfo& SD = Doc.SDInfo();
            SD.CreateNewFields(QStringList{QStringLiteral("Name")});
            for (int32_t I = 0; I < 4; ++I) {
                SD.Append();
                SD.SetFieldValue(I, 0, QStringLiteral("%1 %2").arg(QLatin1String(K.Name)).arg(I + 1));
            }
            SD.GetFilteredRecords();
            TDruckEinstellungen& D = Doc.DruckEinstellungen();
            D.ErsterSatz = 0;
            D.LetzterSatz = 3;
            D.DruckAnzahl = 4;
            break;
        }
        case 1:
            Scope.reset();
            E.Druck = Drucke(Doc, Marke + QStringLiteral("-1.pdf"));
            break;
        case 2: {
            // The first field and a copy of it beside it grouped: a step of this document's history.
            TFeldBasis* Erstes = Doc.Felder()->GetCount() > 0 ? Doc.Felder()->GetItems(0) : nullptr;
            ASSERT_NE(Erstes, nullptr);
            // The layer is checked before the copy is added to it through the same pointer below.
            ASSERT_TRUE(TLayer::Alive(Erstes->Layer()));
            TFeldBasis* Kopie = Doc.Felder()->CopyFeld(Erstes, 30, 20);
            ASSERT_NE(Kopie, nullptr);
            Erstes->Layer()->AddFeld(Kopie);
            TList<TFeldBasis> Gruppe;
            Gruppe.Add(Erstes);
            Gruppe.Add(Kopie);
            // Counted after the copy is in the layer, so the difference holds just what the
            // grouping itself adds to the history.
            const int32_t Vorher = Doc.UndoRedo()->UndoCount();
            ASSERT_NE(TFeldGruppe::Create(Gruppe), nullptr);
            E.Schritte.push_back(Doc.UndoRedo()->UndoCount() - Vorher);
            E.Gruppiert = O.Datei->WriteLayoutBytes();
            break;
        }
        case 3: {
            // The newest entry must be the grouping before it is undone. This fails if the
            // grouping was recorded in the history of the document that was current at the time.
            ASSERT_EQ(Doc.UndoRedo()->GetUndoAction(), uaFldGroupGrouped);
            TFeldList Auswahl;
            Doc.UndoRedo()->GetUndoFldGroupGrouped(Auswahl);
            E.Zurueck = O.Datei->WriteLayoutBytes();
            break;
        }
        case 4:
            Scope.reset();
            // Printing again after the undo shows whether grouping and undoing left anything
            // behind that the saved bytes do not reveal.
            E.Nochmal = Drucke(Doc, Marke + QStringLiteral("-2.pdf"));
            break;
        }
    };
    constexpr int32_t Schritte = 5;
    TErgebnis Allein[2];
    // First pass: each document goes through all steps alone and is destroyed at the end of the
    // loop body, before the next one is opened.
    for (int32_t D = 0; D < 2; ++D) {
        TOffen O = Oeffne(Arten[D].Datei);
        for (int32_t S = 0; S < Schritte; ++S)
            Schritt(S, O, Arten[D], Allein[D], nullptr, QStringLiteral("allein%1").arg(D));
        // Grouping must be exactly one undo step, and it must change the file. Otherwise the undo
        // step would have nothing to prove.
        ASSERT_EQ(Allein[D].Schritte, std::vector<int32_t>{1});
        ASSERT_GT(Allein[D].Druck.size(), 1000);
        ASSERT_NE(Allein[D].Gruppiert, Allein[D].Zurueck);
    }
    ASSERT_NE(Allein[0].Zurueck, Allein[1].Zurueck);

    TOffen Offen[2] = {Oeffne(Arten[0].Datei), Oeffne(Arten[1].Datei)};
    TErgebnis Beide[2];
    // The step is the outer loop, so the documents take turns: step 0 of the first, step 0 of the
    // second, step 1 of the first, and so on.
    for (int32_t S = 0; S < Schritte; ++S)
        for (int32_t D = 0; D < 2; ++D) {
            SCOPED_TRACE(testing::Message() << "step " << S << " of " << Arten[D].Datei);
            // The index 1 - D picks the other document, which is current while this one takes its
            // step.
            Schritt(S, Offen[D], Arten[D], Beide[D], Offen[1 - D].Doc.get(), QStringLiteral("beide%1").arg(D));
        }
    for (int32_t D = 0; D < 2; ++D) {
        SCOPED_TRACE(Arten[D].Datei);
        EXPECT_EQ(Beide[D].Schritte, Allein[D].Schritte);
        // Comparing inside EXPECT_TRUE keeps the bytes of whole files out of the failure message.
        // The traces name the document concerned.
        EXPECT_TRUE(Beide[D].Druck == Allein[D].Druck);
        EXPECT_TRUE(Beide[D].Gruppiert == Allein[D].Gruppiert);
        EXPECT_TRUE(Beide[D].Zurueck == Allein[D].Zurueck);
        EXPECT_TRUE(Beide[D].Nochmal == Allein[D].Nochmal);
        EXPECT_EQ(NWKInfosOf(*Offen[D].Doc)->Portion(), Arten[D].Portion);
    }
}

// The text field's dialog handed a document other than the current one offers that document's data
// fields and moves its record and edit mode; the current document's data source stays as it was.
TEST(HandedDocument, TheTextDialogReadsAndMovesTheDataSourceOfTheDocumentItIsHanded)
{
    // Gives a document a text data source that stands on its first record with edit mode on. Both
    // documents start alike, so any later difference comes from the dialog.
    const auto Quelle = [](TQorDocument& Doc, const QStringList& Felder, int32_t Saetze) {
        TQorSeriendruckInfo& SD = Doc.SDInfo();
        SD.SetFileType(sdft_Text);
        SD.CreateNewFields(Felder);
        for (int32_t I = 0; I < Saetze; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, QStringLiteral("Wert %1").arg(I));
        }
        SD.GetFilteredRecords();
        SD.SetFilteredNo(0);
        SD.SetEditMode(true);
    };
    TQorDocument Aktuell;
    const TDocumentScope Scope(Aktuell);
    Quelle(Aktuell, {QStringLiteral("Kunde")}, 2);
    TQorDocument Anderer;
    Quelle(Anderer, {QStringLiteral("Name"), QStringLiteral("Ort")}, 3);

    TQorFelder Felder(nullptr);
    TUndoRedo Undo;
    // The field list and history registered here are locals of this test. They have to be
    // unregistered before the function ends.
    SetFelder(&Felder);
    SetUndoRedo(&Undo);
    TLayoutBereich Region(0, nullptr, 0, QString(), QStringLiteral("Etikett"));
    Region.ChangeSize(1000, 600);
    auto* Feld = new TFeldText(&Region, nullptr, 100, 50);
    Felder.Add(Feld);
    Feld->SetWidth(500);
    Feld->SetHeight(100);

    QStringList Angeboten;
    // RunModal is a static hook shared by the field dialogs. The previous one is kept and put back
    // after the call, because the replacement refers to locals of this test.
    const auto OldRun = TFeldDlgBasis::RunModal;
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        // The cast is unchecked and holds only because TDlgFeldText::Execute is the one call made
        // while this hook is in place.
        auto* D = static_cast<TDlgFeldText*>(Form);
        Form->show();
        TFraObjText* Frame = D->FraObjText;
        EXPECT_TRUE(Frame->PCTextQuelle()->SelectTabByUser(1));
        // The frame is brought up to date with the data source before the field menu is read.
        Frame->UpdateSeriendruck();
        for (QAction* A : Frame->PMFields()->actions())
            Angeboten << A->text();
        // Only the handed document has a field named "Ort". With the current document's fields
        // nothing would be triggered and the field text check below would fail.
        for (QAction* A : Frame->PMFields()->actions())
            if (A->text() == QStringLiteral("Ort"))
                A->trigger();
        // Two clicks move from filtered index 0 to 2. The number box counts from one and therefore
        // shows 3.
        Frame->TBSDNext()->click();
        Frame->TBSDNext()->click();
        EXPECT_EQ(Frame->NESDRecNo()->Value(), 3);
        // Edit mode was switched on beforehand, so this click switches it off in the handed
        // document.
        Frame->TBSDEditMode()->click();
        SaveTestPicture(D->grab(), QStringLiteral("text-dialog-handed-document"));
        D->FraDlgButtons->BtnUebernehmen->click();
        return D->ModalResult();
    };
    const bool Bestaetigt = TDlgFeldText::Execute(Anderer, Feld, nullptr, 0);
    TFeldDlgBasis::RunModal = OldRun;
    TDlgFeldText::FreeState();

    EXPECT_TRUE(Bestaetigt);
    EXPECT_EQ(Angeboten, (QStringList{QStringLiteral("Name"), QStringLiteral("Ort")}));
    // The chosen data field is stored in the text as its name between the marks » and «.
    EXPECT_EQ(Feld->SDText(), QStringLiteral("\u00BBOrt\u00AB"));
    EXPECT_EQ(Anderer.SDInfo().GetFilteredNo(), 2);
    EXPECT_FALSE(Anderer.SDInfo().EditMode());
    // The current document must still stand on index 0 with edit mode on, whereas the handed one
    // has moved to 2 and left edit mode.
    EXPECT_EQ(Aktuell.SDInfo().GetFilteredNo(), 0);
    EXPECT_TRUE(Aktuell.SDInfo().EditMode());
    EXPECT_EQ(&TQorDocument::Current(), &Aktuell);

    SetUndoRedo(nullptr);
    // Cleared only after the last check, since Feld was handed to this list and is still read
    // above.
    Felder.ClearList();
    SetFelder(nullptr);
}

// A dialog handed a layout of another document than the current one writes that document's
// settings and marks it changed; the current document keeps its values and stays unchanged.
TEST_F(QorDocumentFixture, DialogsHandedAnotherDocumentChangeThatOneOnly)
{
    // Each case has a name for the trace, an action that works a dialog on the handed document,
    // and a check of the value that must have arrived there.
    const struct
    {
        const char* Name;
        std::function<void(TQorDocument&)> Run;
        std::function<void(const TQorDocument&)> Expect;
    } Cases[] = {
        {"sheet settings: counter",
         [](TQorDocument& Doc) {
             TDlgLayoutBlatt Dlg(Doc.Layout(), false);
             Dlg.IIAktStand[0]->SetValue(42);
             bool AnderesBlatt = false;
             Dlg.Uebernehmen(AnderesBlatt);
         },
         [](const TQorDocument& Doc) { EXPECT_EQ(Doc.DruckEinstellungen().Zaehler[0].AktWert, 42); }},
        {"region layout: margin",
         [](TQorDocument& Doc) {
             const auto OldRun = TDlgBereichLayout::RunModal;
             TDlgBereichLayout::RunModal = [](TDlgBereichLayout* D) {
                 // The entry of 1.5 arrives in FRndLinks as 15, ten times the number typed.
                 D->FILinks->SetValue(1.5);
                 // The hook stands in for a user who confirms, so Execute takes over the margin
                 // and reports success.
                 return int32_t(mrDlgYes);
             };
             EXPECT_TRUE(TDlgBereichLayout::Instance()->Execute(Doc.Layout()->GetLayoutEtikett1(), {}, false, nullptr, Doc.UndoRedo()));
             TDlgBereichLayout::RunModal = OldRun;
         },
         [](const TQorDocument& Doc) { EXPECT_EQ(Doc.Layout()->GetLayoutEtikett1()->FRndLinks, 15); }},
        {"auto text: counter step",
         [](TQorDocument& Doc) {
             TDlgAutoText Dlg(nullptr);
             // The document is set before Prepare, so that the dialog shows that document's
             // counter steps.
             Dlg.SetDocument(&Doc);
             Dlg.Prepare(QString(), false);
             Dlg.Zaehler->RBZaehler[1]->setChecked(true);
             EXPECT_EQ(Dlg.IISchrittweite->Value(), Doc.Layout()->GetSchrittweite(1));
             // The step must not be 7 beforehand, or the later check would pass without the dialog
             // writing anything.
             ASSERT_NE(Doc.Layout()->GetSchrittweite(1), 7);
             Dlg.IISchrittweite->SetValue(7);
             QString Code;
             Dlg.Uebernehmen(Code);
             // The radio button with index 1 stands for the second counter, which the code names
             // B.
             EXPECT_EQ(Code, QStringLiteral("{#B}"));
         },
         [](const TQorDocument& Doc) {
             // The new step has to be visible in the print settings as well as through the layout.
             EXPECT_EQ(Doc.DruckEinstellungen().Zaehler[1].Delta, 7);
             EXPECT_EQ(Doc.Layout()->GetSchrittweite(1), 7);
         }},
        {"data source options: sort",
         [](TQorDocument& Doc) {
             Datensaetze(Doc);
             TDlgDQOptionen Dlg(Doc.SDInfo());
             // The button is clicked without the dialog being run, and the outcome is then read
             // from result().
             Dlg.BtnOK->click();
             EXPECT_EQ(Dlg.result(), int(QDialog::Accepted));
         },
         [](const TQorDocument& Doc) { EXPECT_EQ(Doc.SDInfo().GetFilteredCount(), 5); }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Every case opens a fresh copy, so no setting from the case before can satisfy its check.
        TOffen B = Oeffne("app/Muster.kvl");
        // Opening a document must not make it current. If it did, the case could not tell the
        // handed document from the current one.
        ASSERT_NE(&TQorDocument::Current(), B.Doc.get());
        // A copy by value, so it keeps the numbers from before the dialog even if the document's
        // own settings change.
        const TDruckEinstellungen Vorher = Dokument.DruckEinstellungen();
        // Both flags are cleared after loading, so whatever is marked as changed afterwards comes
        // from the case itself.
        B.Doc->SetGeaendert(false);
        Dokument.SetGeaendert(false);
        C.Run(*B.Doc);
        C.Expect(*B.Doc);
        EXPECT_TRUE(B.Doc->Geaendert());
        EXPECT_FALSE(Dokument.Geaendert());
        EXPECT_EQ(&TQorDocument::Current(), &Dokument);
        for (size_t I = 0; I < 4; ++I) {
            EXPECT_EQ(Dokument.DruckEinstellungen().Zaehler[I].AktWert, Vorher.Zaehler[I].AktWert);
            EXPECT_EQ(Dokument.DruckEinstellungen().Zaehler[I].Delta, Vorher.Zaehler[I].Delta);
        }
    }
}

} // namespace QorDocumentTest
