#include "admin/users/AllUsersParameters.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/Transaction.h"
#include "core/schema/TableDef.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

std::unique_ptr<core::data::TableDataset> usersOf(const core::data::DataContext &context)
{
    auto users = std::make_unique<core::data::TableDataset>(context.connection,
                                                            context.table(u"Uis"_s), u"UISall"_s);
    users->setIndexName(u"byCeleJmeno"_s);
    users->setFilterCompiler(context.filterCompiler);
    return users;
}

std::unique_ptr<core::data::TableDataset> parametersOf(const core::data::DataContext &context,
                                                       core::data::TableDataset &users)
{
    auto parameters = std::make_unique<core::data::TableDataset>(
        context.connection, context.table(u"UisParam"_s), u"tblUISparamAll"_s);
    parameters->setIndexName(u"byDefault"_s);
    parameters->setMaster(&users, u"KODUIS"_s);
    return parameters;
}

} // namespace

AllUsersParameters::AllUsersParameters(const core::data::DataContext &context,
                                       core::data::TableDataset &entryFilters, core::Prompt &prompt,
                                       int loggedUser)
    : m_context(context)
    , m_entryFilters(entryFilters)
    , m_prompt(prompt)
    , m_loggedUser(loggedUser)
    , m_users(usersOf(context))
    , m_parameters(parametersOf(context, *m_users))
    , m_rules(*m_parameters)
{
}

AllUsersParameters::~AllUsersParameters()
{
    m_parameters->close();
    m_users->close();
}

void AllUsersParameters::open()
{
    createMissingRows();
    m_users->open();
    m_parameters->open();
}

void AllUsersParameters::createMissingRows()
{
    core::db::Connection &connection = m_context.connection;
    QSqlQuery missing = connection.exec(
        u"SELECT KODUIS FROM Uis WHERE NOT EXISTS (SELECT 1 FROM UisParam WHERE UisParam.KodUIS = Uis.KODUIS)"_s);
    QList<int> codes;
    while (missing.next())
        codes.append(missing.value(0).toInt());
    if (codes.isEmpty())
        return;
    core::data::TableDataset rows(connection, m_context.table(u"UisParam"_s));
    rows.open();
    core::db::Transaction transaction(connection);
    for (const int code : codes) {
        rows.append();
        rows.field(u"KodUIS"_s).setValue(code);
        rows.post();
    }
    transaction.commit();
}

AllUsersParameters::EntryFilter AllUsersParameters::applyEntryFilter()
{
    if (!m_entryFilters.isActive())
        m_entryFilters.open();
    if (!m_entryFilters.locate(u"User;File;JeVstupni"_s, {m_loggedUser, u"Uis"_s, true},
                               {.caseInsensitive = true})) {
        m_users->setFilterOptions({});
        m_users->setFilterText(u"[Blokace] = False"_s);
        m_users->setFiltered(true);
        m_users->first();
        return EntryFilter::HidesBlockedUsers;
    }
    const QString text = m_entryFilters.field(u"Filter"_s).asString();
    if (text.contains(u"TODAY"_s, Qt::CaseInsensitive)) {
        setFilterOff();
        return EntryFilter::NeedsDate;
    }
    m_users->setFilterOptions({m_entryFilters.field(u"CaseInsensitive"_s).asBool(),
                               m_entryFilters.field(u"NoPartialCompare"_s).asBool()});
    m_users->setFilterText(text);
    m_users->setFiltered(true);
    m_users->first();
    return EntryFilter::Stored;
}

void AllUsersParameters::setFilterOff()
{
    m_users->setFilterOptions({});
    m_users->setFiltered(false);
}

const ui::kit::ListSort &AllUsersParameters::titleSort()
{
    static const ui::kit::ListSort sort({{u"KODUIS"_s, u"FF$PRIMARY"_s},
                                         {u"JMENOUIS"_s, u"ByJmeno"_s},
                                         {u"CELEJMENO"_s, u"byCeleJmeno"_s}});
    return sort;
}

bool AllUsersParameters::sortBy(const QString &field)
{
    const QString order = titleSort().indexOf(field);
    if (order.isEmpty())
        return false;
    m_users->setIndexName(order);
    return true;
}

