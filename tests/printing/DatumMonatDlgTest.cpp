// The month calendar popup: a day closes it and goes into the picker, the month arrows leave it
// open, Esc keeps the picker's date; the picker's change signal fires in either case.
#include "printing/DatumMonatDlg.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace DatumMonatDlgTest {

namespace {

// Runs Op on the popup once it is the modal window.
void ImPopup(const std::function<void(TDlgDatumMonat*)>& Op)
{
    QTimer::singleShot(0, [Op] {
        auto* Dlg = dynamic_cast<TDlgDatumMonat*>(QApplication::activeModalWidget());
        if (!Dlg) {
            ADD_FAILURE() << "no popup";
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dlg));
        Op(Dlg);
    });
}

// Clicks the calendar cell that shows Tag of the shown month.
void KlickeTag(QCalendarWidget* Kalender, int Tag)
{
    auto* Tabelle = Kalender->findChild<QTableView*>();
    ASSERT_NE(Tabelle, nullptr);
    for (int R = 0; R < Tabelle->model()->rowCount(); ++R)
        for (int S = 0; S < Tabelle->model()->columnCount(); ++S) {
            const QModelIndex I = Tabelle->model()->index(R, S);
            // Days of the neighbouring months stand in the first and last rows.
            if (I.data().toInt() == Tag && !(Tag > 20 && R < 2) && !(Tag < 15 && R > 3)) {
                QTest::mouseClick(Tabelle->viewport(), Qt::LeftButton, {}, Tabelle->visualRect(I).center());
                return;
            }
        }
    ADD_FAILURE() << "no cell for day " << Tag;
}

TEST(DatumMonatDlgTest, DayArrowsAndEsc)
{
    QDateEdit Picker;
    Picker.setDate(QDate(2025, 1, 31));
    Picker.move(40, 60);
    Picker.show();
    QSignalSpy Changed(&Picker, &QDateEdit::dateChanged);

    const struct
    {
        const char* Name;
        std::function<void(TDlgDatumMonat*)> Op;
        bool Gewaehlt;
        QDate Erwartet;
    } Cases[] = {
        {"a day", [](TDlgDatumMonat* D) { KlickeTag(D->MonthCalendar1, 14); }, true, QDate(2025, 1, 14)},
        {"arrow, then a day",
         [](TDlgDatumMonat* D) {
             auto* Weiter =
                 D->MonthCalendar1->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
             ASSERT_NE(Weiter, nullptr);
             QTest::mouseClick(Weiter, Qt::LeftButton);
             EXPECT_TRUE(D->isVisible());
             KlickeTag(D->MonthCalendar1, 3);
         },
         true, QDate(2025, 2, 3)},
        {"Esc", [](TDlgDatumMonat* D) { QTest::keyClick(D, Qt::Key_Escape); }, false, QDate(2025, 2, 3)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Changed.clear();
        // Closes a popup left open; ends with the case.
        QTimer Notbremse;
        Notbremse.setSingleShot(true);
        QObject::connect(&Notbremse, &QTimer::timeout, [] {
            if (auto* Dlg = dynamic_cast<TDlgDatumMonat*>(QApplication::activeModalWidget()))
                Dlg->reject();
        });
        Notbremse.start(2000);
        ImPopup(C.Op);
        EXPECT_EQ(TDlgDatumMonat::Execute(&Picker), C.Gewaehlt);
        EXPECT_EQ(Picker.date(), C.Erwartet);
        EXPECT_EQ(Changed.count(), 1);
    }
}

TEST(DatumMonatDlgTest, OpensAtTheControlWithItsDate)
{
    QDateEdit Picker;
    Picker.setDate(QDate(2024, 2, 29));
    Picker.move(100, 120);
    Picker.show();
    TDlgDatumMonat Dlg;
    Dlg.Vorbereiten(&Picker, Picker.date());
    EXPECT_EQ(Dlg.pos(), Picker.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(Dlg.MonthCalendar1->selectedDate(), QDate(2024, 2, 29));
}

} // namespace

} // namespace DatumMonatDlgTest
