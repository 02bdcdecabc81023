/*
 * Shows a month calendar as a popup at a control and returns the chosen day. Both Execute forms
 * end in the one that takes a QDate, which builds a dialog, sets it up with Vorbereiten and waits
 * in exec until it is accepted or dismissed.
 */
#include "printing/DatumMonatDlg.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QVBoxLayout>

TDlgDatumMonat::TDlgDatumMonat(QWidget* Parent) : QDialog(Parent, Qt::Popup)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(1, 1, 1, 1);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGridVisible(false);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Layout->addWidget(MonthCalendar1);
    // Only a day closes the popup; the month arrows leave it open.
    QObject::connect(MonthCalendar1, &QCalendarWidget::clicked, this, [this](QDate) { accept(); });
    // The keyboard's way to choose: Return on the selected day arrives as activated.
    QObject::connect(MonthCalendar1, &QCalendarWidget::activated, this, [this](QDate) { accept(); });
    const QSize Hint = MonthCalendar1->sizeHint();
    // The 2 extra pixels are the 1 pixel margins on both sides, so the popup is at least 171 by
    // 175.
    setFixedSize(std::max(Hint.width(), 169) + 2, std::max(Hint.height(), 173) + 2);
    setStyleSheet(QStringLiteral("TDlgDatumMonat { border: 1px solid palette(mid); }"));
}

TDlgDatumMonat::~TDlgDatumMonat() = default;

void TDlgDatumMonat::Vorbereiten(QWidget* Control, const QDate& Datum)
{
    if (Control)
        move(Control->mapToGlobal(QPoint(0, 0)));
    // An invalid date leaves the calendar's own selection in place.
    if (Datum.isValid())
        MonthCalendar1->setSelectedDate(Datum);
}

void TDlgDatumMonat::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool TDlgDatumMonat::Execute(QDateEdit* Picker)
{
    if (!Picker)
        return false;
    QDate Datum = Picker->date();
    const bool Gewaehlt = Execute(Picker, Datum);
    if (Gewaehlt) {
        // setDate would emit dateChanged itself. The blocker's scope ends before the explicit emit
        // below, so handlers run exactly once.
        const QSignalBlocker Block(Picker);
        Picker->setDate(Datum);
    }
    // The picker's change handler runs in either case.
    Q_EMIT Picker->dateChanged(Picker->date());
    return Gewaehlt;
}

bool TDlgDatumMonat::Execute(QWidget* Control, QDate& Datum)
{
    TDlgDatumMonat Dlg;
    Dlg.Vorbereiten(Control, Datum);
    // Datum keeps its value when the popup is dismissed.
    if (Dlg.exec() != QDialog::Accepted)
        return false;
    Datum = Dlg.MonthCalendar1->selectedDate();
    return true;
}
