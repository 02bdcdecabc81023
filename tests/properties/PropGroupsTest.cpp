// The group lists of the property panel and their open flags in the layout file.
#include "TestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "properties/Qor_Eigenschaften.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

#include <functional>
#include <vector>

namespace PropGroupsTest {

namespace {

// The lists of the file section, in its order, by kind.
enum TListNo
{
    // The values serve as indexes into PropGroupLists(), so their order has to match the order in
    // which the controller holds its lists. ClosedSection also counts through them.
    lGruppe,
    lBild,
    lFlaeche,
    lForm,
    lLinie,
    lGrafik,
    lObjekt,
    lRahmen,
    lMengenText,
    lShape,
    lGrafikText,
    lPassepartout,
    lText,
    lTabelle,
    lStrichcode,
    lCLP_GHS,
    l2DBarcode,
    lVarText,
    lNWKTabelle,
    lNWKTonne,
    // Numbering starts at 0, so this is the number of lists, 20, and the bound for loops over
    // them.
    kListCount
};

// Publishes what the tests look at.
class TTestProps : public TQorFieldProps
{
public:
    // The lists are built here, so List() and Flags() can be used as soon as the object exists.
    TTestProps() { CreateGroups(); }
    TFieldPropGroups& List(int No) const { return *PropGroupLists().at(No); }
    // Null as long as no collective-text list has been read; VersionsDecideTheListsRead expects
    // one after reading a layout before 22.
    TFieldPropGroups* Sammel() const { return FPropGrp_Sammel.get(); }
    using TQorFieldProps::FFPG_BarcodeOptionen;
    using TQorFieldProps::FFPG_BarcodeSchrift;
    using TQorFieldProps::FFPG_BarcodeZusatz;
    using TQorFieldProps::FFPG_GHS_Saetze;
    using TQorFieldProps::FFPG_GHS_Texte;
    using TQorFieldProps::FFPG_NWK_VMKopfzeile;
    using TQorFieldProps::FFPG_NWK_VMSpalten;
    using TQorFieldProps::FFPG_NWK_VMZeilen;

    // A snapshot by value, one inner vector per list in TListNo order, so two states can be
    // compared with == after the controller has changed.
    std::vector<std::vector<bool>> Flags() const
    {
        std::vector<std::vector<bool>> flags;
        for (const auto* list : PropGroupLists()) {
            // The slot is added before the entries are looked at, so a list without entries such
            // as lObjekt still takes its place and later indexes stay in step with TListNo.
            flags.emplace_back();
            for (int i = 0; i < list->Count(); ++i)
                flags.back().push_back(list->Items(i)->Open());
        }
        return flags;
    }
};

// Reads bytes with the given versions; returns the read error or "", and whether all was consumed.
QString ReadWith(const QByteArray& bytes, int32_t lv, int32_t fv, const std::function<void(TReader&)>& read,
                 bool* consumed = nullptr)
{
    // QBuffer wants a pointer to a non-const array. The copy is declared before the buffer and so
    // outlives it.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // Has to come before the callback runs, because the controller's Read chooses the lists it
    // expects by these versions.
    reader.SetVersions(lv, fv);
    QString error;
    try {
        // Just EReadError is turned into a text; an exception of another type leaves this function
        // and fails the test.
        read(reader);
    } catch (const EReadError& e) {
        error = e.Message();
    }
    // Asked after the catch, so the answer is also set when the read broke off, and then tells
    // whether the error came at the end of the data.
    if (consumed)
        *consumed = reader.EndOfStream();
    return error;
}

QByteArray Ascii(const char* text)
{
    return QByteArray(text);
}

TEST(PropGroups, ListsAsWritten)
{
    TTestProps props;
    // The field-group list with both entries open, and the empty list of OLE object fields.
    const QByteArray gruppe = Bytes({0x09, 0x06, 0x0F}) + Ascii("TFraLageGroesse") +
                              Bytes({0x09, 0x09, 0x06, 0x10}) + Ascii("TFraEinrastpunkt") +
                              Bytes({0x09, 0x08});
    // An entry is a true (0x09), the class name and the open flag; a false (0x08) in place of a
    // further entry ends the list. 0x0F and 0x10 are the lengths of the two names, 15 and 16
    // characters.
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { props.List(lGruppe).Write(w); })), Hex(gruppe));
    // A list without entries still writes its end mark, so a reader going by position finds the
    // next list.
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& w) { props.List(lObjekt).Write(w); })), Hex(Bytes({0x08})));

    // The whole section starts with that list and holds the twenty lists with all their entries.
    const QByteArray section = WrittenBytes([&](TWriter& w) { props.Write(w); });
    EXPECT_TRUE(section.startsWith(gruppe));
    // Indexed by TListNo: the 0 in seventh place is lObjekt. Together these are 130 entries.
    const std::vector<int> counts = {2, 5, 4, 9, 3, 5, 0, 4, 5, 9, 7, 7, 8, 12, 5, 8, 5, 6, 17, 9};
    std::vector<int> found;
    ReadWith(section, CurrentLayoutVersion, CurrentFileVersion, [&](TReader& r) {
        for (int list = 0; list < kListCount; ++list) {
            // Pushed before the first boolean is read, so an empty list counts as 0 instead of
            // dropping out of the comparison.
            found.push_back(0);
            while (r.ReadBoolean()) {
                r.ReadString();
                r.ReadBoolean();
                ++found.back();
            }
        }
        // Checked inside the callback because the reader lives no longer than the ReadWith call.
        // Bytes left over here would mean more lists than kListCount.
        EXPECT_TRUE(r.EndOfStream());
    });
    EXPECT_EQ(found, counts);
    // Writing a second time gives the same bytes, so Write leaves the controller's state as it
    // was.
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { props.Write(w); }), section);
}

