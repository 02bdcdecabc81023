// The note of the print dialog on the last sheet's empty labels.
#include "printing/DlgDrucken.h"

#include "controls/InfoLabel.h"

// SetHinweis and HinweisText need the label made here, so this has to run before either of them.
void TDlgDrucken::CreateHinweis(const QFont& Font)
{
    FLHinweis = new TFormatLabel(this);
    FLHinweis->SetFormat(QStringLiteral("Auf dem letzten Etikettenblatt bleib%s %s Etikett%s unbedruckt!"));
    FLHinweis->move(8, 76);
    QPalette Orange = FLHinweis->palette();
    Orange.setColor(QPalette::WindowText, QColor(255, 128, 0));
    FLHinweis->setPalette(Orange);
    FLHinweis->setFont(Font);
    FLHinweis->hide();
}

void TDlgDrucken::SetHinweis(int64_t E)
{
    if (E < 1) {
        FLHinweis->hide();
        return;
    }
    // The values fill the three %s in order: 1 gives "bleibt ein Etikett", 3 gives "bleiben 3
    // Etiketten".
    if (E == 1)
        FLHinweis->Values({QStringLiteral("t"), QStringLiteral("ein"), QString()});
    else
        FLHinweis->Values({QStringLiteral("en"), QString::number(E), QStringLiteral("en")});
    FLHinweis->show();
}

// isHidden reads the label's own flag, so this also works before the dialog is on screen.
QString TDlgDrucken::HinweisText() const
{
    return FLHinweis->isHidden() ? QString() : FLHinweis->Caption();
}
