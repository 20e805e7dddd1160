#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// "Kontrola konzistence DGP druhů údržby": a "DGP" kind must name a main
// kind with the same diagnostic period and tolerance, and a main "DG" kind
// may carry one such kind only. Walks the kinds as the list shows them (its
// order and filter) and looks the links up among all kinds.
class DiagnosticKindConsistency
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    explicit DiagnosticKindConsistency(core::db::Connection &connection);

    // One line per finding; the list's current kind is current again after.
    QStringList run(core::data::Dataset &kinds);

private:
    struct Linked
    {
        bool found = false;
        double period = 0;
        double tolerance = 0;
    };
    Linked linked(const QString &name) const;

    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
