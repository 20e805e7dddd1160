#pragma once

#include "core/data/Bookmark.h"
#include "core/data/DatasetEvents.h"
#include "core/data/DatasetLinks.h"
#include "core/data/Field.h"
#include "core/data/FilterExpression.h"
#include "core/data/Row.h"
#include "core/data/RowWindow.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace core::data {

struct LocateOptions
{
    bool caseInsensitive = false;
    bool partialKey = false; // text values match when they start with the given text
};

// The common cursor of every table, query and memory table: fields, states,
// navigation, editing with its handlers, filters, bookmarks and master links.
// Subclasses supply the store (reading rows in order, writing them).
//
// Rows are read lazily in growing pages, so opening shows the first screenful
// whatever the size of the store; navigation reads on as far as it needs.
// A store that seeks in its order (a table) is read by keyset: finding a key,
// a bookmark or the last record reads only around the target, and records
// far behind are dropped from memory (RowWindow). Positions count the records
// read so far; after a jump far away, reading starts again at the target.
class Dataset : public QObject
{
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(QString name, QObject *parent = nullptr);
    ~Dataset() override;

    const QString &name() const { return m_name; }

    // 0: the dataset follows the read-only mode of a read-only user; any other
    // value keeps it writable.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isReadOnly() const { return m_readOnly; }
    // Refused while a record is being edited.
    void setReadOnly(bool readOnly);

    // Fields. Names compare without regard to case.
    Field &addCalculatedField(const QString &name, FieldType type, int size = 0);
    // A calculated field filled by key from a source dataset: the values of
    // keyFields (";"-separated, of this dataset) are searched on the source's
    // current order, and resultField of the found row is copied. The source's
    // cursor does not move; answers are kept per key until the source's store
    // is written. A null key or one not found leaves the field empty, without
    // a message.
    Field &addLookupField(const QString &name, FieldType type, int size, Dataset &source,
                          const QString &keyFields, const QString &resultField);
    // A const dataset hands out read-only fields.
    Field &field(const QString &name); // throws DatasetError when unknown
    const Field &field(const QString &name) const;
    Field *findField(const QString &name) { return fieldOrNull(indexOfField(name)); }
    const Field *findField(const QString &name) const { return fieldOrNull(indexOfField(name)); }
    Field &operator[](const QString &name) { return field(name); }
    const Field &operator[](const QString &name) const { return field(name); }
    int fieldCount() const { return int(m_fields.size()); }
    Field &fieldAt(int index) { return *m_fields[size_t(index)]; }
    const Field &fieldAt(int index) const { return *m_fields[size_t(index)]; }

    // Lifecycle.
    void open();
    // Opens on the record locate(fields, values, options) finds, reading only
    // around it (no first page of the store, one reset for views), as open()
    // and that locate would leave the dataset; without one, on the first
    // record as open() does. True when found. An open dataset just locates.
    bool openAt(const QString &fields, const QVariantList &values, LocateOptions options = {});
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    // Reads the store again and stays on the same record when it still exists.
    void refresh();
    // The store was written elsewhere: the next move or search reads it again.
    void markStale() { m_stale = isActive(); }
    // The store was written past this cursor: it reads again, on the same
    // record, when next used (at once when something follows it).
    void readAgainWhenUsed();

    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    bool isModified() const { return m_modified; }

    // Navigation. Moving posts a modified record first and cancels an
    // unmodified one.
    void first();
    void last();
    void next();
    void prior();
    bool bof() const { return settled().m_bof; }
    bool eof() const { return settled().m_eof; }
    bool isEmpty() const;
    // The records under the filter and range.
    int recordCount();
    // The position of the current record among the records read so far (from
    // 0), -1 when there is none.
    int recNo() const { return settled().m_current; }
    void moveTo(int row);

    // Records read so far; whether the store has more.
    int fetchedCount() const { return int(settled().m_rows.size()); }
    bool canFetchMore() const { return isActive() && !settled().m_allFetched && !m_changingRows; }
    void fetchMore();

    // Moves to the first record whose fields (";"-separated) hold the values.
    // When they are the leading fields of the order, the store is searched
    // by its index.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    // Moves to the first record whose leading fields of the current order hold
    // the values, compared as the order compares them.
    virtual bool findKey(const QVariantList &values);

    Bookmark bookmark() const;
    // The bookmark of a record read so far (from 0), without moving there.
    Bookmark bookmarkAt(int row) const;
    bool gotoBookmark(const Bookmark &bookmark);

    // Editing.
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Posts a modified record, cancels an unmodified one.
    void checkBrowseMode();

