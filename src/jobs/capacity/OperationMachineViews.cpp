/*
 * Sets up two table cursors with looked-up names, fed by three read-only name sources that are
 * opened here. The machines and workers cursors are returned without being opened. The lookups
 * refer to the source datasets and a validation handler refers to the context, so both must
 * outlive the cursors.
 */
#include "jobs/capacity/OperationMachineViews.h"

#include "core/data/DataContext.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "jobs/capacity/ViewCursor.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

using core::data::FieldType;
using core::data::TableDataset;

OperationMachineViews OperationMachineViews::make(const core::data::DataContext &context)
{
    OperationMachineViews v;
    v.machines = viewCursor(context, u"OperStroje"_s, u"tblOperStroje"_s, u"byDefault"_s);
    v.workers = viewCursor(context, u"ZakOpPrac"_s, u"tblZakOpPrac"_s, u"byDefault"_s);
    // The reference stays good while the vector grows, because the dataset lives on the heap and
    // only its owning pointer is moved.
    TableDataset &types = *v.sources.emplace_back(
        viewCursor(context, u"TypyOperaci"_s, u"tblTypyOp"_s, u"byDefault"_s));
    TableDataset &machineList = *v.sources.emplace_back(
        viewCursor(context, u"Stroje"_s, u"tblStrojeNazev"_s, u"byEvidCisloAsc"_s));
    TableDataset &people = *v.sources.emplace_back(
        viewCursor(context, u"Pracovnici"_s, u"tblPracNazev"_s, u"byOsobniCislo"_s));
    for (TableDataset *source : {&types, &machineList, &people}) {
        source->setReadOnly(true);
        source->open();
    }

    TableDataset &machines = *v.machines;
    machines.addLookupField(u"NazevOpCalc"_s, FieldType::String, 50, types, u"TypOp"_s, u"Nazev"_s);
    machines.addLookupField(u"NazevStrojeCalc"_s, FieldType::String, 50, machineList, u"IDstroje"_s,
                            u"Nazev"_s);
    // The two key columns cannot be edited, so a row stays with its type and machine.
    for (const QString &key : {u"TypOp"_s, u"IDstroje"_s})
        machines[key].setReadOnly(true);
    // The handler keeps this pointer and uses it at each later validation, long after this method
    // has returned.
    const core::data::DataContext *from = &context;
    // An empty main operation is accepted; any other code is looked up in the database at that
    // moment and refused when no operation type has it.
    machines[u"HlavniOper"_s].onValidate += [from](core::data::Field &, const QVariant &value) {
        const QString code = value.toString().trimmed();
        if (!code.isEmpty()
            && !from->connection.scalar(u"SELECT 1 FROM TypyOperaci WHERE Typ = ?"_s, {code})
                    .isValid())
            core::data::refuse(from->prompt,
                               tr("Operace") + u" \""_s + code + u"\" "_s + tr("neexistuje!"));
    };

    TableDataset &workers = *v.workers;
    workers.addLookupField(u"NazevOpCalc"_s, FieldType::String, 50, types, u"TypOp"_s, u"Nazev"_s);
    workers.addLookupField(u"PrijmeniCalc"_s, FieldType::String, 30, people, u"OsobniCislo"_s,
                           u"Prijmeni"_s);
    workers.addLookupField(u"JmenoCalc"_s, FieldType::String, 30, people, u"OsobniCislo"_s,
                           u"Jmeno"_s);
    // Room for both names and the space between them: 30 + 1 + 30 = 61.
    workers.addCalculatedField(u"PracCalc"_s, FieldType::String, 61);
    workers.events.onCalcFields += [](core::data::Dataset &worker) {
        const QString name =
            worker[u"PrijmeniCalc"_s].asString() + u' ' + worker[u"JmenoCalc"_s].asString();
        // Trimming drops the joining space when the surname or the first name is missing.
        worker[u"PracCalc"_s] = name.trimmed();
    };
    workers.setReadOnly(true);
    return v;
}

} // namespace jobs::capacity
