// The platform's open-file dialog, reached through one routine that tests replace.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

class QWidget;

struct TOpenFileDialogParams
{
    QString Title;
    // "description|patterns|description|patterns...", patterns separated by ";".
    QString Filter;
    // 1-based.
    int32_t FilterIndex = 1;
    QString InitialDir;
    // Captions of the OK and Cancel buttons; empty keeps the dialog's own.
    QString OkCaption;
    QString CancelCaption;
    bool FileMustExist = true;
    bool Resizable = true;
};

using TOpenFileDialogHook =
    std::function<bool(QWidget* Parent, const TOpenFileDialogParams& Params, QString& FileName)>;

// Runs the dialog modally; true with the chosen file on OK.
bool RunOpenFileDialog(QWidget* Parent, const TOpenFileDialogParams& Params, QString& FileName);
// Replaces the dialog (an empty hook restores it).
void SetOpenFileDialogHook(TOpenFileDialogHook Hook);

// The dialog's name filters: each description followed by its patterns in parentheses,
// separated by blanks.
QStringList OpenDialogNameFilters(const QString& Filter);
