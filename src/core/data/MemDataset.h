#pragma once

#include "core/data/Collator.h"
#include "core/data/Dataset.h"

#include <memory>

namespace core::data {

// A table held in memory: declared fields, rows kept across close and open
// until emptied, an optional order by fields (text compared as the collation
// says) that is also the key of FindKey and of a master link.
class MemDataset : public Dataset
{
    Q_OBJECT

public:
    explicit MemDataset(QString name = {}, QObject *parent = nullptr);
    ~MemDataset() override;

    Field &declareField(const QString &name, FieldType type, int size = 0);
    void setIndexFieldNames(const QString &fields,
                            db::Collation collation = db::Collation::CzechAccentInsensitive);
    bool findKey(const QVariantList &values) override;
    std::optional<Row> keyRow(const QVariantList &key) override;
    // Deletes every row.
    void emptyTable();
    // Replaces every row by these, each its fields' values in field order
    // (converted as a write to the field converts them), in one step: one
    // reset for the views and no record's events, where appending would
    // insert, post and tell the views of every row.
    void replaceRows(std::vector<std::vector<QVariant>> rows);

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Row> fetchRows(int count, bool &atEnd) override;
    int countRows() override;
    Row writeInsert(Row row) override;
    Row writeUpdate(const Row &old, Row row) override;
    void writeDelete(const Row &row) override;
    QStringList keyFieldNames() const override { return m_order; }

private:
    int compare(const QVariant &a, const QVariant &b) const;
    // The positions in the store of the rows a cursor shows, in its order.
    std::vector<size_t> ordered(const std::vector<int> &keys) const;
    // The position of the first record holding the key; -1 when none.
    int positionOfKey(const QVariantList &values);
    std::vector<Row>::iterator stored(const QVariantList &identity);

    std::vector<Row> m_store;
    QStringList m_order;
    std::unique_ptr<Collator> m_collator;
    // What the open cursor shows: the rows' places in the store, in its
    // order, each row copied as it is fetched (a grid fetches a screenful of
    // a large table); before a write changes or moves stored rows, the rows
    // not yet fetched are copied into the snapshot, which the cursor then
    // hands out as it was when opened.
    void detachSnapshot();
    std::vector<size_t> m_places;
    std::vector<Row> m_snapshot;
    size_t m_shown = 0;
    size_t m_next = 0;
    qint64 m_serial = 0;
};

} // namespace core::data
