/*
 * Saves and restores the state of windows and controls in an INI store. Each control helper first
 * turns its control into a section and a key through ControlPlace and leaves the control or the
 * store alone when that fails. Simple controls then move one value, while list views pack their
 * columns into a little-endian block and splitters are kept as a percentage. Readers check stored
 * numbers against the present control where a stale value could do harm, so the controls must have
 * their tabs, columns and ranges before they are read.
 */
#include "foundation/widgets/IniWidgets.h"

#include "foundation/MyMemIniFile.h"
#include "foundation/widgets/MyListView.h"

#include <QtCore/QtEndian>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace {

QString OwnerName(const QObject* object)
{
    // The walk starts at the parent, so a window does not count as its own owner. Parents that are
    // not widgets are passed over.
    for (const QObject* p = object ? object->parent() : nullptr; p; p = p->parent()) {
        const auto* w = qobject_cast<const QWidget*>(p);
        // The first match ends the search even if its objectName is empty. The control then has no
        // section and is not stored; it does not fall back to an ancestor further up.
        if (w && (w->isWindow() || w->property("IniOwner").toBool()))
            return w->objectName();
    }
    return QString();
}

// Section and key of a control; false when either would be empty.
bool ControlPlace(const QObject* control, const QString& key, QString& section, QString& name)
{
    if (!control)
        return false;
    section = OwnerName(control);
    name = key.isEmpty() ? control->objectName() : key;
    // Both output strings have been written by now even when the result is false, so callers must
    // go by the result and not by the strings.
    return !section.isEmpty() && !name.isEmpty();
}

void ReadChecked(const TMyMemIniFile& ini, QAbstractButton* control, bool defaultValue)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        control->setChecked(ini.ReadBoolean(section, name, defaultValue));
}

void WriteChecked(TMyMemIniFile& ini, const QAbstractButton* control)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        ini.WriteBoolean(section, name, control->isChecked());
}

// Returns nothing when the control has no place in the store, which tells the caller to leave the
// control alone. With 3 tabs a stored 5 or -1 gives defaultIndex; the default itself is not
// checked against count.
std::optional<int32_t> ReadIndex(const TMyMemIniFile& ini, const QObject* control, int32_t count,
                                                int32_t defaultIndex)
{
    QString section, name;
    if (!ControlPlace(control, QString(), section, name))
        return std::nullopt;
    const int32_t index = ini.ReadInteger(section, name, defaultIndex);
    return index >= 0 && index < count ? index : defaultIndex;
}

} // namespace

QString IniOwnerName(const QWidget* control)
{
    return OwnerName(control);
}


void ReadFormState(const TMyMemIniFile& ini, QWidget* form)
{
    if (!form || form->objectName().isEmpty())
        return;
    const QString section = form->objectName();
    const int32_t state = ini.ReadInteger(section, QStringLiteral("WinState"), 0);
    const int32_t left = ini.ReadInteger(section, QStringLiteral("WinLeft"), -1);
    const int32_t top = ini.ReadInteger(section, QStringLiteral("WinTop"), -1);
    int32_t height = ini.ReadInteger(section, QStringLiteral("WinHeight"), form->height());
    int32_t width = ini.ReadInteger(section, QStringLiteral("WinWidth"), form->width());

    // A missing coordinate reads as -1, so a form without a saved place is centred on the primary
    // screen, and the stored size and state are not applied. On a free area of 1920 x 1040 at 0,0
    // a frame of 800 x 600 goes to 560,220.
    if (left < 0 || top < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect desk = screen->availableGeometry();
        // move() positions the window including its frame, so the centring uses the frame's size
        // and not the inner one.
        const QSize frame = form->frameGeometry().size();
        form->move(desk.x() + (desk.width() - frame.width()) / 2,
                   desk.y() + (desk.height() - frame.height()) / 2);
        return;
    }
    if (height <= 0)
        height = form->height();
    if (width <= 0)
        width = form->width();
    // The form is first made normal, so that the rectangle set next becomes its normal geometry.
    // Maximising comes last; restoring the window then brings back the saved rectangle. A stored
    // state of 1, minimised, opens the form as normal.
    const Qt::WindowStates normal =
        form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    form->setWindowState(normal);
    form->setGeometry(left, top, width, height);
    if (state == 2)
        form->setWindowState(normal | Qt::WindowMaximized);
}

void WriteFormState(TMyMemIniFile& ini, const QWidget* form)
{
    if (!form || form->objectName().isEmpty())
        return;
    const QString section = form->objectName();
    const Qt::WindowStates ws = form->windowState();
    // Minimised is tested first, so a window that is both minimised and maximised is stored as 1.
    // Full screen is stored like maximised, as 2.
    const int32_t state =
        ws & Qt::WindowMinimized ? 1 : (ws & (Qt::WindowMaximized | Qt::WindowFullScreen) ? 2 : 0);
    // The normal geometry is stored even while the window is maximised, so that its restored size
    // is not lost. A widget without a valid one falls back to its current geometry.
    QRect r = form->normalGeometry();
    if (!r.isValid())
        r = form->geometry();
    ini.WriteInteger(section, QStringLiteral("WinState"), state);
    ini.WriteInteger(section, QStringLiteral("WinLeft"), r.left());
    ini.WriteInteger(section, QStringLiteral("WinTop"), r.top());
    ini.WriteInteger(section, QStringLiteral("WinHeight"), r.height());
    ini.WriteInteger(section, QStringLiteral("WinWidth"), r.width());
}

