/*
 * Hands the workers and the professions to the list printing, each with its key, translated title
 * and default columns.
 */
#include "people/forms/PeoplePrints.h"

#include "reporting/forms/ReportingServices.h"

using namespace Qt::StringLiterals;

namespace people {

PeoplePrints::PeoplePrints(reporting::ReportingServices &services)
    : m_services(services)
{
}

void PeoplePrints::printWorkers(core::data::Dataset &workers)
{
    // A user's stored layout is found by the key, so the key has to stay the same when the title
    // or the columns change. The key is not translated, the title is.
    m_services.printList(workers, workersKey, tr("Pracovníci"),
                         {{u"OsobniCislo"_s, tr("Osobní č."), 20},
                          {u"Prijmeni"_s, tr("Příjmení"), 40},
                          {u"Jmeno"_s, tr("Jméno"), 30},
                          {u"KodProfs"_s, tr("Kód profese"), 20},
                          {u"ProfsNazevLookUp"_s, tr("Profese"), 50},
                          {u"AktTeam"_s, tr("Aktuální team"), 20}});
}

void PeoplePrints::printProfessions(core::data::Dataset &professions)
{
    // Only the rate has a number format and right alignment; the other columns keep the defaults.
    m_services.printList(
        professions, professionsKey, tr("Profese"),
        {{u"KodProfs"_s, tr("Kód"), 20},
         {u"NazevProfs"_s, tr("Název"), 80},
         {u"HodSazba"_s, tr("Hod.sazba"), 30, u",0.00"_s, Qt::AlignRight | Qt::AlignVCenter}});
}

} // namespace people
