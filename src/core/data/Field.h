#pragma once

#include "core/data/EventListeners.h"
#include "core/schema/TableDef.h"
#include "core/services/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace core::db {
class StoredRow;
}

namespace core::data {

class Dataset;

using schema::FieldType;

// One field of a dataset. Reads give the value of the record the dataset stands
// on; an assignment runs the field's rules at once (validate, store, change).
class Field
{
public:
    enum class Kind {
        Data,       // a stored column
        Calculated, // filled by the dataset's calculation handler
        Lookup,     // calculated from a source dataset by key (see Dataset::addLookupField)
    };

    Field(Dataset &dataset, int index, QString name, FieldType type, int size, Kind kind);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    Dataset &dataset() { return m_dataset; }
    const Dataset &dataset() const { return m_dataset; }
    int index() const { return m_index; }
    const QString &name() const { return m_name; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; }
    Kind kind() const { return m_kind; }
    bool isCalculated() const { return m_kind != Kind::Data; }

    bool isRequired() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Allowed values (numbers, dates); null bounds are open. The integer types
    // start with their own range.
    void setValueRange(const QVariant &minimum, const QVariant &maximum);
    const QVariant &minValue() const { return m_min; }
    const QVariant &maxValue() const { return m_max; }

    // For the widgets: caption, display format ("0.00", ",0.000", ",#.00",
    // "hh:mm", "dd.mm.yy hh:mm") and edit mask.
    // The label in the user's language: a table's own descriptions are
    // translated when shown, so that a language change reaches open datasets.
    QString displayLabel() const;
    void setDisplayLabel(const QString &label) { m_label = label; }
    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    const QString &editMask() const { return m_editMask; }
    void setEditMask(const QString &mask) { m_editMask = mask; }

    // The value of the current record; a null QVariant when empty. Currency
    // values hold a services::Money.
    QVariant value() const;
    // The value as it was when the edit began (null while inserting).
    QVariant oldValue() const;
    bool isNull() const;

    QString asString() const;
    int asInt() const;
    qint64 asLargeInt() const;
    double asFloat() const;
    bool asBool() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    services::Money asMoney() const;
    // A value of the field's type as asMoney reads it.
    static services::Money moneyOf(const QVariant &value);
    // The value formatted by the display format.
    QString displayText() const;

    // Runs onValidate (which may throw to refuse the value), stores the value
    // converted to the field's type, then runs onChange. Needs edit or insert
    // state, or the calculation of calculated fields.
    void setValue(const QVariant &value);
    void setValue(services::Money money);
    void clear() { setValue(QVariant()); }
    Field &operator=(const QVariant &value)
    {
        setValue(value);
        return *this;
    }
    Field &operator=(const QString &text) // also takes string concatenations
    {
        setValue(QVariant(text));
        return *this;
    }

    // The value this field's type stores for v (Money for currency, QDate for
    // dates, ...); throws DatasetError when v does not fit.
    QVariant convert(const QVariant &v) const;
    // A text as this text field stores it: cut to the field's size (not a
    // memo), null when empty.
    QString fittedText(QString text) const;
    // The display text of this field's value in a record as the store kept
    // it, where it needs no conversion to the field's type first (text,
    // dates as the store writes them, money); none otherwise. A grid paints
    // a record's cells once each: converting them first costs more than
    // the store's reading of the row.
    std::optional<QString> storedDisplayText(const db::StoredRow &row, int column) const;

    // Listeners as for the dataset's events (DatasetEvents): the rules', then
    // the screens'; every one runs.
    EventListeners<void(Field &field, const QVariant &newValue)> onValidate;
    EventListeners<void(Field &field)> onChange;

private:
    void checkRange(const QVariant &v) const;

    Dataset &m_dataset;
    int m_index;
    QString m_name;
    FieldType m_type;
    int m_size;
    Kind m_kind;
    bool m_required = false;
    bool m_readOnly = false;
    QVariant m_min;
    QVariant m_max;
    QString m_label;
    QString m_displayFormat;
    QString m_editMask;
};

} // namespace core::data
