/*
 * Checks the text controls: how labels read numbers, shorten or fit their text, fill in format
 * strings, and how the text box wraps and scrolls. Expected sizes are computed from the label's
 * own font, so they hold for whatever font is installed. The last test puts three of the controls
 * on one form, saves a picture of it and probes two pixels.
 */
#include "controls/InfoLabel.h"

#include "TestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include "TestPictures.h"

namespace InfoLabelTest {

namespace {

TEST(InfoLabel, ValueReadsOnlyWholeNumbers)
{
    struct TCase
    {
        const char* Caption;
        int32_t Value;
    };
    // The whole caption must be an integer: a unit, a thousands separator or an empty text gives
    // 0, not the leading digits. The last case is the largest int32_t.
    const TCase cases[] = {{"12 mm", 0}, {"-7", -7}, {"", 0}, {"1.000", 0}, {"2147483647", 2147483647}};
    TInfoLabel label;
    for (const TCase& c : cases) {
        label.SetCaption(QString::fromUtf8(c.Caption));
        EXPECT_EQ(label.Value(), c.Value) << c.Caption;
    }
    label.SetValue(-42);
    EXPECT_EQ(label.Caption(), QStringLiteral("-42"));
}

TEST(InfoLabel, LongTextsAreShortenedInTheMiddleOrAtTheEnd)
{
    struct TCase
    {
        const char* Text;
        bool Middle;
    };
    // Drive, network and slash paths are shortened in the middle so that the file name survives,
    // while sentences lose their end. The last text starts like a drive but has no slash after the
    // colon, so it counts as a sentence.
    const TCase cases[] = {
        {"C:\\Dokumente\\Etiketten\\Versand\\2026\\Dezember\\Paketaufkleber.qor", true},
        {"\\\\server\\freigabe\\Etiketten\\Versand\\2026\\Paketaufkleber.qor", true},
        {"/home/anwender/Etiketten/Versand/2026/Dezember/Paketaufkleber.qor", true},
        {"Die Datei wurde erfolgreich gespeichert und kann jetzt gedruckt werden.", false},
        {"C:Etiketten ohne Schrägstrich bleibt ein Satz und wird am Ende gekürzt", false},
    };
    TInfoLabel label;
    label.resize(160, 17);
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        label.SetCaption(text);
        const QString shown = label.ShownText();
        // Guards the checks below: a text that fits in 160 pixels would come back unchanged and
        // prove nothing.
        ASSERT_NE(shown, text) << c.Text;
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        if (c.Middle) {
            EXPECT_EQ(shown.left(2), text.left(2)) << c.Text;
            // The file name has 18 characters, and the separator before it makes 19.
            EXPECT_TRUE(shown.endsWith(text.right(19)))
                << shown.toStdString(); // the separator and the file name
            // The 160 pixel width less an indent of 2 on each side.
            EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(shown), 156);
        } else {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        }
    }
    label.SetCaption(QStringLiteral("kurz"));
    EXPECT_EQ(label.ShownText(), QStringLiteral("kurz"));
}

TEST(InfoLabel, AutoSizeTextFitsTheHeight)
{
    TInfoLabel label;
    label.resize(120, 40);
    const int32_t change = label.AutoSizeText(QString());
    const int32_t oneLine = label.height();
    // AutoSizeText returns the change in height, not the height itself, so shrinking from 40 gives
    // a negative number. An empty text still takes one line.
    EXPECT_EQ(change, oneLine - 40);
    EXPECT_EQ(oneLine, QFontMetrics(label.font()).height() + 2);
    EXPECT_EQ(label.Caption(), QString());

    label.SetWordWrap(true);
    const int32_t grown =
        label.AutoSizeText(QStringLiteral("Ein langer Hinweis, der über mehrere Zeilen umbrechen muss."));
    // The label is one line high by now, so the growth counts from there and not from 40.
    EXPECT_GT(grown, 0);
    EXPECT_EQ(label.height(), oneLine + grown);
}

TEST(InfoLabel, AutoSizeWidensByTheIndent)
{
    TInfoLabel label;
    label.SetCaption(QStringLiteral("1.234 Etiketten"));
    label.SetAutoSize(true);
    // Measures in a rectangle far larger than the text, so that nothing limits the width.
    const int32_t text =
        QFontMetrics(label.font()).boundingRect(QRect(0, 0, 0x7FFF, 0x7FFF), 0, label.Caption()).width();
    EXPECT_EQ(label.width(), text + 4);
    label.SetIndent(5);
    // The indent applies on both sides: 2 * 5 = 10, against 4 with the default of 2.
    EXPECT_EQ(label.width(), text + 10);
    EXPECT_EQ(label.ShownText(), label.Caption());
}

