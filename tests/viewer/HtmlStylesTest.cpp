/*
 * Checks the value types behind font styles: CSS lengths with their units, the style record with
 * its comparison and stream form, and a small event object. Lengths are read from text, stepped up
 * or down and turned back into text, with "default" and "unused" as two separate states without a
 * number. The style record is filled, compared, saved and loaded, and the saved bytes are compared
 * with a form built by hand, so a change in the order of the values shows up at once.
 */
#include "ViewerSupport.h"

#include "foundation/Exceptions.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QVariant>

namespace {

// Compares the kind and the number exactly, whereas SameHtmlValue ignores the number of a default
// value. The floats can be compared with == because the expected results are exact in binary, such
// as 1.5 or 12.
bool Same(const THtmlValue& a, THtmlValueType typ, float value)
{
    return a.Typ == typ && a.Value == value;
}

TEST(HtmlStyles, LengthsConvertCompareAndStep)
{
    // Default and unused both give an empty text, so the text alone cannot tell them apart.
    EXPECT_EQ(HtmlValueToText(MakeHtmlValue(hvtDefault, 0), true), QString());
    EXPECT_EQ(HtmlValueToText(MakeHtmlValue(hvtUnused, 0), true), QString());
    EXPECT_EQ(HtmlValueToText(MakeHtmlValue(hvtPoint, 12), true), QStringLiteral("12.00pt"));
    EXPECT_EQ(HtmlValueToText(MakeHtmlValue(hvtPoint, 12), false), QStringLiteral("12.00"));
    EXPECT_EQ(HtmlValueToText(MakeHtmlValue(hvtEm, 1.5f), true), QStringLiteral("1.50em"));
    EXPECT_EQ(HtmlValueToCss(MakeHtmlValue(hvtProz, 150)), QStringLiteral("150.00%"));

    // Units are read without regard to case. A missing or unknown unit such as "vw" becomes
    // pixels.
    const std::pair<const char*, THtmlValueType> units[] = {
        {"PX", hvtPixel}, {"Pt", hvtPoint}, {"", hvtPixel}, {"vw", hvtPixel}, {"%", hvtProz}, {"IN", hvtInch}};
    for (const auto& [text, typ] : units)
        EXPECT_EQ(HtmlUnitFromText(QLatin1String(text)), typ) << text;

    struct Reading
    {
        const char* Text;
        bool UnitRequired;
        THtmlValueType Typ;
        float Value;
    };
    // Comma and point both work as decimal sign. "12" without a unit is pixels, but where a unit
    // is required it becomes unused and keeps its number 12. Text that is no single length, such
    // as "1em 2em" or "1..2px", gives unused with 0.
    const Reading readings[] = {
        {"1,5em", true, hvtEm, 1.5f},   {"1.5em", true, hvtEm, 1.5f},  {"12pt", true, hvtPoint, 12},
        {"150%", false, hvtProz, 150},  {"12", true, hvtUnused, 12},   {"12", false, hvtPixel, 12},
        {"12xy", false, hvtPixel, 12},  {"medium", false, hvtUnused, 0}, {"", false, hvtUnused, 0},
        {"(Standard)", true, hvtDefault, 0}, {"1em 2em", false, hvtUnused, 0}, {"1..2px", false, hvtUnused, 0},
    };
    for (const Reading& r : readings)
        EXPECT_TRUE(Same(HtmlValueFromText(QString::fromUtf8(r.Text), r.UnitRequired), r.Typ, r.Value)) << r.Text;
    EXPECT_TRUE(Same(HtmlValueFromVariant(QVariant(QStringLiteral("20"))), hvtPixel, 20));
    // The word for the default wins over the unit passed in.
    EXPECT_TRUE(Same(HtmlValueFromNumber(QStringLiteral("(Standard)"), hvtPoint), hvtDefault, 0));
    EXPECT_TRUE(SameHtmlValueText(QStringLiteral("12pt"), MakeHtmlValue(hvtPoint, 12)));

    // The number of a default value means nothing, so 0 and 5 are equal. Values of different units
    // are unequal and are not converted.
    EXPECT_TRUE(SameHtmlValue(MakeHtmlValue(hvtDefault, 0), MakeHtmlValue(hvtDefault, 5)));
    EXPECT_FALSE(SameHtmlValue(MakeHtmlValue(hvtPixel, 1), MakeHtmlValue(hvtPoint, 1)));
    EXPECT_FALSE(SameHtmlValue(MakeHtmlValue(hvtPixel, 1), MakeHtmlValue(hvtPixel, 2)));

    // The arguments are step and minimum. A value already at the minimum 1 drops to unused, while
    // 10 - 20 = -10 is first held at 1. It therefore takes one more step to get from the minimum
    // to no value.
    EXPECT_TRUE(Same(DecreaseHtmlValue(MakeHtmlValue(hvtPixel, 1), 20, 1), hvtUnused, 0));
    EXPECT_TRUE(Same(DecreaseHtmlValue(MakeHtmlValue(hvtPixel, 10), 20, 1), hvtPixel, 1));
    EXPECT_TRUE(Same(DecreaseHtmlValue(MakeHtmlValue(hvtDefault, 0), 20, 1), hvtUnused, 0));
    // An unused value counts from 0 in the given unit, so one step gives 20. At the upper end 490
    // + 20 = 510 is held at 500.
    EXPECT_TRUE(Same(IncreaseHtmlValue(MakeHtmlValue(hvtUnused, 0), 20, 500, hvtPixel), hvtPixel, 20));
    EXPECT_TRUE(Same(IncreaseHtmlValue(MakeHtmlValue(hvtPixel, 490), 20, 500, hvtPixel), hvtPixel, 500));
    EXPECT_EQ(IncreaseCssValue(QVariant(QStringLiteral("30px")), 20, 500, hvtPixel), QStringLiteral("50.00px"));
    // The same step from the minimum to unused, seen as text: unused has no text, so the result is
    // empty.
    EXPECT_EQ(DecreaseCssValue(QVariant(QStringLiteral("1px")), 20, 1), QString());

    EXPECT_EQ(TriStateText(tsChecked, QStringLiteral("bold"), QStringLiteral("normal")), QStringLiteral("bold"));
    EXPECT_EQ(TriStateText(tsUnchecked, QStringLiteral("bold"), QStringLiteral("normal")), QStringLiteral("normal"));
    // The undecided state gives neither word but an empty text.
    EXPECT_EQ(TriStateText(tsGrayed, QStringLiteral("bold"), QStringLiteral("normal")), QString());
}

TEST(HtmlStyles, FillingsAndComparison)
{
    // The two fillings mean different things: "unspecified" stands for no statement about a
    // property, "defaults" for an explicit standard value. The vertical alignment has no such
    // state and is fvaNormal in both.
    THtmlFontStyles unspecified, defaults;
    SetUnspecifiedFontStyles(unspecified);
    SetDefaultFontStyles(defaults);
    EXPECT_EQ(unspecified.fsFamily, QStringLiteral("(ohne Angabe)"));
    EXPECT_EQ(unspecified.fsFgColor, QStringLiteral("*"));
    EXPECT_EQ(unspecified.fsSize.Typ, hvtUnused);
    EXPECT_EQ(unspecified.fsVertAlign, fvaNormal);
    EXPECT_EQ(unspecified.fsBold, tsGrayed);
    EXPECT_EQ(defaults.fsFamily, QStringLiteral("(Standardschriftart)"));
    EXPECT_EQ(defaults.fsBgColor, QString());
    EXPECT_EQ(defaults.fsLtrSpacing.Typ, hvtDefault);
    EXPECT_EQ(defaults.fsVertAlign, fvaNormal);

    THtmlFontStyles a = defaults, b = defaults;
    a.fsFamily = QStringLiteral("Arial");
    b.fsFamily = QStringLiteral("ARIAL");
    // Font families are compared without regard to case, but colours with it, so the same colour
    // in other letters counts as a difference.
    EXPECT_TRUE(SameFontStyles(a, b));
    a.fsFgColor = QStringLiteral("#ffaa00");
    b.fsFgColor = QStringLiteral("#FFAA00");
    EXPECT_FALSE(SameFontStyles(a, b));
    // The colours are made equal first, so that only the alignment can cause the next result.
    b.fsFgColor = a.fsFgColor;
    b.fsVertAlign = fvaSubScript;
    EXPECT_FALSE(SameFontStyles(a, b));
}

TEST(HtmlStyles, StreamFormIsSeventeenFilerValues)
{
    THtmlFontStyles s;
    SetDefaultFontStyles(s);
    s.fsFamily = QStringLiteral("Arial");
    s.fsSize = MakeHtmlValue(hvtPoint, 12);
    s.fsBold = tsChecked;
    s.fsItalic = tsUnchecked;
    s.fsFgColor = QStringLiteral("#FF0000");
    s.fsUnderline = tsChecked;
    s.fsOverline = tsUnchecked;
    s.fsVertAlign = fvaSuperScript;
    s.fsLtrSpacing = MakeHtmlValue(hvtEm, 1.5f);

    const QByteArray twelve("\x05\x00\x00\x00\x00\x00\x00\x00\xC0\x02\x40", 11);
    const QByteArray oneAndHalf("\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F", 11);
    const QByteArray emptyText("\x12\x00\x00\x00\x00", 5); // the writer's form of an empty text
    using namespace RawValue;
    // One piece for each value, in writing order; a length takes two, its unit and its number.
    // Checked is written as 1, unchecked as 0 and the tri-states left at their default as 2.
    const QByteArray expected = Str("Arial") + Int(hvtPoint) + twelve + Int(1) + Int(0) + Int(2) + Str("#FF0000")
                                + emptyText + Int(1) + Int(0) + Int(2) + Int(2) + Int(2) + Int(2) + Int(fvaSuperScript)
                                + Int(hvtEm) + oneAndHalf;
    const QByteArray bytes = Written([&](TWriter& w) { SaveFontStyles(s, w); });
    // Compared as hex text, so that a failure shows the differing bytes in readable form.
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    THtmlFontStyles back;
    EXPECT_TRUE(ReadBytesAt(bytes, CurrentFileVersion, [&](TReader& r) { LoadFontStyles(back, r); }));
    EXPECT_TRUE(SameFontStyles(back, s));

    // An ordinal outside its enumeration, and a stream cut after the ninth value.
    QByteArray badOrdinal = bytes;
    // Steps over the family name and the first byte of the next integer, so that 42 lands in the
    // unit's ordinal and the stream keeps its length.
    badOrdinal[Str("Arial").size() + 1] = char(42);
    // The first nine pieces are built again only for their total length, at which the stream is
    // cut between two values.
    const int cut = (Str("Arial") + Int(3) + twelve + Int(1) + Int(0) + Int(2) + Str("#FF0000") + emptyText + Int(1)).size();
    const std::pair<QByteArray, QString> damaged[] = {
        {badOrdinal, QStringLiteral("Ungültiger Eigenschaftswert")},
        {bytes.left(cut), QStringLiteral("Stream-Lesefehler")},
    };
    for (const auto& [data, message] : damaged) {
        THtmlFontStyles target;
        // The exception is caught by hand because its message is checked too. Reaching ADD_FAILURE
        // means the damaged stream was accepted.
        try {
            ReadBytesAt(data, CurrentFileVersion, [&](TReader& r) { LoadFontStyles(target, r); });
            ADD_FAILURE() << "no read error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST(HtmlEventObject, OnlyTheDefaultMemberRunsTheHandler)
{
    int calls = 0;
    // The handler only counts. Member 1 must leave the counter at 0, and member 0, the default
    // one, raises it to 1.
    TEventObject object([&] { ++calls; });
    EXPECT_EQ(object.Invoke(1), E_NOTIMPL);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(object.Invoke(0), S_OK);
    EXPECT_EQ(calls, 1);
    // An object without a handler still answers the call with success.
    TEventObject empty({});
    EXPECT_EQ(empty.Invoke(0), S_OK);
    EXPECT_EQ(object.GetIDsOfNames(), E_NOTIMPL);
}

} // namespace
