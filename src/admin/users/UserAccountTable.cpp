#include "admin/users/UserAccountTable.h"

#include "admin/users/UserAdministration.h"
#include "core/data/Abort.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

using namespace Qt::StringLiterals;

namespace admin::users {

UserAccountTable::UserAccountTable(core::db::Connection &connection,
                                   const core::schema::TableDef &table,
                                   UserAdministration &accounts, QObject *parent)
    : TableDataset(connection, table, u"tblUIS"_s, parent)
    , m_accounts(accounts)
{
    // The account checks come before the required fields, in their own order.
    events.beforePost += [this](Dataset &) {
        const bool inserting = state() == State::Insert;
        if (!m_accounts.passes(draft(), inserting))
            throw core::data::Abort();
        const QVariant before = inserting ? QVariant() : field(u"TypUIS"_s).oldValue();
        if (!m_accounts.confirmsAdministrator(draft(), before.isNull() ? 0 : before.toInt()))
            throw core::data::Abort();
    };
    connect(this, &Dataset::stateChanged, this, [this] {
        if (!isEditing())
            setTypedPassword({}, {});
    });
}

void UserAccountTable::setTypedPassword(const QString &password, const QString &confirmation)
{
    m_password = password;
    m_confirmation = confirmation;
}

bool UserAccountTable::takeMachineRightsWanted()
{
    return std::exchange(m_machineRightsWanted, false);
}

UserAccountDraft UserAccountTable::draft() const
{
    UserAccountDraft d;
    const auto text = [this](const QString &name) { return field(name).asString(); };
    d.koduis = field(u"KODUIS"_s).asInt();
    d.loginName = text(u"JMENOUIS"_s);
    d.fullName = text(u"CELEJMENO"_s);
    d.password = m_password;
    d.confirmation = m_confirmation;
    d.typUis = field(u"TypUIS"_s).isNull() ? 2 : field(u"TypUIS"_s).asInt();
    d.readOnly = field(u"ReadOnly"_s).asBool();
    d.returnsReports = field(u"VratitHlas"_s).asBool();
    d.handheld = field(u"JeMobi"_s).asBool();
    d.worker = quint32(field(u"OsCis"_s).value().toLongLong());
    d.phone = text(u"Tel"_s);
    d.domain = text(u"Domena"_s);
    d.group = text(u"Group"_s);
    d.card = text(u"RFID"_s);
    return d;
}

core::data::Row UserAccountTable::save(core::data::Row row, bool inserting)
{
    const UserAccountDraft account = draft();
    const UserAdministration::SaveResult result = m_accounts.save(account, inserting);
    if (!result.saved)
        throw core::data::Abort();
    m_machineRightsWanted = result.machineRightsWanted;
    // The record shows what was stored: the hash, the dates of the save.
    const QVariant id = connection().scalar(
        u"SELECT "_s + core::schema::sqlnames::rowId + u" FROM Uis WHERE KODUIS = ?"_s,
        {account.koduis});
    if (std::optional<core::data::Row> stored = readIdentity({id}))
        return std::move(*stored);
    row.identity = {id};
    return row;
}

core::data::Row UserAccountTable::writeInsert(core::data::Row row)
{
    return save(std::move(row), true);
}

core::data::Row UserAccountTable::writeUpdate(const core::data::Row &, core::data::Row row)
{
    return save(std::move(row), false);
}

void UserAccountTable::writeDelete(const core::data::Row &row)
{
    const int koduis = row.values.at(size_t(field(u"KODUIS"_s).index())).toInt();
    if (!m_accounts.remove(koduis))
        throw core::data::Abort();
}

} // namespace admin::users
