// The AutoText dialog: builds or changes one AutoText code with controls.
#pragma once

#include <functional>

class QString;
class QWidget;
class TQorDocument;

// Opens the dialog on AutoText (empty: a new code) with Document's variables and counter steps. On
// "Übernehmen" AutoText holds the chosen code, braces included, and the result is true.
bool ExecuteAutoTextDlg(QWidget* Parent, QString& AutoText, TQorDocument& Document);

// Replaces the dialog (tests answer it here); an empty runner restores the dialog.
using TAutoTextRunner = std::function<bool(QWidget* Parent, QString& AutoText)>;
void SetAutoTextRunner(TAutoTextRunner Runner);
