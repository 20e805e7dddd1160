#pragma once

#include "core/data/Bookmark.h"
#include "core/data/TableDataset.h"
#include "core/db/TableStamp.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

namespace core::data {
struct DataContext;
}

namespace core::modules::tdm {

// Read-only cursors of its own that the look-up and calculated fields of the
// main data module read names from, one per table and order. The look-up
// module's copies are created after the main module, so these cannot be
// theirs; like them, they read their table again after any write to it.
class LookupSources
{
public:
    explicit LookupSources(const data::DataContext &context);

    // The cursor over table in the order of index, opened on first use.
    data::TableDataset &cursor(const QString &table, const QString &index);

    // A look-up field: resultField of the row of table whose key in index
    // holds the values of keyFields (";"-separated).
    struct Spec
    {
        QString name;
        data::FieldType type;
        int size;
        QString table;
        QString index;
        QString keyFields;
        QString resultField;
    };
    data::Field &addLookup(data::Dataset &target, const Spec &spec);
    // The same, typed and sized like the result column.
    data::Field &addLookup(data::Dataset &target, const QString &name, const QString &table,
                           const QString &index, const QString &keyFields,
                           const QString &resultField);
    struct Named
    {
        QString name;
        QString table;
        QString index;
        QString keyFields;
        QString resultField;
    };
    void addLookups(data::Dataset &target, std::initializer_list<Named> fields);

    // The value of field in the row of table whose key in index holds key;
    // null for a null key or no such row. Moves only the private cursor; a
    // key sought again while the cursor stands on the row it found, the table
    // unchanged since, reads that row without asking the database again.
    QVariant value(const QString &table, const QString &index, const QVariantList &key,
                   const QString &field);

    // "Prijmeni Jmeno" of the worker with the personal number; empty for none
    // (null or 0) or an unknown one.
    QString workerName(const QVariant &number);

private:
    // The row a cursor's last search found, and the table as it stood then.
    struct Found
    {
        QVariantList key;
        data::Bookmark row;
        db::TableStamp table;
    };
    bool standsOn(const data::TableDataset &source, const QVariantList &key) const;

    const data::DataContext &m_context;
    std::map<const data::TableDataset *, Found> m_found;
    std::map<QString, std::unique_ptr<data::TableDataset>> m_cursors;
    std::map<qint64, QString> m_workerNames;
};

} // namespace core::modules::tdm
