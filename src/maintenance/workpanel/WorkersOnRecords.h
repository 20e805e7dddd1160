#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::workpanel {

// The workers with an open stretch on an unfinished maintenance record, for
// the multi-day list's "Pracovníci na údržbě".
class WorkersOnRecords
{
public:
    struct Row
    {
        QString machine, kind;
        quint32 pc = 0;
        quint32 worker = 0;
        QString firstName, surname;
        QDate day;
        QTime from;
        qint64 report = 0; // the record's failure report, 0 when none
    };

    // The columns the list may sort by, as they are shown.
    static const std::vector<QString> &sortFields();

    // In the order of field (one of sortFields(); another one sorts by
    // surname), ascending unless descending.
    static std::vector<Row> read(core::db::Connection &connection, const QString &field,
                                 bool descending);
    // The locate edit: the first row whose surname begins with the text,
    // case aside; -1 when none.
    static int locateSurname(const std::vector<Row> &rows, const QString &text);
};

} // namespace maintenance::workpanel
