#include "core/data/Dataset.h"

#include "core/data/Abort.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ReadOnce.h"
#include "core/data/FieldWriteBatch.h"
#include "core/data/SqlValue.h"

#include <QMetaMethod>
#include <QScopeGuard>
#include <QVarLengthArray>

#include <algorithm>
#include <exception>
#include <utility>

namespace core::data {

namespace {

constexpr int firstPage = 100; // a screenful and some
constexpr int largestPage = 10000;
constexpr int largestSeekPage = 2000; // a page read again by key when it was dropped
// The last record, when at most this many records follow those read, is read
// up to, so positions stay counted from the first record; farther away,
// reading starts again at it.
constexpr int joinLimit = 1024;

bool sameText(const QVariant &a, const QVariant &b, LocateOptions options)
{
    const QString left = a.toString();
    const QString right = b.toString();
    const Qt::CaseSensitivity cs =
        options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.partialKey)
        return left.startsWith(right, cs);
    return left.compare(right, cs) == 0;
}

qint64 identityKey(const Row &row)
{
    return row.identity.value(0).toLongLong();
}

} // namespace

QStringList splitFieldNames(const QString &fields)
{
    QStringList names = fields.split(u';', Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

Dataset::Dataset(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    m_rows.setPreparer([this](Row &row) { ensureCalculated(row); });
    // A calculated field of a record still as stored holds its calculated value.
    m_rows.setConverter([this](int field, const QVariant &stored) {
        const Field &f = fieldAt(field);
        return f.isCalculated() ? stored : fromSqlValue(f, stored);
    });
}

Dataset::~Dataset()
{
    for (const auto &connection : m_masterConnections)
        disconnect(connection);
    if (m_master)
        std::erase(m_master->m_details, this);
}

void Dataset::setReadOnly(bool readOnly)
{
    if (isEditing())
        throw DatasetError(tr("%1: během editace nelze měnit režim jen pro čtení").arg(m_name));
    m_readOnly = readOnly;
}

// ---- fields -------------------------------------------------------------

Field &Dataset::addField(const QString &name, FieldType type, int size, Field::Kind kind)
{
    checkInactive();
    if (findField(name))
        throw DatasetError(tr("%1: pole %2 je uvedeno dvakrát").arg(m_name, name));
    // Also under the name as declared: most look-ups spell it so and find it
    // without folding. A folded key has no capitals, so no other field's
    // declared name can collide with it.
    m_fieldIndex.insert(name.toCaseFolded(), int(m_fields.size()));
    m_fieldIndex.insert(name, int(m_fields.size()));
    m_fields.push_back(
        std::make_unique<Field>(*this, int(m_fields.size()), name, type, size, kind));
    m_lookupOf.push_back(-1);
    if (kind != Field::Kind::Data)
        m_hasCalculated = true;
    return *m_fields.back();
}

Field &Dataset::addCalculatedField(const QString &name, FieldType type, int size)
{
    return addField(name, type, size, Field::Kind::Calculated);
}

Field &Dataset::addLookupField(const QString &name, FieldType type, int size, Dataset &source,
                               const QString &keyFields, const QString &resultField)
{
    Field &added = addField(name, type, size, Field::Kind::Lookup);
    auto answers = std::make_shared<LookupAnswers>();
    // Forgotten when the source's store is written, by whichever dataset, and
    // when the source is read again (its filter, range or master may differ).
    connect(&source, &Dataset::storeWritten, this, [answers] { answers->clear(); });
    connect(&source.m_links, &DatasetLinks::resetDone, this, [answers] { answers->clear(); });
    m_lookupOf[size_t(added.index())] = int(m_lookups.size());
    LookupSpec &lookup = m_lookups.emplace_back();
    lookup.field = added.index();
    lookup.source = &source;
    lookup.keyFields = splitFieldNames(keyFields);
    lookup.resultField = resultField;
    lookup.answers = std::move(answers);
    return added;
}

int Dataset::indexOfField(const QString &name) const
{
    // Rules name their fields by literals: the same text at the same address
    // on every call. The last field found through an address is tried first,
    // and taken only when its name is the one asked for (the rules spell it
    // as declared nearly always: the exact comparison first, far cheaper).
    const quintptr address = reinterpret_cast<quintptr>(name.constData());
    NameHit &hit = m_nameHits[(address >> 4) % m_nameHits.size()];
    if (hit.address == address && hit.index >= 0) {
        const QString &hitName = m_fields[size_t(hit.index)]->name();
        if (name == hitName || name.compare(hitName, Qt::CaseInsensitive) == 0)
            return hit.index;
    }
    int index = -1;
    if (const auto found = m_fieldIndex.constFind(name); found != m_fieldIndex.constEnd())
        index = *found;
    else
        index = m_fieldIndex.value(name.toCaseFolded(), -1);
    if (index >= 0)
        hit = {address, index};
    return index;
}

int Dataset::checkedIndexOf(const QString &name) const
{
    const int index = indexOfField(name);
    if (index < 0)
        throw DatasetError(tr("%1: pole '%2' neexistuje").arg(m_name, name));
    return index;
}

const Field &Dataset::field(const QString &name) const
{
    return *m_fields[size_t(checkedIndexOf(name))];
}

Field &Dataset::field(const QString &name)
{
    return *m_fields[size_t(checkedIndexOf(name))];
}

Row Dataset::newRow() const
{
    Row row;
    row.values.resize(m_fields.size());
    return row;
}

QVariant Dataset::fieldValue(int index) const
{
    const bool calculated = m_fields[size_t(index)]->isCalculated();
    Row *row = m_evalRow;
    if (!row) {
        if (isEditing()) {
            row = const_cast<Row *>(&m_buffer);
        } else if (settled(); m_current >= 0 && m_current < m_rows.size()) {
            // A rule reads few fields of a record: only the value asked for is
            // converted while the record is as the store gave it.
            if (!calculated)
                return m_rows.value(m_current, index);
            // Calculated as held: the calculation converts only what it reads.
            row = &m_rows.held(m_current);
        } else {
            return {};
        }
    }
    if (!calculated)
        return m_rows.value(*row, index);
    return const_cast<Dataset *>(this)->calculatedValue(*row, index);
}

QVariant Dataset::fieldOldValue(int index) const
{
    if (m_state == State::Edit && m_current >= 0) {
        // The record as read, calculated for its values.
        Row &row = m_rows.at(m_current);
        return m_fields[size_t(index)]->isCalculated()
            ? const_cast<Dataset *>(this)->calculatedValue(row, index)
            : row.values[size_t(index)];
    }
    if (m_state == State::Insert)
        return {};
    return fieldValue(index);
}

void Dataset::setFieldValue(Field &f, const QVariant &value)
{
    // A look-up field set keeps the value set, not filled again when read.
    const int lookup = m_lookupOf[size_t(f.index())];
    if (m_calculating) {
        if (!f.isCalculated())
            throw DatasetError(
                tr("%1: pole %2 nelze nastavit během výpočtu").arg(m_name, f.name()));
        setCalculatedValue(*m_evalRow, f, value, lookup);
        return;
    }
    if (!isEditing())
        throw DatasetError(tr("%1: záznam není v režimu editace ani vkládání").arg(m_name));
    if (f.isCalculated()) {
        // Set by hand over what the calculation of the writes before filled.
        ensureCalculated(m_buffer);
        setCalculatedValue(m_buffer, f, value, lookup);
        return;
    }
    if (f.isReadOnly())
        throw DatasetError(tr("%1: pole %2 nelze měnit").arg(m_name, f.name()));
    const QVariant converted = f.convert(value);
    if (f.onValidate)
        f.onValidate(f, converted);
    // What the field's rules write in turn, the row's views hear of with it.
    const FieldWriteBatch batch(*this);
    m_buffer.values[size_t(f.index())] = converted;
    m_modified = true;
    m_fieldsWritten = true;
    if (f.onChange)
        f.onChange(f);
    // Filled again once, when the outermost field write ends (endFieldWrites),
    // not after each field its rules write in turn; read before, at once.
    if (isEditing() && m_hasCalculated)
        uncalculate(m_buffer);
}

// ---- calculated fields --------------------------------------------------

void Dataset::setCalculatedValue(Row &row, const Field &f, const QVariant &value, int lookup)
{
    // The last bit stands for several look-ups: the others are filled first.
    if (lookup >= 31 && !(row.lookedUp & lookupBit(lookup)))
        fillLookup(row, lookup);
    row.values[size_t(f.index())] = f.convert(value);
    if (lookup >= 0)
        row.lookedUp |= lookupBit(lookup);
}

// A record packed as stored holds no values yet: room for the calculated ones.
void Dataset::makeRoomForCalculated(Row &row) const
{
    if (row.values.size() < m_fields.size())
        row.values.resize(m_fields.size());
}

QVariant Dataset::lookUp(LookupSpec &lookup, int ordinal)
{
    // Fields are never taken away, so a number once found stays right.
    if (lookup.keyIndices.empty()) {
        std::vector<int> indices;
        for (const QString &keyField : lookup.keyFields)
            indices.push_back(checkedIndexOf(keyField));
        lookup.keyIndices = std::move(indices);
    }
    QVarLengthArray<QVariant, 4> values;
    for (const int index : lookup.keyIndices) {
        // Look-ups are answered as if filled in their order before
        // onCalcFields: a key of a calculated field has a value only when
        // it is a look-up declared before this one.
        if (m_fields[size_t(index)]->isCalculated()
            && !(m_lookupOf[size_t(index)] >= 0 && m_lookupOf[size_t(index)] < ordinal))
            return {};
        QVariant value = fieldValue(index);
        if (value.isNull())
            return {};
        values.append(std::move(value));
    }
    // A source waiting to read forgets its answers when it reads.
    lookup.source->settled();
    LookupAnswers &answers = *lookup.answers;
    if (lookup.lastGeneration == answers.generation
        && std::equal(values.cbegin(), values.cend(), lookup.lastKey.cbegin(),
                      lookup.lastKey.cend()))
        return lookup.lastValue;
    QVariantList key(values.cbegin(), values.cend());
    // One text per key: unit separators cannot occur in key values.
    QString cacheKey;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            cacheKey += QChar(0x1f);
        cacheKey += values[i].toString();
    }
    cacheKey += QChar(0x1e) + lookup.resultField;
    const auto remember = [&](const QVariant &value) {
        lookup.lastKey = std::move(key);
        lookup.lastValue = value;
        lookup.lastGeneration = answers.generation;
        return value;
    };
    if (const auto known = answers.byKey.find(cacheKey); known != answers.byKey.end())
        return remember(known->second);
    if (!lookup.source->isActive())
        lookup.source->open();
    if (lookup.resultIndex < 0)
        lookup.resultIndex = lookup.source->checkedIndexOf(lookup.resultField);
    QVariant value;
    if (const std::optional<Row> found = lookup.source->keyRow(key))
        value = found->values[size_t(lookup.resultIndex)];
    // Opening or searching the source may have forgotten what it knew.
    answers.byKey.emplace(cacheKey, value);
    return remember(value);
}

// The record's calculation runs: its fields read as they stand, its
// calculated ones may be set.
auto Dataset::calculatingOn(Row &row)
{
    Row *const savedRow = std::exchange(m_evalRow, &row);
    const bool savedCalculating = std::exchange(m_calculating, true);
    return qScopeGuard([this, savedRow, savedCalculating] {
        m_evalRow = savedRow;
        m_calculating = savedCalculating;
    });
}

// Each look-up is filled on its first read for the record's values (by
// onCalcFields, a view, a filter or a rule), so a record whose handler reads
// one of its seven look-ups searches one source, not seven.
void Dataset::calculate(Row &row)
{
    if (!m_hasCalculated) {
        row.calculated = true;
        return;
    }
    const auto calculating = calculatingOn(row);
    makeRoomForCalculated(row);
    for (const auto &f : m_fields)
        if (f->kind() == Field::Kind::Calculated)
            row.values[size_t(f->index())] = QVariant();
    row.calculated = true;
    if (events.onCalcFields)
        events.onCalcFields(*this);
}

QVariant Dataset::calculatedValue(Row &row, int index)
{
    makeRoomForCalculated(row);
    // onCalcFields runs before any of the record's values is read, as it may
    // set a look-up field too; the record being calculated gives its values
    // as they stand.
    if (!(m_calculating && &row == m_evalRow))
        ensureCalculated(row);
    const int lookup = m_lookupOf[size_t(index)];
    if (lookup >= 0 && !(row.lookedUp & lookupBit(lookup)))
        fillLookup(row, lookup);
    return row.values[size_t(index)];
}

// Fills a look-up of a record; the last bit fills every look-up it stands for.
void Dataset::fillLookup(Row &row, int ordinal)
{
    const auto calculating = calculatingOn(row);
    makeRoomForCalculated(row);
    const quint32 bit = lookupBit(ordinal);
    const int last = bit == lookupBit(31) ? int(m_lookups.size()) : ordinal + 1;
    for (int i = std::min(ordinal, 31); i < last; ++i) {
        LookupSpec &lookup = m_lookups[size_t(i)];
        row.values[size_t(lookup.field)] = lookUp(lookup, i);
    }
    row.lookedUp |= bit;
}

void Dataset::ensureCalculated(Row &row)
{
    if (!row.calculated)
        calculate(row);
}

// ---- lifecycle ----------------------------------------------------------

void Dataset::checkActive() const
{
    if (!isActive())
        throw DatasetError(tr("%1: datová sada je zavřená").arg(m_name));
}

void Dataset::checkInactive() const
{
    if (isActive())
        throw DatasetError(tr("%1: otevřenou datovou sadu takto měnit nelze").arg(m_name));
}

void Dataset::checkWritable() const
{
    checkActive();
    if (m_readOnly)
        throw DatasetError(tr("%1: datovou sadu jen pro čtení nelze měnit").arg(m_name));
}

// ---- what views hear -----------------------------------------------------

void Dataset::notifyCurrent()
{
    Q_EMIT m_links.currentChanged();
    if (tellViews(HeldCurrent))
        Q_EMIT currentChanged();
}

void Dataset::notifyState()
{
    if (tellViews(HeldState))
        Q_EMIT stateChanged();
}

void Dataset::notifyRowChanged(int row)
{
    m_fieldsWritten = false; // the views read the whole row now
    if (tellViews(HeldRows))
        Q_EMIT rowChanged(row);
}

void Dataset::endFieldWrites()
{
    if (--m_fieldWrites > 0)
        return;
    // The calculated fields of the record as the writes left it (not while a
    // failed write unwinds: its calculation was never reached either).
    if (isEditing() && !m_buffer.calculated && std::uncaught_exceptions() == 0)
        calculate(m_buffer);
    if (!std::exchange(m_fieldsWritten, false))
        return;
    // A post or cancel among the writes told the views already.
    if (isEditing())
        notifyRowChanged(m_current);
}

void Dataset::notifyResetDone(bool toViews)
{
    Q_EMIT m_links.resetDone();
    if (toViews)
        Q_EMIT resetDone();
}

// The last hold ended: views read what they show again, once.
void Dataset::releaseViews()
{
    if (m_viewHolds == 1 && m_pendingRead != PendingRead::None) {
        // A held detail read nothing for its views: whether they follow it
        // is asked as they will be once the hold ends.
        m_viewHolds = 0;
        const bool shown = followed();
        m_viewHolds = 1;
        // Read while still held, so the views hear of it with the rest, once.
        try {
            if (shown)
                readPending();
        } catch (...) {
            // The hold ends in a destructor: the views' first read reads and reports.
            m_pendingRead = PendingRead::Whole;
            m_heldNotices |= HeldRows;
        }
    }
    if (--m_viewHolds > 0 || m_heldNotices == 0)
        return;
    const quint8 held = std::exchange(m_heldNotices, quint8(0));
    if (held & HeldRows) {
        Q_EMIT aboutToReset();
        Q_EMIT resetDone();
    }
    Q_EMIT currentChanged();
    Q_EMIT stateChanged();
}

// Empties the records held and fills them again, as one reset for views.
void Dataset::reset(const std::function<void()> &fill)
{
    const bool toViews = tellViews(HeldRows);
    if (toViews)
        Q_EMIT aboutToReset();
    m_rows.clear();
    m_rows.setFieldCount(fieldCount());
    m_rows.setReader(seeks() ? RowWindow::Reader(
                         [this](const std::optional<Row> &anchor, bool anchorIsFirst, int count) {
                             return readAccepted(anchor, anchorIsFirst, count);
                         })
                             : RowWindow::Reader());
    m_current = -1;
    m_lastRead.reset();
    m_atStart = true;
    m_written.clear();
    m_stale = false;
    m_pendingRead = PendingRead::None;
    m_readFromStart = false;
    m_pageSize = firstPage;
    m_allFetched = false;
    try {
        m_resetting = true;
        auto done = qScopeGuard([this] { m_resetting = false; });
        fill();
    } catch (...) {
        // The store could not be read: no rows, and views leave their reset.
        m_rows.clear();
        m_allFetched = true;
        m_bof = m_eof = true;
        notifyResetDone(toViews);
        throw;
    }
    notifyResetDone(toViews);
}

void Dataset::open()
{
    if (!isActive())
        openReading([this] { fetchPage(); });
}

bool Dataset::openAt(const QString &fields, const QVariantList &values, LocateOptions options)
{
    if (isActive())
        return locate(fields, values, options);
    // Whether the store's index found the record; unknown when it cannot
    // search (then the records read are walked, as locate walks them).
    std::optional<bool> found;
    openReading([&] {
        std::optional<Row> target;
        if (!hasRecordFilter() && locateInStore(locateValues(fields, values), options, target)) {
            found = target.has_value();
            if (target) {
                holdFrom(std::move(*target));
                return;
            }
        }
        fetchPage();
    });
    return found ? *found : locate(fields, values, options);
}

// Opens the cursor, the records held filled by read.
void Dataset::openReading(const std::function<void()> &read)
{
    compileFilter();
    m_masterValues = currentMasterValues();
    try {
        reset([&] {
            readingStore();
            openCursor();
            m_state = State::Browse;
            read();
        });
        // Read from the start unless read started at a record further on.
        m_readFromStart = m_atStart;
    } catch (...) {
        closeCursor();
        m_state = State::Inactive;
        notifyCurrent();
        throw;
    }
    notifyState();
    setCurrent(m_rows.empty() ? -1 : 0);
}

void Dataset::close()
{
    if (!isActive())
        return;
    if (isEditing())
        cancel();
    const bool toViews = tellViews(HeldRows);
    if (toViews)
        Q_EMIT aboutToReset();
    closeCursor();
    m_pendingRead = PendingRead::None;
    m_rows.clear();
    m_lastRead.reset();
    m_written.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_allFetched = true;
    m_state = State::Inactive;
    notifyResetDone(toViews);
    notifyState();
    notifyCurrent();
}

void Dataset::reread(bool keepPosition)
{
    const Bookmark mark = keepPosition ? bookmark() : Bookmark();
    const int previous = m_current;
    m_masterValues = currentMasterValues();
    try {
        reset([this] {
            readingStore();
            closeCursor();
            openCursor();
            fetchPage();
        });
        m_readFromStart = true;
    } catch (...) {
        notifyCurrent();
        throw;
    }
    // The record is usually among those just read: no search of the store.
    if (keepPosition && !mark.isNull()
        && (moveToHeld(m_rows.find(mark.identity)) || gotoBookmark(mark)))
        return;
    if (keepPosition && previous >= 0) {
        fetchUntil(previous);
        setCurrent(std::min(previous, m_rows.size() - 1));
        return;
    }
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
}

void Dataset::refresh()
{
    checkActive();
    checkBrowseMode();
    settled();
    if (!keepsWhatWasRead())
        reread(true);
}

// A refresh keeps the records held when reading again would give the same
// ones: they were read from the start under the same conditions (no filter,
// whose records may follow the clock or a handler's data; the same master
// values) from a store that cannot have changed since. The cursor stands
// where reading again would put it.
bool Dataset::keepsWhatWasRead()
{
    // Asked first: an action reading the cursor once counts its own writes
    // since it last asked.
    const bool keptForAction = ReadOnce::keeps(*this);
    if (!m_readFromStart || m_stale || m_filtered || m_state != State::Browse
        || currentMasterValues() != m_masterValues || !(keptForAction || storeUnchanged()))
        return false;
    // Calculated fields may follow the clock or other data: filled again.
    m_rows.uncalculateAll();
    if (m_current >= 0) {
        setCurrent(m_current);
        m_eof = false;
    } else {
        setCurrent(m_rows.empty() ? -1 : 0);
        m_bof = true;
    }
    return true;
}

void Dataset::refreshIfStale()
{
    settled();
    if (m_stale && isActive() && !isEditing())
        reread(true);
}

// ---- reading ------------------------------------------------------------

bool Dataset::accepts(Row &row)
{
    // A record is converted only for a condition evaluated here: the store
    // applied its filter text already.
    if (!m_filtered || (!(m_filter && !filtersInStore()) && !events.onFilterRecord))
        return true;
    m_rows.convert(row);
    Row *saved = m_evalRow;
    auto restore = qScopeGuard([&] { m_evalRow = saved; });
    m_evalRow = &row;
    if (m_filter && !filtersInStore() && !m_filter->matches(*this))
        return false;
    bool shown = true;
    events.onFilterRecord.visit([&](const auto &accepts) {
        shown = accepts(*this);
        return shown;
    });
    return shown;
}

std::vector<Row> Dataset::fetchRows(int count, bool &atEnd)
{
    Q_UNUSED(count);
    atEnd = true;
    return {};
}

std::vector<Row> Dataset::readAfter(const Row *after, int count)
{
    Q_UNUSED(after);
    Q_UNUSED(count);
    return {};
}

std::vector<Row> Dataset::readBefore(const Row *before, int count)
{
    Q_UNUSED(before);
    Q_UNUSED(count);
    return {};
}

std::optional<Row> Dataset::readIdentity(const QVariantList &identity)
{
    Q_UNUSED(identity);
    return std::nullopt;
}

int Dataset::countAfter(const Row *after, int limit)
{
    Q_UNUSED(after);
    return limit;
}

bool Dataset::locateInStore(const std::vector<std::pair<int, QVariant>> &wanted,
                            LocateOptions options, std::optional<Row> &found)
{
    Q_UNUSED(wanted);
    Q_UNUSED(options);
    Q_UNUSED(found);
    return false;
}

// The accepted records after an anchor, for a segment read again; exactly
// count of them, empty ones for records deleted since.
std::vector<Row> Dataset::readAccepted(const std::optional<Row> &anchor, bool anchorIsFirst,
                                       int count)
{
    std::vector<Row> accepted;
    if (anchorIsFirst)
        if (std::optional<Row> first = readIdentity(anchor->identity); first && accepts(*first))
            accepted.push_back(std::move(*first));
    std::optional<Row> after = anchor;
    while (int(accepted.size()) < count) {
        std::vector<Row> rows = readAfter(after ? &*after : nullptr, count);
        if (rows.empty())
            break;
        after = rows.back();
        for (Row &row : rows)
            if (int(accepted.size()) < count && accepts(row))
                accepted.push_back(std::move(row));
        if (int(rows.size()) < count)
            break;
    }
    while (int(accepted.size()) < count)
        accepted.push_back(newRow());
    return accepted;
}

// Held from telling views of a change of the records held until they are told
// it is done: a page a view asks for meanwhile would come inside the change
// (before the records announced, or while views still take it in), so it is
// read when asked for again.
auto Dataset::changingRows()
{
    const bool outer = m_changingRows;
    m_changingRows = true;
    return qScopeGuard([this, outer] { m_changingRows = outer; });
}

bool Dataset::fetchPage()
{
    while (!m_allFetched) {
        bool atEnd = false;
        std::vector<Row> rows;
        const std::optional<Row> anchor = m_lastRead;
        if (seeks()) {
            const int count = std::min(m_pageSize, largestSeekPage);
            {
                // The window's records keep their values as read until used.
                m_readingPage = true;
                const auto done = qScopeGuard([this] { m_readingPage = false; });
                rows = readAfter(m_lastRead ? &*m_lastRead : nullptr, count);
            }
            atEnd = int(rows.size()) < count;
            // The anchor's key values are converted where they are bound.
            if (!rows.empty())
                m_lastRead = rows.back();
        } else {
            rows = fetchRows(m_pageSize, atEnd);
        }
        m_allFetched = atEnd;
        m_pageSize = std::min(m_pageSize * 4, largestPage);
        std::vector<Row> accepted;
        accepted.reserve(rows.size());
        for (Row &row : rows)
            // A row written here is held already, maybe out of its order.
            if ((m_written.empty() || !m_written.contains(identityKey(row))) && accepts(row))
                accepted.push_back(std::move(row));
        if (accepted.empty())
            continue;
        const int first = m_rows.size();
        {
            const auto changing = changingRows();
            const bool toViews = !m_resetting && tellViews(HeldRows);
            if (toViews)
                Q_EMIT aboutToAppendRows(first, first + int(accepted.size()) - 1);
            m_rows.append(std::move(accepted), anchor);
            if (toViews)
                Q_EMIT rowsAppended();
        }
        return true;
    }
    return false;
}

void Dataset::fetchMore()
{
    if (canFetchMore())
        fetchPage();
}

void Dataset::fetchAll()
{
    while (fetchPage()) { }
}

bool Dataset::fetchUntil(int row)
{
    while (row >= m_rows.size())
        if (!fetchPage())
            return false;
    return true;
}

// Reads one page before the first record held; false at the store's start.
bool Dataset::prependPage()
{
    if (m_atStart || m_rows.empty())
        return false;
    const Row first = m_rows.at(0);
    std::vector<Row> rows = readBefore(&first, firstPage + 1);
    std::optional<Row> anchor;
    if (int(rows.size()) > firstPage) {
        anchor = std::move(rows.back());
        rows.pop_back();
    } else {
        m_atStart = true;
    }
    std::reverse(rows.begin(), rows.end());
    std::vector<Row> accepted;
    for (Row &row : rows)
        if (!m_written.contains(identityKey(row)) && accepts(row))
            accepted.push_back(std::move(row));
    if (accepted.empty())
        return !m_atStart && prependPage();
    const int count = int(accepted.size());
    {
        const auto changing = changingRows();
        const bool toViews = tellViews(HeldRows);
        if (toViews)
            Q_EMIT aboutToPrependRows(count);
        m_rows.prepend(std::move(accepted), std::move(anchor));
        m_current += count;
        if (toViews)
            Q_EMIT rowsPrepended();
    }
    return true;
}

// Reading starts again at the store's first record.
void Dataset::startAtStart()
{
    reset([this] { fetchPage(); });
}

// Moves to a row a search of the store found: there when it is held, else
// reading starts again at it, with the row before it as the anchor.
void Dataset::positionOn(Row target)
{
    if (!moveToHeld(m_rows.find(target.identity)))
        restartAt(std::move(target));
}

// Reading starts again at a row: nothing more is read until a move or a view
// needs it; whether records precede it is learnt when prior() reads them.
void Dataset::restartAt(Row target)
{
    reset([&] { holdFrom(std::move(target)); });
    setCurrent(0);
    m_eof = false;
}

void Dataset::holdFrom(Row target)
{
    m_atStart = false;
    m_lastRead = target;
    Row anchor = target;
    std::vector<Row> first{std::move(target)};
    m_rows.append(std::move(first), std::move(anchor), true);
}

bool Dataset::moveToHeld(int row)
{
    if (row < 0)
        return false;
    setCurrent(row);
    m_eof = false;
    return true;
}

int Dataset::streamedCount()
{
    int count = 0;
    std::optional<Row> after;
    for (;;) {
        std::vector<Row> rows = readAfter(after ? &*after : nullptr, largestSeekPage);
        if (rows.empty())
            return count;
        after = rows.back();
        for (Row &row : rows)
            if (accepts(row))
                ++count;
        if (int(rows.size()) < largestSeekPage)
            return count;
    }
}

void Dataset::setCurrent(int row)
{
    m_current = row;
    m_bof = row <= 0 && m_atStart;
    m_eof = m_rows.empty();
    // Its calculated fields are computed when one is read: a record passed over
    // by a rule that reads none of them costs no look-up.
    notifyCurrent();
}

bool Dataset::isEmpty() const
{
    return !isActive() || settled().m_rows.empty();
}

int Dataset::recordCount()
{
    checkActive();
    refreshIfStale();
    const int inserting = m_state == State::Insert ? 1 : 0;
    if (m_allFetched && m_atStart)
        return m_rows.size();
    if (!hasRecordFilter()) {
        const int stored = countRows();
        if (stored >= 0)
            return stored + inserting;
    } else if (seeks()) {
        return streamedCount() + inserting;
    }
    fetchAll();
    return m_rows.size();
}

// ---- navigation ---------------------------------------------------------

void Dataset::first()
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    if (!m_atStart)
        startAtStart();
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
}

