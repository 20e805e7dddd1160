#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// An archive version of a maintenance kind: the kind's stored row with its
// material, professions and workers, stamped with the time and the user, and
// the machines that hold it in their main series or as a non-stepped kind,
// written in one transaction by set statements.
class KindArchive
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    struct IntervalChange
    {
        int from = 0;
        int to = 0;
    };

    explicit KindArchive(core::db::Connection &connection);

    // The version's time, empty when the kind has no stored row. With a
    // change the version keeps the interval it had and its reason says so.
    std::optional<QDateTime> archive(const QString &kind, const QDateTime &at, const QString &user,
                                     const std::optional<IntervalChange> &change = {});
    // The reason of the version (PopisArch).
    void describe(const QString &kind, const QDateTime &at, const QString &text);

    static QString changeText(const IntervalChange &change);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
