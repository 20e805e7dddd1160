#include "core/data/Dataset.h"

#include "core/data/Abort.h"
#include "core/data/AllOfFilter.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"

#include <QScopeGuard>

#include <algorithm>

namespace core::data {

namespace {

constexpr int firstPage = 100;  // a screenful and some
constexpr int largestPage = 10000;

bool sameText(const QVariant &a, const QVariant &b, LocateOptions options)
{
    const QString left = a.toString();
    const QString right = b.toString();
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options.partialKey)
        return left.startsWith(right, cs);
    return left.compare(right, cs) == 0;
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
}

Dataset::~Dataset()
{
    for (const auto &connection : m_masterConnections)
        disconnect(connection);
}

void Dataset::setReadOnly(bool readOnly)
{
    if (isEditing())
        throw DatasetError(QStringLiteral("%1: cannot change read-only while editing").arg(m_name));
    m_readOnly = readOnly;
}

// ---- fields -------------------------------------------------------------

Field &Dataset::addField(const QString &name, FieldType type, int size, Field::Kind kind)
{
    checkInactive("add a field");
    if (findField(name))
        throw DatasetError(QStringLiteral("%1: duplicate field %2").arg(m_name, name));
    m_fields.push_back(std::make_unique<Field>(*this, int(m_fields.size()), name, type, size, kind));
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
    m_lookups[added.index()] = LookupSpec{&source, splitFieldNames(keyFields), resultField};
    return added;
}

Field *Dataset::findField(const QString &name) const
{
    for (const auto &f : m_fields)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field &Dataset::field(const QString &name) const
{
    if (Field *f = findField(name))
        return *f;
    throw DatasetError(QStringLiteral("%1: field '%2' not found").arg(m_name, name));
}

Row Dataset::newRow() const
{
    Row row;
    row.values.resize(m_fields.size());
    return row;
}

Row *Dataset::activeRow()
{
    if (m_evalRow)
        return m_evalRow;
    if (isEditing())
        return &m_buffer;
    if (m_current >= 0 && m_current < int(m_rows.size()))
        return &m_rows[size_t(m_current)];
    return nullptr;
}

const Row *Dataset::activeRow() const
{
    return const_cast<Dataset *>(this)->activeRow();
}

QVariant Dataset::fieldValue(int index) const
{
    auto *self = const_cast<Dataset *>(this);
    Row *row = self->activeRow();
    if (!row)
        return {};
    if (m_fields[size_t(index)]->isCalculated() && !m_calculating)
        self->ensureCalculated(*row);
    return row->values[size_t(index)];
}

QVariant Dataset::fieldOldValue(int index) const
{
    if (m_state == State::Edit && m_current >= 0)
        return m_rows[size_t(m_current)].values[size_t(index)];
    if (m_state == State::Insert)
        return {};
    return fieldValue(index);
}

void Dataset::setFieldValue(Field &f, const QVariant &value)
{
    if (m_calculating) {
        if (!f.isCalculated())
            throw DatasetError(QStringLiteral("%1: field %2 cannot be set while calculating")
                                   .arg(m_name, f.name()));
        m_evalRow->values[size_t(f.index())] = f.convert(value);
        return;
    }
    if (!isEditing())
        throw DatasetError(QStringLiteral("%1: not in edit or insert mode").arg(m_name));
    if (f.isCalculated()) {
        m_buffer.values[size_t(f.index())] = f.convert(value);
        return;
    }
    if (f.isReadOnly())
        throw DatasetError(QStringLiteral("%1: field %2 cannot be modified").arg(m_name, f.name()));
    const QVariant converted = f.convert(value);
    if (f.onValidate)
        f.onValidate(f, converted);
    m_buffer.values[size_t(f.index())] = converted;
    m_modified = true;
    Q_EMIT rowChanged(m_current);
    if (f.onChange)
        f.onChange(f);
    if (isEditing() && m_hasCalculated) {
        m_buffer.calculated = false;
        calculate(m_buffer);
    }
}

// ---- calculated fields --------------------------------------------------

void Dataset::calculate(Row &row)
{
    if (!m_hasCalculated) {
        row.calculated = true;
        return;
    }
    Row *savedRow = m_evalRow;
    const bool savedCalculating = m_calculating;
    auto restore = qScopeGuard([&] {
        m_evalRow = savedRow;
        m_calculating = savedCalculating;
    });
    m_evalRow = &row;
    m_calculating = true;
    for (const auto &f : m_fields)
        if (f->isCalculated())
            row.values[size_t(f->index())] = QVariant();
    row.calculated = true;
    for (const auto &[index, lookup] : m_lookups) {
        QVariantList key;
        for (const QString &keyField : lookup.keyFields)
            key.append(field(keyField).value());
        if (std::any_of(key.cbegin(), key.cend(), [](const QVariant &v) { return v.isNull(); }))
            continue;
        if (!lookup.source->isActive())
            lookup.source->open();
        if (lookup.source->findKey(key))
            row.values[size_t(index)] = lookup.source->field(lookup.resultField).value();
    }
    if (events.onCalcFields)
        events.onCalcFields(*this);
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
        throw DatasetError(QStringLiteral("%1: the dataset is closed").arg(m_name));
}

void Dataset::checkInactive(const char *what) const
{
    if (isActive())
        throw DatasetError(QStringLiteral("%1: cannot %2 of an open dataset")
                               .arg(m_name, QString::fromLatin1(what)));
}

void Dataset::checkWritable() const
{
    checkActive();
    if (m_readOnly)
        throw DatasetError(QStringLiteral("%1: cannot modify a read-only dataset").arg(m_name));
}

void Dataset::open()
{
    if (isActive())
        return;
    compileFilter();
    m_masterValues = currentMasterValues();
    Q_EMIT aboutToReset();
    m_rows.clear();
    m_current = -1;
    m_pageSize = firstPage;
    try {
        m_allFetched = false;
        openCursor();
        m_state = State::Browse;
        fetchFirstPage();
    } catch (...) {
        closeCursor();
        m_rows.clear();
        m_allFetched = true;
        m_state = State::Inactive;
        Q_EMIT resetDone();
        throw;
    }
    Q_EMIT resetDone();
    Q_EMIT stateChanged();
    setCurrent(m_rows.empty() ? -1 : 0);
}

void Dataset::close()
{
    if (!isActive())
        return;
    if (isEditing())
        cancel();
    Q_EMIT aboutToReset();
    closeCursor();
    m_rows.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_allFetched = true;
    m_state = State::Inactive;
    Q_EMIT resetDone();
    Q_EMIT stateChanged();
    Q_EMIT currentChanged();
}

void Dataset::reread(bool keepPosition)
{
    const Bookmark mark = keepPosition ? bookmark() : Bookmark();
    const int previous = m_current;
    m_masterValues = currentMasterValues();
    Q_EMIT aboutToReset();
    closeCursor();
    m_rows.clear();
    m_current = -1;
    m_pageSize = firstPage;
    try {
        m_allFetched = false;
        openCursor();
        fetchFirstPage();
    } catch (...) {
        // The store could not be read: no rows, and views leave their reset.
        m_rows.clear();
        m_allFetched = true;
        m_bof = m_eof = true;
        Q_EMIT resetDone();
        Q_EMIT currentChanged();
        throw;
    }
    Q_EMIT resetDone();
    if (keepPosition && !mark.isNull() && gotoBookmark(mark))
        return;
    if (keepPosition && previous >= 0) {
        fetchUntil(previous);
        setCurrent(std::min(previous, int(m_rows.size()) - 1));
        return;
    }
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
}

void Dataset::refresh()
{
    checkActive();
    checkBrowseMode();
    reread(true);
}

// ---- reading ------------------------------------------------------------

bool Dataset::accepts(Row &row)
{
    if (!m_filtered)
        return true;
    Row *saved = m_evalRow;
    auto restore = qScopeGuard([&] { m_evalRow = saved; });
    m_evalRow = &row;
    if (m_filter && !filtersInStore() && !m_filter->matches(*this))
        return false;
    return !events.onFilterRecord || events.onFilterRecord(*this);
}

bool Dataset::fetchPage()
{
    while (!m_allFetched) {
        bool atEnd = false;
        std::vector<Row> rows = fetchRows(m_pageSize, atEnd);
        m_allFetched = atEnd;
        m_pageSize = std::min(m_pageSize * 4, largestPage);
        std::vector<Row> accepted;
        accepted.reserve(rows.size());
        for (Row &row : rows)
            if (accepts(row))
                accepted.push_back(std::move(row));
        if (accepted.empty())
            continue;
        const int first = int(m_rows.size());
        if (!m_resetting)
            Q_EMIT aboutToAppendRows(first, first + int(accepted.size()) - 1);
        std::move(accepted.begin(), accepted.end(), std::back_inserter(m_rows));
        if (!m_resetting)
            Q_EMIT rowsAppended();
        return true;
    }
    return false;
}

void Dataset::fetchFirstPage()
{
    // Part of the reset: views see the first screenful with it.
    m_resetting = true;
    auto done = qScopeGuard([this] { m_resetting = false; });
    fetchPage();
}

void Dataset::fetchMore()
{
    if (isActive())
        fetchPage();
}

void Dataset::fetchAll()
{
    while (fetchPage()) {
    }
}

bool Dataset::fetchUntil(int row)
{
    while (row >= int(m_rows.size()))
        if (!fetchPage())
            return false;
    return true;
}

void Dataset::setCurrent(int row)
{
    m_current = row;
    m_bof = row <= 0;
    m_eof = m_rows.empty();
    if (row >= 0)
        ensureCalculated(m_rows[size_t(row)]);
    Q_EMIT currentChanged();
}

bool Dataset::isEmpty()
{
    if (!isActive())
        return true;
    if (m_rows.empty())
        fetchPage();
    return m_rows.empty();
}

int Dataset::recordCount()
{
    checkActive();
    if (!m_allFetched && !hasRecordFilter()) {
        const int stored = countRows();
        if (stored >= 0)
            return stored + (m_state == State::Insert ? 1 : 0);
    }
    fetchAll();
    return int(m_rows.size());
}

// ---- navigation ---------------------------------------------------------

void Dataset::first()
{
    checkActive();
    checkBrowseMode();
    isEmpty();
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
}

void Dataset::last()
{
    checkActive();
    checkBrowseMode();
    fetchAll();
    setCurrent(int(m_rows.size()) - 1);
    m_bof = m_rows.empty();
    m_eof = true;
}

void Dataset::next()
{
    checkActive();
    checkBrowseMode();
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
    if (row == m_current)
        return;
    checkBrowseMode();
    if (!fetchUntil(row) || row < 0)
        throw DatasetError(QStringLiteral("%1: no record %2").arg(m_name).arg(row));
    setCurrent(row);
    m_bof = m_eof = false;
}

bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    const QStringList names = splitFieldNames(fields);
    if (names.size() != values.size())
        throw DatasetError(QStringLiteral("%1: %2 values for the fields %3")
                               .arg(m_name).arg(values.size()).arg(fields));
    std::vector<std::pair<int, QVariant>> wanted;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Field &f = field(names[i]);
        wanted.emplace_back(f.index(), values[i].isNull() ? QVariant() : f.convert(values[i]));
    }
    for (int row = 0; fetchUntil(row); ++row) {
        Row &candidate = m_rows[size_t(row)];
        bool match = true;
        for (const auto &[index, value] : wanted) {
            if (m_fields[size_t(index)]->isCalculated())
                ensureCalculated(candidate);
            const QVariant &have = candidate.values[size_t(index)];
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
        if (match) {
            setCurrent(row);
            m_eof = false;
            return true;
        }
    }
    return false;
}

bool Dataset::findKey(const QVariantList &values)
{
    Q_UNUSED(values);
    throw DatasetError(QStringLiteral("%1: the dataset has no key order").arg(m_name));
}

int Dataset::indexOfIdentity(const QVariantList &identity)
{
    for (int row = 0;; ++row) {
        if (!fetchUntil(row))
            return -1;
        if (m_rows[size_t(row)].identity == identity)
            return row;
    }
}

Bookmark Dataset::bookmark() const
{
    if (m_current < 0 || m_state == State::Insert)
        return {};
    return Bookmark{m_rows[size_t(m_current)].identity};
}

Bookmark Dataset::bookmarkAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()) || (row == m_current && m_state == State::Insert))
        return {};
    return Bookmark{m_rows[size_t(row)].identity};
}

