#pragma once

#include <QString>
#include <QVariant>

namespace core::data {
class Dataset;
class Field;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDM;
class TDM2;
} // namespace core::modules

namespace core::modules::tdm {
class LookupSources;
}

namespace core::modules::tdm2 {

// The breakdown analyses (EWO sheets) of maintenance records and failure
// reports: the record's lock guards its analysis, the author is the logged
// user, names of the people involved, the time between failures in readable
// units, the failure report's own documents, and for the installation the
// setting "Ewo/DowntimeInstallation" names the downtime up to the restart.
class BreakdownAnalysisRules
{
public:
    BreakdownAnalysisRules(TDM2 &dm, tdm::LookupSources &lookUps);

    // TBF (whole minutes) as "45m", "2h", "3d"; "0" for none, empty when negative.
    static QString tbfText(const QVariant &minutes);
    // Whether a document of failure report porHlas: its name before the first
    // "." is the report's number.
    static bool documentOfReport(const QString &fileName, const QVariant &porHlas);

    // The names of a sheet's people: UdrzbarLookUp (the user ZodOsoba) and
    // OpaProtiKdo1LookUp..3 (the workers of the countermeasures), empty
    // where the key is empty or unknown.
    static void addPeopleFields(data::TableDataset &analyses, tdm::LookupSources &lookUps);
    // What a maintenance record's sheet shows of its record and its TBF:
    // NazevModulCalc and TrvaniCalc (the record's module name and duration,
    // by its exact key, empty when unknown) and TBFcalc (tbfText of TBF).
    static void addRecordFields(data::TableDataset &sheets, tdm::LookupSources &lookUps);

private:
    void checkLock() const;
    void setAuthor(data::Dataset &analysis) const;
    // One installation's downtime from the failure start to the restart.
    void restartChanged(data::Field &restart) const;

    TDM2 &m_dm;
    TDM &m_main;
};

} // namespace core::modules::tdm2
