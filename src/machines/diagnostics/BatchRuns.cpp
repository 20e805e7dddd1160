#include "machines/diagnostics/BatchRuns.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "machines/diagnostics/ReadingRows.h"
#include "machines/diagnostics/BatchFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString hoursFile = u"MOTOHODINY.csv"_s;
const QString strokesFile = u"ZDVIHY.csv"_s;

} // namespace

BatchRuns::Settings BatchRuns::Settings::read(const core::db::Connection &connection,
                                              const QSettings &registry)
{
    Settings settings;
    QSqlQuery row = connection.exec(
        u"SELECT CestaDG, JeDavkaTxt, DeleteDGtxt, UisDiagErr, AdrKod FROM Param"_s);
    QString installation;
    if (row.next()) {
        settings.folder = row.value(0).toString().trimmed();
        settings.fromText = row.value(1).toBool();
        settings.deleteText = row.value(2).toBool();
        settings.errorRecipient = row.value(3).toInt();
        installation = row.value(4).toString();
    }
    row.finish();
    settings.errorMail =
        connection.scalar(u"SELECT MailDiagErr FROM Eparam"_s).toString().trimmed();
    using core::modules::tdmdiag::DiagnosticsInstallations;
    if (DiagnosticsInstallations::names(
            DiagnosticsInstallations::codesAt(registry, u"Diagnostics/BatchMultiFile"_s),
            installation))
        settings.installation = Installation::MultiFile;
    else if (DiagnosticsInstallations::names(
                 DiagnosticsInstallations::codesAt(registry, u"Diagnostics/BatchSpreadsheet"_s),
                 installation))
        settings.installation = Installation::Spreadsheet;
    settings.noRepeatTest = DiagnosticsInstallations::names(
        DiagnosticsInstallations::codesAt(registry, u"Diagnostics/BatchNoRepeatTest"_s),
        installation);
    return settings;
}

BatchImport::Settings
BatchRuns::Settings::importSettings(const core::db::Connection &connection) const
{
    BatchImport::Settings settings = BatchImport::Settings::read(connection);
    settings.noRepeatTest = noRepeatTest;
    return settings;
}

BatchRuns::BatchRuns(core::db::Connection &connection, const core::Clock &clock, Settings settings)
    : m_connection(connection)
    , m_clock(clock)
    , m_settings(std::move(settings))
{
}

QString BatchRuns::readSources(const QStringList &names, BatchSource::Variant variant,
                               const std::function<void(int, int)> &progress,
                               const QString &errorPrefix) const
{
    try {
        BatchFile work(BatchSource::inFolder(m_settings.folder, workFileName));
        work.clear();
        const BatchSource source;
        for (const QString &name : names) {
            BatchSource::Variant of = variant;
            if (m_settings.installation == Installation::Spreadsheet)
                of =
                    name == hoursFile ? BatchSource::Variant::Hours : BatchSource::Variant::Strokes;
            source.read(m_settings.folder, name, of, work, progress);
        }
    } catch (const std::exception &error) {
        return errorPrefix + QString::fromUtf8(error.what());
    }
    return {};
}

BatchRuns::Prepared BatchRuns::prepareAttended(const std::function<void(int, int)> &progress) const
{
    Prepared prepared;
    if (!m_settings.fromText)
        return prepared;
    const QDir folder(m_settings.folder);
    const bool work = QFile::exists(BatchSource::inFolder(m_settings.folder, workFileName));
    switch (m_settings.installation) {
    case Installation::MultiFile: {
        if (!work) {
            prepared.problem = tr("File Qvxdgdav.dbf not found!");
            return prepared;
        }
        const QStringList names = BatchSource::multiFileSources(m_settings.folder);
        if (names.isEmpty()) {
            prepared.problem = tr("Žádný soubor Qvxdgdav.txt nenalezen!");
            return prepared;
        }
        prepared.problem =
            readSources(names, BatchSource::Variant::MultiFile, progress, tr("Chyba importu: "));
        break;
    }
    case Installation::Spreadsheet: {
        QStringList names;
        for (const QString &name : {hoursFile, strokesFile})
            if (folder.exists(name))
                names << name;
        if (names.isEmpty()) {
            prepared.problem = tr("Soubor MOTOHODINY.csv nebo ZDVIHY.csv nenalezen!");
            return prepared;
        }
        if (!work) {
            prepared.problem = tr("File Qvxdgdav.dbf not found!");
            return prepared;
        }
        prepared.problem =
            readSources(names, BatchSource::Variant::Hours, progress, tr("Error import: "));
        break;
    }
    case Installation::Standard:
        if (!folder.exists(textFileName)) {
            prepared.problem = tr("File Qvxdgdav.txt not found!");
            return prepared;
        }
        if (!work) {
            prepared.problem = tr("File Qvxdgdav.dbf not found!");
            return prepared;
        }
        prepared.problem = readSources({textFileName}, BatchSource::Variant::Standard, progress,
                                       tr("Error import: "));
        break;
    }
    if (prepared.problem.isEmpty())
        prepared.workFile = BatchSource::inFolder(m_settings.folder, workFileName);
    return prepared;
}

