#pragma once

#include "failures/entry/ReportEntryMarks.h"
#include "failures/resolve/ResolveInstallations.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace failures::resolve {

enum class Outcome { Resolved, Postponed };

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
    // The field to give the focus after a failure (empty: none).
    const QString &focusField() const { return m_focus; }

    // Whether the report has a maintenance record.
    static bool hasMaintenance(const core::db::Connection &connection, int porHlas);

private:
    bool mark(const QString &field);
    bool warn(const QString &field, const QString &message);
    bool installation(const QStringList &codes) const;
    bool ludrow(const core::data::Dataset &report, Outcome outcome);

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    entry::ReportEntryMarks &m_marks;
    ResolveInstallations m_installations;
    struct Settings
    {
        QString installation; // Param.AdrKod
        bool ludrow = false;
    };
    std::optional<Settings> m_settings; // read at the first check
    QString m_focus;
};

} // namespace failures::resolve
