/*
 * Sets and clears Stroje.JeFiltr so that it mirrors the machines in the rows the list shows. run
 * asks the user and reports; mark turns the list's condition into a subquery and uses it in two
 * opposite updates.
 */
#include "machines/registers/ExtraDataHandOver.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines::registers {

ExtraDataHandOver::ExtraDataHandOver(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool ExtraDataHandOver::run(const core::data::TableDataset &list, bool filtered)
{
    if (!m_prompt.confirm(tr("Chcete opravdu provést?")))
        return false;
    if (!filtered && !m_prompt.confirm(tr("Opravdu provést, není nastaven žádný filtr?")))
        return false;
    // An exception here skips the message, so success is announced only after the commit.
    mark(list);
    m_prompt.message(tr("Hotovo!") + u"\n\r"_s
                         + tr("Na kartě stroje můžete spustit filtr dle rozšiřujících údajů "
                              "StrExUd"),
                     core::Prompt::Icon::Information);
    return true;
}

void ExtraDataHandOver::mark(const core::data::TableDataset &list)
{
    const std::optional<core::filter::SqlCondition> shown = list.shownCondition();
    // The extra-data list decides its rows in the database only.
    if (!shown)
        throw std::logic_error("the extra-data list filters in memory");
    // Null numbers must stay out: one null in the subquery would make NOT IN true for no row, and
    // no mark would be cleared.
    QString machines = u"SELECT EvidCisStroje FROM StrExUd WHERE EvidCisStroje IS NOT NULL"_s;
    // The brackets keep an OR inside the condition from bypassing the null test.
    if (!shown->sql.isEmpty())
        machines += u" AND ("_s + shown->sql + u')';
    core::db::SaveScope scope(m_connection);
    // Bound in the order of the question marks: new mark, old mark, then the condition's values.
    // Only null or opposite marks are rewritten.
    QVariantList values{true, false};
    values += shown->values;
    m_connection.exec(u"UPDATE Stroje SET JeFiltr = ? WHERE (JeFiltr IS NULL OR JeFiltr = ?) AND "
                      "EvidCislo IN ("_s
                          + machines + u')',
                      values);
    // The reverse pass also turns a null mark into false.
    values = {false, true};
    values += shown->values;
    m_connection.exec(u"UPDATE Stroje SET JeFiltr = ? WHERE (JeFiltr IS NULL OR JeFiltr = ?) AND "
                      "EvidCislo NOT IN ("_s
                          + machines + u')',
                      values);
    scope.commit();
}

} // namespace machines::registers
