#pragma once

#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::card {

// The safety sheets assigned to the current machine (BOZP rows), chosen in
// the code list of sheets. Each assignment keeps a copy of the sheet's
// pictogram taken when it is chosen, so a later change of the code list
// leaves the machines' copies as they were.
class SafetySheets
{
public:
    SafetySheets(core::data::Dataset &assignments, core::db::Connection &connection);

    // The code list's current sheet, without ticks: the current assignment
    // (a new one on an empty list) takes its code and pictogram.
    void replaceCurrent(const QString &code);
    // Ticked sheets: each the machine lacks is added, in one transaction.
    // Returns how many were added.
    int addMissing(const QStringList &codes);

private:
    QByteArray pictogram(const QString &code) const;
    QStringList assigned() const;

    core::data::Dataset &m_assignments;
    core::db::Connection &m_connection;
};

} // namespace machines::card
