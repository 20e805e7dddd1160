/*
 * Prepares the operation types and the tables around them: lookup names, capacity figures and the
 * shop-floor code text become fields of the datasets, while renames and deletes run as SQL on the
 * dependent tables. A rename runs as a rule of the type's JobSave and so belongs to that save; a
 * delete opens its own block with JobSave::together. Both cover the type's workers and machines,
 * but a delete is refused while job or template operations use the code.
 */
#include "core/modules/tdmzak/OperationTypeRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/WeekDayField.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobSave.h"

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

OperationTypeRules::OperationTypeRules(TDMzak &dm, tdm::LookupSources &lookUps)
    : m_dm(dm)
{
    addFields(lookUps);
    data::TableDataset &types = dm.fftTypyOperaci;
    m_save = std::make_unique<JobSave>(
        types, dm.context().connection, &dm.context().prompt,
        [this](Dataset &type) { renameType(type); }, JobSave::Rule(),
        std::vector<Dataset *>{&dm.fftTypyOperaci, &dm.fftZakOpPrac, &dm.tblOperStrojePodr});
    types.events.beforeDelete += [this](Dataset &type) { deleteType(type); };
    // Uco is derived by the same period function as in the work reports. Clearing the date leaves
    // the earlier period in place.
    dm.nxOperDny[u"Datum"_s].onChange += [](Field &date) {
        if (!date.isNull())
            date.dataset()[u"Uco"_s] = JobRollUps::period(date.asDate());
    };
}

OperationTypeRules::~OperationTypeRules() = default;

void OperationTypeRules::addFields(tdm::LookupSources &lookUps)
{
    TDMzak &dm = m_dm;
    lookUps.addLookup(dm.fftUisRadyZak, u"JmenoUisLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s,
                      u"Uzivatel"_s, u"CELEJMENO"_s);
    // The lookups differ in their key: a type refers to its worker by DefaultPrac, the other
    // datasets by OsobniCislo.
    const auto worker = [](const QString &name, const QString &key, const QString &result) {
        return tdm::LookupSources::Named{name, u"Pracovnici"_s, u"byOsobniCislo"_s, key, result};
    };
    lookUps.addLookups(dm.fftTypyOperaci,
                       {worker(u"KodProfsCalc"_s, u"DefaultPrac"_s, u"KodProfs"_s),
                        worker(u"JmenoCalc"_s, u"DefaultPrac"_s, u"Jmeno"_s),
                        worker(u"PrijmeniCalc"_s, u"DefaultPrac"_s, u"Prijmeni"_s)});
    dm.fftTypyOperaci[u"DenKapacita"_s].setDisplayLabel(tr("Denní kapacita"));
    dm.fftTypyOperaci.addCalculatedField(u"MaxPlanHodin"_s, data::FieldType::Float);
    dm.fftTypyOperaci.addCalculatedField(u"VolnaKapacitaCalc"_s, data::FieldType::Float);
    dm.fftTypyOperaci.events.onCalcFields += [this](Dataset &type) {
        data::TableDataset &param = m_dm.modules().get<TDM>().fftParam;
        // The fields can be calculated before anyone has opened the parameters, so they are opened
        // here on demand.
        if (!param.isActive())
            param.open();
        const int days = param.isEmpty() ? 0 : param[u"PocPracDnuPlanZak"_s].asInt();
        // 5 days at a DenKapacita of 16 give 80. Without a positive number of days the maximum is
        // null, which keeps "not set" apart from "no capacity".
        type[u"MaxPlanHodin"_s] =
            days > 0 ? QVariant(days * type[u"DenKapacita"_s].asFloat()) : QVariant();
        // The result goes negative when more is planned than is available: 80 less 95 gives -15.
        type[u"VolnaKapacitaCalc"_s] =
            type[u"DispPlanHodin"_s].asFloat() - type[u"PlanHodin"_s].asFloat();
    };
    lookUps.addLookups(dm.fftZakOpPrac,
                       {worker(u"PrijmeniLookUp"_s, u"OsobniCislo"_s, u"Prijmeni"_s),
                        worker(u"JmenoLookUp"_s, u"OsobniCislo"_s, u"Jmeno"_s),
                        worker(u"KodProfsCalc"_s, u"OsobniCislo"_s, u"KodProfs"_s)});
    const tdm::LookupSources::Named machineName{u"NazevStrojeCalc"_s, u"Stroje"_s,
                                                u"byEvidCisloAsc"_s, u"IDstroje"_s, u"Nazev"_s};
    lookUps.addLookups(dm.tblOperStrojePodr, {machineName});
    lookUps.addLookups(dm.nxZakOpPracStr,
                       {machineName,
                        {u"TypOpNazevCalc"_s, u"TypyOperaci"_s, u"byDefault"_s, u"TypOp"_s,
                         u"Nazev"_s}});
    dm.nxZakOpPracStr.addCalculatedField(u"QRcode"_s, data::FieldType::String, 80);
    dm.nxZakOpPracStr.addCalculatedField(u"PracCalc"_s, data::FieldType::String, 60);
    // lookUps is captured by reference, so it must live as long as this dataset can calculate its
    // fields.
    dm.nxZakOpPracStr.events.onCalcFields += [&lookUps](Dataset &combination) {
        // Type SV, machine 12 and worker 305 give [1]SV[2]12[3]305. An empty value still leaves
        // its marker, so the order of the parts stays fixed for whatever reads the code.
        combination[u"QRcode"_s] = u"[1]"_s + combination[u"TypOp"_s].asString() + u"[2]"_s
                                   + combination[u"IDstroje"_s].asString() + u"[3]"_s
                                   + combination[u"OsobniCislo"_s].asString();
        combination[u"PracCalc"_s] = lookUps.workerName(combination[u"OsobniCislo"_s].value());
    };
    tdm2::addWeekDayField(dm.nxKalPrac);
    lookUps.addLookup(dm.nxOperMes, u"PoznamkaCalc"_s, u"TypyOperaci"_s, u"byDefault"_s,
                      u"TypOp"_s, u"Poznamka"_s);
}

