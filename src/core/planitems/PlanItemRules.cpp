/*
 * Derives the parts of a plan item from plain values: the fields it copies, its caption and
 * colour, its notice day and its scheduler times. A first schedule with a duration is handed on to
 * durationSchedule, one without gets its span directly; moved and restored schedules shift
 * existing times by a difference in milliseconds. An empty options in a Schedule means that the
 * rule gives no value for it.
 */
#include "core/planitems/PlanItemRules.h"

using namespace Qt::StringLiterals;

namespace core::planitems {

namespace {

const QTime defaultStart(8, 0);

} // namespace

const std::vector<std::pair<QString, QString>> &PlanItemRules::kindCopies()
{
    // Each pair is plan field, then kind field. The two names differ only for PopisDrUDr, taken
    // from Popis, and RZapDrUdr, taken from RZap, so the order within a pair matters there.
    static const std::vector<std::pair<QString, QString>> copies = {
        {u"JeVystraha"_s, u"JeVystraha"_s},
        {u"Prior"_s, u"Prior"_s},
        {u"Interval"_s, u"Interval"_s},
        {u"DniPred"_s, u"DniPred"_s},
        {u"Popis40"_s, u"Popis40"_s},
        {u"PopisDrUDr"_s, u"Popis"_s},
        {u"Prostoj"_s, u"Prostoj"_s},
        {u"ImplHodin"_s, u"ImplHodin"_s},
        {u"KodBezpListu"_s, u"KodBezpListu"_s},
        {u"TypOpr1"_s, u"TypOpr1"_s},
        {u"TypOpr2"_s, u"TypOpr2"_s},
        {u"TypOpr3"_s, u"TypOpr3"_s},
        {u"TypOpr4"_s, u"TypOpr4"_s},
        {u"TypOpr5"_s, u"TypOpr5"_s},
        {u"TypOpr6"_s, u"TypOpr6"_s},
        {u"ExtNaklSum"_s, u"ExtNaklSum"_s},
        {u"Te"_s, u"Te"_s},
        {u"To"_s, u"To"_s},
        {u"SpecToleranceProZapisy"_s, u"SpecToleranceProZapisy"_s},
        {u"Partner"_s, u"Partner"_s},
        {u"KodModul"_s, u"KodModul"_s},
        {u"StartTime"_s, u"StartTime"_s},
        {u"RZapDrUdr"_s, u"RZap"_s},
    };
    return copies;
}

const QStringList &PlanItemRules::machineCopies()
{
    static const QStringList copies = {
        u"Utvar"_s,         u"Riziko"_s,   u"AutomotiveTyp"_s, u"PripojenK"_s,
        u"JineEvidCislo"_s, u"VyrCislo"_s, u"Typ1"_s,          u"Typ2"_s,
        u"Typ3"_s,          u"Typ4"_s,     u"ZodOsobaStroj"_s, u"ZodOsobaSafety"_s,
        u"Str01"_s,
    };
    return copies;
}

const QStringList &PlanItemRules::machineLocation()
{
    static const QStringList fields = {u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s,
                                       u"JeNastroj"_s};
    return fields;
}

QString PlanItemRules::caption(bool showName, const QString &name, const QString &machine,
                               const QString &kind)
{
    const QString subject = showName ? name.left(captionNameSize) : machine;
    // A name cut to 38 characters leaves room for a kind of 9; with a kind of 10 the text reaches
    // 51 and loses its closing bracket.
    return QString(subject + u" ("_s + kind + u')').left(captionSize);
}

std::optional<int> PlanItemRules::labelColour(const QString &kindType)
{
    if (kindType == u"Oprava"_s)
        return repairColour;
    return std::nullopt;
}

double PlanItemRules::noticeDate(double planned, int daysBefore)
{
    // 0 means no date, so it is passed on instead of becoming a negative day, which would read as
    // a real date.
    return planned == 0 ? 0 : planned - daysBefore;
}

PlanItemRules::Schedule PlanItemRules::durationSchedule(const QDateTime &planned, double hours,
                                                        const QTime &startTime, bool planByCip)
{
    // A start time of midnight counts as none, just like an invalid one.
    const QTime dayStart =
        startTime.isValid() && startTime > QTime(0, 0) ? startTime : defaultStart;
    // Without CIP planning only the date of planned matters; its time of day is replaced by
    // dayStart.
    const QDateTime start = planByCip ? planned : QDateTime(planned.date(), dayStart);
    // The finish may fall on a later day: 20:00 plus 6 hours is 21,600,000 ms and ends at 02:00.
    return {start, start.addMSecs(qint64(hours * 3600.0 * 1000.0)), 2};
}

PlanItemRules::Schedule PlanItemRules::firstSchedule(const QDateTime &planned, double hours,
                                                     const QTime &startTime, bool planByCip)
{
    if (hours > 0)
        return durationSchedule(planned, hours, startTime, planByCip);
    // Reached for zero or negative hours: the item spans 24 hours from planned, or has equal start
    // and finish under CIP.
    return {planned, planByCip ? planned : planned.addDays(1), std::nullopt};
}

PlanItemRules::Schedule PlanItemRules::movedSchedule(const QDateTime &start,
                                                     const QDateTime &finish,
                                                     const QDateTime &previous,
                                                     const QDateTime &planned)
{
    if (!previous.isValid() || !planned.isValid())
        return {start, finish, std::nullopt};
    const qint64 shift = previous.msecsTo(planned);
    // Both ends move by the same shift, which keeps the duration; an invalid end stays invalid.
    return {start.isValid() ? start.addMSecs(shift) : start,
            finish.isValid() ? finish.addMSecs(shift) : finish, std::nullopt};
}

PlanItemRules::Schedule PlanItemRules::restoredSchedule(const QDateTime &planned,
                                                        const QDateTime &reference,
                                                        const QDateTime &start,
                                                        const QDateTime &finish)
{
    if (!planned.isValid() || !reference.isValid())
        return {};
    // Each time keeps its distance from reference: a start two hours after it lands two hours
    // after planned, whatever day that is.
    return {start.isValid() ? planned.addMSecs(reference.msecsTo(start)) : QDateTime(),
            finish.isValid() ? planned.addMSecs(reference.msecsTo(finish)) : QDateTime(),
            std::nullopt};
}

QVariant PlanItemRules::restoredOptions(const QVariant &saved, bool planByCip)
{
    return planByCip ? QVariant(2) : saved;
}

} // namespace core::planitems
