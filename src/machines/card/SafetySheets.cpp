/*
 * Writes sheets into the machine's assignment rows, either over the current row or as new rows
 * through DetailRows. Both ways look up the pictogram by code at the moment of writing and store
 * it in the row beside the code.
 */
#include "machines/card/SafetySheets.h"

#include "core/schema/tables/IndexKeys.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "machines/card/DetailRows.h"

using namespace Qt::StringLiterals;

namespace machines::card {

namespace {

const QString codeField = u"KodBezpListu"_s;

} // namespace

SafetySheets::SafetySheets(core::data::Dataset &assignments, core::db::Connection &connection)
    : m_assignments(assignments)
    , m_connection(connection)
{
}

QByteArray SafetySheets::pictogram(const QString &code) const
{
    // The code is compared under the collation of the code list's own index. A null result ends as
    // an empty byte array.
    return m_connection
        .scalar(u"SELECT Piktogram FROM CisBezpList WHERE "_s + u"KodBezpListu"_s
                    + core::schema::keyCollation(u"CisBezpList"_s, u"byDefault"_s) + u" = ?"_s,
                {code})
        .toByteArray();
}

QStringList SafetySheets::assigned() const
{
    return DetailRows::values(m_assignments, codeField);
}

void SafetySheets::replaceCurrent(const QString &code)
{
    // Leaving here, before append() or edit(), means an empty choice never opens a row.
    if (code.isEmpty())
        return;
    if (m_assignments.isEmpty())
        m_assignments.append();
    else
        m_assignments.edit();
    m_assignments[codeField] = code;
    m_assignments[u"Piktogram"_s] = QVariant(pictogram(code));
    m_assignments.post();
}

int SafetySheets::addMissing(const QStringList &codes)
{
    return DetailRows::addMissing(m_assignments, m_connection, codeField, codes,
                                  [this](core::data::Dataset &row, const QString &code) {
                                      row[u"Piktogram"_s] = QVariant(pictogram(code));
                                  });
}

} // namespace machines::card
