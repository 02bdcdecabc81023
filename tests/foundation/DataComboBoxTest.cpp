#include "foundation/widgets/DataComboBox.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/ObjPool.h"
#include "foundation/SortList.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <vector>

namespace DataComboBoxTest {

namespace {

void* Slot(intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

void Fill(TStrings& items, const std::vector<const char*>& texts)
{
    items.Clear();
    for (const char* text : texts)
        items.AddObject(QString::fromUtf8(text), nullptr);
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void SendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

bool IsGrey(QRgb pixel)
{
    return qRed(pixel) == 128 && qGreen(pixel) == 128 && qBlue(pixel) == 128;
}

int DarkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64)
                ++count;
        }
    }
    return count;
}

} // namespace

TEST(DataComboBox, SlotsKeepAnyValueAndIndexErrorsNameTheIndex)
{
    TDataComboBox combo;
    auto& items = combo.Items();
    const void* slots[] = {Slot(-1), nullptr, Slot(INTPTR_MIN), Slot(0x7FFFFFFF)};
    for (const void* slot : slots)
        items.AddObject(QStringLiteral("x"), const_cast<void*>(slot));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items.Objects(i), slots[i]) << i;
    EXPECT_EQ(items.IndexOfObject(Slot(-1)), 0);

    for (int index : {-1, 4}) {
        EXPECT_EQ(ErrorMessageOf<EListError>([&] { items.Objects(index); }),
                  QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)").arg(index));
    }
    // Out of range the text is empty and the values are -1, without error.
    EXPECT_EQ(items.Strings(9), QString());
    EXPECT_EQ(combo.Values(4), -1);
    EXPECT_EQ(combo.Values(-1), -1);
    combo.SetValues(4, 5);
    EXPECT_EQ(items.Count(), 4);
}

TEST(DataComboBox, RefusedItemsRaiseTheInsertError)
{
    TMyComboBox combo;
    combo.setMaxCount(2);
    combo.Items().Add(QStringLiteral("a"));
    EXPECT_EQ(ErrorMessageOf<EOutOfResources>([&] { combo.Items().Insert(3, QStringLiteral("b")); }),
              QStringLiteral("Zeile kann nicht eingefügt werden"));
    EXPECT_EQ(combo.Items().Add(QStringLiteral("b")), 1);
    EXPECT_EQ(ErrorMessageOf<EOutOfResources>([&] { combo.Items().Add(QStringLiteral("c")); }),
              QStringLiteral("Zeile kann nicht eingefügt werden"));
    EXPECT_EQ(ErrorMessageOf<EOutOfResources>([&] { combo.Items().Insert(0, QStringLiteral("c")); }),
              QStringLiteral("Zeile kann nicht eingefügt werden"));
    EXPECT_EQ(combo.Items().Count(), 2);
}

TEST(DataComboBox, ReplacingATextKeepsSlotAndSelection)
{
    TDataComboBox combo;
    combo.Items().AddObject(QStringLiteral("a"), Slot(-1));
    combo.Items().AddObject(QStringLiteral("b"), Slot(2));
    combo.SetItemIndex(1);
    combo.Items().Put(0, QStringLiteral("A"));
    combo.Items().Put(1, QStringLiteral("B"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Items().Strings(1), QStringLiteral("B"));
    EXPECT_EQ(combo.Items().Objects(0), Slot(-1));
    EXPECT_EQ(combo.Items().Objects(1), Slot(2));
}

TEST(DataComboBox, ValuesOfMinusOneReadBack)
{
    TDataComboBox combo;
    for (int32_t value : {5, -1, 7})
        combo.Items().AddObject(QString::number(value), Slot(value));
    EXPECT_EQ(combo.Values(1), -1);
    combo.SetValue(-1);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Value(), -1);
    // Values are stored sign-extended and read from the low 32 bits.
    combo.SetValues(0, -2);
    EXPECT_EQ(combo.Items().Objects(0), Slot(-2));
    combo.Items().PutObject(2, Slot(intptr_t(0x100000007)));
    EXPECT_EQ(combo.Values(2), 7);
}

