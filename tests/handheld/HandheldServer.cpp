/*
 * Runs the real server binary as a child process for the tests and fills the database it serves.
 * The constructor only writes server.conf into a temporary directory; start() launches the process
 * and learns the ports from its log, so address() is of use only after start() has returned true.
 * The log file is the one channel back from the server, and restart() and the port search both
 * rely on it growing by appending. Memory and processor use are read from /proc, which ties those
 * two methods to Linux.
 */
#include "HandheldServer.h"

#include "core/login/PasswordHash.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace handheldtest {

// Makes one self-signed certificate per test process and hands the same one to every server,
// because generating an RSA key is slow. Both statics live until the process exits, when the
// directory removes its files; the directory comes first because the lambda needs its path.
const Certificate &certificate()
{
    static QTemporaryDir dir;
    static const Certificate made = [] {
        Certificate c{dir.filePath(u"cert.pem"_s), dir.filePath(u"key.pem"_s)};
        QProcess::execute(u"openssl"_s,
                          {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                           u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=localhost"_s, u"-addext"_s,
                           u"subjectAltName=DNS:localhost,IP:127.0.0.1"_s, u"-keyout"_s, c.keyFile,
                           u"-out"_s, c.certificateFile});
        return c;
    }();
    return made;
}

HandheldServer::HandheldServer(const core::db::ConnectionParams &database, int idleTransactionMs,
                               int lockWaitMs, int idleConnectionMs, const QVariantMap &extra)
{
    // Reaches the disk at the latest when this object is destroyed at the end of the constructor,
    // so the file is complete before start() can run.
    QSettings settings(m_dir.filePath(u"server.conf"_s), QSettings::IniFormat);
    settings.setValue(u"Messaging/Secret"_s, u"handheld test secret"_s);
    settings.setValue(u"Messaging/FileStorage"_s, m_dir.path());
    settings.setValue(u"RemoteDb/Certificate"_s, certificate().certificateFile);
    settings.setValue(u"RemoteDb/Key"_s, certificate().keyFile);
    // Port 0 lets the system pick a free port, so servers of parallel test runs do not collide.
    // start() reads the chosen number from the log.
    settings.setValue(u"RemoteDb/Port"_s, 0);
    settings.setValue(u"RemoteDb/ListenAddress"_s, u"127.0.0.1"_s);
    settings.setValue(u"RemoteDb/LockWaitMs"_s, lockWaitMs);
    settings.setValue(u"RemoteDb/IdleTransactionMs"_s, idleTransactionMs);
    settings.setValue(u"RemoteDb/IdleConnectionMs"_s, idleConnectionMs);
    // Comes after the fixed values, so an entry of a test replaces a default with the same key.
    // Keys are given without the group: SocketIdleSeconds becomes RemoteDb/SocketIdleSeconds.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        settings.setValue(u"RemoteDb/"_s + it.key(), it.value());
    // The second alias names the same database under another name.
    for (const QString &name : {alias, secondAlias}) {
        const QString group = u"RemoteDb/Databases/"_s + name + u'/';
        settings.setValue(group + u"Backend"_s,
                          database.backend == core::db::Backend::Postgres ? u"PostgreSQL"_s
                                                                          : u"SQLite"_s);
        settings.setValue(group + u"Database"_s, database.database);
        settings.setValue(group + u"Host"_s, database.host);
        settings.setValue(group + u"Port"_s, database.port);
        settings.setValue(group + u"User"_s, database.user);
    }
}

HandheldServer::~HandheldServer()
{
    // Asks the server to end and gives it ten seconds before killing it, so that it can normally
    // shut down by itself.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
}

