#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QObject;
class QRadioButton;
class QSlider;
class QSplitter;
class QTabBar;
class QTabWidget;
class QWidget;
class TMyCustomListView;
class TMyMemIniFile;

// Window and control states kept in an INI store. A control's state lies in the section of its owner
// (see IniOwnerName) under the control's objectName; the helpers do nothing when either name would be
// empty.

// Name of the section that holds a control's state: the objectName of the nearest ancestor that is a
// window or carries the dynamic property "IniOwner" = true; empty when there is none.
QString IniOwnerName(const QWidget* control);

void ReadFormState(const TMyMemIniFile& ini, QWidget* form);
void WriteFormState(TMyMemIniFile& ini, const QWidget* form);
// The key defaults to the component's objectName.
bool ReadCheckBoxes(const TMyMemIniFile& ini, const QObject* component, std::array<uint8_t, 9>& value,
                    const QString& key = QString());
void WriteCheckBoxes(TMyMemIniFile& ini, const QObject* component, const std::array<uint8_t, 9>& value,
                     const QString& key = QString());
// Column widths by collection index (a negative value hides the column: width 0, maximum width its
// absolute value), then, when stored, the sort column (0 when not below the column count) and the
// direction; sort column -1 and ascending when none are stored.
void ReadListView(const TMyMemIniFile& ini, TMyCustomListView* listView, int32_t& sortColumn,
                  bool& descending);
void ReadListView(const TMyMemIniFile& ini, TMyCustomListView* listView);
// Each column's width, or its negated maximum width when the width is 0 or less; the sort entries
// follow only when sortColumn is 0 or more.
void WriteListView(TMyMemIniFile& ini, TMyCustomListView* listView, int32_t sortColumn = -1,
                   bool descending = false);
void ReadCheckBox(const TMyMemIniFile& ini, QCheckBox* control, bool defaultValue);
void WriteCheckBox(TMyMemIniFile& ini, const QCheckBox* control);
void ReadRadioButton(const TMyMemIniFile& ini, QRadioButton* control, bool defaultValue);
void WriteRadioButton(TMyMemIniFile& ini, const QRadioButton* control);
void ReadComboBox(const TMyMemIniFile& ini, QComboBox* control, const QString& defaultText);
void WriteComboBox(TMyMemIniFile& ini, const QComboBox* control);
void ReadPageControl(const TMyMemIniFile& ini, QTabWidget* control, int32_t defaultIndex);
void WritePageControl(TMyMemIniFile& ini, const QTabWidget* control);
void ReadTabControl(const TMyMemIniFile& ini, QTabBar* control, int32_t defaultIndex);
void WriteTabControl(TMyMemIniFile& ini, const QTabBar* control);
void ReadTrackBar(const TMyMemIniFile& ini, QSlider* control, int32_t defaultValue);
void WriteTrackBar(TMyMemIniFile& ini, const QSlider* control);
// The size of the first widget in per cent of the splitter's extent along its orientation.
void ReadSplitter(const TMyMemIniFile& ini, QSplitter* control, int32_t defaultPercent);
void WriteSplitter(TMyMemIniFile& ini, const QSplitter* control);