bool Dataset::gotoBookmark(const Bookmark &mark)
{
    checkActive();
    checkBrowseMode();
    if (mark.isNull())
        return false;
    const int row = indexOfIdentity(mark.identity);
    if (row < 0)
        return false;
    setCurrent(row);
    m_eof = false;
    return true;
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
    if (events.beforeInsert)
        events.beforeInsert(*this);
    if (atEnd)
        fetchAll();
    const int previous = m_current;
    const int position = atEnd ? int(m_rows.size()) : std::max(m_current, 0);
    Q_EMIT aboutToInsertRow(position);
    m_rows.insert(m_rows.begin() + position, newRow());
    m_current = position;
    Q_EMIT rowInserted();
    m_buffer = newRow();
    m_state = State::Insert;
    try {
        const QStringList links = linkFieldNames();
        for (qsizetype i = 0; i < links.size() && i < m_masterValues.size(); ++i)
            if (const Field *link = links[i].isEmpty() ? nullptr : findField(links[i]))
                m_buffer.values[size_t(link->index())] = link->convert(m_masterValues[i]);
        if (events.onNewRecord)
            events.onNewRecord(*this);
        calculate(m_buffer);
    } catch (...) {
        undoInsert(position, previous);
        throw;
    }
    m_modified = false;
    m_bof = m_eof = false;
    Q_EMIT stateChanged();
    Q_EMIT currentChanged();
    if (events.afterInsert)
        events.afterInsert(*this);
}