TEST(DataComboBox, DataFallsBackToNoData)
{
    int a = 0, b = 0, none = 0, stranger = 0;
    struct Case
    {
        const char* name;
        void* noData;
        void* written;
        int32_t index;
        void* read;
    };
    const Case cases[] = {
        {"held object", &none, &b, 1, &b},
        {"unknown object, NoData item", &none, &stranger, 2, &none},
        {"unknown object, no NoData", nullptr, &stranger, -1, nullptr},
        {"NoData not among the items", &stranger, &stranger, -1, &stranger},
    };
    for (const Case& c : cases) {
        TDataComboBox combo;
        combo.Items().AddObject(QStringLiteral("a"), &a);
        combo.Items().AddObject(QStringLiteral("b"), &b);
        combo.Items().AddObject(QStringLiteral("(keine)"), &none);
        combo.NoData = c.noData;
        EXPECT_EQ(combo.Data(), c.noData) << c.name;
        combo.SetData(c.written);
        EXPECT_EQ(combo.ItemIndex(), c.index) << c.name;
        EXPECT_EQ(combo.Data(), c.read) << c.name;
    }
}

TEST(DataComboBox, ValueEvents)
{
    int a = 10, b = 20, none = -5;
    TDataComboBox combo;
    combo.Items().AddObject(QStringLiteral("leer"), nullptr);
    combo.Items().AddObject(QStringLiteral("a"), &a);
    combo.Items().AddObject(QStringLiteral("b"), &b);

    std::vector<void*> asked;
    combo.OnGetValue = [&](QWidget* control, void* data, int32_t& value) {
        EXPECT_EQ(control, &combo);
        asked.push_back(data);
        value = *static_cast<int*>(data);
    };
    combo.SetItemIndex(0);
    EXPECT_EQ(combo.Value(), 0);
    EXPECT_TRUE(asked.empty());
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Value(), 20);
    combo.NoData = &none;
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.Value(), -5);
    EXPECT_EQ(asked, (std::vector<void*>{&b, &none}));

    asked.clear();
    combo.OnSetValue = [&](QWidget*, void* data, int32_t value, bool& match) {
        asked.push_back(data);
        match = *static_cast<int*>(data) == value;
    };
    combo.SetValue(10);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(asked, (std::vector<void*>{&a}));
    // No match keeps the selection, and the NoData item is no fallback.
    combo.SetValue(99);
    EXPECT_EQ(combo.ItemIndex(), 1);
}

