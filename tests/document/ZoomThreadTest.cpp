/*
 * Drives the zoom worker with a clock that moves only by hand and checks which fields it renders,
 * in what order and what ends up installed. In the fixture tests ZoomChanged queues the fields,
 * Clock.Advance lets the delay run out, the worker renders the copies that CopyFeld made, and
 * TRenderLog notes each source's identifier. The log can also hold the worker inside a chosen
 * render, so that a test changes or clears fields in the middle of a run. The last test uses real
 * text fields instead and compares pixels.
 */
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/FeldText.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/ZoomThread.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/thread/MainTimer.h"

#include "ManualClock.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace ZoomThreadTest {

namespace {

// What the worker rendered, by the identifier of the field each copy was made of; a render of
// Blocked waits until the gate opens.
struct TRenderLog
{
    // Guards the members below between the worker and the main thread. Tests set Blocked and clear
    // Rendered without it, which is allowed only while no run is under way.
    std::mutex Lock;
    std::condition_variable Changed;
    std::vector<int32_t> Rendered;
    // A negative value means the gate is open; one identifier at a time can be blocked.
    int32_t Blocked = -1;
    bool Reached = false;

    // The identifier is logged before the gate is tested, so a blocked render already shows in
    // Snapshot. The wait gives up the lock while it sleeps; otherwise Open and Snapshot could not
    // get in.
    void Render(int32_t ID)
    {
        std::unique_lock lock(Lock);
        Rendered.push_back(ID);
        if (ID != Blocked)
            return;
        Reached = true;
        Changed.notify_all();
        Changed.wait(lock, [this] { return Blocked < 0; });
    }
    // Reached stays true once set, so a worker that came to the gate before this call is noticed
    // too. The ten seconds turn a run that never starts into a failure instead of a hang.
    void WaitReached()
    {
        std::unique_lock lock(Lock);
        ASSERT_TRUE(Changed.wait_for(lock, std::chrono::seconds(10), [this] { return Reached; }));
    }
    void Open()
    {
        std::lock_guard lock(Lock);
        Blocked = -1;
        Changed.notify_all();
    }
    // Returns a copy taken under the lock, so the caller can compare it while the worker goes on
    // logging.
    std::vector<int32_t> Snapshot()
    {
        std::lock_guard lock(Lock);
        return Rendered;
    }
};

// The copy the worker renders: a picture-like field, so its bitmap follows the scale.
class TRenderCopy : public TProbeFeld
{
public:
    // Takes the source's identifier now, because the log has to name the field of the document and
    // not this copy.
    TRenderCopy(const TFeldBasis* Source, TRenderLog* Log)
        : TProbeFeld(Source, 0, 0), FSource(Source->ID()), FLog(Log)
    {}
    bool HasImage() const override { return true; }
    void PaintOnBitmap(TMyGraphics*) override { FLog->Render(FSource); }

private:
    int32_t FSource;
    TRenderLog* FLog;
};

// Adds the log to the fake field list. Only copies made here report to it, so the first bitmap
// that Add creates from the field itself leaves no entry.
class TCopyingFelder : public TFakeFelder
{
public:
    TRenderLog Log;
    TFeldBasis* CopyFeld(const TFeldBasis* Feld, float, float) override
    {
        return Feld ? new TRenderCopy(Feld, &Log) : nullptr;
    }
};

class ZoomThreadFixture : public ::testing::Test
{
protected:
    TFakeLayerDocument Doc;
    TCopyingFelder Felder;
    TFakeRegion Region{{0, 0, 1000, 600}, {100, 50, 800, 500}};
    TManualClock Clock;
    // Built before SeiteB; the order expected for the whole sheet, pages by identifier, rests on
    // this.
    std::unique_ptr<TLayoutSeite> SeiteA = NewPage();
    std::unique_ptr<TLayoutSeite> SeiteB = NewPage();
    // Declared last and therefore destroyed first, while the clock, the pages and the field list
    // with its log still exist.
    TZoomThread Zoom{&Clock};

    // The body runs after all members are built, so the copying list is the one registered when a
    // test begins.
    ZoomThreadFixture() { DesignServices().Felder = &Felder; }

