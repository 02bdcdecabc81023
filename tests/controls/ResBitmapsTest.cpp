/*
 * Checks that bitmaps looked up by name are shared objects, found in any letter case, and that the
 * two names compared by content match the standard button images.
 */
#include "controls/ResBitmaps.h"

#include "graphics/MyImgList.h"
#include "graphics/StdImages.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace ResBitmapsTest {

TEST(ResBitmaps, EachNameIsMadeOnceWhateverItsCase)
{
    const QImage* Ok = GetResBitmap(QStringLiteral("bbok"));
    ASSERT_NE(Ok, nullptr);
    // Compares pointers, not pixels: a second lookup must return the same object.
    EXPECT_EQ(Ok, GetResBitmap(QStringLiteral("BBOK")));
    // The image index is one below the button's enum value.
    EXPECT_EQ(*Ok, DefButtonsEnabled()->Image(int32_t(bkOK) - 1));
    const char* Namen[] = {"BM_EXIT", "BM_BACK", "BM_HELP", "BBOK",    "BBCANCEL", "BBHELP",  "BBYES",
                           "BBNO",    "BBCLOSE", "BBABORT", "BBRETRY", "BBIGNORE", "BBALL"};
    for (const char* N : Namen) {
        const QImage* B = GetResBitmap(QString::fromLatin1(N));
        ASSERT_NE(B, nullptr) << N;
        EXPECT_FALSE(B->isNull()) << N;
    }
    EXPECT_EQ(*GetResBitmap(QStringLiteral("BM_EXIT")), DefButtonsEnabled()->Image(int32_t(bkExit) - 1));
    // An unknown name gives a null pointer, not an empty image.
    EXPECT_EQ(GetResBitmap(QStringLiteral("BBUNBEKANNT")), nullptr);
}

} // namespace ResBitmapsTest
