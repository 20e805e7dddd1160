/*
 * Sets one field to one value on the machines the list shows, after a question that names their
 * count. HromadnaZmena() first tries to read the listed rows at once and write them through
 * setAtOnce(). When that read is not possible, or setAtOnce() returns false, it walks the machine
 * numbers and edits and posts each one. Both ways run inside MachineWrite::run, and the machine
 * string they fill tells it which machine was being worked on.
 */
#include "machines/card/BulkEdit.h"

#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/data/RowLock.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/MachineRules.h"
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
    // An edit still open is posted first, so the rows read below include it.
    if (m_machines.isEditing())
        m_machines.post();
    if (value.isNull() || !m_machines.isActive())
        return false;
    // Where no rule needs the machines one by one, the listed ones with their
    // number, name and the field, read at once in no order: the statement then
    // need not walk the whole table in the list's order. Else, and where the
    // statement turns out not to do, their numbers in the list's order.
    const std::optional<QList<QVariantList>> listed = m_dm.machinesSetFreely(field)
        ? m_machines.shownRows(u"EvidCislo;Nazev;"_s + field,
                               core::data::TableDataset::RowOrder::Any)
        : std::nullopt;
    QStringList numbers;
    if (!listed)
        numbers = MachineWrite::listedNumbers(m_machines);
    const int count = int(listed ? listed->size() : numbers.size());
    if (count == 0)
        return false;
    // The formatted text is for the question only; the value itself is written unformatted.
    const QString shown = value.typeId() == QMetaType::QDateTime
        ? core::data::formatDate(value.toDateTime().date())
        : value.toString();
    const QString question = tr("Chcete opravdu změnit tento údaj [") + field + u"] "_s
        + tr("u věech vyfiltrovaných strojů na hodnotu") + u" ["_s + shown + u"] ?"_s + u"\n\r"_s
        + tr("Počet strojů ve výběru: ") + QString::number(count);
    if (!m_prompt.confirm(question))
        return false;
    // The loop below moves the list from machine to machine, so the current number is kept for the
    // way back.
    const QString back = m_machines.field(u"EvidCislo"_s).asString();
    MachineWrite::run(
        m_machines.connection(), {&m_machines},
        [&](QString &machine) {
            // False means nothing was written, so the loop below can start from the first machine.
            if (listed && setAtOnce(field, value, *listed, machine)) {
                if (progress)
                    progress(100);
                return;
            }
            // Collected before the first edit, so a change that drops a machine out of the filter
            // does not alter the set being visited.
            if (listed)
                numbers = MachineWrite::listedNumbers(m_machines);
            core::data::Field &target = m_machines.field(field);
            for (int i = 0; i < int(numbers.size()); ++i) {
                machine = numbers[i];
                // Three machines report 33, 67 and 100.
                if (progress)
                    progress(int(std::lround(100.0 * (i + 1) / numbers.size())));
                // A machine that can't be located is skipped, not treated as a failure.
                if (!m_machines.locate(u"EvidCislo"_s, {machine},
                                       core::data::LocateOptions{true, false}))
                    continue;
                // A machine that already has the value is neither edited nor posted.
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
                         const QList<QVariantList> &listed, QString &machine)
{
    // The machines whose value differs, as an edit of each would find them.
    QVariantList rows;
    QString first;
    for (const QVariantList &machine : listed) {
        // Checked before the values are compared, so one unidentified machine rules out the quick
        // way even if its own value would not change.
        if (!core::modules::tdm::MachineRules::identified(machine[0].toString(),
                                                          machine[1].toString()))
            return false;
        if (machine[2] != value) {
            if (rows.isEmpty())
                first = machine[0].toString();
            rows.append(machine[3]);
        }
    }
    core::db::Connection &connection = m_machines.connection();
    // Only the machines to be changed matter here; a lock on one that already has the value does
    // not stop the statement.
    if (!core::data::RowLock::heldElsewhere(connection, m_machines.table().name, rows).isEmpty())
        return false;
    const core::data::Field &target = m_machines.field(field);
    const QVariant converted = target.convert(value);
    if (!rows.isEmpty()) {
        // Refused as the first machine edited would be, and named the same.
        machine = first;
        core::modules::tdm::MachineRules::checkSetAtOnce(m_dm, field, converted);
        // Past the check, a failure in the statements concerns a whole group of rows, so no single
        // machine is named.
        machine.clear();
    }
    const QVariant stored = core::data::toSqlValue(target, converted);
    // The fourth placeholder stays open here and takes the list of marks for each chunk.
    const QString update = u"UPDATE %1 SET %2 = ? WHERE %3 IN (%4)"_s.arg(
        connection.dialect().identifier(m_machines.table().name),
        connection.dialect().identifier(target.name()), core::schema::sqlnames::rowId);
    // By their identities, a few hundred to a statement prepared once.
    constexpr qsizetype chunk = 500;
    // 1200 rows go out as 500, 500 and 200.
    for (qsizetype from = 0; from < rows.size(); from += chunk) {
        const QVariantList some = rows.mid(from, chunk);
        // Starts as all commas, then each even position becomes a mark: three rows give 5
        // characters, "?,?,?".
        QString marks(some.size() * 2 - 1, u',');
        for (qsizetype i = 0; i < some.size(); ++i)
            marks[i * 2] = u'?';
        connection.exec(update.arg(marks), QVariantList{stored} + some);
    }
    // The statements bypass the dataset's own edit and post, so the write to the table is
    // announced here, once for all chunks.
    if (!rows.isEmpty())
        core::data::TableWrites::of(connection, m_machines.table().name).announce(nullptr);
    // Also true when no row differed: there was nothing to do, and the caller need not walk the
    // list.
    return true;
}

} // namespace machines::card
