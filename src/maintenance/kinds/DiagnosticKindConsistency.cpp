/*
 * Checks the links between diagnostic kinds and returns the findings as translated text lines. run
 * walks the given dataset, while linked and the count of pointing kinds query the table directly,
 * so a linked kind is found even when the list's filter hides it. The walk moves the dataset's
 * cursor, which is put back at the end.
 */
#include "maintenance/kinds/DiagnosticKindConsistency.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>
#include <QSqlQuery>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

bool differs(double a, double b)
{
    // The comparison is exact and NaN differs from everything, even from NaN. As text shows three
    // decimals, 1.0001 against 1 is reported with two numbers that look the same.
    return std::isnan(a) || std::isnan(b) || a != b;
}

QString text(double value)
{
    return QLocale().toString(value, 'f', 3);
}

} // namespace

DiagnosticKindConsistency::DiagnosticKindConsistency(core::db::Connection &connection)
    : m_connection(connection)
{
}

DiagnosticKindConsistency::Linked DiagnosticKindConsistency::linked(const QString &name) const
{
    QSqlQuery row =
        m_connection.exec(u"SELECT PeriodaDg, TolerDg FROM StupneUdrzby WHERE "_s
                              + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s),
                          {name});
    // An empty link counts as not found whatever the query returns. A null period or tolerance of
    // a found kind reads as 0.
    if (name.isEmpty() || !row.next())
        return {};
    return {true, row.value(0).toDouble(), row.value(1).toDouble()};
}

QStringList DiagnosticKindConsistency::run(core::data::Dataset &kinds)
{
    QStringList lines;
    // A pending edit is posted first because the link queries read the table, not the edit buffer.
    if (kinds.isEditing())
        kinds.post();
    const QVariant current = kinds.isEmpty() ? QVariant() : kinds[u"Nazev"_s].value();
    // Runs on leaving the method by whichever path and finds the row by name; an empty list has no
    // row to return to.
    const auto back = qScopeGuard([&] {
        if (!current.isNull())
            kinds.locate(u"Nazev"_s, {current});
    });
    const QString missing = tr("nenašel se spojený druh údržby");
    for (kinds.first(); !kinds.eof(); kinds.next()) {
        const QString name = kinds[u"Nazev"_s].asString();
        const QString control = kinds[u"RidU"_s].asString();
        const QString link = kinds[u"SpojenyDruhUdrzby"_s].asString();
        if (control == u"DGP"_s) {
            const Linked main = linked(link);
            // A DGP kind with an empty link is reported here too, whereas a DG kind without a link
            // is passed over below.
            if (!main.found) {
                lines << name + u" - "_s + missing + u' ' + link;
                continue;
            }
            const double period = kinds[u"PeriodaDg"_s].asFloat();
            const double tolerance = kinds[u"TolerDg"_s].asFloat();
            // Period and tolerance are tested apart, so one kind can give two lines.
            if (differs(period, main.period))
                lines << name + u" - "_s + tr("rozdílná PeriodaDg u spojeného druhu údržby") + u' '
                        + link + u" ["_s + text(period) + u" x "_s + text(main.period) + u']';
            if (differs(tolerance, main.tolerance))
                lines << name + u" - "_s + tr("rozdílná TolerDg u spojeného druhu údržby") + u' '
                        + link + u" ["_s + text(tolerance) + u" x "_s + text(main.tolerance) + u']';
        } else if (control == u"DG"_s && !link.isEmpty()) {
            if (!linked(link).found)
                lines << name + u" - "_s + missing + u' ' + link;
            QSqlQuery pointing = m_connection.exec(
                u"SELECT Nazev FROM StupneUdrzby WHERE SpojenyDruhUdrzby = ? ORDER BY Nazev"_s,
                {name});
            QStringList names;
            while (pointing.next())
                names << pointing.value(0).toString();
            // One pointing kind is in order. From two on, each gets its own line: three pointing
            // kinds give three lines.
            if (names.size() > 1)
                for (const QString &other : std::as_const(names))
                    lines << name + u" - "_s + tr("na tento hlavní druh údržby navázáno více DGP")
                            + u" : "_s + other;
        }
    }
    return lines;
}

} // namespace maintenance::kinds
