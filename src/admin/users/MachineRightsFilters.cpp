/*
 * Tests, stores and mends the users' machine filters, each kept as the text itself plus one
 * translation for maintenance and one for the plan. When a filter is assigned or refreshed,
 * testText parses it against the field catalogues and logs refusals, FilterTranslation derives the
 * other two texts, and setMachineRights and writeRow store the result inside a SaveScope. The
 * fixed filters for all machines and for none skip the test. quoteCostCentres and
 * convertCostCentres edit the stored texts directly, without parsing them. Between calls the
 * object itself keeps only its cache of catalogues; refusals collect in the shared log until
 * showLog.
 */
#include "admin/users/MachineRightsFilters.h"

#include "admin/users/FilterTranslation.h"
#include "core/app/Prompt.h"
#include "core/data/DatasetFilter.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/filter/FieldCatalogue.h"
#include "core/filter/Filter.h"
#include "core/filter/FilterError.h"
#include "core/log/VypisLog.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

// One user's rights texts as they are written together.
struct MachineRightsFilters::Row
{
    // The filter as given, in the column names of the machine table; both translations derive from
    // it.
    QString filtr;
    QString filtrUdr;
    // Empty when the plan refused the translation.
    QString filtrPlan;
    bool caseInsensitive = true;
    bool noPartialCompare = false;
    // Reaches the database only when writeRow is called with setCis, so rows built without a
    // stored filter can leave it at 0.
    int cis = 0;
};

namespace {

// Longest code kept, in characters; readConversionTable cuts both columns to it.
constexpr int costCentreLength = 10;

} // namespace

MachineRightsFilters::MachineRightsFilters(core::db::Connection &connection, core::Prompt &prompt,
                                           core::log::VypisLog &log)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_log(log)
{
}

MachineRightsFilters::~MachineRightsFilters() = default;

// Builds a table's catalogue on first use and keeps it for the life of the object, so testing
// hundreds of users reads the fields of a table once. The hash holds shared pointers, so a
// returned reference stays good when a later table makes the hash grow. The table name must be one
// that findTable knows, because its result is dereferenced unchecked.
const core::filter::FieldCatalogue &MachineRightsFilters::catalogue(const QString &table) const
{
    auto &entry = m_catalogues[table];
    if (!entry) {
        const core::data::TableDataset dataset(m_connection, *core::schema::findTable(table));
        entry = std::make_shared<core::filter::FieldCatalogue>(
            core::data::DatasetFilter::fieldsOf(dataset));
    }
    return *entry;
}

// A text passes when it parses; the parsed filter itself is dropped and no rows are read. Only
// FilterError counts as a refusal, so a database error raised while the catalogue is built goes on
// to the caller.
bool MachineRightsFilters::testOn(const QString &table, const QString &text,
                                  bool caseInsensitive) const
{
    try {
        core::filter::Filter::parse(text, catalogue(table),
                                    {core::filter::Syntax::Simple, caseInsensitive, false});
        return true;
    } catch (const core::filter::FilterError &) {
        return false;
    }
}

QString MachineRightsFilters::userName(int kodUis) const
{
    return m_connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {kodUis})
        .toString();
}

// Adds three entries per refusal: the tag with the user, the refused text, and a rule that parts
// it from the next one.
void MachineRightsFilters::logFailure(const QString &tag, int kodUis, const QString &name,
                                      const QString &text)
{
    m_log.append(tag + tr("Chyba filtru u uživatele (", "IDS_22") + QString::number(kodUis)
                 + u") "_s + name);
    m_log.append(text);
    m_log.append(u"===================="_s);
}

// Callers do this outside their own SaveScope, so the modal window never waits inside one.
void MachineRightsFilters::showLog()
{
    if (!m_log.isEmpty())
        m_log.showModal();
}

