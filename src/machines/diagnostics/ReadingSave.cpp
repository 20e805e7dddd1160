/*
 * Takes a machine into a reading, stores the reading together with the machine's summary, and
 * writes the tool movement the reading calls for. takeMachine fills the row in entry, save posts
 * it and updates Stroje in one transaction, and moveTool then works from the stored row, so it
 * needs the number that save answers. The moments of writing come from the clock, while
 * readingTime joins the day and time entered in the reading itself.
 */
#include "machines/diagnostics/ReadingSave.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/diagnostics/ReadingRows.h"

#include <QLocale>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::diagnostics {

namespace {

const QString &machineIs()
{
    // Built once, on first use. The condition takes one bound value, the machine's number; the
    // statements here end with it, so that number is bound last.
    static const QString c = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
    return c;
}

const QString &kindsOf()
{
    // Also bound to the machine's number, but further conditions follow it, so the number comes
    // before their values.
    static const QString c = core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0);
    return c;
}

} // namespace

// A reading without a time counts from midnight: 5 March with a null time gives 5 March 00:00, so
// a movement made at 08:00 that day is later than the reading and moveTool asks about it.
QDateTime readingTime(const QVariant &date, const QVariant &time)
{
    return QDateTime(date.toDate(), time.isNull() ? QTime(0, 0) : time.toTime());
}

ReadingSave::ReadingSave(core::db::Connection &connection, core::Prompt &prompt,
                         const core::Clock &clock, QString userName)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_userName(std::move(userName))
{
}

bool ReadingSave::countsAsZero(double state)
{
    // nearbyint rounds ties to even (the program never changes the mode).
    return std::nearbyint(state) == 0.0;
}

double ReadingSave::hoursBetween(const QDateTime &from, const QDateTime &to)
{
    // 36000 ms are a hundredth of an hour. 100 minutes are 6000000 ms, which gives 166.67
    // hundredths, rounded to 167, so 1.67 hours. The result is negative when the second moment is
    // the earlier one.
    return std::round(double(from.msecsTo(to)) / 36000.0) / 100.0;
}

std::optional<QString> ReadingSave::takeMachine(core::data::Dataset &reading,
                                                const QString &machine)
{
    QSqlQuery row = m_connection.exec(
        u"SELECT TypOdectu, EvidCislo, JineEvidCislo, StavDg FROM Stroje WHERE "_s + machineIs(),
        {machine});
    // An unknown machine is answered with none and no warning, unlike a machine without a type.
    if (!row.next())
        return std::nullopt;
    const QString type = row.value(0).toString();
    if (type.isEmpty()) {
        m_prompt.warning(tr("Není zadán typ odečtu nástroje!(doplňte na kartě)") + u"\n\r"_s
                         + tr("Odečet tohoto nástroje nelze zapsat!"));
        return std::nullopt;
    }
    // The reading is touched only after both refusals are past, so a refused machine changes none
    // of its fields.
    if (!reading.isEditing())
        reading.edit();
    reading[u"TypOdectu"_s] = type;
    reading[u"EvidCislo"_s] = row.value(1).toString();
    reading[u"JineEvCis"_s] = row.value(2).toString();
    reading[u"MinStavDg"_s] = row.value(3).toDouble();
    return type;
}

qint64 ReadingSave::save(core::data::Dataset &reading)
{
    // One moment serves both the reading's Kdy and the machine's DatZapDg, so the two agree.
    const QDateTime saved = m_clock.now();
    reading[u"Kdy"_s] = saved;
    reading[u"Kdo"_s] = m_userName;
    core::db::SaveScope scope(m_connection, core::data::rereadCursors({&reading}));
    const QString machine = reading[u"EvidCislo"_s].asString();
    // A reading of a number that Stroje does not hold is still stored; only the steps on the
    // machine are skipped.
    const bool known =
        m_connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE "_s + machineIs(), {machine})
            .toInt()
        > 0;
    // The summary is written ahead of the post but in the same scope, so a post that throws leaves
    // before the commit.
    if (known)
        updateMachine(reading, saved);
    reading.post();
    // The number is read only after the post, because the table's counter gives it; the machine's
    // PorOdectu therefore needs a second update.
    const qint64 number = reading[u"PorOdectu"_s].value().toLongLong();
    if (known) {
        m_connection.exec(u"UPDATE Stroje SET PorOdectu = ? WHERE "_s + machineIs(),
                          {number, machine});
        // The counters are reset as of the moment the reading was taken, not the moment it was
        // saved.
        if (countsAsZero(reading[u"StavDg"_s].asFloat()))
            resetCounters(
                machine,
                readingTime(reading[u"DatOdectu"_s].value(), reading[u"CasOdectu"_s].value()));
    }
    scope.commit();
    return number;
}

