#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace machines {

// "Stroje v hierarchii": the machines a code tree's node lists (number and
// name), A4 landscape in the standard frame, with the list's caption and the
// machine count under the title.
class MachineListPrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmCodeTree)

public:
    static inline const QString key = QStringLiteral("StrojeVHierarchii");

    explicit MachineListPrint(reporting::ReportingServices &services);

    // rows: number and name of each machine, in the list's order.
    void print(const QString &caption, const QList<QStringList> &rows);
    // The same rows under a title of their own (the machine register's tree).
    void printTitled(const QString &title, const QList<QStringList> &rows);

private:
    reporting::Report &report();

    reporting::ReportingServices &m_services;
};

} // namespace machines