TEST(DataComboBox, DeleteItemAndFillStrings)
{
    struct Entry
    {
        QString name;
    };
    Entry x{QStringLiteral("x")}, y{QStringLiteral("y")}, empty{QStringLiteral("(keine)")};
    TObjPool<Entry> pool([](const Entry* e) { return e->name; }, false, false);
    pool.Add(&x);
    pool.Add(&y);

    TDataComboBox combo;
    combo.FillStrings(pool, &y, &empty);
    ASSERT_EQ(combo.Items().Count(), 3);
    EXPECT_EQ(combo.Items().Objects(0), &empty);
    EXPECT_EQ(combo.Data(), &y);
    // Without SelItem the current data stays selected.
    combo.FillStrings(pool, nullptr, nullptr);
    EXPECT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(combo.Data(), &y);

    TSortList<Entry> sorted([](const Entry* a, const Entry* b, uint32_t) { return a->name.compare(b->name); },
                            [](const Entry* e) { return e->name; }, false);
    sorted.Add(&y);
    sorted.Add(&x);
    combo.FillStrings(sorted, nullptr, &empty);
    ASSERT_EQ(combo.Items().Count(), 3);
    EXPECT_EQ(combo.Items().Strings(1), QStringLiteral("x"));
    EXPECT_EQ(combo.Data(), &y);

    combo.DeleteItem(&x);
    combo.DeleteItem(&empty);
    combo.DeleteItem(&empty);
    ASSERT_EQ(combo.Items().Count(), 1);
    EXPECT_EQ(combo.Data(), &y);
    // Deleting the selected item leaves no selection.
    combo.DeleteItem(&y);
    EXPECT_EQ(combo.Items().Count(), 0);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(DataComboBox, TextInEveryStyle)
{
    struct Case
    {
        TComboBoxStyle style;
        const char* written;
        int32_t index;
        const char* read;
    };
    const Case cases[] = {
        {csDropDownList, nullptr, -1, ""}, {csDropDownList, "BERN", 1, "Bern"},
        {csDropDownList, "Genf", -1, ""},  {csOwnerDrawFixed, "zug", 2, "Zug"},
        {csDropDown, "Genf", -1, "Genf"},  {csDropDown, "zug", 2, "Zug"},
        {csSimple, "Genf", -1, "Genf"},
    };
    for (const Case& c : cases) {
        TMyComboBox combo;
        combo.SetStyle(c.style);
        Fill(combo.Items(), {"Basel", "Bern", "Zug"});
        combo.SetItemIndex(0);
        if (c.written)
            combo.SetText(QString::fromUtf8(c.written));
        else
            combo.SetItemIndex(-1);
        EXPECT_EQ(combo.ItemIndex(), c.index) << c.style << " " << (c.written ? c.written : "-");
        EXPECT_EQ(combo.Text(), QString::fromUtf8(c.read)) << c.style << " " << (c.written ? c.written : "-");
    }
}

TEST(DataComboBox, TypingSetsKeyPressedAndSearchesWithinTheDelay)
{
    TMyComboBox edit;
    std::vector<bool> pressed;
    edit.OnChange = [&](QObject*) { pressed.push_back(edit.KeyPressed()); };
    SendKey(&edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(edit.Text(), QStringLiteral("a"));
    EXPECT_EQ(pressed, std::vector<bool>{true});
    EXPECT_FALSE(edit.KeyPressed());

    TMyComboBox list;
    list.SetStyle(csDropDownList);
    EXPECT_EQ(list.AutoCompleteDelay(), 1500);
    Fill(list.Items(), {"Basel", "Bern", "Zug"});
    int changes = 0;
    list.OnChange = [&](QObject*) {
        EXPECT_TRUE(list.KeyPressed());
        ++changes;
    };
    SendKey(&list, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(list.ItemIndex(), 0);
    SendKey(&list, Qt::Key_E, QStringLiteral("e"));
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(changes, 2);
    // After the delay a typed character starts a new search.
    list.SetAutoCompleteDelay(-1);
    SendKey(&list, Qt::Key_Z, QStringLiteral("z"));
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(DataComboBox, DropDownWidth)
{
    QWidget form;
    TDataComboBox combo;
    combo.setParent(&form);
    combo.setGeometry(10, 10, 120, 24);
    Fill(combo.Items(), {"eins", "zwei"});
    form.show();

    int dropped = 0, closed = 0;
    combo.OnDropDown = [&](QObject*) { ++dropped; };
    combo.OnCloseUp = [&](QObject*) { ++closed; };
    for (int width : {300, 0}) {
        combo.SetDropDownWidth(width);
        combo.SetDroppedDown(true);
        EXPECT_TRUE(combo.DroppedDown());
        EXPECT_EQ(combo.view()->window()->width(), width > 0 ? width : 120) << width;
        combo.SetDroppedDown(false);
        EXPECT_FALSE(combo.DroppedDown());
    }
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(closed, 2);
}

TEST(DataComboBox, DisabledItemsDrawGrey)
{
    TDataComboBox combo;
    combo.resize(160, 26);
    Fill(combo.Items(), {"WWWWWWWW"});
    combo.SetItemIndex(0);
    combo.setFocusPolicy(Qt::NoFocus);
    const int enabledDark = DarkPixels(combo.grab().toImage());
    combo.setEnabled(false);
    const QImage disabled = combo.grab().toImage();
    EXPECT_GT(enabledDark, 50);
    EXPECT_LT(DarkPixels(disabled), enabledDark / 4);
    // The custom drawing takes over completely.
    int drawn = 0;
    combo.OnDrawItem = [&](QWidget*, int32_t index, const TRect& rect, TOwnerDrawState state) {
        EXPECT_EQ(index, 0);
        EXPECT_GT(rect.Width(), 0);
        EXPECT_TRUE(state & odDisabled);
        ++drawn;
    };
    combo.grab();
    EXPECT_EQ(drawn, 1);
}

TEST(HistoryComboBox, KeepsOneLessThanTheLimitMostRecentFirst)
{
    THistoryComboBox combo;
    EXPECT_EQ(combo.MaxHistoryItems, 15);
    combo.MaxHistoryItems = 10;
    for (int i = 0; i < 12; ++i) {
        combo.SetText(QStringLiteral("t%1").arg(i));
        combo.AddHistory();
    }
    auto texts = [&] {
        QStringList out;
        for (int i = 0; i < combo.Items().Count(); ++i)
            out << combo.Items().Strings(i);
        return out;
    };
    EXPECT_EQ(texts(), QStringList({"t11", "t10", "t9", "t8", "t7", "t6", "t5", "t4", "t3"}));
    // A text already there moves to the top (compared ignoring case).
    combo.lineEdit()->setText(QStringLiteral("T5"));
    combo.AddHistory();
    EXPECT_EQ(texts(), QStringList({"T5", "t11", "t10", "t9", "t8", "t7", "t6", "t4", "t3"}));
    EXPECT_EQ(combo.ItemIndex(), 0);
    // A text typed over a selected entry is what gets recorded.
    combo.SetItemIndex(2);
    combo.lineEdit()->setText(QStringLiteral("neu"));
    combo.AddHistory();
    EXPECT_EQ(combo.Items().Strings(0), QStringLiteral("neu"));
    EXPECT_EQ(combo.Items().Strings(3), QStringLiteral("t10"));
    EXPECT_EQ(combo.Items().Count(), 9);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        TWriter writer(&buffer);
        combo.WriteHistory(writer);
    }
    buffer.seek(0);
    THistoryComboBox copy;
    Fill(copy.Items(), {"alt"});
    TReader reader(&buffer);
    copy.ReadHistory(reader);
    ASSERT_EQ(copy.Items().Count(), 9);
    EXPECT_EQ(copy.Items().Strings(0), QStringLiteral("neu"));
    EXPECT_EQ(copy.Items().Strings(8), QStringLiteral("t4"));
}

TEST(MyListBox, MatchIndex)
{
    struct Case
    {
        std::vector<const char*> items;
        const char* match;
        int32_t index;
    };
    const Case cases[] = {
        {{"xaby", "Abc"}, "ab", 1}, {{"xaby", "cd"}, "ab", 0}, {{"cd"}, "ab", -1},
        {{"Öl", "xÖLy"}, "öl", 0},  {{"cd"}, "", 0},           {{}, "", -1},
    };
    for (const Case& c : cases) {
        TMyListBox list;
        Fill(list.Items(), c.items);
        EXPECT_EQ(list.MatchIndex(QString::fromUtf8(c.match)), c.index) << c.match;
    }
}

TEST(MyListBox, AutoSelectIndexSelectsTheFirstItems)
{
    struct Case
    {
        int32_t written;
        int32_t stored;
        int selected;
    };
    const Case cases[] = {{3, 3, 4}, {-4, 0, 1}, {9, 9, 5}};
    for (const Case& c : cases) {
        TMyListBox list;
        Fill(list.Items(), {"a", "b", "c", "d", "e"});
        list.SetAutoSelect(true);
        EXPECT_TRUE(list.MultiSelect());
        int notified = 0;
        list.OnAutoSelect = [&](QObject*) { ++notified; };
        list.SetAutoSelectIndex(c.written);
        EXPECT_EQ(list.AutoSelectIndex(), c.stored);
        EXPECT_EQ(list.ItemIndex(), -1);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list.item(i)->isSelected(), i < c.selected) << c.written << " item " << i;
        list.SetAutoSelectIndex(c.written);
        EXPECT_EQ(notified, 1);
    }
}

TEST(MyListBox, DataValuesTextAndChangeNotice)
{
    TMyListBox list;
    int none = 0;
    list.Items().AddObject(QStringLiteral("minus"), Slot(-1));
    list.Items().AddObject(QStringLiteral("sieben"), Slot(7));
    list.Items().AddObject(QStringLiteral("keine"), &none);
    int changes = 0;
    list.OnChanged = [&](QObject*) { ++changes; };

    EXPECT_EQ(list.Data(), nullptr);
    list.SetValue(-1);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.Value(), -1);
    EXPECT_EQ(list.Values(0), -1);
    EXPECT_EQ(list.Values(3), -1);
    list.SetItemIndex(0);
    EXPECT_EQ(changes, 1);

    list.NoData = &none;
    list.SetValue(42);
    EXPECT_EQ(list.ItemIndex(), 2);
    list.SetText(QStringLiteral("sieben"));
    EXPECT_EQ(list.Text(), QStringLiteral("sieben"));
    EXPECT_EQ(list.Value(), 7);
    list.SetText(QString());
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Data(), &none);
    EXPECT_EQ(changes, 5);

    // With MultiSelect the found item is also selected.
    list.SetMultiSelect(true);
    list.SetData(Slot(7));
    EXPECT_TRUE(list.item(1)->isSelected());
}

