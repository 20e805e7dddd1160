#pragma once

#include "failures/entry/ReportEntryMarks.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace failures::entry {

// The checks a new failure report passes before it is stored, in their order:
// the machine, the description, the type and the analysis type 2 its type
// requires (each marked light red and named by its caption), then the configured
// general and per-type rules and, with `Param.Ludrow`, four more fields (each
// with its warning). The first failure ends the check.
class ReportRequiredCheck
{
    Q_DECLARE_TR_FUNCTIONS(failures::entry::ReportRequiredCheck)

public:
    ReportRequiredCheck(const core::db::Connection &connection, core::Prompt &prompt,
                        ReportEntryMarks &marks);

    // failureWithoutText: the installation where a "PORUCHA" report not on an
    // "IT" machine may be saved without a description. The field to focus
    // is left in focusField() on a failure.
    bool check(const core::data::Dataset &report, bool failureWithoutText);
    const QString &focusField() const { return m_focus; }

    // The description as the check reads it: lines joined, trimmed, no CR or LF.
    static bool describes(const QString &popis);

private:
    bool refuse(const QString &field);
    bool warn(const QString &field, const QString &message);

    const core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    ReportEntryMarks &m_marks;
    QString m_focus;
};

} // namespace failures::entry
