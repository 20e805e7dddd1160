/*
 * Fills a read-only dataset of machines with what one user's stored filter lets through. The
 * constructor gives the dataset its filter compiler, which showFor needs: it closes the list,
 * reads the user's rights, tries the filter and only then opens the list again. The same dataset
 * serves every user in turn.
 */
#include "admin/users/MachinesPreview.h"

#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

MachinesPreview::MachinesPreview(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_machines(std::make_unique<core::data::TableDataset>(connection,
                                                            *core::schema::findTable(u"Stroje"_s)))
{
    m_machines->setReadOnly(true);
    m_machines->setFilterCompiler(
        core::data::DatasetFilter::compiler(connection.dialect(), clock));
}

// Defined here because the header only declares TableDataset, and unique_ptr needs the full type
// to delete it.
MachinesPreview::~MachinesPreview() = default;

core::data::Dataset &MachinesPreview::machines() const
{
    return *m_machines;
}

void MachinesPreview::showFor(int kodUis)
{
    m_machines->close();
    // The first row, as the record filters read it.
    QSqlQuery rights = m_connection.exec(
        u"SELECT Filtr, CaseInsensitive, NoPartialCompare FROM UiStRightFiltry WHERE KODUIS = ? "
        u"ORDER BY row_seq"_s,
        {kodUis});
    // A filter of spaces alone counts as none, and the list stays closed.
    if (!rights.next() || rights.value(0).toString().trimmed().isEmpty())
        return;
    const QString filter = rights.value(0).toString();
    const core::data::FilterOptions options{rights.value(1).toBool(), rights.value(2).toBool()};
    // Compiled apart first, so a filter the machines do not take leaves the
    // list as it was.
    m_machines->filterCompiler()(filter, *m_machines, options);
    // Text, options and the filtered flag are all set before open, so the first rows read are
    // already restricted.
    if (m_machines->filterText() != filter)
        m_machines->setFilterText(filter);
    m_machines->setFilterOptions(options);
    m_machines->setFiltered(true);
    m_machines->open();
}

void MachinesPreview::close()
{
    m_machines->close();
}

} // namespace admin::users
