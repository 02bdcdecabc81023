/*
 * Checks the command encoding and the HTTP client against a loopback server that answers each path
 * with a prepared status, body and headers. Answers come in two forms: filer values scrambled
 * behind a start byte, and encoded text lines of the form key=value. The fixture redirects the
 * settings to a temporary directory and stores the server's texture address there before each
 * test, since the downloads take their base address from the settings.
 */
#include "foundation/HTTPClient.h"
#include "foundation/PhpStuff.h"

#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include "foundation/Filer.h"
#include "foundation/MyDate.h"
#include "foundation/RegStuff.h"
#include "foundation/StringList.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// A binary answer as the server sends it: the start, then the scrambled filer values.
QByteArray ScrambledValues(const QStringList& Strings, int Start = 7)
{
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer is read, so that nothing it may still
        // hold back is missing.
        TWriter writer(&plain);
        for (const QString& s : Strings)
            writer.WriteString(s);
    }
    // The start byte goes out unscrambled because the reader needs it to undo the rest. Value byte
    // i is combined with ScrambleByte(Start + i), so with start 7 the third one uses
    // ScrambleByte(9).
    QByteArray out(1, char(Start));
    for (qsizetype i = 0; i < plain.data().size(); ++i)
        out.append(char(uint8_t(plain.data()[i]) ^ ScrambleByte(Start + int32_t(i))));
    return out;
}

} // namespace

TEST(PhpStuff, CommandsAndEscapes)
{
    // Without parameters no trailing "&" is added.
    EXPECT_EQ(BuildCommand("LIST", ""), "CMD=LIST");
    EXPECT_EQ(BuildCommand("LIST", "A=1"), "CMD=LIST&A=1");
    EXPECT_EQ(AddParam("", "A", "1"), "A=1");
    // An empty value still leaves its name and the equals sign in the command.
    EXPECT_EQ(AddParam("A=1", "B", ""), "A=1&B=");

    // Umlauts turn into the base letter and a colon, while ß stays as it is. Space, #, ? and % are
    // percent-escaped, as they would otherwise change how the address is split or decoded.
    struct TCase
    {
        QString In, Out;
    } cases[] = {
        {"a b", "a%20b"},          {"Äpfel", "A:pfel"}, {"ÖÜäöü", "O:U:a:o:u:"}, {"Straße", "Straße"},
        {"x#y?z%", "x%23y%3Fz%25"}, {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(EscapeURL(c.In), c.Out) << c.In.toStdString();
}

TEST(PhpStuff, EncodeIsInvertedForEveryStart)
{
    const QString text = QStringLiteral("CMD=TXTLS&FOLDER=Füllmuster&OPT=1");
    for (int start = 0; start < 256; ++start) {
        const QString encoded = EncodeRequest(text, start);
        // Each character, ü included, becomes one "%XX" group, and the start value adds one more
        // in front. Start 10, for example, gives "%0A" as the first three characters.
        ASSERT_EQ(encoded.size(), 3 * text.size() + 3);
        ASSERT_EQ(encoded.left(3), QStringLiteral("%%1").arg(start, 2, 16, QLatin1Char('0')).toUpper());
        ASSERT_EQ(DecodeAnswer(encoded), text) << start;
    }
    EXPECT_EQ(EncodeRequest("", 0x3C), "%3C");
    EXPECT_EQ(DecodeAnswer("%3C"), "");
    // The source supplies the start when the caller passes none; a fixed one makes the result
    // predictable, and nullptr takes it out again for later tests.
    SetRequestStartSource([] { return 0xAB; });
    EXPECT_TRUE(EncodeRequest("x").startsWith("%AB"));
    SetRequestStartSource(nullptr);
}

TEST(PhpStuff, AnswerDates)
{
    EXPECT_EQ(DateOf(ParseAnswerDate("2026-03-14 10:20:30")), QDate(2026, 3, 14));
    EXPECT_EQ(TimeOf(ParseAnswerDate("2026-03-14 10:20:30")), QTime(10, 20, 30));
    // Month 13, 30 February and hour 25 each make the whole date 0; nothing is rolled over or
    // raised.
    EXPECT_EQ(ParseAnswerDate("2026-13-14 10:20:30"), 0);
    EXPECT_EQ(ParseAnswerDate("2026-02-30 00:00:00"), 0);
    EXPECT_EQ(ParseAnswerDate("2026-01-01 25:00:00"), 0);
    // Missing parts take their defaults.
    EXPECT_EQ(DateOf(ParseAnswerDate("2026")), QDate(2026, 1, 1));
}

class HTTPClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The variable has to be set before the store is opened on the next line, or the address
        // would be written to the real user settings.
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath("cfg")));
        TRegistryStore().WriteString(OnlineSettingsKey(), "Texturen", FServer.Url("/tex"));
    }
    QTemporaryDir FDir;
    TScopedEnvironment FEnv;
    TLoopbackHttpServer FServer;
};

