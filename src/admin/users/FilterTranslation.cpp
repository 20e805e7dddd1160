#include "admin/users/FilterTranslation.h"

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

FilterTranslation::FilterTranslation(Renames renames)
    : m_renames(std::move(renames))
{
}

const FilterTranslation &FilterTranslation::maintenance()
{
    static const FilterTranslation translation({{u"EvidCislo"_s, u"EvidCisloStroje"_s},
                                                {u"Typ1"_s, u"Typ1S"_s},
                                                {u"Typ2"_s, u"Typ2S"_s},
                                                {u"Typ3"_s, u"Typ3S"_s},
                                                {u"Typ4"_s, u"Typ4S"_s},
                                                {u"Nazev"_s, u"NazevStroje"_s}});
    return translation;
}

const FilterTranslation &FilterTranslation::plan()
{
    static const FilterTranslation translation({{u"EvidCislo"_s, u"EvidCisloStroje"_s}});
    return translation;
}

QString FilterTranslation::renamed(const QString &name) const
{
    for (const auto &[from, to] : m_renames) {
        if (name.compare(from, Qt::CaseInsensitive) == 0)
            return to;
    }
    return name;
}

QString FilterTranslation::apply(const QString &filter) const
{
    QString out;
    out.reserve(filter.size() + 16);
    qsizetype i = 0;
    const qsizetype n = filter.size();
    while (i < n) {
        const QChar c = filter.at(i);
        if (c == u'\'') {
            // A quoted value, '' standing for one quote inside it.
            qsizetype end = i + 1;
            while (end < n) {
                if (filter.at(end) == u'\'') {
                    if (end + 1 < n && filter.at(end + 1) == u'\'') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            out += filter.mid(i, end + 1 - i);
            i = end + 1;
        } else if (c == u'[' || c == u'"') {
            const QChar close = c == u'[' ? u']' : u'"';
            const qsizetype end = filter.indexOf(close, i + 1);
            if (end < 0) {
                out += filter.mid(i);
                break;
            }
            out += c + renamed(filter.mid(i + 1, end - i - 1)) + close;
            i = end + 1;
        } else if (isNameChar(c)) {
            qsizetype end = i;
            while (end < n && isNameChar(filter.at(end)))
                ++end;
            out += renamed(filter.mid(i, end - i));
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace admin::users
