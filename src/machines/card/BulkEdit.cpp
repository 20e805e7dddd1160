#include "machines/card/BulkEdit.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "machines/card/MachineWrite.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::card {

BulkEdit::BulkEdit(core::data::TableDataset &machines, core::Prompt &prompt)
    : m_machines(machines)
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
    MachineWrite::run(
        m_machines.connection(), {&m_machines},
        [&](QString &machine) {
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

} // namespace machines::card
