// The integer up-down input, the list stepper and the cell drawing routines.
#include "controls/InputStuff.h"

#include "foundation/NumInputTestSupport.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace InputStuffTest {

namespace {

using numtest::Beeps;

// Takes the first descendant of the wanted kind, or nullptr if there is none. The callers hand the
// result straight to Click, which dereferences it, so ask only for a kind that the stepper has in
// its current orientation.
TSpinBtn* Button(QWidget* UpDown, TSpinBtnKind Kind)
{
    for (auto* b : UpDown->findChildren<TSpinBtn*>())
        if (b->BtnKind() == Kind)
            return b;
    return nullptr;
}

// Press and release hit the same centre point in the widget's own coordinates, so the pair counts
// as one complete click inside it.
void Click(QWidget* W)
{
    const QPoint c = W->rect().center();
    numtest::Mouse(W, QEvent::MouseButtonPress, c);
    numtest::Mouse(W, QEvent::MouseButtonRelease, c);
}

// A form with the input and two buttons to move the focus to.
struct TNumForm
{
    TNumForm()
    {
        // The layout and the three widgets are children of Form and are deleted with it. The raw
        // pointers below own nothing.
        auto* layout = new QVBoxLayout(&Form);
        Input = new TNumUpDown(&Form);
        Other = new QPushButton(QStringLiteral("OK"), &Form);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), &Form);
        layout->addWidget(Input);
        layout->addWidget(Other);
        layout->addWidget(Cancel);
        Other->setFocusPolicy(Qt::StrongFocus);
        Cancel->setFocusPolicy(Qt::StrongFocus);
    }
    // Pumps the event loop after moving the focus, so that work posted by the focus change has run
    // before the caller looks at the input.
    void Leave(QWidget* To)
    {
        To->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QWidget Form;
    TNumUpDown* Input = nullptr;
    QPushButton* Other = nullptr;
    QPushButton* Cancel = nullptr;
};

// The base fixture supplies German number formatting; the expected "1.234" further down relies on
// the dot as thousands separator.
class NumUpDownTest : public numtest::GermanNumbers
{};

TEST_F(NumUpDownTest, BlankBecomesMinOnEnterAndLeave)
{
    TNumForm f;
    ASSERT_TRUE(Activate(f.Form));
    // Moves the focus away first, so that SetFocus below is a real entry into the input and
    // triggers the replacement of the blank text.
    f.Leave(f.Other);
    f.Input->SetMin(5);
    f.Input->SetText(QString());
    EXPECT_EQ(f.Input->Text(), QString());
    f.Input->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Input->Text(), QStringLiteral("5"));
    // Blanks the text through the inner edit while it has the focus, as a user would. Leaving then
    // has to put the minimum 5 back, in the value as well as in the text.
    f.Input->NumEdit()->setText(QString());
    f.Leave(f.Other);
    EXPECT_EQ(f.Input->Value(), 5);
    EXPECT_EQ(f.Input->Text(), QStringLiteral("5"));
}

TEST_F(NumUpDownTest, OutOfRangeOnLeaving)
{
    struct TCase
    {
        bool AutoRange;
        bool Handler;
        bool ToCancel;
        int32_t Value;
        std::vector<uint32_t> Sounds;
        bool FocusBack;
    };
    // The maximum is 100 by default, so 150 is out of range in each case. Without AutoRange the
    // value stays, the error sound plays and the focus returns. With it the value is cut to 100
    // and the focus may go, though the sound still plays. Moving to the cancel button skips the
    // check: 150 stays and nothing sounds.
    const TCase cases[] = {
        {false, false, false, 150, {MB_ICONHAND}, true},
        {true, false, false, 100, {MB_ICONHAND}, false},
        // the handler's value is written although it does not accept
        {false, true, false, 42, {}, true},
        {false, false, true, 150, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AutoRange << c.Handler << c.ToCancel);
        // The list of sounds outlives one pass of the loop. Without clearing it the MB_ICONHAND of
        // the first case would still be there in the second.
        Beeps().clear();
        TNumForm f;
        ASSERT_TRUE(Activate(f.Form));
        f.Input->SetSoundOnError(sndError);
        f.Input->SetAutoRange(c.AutoRange);
        f.Input->SetCancelButton(f.Cancel);
        int calls = 0;
        if (c.Handler)
            f.Input->OnRangeError = [&](QObject* Sender, int32_t& NewValue, bool&) {
                EXPECT_EQ(Sender, f.Input);
                EXPECT_EQ(NewValue, 150);
                // NewValue is a reference, so this assignment is how the handler passes its
                // replacement back. The bool parameter is left untouched, which is why the focus
                // still returns to the input.
                NewValue = 42;
                ++calls;
            };
        f.Input->SetFocus();
        QApplication::processEvents();
        f.Input->NumEdit()->setText(QStringLiteral("150"));
        f.Leave(c.ToCancel ? f.Cancel : f.Other);
        // Leave has pumped the events once already. Another pass lets a focus return that was
        // posted meanwhile arrive before hasFocus is read.
        QApplication::processEvents();
        EXPECT_EQ(f.Input->Value(), c.Value);
        EXPECT_EQ(Beeps(), c.Sounds);
        EXPECT_EQ(f.Input->NumEdit()->hasFocus(), c.FocusBack);
        // One attempt to leave must ask the handler exactly once, even though the focus moves out
        // and back again.
        EXPECT_EQ(calls, c.Handler ? 1 : 0);
    }
}