// The shared test behind every assignment and bulk run. It only fills the log and leaves showing
// it to the caller, so a run over many users ends with one window instead of one per user.
MachineRightsFilters::Verdict MachineRightsFilters::testText(int kodUis, const QString &name,
                                                             const QString &filtr)
{
    Verdict verdict;
    const auto test = [&](const QString &tag, const QString &table, const QString &text) {
        // Parsed as case-insensitive whatever option the user's row carries.
        if (testOn(table, text, true))
            return true;
        // The logged text is the one that was parsed, so for UDRZBY and PLAN it is the translation
        // and not the filter the user was given.
        logFailure(tag, kodUis, name, text);
        return false;
    };
    // The &= operator evaluates its right side even when accepted is already false. A filter
    // refused by both Stroje and Hlaseni is therefore logged twice, once per table; a && chain
    // would stop at the first refusal and hide the second.
    verdict.accepted &= test(u"STROJE "_s, u"Stroje"_s, filtr);
    verdict.accepted &= test(u"HLASENI "_s, u"Hlaseni"_s, filtr);
    verdict.accepted &=
        test(u"UDRZBY "_s, u"Udrzby"_s, FilterTranslation::maintenance().apply(filtr));
    // Kept apart from accepted: a filter that only the plan refuses is still assigned, with its
    // plan translation left empty.
    verdict.planFailed = !test(u"PLAN "_s, u"Plan"_s, FilterTranslation::plan().apply(filtr));
    return verdict;
}

MachineRightsFilters::Verdict MachineRightsFilters::TestFiltr(int kodUis, const QString &name,
                                                              const QString &filtr, bool show)
{
    const Verdict verdict = testText(kodUis, name, filtr);
    if (show)
        showLog();
    return verdict;
}

// Updates first and inserts only when no row was hit, so a user without a UisParam row gets one,
// and the other columns of an existing row stay as they are.
void MachineRightsFilters::setMachineRights(int kodUis)
{
    const QSqlQuery updated = m_connection.exec(
        u"UPDATE UisParam SET StrojeRights = ? WHERE KodUIS = ?"_s, {true, kodUis});
    if (updated.numRowsAffected() == 0)
        m_connection.exec(u"INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (?, ?)"_s,
                          {kodUis, true});
}

// Inserts or updates the user's rights row. With setCis false a new row gets a NULL Cis, which
// relink later looks for, while an existing row keeps the number it has. It opens no scope of its
// own; callers wrap it together with setMachineRights so that the switch and the texts are
// committed as one.
void MachineRightsFilters::writeRow(int kodUis, const Row &row, bool setCis)
{
    const bool exists =
        m_connection.scalar(u"SELECT COUNT(*) FROM UiStRightFiltry WHERE KODUIS = ?"_s, {kodUis})
            .toInt()
        > 0;
    // The order must match the question marks of both statements below. The insert puts KODUIS in
    // front and Cis behind; the update appends Cis, if wanted, and then KODUIS for the WHERE
    // clause.
    QVariantList values{row.filtr, row.filtrUdr, row.filtrPlan, row.caseInsensitive,
                        row.noPartialCompare};
    if (!exists) {
        // A typed null is bound for Cis when the filter has no stored number, as 0 would be a
        // value of its own.
        m_connection.exec(
            u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, FiltrUdr, FiltrPlan, "
            u"CaseInsensitive, NoPartialCompare, Cis) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{kodUis} + values
                + QVariantList{setCis ? QVariant(row.cis) : QVariant(QMetaType::fromType<int>())});
        return;
    }
    QString sql = u"UPDATE UiStRightFiltry SET Filtr = ?, FiltrUdr = ?, FiltrPlan = ?, "
                  u"CaseInsensitive = ?, NoPartialCompare = ?"_s;
    if (setCis) {
        sql += u", Cis = ?"_s;
        values << row.cis;
    }
    m_connection.exec(sql + u" WHERE KODUIS = ?"_s, values + QVariantList{kodUis});
}