void Dataset::last()
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    std::vector<Row> tail;
    if (seeks() && !m_allFetched) {
        tail = readBefore(nullptr, 1);
        while (!tail.empty() && !accepts(tail.front()))
            tail = readBefore(&tail.front(), 1);
    }
    if (!tail.empty() && countAfter(m_lastRead ? &*m_lastRead : nullptr, joinLimit) >= joinLimit) {
        // Far away: reading starts again at the last record.
        restartAt(std::move(tail.front()));
    } else {
        fetchAll();
    }
    setCurrent(m_rows.size() - 1);
    m_bof = m_rows.empty() || (m_current == 0 && m_atStart);
    m_eof = true;
}

void Dataset::next()
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    if (fetchUntil(m_current + 1)) {
        setCurrent(m_current + 1);
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    if (m_current == 0)
        prependPage();
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Dataset::moveTo(int row)
{
    checkActive();
    settled();
    if (row == m_current)
        return;
    checkBrowseMode();
    if (!fetchUntil(row) || row < 0)
        throw DatasetError(tr("%1: záznam %2 neexistuje").arg(m_name).arg(row));
    setCurrent(row);
    m_bof = m_eof = false;
}

bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    const std::vector<std::pair<int, QVariant>> wanted = locateValues(fields, values);
    std::optional<Row> found;
    if (!hasRecordFilter() && locateInStore(wanted, options, found)) {
        if (!found)
            return false;
        positionOn(std::move(*found));
        return true;
    }
    for (int row = 0; fetchUntil(row); ++row) {
        Row &candidate = m_rows.at(row);
        bool match = true;
        for (const auto &[index, value] : wanted) {
            const QVariant have = m_fields[size_t(index)]->isCalculated()
                ? calculatedValue(candidate, index)
                : candidate.values[size_t(index)];
            if (value.isNull() || have.isNull()) {
                match = value.isNull() && have.isNull();
            } else if (value.typeId() == QMetaType::QString) {
                match = sameText(have, value, options);
            } else {
                match = have == value;
            }
            if (!match)
                break;
        }
        if (match)
            return moveToHeld(row);
    }
    return false;
}

