#pragma once

#include <QDateTime>
#include <QString>

namespace core::data {
class Dataset;
}

namespace failures::entry {

// ZmenyVyrizeni: what the pickers changed on a report since the resolve
// panel opened, with the values before the first change, for the change
// lines of the resolution save. A later choice overwrites the stored value.
struct ResolveChanges
{
    bool ZmenaTypRes = false;
    QString PuvTypRes;
    QString PuvNazevTypRes;
    bool ZmenaTypHlas = false;
    QString PuvTypHlas;
    QString PuvNazevTypHlas;
    bool ZmenaRozbTyp[4] = {false, false, false, false};
    QString PuvRozbTyp[4];
    // The report's Safety and KontrolaDne as the resolve panel found them.
    bool PuvSafety = false;
    QDateTime PuvKontrolaDne;

    void reset() { *this = ResolveChanges(); }
    // Reset as the resolve panel opens on the report.
    void opened(const core::data::Dataset &report);
    // The report's resolution type, before a picker sets another one.
    void recordResolution(const core::data::Dataset &report);
    // The report's type, before a picker sets another one.
    void recordType(const core::data::Dataset &report);
    // The code an analysis type (1 to 4) held before a picker set another one.
    void recordAnalysis(int level, const QString &present);
};

} // namespace failures::entry