// Guards the assign methods: an empty selection shows the message and makes them return before
// anything is tested or written.
bool MachineRightsFilters::ensureUsers(const QList<int> &users)
{
    if (!users.isEmpty())
        return true;
    m_prompt.message(tr("Vyberte uživatele!", "IDS_1"), core::Prompt::Icon::None);
    return false;
}

std::vector<MachineRightsFilters::StoredFilter>
MachineRightsFilters::storedFilters(int administrator) const
{
    // User and File go through the dialect's identifier because such names can be reserved words
    // in SQL; the same is done for Group in exportTo.
    const core::db::Dialect &dialect = m_connection.dialect();
    QSqlQuery query = m_connection.exec(
        u"SELECT Cis, Popis, Filter, CaseInsensitive, NoPartialCompare FROM UISFiltr WHERE "_s
            + dialect.identifier(u"User"_s) + u" = ? AND "_s + dialect.identifier(u"File"_s)
            + u" = ? ORDER BY Cis"_s,
        {administrator, u"Stroje"_s});
    std::vector<StoredFilter> filters;
    while (query.next())
        filters.push_back({query.value(0).toInt(), query.value(1).toString(),
                           query.value(2).toString(), query.value(3).toBool(),
                           query.value(4).toBool()});
    return filters;
}

bool MachineRightsFilters::assignStored(const StoredFilter &filter, const QList<int> &users,
                                        int currentUser)
{
    if (!ensureUsers(users))
        return false;
    // The test runs once, before the scope opens, and logs refusals under the current user, who is
    // choosing the filter, not under the users who would receive it.
    const Verdict verdict = TestFiltr(currentUser, userName(currentUser), filter.filter, true);
    if (!verdict.accepted)
        return false;
    Row row{filter.filter,
            FilterTranslation::maintenance().apply(filter.filter),
            verdict.planFailed ? QString() : FilterTranslation::plan().apply(filter.filter),
            filter.caseInsensitive,
            filter.noPartialCompare,
            filter.cis};
    // All chosen users are written before the single commit, so the selection is treated as one
    // change.
    core::db::SaveScope scope(m_connection);
    for (const int user : users) {
        setMachineRights(user);
        writeRow(user, row, true);
    }
    scope.commit();
    return true;
}

bool MachineRightsFilters::assignAll(const QList<int> &users, bool caseInsensitive,
                                     bool noPartialCompare)
{
    if (!ensureUsers(users))
        return false;
    // These constant texts are written without a test, and cis stays unused because writeRow is
    // called with setCis false.
    const Row row{allMachines, allMachinesTranslated, allMachinesTranslated, caseInsensitive,
                  noPartialCompare};
    core::db::SaveScope scope(m_connection);
    for (const int user : users) {
        setMachineRights(user);
        writeRow(user, row, false);
    }
    scope.commit();
    return true;
}

bool MachineRightsFilters::assignNone(const QList<int> &users)
{
    if (!ensureUsers(users))
        return false;
    if (!m_prompt.confirm(tr("Chcete opravdu vymazat filtr?", "IDS_6") + u"\n\r"_s
                          + tr("pro vybrané uživatele (", "IDS_3") + QString::number(users.size())
                          + tr(")  v Seznamu uživatelů?", "IDS_4")))
        return false;
    core::db::SaveScope scope(m_connection);
    for (const int user : users) {
        setMachineRights(user);
        // Only the texts are replaced. The user's two compare options are read back and written
        // again; a user without a row gets true and false, the same defaults as in Row.
        QSqlQuery current = m_connection.exec(
            u"SELECT CaseInsensitive, NoPartialCompare FROM UiStRightFiltry WHERE KODUIS = ?"_s,
            {user});
        const bool found = current.next();
        writeRow(user,
                 {noMachine, noMachineTranslated, noMachineTranslated,
                  found ? current.value(0).toBool() : true, found && current.value(1).toBool()},
                 false);
    }
    scope.commit();
    return true;
}