void ReadingSave::updateMachine(const core::data::Dataset &reading, const QDateTime &saved)
{
    const QString attachedTo = reading[u"PripojenK"_s].asString();
    QString sql = u"UPDATE Stroje SET DatZapDg = ?, DatCasOdectu = ?, StavDg = ?"_s;
    QVariantList values{
        saved, readingTime(reading[u"DatOdectu"_s].value(), reading[u"CasOdectu"_s].value()),
        reading[u"StavDg"_s].asFloat()};
    // An empty attachment leaves the machine's PripojenK as it is; it does not detach the tool.
    // The column and its value are added together to keep marks and values in step.
    if (!attachedTo.isEmpty()) {
        sql += u", PripojenK = ?"_s;
        values << attachedTo;
    }
    values << reading[u"EvidCislo"_s].asString();
    m_connection.exec(sql + u" WHERE "_s + machineIs(), values);
}

void ReadingSave::resetCounters(const QString &machine, const QDateTime &readingTime)
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Diagnostika, UdrDg1, UdrDg2, UdrDg3 FROM Stroje WHERE "_s + machineIs(),
        {machine});
    if (!row.next())
        return;
    const QString diagnostic = row.value(0).toString();
    // Only the slots whose UdrDg is filled are reset. Slot numbers match the column positions
    // because Diagnostika is column 0: with UdrDg1 and UdrDg3 filled the list is PoslDg1 = 0 and
    // PoslDg3 = 0.
    QStringList slots;
    for (int slot = 1; slot <= 3; ++slot)
        if (!row.value(slot).toString().isEmpty())
            slots << u"PoslDg%1 = 0"_s.arg(slot);
    row.finish();
    // A machine without a diagnostic matches the kinds without one.
    const QString sameDiagnostic = diagnostic.isEmpty()
        ? u"(Diagnostika IS NULL OR Diagnostika = '')"_s
        : u"Diagnostika = ?"_s;
    // The diagnostic is bound only when its condition has a mark; the condition for an empty one
    // has none.
    QVariantList values{machine};
    if (!diagnostic.isEmpty())
        values << diagnostic;
    m_connection.exec(u"UPDATE StrojeProf SET PoslStavDg = 0 WHERE "_s + kindsOf()
                          + u" AND RidU IN ('DG', 'DGK') AND "_s + sameDiagnostic,
                      values);
    // Both DG and DGK rows had their last state zeroed above, but only DGK rows also take a new
    // maintenance date. Its mark stands first, so the date goes before the shared values.
    m_connection.exec(u"UPDATE StrojeProf SET PoslUdrzba = ? WHERE "_s + kindsOf()
                          + u" AND RidU = 'DGK' AND "_s + sameDiagnostic,
                      QVariantList{readingTime} + values);
    if (!slots.isEmpty())
        m_connection.exec(
            u"UPDATE Stroje SET "_s + slots.join(u", "_s) + u" WHERE "_s + machineIs(), {machine});
}

