/*
 * Ties the maintenance kinds of the current machine to their plan rows and guards changes to them.
 * The constructor links the cursors as master and detail, adds the look-up and calculated columns
 * and hooks handlers onto fftStrojeProf; from then on the dataset's events drive the rest. A
 * repair, told by its TypUdr, is coupled to the row of fftPlanDetail that follows its last one: a
 * new last date moves that row and deleting the kind removes it. Both paths go through
 * locateNextRepair, which positions the shared plan cursor that they then write to.
 */
#include "core/modules/tdm2/MachineKindRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/RecordGuards.h"

#include <QCoreApplication>
#include <QLocale>

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

namespace {

const QString repair = u"Oprava"_s;

// Repairs differ from other kinds in two ways here: their interval has to be 0, and they own a
// next plan row.
bool isRepair(const Dataset &kind)
{
    return kind[u"TypUdr"_s].asString() == repair;
}

} // namespace

MachineKindRules::MachineKindRules(TDM2 &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_main(dm.modules().get<TDM>())
{
    data::TableDataset &kinds = dm.fftStrojeProf;
    kinds.setIndexFieldNames(u"EvidCislostroje"_s);
    kinds.setMaster(&m_main.fftStroje, u"EvidCislo"_s);
    dm.fftStrojeProfAll.setIndexName(u"byDefault"_s);
    dm.nxUdrzbyA.setIndexName(u"byMDplanDes"_s);
    // This detail follows the machine and the kind together, while the photos below depend on the
    // kind alone and so are the same for each machine that has it.
    dm.nxUdrzbyA.setMaster(&kinds, u"EvidCislostroje;IDstupneU"_s);
    dm.PlanObsluhaFoto.setIndexName(u"byNazevAsc"_s);
    dm.PlanObsluhaFoto.setMaster(&kinds, u"IDstupneU"_s);
    addFields(lookUps);

    kinds.events.onNewRecord += [this](Dataset &kind) {
        // A date that is already filled stays. Otherwise today is stored at midnight, so a row
        // added at 14:35 gets 00:00 of that day.
        if (kind[u"PoslUdrzba"_s].isNull())
            kind[u"PoslUdrzba"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
        kind[u"KodUIS"_s] = m_main.loggedUserCode();
    };
    const RecordGuards guards(m_main, dm.context().prompt);
    // The guards are captured by value, because the local object ends with the constructor while
    // the handlers live on.
    kinds.events.beforeEdit += [guards](Dataset &kind) {
        guards.checkKindRight(kind[u"IDstupneU"_s].asString());
    };
    kinds.events.beforePost += [this](Dataset &kind) { beforePost(kind); };
    kinds.events.beforeDelete += [this, guards](Dataset &kind) {
        guards.checkKindRight(kind[u"IDstupneU"_s].asString());
        if (kind[u"Zamek"_s].asBool())
            data::refuse(m_dm.context().prompt, TDM2::tr("Věta je zamčená. Nelze provést!"));
        // The test for a repair comes first, so deleting another kind leaves the plan cursor where
        // it was. A successful search leaves that cursor on the row to remove.
        if (isRepair(kind) && locateNextRepair(kind))
            m_main.fftPlanDetail.remove();
    };
    kinds[u"PoslUdrzba"_s].onChange += [this](Field &date) { lastDateChanged(date); };
    kinds[u"PoslStavDg"_s].onChange += [this](Field &reading) { checkLock(reading.dataset()); };
}

void MachineKindRules::addFields(tdm::LookupSources &lookUps)
{
    data::TableDataset &kinds = m_dm.fftStrojeProf;
    const QString source = u"StupneUdrzby"_s;
    const QString order = u"byNazevAsc"_s;
    const QString key = u"IDstupneU"_s;
    lookUps.addLookups(kinds, {{u"TrvaniMinLookUp"_s, source, order, key, u"TrvaniMin"_s},
                               {u"IDprofPopis"_s, source, order, key, u"Popis"_s},
                               {u"JeLimitLookUp"_s, source, order, key, u"JeLimit"_s},
                               {u"IntervalULookUp"_s, source, order, key, u"Interval"_s},
                               {u"Popis40Calc"_s, source, order, key, u"Popis40"_s},
                               {u"JeMimoProvozPosunCalc"_s, source, order, key,
                                u"JeMimoProvozPosun"_s},
                               {u"FrekvenceCalc"_s, source, order, key, u"Frekvence"_s}});
    kinds.addCalculatedField(u"calcDen"_s, data::FieldType::String, 10);
    kinds.events.onCalcFields += [](Dataset &kind) {
        const QDate date = kind[u"PoslUdrzba"_s].asDateTime().date();
        // An empty date gives an empty text. A valid one gives the short day name in the default
        // locale, such as Mon for 1 January 2024 in English.
        kind[u"calcDen"_s] = date.isValid() ? QLocale().toString(date, u"ddd"_s) : QString();
    };
}

void MachineKindRules::beforePost(Dataset &kind)
{
    Prompt &prompt = m_dm.context().prompt;
    if (kind[u"IDstupneU"_s].asString().isEmpty()) {
        prompt.error(u"StrojeProf : "_s + TDM2::tr("Název musí být zadán !"));
        throw data::Abort();
    }
    // The two checks exclude each other through the repair test. A repair with interval 30 is
    // refused and one with 0 passes; a KAL kind that is no repair is refused at 0, and a kind with
    // another RidU may keep 0.
    const int interval = kind[u"Interval"_s].asInt();
    if (interval == 0 && !isRepair(kind) && kind[u"RidU"_s].asString() == u"KAL"_s)
        data::refuse(prompt, TDM2::tr("Zadejte u nest.údržby interval větší jak 0!"));
    if (interval > 0 && isRepair(kind))
        data::refuse(prompt, TDM2::tr("Zadejte u opravy interval 0!"));
}

void MachineKindRules::checkLock(Dataset &kind)
{
    if (kind[u"Zamek"_s].asBool())
        RecordGuards::refuseAndCancel(m_dm.context().prompt, kind,
                                      TDM2::tr("Věta je zamčená. Nelze provést!"));
}

// The next repair in the plan follows the last one's date, unless its date
// was changed by hand.
void MachineKindRules::lastDateChanged(Field &date)
{
    Dataset &kind = date.dataset();
    // The lock is checked before the plan is touched, so a locked kind does not move its next
    // repair.
    checkLock(kind);
    if (!isRepair(kind) || !locateNextRepair(kind))
        return;
    data::TableDataset &plan = m_main.fftPlanDetail;
    const QDateTime last = date.asDateTime();
    const QDateTime planned = plan[u"DatumP"_s].asDateTime();
    // Nothing is written when the plan already has this date, which also spares the user the
    // message below.
    if (planned == last || !plan[u"DatumZmena"_s].isNull())
        return;
    const QString format = u"dd.MM.yyyy"_s;
    m_dm.context().prompt.message(TDM2::tr("Opraví se datum v plánu z : ")
                                      + planned.toString(format) + u"\n\r"_s + TDM2::tr("na : ")
                                      + last.toString(format),
                                  Prompt::Icon::Information);
    plan.edit();
    // The planned date and the start take the last date, and the finish lies one day later: 10.05.
    // gives a finish on 11.05.
    plan[u"DatumP"_s] = last;
    plan[u"DatumStart"_s] = last;
    plan[u"DatumFinish"_s] = last.addDays(1);
    if (plan[u"Options"_s].asInt() == 2)
        plan[u"Options"_s] = 3;
    plan.post();
}

// Looks for the kind's plan row whose PC is one above PoslPC, so after repair 3 it searches for 4.
// On a hit the plan cursor stays on that row, and callers rely on this when they edit or remove
// it.
bool MachineKindRules::locateNextRepair(const Dataset &kind)
{
    data::TableDataset &plan = m_main.fftPlanDetail;
    ensureOpen(plan);
    return plan.locate(u"DruhUdrzby;PC"_s,
                       {kind[u"IDstupneU"_s].value(), kind[u"PoslPC"_s].asLargeInt() + 1});
}

} // namespace core::modules::tdm2