// The nine bytes travel as one raw block whose meaning is the caller's affair. False comes back
// when the component has no place in the store; otherwise the result is that of ReadData.
bool ReadCheckBoxes(const TMyMemIniFile& ini, const QObject* component, std::array<uint8_t, 9>& value,
                                   const QString& key)
{
    QString section, name;
    if (!ControlPlace(component, key, section, name))
        return false;
    return ini.ReadData(section, name, value.data(), int32_t(value.size()));
}

void WriteCheckBoxes(TMyMemIniFile& ini, const QObject* component, const std::array<uint8_t, 9>& value,
                                    const QString& key)
{
    QString section, name;
    if (ControlPlace(component, key, section, name))
        ini.WriteData(section, name, value.data(), int32_t(value.size()));
}

void ReadCheckBox(const TMyMemIniFile& ini, QCheckBox* control, bool defaultValue)
{
    ReadChecked(ini, control, defaultValue);
}

void WriteCheckBox(TMyMemIniFile& ini, const QCheckBox* control)
{
    WriteChecked(ini, control);
}

// Qt refuses to uncheck the checked button of an exclusive group, so reading false does not clear
// such a button. The group changes when the button stored as true is read.
void ReadRadioButton(const TMyMemIniFile& ini, QRadioButton* control, bool defaultValue)
{
    ReadChecked(ini, control, defaultValue);
}

void WriteRadioButton(TMyMemIniFile& ini, const QRadioButton* control)
{
    WriteChecked(ini, control);
}

void ReadComboBox(const TMyMemIniFile& ini, QComboBox* control, const QString& defaultText)
{
    QString section, name;
    if (!ControlPlace(control, QString(), section, name))
        return;
    const QString text = ini.ReadString(section, name, defaultText);
    // An editable box takes any text. A fixed list looks for an exact, case-sensitive match;
    // without one findText gives -1, which clears the selection.
    if (control->isEditable())
        control->setEditText(text);
    else
        control->setCurrentIndex(control->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The text is stored instead of the index, so a saved choice survives a reordering of the list.
void WriteComboBox(TMyMemIniFile& ini, const QComboBox* control)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        ini.WriteString(section, name, control->currentText());
}

void ReadPageControl(const TMyMemIniFile& ini, QTabWidget* control, int32_t defaultIndex)
{
    // The null test has to come here because control->count() is evaluated before ReadIndex could
    // check the control.
    if (control)
        if (const auto index = ReadIndex(ini, control, control->count(), defaultIndex))
            control->setCurrentIndex(*index);
}

void WritePageControl(TMyMemIniFile& ini, const QTabWidget* control)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        ini.WriteInteger(section, name, control->currentIndex());
}

void ReadTabControl(const TMyMemIniFile& ini, QTabBar* control, int32_t defaultIndex)
{
    if (control)
        if (const auto index = ReadIndex(ini, control, control->count(), defaultIndex))
            control->setCurrentIndex(*index);
}

void WriteTabControl(TMyMemIniFile& ini, const QTabBar* control)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        ini.WriteInteger(section, name, control->currentIndex());
}

// QSlider forces the value into its current range, so minimum and maximum must be set before this
// call.
void ReadTrackBar(const TMyMemIniFile& ini, QSlider* control, int32_t defaultValue)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        control->setValue(ini.ReadInteger(section, name, defaultValue));
}

void WriteTrackBar(TMyMemIniFile& ini, const QSlider* control)
{
    QString section, name;
    if (ControlPlace(control, QString(), section, name))
        ini.WriteInteger(section, name, control->value());
}