bool MachineRightsFilters::assignFromTemplate(int templateCode, const QList<int> &users)
{
    // Two refusals share one message. ensureUsers has already shown it when the list is empty, so
    // it is shown here only for a missing template code; otherwise an empty list would bring it up
    // twice.
    if (!ensureUsers(users) || templateCode <= 0) {
        if (!users.isEmpty())
            m_prompt.message(tr("Vyberte uživatele!", "IDS_1"), core::Prompt::Icon::None);
        return false;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu přiřadit práva podle uživatele: ", "IDS_2")
                          + userName(templateCode) + u"\n\r"_s
                          + tr("pro vybrané uživatele (", "IDS_3") + QString::number(users.size())
                          + tr(")  v Seznamu uživatelů?", "IDS_4")))
        return false;
    QSqlQuery source = m_connection.exec(
        u"SELECT Filtr, CaseInsensitive, NoPartialCompare FROM UiStRightFiltry WHERE KODUIS = ?"_s,
        {templateCode});
    if (!source.next())
        return false; // a template without rights changes nothing
    // Only the filter and its options are taken from the template. The translations are derived
    // again, so an outdated translation in the template's row is not passed on.
    const QString filtr = source.value(0).toString();
    const Verdict verdict = testText(templateCode, userName(templateCode), filtr);
    bool written = false;
    if (verdict.accepted) {
        const Row row{filtr, FilterTranslation::maintenance().apply(filtr),
                      verdict.planFailed ? QString() : FilterTranslation::plan().apply(filtr),
                      source.value(1).toBool(), source.value(2).toBool()};
        core::db::SaveScope scope(m_connection);
        for (const int user : users) {
            // The template user may be among the selected ones; his own row is left as it is.
            if (user == templateCode)
                continue;
            setMachineRights(user);
            writeRow(user, row, false);
        }
        scope.commit();
        written = true;
    }
    // Shown for a plan refusal too, when the rights have been written and the result is true.
    showLog();
    return written;
}

// Reads and tests every row first, collects the differences, and only then opens the scope, so
// that no update runs while the result set is still being read. Filtr itself is never changed
// here.
void MachineRightsFilters::testAll()
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT r.KODUIS, r.Filtr, r.FiltrUdr, r.FiltrPlan, u.CELEJMENO FROM UiStRightFiltry r "
        u"LEFT JOIN Uis u ON u.KODUIS = r.KODUIS ORDER BY r.KODUIS"_s);
    struct Mend
    {
        int kodUis;
        QString filtrUdr;
        QString filtrPlan;
    };
    std::vector<Mend> mends;
    while (rows.next()) {
        const int kodUis = rows.value(0).toInt();
        const QString filtr = rows.value(1).toString();
        const Verdict verdict = testText(kodUis, rows.value(4).toString(), filtr);
        const QString udr = FilterTranslation::maintenance().apply(filtr);
        const QString plan =
            verdict.planFailed ? QString() : FilterTranslation::plan().apply(filtr);
        const QString storedUdr = rows.value(2).toString();
        // A filter that was refused keeps its stored maintenance translation. The plan text
        // follows its own verdict: with accepted true and planFailed true, FiltrUdr is renewed and
        // FiltrPlan emptied.
        const QString newUdr = verdict.accepted ? udr : storedUdr;
        // A NULL column reads as an empty string, which compares equal to QString(), so a plan
        // that is already empty does not queue another update.
        if (newUdr != storedUdr || plan != rows.value(3).toString())
            mends.push_back({kodUis, newUdr, plan});
    }
    core::db::SaveScope scope(m_connection);
    for (const Mend &mend : mends)
        m_connection.exec(
            u"UPDATE UiStRightFiltry SET FiltrUdr = ?, FiltrPlan = ? WHERE KODUIS = ?"_s,
            {mend.filtrUdr, mend.filtrPlan, mend.kodUis});
    scope.commit();
    showLog();
}

