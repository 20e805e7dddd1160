#include "machines/MachineFind.h"

#include "core/app/Prompt.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/filter/FilterBarConditions.h"

using namespace Qt::StringLiterals;

namespace machines {

namespace {

const QStringList searched{u"EvidCislo"_s, u"Nazev"_s, u"BodOdstavky"_s, u"NaklStredisko"_s};

} // namespace

MachineFind::MachineFind(core::data::Dataset &machines, const core::Clock &clock,
                         core::Prompt &prompt)
    : m_machines(machines)
    , m_clock(clock)
    , m_prompt(prompt)
{
}

void MachineFind::run()
{
    QString text;
    bool fromStart = true;
    while (true) {
        const std::optional<QString> typed = m_prompt.input(tr("Najít"), tr("Hledaný text:"), text);
        if (!typed || typed->isEmpty() || !find(*typed, fromStart))
            return;
        text = *typed;
        fromStart = false;
    }
}

bool MachineFind::find(const QString &text, bool fromStart)
{
    auto &table = dynamic_cast<core::data::TableDataset &>(m_machines);
    m_machines.checkBrowseMode();
    const core::db::Dialect &dialect = table.connection().dialect();
    // The text itself anywhere in one of the fields.
    const core::filter::FieldCatalogue fields = core::data::DatasetFilter::fieldsOf(m_machines);
    auto any = std::make_shared<core::filter::Condition>();
    any->kind = core::filter::Condition::Kind::Or;
    for (const QString &name : searched)
        any->children.push_back(
            core::filter::FilterBarConditions::contains(*fields.find(name), text));
    std::vector<std::shared_ptr<const core::data::FilterExpression>> parts{
        std::make_shared<core::data::DatasetFilter>(core::filter::Filter(any), m_machines, dialect,
                                                    m_clock)};
    // Only machines the list shows.
    if (m_machines.isFiltered()) {
        if (!m_machines.filterText().isEmpty() && m_machines.filterCompiler())
            parts.push_back(m_machines.filterCompiler()(m_machines.filterText(), m_machines,
                                                        m_machines.filterOptions()));
        for (const auto &more : {m_machines.addedFilter(), m_machines.requiredCondition()})
            if (more)
                parts.push_back(more);
    }
    const core::data::AllOfFilter where(std::move(parts));
    const QString number = dialect.identifier(u"EvidCislo"_s);
    QString sql = u"SELECT "_s + number + u" FROM "_s + dialect.identifier(table.table().name)
        + u" WHERE "_s + where.sql();
    QVariantList values = where.values();
    if (!fromStart && !m_machines.isEmpty()) {
        sql += u" AND "_s + number + u" > ?"_s;
        values.append(m_machines.field(u"EvidCislo"_s).value());
    }
    sql += u" ORDER BY "_s + number + u" LIMIT 1"_s;
    const QVariant found = table.connection().scalar(sql, values);
    if (found.isNull() || !m_machines.locate(u"EvidCislo"_s, {found})) {
        m_prompt.message(tr("Hledaný text \"%1\" nebyl nalezen.").arg(text));
        return false;
    }
    return true;
}

} // namespace machines
