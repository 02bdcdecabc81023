/*
 * These tests drive the layout loader and saver end to end: they build a document or a hand-made
 * byte sequence, load or save it through Datei, then compare files, document state and the dialogs
 * recorded by Host. Expected bytes mostly come from the program's own writers, so a change in
 * writing shows up as a difference against a reload, a second save or an earlier copy. The
 * fixture's document objects and program-wide state such as CustomColors, FieldProps() and
 * SDInfo() are shared by the steps of a test, so many tests reset or dirty them on purpose before
 * the call they check. File failures are injected by handing Datei another TFileOps, which has to
 * be taken away again before that object ends.
 */
#include "LayoutDateiSupport.h"

#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "document/QorDocument.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "graphics/HatchFill.h"
#include "fills/StrukturMuster.h"
#include "foundation/ProgGlobals.h"
#include "foundation/SafeSave.h"
#include "graphics/CustomColors.h"
#include "pictures/BildSchritte.h"
#include "properties/Qor_Eigenschaften.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <chrono>
#include <functional>

namespace LayoutDateiTest {

namespace {

// The PNG is encoded in memory, and the same arguments are expected to give the same bytes: the
// round-trip test calls this again to check the picture it stored earlier. RGB32 has no alpha, so
// only the colour channels of Farbe count.
QByteArray PngBytes(int W, int H, QRgb Farbe)
{
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Farbe);
    QByteArray Bytes;
    QBuffer Out(&Bytes);
    Out.open(QIODevice::WriteOnly);
    Image.save(&Out, "PNG");
    return Bytes;
}

// A file of the marker sections: the head and the owners' own sections as a file of these versions
// holds them, the layout, field list and layers as markers.
struct TKopf
{
    QString Magic = LayoutMagic;
    int32_t Lv = 25;
    int32_t Fv = 37;
    bool Nwk = true;
    QString LayoutMarke = QStringLiteral("LAYOUT");
};

// The order of the writes is the file format, so a step may not be moved. The sections take their
// content from the live program objects at the moment of the call; a value set in NWKInfos just
// before ends up in the file.
QByteArray ProbeFile(const TKopf& K)
{
    return WrittenBytes([&](TWriter& W) {
        W.WriteString(K.Magic);
        W.WriteInteger(K.Lv);
        if (K.Lv >= 17)
            W.WriteInteger(K.Fv);
        // Files below layout version 17 carry no field version of their own, and the layout
        // version stands in for it. With Lv 16 and the default Fv 37 the sections below are
        // therefore chosen by 16, not by 37.
        const int32_t Fv = K.Lv >= 17 ? K.Fv : K.Lv;
        // Each section has its own threshold on the field version. Fv 37 writes all of them; Fv 16
        // writes just the flag and the textures, since 16 passes none of the inner conditions.
        // With Lv 12 the whole block is left out.
        if (K.Lv > 12) {
            // False says that no preview picture follows. A real save writes true here and then
            // the picture as a binary value.
            W.WriteBoolean(false);
            if (Fv > 28)
                WriteCustomColors(W);
            if (Fv > 27)
                FieldProps().Write(W);
            TextureLibrary->Write(W);
            if (Fv > 24)
                StructureLibrary->Write(W);
            if (Fv > 20)
                ImageCache().Write(W);
        }
        // A marker string takes the place of the real layout record, so these files can only be
        // read with Probe switched on in Layout and Felder. Another text here makes the layout
        // record fail.
        W.WriteString(K.LayoutMarke);
        if (K.Nwk)
            NWKInfos->Write(W);
        W.WriteString(QStringLiteral("FIELDS"));
        if (Fv > 27)
            W.WriteString(QStringLiteral("LAYERS"));
    });
}

// X counts from the left edge of the area's paint rectangle. The field covers 40 to 120 downwards,
// clear of the texts that start at 200. The caller gets a plain pointer for further changes and
// must not delete it, as the field now belongs to the document's structures.
TFeldFlaeche* AddFlaeche(TLayoutBereich* Bereich, TLayer* Layer, float X)
{
    auto* F = new TFeldFlaeche();
    F->SetBereich(Bereich);
    F->SetPosX(Bereich->PaintRect().X + X);
    F->SetPosY(Bereich->PaintRect().Y + 40);
    F->SetWidth(120);
    F->SetHeight(80);
    Layer->AddFeld(F);
    return F;
}

TFeldText* AddText(TLayoutBereich* Bereich, TLayer* Layer, float X, const QString& Text, bool Seriendruck)
{
    auto* F = new TFeldText();
    F->SetBereich(Bereich);
    F->SetPosX(Bereich->PaintRect().X + X);
    F->SetPosY(Bereich->PaintRect().Y + 200);
    F->SetWidth(300);
    F->SetHeight(60);
    // Mail-merge text goes in through its own setter after the switch is on; plain text takes the
    // other one. Both kinds are needed in a full document because they are kept as different
    // content.
    if (Seriendruck) {
        F->SetSeriendruck(true);
        F->SetSDText(Text);
    } else {
        F->SetText(Text);
    }
    Layer->AddFeld(F);
    return F;
}

class LayoutDateiTest : public LayoutDateiFixture
{
protected:
    // TFillImage is given the address of this object, so it is a member that lasts through the
    // whole test body and not a local of BuildDocument.
    TImageInfos Bild;

    ~LayoutDateiTest() override
    {
        // Custom colours and the open state of property groups are program-wide and would leak
        // into the next test. The group is flipped back only if BuildDocument flipped it. This
        // works when the state at the end is the one BuildDocument left, which a load of the saved
        // file restores.
        CustomColors.SetDefault();
        if (Umgeschaltet)
            Umgeschaltet->SetOpen(!Umgeschaltet->Open());
    }

