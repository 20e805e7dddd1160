#pragma once

#include <QDate>
#include <QStringView>

namespace core {
class Clock;
class Prompt;
} // namespace core

namespace core::services {

class BusyIndicator;
class DesktopOpener;
class FtpLister;
struct UpdateCheckSettings;

// Checks the update server for an installer newer than the database's version
// date and offers to download it.
class UpdateCheck
{
public:
    UpdateCheck(FtpLister &lister, DesktopOpener &opener, Prompt &prompt, const Clock &clock,
                BusyIndicator &busy)
        : m_lister(lister)
        , m_opener(opener)
        , m_prompt(prompt)
        , m_clock(clock)
        , m_busy(busy)
    {
    }

    // No connection to the server: nothing is said. Otherwise the user is told
    // that a newer version exists (and may open the download address), that the
    // version in use is the newest, or that the check failed.
    void run(const UpdateCheckSettings &settings, QDate databaseVersion);

    // The file date at the start of a long listing, "MM-DD-YY"; a two-digit year
    // falls within 50 years before and 49 after currentYear. Throws
    // std::runtime_error when the listing does not start with such a date.
    static QDate listingDate(QStringView listing, int currentYear);

private:
    FtpLister &m_lister;
    DesktopOpener &m_opener;
    Prompt &m_prompt;
    const Clock &m_clock;
    BusyIndicator &m_busy;
};

} // namespace core::services
