// List templates: the standard set and its lookups, CSS text, stream, export and import.
#include "viewer/htmledit/HtmlListStuff.h"

#include "foundation/Filer.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The style parts' current stream version.
constexpr int Version = 5;

// ListTemplates is shared by the whole process, so a template added by one test would show up in
// the next. Clear in TearDown drops the added templates and leaves the eight standard ones, which
// is the state each test here starts from.
class HtmlListStuff : public ::testing::Test
{
protected:
    void TearDown() override { ListTemplates->Clear(); }

    // The plain pointer is taken before the move, because T is null afterwards. The list owns the
    // template from then on, so the returned pointer must not be used after
    // ListTemplates->Clear().
    static THtmlListTempl* AddUser(THtmlListType Type, const QString& Name)
    {
        auto T = std::make_unique<THtmlListTempl>(Type);
        T->SetName(Name);
        THtmlListTempl* Raw = T.get();
        ListTemplates->AddListTempl(std::move(T));
        return Raw;
    }

    // The inner block ends the writer's life before Bytes is returned, so the caller sees the
    // bytes only once nothing can write to them any more.
    template <class F> static QByteArray Written(F&& Body)
    {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        {
            TWriter W(&Buffer);
            Body(W);
        }
        return Bytes;
    }

    // Each call opens a fresh buffer at position 0, so the same Bytes can be read several times,
    // as the double import below does.
    template <class F> static void ReadFrom(const QByteArray& Bytes, F&& Body)
    {
        QBuffer Buffer;
        Buffer.setData(Bytes);
        Buffer.open(QIODevice::ReadOnly);
        TReader R(&Buffer);
        Body(R);
    }

    // The stream form of an empty list. Each template is preceded by a true and the list is closed
    // by a false, so with no templates only the false remains.
    static QByteArray JustFalse()
    {
        return Written([](TWriter& W) { W.WriteBoolean(false); });
    }
};

} // namespace

TEST_F(HtmlListStuff, StandardTemplatesAndLookups)
{
    // An assertion that stops the test, since the positions and names checked below rest on the
    // standard set being complete.
    ASSERT_EQ(ListTemplates->Count(), 8);
    EXPECT_EQ(DefaultNumberedList->CssName(), QStringLiteral("decimal"));
    EXPECT_EQ(DefaultBulletList->Name(), QStringLiteral("gefüllter Kreis"));
    AddUser(hltSquare, QStringLiteral("Kästchen"));
    AddUser(hltDecimal, QStringLiteral("Schritte"));

    QStringList Strings;
    std::vector<THtmlListTempl*> Objects;
    // Standard names come in parentheses and before the user's own. The result 2 is the position
    // of the last standard entry, "(Rechteck)", with "Kästchen" behind it at 3. "Schritte" is
    // missing because only bullet templates were asked for.
    EXPECT_EQ(ListTemplates->FillStrings(Strings, &Objects, true, true, nullptr), 2);
    EXPECT_EQ(Strings, (QStringList{QStringLiteral("(gefüllter Kreis)"), QStringLiteral("(leerer Kreis)"),
                                    QStringLiteral("(Rechteck)"), QStringLiteral("Kästchen")}));
    EXPECT_EQ(Objects.front(), DefaultBulletList);
    // Without the standard templates the result is -1. Strings held four entries before this call
    // and holds one after it, so the list is refilled and not appended to. The object list may be
    // null.
    EXPECT_EQ(ListTemplates->FillStrings(Strings, nullptr, false, false, nullptr), -1);
    EXPECT_EQ(Strings, QStringList{QStringLiteral("Schritte")});
    EXPECT_EQ(ListTemplates->FillStrings(Strings, nullptr, true, false, ListTemplates->GetListTempl(QStringLiteral("Schritte"))), 4);

    // A lookup by name ignores case as long as no exact spelling decides it.
    EXPECT_EQ(ListTemplates->GetListTempl(QStringLiteral("rechteck"))->CssName(), QStringLiteral("square"));
    // Names equal but for case: the exact spelling wins.
    EXPECT_EQ(ListTemplates->GetListTempl(QStringLiteral("a.,b.,c.,d. usw."))->CssName(), QStringLiteral("lower-alpha"));
    EXPECT_EQ(ListTemplates->GetListTempl(QStringLiteral("A.,B.,C.,D. usw."))->CssName(), QStringLiteral("upper-alpha"));
    EXPECT_EQ(ListTemplates->GetListTempl(QStringLiteral("I.,II.,III.,IV. usw."))->CssName(), QStringLiteral("upper-roman"));
    // Here the key is the CSS name, again without regard to case, and the result is the display
    // name.
    EXPECT_EQ(ListTemplates->GetListName(QStringLiteral("CIRCLE")), QStringLiteral("leerer Kreis"));
    EXPECT_TRUE(ListTemplates->NameExists(QStringLiteral("schritte"), nullptr));
    // The second argument is left out of the search, so a template does not clash with its own
    // name.
    EXPECT_FALSE(ListTemplates->NameExists(QStringLiteral("Schritte"), ListTemplates->GetListTempl(QStringLiteral("Schritte"))));

    // A class name that is taken gets a counter.
    const THtmlListTempl* A = AddUser(hltDecimal, QStringLiteral("Liste"));
    // "liste" differs from "Liste" only by case, yet it counts as taken. The class name is "c"
    // plus the name in its own spelling, and then the counter: cliste1.
    const THtmlListTempl* B = AddUser(hltDecimal, QStringLiteral("liste"));
    EXPECT_EQ(A->CssName(), QStringLiteral("cListe"));
    EXPECT_EQ(B->CssName(), QStringLiteral("cliste1"));
    EXPECT_EQ(B->GetClassAttr(), QStringLiteral("class=\"cliste1\" "));

    ListTemplates->Clear();
    EXPECT_EQ(ListTemplates->Count(), 8);
}

