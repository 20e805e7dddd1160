/*
 * Compares the stored tables with the schema and, unless it is only the check at start, creates
 * the missing ones, mends the changed ones and stamps the program's version into Param. One
 * TableDesigner per table does the comparing and mending; check() decides the order and what
 * counts as success. The lines gathered in the log on the way are written out and shown only after
 * a successful upgrade. Exceptions end in checkTables() and packTables(), which turn them into
 * messages for the user.
 */
#include "core/schema/SchemaCheck.h"

#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SchemaError.h"
#include "core/schema/SqlNames.h"

#include <QDir>

#include <optional>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

const QString rule = u"_________________________"_s;

// The texts are functions and not constants so that tr() runs at each use; a constant would be
// filled before main(), when no translator is installed yet.
QString startedText()
{
    return SchemaCheck::tr("upgrade zahájen ");
}
QString createdText()
{
    return SchemaCheck::tr("---------- vytvořeny tabulky ----------");
}
QString upgradedText()
{
    return SchemaCheck::tr("---------- upgradovány tabulky ----------");
}
QString oldVersionText()
{
    return SchemaCheck::tr("Stará verze : ");
}
QString newVersionText()
{
    return SchemaCheck::tr("Nová verze : ");
}
QString finishedText()
{
    return SchemaCheck::tr("upgrade úspěšně ukončen ");
}
QString matchesText()
{
    return SchemaCheck::tr("Struktura databáze souhlasí s verzí programu");
}
QString failedText()
{
    return SchemaCheck::tr("Struktura databáze nesouhlasí. Nepodařilo se ji opravit. Zkuste znovu");
}
QString errorText()
{
    return SchemaCheck::tr("Chyba upgrade! Chybné naplnění položek souboru. Kontaktujte servis.");
}

// A driver may hand the column over as a date and time or as ISO text, and both are read. NULL or
// unreadable text gives an invalid value, which displayed() shows as nothing.
QDateTime storedDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