    // A filter text acts only while the dataset is filtered; so does the
    // onFilterRecord handler.
    void setFilterText(const QString &text);
    const QString &filterText() const { return m_filterText; }
    void setFilterOptions(FilterOptions options);
    FilterOptions filterOptions() const { return m_filterOptions; }
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }
    void setFilterCompiler(FilterCompiler compiler) { m_filterCompiler = std::move(compiler); }
    const FilterCompiler &filterCompiler() const { return m_filterCompiler; }
    // The filter text, the added and the required condition as one expression,
    // whether or not the filter is on; null when none is set.
    std::shared_ptr<const FilterExpression> combinedFilter() const;
    // A compiled condition required besides the filter text while the dataset
    // is filtered (a grid's filter bar). It is kept apart from the text, so the
    // text stays what the form set; null removes it.
    void setAddedFilter(std::shared_ptr<const FilterExpression> condition);
    const std::shared_ptr<const FilterExpression> &addedFilter() const { return m_addedFilter; }
    // A compiled condition a data module requires besides the text and the
    // added filter while the dataset is filtered (the combined plan filter's
    // machine and kind selections); null removes it.
    void setRequiredCondition(std::shared_ptr<const FilterExpression> condition);
    const std::shared_ptr<const FilterExpression> &requiredCondition() const
    {
        return m_requiredCondition;
    }

    // Follows the current record of master: masterFields (";"-separated, in
    // the order of this dataset's leading order fields) select the records
    // whose leading order fields hold the master's values; an insert fills
    // them in. The master may be any dataset of any module. A query takes
    // its parameters from the master instead (see QueryDataset).
    void setMaster(Dataset *master, const QString &masterFields);
    Dataset *master() const { return m_master; }

    // The fields whose values name the record in messages (its key and name);
    // the key fields of the order when not set.
    void setIdentificationFields(const QString &fields);
    QString identification() const;

    // Values of any record read so far, for item views.
    QVariant valueAt(int row, int fieldIndex) const;
    QString displayTextAt(int row, int fieldIndex) const;

    DatasetEvents events;

    // Whether a ViewHold holds back what views hear of this dataset.
    bool viewsHeld() const { return m_viewHolds > 0; }
    // Whether anything besides the data layer hears this dataset or an open
    // detail of it (a grid, a field editor, a screen's slot).
    bool followed() const;

Q_SIGNALS:
    void aboutToReset();
    void resetDone();
    void aboutToAppendRows(int first, int last);
    void rowsAppended();
    // Records read before the first one held: they take positions 0..count-1.
    void aboutToPrependRows(int count);
    void rowsPrepended();
    void aboutToInsertRow(int row);
    void rowInserted();
    void aboutToRemoveRow(int row);
    void rowRemoved();
    void rowChanged(int row);
    void currentChanged();
    void stateChanged();
    void posted();
    // The store was written, by this dataset (here) or another one.
    void storeWritten(bool here);