    // Two pages, three layers on the first, every kind of section filled.
    void BuildDocument()
    {
        UseSheet(Katalog.Add(1000, 500, 600, 300));
        TLayoutSeite* Seite1 = Layout->GetEtikett1();
        // Both pages must exist before they are used, since the last field goes onto the second
        // one.
        ASSERT_TRUE(Seite1 && Layout->GetEtikett2());
        TLayers* Layers = Seite1->Layers();
        TLayer* Unten = Layers->GetLayer(0);
        TLayer* Mitte = Layers->AddNewLayer();
        TLayer* Oben = Layers->AddNewLayer();
        ASSERT_EQ(Layers->Count(), 3);

        // The picture has to be in place before it is used as a fill. The same object serves the
        // background and one field, so the file has to cope with a picture used twice.
        Bild.OriginalBild()->SetMemImage(PngBytes(40, 20, qRgb(200, 30, 30)));
        TLayoutBereich* B1 = Layout->GetLayoutEtikett1();
        B1->Fuellung()->ChangeBGTo(TFillImage(&Bild));
        B1->Fuellung()->SetDoFill(true);

        AddFlaeche(B1, Unten, 10)->InnerFill()->Reset(bfVert, 0xFFFF0000, 0xFF0000FF, true);
        AddFlaeche(B1, Mitte, 200)->InnerFill()->Reset(HatchStyleDiagonalCross, 0xFF000000, 0xFFFFFF00, true);
        TFeldFlaeche* MitBild = AddFlaeche(B1, Oben, 400);
        MitBild->InnerFill()->ChangeBGTo(TFillImage(&Bild));
        MitBild->InnerFill()->SetDoFill(true);
        AddText(B1, Oben, 20, QStringLiteral("Hallo Welt"), false);
        // The names between the guillemets are the column names in the first line of the address
        // file written below.
        AddText(B1, Mitte, 400, QStringLiteral("»Name« aus »Ort«"), true);
        AddFlaeche(Layout->GetLayoutEtikett2(), Layout->GetEtikett2()->Layers()->GetLayer(0), 30);

        VarListe().Add(
            std::make_unique<TVarKonstateText>(QStringLiteral("Firma"), QStringLiteral("Muster GmbH")));
        const QString Daten = FilePath(QStringLiteral("adressen.txt"));
        // The first line holds the names and the separator is a tab, which is what SetNamesFirst
        // and QChar(9) tell the reader. Two data lines remain, and these are the two records the
        // round trip expects.
        WriteFile(Daten, QStringLiteral("Name\tOrt\r\nMüller\tBonn\r\nSchmidt\tKöln\r\n").toUtf8());
        TQorSeriendruckInfo& SD = SDInfo();
        SD.SetFileType(sdft_Data);
        SD.SetFileName(Daten);
        SD.SetNamesFirst(true);
        SD.SetSeparator(QChar(9));
        // The data file must be written and the type, name and separator set before the values are
        // loaded. The filter settings follow afterwards.
        ASSERT_TRUE(SD.LoadValues());
        SD.SetCompFldIdx(1, 0);
        SD.SetCompType(1, sdct_EQ);
        SD.SetCompValue(1, QStringLiteral("Müller"));
        SD.SetUseFilter(true);

        NWKInfos->SetPackung(500);
        NWKInfos->SetPortion(30);
        CustomColors.Add(0xFF123456);
        CustomColors.Add(0x80FEDCBA);
        FieldProps().CreateGroups();
        // Flipping one group makes the stored open states differ from the default, so a load that
        // ignored them would be noticed. The pointer is kept for the destructor.
        Umgeschaltet = FieldProps().PropGroupLists().at(1)->Items(0);
        Umgeschaltet->SetOpen(!Umgeschaltet->Open());
    }

    // Points into the lists held by FieldProps(), which must not be rebuilt while a test still
    // uses it. It stays null in tests that do not call BuildDocument.
    TFieldPropGroup* Umgeschaltet = nullptr;
};

} // namespace

// The preview picture at the head of a layout file.
QImage PreviewOf(const QByteArray& File)
{
    // The first PNG signature in the file is taken, which is the preview as long as one is
    // written, because it stands ahead of the other pictures. The hex escape ends before the P,
    // which is no hex digit.
    const qsizetype Png = File.indexOf(QByteArrayLiteral("\x89PNG"));
    // Covers a signature that was not found (-1) as well as one too close to the start to have a
    // length in front of it. The result is then a null image, which the caller must check.
    if (Png < 4)
        return {};
    // The four bytes before the signature hold the picture's length, lowest byte first: 10 01 00
    // 00 in hex gives 16 + 256 = 272. They are read as unsigned so that bytes from 0x80 up do not
    // turn negative.
    const auto* L = reinterpret_cast<const uchar*>(File.constData() + Png - 4);
    const qsizetype Length =
        qsizetype(L[0]) | qsizetype(L[1]) << 8 | qsizetype(L[2]) << 16 | qsizetype(L[3]) << 24;
    // Converted to one fixed format so that two previews compare by their pixels and not by how
    // the decoder stored them.
    return QImage::fromData(File.mid(Png, Length)).convertToFormat(QImage::Format_RGB32);
}

TEST_F(LayoutDateiTest, AFieldThatNoLayerListsJoinsTheFirstLayerOfItsPage)
{
    // The empty picture is the counterpart for the check below that the field is visible at all.
    // Without that check the final comparison would also hold if neither preview showed the field.
    const QImage Leer = PreviewOf(Datei->WriteLayoutBytes());
    TLayers* Layers = Layout->GetEtikett1()->Layers();
    TLayer* Oben = Layers->AddNewLayer();
    TFeldFlaeche* F = AddFlaeche(Layout->GetLayoutEtikett1(), Oben, 50);
    F->InnerFill()->ChangeBGTo(TFillHatch(THatchInfo{}));
    F->InnerFill()->SetDoFill(true);
    const QImage Gemalt = PreviewOf(Datei->WriteLayoutBytes());
    ASSERT_FALSE(Gemalt.isNull());
    // The hatch fill must leave a mark in the preview, or the comparison after the load would
    // prove nothing.
    ASSERT_NE(Gemalt, Leer) << "the field paints";
    // The field stays in the list of fields but leaves its layer: such a file has no layer for it.
    Oben->DelFeld(F);
    // DelFeld takes the field out of the layer without destroying it: F is still usable and Felder
    // still holds it.
    ASSERT_EQ(F->Layer(), nullptr);
    const QString Datei1 = FilePath(QStringLiteral("Ohne.kvl"));
    WriteFile(Datei1, Datei->WriteLayoutBytes());

    ASSERT_TRUE(Datei->LoadLayout(Datei1));
    ASSERT_EQ(Felder->GetCount(), 1);
    TFeldBasis* Gelesen = Felder->GetItems(0);
    TLayers* Neu = Layout->GetEtikett1()->Layers();
    ASSERT_EQ(Neu->Count(), 2);
    // The field was in the second layer when it was painted but comes back in the first one, index
    // 0. The second layer is read too and stays empty.
    EXPECT_EQ(Gelesen->Layer(), Neu->GetLayer(0));
    EXPECT_EQ(Neu->GetLayer(0)->IndexOf(Gelesen), 0);
    EXPECT_EQ(Neu->GetLayer(1)->Count(), 0);
    // Drawn again, and saved with its layer.
    EXPECT_EQ(PreviewOf(Datei->WriteLayoutBytes()), Gemalt);
}

