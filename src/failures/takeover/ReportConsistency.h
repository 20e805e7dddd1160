#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core::db {
class Connection;
}

namespace failures::takeover {

// "Kontrolní procedura": a report both taken over and postponed becomes
// resolved and no longer postponed. Each report is stored on its own, so
// an error leaves those corrected before it.
class ReportConsistency
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportConsistency(core::db::Connection &connection);

    // One line per corrected report; progress in percent of the reports.
    QStringList run(const std::function<void(int)> &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace failures::takeover
