#pragma once

#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace machines::deployment {

// What a deployment row takes once its product, tool or machine is chosen:
// the tool now on the machine as the one taken off (the lowest code when
// several are attached), the products the removed and the mounted tool made
// last (their last counter reading), the product's changeover type and the
// approved combination's average duration.
class DeploymentRowDefaults
{
public:
    explicit DeploymentRowDefaults(const core::db::Connection &connection);

    // The changeover type as a plan row holds it (seven characters).
    static QString changeoverType(const QString &productType);
    // The preliminary duration after a combination is chosen: its average
    // when above zero, else the row's own.
    static QVariant duration(double average, const QVariant &current);

    // The tools attached to the machine, in code order; none when the machine
    // has no record.
    QStringList attachedTools(const QString &machine) const;
    // The product of the tool's last counter reading; empty without one.
    QString lastProduct(const QString &tool) const;
    // The product's changeover type, cut to the plan's size.
    QString productType(const QString &product) const;

    // After the machine is known: DemNastr, DemVyr and (when the row has a
    // tool) KodVyrPred. The row is put into edit mode.
    void fillAfterMachine(core::data::Dataset &row) const;

private:
    const core::db::Connection &m_connection;
};

} // namespace machines::deployment
