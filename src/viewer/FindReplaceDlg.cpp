/*
 * Runs a find-and-replace dialog on top of the edit control's own search. FSearchStart decides how
 * FindNext goes on: while it is unset a new search begins, and once the control has filled it the
 * search continues from the stored range. Changing the search text or an option drops that range
 * through Restart. ReplaceAndFind changes the highlighted match first and then takes the same path
 * as FindNext, so both buttons end with the status line and the dialog's position brought up to
 * date.
 */
#include "viewer/FindReplaceDlg.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

TDlgFindReplace::TDlgFindReplace(TPelHTMLEdit* Edit, QWidget* Parent)
    : QDialog(Parent)
    , FEdit(Edit)
    , FSearch(new QLineEdit(this))
    , FReplace(new QLineEdit(this))
    , FWhole(new QCheckBox(QStringLiteral("Nur ganze Wörter"), this))
    , FCase(new QCheckBox(QStringLiteral("Groß-/Kleinschreibung beachten"), this))
    , FBackward(new QCheckBox(QStringLiteral("Rückwärts suchen"), this))
    , FRangeOnly(new QCheckBox(QStringLiteral("Nur in der Markierung"), this))
    , FStatus(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Suchen und Ersetzen"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Suchen nach:"), FSearch);
    fields->addRow(QStringLiteral("Ersetzen durch:"), FReplace);
    auto* options = new QVBoxLayout;
    for (QCheckBox* Box : {FWhole, FCase, FBackward, FRangeOnly}) {
        options->addWidget(Box);
        // Other options are another search.
        connect(Box, &QCheckBox::toggled, this, [this] { Restart(); });
    }
    // Only the search text restarts the search. FReplace is not connected, because another
    // replacement does not change which matches are found.
    connect(FSearch, &QLineEdit::textChanged, this, [this] { Restart(); });
    auto* find = new QPushButton(QStringLiteral("Weitersuchen"), this);
    auto* replace = new QPushButton(QStringLiteral("Ersetzen"), this);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(replace, &QPushButton::clicked, this, [this] { ReplaceAndFind(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find);
    buttons->addWidget(replace);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addWidget(FStatus);
    layout->addLayout(buttons);
}

void TDlgFindReplace::Restart()
{
    FEdit->RemoveReplaceHighlight();
    FSearchStart.reset();
    FSearchEnd.reset();
    FStatus->clear();
}

bool TDlgFindReplace::FindNext()
{
    const QString Text = FSearch->text();
    if (Text.isEmpty())
        return false;
    bool Found;
    // Restart clears FSearchStart, so the options read here belong to one search from its first
    // match to its last.
    if (!FSearchStart) {
        FEdit->RemoveReplaceHighlight();
        Found = FEdit->FindForReplace(Text, FWhole->isChecked(), FCase->isChecked(), FBackward->isChecked(),
                                      FRangeOnly->isChecked(), true, FFoundPos, FLineHeight, FSearchStart, FSearchEnd);
    } else {
        Found = FEdit->FindNextReplace(Text, FWhole->isChecked(), FCase->isChecked(), FBackward->isChecked(),
                                       FRangeOnly->isChecked(), FFoundPos, FLineHeight, FSearchStart, FSearchEnd);
    }
    FStatus->setText(Found ? QString() : QStringLiteral("\"%1\" wurde nicht gefunden.").arg(Text));
    if (Found)
        KeepClearOfMatch();
    return Found;
}

bool TDlgFindReplace::ReplaceAndFind()
{
    // Without a match from an earlier search there is nothing to replace, so the first click on
    // "Ersetzen" in a fresh dialog only finds; the second replaces that match and moves on.
    if (FEdit->HasReplaceHighlight() && FSearchStart) {
        const QString NewText = FReplace->text();
        FEdit->RunCommand([&] { FEdit->ReplaceHighlight(NewText, FBackward->isChecked(), FSearchStart, FSearchEnd); });
    }
    return FindNext();
}

void TDlgFindReplace::KeepClearOfMatch()
{
    // The line height is 0 until a search has reported one.
    if (FLineHeight <= 0 || !isVisible())
        return;
    // Above the match's line when the dialog would cover it, else below it.
    const QRect Line(FFoundPos.x() - 4, FFoundPos.y() - FLineHeight, 8, FLineHeight + 4);
    QRect Frame = frameGeometry();
    if (!Frame.intersects(Line))
        return;
    const QRect Screen = screen() ? screen()->availableGeometry() : QRect();
    // With the baseline at y = 500 and a line height of 20, Line covers 480 to 503: the frame's
    // bottom goes to 472, or its top to 511 if it would stick out above the screen.
    Frame.moveBottom(Line.top() - 8);
    if (Screen.isValid() && Frame.top() < Screen.top())
        Frame.moveTop(Line.bottom() + 8);
    // For a window, move() places the frame's corner, not the contents', which is why the
    // rectangle came from frameGeometry().
    move(Frame.topLeft());
}

void TDlgFindReplace::done(int Result)
{
    // Runs for every way of closing that ends in done(), the reject of "Schließen" among them.
    FEdit->RemoveReplaceHighlight();
    QDialog::done(Result);
}
