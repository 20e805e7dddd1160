#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <vector>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::planview {

// The plan view's "Vícedenní (nedokončené) údržby": maintenance records
// started but not confirmed as finished, the user's own participation
// marked.
class MultiDayRecords
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    // The list's base filter, kept under every filter of the user's.
    static inline const QString baseFilter = QStringLiteral("[JeNP] = true");

    struct Row
    {
        QString machine, machineName, kind, description;
        int pc = 0;
        QDate date;
        bool ownParticipation = false; // JeUcast
    };

    // The records the list shows (nxUdrzby under the base filter and the
    // user's), the worker's own participation marked.
    static std::vector<Row> read(core::data::Dataset &records, core::db::Connection &connection,
                                 quint32 worker);

    // Whether the user may open a record of the machine: an administrator,
    // a user whose machines the rights filters narrow (`UisParam.StrojeRights`
    // set: the register's filter already hides the others), or one the rights
    // table lists for the machine.
    static bool machineAllowed(core::db::Connection &connection, int user, bool administrator,
                               bool rightsByFilters, const QString &machine);

    static QString noRightText();  // "Nemáte přiděleno právo : Údržba" …
    static QString filteredText(); // "Na provedených údržbách je aplikován filtr." …
};

} // namespace maintenance::planview
