/*
 * Loads the four row sets of a permit print and lends them to a report. The constructor runs every
 * query through read() and wraps each opened dataset in its report data; attachTo() then gives the
 * report pointers to those wrappers, and detachFrom() clears the same places. The object therefore
 * has to stay alive and unmoved between the two calls.
 */
#include "failures/permits/PermitPrintData.h"

#include "reporting/engine/Report.h"

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

// Read before its report data is made: that remembers where the rows stand.
core::data::Dataset &read(core::data::QueryDataset &rows, const QString &sql,
                          const QVariantList &params)
{
    rows.setSql(sql);
    rows.setParams(params);
    rows.open();
    return rows;
}

} // namespace

// Members are initialised in the order the class declares them, whatever this list says. The
// datasets must stay declared ahead of the report data, since read() opens them while the report
// data is being built.
PermitPrintData::PermitPrintData(core::db::Connection &connection, qint64 permit, int user)
    : m_permit(connection, u"Povolenka"_s)
    , m_reports(connection, u"PovolenkaHlas"_s)
    , m_workers(connection, u"PovolenkaHlasPrac"_s)
    , m_partners(connection, u"PovolenkaHlasPartneri"_s)
    , m_permitData(read(m_permit,
                        u"SELECT p.CisPovolenky, p.KdoZalozil, p.KdyZalozil, p.JeFix, p.KdoFix, "
                        "p.KdyFix, p.PocHlas, p.Poznamka, p.JeOdfix, u.CELEJMENO "
                        "FROM PovolenkyHlas p LEFT JOIN Uis u ON u.KODUIS = ? "
                        "WHERE p.CisPovolenky = ?"_s,
                        {user, permit}))
    , m_reportsData(read(
          m_reports, u"SELECT * FROM Hlaseni WHERE CisPovolenky = ? ORDER BY PorHlas"_s, {permit}))
    // The names as the register's worker list shows them.
    , m_workersData(read(m_workers,
                         u"SELECT w.CisPovolenky, w.OsobniCislo, CASE WHEN p.OsobniCislo IS NULL "
                         "THEN '' ELSE p.Prijmeni || ' ' || p.Jmeno END AS CeleJmenoCalc, "
                         "p.KodProfs AS KodProfsCalc FROM PovolenkyHlasPrac w "
                         "LEFT JOIN Pracovnici p ON p.OsobniCislo = w.OsobniCislo "
                         "WHERE w.CisPovolenky = ? ORDER BY w.OsobniCislo"_s,
                         {permit}))
    , m_partnersData(
          read(m_partners,
               u"SELECT s.CisPovolenky, s.Dodavatel, s.PocPrac, p.Nazev AS NazevCalc "
               "FROM PovolenkyHlasPartneri s LEFT JOIN Partneri p ON p.Kod = s.Dodavatel "
               "WHERE s.CisPovolenky = ? ORDER BY s.Dodavatel"_s,
               {permit}))
{
}

bool PermitPrintData::fixed() const
{
    // A permit number with no row counts as not fixed.
    return !m_permit.isEmpty() && m_permit.field(u"JeFix"_s).value().toBool();
}

void PermitPrintData::attachTo(reporting::Report &report)
{
    report.setData(&m_permitData);
    // Sources are registered under the datasets' names, which the subreports of the layouts use to
    // find their rows.
    report.setSource(m_reports.name(), &m_reportsData);
    report.setSource(m_workers.name(), &m_workersData);
    report.setSource(m_partners.name(), &m_partnersData);
}

void PermitPrintData::detachFrom(reporting::Report &report) const
{
    report.setData(nullptr);
    // Must name the same datasets as attachTo(), or the report keeps a pointer to rows that are
    // about to go.
    for (const core::data::QueryDataset *rows : {&m_reports, &m_workers, &m_partners})
        report.setSource(rows->name(), nullptr);
}

} // namespace failures::permits