protected:
    // The store.
    virtual void openCursor() = 0;
    virtual void closeCursor() { }
    // Up to count next rows in order; atEnd when the store has no more.
    // Stores that seek are read through readAfter instead.
    virtual std::vector<Row> fetchRows(int count, bool &atEnd);
    // Keyset reading, for stores that seek in their order: up to count rows
    // after a row (from the start without one) or before it (from the end
    // without one), nearest first; the row of an identity under the store's
    // conditions; how many rows lie after `after` (all without one), counted
    // up to limit.
    virtual bool seeks() const { return false; }
    virtual std::vector<Row> readAfter(const Row *after, int count);
    virtual std::vector<Row> readBefore(const Row *before, int count);
    virtual std::optional<Row> readIdentity(const QVariantList &identity);
    virtual int countAfter(const Row *after, int limit);
    // The row found by a search of the store: moves to it when it is held,
    // else reading starts again at it.
    void positionOn(Row target);
    // The row of the first record whose leading order fields hold the key;
    // throws DatasetError without a key order. Does not move the cursor.
    virtual std::optional<Row> keyRow(const QVariantList &key);
    // Searches the store by an index for the first row whose fields (index,
    // value) hold the values as locate compares them; false when no index
    // serves the search, found empty when no row matches.
    virtual bool locateInStore(const std::vector<std::pair<int, QVariant>> &wanted,
                               LocateOptions options, std::optional<Row> &found);
    // The number of rows the store holds under its conditions; -1 when unknown.
    virtual int countRows() { return -1; }
    // True when the store applies the filter expression itself.
    virtual bool filtersInStore() const { return false; }
    virtual Row writeInsert(Row row) = 0;
    virtual Row writeUpdate(const Row &old, Row row) = 0;
    virtual void writeDelete(const Row &row) = 0;
    // Takes the record for editing (and may refresh its values); throws
    // DbError when another session holds it.
    virtual void lockRow(Row &row) { Q_UNUSED(row); }
    virtual void unlockRow() { }
    // The fields of the current order.
    virtual QStringList keyFieldNames() const { return {}; }
    // Rows being read are a page for the window: their values may stay as
    // the store gave them (Row::stored), converted on first use.
    bool readingPage() const { return m_readingPage; }
    // The store is about to be read from its start (opening, reading again).
    virtual void readingStore() { }
    // Whether the store holds what it held when readingStore() was last
    // called: refresh() then keeps the records held. False unless the store
    // can tell.
    virtual bool storeUnchanged() const { return false; }

    Field &addField(const QString &name, FieldType type, int size, Field::Kind kind);
    Row newRow() const;
    // The filter expression in force, null when unfiltered.
    const FilterExpression *filterExpression() const;
    bool hasRecordFilter() const { return m_filtered && bool(events.onFilterRecord); }
    bool hasMaster() const { return m_master != nullptr; }
    // The master's values for the link, one per master field.
    const QVariantList &masterValues() const { return settled().m_masterValues; }
    // The same from the master's record as it stands now, read or not.
    QVariantList currentMasterValues() const;
    // The master fields as given to setMaster.
    const QStringList &masterFields() const { return m_masterFields; }
    // The master field behind each master value; an empty name gives a null.
    virtual QStringList masterFieldsInUse() const { return m_masterFields; }
    // The fields an insert fills with the master values, one per value (an
    // empty name: none).
    virtual QStringList linkFieldNames() const;
    // Whether the master stands on a record (false without a master).
    bool masterOnRecord() const;
    // Reads the store again from the start: on the same record when
    // keepPosition, else on the first.
    void reread(bool keepPosition);
    void checkInactive() const;
    // Reads the store again when markStale() said it changed.
    void refreshIfStale();
    void connectNotify(const QMetaMethod &signal) override;
    // The record being inserted or edited, with the rules' values; checked
    // for its required fields, as post checks them.
    const Row &checkedBuffer() const;