// The fields sought by number, each with its value converted to the field's type.
std::vector<std::pair<int, QVariant>> Dataset::locateValues(const QString &fields,
                                                            const QVariantList &values) const
{
    const QStringList names = splitFieldNames(fields);
    if (names.size() != values.size())
        throw DatasetError(
            tr("%1: %2 hodnot pro pole %3").arg(m_name).arg(values.size()).arg(fields));
    std::vector<std::pair<int, QVariant>> wanted;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Field &f = field(names[i]);
        wanted.emplace_back(f.index(), values[i].isNull() ? QVariant() : f.convert(values[i]));
    }
    return wanted;
}

std::optional<Row> Dataset::keyRow(const QVariantList &key)
{
    Q_UNUSED(key);
    throw DatasetError(tr("%1: datová sada nemá klíčové řazení").arg(m_name));
}

bool Dataset::findKey(const QVariantList &values)
{
    Q_UNUSED(values);
    throw DatasetError(tr("%1: datová sada nemá klíčové řazení").arg(m_name));
}

int Dataset::indexOfIdentity(const QVariantList &identity)
{
    for (int row = 0;; ++row) {
        if (!fetchUntil(row))
            return -1;
        if (m_rows.held(row).identity == identity)
            return row;
    }
}

Bookmark Dataset::bookmark() const
{
    settled();
    if (m_current < 0 || m_state == State::Insert)
        return {};
    return Bookmark{m_rows.held(m_current).identity};
}

