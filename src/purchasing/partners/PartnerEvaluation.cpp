/*
 * Turns new evaluations into last ones, either for the current row (confirm) or for every row of a
 * list of partners (massEvaluate). Both post the evaluation row first, then copy it into the
 * archive, then update the partner, all inside inOneTransaction. The rows cursor follows the
 * partners cursor, so the partner has to be current before its rows are touched.
 */
#include "purchasing/partners/PartnerEvaluation.h"

#include "core/data/AfterRollback.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/PostScope.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

PartnerEvaluation::PartnerEvaluation(core::db::Connection &connection, Cursors cursors,
                                     QString login, QDate today)
    : m_connection(connection)
    , m_cursors(cursors)
    , m_login(std::move(login))
    , m_today(today)
{
}

double PartnerEvaluation::average(const QList<int> &grades)
{
    // Also avoids dividing by zero; GradeColours gives no colour for an average of 0.
    if (grades.isEmpty())
        return 0;
    qint64 sum = 0;
    for (const int grade : grades)
        sum += grade;
    // Hundredths exactly: quotient and remainder, the half to even.
    const qint64 count = grades.size();
    // Grades 1, 2, 2: 500 / 3 is 166, remainder 2, and twice that exceeds 3, so the result is
    // 1.67. A sum of 1 over 8 grades leaves an exact half at 12, which is even and stays 0.12; a
    // sum of 3 stops at 37 and goes up to 0.38.
    qint64 hundredths = sum * 100 / count;
    const qint64 twice = 2 * (sum * 100 % count);
    if (twice > count || (twice == count && hundredths % 2 != 0))
        ++hundredths;
    return double(hundredths) / 100.0;
}

// An exception from writes skips the commit; the callback handed to the scope then brings the
// cursors back in line after the rollback.
template<typename Writes>
void PartnerEvaluation::inOneTransaction(Writes writes)
{
    // The cursors show what the database holds again.
    core::db::SaveScope scope(m_connection, [this] {
        core::data::releaseAfterRollback({&m_cursors.partners});
        core::data::rereadAfterRollback({&m_cursors.rows, &m_cursors.archive});
    });
    writes();
    scope.commit();
}

// Copies the last evaluation's fields as they stand in the current row, so the row must carry its
// new values before this is called.
void PartnerEvaluation::archiveRow()
{
    core::data::Dataset &row = m_cursors.rows;
    core::data::Dataset &archive = m_cursors.archive;
    archive.append();
    archive[u"IdPartnera"_s] = m_cursors.partners[u"Kod"_s].value();
    for (const QString &field :
         {u"NazevPartnera"_s, u"IdKriteria"_s, u"NazevKriteria"_s, u"DatumPoslHodn"_s,
          u"PoslZnamka"_s, u"PopisHodnoceni"_s, u"KdoHodnotil"_s})
        archive[field] = row[field].value();
    archive.post();
}

// Reads the table through the connection instead of walking the rows cursor, which would move it
// off the row being confirmed. Criteria not graded yet are null and do not count.
QList<int> PartnerEvaluation::storedGrades() const
{
    QSqlQuery grades = m_connection.exec(
        u"SELECT PoslZnamka FROM PartHod WHERE IdPartnera = ? AND PoslZnamka IS NOT NULL"_s,
        {m_cursors.partners[u"Kod"_s].value()});
    QList<int> values;
    while (grades.next())
        values << grades.value(0).toInt();
    return values;
}

void PartnerEvaluation::confirm(bool clearDue)
{
    core::data::Dataset &row = m_cursors.rows;
    core::data::Dataset &partner = m_cursors.partners;
    inOneTransaction([&] {
        if (!row.isEditing())
            row.edit();
        // Kept in a local because the row and the partner must get the same date. Without a new
        // date it is today at midnight.
        const QDateTime date = row[u"DatumNoveHodn"_s].isNull()
            ? QDateTime(m_today, QTime())
            : row[u"DatumNoveHodn"_s].asDateTime();
        row[u"DatumPoslHodn"_s] = date;
        // A missing new grade is stored as 0 and not as null, so storedGrades returns it too.
        row[u"PoslZnamka"_s] = row[u"NovaZnamka"_s].isNull() ? 0 : row[u"NovaZnamka"_s].asInt();
        row[u"PopisHodnoceni"_s] = row[u"PopisNovehoHodnoceni"_s].value();
        row[u"KdoHodnotil"_s] = m_login;
        row.post();
        archiveRow();
        partner.edit();
        partner[u"DatumPoslHodn"_s] = date;
        // Must follow row.post(), or the query would still average the old grade.
        partner[u"PrumZnamka"_s] = average(storedGrades());
        if (clearDue)
            partner[u"JePotrebaHodnotit"_s] = false;
        partner.post();
    });
}

int PartnerEvaluation::massEvaluate(const QList<int> &partnerCodes,
                                    const std::function<void(int percent)> &progress)
{
    core::data::Dataset &partners = m_cursors.partners;
    core::data::Dataset &rows = m_cursors.rows;
    const QDateTime today(m_today, QTime());
    int evaluated = 0;
    int done = 0;
    for (const int kod : partnerCodes) {
        // Skipped partners count as well: four codes report 0, 25, 50 and 75, and the 100 follows
        // after the loop.
        if (progress)
            progress(int(std::lround(100.0 * done++ / partnerCodes.size())));
        // Moves the list to the partner so that rows and archive follow it; an unknown code is
        // passed over.
        if (!partners.locate(u"Kod"_s, {kod}))
            continue;
        if (!rows.isActive())
            rows.open();
        if (rows.isEmpty())
            continue;
        // One transaction for each partner: a failure at a later one leaves those before it
        // stored.
        inOneTransaction([&] {
            rows.first();
            while (!rows.eof()) {
                rows.edit();
                rows[u"DatumPoslHodn"_s] = today;
                rows[u"DatumNoveHodn"_s] = today;
                rows[u"KdoHodnotil"_s] = m_login;
                rows.post();
                archiveRow();
                rows.next();
            }
            partners.edit();
            // PrumZnamka is left alone, as no grade has changed.
            partners[u"DatumPoslHodn"_s] = today;
            partners[u"JePotrebaHodnotit"_s] = false;
            partners.post();
        });
        ++evaluated;
    }
    if (progress)
        progress(100);
    return evaluated;
}

} // namespace purchasing::partners
