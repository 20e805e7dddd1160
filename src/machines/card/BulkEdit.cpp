#include "machines/card/BulkEdit.h"

#include "core/app/Prompt.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/schema/SqlNames.h"
#include "machines/card/MachineWrite.h"

#include <QLocale>

#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace machines::card {

BulkEdit::BulkEdit(core::modules::TDM &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_machines(dm.fftStroje)
    , m_prompt(prompt)
{
}

bool BulkEdit::offered(const core::data::TableDataset &machines, bool readOnlyUser, bool filterOn)
{
    return machines.state() != core::data::Dataset::State::Insert && !readOnlyUser && filterOn;
}

bool BulkEdit::HromadnaZmena(const QString &field, const QVariant &value)
{
    if (m_machines.isEditing())
        m_machines.post();
    if (value.isNull() || !m_machines.isActive())
        return false;
    const QStringList numbers = MachineWrite::listedNumbers(m_machines);
    const int count = int(numbers.size());
    if (count == 0)
        return false;
    const QString shown = value.typeId() == QMetaType::QDateTime
        ? QLocale().toString(value.toDateTime().date(), QLocale::ShortFormat)
        : value.toString();
    const QString question = tr("Chcete opravdu změnit tento údaj [") + field + u"] "_s
        + tr("u věech vyfiltrovaných strojů na hodnotu") + u" ["_s + shown + u"] ?"_s + u"\n\r"_s
        + tr("Počet strojů ve výběru: ") + QString::number(count);
    if (!m_prompt.confirm(question))
        return false;
    const QString back = m_machines.field(u"EvidCislo"_s).asString();
    const std::optional<core::filter::SqlCondition> listed = m_machines.shownCondition();
    MachineWrite::run(
        m_machines.connection(), {&m_machines},
        [&](QString &machine) {
            if (listed && m_dm.machinesSetFreely(field, *listed)
                && setAtOnce(field, value, *listed)) {
                if (progress)
                    progress(100);
                return;
            }
            for (int i = 0; i < count; ++i) {
                machine = numbers[i];
                if (progress)
                    progress(int(std::lround(100.0 * (i + 1) / count)));
                if (!m_machines.locate(u"EvidCislo"_s, {machine},
                                       core::data::LocateOptions{true, false}))
                    continue;
                core::data::Field &target = m_machines.field(field);
                if (target.value() == value)
                    continue;
                m_machines.edit();
                target.setValue(value);
                m_machines.post();
            }
        },
        &m_prompt);
    m_machines.locate(u"EvidCislo"_s, {back}, core::data::LocateOptions{true, false});
    m_prompt.message(u"OK"_s);
    return true;
}

bool BulkEdit::setAtOnce(const QString &field, const QVariant &value,
                         const core::filter::SqlCondition &listed)
{
    core::db::Connection &connection = m_machines.connection();
    const core::data::Field &target = m_machines.field(field);
    const QVariant stored = core::data::toSqlValue(target, target.convert(value));
    const QString table = connection.dialect().identifier(m_machines.table().name);
    // The listed machines whose value differs: an equal one is not written.
    const QString changing = u"(%1) AND (%2 IS NULL OR %2 <> ?)"_s.arg(
        listed.sql, connection.dialect().identifier(target.name()));
    const QVariantList values = listed.values + QVariantList{stored};
    QVariantList rows;
    const std::unique_ptr<core::db::ResultRows> read = connection.select(
        u"SELECT %1 FROM %2 WHERE %3"_s.arg(core::schema::sqlnames::rowId, table, changing),
        values);
    while (read->next())
        rows.append(read->value(0));
    if (!core::data::RowLock::heldElsewhere(connection, m_machines.table().name, rows).isEmpty())
        return false;
    if (rows.isEmpty())
        return true;
    connection.exec(u"UPDATE %1 SET %2 = ? WHERE %3"_s.arg(
                        table, connection.dialect().identifier(target.name()), changing),
                    QVariantList{stored} + values);
    core::data::TableWrites::of(connection, m_machines.table().name).announce(nullptr);
    return true;
}

} // namespace machines::card