// Rebuilds the rights of all users who are not blocked. The left join also brings in users without
// a rights row; their columns arrive as NULL and are given defaults, so writeRow creates the row.
void MachineRightsFilters::refreshAll()
{
    QSqlQuery users = m_connection.exec(
        u"SELECT u.KODUIS, u.CELEJMENO, u.TypUIS, r.Filtr, r.CaseInsensitive, r.NoPartialCompare, "
        u"r.Cis FROM Uis u LEFT JOIN UiStRightFiltry r ON r.KODUIS = u.KODUIS "
        u"WHERE u.Blokace IS NULL OR u.Blokace = ? ORDER BY u.KODUIS"_s,
        {false});
    std::vector<std::pair<int, Row>> rows;
    while (users.next()) {
        const int kodUis = users.value(0).toInt();
        const QString filtr = users.value(3).toString();
        // A NULL option must become true for case, hence the isNull test, while toBool already
        // turns a NULL noPartialCompare into false.
        Row row{filtr,
                {},
                {},
                users.value(4).isNull() || users.value(4).toBool(),
                users.value(5).toBool(),
                users.value(6).toInt()};
        // A missing row and an empty filter are treated alike: TypUIS 1 gets all machines, any
        // other type none.
        if (filtr.isEmpty()) {
            const bool administrator = users.value(2).toInt() == 1;
            row.filtr = administrator ? allMachines : noMachine;
            row.filtrUdr = row.filtrPlan =
                administrator ? allMachinesTranslated : noMachineTranslated;
        } else {
            const Verdict verdict = testText(kodUis, users.value(1).toString(), filtr);
            // A refused filter leaves the user's stored row and switch untouched; he finds himself
            // only in the log.
            if (!verdict.accepted)
                continue;
            row.filtrUdr = FilterTranslation::maintenance().apply(filtr);
            row.filtrPlan = verdict.planFailed ? QString() : FilterTranslation::plan().apply(filtr);
        }
        rows.emplace_back(kodUis, row);
    }
    core::db::SaveScope scope(m_connection);
    for (const auto &[kodUis, row] : rows) {
        setMachineRights(kodUis);
        writeRow(kodUis, row, false);
    }
    scope.commit();
    m_prompt.message(u"Refresh OK"_s);
    showLog();
}

// Matches by exact text, so a difference in one space or in case leaves the row without a number.
void MachineRightsFilters::relink()
{
    const core::db::Dialect &dialect = m_connection.dialect();
    QHash<QString, int> numberOfText;
    QSqlQuery stored = m_connection.exec(
        u"SELECT Cis, Filter FROM UISFiltr WHERE "_s + dialect.identifier(u"File"_s)
            + u" = ? ORDER BY Cis, "_s + dialect.identifier(u"User"_s),
        {u"Stroje"_s});
    // Rows come in ascending Cis and insert overwrites, so a text stored under 3 and again under 7
    // is linked to 7.
    while (stored.next())
        numberOfText.insert(stored.value(1).toString(), stored.value(0).toInt()); // last wins
    QSqlQuery rows = m_connection.exec(
        u"SELECT KODUIS, Filtr FROM UiStRightFiltry WHERE Cis IS NULL OR Cis = 0 ORDER BY KODUIS"_s);
    std::vector<std::pair<int, int>> links;
    while (rows.next()) {
        const auto found = numberOfText.constFind(rows.value(1).toString());
        if (found != numberOfText.cend())
            links.emplace_back(rows.value(0).toInt(), *found);
    }
    core::db::SaveScope scope(m_connection);
    // The condition on Cis is repeated so that a row which got its number since the select keeps
    // it.
    for (const auto &[kodUis, cis] : links)
        m_connection.exec(
            u"UPDATE UiStRightFiltry SET Cis = ? WHERE KODUIS = ? AND (Cis IS NULL OR Cis = 0)"_s,
            {cis, kodUis});
    scope.commit();
}

