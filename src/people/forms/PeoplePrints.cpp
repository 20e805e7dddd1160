#include "people/forms/PeoplePrints.h"

#include "core/data/QueryDataset.h"
#include "reporting/forms/ReportingServices.h"

using namespace Qt::StringLiterals;

namespace people {

PeoplePrints::PeoplePrints(reporting::ReportingServices &services, core::db::Connection &connection)
    : m_services(services)
    , m_connection(connection)
{
}

void PeoplePrints::printWorkers(core::data::Dataset &workers)
{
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
    m_services.printList(professions, professionsKey, tr("Profese"),
                         {{u"KodProfs"_s, tr("Kód"), 20},
                          {u"NazevProfs"_s, tr("Název"), 80},
                          {u"HodSazba"_s, tr("Hod.sazba"), 30, u",0.00"_s,
                           Qt::AlignRight | Qt::AlignVCenter}});
}

void PeoplePrints::printCard(quint32 worker)
{
    // The card is one worker with the names of his profession.
    core::data::QueryDataset card(m_connection, u"qKartaPracovnika"_s);
    card.setSql(u"SELECT P.OsobniCislo, P.Prijmeni, P.Jmeno, P.KodProfs, R.NazevProfs, "
                "P.HlTeam, P.AktTeam, P.HodSazba, P.Mail, P.NaklStredisko "
                "FROM Pracovnici P LEFT OUTER JOIN Profese R ON (R.KodProfs = P.KodProfs) "
                "WHERE P.OsobniCislo = ?"_s);
    card.setParams({QVariant::fromValue(qint64(worker))});
    card.open();
    m_services.printList(card, cardKey, tr("Karta pracovníka"),
                         {{u"OsobniCislo"_s, tr("Osobní č."), 18},
                          {u"Prijmeni"_s, tr("Příjmení"), 30},
                          {u"Jmeno"_s, tr("Jméno"), 22},
                          {u"NazevProfs"_s, tr("Profese"), 30},
                          {u"HlTeam"_s, tr("Hlavní team"), 16},
                          {u"AktTeam"_s, tr("Aktuální team"), 16},
                          {u"HodSazba"_s, tr("Hod.sazba"), 20, u",0.00"_s,
                           Qt::AlignRight | Qt::AlignVCenter},
                          {u"Mail"_s, tr("Mail"), 40}});
}

} // namespace people
