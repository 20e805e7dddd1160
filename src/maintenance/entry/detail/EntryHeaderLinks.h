#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class Dataset;
} // namespace core::data

namespace maintenance::entry {

// The record's links in the entry's header: the failure report it answers,
// the machine module, the downtime type, the partner, and the note's short
// description. A choice that changes several rows is one transaction; what
// it tells is shown after the commit.
class EntryHeaderLinks
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryHeaderLinks(core::data::DataModules &modules, core::Prompt &prompt);

    // The chosen report: the record's link, its reaction time, the report's
    // partner, module (into the breakdown analysis too) and repair group; the
    // record's downtime rows name the report.
    void takeReport(quint32 report);
    // The Delete keys of the report, module and downtime-type edits: the
    // record unlinked at once.
    void clearReport();
    // The chosen module (the row `module` stands on): the record's, its
    // breakdown analysis' and its linked report's.
    void takeModule(const core::data::Dataset &module);
    void clearModule();
    // The chosen downtime type; answers whether it counts as a failure
    // ("naplnit do MTBF").
    bool takeDowntimeType(const core::data::Dataset &type);
    void clearDowntimeType();
    void takePartner(const QVariant &code);
    // Leaving the note: an empty short description takes the note's first 40
    // characters, line breaks removed.
    void noteLeft(const QString &plainText);

private:
    // The breakdown analysis takes the module; the text telling so, or empty.
    QString moduleToAnalysis(const QString &code, const QString &name);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