// Returns true only once both listening ports are known. It fails if the binary does not start, if
// the process ends early, if the log says that the remote database is off, or after 30 seconds.
bool HandheldServer::start()
{
    if (m_descriptorLimit > 0) {
        // The modifier runs in the child before the server binary is executed, so the limit
        // applies to the server and not to the test process. The number is captured by value, and
        // soft and hard limit are set alike.
        m_process.setChildProcessModifier([limit = rlim_t(m_descriptorLimit)] {
            const rlimit descriptors{limit, limit};
            setrlimit(RLIMIT_NOFILE, &descriptors);
        });
    }
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // A restart appends: what the server said before stays readable.
    const qsizetype before = log().size();
    m_process.setStandardErrorFile(m_dir.filePath(u"server.log"_s), QIODevice::Append);
    m_process.start(QStringLiteral(VELMARIS_SERVER_BINARY),
                    {u"--config"_s, m_dir.filePath(u"server.conf"_s), u"--port"_s, u"0"_s});
    if (!m_process.waitForStarted(5000))
        return false;
    static const QRegularExpression listening(u"remote database listening on port (\\d+)"_s);
    static const QRegularExpression messagingListening(u"listening on [0-9.]+:(\\d+)"_s);
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // Serves as the pause between two looks at the log, and returns at once if the server
        // ends.
        m_process.waitForFinished(50);
        // Looks only at what this run wrote. After a restart the log still holds the lines of the
        // previous run, and their ports would match first.
        const QString said = log().mid(before);
        // Without its certificate the service stays off: no use waiting.
        if (said.contains(u"remote database off"_s))
            return false;
        const auto match = listening.match(said);
        const auto messagingMatch = messagingListening.match(said);
        // The two lines may come in either order; until both are there, neither port is stored.
        if (match.hasMatch() && messagingMatch.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            m_messagingPort = quint16(messagingMatch.captured(1).toUInt());
            return true;
        }
    }
    return false;
}

// Brings the server back on the same remote database port, so addresses that clients already hold
// stay valid. It fails if that port is not obtained again. The messaging port is read anew and may
// differ.
bool HandheldServer::restart()
{
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    {
        // The inner block destroys the settings object, which writes the file, before start()
        // launches a server that reads it.
        QSettings settings(configFile(), QSettings::IniFormat);
        settings.setValue(u"RemoteDb/Port"_s, m_port);
    }
    // Kept aside because start() overwrites m_port with what the log says.
    const quint16 port = m_port;
    return start() && m_port == port;
}