// Typing, leaving and entering again do not change the value that Escape goes back to; only
// SetValue(7) has set it. Page Up then jumps from 7 to the default maximum of 100.
TEST_F(NumUpDownTest, EscapeRestoresTheValueSetThroughValue)
{
    TNumForm f;
    ASSERT_TRUE(Activate(f.Form));
    f.Input->SetValue(7);
    f.Input->SetFocus();
    numtest::Type(f.Input->NumEdit(), QStringLiteral("55"));
    f.Leave(f.Other);
    f.Input->SetFocus();
    f.Input->NumEdit()->setText(QStringLiteral("60"));
    numtest::KeyDown(f.Input->NumEdit(), Qt::Key_Escape);
    EXPECT_EQ(f.Input->Value(), 7);
    numtest::KeyDown(f.Input->NumEdit(), Qt::Key_PageUp);
    EXPECT_EQ(f.Input->Value(), 100);
}

TEST_F(NumUpDownTest, DigitAfterButtonClickEditsPlainDigits)
{
    TNumForm f;
    ASSERT_TRUE(Activate(f.Form));
    // The maximum has to be raised first, since 1233 and the later 12345 lie above the default of
    // 100.
    f.Input->SetMax(100000);
    f.Input->SetValue(1233);
    // Collects the senders of both events. They must name the composite input and not the inner
    // button or edit that caused them.
    std::vector<QObject*> senders;
    f.Input->OnBtnClick = [&](QObject* Sender, TUDBtnType) { senders.push_back(Sender); };
    f.Input->OnChange = [&](QObject* Sender) { senders.push_back(Sender); };
    Click(Button(f.Input->UpDown(), sbkVertUp));
    EXPECT_EQ(f.Input->Text(), QStringLiteral("1.234"));
    ASSERT_FALSE(senders.empty());
    for (QObject* s : senders)
        EXPECT_EQ(s, f.Input);
    // "1.234" has five characters, so position 5 is the end of the text. The typed 5 is appended
    // and the separator disappears: 1.234 becomes 12345.
    f.Input->SetSelStart(5);
    numtest::Type(f.Input->NumEdit(), QStringLiteral("5"));
    EXPECT_EQ(f.Input->Text(), QStringLiteral("12345"));
    // a text with separators is no plain integer
    f.Input->SetText(QStringLiteral("1.234"));
    EXPECT_EQ(f.Input->Text(), QString());
}