TEST_F(LayoutDateiTest, SaveLoadSaveIsByteIdentical)
{
    BuildDocument();
    const int32_t Anzahl = Felder->GetCount();
    ASSERT_EQ(Anzahl, 6);
    // Set on purpose, so that the check after the save shows that saving clears the changed mark.
    TQorDocument::Current().SetGeaendert(true);
    ASSERT_TRUE(SaveAs(QStringLiteral("Etikett.kvl")));
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    const QString F = FilePath(QStringLiteral("Etikett.kvl"));
    const QByteArray Erst = ReadFile(F);

    // The expected head is spelled out in bytes, independent of the writer. A tag and the length
    // 0x0B precede the 11 characters; 0x19 is version 25 and 0x25 is version 37; then come the
    // preview flag and the tag of the binary value. Together that is 2 + 11 + 6 = 19 bytes.
    const QByteArray Kopf =
        Bytes({0x06, 0x0B}) + QByteArrayLiteral("@@Qop-KVL@@") + Bytes({0x02, 0x19, 0x02, 0x25, 0x09, 0x0A});
    // The 12 extra bytes are the picture's 4 length bytes and the 8 bytes of its signature, so the
    // two cuts below stay inside the file.
    ASSERT_GT(Erst.size(), Kopf.size() + 12);
    EXPECT_EQ(Hex(Erst.left(Kopf.size())), Hex(Kopf));
    const QByteArray Signatur = Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    // Skips the 4 length bytes, whose value depends on the encoded picture. The signature is thus
    // expected at offset 19 + 4 = 23.
    EXPECT_EQ(Hex(Erst.mid(Kopf.size() + 4, 8)), Hex(Signatur));

    // Another document in between, so that the load has to bring everything back.
    Datei->NewLayout();
    CustomColors.SetDefault();
    // The group is now in the state the file does not hold. The load has to flip it back;
    // otherwise the second save would differ and the destructor would leave the wrong state
    // behind.
    Umgeschaltet->SetOpen(!Umgeschaltet->Open());
    ASSERT_TRUE(Datei->LoadLayout(F));
    EXPECT_TRUE(Host.Shown.empty());
    EXPECT_EQ(Felder->GetCount(), Anzahl);
    EXPECT_EQ(Layout->GetEtikett1()->Layers()->Count(), 3);
    EXPECT_EQ(VarListe().Count(), 1);
    EXPECT_TRUE(SDInfo().UseFilter());
    // Both data lines count although the filter is switched on.
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(NWKInfos->Packung(), 500);
    // The colour added last stands first: 0xFF123456 was added before it.
    EXPECT_EQ(CustomColors[0], 0x80FEDCBAu);
    EXPECT_EQ(Datei->DisplayName(), QStringLiteral("Etikett"));
    EXPECT_EQ(ProgOptionen().HistoryLastFile(), F);
    // The picture comes back through the program's own picture record.
    const auto* Hinten = dynamic_cast<const TFillImage*>(Layout->GetLayoutEtikett1()->Fuellung()->FillBG());
    ASSERT_TRUE(Hinten && Hinten->Bild());
    ASSERT_FALSE(Hinten->Bild()->GetEmpty());
    EXPECT_EQ(Hinten->Bild()->OriginalBild()->MemImage()->Bytes(), PngBytes(40, 20, qRgb(200, 30, 30)));

    ASSERT_TRUE(Datei->SaveLayout(false));
    EXPECT_TRUE(Host.Shown.empty());
    // Covers what has no check of its own above: any value lost or changed by the load shows up as
    // a different byte in the second save.
    EXPECT_TRUE(ReadFile(F) == Erst);
}

// A record of another stream read while an old layout is being read keeps its own version, and
// the layout's reader keeps the old one.
TEST_F(LayoutDateiTest, AReadInsideAnotherReadKeepsItsVersion)
{
    Layout->Probe = true;
    Felder->Probe = true;
    TFeldFlaeche Quelle;
    Quelle.SetPosX(123);
    Quelle.SetWidth(456);
    // Quelle is written in the current version, and these bytes are both the input of the inner
    // read and the expected result at the end.
    const QByteArray Neu = WrittenBytes([&](TWriter& W) { Quelle._Write(&W); });
    QByteArray Innen;
    // Runs while the field list of the outer, version 16 file is being read. Were the version
    // shared between readers, the inner record would be read by the rules of version 16 and its
    // rewritten bytes would differ from Neu.
    Felder->Inside = [&] {
        TFeldFlaeche Gelesen;
        // The field list reads the flag and the kind tag in front of the record.
        EXPECT_TRUE(ReadBytesAt(Neu, CurrentFileVersion, [&](TReader& R) {
            R.ReadBoolean();
            R.ReadInteger();
            Gelesen._Read(&R);
        }));
        Innen = WrittenBytes([&](TWriter& W) { Gelesen._Write(&W); });
    };
    TKopf V16;
    V16.Lv = 16;
    V16.Nwk = false;
    const QString F = FilePath(QStringLiteral("alt.kvl"));
    WriteFile(F, ProbeFile(V16));
    EXPECT_TRUE(Datei->LoadLayout(F));
    // The callback refers to locals of this test by reference, so it must not stay behind in
    // Felder.
    Felder->Inside = nullptr;
    // The log shows that the outer read was still at version 16 in the parts that report it, and
    // that nothing was read as layers, which begin above field version 27.
    EXPECT_EQ(Log, (std::vector<QString>{"layout 16/16", "fields 16", "raw 0"}));
    EXPECT_EQ(Hex(Innen), Hex(Neu));
}

