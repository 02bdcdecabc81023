/*
 * Runs the HTTP client against a server on the loopback address, and checks signatures and zip
 * reading on data built in the test. HttpGet makes a single request and reports an error, status,
 * body and redirect target in a TGetResult; HttpGetFollow goes on from there along redirects and
 * repeats. A request carries its limits and callbacks with it, so tests that reuse one request
 * keep the earlier settings until they change them. The server's counts show how often a path was
 * really asked for.
 */
#include "LoopbackHttpServer.h"
#include "TestSigning.h"
#include "ZipBuilder.h"

#include "platform/crypto/Signature.h"
#include "platform/net/HttpGet.h"
#include "platform/zip/ZipReader.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace net;

TEST(HttpGet, AnswersRedirectsAndRefusals)
{
    TLoopbackHttpServer server;
    server.Set("/a.txt", 200, "hallo");
    server.Set("/moved", 302, {}, "Location: /a.txt\r\n");
    // The target is a loopback address too, of the kind AddressRules lets through, so the refusal
    // comes from leaving the server's host.
    server.Set("/away", 302, {}, "Location: http://127.0.0.2:1/a.txt\r\n");
    server.Set("/missing", 404, "nope");

    TGetRequest request;
    request.Url = server.Url("/a.txt");
    TGetResult r = HttpGet(request);
    EXPECT_EQ(r.Error, geNone);
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Body, "hallo");

    // One request alone does not follow; the follower does, within the same host.
    request.Url = server.Url("/moved");
    r = HttpGet(request);
    EXPECT_EQ(r.Status, 302);
    // The server sends the relative /a.txt; the result holds the full address made from it.
    EXPECT_EQ(r.Location, server.Url("/a.txt"));
    r = HttpGetFollow(request);
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Body, "hallo");

    // A redirect to another host is refused without asking it.
    request.Url = server.Url("/away");
    r = HttpGetFollow(request);
    EXPECT_EQ(r.Error, geRefused);
    EXPECT_TRUE(r.Body.isEmpty());

    request.Url = server.Url("/missing");
    // With 3 and true the 404 is asked for three times, and the last answer is returned with its
    // status.
    r = HttpGetFollow(request, 3, true);
    EXPECT_EQ(r.Status, 404);
    EXPECT_EQ(server.Count("/missing"), 3);
    // One direct request and one through the followed redirect. The single request for /moved and
    // the refused /away add nothing.
    EXPECT_EQ(server.Count("/a.txt"), 2);
}

