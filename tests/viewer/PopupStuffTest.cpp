/*
 * Writes small pop-up members by hand, opens help files that contain them and checks what the
 * pop-up lists make of them, then checks the placement arithmetic and colour conversion on their
 * own. The two record helpers produce the byte order the loader reads: all styles, a false flag,
 * all texts, another false flag. Open must succeed before the global style and text lists are
 * queried, and the fixture releases those lists after each test.
 */
#include "viewer/PopupStuff.h"

#include "ViewerSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "platform/html/HtmlView.h"
#include "viewer/HelpFile.h"

#include <gtest/gtest.h>

namespace {

void PopupStyleRecord(TWriter& w, int32_t ID, int32_t Delay, bool Shadow)
{
    // A true flag stands before each record; the caller writes the closing false once after the
    // last one.
    w.WriteBoolean(true);
    for (const int32_t v : {ID, 100, 50, 0, Delay, 0xFF8000})
        w.WriteInteger(v);
    w.WriteBoolean(Shadow);
    for (const int32_t v : {0x404040, 40, 5, 6})
        w.WriteInteger(v);
    w.WriteBoolean(false);
    for (const char* t : {"x", "border:1px solid black;", "font-weight:bold;", ""})
        w.WriteString(QString::fromUtf8(t));
    for (const int32_t v : {2, 6, 4})
        w.WriteInteger(v);
}

void PopupTextRecord(TWriter& w, int32_t ID, bool Tooltip, const QString& Text, int32_t Style, const QString& Title)
{
    w.WriteBoolean(true);
    w.WriteInteger(ID);
    w.WriteBoolean(Tooltip);
    w.WriteString(Text);
    w.WriteInteger(Style);
    w.WriteString(Title);
}

// Base for the tests that need an open help file; the placement test works on plain values and
// does without it.
class PopupStuffTest : public ViewerTest
{
protected:
    void TearDown() override
    {
        DonePopups();
        ViewerTest::TearDown();
    }
    void Open(const TMembers& Members)
    {
        // A failed ASSERT only leaves this helper, so LoadPopups is skipped but the calling test
        // goes on.
        ASSERT_TRUE(HelpFile->Open(MakeFile(Members)));
        LoadPopups();
    }
};

TEST_F(PopupStuffTest, TextsByReferenceAndStylesWithTheirDefault)
{
    Open(With(StandardMembers(), "Popups.data", Written([](TWriter& w) {
                  PopupStyleRecord(w, 0, 0, false);
                  PopupStyleRecord(w, 3, 500, true);
                  w.WriteBoolean(false);
                  PopupTextRecord(w, 12, false, "<b>Zwölf</b>", 3, "Titel");
                  // No style 9 is written, so this text has to fall back to style 0.
                  PopupTextRecord(w, 0, true, "Null", 9, "");
                  w.WriteBoolean(false);
              })));
    ASSERT_EQ(FormPopupStyles->Count(), 2);
    ASSERT_EQ(FormPopupTexte->Count(), 2);
    TFormPopupText* twelve = FormPopupTexte->GetText(QStringLiteral("P#12"));
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(twelve->Title(), QStringLiteral("Titel"));
    EXPECT_EQ(twelve->Style()->Delay, 500);
    EXPECT_TRUE(twelve->Style()->Shadow);
    EXPECT_EQ(twelve->Style()->FormatText, QStringLiteral("border:1px solid black;"));
    // Only the digits of a reference count: both spellings yield 12 and so the same object.
    EXPECT_EQ(FormPopupTexte->GetText(QStringLiteral("¶[T#12]¶")), twelve);
    // Without digits the number is 0; a style number without style gives the default style.
    TFormPopupText* zero = FormPopupTexte->GetText(QStringLiteral("ohne"));
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->Tooltip());
    EXPECT_EQ(zero->Style(), FormPopupStyles->GetStyle(0));
    EXPECT_EQ(FormPopupStyles->GetStyle(77), FormPopupStyles->GetStyle(0));
    EXPECT_EQ(FormPopupTexte->GetText(QStringLiteral("P#13")), nullptr);
    EXPECT_FALSE(FormPopupTexte->ShowHtmlPopup(THtmlDocument(), QStringLiteral("P#13")));
}

TEST_F(PopupStuffTest, WithoutPopupsNothingShowsAndADamagedMemberRaises)
{
    TMembers members = StandardMembers();
    std::erase_if(members, [](const auto& m) { return m.first.startsWith(QStringLiteral("Popups")); });
    Open(members);
    EXPECT_EQ(FormPopupTexte->Count(), 0);
    EXPECT_FALSE(FormPopupTexte->ShowHtmlPopup(THtmlDocument(), QStringLiteral("P#0")));

    // The closing flag is the last thing written, so cutting three bytes from the end leaves the
    // text list without its terminator. The file still opens; the damage shows only when the
    // pop-ups are loaded.
    const QByteArray good = Written([](TWriter& w) {
        PopupStyleRecord(w, 0, 0, false);
        w.WriteBoolean(false);
        PopupTextRecord(w, 1, false, "Eins", 0, "");
        w.WriteBoolean(false);
    });
    ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Popups.data", good.left(good.size() - 3)), "D.zyc")));
    EXPECT_THROW(LoadPopups(), EReadError);
}

TEST(PopupPlacement, EdgesShadowRoomAndScrollOffsets)
{
    // Right edge: 800 - 100 - 5 = 695. Bottom edge: 600 - 50 - 6 - 10 = 534. With offsets: x is 40
    // + 7 = 47, and y is 130 - 100 + 300 + 10 = 340, so the container's top is subtracted and the
    // scroll position added.
    struct
    {
        TPopupPlacement In;
        QPoint Out;
    } const cases[] = {
        // Room everywhere: x as given, y 10 below the event.
        {{100, 50, 5, 6, 40, 30, 800, 600, 0, 0, 0}, {40, 40}},
        // Right edge: box and shadow room end at the edge.
        {{100, 50, 5, 6, 750, 30, 800, 600, 0, 0, 0}, {695, 40}},
        // Stored shadow room counts without a shadow too (the caller passes ShadowX).
        {{100, 50, 8, 0, 750, 30, 800, 600, 0, 0, 0}, {692, 40}},
        // Wider than the container: 4.
        {{900, 50, 5, 6, 10, 30, 800, 600, 0, 0, 0}, {4, 40}},
        // Bottom edge: 10 pixels above the bottom, with shadow room.
        {{100, 50, 5, 6, 40, 580, 800, 600, 0, 0, 0}, {40, 534}},
        // Taller than the container: 4.
        {{100, 700, 5, 6, 40, 30, 800, 600, 0, 0, 0}, {40, 4}},
        // The container's top offset and scroll offsets.
        {{100, 50, 5, 6, 40, 130, 800, 600, 100, 7, 300}, {47, 340}},
        // No event: 4, 4 in the container.
        {{100, 50, 5, 6, 4, 4, 800, 600, 0, 0, 0}, {4, 14}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacePopup(c.In), c.Out) << c.In.X << "," << c.In.Y;
    // The lowest byte of the number is red: 0xFF8000 holds red 00, green 80 and blue ff.
    EXPECT_EQ(PopupCssColor(0xFF8000), QStringLiteral("#0080ff"));
}

} // namespace