TEST_F(HtmlListStuff, CssText)
{
    QStringList Used;
    EXPECT_EQ(DefaultNumberedList->AsText(false, true, QString(), &Used), QStringLiteral("list-style-type:decimal; margin-left:8ex; "));
    EXPECT_EQ(DefaultBulletList->AsText(false, true, QString(), &Used), QStringLiteral("list-style-type:disc; margin-left:3ex; "));
    // The mixed type has no CSS of its own, and the text shrinks to a single blank.
    THtmlListTempl Various(hltVarious, QStringLiteral("x"), QStringLiteral("x"));
    EXPECT_EQ(Various.AsText(false, true, QString(), &Used), QStringLiteral(" "));

    THtmlListTempl* Bild = AddUser(hltDisc, QStringLiteral("Mit Bild"));
    Bild->SetGrafik(QStringLiteral("punkt.png"));
    // The indent is counted in steps. A bullet list has 3ex for one step, as the default above
    // shows, so 2 steps give the 6ex expected below.
    Bild->SetEinzug(2);
    // With true as first argument the picture's address gets the "image:" prefix. With false, as
    // in the last call, the given folder is put before the name. Used collects the bare file name
    // either way, and may be null.
    const QString Text = Bild->AsText(true, true, QString(), &Used);
    EXPECT_TRUE(Text.startsWith(QStringLiteral("list-style-type:disc; list-style-image:url(image:punkt.png); "))) << Text.toStdString();
    EXPECT_TRUE(Text.endsWith(QStringLiteral("margin-left:6ex; "))) << Text.toStdString();
    EXPECT_EQ(Used, QStringList{QStringLiteral("punkt.png")});
    EXPECT_TRUE(Bild->AsText(false, false, QStringLiteral("/bilder/"), nullptr).contains(QStringLiteral("url(/bilder/punkt.png)")));

    QStringList Css;
    // The rule is four lines: selector, declarations, closing brace and an empty line that parts
    // it from the next rule.
    DefaultNumberedList->WriteToCssFile(Css, nullptr);
    EXPECT_EQ(Css, (QStringList{QStringLiteral(".decimal {"), QStringLiteral("list-style-type:decimal; margin-left:8ex; "),
                                QStringLiteral("}"), QString()}));
}