    static std::unique_ptr<TLayoutSeite> NewPage()
    {
        return std::make_unique<TLayoutSeite>(nullptr, nullptr, nullptr, nullptr, 0,
                                              QStringLiteral("Etikett"));
    }
    // A field of 100 x 100 on the layer, showing a bitmap of 104 x 104 unless told otherwise.
    TProbeFeld* Add(TLayer* Layer, bool Shown = true)
    {
        TProbeFeld* f = Felder.Make(0, 0, AsBereich(&Region));
        Layer->AddFeld(f);
        if (Shown)
            f->SetShowBitmap(f->CreateBitmap(1, 1));
        return f;
    }
    // qWaitFor handles events while it polls, so work handed to the main thread can still be done;
    // a plain sleep would hold it up. With nothing running it returns at once.
    void WaitIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Zoom.Running(); }, 10000));
    }
    // A field without a bitmap counts as 0, which no real bitmap width can be mistaken for.
    static uint32_t Width(const TFeldBasis* F) { return F->ShowBitmap() ? F->ShowBitmap()->GetWidth() : 0; }
};

TEST_F(ZoomThreadFixture, ZoomsHalfASecondApartStartOneRunASecondAfterTheLast)
{
    TProbeFeld* a = Add(SeiteA->Layers()->AktLayer());
    TProbeFeld* b = Add(SeiteB->Layers()->AktLayer());
    // Counted from the first zoom, the steps fall at 0, 500, 1499, 1500 and 6500 ms. Nothing may
    // be rendered at 1499 although the first zoom is more than a second old: the second zoom
    // started the delay anew. At 1500 both fields are rendered, and 5 seconds later there is still
    // no second run.
    const struct
    {
        int64_t Advance;
        bool Zoom;
        size_t Rendered;
    } steps[] = {{0, true, 0}, {500, true, 0}, {999, false, 0}, {1, false, 2}, {5000, false, 2}};
    for (const auto& s : steps) {
        Clock.Advance(s.Advance);
        if (s.Zoom)
            Zoom.ZoomChanged(2, 2, nullptr);
        if (s.Rendered > 0)
            WaitIdle();
        EXPECT_EQ(Felder.Log.Snapshot().size(), s.Rendered) << "at " << Clock.Now << " ms";
    }
    // The bitmap of 104 made at scale 1, times the zoom of 2.
    EXPECT_EQ(Width(a), 208u);
    EXPECT_EQ(Width(b), 208u);
    EXPECT_EQ(Doc.Preview.Repaints, 1) << "one repaint at the end of the run";
}

TEST_F(ZoomThreadFixture, TheCurrentPageComesFirstAndNoFieldTwice)
{
    TLayer* hinten = SeiteA->Layers()->AktLayer();
    TLayer* vorne = SeiteA->Layers()->AddNewLayer();
    // Added before a2 but expected after it: within a page the order follows the layers, from the
    // first layer to the one added later, not the order in which the fields were made.
    const int32_t a1 = Add(vorne)->ID();
    const int32_t a2 = Add(hinten)->ID();
    Add(hinten, false); // drawn directly: nothing to render
    const int32_t b1 = Add(SeiteB->Layers()->AktLayer())->ID();
    const int32_t b2 = Add(SeiteB->Layers()->AktLayer())->ID();

    const struct
    {
        TLayoutSeite* Akt;
        std::vector<int32_t> Order;
    } cases[] = {
        {SeiteB.get(), {b1, b2, a2, a1}},
        {nullptr, {a2, a1, b1, b2}}, // the whole sheet: pages in identifier order
    };
    for (const auto& k : cases) {
        // Both rows share one log, so the second would otherwise see the first row's renders as
        // well.
        Felder.Log.Rendered.clear();
        Zoom.ZoomChanged(1.5f, 1.5f, k.Akt);
        Zoom.ZoomChanged(2, 2, k.Akt);
        // Five fields, counted once each in spite of two zooms. The field without a bitmap is
        // queued too; it drops out later, which is why only four renders are expected.
        EXPECT_EQ(Zoom.Queue().Count(), 5);
        Clock.Advance(1000);
        WaitIdle();
        EXPECT_EQ(Felder.Log.Snapshot(), k.Order);
    }
}

