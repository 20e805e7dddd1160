/*
 * Asks the lister for the server's listing, reads the date at its start and compares it with the
 * database's version date. A later date leads to a question and, if confirmed, to the download
 * address being opened. Exceptions from fetching or parsing are logged and end in one general
 * warning, while an absent listing ends the run without a message.
 */
#include "core/services/UpdateCheck.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/services/BusyScope.h"
#include "core/services/DesktopOpener.h"
#include "core/services/FtpLister.h"
#include "core/services/UpdateCheckSettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUrl>

#include <stdexcept>

namespace core::services {

namespace {

Q_LOGGING_CATEGORY(lcUpdateCheck, "velmaris.services.updatecheck")

int twoDigits(QStringView text)
{
    const char16_t high = text[0].unicode();
    const char16_t low = text[1].unicode();
    if (high < u'0' || high > u'9' || low < u'0' || low > u'9')
        throw std::runtime_error("Update server: the listing does not start with a date");
    return (high - u'0') * 10 + (low - u'0');
}

} // namespace

QDate UpdateCheck::listingDate(QStringView listing, int currentYear)
{
    // The length is tested first, so the indexes and slices below stay in range. The order is
    // month-day-year, as in "03-15-24".
    if (listing.size() < 8 || listing[2] != u'-' || listing[5] != u'-')
        throw std::runtime_error("Update server: the listing does not start with a date");
    const int month = twoDigits(listing.sliced(0, 2));
    const int day = twoDigits(listing.sliced(3, 2));
    // Two digits are placed in the hundred years from currentYear - 50. For 2025 the window starts
    // at 1975: "80" gives 1980, while "24" gives 1924, which is too early and becomes 2024.
    const int windowStart = currentYear - 50;
    int year = twoDigits(listing.sliced(6, 2)) + windowStart / 100 * 100;
    if (year < windowStart)
        year += 100;
    const QDate date(year, month, day);
    if (!date.isValid())
        throw std::runtime_error("Update server: the listing does not start with a date");
    return date;
}

void UpdateCheck::run(const UpdateCheckSettings &settings, QDate databaseVersion)
{
    if (settings.host.isEmpty()) {
        m_prompt.message(
            QCoreApplication::translate("UpdateCheck", "Server s novými verzemi není nastaven."));
        return;
    }
    QDate published;
    bool failed = false;
    {
        // The inner block ends the busy state before a prompt waits for the user.
        const BusyScope busy(&m_busy);
        try {
            const std::optional<QString> listing = m_lister.list(settings);
            if (!listing)
                return;
            published = listingDate(*listing, m_clock.today().year());
        } catch (const std::exception &e) {
            qCWarning(lcUpdateCheck) << e.what();
            failed = true;
        }
    }
    if (failed) {
        m_prompt.warning(QStringLiteral("Spojení se nezdařilo, nová verze nenalezena!"));
        return;
    }
    // Equal dates count as up to date.
    if (databaseVersion < published) {
        const QString question = QStringLiteral("Nalezena nová verze Velmaris ze dne ")
            % published.toString(QStringLiteral("dd.MM.yyyy")) % u'\n'
            % QStringLiteral("Chcete ji stáhnout?");
        if (m_prompt.confirm(question)) {
            QUrl download = settings.downloadServer;
            // Replaces just the path; the scheme and host stay as set.
            download.setPath(QStringLiteral("/podklady/") + settings.fileName);
            m_opener.openUrl(download);
        }
    } else {
        m_prompt.message(QStringLiteral("Používáte nejnovější verzi Velmarisu"));
    }
}

} // namespace core::services