TEST_F(HtmlListStuff, StreamExportAndImport)
{
    // Only standard templates: just the end mark.
    EXPECT_EQ(Written([](TWriter& W) { ListTemplates->Write(W); }), JustFalse());

    THtmlListTempl* User = AddUser(hltUpperRoman, QStringLiteral("Kapitel"));
    User->SetStart(3);
    User->SetEinzug(5);
    const QByteArray Stream = Written([](TWriter& W) { ListTemplates->Write(W); });
    // The list is emptied first, so that "Kapitel" can only come back out of the stream.
    ListTemplates->Clear();
    ReadFrom(Stream, [](TReader& R) { ListTemplates->Read(R, Version); });
    const THtmlListTempl* Back = ListTemplates->GetListTempl(QStringLiteral("Kapitel"));
    ASSERT_TRUE(Back);
    EXPECT_EQ(Back->ListType(), hltUpperRoman);
    EXPECT_EQ(Back->Start(), 3);
    EXPECT_EQ(Back->Einzug(), 5);
    EXPECT_EQ(Back->CssName(), QStringLiteral("cKapitel"));
    // Writing the template again must give the same bytes, which also covers values that have no
    // check of their own above.
    EXPECT_EQ(Written([](TWriter& W) { ListTemplates->Write(W); }), Stream);

    // Lists without a class export nothing; a standard class neither.
    EXPECT_EQ(Written([](TWriter& W) { ListTemplates->ExportTo(W, QString(), QStringLiteral("<OL><LI>a</LI></OL>")); }), JustFalse());
    EXPECT_EQ(Written([](TWriter& W) {
                  ListTemplates->ExportTo(W, QString(), QStringLiteral("<OL class=decimal><LI>a</LI></OL>"));
              }),
              JustFalse());

    // Export with a picture, import twice: the picture is copied once, a known class adds nothing.
    QTemporaryDir Dir;
    // The trailing slash matters, since file names are appended to the folder without a separator.
    const QString From = Dir.filePath(QStringLiteral("von/"));
    const QString To = Dir.filePath(QStringLiteral("nach/"));
    QDir().mkpath(From);
    QDir().mkpath(To);
    QFile Pic(From + QStringLiteral("stern.png"));
    ASSERT_TRUE(Pic.open(QIODevice::WriteOnly));
    Pic.write("PNG-Bytes");
    Pic.close();
    THtmlListTempl* Stern = AddUser(hltDisc, QStringLiteral("Sterne"));
    Stern->SetGrafik(QStringLiteral("stern.png"));
    // "Kapitel" is still in the list from the reading above, so the HTML names two user classes,
    // one with a picture and one without.
    const QString Html = QStringLiteral("<OL class=cSterne><LI>a</LI></OL><OL class=cKapitel start=3><LI>b</LI></OL>");
    QString Same;
    const QByteArray Export = Written([&](TWriter& W) { Same = ListTemplates->ExportTo(W, From, Html); });
    EXPECT_EQ(Same, Html);
    ListTemplates->Clear();
    ReadFrom(Export, [&](TReader& R) { ListTemplates->ImportFrom(R, Version, To); });
    ReadFrom(Export, [&](TReader& R) { ListTemplates->ImportFrom(R, Version, To); });
    // Eight standard templates plus "Sterne" and "Kapitel" make 10, and the second import leaves
    // that number as it was.
    EXPECT_EQ(ListTemplates->Count(), 10);
    EXPECT_EQ(ListTemplates->GetListTempl(QStringLiteral("Sterne"))->Grafik(), QStringLiteral("stern.png"));
    EXPECT_EQ(QDir(To).entryList(QDir::Files), QStringList{QStringLiteral("stern.png")});

    // A template of a standard class name is not imported; a named picture that is no regular file is dropped.
    THtmlListTempl Decimal(hltDecimal);
    Decimal.SetName(QStringLiteral("Ziffern"));
    // The stream is put together by hand, with the true before each template and the closing false
    // that ImportFrom reads by.
    const QByteArray Standard = Written([&](TWriter& W) {
        W.WriteBoolean(true);
        THtmlListTempl Fake(hltDecimal);
        Fake.SetName(QStringLiteral("decimal"));
        Fake.ExportTo(W, QString());
        W.WriteBoolean(true);
        // The path of a directory exists but cannot be copied as a file, which is the case wanted
        // here. "Ziffern" itself must still arrive, with an empty picture name.
        Decimal.SetGrafik(Dir.path());
        Decimal.ExportTo(W, QString());
        W.WriteBoolean(false);
    });
    ListTemplates->Clear();
    ReadFrom(Standard, [&](TReader& R) { ListTemplates->ImportFrom(R, Version, To); });
    ASSERT_EQ(ListTemplates->Count(), 10);
    EXPECT_TRUE(ListTemplates->GetListTempl(QStringLiteral("Ziffern"))->Grafik().isEmpty());
}
