/*
 * Sets a series of screen cursors and compares both the number reported by ScreenCursor and Qt's
 * override cursor after each step. The steps build on each other, because the override is state of
 * the whole application.
 */
#include "platform/win/ScreenCursor.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

namespace ScreenCursorTest {

namespace {

// Changing the screen cursor replaces the one override; the default takes it away.
TEST(ScreenCursor, OneOverrideUntilTheDefault)
{
    // An override left over from elsewhere would falsify the steps. The last step returns to
    // crDefault, so none is left behind here.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const struct
    {
        int32_t Id;
        bool Override;
        Qt::CursorShape Shape;
    } steps[] = {{-22, true, Qt::SizeAllCursor},      {-22, true, Qt::SizeAllCursor},
                 {-3, true, Qt::CrossCursor},         {crDefault, false, Qt::ArrowCursor},
                 {crDefault, false, Qt::ArrowCursor}, {-4, true, Qt::IBeamCursor},
                 {crDefault, false, Qt::ArrowCursor}};
    for (const auto& s : steps) {
        SetScreenCursor(s.Id);
        EXPECT_EQ(ScreenCursor(), s.Id);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        ASSERT_EQ(cursor != nullptr, s.Override) << s.Id;
        if (cursor) {
            EXPECT_EQ(cursor->shape(), s.Shape) << s.Id;
        }
    }
}

} // namespace

} // namespace ScreenCursorTest
