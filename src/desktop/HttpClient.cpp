/*
 * Sends a GET, or a multipart POST when the request has form fields, and hands one response to the
 * callback. Once the address is accepted, a Transfer owned by the network reply gathers the body
 * and watches redirects, size and time. Giving up aborts the reply, which leads to the same finish
 * as an ordinary end, so a started request is answered in one place.
 */
#include "desktop/HttpClient.h"

#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

#include "desktop/Urls.h"

namespace tresk {
namespace {

using Result = HttpResponse::Result;

constexpr int kMostRedirects = 5;
constexpr int kFirstUnsuccessfulStatus = 300;

QHttpPart part_for(const FormField& field) {
    std::string disposition = "form-data; name=\"" + field.name + '"';
    QHttpPart part;
    // A file name makes this a file part with its own content type; without one it is a plain
    // field.
    if (!field.file_name.empty()) {
        disposition += "; filename=\"" + field.file_name + '"';
        part.setRawHeader("Content-Type", QByteArray::fromStdString(field.content_type));
    }
    part.setRawHeader("Content-Disposition", QByteArray::fromStdString(disposition));
    part.setBody(QByteArray::fromStdString(field.value));
    return part;
}

// Sees one reply through to its end, and is deleted with it.
class Transfer : public QObject {
  public:
    Transfer(QNetworkReply& reply, int timeout_seconds, Http::Done done)
        : QObject(&reply), reply_(reply), done_(std::move(done)) {
        connect(&reply, &QNetworkReply::redirected, this, &Transfer::follow);
        connect(&reply, &QNetworkReply::readyRead, this, &Transfer::read);
        connect(&reply, &QNetworkReply::finished, this, &Transfer::finish);
        // This limit covers the whole exchange, redirects included. Without it, start() limits the
        // silence instead.
        if (timeout_seconds <= 0) return;
        QTimer::singleShot(std::chrono::seconds(timeout_seconds), Qt::PreciseTimer, this,
                           [this] { give_up("Request timeout"); });
    }

  private:
    // Qt holds the redirect back until redirectAllowed is emitted. Once a hop was https, going
    // back to http is refused, even to this machine.
    void follow(const QUrl& target) {
        const bool downgrade = encrypted_ && target.scheme() != "https";
        if (downgrade || !is_private_channel(target)) return give_up("Insecure redirect refused");
        encrypted_ = target.scheme() == "https";
        Q_EMIT reply_.redirectAllowed();
    }

    void read() {
        if (!reply_.isOpen()) return;
        const auto room = static_cast<qint64>(HttpClient::kLargestAnswer - body_.size());
        // Asks for one byte more than fits, so that an overflow shows. With 4 bytes of room it
        // reads up to 5, and the fifth makes it give up.
        body_ += reply_.read(std::min(reply_.bytesAvailable(), room + 1)).toStdString();
        if (body_.size() > HttpClient::kLargestAnswer) give_up("The answer is too large");
    }

    void give_up(const char* reason) {
        failure_ = reason;
        reply_.abort();
    }

    void finish() {
        // Cut off first, so that a give_up() in the read below cannot come back here and call
        // done_ twice.
        reply_.disconnect(this);
        reply_.deleteLater();
        if (failure_.empty()) read();
        done_(response());
    }

    HttpResponse response() {
        // Goes first, since after an abort Qt would only report a cancelled operation.
        if (!failure_.empty()) return {Result::ConnectionError, {}, failure_};
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Checked before Qt's error, which is also set for a status such as 404. This way the
        // caller still gets the server's body.
        if (status >= kFirstUnsuccessfulStatus) {
            return {Result::ProtocolError, std::move(body_), "HTTP " + std::to_string(status)};
        }
        if (reply_.error() == QNetworkReply::NoError) return {Result::Success, std::move(body_)};
        // Qt's own description quotes the URL, and with it the query.
        const char* name =
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_.error());
        return {Result::ConnectionError, {}, name ? name : "Network error"};
    }

    QNetworkReply& reply_;
    Http::Done done_;
    // Reads reply_, so it must be declared after it.
    bool encrypted_ = reply_.url().scheme() == "https";
    std::string body_;
    std::string failure_;
};

}  // namespace

void HttpClient::send(const HttpRequest& request, Done done) {
    const QUrl url = strict_url(request.url);
    if (!is_private_channel(url)) {
        // Answers before send() returns, unlike a request that was started.
        return done({Result::ConnectionError, {}, "Malformed or insecure address refused"});
    }
    new Transfer(*start(url, request), request.timeout_seconds, std::move(done));
}

QNetworkReply* HttpClient::start(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest head(url);
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::UserVerifiedRedirectPolicy);
    head.setMaximumRedirectsAllowed(kMostRedirects);
    if (request.timeout_seconds <= 0) {
        head.setTransferTimeout(static_cast<int>(longest_silence_.count()));
    }
    if (request.form.empty()) return network_.get(head);

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormField& field : request.form) form->append(part_for(field));
    // Qt would quote its boundary, which not every server understands.
    form->setBoundary(form->boundary().toHex().right(64));
    // Must follow setBoundary() and precede post(), or the header and the body would disagree.
    head.setRawHeader("Content-Type", "multipart/form-data; boundary=" + form->boundary());
    QNetworkReply* reply = network_.post(head, form);
    // The upload reads from the form, so it has to live as long as the reply.
    form->setParent(reply);
    return reply;
}

}  // namespace tresk