TEST(HttpGet, AddressRules)
{
    struct TCase
    {
        const char* Url;
        bool Allowed;
    } cases[] = {
        {"http://127.0.0.1:8080/x", true},   {"http://127.1.2.3/x", true},   {"http://localhost/x", true},
        {"http://[::1]:80/x", true},         {"https://example.invalid/x", true},
        {"http://[::ffff:127.0.0.1]/x", true}, {"http://[::ffff:10.0.0.1]/x", false}, {"http://[::2]/x", false},
        {"http://10.0.0.1/x", false},        {"http://192.168.1.1/x", false}, {"http://example.invalid/x", false},
        {"ftp://127.0.0.1/x", false},        {"file:///etc/passwd", false},  {"http://user@127.0.0.1/x", false},
        {"", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsAllowedUrl(QString::fromLatin1(c.Url)), c.Allowed) << c.Url;
    // Refused before any connection is tried.
    TGetRequest request;
    request.Url = QStringLiteral("http://10.0.0.1/x");
    EXPECT_EQ(HttpGet(request).Error, geRefused);
}

TEST(HttpGet, StallSizeCapAndProgress)
{
    TLoopbackHttpServer server;
    TLoopbackHttpServer::TRow stall;
    stall.Body = QByteArray(1000, 'x');
    // The server stops after 10 of the 1000 bytes, so the call can end just by its stall time of
    // 200 ms. The bound of 5 s below is wide to allow for a slow machine.
    stall.StallAfter = 10;
    server.Set("/stall", stall);
    server.Set("/big", 200, QByteArray(5000, 'b'));

    TGetRequest request;
    request.Url = server.Url("/stall");
    request.StallTimeoutMs = 200;
    QElapsedTimer clock;
    clock.start();
    TGetResult r = HttpGet(request);
    EXPECT_EQ(r.Error, geTimeout);
    EXPECT_LT(clock.elapsed(), 5000);

    request.Url = server.Url("/big");
    // The limit is inclusive: 5000 bytes are too many for 4999 and fit exactly into 5000.
    request.MaxBytes = 4999;
    EXPECT_EQ(HttpGet(request).Error, geTooLarge);

    request.MaxBytes = 5000;
    int64_t lastTotal = 0, lastNow = 0;
    // The return value decides whether the transfer goes on: true continues, false ends the call
    // with geAborted.
    request.OnProgress = [&](int64_t Total, int64_t Now) {
        lastTotal = Total;
        lastNow = Now;
        return true;
    };
    r = HttpGet(request);
    EXPECT_EQ(r.Body.size(), 5000);
    EXPECT_EQ(lastTotal, 5000);
    EXPECT_EQ(lastNow, 5000);

    request.OnProgress = [](int64_t, int64_t) { return false; };
    EXPECT_EQ(HttpGet(request).Error, geAborted);
}

TEST(HttpGet, CancelsEndStalledCallsAtOnce)
{
    TLoopbackHttpServer server;
    TLoopbackHttpServer::TRow stall;
    stall.Body = QByteArray(1000, 'x');
    stall.StallAfter = 10;
    server.Set("/stall", stall);
    // Its own flag, and the call for every request in flight; the stall time alone would take 30 s.
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all" : "own");
        // Written here while the worker's call watches it, hence atomic. It has to outlive the
        // call, which the join below ensures. In the second pass it stays false, so the abort
        // there comes from CancelAllRequests.
        std::atomic<bool> cancel{false};
        TGetRequest request;
        request.Url = server.Url("/stall");
        request.Cancel = &cancel;
        TGetResult r;
        std::thread worker([&] { r = HttpGet(request); });
        // The server counts on across both passes, so the second request brings the count to 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.Count("/stall") == (all ? 2 : 1); }, 3000));
        // The count tells that the request has arrived; the extra wait lets the worker get as far
        // as the stalled body.
        QTest::qWait(100);
        QElapsedTimer clock;
        clock.start();
        if (all)
            CancelAllRequests();
        else
            cancel = true;
        // The result is written by the worker and may be read here after the join, not before.
        worker.join();
        EXPECT_LT(clock.elapsed(), 200);
        EXPECT_EQ(r.Error, geAborted);
    }
}

TEST(HttpGet, SinkTakesTheBodyOfA200Only)
{
    TLoopbackHttpServer server;
    server.Set("/ok", 200, QByteArray(200000, 'o'));
    server.Set("/gone", 404, "not found");
    server.Set("/moved", 302, {}, "Location: /ok\r\n");
    QByteArray sunk;
    int restarts = 0;
    TGetRequest request;
    // With a sink set, the body of a 200 goes there piece by piece and Body stays empty.
    request.Sink = [&](const char* Data, int64_t Size) {
        sunk.append(Data, qsizetype(Size));
        return true;
    };
    request.OnRestart = [&] {
        ++restarts;
        return true;
    };
    request.Url = server.Url("/moved");
    TGetResult r = HttpGetFollow(request);
    EXPECT_EQ(r.Status, 200);
    EXPECT_TRUE(r.Body.isEmpty());
    // Exact equality shows that nothing of the 302 answer got in front of the data.
    EXPECT_EQ(sunk, QByteArray(200000, 'o'));
    EXPECT_EQ(restarts, 1);

    sunk.clear();
    request.Url = server.Url("/gone");
    r = HttpGet(request);
    EXPECT_EQ(r.Status, 404);
    // The text of an error page must not end up in the target of a download, so the sink sees none
    // of it.
    EXPECT_TRUE(sunk.isEmpty());

    // A sink that takes no more ends the call as a write failure.
    request.Url = server.Url("/ok");
    request.Sink = [](const char*, int64_t) { return false; };
    EXPECT_EQ(HttpGet(request).Error, geWrite);
}