TEST(PropGroups, EntriesOfTheLists)
{
    TTestProps props;
    // List and Index find the entry, the other fields are what it must show. Open is the flag an
    // entry has straight after CreateGroups, before anything is read.
    struct Row
    {
        int List, Index;
        const char* Caption;
        int Image;
        const char* Class;
        bool Open;
    };
    const Row rows[] = {
        {lBild, 1, "Bildausrichtung", 265, "TFraBildAusrichtung", true},
        {lForm, 6, "Formschatten", 274, "TFraSchatten", false},
        {lRahmen, 1, "Innere Füllung", 269, "TFraInnereFuellung", false},
        {lShape, 0, "Umriss der äußeren Form", 16, "TFraObjShape", true},
        {lGrafikText, 2, "Tanzende Zeichen", 272, "TFraTanzendeZeichen", false},
        {lPassepartout, 0, "Äußere Form", 421, "TFraPPAussen", true},
        {lPassepartout, 1, "Innere Form", 422, "TFraPPInnen", false},
        {lPassepartout, 2, "Rand", 423, "TFraPPRahmenInfos", false},
        {lText, 0, "Angezeigte Informationen", 399, "TFraObjText", true},
        {lTabelle, 9, "Tabellenschatten", 274, "TFraSchatten", false},
        {lStrichcode, 2, "Schrift", 270, "TFraStrichcodeSchrift", false},
        {l2DBarcode, 1, "2D-Code-Optionen", 286, "TFraBarcode2DOptionen", true},
        {lVarText, 0, "Angezeigte Informationen", 399, "TFraObjVarText", true},
        {lNWKTabelle, 3, "Überschrift", 392, "TFraNWKTabTitel", false},
        {lNWKTabelle, 10, "V/M Kopfzeile", 396, "TFraNWK_VMKopfzeile", false},
        {lNWKTonne, 1, "Inhalte", 402, "TFraNWKTonInhalte", true},
        {lNWKTonne, 3, "Äußerer Rahmen", 404, "TFraNWKTonAußen", false},
        {lNWKTonne, 4, "Umrahmung", 405, "TFraNWKTonUmrahmung", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Caption);
        const TFieldPropGroup* entry = props.List(row.List).Items(row.Index);
        EXPECT_EQ(entry->Caption(), QString::fromUtf8(row.Caption));
        EXPECT_EQ(entry->ImgIndex(), row.Image);
        // The group's name is the frame class, and also the name by which a record in the file
        // finds its entry.
        EXPECT_EQ(entry->Group()->Name(), QString::fromUtf8(row.Class));
        EXPECT_EQ(entry->Open(), row.Open);
    }

    // The entries kept for switching are those of their lists.
    const std::vector<std::pair<const TFieldPropGroup*, const char*>> kept = {
        {props.FFPG_BarcodeZusatz, "Code-Zusatz"},
        {props.FFPG_BarcodeOptionen, "2D-Code-Optionen"},
        {props.FFPG_BarcodeSchrift, "Klartext-Schrift"},
        {props.FFPG_GHS_Saetze, "H- und P-Sätze"},
        {props.FFPG_GHS_Texte, "Texte"},
        {props.FFPG_NWK_VMKopfzeile, "V/M Kopfzeile"},
        {props.FFPG_NWK_VMSpalten, "V/M Spalten"},
        {props.FFPG_NWK_VMZeilen, "V/M Zeilen"},
    };
    for (const auto& [entry, caption] : kept) {
        // ASSERT rather than EXPECT, since the next line dereferences the pointer.
        ASSERT_NE(entry, nullptr) << caption;
        EXPECT_EQ(entry->Caption(), QString::fromUtf8(caption));
    }

    // One group per frame class, shared by the kinds; the flags stay the entries' own.
    TFieldPropGroup* lageGruppe = props.List(lGruppe).Items(0);
    TFieldPropGroup* lageBild = props.List(lBild).Items(3);
    EXPECT_EQ(lageGruppe->Group(), lageBild->Group());
    EXPECT_EQ(PropertyGroups().Find(QStringLiteral("TFraLageGroesse")), lageGruppe->Group());
    EXPECT_EQ(PropertyGroups().Find(QStringLiteral("TFRALAGEGROESSE")), nullptr);
    // 62 groups in the whole program, far fewer than the 130 entries, because entries with the
    // same frame class share a group. Making further controllers must not add any.
    EXPECT_EQ(PropertyGroups().Count(), 24 + 38);
    // Strictly less, so this proves both the sorting by name and that no name occurs twice.
    for (int i = 1; i < PropertyGroups().Count(); ++i)
        EXPECT_LT(QString::compare(PropertyGroups().Items(i - 1)->Name(), PropertyGroups().Items(i)->Name()),
                  0);
    // The two flags are set in opposite directions on purpose: if the flag lived in the shared
    // group, the second call would close lageBild too and the next check would fail.
    lageBild->SetOpen(true);
    lageGruppe->SetOpen(false);
    EXPECT_TRUE(lageBild->Open());
    EXPECT_FALSE(lageGruppe->Open());
}

