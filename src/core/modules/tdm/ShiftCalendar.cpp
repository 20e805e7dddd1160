/*
 * Adds display fields to the shift calendar and fills them whenever a row is calculated. The
 * constructor declares the fields and hooks calculate, which reads the row's date and a private
 * cursor on the shift definitions. The handler holds this object, so it must live as long as the
 * calendar can calculate rows.
 */
#include "core/modules/tdm/ShiftCalendar.h"

#include "core/modules/TDM.h"
#include "core/services/IsoWeek.h"

#include <QLocale>

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;

namespace {

constexpr int shifts = 4;

} // namespace

ShiftCalendar::ShiftCalendar(TDM &dm)
    : m_definitions(dm.context().connection, dm.context().table(u"DefiniceSmen"_s),
                    u"tblDefiniceSmenBarvy"_s)
{
    data::TableDataset &calendar = dm.nxKalendarSmen;
    calendar.setIndexName(u"byDefault"_s);
    calendar.addCalculatedField(u"DenCalc"_s, data::FieldType::String, 2);
    calendar.addCalculatedField(u"TydenCalc"_s, data::FieldType::Integer);
    for (int n = 1; n <= shifts; ++n) {
        calendar.addCalculatedField(u"Color%1"_s.arg(n), data::FieldType::Integer);
        calendar.addCalculatedField(u"Color%1F"_s.arg(n), data::FieldType::Integer);
    }
    calendar.events.onCalcFields += [this](Dataset &shift) { calculate(shift); };
}

void ShiftCalendar::calculate(Dataset &shift)
{
    const QDate day = shift[u"DatumSmeny"_s].asDate();
    shift[u"DenCalc"_s] = day.isValid()
        ? QLocale().dayName(day.dayOfWeek(), QLocale::ShortFormat).left(2)
        : QString();
    shift[u"TydenCalc"_s] = day.isValid() ? QVariant(services::CisloTydneISO(day)) : QVariant();
    // Opened at the first calculation and not moved here, so each calendar row takes its colours
    // from the same definitions row.
    if (!m_definitions.isActive())
        m_definitions.open();
    // Without a definitions row the colours are set to null.
    const bool defined = !m_definitions.isEmpty();
    for (int n = 1; n <= shifts; ++n) {
        for (const QString &name : {u"Color%1"_s.arg(n), u"Color%1F"_s.arg(n)})
            shift[name] = defined ? m_definitions[name].value() : QVariant();
    }
}

} // namespace core::modules::tdm
