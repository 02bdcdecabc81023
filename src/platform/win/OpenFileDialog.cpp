/*
 * Asks for a file name through Qt's own dialog, or hands the whole request to a hook when one is
 * set. The parameters are turned into dialog settings, with the filter string first rewritten into
 * Qt's name filters.
 */
#include "platform/win/OpenFileDialog.h"

#include <QtWidgets/QFileDialog>

#include <algorithm>

namespace {

TOpenFileDialogHook& Hook()
{
    static TOpenFileDialogHook hook;
    return hook;
}

} // namespace

QStringList OpenDialogNameFilters(const QString& Filter)
{
    QStringList result;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // Parts are taken in pairs, so a last description without patterns is dropped and an empty
    // string gives no filters. "Text|*.txt; *.md" becomes "Text (*.txt *.md)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns)
            p = p.trimmed();
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

bool RunOpenFileDialog(QWidget* Parent, const TOpenFileDialogParams& Params, QString& FileName)
{
    if (Hook())
        return Hook()(Parent, Params, FileName);
    QFileDialog dialog(Parent, Params.Title, Params.InitialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(Params.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = OpenDialogNameFilters(Params.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The 1-based index is brought into range: with two filters, 0 selects the first and 9 the
        // second. The clamp needs a non-empty list, or its upper bound would lie below its lower
        // one.
        const qsizetype index = std::clamp<qsizetype>(Params.FilterIndex - 1, 0, filters.size() - 1);
        dialog.selectNameFilter(filters[index]);
    }
    if (!Params.OkCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, Params.OkCaption);
    if (!Params.CancelCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, Params.CancelCaption);
    dialog.setSizeGripEnabled(Params.Resizable);
    // On cancel FileName keeps the caller's value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}

void SetOpenFileDialogHook(TOpenFileDialogHook Hook_)
{
    Hook() = std::move(Hook_);
}
