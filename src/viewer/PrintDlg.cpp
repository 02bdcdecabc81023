/*
 * Builds a fixed-size dialog with two radio buttons and keeps one shared instance, which DlgPrint
 * creates on demand and DoneDlgPrint deletes. Execute runs it modally, and PrintAllTopics then
 * reads the choice from the buttons.
 */
#include "viewer/PrintDlg.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

TDlgPrint* ThePrintDialog = nullptr;

} // namespace

TDlgPrint::TDlgPrint(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Themen drucken:"));
    setFixedSize(350, 183);
    auto* text = new QLabel(QStringLiteral("Sie können das ausgewählte Thema oder alle Themen\n"
                                           "unter der ausgewählten Überschrift drucken.\n\n"
                                           "Was soll gedruckt werden?"),
                            this);
    text->setGeometry(12, 8, 326, 70);
    RBOnlyCurrent = new QRadioButton(QStringLiteral("Nur ausgwewähltes Thema drucken"), this);
    RBOnlyCurrent->setGeometry(20, 84, 318, 22);
    RBAllTopics = new QRadioButton(QStringLiteral("Ausgewähltes Thema und alle Unterthemen drucken"), this);
    RBAllTopics->setGeometry(20, 108, 318, 22);
    // Preset only here and not in Execute, which is why a later call starts with the previous
    // choice.
    RBOnlyCurrent->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(158, 146, 88, 27);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setGeometry(252, 146, 88, 27);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDlgPrint::Execute(QWidget* Owner)
{
    if (Owner) {
        const QRect area = Owner->frameGeometry();
        // Owner only sets the position and doesn't become the parent. With its centre at 500, 400
        // the 350 x 183 dialog moves to 326, 309.
        move(area.center() - rect().center());
    }
    return exec() == QDialog::Accepted;
}

bool TDlgPrint::PrintAllTopics() const
{
    // Reads the live button, which a cancelled run may have changed too, so ask only after Execute
    // returned true.
    return RBAllTopics->isChecked();
}

TDlgPrint* DlgPrint()
{
    if (!ThePrintDialog)
        ThePrintDialog = new TDlgPrint();
    return ThePrintDialog;
}

void DoneDlgPrint()
{
    delete ThePrintDialog;
    ThePrintDialog = nullptr;
}