private:
    friend class ViewHold;
    friend class FieldWriteBatch;
    // What views hear: sent at once unless held (then noted as what, and
    // told as one reset or move when the last hold ends).
    enum HeldNotice : quint8 { HeldRows = 1, HeldCurrent = 2, HeldState = 4 };
    bool tellViews(quint8 what)
    {
        if (m_viewHolds == 0)
            return true;
        m_heldNotices |= what;
        return false;
    }
    void notifyCurrent();
    void notifyState();
    void notifyRowChanged(int row);
    void notifyResetDone(bool toViews);
    void holdViews() { ++m_viewHolds; }
    // Field writes tell the views of the row once, when the outermost ends.
    void beginFieldWrites() { ++m_fieldWrites; }
    void endFieldWrites();
    void releaseViews();

    // A look-up's answers by key, forgotten when the source is written or
    // read again; each forgetting starts a new generation.
    struct LookupAnswers
    {
        std::map<QString, QVariant> byKey;
        quint64 generation = 0;
        void clear()
        {
            byKey.clear();
            ++generation;
        }
    };
    struct LookupSpec
    {
        int field = -1; // the look-up field's number here
        Dataset *source = nullptr;
        QStringList keyFields;
        QString resultField;
        std::shared_ptr<LookupAnswers> answers;
        std::vector<int> keyIndices; // the key fields' numbers, found on first use
        int resultIndex = -1;        // the result field's number in the source, found on first use
        // The last key asked for and its answer, valid in lastGeneration: a
        // record is calculated again after every field set, mostly with the
        // same keys, and this answers it without making the key's text.
        QVariantList lastKey;
        QVariant lastValue;
        quint64 lastGeneration = ~quint64(0);
    };

    friend class Field;
    // The index of a field by name; -1 (or, checked, DatasetError) when unknown.
    int indexOfField(const QString &name) const;
    int checkedIndexOf(const QString &name) const;
    Field *fieldOrNull(int index) const
    {
        return index < 0 ? nullptr : m_fields[size_t(index)].get();
    }
    QVariant fieldValue(int index) const;
    QVariant fieldOldValue(int index) const;
    void setFieldValue(Field &field, const QVariant &value);

    [[nodiscard]] auto calculatingOn(Row &row);
    // Runs onCalcFields for a record; its look-ups are filled when read.
    void calculate(Row &row);
    void ensureCalculated(Row &row);
    // The values of a record changed: its calculated fields are filled again.
    static void uncalculate(Row &row)
    {
        row.calculated = false;
        row.lookedUp = 0;
    }
    // A calculated or look-up field's value of a record, filled as needed.
    QVariant calculatedValue(Row &row, int index);
    static quint32 lookupBit(int ordinal) { return quint32(1) << std::min(ordinal, 31); }
    void fillLookup(Row &row, int ordinal);
    // Sets a calculated or look-up field (lookup: its ordinal, or -1).
    void setCalculatedValue(Row &row, const Field &f, const QVariant &value, int lookup);
    void makeRoomForCalculated(Row &row) const;
    QVariant lookUp(LookupSpec &lookup, int ordinal);
    bool accepts(Row &row);
    std::vector<Row> readAccepted(const std::optional<Row> &anchor, bool anchorIsFirst, int count);
    void reset(const std::function<void()> &fill);
    bool keepsWhatWasRead();
    // Moves to a record held; false for -1.
    bool moveToHeld(int row);
    void restartAt(Row target);
    // Holds the target alone, read again from it: the records around it are
    // read when a move or a view needs them.
    void holdFrom(Row target);
    void openReading(const std::function<void()> &read);
    std::vector<std::pair<int, QVariant>> locateValues(const QString &fields,
                                                       const QVariantList &values) const;
    [[nodiscard]] auto changingRows();
    bool prependPage();
    void startAtStart();
    int streamedCount();
    bool fetchPage();
    void fetchFirstPage();
    void fetchAll();
    bool fetchUntil(int row);
    void setCurrent(int row);
    void checkActive() const;
    void checkWritable() const;
    void checkRequired() const;
    void startInsert(bool atEnd);
    void undoInsert(int position, int previous);
    template<typename Operation>
    void runChecked(const EventListeners<ErrorAction(Dataset &, const db::DbError &)> &handlers,
                    Operation operation);
    void compileFilter();
    void refilter();
    void masterMoved(bool force);
    // A detail nothing follows reads when first used (readPending), not on
    // every move of its master.
    enum class PendingRead : quint8 { None, IfMasterMoved, Again, Whole };
    const Dataset &settled() const
    {
        if (m_pendingRead != PendingRead::None)
            const_cast<Dataset *>(this)->readPending();
        return *this;
    }
    void readPending();
    void readLater(PendingRead what);
    int indexOfIdentity(const QVariantList &identity);

    QString m_name;
    int m_tag = 0;
    bool m_readOnly = false;
    std::vector<std::unique_ptr<Field>> m_fields;
    // Field numbers by case-folded and by declared name: rules and modules look
    // fields up by name, and a module builds hundreds of fields at every login.
    QHash<QString, int> m_fieldIndex;
    struct NameHit
    {
        quintptr address = 0;
        int index = -1;
    };
    mutable std::array<NameHit, 32> m_nameHits; // by the address of the name's text
    std::vector<LookupSpec> m_lookups;          // in the order declared
    std::vector<int> m_lookupOf;                // by field number: its look-up's place, -1 for none
    bool m_hasCalculated = false;

    State m_state = State::Inactive;
    // A cache of the store: const reads fill it.
    mutable RowWindow m_rows;
    std::optional<Row> m_lastRead;        // the last store row read forwards
    bool m_atStart = true;                // the first record held is the store's first
    std::unordered_set<qint64> m_written; // rows written here, held out of their order
    bool m_appendedPastRead = false;
    bool m_stale = false;
    bool m_readFromStart = false; // the records held were read since readingStore()
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_allFetched = true;
    int m_pageSize = 0;
    bool m_resetting = false;
    bool m_readingPage = false;
    bool m_changingRows = false; // views are being told of a change of the records held
    Row m_buffer;
    bool m_modified = false;
    Row *m_evalRow = nullptr;
    bool m_calculating = false;

    QString m_filterText;
    FilterOptions m_filterOptions;
    bool m_filtered = false;
    FilterCompiler m_filterCompiler;
    std::shared_ptr<const FilterExpression> m_filter;
    std::shared_ptr<const FilterExpression> m_addedFilter;
    std::shared_ptr<const FilterExpression> m_requiredCondition;

    // The data layer's own followers (details, look-ups) hear of moves, reads
    // and posts here whether or not views are held.
    DatasetLinks m_links;
    int m_viewHolds = 0;
    quint8 m_heldNotices = 0;
    int m_fieldWrites = 0;
    bool m_fieldsWritten = false; // in the current batch of field writes

    Dataset *m_master = nullptr;
    std::vector<Dataset *> m_details; // the datasets following this one
    QStringList m_masterFields;
    QVariantList m_masterValues;
    std::vector<QMetaObject::Connection> m_masterConnections;
    PendingRead m_pendingRead = PendingRead::None;

    QStringList m_identificationFields;
};

// Splits "A;B;C" into field names.
QStringList splitFieldNames(const QString &fields);

} // namespace core::data