TEST_F(LayoutDateiTest, VersionsDecideWhichSectionsAreRead)
{
    Layout->Probe = true;
    Felder->Probe = true;
    struct Case
    {
        const char* Name;
        TKopf Kopf;
        std::vector<QString> Gelesen;
    };
    TKopf Alt;
    // The old magic goes with a file that has no nutrition section, although both version numbers
    // are current.
    Alt.Magic = LayoutMagicOld;
    Alt.Nwk = false;
    TKopf V16;
    V16.Lv = 16;
    V16.Nwk = false;
    TKopf V12;
    V12.Lv = 12;
    V12.Nwk = false;
    const Case Cases[] = {
        {"current", TKopf{}, {"layout 25/37", "fields 37", "layers", "raw 0"}},
        {"old magic, no nutrition", Alt, {"layout 25/37", "fields 37", "layers", "raw 0"}},
        {"lv 16 is fv 16", V16, {"layout 16/16", "fields 16", "raw 0"}},
        {"lv 12 has no head sections", V12, {"layout 12/12", "fields 12", "raw 0"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Log.clear();
        Host.Shown.clear();
        // A value that differs from the default, so that a load without a nutrition section has to
        // reset it to 100 and cannot just leave it alone.
        NWKInfos->SetPackung(123);
        const QString F = FilePath(QStringLiteral("probe.kvl"));
        WriteFile(F, ProbeFile(C.Kopf));
        EXPECT_TRUE(Datei->LoadLayout(F));
        EXPECT_EQ(Log, C.Gelesen);
        EXPECT_TRUE(Host.Shown.empty()) << (Host.Shown.empty() ? 0 : int(Host.Shown[0].Dialog));
        EXPECT_EQ(Datei->LoadedVersion(), C.Kopf.Lv);
        if (!C.Kopf.Nwk) {
            EXPECT_EQ(NWKInfos->Packung(), 100) << "master data of a new layout";
        }
    }
}

TEST_F(LayoutDateiTest, RejectedAndDamagedFilesLeaveTheEmptyDefaultLayout)
{
    const TDateTime FestDatum = 46000;
    Datei->NewLayout();
    // The print date is part of the written bytes. Fixing it here and again before each comparison
    // keeps the result independent of the time the test runs.
    Layout->FDruDatFest = FestDatum;
    const QByteArray Leer = Datei->WriteLayoutBytes();
    // What the document held before must not survive a failed load.
    SDInfo().SetFileType(sdft_Data);
    SDInfo().SetFileName(FilePath(QStringLiteral("daten.txt")));
    VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("Alt"), QStringLiteral("alt")));
    // Switched on only after the reference bytes are written. The later writes run with it on and
    // must still match, so Probe may affect reading but not writing.
    Layout->Probe = true;
    Felder->Probe = true;
    TKopf Lv26;
    // One above the current version in each case: 26 against 25 for the layout here, and 38
    // against 37 for the fields below.
    Lv26.Lv = 26;
    TKopf Fv38;
    Fv38.Fv = 38;
    TKopf Magie;
    Magie.Magic = QStringLiteral("@@Qox-KVL@@");
    TKopf Record;
    Record.LayoutMarke = QStringLiteral("LAYOUX");
    TKopf OhneNwk;
    OhneNwk.Nwk = false;
    struct Case
    {
        const char* Name;
        // Holds the bytes of the case's file. Inside the loop C.Datei is this member, while plain
        // Datei is the fixture's loader.
        QByteArray Datei;
        TLayoutDialog Dialog;
        QString Text;
        QString Titel;
    };
    const QByteArray Ganz = ProbeFile(TKopf{});
    const QString Version = QStringLiteral("Falsche Layout-Version");
    const QString Fehler = QStringLiteral("Fehler in Layout-Datei!");
    const Case Cases[] = {
        {"lv 26", ProbeFile(Lv26), MsgLayoutError, LayoutFehlerText(lfNeuereVersion), Version},
        {"fv 38", ProbeFile(Fv38), MsgLayoutError, LayoutFehlerText(lfNeuereVersion), Version},
        {"wrong magic", ProbeFile(Magie), MsgLayoutError, LayoutFehlerText(lfKeineLayoutDatei), Version},
        {"failing layout record", ProbeFile(Record), MsgLayoutDamaged, LayoutFehlerText(lfLayoutRecord),
         Fehler},
        {"cut file", Ganz.left(Ganz.size() - 3), MsgReadError, QString(), Fehler},
        {"new magic without nutrition", ProbeFile(OhneNwk), MsgReadError, QString(), Fehler},
        {"empty file", QByteArray(), MsgReadError, QString(), Fehler},
    };
    const QString F = FilePath(QStringLiteral("kaputt.kvl"));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Host.Shown.clear();
        WriteFile(F, C.Datei);
        // The name is put into the recent files first, so that the failed load has an entry to
        // take out.
        ProgOptionen().HistoryAdd(F);
        EXPECT_FALSE(Datei->LoadLayout(F));
        ASSERT_EQ(Host.Shown.size(), 1u);
        EXPECT_EQ(Host.Shown[0].Dialog, C.Dialog);
        EXPECT_EQ(Host.Shown[0].Args.value(0), C.Text);
        EXPECT_EQ(LayoutMessage(Host.Shown[0].Dialog).Title, C.Titel);
        EXPECT_EQ(Felder->GetCount(), 0);
        // The document must not keep the name of the damaged file, or the next save would go
        // straight over it.
        EXPECT_TRUE(Datei->Path().isEmpty());
        EXPECT_NE(ProgOptionen().HistoryLastFile(), F) << "the file left the recent files";
        EXPECT_FALSE(Host.Loading);
        // The fixed print date of a new layout comes from the wall clock.
        Layout->FDruDatFest = FestDatum;
        EXPECT_TRUE(Datei->WriteLayoutBytes() == Leer);
    }
    EXPECT_EQ(LayoutMessageText(MsgLayoutError, {LayoutFehlerText(lfNeuereVersion)}),
              QStringLiteral("Die angegebene Datei kann nicht verarbeitet werden!\n\n"
                             "Die Datei wurde von einer höheren Programmversion erzeugt!"));
    EXPECT_EQ(LayoutMessage(MsgReadError).Title, QStringLiteral("Fehler in Layout-Datei!"));
    EXPECT_EQ(LayoutMessageText(MsgLayoutDamaged, {LayoutFehlerText(lfLayoutRecord)}),
              QStringLiteral("Die angegebene Datei kann nicht verarbeitet werden!\n\n"
                             "Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"));
    EXPECT_EQ(LayoutMessageText(MsgReadError, {}),
              QStringLiteral(
                  "Beim Lesen der Layoutdatei trat ein Fehler auf.\n\nVermutlich ist die Datei beschädigt."));
}

TEST_F(LayoutDateiTest, AFileThatCannotBeOpenedKeepsTheDocument)
{
    BuildDocument();
    ASSERT_TRUE(SaveAs(QStringLiteral("Bleibt.kvl")));
    const QByteArray Vorher = Datei->WriteLayoutBytes();
    Host.Shown.clear();
    const QString Fehlt = FilePath(QStringLiteral("fehlt.kvl"));
    const QString Gesperrt = FilePath(QStringLiteral("gesperrt.kvl"));
    WriteFile(Gesperrt, Vorher);
    // Without any permission the file exists but cannot be opened. The content is a valid layout,
    // so only the rights can make the load fail.
    QFile::setPermissions(Gesperrt, QFileDevice::Permissions());
    QDir().mkpath(FilePath(QStringLiteral("ordner.kvl")));
    // The third name has no extension and is resolved to the folder ordner.kvl made above, which
    // gives the case of a path that exists but is no file.
    for (const QString& F : {Fehlt, Gesperrt, FilePath(QStringLiteral("ordner"))}) {
        SCOPED_TRACE(F.toStdString());
        if (QFileInfo(F).isReadable() && QFileInfo(F).isFile())
            continue; // running with rights that read anything
        Host.Shown.clear();
        EXPECT_FALSE(Datei->LoadLayout(F));
        ASSERT_EQ(Host.Dialogs(), std::vector<TLayoutDialog>{MsgOpenError});
        // The message names the resolved path: for the folder case the extension was added by the
        // loader.
        EXPECT_TRUE(Host.Shown[0].Args.value(0).endsWith(QStringLiteral(".kvl")));
        EXPECT_FALSE(Host.Shown[0].Args.value(1).isEmpty()) << "the reason";
        EXPECT_EQ(Datei->DisplayName(), QStringLiteral("Bleibt"));
        EXPECT_EQ(Felder->GetCount(), 6);
        // A load that fails before anything is read leaves the document as it was, unlike a
        // damaged file, which ends in an empty layout.
        EXPECT_TRUE(Datei->WriteLayoutBytes() == Vorher);
    }
}

