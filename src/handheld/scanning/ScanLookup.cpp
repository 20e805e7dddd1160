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

std::optional<ScanLookup::Named> ScanLookup::reportType(const QString &code) const
{
    const auto rows = m_database.query(u"tblTypHlasKod"_s, {{u"Typ"_s, code}});
    if (rows.isEmpty())
        return std::nullopt;
    return Named{rows.value(0, u"Typ"_s).toString(), rows.value(0, u"Nazev"_s).toString()};
}

std::optional<ScanLookup::Named> ScanLookup::location(const QString &store, const QString &code) const
{
    const auto rows = m_database.query(u"tblCisSklUmistKod"_s, {{u"Sklad"_s, store}, {u"Kod"_s, code}});
    if (rows.isEmpty())
        return std::nullopt;
    return Named{rows.value(0, u"Kod"_s).toString(), rows.value(0, u"Nazev"_s).toString()};
}

} // namespace handheld::scanning