BatchRuns::Prepared
BatchRuns::prepareUnattended(const std::function<void(int, int)> &progress) const
{
    Prepared prepared;
    if (!m_settings.fromText)
        return prepared;
    if (m_settings.installation == Installation::MultiFile) {
        // Without the installation's work file the run ends quietly.
        if (!QFile::exists(BatchSource::inFolder(m_settings.folder, workFileName)))
            return prepared;
        const QStringList names = BatchSource::multiFileSources(m_settings.folder);
        if (names.isEmpty()) {
            prepared.problem = tr("Žádný soubor Qvxdgdav.txt nenalezen!");
            return prepared;
        }
        prepared.problem =
            readSources(names, BatchSource::Variant::MultiFile, progress, tr("Chyba importu: "));
    } else {
        if (!QDir(m_settings.folder).exists(textFileName)) {
            prepared.problem = tr("File Qvxdgdav.txt not found!");
            return prepared;
        }
        prepared.problem = readSources({textFileName}, BatchSource::Variant::Standard, progress,
                                       tr("Error import: "));
    }
    if (prepared.problem.isEmpty())
        prepared.workFile = BatchSource::inFolder(m_settings.folder, workFileName);
    return prepared;
}

QStringList BatchRuns::tidyUp() const
{
    QStringList problems;
    if (!m_settings.fromText)
        return problems;
    QDir folder(m_settings.folder);
    if (m_settings.installation == Installation::MultiFile) {
        for (const QString &name : BatchSource::multiFileSources(m_settings.folder)) {
            if (m_settings.deleteText) {
                if (!folder.remove(name))
                    problems << tr("Soubor ") + name + tr(" se nepodařilo smazat!");
            } else if (!folder.rename(name, u'_' + name)) {
                problems << tr("Soubor ") + name + tr(" se nepodařilo přejmenovat!");
            }
        }
    } else if (m_settings.deleteText && folder.exists(textFileName)
               && !folder.remove(textFileName)) {
        problems << tr("Soubor Qvxdgdav.txt se nepodařilo smazat!");
    }
    return problems;
}

QStringList BatchRuns::runUnattended(const QString &userName, int userCode, const Mail &mail,
                                     std::function<void(const QString &)> logFailure)
{
    QStringList log;
    try {
        const Prepared prepared = prepareUnattended();
        if (!prepared.problem.isEmpty())
            log << prepared.problem;
        if (!prepared.workFile.isEmpty()) {
            BatchFile file(prepared.workFile);
            BatchImport batch(m_connection, m_clock, userName,
                              m_settings.importSettings(m_connection));
            const BatchImport::Load load = batch.load(file);
            log << load.log;
            if (!load.blocked && load.rows > 0) {
                if (batch.looksImported(file, load.sum)) {
                    log << BatchImport::tr("Aktuální dávka je pravděpodobně již naimportována!");
                    batch.clearWork();
                } else {
                    log << batch.import(file, load).log;
                    if (log.isEmpty())
                        log << tidyUp();
                }
            } else {
                batch.clearWork();
            }
        }
    } catch (const std::exception &error) {
        log << tr("Auto Import DG error - ") + QString::fromUtf8(error.what());
    }
    report(log, userCode, mail, logFailure);
    return log;
}

void BatchRuns::report(const QStringList &log, int userCode, const Mail &mail,
                       const std::function<void(const QString &)> &logFailure) const
{
    const QDateTime now = m_clock.now();
    const bool ok = log.isEmpty();
    const QString subject = QLocale().toString(now.date(), QLocale::ShortFormat) + u' '
        + (ok ? u"OK"_s : tr("Chyba!!!"));
    QList<int> recipients{userCode};
    if (!ok && m_settings.errorRecipient > 0 && m_settings.errorRecipient != userCode)
        recipients << m_settings.errorRecipient;
    {
        core::db::SaveScope scope(m_connection);
        const QVariant id = ReadingRows::insertInto(m_connection, u"Message"_s,
                                                    {{u"MsgObject"_s, subject.left(50)},
                                                     {u"MsgText"_s, log.join(u"\r\n"_s)},
                                                     {u"MsgAut"_s, userCode},
                                                     {u"MsgCreateTime"_s, now}},
                                                    u"MsgID"_s);
        for (int recipient : std::as_const(recipients))
            m_connection.exec(
                u"INSERT INTO MsgTarget (MsgID, MsgRcp, MsgCreateTime, MsgUIS, MsgAut) "
                "VALUES (?, ?, ?, ?, ?)"_s,
                {id, recipient, now, userCode, u"AUTO IMPORT DG"_s});
        scope.commit();
    }
    if (ok || m_settings.errorMail.isEmpty())
        return;
    const QString text = tr("Chyba importu DG!!!");
    const bool sent = mail && mail(m_settings.errorMail, text, text);
    if (!sent && logFailure)
        logFailure(tr("Mail o chybě importu DG se nepodařilo odeslat: ") + m_settings.errorMail);
}

} // namespace machines::diagnostics