Bookmark Dataset::bookmarkAt(int row) const
{
    settled();
    if (row < 0 || row >= m_rows.size() || (row == m_current && m_state == State::Insert))
        return {};
    return Bookmark{m_rows.held(row).identity};
}

bool Dataset::gotoBookmark(const Bookmark &mark)
{
    checkActive();
    checkBrowseMode();
    refreshIfStale();
    if (mark.isNull())
        return false;
    if (seeks()) {
        std::optional<Row> row = readIdentity(mark.identity);
        if (!row || (hasRecordFilter() && !accepts(*row)))
            return false;
        positionOn(std::move(*row));
        return true;
    }
    return moveToHeld(indexOfIdentity(mark.identity));
}

// ---- editing ------------------------------------------------------------

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::insert()
{
    startInsert(false);
}

void Dataset::append()
{
    startInsert(true);
}

void Dataset::startInsert(bool atEnd)
{
    checkWritable();
    checkBrowseMode();
    settled();
    if (events.beforeInsert)
        events.beforeInsert(*this);
    if (atEnd && !seeks())
        fetchAll();
    // Past the records read, the new record finds its place by key after the post.
    m_appendedPastRead = atEnd && !(m_allFetched && m_atStart);
    const int previous = m_current;
    const int position = atEnd ? m_rows.size() : std::max(m_current, 0);
    {
        const auto changing = changingRows();
        const bool toViews = tellViews(HeldRows);
        if (toViews)
            Q_EMIT aboutToInsertRow(position);
        m_rows.insert(position, newRow());
        m_current = position;
        if (toViews)
            Q_EMIT rowInserted();
    }
    m_buffer = newRow();
    m_state = State::Insert;
    try {
        const QStringList links = linkFieldNames();
        for (qsizetype i = 0; i < links.size() && i < m_masterValues.size(); ++i)
            if (const Field *link = links[i].isEmpty() ? nullptr : findField(links[i]))
                m_buffer.values[size_t(link->index())] = link->convert(m_masterValues[i]);
        const FieldWriteBatch batch(*this);
        if (events.onNewRecord)
            events.onNewRecord(*this);
        calculate(m_buffer);
    } catch (...) {
        undoInsert(position, previous);
        throw;
    }
    m_modified = false;
    m_bof = m_eof = false;
    notifyState();
    notifyCurrent();
    if (events.afterInsert)
        events.afterInsert(*this);
}