// A section as a file of the given versions holds it: every list present, every entry closed, and
// for layouts before 22 a collective-text list after the text list.
QByteArray ClosedSection(const TTestProps& props, int32_t lv, int32_t fv)
{
    return WrittenBytes([&](TWriter& w) {
        // Writes a list in the same form as its own Write, but with false for the open flag
        // whatever the entry holds.
        auto list = [&](int no) {
            const TFieldPropGroups& l = props.List(no);
            for (int i = 0; i < l.Count(); ++i) {
                w.WriteBoolean(true);
                w.WriteString(l.Items(i)->Group()->Name());
                w.WriteBoolean(false);
            }
            w.WriteBoolean(false);
        };
        // Relies on these eleven lists being consecutive in TListNo, 0 to 10.
        for (int no = lGruppe; no <= lGrafikText; ++no)
            list(no);
        // This list hangs on the file version, whereas the other optional lists hang on the layout
        // version; the two vary independently in the cases below.
        if (fv >= 37)
            list(lPassepartout);
        list(lText);
        // One record with an open flag of true, then the end mark. The reader has to consume it
        // even though its content finds no entry.
        if (lv < 22) {
            w.WriteBoolean(true);
            w.WriteString(QStringLiteral("TFraObjText"));
            w.WriteBoolean(true);
            w.WriteBoolean(false);
        }
        for (int no : {lTabelle, lStrichcode, lCLP_GHS, l2DBarcode})
            list(no);
        if (lv >= 21)
            list(lVarText);
        if (lv >= 22) {
            list(lNWKTabelle);
            list(lNWKTonne);
        }
    });
}

