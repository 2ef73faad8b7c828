/*
 * A Qt network client that caps the size of an answer, and the silence of requests that set no
 * timeout.
 */
#pragma once

#include <QNetworkAccessManager>
#include <chrono>

#include "platform/Http.h"

namespace tresk {

class HttpClient final : public Http {
  public:
    // In bytes: 4 * 1,048,576 = 4,194,304.
    static constexpr std::size_t kLargestAnswer = 4 << 20;

    explicit HttpClient(std::chrono::milliseconds longest_silence = std::chrono::seconds(15))
        : longest_silence_(longest_silence) {}

    void send(const HttpRequest& request, Done done) override;

  private:
    QNetworkReply* start(const QUrl& url, const HttpRequest& request);

    std::chrono::milliseconds longest_silence_;
    QNetworkAccessManager network_;
};

}  // namespace tresk
