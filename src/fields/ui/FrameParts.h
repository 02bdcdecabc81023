// What the frames of the picture, graphic, form and line fields share.
#pragma once

#include <QtCore/QString>

class QWidget;
class TExtDialog;

// The information box "Fehlerhafter Wert!" whose two lines are FirstLine and
// "zwischen %s und %s liegen!"; shown with ExecuteParams({Min, Max}).
TExtDialog* MakeRangeErrorMsg(QWidget* Owner, const QString& FirstLine);
