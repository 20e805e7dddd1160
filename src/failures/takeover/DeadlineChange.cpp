/*
 * Changes the deadline (VyresitDo) of the current report and writes a line with the old and new
 * value into its journal. change() sets the field itself, while journalChosen() finds the new
 * value already in the field. Both leave the block to the JournalBlock functions.
 */
#include "failures/takeover/DeadlineChange.h"

#include "core/app/AppContext.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "failures/entry/SavedReportChange.h"
#include "failures/takeover/JournalBlock.h"

using namespace Qt::StringLiterals;

namespace failures::takeover {

DeadlineChange::DeadlineChange(core::AppContext &context)
    : m_context(context)
{
}

std::optional<QDateTime> DeadlineChange::read(const QString &text, const QDate &today)
{
    std::optional<QDateTime> moment = core::data::readDateTime(text);
    // Moves the year forward by centuries until it is at most 50 years back: with today in 2025
    // the limit is 1975, so 1930 becomes 2030 and 1980 stays. Years typed in full are moved as
    // well.
    if (moment)
        while (moment->date().year() < today.year() - 50)
            *moment = moment->addYears(100);
    return moment;
}

QString DeadlineChange::current(const QString &empty) const
{
    const core::data::TableDataset &r = currentReport(m_context);
    return r[u"VyresitDo"_s].isNull()
        ? empty
        : entry::SavedReportChange::dateTimeText(r[u"VyresitDo"_s].asDateTime());
}

void DeadlineChange::change(const QDateTime &deadline, const QString &previous)
{
    postWithJournalBlock(m_context, [&] {
        currentReport(m_context)[u"VyresitDo"_s].setValue(deadline);
        return QStringList{tr("Změna \"Vyřešit do\" z ", "IDS_411") + previous + u" na "_s
                           + entry::SavedReportChange::dateTimeText(deadline)};
    });
}

void DeadlineChange::journalChosen(bool post)
{
    core::data::TableDataset &r = currentReport(m_context);
    // The edited field already holds the new deadline, so the old one has to come from the
    // database.
    const QVariant stored = m_context.connection.scalar(
        u"SELECT VyresitDo FROM Hlaseni WHERE PorHlas = ?"_s, {r[u"PorHlas"_s].asInt()});
    const QString previous =
        stored.isNull() ? u"NULL"_s : entry::SavedReportChange::dateTimeText(stored.toDateTime());
    const auto lines = [&] {
        const QDateTime chosen = r[u"VyresitDo"_s].asDateTime();
        return QStringList{tr("Změna \"Vyřešit do\" z ", "IDS_411") + previous + u" na "_s
                           + (r[u"VyresitDo"_s].isNull()
                                  ? u"NULL"_s
                                  : entry::SavedReportChange::dateTimeText(chosen))};
    };
    if (post) {
        postWithJournalBlock(m_context, lines);
        return;
    }
    if (!r.isEditing())
        r.edit();
    // Nothing is cancelled here when this throws: the report stays in edit with the user's other
    // changes.
    appendJournalBlock(m_context, lines());
}

} // namespace failures::takeover
