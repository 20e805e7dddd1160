/*
 * Walks all partners by name and stores the cleaned name wherever it differs from the present one.
 * Every changed partner gets a transaction of its own, so stopping between two partners leaves the
 * earlier fixes in place. The journal switch is read once before the walk and holds for the whole
 * run.
 */
#include "purchasing/partners/NameWhitespaceFix.h"

#include "core/data/AfterRollback.h"
#include "core/data/DataContext.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/ChangeJournal.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace purchasing::partners {

QString NameWhitespaceFix::cleaned(const QString &name)
{
    // Line breaks inside the name go without a blank in their place: "Alfa\nBeta" becomes
    // "AlfaBeta". Tabs and repeated blanks inside the name stay.
    QString result = name.trimmed();
    result.remove(QLatin1Char('\n'));
    result.remove(QLatin1Char('\r'));
    return result;
}

NameWhitespaceFix::NameWhitespaceFix(core::modules::TDM &main)
    : m_main(main)
{
}

NameWhitespaceFix::Outcome NameWhitespaceFix::run(const std::function<void(int percent)> &progress,
                                                  const std::function<bool()> &stop)
{
    core::data::DataContext &context = m_main.context();
    core::data::TableDataset partners(context.connection, context.table(u"Partneri"_s),
                                      u"tblPartneriWS"_s);
    partners.setIndexName(u"byNazev"_s);
    partners.open();
    core::data::TableDataset &param = m_main.fftParam;
    // A parameter table that is already open is refreshed, so the journal switch is read as it
    // stands now; an empty table means no journal.
    param.isActive() ? param.refresh() : param.open();
    const bool journalled = !param.isEmpty() && param[u"JouPartneri"_s].asBool();
    core::modules::tdm2::ChangeJournal journal(m_main, u"JouPartneri"_s, u"Kod"_s);

    Outcome outcome;
    const int total = partners.recordCount();
    int done = 0;
    partners.first();
    while (!partners.eof()) {
        // Asked before the partner is edited, so a stop does not cut into a transaction.
        if (stop && stop()) {
            outcome.stopped = true;
            break;
        }
        // With three partners the calls give 0, 33 and 67; the check on total keeps the division
        // from a zero count.
        if (progress && total > 0)
            progress(int(std::lround(100.0 * done / total)));
        const QString name = partners[u"Nazev"_s].asString();
        const QString fixed = cleaned(name);
        if (fixed != name) {
            core::db::SaveScope write(context.connection,
                                      core::data::releasedCursors({&partners, &journal.cursor()}));
            partners.edit();
            partners[u"Nazev"_s] = fixed;
            // The journal row is written between edit and post, inside the same scope, so it is
            // committed together with the name.
            if (journalled)
                journal.writeChange(partners);
            partners.post();
            write.commit();
            ++outcome.fixed;
        }
        ++done;
        partners.next();
    }
    return outcome;
}

} // namespace purchasing::partners
