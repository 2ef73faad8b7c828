/*
 * Runs HttpClient against small servers on the loopback address and checks both the bytes that
 * reach the server and the response the caller gets. fetch sends one request and runs the event
 * loop until the callback comes; the server lives in the same thread, so it answers inside that
 * wait. ScriptedServer works through a fixed list of raw answers, which lets a test send broken or
 * oversized ones as easily as good ones.
 */
#include "desktop/HttpClient.h"

#include <gmock/gmock.h>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTest>

namespace tresk {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Result = HttpResponse::Result;

// The status may bring header lines of its own: a 302 with a Location line after it puts that
// header between the status line and Content-Length.
std::string answer(const std::string& status, const std::string& body = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// Gives each request the next of its answers and hangs up; after the last, it stays silent.
template <typename Listener = QTcpServer>
struct ScriptedServer {
    explicit ScriptedServer(std::vector<std::string> script) : answers(std::move(script)) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
        });
    }

    void serve(QTcpSocket& socket) {
        // A request can arrive in several pieces, so they are collected until it is whole. A GET
        // ends with the blank line after its headers; a multipart POST goes on after that line and
        // ends with the two dashes of its closing boundary.
        received += socket.readAll().toStdString();
        const bool whole = received.ends_with(received.starts_with("POST") ? "--\r\n" : "\r\n\r\n");
        if (!whole || answered == answers.size()) return;
        socket.write(QByteArray::fromStdString(answers[answered++]));
        // Closes once the written bytes are out. After an answer that announced 99 bytes but holds
        // 7, this is what cuts the client off.
        socket.disconnectFromHost();
    }

    std::string url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(listener.serverPort()) + path;
    }

    std::vector<std::string> answers;
    std::size_t answered = 0;
    std::string received;
    Listener listener;
};

HttpResponse fetch(const HttpRequest& request, std::chrono::milliseconds longest_silence = 1h) {
    std::vector<HttpResponse> responses;
    // Declared after responses, so it is destroyed first and its callback cannot reach a vector
    // that is gone.
    HttpClient client(longest_silence);
    client.send(request, [&](HttpResponse response) { responses.push_back(std::move(response)); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !responses.empty(); }, 60'000));
    // Gives a second callback the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(HttpClient, SendsTheQueryAndReturnsTheAnswerByteForByte) {
    const std::string target = "/apps/login.php?p=PG4+/+//w6k+Pg==&k=0a1b2c3d";
    // The s suffix keeps the zero byte, so the answer announces and carries ten bytes, not eight.
    ScriptedServer server({answer("200 OK", "<e>0</e>\0\xff"s)});
    const HttpResponse response = fetch({server.url(target)});
    EXPECT_THAT(server.received, StartsWith("GET " + target + " HTTP/1.1\r\n"));
    EXPECT_EQ(response.result, Result::Success);
    EXPECT_EQ(response.body, "<e>0</e>\0\xff"s);
}

TEST(HttpClient, PostsAFormWithAFile) {
    ScriptedServer server({answer("200 OK")});
    HttpRequest request{server.url("/upload")};
    request.form = {{"user_id", "42"}, {"UserPic", "\xff\xd8\0!"s, "avatar.jpg", "image/jpg"}};
    EXPECT_FALSE(fetch(request).failed());
    for (const std::string& part :
         {"name=\"user_id\"\r\n\r\n42\r\n"s, "name=\"UserPic\"; filename=\"avatar.jpg\""s,
          "Content-Type: image/jpg\r\n"s, "\r\n\r\n\xff\xd8\0!\r\n--"s}) {
        EXPECT_THAT(server.received, HasSubstr(part));
    }
}

TEST(HttpClient, TellsFailuresApartWithoutQuotingTheQuery) {
    // The size limit is inclusive: a body of exactly kLargestAnswer bytes succeeds, and one byte
    // more counts as a broken connection.
    const std::pair<std::string, Result> cases[] = {
        {answer("503 Unavailable"), Result::ProtocolError},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut off", Result::ConnectionError},
        {answer("200 OK", std::string(HttpClient::kLargestAnswer + 1, 'x')),
         Result::ConnectionError},
        {answer("200 OK", std::string(HttpClient::kLargestAnswer, 'x')), Result::Success},
    };
    for (const auto& [reply, result] : cases) {
        ScriptedServer server({reply});
        const HttpResponse response = fetch({server.url("/a.php?p=secret")});
        // Quotes just the start of the reply, as the longest ones fill the whole size limit.
        EXPECT_EQ(response.result, result) << reply.substr(0, 50);
        EXPECT_THAT(response.error, Not(HasSubstr("secret")));
    }
}

TEST(HttpClient, GivesUpOnASilentServer) {
    // With an empty script serve finds 0 answers given out of 0 and returns before it writes
    // anything.
    ScriptedServer server({});
    EXPECT_EQ(fetch({server.url("/")}, 50ms).result, Result::ConnectionError);
    EXPECT_EQ(fetch({server.url("/"), 1}, 50ms).error, "Request timeout");
}

TEST(HttpClient, SpeaksPlainHttpOnlyToLoopbackAlsoThroughRedirects) {
    // 0.0.0.0 is no loopback address, yet a request that slipped through would arrive here.
    ScriptedServer target({answer("200 OK", "arrived")});
    const auto redirected_to = [](const std::string& url) {
        ScriptedServer detour({answer("302 Found\r\nLocation: " + url)});
        return fetch({detour.url("/")});
    };
    for (const std::string& url : {target.url("/", "http://0.0.0.0"), "file:///etc/passwd"s}) {
        EXPECT_THAT(fetch({url}).error, HasSubstr("refused"));
        EXPECT_TRUE(redirected_to(url).failed());
    }
    // Has to come before the next line, which does reach the target and uses up its one answer.
    EXPECT_EQ(target.received, "");
    EXPECT_EQ(redirected_to(target.url("/")).body, "arrived");
}

TEST(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    QProcess openssl;
    // By address, since not every system names 127.0.0.1 localhost.
    openssl.startCommand(
        "openssl req -x509 -newkey rsa:2048 -noenc -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout -");
    ASSERT_TRUE(openssl.waitForFinished());
    // Both the key and the certificate go to standard output, so this one text serves for the two
    // of them.
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(pem));
    tls.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    ASSERT_FALSE(tls.localCertificate().isNull() || tls.privateKey().isNull());

    ScriptedServer<QSslServer> server({answer("200 OK")});
    // The server has been listening since its constructor, but connections are taken up when
    // events run, inside fetch, so the certificate is in place in time.
    server.listener.setSslConfiguration(tls);
    EXPECT_EQ(fetch({server.url("/", "https://127.0.0.1")}).error, "SslHandshakeFailedError");
    // The refusal must come during the handshake, before any of the request is sent.
    EXPECT_EQ(server.received, "");
}

}  // namespace
}  // namespace tresk