void Dataset::undoInsert(int position, int previous)
{
    m_state = State::Browse;
    m_modified = false;
    m_appendedPastRead = false;
    {
        const auto changing = changingRows();
        const bool toViews = tellViews(HeldRows);
        if (toViews)
            Q_EMIT aboutToRemoveRow(position);
        m_rows.erase(position);
        if (toViews)
            Q_EMIT rowRemoved();
    }
    m_current = m_rows.empty() ? -1 : std::clamp(previous, 0, m_rows.size() - 1);
    notifyState();
    notifyCurrent();
}

template<typename Operation>
void Dataset::runChecked(
    const EventListeners<ErrorAction(Dataset &, const db::DbError &)> &handlers,
    Operation operation)
{
    for (;;) {
        try {
            operation();
            return;
        } catch (const db::DbError &error) {
            // Every listener hears of the error (one may only clean up); the
            // first that answers other than Fail decides.
            ErrorAction action = ErrorAction::Fail;
            handlers.visit([&](const auto &handler) {
                const ErrorAction answer = handler(*this, error);
                if (action == ErrorAction::Fail)
                    action = answer;
                return true;
            });
            if (action == ErrorAction::Retry)
                continue;
            if (action == ErrorAction::Abort)
                throw Abort();
            throw;
        }
    }
}