// Takes the full key with its group, unlike the extra settings of the constructor. An invalid
// QVariant removes the key.
void HandheldServer::setSetting(const QString &key, const QVariant &value)
{
    QSettings settings(configFile(), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

QString HandheldServer::address(const QString &database) const
{
    return u"https://127.0.0.1:%1/nexusdb/%2"_s.arg(m_port).arg(database);
}

// Gives an empty string while there is no file yet, so the first start() counts from 0.
QString HandheldServer::log() const
{
    QFile file(m_dir.filePath(u"server.log"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The highest resident memory the process has reached so far. It does not fall when memory is
// freed, so a difference of two readings is the growth of the peak. 0 means that it could not be
// read.
qint64 HandheldServer::peakResidentKiB() const
{
    QFile status(u"/proc/%1/status"_s.arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "VmHWM:   5120 kB" loses its label and the blanks, is split at the space and gives 5120.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

qint64 HandheldServer::cpuMs() const
{
    QFile stat(u"/proc/%1/stat"_s.arg(m_process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QByteArray line = stat.readAll();
    // Searches for the last parenthesis because the command name may itself contain blanks or
    // parentheses. Adding 2 skips ") ", so "42 (a b) S 1" starts with the field "S".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    // Multiplies before dividing to keep fractions of a second: 150 ticks at 100 per second give
    // 1500 ms.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// Creates the tables from the program's own schema. Each name must be one that findTable knows, as
// its result is dereferenced directly.
void makeTables(core::db::Connection &connection, const QStringList &tables)
{
    core::log::VypisLog log;
    for (const QString &table : tables)
        core::schema::TableDesigner(connection, *core::schema::findTable(table),
                                    core::schema::allTables(), log)
            .makeTable();
}

// Writes the fixed data that the tests count on by value. Changing a code, name or filter here
// changes what they expect; new rows can do so too, for instance in the machine lists.
void seedHandheldDatabase(core::db::Connection &c)
{
    makeTables(c,
               {u"Uis"_s, u"UisQrLogin"_s, u"Param"_s, u"Eparam"_s, u"Rights"_s, u"UisParam"_s,
                u"UiStRightFiltry"_s, u"UISFiltr"_s, u"ZamekG"_s, u"Stroje"_s, u"CisDPH"_s,
                u"Hlaseni"_s, u"UdrzbyPrac"_s, u"Mail"_s, u"InvRd"_s, u"SkladRights"_s,
                u"CisUisGroup"_s});
    // A quick hash: the iteration count travels with it.
    const core::login::PasswordHash hasher(1000);
    struct User
    {
        int code;
        QString name;
        QString fullName;
        QString password;
        int role;
        bool mobile;
        bool blocked;
        QString group;
    };
    // The users differ in what the login checks: Svoboda lacks the handheld mark, Blok is blocked,
    // and the role 7 of Bezprav has no Rights row below. The others can log in with their
    // passwords.
    const QList<User> users{
        {1, u"Novak"_s, u"Jan Novák"_s, u"Heslo1"_s, 2, true, false, {}},
        {2, u"Svoboda"_s, u"Petr Svoboda"_s, u"Heslo2"_s, 2, false, false, {}},
        {3, u"Blok"_s, {}, u"Heslo3"_s, 2, true, true, {}},
        {4, u"Admin"_s, u"Správce"_s, u"Heslo4"_s, 1, true, false, {}},
        {5, u"Bezprav"_s, {}, u"Heslo5"_s, 7, true, false, {}},
        {6, u"Operator1"_s, {}, u"Heslo6"_s, 3, true, false, u"Operator"_s},
    };
    // The column Group has the name of an SQL keyword, so the dialect quotes it for the backend in
    // use. OsCis is 100 plus the code, which keeps the two numbers apart in a check.
    for (const User &u : users)
        c.exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, JeMobi, Blokace, %1, "
            "OsCis) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s.arg(c.dialect().identifier(u"Group"_s)),
            {u.code, u.name, u.fullName, hasher.hash(u.password), u.role, u.mobile, u.blocked,
             u.group, 100 + u.code});
    c.exec(u"INSERT INTO Rights (TYPUIS, mniSklad, Inventura, VystSklDokl, mniUdrzba, "
           "mniPlanovani, PrevzitHlas, HlasZapOpr) VALUES (2, ?, ?, ?, ?, ?, ?, ?)"_s,
           {true, true, true, true, true, true, true});
    c.exec(u"INSERT INTO Rights (TYPUIS, mniSklad, mniUdrzba, mniPlanovani) VALUES (1, ?, ?, ?)"_s,
           {true, true, true});
    c.exec(u"INSERT INTO Rights (TYPUIS, mniSklad, mniUdrzba, mniPlanovani) VALUES (3, ?, ?, ?)"_s,
           {false, true, false});
    // The DatVer of January 2024 is recent enough that an ordinary login raises no warning about
    // an old database.
    c.exec(u"INSERT INTO Param (AdrKod, DocPath, PodlimitMail, DatVer) VALUES (?, ?, ?, ?)"_s,
           {u"MAIN"_s, u"/docs"_s, 1, QDateTime(QDate(2024, 1, 10), QTime(8, 0))});
    c.exec(u"INSERT INTO Eparam (SMTPmail) VALUES (?)"_s, {u"udrzba@example.com"_s});
    c.exec(u"INSERT INTO UisParam (KodUIS, SkladKamPrijem) VALUES (1, ?)"_s, {u"S1"_s});
    c.exec(
        u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, CaseInsensitive, Cis) VALUES (1, ?, ?, ?)"_s,
        {u"EvidCislo = 'A*'"_s, true, 0});
    // An empty filter for Operator1, whose Cis 7 points to the UISFiltr row inserted next.
    c.exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, Cis) VALUES (6, ?, ?)"_s, {QString(), 7});
    c.exec(u"INSERT INTO UISFiltr (Cis, Popis) VALUES (7, ?)"_s, {u"Lisovna"_s});
    // A3 is the only machine out of service, and B1 the only one outside Novak's filter, so each
    // of the two reasons for leaving a machine out has a row of its own.
    for (const auto &[number, outOfService] : QList<std::pair<QString, bool>>{
             {u"A1"_s, false}, {u"A2"_s, false}, {u"B1"_s, false}, {u"A3"_s, true}})
        c.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz) VALUES (?, ?, ?)"_s,
               {number, QString(u"Stroj "_s + number), outOfService});
    c.exec(u"INSERT INTO CisDPH (DPH) VALUES (21)"_s);
}

} // namespace handheldtest