TEST_F(HTTPClientFixture, TextFileListings)
{
    THTTPClient client(FServer.Url("/cmd.php"));
    TStringList list;
    // The answer must repeat the command, then "T" announces each name and another tag ends the
    // list. A foreign command or an empty body gives false. A valid answer without names is still
    // true and has to clear the names of the case before.
    struct TCase
    {
        QByteArray Body;
        bool Result;
        QStringList Names;
    } cases[] = {
        {ScrambledValues({"TXTLS", "T", "Holz.txt", "T", "Stein.txt", "E"}), true, {"Holz.txt", "Stein.txt"}},
        {ScrambledValues({"TXTLS", "X"}), true, {}},
        {ScrambledValues({"DIRLS", "T", "a.txt", "E"}), false, {}},
        {{}, false, {}},
    };
    for (const TCase& c : cases) {
        FServer.Set("/cmd.php", 200, c.Body);
        EXPECT_EQ(client.GetTextFiles("Füllmuster", list), c.Result);
        QStringList names;
        for (int32_t i = 0; i < list.Count(); ++i)
            names << list.Strings(i);
        EXPECT_EQ(names, c.Names);
    }
    // The request carries the scrambled command with the folder.
    const QByteArray target = FServer.Log().last();
    // The part after the question mark is decoded again, which proves the request content
    // regardless of the start value used.
    EXPECT_EQ(DecodeAnswer(QString::fromLatin1(target.mid(target.indexOf('?') + 1))),
              "CMD=TXTLS&FOLDER=Füllmuster&OPT=1");
    // A truncated answer raises the read error.
    const QByteArray whole = ScrambledValues({"TXTLS", "T", "Holz.txt"});
    // Three bytes less ends the data in the middle of the last name.
    FServer.Set("/cmd.php", 200, whole.left(whole.size() - 3));
    EXPECT_THROW(client.GetTextFiles("x", list), EReadError);
}

TEST_F(HTTPClientFixture, CommandsAndDownloads)
{
    THTTPClient client(FServer.Url("/cmd.php"));
    // EC repeats the command name, and CheckConnection compares it; with another name or with
    // status 500 it returns false rather than raising.
    FServer.Set("/cmd.php", 200, EncodeRequest("EC=CHKCN\r\nNEU=T\r\nN=42\r\nAM=2026-01-02 03:04:05", 9).toLatin1());
    EXPECT_TRUE(client.CheckConnection());
    EXPECT_TRUE(client.AnswerAsBoolean("NEU"));
    EXPECT_EQ(client.AnswerAsInteger("N"), 42);
    // A value that isn't a number reads as 0, and a key that isn't there reads as an empty string.
    EXPECT_EQ(client.AnswerAsInteger("AM"), 0);
    EXPECT_EQ(DateOf(client.AnswerAsDateTime("AM")), QDate(2026, 1, 2));
    EXPECT_EQ(client.AnswerAsString("fehlt"), "");
    FServer.Set("/cmd.php", 200, EncodeRequest("EC=ANDERS", 9).toLatin1());
    EXPECT_FALSE(client.CheckConnection());
    FServer.Set("/cmd.php", 500, "x");
    EXPECT_FALSE(client.CheckConnection());

    QBuffer stream;
    FServer.Set("/tex/Holz.zip", 200, "0123456789A");
    FServer.Set("/tex/Kurz.zip", 200, "0123456789");
    // The path is registered in its escaped form, since "Äpfel rot.zip" is requested as
    // "A:pfel%20rot.zip". The redirect stays on the same server and is followed.
    FServer.Set("/tex/A:pfel%20rot.zip", 302, {}, "Location: /tex/Holz.zip\r\n");
    FServer.Set("/tex/weg.zip", 302, {}, "Location: http://127.0.0.2:9/x\r\n");
    EXPECT_TRUE(client.DownloadTextur("Holz.zip", &stream));
    // The stream is rewound, so the caller can read it from the start without seeking.
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.data(), "0123456789A");
    EXPECT_FALSE(client.DownloadTextur("Kurz.zip", &stream)); // ten bytes count as no file
    EXPECT_TRUE(client.DownloadTextur("Äpfel rot.zip", &stream));
    // A redirect to another host and a path the server doesn't know raise an exception, whereas a
    // file that is too short just returns false.
    EXPECT_THROW(client.DownloadTextur("weg.zip", &stream), EHTTPError);
    EXPECT_THROW(client.DownloadTextur("fehlt.zip", &stream), EHTTPError);

    FServer.Set("/tex/Holz.ds", 200, "Holz in vielen Farben");
    QString info;
    // The name is passed without an extension; ".ds" is added by the call.
    EXPECT_TRUE(client.DownloadTexturInfo("Holz", info));
    EXPECT_EQ(info, "Holz in vielen Farben");

    // The file has 11 bytes, so a limit of 5 has to stop the download with an exception.
    client.MaxBytes = 5;
    EXPECT_THROW(client.DownloadTextur("Holz.zip", &stream), EHTTPError);
}

TEST_F(HTTPClientFixture, ReadCompressed)
{
    THTTPClient client(FServer.Url("/cmd.php"));
    const QByteArray plain(5000, 'z');
    QByteArray packed(int(compressBound(uLong(plain.size()))), '\0');
    // compress needs the buffer's capacity in size and replaces it with the length really used;
    // the array is cut to that length below, or the body would carry trailing zeros.
    uLongf size = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
             uLong(plain.size()));
    packed.resize(qsizetype(size));
    FServer.Set("/index.z", 200, packed);
    FServer.Set("/plain", 200, "this is not a zlib stream");
    // The last four bytes of a zlib stream are its checksum. All data could still be unpacked
    // here, yet the incomplete stream must be rejected.
    FServer.Set("/cut", 200, packed.left(packed.size() - 4));
    QBuffer stream;
    EXPECT_TRUE(client.ReadCompressed(FServer.Url("/index.z"), &stream));
    EXPECT_EQ(stream.data(), plain);
    EXPECT_THROW(client.ReadCompressed(FServer.Url("/plain"), &stream), EReadError);
    EXPECT_THROW(client.ReadCompressed(FServer.Url("/cut"), &stream), EReadError);
}
