#include "admin/users/UserCopy.h"

#include "admin/users/AdministratorGuard.h"
#include "admin/users/UserAdministration.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/SchemaTables.h"
#include "ui/grid/GridLayoutFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// The target's identity and personal data, and the login state of its own
// session, which no other account's state may replace.
const QStringList keptAccountFields{
    u"KODUIS"_s,  u"JMENOUIS"_s,  u"CELEJMENO"_s, u"HESLO"_s,     u"HesloKon"_s,
    u"RFID"_s,    u"Domena"_s,    u"JeWinVzor"_s, u"OsCis"_s,     u"DatZmenHesla"_s,
    u"Zapsano"_s, u"Prihlasen"_s, u"Od"_s,        u"DoubleUIS"_s,
};

const QStringList keptParameterFields{u"KodUIS"_s, u"Tel1"_s, u"Mobil"_s, u"Tel2"_s, u"Mail"_s};

const QStringList tabRightFields{
    u"TabsUdr"_s,  u"tsDetail"_s,   u"tsSeznam"_s,    u"tsDoplnky"_s, u"tsExt"_s,    u"tsNestup"_s,
    u"tsOpravy"_s, u"tsDiag"_s,     u"tsHlaseni"_s,   u"tsPlan"_s,    u"tsUdrzby"_s, u"tsMTBF"_s,
    u"tsDily"_s,   u"tsPartneri"_s, u"tsDokumenty"_s, u"tsFoto"_s,    u"tsBOZP"_s,
};

// A refusal with the message already chosen; nothing is written.
struct CopyRefused : std::runtime_error
{
    explicit CopyRefused(QString message)
        : std::runtime_error("copy refused")
        , text(std::move(message))
    {
    }
    QString text;
};

QStringList fieldsOf(const QString &table, const QStringList &skipped)
{
    QStringList fields;
    for (const auto &field : core::schema::findTable(table)->fields) {
        if (!skipped.contains(field.name, Qt::CaseInsensitive)
            && field.type != core::schema::FieldType::AutoInc)
            fields << field.name;
    }
    return fields;
}

// Layout files copied beside their final names and renamed only once the
// database part is committed, so a failure leaves the target's folder as it was.
class StagedLayouts
{
public:
    ~StagedLayouts()
    {
        for (const auto &[part, final] : m_files)
            QFile::remove(part);
        if (!m_createdFolder.isEmpty() && m_files.empty())
            QDir(m_createdFolder).removeRecursively();
    }

    void stage(const QString &sourceFolder, const QString &targetFolder, const QString &login)
    {
        const QDir source(sourceFolder);
        if (!source.exists())
            return;
        if (!QDir(targetFolder).exists()) {
            if (!QDir().mkpath(targetFolder))
                throw CopyRefused(QCoreApplication::translate(
                                      "TfrmMain", "Nelze vytvořit adresář Gridy!", "IDS_511")
                                  + login);
            m_createdFolder = targetFolder;
        }
        const QStringList files = source.entryList({u"*.grd"_s}, QDir::Files);
        for (const QString &name : files) {
            const QString final = targetFolder + u'/' + name;
            const QString part = final + u".part"_s;
            QFile::remove(part);
            if (!QFile::copy(source.filePath(name), part))
                throw CopyRefused(QCoreApplication::translate(
                                      "TfrmMain", "Nelze vytvořit adresář Gridy!", "IDS_511")
                                  + login);
            m_files.emplace_back(part, final);
        }
    }

    void publish()
    {
        for (const auto &[part, final] : m_files) {
            QFile::remove(final);
            QFile::rename(part, final);
        }
        m_files.clear();
        m_createdFolder.clear();
    }

private:
    std::vector<std::pair<QString, QString>> m_files;
    QString m_createdFolder;
};

} // namespace

UserCopy::UserCopy(core::db::Connection &connection, core::Prompt &prompt, const core::Clock &clock,
                   UserAdministration &accounts, QString baseFolder)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_accounts(accounts)
    , m_baseFolder(std::move(baseFolder))
{
}

