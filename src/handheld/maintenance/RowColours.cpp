/*
 * Turns colour settings and row values into the look of a grid row. The colours are converted
 * once, when ListColours and PendingRow are filled, so the rules in RowColours work on ARGB values
 * alone. The current time or date is passed in, which makes each rule depend on its arguments
 * only.
 */
#include "handheld/maintenance/RowColours.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteRows.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

constexpr quint32 black = 0xFF000000;
constexpr quint32 blue = 0xFF0000FF;
constexpr quint32 white = 0xFFFFFFFF;

quint32 colour(const QVariantMap &param, const QString &name)
{
    // The map's keys are in lower case, so the mixed-case name is lowered first. A missing key
    // reads as 0 and is converted like a stored 0.
    return remote::RecordWriter::bgrToAlphaColor(param.value(name.toLower()).toUInt());
}

std::optional<quint32> storedColour(const QVariant &value)
{
    // Null has to stay apart from 0, since 0 is black in BGR and a colour in its own right, while
    // null sends the caller to the default colours.
    if (value.isNull())
        return std::nullopt;
    return remote::RecordWriter::bgrToAlphaColor(value.toUInt());
}

} // namespace

ListColours ListColours::fromParam(const QVariantMap &param)
{
    ListColours c;
    c.hlaNev = colour(param, u"ColHlaNev"_s);
    c.hlaNevF = colour(param, u"ColHlaNevF"_s);
    c.hlaOds = colour(param, u"ColHlaOds"_s);
    c.hlaOdsF = colour(param, u"ColHlaOdsF"_s);
    c.odsunPoKontrolaDne = colour(param, u"ColOdsunPoKontrolaDne"_s);
    c.colDleKontrolaDne = param.value(u"jecoldlekontroladne"_s).toBool();
    c.hlaVyr = colour(param, u"ColHlaVyr"_s);
    c.hlaVyrF = colour(param, u"ColHlaVyrF"_s);
    c.plan1 = colour(param, u"ColPlanGrid1"_s);
    c.planF1 = colour(param, u"ColPlanGridF1"_s);
    c.plan2 = colour(param, u"ColPlanGrid2"_s);
    c.planF2 = colour(param, u"ColPlanGridF2"_s);
    c.plan3 = colour(param, u"ColPlanGrid3"_s);
    c.planF3 = colour(param, u"ColPlanGridF3"_s);
    c.varovatDniPred = param.value(u"varovatdnipred"_s).toInt();
    return c;
}

PendingRow PendingRow::of(const remote::RemoteRows &rows, int row)
{
    PendingRow r;
    r.vyrizeno = rows.value(row, u"Vyrizeno"_s).toBool();
    r.odsunuto = rows.value(row, u"Odsunuto"_s).toBool();
    r.prevzato = rows.value(row, u"Prevzato"_s).toBool();
    r.jeVraceno = rows.value(row, u"JeVraceno"_s).toBool();
    // Kept apart from typRes, because a report can have a resolution type for which no colour is
    // stored.
    r.hasTypRes = !rows.value(row, u"TypRes"_s).toString().isEmpty();
    r.kontrolaDne = rows.value(row, u"KontrolaDne"_s).toDateTime();
    r.typHlas = storedColour(rows.value(row, u"ColorTypHlas"_s));
    r.typRes = storedColour(rows.value(row, u"ColorTypRes"_s));
    r.typResPoKontrole = storedColour(rows.value(row, u"Color2TypRes"_s));
    return r;
}

// Works in layers: each later rule that applies replaces the look set before it, so the order of
// the blocks is the order of precedence.
std::optional<RowLook> RowColours::pending(const PendingRow &row, const ListColours &c,
                                           const QDateTime &now)
{
    if (row.vyrizeno)
        return std::nullopt;
    // A report without a check date never counts as reached. The moment of the check itself
    // already does.
    const bool checkReached = row.kontrolaDne.isValid() && now >= row.kontrolaDne;
    RowLook look;
    // The report type.
    if (row.typHlas)
        look = {*row.typHlas, black, true};
    else
        look = {c.hlaNev, c.hlaNevF, true};
    // The check date, where the installation colours by it.
    if (c.colDleKontrolaDne && checkReached) {
        if (row.typResPoKontrole)
            look = {*row.typResPoKontrole, black, false};
        else
            look = {c.hlaNev, c.hlaNevF, true};
    }
    // Postponed and not taken over.
    if (row.odsunuto && !row.prevzato) {
        // This replaces the whole look, including the one the check date has just given, so a
        // postponed row loses its bold type unless it was returned.
        if (row.hasTypRes) {
            if (row.typRes)
                look = {*row.typRes, black, false};
            else
                look = {c.hlaOds, c.hlaOdsF, false};
            // Whatever the switch says.
            if (checkReached && row.typResPoKontrole)
                look = {*row.typResPoKontrole, black, false};
        } else if (c.colDleKontrolaDne && checkReached) {
            look = {c.odsunPoKontrolaDne, black, false};
        } else {
            look = {c.hlaOds, c.hlaOdsF, false};
        }
        // Returned from resolved: the fill stays.
        if (row.jeVraceno) {
            look.font = blue;
            look.bold = true;
            look.underline = true;
        }
    }
    return look;
}

RowLook RowColours::resolved(bool prevzato, const ListColours &c)
{
    if (prevzato)
        return {white, black, false};
    return {c.hlaVyr, c.hlaVyrF, false};
}

// With a planned date of 10 May, a tolerance of 3 and varovatDniPred of 5, 5 to 9 May give plan2,
// 10 to 13 May plan3 and from 14 May plan1. Up to 4 May there is no special look.
std::optional<RowLook> RowColours::plan(const QDate &datumP, const QVariant &tolerance,
                                        const QDate &today, const ListColours &c)
{
    if (!datumP.isValid())
        return std::nullopt;
    const qint64 days = tolerance.isNull() ? 0 : tolerance.toLongLong();
    if (datumP <= today && today <= datumP.addDays(days))
        return RowLook{c.plan3, c.planF3, true};
    // The tolerance window must be tested first, because this condition holds for its days too.
    if (datumP <= today)
        return RowLook{c.plan1, c.planF1, true};
    // The planned date lies in the future here, so the distance is at least 1 and a warning period
    // of 0 colours nothing.
    if (today.daysTo(datumP) <= c.varovatDniPred)
        return RowLook{c.plan2, c.planF2, true};
    return std::nullopt;
}

} // namespace handheld::maintenance
