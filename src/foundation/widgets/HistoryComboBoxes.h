// A history combo box seen only as a QComboBox, for units that cannot include DataComboBox.h
// beside other declarations of its event types.
#pragma once

class QComboBox;
class QWidget;

// An editable THistoryComboBox keeping MaxItems entries, without automatic completion.
QComboBox* CreateHistoryComboBox(QWidget* Owner, int MaxItems);
// THistoryComboBox::AddHistory on a box made by CreateHistoryComboBox.
void AddComboHistory(QComboBox* Box);