void Dataset::edit()
{
    checkWritable();
    if (isEditing())
        return;
    settled();
    if (isEmpty()) {
        insert();
        return;
    }
    if (events.beforeEdit)
        events.beforeEdit(*this);
    // A table reads the stored row again under its lock: what was read
    // before need not be converted.
    Row &row = m_rows.held(m_current);
    runChecked(events.onEditError, [&] { lockRow(row); });
    m_rows.convert(row);
    uncalculate(row);
    m_buffer = row;
    calculate(m_buffer);
    m_state = State::Edit;
    m_modified = false;
    notifyRowChanged(m_current);
    notifyState();
}

void Dataset::checkRequired() const
{
    for (const auto &f : m_fields) {
        if (f->kind() == Field::Kind::Data && f->isRequired() && f->type() != FieldType::AutoInc
            && m_buffer.values[size_t(f->index())].isNull())
            throw db::DbError(db::DbError::Kind::RequiredMissing,
                              tr("Pole '%1' musí mít hodnotu").arg(f->name()));
    }
}

void Dataset::post()
{
    if (!isEditing())
        return;
    if (events.beforePost)
        events.beforePost(*this);
    runChecked(events.onPostError, [&] {
        checkRequired();
        m_buffer = m_state == State::Insert ? writeInsert(m_buffer)
                                            : writeUpdate(m_rows.at(m_current), m_buffer);
    });
    unlockRow();
    uncalculate(m_buffer);
    const bool repositions = m_state == State::Insert && m_appendedPastRead && seeks();
    m_appendedPastRead = false;
    if (seeks() && !m_buffer.identity.isEmpty()) {
        // Held where it was written, maybe out of its order: never read twice.
        m_written.insert(identityKey(m_buffer));
        m_rows.pin(m_current);
    }
    m_rows.at(m_current) = std::move(m_buffer);
    m_buffer = Row();
    m_state = State::Browse;
    m_modified = false;
    if (repositions) {
        // Appended past the records read: found again by its key.
        Row stored = m_rows.at(m_current);
        m_written.erase(identityKey(stored));
        {
            const auto changing = changingRows();
            const bool toViews = tellViews(HeldRows);
            if (toViews)
                Q_EMIT aboutToRemoveRow(m_current);
            m_rows.erase(m_current);
            if (toViews)
                Q_EMIT rowRemoved();
        }
        uncalculate(stored);
        positionOn(std::move(stored));
    } else {
        ensureCalculated(m_rows.at(m_current));
        notifyRowChanged(m_current);
    }
    notifyState();
    Q_EMIT m_links.posted();
    Q_EMIT posted();
    Q_EMIT storeWritten(true);
    if (events.afterPost)
        events.afterPost(*this);
}

