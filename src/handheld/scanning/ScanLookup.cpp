#include "handheld/scanning/ScanLookup.h"

#include "handheld/remote/RemoteDatabase.h"

using namespace Qt::StringLiterals;

namespace handheld::scanning {

ScanLookup::ScanLookup(remote::RemoteDatabase &database)
    : m_database(database)
{
}

std::optional<ScanLookup::Machine> ScanLookup::machine(const QString &code) const
{
    const auto rows = m_database.query(u"tblStrojeKod"_s, {{u"EvidCislo"_s, code}});
    if (rows.isEmpty())
        return std::nullopt;
    return Machine{rows.value(0, u"EvidCislo"_s).toString(), rows.value(0, u"Nazev"_s).toString(),
                   rows.value(0, u"JeNastroj"_s).toBool(), rows.value(0, u"PripojenK"_s).toString()};
}

std::optional<ScanLookup::Material> ScanLookup::material(const QString &code) const
{
    const auto rows = m_database.query(u"tblMatCisKod"_s, {{u"KodMat"_s, code}});
    if (rows.isEmpty())
        return std::nullopt;
    return Material{rows.value(0, u"KodMat"_s).toString(), rows.value(0, u"NazevMat"_s).toString(),
                    rows.value(0, u"Jednotka"_s).toString()};
}

} // namespace handheld::scanning
