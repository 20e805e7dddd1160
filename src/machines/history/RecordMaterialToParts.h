#pragma once

#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace machines::history {

// "Přidat mat. do dílů stroje": the material codes of maintenance records
// (UdrzbyMat) become parts of the current machine (TDM.fftSoucasti, linked
// to it), each code the machine does not list yet once, with the
// catalogue's name (a code the catalogue lacks is its own name: a part must
// have one). One transaction per copy: a failure adds nothing.
class RecordMaterialToParts
{
public:
    RecordMaterialToParts(core::data::Dataset &parts, core::db::Connection &connection);

    // Who is offered the two items: administrators, and in the installations
    // the workstation setting "MaterialToPartsInstallations" names also
    // holders of mniUdrzba.
    static bool offered(bool administrator, bool maintenanceRight, bool maintenanceInstallation);

    // The material of one record. Returns how many parts were added.
    int copyRecord(const QString &machine, const QString &kind, int number);
    // The material of every record the list shows, as it is filtered.
    int copyListed(const core::data::TableDataset &records);

private:
    core::data::Dataset &m_parts;
    core::db::Connection &m_connection;
};

} // namespace machines::history
