/*
 * Finds a free numbered name for a machine's default kind and adds the kind under it. The search
 * and the insert are separate steps, so the name is not reserved in between.
 */
#include "maintenance/kinds/DefaultKinds.h"

#include "core/db/Connection.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

DefaultKinds::DefaultKinds(core::modules::TDM &dm)
    : m_dm(dm)
{
}

QString DefaultKinds::firstFreeName(const QString &abbreviation, Kind kind) const
{
    // For abbreviation AB a repair gives ABR01, ABR02 and so on, a non-stepped kind ABE01.
    const QString stem = abbreviation + (kind == Kind::Repair ? u'R' : u'E');
    const core::db::Connection &connection = m_dm.context().connection;
    for (int n = 1; n <= 99; ++n) {
        const QString candidate = stem + u"%1"_s.arg(n, 2, 10, QChar(u'0'));
        // Byte-exact: a name differing in letter case only is left to the unique key.
        QSqlQuery rows = connection.exec(
            u"SELECT Nazev FROM StupneUdrzby WHERE UPPER(Nazev) = UPPER(?)"_s, {candidate});
        bool taken = false;
        // The query ignores letter case and may return several rows, so each is compared until one
        // matches exactly.
        while (!taken && rows.next())
            taken = rows.value(0).toString() == candidate;
        if (!taken)
            return candidate;
    }
    return {};
}

bool DefaultKinds::add(Kind kind)
{
    const QString name = firstFreeName(m_dm.fftStroje[u"Zkratka"_s].asString(), kind);
    // Checked before append, so that running out of names leaves the dataset untouched.
    if (name.isEmpty())
        return false;
    core::data::TableDataset &kinds = m_dm.fftStupneUdrzby;
    kinds.append();
    kinds[u"Nazev"_s] = name;
    if (kind == Kind::Repair) {
        kinds[u"Interval"_s] = QVariant(0);
        kinds[u"TypUdr"_s] = u"Oprava"_s;
    } else {
        kinds[u"Interval"_s] = QVariant(1);
        kinds[u"TypUdr"_s] = u"Nestupnovita"_s;
    }
    kinds.post();
    return true;
}

} // namespace maintenance::kinds
