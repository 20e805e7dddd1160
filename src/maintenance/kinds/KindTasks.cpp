/*
 * Moves task definitions between the shared code list and the task rows of kinds. Seeding goes
 * from the kinds' tasks to the list, copying goes from the list to a task row, and both use the
 * same table pairing each answer format with its field. Copying reads whatever entry the list
 * currently stands on, so the list has to be positioned first.
 */
#include "maintenance/kinds/KindTasks.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"

#include <array>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

// The formats of a task's answer and the field holding its default.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 5> answerFields{{
    {u"Num", u"hNum"},
    {u"Boolean", u"hBool"},
    {u"Date", u"hDate"},
    {u"String40", u"hStr40"},
    {u"Memo", u"hMemo"},
}};

} // namespace

KindTasks::KindTasks(core::modules::TDM &dm)
    : m_dm(dm)
{
}

QString KindTasks::answerField(const QString &format)
{
    for (const auto &[name, field] : answerFields)
        if (format == QStringView(name))
            return QString::fromUtf16(field);
    return {};
}

void KindTasks::seedCatalogue()
{
    core::data::TableDataset &catalogue = m_dm.nxCisUkony;
    if (!catalogue.isActive())
        catalogue.open();
    // One existing entry is enough to skip the seeding, so later calls do not add tasks that the
    // kinds have gained since.
    if (!catalogue.isEmpty())
        return;
    core::data::TableDataset tasks(m_dm.context().connection, m_dm.context().table(u"UkonyDrUdr"_s),
                                   u"tblUkonyDrUdr"_s);
    // The index decides which wording survives when a code repeats, as the first row read is the
    // one copied.
    tasks.setIndexName(u"byDefault"_s);
    tasks.setReadOnly(true);
    tasks.open();
    core::db::SaveScope scope(m_dm.context().connection);
    for (tasks.first(); !tasks.eof(); tasks.next()) {
        const QString code = tasks[u"KodUkon"_s].asString();
        // Entries appended earlier in this loop are found too. After "A1" has been posted, a later
        // "a1" is skipped.
        if (catalogue.locate(u"KodUkon"_s, {code}, {.caseInsensitive = true}))
            continue;
        catalogue.append();
        for (const QString &field : {u"KodUkon"_s, u"NazevUkon"_s, u"Format"_s})
            catalogue[field] = tasks[field].value();
        for (const auto &[format, field] : answerFields) {
            const QString name = QString::fromUtf16(field);
            // Only filled answers are written; the others stay as the append left them.
            if (!tasks[name].isNull() && !tasks[name].asString().isEmpty())
                catalogue[name] = tasks[name].value();
        }
        catalogue.post();
    }
    scope.commit();
}

// Unlike the seeding, this writes all five answer fields, because the row may still carry answers
// from a task chosen before.
void KindTasks::copyEntry(const core::data::Dataset &entry, core::data::Dataset &task)
{
    for (const QString &field : {u"KodUkon"_s, u"NazevUkon"_s, u"Format"_s})
        task[field] = entry[field].value();
    for (const auto &[format, field] : answerFields) {
        const QString name = QString::fromUtf16(field);
        const bool empty = entry[name].isNull() || entry[name].asString().isEmpty();
        if (!empty)
            task[name] = entry[name].value();
        else if (name == u"hBool"_s)
            task[name] = false;
        else
            task[name].clear();
    }
}

void KindTasks::addEntries(core::data::Dataset &catalogue, const QStringList &codes,
                           core::data::Dataset &tasks)
{
    for (const QString &code : codes) {
        // Besides testing that the code exists, this places the catalogue on the entry that
        // copyEntry reads. An unknown code leaves the row being inserted free for the next known
        // one.
        if (!catalogue.locate(u"KodUkon"_s, {code}))
            continue;
        // Posting ends the insert state, so from the second entry on a new row is appended. With
        // three known codes and a row already being inserted, two rows are appended.
        if (tasks.state() != core::data::Dataset::State::Insert)
            tasks.append();
        copyEntry(catalogue, tasks);
        tasks.post();
    }
}

QByteArray KindTasks::picture(const QString &code) const
{
    return m_dm.context()
        .connection.scalar(u"SELECT Foto FROM CisUkony WHERE KodUkon = ?"_s, {code})
        .toByteArray();
}

} // namespace maintenance::kinds