TEST_F(ZoomThreadFixture, FieldsDeletedOrEditedDuringARunAreLeftAlone)
{
    TLayer* layer = SeiteA->Layers()->AktLayer();
    TProbeFeld* edited = Add(layer);
    TProbeFeld* copied = Add(layer);
    TProbeFeld* kept = Add(layer);
    TProbeFeld* later = Add(layer);
    // Noted now because two of these fields are deleted before the comparison.
    const int32_t editedID = edited->ID(), copiedID = copied->ID(), laterID = later->ID();

    // Set before the clock moves, so the worker cannot pass the first field before the gate is
    // closed.
    Felder.Log.Blocked = editedID;
    Zoom.ZoomChanged(2, 2, nullptr);
    Clock.Advance(1000);
    Felder.Log.WaitReached();
    // While the worker renders the first copy, the main thread edits that field (its new bitmap
    // may well take the freed one's place) and deletes a copied and a queued field.
    edited->FreeShowBitmap();
    // Has the old size and one red pixel. The width tells it from a bitmap rendered at scale 2,
    // and the pixel from any other bitmap of 104 x 104.
    auto own = std::make_unique<TGPBitmap>(104, 104, PixelFormat32bppPARGB);
    own->SetPixel(0, 0, 0xFFFF0000);
    edited->SetShowBitmap(std::move(own));
    Felder.Delete(copied);
    Felder.Delete(later);
    // Has to come before WaitIdle; with the gate closed the run could not end and the wait would
    // time out.
    Felder.Log.Open();
    WaitIdle();

    // The copy of the second field existed when the field was deleted, so it is still rendered.
    // The last one was only queued and is never rendered.
    EXPECT_EQ(Felder.Log.Snapshot(), (std::vector<int32_t>{editedID, copiedID, kept->ID()}));
    EXPECT_EQ(Felder.Find(laterID), nullptr);
    EXPECT_EQ(Width(kept), 208u);
    EXPECT_EQ(Width(edited), 104u) << "the edited field keeps its own bitmap";
    ARGB pixel = 0;
    edited->ShowBitmap()->GetPixel(0, 0, pixel);
    EXPECT_EQ(pixel, 0xFFFF0000u);
    EXPECT_EQ(Doc.Preview.Repaints, 1);
}

TEST_F(ZoomThreadFixture, ClearingDuringARunInstallsNothing)
{
    TProbeFeld* first = Add(SeiteA->Layers()->AktLayer());
    TProbeFeld* second = Add(SeiteA->Layers()->AktLayer());
    Felder.Log.Blocked = first->ID();
    Zoom.ZoomChanged(2, 2, nullptr);
    Clock.Advance(1000);
    Felder.Log.WaitReached();
    // The worker is still held at the gate, which this same thread opens in the next line. Clear
    // must therefore return without waiting for the render to finish.
    Zoom.Clear();
    Felder.Log.Open();
    WaitIdle();
    // The first render completes after Clear, yet its result is dropped: both fields keep the
    // bitmap from Add, and there is no repaint.
    EXPECT_EQ(Width(first), 104u);
    EXPECT_EQ(Width(second), 104u);
    EXPECT_EQ(Zoom.Queue().Count(), 0);
    EXPECT_EQ(Doc.Preview.Repaints, 0);

    // Terminated, it takes no more work.
    Zoom.Terminate();
    Zoom.ZoomChanged(2, 2, nullptr);
    EXPECT_FALSE(Zoom.Running());
}

TEST_F(ZoomThreadFixture, TheScaleComesFromTheGraphicsOfTheDesignView)
{
    TGPBitmap bitmap(10, 10, PixelFormat32bppPARGB);
    TMyGraphics graphics(&bitmap);
    // The first row uses different factors for the two axes, so swapping them would show. The
    // second goes through the page unit: 0.1 mm per unit gives about 0.378 pixels at 96 dpi. It
    // uses the horizontal resolution for both axes.
    const struct
    {
        TUnit Unit;
        float PageScale;
        float Sx, Sy;
        float ScaleX, ScaleY;
    } cases[] = {
        {UnitPixel, 1, 2, 3, 2, 3},
        {UnitMillimeter, 0.1f, 1, 1, 0.1f * graphics.GetDpiX() / 25.4f, 0.1f * graphics.GetDpiX() / 25.4f},
    };
    for (const auto& k : cases) {
        // ScaleTransform multiplies onto the present transform, so without the reset the second
        // row would still carry the factors 2 and 3.
        graphics.ResetTransform();
        graphics.SetPageUnit(k.Unit);
        graphics.SetPageScale(k.PageScale);
        graphics.ScaleTransform(k.Sx, k.Sy);
        Zoom.ZoomChanged(&graphics, nullptr);
        EXPECT_FLOAT_EQ(Zoom.ScaleX(), k.ScaleX);
        EXPECT_FLOAT_EQ(Zoom.ScaleY(), k.ScaleY);
    }
}

} // namespace

