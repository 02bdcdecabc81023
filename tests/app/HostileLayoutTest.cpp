#include "LayoutDateiSupport.h"

#include "foundation/ExtClipbrd.h"
#include "platform/win/ClipboardFormats.h"

#include "TestData.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMimeData>

namespace HostileLayoutTest {

namespace {

QString FuzzFile(const char* Harness, const char* Name)
{
    return TestDataPath("fuzz/") + QLatin1String(Harness) + u'/' + QLatin1String(Name);
}

class HostileLayout : public LayoutDateiFixture
{
};

} // namespace

// Layouts found by fuzzing, opened through the program's own load routine: each is refused with
// the read error or opens, and then paints its preview and saves in bounded time and memory.
TEST_F(HostileLayout, FoundLayoutsAreRefusedOrOpenAndPaint)
{
    const struct
    {
        const char* Name;
        bool Opens;
    } cases[] = {
        {"grafik-emf-header-desc", true}, // the metafile refused as a picture, kept as it is
        {"shape-segv-min", false},        // non-finite points of a shape's outline
        {"nwktonne-nan-min", false},      // non-finite geometry of a nutrition icon
        {"tabelle-oom-min", false},       // grid lines dashed over an infinite length
        {"layout-gif-16000", true},       // a preview picture of 16,000 x 16,000 pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = FilePath(QLatin1String(c.Name) + QStringLiteral(".kvl"));
        WriteFile(path, ReadFile(FuzzFile("LayoutFuzz", c.Name)));
        QElapsedTimer clock;
        clock.start();
        Host.Shown.clear();
        EXPECT_EQ(Datei->LoadLayout(path), c.Opens);
        if (c.Opens) {
            const QByteArray written = Datei->WriteLayoutBytes();
            EXPECT_FALSE(written.isEmpty());
        } else {
            EXPECT_FALSE(Host.Shown.empty());
        }
        EXPECT_LT(clock.elapsed(), 5000);
        Datei->NewLayout();
    }
}

// A private clipboard record of a shape whose outline is degenerate pastes nothing.
TEST_F(HostileLayout, DegenerateShapeOnTheClipboardPastesNothing)
{
    FakeClipboardBackend backend;
    ExtClipboard()->SetBackend(&backend);
    const QByteArray record = ReadFile(FuzzFile("ClipFuzz", "clip-shape-segv-0")).mid(1);
    ASSERT_FALSE(record.isEmpty());
    for (const char* format : {"Mox: Vyb-Field", "Mox: Qor-Field"}) {
        auto mime = std::make_unique<QMimeData>();
        SetMimeFormatData(mime.get(), RegisterClipboardFormat(QString::fromLatin1(format)), record);
        backend.SetMimeData(std::move(mime));
        bool pasted = true;
        try {
            pasted = Felder->ClipboardPaste(Layout->GetBereich(0), nullptr);
        } catch (const EReadError&) {
            pasted = false;
        }
        EXPECT_FALSE(pasted) << format;
        EXPECT_EQ(Felder->GetCount(), 0);
        EXPECT_FALSE(Datei->WriteLayoutBytes().isEmpty());
    }
    ExtClipboard()->SetBackend(nullptr);
}

// A shape with a pen a million units wide pastes, and the layout with it saves its preview
// picture at once (its outline's fill stalled the save for twenty seconds).
TEST_F(HostileLayout, HugePenShapeOnTheClipboardPastesAndSaves)
{
    FakeClipboardBackend backend;
    ExtClipboard()->SetBackend(&backend);
    const QByteArray record = ReadFile(FuzzFile("ClipFuzz", "clip-shape-huge-pen")).mid(1);
    ASSERT_FALSE(record.isEmpty());
    auto mime = std::make_unique<QMimeData>();
    SetMimeFormatData(mime.get(), RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field")), record);
    backend.SetMimeData(std::move(mime));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Felder->ClipboardPaste(Layout->GetBereich(0), nullptr));
    EXPECT_EQ(Felder->GetCount(), 1);
    EXPECT_FALSE(Datei->WriteLayoutBytes().isEmpty());
    EXPECT_LT(clock.elapsed(), 5000);
    ExtClipboard()->SetBackend(nullptr);
}

} // namespace HostileLayoutTest