QString UserCopy::loginName(int koduis) const
{
    return m_connection.scalar(u"SELECT JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {koduis}).toString();
}

bool UserCopy::copyToNew(int source, const UserAccountDraft &target)
{
    if (const auto refusal = m_accounts.check(target, true)) {
        m_prompt.message(refusal->text, refusal->icon);
        return false;
    }
    return run(source, target.koduis, true, &target);
}

bool UserCopy::copyToExisting(int source, int target)
{
    if (source == target)
        return false;
    const bool done = run(source, target, false, nullptr);
    if (done)
        m_prompt.message(u"OK"_s);
    return done;
}

bool UserCopy::run(int source, int target, bool newTarget, const UserAccountDraft *draft)
{
    try {
        core::db::SaveScope scope(m_connection);
        if (draft)
            m_accounts.write(*draft, true);
        copyAccount(source, target, newTarget);
        StagedLayouts layouts;
        const QString sourceLogin = loginName(source);
        const QString targetLogin = loginName(target);
        if (ui::grid::GridLayoutFolder::isPlainFolderName(sourceLogin)
            && ui::grid::GridLayoutFolder::isPlainFolderName(targetLogin)) {
            const ui::grid::GridLayoutFolder folders(m_baseFolder, 1, sourceLogin);
            layouts.stage(folders.userFolder(), folders.userFolder(targetLogin), targetLogin);
        }
        scope.commit();
        layouts.publish();
        return true;
    } catch (const CopyRefused &refused) {
        m_prompt.warning(refused.text);
    } catch (const core::db::DbError &error) {
        m_prompt.error(error.userText());
    }
    return false;
}

void UserCopy::copyAccount(int source, int target, bool newTarget)
{
    QSqlQuery from = m_connection.exec(u"SELECT * FROM Uis WHERE KODUIS = ?"_s, {source});
    if (!from.next())
        throw CopyRefused(tr("Uživatel nenalezen."));
    const QSqlRecord row = from.record();
    const int typUis = row.value(u"TypUIS"_s).toInt();
    const bool blocked = row.value(u"Blokace"_s).toBool();
    if (!newTarget && !AdministratorGuard(m_connection).allows(target, typUis, blocked))
        throw CopyRefused(tr("Nelze změnit!", "IDS_61"));

    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList assignments;
    QVariantList values;
    for (const QString &field : fieldsOf(u"Uis"_s, keptAccountFields)) {
        assignments << dialect.identifier(field) + u" = ?"_s;
        values << row.value(field);
    }
    if (m_connection.scalar(u"SELECT KontrHesla FROM Param"_s).toBool()) {
        assignments << u"DatZmenHesla = ?"_s;
        values << m_clock.today();
    }
    assignments << u"Zapsano = ?"_s;
    values << (newTarget ? QVariant(m_clock.now()) : row.value(u"Zapsano"_s));
    values << target;
    m_connection.exec(u"UPDATE Uis SET "_s + assignments.join(u", "_s) + u" WHERE KODUIS = ?"_s,
                      values);

    copyOneRow(u"UisParam"_s, u"KodUIS"_s, keptParameterFields, source, target);
    replaceRows(u"MenuRights"_s, u"UIS"_s, source, target);
    replaceRows(u"SkladRights"_s, u"KodUIS"_s, source, target);
    replaceRows(u"PracRights"_s, u"KODUIS"_s, source, target);
    copyOneRow(u"UiStRightFiltry"_s, u"KODUIS"_s, {u"KODUIS"_s}, source, target);
    replaceRows(u"UISFiltr"_s, u"User"_s, source, target);
}

void UserCopy::copyOneRow(const QString &table, const QString &userField,
                          const QStringList &skipped, int source, int target)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString user = dialect.identifier(userField);
    const QStringList fields = fieldsOf(table, skipped);
    QStringList columns;
    for (const QString &field : fields)
        columns << dialect.identifier(field);
    QSqlQuery from = m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table
                                           + u" WHERE "_s + user + u" = ?"_s,
                                       {source});
    if (!from.next())
        return;
    QVariantList values;
    for (int i = 0; i < fields.size(); ++i)
        values << from.value(i);
    const bool exists =
        m_connection
            .scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE "_s + user + u" = ?"_s, {target})
            .toInt()
        > 0;
    if (exists) {
        // Every reader takes a user's first row; the others are left alone.
        m_connection.exec(u"UPDATE "_s + table + u" SET "_s + columns.join(u" = ?, "_s)
                              + u" = ? WHERE "_s + user + u" = ?"_s,
                          values + QVariantList{target});
    } else {
        m_connection.exec(u"INSERT INTO "_s + table + u" ("_s + user + u", "_s
                              + columns.join(u", "_s) + u") VALUES (?"_s
                              + u", ?"_s.repeated(fields.size()) + u')',
                          QVariantList{target} + values);
    }
}

void UserCopy::replaceRows(const QString &table, const QString &userField, int source, int target)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString user = dialect.identifier(userField);
    QStringList columns;
    for (const QString &field : fieldsOf(table, {userField}))
        columns << dialect.identifier(field);
    // Saved filters keep their number: copies of one filter share it.
    if (table == u"UISFiltr"_s)
        columns.prepend(u"Cis"_s);
    m_connection.exec(u"DELETE FROM "_s + table + u" WHERE "_s + user + u" = ?"_s, {target});
    const QString list = columns.join(u", "_s);
    m_connection.exec(u"INSERT INTO "_s + table + u" ("_s + user + u", "_s + list
                          + u") SELECT ?, "_s + list + u" FROM "_s + table + u" WHERE "_s + user
                          + u" = ?"_s,
                      {target, source});
}

void UserCopy::spreadTabRights(int source, const QList<int> &targets)
{
    QStringList assignments;
    for (const QString &field : tabRightFields)
        assignments << field + u" = ?"_s;
    QSqlQuery from = m_connection.exec(u"SELECT "_s + tabRightFields.join(u", "_s)
                                           + u" FROM UisParam WHERE KodUIS = ?"_s,
                                       {source});
    QVariantList values;
    const bool found = from.next();
    for (int i = 0; i < tabRightFields.size(); ++i)
        values << (found ? from.value(i) : QVariant());
    core::db::SaveScope scope(m_connection);
    for (const int target : targets) {
        if (target == source)
            continue;
        if (m_connection.scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {target})
                .toInt()
            == 0)
            m_connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (?)"_s, {target});
        m_connection.exec(u"UPDATE UisParam SET "_s + assignments.join(u", "_s)
                              + u" WHERE KodUIS = ?"_s,
                          values + QVariantList{target});
    }
    scope.commit();
    m_prompt.message(u"OK"_s);
}

} // namespace admin::users