TEST(PropGroups, VersionsDecideTheListsRead)
{
    struct Case
    {
        int32_t Lv, Fv;
        // For example layout 21 with file version 36: the file version leaves out lPassepartout,
        // and the layout has lVarText but not yet the two lists that come with 22.
        std::vector<int> Kept; // lists absent from such a file keep their flags
    };
    const Case cases[] = {
        {25, 37, {}},
        {25, 36, {lPassepartout}},
        {22, 28, {lPassepartout}},
        {21, 36, {lPassepartout, lNWKTabelle, lNWKTonne}},
        {20, 36, {lPassepartout, lVarText, lNWKTabelle, lNWKTonne}},
        {21, 37, {lNWKTabelle, lNWKTonne}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lv " << c.Lv << " fv " << c.Fv);
        // A new controller for each case, so that flags and the collective list do not carry over
        // from the case before.
        TTestProps props;
        const auto before = props.Flags();
        bool consumed = false;
        EXPECT_EQ(
            ReadWith(
                ClosedSection(props, c.Lv, c.Fv), c.Lv, c.Fv, [&](TReader& r) { props.Read(r); }, &consumed),
            QString());
        // Expecting a list that is not there, or missing one that is, would shift the reading; an
        // error or leftover bytes give that away.
        EXPECT_TRUE(consumed);
        const auto after = props.Flags();
        for (int no = 0; no < kListCount; ++no) {
            const bool kept = std::find(c.Kept.begin(), c.Kept.end(), no) != c.Kept.end();
            // A list present in the file ends up all closed, which shows it was read, since many
            // entries start open. An absent one must equal the snapshot.
            EXPECT_EQ(after[no], kept ? before[no] : std::vector<bool>(before[no].size(), false))
                << "list " << no;
        }
        EXPECT_EQ(props.Sammel() != nullptr, c.Lv < 22);
        if (props.Sammel()) {
            // The record written for the collective list is read past and makes no entry.
            EXPECT_EQ(props.Sammel()->Count(), 0);
        }
    }
}

TEST(PropGroups, RecordsFindTheirEntries)
{
    // Records in any order, unknown names skipped, missing ones keep their flags, the last of two wins,
    // names compared exactly; an old file's name in single bytes still finds its entry.
    TTestProps props;
    // Two lists back to back. The second is put together by hand because its name holds the single
    // byte 0xDF, the ß of Latin-1; its length 0x0F is 15 bytes. The literal is split after \xDF
    // because the following "e" would otherwise count as a further hex digit.
    const QByteArray tonne = WrittenBytes([](TWriter& w) {
                                 for (auto [name, open] : std::vector<std::pair<QString, bool>>{
                                          {QStringLiteral("TFraSchatten"), true},
                                          {QStringLiteral("TFraGibtEsNicht"), true},
                                          {QStringLiteral("TFraNWKTonnen"), false},
                                          {QStringLiteral("tfraschrift"), true},
                                          {QStringLiteral("TFraSchatten"), false},
                                          {QStringLiteral("TFraSchatten"), true}}) {
                                     w.WriteBoolean(true);
                                     w.WriteString(name);
                                     w.WriteBoolean(open);
                                 }
                                 w.WriteBoolean(false);
                             }) +
                             Bytes({0x09, 0x06, 0x0F}) +
                             QByteArray("TFraNWKTonAu\xDF"
                                        "en") +
                             Bytes({0x09, 0x08});

    TFieldPropGroups& list = props.List(lNWKTonne);
    bool consumed = false;
    EXPECT_EQ(ReadWith(
                  tonne, 25, 37,
                  [&](TReader& r) {
                      list.Read(r);
                      // Goes on where the first call stopped. It names just one entry, so what the
                      // first call set, such as the open shadow entry, has to survive it.
                      list.Read(r);
                  },
                  &consumed),
              QString());
    EXPECT_TRUE(consumed);
    // TFraSchatten is read as true, false, true and ends open. "tfraschrift" differs in case, so
    // the font entry stays closed. "Inhalte" is named by no record and keeps its initial true.
    std::vector<bool> open;
    for (int i = 0; i < list.Count(); ++i)
        open.push_back(list.Items(i)->Open());
    // Tönnchen, Inhalte, Zus. Texte, Äußerer Rahmen, Umrahmung, Schrift, Schatten, Lage, Einrastpunkt
    EXPECT_EQ(open, (std::vector<bool>{false, true, false, true, false, false, true, false, false}));
}

TEST(PropGroups, RoundTripAndFlagsKeptAcrossReads)
{
    TTestProps source;
    // All four calls turn an initial flag round, two to open and two to closed, so a target that
    // ignored the data would not match the source. The second entry's class name contains ß and so
    // takes a name beyond ASCII through the round trip.
    source.List(lPassepartout).Items(1)->SetOpen(true);
    source.List(lNWKTonne).Items(3)->SetOpen(true);
    source.List(lGruppe).Items(0)->SetOpen(false);
    source.List(l2DBarcode).Items(1)->SetOpen(false);
    const QByteArray section = WrittenBytes([&](TWriter& w) { source.Write(w); });

    TTestProps target;
    bool consumed = false;
    EXPECT_EQ(ReadWith(
                  section, CurrentLayoutVersion, CurrentFileVersion, [&](TReader& r) { target.Read(r); },
                  &consumed),
              QString());
    EXPECT_TRUE(consumed);
    EXPECT_EQ(target.Flags(), source.Flags());
    // The bytes are compared as well as the flags, which also covers names and order.
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { target.Write(w); }), section);

    // Building the groups again (a second start stage) keeps the lists and what was read into them.
    target.CreateGroups();
    EXPECT_EQ(target.Flags(), source.Flags());
}

