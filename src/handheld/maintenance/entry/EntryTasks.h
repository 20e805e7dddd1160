#pragma once

#include "handheld/maintenance/entry/EntryState.h"

namespace handheld::remote {
class RemoteRows;
}

namespace handheld::maintenance {

// The entry's task table: filled from the kind's templates, one answer
// cell per row by its Format, and the timer that measures a task.
class EntryTasks
{
public:
    // The grid's columns.
    enum Column {
        Foto,
        Format,
        KodUkon,
        NazevUkon,
        HBool,
        HNum,
        HStr40,
        HDate,
        HMemo,
        Pozn,
        ColumnCount
    };

    // The kind's templates (tblUkonyDrUdr) as rows in task-code order:
    // presets copied where given, the yes/no answer always.
    static QList<EntryTask> fromTemplates(const remote::RemoteRows &rows);
    // The column that holds the answer of a Format, -1 for another Format.
    static int answerColumn(const QString &format);
    // Only the answer cell of the row's Format and the note edit.
    static bool editable(const EntryTask &task, int column);
    // The grid's height for n rows (it grows by 35 per row past four).
    static int gridHeight(int rows);

    // The timer: started when the task is begun, ended on the current row.
    void start(qint64 tickMs) { m_started = tickMs; }
    bool running() const { return m_started >= 0; }
    // Ends the task: RealMin from the elapsed milliseconds, a yes/no task
    // ticked, the timer idle again; the message of its duration.
    QString end(EntryTask &task, qint64 tickMs);
    // Minutes of a span, two decimals, halves to the even neighbour.
    static double realMinutes(qint64 elapsedMs);
    // "Chcete opravdu zahájit tento úkon "…" ?" with the planned duration.
    static QString startQuestion(const EntryTask &task);

private:
    qint64 m_started = -1;
};

} // namespace handheld::maintenance
