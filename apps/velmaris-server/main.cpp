/*
 * Runs the messaging server and, when a certificate and key are configured, the handheld's remote
 * database in one process without a user interface. Settings come from a file or the installation,
 * the command line overrides port and address, and a missing shared secret is made before the
 * server is constructed. Table changes gathered from the service's sessions are broadcast by the
 * messaging server to its clients. A failure to read the settings, store the secret or listen ends
 * the program with 1. A shutdown signal ends the event loop, after which the statistics are
 * logged.
 */
#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/messaging/MessagingServer.h"
#include "core/messaging/MessagingSettings.h"
#include "core/messaging/ShutdownSignals.h"
#include "core/session/TableChangeGathering.h"
#include "core/session/TableChangeNotices.h"
#include "handheld/remote/server/RemoteDbService.h"
#include "handheld/remote/server/SecretFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <memory>

using core::messaging::MessagingServer;
using core::messaging::MessagingSettings;

namespace {

// The installation settings the desktop program uses, unless a file is named.
std::unique_ptr<QSettings> openSettings(const QString &configFile)
{
    // An option that was not given has an empty value, so an empty name leads to the user's
    // installation settings.
    if (!configFile.isEmpty())
        return std::make_unique<QSettings>(configFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Velmaris"), QStringLiteral("Velmaris"));
}

// Warns of each file with secrets that every user of the machine may read.
void warnOfReadableSecrets(const QString &settingsFile,
                           const handheld::remote::RemoteDbSettings &remoteDb)
{
    // The key file counts only while the remote database is enabled; otherwise no key is in use to
    // warn about.
    QStringList files{settingsFile};
    if (remoteDb.enabled())
        files.append(remoteDb.keyFile);
    for (const QString &line : handheld::remote::SecretFiles::warnings(files))
        qWarning().noquote() << line;
}

} // namespace

int main(int argc, char *argv[])
{
    core::pinLocalTimeZone();
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{type}: %{message}"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmaris"));
    QCoreApplication::setApplicationName(QStringLiteral("velmaris-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMARIS_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Messaging extension and file store of the shared Velmaris database"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral(
            "Settings file (INI) with the group [Messaging]; default: the installation settings."),
        QStringLiteral("file"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("TCP port, overriding Messaging/Port; 0 picks a free one."),
        QStringLiteral("port"));
    const QCommandLineOption listenOption(
        QStringLiteral("listen"),
        QStringLiteral(
            "Address to listen on, overriding Messaging/ListenAddress (default 127.0.0.1)."),
        QStringLiteral("address"));
    parser.addOptions({configOption, portOption, listenOption});
    parser.process(app);

    const auto settingsFile = openSettings(parser.value(configOption));
    // A file that does not exist yet is no error to QSettings, so a first start passes here; one
    // that cannot be accessed or parsed stops the program.
    if (settingsFile->status() != QSettings::NoError) {
        qCritical().noquote() << "cannot read the settings" << settingsFile->fileName();
        return 1;
    }
    // Loaded first, so that the options below replace single values for this run; they change this
    // copy, not the settings file.
    MessagingSettings settings = MessagingSettings::load(*settingsFile);
    if (parser.isSet(portOption)) {
        bool ok = false;
        const uint port = parser.value(portOption).toUInt(&ok);
        // The range is checked before the narrowing to 16 bits: 65536 would become 0, which asks
        // for a free port, and 70000 would become 4464. Text such as "abc" or "-1" fails in toUInt
        // and leaves ok false.
        if (!ok || port > 65535) {
            qCritical().noquote() << "invalid port" << parser.value(portOption);
            return 1;
        }
        settings.port = quint16(port);
    }
    if (parser.isSet(listenOption))
        settings.listenAddress = QHostAddress(parser.value(listenOption));
    // Catches an unusable address from the option as well as from the settings. QHostAddress takes
    // only a literal address, so a host name such as "localhost" gives a null address and ends
    // here.
    if (settings.listenAddress.isNull()) {
        qCritical() << "invalid listen address";
        return 1;
    }
    if (settings.secret.isEmpty()) {
        // A first start makes the secret; the desktops are given the same
        // value, which is never written to the log.
        settings.secret = MessagingSettings::ensureSecret(*settingsFile);
        // Setting a value in QSettings reports no failure by itself, so the state of the file is
        // looked at afterwards. Going on with a secret that was not stored would leave nothing to
        // copy to the desktops.
        if (settingsFile->status() != QSettings::NoError || !settingsFile->isWritable()) {
            qCritical().noquote() << "no shared secret in Messaging/Secret of"
                                  << settingsFile->fileName()
                                  << "and the file cannot be written - clients could not "
                                     "authenticate";
            return 1;
        }
        qInfo().noquote() << "made a new shared secret in Messaging/Secret of"
                          << settingsFile->fileName()
                          << "- give the desktops the same value in their [Messaging] Secret";
    }
    // A first start makes the folder, so uploads work from the start.
    if (!QDir().mkpath(settings.fileStorage))
        qWarning().noquote() << "cannot make the file store folder" << settings.fileStorage
                             << "; uploads will fail";

    // Shared by the messaging server and the remote database service, and declared before both so
    // that it outlives them.
    const core::SystemClock clock;
    MessagingServer server(settings, clock);
    // Listening starts before the remote database is set up, so a port already in use ends the
    // program before that service is made.
    if (!server.listen()) {
        qCritical().noquote() << "cannot listen on"
                              << settings.listenAddress.toString() + u':'
                + QString::number(settings.port)
                              << ":" << server.errorString();
        return 1;
    }
    // The handheld's remote database: HTTPS only, so it stays off without a
    // certificate and key.
    auto remoteDb = handheld::remote::RemoteDbSettings::load(*settingsFile);
    // Called after the first start may have written the shared secret, so the check sees the
    // settings file as it now is.
    warnOfReadableSecrets(settingsFile->fileName(), remoteDb);
    // Stays null while the remote database is off. Off is not a failure: the messaging server runs
    // on, with a warning only if databases are configured that nobody could reach.
    std::unique_ptr<handheld::remote::RemoteDbService> remoteDbService;
    if (!remoteDb.enabled() && !remoteDb.databases.isEmpty())
        qWarning().noquote()
            << "remote database off: RemoteDb/Certificate and RemoteDb/Key of"
            << settingsFile->fileName()
            << "name no certificate and key; make them (docs/handheld.md) with: openssl req "
               "-x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=<server name> -addext "
               "subjectAltName=DNS:<server name>,IP:<server address> -keyout key.pem -out "
               "cert.pem";
    if (remoteDb.enabled()) {
        // The token secret has to be in the settings before the service is constructed from them.
        // It is asked for only when the service runs, so an installation without it gets no such
        // secret.
        remoteDb.tokenSecret = handheld::remote::RemoteDbSettings::ensureTokenSecret(*settingsFile);
        remoteDbService = std::make_unique<handheld::remote::RemoteDbService>(remoteDb, clock);
        // Once enabled, a service that cannot listen ends the whole program, the messaging server
        // included, instead of leaving half of it running.
        if (!remoteDbService->listen()) {
            qCritical().noquote() << "remote database:" << remoteDbService->errorString();
            return 1;
        }
        qInfo().noquote() << "remote database listening on port" << remoteDbService->serverPort();
    }
    // What the handheld service's sessions commit reaches the desktops of
    // the database as their own writes do.
    core::session::TableChangeGathering serviceWrites(
        [&remoteDb](const QString &location) { return remoteDb.aliasesAt(location); });
    // Each signal carries one alias with its tables and becomes one broadcast. The aliases come
    // from aliasesAt above, which maps the location of a database to the names it is configured
    // under; that function holds remoteDb by reference, so remoteDb must stay alive as long as the
    // gathering.
    QObject::connect(&serviceWrites, &core::session::TableChangeGathering::gathered, &server,
                     [&server](const QString &alias, const QStringList &tables) {
                         server.broadcastDataMessage(
                             core::session::TableChangeNotices::encode(alias, tables),
                             core::session::TableChangeNotices::messageId);
                     });
    core::messaging::ShutdownSignals shutdown;
    QObject::connect(&shutdown, &core::messaging::ShutdownSignals::requested, &app,
                     [](int signalNumber) {
                         // quit() lets exec() return instead of ending the process at once, so the
                         // statistics below are still written and the servers are destroyed in
                         // order.
                         qInfo() << "signal" << signalNumber << "received, stopping";
                         QCoreApplication::quit();
                     });
    // The port is asked of the server, not of the settings: with port 0 the settings still say 0,
    // while the server knows the port it was given.
    qInfo().noquote() << "listening on"
                      << server.serverAddress().toString() + u':'
            + QString::number(server.serverPort());

    const int exitCode = QCoreApplication::exec();
    // Captions and values are paired by position, so the engine has to return at least as many
    // values as captions.
    const QStringList captions = server.engine().statsCaptions();
    const QStringList values = server.engine().statsValues();
    for (qsizetype i = 0; i < captions.size(); ++i)
        qInfo().noquote() << captions.at(i) + u": " + values.at(i);
    qInfo() << "stopped";
    return exitCode;
}
