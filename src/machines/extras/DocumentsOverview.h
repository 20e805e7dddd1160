#pragma once

#include "core/data/EventListeners.h"

#include <QString>

#include <functional>

namespace core::data {
class MemDataset;
}
namespace core::db {
class Connection;
}

namespace machines::extras {

// The read-only overview of every document of machines ("STROJE"), of
// maintenance records ("UDRZBY") and of failure reports ("HLASENI") in one
// memory table, ordered by machine. A failure-report document whose report
// has no machine is left out.
class DocumentsOverview
{
public:
    explicit DocumentsOverview(core::db::Connection &connection);

    // The memory table's fields, declared once.
    static void declare(core::data::MemDataset &rows);
    // Empties the table and fills it; progress gets 0 to 100 as the rows are
    // read. Answers the rows gathered.
    using Progress = std::function<void(int percent)>;
    int fill(core::data::MemDataset &rows, const Progress &progress = {});

    // Shows only the documents of one machine (compared as a value, not as
    // filter text), or every document again for an empty number.
    void showMachine(core::data::MemDataset &rows, const QString &machine);
    const QString &shownMachine() const { return m_machine; }

private:
    core::db::Connection &m_connection;
    QString m_machine;
    core::data::Subscription m_filter;
    bool m_listening = false;
};

} // namespace machines::extras
