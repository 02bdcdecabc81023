// A property panel with its controller on a private undo list and field list, a region, and a
// stand-in for the text object frame.
#pragma once

#include "TestSupport.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGruppe.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "properties/EigenschaftFra.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "properties/Frame_TextInfos.h"
#include "properties/Qor_Eigenschaften.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QClipboard>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <vector>

// Frames an earlier controller left in the shared registry are not the next one's.
inline void DropLeftoverFrames()
{
    TPropertyGroups& groups = PropertyGroups();
    for (int32_t i = 0; i < groups.Count(); ++i)
        if (TPropertyGroup* g = groups.Items(i); g->PropFrame()) {
            // A box that exists is deleted in place of its frame, because the frame sits inside
            // the box and goes with it. Deleting both would free the frame twice. A frame without
            // a box is deleted by itself.
            if (g->GrpFrame())
                delete g->GrpFrame();
            else
                delete g->PropFrame();
        }
}

// Holds its typing back until flushed, as the text frames do.
class TFakeObjText : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> TextChanged;
    std::function<void()> SDChanged;
    // Not owned. The SetInfos hook sets it, and that has to happen before Type, which uses it
    // without a check.
    TFeldText* Feld = nullptr;
    // True from a Type call until the next Flush.
    bool Pending = false;
    int SerialRefreshes = 0;

    // Changes the field at once but holds back the notice. Two calls followed by one Flush leave
    // both texts in the field and raise TextChanged a single time.
    void Type(const QString& Text)
    {
        Feld->SetText(Feld->Text() + Text);
        Pending = true;
    }
    void Flush()
    {
        if (!Pending)
            return;
        // Cleared before the callback, so that a Flush reached again from inside TextChanged
        // returns at once instead of raising the same change twice.
        Pending = false;
        TextChanged();
    }
};

// The last three hooks cast the frame to TFakeObjText without a check, which holds as long as the
// frame came from this Create hook.
inline TObjTextHooks FakeObjTextHooks()
{
    TObjTextHooks h;
    h.Create = [](QWidget* Owner, std::function<void()> Changed, std::function<void()> SD) -> QWidget* {
        auto* f = new TFakeObjText(Owner);
        f->resize(400, 120);
        f->TextChanged = std::move(Changed);
        f->SDChanged = std::move(SD);
        return f;
    };
    h.SetInfos = [](QWidget* Frame, TFeldText* Feld, TFraSchrift*, TFraTextInfos*) {
        static_cast<TFakeObjText*>(Frame)->Feld = Feld;
    };
    h.UpdateSeriendruck = [](QWidget* Frame) { ++static_cast<TFakeObjText*>(Frame)->SerialRefreshes; };
    h.FlushPendingChange = [](QWidget* Frame) { static_cast<TFakeObjText*>(Frame)->Flush(); };
    return h;
}

// Writes the field through its own _Write, so that two states of a field can be compared byte by
// byte, such as the copy in an undo step with the field before the event.
inline QByteArray FieldBytes(TFeldBasis& Feld)
{
    return WrittenBytes([&](TWriter& writer) { Feld._Write(&writer); });
}

class TLockedFlaeche : public TFeldFlaeche
{
public:
    TLockedFlaeche() { FCanEdit = false; }
};

// Members are destroyed in reverse order: the fields go first, then Props, the undo list and the
// field list, then Dock with its panel. Region stands first so that it outlives the fields that
// were given its address.
class PanelFixture : public ::testing::Test
{
protected:
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    QWidget Owner;
    QWidget Dock;
    // A child of Dock and freed with it, so nothing deletes it here.
    TFraEigenschaften* Panel = nullptr;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TQorFieldProps Props;
    TFeldText Text;
    TFeldText Text2;
    TFeldFlaeche Flaeche;
    TFeldGruppe Gruppe;

    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    PanelFixture()
    {
        RegisterFeldKind(ftText, FeldKindOf<TFeldText>());
        RegisterFeldKind(ftFlaeche, FeldKindOf<TFeldFlaeche>());
        RegisterFeldKind(ftGruppe, FeldKindOf<TFeldGruppe>());
        // TextListWithoutTextObjectFrameLeavesItsGroupOut takes the hooks away after this
        // constructor and then loses the group, so the hooks still count when a field is shown.
        SetObjTextHooks(FakeObjTextHooks());
        ::SetFelder(&Felder);
        ::SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        // The fields get the IDs 1 to 4 in list order. Fields added by tests use 9, 20 and above.
        int id = 1;
        for (TFeldBasis* f : std::initializer_list<TFeldBasis*>{&Text, &Text2, &Flaeche, &Gruppe}) {
            f->SetID(id++);
            f->SetBereich(&Region);
            f->SetWidth(300);
            f->SetHeight(150);
        }
        Dock.resize(412, 900);
        Panel = new TFraEigenschaften(&Dock);
        Panel->SetDockPanel(&Dock);
        Props.SetPanel(Panel);
        Props.SetUndoRedo(&Undo);
        Props.SetFelder(&Felder);
        Props.CreateGroups(&Owner);
        Panel->setVisible(true);
    }
    ~PanelFixture() override
    {
        // The destructor body runs before the members are destroyed, so the global pointers are
        // reset while Undo and Felder still exist and do not outlive them.
        SetObjTextHooks({});
        ::SetFelder(nullptr);
        ::SetUndoRedo(nullptr);
    }

    // The shown group boxes from top to bottom.
    std::vector<TFraEigenschaft*> Boxes() const
    {
        // The parent also keeps the boxes of kinds shown earlier, so hidden ones are left out.
        // isHidden asks for the box's own state and so works while Dock has not been shown.
        std::vector<TFraEigenschaft*> boxes;
        for (QObject* o : Panel->GroupParent()->children())
            if (auto* b = dynamic_cast<TFraEigenschaft*>(o); b && !b->isHidden())
                boxes.push_back(b);
        // children() does not follow the position on screen, so the order is taken from the y
        // coordinate.
        std::sort(boxes.begin(), boxes.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return boxes;
    }
    // The class name must be in the registry, as the result of Find is used without a check.
    static TFraEigenschaft* BoxOf(const char* FrameClass)
    {
        return PropertyGroups().Find(QString::fromLatin1(FrameClass))->GrpFrame();
    }
    TFakeObjText* ObjText() const { return static_cast<TFakeObjText*>(Props.FraObjText()); }
    // Null when the list is empty or the newest step is not a TUndoField. The newest step has the
    // highest index: with three steps it is item 2.
    const TUndoField* LastStep() const
    {
        return Undo.UndoCount() ? dynamic_cast<const TUndoField*>(Undo.UndoItem(Undo.UndoCount() - 1))
                                : nullptr;
    }
};
