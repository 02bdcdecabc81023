/*
 * Drives the edit helper through copy, paste, cut, delete, clone, spacing, moving, sizing,
 * selection and status texts, and checks what it leaves behind. A fixture installs its own field
 * list, undo history and clipboard backend in global places and takes them out again at the end.
 * The tests mostly place fields on a layer, select them, call one edit, then read layers,
 * selection, undo history or clipboard. Table cases run in a loop on the same fixture, so what one
 * round leaves in the selection, layers, buffers or history is visible to the next unless it is
 * emptied.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/EditHelper.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGruppe.h"
#include "document/Felder.h"
#include "document/Gitter.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorEditHelper.h"
#include "document/UndoRedo.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace EditHelperTest {

namespace {

// Both calls go into one list, so their order is kept and the last entry tells what the panel
// shows now.
class TRecordingProps : public TFieldPropsPanel
{
public:
    std::vector<TFeldBasis*> Shown; // none: cleared
    void ShowProps(TFeldBasis* Feld) override { Shown.push_back(Feld); }
    void ShowPropsClear() override { Shown.push_back(nullptr); }
};

// Each paint call adds one entry, even for an empty list of fields, so an empty Marks means that
// no call came at all.
class TRecordingHost : public TEditHost
{
public:
    std::vector<std::vector<TFeldBasis*>> Marks;
    int CheckItemsCount = 0;
    void PaintMarks(const std::vector<TFeldBasis*>& Felder) override { Marks.push_back(Felder); }
    void CheckItems() override { ++CheckItemsCount; }
};

// An area field that counts as special (as text and code fields do).
class TSpecialFlaeche : public TFeldFlaeche
{
public:
    bool IsSpecial() const override { return true; }
};

// Members are destroyed in reverse order, Helper first and Doc last, but the destructor body runs
// before any of them goes.
class EditFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    FakeClipboardBackend Clipboard;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    // Two regions of 1000 by 600, one below the other: the first covers Y 0 to 600, the second Y
    // 700 to 1300. Absolute positions on Page1 therefore carry an offset of 700, which tests take
    // off before they compare. The inner rectangle is 30 smaller at the left and right and 20 at
    // the top and bottom.
    TFakeRegion Page0{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};
    TFakeRegion Page1{{0, 700, 1000, 600}, {30, 720, 940, 560}, 0, 1, 0};
    TLayer Layer1{nullptr, QStringLiteral("Ebene 1")};
    TLayer Layer2{nullptr, QStringLiteral("Ebene 2")};
    TQorEditHelper Helper;

    EditFixture()
    {
        Doc.Bereiche.Regions = {&Page0, &Page1};
        // Layer1 is the current layer, so pasted fields are expected there, even when their
        // originals came from Layer2.
        Doc.Pages.AktLayer = &Layer1;
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        ExtClipboard()->SetBackend(&Clipboard);
    }
    ~EditFixture() override
    {
        // The backend, the history and the field list are members of this fixture but installed
        // globally, so each is taken out before it is destroyed. The helper's buffers are emptied
        // while the history and the list are still installed.
        ExtClipboard()->SetBackend(nullptr);
        Helper.ClearSelBuffer();
        Helper.ClearCopyBuffer();
        Undo.Clear();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // An area field at the absolute position (X, Y) of Page0, stored relative as given.
    TFeldFlaeche* Add(float X, float Y, float W = 100, float H = 80, TRelXPos RelX = rxpAbsolut,
                      TRelYpos RelY = rypAbsolut, TLayer* Layer = nullptr, TFeldFlaeche* Feld = nullptr)
    {
        // A caller can pass a field of its own, either of a derived type or already entered in
        // another document's list.
        TFeldFlaeche* f = Feld ? Feld : new TFeldFlaeche();
        f->SetBereich(AsBereich(&Page0));
        f->SetWidth(W);
        f->SetHeight(H);
        f->SetRelXPos(RelX);
        f->SetRelYPos(RelY);
        // Region, size and reference are set before the position, because a place counted from the
        // right edge or from the centre depends on all three. X and Y thus mean the same absolute
        // point for any reference.
        f->SetAbsPosX(X);
        f->SetAbsPosY(Y);
        (Layer ? Layer : &Layer1)->AddFeld(f);
        return f;
    }
    // The first field is added with true and starts a new selection, the others join it. An empty
    // list adds nothing and leaves the old selection standing.
    void Select(std::initializer_list<TFeldBasis*> Felder)
    {
        bool first = true;
        for (TFeldBasis* f : Felder) {
            Helper.AddSelBuffer(f, first);
            first = false;
        }
        // AddSelBuffer alone is not relied on for the current field: the one GetAktFeld picks from
        // the selection is set explicitly, as the edits and status texts may look at it.
        Helper.SetAktFeld(Helper.GetAktFeld());
    }
    // Gives empty bytes when the format is not on the clipboard, which a caller can't tell from a
    // format stored without data.
    QByteArray ClipboardBytes(const char* Format)
    {
        QBuffer buffer;
        if (!ExtClipboard()->GetMemoryStream(RegisterClipboardFormat(QString::fromLatin1(Format)), &buffer))
            return {};
        return buffer.data();
    }
    // The newest step has the highest index. The result is null while the history is empty, so
    // callers check for that, or for the count, before they read the text.
    const TUndoItem* LastStep() const
    {
        return Undo.UndoCount() ? Undo.UndoItem(Undo.UndoCount() - 1) : nullptr;
    }
};

// One copy is followed by two pastes. A field at (200, 100) gives a copy at (219, 119) in its own
// region and at (199, 99) within the other one, whether it is placed absolutely, from the far
// edges or centred.
TEST_F(EditFixture, CopyAndPasteMoveTheCopiesOnThePageWhateverTheFieldIsPlacedFrom)
{
    const struct
    {
        const char* Name;
        TRelXPos RelX;
        TRelYpos RelY;
        bool SameRegion;
        float DX, DY; // of the copy's absolute position, region offset taken off
    } cases[] = {
        {"absolute, same region", rxpAbsolut, rypAbsolut, true, 19, 19},
        {"from the right and bottom, same region", rxpRahmenRechts, rypRahmenUnten, true, 19, 19},
        {"centred, same region", rxpRahmenMitte, rypRahmenMitte, true, 19, 19},
        {"absolute, other region", rxpAbsolut, rypAbsolut, false, -1, -1},
        {"from the right and bottom, other region", rxpRahmenRechts, rypRahmenUnten, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldFlaeche* f = Add(200, 100, 100, 80, c.RelX, c.RelY);
        Select({f});
        Helper.EditCopy();
        ASSERT_EQ(Helper.CopyCount(), 1);
        TFakeRegion* target = c.SameRegion ? &Page0 : &Page1;
        // The expected position doesn't depend on the round: the second paste lands exactly on the
        // first, as the offset is counted from the copied field and doesn't add up. Just the
        // layer's count grows, to 2 and then 3.
        for (int round = 1; round <= 2; ++round) {
            Helper.EditPaste(AsBereich(target));
            ASSERT_EQ(Helper.SelCount(), 1);
            TFeldBasis* copy = Helper.GetSelItem(0);
            EXPECT_EQ(Helper.AktFeld(), copy);
            EXPECT_NE(copy, f);
            EXPECT_NE(copy->ID(), f->ID());
            EXPECT_EQ(copy->Bereich(), AsBereich(target));
            EXPECT_EQ(copy->Layer(), &Layer1);
            EXPECT_FLOAT_EQ(copy->AbsPosX() - target->Rect.X, 200 + c.DX);
            // On Page1 the copy's absolute Y is 799; less the region's 700 that leaves 99, which
            // is 100 - 1.
            EXPECT_FLOAT_EQ(copy->AbsPosY() - target->Rect.Y, 100 + c.DY);
            EXPECT_EQ(Layer1.Count(), 1 + round);
            ASSERT_NE(LastStep(), nullptr);
            EXPECT_EQ(LastStep()->FText, QStringLiteral("einfügen"));
            EXPECT_EQ(LastStep()->FAction, uaFieldNew);
        }
        // Pasting doesn't use up the copy buffer. It still holds one entry after two pastes, and
        // the next case's EditCopy replaces it.
        EXPECT_EQ(Helper.CopyCount(), 1);
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        Helper.ClearSelBuffer();
        // The history is not cleared here, which is why the test looks at the last step and not at
        // the number of steps.
        Layer1.DelFelder();
    }
}

TEST_F(EditFixture, CutAndDeleteTakeEachFieldOutOfItsOwnLayer)
{
    // The cut round comes first and empties the copy buffer at its end; the delete round needs
    // that to find a count of 0.
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "delete");
        TFeldFlaeche* a = Add(100, 100);
        TFeldFlaeche* b = Add(300, 100, 100, 80, rxpAbsolut, rypAbsolut, &Layer2);
        // Not selected, so it has to survive both edits and stay at index 0 of Layer1.
        TFeldFlaeche* kept = Add(700, 300);
        // The identifiers are noted beforehand, since a and b must not be read through their
        // pointers once they are deleted.
        const int32_t idA = a->ID();
        const int32_t idB = b->ID();
        Select({a, b});
        if (cut)
            Helper.EditCut();
        else
            Helper.EditDelete();
        EXPECT_EQ(Helper.SelCount(), 0);
        EXPECT_EQ(Helper.AktFeld(), nullptr);
        ASSERT_EQ(Layer1.Count(), 1);
        EXPECT_EQ(Layer1.GetFeld(0), kept);
        EXPECT_EQ(Layer2.Count(), 0);
        // Cut fields leave the document's field list too, although the copy buffer still holds
        // them.
        EXPECT_EQ(Felder.GetCount(), 1);
        ASSERT_NE(LastStep(), nullptr);
        EXPECT_EQ(LastStep()->FText, cut ? QStringLiteral("ausschneiden") : QStringLiteral("löschen"));
        // Cutting and deleting record the same action, so both are undone the same way; they
        // differ in the text shown.
        EXPECT_EQ(LastStep()->FAction, uaSelGroupDeleted);
        EXPECT_EQ(Helper.CopyCount(), cut ? 2 : 0);
        if (!cut) {
            // Undo brings both back and selects them.
            Helper.UndoGroupDeleted();
            ASSERT_EQ(Helper.SelCount(), 2);
            EXPECT_EQ(Helper.AktFeld(), Helper.GetSelItem(0));
            // The sum leaves open in which order the fields come back, and the next check makes
            // sure that they are not one field twice.
            EXPECT_EQ(Helper.GetSelItem(0)->ID() + Helper.GetSelItem(1)->ID(), idA + idB);
            EXPECT_NE(Helper.GetSelItem(0)->ID(), Helper.GetSelItem(1)->ID());
            Helper.ClearSelBuffer();
        }
        if (cut) {
            // The cut fields themselves are pasted 2 mm further with new identifiers.
            Helper.EditPaste(AsBereich(&Page0));
            // The kept field plus two pasted ones. The second was cut from Layer2 but is pasted
            // into the current layer, Layer1.
            ASSERT_EQ(Layer1.Count(), 3);
            EXPECT_FLOAT_EQ(Layer1.GetFeld(1)->AbsPosX(), 120);
            EXPECT_FLOAT_EQ(Layer1.GetFeld(2)->AbsPosX(), 320);
            for (int32_t i = 1; i < 3; ++i) {
                EXPECT_NE(Layer1.GetFeld(i)->ID(), idA);
                EXPECT_NE(Layer1.GetFeld(i)->ID(), idB);
            }
            Helper.ClearSelBuffer();
            Helper.ClearCopyBuffer();
        }
        Layer1.DelFelder();
        Undo.Clear();
    }
}

// Copies are laid edge to edge in one direction until the region is full. At 300 wide they start
// at 300 and 600; a third would run from 900 to 1200, past the edge at 1000, and is left out.
TEST_F(EditFixture, CloneStopsAtTheRegionEdgesAndGrowsOnThePage)
{
    const struct
    {
        const char* Name;
        bool Horizontal;
        TRelXPos RelX;
        TRelYpos RelY;
        // Width for horizontal cloning, height for vertical; the other side stays fixed at 80 or
        // 100.
        float Size;
        int32_t Kopien;
        std::vector<float> Positions;
        // The expected return value: true when fewer copies were made than asked for. Kopiert is
        // the number really made, returned through the last argument.
        bool CutShort;
        int32_t Kopiert;
    } cases[] = {
        {"300 wide, three copies in 1000", true, rxpAbsolut, rypAbsolut, 300, 3, {300, 600}, true, 2},
        {"a last copy reaching the right edge is not made",
         true,
         rxpAbsolut,
         rypAbsolut,
         250,
         3,
         {250, 500},
         true,
         2},
        {"a last copy ending at the bottom edge is made",
         false,
         rxpAbsolut,
         rypAbsolut,
         200,
         2,
         {200, 400},
         false,
         2},
        {"placed from the right", true, rxpRahmenRechts, rypAbsolut, 300, 3, {300, 600}, true, 2},
        {"placed from the bottom", false, rxpAbsolut, rypRahmenUnten, 200, 2, {200, 400}, false, 2},
        {"centred", true, rxpRahmenMitte, rypAbsolut, 300, 1, {300}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldFlaeche* f =
            c.Horizontal ? Add(0, 100, c.Size, 80, c.RelX, c.RelY) : Add(100, 0, 100, c.Size, c.RelX, c.RelY);
        Select({f});
        // Starts at a value no case expects, so the call has to write the number itself.
        int32_t kopiert = -1;
        EXPECT_EQ(Helper.EditClone(c.Kopien, 0, c.Horizontal, kopiert), c.CutShort);
        EXPECT_EQ(kopiert, c.Kopiert);
        ASSERT_EQ(Layer1.Count(), 1 + int32_t(c.Positions.size()));
        for (size_t i = 0; i < c.Positions.size(); ++i) {
            const TFeldBasis* copy = Layer1.GetFeld(int32_t(i) + 1);
            EXPECT_FLOAT_EQ(c.Horizontal ? copy->AbsPosX() : copy->AbsPosY(), c.Positions[i]);
        }
        // All copies of one call share a single undo step. Counting it needs the history cleared
        // after each case.
        ASSERT_EQ(Undo.UndoCount(), 1);
        EXPECT_EQ(LastStep()->FText, QStringLiteral("klonen"));
        Helper.ClearSelBuffer();
        Layer1.DelFelder();
        Undo.Clear();
    }
}

// The outer fields stay and the inner one moves. They cover 0 to 500 and are 100 long each, so 200
// is left for two gaps of 100, and the middle field goes from 150 to 200.
TEST_F(EditFixture, EqualGapsFollowThePositionsNotTheSelectionOrder)
{
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        // Swaps the axes, so that the same numbers serve both directions: fields are 100 long
        // along the tested axis and 60 across it.
        const auto at = [&](float P) { return horizontal ? Add(P, 10, 100, 60) : Add(10, P, 60, 100); };
        TFeldFlaeche* middle = at(150);
        TFeldFlaeche* right = at(400);
        TFeldFlaeche* left = at(0);
        // The selection order differs from the order on the page on purpose; spacing by selection
        // order would treat the wrong field as the middle one.
        Select({middle, right, left});
        if (horizontal)
            Helper.GruppeHSame();
        else
            Helper.GruppeVSame();
        const auto pos = [&](const TFeldBasis* F) { return horizontal ? F->AbsPosX() : F->AbsPosY(); };
        EXPECT_FLOAT_EQ(pos(left), 0);
        EXPECT_FLOAT_EQ(pos(middle), 200);
        EXPECT_FLOAT_EQ(pos(right), 400);
        ASSERT_EQ(Undo.UndoCount(), 1);
        EXPECT_EQ(LastStep()->FText, horizontal ? QStringLiteral("Gleicher horz. Abstand")
                                                : QStringLiteral("Gleicher vert. Abstand"));
        EXPECT_EQ(LastStep()->FAction, uaSelGroupChanged);
        Helper.ClearSelBuffer();
        Layer1.DelFelder();
        Undo.Clear();
    }
}

TEST_F(EditFixture, ClipboardCopyWritesTheRecordsUnderTheFormatTheSelectionNeeds)
{
    // Builds a field of a chosen type, which Add can't do, and puts it on Layer1 so that DelFelder
    // removes it with the rest.
    const auto probe = [&](TFeldType Kind) {
        auto* f = new TProbeFeld();
        f->SetFeldType(Kind);
        f->SetBereich(AsBereich(&Page0));
        Layer1.AddFeld(f);
        return static_cast<TFeldBasis*>(f);
    };
    const struct
    {
        const char* Name;
        // A function and not a finished list, because the fields must be made inside the loop:
        // DelFelder at the end of each case would otherwise take away those of the later ones.
        std::function<std::vector<TFeldBasis*>()> Make;
        QByteArray Vyb; // empty: nothing under that format
        bool Qor;
    } cases[] = {
        {"object fields only: just the closing false",
         [&]() { return std::vector<TFeldBasis*>{probe(ftObjekt)}; }, Bytes({0x08}), false},
        {"a special field takes the format passed",
         [&]() {
             // A plain field stands beside the special one: a single special field is enough to
             // send the whole selection to the passed format and leave the other one empty.
             return std::vector<TFeldBasis*>{
                 Add(0, 0), Add(10, 10, 100, 80, rxpAbsolut, rypAbsolut, nullptr, new TSpecialFlaeche())};
         },
         {},
         true},
        {"nothing selected: the clipboard is left alone",
         [&]() { return std::vector<TFeldBasis*>{}; },
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the last case would still find the bytes of the case before it and could
        // not show that an empty selection writes nothing.
        ExtClipboard()->Clear();
        const std::vector<TFeldBasis*> felder = c.Make();
        Helper.ClearSelBuffer();
        for (TFeldBasis* f : felder)
            Helper.AddSelBuffer(f, false);
        Helper.ClipboardCopy(RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field")));
        EXPECT_EQ(Hex(ClipboardBytes("Mox: Vyb-Field")), Hex(c.Vyb));
        EXPECT_EQ(!ClipboardBytes("Mox: Qor-Field").isEmpty(), c.Qor);
        Helper.ClearSelBuffer();
        Layer1.DelFelder();
    }
}

// A pasted group must hold new members that point back to it and lie in the target region, while
// the source group keeps its own two.
TEST_F(EditFixture, APastedGroupBringsItsOwnMembers)
{
    TFeldFlaeche* a = Add(100, 100);
    TFeldFlaeche* b = Add(300, 100);
    TList<TFeldBasis> list;
    list.Add(a);
    list.Add(b);
    TFeldGruppe* gruppe = TFeldGruppe::Create(list);
    ASSERT_NE(gruppe, nullptr);
    Select({gruppe});
    Helper.ClipboardCopy(RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field")));

    ASSERT_TRUE(Felder.ClipboardPaste(AsBereich(&Page1), &Helper));
    // The layer counts a group as one entry: grouping took a and b off it, so the original is at
    // index 0 and the pasted group at index 1.
    ASSERT_EQ(Layer1.Count(), 2);
    auto* pasted = dynamic_cast<TFeldGruppe*>(Layer1.GetFeld(1));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_NE(pasted->GetFeld(i), a);
        EXPECT_NE(pasted->GetFeld(i), b);
        EXPECT_EQ(pasted->GetFeld(i)->Gruppe(), pasted);
        EXPECT_EQ(pasted->GetFeld(i)->Bereich(), AsBereich(&Page1));
    }
    EXPECT_EQ(gruppe->Count(), 2);
    EXPECT_EQ(a->Gruppe(), gruppe);
    EXPECT_EQ(Helper.SelCount(), 1);
    EXPECT_EQ(Helper.GetSelItem(0), pasted);

    // Copying the group into the buffer and pasting it gives members of its own too.
    Select({gruppe});
    // Goes through the helper's own buffer this time and not through the clipboard. Selecting the
    // source group first drops the pasted one from the selection, so one group is copied.
    Helper.EditCopy();
    Helper.EditPaste(AsBereich(&Page0));
    auto* again = dynamic_cast<TFeldGruppe*>(Helper.GetSelItem(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Count(), 2);
    // The list counts the groups as well as their members: 3 groups of 1 + 2 entries make 9.
    EXPECT_EQ(Felder.GetCount(), 9); // three groups of two
}

// Many small steps of one gesture are to be undone at once. The helper remembers with one flag for
// moving and one for sizing that the step has been recorded, and clearing the flag starts a new
// gesture.
TEST_F(EditFixture, AGestureAddsOneUndoStepUntilItsFlagIsCleared)
{
    const struct
    {
        const char* Name;
        bool Size;
        const char* Text;
    } cases[] = {
        {"moving", false, "verschoben"},
        {"sizing", true, "Größe verändert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldFlaeche* a = Add(100, 100);
        TFeldFlaeche* b = Add(300, 100);
        Select({a, b});
        const auto step = [&]() {
            if (c.Size)
                Helper.ChangeSize(2, 1, SizeTypeBit(stRight) | SizeTypeBit(stBottom), true, false, false);
            else
                Helper.ChangePos(2.0f, 1.0f, true, true, false);
        };
        // Five steps of (2, 1) add up to (10, 5): the position goes from (300, 100) to (310, 105),
        // or the size from 100 by 80 to 110 by 85.
        for (int i = 0; i < 5; ++i)
            step();
        ASSERT_EQ(Undo.UndoCount(), 1);
        EXPECT_EQ(LastStep()->FText, QString::fromUtf8(c.Text));
        EXPECT_EQ(LastStep()->FAction, uaSelGroupChanged);
        if (c.Size) {
            EXPECT_FLOAT_EQ(b->Width(), 110);
            EXPECT_FLOAT_EQ(b->Height(), 85);
        } else {
            EXPECT_FLOAT_EQ(b->AbsPosX(), 310);
            EXPECT_FLOAT_EQ(b->AbsPosY(), 105);
        }
        // Sizing redoes its display after a quiet spell; ending the gesture stops the wait.
        EXPECT_EQ(Helper.Timer().isActive(), c.Size);
        // Both flags are cleared, though each case uses one, so the code is the same for moving
        // and sizing. The next step then has to record a second undo step.
        Helper.SetPosUndoAdded(false);
        Helper.SetSizeUndoAdded(false);
        step();
        EXPECT_EQ(Undo.UndoCount(), 2);
        Helper.EndSizing();
        EXPECT_FALSE(Helper.Timer().isActive());
        Helper.ClearSelBuffer();
        Layer1.DelFelder();
        Undo.Clear();
        // The sixth step raised its flag again and the helper lives on into the next case, where a
        // raised flag would keep a gesture of that kind from recording its undo step.
        Helper.SetPosUndoAdded(false);
        Helper.SetSizeUndoAdded(false);
    }
}

TEST_F(EditFixture, KeyboardMovesStepWithCaptureOffAndAnEmptySelectionOnlyModifies)
{
    // Adds a grid to the fake pages, so that a test can tell a move with capture from one without.
    struct TGridPages : TFakePages
    {
        TGitter* Gitter = nullptr;
        TGitter* GetAktGitter() const override { return Gitter; }
    } pages;
    TGitter gitter(false);
    gitter.SetEinfangen(true);
    pages.AktLayer = &Layer1;
    pages.Gitter = &gitter;
    // The local pages replace the fixture's for this test and must be swapped back at its end,
    // before they go out of scope.
    DesignServices().Pages = &pages;

    TQorDocument::Current().SetGeaendert(false);
    // With nothing selected there is nothing to undo, yet the document still counts as modified.
    Helper.ChangePos(1, 0);
    EXPECT_EQ(Undo.UndoCount(), 0);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());

    TFeldFlaeche* a = Add(100, 100);
    Select({a});
    const struct
    {
        float DX, DY;
        float X, Y; // afterwards
    } mouse[] = {
        {0, 0, 100, 100}, // the hidden grid lets nothing move
        {5, 5, 105, 105},
    };
    for (const auto& m : mouse) {
        // With all three switches off the distance is taken as it is, so 5 moves the field by 5,
        // and no undo step is recorded.
        Helper.ChangePos(m.DX, m.DY, false, false, false);
        EXPECT_FLOAT_EQ(a->AbsPosX(), m.X);
        EXPECT_FLOAT_EQ(a->AbsPosY(), m.Y);
    }
    EXPECT_EQ(Undo.UndoCount(), 0);

    // With the default arguments a step of 1 moves the field by 10: X goes from 105 to 115 and Y
    // from 105 to 95. Both calls share one undo step.
    Helper.ChangePos(1, 0);
    Helper.ChangePos(0, -1);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 115);
    EXPECT_FLOAT_EQ(a->AbsPosY(), 95);
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, QStringLiteral("verschoben"));
    // Keyboard moves must leave the grid's capture switched on, as they found it.
    EXPECT_TRUE(gitter.Einfangen());
    DesignServices().Pages = &Doc.Pages;
}

// With Page0 as the current region just the mark of the field lying there is painted over; with no
// current region the host gets no paint call at all.
TEST_F(EditFixture, EmptyingTheSelectionRemovesTheMarksShownInTheCurrentRegionOnly)
{
    TRecordingHost host;
    TRecordingProps props;
    Helper.SetHost(&host);
    Helper.SetPropsPanel(&props);
    TFeldFlaeche* a = Add(0, 0);
    TFeldFlaeche* b = Add(200, 0);
    // Puts b in the other region while it stays on the same layer, so region and layer can't be
    // mixed up.
    b->SetBereich(AsBereich(&Page1));
    for (TFakeRegion* region : {static_cast<TFakeRegion*>(nullptr), &Page0}) {
        SCOPED_TRACE(region ? "one region shown" : "whole sheet");
        Doc.Pages.SetAktBereich(region ? AsBereich(region) : nullptr);
        host.Marks.clear();
        props.Shown.clear();
        Helper.AddSelBuffer(a, true);
        EXPECT_EQ(props.Shown.back(), a);
        Helper.AddSelBuffer(b, false);
        // The panel shows the properties of a single field; as soon as a second one joins the
        // selection it is cleared.
        EXPECT_EQ(props.Shown.back(), nullptr);
        Helper.SetAktFeld(a);
        Helper.ClearSelBuffer();
        EXPECT_EQ(host.Marks, region ? std::vector<std::vector<TFeldBasis*>>{{a}}
                                     : std::vector<std::vector<TFeldBasis*>>{});
        EXPECT_EQ(Helper.SelCount(), 0);
        EXPECT_FALSE(a->Selected());
        EXPECT_FALSE(b->Selected());
        EXPECT_EQ(Helper.AktFeld(), nullptr);
    }
    // This count is not reset between the rounds, so it covers both of them together.
    EXPECT_EQ(host.CheckItemsCount, 2);
    // Host and panel are locals, but the fixture's destructor still empties the selection
    // afterwards, so the helper must let go of them here.
    Helper.SetHost(nullptr);
    Helper.SetPropsPanel(nullptr);
}

TEST_F(EditFixture, StatusTextsCountTheSelection)
{
    TFeldFlaeche* a = Add(0, 0);
    TFeldFlaeche* b = Add(200, 0);
    TFeldFlaeche* c = Add(400, 0);
    const struct
    {
        std::vector<TFeldBasis*> Sel;
        // The texts are null where they depend on the field itself, for a single selected field;
        // the loop then builds them from its name or its status text.
        const char* Anzahl;
        const char* Selected;
        const char* Hint;
    } cases[] = {
        {{},
         "Keine Objekte",
         "Keine Objekte",
         "Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen."},
        {{a}, "~Ein~ Objekt", nullptr, nullptr},
        {{a, b, c}, "~3~ Objekte", "~3~ Objekte", "~3~ Objekte auf Ebene ~Ebene 1~ ausgewählt."},
    };
    for (const auto& k : cases) {
        Helper.ClearSelBuffer();
        for (TFeldBasis* f : k.Sel)
            Helper.AddSelBuffer(f, false);
        // The fields were added one by one, so the current field is set from the finished
        // selection before the texts are read.
        Helper.SetAktFeld(Helper.GetAktFeld());
        EXPECT_EQ(Helper.AnzahlObjekte(), QString::fromUtf8(k.Anzahl));
        const QString selected = k.Selected
                                     ? QString::fromUtf8(k.Selected)
                                     : QStringLiteral("Objekt ~") + a->FeldName() + QStringLiteral("~");
        EXPECT_EQ(Helper.SelectedObjekte(), selected);
        Helper.UpdateStatus();
        // UpdateStatus returns nothing; its text arrives in the global hint line.
        EXPECT_EQ(HintLineText, k.Hint ? QString::fromUtf8(k.Hint) : a->StatusText());
    }
}

// The page service has no selection of its own. It answers 0 until a helper is set and then passes
// on what that helper has selected.
TEST_F(EditFixture, AWindowsHelperAnswersForTheSelectionOnceInstalled)
{
    std::unique_ptr<TQorEditHelper> helper = CreateEditHelper();
    TFeldFlaeche* a = Add(0, 0);
    TFeldFlaeche* b = Add(200, 0);
    helper->AddSelBuffer(a, true);
    helper->AddSelBuffer(b, false);
    TSeitenService pages;
    EXPECT_EQ(pages.SelCount(), 0) << "no helper of its own";
    pages.SetEditHelper(helper.get());
    EXPECT_EQ(pages.SelCount(), 2);
    EXPECT_EQ(pages.AnzahlObjekte(), QStringLiteral("~2~ Objekte"));
    // This helper is not the fixture's, so its selection is emptied here. It is then taken out of
    // the service before it is destroyed, so that the service never points to a dead helper.
    helper->ClearSelBuffer();
    pages.SetEditHelper(nullptr);
    helper.reset();
}

// Two documents with field lists of their own (their identifiers overlap); A is current and
// installed. The helper of B's window deletes in B, and the undo brings the fields back to B:
// A's fields, modified flag and undo history stay as they were.
TEST_F(EditFixture, AnEditAndItsUndoInTheDocumentThatIsNotCurrentChangeThatOneOnly)
{
    TQorDocument A;
    TQorDocument B;
    for (TQorDocument* D : {&A, &B}) {
        D->SetFelder(std::make_unique<TQorFelder>(nullptr));
        D->SetUndoRedo(std::make_unique<TUndoRedo>());
    }
    // Keeps A current for the rest of the test, while the helper is told to work on B.
    const TDocumentScope Scope(A);
    const auto Listed = [this](TQorDocument& D, float X, TLayer* Layer) {
        auto* f = new TFeldFlaeche();
        // The field enters D's list before Add puts it on a layer. A is current all the while, and
        // its list must still hold just its own two fields.
        D.Felder()->Add(f);
        return Add(X, 100, 100, 80, rxpAbsolut, rypAbsolut, Layer, f);
    };
    TFeldFlaeche* a1 = Listed(A, 100, &Layer2);
    TFeldFlaeche* a2 = Listed(A, 300, &Layer2);
    TFeldFlaeche* b1 = Listed(B, 100, &Layer1);
    TFeldFlaeche* b2 = Listed(B, 300, &Layer1);
    // With equal identifiers a lookup in the wrong document would find a field instead of failing,
    // and the checks on A would then show it.
    ASSERT_EQ(b1->ID(), a1->ID());
    const int32_t ids = b1->ID() + b2->ID();
    // Run after the delete and again after the undo. A's fields lie on Layer2 and B's on Layer1,
    // so the layer counts also tell the documents apart. A failed ASSERT leaves just this lambda,
    // not the whole test.
    const auto AUnchanged = [&] {
        ASSERT_EQ(A.Felder()->GetCount(), 2);
        EXPECT_EQ(A.Felder()->Find(a1->ID()), a1);
        EXPECT_EQ(A.Felder()->Find(a2->ID()), a2);
        EXPECT_FLOAT_EQ(a1->AbsPosX(), 100);
        EXPECT_FALSE(A.Geaendert());
        EXPECT_EQ(A.UndoRedo()->UndoCount(), 0);
        EXPECT_EQ(A.UndoRedo()->RedoCount(), 0);
        EXPECT_EQ(Layer2.Count(), 2);
    };

    Helper.SetDocument(&B);
    Select({b1, b2});
    Helper.EditDelete();
    EXPECT_EQ(B.Felder()->GetCount(), 0);
    EXPECT_EQ(Layer1.Count(), 0);
    EXPECT_TRUE(B.Geaendert());
    ASSERT_EQ(B.UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(B.UndoRedo()->GetUndoAction(), uaSelGroupDeleted);
    AUnchanged();

    // Reset, so that the undo itself has to mark B as modified again.
    B.SetGeaendert(false);
    Helper.UndoGroupDeleted();
    ASSERT_EQ(B.Felder()->GetCount(), 2);
    ASSERT_EQ(Helper.SelCount(), 2);
    EXPECT_EQ(Helper.GetSelItem(0)->ID() + Helper.GetSelItem(1)->ID(), ids);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(B.Felder()->Find(Helper.GetSelItem(i)->ID()), Helper.GetSelItem(i));
    EXPECT_TRUE(B.Geaendert());
    EXPECT_EQ(B.UndoRedo()->UndoCount(), 0);
    // The undone step has moved from B's undo list to its redo list.
    EXPECT_EQ(B.UndoRedo()->RedoCount(), 1);
    AUnchanged();
    EXPECT_EQ(&TQorDocument::Current(), &A);
    // The fixture's own history stays empty too, since A and B each have one.
    EXPECT_EQ(Undo.UndoCount(), 0);

    Helper.ClearSelBuffer();
    // A and B end with this test, before the fixture does. The helper must drop B, and the layers
    // must give up the fields listed in both documents, while these still exist.
    Helper.SetDocument(nullptr);
    Layer1.DelFelder();
    Layer2.DelFelder();
}

} // namespace

} // namespace EditHelperTest