TEST(PropGroups, DamagedSectionChangesNoFlag)
{
    TTestProps props;
    // With each flag turned round, every record of the section disagrees with a fresh controller.
    // Even a single record applied too early would show.
    for (auto& list : props.PropGroupLists())
        for (int i = 0; i < list->Count(); ++i)
            list->Items(i)->SetOpen(!list->Items(i)->Open());
    const QByteArray section = WrittenBytes([&](TWriter& w) { props.Write(w); });

    // Every cut of the section, and values of another type or with impossible lengths.
    std::vector<QByteArray> damaged;
    // Starts with the empty section and stops one byte short of the whole, so each cut lacks at
    // least the last end mark.
    for (int n = 0; n < section.size(); ++n)
        damaged.push_back(section.left(n));
    // A valid name followed by another type of value where the open flag belongs; the next input
    // has it where the first boolean of a list belongs.
    damaged.push_back(Bytes({0x09, 0x06, 0x0F}) + Ascii("TFraLageGroesse") + Bytes({0x02, 0x01, 0x08}));
    damaged.push_back(Bytes({0x02, 0x01}));
    // The length bytes, lowest first, give 0x7FFFFFFF, far more than the data holds. The next
    // input gives 0x80000000, which is negative as a signed 32-bit number.
    damaged.push_back(Bytes({0x09, 0x0C, 0xFF, 0xFF, 0xFF, 0x7F}));
    damaged.push_back(Bytes({0x09, 0x14, 0x00, 0x00, 0x00, 0x80, 0x09, 0x08}));
    damaged.push_back(Bytes({0x09, 0x12, 0xFF, 0xFF, 0xFF, 0x7F}));

    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(Hex(bytes.left(24)).toStdString());
        TTestProps target;
        const auto before = target.Flags();
        EXPECT_NE(
            ReadWith(bytes, CurrentLayoutVersion, CurrentFileVersion, [&](TReader& r) { target.Read(r); }),
            QString());
        // A cut in the last list comes after nineteen lists that read well, and still none of
        // their flags may have moved. Read therefore has to hold its changes back until the whole
        // section is in.
        EXPECT_EQ(target.Flags(), before);
    }
}

TEST(PropGroups, ProgramControllerIsBuilt)
{
    EXPECT_EQ(FieldProps().PropGroupLists().size(), 20u);
    for (const auto* list : FieldProps().PropGroupLists())
        EXPECT_NE(list, nullptr);
    // Each call returns the same object, the one controller of the program.
    EXPECT_EQ(&FieldProps(), &FieldProps());
}

// A second controller that comes and goes leaves the program's controller its frame factories.
TEST(PropGroups, AControllerThatGoesHandsTheFactoriesBack)
{
    // Called for its effect: the program's controller has to exist before the factories are
    // recorded, also when this test runs alone.
    FieldProps();
    TPropertyGroups& groups = PropertyGroups();
    std::vector<bool> before;
    for (int32_t i = 0; i < groups.Count(); ++i)
        before.push_back(groups.Items(i)->HasFactory());
    // Both controllers live at once and go in reverse order of their making. The second round
    // repeats this on the state the first one left behind.
    for (int round = 0; round < 2; ++round) {
        TTestProps other;
        TTestProps another;
    }
    for (int32_t i = 0; i < groups.Count(); ++i)
        EXPECT_EQ(groups.Items(i)->HasFactory(), before[size_t(i)]) << groups.Items(i)->Name().toStdString();
    for (const char* name : {"TFraEinrastpunkt", "TFraObjTabelle"}) {
        TPropertyGroup* group = groups.Find(QString::fromLatin1(name));
        // HasFactory just reports that a factory is there; making a frame shows that it still
        // works after the other controllers are gone.
        group->CreateFrame();
        EXPECT_NE(group->PropFrame(), nullptr) << name;
    }
    // The frames made here go again, so that the next controller makes its own.
    FieldProps().FreeFrames();
    for (const char* name : {"TFraEinrastpunkt", "TFraObjTabelle"})
        EXPECT_EQ(groups.Find(QString::fromLatin1(name))->PropFrame(), nullptr) << name;
}

} // namespace

} // namespace PropGroupsTest
