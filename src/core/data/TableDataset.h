#pragma once

#include "core/data/Dataset.h"
#include "core/data/RowLock.h"
#include "core/data/SqlRow.h"
#include "core/data/TableWriter.h"
#include "core/db/TableStamp.h"

#include "core/filter/ValueAlternatives.h"

#include <QHash>

namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

namespace core::data {

// A cursor over one table of the schema, in the order of a named index or of
// a list of fields, optionally limited to a range of the leading order fields,
// to the rows of a master record and to a filter. Its fields are the table's
// columns; editing takes a row lock, released by post and cancel. It is read
// by keyset on its order (the hidden insertion order breaking ties), never by
// offset; finding a key or a bookmark asks the database for the row.
class TableDataset : public Dataset
{
    Q_OBJECT

public:
    TableDataset(db::Connection &connection, const schema::TableDef &table, QString name = {},
                 QObject *parent = nullptr);
    ~TableDataset() override;

    const schema::TableDef &table() const { return m_table; }
    db::Connection &connection() const { return m_connection; }

    // The order by a stored index ("byKodMat", "FF$PRIMARY"); the table's first
    // index when empty. An open dataset stays on its record.
    void setIndexName(const QString &indexName);
    const QString &indexName() const { return m_indexName; }
    // The order by fields ("A;B"), compared as the first index that starts
    // with them compares them.
    void setIndexFieldNames(const QString &fields);

    // Limits the rows to those whose leading order fields lie between start and
    // end (one value per field, both inclusive, null: open).
    void setRange(const QVariantList &start, const QVariantList &end);
    void cancelRange();

    bool findKey(const QVariantList &values) override;
    // The stored field of the row findKey(key) would move to, read alone and
    // without moving the cursor; null for no such row.
    QVariant valueAtKey(const QVariantList &key, const QString &fieldName) const;

    // The record being appended, as its post would insert it (the columns
    // not null), for a writer that sends many rows in one statement
    // (SqlRowBatch); the record stays as it is, the caller cancels it. Post's
    // own handlers do not run, so a cursor that has them refuses.
    SqlRow appendedRow() const;

    // Reads only these fields (";"-separated) of the table, the others stay
    // empty: a tree, a picker or a walk reading a few columns of a wide table
    // reads no more. Such a cursor writes nothing; empty reads every column
    // (as by default). Set before opening.
    void setReadFields(const QString &fields);

    // The rows the open cursor shows (its master link, range and filter) as
    // one condition on its table's columns, for a statement over all of them;
    // none while a record filter handler decides in memory.
    std::optional<filter::SqlCondition> shownCondition() const;
    // The same for the rows it shows on its master's record as it stands now,
    // without reading them: a detail nothing follows reads only when used, and
    // a total over its rows by one statement need not read them into it.
    std::optional<filter::SqlCondition> currentShownCondition() const;
    // The rows it would show on any of these records of its master (a link
    // by one field: each value that field's), as one condition, for a
    // statement over the rows of many masters; none while a record filter
    // handler decides or where the link has more fields.
    std::optional<filter::SqlCondition> shownConditionForMasters(const QVariantList &masters) const;
    // Fields (";"-separated) of every row the open cursor shows, in its order,
    // read by one statement (a walk's list), each row's identity last; none
    // while a record filter handler decides. In any order where the reader
    // needs none: the database may then read by the filter's index where the
    // order's index would make it visit every row of the table.
    enum class RowOrder { Listed, Any };
    std::optional<QList<QVariantList>> shownRows(const QString &fields,
                                                 RowOrder order = RowOrder::Listed) const;
    // One field of every row shown, as shownRows gives it.
    std::optional<QVariantList> shownValues(const QString &field) const;

    // Edits of many rows inside the caller's write transaction, one after
    // another (a take-over writing each row of a record): the rows (their
    // identities) are held for the transaction and read again under that
    // hold in one statement each, so that the first edit of each takes no
    // lock and reads nothing of its own. A row another session holds is left
    // out: its edit takes its lock as any edit does and is refused with the
    // holder's name. Any other write of this connection, or the
    // transaction's end, lets the rows read go: the next edit reads its row
    // as any edit does. Outside a transaction nothing is held (a lock for a
    // transaction would end at once). An edit of a held row is posted or
    // cancelled before the commit: it holds no lock of its own after it.
    class HeldEdits
    {
    public:
        HeldEdits(TableDataset &cursor, const QVariantList &identities);
        ~HeldEdits();
        HeldEdits(const HeldEdits &) = delete;
        HeldEdits &operator=(const HeldEdits &) = delete;

