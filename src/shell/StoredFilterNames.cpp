#include "shell/StoredFilterNames.h"

using namespace Qt::StringLiterals;

namespace shell {

const QStringList &StoredFilterNames::files()
{
    static const QStringList lists{u"Stroje"_s,  u"Plan"_s,    u"Udrzby"_s, u"SklDokR"_s,
                                   u"CisMat"_s,  u"Hlaseni"_s, u"DenVykR"_s};
    return lists;
}

int StoredFilterNames::indexOf(const QString &file)
{
    return int(files().indexOf(file));
}

void StoredFilterNames::remember(const QString &file, const QString &name, bool advanced)
{
    const int i = indexOf(file);
    if (i < 0)
        return;
    m_entries[size_t(i)] = {name, advanced};
    if (file == u"Hlaseni"_s)
        m_chartsName = name;
}

void StoredFilterNames::forget(const QString &file)
{
    const int i = indexOf(file);
    if (i >= 0)
        m_entries[size_t(i)].name.clear();
}

void StoredFilterNames::reconcile(int page)
{
    for (Entry &entry : m_entries)
        if (int(entry.advanced) != page)
            entry.name.clear();
}

StoredFilterNames::Entry StoredFilterNames::entry(const QString &file) const
{
    const int i = indexOf(file);
    return i < 0 ? Entry{} : m_entries[size_t(i)];
}

QString StoredFilterNames::describe(const QString &file, const QString &filter) const
{
    const QString kept = name(file);
    return kept.isEmpty() ? filter : u'(' + kept + u") "_s + filter;
}

} // namespace shell
