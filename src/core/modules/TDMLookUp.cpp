/*
 * Sets up the look-up cursors and runs the user searches and the filter-box copying. The header's
 * member initialisers call copy() for each look-up cursor, so the constructor body finds them
 * created, indexed and read-only, and adds only derived fields, filters and the one exception to
 * read-only. The user searches open their cursor on first use, while CopyToMem drains one
 * filter-bar cursor into a memory dataset.
 */
#include "core/modules/TDMLookUp.h"

#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"

namespace core::modules {

using data::Dataset;
using data::FieldType;
using data::TableDataset;

TDMLookUp::TDMLookUp(data::DataModules &modules)
    : DataModule(modules)
    , m_filterBar(u"FilterBar"_s, context())
    , m_filterBarCopyFilter(u"FilterBarCopyFilter"_s, context())
    , m_memFilterBar(std::make_unique<data::MemDataset>(u"MemFilterBar"_s))
{
    fftPracovniciLU.addCalculatedField(u"CeleJmenoCalc"_s, FieldType::String, 36);
    // Prijmeni "X" and Jmeno "Y" give "X Y"; the space stays even when one part is empty.
    fftPracovniciLU.events.onCalcFields += [](Dataset &d) {
        d[u"CeleJmenoCalc"_s] = d[u"Prijmeni"_s].asString() + u' ' + d[u"Jmeno"_s].asString();
    };
    nxRozbTyp2LU.addLookupField(u"PopisTeamLookUp"_s, FieldType::String, 50, nxCisTeamLU, u"Team"_s,
                                u"Popis"_s);

    for (TableDataset *planned : {&nxNasazPlanLU, &nxNasazPlan2LU}) {
        planned->setFilterText(u"JePlan=True"_s);
        planned->setFiltered(true);
    }

    // The material copy is edited by purchasing; it follows the read-only mode
    // like any other writable table.
    fftMatCisLU.setReadOnly(false);
    // Undoes the tag 1 that copy() set, which would keep this table out of the read-only
    // switching.
    fftMatCisLU.setTag(0);
}

TDMLookUp::~TDMLookUp() = default;

TableDataset &TDMLookUp::copy(const QString &name, const QString &tableName,
                              const QString &indexName)
{
    TableDataset &t = table(name, tableName);
    if (!indexName.isEmpty())
        t.setIndexName(indexName);
    t.setReadOnly(true);
    // A copy is read-only by itself; tag 1 keeps the read-only mode of a
    // read-only user from ever switching it to writable.
    t.setTag(1);
    // Written elsewhere: read again on the copy's next move or search.
    QObject::connect(&t, &Dataset::storeWritten, &t, [&t](bool here) {
        if (!here)
            t.markStale();
    });
    return t;
}

bool TDMLookUp::findUserByLogin(const QString &loginName)
{
    if (!fftUISLU.isActive())
        fftUISLU.open();
    // An empty login answers false without a search, so the cursor is not moved.
    return !loginName.isEmpty() && fftUISLU.findKey({loginName});
}

bool TDMLookUp::findUserByCode(int koduis)
{
    if (!fftUISLU2.isActive())
        fftUISLU2.open();
    return fftUISLU2.findKey({koduis});
}

TableDataset &TDMLookUp::setFilterBarTable(const QString &tableName)
{
    return m_filterBar.setTable(tableName);
}

TableDataset &TDMLookUp::setFilterBarCopyFilterTable(const QString &tableName)
{
    return m_filterBarCopyFilter.setTable(tableName);
}

void TDMLookUp::CopyToMem(const QString &column)
{
    TableDataset &source = m_filterBarCopyFilter.get();
    const data::Field &sourceField = source.field(column);
    // Filled aside and swapped in at the end, so an exception midway leaves the previous values in
    // place. The swap destroys the old dataset: call MemFilterBar() again after each CopyToMem
    // instead of keeping its reference.
    auto values = std::make_unique<data::MemDataset>(u"MemFilterBar"_s);
    data::Field &target =
        values->declareField(sourceField.name(), sourceField.type(), sourceField.size());
    values->open();

    if (!source.isActive())
        source.open();
    for (source.first(); !source.eof(); source.next()) {
        values->append();
        // Duplicates are kept: records with A, A, B give three rows.
        target.setValue(sourceField.value());
        values->post();
    }
    source.close();
    values->first();
    m_memFilterBar = std::move(values);
}

} // namespace core::modules