TEST(Ed25519, VectorAndDetachedFile)
{
    // The first test vector of the RFC: the empty message.
    const QByteArray sig = QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb882"
                                               "1590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    EXPECT_TRUE(crypto::VerifyEd25519(TestPublicKey(), {}, sig));
    // Ed25519 signing is deterministic, so the signature can be compared byte by byte with the
    // vector.
    EXPECT_EQ(SignEd25519(TestSeed(), {}), sig);
    EXPECT_FALSE(crypto::VerifyEd25519(TestPublicKey(), "x", sig));
    // A key has 32 bytes and a signature 64; one byte less must give false.
    EXPECT_FALSE(crypto::VerifyEd25519(TestPublicKey().left(31), {}, sig));
    EXPECT_FALSE(crypto::VerifyEd25519(TestPublicKey(), {}, sig.left(63)));

    // The key is accepted as hex and as base64; text that is neither a full key gives an empty
    // array.
    EXPECT_EQ(crypto::ParsePublicKey(QString::fromLatin1(TestPublicKey().toHex())), TestPublicKey());
    EXPECT_EQ(crypto::ParsePublicKey(QString::fromLatin1(TestPublicKey().toBase64())), TestPublicKey());
    EXPECT_TRUE(crypto::ParsePublicKey(QStringLiteral("abc")).isEmpty());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("setup.bin"));
    const QByteArray payload = "installer bytes";
    // Opening for writing truncates, so a later call replaces the file. The file closes when the
    // lambda ends, which puts the data on disk before the next check reads it. ASSERT_TRUE leaves
    // just the lambda, not the test.
    auto write = [](const QString& Name, const QByteArray& Data) {
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Data);
    };
    write(file, payload);
    EXPECT_FALSE(crypto::VerifyDetachedSignature(file, TestPublicKey()).isEmpty()); // no .sig
    write(file + ".sig", SignEd25519(TestSeed(), payload));
    // The function returns an error text, so an empty string means that the signature is valid.
    EXPECT_EQ(crypto::VerifyDetachedSignature(file, TestPublicKey()), QString());
    // The .sig file may also hold the signature as base64 with a line end, besides the raw 64
    // bytes.
    write(file + ".sig", SignEd25519(TestSeed(), payload).toBase64() + "\n");
    EXPECT_EQ(crypto::VerifyDetachedSignature(file, TestPublicKey()), QString());
    // The signature file stays as it was, so it no longer matches the longer content.
    write(file, payload + "!");
    EXPECT_FALSE(crypto::VerifyDetachedSignature(file, TestPublicKey()).isEmpty());
    EXPECT_FALSE(crypto::VerifyDetachedSignature(file, {}).isEmpty());
}

TEST(ZipBuffer, OpensMemoryAndTellsMemberKinds)
{
    const QByteArray data = BuildZip({{"a.png", "PNGDATA"}, {"sub/", {}}, {"link.png", "a.png", true}});
    ASSERT_FALSE(data.isEmpty());
    TZipReader zip;
    // A failed open leaves the reader usable: the same object opens the real container next.
    EXPECT_FALSE(zip.OpenBuffer("not a zip container"));
    ASSERT_TRUE(zip.OpenBuffer(data));
    EXPECT_EQ(zip.Read(QStringLiteral("a.png"), 100).value_or(QByteArray()), "PNGDATA");
    const auto entries = zip.Entries();
    // Stops the test on a wrong count, since the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].Regular);
    EXPECT_EQ(entries[0].Size, 7);
    EXPECT_FALSE(entries[1].Regular);
    // The third member was built with the extra flag and is not regular, although its name looks
    // like a picture; the folder before it is not regular either.
    EXPECT_FALSE(entries[2].Regular);
}