    private:
        TableDataset &m_cursor;
    };

protected:
    void openCursor() override;
    void closeCursor() override;
    bool seeks() const override { return true; }
    std::vector<Row> readAfter(const Row *after, int count) override;
    std::vector<Row> readBefore(const Row *before, int count) override;
    std::optional<Row> readIdentity(const QVariantList &identity) override;
    int countAfter(const Row *after, int limit) override;
    std::optional<Row> keyRow(const QVariantList &key) override;
    bool locateInStore(const std::vector<std::pair<int, QVariant>> &wanted, LocateOptions options,
                       std::optional<Row> &found) override;
    int countRows() override;
    bool filtersInStore() const override { return true; }
    Row writeInsert(Row row) override;
    Row writeUpdate(const Row &old, Row row) override;
    void writeDelete(const Row &row) override;
    void lockRow(Row &row) override;
    void readingStore() override;
    bool storeUnchanged() const override;
    void unlockRow() override;
    QStringList keyFieldNames() const override;

private:
    void createFields();
    // The columns and values an insert of the row writes: those not null.
    SqlRow insertedRow(const Row &row) const;
    void applyOrder(std::vector<schema::IndexKeyField> keys);
    QString keyColumn(const schema::IndexKeyField &key) const;
    // The conditions of the cursor: master link, range, filter.
    // The link's by the master values read for (masterValues) unless given.
    std::vector<filter::SqlCondition> conditions(const QVariantList *master = nullptr) const;
    std::vector<filter::SqlCondition>
    linkAndRangeConditions(const QVariantList *master = nullptr) const;
    std::optional<filter::SqlCondition> shownConditionFor(const QVariantList &master) const;
    // The filter's values of one field, where an index leads with the field
    // under their collation.
    std::optional<filter::ValueAlternatives> indexedAlternatives() const;
    // The rows of the order after (or before) a row: keyset conditions, each
    // one range of the index, in reading order.
    std::vector<filter::SqlCondition> beyondRanges(const Row &row, bool after) const;
    // Up to count rows after (before) a row, nearest first, from the start
    // (end) without one.
    // With byValue, `where` leaves the filter out and its values are read in
    // turn.
    std::vector<Row> readBeyond(const std::vector<filter::SqlCondition> &where, const Row *row,
                                bool after, int count,
                                const filter::ValueAlternatives *byValue = nullptr) const;
    // readBeyond under the cursor's conditions.
    std::vector<Row> readWindow(const Row *row, bool after, int count) const;
    // Rows equal to the key on the leading order fields.
    std::vector<filter::SqlCondition> keyEquals(const QVariantList &key) const;
    std::vector<filter::SqlCondition> keyConditions(const QVariantList &key) const;
    QString orderBy(bool reversed = false) const;
    // keyColumn of each order field.
    const QStringList &orderColumns() const;
    // Up to `limit` rows in the order; with alternatives, the rows of their
    // values beside `where` (which then leaves the filter out).
    std::vector<Row> select(const std::vector<filter::SqlCondition> &where, const QString &order,
                            int limit,
                            const filter::ValueAlternatives *alternatives = nullptr) const;
    QString chosenByValue(const std::vector<filter::SqlCondition> &where,
                          const filter::ValueAlternatives &alternatives, const QString &order,
                          int limit, QVariantList &values) const;
    std::optional<Row> firstRow(const std::vector<filter::SqlCondition> &where) const;
    Row rowFromStore(const db::ResultRows &stored) const;
    Row rowFromStore(const QVariantList &stored) const;
    void reorder();
    void checkWholeRows() const;
    void makeReadList();
    void holdForEdits(const QVariantList &identities);
    void endHeldEdits();
    // After an update of one row through this cursor: the held rows are still
    // as stored when the table's stamp moved by that one row alone.
    void followOwnUpdate(const std::optional<db::TableStamp> &before);

    db::Connection &m_connection;
    const schema::TableDef &m_table;
    TableWriter m_writer;
    RowLock m_lock;
    // The table's stamp when it was last read from the start.
    std::optional<db::TableStamp> m_readStamp;
    // A stamp at which every row held was as stored: the read's, moved on by
    // this cursor's own updates while they wrote nothing else to the table.
    std::optional<db::TableStamp> m_heldStamp;
    // The rows of HeldEdits as stored, by identity, each until its first
    // update, and what lets them go.
    QHash<qint64, QVariantList> m_heldForEdit;
    QList<QMetaObject::Connection> m_heldWatch;
    bool m_heldWriting = false; // the update of a held row runs
    QString m_indexName;
    std::vector<schema::IndexKeyField> m_order;
    // The order's texts of every statement, made on first use.
    mutable QStringList m_orderColumns;
    mutable QString m_orderBy[2]; // forwards, backwards
    QVariantList m_rangeStart;
    QVariantList m_rangeEnd;
    QStringList m_readFields;
    QString m_readList; // the select list of setReadFields, empty for every column
};

} // namespace core::data
