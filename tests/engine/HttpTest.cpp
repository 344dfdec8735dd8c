/*
 * Makes real calls to a local FakeWebServer and checks both sides: what reached the server and
 * what came back in the HttpResponse. Calls return a Pending, which most tests wait out with
 * Finished; the time-out test steps the application's time itself and watches InFlight. The last
 * test covers OpenUrl, with a recording function in place of the browser.
 */
#include "engine/services/Http.h"
#include "engine/Application.h"
#include "engine/services/Desktop.h"
#include "engine/services/Paths.h"
#include "tests/support/FakeWebServer.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <gtest/gtest.h>

TEST(Http, FormValuesAreFullyEncodedAndJsonKeepsItsHeadersAndLargeIntegers) {
    FakeWebServer server;
    // This is 2^53 + 1, the first whole number a double cannot hold; read as a double it would
    // come back as 9007199254740992.
    server.Answer("/", R"({"id": 9007199254740993})");

    const HttpResponse response = Finished(Http::PostForm(server.Url("/"), {{"b", "1+1 &=%41"}, {"a", "é"}}));
    // Fields keep the order given, b before a. A bare plus would be read as a space by the
    // receiver, and é is sent as its two UTF-8 bytes.
    EXPECT_EQ(server.requests.at(0).body, "b=1%2B1%20%26%3D%2541&a=%C3%A9");
    EXPECT_EQ(response.Json()["id"].toInteger(), 9007199254740993);

    EXPECT_TRUE(Finished(Http::PostJson(server.Url("/"), response.Json(), {{"X-Ticket", "t"}})).Ok());
    EXPECT_EQ(server.requests.at(1).body, R"({"id":9007199254740993})");
    EXPECT_TRUE(server.requests.at(1).head.toLower().contains("x-ticket: t"));
}

TEST(Http, AnErrorStatusKeepsItsBodyAndNeverQuotesTheAddress) {
    FakeWebServer server;
    for (const int status : {400, 401, 404, 500}) {
        server.Answer("/", "why", status);
        // The query carries a key, and the exact match on the error below shows that none of the
        // address gets into it.
        const HttpResponse response = Finished(Http::Get(server.Url("/?access_key=secret")));
        EXPECT_EQ(response.error, QString("HTTP %1").arg(status));
        EXPECT_EQ(response.body, "why") << status;
    }
}

TEST(Http, AnUploadCarriesFieldsAndFilesWhoseNamesCannotBreakItsHeaders) {
    FakeWebServer server;
    server.Answer("/blob", "{}");
    // The length is given because the data holds a zero byte, at which a plain string would end
    // after six bytes.
    const QByteArray picture("\x89PNG\r\n\0\xff", 8);
    ASSERT_TRUE(Finished(Http::PostMultipart(server.Url("/blob"), {{"userNo", "42", {}, {}},
                                                                   {"file", picture, "image/png", "a\"\r\nX: 1.png"}}))
                    .Ok());
    const FakeWebServer::Request& request = server.requests.at(0);
    EXPECT_TRUE(request.head.toLower().contains("content-type: multipart/form-data; boundary="));
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"userNo\"\r\n\r\n42\r\n"));
    // A raw quote would end the file name early, and a raw line break would start a header of its
    // own.
    EXPECT_TRUE(request.body.contains("name=\"file\"; filename=\"a%22%0D%0AX%3A%201.png\""));
    EXPECT_TRUE(request.body.contains("Content-Type: image/png\r\n\r\n" + picture + "\r\n"));
}

TEST(Http, PlainHttpStaysOnThisMachineEvenThroughARedirect) {
    FakeWebServer server;
    server.Answer("/near", "", 302, "Location: /target\r\n");
    // The first request goes to this machine and is allowed, so the refusal has to come from
    // checking the redirect's target too.
    server.Answer("/far", "", 302, "Location: http://192.0.2.1/\r\n");
    server.Answer("/target", "found");

    EXPECT_EQ(Finished(Http::Get(server.Url("/near"))).body, "found");
    for (const QString& url : {server.Url("/far"), QString("http://192.0.2.1/"), QString("file:///etc/hostname")})
        EXPECT_TRUE(Finished(Http::Get(url)).error.startsWith("Refused")) << url.toStdString();
}