bool AllUsersParameters::keptByTarget(const QString &field)
{
    static const QStringList kept{u"KodUIS"_s, u"Tel1"_s,   u"Mobil"_s,   u"Tel2"_s,
                                  u"Mail"_s,   u"Podpis"_s, u"TabsUdr"_s, u"StrojeRights"_s};
    return kept.contains(field, Qt::CaseInsensitive)
        || (field.startsWith(u"ts"_s) && field.size() > 2 && field.at(2).isUpper());
}

bool AllUsersParameters::copyToSelected(const QList<int> &targets,
                                        const std::function<void()> &saveToolbar,
                                        const std::function<void(int)> &progress)
{
    if (targets.isEmpty()) {
        m_prompt.message(tr("Žádný vybraný uživatel!"));
        return false;
    }
    m_parameters->checkBrowseMode();
    const int source = m_users->field(u"KODUIS"_s).asInt();
    const QString question = tr("Chcete opravdu zkopírovat uživ.parametry uživatele") + u" ["_s
        + QString::number(source) + u"] "_s + m_users->field(u"JMENOUIS"_s).asString() + u" -> ("_s
        + QString::number(targets.size()) + tr(") vybraných uživatelů?");
    if (m_prompt.ask(question) == core::Prompt::Answer::No)
        return false;
    if (source == m_loggedUser && saveToolbar)
        saveToolbar();

    core::db::Connection &connection = m_context.connection;
    const core::db::Dialect &dialect = connection.dialect();
    QStringList fields;
    for (const core::schema::FieldDef &field : m_context.table(u"UisParam"_s).fields)
        if (!keptByTarget(field.name))
            fields.append(field.name);
    QStringList columns;
    QStringList assignments;
    for (const QString &field : fields) {
        columns.append(dialect.identifier(field));
        assignments.append(dialect.identifier(field) + u" = ?"_s);
    }
    QSqlQuery read = connection.exec(
        u"SELECT %1 FROM UisParam WHERE KodUIS = ?"_s.arg(columns.join(u", "_s)), {source});
    if (!read.next())
        return false;
    QVariantList values;
    for (qsizetype i = 0; i < fields.size(); ++i)
        values.append(read.value(int(i)));

    const QString update =
        u"UPDATE UisParam SET %1 WHERE KodUIS = ?"_s.arg(assignments.join(u", "_s));
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (progress)
            progress(int(std::lround(double(i + 1) / double(targets.size()) * 100.0)));
        if (targets[i] == source)
            continue;
        connection.exec(update, values + QVariantList{targets[i]});
    }
    m_parameters->refresh();
    m_prompt.message(u"OK"_s);
    return true;
}

void AllUsersParameters::copyToAll(const QString &field)
{
    m_parameters->checkBrowseMode();
    const QVariant value = m_parameters->field(field).value();
    const QString update = u"UPDATE UisParam SET %1 = ? WHERE KodUIS = ?"_s.arg(
        m_context.connection.dialect().identifier(field));
    const core::data::Bookmark current = m_users->bookmark();
    core::db::Transaction transaction(m_context.connection);
    for (m_users->first(); !m_users->eof(); m_users->next())
        m_context.connection.exec(update, {value, m_users->field(u"KODUIS"_s).value()});
    transaction.commit();
    m_users->gotoBookmark(current);
    m_parameters->refresh();
}

std::vector<core::data::Bookmark> AllUsersParameters::usersLikeCurrent(const QString &field)
{
    const QString wanted = m_users->field(field).asString();
    const core::data::Bookmark current = m_users->bookmark();
    std::vector<core::data::Bookmark> found;
    for (m_users->first(); !m_users->eof(); m_users->next())
        if (m_users->field(field).asString() == wanted)
            found.push_back(m_users->bookmark());
    m_users->gotoBookmark(current);
    return found;
}

QString AllUsersParameters::currentRoleName() const
{
    return m_context.connection
        .scalar(u"SELECT Nazev FROM Rights WHERE TYPUIS = ?"_s,
                {m_users->field(u"TypUIS"_s).value()})
        .toString();
}

QString AllUsersParameters::currentGroupName() const
{
    return m_context.connection
        .scalar(u"SELECT Nazev FROM CisUisGroup WHERE Typ = ?"_s,
                {m_users->field(u"Group"_s).value()})
        .toString();
}

void AllUsersParameters::close()
{
    if (m_parameters->isActive() && m_parameters->isEditing())
        m_parameters->post();
}

} // namespace admin::users
