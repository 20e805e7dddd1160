#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>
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

namespace admin::users {

// The saving check of the required fields: the rows of `PovUdaje` (per table),
// `PovUdajeTypHlas` (per failure-report type) and `PovUdajeDrUdr` (per
// maintenance kind) name fields that must not be empty before a record is
// saved. What counts as empty follows the row's `DataType` as the machine
// rules judge it (`tdm::requiredFieldMissing`); rows of other types and the
// built-in rows (empty `DataType`) impose nothing.
class RequiredFields
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::RequiredFields)

public:
    explicit RequiredFields(const core::db::Connection &connection);

    // The caption of the first field the record leaves empty, for the general
    // list of a table ("Stroje", "Udrzby", "Hlaseni", "ZkrOprava"). The lists
    // of machines, failure reports and short repairs count only while
    // `Param.PovUdaje` is on.
    std::optional<QString> missing(const QString &table, const core::data::Dataset &record) const;
    std::optional<QString> missingForFailureType(const QString &type,
                                                 const core::data::Dataset &record) const;
    // Told the name of each rule's field the record does not have; the rule
    // is skipped.
    using UnknownField = std::function<void(const QString &field)>;
    std::optional<QString> missingForMaintenanceKind(const QString &kind,
                                                     const core::data::Dataset &record,
                                                     const UnknownField &unknown = {}) const;

    // Warns about the missing field; true when the record may be saved.
    static bool confirm(const std::optional<QString> &missingCaption, core::Prompt &prompt);

    // A rule a failure report leaves unfilled: a downtime start `ProstojOd`
    // must also carry a time of day (withoutTime when only that is missing).
    struct Missing
    {
        QString field;
        QString caption;
        bool withoutTime = false;
        QString dataType; // the rule's type, as "BLOB Memo"
    };
    // The first rule of the maintenance kind the record leaves unfilled.
    std::optional<Missing> missingRuleForMaintenanceKind(const QString &kind,
                                                         const core::data::Dataset &record,
                                                         const UnknownField &unknown = {}) const;
    // The first of the general rules of maintenance records ("Udrzby") that
    // the record leaves unfilled, the machine's number and name aside (the
    // entry fills them). Any memo rule asks for the note: its field is then
    // "Poznamka".
    std::optional<Missing> missingInRecord(const core::data::Dataset &record) const;

    // The general rules of failure reports (only while `Param.PovUdaje` is
    // on), without the machine, type and description the save checks itself.
    std::optional<Missing> missingInReport(const core::data::Dataset &report) const;
    // The rules of the report's type, whatever `Param.PovUdaje` says, none skipped.
    std::optional<Missing> missingInReportType(const QString &type,
                                               const core::data::Dataset &report) const;

private:
    std::optional<QString> firstEmpty(const QString &sql, const QVariant &key,
                                      const core::data::Dataset &record) const;
    std::optional<Missing> firstMissing(const QString &sql, const QVariant &key,
                                        const core::data::Dataset &record, bool report,
                                        const UnknownField &unknown = {}) const;

    const core::db::Connection &m_connection;
};

} // namespace admin::users
