#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace failures::takeover {

// Repairs of stored reports: who may correct a report's texts, the short
// texts' line breaks removed in every report, and the machine, module and
// team data the reports keep as copies filled in again. Each repair of all
// reports runs in one transaction and rolls back whole.
class ReportCorrections
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportCorrections(core::db::Connection &connection);

    // The texts of a report may be corrected by its author while it is
    // neither postponed nor resolved.
    static bool mayCorrect(const core::data::Dataset &report, const QString &login);

    // ZkratkaHlas without line feeds and carriage returns; answers how many
    // reports changed.
    int removeLineBreaks();
    // Every report takes again the data of its machine (the responsible
    // persons only when the machine names one), its module's name and its
    // analysis type's team; a resolved report its resolution time in hours
    // unless the installation keeps teams (Param.WendrikTeam). A transaction
    // already running refuses it (DbError, TransactionRunning). Progress in
    // percent of the reports.
    void backFill(const std::function<void(int)> &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace failures::takeover
