#pragma once

// Keyboard input and focus for the edit tests (the test binaries do not link QtTest).
#include "foundation/Basics.h"
#include "foundation/widgets/MaskedEdit.h"
#include "platform/win/Beep.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include "KeyInput.h"

// Shows the form and waits until it is the active window.
inline bool ShowActive(QWidget& Form)
{
    Form.show();
    Form.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &Form; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == &Form;
}

// Moves the focus and lets the queued focus corrections run.
inline void FocusTo(QWidget* W)
{
    W->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

#include "foundation/widgets/DateEdit.h"
#include "foundation/widgets/DateTimeEdit.h"
#include "foundation/MyDate.h"
#include "foundation/widgets/TimeEdit.h"

// Date and time formats of a locale for one test, with "today" fixed; the earlier ones come back.
class TScopedDateFormats
{
public:
    explicit TScopedDateFormats(const QLocale& Locale = QLocale(QLocale::German, QLocale::Germany),
                                QDate Today = QDate(2026, 12, 17))
        : FSaved(FormatSettings)
    {
        SetTodaySource([Today] { return Today; });
        Apply(TFormatSettings::FromLocale(Locale));
    }
    ~TScopedDateFormats()
    {
        SetTodaySource(nullptr);
        Apply(FSaved);
    }
    TScopedDateFormats(const TScopedDateFormats&) = delete;
    TScopedDateFormats& operator=(const TScopedDateFormats&) = delete;

    static void Apply(const TFormatSettings& Settings)
    {
        FormatSettings = Settings;
        InitMyDate();
        InitDateEdit();
        InitTimeEdit();
        InitDateTimeEdit();
    }

private:
    TFormatSettings FSaved;
};

// A shown form with the edit under test above a button that takes the focus from it, in the German
// formats; error messages are recorded instead of shown.
template <typename TEdit> class TEditFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetBeepSink([](uint32_t) {});
        SetEditErrorSink([this](QWidget*, const QString& Message) { Errors << Message; });
        auto* layout = new QVBoxLayout(&Form);
        Edit = new TEdit(&Form);
        Other = new QPushButton(QStringLiteral("OK"), &Form);
        layout->addWidget(Edit);
        layout->addWidget(Other);
        ASSERT_TRUE(ShowActive(Form));
        FocusTo(Other);
    }
    void TearDown() override
    {
        SetEditErrorSink(nullptr);
        SetBeepSink(nullptr);
    }

    TScopedDateFormats Formats;
    QWidget Form;
    TEdit* Edit = nullptr;
    QPushButton* Other = nullptr;
    QStringList Errors;
};