TEST(ListUpDownTest, KeysStepByOrientation)
{
    struct TCase
    {
        TUDOrientation Orientation;
        int Key;
        int32_t Index;
    };
    // A vertical list runs downwards, so Up goes from 1 to 0; a horizontal one reverses this and
    // Up goes from 1 to 2. Starting in the middle of three entries, a single step and a jump to
    // the end land on the same index, so these cases fix the direction of a key and not its
    // distance.
    const TCase cases[] = {
        {udVertical, Qt::Key_Up, 0},      {udVertical, Qt::Key_Down, 2},   {udVertical, Qt::Key_PageUp, 0},
        {udHorizontal, Qt::Key_Up, 2},    {udHorizontal, Qt::Key_Down, 0}, {udHorizontal, Qt::Key_PageUp, 2},
        {udHorizontal, Qt::Key_PageDown, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Orientation << " key " << c.Key);
        TListUpDown box;
        TStringList items;
        // The object pointer is only a carrier for an integer and is never dereferenced. It is the
        // number that Value and SetValue work with.
        items.AddObject(QStringLiteral("Rot"), reinterpret_cast<void*>(intptr_t(10)));
        items.AddObject(QStringLiteral("Grün"), reinterpret_cast<void*>(intptr_t(20)));
        items.AddObject(QStringLiteral("Blau"), reinterpret_cast<void*>(intptr_t(30)));
        box.SetItems(items);
        box.SetOrientation(c.Orientation);
        box.SetItemIndex(1);
        int changes = 0;
        // Hooked up after SetItemIndex, so that only the change made by the key is counted.
        box.OnChange = [&](QObject*) { ++changes; };
        numtest::KeyDown(&box, c.Key);
        EXPECT_EQ(box.ItemIndex(), c.Index);
        EXPECT_EQ(changes, 1);
    }
}

TEST(ListUpDownTest, ValuesTextAndButtons)
{
    TListUpDown box;
    TStringList items;
    items.AddObject(QStringLiteral("Rot"), reinterpret_cast<void*>(intptr_t(10)));
    items.AddObject(QStringLiteral("Grün"), reinterpret_cast<void*>(intptr_t(20)));
    box.SetItems(items);
    // Filling the list selects its first entry without a call to SetItemIndex.
    EXPECT_EQ(box.ItemIndex(), 0);
    // The text is matched without regard to case, and that includes the umlaut.
    box.SetText(QStringLiteral("GRÜN"));
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(box.Value(), 20);
    // No entry carries 99, so the selection stays where it was.
    box.SetValue(99);
    EXPECT_EQ(box.ItemIndex(), 1);
    box.SetValue(10);
    EXPECT_EQ(box.Text(), QStringLiteral("Rot"));
    // The selection is at 0 here, so ending at 1 shows that an index past the end is cut to the
    // last entry and not ignored.
    box.SetItemIndex(7);
    EXPECT_EQ(box.ItemIndex(), 1);
    // the upper button of a vertical stepper goes to the previous entry
    int clicks = 0;
    box.OnBtnClick = [&](QObject*, TUDBtnType) { ++clicks; };
    Click(Button(box.UpDown(), sbkVertUp));
    EXPECT_EQ(box.ItemIndex(), 0);
    EXPECT_EQ(clicks, 1);
    // Sorting reorders the entries themselves: "Grün" moves ahead of "Rot".
    box.SetSorted(true);
    EXPECT_EQ(box.Items().Strings(0), QStringLiteral("Grün"));
}

TEST(ListUpDownTest, EmptyListPaintsOnlyBackground)
{
    QWidget form;
    auto* box = new TListUpDown(&form);
    box->SetShowButtons(false);
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(box->Value(), 0);
    EXPECT_EQ(box->Data(), nullptr);
    // With no entries there is no valid index, so even 0 is refused and -1 stays.
    box->SetItemIndex(0);
    EXPECT_EQ(box->ItemIndex(), -1);
    bool drawn = false;
    box->OnDrawItem = [&](QWidget*, int32_t, const TRect&, TOwnerDrawState) { drawn = true; };
    const QImage image = box->grab().toImage();
    EXPECT_FALSE(drawn);
    const QColor window = ColorOf(clWindow);
    // Leaves out four pixels at either side, so that a border does not count, and checks the
    // middle row, where the text of an entry would be.
    for (int x = 4; x < image.width() - 4; ++x)
        EXPECT_EQ(image.pixelColor(x, image.height() / 2), window) << x;
}

// ---------------------------------------------------------------- drawing routines

QImage Sheet(int W, int H, TColor Background, const std::function<void(TCanvas&)>& Draw)
{
    // RGB32 pixels read back with full alpha, so they can be compared directly with QColor::rgb().
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(ColorOf(Background));
    QPainter p(&image);
    TCanvas canvas(&p);
    canvas.Font.Height = -12;
    canvas.Font.Color = clBlack;
    Draw(canvas);
    // Ends the painter before the image is handed out, so that drawing is complete and nothing
    // still paints on the returned image.
    p.end();
    return image;
}

