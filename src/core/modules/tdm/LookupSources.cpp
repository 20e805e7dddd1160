/*
 * Hands out cursors that are made on first request and shared by all callers naming the same table
 * and index. Look-up fields are tied to such a cursor, while value and workerName read through one
 * directly and keep what they found. Kept values are checked against the table's moment before
 * use; kept worker names are dropped when the workers' cursor signals a write.
 */
#include "core/modules/tdm/LookupSources.h"

#include "core/data/DataContext.h"
#include "core/db/Connection.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;

namespace {

// Of the same types too: QVariant finds "01" equal to 1, the store does not.
bool sameKey(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].metaType() != b[i].metaType() || a[i] != b[i])
            return false;
    return true;
}

} // namespace

LookupSources::LookupSources(const data::DataContext &context)
    : m_context(context)
{
}

data::TableDataset &LookupSources::cursor(const QString &table, const QString &index)
{
    // The returned reference stays good when further cursors are added, since each one sits on the
    // heap behind its map entry.
    std::unique_ptr<data::TableDataset> &slot = m_cursors[table + u'/' + index];
    if (!slot) {
        slot = std::make_unique<data::TableDataset>(m_context.connection, m_context.table(table),
                                                    u"tbl%1LookUp"_s.arg(table));
        slot->setIndexName(index);
        slot->setReadOnly(true);
        slot->setTag(1);
        // Written elsewhere: read again on the next search.
        QObject::connect(slot.get(), &data::Dataset::storeWritten, slot.get(),
                         [cursor = slot.get()](bool here) {
                             if (!here)
                                 cursor->markStale();
                         });
    }
    return *slot;
}

data::Field &LookupSources::addLookup(data::Dataset &target, const Spec &spec)
{
    return target.addLookupField(spec.name, spec.type, spec.size, cursor(spec.table, spec.index),
                                 spec.keyFields, spec.resultField);
}

data::Field &LookupSources::addLookup(data::Dataset &target, const QString &name,
                                      const QString &table, const QString &index,
                                      const QString &keyFields, const QString &resultField)
{
    data::TableDataset &source = cursor(table, index);
    // The source's field supplies type and size, so resultField has to exist there before the
    // look-up is added.
    const data::Field &column = source[resultField];
    return target.addLookupField(name, column.type(), column.size(), source, keyFields,
                                 resultField);
}

void LookupSources::addLookups(data::Dataset &target, std::initializer_list<Named> fields)
{
    for (const Named &field : fields)
        addLookup(target, field.name, field.table, field.index, field.keyFields, field.resultField);
}

QVariant LookupSources::value(const QString &table, const QString &index, const QVariantList &key,
                              const QString &field)
{
    for (const QVariant &part : key) {
        if (part.isNull())
            return {};
    }
    Answers &answers = m_answers[table + u'/' + index];
    // keptAnswer notes the table's moment before the row is read below. A write that falls between
    // the two gives a later moment, so the next call drops the answer instead of repeating an
    // outdated one.
    if (const std::optional<QVariant> kept = keptAnswer(answers, table, key, field))
        return *kept;
    data::TableDataset &source = cursor(table, index);
    if (!source.isActive())
        source.open();
    QVariant value = source.valueAtKey(key, field);
    if (answers.taken) {
        // Enough for the rows a few records' calculations ask for.
        constexpr size_t keptAtMost = 32;
        // The list is emptied whole when full: the 33rd answer throws out 32 and becomes the only
        // one. A null for a missing row is kept like any other value.
        if (answers.kept.size() >= keptAtMost)
            answers.kept.clear();
        answers.kept.push_back({key, field, value});
    }
    return value;
}

std::optional<QVariant> LookupSources::keptAnswer(Answers &answers, const QString &table,
                                                  const QVariantList &key, const QString &field)
{
    const std::optional<Moment> now = moment(table);
    // A first call, a changed table and a table without a moment all end here with an empty list;
    // in the last case taken stays empty too, and value then keeps nothing.
    if (!now || now != answers.taken) {
        answers.kept.clear();
        answers.taken = now;
        return std::nullopt;
    }
    for (const Answer &answer : answers.kept)
        if (answer.field == field && sameKey(answer.key, key))
            return answer.value;
    return std::nullopt;
}

std::optional<LookupSources::Moment> LookupSources::moment(const QString &table)
{
    if (std::optional<db::TableStamp> stamp = m_context.connection.tableStamp(table))
        return Moment{std::move(stamp), 0};
    // Without a stamp the generation takes over; where neither is to be had, value reads the row
    // on each call.
    if (!TableGenerations::canKeep())
        return std::nullopt;
    if (!m_generations)
        m_generations = std::make_unique<TableGenerations>(m_context);
    return Moment{std::nullopt, m_generations->generation(table)};
}

QString LookupSources::workerName(const QVariant &number)
{
    if (number.isNull() || number.toLongLong() == 0)
        return {};
    data::TableDataset &workers = cursor(u"Pracovnici"_s, u"byOsobniCislo"_s);
    if (!workers.isActive()) {
        workers.open();
        // Names are kept until a worker is written anywhere in the program.
        QObject::connect(&workers, &data::Dataset::storeWritten, &workers,
                         [this] { m_workerNames.clear(); });
    }
    const auto known = m_workerNames.find(number.toLongLong());
    if (known != m_workerNames.end())
        return known->second;
    // An unknown number is remembered with an empty name, so further rows with it do not search
    // again.
    QString name;
    if (workers.findKey({number}))
        name = workers[u"Prijmeni"_s].asString() + u' ' + workers[u"Jmeno"_s].asString();
    m_workerNames.emplace(number.toLongLong(), name);
    return name;
}

} // namespace core::modules::tdm
