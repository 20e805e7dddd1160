/*
 * Tests the check for a newer release from the dated line of an FTP listing to the question, the
 * download page or the warning the user gets. The fixture replaces the lister, the desktop, the
 * prompt, the clock and the busy indicator, so a run touches no network and its effects can be
 * read back. Separate tests cover the parsing of the listing's date, the real curl lister on this
 * machine's own address, and the reading of the settings.
 */
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/services/BusyIndicator.h"
#include "core/services/CurlFtpLister.h"
#include "core/services/FtpLister.h"
#include "core/services/UpdateCheck.h"
#include "core/services/UpdateCheckSettings.h"

#include "FakeDesktopOpener.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace core::services;
using core::FixedClock;
using core::Prompt;
using core::ScriptedPrompt;

namespace {

// Has three outcomes: a listing with text, nullopt for no connection, which is the default, and an
// exception for a failed transfer. The file name is noted before the throw, so it is recorded in
// that case too.
class FakeLister final : public FtpLister
{
public:
    std::optional<QString> list(const UpdateCheckSettings &settings) override
    {
        seenFile = settings.fileName;
        if (fails)
            throw std::runtime_error("refused");
        return listing;
    }

    std::optional<QString> listing;
    bool fails = false;
    QString seenFile;
};

class RecordingBusy final : public BusyIndicator
{
public:
    void setBusy(bool busy) override { states.push_back(busy); }
    std::vector<bool> states;
};

class UpdateCheckTest : public ::testing::Test
{
protected:
    UpdateCheckTest()
    {
        // The .invalid top-level domain is reserved and never resolves, so no real server can
        // answer to these names.
        m_settings.host = QStringLiteral("ftp.example.invalid");
        m_settings.user = QStringLiteral("upd");
        m_settings.downloadServer = QUrl(QStringLiteral("https://www.example.invalid"));
    }

    void run(QDate databaseVersion) { m_check.run(m_settings, databaseVersion); }

