/*
 * Builds a database with one maintenance record, M1 / Oprava / 1, and the modules running over it,
 * for test classes to derive from. SetUp creates the tables, fills the few rows that the modules
 * start from, registers the modules, loads user 5 and opens the record dataset last. The setters
 * write straight to the settings tables and then refresh the matching dataset if it is open, so
 * that modules and database agree. Money is read back from the database as text.
 */
#include "MaintenanceRecordFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/CoreModules.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;

namespace modulestest {

void MaintenanceRecordTest::SetUp()
{
    ModuleTest::SetUp();
    // A return in the base SetUp leaves only that method, so a skip has to be tested again here;
    // otherwise tables would be created for a skipped test.
    if (IsSkipped())
        return;
    createTables({u"Uis"_s,          u"Param"_s,         u"UisParam"_s,    u"Stroje"_s,
                  u"StupneUdrzby"_s, u"TypOpr1"_s,       u"TypOpr2"_s,     u"TypOpr3"_s,
                  u"NaklStrediska"_s, u"Hlaseni"_s,      u"Pracovnici"_s,  u"Moduly"_s,
                  u"DokProvUdr"_s,   u"DrUdrRights"_s,   u"Udrzby"_s,      u"UdrzbyProfs"_s,
                  u"UdrzbyPrac"_s,   u"UdrzbyMat"_s,     u"UkonyUdrzby"_s, u"CisProstoj"_s,
                  u"Profese"_s,      u"PracPriplatky"_s, u"CisDPH"_s,      u"PracDispCas"_s,
                  u"DotazBRC"_s,     u"PracRights"_s,    u"MatCis"_s,      u"Soucasti"_s,
                  u"FEXTNH"_s,       u"FEXTNR"_s,        u"UkonyDrUdr"_s,  u"CisUkony"_s,
                  u"SkladStav"_s,    u"CisMJ"_s,         u"Partneri"_s,    u"ObjH"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}});
    insertRow(u"Udrzby"_s, {{u"EvidCisloStroje"_s, u"M1"_s},
                            {u"NazevStroje"_s, u"Lis"_s},
                            {u"DruhUdrzby"_s, u"Oprava"_s},
                            {u"ProfPC"_s, 1},
                            {u"Datum"_s, recordDate}});
    // The program's own composition of the modules.
    core::modules::registerCoreModules(*modules);
    dm = &modules->get<core::modules::TDM>();
    // User 5 has to be in Uis before this call. A test that changes the user's row later calls it
    // again.
    dm->copyLoggedUser(5);
    dm2 = &modules->get<core::modules::TDM2>();
    diag = &modules->get<core::modules::TDMdiag>();
    dm->fftUdrzbyAll.open();
}

QVariantMap MaintenanceRecordTest::recordRow(const QVariantMap &more)
{
    QVariantMap row{{u"IDstroje"_s, u"M1"_s}, {u"IDprof"_s, u"Oprava"_s}, {u"ProfPC"_s, 1}};
    // Inserting a map replaces equal keys, so a caller can override even the key columns of the
    // record.
    row.insert(more);
    return row;
}

void MaintenanceRecordTest::setParam(const QString &field, const QVariant &value)
{
    // A column name cannot be bound as a parameter, so it goes into the text while the value is
    // bound. Without a WHERE every row changes; SetUp inserts one.
    db().exec(u"UPDATE Param SET %1 = ?"_s.arg(column(field)), {value});
    if (dm->fftParam.isActive())
        dm->fftParam.refresh();
}

void MaintenanceRecordTest::setUserParam(const QString &field, const QVariant &value)
{
    db().exec(u"UPDATE UisParam SET %1 = ?"_s.arg(column(field)), {value});
    if (dm2->fftUisParam.isActive())
        dm2->fftUisParam.refresh();
}

QString MaintenanceRecordTest::money(const QString &table, const QString &field,
                                     const QString &where, const QVariantList &values)
{
    // With an empty condition the WHERE is left out altogether, and the value is read from an
    // unfiltered table.
    const QString sql = u"SELECT %1 FROM %2"_s.arg(column(field), table)
                        + (where.isEmpty() ? QString() : u" WHERE "_s + where);
    return core::services::Money::fromSqlValue(scalar(sql, values)).toString();
}

} // namespace modulestest
