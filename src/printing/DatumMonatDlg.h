// A borderless popup with one month calendar, opened over a date control: one click on a day
// picks it.
#pragma once

#include <QtCore/QDate>
#include <QtWidgets/QDialog>

class QCalendarWidget;
class QDateEdit;

class TDlgDatumMonat : public QDialog
{
public:
    explicit TDlgDatumMonat(QWidget* Parent = nullptr);
    ~TDlgDatumMonat() override;

    // Opens at the picker's top-left corner, preset to its date. A chosen day goes into the
    // picker; its dateChanged signal fires in either case. True when a day was chosen.
    static bool Execute(QDateEdit* Picker);
    // The same placement at Control; a chosen day is returned in Datum.
    static bool Execute(QWidget* Control, QDate& Datum);

    // Places the popup with its top-left corner at the control's and presets the calendar.
    void Vorbereiten(QWidget* Control, const QDate& Datum);

    QCalendarWidget* MonthCalendar1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};