// Scans upwards from the last row and gives the lowest row with a pixel unlike the background, or
// -1 for a blank image.
int InkBottom(const QImage& Image, QRgb Background)
{
    for (int y = Image.height() - 1; y >= 0; --y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixel(x, y) != Background)
                return y;
    return -1;
}

// QRect's right and bottom are inclusive, hence the <= in both loops. Area must lie inside the
// image.
int CountIf(const QImage& Image, const QRect& Area, const std::function<bool(QRgb)>& Match)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            n += Match(Image.pixel(x, y));
    return n;
}

// Counts exact matches only; blended pixels at the edge of a glyph do not count.
int Count(const QImage& Image, const QColor& Color, const QRect& Area)
{
    return CountIf(Image, Area, [c = Color.rgb()](QRgb p) { return p == c; });
}

TEST(DrawCellTextTest, LinesAndEmbossing)
{
    const QRgb white = ColorOf(clWhite).rgb();
    const TRect cell = Rect(0, 0, 100, 80);
    const QImage bottom = Sheet(100, 80, clWhite, [&](TCanvas& c) {
        DrawCellText(&c, QStringLiteral("Eins\r\nZwei"), cell, taLeftJustify, tlBottom, true, false);
    });
    const QImage top = Sheet(100, 80, clWhite, [&](TCanvas& c) {
        DrawCellText(&c, QStringLiteral("Eins\r\nZwei"), cell, taLeftJustify, tlTop, true, false);
    });
    EXPECT_GT(InkBottom(bottom, white), 70);
    EXPECT_LT(InkBottom(top, white), 30);
    // two lines of ink: a gap of background rows between them
    int rows = 0;
    // Counts the starts of ink bands: a row adds one only if it has ink and the row above had
    // none. Blank, ink, ink, blank, ink gives 2. The gap under the dot of an i does not split a
    // line, because the tall E or Z fills those rows.
    bool inInk = false;
    for (int y = 0; y < 80; ++y) {
        bool ink = false;
        for (int x = 0; x < 100; ++x)
            ink = ink || bottom.pixel(x, y) != white;
        rows += ink && !inInk;
        inInk = ink;
    }
    EXPECT_EQ(rows, 2);

    const QRect area(0, 0, 100, 20);
    const QImage embossed = Sheet(100, 20, clBtnFace, [&](TCanvas& c) {
        DrawCellText(&c, QStringLiteral("Spalte"), Rect(0, 0, 100, 20), taCenter, tlCenter, false, true);
    });
    const QImage plain = Sheet(100, 20, clBtnFace, [&](TCanvas& c) {
        DrawCellText(&c, QStringLiteral("Spalte"), Rect(0, 0, 100, 20), taCenter, tlCenter, false, false);
    });
    // embossed: a light copy beside the shadow-grey text, nothing near black; plain: dark text only
    const int face = qGray(ColorOf(clBtnFace).rgb());
    const int shadow = qGray(ColorOf(clBtnShadow).rgb());
    // The margins of 8 and 40 grey levels keep blended glyph edges from being taken for the
    // highlight or for black text.
    const auto lighter = [face](QRgb p) { return qGray(p) > face + 8; };
    const auto dark = [shadow](QRgb p) { return qGray(p) < shadow - 40; };
    const auto shadowGrey = [shadow](QRgb p) { return std::abs(qGray(p) - shadow) <= 8; };
    EXPECT_GT(CountIf(embossed, area, lighter), 10);
    EXPECT_GT(CountIf(embossed, area, shadowGrey), 10);
    EXPECT_EQ(CountIf(embossed, area, dark), 0);
    EXPECT_EQ(CountIf(plain, area, lighter), 0);
    EXPECT_GT(CountIf(plain, area, dark), 10);
}

TEST(DrawCellTextTest, EndEllipsisOnOneLine)
{
    const QRgb white = ColorOf(clWhite).rgb();
    // The sheet is ten pixels wider than the cell, so text running past the cell would leave ink
    // in columns 30 to 39.
    const QImage narrow = Sheet(40, 20, clWhite, [&](TCanvas& c) {
        DrawCellText(&c, QStringLiteral("Eine lange Überschrift"), Rect(0, 0, 30, 20), taLeftJustify, tlCenter,
                     true, false);
    });
    for (int y = 0; y < 20; ++y)
        for (int x = 30; x < 40; ++x)
            EXPECT_EQ(narrow.pixel(x, y), white);
}