// Text fields of the document copied as the document's field list copies them.
class TTextFelder : public TFakeFelder
{
public:
    TFeldBasis* CopyFeld(const TFeldBasis* Feld, float dx, float dy) override
    {
        // The cast is unchecked: this list may hold nothing but text fields.
        return Feld ? new TFeldText(static_cast<const TFeldText*>(Feld), dx, dy) : nullptr;
    }
};

// A run over real text fields while the main thread moves one, changes the text of another and
// paints them all: the worker reads only its copies, and what it installs shows the field as it is.
TEST(ZoomThreadEdits, WorkerRendersCopiesWhileTheMainThreadMovesAndRetextsFields)
{
    TFakeLayerDocument doc;
    TTextFelder felder;
    DesignServices().Felder = &felder;
    TNoRegionFont noFont;
    TFakeRegion region{{0, 0, 1000, 600}, {0, 0, 1000, 600}};
    doc.Bereiche.Regions = {&region};
    TManualClock clock;
    TZoomThread zoom{&clock};
    auto seite = std::make_unique<TLayoutSeite>(nullptr, nullptr, nullptr, nullptr, 0, QStringLiteral("Etikett"));
    TLayer* layer = seite->Layers()->AktLayer();
    std::vector<TFeldText*> texts;
    for (int i = 0; i < 6; ++i) {
        auto* t = new TFeldText();
        t->SetBereich(AsBereich(&region));
        t->SetPosX(20);
        // Rows of 80 at a distance of 90: the last one runs from 470 to 550, inside the region of
        // 600, and no two fields overlap.
        t->SetPosY(20 + 90 * float(i));
        t->SetWidth(400);
        t->SetHeight(80);
        t->SetTextFont(TFontInfo(QStringLiteral("Arial"), 12, 0xFF000000));
        t->SetUseParentFont(false);
        t->SetText(QStringLiteral("Charge %1").arg(i));
        felder.Add(t);
        layer->AddFeld(t);
        // Gives the field a bitmap to replace; one without is drawn directly and the worker would
        // pass it over.
        t->SetShowBitmap(t->CreateBitmap(1, 1));
        texts.push_back(t);
    }
    TFeldText* moved = texts[1];
    TFeldText* retexted = texts[4];

    zoom.ZoomChanged(2, 2, seite.get());
    clock.Advance(1000);
    TGPBitmap target(1200, 800, PixelFormat32bppPARGB);
    // Edits and paints for as long as the run lasts, at most 2000 rounds. The position goes from
    // 20 to 26 and round again, and the text is new in each round, so an outdated bitmap of that
    // field would differ in its pixels.
    for (int i = 0; zoom.Running() && i < 2000; ++i) {
        moved->SetPosX(20 + float(i % 7));
        retexted->SetText(QStringLiteral("Neu %1").arg(i));
        {
            TMyGraphics g(&target);
            for (TFeldText* t : texts)
                t->Paint(&g);
        }
        // Lets the main thread's share of the run proceed between two edits; the graphics on the
        // target is already closed by then.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zoom.Running(); }, 10000));

    // An installed bitmap is the one the field renders now at the new scale.
    for (TFeldText* t : texts) {
        const std::unique_ptr<TGPBitmap> fresh = t->CreateBitmap(2, 2);
        // An edited field may have lost its bitmap or still show one of another size; only bitmaps
        // of the new width have to match.
        if (t->ShowBitmap() && t->ShowBitmap()->GetWidth() == fresh->GetWidth()) {
            EXPECT_TRUE(gdip::ImagePixels(*t->ShowBitmap()) == gdip::ImagePixels(*fresh)) << t->ID();
        }
    }
    // Without this the loop above could pass with no field at the new scale at all. The first
    // field is never edited, so it must have got its new bitmap.
    EXPECT_EQ(texts[0]->ShowBitmap()->GetWidth(), texts[0]->CreateBitmap(2, 2)->GetWidth())
        << "an untouched field shows the new scale";
    for (TFeldText* t : texts)
        layer->DelFeld(t);
}

} // namespace ZoomThreadTest