const Row &Dataset::checkedBuffer() const
{
    checkRequired();
    return m_buffer;
}

void Dataset::cancel()
{
    if (m_state == State::Insert) {
        undoInsert(m_current, m_current);
        return;
    }
    if (m_state != State::Edit)
        return;
    unlockRow();
    m_buffer = Row();
    m_state = State::Browse;
    m_modified = false;
    notifyRowChanged(m_current);
    notifyState();
}

void Dataset::remove()
{
    checkActive();
    settled();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    checkWritable();
    if (isEmpty())
        throw DatasetError(tr("%1: z prázdné datové sady nelze mazat").arg(m_name));
    checkBrowseMode();
    if (events.beforeDelete)
        events.beforeDelete(*this);
    writeDelete(m_rows.at(m_current));
    const int row = m_current;
    {
        const auto changing = changingRows();
        const bool toViews = tellViews(HeldRows);
        if (toViews)
            Q_EMIT aboutToRemoveRow(row);
        m_rows.erase(row);
        if (toViews)
            Q_EMIT rowRemoved();
    }
    if (m_rows.empty())
        fetchPage();
    if (m_rows.empty() && !m_atStart)
        startAtStart(); // the records before were never read
    setCurrent(m_rows.empty() ? -1 : std::min(row, m_rows.size() - 1));
    m_eof = m_rows.empty();
    Q_EMIT storeWritten(true);
    if (events.afterDelete)
        events.afterDelete(*this);
}

// ---- filters ------------------------------------------------------------

void Dataset::compileFilter()
{
    m_filter = m_filtered ? combinedFilter() : nullptr;
}

std::shared_ptr<const FilterExpression> Dataset::combinedFilter() const
{
    std::shared_ptr<const FilterExpression> text;
    if (!m_filterText.trimmed().isEmpty()) {
        if (!m_filterCompiler)
            throw DatasetError(tr("%1: chybí překladač filtru pro '%2'").arg(m_name, m_filterText));
        text = m_filterCompiler(m_filterText, *this, m_filterOptions);
    }
    std::vector<std::shared_ptr<const FilterExpression>> parts;
    for (const auto &part : {text, m_addedFilter, m_requiredCondition})
        if (part)
            parts.push_back(part);
    if (parts.size() > 1)
        return std::make_shared<const AllOfFilter>(std::move(parts));
    return parts.empty() ? nullptr : parts.front();
}

void Dataset::setRequiredCondition(std::shared_ptr<const FilterExpression> condition)
{
    if (condition == m_requiredCondition)
        return;
    m_requiredCondition = std::move(condition);
    if (m_filtered)
        refilter();
}

void Dataset::setAddedFilter(std::shared_ptr<const FilterExpression> condition)
{
    if (condition == m_addedFilter)
        return;
    m_addedFilter = std::move(condition);
    if (m_filtered)
        refilter();
}

const FilterExpression *Dataset::filterExpression() const
{
    return m_filter.get();
}

void Dataset::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    if (m_filtered)
        refilter();
}

void Dataset::setFilterOptions(FilterOptions options)
{
    m_filterOptions = options;
    if (m_filtered)
        refilter();
}

void Dataset::setFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    m_filtered = filtered;
    refilter();
}

// A changed filter applies at once to an open dataset.
void Dataset::refilter()
{
    if (!isActive())
        return;
    checkBrowseMode();
    compileFilter();
    reread(false);
}

// ---- master link --------------------------------------------------------

void Dataset::setMaster(Dataset *master, const QString &masterFields)
{
    for (const auto &connection : m_masterConnections)
        disconnect(connection);
    m_masterConnections.clear();
    if (m_master)
        std::erase(m_master->m_details, this);
    m_master = master;
    m_masterFields = master ? splitFieldNames(masterFields) : QStringList();
    if (!master)
        return;
    master->m_details.push_back(this);
    m_masterConnections.push_back(connect(&master->m_links, &DatasetLinks::currentChanged, this,
                                          [this] { masterMoved(false); }));
    // After the master's post a table's detail reads again only when its link
    // moved, another cursor wrote its table since it read it or it is being
    // edited (its record is stored with the master's): otherwise it holds
    // what is stored. Other stores do not tell of others' writes.
    auto writtenElsewhere = std::make_shared<bool>(true);
    m_masterConnections.push_back(connect(&m_links, &DatasetLinks::resetDone, this,
                                          [writtenElsewhere] { *writtenElsewhere = false; }));
    m_masterConnections.push_back(
        connect(this, &Dataset::storeWritten, this, [writtenElsewhere](bool here) {
            if (!here)
                *writtenElsewhere = true;
        }));
    m_masterConnections.push_back(
        connect(&master->m_links, &DatasetLinks::posted, this, [this, writtenElsewhere] {
            masterMoved(!seeks() || *writtenElsewhere || isEditing());
        }));
    m_masterConnections.push_back(connect(master, &QObject::destroyed, this, [this] {
        m_master = nullptr;
        for (const auto &connection : m_masterConnections)
            disconnect(connection);
        m_masterConnections.clear();
    }));
    if (isActive())
        masterMoved(true);
}