TEST(Http, AnUntrustedCertificateFailsTheCall) {
    QProcess openssl;
    // Key and certificate both go to standard output, so the one text read below holds the two of
    // them.
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - "
                         "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // This is the server's side: it asks no certificate of its caller. The caller's own checks
    // stay as they are.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    ASSERT_FALSE(configuration.privateKey().isNull());
    QSslServer server;
    server.setSslConfiguration(configuration);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    EXPECT_EQ(Finished(Http::Get(QString("https://127.0.0.1:%1/").arg(server.serverPort()))).error,
              "SslHandshakeFailedError");
}

TEST(Http, ACallEndsAtItsTimeOutOrWithItsOwner) {
    FakeWebServer server;
    auto owner = std::make_unique<Owner>();
    Http::Get(server.Url("/silent")).Then(owner.get(), [](const HttpResponse&) { FAIL() << "The owner is gone"; });
    const Pending<HttpResponse> limited = Http::Get(server.Url("/silent"), 5);
    // Both requests must have arrived before time is stepped, or the counts below would depend on
    // how fast they were sent.
    ASSERT_TRUE(PumpUntil([&] { return server.requests.size() == 2; }));

    // The two steps fall on either side of the limit of 5 seconds: 4.9, then 5.1 in all.
    Application::StepSeconds(4.9);
    EXPECT_EQ(Http::InFlight(), 2);
    Application::StepSeconds(0.2);
    ASSERT_TRUE(limited.IsDone());
    EXPECT_TRUE(limited.Value().timedOut);

    // The other call ends with its owner: its callback must not run, and the server must see the
    // connection close.
    owner.reset();
    EXPECT_EQ(Http::InFlight(), 0);
    EXPECT_TRUE(PumpUntil([&] { return server.openConnections == 0; }));
}

TEST(Http, ADownloadReplacesItsFileOnlyWhenWhole) {
    FakeWebServer server;
    const QByteArray content(300'000, 'x');
    server.Answer("/whole", content);
    server.Answer("/moved", "see elsewhere", 302, "Location: /whole\r\n");
    server.Answer("/missing", "not found", 404);
    // Promises 100 bytes and sends four, so the transfer breaks off in the middle of a successful
    // answer.
    server.rawAnswers["/cut"] = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf";
    const QString file = Paths::Data("downloads/file");

    int64_t received = 0;
    EXPECT_TRUE(
        Finished(Http::Download(server.Url("/moved"), file, [&](int64_t now, int64_t) { received = now; })).Ok());
    // The last progress report counts the file alone, not the body of the redirect before it.
    EXPECT_EQ(received, content.size());

    EXPECT_FALSE(Finished(Http::Download(server.Url("/missing"), file)).Ok());
    EXPECT_FALSE(Finished(Http::Download(server.Url("/cut"), file)).Ok());
    // Neither the 404 page nor the cut transfer has touched the file from the first download.
    EXPECT_TRUE(Paths::ReadFile(file) == content);
}

TEST(OpenUrl, OnlyWebAddressesReachTheBrowser) {
    QList<QUrl> opened;
    Desktop::ReplaceBrowser([&](const QUrl& url) { return opened.append(url), true; });
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "/bin/sh", ""})
        EXPECT_FALSE(OpenUrl(address)) << address;
    EXPECT_TRUE(OpenUrl("https://poker.test/terms"));
    EXPECT_EQ(opened, QList{QUrl("https://poker.test/terms")});
    // The recording function refers to a local list, so it must not stay in place after this test.
    Desktop::ReplaceBrowser({});
}