TEST(FormatLabel, ValuesFormatOrShowTheError)
{
    struct TCase
    {
        const char* Format;
        std::vector<TFormatArg> Args;
        const char* Caption;
    };
    // Numbers use a decimal comma, so 1.5 with %.2f becomes 1,50. An argument of the wrong type or
    // a missing one replaces the caption with an error text that quotes the format, instead of
    // throwing.
    const TCase cases[] = {
        {"%d Etiketten", {TFormatArg(12)}, "12 Etiketten"},
        {"Seite %d von %d", {TFormatArg(2), TFormatArg(5)}, "Seite 2 von 5"},
        {"%s", {TFormatArg(QStringLiteral("Lager"))}, "Lager"},
        {"%.2f mm", {TFormatArg(1.5)}, "1,50 mm"},
        {"%d Etiketten",
         {TFormatArg(QStringLiteral("zwölf"))},
         "Das Format \"%d Etiketten\" ist ungültig oder passt nicht zu den Argumenten."},
        {"%d von %d",
         {TFormatArg(1)},
         "Das Format \"%d von %d\" ist ungültig oder passt nicht zu den Argumenten."},
    };
    for (const TCase& c : cases) {
        TFormatLabel label;
        label.SetFormat(QString::fromUtf8(c.Format));
        // Until Values is called, the raw format string is the caption.
        EXPECT_EQ(label.Caption(), QString::fromUtf8(c.Format));
        label.Values(std::span<const TFormatArg>(c.Args));
        EXPECT_EQ(label.Caption(), QString::fromUtf8(c.Caption)) << c.Format;
    }
}

TEST(TextBox, TextFallsBackToTheCaptionAndWrapsWithTheWidth)
{
    TTextBox box;
    // Qt holds back resize events for hidden widgets, so the box must be shown for the resizes
    // below to lay out the text at once.
    box.show();
    box.SetCaption(QStringLiteral("Beschreibung"));
    // No text has been set yet, so Text returns the caption.
    EXPECT_EQ(box.Text(), QStringLiteral("Beschreibung"));
    const QString text =
        QStringLiteral("Diese Schrift enthält Symbole für Verpackung, Versand und Gefahrgut. "
                       "Jedes Zeichen ist einer Taste zugeordnet.");
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);

    box.resize(400, 100);
    const int32_t wide = box.TextLabel()->height();
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 400 less a margin of 2 on each side.
    EXPECT_EQ(box.TextLabel()->width(), 396);

    box.resize(120, 60);
    // The narrower box wraps the text into more lines. They no longer fit in 60 pixels, which
    // turns the vertical bar on; the horizontal one stays off because lines wrap.
    EXPECT_GT(box.TextLabel()->height(), wide);
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.TextLabel()->geometry().topLeft(), QPoint(2, 2));
}

TEST(Controls, RenderedLook)
{
    QWidget form;
    form.resize(420, 200);
    auto* info = new TInfoLabel(&form);
    info->setGeometry(10, 10, 200, 20);
    info->SetCaption(QStringLiteral("C:\\Dokumente\\Etiketten\\Versand\\2026\\Paketaufkleber.qor"));
    auto* format = new TFormatLabel(&form);
    format->move(10, 40);
    format->SetFormat(QStringLiteral("%d von %d Seiten"));
    format->Values({3, 12});
    auto* box = new TTextBox(&form);
    box->setGeometry(10, 70, 200, 60);
    box->SetBorderStyle(bsSingle);
    box->SetText(QStringLiteral("Ein langer Beschreibungstext, der umbricht und die Box zum Rollen bringt, "
                                "weil er nicht in drei Zeilen passt."));
    const QImage image = form.grab().toImage();
    SaveTestPicture(image, QStringLiteral("ctl-labels"));
    // The value box is white, the form around it is not.
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::white));
    // This point is 5 pixels in from the left edge of the text box and 30 below its top; (12, 12)
    // above lies 2 pixels inside the info label.
    EXPECT_EQ(image.pixelColor(15, 100), QColor(Qt::white));
}

} // namespace

} // namespace InfoLabelTest