// The type's workers and machines follow a new code in the type's save; jobs,
// templates, combinations and capacity rows keep the old one.
void OperationTypeRules::renameType(Dataset &type)
{
    // The old value is the code the dependent rows are stored under. If either code is empty
    // nothing is moved, so rows without a type are not gathered under the new code, nor existing
    // ones stripped of theirs.
    const QVariant before = type[u"Typ"_s].oldValue();
    if (!changedInEdit(type, u"Typ"_s) || before.toString().isEmpty()
        || type[u"Typ"_s].asString().isEmpty())
        return;
    // Only the table name is put into the SQL text, from this fixed list; the codes are bound as
    // parameters.
    for (const QString &table : {u"ZakOpPrac"_s, u"OperStroje"_s})
        data::boundWrite(m_dm.context().connection, table,
                         u"UPDATE {%1} SET {TypOp} = ? WHERE {TypOp} = ?"_s.arg(table),
                         {type[u"Typ"_s].value(), before});
}

void OperationTypeRules::deleteType(Dataset &type)
{
    // The question comes before the check for use, so the user may confirm and still be refused.
    m_dm.guard().confirmDelete();
    db::Connection &connection = m_dm.context().connection;
    const QVariant code = type[u"Typ"_s].value();
    // A single record in either table, job operations or template operations, is enough to refuse.
    for (const QString &table : {u"ZakOp"_s, u"TypyZakOp"_s})
        if (storedValue(connection, u"SELECT COUNT(*) FROM {%1} WHERE {TypOp} = ?"_s.arg(table),
                        {code})
                .toInt()
            > 0)
            data::refuse(m_dm.context().prompt, tr("Nelze!"));
    // Workers and machines go before the type itself, and all three deletes share one block, so a
    // failure cannot leave a type stripped of its assignments.
    JobSave::together(connection, {&m_dm.fftZakOpPrac, &m_dm.tblOperStrojePodr}, [&] {
        for (const QString &table : {u"ZakOpPrac"_s, u"OperStroje"_s})
            data::boundWrite(connection, table, u"DELETE FROM {%1} WHERE {TypOp} = ?"_s.arg(table),
                             {code});
        data::boundWrite(connection, u"TypyOperaci"_s,
                         u"DELETE FROM {TypyOperaci} WHERE {Typ} = ?"_s, {code});
    });
}

} // namespace core::modules::tdmzak