void ReadListView(const TMyMemIniFile& ini, TMyCustomListView* listView, int32_t& sortColumn, bool& descending)
{
    // Set before the first return, so the caller gets defined values even when nothing is stored.
    sortColumn = -1;
    descending = false;
    QString section, name;
    if (!listView || !ControlPlace(listView, QString(), section, name))
        return;
    const int32_t size = ini.GetDataSize(section, name);
    QByteArray bytes(size, '\0');
    if (size < 4 || !ini.ReadData(section, name, bytes.data(), size))
        return;
    // The block is a row of 32-bit little-endian numbers: the column count, one width per column,
    // then optionally the sort column and the direction. Two columns of 120 and 80, sorted
    // descending by column 1, are 2, 120, 80, 1, 1, which is 20 bytes. One to three odd bytes at
    // the end are ignored.
    const int32_t stored = size / 4;
    auto value = [&](int32_t i) { return qFromLittleEndian<int32_t>(bytes.constData() + 4 * i); };
    const int32_t n = std::max(0, value(0));
    TMyListColumns* columns = listView->Columns();
    // Three limits apply: the count in the block, the columns the view has now and the numbers
    // really present. A block from a view with more or fewer columns thus restores the ones they
    // share.
    for (int32_t i = 0; i < n && i < columns->Count() && 1 + i < stored; ++i) {
        const int32_t w = value(1 + i);
        TMyListColumn* column = columns->Items(i);
        if (w < 0) {
            // A stored -150 becomes maximum width 150 and width 0. Negating in 64 bits matters for
            // the smallest int32, whose positive counterpart does not fit and is cut to INT32_MAX.
            column->SetMaxWidth(int32_t(std::min<int64_t>(-int64_t(w), INT32_MAX)));
            column->SetWidth(0);
        } else {
            column->SetWidth(w);
        }
    }
    // Count, n widths and two sort entries make n + 3 numbers. The sum is done in 64 bits because
    // a damaged count near INT32_MAX would overflow; once the test passes, n + 1 and n + 2 lie
    // inside the block.
    if (int64_t(stored) >= int64_t(n) + 3) {
        sortColumn = value(n + 1);
        if (sortColumn >= columns->Count())
            sortColumn = 0;
        descending = value(n + 2) != 0;
    }
}

void ReadListView(const TMyMemIniFile& ini, TMyCustomListView* listView)
{
    int32_t sortColumn = -1;
    bool descending = false;
    ReadListView(ini, listView, sortColumn, descending);
}

void WriteListView(TMyMemIniFile& ini, TMyCustomListView* listView, int32_t sortColumn, bool descending)
{
    QString section, name;
    if (!listView || !ControlPlace(listView, QString(), section, name))
        return;
    TMyListColumns* columns = listView->Columns();
    QByteArray bytes;
    auto put = [&bytes](int32_t v) {
        char le[4];
        qToLittleEndian<int32_t>(v, le);
        bytes.append(le, 4);
    };
    put(columns->Count());
    for (int32_t i = 0; i < columns->Count(); ++i) {
        TMyListColumn* column = columns->Items(i);
        const int32_t w = column->Width();
        put(w > 0 ? w : -column->MaxWidth());
    }
    // Without a sort column the block ends after the widths, so the n + 3 test in ReadListView
    // fails and the reader reports -1 and ascending.
    if (sortColumn >= 0) {
        put(sortColumn);
        put(descending ? 1 : 0);
    }
    ini.WriteData(section, name, bytes.constData(), int32_t(bytes.size()));
}

namespace {

// This extent includes the handles. Reader and writer must both use it, or a saved percentage
// would come back as another position.
int SplitterExtent(const QSplitter* splitter)
{
    return splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
}

} // namespace

void ReadSplitter(const TMyMemIniFile& ini, QSplitter* control, int32_t defaultPercent)
{
    QString section, name;
    // ControlPlace also rejects a null control, so it must stand before the call to count().
    if (!ControlPlace(control, QString(), section, name) || control->count() < 2)
        return;
    const int extent = SplitterExtent(control);
    if (extent <= 0)
        return;
    const int32_t percent = std::clamp(ini.ReadInteger(section, name, defaultPercent), 0, 100);

    QList<int> sizes = control->sizes();
    int available = 0;
    for (int s : sizes)
        available += s;
    // Sizes that add up to nothing, as before the first layout, give no total to share out. It is
    // then worked out from the extent less one handle between each pair of widgets.
    if (available <= 0)
        available = std::max(0, extent - control->handleWidth() * (int(sizes.size()) - 1));
    // The percentage refers to the whole extent but the result may not exceed the space without
    // handles. With an extent of 1000, three widgets and handles of 5, 990 is available; 30 per
    // cent gives 300 and leaves 690.
    const int first = std::min(available, int(std::nearbyint(percent * double(extent) / 100.0)));

    // The rest keeps the proportions of the other widgets.
    const int rest = available - first;
    int others = 0;
    for (qsizetype i = 1; i < sizes.size(); ++i)
        others += sizes[i];
    int given = 0;
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        int s;
        // The last widget takes what is left, so rounding loses no pixel. With 690 to share
        // between old sizes 200 and 260, the first of them gets 690 * 200 / 460 = 300 and the last
        // 390.
        if (i == sizes.size() - 1)
            s = rest - given;
        else if (others > 0)
            s = int(int64_t(rest) * sizes[i] / others);
        else
            s = rest / int(sizes.size() - 1);
        sizes[i] = s;
        given += s;
    }
    sizes[0] = first;
    control->setSizes(sizes);
}

void WriteSplitter(TMyMemIniFile& ini, const QSplitter* control)
{
    QString section, name;
    if (!ControlPlace(control, QString(), section, name) || control->count() < 1)
        return;
    const int extent = SplitterExtent(control);
    if (extent <= 0)
        return;
    const int first = control->sizes().value(0);
    // Stored as a whole per cent, so a position may move slightly: 304 of 1000 is saved as 30 and
    // read back as 300.
    ini.WriteInteger(section, name, int32_t(std::nearbyint(first * 100.0 / extent)));
}
