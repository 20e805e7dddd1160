#pragma once

#include <QString>

#include <optional>

namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::scanning {

// The rows a read code names, found on the server whatever the letter case.
class ScanLookup
{
public:
    struct Machine
    {
        QString evidCislo;
        QString nazev;
        bool jeNastroj = false;
        QString pripojenK;
    };
    struct Material
    {
        QString kodMat;
        QString nazevMat;
        QString jednotka;
    };

    struct Named
    {
        QString code;
        QString name;
    };

    explicit ScanLookup(remote::RemoteDatabase &database);

    // A machine of the user's list (his rights filter applies).
    std::optional<Machine> machine(const QString &code) const;
    // An active material of the catalogue.
    std::optional<Material> material(const QString &code) const;
    // A report type (TypHlas.Typ).
    std::optional<Named> reportType(const QString &code) const;
    // A storage location of the store (CisSklUmist.Kod).
    std::optional<Named> location(const QString &store, const QString &code) const;

private:
    remote::RemoteDatabase &m_database;
};

} // namespace handheld::scanning