QStringList Dataset::linkFieldNames() const
{
    if (!m_master)
        return {};
    return keyFieldNames().mid(0, m_masterFields.size());
}

bool Dataset::masterOnRecord() const
{
    return m_master && m_master->settled().isActive()
        && (m_master->m_evalRow || m_master->isEditing()
            || (m_master->m_current >= 0 && m_master->m_current < m_master->m_rows.size()));
}

QVariantList Dataset::currentMasterValues() const
{
    QVariantList values;
    if (!m_master)
        return values;
    const bool onRecord = masterOnRecord();
    for (const QString &name : masterFieldsInUse())
        values.append(onRecord && !name.isEmpty() ? m_master->field(name).value() : QVariant());
    return values;
}

void Dataset::masterMoved(bool force)
{
    if (!isActive())
        return;
    if (!force && currentMasterValues() == m_masterValues)
        return;
    // A walk over the master moves it over many records whose details no one
    // reads: a detail nothing follows reads for the record it is first used on.
    // So does one whose views are held, its record filter too: they read what
    // it holds when the hold ends, once, not for every record passed.
    if (!isEditing() && !followed() && (viewsHeld() || !hasRecordFilter())) {
        readLater(PendingRead::Whole);
        return;
    }
    checkBrowseMode();
    reread(false);
}

// A detail followed reads at once on its master's move: what follows it shows
// it. Views held hear nothing until the hold ends, and then read anew.
bool Dataset::followed() const
{
    static const QMetaMethod viewSignals[] = {
        QMetaMethod::fromSignal(&Dataset::aboutToReset),
        QMetaMethod::fromSignal(&Dataset::resetDone),
        QMetaMethod::fromSignal(&Dataset::currentChanged),
        QMetaMethod::fromSignal(&Dataset::rowChanged),
        QMetaMethod::fromSignal(&Dataset::stateChanged),
    };
    if (!viewsHeld()
        && std::any_of(std::begin(viewSignals), std::end(viewSignals),
                       [this](const QMetaMethod &signal) { return isSignalConnected(signal); }))
        return true;
    return std::any_of(m_details.begin(), m_details.end(), [](const Dataset *detail) {
        return detail->isActive() && detail->followed();
    });
}

// Its details wait with it: what they hold was read for its record.
void Dataset::readLater(PendingRead what)
{
    m_pendingRead = std::max(m_pendingRead, what);
    for (Dataset *detail : m_details)
        if (detail->isActive())
            detail->readLater(PendingRead::IfMasterMoved);
}

void Dataset::readAgainWhenUsed()
{
    if (!isActive())
        return;
    if (isEditing() || followed()) {
        refresh();
        return;
    }
    readLater(PendingRead::Again);
}

void Dataset::readPending()
{
    if (m_master)
        m_master->settled(); // its move tells this detail (masterMoved)
    const PendingRead pending = std::exchange(m_pendingRead, PendingRead::None);
    if (!isActive() || pending == PendingRead::None)
        return;
    // Read for the master's current record, also when first used while the
    // master calculates or filters another one.
    Row *const evaluated = m_master ? std::exchange(m_master->m_evalRow, nullptr) : nullptr;
    auto restore = qScopeGuard([this, evaluated] {
        if (m_master)
            m_master->m_evalRow = evaluated;
    });
    if (pending == PendingRead::Whole || currentMasterValues() != m_masterValues)
        reread(false);
    else if (pending == PendingRead::Again)
        reread(true);
}

// Whatever connects reads what the dataset holds now: a detail waiting to
// read reads first, told to no one, as nothing followed it before.
void Dataset::connectNotify(const QMetaMethod &signal)
{
    Q_UNUSED(signal);
    if (m_pendingRead == PendingRead::None)
        return;
    const quint8 held = m_heldNotices;
    ++m_viewHolds;
    auto release = qScopeGuard([this, held] {
        --m_viewHolds;
        m_heldNotices = held;
    });
    try {
        readPending();
    } catch (...) {
        // Qt's connect cannot pass it on: the first use reads and reports.
        m_pendingRead = PendingRead::Whole;
    }
}

// ---- identification and views ---------------------------------------------

void Dataset::setIdentificationFields(const QString &fields)
{
    m_identificationFields = splitFieldNames(fields);
}

QString Dataset::identification() const
{
    const QStringList names =
        m_identificationFields.isEmpty() ? keyFieldNames() : m_identificationFields;
    QStringList parts;
    for (const QString &name : names)
        parts.append(field(name).asString());
    return parts.join(u' ');
}

QVariant Dataset::valueAt(int row, int fieldIndex) const
{
    settled();
    const bool calculated = m_fields[size_t(fieldIndex)]->isCalculated();
    auto *self = const_cast<Dataset *>(this);
    if (row == m_current && isEditing())
        return calculated ? self->calculatedValue(self->m_buffer, fieldIndex)
                          : m_buffer.values[size_t(fieldIndex)];
    if (row < 0 || row >= m_rows.size())
        return {};
    if (!calculated)
        return m_rows.value(row, fieldIndex);
    return self->calculatedValue(m_rows.held(row), fieldIndex);
}

QString Dataset::displayTextAt(int row, int fieldIndex) const
{
    settled();
    const Field &f = fieldAt(fieldIndex);
    // A record as read gives most cells straight from what the store sent,
    // as converting the value first would show it.
    if (!(row == m_current && isEditing()) && row >= 0 && row < m_rows.size())
        if (const db::StoredRow *stored = m_rows.packed(row))
            if (std::optional<QString> text = f.storedDisplayText(*stored, fieldIndex))
                return *std::move(text);
    return formatValue(valueAt(row, fieldIndex), f.type(), f.displayFormat());
}

} // namespace core::data
