/*
 * Turns chosen plan rows into one permit with a failure report for each row that is still free.
 * save() drives the work inside one SaveScope: the permit's head comes first because each report
 * carries its number, then each row is checked, reported and linked, and the crew is added last.
 * insertReport() reads the plan row and its maintenance kind, builds the text with description()
 * and hands back the new report's number. A throw anywhere leaves save() before the commit at its
 * end, so the permit, reports and links stand or fall together.
 */
#include "failures/permits/PermitFromPlan.h"

#include "failures/permits/NewPermit.h"
#include "failures/permits/PermitAttachments.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/data/TableWriter.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/SchemaTables.h"
#include "shell/TextServices.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

// Length to which the report text is cut for ZkratkaHlas, after RemoveWS has gone over it.
constexpr int shortTextSize = 30;

// The placeholders are positional: a statement using this condition binds machine, kind and pc in
// this order, after the values of placeholders that stand before it.
const QString planRow = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s;

} // namespace

PermitFromPlan::PermitFromPlan(core::db::Connection &connection, const core::Clock &clock,
                               QString login)
    : m_connection(connection)
    , m_clock(clock)
    , m_login(std::move(login))
{
}

QString PermitFromPlan::description(const QString &shortDescription, const QString &kind,
                                    const QString &hours)
{
    // Untranslated, "Mazání", "M1" and "2,5" give "Mazání", LF CR, then "Žádáme o povolení
    // preventivní údržby M1 v délce 2,5 hodin".
    return shortDescription + u"\n\r"_s + tr("Žádáme o povolení preventivní údržby ") + kind
        + tr(" v délce ") + hours + tr(" hodin");
}

PermitFromPlan::Written PermitFromPlan::save(const Choices &choices) const
{
    core::db::SaveScope scope(m_connection);
    const NewPermit head(m_connection, m_clock, m_login);
    Written written;
    // Inserted before it is known whether a row is free; the empty-result throw below relies on
    // the uncommitted scope to undo it.
    written.permit = head.insertHead(choices.type1, choices.type2, {});
    const QString reportType =
        m_connection.scalar(u"SELECT TypHlasProPrevenci FROM Param"_s).toString();
    for (const Row &row : choices.rows) {
        // Another workstation may have linked or written the row meanwhile.
        const bool free = m_connection
                              .scalar(u"SELECT COUNT(*) FROM Plan WHERE "_s + planRow
                                          + u" AND (PorHlas IS NULL OR PorHlas = 0) AND "
                                            "JeKzapisu = ? AND JeVynech = ?"_s,
                                      {row.machine, row.kind, row.pc, true, false})
                              .toInt()
            > 0;
        // A row chosen twice gets one report: the first turn has set PorHlas above zero, so the
        // count is 0 on the second.
        if (!free)
            continue;
        const qint64 report = insertReport(written.permit, row, reportType);
        m_connection.exec(u"UPDATE Plan SET PorHlas = ? WHERE "_s + planRow,
                          {report, row.machine, row.kind, row.pc});
        // Both lists grow together, so rows[i] belongs to reports[i]. Skipped rows appear in
        // neither.
        written.rows << row;
        written.reports << report;
    }
    if (written.reports.isEmpty())
        throw core::data::DatasetError(
            tr("Vybrané řádky plánu už mají hlášení nebo nejsou k zápisu; povolenka nebyla "
               "založena."));
    const PermitAttachments attachments(m_connection, m_clock, m_login);
    attachments.addWorkers(written.permit, choices.workers);
    attachments.addPartners(written.permit, choices.partners);
    attachments.recount(written.permit);
    scope.commit();
    return written;
}

// Runs inside the scope opened by save() and needs the head's number. The result is above zero, or
// it throws.
qint64 PermitFromPlan::insertReport(qint64 permit, const Row &row, const QString &reportType) const
{
    QSqlQuery plan = m_connection.exec(
        u"SELECT Nazev, BodOdstavky, NaklStredisko, Umisteni, JeNastroj, Utvar, Riziko FROM Plan "
        "WHERE "_s
            + planRow,
        {row.machine, row.kind, row.pc});
    // A throw here also gives up the reports already made for earlier rows, as the whole save is
    // one unit.
    if (!plan.next())
        throw core::data::DatasetError(
            tr("Řádek plánu %1 %2 už neexistuje.").arg(row.machine, row.kind));
    QSqlQuery kind = m_connection.exec(
        u"SELECT Popis40, ImplHodin FROM StupneUdrzby WHERE Nazev = ?"_s, {row.kind});
    QString shortDescription;
    // A kind not found in StupneUdrzby doesn't stop the report: its text then has an empty short
    // description and zero hours, written in the default locale's format like the real figure.
    QString hours = QLocale().toString(0.0);
    if (kind.next()) {
        shortDescription = kind.value(0).toString();
        hours = QLocale().toString(kind.value(1).toDouble());
    }
    const QString text = description(shortDescription, row.kind, hours);
    const core::data::TableWriter writer(m_connection, *core::schema::findTable(u"Hlaseni"_s));
    // Columns and values pair up by position, 18 of each, and plan.value(n) follows the SELECT
    // above. A change to one list has to be made in the others at the same place.
    const QVariantList stored = writer.insert(
        {u"EvidCislo"_s, u"Nazev"_s, u"Zdroj"_s, u"CisPovolenky"_s, u"Popis"_s, u"ZkratkaHlas"_s,
         u"TypHlas"_s, u"Kdo"_s, u"Kdy"_s, u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s,
         u"JeNastroj"_s, u"Utvar"_s, u"Riziko"_s, u"KdoAna4"_s, u"Vyrizeno"_s, u"Odsunuto"_s},
        {row.machine, plan.value(0), u"AutProPrevenci"_s, permit, text,
         shell::RemoveWS(text).left(shortTextSize), reportType, m_login, m_clock.now(),
         plan.value(1), plan.value(2), plan.value(3), plan.value(4).toBool(), plan.value(5),
         plan.value(6), row.kind, false, false});
    const qint64 report = NewPermit::stored(writer, stored, u"PorHlas"_s).toLongLong();
    // Zero can't pass as a report number, because a plan row with PorHlas 0 counts as free in
    // save().
    if (report <= 0)
        throw core::data::DatasetError(tr("Hlášení se nepodařilo založit."));
    return report;
}

} // namespace failures::permits
