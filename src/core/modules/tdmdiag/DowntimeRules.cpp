/*
 * Sets up the downtime and available-time cursors and the values derived on them: a stop's length
 * from its two times, weekday and week texts, and a team's hours. The length is stored through
 * change handlers, while the other values are calculated fields worked out as rows are read. The
 * machine-bound cursors follow the current row of TDM's fftStroje, and a new stop copies its
 * defaults from that same row.
 */
#include "core/modules/tdmdiag/DowntimeRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/MachineRegisterView.h"
#include "core/services/DayFraction.h"
#include "core/services/IsoWeek.h"

#include <QLocale>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using data::FieldType;

namespace {

// The text follows the default locale and is cut to two characters, the size the DenCalc fields
// are declared with. An invalid date gives an empty string.
QString shortWeekday(QDate day)
{
    return day.isValid() ? QLocale().toString(day, u"ddd"_s).left(2) : QString();
}

// An empty time is midnight at the start of the day.
QTime timeOrMidnight(const Field &time)
{
    return time.isNull() ? QTime(0, 0) : time.asTime();
}

void setLength(Dataset &stop)
{
    stop[u"DelkaProstoje"_s] = DowntimeRules::stopLength(timeOrMidnight(stop[u"CasProstOd"_s]),
                                                         timeOrMidnight(stop[u"CasProstDo"_s]));
}

} // namespace

DowntimeRules::DowntimeRules(TDMdiag &dm)
    : m_dm(dm)
{
    TDM &main = dm.modules().get<TDM>();
    data::TableDataset &stops = dm.fftStrSledPro;
    stops.setIndexName(u"byVyrDat"_s);
    stops.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.tblStrSledProAll.setIndexName(u"byEvidCis"_s);
    dm.fftCisProstoj.setIndexName(u"byDefault"_s);
    dm.fftStrDispCas.setIndexName(u"byVyrDat"_s);
    dm.fftStrDispCas.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.tblTeamDispCas.setIndexName(u"byDefault"_s);

    stops.events.onNewRecord += [this](Dataset &stop) { newStop(stop); };
    followTimes(stops);
    stops.addCalculatedField(u"DenCalc"_s, FieldType::String, 2);
    stops.addCalculatedField(u"MemoCalc"_s, FieldType::String, 255);
    stops.events.onCalcFields += [](Dataset &stop) {
        stop[u"DenCalc"_s] = shortWeekday(stop[u"VyrDat"_s].asDate());
        // Line breaks go before the cut, so the 255 characters kept are all text of the note.
        QString note = stop[u"Popis"_s].asString();
        note.remove(u'\n').remove(u'\r');
        stop[u"MemoCalc"_s] = note.left(255);
    };

    dm.tblStrSledProAll.addLookupField(u"JePoruchaLookUp"_s, FieldType::Boolean, 0,
                                       dm.fftCisProstoj, u"TypProstoje"_s, u"JePorucha"_s);

    data::TableDataset &available = dm.fftStrDispCas;
    available.addCalculatedField(u"TydenCalc"_s, FieldType::Integer);
    available.addCalculatedField(u"DenCalc"_s, FieldType::String, 2);
    available.addCalculatedField(u"RokCalc"_s, FieldType::Integer);
    available.events.onCalcFields += [](Dataset &row) {
        // A row without a valid day returns before any of the three values is assigned.
        const QDate day = row[u"VyrDat"_s].asDate();
        if (!day.isValid())
            return;
        row[u"TydenCalc"_s] = services::CisloTydneISO(day);
        row[u"DenCalc"_s] = shortWeekday(day);
        row[u"RokCalc"_s] = day.year();
    };

    data::TableDataset &teams = dm.tblTeamDispCas;
    teams.addCalculatedField(u"DispCasCalc"_s, FieldType::Float);
    teams.events.onCalcFields += [](Dataset &row) {
        // A shift ending at 00:00 runs to the end of its day.
        row[u"DispCasCalc"_s] =
            services::hoursBetween(timeOrMidnight(row[u"CasOd"_s]), row[u"CasDo"_s].asTime());
    };
}

void DowntimeRules::followTimes(data::TableDataset &stops)
{
    // The end sets the length whatever the start; the start only once an end
    // after midnight is there.
    stops[u"CasProstDo"_s].onChange += [](Field &end) { setLength(end.dataset()); };
    // While the end is empty or 00:00 a changed start leaves the stored length alone; otherwise
    // typing the start of a stop still running would give it a length up to midnight.
    stops[u"CasProstOd"_s].onChange += [](Field &start) {
        Dataset &stop = start.dataset();
        if (timeOrMidnight(stop[u"CasProstDo"_s]) > QTime(0, 0))
            setLength(stop);
    };
}

QTime DowntimeRules::stopLength(QTime start, QTime end)
{
    // Works in fractions of a day. From 22:00 to 06:00 is 0.25 - 0.9167 = -0.6667, and adding 1
    // gives 0.3333, which is 08:00. Equal times give a length of zero, not a full day.
    double length = services::fractionOfDay(end) - services::fractionOfDay(start);
    if (length < 0)
        length += 1;
    return services::timeOfFraction(length);
}

void DowntimeRules::newStop(Dataset &stop)
{
    // Without an open machine cursor standing on a row there is nothing to copy, and the new stop
    // keeps its fields as they are.
    const data::TableDataset &machine = m_dm.modules().get<TDM>().fftStroje;
    if (!machine.isActive() || machine.eof())
        return;
    stop[u"Riziko"_s] = machine[u"Riziko"_s].value();
    // The view may be absent, hence the null test. Only when it shows a subtree is the current
    // machine's number written to EvidCisStroje as well.
    const MachineRegisterView *view = m_dm.machineRegisterView();
    if (view && view->showsSubtree())
        stop[u"EvidCisStroje"_s] = machine[u"EvidCislo"_s].value();
}

} // namespace core::modules::tdmdiag