TEST_F(LayoutDateiTest, NamesAreResolvedAgainstTheLayoutFolder)
{
    const QString Ordner = ProgOptionen().OldLayoutPath;
    EXPECT_EQ(Datei->ResolveFileName(QStringLiteral("Preise")), Ordner + QStringLiteral("Preise.kvl"));
    // For a bare name the part after the dot belongs to the name and the extension is appended.
    // With a folder in front, as in the next check, the extension is replaced and the folder is
    // kept.
    EXPECT_EQ(Datei->ResolveFileName(QStringLiteral("Preise.alt")),
              Ordner + QStringLiteral("Preise.alt.kvl"));
    EXPECT_EQ(Datei->ResolveFileName(QStringLiteral("/x/y/Preise.txt")), QStringLiteral("/x/y/Preise.kvl"));

    // An empty name asks the open-file dialog; only its open result loads.
    Host.OpenChoice = QStringLiteral("nichtda");
    // Any result other than OpenDialogOpen counts as no choice, even though a name was set: the
    // load returns false without a message.
    Host.OpenResult = 2;
    EXPECT_FALSE(Datei->LoadLayout(QString()));
    EXPECT_TRUE(Host.Shown.empty());
    ASSERT_TRUE(SaveAs(QStringLiteral("Offen.kvl")));
    Host.OpenChoice = FilePath(QStringLiteral("Offen.kvl"));
    Host.OpenResult = OpenDialogOpen;
    EXPECT_TRUE(Datei->LoadLayout(QString()));
    // Two loads were asked for, but only the second one began reading and marked the host as
    // loading.
    EXPECT_EQ(Host.LoadingMarks, 1);
    EXPECT_FALSE(Host.Loading);
}

// The running system's operations, except that the folder cannot be synced once the new file took
// the old one's place and the old file cannot be put back then.
class TKeinWegZurueck : public TFileOps
{
public:
    int Stat(const QString& P, TFileState& S) override { return In.Stat(P, S); }
    int ReadLink(const QString& P, QString& T) override { return In.ReadLink(P, T); }
    int OpenExclusive(const QString& P, int& Fd) override { return In.OpenExclusive(P, Fd); }
    int SetMode(int Fd, uint32_t M) override { return In.SetMode(Fd, M); }
    int Write(int Fd, const char* D, size_t N) override { return In.Write(Fd, D, N); }
    int SyncFile(int Fd) override { return In.SyncFile(Fd); }
    int Close(int Fd) override { return In.Close(Fd); }
    int Link(const QString& A, const QString& B) override { return In.Link(A, B); }
    int Copy(const QString& A, const QString& B) override { return In.Copy(A, B); }
    // Renames work until the first SyncFolder call and fail from then on. The new file can thus be
    // moved into place, while the attempt to undo that cannot succeed. This rests on the save
    // syncing the folder only after the exchange.
    int Rename(const QString& A, const QString& B) override { return Gesperrt ? 5 : In.Rename(A, B); }
    int SyncFolder(const QString&) override
    {
        Gesperrt = true;
        return 5;
    }
    int Remove(const QString& P) override { return In.Remove(P); }

    // The real operations that the other calls are passed on to. It is a reference, so nothing is
    // copied or owned here.
    TFileOps& In = PosixFileOps();
    bool Gesperrt = false;
};

TEST_F(LayoutDateiTest, TheSaveMessageTellsWhatBecameOfTheFile)
{
    BuildDocument();
    const QString F = FilePath(QStringLiteral("Neu.kvl"));
    ASSERT_TRUE(SaveAs(QStringLiteral("Neu.kvl")));
    const QByteArray Alt = ReadFile(F);
    // Makes the new content differ from Alt, so that the file shows which version it holds.
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 300);
    TKeinWegZurueck Ops;
    Datei->SetFileOps(&Ops);
    Host.Shown.clear();
    EXPECT_FALSE(Datei->SaveLayout(false));
    // Ops is a local object; the pointer is taken back right after the one save it is meant for.
    Datei->SetFileOps(nullptr);
    ASSERT_EQ(Host.Dialogs(), std::vector<TLayoutDialog>{MsgSaveError});
    // The new content is in place: the message does not claim the old file is unchanged.
    EXPECT_NE(ReadFile(F), Alt);
    EXPECT_EQ(ReadFile(F), Datei->WriteLayoutBytes());
    // The old content stays under the second name the message gives.
    const QString Seite = FilePath(QStringLiteral("Neu.~kvl~"));
    // The side name puts a tilde on both ends of the extension. It may stay here because it holds
    // the only copy of the old content, whereas the next test demands that no name with a tilde is
    // left.
    EXPECT_EQ(ReadFile(Seite), Alt);
    EXPECT_EQ(Host.Shown[0].Args.value(2),
              QStringLiteral("Die Datei enthält das neue Layout, die bisherige Fassung liegt bis zum nächsten "
                             "Speichern unter \"%1\".")
                  .arg(Seite));
    EXPECT_FALSE(LayoutMessageText(MsgSaveError, Host.Shown[0].Args).contains(QStringLiteral("unverändert")));
}