QString messageOf(const std::exception &error)
{
    // The program's own error types carry a text meant for the user, so they are tried before the
    // plain what().
    if (const auto *db = dynamic_cast<const db::DbError *>(&error))
        return db->userText();
    if (const auto *schema = dynamic_cast<const SchemaError *>(&error))
        return schema->detail().isEmpty() ? schema->text()
                                          : schema->text() + u' ' + schema->detail();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

SchemaCheck::SchemaCheck(db::Connection &connection, const std::vector<TableDef> &schema,
                         log::VypisLog &log, Prompt &prompt, const Clock &clock,
                         SchemaCheckSettings settings)
    : m_connection(connection)
    , m_log(log)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_settings(std::move(settings))
{
    m_designers.reserve(schema.size());
    // The designers keep the order of the schema, which is then the order of creating, comparing,
    // mending and packing.
    for (const TableDef &table : schema)
        m_designers.push_back(std::make_unique<TableDesigner>(connection, table, schema, log));
}

SchemaCheck::~SchemaCheck() = default;

QString SchemaCheck::displayed(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return {};
    const QString date = dateTime.date().toString(u"dd.MM.yyyy");
    // Midnight counts as no time: 5 March 2024 0:00 gives "05.03.2024", while 7:04:09 on that day
    // gives "05.03.2024 7:04:09".
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + u' ' + dateTime.time().toString(u"H:mm:ss");
}

bool SchemaCheck::checkTables(bool isStart)
{
    try {
        return check(isStart);
    } catch (const std::exception &error) {
        // The user gets two messages, first the general one and then the cause; the caller only
        // learns that the check failed.
        m_prompt.error(errorText());
        m_prompt.error(messageOf(error));
        return false;
    }
}

bool SchemaCheck::check(bool isStart)
{
    m_log.append(startedText() + displayed(m_clock.now()));
    m_log.append();

    // One list of the stored tables instead of a query per table.
    const QStringList stored = m_connection.tableNames();
    // Both lists only borrow the designers, which m_designers owns.
    std::vector<const TableDesigner *> missing;
    std::vector<const TableDesigner *> present;
    for (const auto &designer : m_designers) {
        // Case is ignored, so a table stored under another casing is not taken for missing and
        // created again.
        const bool exists = stored.contains(designer->definition().name, Qt::CaseInsensitive);
        (exists ? present : missing).push_back(designer.get());
    }
    // The check at start changes nothing in the database: a missing table is already the answer,
    // and the caller has to call again with isStart false to have it made.
    if (isStart && !missing.empty())
        return false;

    // The missing tables and, when nothing else needs mending, the version
    // stamp go in together: a start cut off half-way leaves the database as
    // it was, and the next start does it all again.
    std::optional<db::SaveScope> creation;
    if (!isStart && !missing.empty())
        creation.emplace(m_connection);
    if (!missing.empty()) {
        m_log.append(createdText());
        // Harmless when the engine's tables exist, so it also runs when a single table is added to
        // an old database.
        SchemaCatalog(m_connection).ensure();
        TableDesigner::makeMissingTables(missing);
        for (const TableDesigner *designer : missing)
            m_log.append(designer->definition().name);
    }
    m_log.append();

    // Tables just created are as defined; only the others are compared.
    std::vector<const TableDesigner *> changed;
    for (const TableDesigner *designer : present) {
        if (!designer->verifyStructure())
            changed.push_back(designer);
    }
    // Here too the start only reports: no stamp is written and no log is shown.
    if (isStart)
        return changed.empty();
    if (changed.empty()) {
        stampVersion();
        // Committed before the log opens, so the transaction is not held while the user reads.
        if (creation)
            creation->commit();
        publishLog();
        return true;
    }
    // From here on the new tables stay even if mending another table fails. The version is then
    // left unstamped.
    if (creation)
        creation->commit();

    bool allRepaired = true;
    QString failed;
    m_log.append(upgradedText());
    for (const TableDesigner *designer : changed) {
        // Mending one table may have mended another.
        if (designer->verifyStructure())
            continue;
        // The upgrade's own word is not enough; the table counts as mended only when a fresh
        // comparison agrees.
        if (designer->upgradeTable(m_prompt) && designer->verifyStructure()) {
            m_log.append(designer->definition().name);
        } else {
            // The loop goes on after a failure, so one message can name every table that could not
            // be mended.
            allRepaired = false;
            failed += designer->definition().name + u" ,"_s;
        }
    }
    if (!allRepaired) {
        failed.chop(1);
        m_prompt.message(failedText() + u'\n' + u'[' + failed + u']');
        return false;
    }
    stampVersion();
    publishLog();
    return true;
}

void SchemaCheck::stampVersion()
{
    m_log.append(rule);
    m_log.append();
    // The row with the lowest row id is the one both read and updated, should Param hold several.
    // In an empty Param the MIN is NULL and matches nothing, which leads to the INSERT below.
    const QString firstRow = u"%1 = (SELECT MIN(%1) FROM Param)"_s.arg(sqlnames::rowId);
    QSqlQuery old = m_connection.exec(u"SELECT Verze, DatVer FROM Param WHERE "_s + firstRow);
    QString oldVerze;
    QDateTime oldDatVer;
    const bool hasRow = old.next();
    if (hasRow) {
        oldVerze = old.value(0).toString();
        oldDatVer = storedDateTime(old.value(1));
    }
    m_log.append(oldVersionText() + oldVerze + u" ("_s + displayed(oldDatVer) + u')');

    // The version carries only a date, while the column takes a date and time, so the start of
    // that day is stored.
    const QDateTime datVer = m_settings.version.datVer.startOfDay();
    if (hasRow) {
        // Only these two fields are written, so whatever else the row holds is kept.
        m_connection.exec(u"UPDATE Param SET Verze = ?, DatVer = ? WHERE "_s + firstRow,
                          {m_settings.version.verze, datVer});
    } else {
        m_connection.exec(u"INSERT INTO Param (Verze, DatVer) VALUES (?, ?)"_s,
                          {m_settings.version.verze, datVer});
    }

    m_log.append(newVersionText() + m_settings.version.verze + u" ("_s + displayed(datVer) + u')');
    m_log.append(rule);
    m_log.append();
    m_log.append();
    m_log.append(finishedText() + displayed(m_clock.now()) + u' ' + m_settings.loginName);
    m_log.append();
    m_log.append(matchesText() + serverPart());
}

void SchemaCheck::publishLog()
{
    // A log that cannot be written must not stop the start of the program.
    m_log.appendToFile(QDir(m_settings.baseFolder).filePath(u"Gridy/Upgrade.log"_s));
    m_log.showModal();
}

QString SchemaCheck::serverPart() const
{
    return u" ("_s + m_connection.dialect().serverDescription(m_connection.database()) + u')';
}

void SchemaCheck::packTables(const PackProgress &progress)
{
    const int total = int(m_designers.size());
    int number = 0;
    try {
        for (const auto &designer : m_designers) {
            // Counted before the table is looked for, so a missing one leaves a gap in the
            // progress: with the second of three missing, the calls report 1 and 3 of 3.
            ++number;
            if (!designer->tableExists())
                continue;
            const QString &name = designer->definition().name;
            if (progress)
                progress(name, number, total);
            m_connection.exec(
                m_connection.dialect().packTableSql(m_connection.dialect().identifier(name)));
        }
        // An empty text means the backend has no step for the database as a whole.
        if (const QString whole = m_connection.dialect().packDatabaseSql(); !whole.isEmpty())
            m_connection.exec(whole);
    } catch (const std::exception &error) {
        // The first error ends the whole pass: the tables after it and the step for the whole
        // database are skipped, while the user sees the cause.
        m_prompt.error(messageOf(error));
    }
}

} // namespace core::schema
