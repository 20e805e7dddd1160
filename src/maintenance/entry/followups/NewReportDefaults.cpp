/*
 * Assigns a report row's starting values from the signed-in user and looks up an author's full
 * name. apply() neither opens an edit nor posts, so the caller must have the row in editing and
 * post it afterwards.
 */
#include "maintenance/entry/followups/NewReportDefaults.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

void NewReportDefaults::apply(core::modules::TDM &dm, core::data::Dataset &report)
{
    report[u"Kdo"_s] = dm.loggedUserName();
    const core::data::Dataset &user = dm.fftUISall;
    // Kdo is already set at this point, so a report made without a loaded user row still gets its
    // author.
    if (!user.isActive() || user.isEmpty())
        return;
    using core::modules::tdm2::installationRule;
    const QString group = user[u"Group"_s].asString();
    // Either rule is enough, and an empty group leaves TypOpr7 as it was.
    if (!group.isEmpty()
        && (installationRule(dm, u"EntryReportGroupInstallation"_s)
            || installationRule(dm, u"EntryReportGroupInstallation2"_s)))
        report[u"TypOpr7"_s] = group;
    if (installationRule(dm, u"EntryReportOrdererInstallation"_s)) {
        const QString phone = user[u"Tel"_s].asString();
        report[u"Objednavka"_s] = user[u"CELEJMENO"_s].value();
        report[u"Zdroj"_s] = phone.isEmpty() ? u"-"_s : phone;
    }
}

QString NewReportDefaults::authorName(core::db::Connection &db, const QString &author)
{
    if (author.isEmpty())
        return {};
    return db.scalar(u"SELECT CELEJMENO FROM Uis WHERE JMENOUIS = ?"_s, {author}).toString();
}

} // namespace maintenance::entry::followups