TEST_F(LayoutDateiTest, EveryFailedFileOperationLeavesTheFileAndTheBackup)
{
    BuildDocument();
    const QString F = FilePath(QStringLiteral("Sicher.kvl"));
    const QString Bak = FilePath(QStringLiteral("Sicher.kvbak"));
    ASSERT_TRUE(SaveAs(QStringLiteral("Sicher.kvl")));
    const QByteArray Alt = ReadFile(F);
    WriteFile(Bak, QByteArrayLiteral("die alte Sicherung"));
    ProgOptionen().FBackupFile = true;
    // The document must differ from the file, or the check that the old content is still there
    // would hold even after an overwrite.
    Felder->GetItems(0)->SetPosX(Felder->GetItems(0)->PosX() + 10);

    // Without a number this object only counts the calls. The count gives the loop below its upper
    // end, so a step added to the save is covered without changing the test.
    TFailingFileOps Zaehler(PosixFileOps());
    Datei->SetFileOps(&Zaehler);
    // Count the calls of one whole save, then put the file back.
    ASSERT_TRUE(Datei->SaveLayout(false));
    const int32_t Aufrufe = Zaehler.Calls();
    // Guards against a count near zero, with which the loop would pass while checking next to
    // nothing.
    ASSERT_GT(Aufrufe, 5);
    // The counted save replaced both the file and the backup. Both go back to the start, so that
    // the Nth call of each following save is the same step as in the counted one.
    WriteFile(F, Alt);
    WriteFile(Bak, QByteArrayLiteral("die alte Sicherung"));

    for (int32_t N = 1; N <= Aufrufe; ++N) {
        SCOPED_TRACE(N);
        // Fails call N of this save. A pass needs no clean-up of its own: the checks demand that
        // file and backup are as before, which is also the starting point for N + 1. The object
        // ends with the pass, and the next one installs its own before saving.
        TFailingFileOps Ops(PosixFileOps(), N);
        Datei->SetFileOps(&Ops);
        Host.Shown.clear();
        TQorDocument::Current().SetGeaendert(true);
        EXPECT_FALSE(Datei->SaveLayout(false));
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        EXPECT_EQ(ReadFile(F), Alt);
        EXPECT_EQ(ReadFile(Bak), QByteArrayLiteral("die alte Sicherung"));
        // Temporary and side files carry a tilde in their names. Hidden and system entries are
        // listed too, so a leftover cannot escape by its kind.
        EXPECT_EQ(
            QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("~")),
            QStringList());
        ASSERT_EQ(Host.Dialogs(), std::vector<TLayoutDialog>{MsgSaveError});
        EXPECT_EQ(Host.Shown[0].Args.value(0), F);
        EXPECT_FALSE(Host.Shown[0].Args.value(1).isEmpty());
        EXPECT_EQ(Host.Shown[0].Args.value(2), QStringLiteral("Die bisherige Datei ist unverändert."));
    }
    Datei->SetFileOps(nullptr);
    EXPECT_EQ(LayoutMessageText(MsgSaveError, {F, QStringLiteral("Grund"),
                                               QStringLiteral("Die bisherige Datei ist unverändert.")}),
              QStringLiteral("\"%1\"\nGrund\n\nDie bisherige Datei ist unverändert.").arg(F));
}

TEST_F(LayoutDateiTest, BackupsHoldThePreviousContentOnlyWhenSwitchedOn)
{
    const QString F = FilePath(QStringLiteral("Zwei.kvl"));
    const QString Bak = FilePath(QStringLiteral("Zwei.kvbak"));
    ASSERT_TRUE(SaveAs(QStringLiteral("Zwei.kvl")));
    const QByteArray Erste = ReadFile(F);
    QFile::setPermissions(F, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Read back from the file and not taken from the flags above, because Qt also reports the
    // rights of the current user. The save puts a new file in the old one's place and has to carry
    // these rights over.
    const QFileDevice::Permissions Rechte = QFileInfo(F).permissions();

    ProgOptionen().FBackupFile = true;
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 50);
    ASSERT_TRUE(Datei->SaveLayout(false));
    const QByteArray Zweite = ReadFile(F);
    EXPECT_NE(Zweite, Erste);
    // The backup holds the content from before this save, not the content just written.
    EXPECT_EQ(ReadFile(Bak), Erste);
    EXPECT_EQ(QFileInfo(F).permissions(), Rechte);

    ProgOptionen().FBackupFile = false;
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 90);
    ASSERT_TRUE(Datei->SaveLayout(false));
    EXPECT_NE(ReadFile(F), Zweite);
    EXPECT_EQ(ReadFile(Bak), Erste) << "without backups the backup is not touched";
}

TEST_F(LayoutDateiTest, OldLayoutsAskBeforeTheyAreOverwritten)
{
    const QString F = FilePath(QStringLiteral("Alt.kvl"));
    ASSERT_TRUE(SaveAs(QStringLiteral("Alt.kvl")));
    const QByteArray Vorher = ReadFile(F);
    // With this field any save yields bytes other than Vorher, so the comparison in the loop tells
    // whether the file was written.
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 50);
    struct Case
    {
        int32_t Lv;
        std::vector<int32_t> Antworten;
        std::vector<QString> SaveChoices;
        bool Ergebnis;
        std::vector<TLayoutDialog> Gefragt;
        int32_t SaveDialogs;
        const char* Ziel; // the file written, none when nothing is written
    };
    const Case Cases[] = {
        {22, {}, {}, true, {}, 0, "Alt.kvl"},
        {21, {ldaAbbrechen}, {}, false, {DlgLayoutDatei}, 0, nullptr},
        {21, {ldaSpeichern}, {}, true, {DlgLayoutDatei}, 0, "Alt.kvl"},
        // Another name: the same file asks again, its second button offers the dialog once more.
        {21,
         {ldaAndererName, ldaAndererName},
         {"Alt.kvl", "Neu.kvl"},
         true,
         {DlgLayoutDatei, DlgLayoutDatei},
         2,
         "Neu.kvl"},
        {21, {ldaAndererName}, {}, false, {DlgLayoutDatei}, 1, nullptr},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Lv);
        Datei->SetFileName(F);
        // Set anew for each case, because a successful save raises the loaded version to 25 and
        // the next case would then not ask.
        Datei->SetLoadedVersion(C.Lv);
        WriteFile(F, Vorher);
        QFile::remove(FilePath(QStringLiteral("Neu.kvl")));
        Host.Shown.clear();
        Host.SaveDialogs = 0;
        Host.Antworten.assign(C.Antworten.begin(), C.Antworten.end());
        Host.SaveChoices.clear();
        for (const QString& S : C.SaveChoices)
            Host.SaveChoices.push_back(FilePath(S));
        EXPECT_EQ(Datei->SaveLayout(false), C.Ergebnis);
        EXPECT_EQ(Host.Dialogs(), C.Gefragt);
        EXPECT_EQ(Host.SaveDialogs, C.SaveDialogs);
        if (!C.Gefragt.empty()) {
            EXPECT_EQ(Host.Shown[0].Args, QStringList{F});
        }
        // Ziel is null when nothing may be written; the first operand then makes the expectation
        // false before the pointer is used.
        EXPECT_EQ(ReadFile(F) != Vorher, C.Ziel && QString::fromLatin1(C.Ziel) == QLatin1String("Alt.kvl"));
        EXPECT_EQ(QFile::exists(FilePath(QStringLiteral("Neu.kvl"))),
                  C.Ziel && QString::fromLatin1(C.Ziel) == QLatin1String("Neu.kvl"));
        // Only a completed save makes the document a current one. After a cancel the old version
        // stays, so the next save asks again.
        EXPECT_EQ(Datei->LoadedVersion(), C.Ergebnis ? 25 : C.Lv);
    }
    EXPECT_EQ(LayoutMessage(DlgLayoutDatei).Buttons,
              (QStringList{QStringLiteral("Ja, speichern"), QStringLiteral("Mit anderem Namen ..."),
                           QStringLiteral("Abbrechen")}));
    EXPECT_EQ(LayoutMessage(DlgLayoutDatei).DefaultButton, 1);
}

