/*
 * Keeps one set of material rows, the current row in it and the filter that produced it. The
 * reading methods all go through read(), which replaces the rows and puts the current row at the
 * top, so a caller that wants to stay on a material must restore it afterwards. Filter positions
 * are shared with the combo box: 0 is the whole list, and n is entry n - 1 of the stored filters.
 */
#include "handheld/maintenance/entry/MaterialList.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/stock/StockTexts.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

// Both arguments are kept as references and must outlive the list.
MaterialList::MaterialList(remote::RemoteDatabase &database, core::Prompt &prompt)
    : m_database(database)
    , m_prompt(prompt)
{
}

void MaterialList::read(const QString &statement, const QJsonObject &parameters)
{
    // If the query throws, the assignment does not happen and the old rows and current row remain.
    m_rows = m_database.query(statement, parameters);
    m_current = m_rows.isEmpty() ? -1 : 0;
}

void MaterialList::load()
{
    read(u"tblMatCis"_s, {});
    // Reset only after the read succeeded, so the index keeps describing the rows shown.
    m_filter = 0;
    if (!m_filtersRead) {
        const remote::RemoteRows named = m_database.query(u"tblUISFiltrMat"_s);
        for (int i = 0; i < named.count(); ++i) {
            const QString popis = named.value(i, u"Popis"_s).toString();
            if (!popis.isEmpty())
                m_filters << NamedFilter{named.value(i, u"Cis"_s).toInt(), popis};
        }
        // Set after the query, so a failed reading of the filters is tried again on the next
        // load().
        m_filtersRead = true;
    }
}

void MaterialList::applyFilter(int index)
{
    // An index past the stored filters also gives the whole list. Index 1 means the first stored
    // filter, hence the - 1 below.
    if (index <= 0 || index > m_filters.size()) {
        load();
        return;
    }
    try {
        read(u"tblMatCisFiltr"_s, {{u"Cis"_s, m_filters.at(index - 1).cis}});
        m_filter = index;
    } catch (const remote::RemoteError &error) {
        m_prompt.message(error.text(), core::Prompt::Icon::Error);
        // Brings rows and filter index back in step after a refusal. This call is outside the try,
        // so its own error reaches the caller.
        load();
    }
}

void MaterialList::refresh()
{
    // The code is remembered before read() replaces the rows, since a row number may mean another
    // material afterwards. If the code is gone, the first row stays current.
    const QString kodMat = m_current >= 0 ? value(m_current, u"KodMat"_s).toString() : QString();
    const QJsonObject parameters =
        m_filter > 0 ? QJsonObject{{u"Cis"_s, m_filters.at(m_filter - 1).cis}} : QJsonObject{};
    read(m_filter > 0 ? u"tblMatCisFiltr"_s : u"tblMatCis"_s, parameters);
    for (int row = 0; row < m_rows.count() && !kodMat.isEmpty(); ++row) {
        if (value(row, u"KodMat"_s).toString() == kodMat) {
            m_current = row;
            break;
        }
    }
}

QStringList MaterialList::filterNames() const
{
    // "vše" must stay first, because the position in this list is the index applyFilter() takes.
    QStringList names{tr("vše", "IDS_265")};
    for (const NamedFilter &filter : m_filters)
        names << filter.popis;
    return names;
}

QString MaterialList::caption() const
{
    return stock::StockTexts::text(stock::StockTexts::MaterialTab) + QString::number(count())
        + u']';
}

std::optional<int> MaterialList::incremental(const QString &text) const
{
    // Every code starts with an empty text, so without this check the first row would match.
    if (text.isEmpty())
        return std::nullopt;
    const int column = m_rows.column(u"KodMat"_s);
    for (int row = 0; row < m_rows.count(); ++row) {
        if (m_rows.value(row, column).toString().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return std::nullopt;
}

bool MaterialList::find(const QString &text, shell::DirectionalFind::Direction direction)
{
    if (text.isEmpty())
        return false;
    const int code = m_rows.column(u"KodMat"_s);
    const int name = m_rows.column(u"NazevMat"_s);
    const int location = m_rows.column(u"Umisteni"_s);
    const auto result = shell::DirectionalFind::find(count(), m_current, direction, [&](int row) {
        return shell::DirectionalFind::contains(text,
                                                {m_rows.value(row, code).toString(),
                                                 m_rows.value(row, name).toString(),
                                                 m_rows.value(row, location).toString()});
    });
    // The current row moves even without a match, so the next search goes on from there.
    if (result.row >= 0)
        m_current = result.row;
    if (!result.found)
        m_prompt.message(shell::DirectionalFind::notFound(text));
    return result.found;
}

} // namespace handheld::maintenance
