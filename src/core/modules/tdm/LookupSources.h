#pragma once

#include "core/data/TableDataset.h"
#include "core/db/TableStamp.h"
#include "core/modules/tdm/TableGenerations.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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
    // null for a null key or no such row. Reads that one field of the row
    // without moving the private cursor, and not even that when the same
    // value was asked for since the table may last have changed (on SQLite
    // its stamp tells; elsewhere TableGenerations).
    QVariant value(const QString &table, const QString &index, const QVariantList &key,
                   const QString &field);

    // "Prijmeni Jmeno" of the worker with the personal number; empty for none
    // (null or 0) or an unknown one.
    QString workerName(const QVariant &number);

private:
    // The values answered from one cursor since its table was last written:
    // rules calculating a record's fields ask for the same few again and
    // again (every field set recalculates them).
    struct Answer
    {
        QVariantList key;
        QString field;
        QVariant value;
    };
    // When the answers were taken: the table's stamp where the connection
    // gives one, else its generation.
    struct Moment
    {
        std::optional<db::TableStamp> stamp;
        quint64 generation = 0;
        bool operator==(const Moment &) const = default;
    };
    struct Answers
    {
        std::optional<Moment> taken;
        std::vector<Answer> kept; // few: a linear search
    };
    // Now, for the table; none where answers cannot be kept.
    std::optional<Moment> moment(const QString &table);
    std::optional<QVariant> keptAnswer(Answers &answers, const QString &table,
                                       const QVariantList &key, const QString &field);

    const data::DataContext &m_context;
    std::map<QString, std::unique_ptr<data::TableDataset>> m_cursors;
    std::map<QString, Answers> m_answers;
    std::map<qint64, QString> m_workerNames;
    std::unique_ptr<TableGenerations> m_generations; // made when first needed
};

} // namespace core::modules::tdm