TEST_F(LayoutDateiTest, DataSourceStepAsksAndReports)
{
    // Ends in a slash because the file name is simply appended to it, here and in the expected
    // names.
    const QString Standard = FilePath(QStringLiteral("daten/"));
    QDir().mkpath(Standard);
    ProgOptionen().OldDataPath = Standard;
    WriteFile(Standard + QStringLiteral("kunden.txt"), QByteArrayLiteral("Name\r\nMeier\r\n"));
    struct Case
    {
        const char* Name;
        SD_FileType Typ;
        QString Pfad;
        std::vector<int32_t> Antworten;
        std::vector<TLayoutDialog> Gefragt;
        QString Danach; // the source's file name after the load
        bool Geaendert;
    };
    // The folder weg is never created, so both stored paths point nowhere. Only kunden.txt has a
    // namesake in the standard folder; lieferanten.txt has none.
    const QString Weg = FilePath(QStringLiteral("weg/kunden.txt"));
    const QString Fehlt = FilePath(QStringLiteral("weg/lieferanten.txt"));
    const Case Cases[] = {
        {"same name in the standard folder, yes",
         sdft_Data,
         Weg,
         {0},
         {DlgSameSDFile},
         Standard + QStringLiteral("kunden.txt"),
         true},
        {"same name, no", sdft_Data, Weg, {1}, {DlgSameSDFile, DlgDQNotFound}, QString(), false},
        {"a stored Windows path finds the bare name",
         sdft_Data,
         QStringLiteral("C:\\Daten\\kunden.txt"),
         {0},
         {DlgSameSDFile},
         Standard + QStringLiteral("kunden.txt"),
         true},
        {"missing", sdft_Data, Fehlt, {}, {DlgDQNotFound}, QString(), false},
        {"word",
         sdft_Word,
         Standard + QStringLiteral("kunden.txt"),
         {},
         {MsgNoWordDataSource},
         QString(),
         false},
    };
    const QString F = FilePath(QStringLiteral("SD.kvl"));
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Datei->NewLayout();
        UseSheet(Katalog.Default);
        SDInfo().SetFileType(C.Typ);
        SDInfo().SetFileName(C.Pfad);
        ASSERT_TRUE(SaveAs(QStringLiteral("SD.kvl")));
        Host.Shown.clear();
        Host.Antworten.assign(C.Antworten.begin(), C.Antworten.end());
        // A data source that is not found does not make the load fail: it returns true in every
        // case.
        EXPECT_TRUE(Datei->LoadLayout(F));
        EXPECT_EQ(Host.Dialogs(), C.Gefragt);
        EXPECT_EQ(SDInfo().FileName(), C.Danach);
        // The document counts as changed only when the source was replaced by the file found, not
        // when the name was cleared.
        EXPECT_EQ(TQorDocument::Current().Geaendert(), C.Geaendert);
        if (!Host.Shown.empty() && Host.Shown[0].Dialog == DlgSameSDFile) {
            EXPECT_EQ(Host.Shown[0].Args, (QStringList{C.Pfad, QStringLiteral("kunden.txt")}));
        }
    }
}

// A layout's CSV source whose qualifier never closes loads, and the status line says where it opened.
TEST_F(LayoutDateiTest, ADataSourceWithAnOpenQualifierSaysSoInTheStatusLine)
{
    const QString Csv = FilePath(QStringLiteral("offen.csv"));
    WriteFile(Csv, QByteArrayLiteral("Name;Ort\r\nMeier;Bonn\r\n\"Schulz;Ulm\r\n"));
    Datei->NewLayout();
    UseSheet(Katalog.Default);
    TQorSeriendruckInfo& SD = SDInfo();
    SD.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    SD.SetFileType(sdft_Text);
    SD.SetFileKind(sdfk_Var);
    SD.SetNamesFirst(true);
    SD.SetSeparator(u';');
    SD.SetDelimiter(u'"');
    SD.SetFileName(Csv);
    ASSERT_TRUE(SaveAs(QStringLiteral("offen.kvl")));
    // Cleared first, so that the text checked below can only come from this load.
    SetHintLineText(QString());
    EXPECT_TRUE(Datei->LoadLayout(FilePath(QStringLiteral("offen.kvl"))));
    // The broken line still counts as a record of its own, next to the one for Meier.
    EXPECT_EQ(SDInfo().RecordCount(), 2);
    EXPECT_EQ(HintLineText, QStringLiteral("Der mit \" begonnene Text in Zeile 3 wird nicht geschlossen; "
                                           "die Zeilen ab dort wurden jede für sich gelesen."));
}

// Each value of the file, by position and type: the hostile variants change one of them.
struct TToken
{
    qint64 Pos;
    TValueType Typ;
};

// Walks the file value by value without knowing what the values mean. NextValue only tells the
// type and SkipValue moves on, so Pos is the offset of the type tag. If a value cannot be read,
// the list ends there and holds what was found so far.
std::vector<TToken> Tokens(const QByteArray& File)
{
    std::vector<TToken> Result;
    // QBuffer wants a byte array it may change, so it works on a copy.
    QByteArray Data = File;
    QBuffer In(&Data);
    In.open(QIODevice::ReadOnly);
    TReader R(&In);
    try {
        while (!R.EndOfStream()) {
            const qint64 Pos = R.Position();
            Result.push_back({Pos, R.NextValue()});
            R.SkipValue();
        }
    } catch (const std::exception&) {
    }
    return Result;
}