// Runs its own query, with the user's columns empty where the rights row has no matching user. The
// alias UisGroup avoids a column called Group in the dataset; the title restores that name in the
// sheet.
void MachineRightsFilters::exportTo(const QString &path)
{
    const QString group = m_connection.dialect().identifier(u"Group"_s);
    core::data::QueryDataset rows(m_connection);
    rows.setSql(u"SELECT r.Cis, r.KODUIS, u.CELEJMENO AS Jmeno, u.TypUIS, u."_s + group
                + u" AS UisGroup, r.Filtr FROM UiStRightFiltry r LEFT JOIN Uis u ON u.KODUIS = "
                  u"r.KODUIS ORDER BY r.KODUIS"_s);
    rows.open();
    ui::grid::GridColumns columns;
    for (const auto &[field, title] : {std::pair{u"Cis"_s, u"Cis"_s},
                                       {u"KODUIS"_s, u"KODUIS"_s},
                                       {u"Jmeno"_s, u"Jmeno"_s},
                                       {u"TypUIS"_s, u"TypUIS"_s},
                                       {u"UisGroup"_s, u"Group"_s},
                                       {u"Filtr"_s, u"Filtr"_s}})
        columns.append(field).title = title;
    ui::grid::GridExcelExport({.fieldMask = false}).exportDataset(path, rows, columns);
}

void MachineRightsFilters::quoteCostCentres()
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT r.KODUIS, r.Filtr, r.FiltrUdr, r.FiltrPlan FROM UiStRightFiltry r "
        u"JOIN Uis u ON u.KODUIS = r.KODUIS WHERE u.TypUIS > 1 "
        u"AND (u.Blokace IS NULL OR u.Blokace = ?) ORDER BY r.KODUIS"_s,
        {false});
    // Puts an opening quote after each "NaklStredisko=", a closing one before each " OR", and a
    // last one at the end. "NaklStredisko=100 OR NaklStredisko=200" becomes "NaklStredisko='100'
    // OR NaklStredisko='200'". A text in which nothing was replaced gets no final quote.
    const auto quoted = [](const QString &text) -> QString {
        QString changed = text;
        changed.replace(u"NaklStredisko="_s, u"NaklStredisko='"_s);
        changed.replace(u" OR"_s, u"' OR"_s);
        return changed == text ? text : changed.trimmed() + u'\'';
    };
    std::vector<std::pair<int, QStringList>> changes;
    while (rows.next()) {
        const QString filtr = rows.value(1).toString();
        // One quoted code is enough to skip the row, so a second run does not add quotes again.
        if (filtr.isEmpty() || !filtr.contains(u"NaklStredisko="_s)
            || filtr.contains(u"NaklStredisko='"_s))
            continue;
        changes.emplace_back(rows.value(0).toInt(),
                             QStringList{quoted(filtr), quoted(rows.value(2).toString()),
                                         quoted(rows.value(3).toString())});
    }
    core::db::SaveScope scope(m_connection);
    for (const auto &[kodUis, texts] : changes)
        m_connection.exec(
            u"UPDATE UiStRightFiltry SET Filtr = ?, FiltrUdr = ?, FiltrPlan = ? WHERE KODUIS = ?"_s,
            {texts.at(0), texts.at(1), texts.at(2), kodUis});
    scope.commit();
    m_prompt.message(u"OK"_s);
}

std::vector<std::pair<QString, QString>>
MachineRightsFilters::readConversionTable(const QString &path)
{
    const auto sheet = core::services::XlsxSheet::readFirst(path);
    std::vector<std::pair<QString, QString>> pairs;
    for (const int row : sheet.rows()) {
        // Trimmed before it is cut, so leading spaces do not use up the 10 characters: "
        // 123456789012" gives "1234567890".
        const QString oldCode = sheet.cell(row, 1).trimmed().left(costCentreLength);
        const QString newCode = sheet.cell(row, 2).trimmed().left(costCentreLength);
        if (!oldCode.isEmpty() && !newCode.isEmpty())
            pairs.emplace_back(oldCode, newCode);
    }
    return pairs;
}

