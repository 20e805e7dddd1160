#include "core/services/CurlFtpLister.h"

#include "core/services/UpdateCheckSettings.h"

#include <QUrl>

#include "core/services/CurlHandles.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace core::services {

namespace {

constexpr long connectTimeoutSeconds = 20;
constexpr long transferTimeoutSeconds = 60;

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

void check(CURLcode code)
{
    checkCurl(code, "Update server");
}

} // namespace

std::optional<QString> CurlFtpLister::list(const UpdateCheckSettings &settings)
{
    // The file name goes into an FTP command, so it must stay one line.
    if (settings.fileName.isEmpty() || hasControlCharacter(settings.fileName)
        || hasControlCharacter(settings.folder) || hasControlCharacter(settings.host))
        throw std::runtime_error("Update server: invalid folder or file name");

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(settings.host);
    url.setPort(settings.port);
    QString folder = settings.folder;
    if (!folder.startsWith(u'/'))
        folder.prepend(u'/');
    if (!folder.endsWith(u'/'))
        folder.append(u'/');
    url.setPath(folder);
    if (!url.isValid() || url.host().isEmpty())
        throw std::runtime_error("Update server: invalid address");

    const CurlEasy curl(libcurl::curl_easy_init());
    if (!curl)
        throw std::runtime_error("Update server: cannot start the transfer");
    const QByteArray urlText = url.toEncoded();
    const QByteArray user = settings.user.toUtf8();
    const QByteArray command = "LIST " + settings.fileName.toUtf8();
    QByteArray listing;

    CURL *c = curl.get();
    check(libcurl::curl_easy_setopt(c, CURLOPT_URL, urlText.constData()));
    check(libcurl::curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp"));
    if (!user.isEmpty())
        check(libcurl::curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()));
    check(libcurl::curl_easy_setopt(c, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_OPTIONAL)));
    check(libcurl::curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD,
                                    static_cast<long>(CURLFTPMETHOD_SINGLECWD)));
    check(libcurl::curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, command.constData()));
    check(libcurl::curl_easy_setopt(
        c, CURLOPT_USE_SSL,
        static_cast<long>(settings.requireTls ? CURLUSESSL_ALL : CURLUSESSL_NONE)));
    check(libcurl::curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds));
    check(libcurl::curl_easy_setopt(c, CURLOPT_TIMEOUT, transferTimeoutSeconds));
    check(libcurl::curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
    check(libcurl::curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &appendTo));
    check(libcurl::curl_easy_setopt(c, CURLOPT_WRITEDATA, &listing));

    const CURLcode result = libcurl::curl_easy_perform(c);
    if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT)
        return std::nullopt;
    check(result);
    return QString::fromLatin1(listing);
}

} // namespace core::services