TEST_F(LayoutDateiTest, HostileFilesEndInBoundedTime)
{
    // A small layout: one field of each kind on one page.
    TLayoutBereich* B1 = Layout->GetLayoutEtikett1();
    TLayer* Ebene = Layout->GetEtikett1()->Layers()->GetLayer(0);
    AddFlaeche(B1, Ebene, 10)->InnerFill()->Reset(bfVert, 0xFFFF0000, 0xFF0000FF, true);
    AddText(B1, Ebene, 20, QStringLiteral("Text"), false);
    VarListe().Add(std::make_unique<TVarKonstateText>(QStringLiteral("V"), QStringLiteral("W")));
    Bild.OriginalBild()->SetMemImage(PngBytes(4, 4, qRgb(1, 2, 3)));
    B1->Fuellung()->ChangeBGTo(TFillImage(&Bild));
    ASSERT_TRUE(SaveAs(QStringLiteral("Klein.kvl")));
    const QByteArray Ganz = ReadFile(FilePath(QStringLiteral("Klein.kvl")));

    const std::vector<TToken> Werte = Tokens(Ganz);
    ASSERT_GT(Werte.size(), 50u);
    // Every prefix; inside the preview picture's bytes a few stand for all.
    ASSERT_EQ(Werte[4].Typ, vaBinary);
    // Past the tag and the 4 length bytes, plus the first 16 bytes of the picture. Cuts in those
    // 16 and in the last 16 bytes are all tried; in between only every 97th length is used.
    const qint64 BildAnfang = Werte[4].Pos + 5 + 16;
    const qint64 BildEnde = Werte[5].Pos - 16;
    std::vector<QByteArray> Varianten;
    // N stays below the size, so the complete file is not among the variants.
    for (qsizetype N = 0; N < Ganz.size(); ++N)
        if (N < BildAnfang || N > BildEnde || N % 97 == 0)
            Varianten.push_back(Ganz.left(N));
    // Each of the first 40 bytes is changed in three ways: all bits, the lowest bit, the highest
    // bit. This covers the 19 bytes of the head, the picture's length and the start of its data.
    for (qsizetype I = 0; I < std::min<qsizetype>(Ganz.size(), 40); ++I)
        for (char X : {char(0xFF), char(0x01), char(0x80)}) {
            QByteArray V = Ganz;
            V[I] = char(V[I] ^ X);
            Varianten.push_back(V);
        }
    // An integer value with its tag, lowest byte first: 2147483647 here, then -1 and -2147483648.
    // These are the limits at which counts and sizes taken from a file overflow or turn negative.
    const QByteArray Riesig = Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F});
    const QByteArray Negativ = Bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF});
    const QByteArray MinInt = Bytes({0x04, 0x00, 0x00, 0x00, 0x80});
    for (size_t K = 0; K < Werte.size(); ++K) {
        const TToken& T = Werte[K];
        // A value ends where the next one begins; the last one runs to the end of the file.
        const qint64 Ende = K + 1 < Werte.size() ? Werte[K + 1].Pos : Ganz.size();
        if (T.Typ == vaInt8 || T.Typ == vaInt16 || T.Typ == vaInt32 || T.Typ == vaInt64) {
            for (const QByteArray& Zahl : {Riesig, Negativ, MinInt})
                Varianten.push_back(Ganz.left(T.Pos) + Zahl + Ganz.mid(Ende));
        } else if (T.Typ == vaBinary || T.Typ == vaLString || T.Typ == vaWString || T.Typ == vaUTF8String) {
            // These types have a 4-byte length right after the tag. Only this length is
            // overwritten, so the file claims far more data, or a negative amount, than really
            // follows.
            for (const QByteArray& Laenge : {Riesig.mid(1), Negativ.mid(1)}) {
                QByteArray V = Ganz;
                V.replace(T.Pos + 1, 4, Laenge);
                Varianten.push_back(V);
            }
        }
    }

    const QString F = FilePath(QStringLiteral("feind.kvl"));
    const auto Start = std::chrono::steady_clock::now();
    int32_t Gelesen = 0;
    for (const QByteArray& V : Varianten) {
        WriteFile(F, V);
        const auto Einzeln = std::chrono::steady_clock::now();
        // Either result is accepted, since some variants are still valid layouts. What counts is
        // that the load comes back in time and no longer marks the host as loading.
        Gelesen += Datei->LoadLayout(F) ? 1 : 0;
        const auto Dauer = std::chrono::steady_clock::now() - Einzeln;
        ASSERT_LT(Dauer, std::chrono::seconds(2)) << Hex(V.left(64)).toStdString();
        EXPECT_FALSE(Host.Loading);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(120));
    // At least one variant must have been refused; otherwise the changes would not have reached
    // the reader.
    EXPECT_LT(Gelesen, int32_t(Varianten.size()));
    // The whole file still loads after all that.
    WriteFile(F, Ganz);
    EXPECT_TRUE(Datei->LoadLayout(F));
}

TEST_F(LayoutDateiTest, LinksAtTheTemporaryNameAreNotFollowedALinkedFileIsSavedAtItsTarget)
{
    const QString F = FilePath(QStringLiteral("Link.kvl"));
    ASSERT_TRUE(SaveAs(QStringLiteral("Link.kvl")));
    const QString Opfer = FilePath(QStringLiteral("opfer.txt"));
    WriteFile(Opfer, QByteArrayLiteral("fremd"));
    // The temporary name of the next save is already taken by a link to a foreign file. Writing
    // through it would overwrite opfer.txt.
    ASSERT_TRUE(QFile::link(Opfer, FilePath(QStringLiteral("Link.~kvl"))));
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 50);
    ASSERT_TRUE(Datei->SaveLayout(false));
    EXPECT_EQ(ReadFile(Opfer), QByteArrayLiteral("fremd"));
    // exists() follows links and opfer.txt is still there, so a link left at this name would be
    // reported.
    EXPECT_FALSE(QFileInfo::exists(FilePath(QStringLiteral("Link.~kvl"))));
    const QByteArray Neu = ReadFile(F);

    // The layout opened through a link: the link stays, its target gets the new content.
    QDir().mkpath(FilePath(QStringLiteral("ziel")));
    const QString Ziel = FilePath(QStringLiteral("ziel/Echt.kvl"));
    WriteFile(Ziel, Neu);
    const QString Verweis = FilePath(QStringLiteral("Verweis.kvl"));
    ASSERT_TRUE(QFile::link(Ziel, Verweis));
    ASSERT_TRUE(Datei->LoadLayout(Verweis));
    AddFlaeche(Layout->GetLayoutEtikett1(), Layout->GetEtikett1()->Layers()->GetLayer(0), 90);
    ASSERT_TRUE(Datei->SaveLayout(false));
    // Replacing the file at the link's own name would turn the link into a plain file and leave
    // the target with the old content.
    EXPECT_TRUE(QFileInfo(Verweis).isSymLink());
    EXPECT_NE(ReadFile(Ziel), Neu);
    EXPECT_EQ(ReadFile(Verweis), ReadFile(Ziel));
}

} // namespace LayoutDateiTest
