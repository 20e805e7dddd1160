#include "core/services/CurlHttpClient.h"

#include "core/services/CurlHandles.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace core::services {

namespace {

constexpr long connectTimeoutSeconds = 10;

void check(CURLcode code)
{
    checkCurl(code, "HTTP");
}

struct Received
{
    QByteArray body;
    bool tooLarge = false;
};

size_t append(char *data, size_t size, size_t count, void *target)
{
    auto *received = static_cast<Received *>(target);
    const size_t bytes = size * count;
    if (received->body.size() + qsizetype(bytes) > HttpClient::maxBody) {
        received->tooLarge = true;
        return 0; // ends the transfer
    }
    received->body.append(data, qsizetype(bytes));
    return bytes;
}

} // namespace

HttpResponse CurlHttpClient::send(const HttpRequest &request)
{
    const CurlEasy curl(libcurl::curl_easy_init());
    if (!curl)
        throw std::runtime_error("HTTP: cannot start the transfer");
    CURL *c = curl.get();
    const QByteArray url = request.url.toUtf8();
    const QByteArray caFile = request.caFile.toUtf8();
    const QByteArray proxyHost = request.proxy.host.trimmed().toUtf8();
    const QByteArray proxyUser = request.proxy.user.toUtf8();
    const QByteArray proxyPassword = request.proxy.password.toUtf8();
    Received received;

    check(libcurl::curl_easy_setopt(c, CURLOPT_URL, url.constData()));
    check(libcurl::curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
    check(libcurl::curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!caFile.isEmpty())
        check(libcurl::curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData()));
    check(libcurl::curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds));
    check(libcurl::curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(request.timeoutMs)));
    check(libcurl::curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    check(libcurl::curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &append));
    check(libcurl::curl_easy_setopt(c, CURLOPT_WRITEDATA, &received));
    // Only the proxy the settings name; none from the environment.
    check(libcurl::curl_easy_setopt(c, CURLOPT_PROXY, proxyHost.constData()));
    if (!proxyHost.isEmpty()) {
        check(libcurl::curl_easy_setopt(c, CURLOPT_PROXYPORT, long(request.proxy.port)));
        if (!request.proxy.user.trimmed().isEmpty()) {
            check(libcurl::curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData()));
            check(libcurl::curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPassword.constData()));
            check(libcurl::curl_easy_setopt(
                c, CURLOPT_PROXYAUTH,
                request.proxy.basicAuthentication ? long(CURLAUTH_BASIC) : long(CURLAUTH_ANY)));
        }
    }
    CurlList headers;
    QByteArray contentType;
    if (!request.contentType.isEmpty()) {
        contentType = "Content-Type: " + request.contentType;
        headers.reset(libcurl::curl_slist_append(headers.release(), contentType.constData()));
        check(libcurl::curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));
        check(libcurl::curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData()));
        check(libcurl::curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(request.body.size())));
    }
    const CURLcode result = libcurl::curl_easy_perform(c);
    if (received.tooLarge)
        throw std::runtime_error("HTTP: answer too large");
    check(result);
    long status = 0;
    check(libcurl::curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status));
    return {int(status), received.body};
}

} // namespace core::services
