/*
 * Looks up the planned maintenance of one machine, and the workers of one plan row, through named
 * queries on the remote database. open() checks the user's right, loads the lists and picks the
 * page to show first; workers() takes the values that identify a row and returns finished text.
 * The object holds only references to the database and the prompt, so both must outlive it.
 */
#include "handheld/shell/MachinePlan.h"

#include "handheld/remote/RemoteDatabase.h"
#include "handheld/shell/HandheldUser.h"

#include "core/app/Prompt.h"

using namespace Qt::StringLiterals;

namespace handheld::shell {

namespace {

QString counted(const QString &caption, int count)
{
    // Closes the bracket the caption opens: "PLÁN [" with 3 rows becomes "PLÁN [3]".
    return caption + QString::number(count) + u']';
}

} // namespace

MachinePlan::MachinePlan(remote::RemoteDatabase &database, core::Prompt &prompt)
    : m_database(database)
    , m_prompt(prompt)
{
}

std::optional<MachinePlan::Lists> MachinePlan::open(const QString &evidCislo,
                                                    const HandheldUser &user) const
{
    if (!user.rights.mniPlanovani) {
        m_prompt.message(tr("Nemáte přiděleno právo : Plánování"));
        return std::nullopt;
    }
    const QJsonObject machine{{u"EvidCislo"_s, evidCislo}};
    Lists lists;
    // Both lists are needed before the check for emptiness: a machine with open multi-day work but
    // no plan rows still opens, on the MultiDay page.
    lists.plan = m_database.query(u"tblPlanStroje"_s, machine);
    lists.multiDay = m_database.query(u"tblVicedenniStroje"_s, machine);
    if (lists.plan.isEmpty() && lists.multiDay.isEmpty()) {
        m_prompt.message(tr("Žádné naplánované údržby stroje!"));
        return std::nullopt;
    }
    // The personal plan is read only when the machine has plan rows.
    if (!lists.plan.isEmpty())
        lists.personal = m_database.query(u"tblOsobniPlanStroje"_s, machine);
    else
        lists.page = Page::MultiDay;
    lists.planCaption = counted(tr("PLÁN ["), lists.plan.count());
    lists.personalCaption = counted(tr("OSOBNÍ PLÁN ["), lists.personal.count());
    lists.multiDayCaption =
        counted(tr("VICEDENNÍ (NEDOKONČENÉ) ÚDRŽBY") + u" ["_s, lists.multiDay.count());
    return lists;
}

QString MachinePlan::workers(const QString &evidCisloStroje, const QString &druhUdrzby,
                             const QVariant &pc) const
{
    // The three values together select the row; pc goes through fromVariant() so that a number
    // stays a JSON number.
    const auto rows = m_database.query(u"tblPlanPrac2"_s,
                                       {{u"EvidCisloStroje"_s, evidCisloStroje},
                                        {u"DruhUdrzby"_s, druhUdrzby},
                                        {u"PC"_s, QJsonValue::fromVariant(pc)}});
    if (rows.isEmpty())
        return tr("Žádný pracovník");
    // One line per worker follows the heading, in the form "[KodProfs] Jmeno Prijmeni".
    QStringList lines{tr("PRACOVNÍCI :")};
    for (int i = 0; i < rows.count(); ++i)
        lines << u"["_s + rows.value(i, u"KodProfs"_s).toString() + u"] "_s
                + rows.value(i, u"Jmeno"_s).toString() + u' '
                + rows.value(i, u"Prijmeni"_s).toString();
    return lines.join(u'\n');
}

} // namespace handheld::shell