// Nothing moves when the reading is not found, it carries no state code, the tool is not in
// Stroje, or the question is answered No.
std::optional<QString> ReadingSave::moveTool(qint64 readingNumber)
{
    QSqlQuery reading = m_connection.exec(
        u"SELECT EvidCislo, VyvolStav, VyvolKodStav, PripojenK, DatOdectu, CasOdectu "
        "FROM DenikDg WHERE PorOdectu = ?"_s,
        {readingNumber});
    if (!reading.next())
        return std::nullopt;
    const QString machine = reading.value(0).toString();
    const QString state = reading.value(1).toString();
    const QString stateCode = reading.value(2).toString();
    const QString readingAttachedTo = reading.value(3).toString();
    const QDateTime taken = readingTime(reading.value(4), reading.value(5));
    reading.finish();
    if (stateCode.isEmpty())
        return std::nullopt;

    QSqlQuery tool = m_connection.exec(
        u"SELECT Typ1, Typ2, Typ3, Typ4, KodStav, Stav, PripojenK, StavDg, DatCasPoh "
        "FROM Stroje WHERE "_s
            + machineIs(),
        {machine});
    if (!tool.next())
        return std::nullopt;
    QVariantList types;
    for (int i = 0; i < 4; ++i)
        types << tool.value(i);
    const QString previousCode = tool.value(4).toString();
    const QString previousState = tool.value(5).toString();
    const QString previousAttachment = tool.value(6).toString();
    const QVariant counter = tool.value(7);
    const QDateTime lastMove = tool.value(8).toDateTime();
    tool.finish();

    // The question comes also when both moments are equal, and not at all when the tool has no
    // recorded movement. It is asked before the scope opens, so no transaction of this method
    // waits for the answer.
    if (lastMove.isValid() && !(taken > lastMove)
        && !m_prompt.confirm(tr("V ") + QLocale().toString(lastMove, QLocale::ShortFormat)
                             + tr(" byl zaznamenán pohyb nástroje do stavu ") + previousState
                             + u" !"_s + u"\n\r"_s + tr("Skutečně dát do stavu ") + state
                             + u" ?"_s))
        return std::nullopt;

    const QDateTime now = m_clock.now();
    // The state's name follows its code in the state list, as the movement
    // list's own rule reads it.
    const QVariant listedName =
        m_connection.scalar(u"SELECT Stav FROM CisDrPnastr WHERE "_s
                                + core::schema::keyEquals(u"CisDrPnastr"_s, u"byDefault"_s, 0),
                            {stateCode});
    const QString movedTo =
        listedName.isValid() && !listedName.toString().isEmpty() ? listedName.toString() : state;
    QStringList columns{u"EvidCislo"_s,  u"TypStroje1"_s, u"TypStroje2"_s,   u"TypStroje3"_s,
                        u"TypStroje4"_s, u"Stav"_s,       u"KodStav"_s,      u"StavDg"_s,
                        u"MinKodStav"_s, u"MinStav"_s,    u"MinPripojenK"_s, u"PripojenK"_s,
                        u"DatPoh"_s,     u"CasPoh"_s,     u"Kdy"_s,          u"KdoPoh"_s,
                        u"Kdo"_s,        u"Popis"_s};
    // The values must follow the order of the columns above, as each is bound by position. The
    // movement is dated now, not when the reading was taken, and keeps the old attachment when the
    // reading names none.
    QVariantList values{machine};
    values << types;
    values << movedTo << stateCode << counter << previousCode << previousState << previousAttachment
           << (readingAttachedTo.isEmpty() ? previousAttachment : readingAttachedTo)
           << QDateTime(now.date(), QTime(0, 0)) << now.time() << now << m_userName << m_userName
           << QString(tr("Navozen odečtem č.") + QString::number(readingNumber));
    const QDateTime moved(now.date(), now.time());
    // The duration needs an earlier movement to count from: last moved at 08:00 and now 09:30
    // gives 1.5. Without one both columns stay out of the insert.
    if (lastMove.isValid()) {
        columns << u"MinDatCasPoh"_s << u"Trvani"_s;
        values << lastMove << hoursBetween(lastMove, moved);
    }
    // The movement and the tool's new state are stored together, and the message comes only after
    // the commit.
    core::db::SaveScope scope(m_connection);
    const QVariant number =
        ReadingRows::insertInto(m_connection, u"PohNastr"_s, columns, values, u"PorPoh"_s);
    m_connection.exec(
        u"UPDATE Stroje SET Stav = ?, KodStav = ?, PorPohybu = ?, DatCasPoh = ? WHERE "_s
            + machineIs(),
        {movedTo, stateCode, number, moved, machine});
    scope.commit();
    m_prompt.message(tr("Zapsán automatický pohyb nástroje do stavu ") + movedTo + u" !"_s);
    return movedTo;
}

} // namespace machines::diagnostics
