/*
 * Takes back one closed period: run asks the user, and VraceniUzaverky does the work and can also
 * be called alone. It takes the closing mark, deletes the current period's rows and moves `Param`
 * one period back inside a SaveScope, then releases the mark on success and on failure. The text
 * record is prepared as a closure inside the try block but runs after the commit, so trouble with
 * the file cannot undo the database work.
 */
#include "stock/closing/ClosingUndo.h"

#include "core/data/DisplayFormat.h"
#include "stock/closing/StockPeriod.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QDir>
#include <QFile>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

ClosingUndo::ClosingUndo(core::db::Connection &connection, core::Prompt &prompt,
                         const core::Clock &clock, Services services)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_services(std::move(services))
{
}

bool ClosingUndo::run()
{
    // Read for the question; VraceniUzaverky reads the period again inside its transaction and
    // works from that value.
    const QString old = m_connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString();
    const QString now = StockPeriod::previous(old);
    if (m_prompt.ask(tr("Aktuální Uco : ") + old + lineBreak + tr("Bude nastaveno :") + lineBreak
                     + tr("Nové Uco : ") + now + lineBreak + tr("Minulé Uco : ")
                     + StockPeriod::previous(now) + lineBreak + tr("Chcete opravdu provést?"))
        == core::Prompt::Answer::No)
        return false;
    if (VraceniUzaverky() != Outcome::Done)
        return false;
    m_prompt.message(tr("Vrácení proběhlo úspěšně."), core::Prompt::Icon::Information);
    return true;
}

ClosingUndo::Outcome ClosingUndo::VraceniUzaverky()
{
    // Comes before the mark is taken, so a refusal here has nothing to release.
    if (core::db::SaveScope::refusesRunning(m_connection, m_prompt))
        return Outcome::Refused;
    ClosingMark mark(m_connection, m_prompt, m_clock, m_services.kodUis, m_services.mark);
    if (!mark.take())
        return Outcome::Refused;
    const ClosingProgress &progress = m_services.progress;
    if (progress.busy)
        progress.busy(true);
    // Either callback may be unset; an empty label moves the bar and leaves the text as it is.
    const auto step = [&progress](const QString &label, int percent) {
        if (progress.step && !label.isEmpty())
            progress.step(label);
        if (progress.fill)
            progress.fill(percent);
    };
    // The record is written once the undo stands, so a rolled-back one leaves none.
    std::function<bool()> record;
    try {
        // Lives inside the try block, so after an exception the scope is already destroyed when
        // the handler releases the mark and shows its messages.
        core::db::SaveScope scope(m_connection);
        const QString old = m_connection.scalar(u"SELECT AktUcoSkl FROM Param"_s).toString();
        const QString now = StockPeriod::previous(old);
        const QString prev = StockPeriod::previous(now);
        const bool locations = m_connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
        const bool fifo = m_connection.scalar(u"SELECT JeFIFO FROM Param"_s).toBool();
        // appendRecord reads these by position: 0 SkladSmStavUco, 1 SkladStavUco, 2 SkladStavUcoH,
        // 3 SkladStavUcoU. Counting one more table in between would shift the numbers under the
        // wrong names.
        QList<int> counts;
        // Table names come from this list only; the period is bound.
        const auto remove = [&](const QString &table, const QString &column, bool counted) {
            // Counted before the delete, since afterwards there is nothing left to count.
            if (counted)
                counts.append(
                    m_connection
                        .scalar(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?"_s.arg(table, column), {old})
                        .toInt());
            m_connection.exec(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(table, column), {old});
        };
        step(u"1/5"_s, 0);
        remove(u"SkladSmStavUco"_s, u"UcO"_s, true);
        step(u"2/5"_s, 20);
        remove(u"SkladStavUco"_s, u"UcO"_s, true);
        if (locations)
            remove(u"SkladStavUcoUmist"_s, u"UcO"_s, false);
        step(u"3/5"_s, 40);
        remove(u"SkladStavUcoH"_s, u"UcO"_s, true);
        step(u"4/5"_s, 60);
        remove(u"SkladStavUcoU"_s, u"UcO"_s, true);
        step(u"5/5"_s, 80);
        if (fifo) {
            remove(u"SklPrijPol"_s, u"Uco"_s, false);
            step({}, 90);
            remove(u"SklDokRPP"_s, u"Uco"_s, false);
        }
        m_connection.exec(u"UPDATE Param SET MinUcoSkl = ?, AktUcoSkl = ?"_s, {prev, now});
        step({}, 100);
        // Runs before the commit: an exception from the journal leads to the handler, and the
        // deletions are not committed.
        if (m_services.journal)
            m_services.journal(tr(" Vrácení účetní skladové uzávěrky z : "), old + u" na "_s + now);
        scope.commit();
        // Captures copies, because these locals end with the try block while the call comes after
        // it.
        record = [this, old, now, prev, counts] { return appendRecord(old, now, prev, counts); };
    } catch (const std::exception &error) {
        if (progress.busy)
            progress.busy(false);
        mark.release();
        m_prompt.warning(tr("Chyba! Zkuste znovu."));
        m_prompt.error(QString::fromUtf8(error.what()));
        return Outcome::Failed;
    }
    if (progress.busy)
        progress.busy(false);
    mark.release();
    // record is set whenever this point is reached, as the handler returns. A failed write is
    // told, but the outcome stays Done.
    if (!record())
        m_prompt.warning(tr("Záznam o vrácení se nepodařilo zapsat do souboru ")
                         + QDir::toNativeSeparators(m_services.recordFile));
    return Outcome::Done;
}

bool ClosingUndo::appendRecord(const QString &old, const QString &now, const QString &prev,
                               const QList<int> &counts) const
{
    // No path means no record is wanted, which counts as success.
    if (m_services.recordFile.isEmpty())
        return true;
    QFile file(m_services.recordFile);
    // A folder that cannot be written leaves the undo itself alone.
    if (!file.open(QIODevice::Append))
        return false;
    const QStringList items{
        tr("Dne: ") + core::data::formatDateTime(m_clock.now())
            + tr(" vrácení účetní skladové uzávěrky") + tr(" z Uco: ") + old + u" na "_s + now
            + tr(" (minulé Uco ") + prev + u')',
        tr("Uživatel: (") + QString::number(m_services.kodUis) + u") "_s + m_services.userName,
        u"SkladSmStavUco delete: "_s + QString::number(counts.value(0)),
        u"SkladStavUco delete: "_s + QString::number(counts.value(1)),
        u"SkladStavUcoH delete: "_s + QString::number(counts.value(2)),
        u"SkladStavUcoU delete: "_s + QString::number(counts.value(3)),
    };
    const QByteArray text = (items.join(lineBreak) + lineBreak + u"\r\n"_s).toLocal8Bit();
    // A short write or a failed flush also counts as not written.
    return file.write(text) == text.size() && file.flush();
}

} // namespace stock::closing
