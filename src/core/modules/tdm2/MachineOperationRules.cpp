/*
 * Sets up the cursors for a machine's recurring operations, all within the constructor. The
 * operations follow the current machine, and their diary rows and cost sums follow the current
 * operation. Change handlers store the next run in the row, while the hours left are only
 * calculated, since they also depend on the machine's counter. The user rights cursors get their
 * orders and name look-ups at the end.
 */
#include "core/modules/tdm2/MachineOperationRules.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm/LookupSources.h"

namespace core::modules::tdm2 {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

MachineOperationRules::MachineOperationRules(TDM2 &dm, tdm::LookupSources &lookUps)
{
    TDM &main = dm.modules().get<TDM>();
    data::TableDataset &operations = dm.fftStrojeUkony;
    operations.setIndexFieldNames(u"EvidCislostroje"_s);
    operations.setMaster(&main.fftStroje, u"EvidCislo"_s);
    dm.fftStrojeUkonyAll.setIndexName(u"byDefault"_s);
    dm.fftStrojeDenikU.setIndexFieldNames(u"EvidCislostroje;Ukon"_s);
    dm.fftStrojeDenikU.setMaster(&operations, u"EvidCislostroje;Ukon"_s);

    // Every cursor of the operations keeps the next run in step.
    for (data::TableDataset *rows : {&operations, &dm.fftStrojeUkonyAll}) {
        // A change of either input recomputes the sum: last run 1200 and period 250 give a next
        // run of 1450.
        for (const QString &name : {u"MotoHodPosl"_s, u"MotoHodPeriod"_s}) {
            (*rows)[name].onChange += [](Field &field) {
                Dataset &operation = field.dataset();
                operation[u"MotoHodDalsi"_s] =
                    operation[u"MotoHodPosl"_s].asInt() + operation[u"MotoHodPeriod"_s].asInt();
            };
        }
    }
    operations.addCalculatedField(u"MotoHodZbyvaCalc"_s, data::FieldType::Integer);
    // Capturing main by reference binds to the module itself, not to the constructor's local name,
    // so the handler may run after the constructor has returned.
    operations.events.onCalcFields += [&main](Dataset &operation) {
        const data::TableDataset &machine = main.fftStroje;
        // Without a period above 0 or a current machine the result is null, which differs from 0
        // hours left.
        const bool counted =
            operation[u"MotoHodPeriod"_s].asInt() > 0 && machine.isActive() && !machine.isEmpty();
        // With the next run at 1450 and the counter at 1390, 60 hours are left; at 1470 the result
        // is -20, an overdue operation.
        operation[u"MotoHodZbyvaCalc"_s] = counted
            ? QVariant(operation[u"MotoHodDalsi"_s].asInt()
                       - machine.field(u"MotoHodiny"_s).asInt())
            : QVariant();
    };

    data::QueryDataset &costs = dm.ffqUkonyNaklady;
    const db::Dialect &dialect = dm.context().connection.dialect();
    QStringList sums;
    for (const QString &name : {u"IntNaklady"_s, u"ExtNaklady"_s, u"MatNaklady"_s}) {
        // Both places of %1 take the same column, so each sum comes back under the name of the
        // field declared for it.
        sums.append(u"SUM(B.%1) AS %1"_s.arg(dialect.identifier(name)));
        costs.declareField(name, data::FieldType::Currency);
    }
    // The parameters carry the same names as the master fields given below. An operation without
    // diary rows yields null sums, as SUM does over no rows.
    costs.setSql(u"SELECT %1 FROM %2 B WHERE B.%3 = :EvidCislostroje AND B.%4 = :Ukon"_s.arg(
        sums.join(u", "_s), dialect.identifier(u"StrojeDenikU"_s),
        dialect.identifier(u"EvidCislostroje"_s), dialect.identifier(u"Ukon"_s)));
    costs.setMaster(&operations, u"EvidCislostroje;Ukon"_s);

    lookUps.addLookup(operations, u"NazevSLookUp"_s, u"Stroje"_s, u"byEvidCisloAsc"_s,
                      u"EvidCislostroje"_s, u"Nazev"_s);

    dm.fftStrojeRights.setIndexFieldNames(u"EvidCisloStroje"_s);
    lookUps.addLookup(dm.fftStrojeRights, u"JmenoLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s, u"KODUIS"_s,
                      u"JMENOUIS"_s);
    lookUps.addLookup(dm.fftStrojeRights, u"CeleJmenoLookUp"_s, u"Uis"_s, u"FF$PRIMARY"_s,
                      u"KODUIS"_s, u"CELEJMENO"_s);
    dm.fftStrojeRightsAll.setIndexName(u"FF$PRIMARY"_s);
    // This cursor reads the rights from the user's side: it shows the rows of the current user in
    // fftUISall.
    dm.nxStrojeRightsProFiltr.setIndexName(u"byKodUIS"_s);
    dm.nxStrojeRightsProFiltr.setMaster(&main.fftUISall, u"KODUIS"_s);
    dm.tblStroje.setIndexName(u"byEvidCisloAsc"_s);
}

} // namespace core::modules::tdm2
