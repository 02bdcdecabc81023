/*
 * Checks that a hint starting with # is looked up whatever its case, that an unknown key gives a
 * placeholder, and that ~ becomes a line break.
 */
#include "text/TextPool.h"

#include <gtest/gtest.h>

namespace TextPoolTest {

TEST(TextPool, KeysGiveTheirTextsAndTildesBreakLines)
{
    const struct
    {
        const char16_t* Hint;
        const char16_t* Shown;
    } cases[] = {
        {u"#Hilfe", u"Zeigt Hilfe an"},
        {u"#hilfe", u"Zeigt Hilfe an"},
        {u"#Gibtsnicht", u"<?\?\?>"},
        {u"a~b", u"a\nb"},
        {u"#Zurück", u"Aktuelles Fenster verlassen\nZurück zum vorherigen Fenster"},
        {u"#Ende", u"Programm beenden!"},
        {u"ohne", u"ohne"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        QString hint = QString::fromUtf16(c.Hint);
        SCOPED_TRACE(hint.toStdString());
        TextPool().ShowHint(hint);
        EXPECT_EQ(hint, QString::fromUtf16(c.Shown));
    }
    TTextPool own;
    own.AddText(QStringLiteral("#Neu"), QStringLiteral("Text"));
    EXPECT_EQ(own.GetText(QStringLiteral("#NEU")), QStringLiteral("Text"));
    EXPECT_EQ(own.GetText(QStringLiteral("#Hilfe")), QStringLiteral("<?\?\?>"));
}

} // namespace TextPoolTest
