#pragma once

#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {
class TDM;
}

namespace core::modules::tdm2 {

// The change journal of one master table (JouMatCis, JouPartneri): an insert
// leaves one "Insert" row, an edit an "Old" and a "New" row with the changed
// columns only, a delete one "Delete" row with every column. The picture is
// never copied. Callers write inside the change's transaction, so a change that
// fails leaves no journal row.
class ChangeJournal
{
public:
    ChangeJournal(TDM &main, const QString &journalTable, const QString &key);

    // For a master in insert or edit state.
    void writeChange(const data::Dataset &master);
    void writeDelete(const data::Dataset &master);
    // After the master's post: an insert row written without the key (one the
    // database numbers) gets the stored key.
    void fillKey(const data::Dataset &master);
    // Before a post that writes no journal row: no earlier insert row waits
    // for its key any more.
    void forgetPendingKey() { m_insertWithoutKey = false; }

    // The journal's own cursor, to take it out of edit after a rollback.
    data::TableDataset &cursor() { return m_journal; }

private:
    void writeRow(const data::Dataset &master, const QString &state, const QString &stav,
                  bool before, bool changedOnly, const QDateTime &when);
    bool copied(const data::Field &field) const;

    TDM &m_main;
    QString m_key;
    data::TableDataset m_journal;
    bool m_insertWithoutKey = false;
};

} // namespace core::modules::tdm2
