#include "LocalServers.h"
#include "ServerProcess.h"

#include "core/messaging/LocalServerLauncher.h"
#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/MessagingSession.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

using core::messaging::LocalServerLauncher;
using core::session::MessagingSession;
using namespace Qt::StringLiterals;

namespace {

// One operating-system account on this computer: its own settings store and its
// own embedded database, with the copy of the program it runs.
struct Account
{
    explicit Account(quint16 configuredPort)
    {
        // Both accounts keep the same shared-server settings, as fresh installations do.
        settings.setValue(u"Messaging/Port"_s, configuredPort);
        settings.sync();
    }
    ~Account() { stopLocalServers(settings.fileName()); }

    std::unique_ptr<MessagingSession> startProgram(const QString &description)
    {
        auto session = MessagingSession::forInstallation(settings, database, nullptr,
                                                         QStringLiteral(VELMARIS_SERVER_BINARY));
        QObject::connect(session.get(), &MessagingSession::stateTextChanged,
                         [this](const QString &text) { stateTexts.append(text); });
        session->client().registerClient(description, true);
        return session;
    }
    QStringList registered(MessagingSession &session)
    {
        QStringList descriptions;
        if (const auto clients = session.GetMessagingClients())
            for (const auto &item : clients->items())
                descriptions.append(item.description);
        return descriptions;
    }

    QTemporaryDir home;
    QSettings settings{home.filePath(u"Velmaris.conf"_s), QSettings::IniFormat};
    QString database = home.filePath(u"Velmaris.sqlite"_s);
    QStringList stateTexts;
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(LocalMessaging, TwoAccountsOnOneComputerEachTalkToTheirOwnServer)
{
    const quint16 configured = freePort();
    Account first(configured);
    Account second(configured);

    const auto firstProgram = first.startProgram(u"first"_s);
    ASSERT_EQ(first.registered(*firstProgram), QStringList{u"first"_s});
    // The second account's port lands where the first account's server listens,
    // as two derived ports may: it is passed over, not authenticated against.
    second.settings.setValue(
        LocalServerLauncher::portKey(second.settings, second.database),
        first.settings.value(LocalServerLauncher::portKey(first.settings, first.database)));

    const auto secondProgram = second.startProgram(u"second"_s);
    EXPECT_EQ(second.registered(*secondProgram), QStringList{u"second"_s});
    EXPECT_EQ(first.registered(*firstProgram), QStringList{u"first"_s});
    for (Account *account : {&first, &second}) {
        EXPECT_TRUE(account->stateTexts.isEmpty()) << account->stateTexts.join(u'|').toStdString();
    }
    EXPECT_FALSE(firstProgram->client().isRefused());
    EXPECT_FALSE(secondProgram->client().isRefused());
}

// A server that does not take this copy's secret: the copy says so once, in the
// text the status bar shows, and clears it when a server accepts it again.
TEST(LocalMessaging, ARefusingServerIsToldOnceAndClearedWhenAccepted)
{
    Account account(freePort());
    const auto program = account.startProgram(u"copy"_s);
    ASSERT_TRUE(program->stateText().isEmpty());
    const auto port = quint16(
        account.settings.value(LocalServerLauncher::portKey(account.settings, account.database))
            .toUInt());

    core::messaging::MessagingSettings strangerSettings;
    strangerSettings.port = port;
    strangerSettings.secret = ServerProcess::secret;
    MessagingSession stranger(strangerSettings);
    stranger.client().setReconnectInterval(50);
    QStringList texts;
    QObject::connect(&stranger, &MessagingSession::stateTextChanged,
                     [&](const QString &text) { texts.append(text); });
    stranger.client().registerClient(u"stranger"_s, true);
    stranger.client().registerClient(u"stranger"_s, true);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts.first().isEmpty());
    EXPECT_EQ(stranger.stateText(), texts.first());
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
    ASSERT_EQ(texts.size(), 2) << "the shown text follows a language switch";
    texts.clear();

    // The account's server goes; one that knows the stranger's secret takes the port.
    stopLocalServers(account.settings.fileName());
    ServerProcess server;
    ASSERT_TRUE(waitUntil([&] { return server.start(port); }, 10000));
    EXPECT_EQ(stranger.client().registerClient(u"stranger"_s, true), core::messaging::result::ok);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.last().isEmpty());
    EXPECT_TRUE(stranger.stateText().isEmpty());
}

} // namespace
