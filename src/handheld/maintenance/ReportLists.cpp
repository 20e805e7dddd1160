/*
 * Reads the choices of the new-report screen from the server and turns the rows into items, texts
 * or a machine. read() serves four lists: three are plain code lists with the same columns, while
 * the workers are joined with the user's rights and filtered by showsWorker(). Nothing is cached,
 * so each call queries the database again.
 */
#include "handheld/maintenance/ReportLists.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldUser.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

constexpr int administratorRole = 1;

// A null or non-numeric value becomes 0. Workers and rights both pass through here, so their
// numbers compare equal in the set.
quint32 personalNumber(const QVariant &value)
{
    return quint32(value.toLongLong());
}

} // namespace

QString ReportLists::Item::text() const
{
    return u'[' + code + u"] "_s + name;
}

ReportLists::ReportLists(remote::RemoteDatabase &database)
    : m_database(database)
{
}

QList<ReportLists::Item> ReportLists::read(List list, const shell::HandheldUser &user) const
{
    QList<Item> items;
    // The rights are collected first, because the filter needs the full set for each worker. These
    // items leave ewo at false.
    if (list == List::ZodOsoba) {
        QSet<quint32> rights;
        const remote::RemoteRows allowed = m_database.query(u"tblPracRights"_s);
        for (int i = 0; i < allowed.count(); ++i)
            rights.insert(personalNumber(allowed.value(i, u"OsobniCislo"_s)));
        const remote::RemoteRows workers = m_database.query(u"tblPracovnici"_s);
        for (int i = 0; i < workers.count(); ++i) {
            const quint32 number = personalNumber(workers.value(i, u"OsobniCislo"_s));
            if (showsWorker(user, number, rights))
                items.append({QString::number(number),
                              workers.value(i, u"Prijmeni"_s).toString() + u' '
                                  + workers.value(i, u"Jmeno"_s).toString()});
        }
        return items;
    }
    // RozbTyp1 is the fallback of this chain, so a new List value without its own branch would
    // read tblRozbTyp1.
    const QString statement = list == List::TypHlas     ? u"tblTypHlas"_s
                              : list == List::TypReseni ? u"tblCisTypRes"_s
                                                        : u"tblRozbTyp1"_s;
    const remote::RemoteRows rows = m_database.query(statement);
    for (int i = 0; i < rows.count(); ++i)
        items.append({rows.value(i, u"Typ"_s).toString(), rows.value(i, u"Nazev"_s).toString(),
                      rows.value(i, u"JeEWO"_s).toBool()});
    return items;
}

QStringList ReportLists::ewoKdy() const
{
    QStringList texts;
    const remote::RemoteRows rows = m_database.query(u"tblCisEwoKdy"_s);
    for (int i = 0; i < rows.count(); ++i)
        texts << rows.value(i, u"Kdy"_s).toString();
    return texts;
}

std::optional<ReportMachine> ReportLists::machine(const QString &evidCislo) const
{
    const remote::RemoteRows rows = m_database.query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, evidCislo}});
    // An unknown number gives nullopt, not an exception; of several rows only the first is used.
    if (rows.isEmpty())
        return std::nullopt;
    return reportMachine(rows, 0);
}

bool ReportLists::showsWorker(const shell::HandheldUser &user, quint32 osobniCislo,
                              const QSet<quint32> &rights)
{
    // One true condition is enough, and without the JeFiltrPrac filter every worker is shown. The
    // number is widened to qint64 so that large values stay positive in the comparison with osCis.
    return !user.param(u"JeFiltrPrac"_s).toBool() || user.typUis == administratorRole
        || qint64(osobniCislo) == user.osCis || rights.contains(osobniCislo);
}

} // namespace handheld::maintenance
