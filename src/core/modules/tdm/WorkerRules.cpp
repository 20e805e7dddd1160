/*
 * Hooks the workers dataset so that a row gets its entry time, name fields and a checked cost
 * centre while it is edited, and its right when it is posted. The constructor does the wiring and
 * sets up two private cursors, which open on first use. Its handlers hold this object, so it must
 * outlive the dataset's use of them.
 */
#include "core/modules/tdm/WorkerRules.h"

#include "core/app/Prompt.h"
#include "core/modules/TDM.h"

namespace core::modules::tdm {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

WorkerRules::WorkerRules(TDM &dm)
    : m_dm(dm)
    , m_costCentres(dm.context().connection, dm.context().table(u"NaklStrediska"_s),
                    u"tblNaklStrediskaKontrola"_s)
    , m_rights(dm.context().connection, dm.context().table(u"PracRights"_s), u"tblPracRightsNovy"_s)
    , m_save(dm.fftPracovnici, dm.context().connection)
    , m_names(dm.context())
{
    data::TableDataset &workers = dm.fftPracovnici;
    workers.setIndexName(u"byOsobniCislo"_s);
    workers.setIdentificationFields(u"OsobniCislo;Prijmeni;Jmeno"_s);
    m_costCentres.setIndexName(u"byKod"_s);
    m_rights.setIndexName(u"FF$PRIMARY"_s);

    workers.addCalculatedField(u"CeleJmenoCalc"_s, data::FieldType::String, 36);
    m_names.addLookup(workers,
                      {u"ProfsNazevLookUp"_s, data::FieldType::String, 30, u"Profese"_s,
                       u"byDefault"_s, u"KodProfs"_s, u"NazevProfs"_s});
    m_names.addLookup(workers,
                      {u"NaklStrediskoCalc"_s, data::FieldType::String, 100, u"NaklStrediska"_s,
                       u"byKod"_s, u"NaklStredisko"_s, u"Nazev"_s});
    workers.events.onCalcFields += [](Dataset &worker) {
        worker[u"CeleJmenoCalc"_s] =
            QString(worker[u"Prijmeni"_s].asString() + u' ' + worker[u"Jmeno"_s].asString());
    };
    workers.events.onNewRecord += [this](Dataset &worker) {
        worker[u"Zapsano"_s] = m_dm.context().now();
    };
    workers[u"NaklStredisko"_s].onChange += [this](Field &f) {
        const QString code = f.asString();
        if (code.isEmpty())
            return;
        if (!m_costCentres.isActive())
            m_costCentres.open();
        // Read again so that a cost centre added since the cursor was opened is found.
        m_costCentres.refresh();
        if (m_costCentres.findKey({code}))
            return;
        m_dm.context().prompt.warning(TDM::tr("Není v číselníku!"));
        // An unknown code is warned about and emptied rather than refused, so the edit goes on.
        f.clear();
    };
    workers.events.beforePost += [this](Dataset &worker) { beforePost(worker); };
}

void WorkerRules::beforePost(Dataset &worker)
{
    const Field &number = worker[u"OsobniCislo"_s];
    const int user = m_dm.loggedUserCode();
    // No right is written for an administrator, without a logged user, or when the number is null
    // or unchanged; an edit that changes 100 to 101 is handled like a new worker and adds a right
    // to 101.
    if (m_dm.loggedUserIsAdministrator() || user == 0 || number.isNull()
        || number.value() == number.oldValue())
        return;
    // Who enters a worker may see him; the right is stored with the worker.
    m_save.run(
        [&] {
            if (!m_rights.isActive())
                m_rights.open();
            m_rights.refresh();
            // The pair of worker and user is looked up first, so a right that already exists is
            // not appended twice.
            if (m_rights.findKey({number.value(), user}))
                return;
            m_rights.append();
            m_rights[u"OsobniCislo"_s] = number.value();
            m_rights[u"KODUIS"_s] = user;
            m_rights.post();
        },
        {&m_rights});
}

} // namespace core::modules::tdm
