#include "stock/cardtabs/NameCleaning.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

NameCleaning::NameCleaning(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString NameCleaning::cleaned(const QString &name)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name.at(first).unicode() <= u' ')
        ++first;
    while (last > first && name.at(last - 1).unicode() <= u' ')
        --last;
    QString inner = name.mid(first, last - first);
    inner.remove(u'\n');
    inner.remove(u'\r');
    return inner;
}

std::optional<int> NameCleaning::run(const Progress &progress)
{
    std::vector<std::pair<QString, QString>> changes;
    {
        auto rows = m_connection.select(u"SELECT KodMat, NazevMat FROM MatCis ORDER BY "_s
                                        + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s));
        while (rows->next()) {
            const QString name = rows->value(1).toString();
            if (const QString clean = cleaned(name); clean != name)
                changes.emplace_back(rows->value(0).toString(), clean);
        }
    }
    core::db::SaveScope scope(m_connection);
    const QString update = u"UPDATE MatCis SET NazevMat = ? WHERE "_s
        + core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        m_connection.exec(update, {changes[i].second, changes[i].first});
        if (progress
            && !progress(int(std::nearbyint(double(i + 1) / double(changes.size()) * 100))))
            return std::nullopt;
    }
    if (changes.empty() && progress && !progress(100))
        return std::nullopt;
    scope.commit();
    return int(changes.size());
}

} // namespace stock::cardtabs