TEST(DrawCheckBoxTest, StatesFlatAnd3D)
{
    // The bitmap must be loaded before its sizes are read. It is a strip of four square images
    // side by side.
    LoadCheckBoxBitmap();
    ASSERT_EQ(CheckBoxWidth(), CheckBoxHeight());
    ASSERT_EQ(CheckBoxBitmap().width(), 4 * CheckBoxWidth());
    const int w = CheckBoxWidth();
    const TRect cell = Rect(0, 0, 40, 30);
    // The centred box less three pixels on each side, which leaves out the frame. With a width of
    // 13 the box starts at 13, 8 and the inner square at 16, 11 with 7 pixels a side.
    const QRect inner((40 - w) / 2 + 3, (30 - w) / 2 + 3, w - 6, w - 6);
    std::vector<QImage> flat;
    std::vector<QImage> raised;
    for (int state = 0; state < 3; ++state) {
        flat.push_back(Sheet(40, 30, clWhite, [&](TCanvas& c) { DrawCheckBox(&c, cell, state, true, true); }));
        raised.push_back(Sheet(40, 30, clWhite, [&](TCanvas& c) { DrawCheckBox(&c, cell, state, false, true); }));
    }
    const QColor shadow = ColorOf(clBtnShadow);
    // A closed frame one pixel thick has 4 * (w - 1) pixels; the lower bound leaves room for
    // corners or gaps. With w = 13 that is 48 against 36.
    for (const QImage& image : flat)
        EXPECT_GT(Count(image, shadow, QRect(0, 0, 40, 30)), 4 * (w - 4));
    // flat: only the checked state has a mark inside the frame
    const QColor white = ColorOf(clWhite);
    const int area = inner.width() * inner.height();
    EXPECT_EQ(Count(flat[0], white, inner), area);
    EXPECT_LT(Count(flat[1], white, inner), area);
    EXPECT_EQ(Count(flat[2], white, inner), area);
    // 3-D: the three states look different
    EXPECT_NE(raised[0], raised[1]);
    EXPECT_NE(raised[0], raised[2]);
    EXPECT_NE(raised[1], raised[2]);
    EXPECT_NE(raised[0], flat[0]);
}

TEST(InputStuffTest, RoutinesAndGridError)
{
    QFont font;
    font.setPixelSize(11);
    EXPECT_EQ(GridFontHeight(font), QFontMetrics(font).height() + 3);
    QWidget parent;
    auto* child = new QWidget(&parent);
    child->move(49, 3);
    // The child's position is added to the point: 49 + 2 = 51 and 3 + 5 = 8.
    const TPoint p = ChildPointToParent(child, &parent, Point(2, 5));
    EXPECT_EQ(p.X, 51);
    EXPECT_EQ(p.Y, 8);
    try {
        RaiseGridError(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
        // Reached only if RaiseGridError returns instead of throwing.
        FAIL();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    }
}

TEST(InputStuffTest, CompositeLayout)
{
    QWidget form;
    auto* input = new TNumUpDown(&form);
    form.show();
    EXPECT_EQ(input->size(), QSize(62, 22));
    EXPECT_EQ(input->UpDown()->width(), 13);
    EXPECT_EQ(input->NumEdit()->Alignment(), taRightJustify);
    EXPECT_EQ(input->Max(), 100);
    input->resize(62, 50);
    EXPECT_EQ(input->UpDown()->height(), 33);
    // The buttons keep a height of 33 and are centred: (1 + 49 - 33) / 2 is 17 / 2, cut to 8.
    EXPECT_EQ(input->UpDown()->y(), (1 + 49 - 33) / 2);
    input->SetShowButtons(false);
    EXPECT_FALSE(input->UpDown()->isVisibleTo(&form));
    // Without the buttons the edit takes the full width of 62 less one pixel at each side.
    EXPECT_EQ(input->NumEdit()->width(), 60);
    auto* list = new TListUpDown(&form);
    EXPECT_EQ(list->size(), QSize(124, 22));
    list->SetOrientation(udHorizontal);
    // Horizontal buttons lie side by side, so the width doubles from 13 to 26.
    EXPECT_EQ(list->UpDown()->width(), 26);
    list->SetOrientation(udVertical);
    EXPECT_EQ(list->UpDown()->width(), 13);
}

} // namespace

} // namespace InputStuffTest
