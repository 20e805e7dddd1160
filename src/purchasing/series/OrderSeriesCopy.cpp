/*
 * Copies the users and approvers of one order series to the current one with two INSERT ... SELECT
 * statements in a single transaction. run() asks for the source and hands it to copyFrom(), which
 * confirms it, writes, and then refreshes the open datasets, since the rows were inserted behind
 * their backs.
 */
#include "purchasing/series/OrderSeriesCopy.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/SeriesCopySource.h"

using namespace Qt::StringLiterals;

namespace purchasing::series {

OrderSeriesCopy::OrderSeriesCopy(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

core::modules::tdmobj::SeriesCopySource OrderSeriesCopy::sourceSeries() const
{
    return {m_dm.context().connection, m_prompt, u"RadyObj"_s};
}

bool OrderSeriesCopy::run()
{
    core::data::TableDataset &series = m_dm.fftRadyObj;
    if (!series.isActive() || series.isEmpty())
        return false;
    // A cancelled input asks about an empty ID, which no series has.
    return copyFrom(sourceSeries().ask().value_or(QString()));
}

bool OrderSeriesCopy::copyFrom(const QString &source)
{
    core::data::TableDataset &series = m_dm.fftRadyObj;
    // A pending edit is posted first, so the target series is stored before its ID is used in
    // other tables.
    if (series.isEditing())
        series.post();
    const QVariant target = series[u"ID"_s].value();
    // Confirmation comes before the scope opens, so a refusal ends here with no transaction begun.
    const std::optional<uint> found = sourceSeries().confirmed(source, target);
    if (!found)
        return false;
    const uint id = *found;
    core::db::Connection &connection = m_dm.context().connection;
    core::db::SaveScope scope(connection);
    // The values fill the placeholders in order: new series, JeStorno, source series, and the
    // target again for the duplicate test. If the source has users A and B and the target has B,
    // only A is inserted, so a repeated copy adds nothing.
    core::data::boundWrite(
        connection, u"UisRadyObj"_s,
        u"INSERT INTO {UisRadyObj} ({IDradyObj}, {Uzivatel}, {JeVyst}, {JeOdesPoSchv}, "
        u"{JeUprPoSchv}, {JePlatny}, {JeHlavni}, {JeUkonObj}, {JeZapFakt}, {JeStorno}) "
        u"SELECT ?, s.{Uzivatel}, s.{JeVyst}, s.{JeOdesPoSchv}, s.{JeUprPoSchv}, s.{JePlatny}, "
        u"s.{JeHlavni}, s.{JeUkonObj}, s.{JeZapFakt}, ? FROM {UisRadyObj} s "
        u"WHERE s.{IDradyObj} = ? AND NOT EXISTS (SELECT 1 FROM {UisRadyObj} t "
        u"WHERE t.{IDradyObj} = ? AND t.{Uzivatel} = s.{Uzivatel})"_s,
        {target, false, id, target});
    // Works like the statement above, with SchUis deciding who is already there. All settings are
    // copied, so there is no fixed value among the parameters.
    core::data::boundWrite(
        connection, u"PostSchObj"_s,
        u"INSERT INTO {PostSchObj} ({IDradyObj}, {SchUis}, {Popis}, {PoradiRozh}, {JePlatny}, "
        u"{JeHlavni}, {ZastupZaUIS}) SELECT ?, s.{SchUis}, s.{Popis}, s.{PoradiRozh}, "
        u"s.{JePlatny}, s.{JeHlavni}, s.{ZastupZaUIS} FROM {PostSchObj} s "
        u"WHERE s.{IDradyObj} = ? AND NOT EXISTS (SELECT 1 FROM {PostSchObj} t "
        u"WHERE t.{IDradyObj} = ? AND t.{SchUis} = s.{SchUis})"_s,
        {target, id, target});
    scope.commit();
    // Closed datasets are left closed.
    for (core::data::TableDataset *rows : {&m_dm.fftUisRadyObj, &m_dm.fftPostSchObj})
        if (rows->isActive())
            rows->refresh();
    m_prompt.message(tr("OK"));
    return true;
}

} // namespace purchasing::series