void Dataset::undoInsert(int position, int previous)
{
    m_state = State::Browse;
    m_modified = false;
    Q_EMIT aboutToRemoveRow(position);
    m_rows.erase(m_rows.begin() + position);
    Q_EMIT rowRemoved();
    m_current = m_rows.empty() ? -1 : std::clamp(previous, 0, int(m_rows.size()) - 1);
    Q_EMIT stateChanged();
    Q_EMIT currentChanged();
}

template<typename Operation>
void Dataset::runChecked(const std::function<ErrorAction(Dataset &, const db::DbError &)> &handler,
                         Operation operation)
{
    for (;;) {
        try {
            operation();
            return;
        } catch (const db::DbError &error) {
            const ErrorAction action = handler ? handler(*this, error) : ErrorAction::Fail;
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
    if (isEmpty()) {
        insert();
        return;
    }
    if (events.beforeEdit)
        events.beforeEdit(*this);
    Row &row = m_rows[size_t(m_current)];
    runChecked(events.onEditError, [&] { lockRow(row); });
    row.calculated = false;
    m_buffer = row;
    calculate(m_buffer);
    m_state = State::Edit;
    m_modified = false;
    Q_EMIT rowChanged(m_current);
    Q_EMIT stateChanged();
}

void Dataset::checkRequired() const
{
    for (const auto &f : m_fields) {
        if (f->kind() == Field::Kind::Data && f->isRequired() && f->type() != FieldType::AutoInc
            && m_buffer.values[size_t(f->index())].isNull())
            throw db::DbError(db::DbError::Kind::RequiredMissing,
                              QStringLiteral("Field '%1' must have a value").arg(f->name()));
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
                                            : writeUpdate(m_rows[size_t(m_current)], m_buffer);
    });
    unlockRow();
    m_buffer.calculated = false;
    m_rows[size_t(m_current)] = std::move(m_buffer);
    m_buffer = Row();
    m_state = State::Browse;
    m_modified = false;
    ensureCalculated(m_rows[size_t(m_current)]);
    Q_EMIT rowChanged(m_current);
    Q_EMIT stateChanged();
    Q_EMIT posted();
    if (events.afterPost)
        events.afterPost(*this);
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
    Q_EMIT rowChanged(m_current);
    Q_EMIT stateChanged();
}

void Dataset::remove()
{
    checkActive();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    checkWritable();
    if (isEmpty())
        throw DatasetError(QStringLiteral("%1: cannot delete from an empty dataset").arg(m_name));
    checkBrowseMode();
    if (events.beforeDelete)
        events.beforeDelete(*this);
    writeDelete(m_rows[size_t(m_current)]);
    const int row = m_current;
    Q_EMIT aboutToRemoveRow(row);
    m_rows.erase(m_rows.begin() + row);
    Q_EMIT rowRemoved();
    if (m_rows.empty())
        fetchPage();
    setCurrent(m_rows.empty() ? -1 : std::min(row, int(m_rows.size()) - 1));
    m_eof = m_rows.empty();
    if (events.afterDelete)
        events.afterDelete(*this);
}

// ---- filters ------------------------------------------------------------

void Dataset::compileFilter()
{
    m_filter.reset();
    if (!m_filtered)
        return;
    std::shared_ptr<const FilterExpression> text;
    if (!m_filterText.trimmed().isEmpty()) {
        if (!m_filterCompiler)
            throw DatasetError(QStringLiteral("%1: no filter compiler for '%2'").arg(m_name, m_filterText));
        text = m_filterCompiler(m_filterText, *this, m_filterOptions);
    }
    if (text && m_addedFilter)
        m_filter = std::make_shared<const AllOfFilter>(
            std::vector<std::shared_ptr<const FilterExpression>>{std::move(text), m_addedFilter});
    else
        m_filter = text ? std::move(text) : m_addedFilter;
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
    m_master = master;
    m_masterFields = master ? splitFieldNames(masterFields) : QStringList();
    if (!master)
        return;
    m_masterConnections.push_back(
        connect(master, &Dataset::currentChanged, this, [this] { masterMoved(false); }));
    m_masterConnections.push_back(
        connect(master, &Dataset::posted, this, [this] { masterMoved(true); }));
    m_masterConnections.push_back(connect(master, &QObject::destroyed, this, [this] {
        m_master = nullptr;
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
    return m_master && m_master->isActive() && m_master->activeRow() != nullptr;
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
    checkBrowseMode();
    reread(false);
}

// ---- identification and views ---------------------------------------------

void Dataset::setIdentificationFields(const QString &fields)
{
    m_identificationFields = splitFieldNames(fields);
}

QString Dataset::identification() const
{
    const QStringList names = m_identificationFields.isEmpty() ? keyFieldNames() : m_identificationFields;
    QStringList parts;
    for (const QString &name : names)
        parts.append(field(name).asString());
    return parts.join(u' ');
}

QVariant Dataset::valueAt(int row, int fieldIndex)
{
    if (row == m_current && isEditing())
        return m_buffer.values[size_t(fieldIndex)];
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    Row &r = m_rows[size_t(row)];
    if (m_fields[size_t(fieldIndex)]->isCalculated())
        ensureCalculated(r);
    return r.values[size_t(fieldIndex)];
}

QString Dataset::displayTextAt(int row, int fieldIndex)
{
    const Field &f = fieldAt(fieldIndex);
    return formatValue(valueAt(row, fieldIndex), f.type(), f.displayFormat());
}

} // namespace core::data
