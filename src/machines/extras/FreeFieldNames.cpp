/*
 * Opens the field-name dataset on one table's rows and, when there are none, creates default rows
 * for its spare columns. The caller passes in the dataset and keeps it, so close() has to lift the
 * range that open() set.
 */
#include "machines/extras/FreeFieldNames.h"

#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace machines::extras {

FreeFieldNames::FreeFieldNames(core::data::TableDataset &names)
    : m_names(names)
{
}

int FreeFieldNames::open(const QString &table)
{
    if (!m_names.isActive())
        m_names.open();
    m_names.setRange({table}, {table});
    if (!m_names.isEmpty())
        return 0;
    const QString number = tr("číslo");
    const QString text = u"text"_s;
    // A first opening creates 16 rows for Stroje (5 + 5 + 3 + 3) and 10 for VyrNastrojStr (4 + 6).
    const struct
    {
        const char16_t *prefix;
        int count;
        QString kind;
    } machineColumns[] = {{u"Num", 5, number},
                          {u"Str", 5, text},
                          {u"Bool", 3, tr("ano/ne")},
                          {u"Date", 3, tr("datum")}},
      toolColumns[] = {{u"Num", 4, number}, {u"Str", 6, text}};
    const bool machines = table.compare(u"Stroje"_s, Qt::CaseInsensitive) == 0;
    // A table with no known spare columns stays open on an empty range and gets no rows.
    if (!machines && table.compare(u"VyrNastrojStr"_s, Qt::CaseInsensitive) != 0)
        return 0;
    int created = 0;
    // All of them or none, so the next opening does not find half the rows.
    core::db::SaveScope scope(m_names.connection());
    // The number is padded to two digits, so Num with a count of 5 gives Num01 to Num05.
    const auto addAll = [&](const auto &columns) {
        for (const auto &group : columns)
            for (int i = 1; i <= group.count; ++i, ++created)
                add(table, QString::fromUtf16(group.prefix) + u"%1"_s.arg(i, 2, 10, QChar(u'0')),
                    group.kind);
    };
    if (machines)
        addAll(machineColumns);
    else
        addAll(toolColumns);
    scope.commit();
    m_names.first();
    return created;
}

void FreeFieldNames::add(const QString &table, const QString &column, const QString &kind)
{
    m_names.append();
    m_names[u"Soubor"_s] = table;
    m_names[u"Udaj"_s] = column;
    m_names[u"Nazev"_s] = column;
    // The translated kind is cut to 6 characters, whatever the language.
    m_names[u"Typ"_s] = kind.left(6);
    m_names.post();
}

void FreeFieldNames::close()
{
    if (m_names.isEditing())
        m_names.cancel();
    m_names.cancelRange();
    m_names.close();
}

} // namespace machines::extras
