#pragma once

#include "failures/entry/ReportEntryMarks.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace failures::resolve {

enum class Outcome { Resolved, Postponed };

// What a bulk resolve reads of a report, for many reports by one statement,
// to tell whether its checks and its save need the report one by one; the
// values in the types of the report's fields.
struct ReportValues
{
    QVariant rowId;
    int porHlas = 0;
    QString evidCislo;
    QString popis;
    QString typHlas;
    QString rozbTyp2;
    QString rozbTyp3;
    QString rozbTyp4;
    QVariant zodOsobaStroj;
    QVariant odhadKonecOpravy;
    bool vyrizeno = false;
    bool odsunuto = false;
    bool stop = false;
    bool warning = false;
    QDateTime kdy;

    bool operator==(const ReportValues &) const = default;

    // The values of those of the reports (by PorHlas) the cursor shows, a
    // few hundred reports to a statement; none where its rows cannot be told
    // by one condition.
    static std::optional<QHash<int, ReportValues>> read(const core::data::TableDataset &cursor,
                                                        const QList<int> &reports);
};

// The checks of a resolution or postponement before anything is written, in
// their order: the report's required fields, then the installations' own
// rules (an editor marked light red without a message, or a warning; the
// responsible person, on no editor of the panel, is marked and named), then
// the rules of `Param.Ludrow`. The first that fails ends the check; the next
// check starts again from the first. The installation and Param.Ludrow are
// read at the first check: an instance serves one action (a bulk resolve is
// one).
class ResolveChecks
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    ResolveChecks(const core::db::Connection &connection, core::Prompt &prompt,
                  entry::ReportEntryMarks &marks, ResolveInstallations installations);

    // note: the resolution note as typed; bulk: a bulk resolve asks nothing.
    bool check(const core::data::Dataset &report, Outcome outcome, const QString &note, bool bulk);
    // True when check() of a bulk resolution of the report surely passes,
    // telling nothing, so the report needs no check of its own; false where a
    // rule may refuse it or needs more than these values (the report is then
    // checked one by one, which refuses it as always). Reads the settings and
    // each report type's rules once.
    bool passesInBulk(const ReportValues &report);
    // The field to give the focus after a failure (empty: none).
    const QString &focusField() const { return m_focus; }

    // Whether the report has a maintenance record.
    static bool hasMaintenance(const core::db::Connection &connection, int porHlas);

private:
    bool mark(const QString &field);
    bool warn(const QString &field, const QString &message);
    bool installation(const QStringList &codes) const;
    bool ludrow(const core::data::Dataset &report, Outcome outcome);
    void readSettings();
    bool typeNeedsEachReport(const QString &type, const QString &rozbTyp2);

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    entry::ReportEntryMarks &m_marks;
    ResolveInstallations m_installations;
    struct Settings
    {
        QString installation; // Param.AdrKod
        bool ludrow = false;
        bool requiredFields = false; // Param.PovUdaje
    };
    std::optional<Settings> m_settings; // read at the first check
    // Whether the general required fields of reports name any field the
    // entry does not check itself; read at the first bulk question.
    std::optional<bool> m_generalRules;
    struct TypeRules
    {
        bool needsAnalysis2 = false;
        bool requiredFields = false; // rows of PovUdajeTypHlas
    };
    QHash<QString, TypeRules> m_types; // by report type, read once
    QString m_focus;
};

} // namespace failures::resolve