bool MachineRightsFilters::convertCostCentres(const std::vector<std::pair<QString, QString>> &pairs)
{
    if (pairs.empty()) {
        m_prompt.message(u"převodová tabulka je prázdná!"_s);
        return false;
    }
    const auto quote = [](const QString &code) -> QString { return u'\'' + code + u'\''; };
    // Searches for the code together with its form and both quotes, so the pair 12 to 90 changes
    // NaklStredisko='12' but not NaklStredisko='123'. Codes without quotes are not matched. The
    // text is trimmed only if something in it was replaced.
    const auto convert = [&](QString text, const QStringList &forms) -> QString {
        const QString before = text;
        for (const auto &[oldCode, newCode] : pairs) {
            for (const QString &form : forms) {
                if (text.contains(form + quote(oldCode)))
                    text.replace(form + quote(oldCode), form + quote(newCode));
            }
        }
        return text == before ? text : text.trimmed();
    };
    const QStringList rightsForms{u"NaklStredisko="_s};
    // Stored filters may have spaces around the equals sign; the rights texts are searched only
    // for the form without them.
    const QStringList filterForms{u"NaklStredisko="_s, u"NaklStredisko = "_s};
    // Podminka holds the same condition in words, its parts separated by tabs, so it needs a
    // search form of its own.
    const QStringList conditionForms{u"Nákl.středisko\trovná se\t"_s};

    // Opened before the reads here, so both tables are read and rewritten under one commit and
    // cannot end up with different codes.
    core::db::SaveScope scope(m_connection);
    QSqlQuery rights = m_connection.exec(
        u"SELECT KODUIS, Filtr, FiltrUdr, FiltrPlan FROM UiStRightFiltry ORDER BY KODUIS"_s);
    std::vector<std::pair<int, QStringList>> rightsChanges;
    while (rights.next()) {
        if (rights.value(1).toString().isEmpty())
            continue;
        rightsChanges.emplace_back(rights.value(0).toInt(),
                                   QStringList{convert(rights.value(1).toString(), rightsForms),
                                               convert(rights.value(2).toString(), rightsForms),
                                               convert(rights.value(3).toString(), rightsForms)});
    }
    for (const auto &[kodUis, texts] : rightsChanges)
        m_connection.exec(
            u"UPDATE UiStRightFiltry SET Filtr = ?, FiltrUdr = ?, FiltrPlan = ? WHERE KODUIS = ?"_s,
            {texts.at(0), texts.at(1), texts.at(2), kodUis});

    const QString user = m_connection.dialect().identifier(u"User"_s);
    QSqlQuery stored =
        m_connection.exec(u"SELECT Cis, "_s + user + u", Filter, Podminka FROM UISFiltr"_s);
    std::vector<QVariantList> storedChanges;
    while (stored.next()) {
        if (stored.value(2).toString().isEmpty())
            continue;
        // The values stand in the order of the update's question marks: the two texts, then Cis
        // and the user, which together pick the row.
        storedChanges.push_back({convert(stored.value(2).toString(), filterForms),
                                 convert(stored.value(3).toString(), conditionForms),
                                 stored.value(0), stored.value(1)});
    }
    for (const QVariantList &change : storedChanges)
        m_connection.exec(u"UPDATE UISFiltr SET Filter = ?, Podminka = ? WHERE Cis = ? AND "_s
                              + user + u" = ?"_s,
                          change);
    scope.commit();
    m_prompt.message(u"OK"_s);
    return true;
}

// An empty adrKod matches nothing, even if the list holds an empty entry.
bool MachineRightsFilters::namesInstallation(const QStringList &codes, const QString &adrKod)
{
    return !adrKod.isEmpty() && codes.contains(adrKod, Qt::CaseInsensitive);
}

} // namespace admin::users