    UpdateCheckSettings m_settings;
    FakeLister m_lister;
    FakeDesktopOpener m_opener;
    ScriptedPrompt m_prompt;
    // A fixed date keeps the reading of two-digit years independent of the day the tests run.
    FixedClock m_clock{QDateTime(QDate(2024, 6, 1), QTime(10, 0))};
    RecordingBusy m_busy;
    // Built from the members above, which are initialised in the order of declaration, so it has
    // to stay below them.
    UpdateCheck m_check{m_lister, m_opener, m_prompt, m_clock, m_busy};
};

// A listing in the DOS style, with the date as month-day-year: 12-31-25 is 31 December 2025, shown
// to the user as 31.12.2025.
const QString newerListing =
    QStringLiteral("12-31-25  10:15AM            48123904 Upg2.03.exe\r\n");

TEST_F(UpdateCheckTest, OffersANewerVersionAndOpensItsDownloadOnYes)
{
    m_lister.listing = newerListing;
    m_prompt.queueAnswer(Prompt::Answer::Yes);
    run(QDate(2024, 3, 26));

    EXPECT_EQ(m_lister.seenFile, QStringLiteral("Upg2.03.exe"));
    ASSERT_EQ(m_prompt.shown().size(), 1);
    EXPECT_EQ(
        m_prompt.lastText(),
        QStringLiteral("Nalezena nová verze Velmaris ze dne 31.12.2025\nChcete ji stáhnout?"));
    EXPECT_EQ(m_prompt.shown().last().icon, Prompt::Icon::Question);
    // The address is the download server, the folder podklady and the same file name that was
    // asked of the lister.
    EXPECT_EQ(
        m_opener.urls,
        QList<QUrl>{QUrl(QStringLiteral("https://www.example.invalid/podklady/Upg2.03.exe"))});
    // The indicator goes on once and off once, even though a question was asked and a page opened.
    EXPECT_EQ(m_busy.states, (std::vector<bool>{true, false}));
}

TEST_F(UpdateCheckTest, OpensNothingOnNo)
{
    m_lister.listing = newerListing;
    m_prompt.queueAnswer(Prompt::Answer::No);
    run(QDate(2024, 3, 26));
    EXPECT_EQ(m_prompt.shown().size(), 1);
    EXPECT_TRUE(m_opener.urls.isEmpty());
}

TEST_F(UpdateCheckTest, SaysTheVersionIsNewestWhenTheFileIsNotLater)
{
    // The first date equals the file's and the second is five days later. Equality counts as up to
    // date, so only a strictly later file is offered.
    for (const QDate version : {QDate(2025, 12, 31), QDate(2026, 1, 5)}) {
        m_prompt.clear();
        m_lister.listing = newerListing;
        run(version);
        ASSERT_EQ(m_prompt.shown().size(), 1);
        EXPECT_EQ(m_prompt.lastText(), QStringLiteral("Používáte nejnovější verzi Velmarisu"));
        EXPECT_EQ(m_prompt.shown().last().icon, Prompt::Icon::Information);
    }
    EXPECT_TRUE(m_opener.urls.isEmpty());
}

TEST_F(UpdateCheckTest, SaysNothingWithoutAConnection)
{
    // The listing is left at nullopt. Being offline is no error worth a message, but the busy
    // state must still be taken back.
    run(QDate(2024, 3, 26));
    EXPECT_TRUE(m_prompt.shown().isEmpty());
    EXPECT_EQ(m_busy.states, (std::vector<bool>{true, false}));
}

TEST_F(UpdateCheckTest, SaysTheServerIsNotSetInsteadOfTryingIt)
{
    m_settings.host.clear();
    // If the lister were called after all, it would throw and the user would see the connection
    // warning instead of the text expected below.
    m_lister.fails = true;
    run(QDate(2024, 3, 26));
    EXPECT_EQ(m_prompt.texts(),
              QStringList{QStringLiteral("Server s novými verzemi není nastaven.")});
    EXPECT_TRUE(m_busy.states.empty());
}

TEST_F(UpdateCheckTest, WarnsWhenTheTransferFailsOrTheListingHasNoDate)
{
    // Shared by the three failures below. It clears the prompt at its end because each check
    // expects exactly one message; an ASSERT that fails here leaves only the lambda, not the test.
    const auto expectFailure = [this] {
        ASSERT_EQ(m_prompt.shown().size(), 1);
        EXPECT_EQ(m_prompt.lastText(),
                  QStringLiteral("Spojení se nezdařilo, nová verze nenalezena!"));
        EXPECT_EQ(m_prompt.shown().last().icon, Prompt::Icon::Warning);
        // Looks at the last state only, since the list keeps growing over the three runs. It
        // matters most for the throwing lister, where the off call must survive the exception.
        EXPECT_EQ(m_busy.states.back(), false);
        EXPECT_TRUE(m_opener.urls.isEmpty());
        m_prompt.clear();
    };
    m_lister.fails = true;
    run(QDate(2024, 3, 26));
    expectFailure();

    m_lister.fails = false;
    // A listing in the Unix style opens with the permissions, so no month-day-year date stands at
    // its start.
    m_lister.listing = QStringLiteral("-rw-r--r--   1 ftp ftp  48123904 Dec 31 10:15 Upg2.03.exe");
    run(QDate(2024, 3, 26));
    expectFailure();

    // A null QString still makes the optional hold a value: the server answered, but with nothing.
    // That earns the warning, unlike nullopt, which stays silent.
    m_lister.listing = QString();
    run(QDate(2024, 3, 26));
    expectFailure();
}

// The two-digit year falls into a window of a hundred years around the current one. For 2024 the
// cases put its edge between 73, read as 2073, and 74, read as 1974, which is 50 years back. For
// 2060 the year 99 is 2099.
TEST(UpdateCheckListingDate, ReadsMonthDayYearWithASlidingCentury)
{
    const struct
    {
        const char16_t *listing;
        int currentYear;
        QDate date;
    } cases[] = {
        {u"12-31-25  10:15AM  1 Upg2.03.exe", 2024, {2025, 12, 31}},
        {u"03-26-24", 2024, {2024, 3, 26}},
        {u"01-02-74", 2024, {1974, 1, 2}},
        {u"01-02-73", 2024, {2073, 1, 2}},
        {u"02-29-24", 2024, {2024, 2, 29}},
        {u"12-31-99", 2060, {2099, 12, 31}},
    };
    for (const auto &c : cases) {
        const QString listing = QString::fromUtf16(c.listing);
        SCOPED_TRACE(listing.toStdString());
        EXPECT_EQ(UpdateCheck::listingDate(listing, c.currentYear), c.date);
    }
}

TEST(UpdateCheckListingDate, RefusesAnythingElse)
{
    // The date must have two digits in each field, dashes between them and a day that exists:
    // 02-30-23 has the right shape but is no date, and 12/31/25 has the wrong separator.
    for (const char16_t *listing : {u"", u"12-31-2", u"13-01-24", u"02-30-23", u"12/31/25",
                                    u"1-2-2024", u"ab-cd-ef", u"-rw-r--r-- 1 ftp"}) {
        const QString text = QString::fromUtf16(listing);
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(UpdateCheck::listingDate(text, 2024), std::runtime_error);
    }
}

TEST(CurlFtpLister, ARefusedConnectionIsNoConnection)
{
    // A port of this machine that nobody listens on.
    QTcpServer probe;
    // With no port given the system picks a free one. Closing the probe leaves a number where a
    // connection is refused at once, which the lister must report as nullopt and not as an
    // exception.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    UpdateCheckSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    CurlFtpLister lister;
    EXPECT_EQ(lister.list(settings), std::nullopt);
}

TEST(CurlFtpLister, RefusesAFileNameThatWouldAddACommand)
{
    UpdateCheckSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    // FTP commands end at a line break, so the text after it would reach the server as a command
    // of its own. The name has to be rejected with an exception, not reported as a missing
    // connection.
    settings.fileName = QStringLiteral("Upg2.03.exe\r\nDELE Upg2.03.exe");
    CurlFtpLister lister;
    EXPECT_THROW(lister.list(settings), std::runtime_error);
}

} // namespace

TEST(UpdateCheckSettings, ReadsItsGroupWithDefaultsAndNoPassword)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    store.setValue(QStringLiteral("UpdateCheck/Host"), QStringLiteral("ftp.example.invalid"));
    store.setValue(QStringLiteral("UpdateCheck/RequireTls"), false);
    store.setValue(QStringLiteral("UpdateCheck/Password"), QStringLiteral("never read"));

    const UpdateCheckSettings settings = UpdateCheckSettings::read(store);
    EXPECT_EQ(settings.host, QStringLiteral("ftp.example.invalid"));
    EXPECT_FALSE(settings.requireTls);
    // Neither the port nor the file name was stored, so both values here are the defaults.
    EXPECT_EQ(settings.port, 21);
    EXPECT_EQ(settings.fileName, QStringLiteral("Upg2.03.exe"));
}