TEST(MyListBox, HotLightFollowsThePointer)
{
    TMyListBox list;
    list.resize(120, 100);
    Fill(list.Items(), {"a", "b", "c"});
    list.SetHotLight(true);
    list.show();
    QWidget* port = list.viewport();
    const QPoint second = list.visualItemRect(list.item(1)).center();

    SendMouse(port, QEvent::MouseMove, second, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list.HotLightIndex(), 1);
    EXPECT_EQ(QWidget::mouseGrabber(), port);
    SendMouse(port, QEvent::MouseMove, QPoint(5, port->height() - 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list.HotLightIndex(), -1);
    SendMouse(port, QEvent::MouseMove, second, Qt::NoButton, Qt::NoButton);
    SendMouse(port, QEvent::MouseMove, QPoint(-5, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list.HotLightIndex(), -1);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // A list whose popup closed on the selected notice comes back without a hot item.
    QWidget popup;
    list.setParent(&popup);
    popup.show();
    SendMouse(port, QEvent::MouseMove, second, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list.HotLightIndex(), 1);
    list.OnSelected = [&](QObject*) { popup.hide(); };
    SendKey(&list, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(list.HotLightIndex(), -1);
    list.OnSelected = nullptr;
    list.setParent(nullptr);
    list.show();

    // Auto-select tracking selects up to the item under the pointer.
    list.SetAutoSelect(true);
    EXPECT_FALSE(list.HotLight());
    SendMouse(port, QEvent::MouseMove, second, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(list.AutoSelectIndex(), 1);
    EXPECT_EQ(list.selectedItems().size(), 2);
    list.hide();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(MyListBox, RightClickSelectAndSelectedNotice)
{
    TMyListBox list;
    list.resize(120, 100);
    Fill(list.Items(), {"a", "b", "c"});
    list.show();
    QWidget* port = list.viewport();
    int selected = 0, clicks = 0;
    list.OnSelected = [&](QObject*) { ++selected; };
    list.OnClick = [&](QObject*) {
        EXPECT_EQ(selected, clicks + 1);
        ++clicks;
    };
    const QPoint third = list.visualItemRect(list.item(2)).center();

    SendMouse(port, QEvent::MouseButtonPress, third, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.RightClickSelect = true;
    SendMouse(port, QEvent::MouseButtonPress, third, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);

    const QPoint first = list.visualItemRect(list.item(0)).center();
    int changes = 0;
    list.OnChanged = [&](QObject*) { ++changes; };
    SendMouse(port, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    SendMouse(port, QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 2);
    SendKey(&list, Qt::Key_Down, QString());
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(changes, 2);
    SendKey(&list, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(clicks, 2);
}

TEST(MyListBox, DividerIsTwoGreyLinesAroundOneBlankRow)
{
    struct Case
    {
        int32_t divider;
        bool drawn;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        TMyListBox list;
        list.resize(120, 100);
        Fill(list.Items(), {"a", "b", "c"});
        list.SetDividerIndex(c.divider);
        list.show();
        const QImage image = list.viewport()->grab().toImage();
        const QRect first = list.visualItemRect(list.item(0));
        const QRect second = list.visualItemRect(list.item(1));
        const QRect last = list.visualItemRect(list.item(2));
        const int x = first.right() - 5;
        EXPECT_EQ(IsGrey(image.pixel(x, first.bottom())), c.drawn) << c.divider;
        EXPECT_FALSE(IsGrey(image.pixel(x, second.top())));
        EXPECT_EQ(IsGrey(image.pixel(x, second.top() + 1)), c.drawn) << c.divider;
        EXPECT_FALSE(IsGrey(image.pixel(x, first.bottom() - 1)));
        EXPECT_FALSE(IsGrey(image.pixel(x, last.bottom())));
        EXPECT_FALSE(IsGrey(image.pixel(x, last.top() + 1)));
    }
}

TEST(MyListBox, VariableHeightsAskForEachItem)
{
    TMyListBox list;
    list.resize(120, 100);
    Fill(list.Items(), {"a", "b", "c"});
    list.OnMeasureItem = [](QWidget*, int32_t index, int32_t& height) {
        if (index == 1)
            height = 30;
    };
    list.SetItemHeight(14);
    list.show();
    EXPECT_EQ(list.visualItemRect(list.item(1)).height(), 14);
    list.SetVariableHeights(true);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 14);
    EXPECT_EQ(list.visualItemRect(list.item(1)).height(), 30);
    EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 44);
}

TEST(DataComboBox, SortedBoxesAndListsKeepTheirItemsInAlphabeticalOrder)
{
    const QStringList Vorher = {QStringLiteral("zwiebel"), QStringLiteral("Apfel"), QStringLiteral("Öl"),
                                QStringLiteral("birne")};
    const QStringList Sortiert = {QStringLiteral("Apfel"), QStringLiteral("birne"), QStringLiteral("Öl"),
                                  QStringLiteral("zwiebel")};
    auto Texte = [](const TStrings& L) {
        QStringList T;
        for (int32_t I = 0; I < L.Count(); ++I)
            T << L.Strings(I);
        return T;
    };
    int Slots[4] = {};
    TMyComboBox Box;
    TMyListBox List;
    for (int32_t I = 0; I < Vorher.size(); ++I) {
        Box.Items().AddObject(Vorher[I], &Slots[I]);
        List.Items().AddObject(Vorher[I], &Slots[I]);
    }
    Box.SetItemIndex(0); // "zwiebel"
    List.SetItemIndex(0);
    EXPECT_EQ(Texte(Box.Items()), Vorher);
    Box.SetSorted(true);
    List.SetSorted(true);
    EXPECT_EQ(Texte(Box.Items()), Sortiert);
    EXPECT_EQ(Texte(List.Items()), Sortiert);
    // The slots went with their texts, the current item stayed current.
    EXPECT_EQ(Box.Items().Objects(0), &Slots[1]);
    EXPECT_EQ(List.Items().Objects(3), &Slots[0]);
    EXPECT_EQ(Box.Text(), QStringLiteral("zwiebel"));
    EXPECT_EQ(List.ItemIndex(), 3);
    // Added items find their place, equal ones behind the others.
    const struct
    {
        QString Text;
        int32_t Index;
    } Neu[] = {{QStringLiteral("Banane"), 1}, {QStringLiteral("apfel"), 1}, {QStringLiteral("Zitrone"), 5}};
    for (const auto& N : Neu) {
        SCOPED_TRACE(N.Text.toStdString());
        EXPECT_EQ(Box.Items().Add(N.Text), N.Index);
        EXPECT_EQ(List.Items().AddObject(N.Text, nullptr), N.Index);
    }
    EXPECT_EQ(Texte(Box.Items()), Texte(List.Items()));
    // Unsorted again: new items go to the end.
    Box.SetSorted(false);
    EXPECT_EQ(Box.Items().Add(QStringLiteral("Aal")), 7);
}

} // namespace DataComboBoxTest
