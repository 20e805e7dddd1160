/*
 * Prepares the database and the modules for the job tests and offers short helpers for filling and
 * reading them. SetUp creates the tables and their base rows first, then registers the modules and
 * logs the user in. The helpers that add records go through the datasets of zak, so the module's
 * rules run as they do for a user, while the reading helpers query the tables directly. Each
 * adding helper leaves its new record current, which is how an operation finds its row and a
 * report its operation.
 */
#include "JobsFixture.h"

#include "core/modules/CoreModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/services/Money.h"

using namespace Qt::StringLiterals;
using core::services::Money;

namespace modulestest {

void JobsTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the code
    // below would go on without its database.
    if (IsSkipped())
        return;
    createTables({u"Uis"_s,        u"Param"_s,        u"UisParam"_s,      u"Stroje"_s,
                  u"StupneUdrzby"_s, u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s,
                  u"StupneUdrzbyMat"_s, u"DrUdrRights"_s, u"Udrzby"_s,   u"UdrzbyA"_s,
                  u"Plan"_s,       u"PlanProfs"_s,    u"PlanPrac"_s,      u"PlanMat"_s,
                  u"Pracovnici"_s, u"Profese"_s,      u"MatCis"_s,        u"Hlaseni"_s,
                  u"Partneri"_s,   u"ZakH"_s,         u"ZakR"_s,          u"ZakOp"_s,
                  u"ZakVyk"_s,     u"ZakMat"_s,       u"RadyZak"_s,       u"UisRadyZak"_s,
                  u"TypyZak"_s,    u"TypyZakR"_s,     u"TypyZakOp"_s,     u"TypyZakMat"_s,
                  u"TypyOperaci"_s, u"ZakOpPrac"_s,   u"OperStroje"_s,    u"ZakOpPracStr"_s,
                  u"KalPrac"_s,    u"OperDny"_s,      u"OperMes"_s,       u"CisStavZak"_s,
                  u"RozbTypZak1"_s, u"RozbTypZak2"_s, u"RozbTypPodZak"_s, u"DokumentyZak"_s,
                  u"NaklStrediska"_s, u"TypOpr1"_s,   u"TypOpr2"_s,       u"TypOpr3"_s,
                  u"PovUdajeDrUdr"_s, u"Umisteni"_s,  u"BodyOdstavky"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 5},
                         {u"JMENOUIS"_s, u"NOVAK"_s},
                         {u"CELEJMENO"_s, u"Jan Novák"_s},
                         {u"TypUIS"_s, 2}});
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s},
                           {u"ZakUco"_s, u"202401"_s},
                           {u"PocPracDnuPlanZak"_s, 20}});
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}});
    // The two rates are chosen for the cost checks: 333.33 times 1.5 h gives 499.995, which needs
    // more than two decimals.
    for (const auto &[number, surname, rate] :
         {std::tuple{11, u"Dvořák"_s, u"250"_s}, std::tuple{12, u"Svoboda"_s, u"333.33"_s}})
        insertRow(u"Pracovnici"_s, {{u"OsobniCislo"_s, number},
                                    {u"Prijmeni"_s, surname},
                                    {u"Jmeno"_s, u"Petr"_s},
                                    {u"KodProfs"_s, u"EL"_s},
                                    {u"HodSazba"_s, Money::fromString(rate).toSqlValue()}});
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"SVA"_s}, {u"Nazev"_s, u"Svařování"_s}});
    insertRow(u"TypyOperaci"_s, {{u"Typ"_s, u"OBR"_s}, {u"Nazev"_s, u"Obrábění"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s},
                            {u"Nazev"_s, u"Lis"_s},
                            {u"NaklStredisko"_s, u"100"_s}});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Zakazka M"_s},
               {u"TypUdr"_s, u"Zakazka"_s},
               {u"Interval"_s, 0},
               {u"ZodOsoba"_s, 11}});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Oprava"_s}, {u"TypUdr"_s, u"Nestupnovita"_s}, {u"Interval"_s, 0}});
    // The professions belong to the kind through its name in IDprof, so the text must match the
    // Nazev inserted above.
    for (const QString &profession : {u"EL"_s, u"ZAM"_s})
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"Zakazka M"_s}, {u"KodProfs"_s, profession}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"PLECH"_s},
                            {u"NazevMat"_s, u"Plech 2 mm"_s},
                            {u"Jednotka"_s, u"ks"_s},
                            {u"Cena"_s, Money::fromString(u"12.50").toSqlValue()}});
    insertRow(u"RadyZak"_s, {{u"Nazev"_s, u"Výroba"_s}});
    // The program's own composition of the modules.
    core::modules::registerCoreModules(*modules);
    main = &modules->get<core::modules::TDM>();
    // The number must be the KODUIS of the user inserted above.
    main->copyLoggedUser(5);
    zak = &modules->get<core::modules::TDMzak>();
}

int JobsTest::addSeries(const QVariantMap &values)
{
    QVariantMap row{{u"Nazev"_s, u"Řada"_s}};
    // Values of the caller replace the default name, since inserting a map overwrites equal keys.
    row.insert(values);
    insertRow(u"RadyZak"_s, row);
    // Takes the highest ID as the new one, which relies on IDs that grow with each insert.
    return scalar(u"SELECT MAX(ID) FROM RadyZak"_s).toInt();
}

int JobsTest::counter(int series)
{
    // Read from the table and not from a dataset, so the result is the stored counter.
    return scalar(u"SELECT DalsiIntCis FROM RadyZak WHERE ID = ?"_s, {series}).toInt();
}

int JobsTest::newJob(int series, const QVariantMap &fields)
{
    // Must be set before the append, as the new job takes its series from this value.
    shellValues.AktRadaZak = series;
    core::data::TableDataset &jobs = zak->fftZakH;
    if (!jobs.isActive())
        jobs.open();
    jobs.append();
    jobs[u"NazevZak"_s] = u"Rám"_s;
    // Applied after the default name, so the caller can replace it. The map yields its fields
    // sorted by name, not in the order they were written, which matters where setting one field
    // changes another.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        jobs[it.key()] = it.value();
    jobs.post();
    if (!zak->fftZakR.isActive())
        zak->fftZakR.open();
    // Storing the job has created its first row. Making it current lets addOperation and
    // addMaterial attach to it.
    zak->fftZakR.first();
    return jobs[u"CisZak"_s].asInt();
}

void JobsTest::addOperation(const QString &type, double plannedPerPiece, const QVariantMap &more)
{
    core::data::TableDataset &operations = zak->fftZakOp;
    if (!operations.isActive())
        operations.open();
    operations.append();
    operations[u"TypOp"_s] = type;
    operations[u"PlanHodin"_s] = plannedPerPiece;
    // Last, so that an extra field wins over the type and hours set above.
    for (auto it = more.begin(); it != more.end(); ++it)
        operations[it.key()] = it.value();
    operations.post();
}

void JobsTest::addReport(int worker, double hours, const QVariantMap &more)
{
    core::data::TableDataset &reports = zak->fftZakVyk;
    if (!reports.isActive())
        reports.open();
    reports.append();
    reports[u"OsobniCislo"_s] = worker;
    // The fixed day is used only when the append left the date empty. It puts such reports into
    // the period 202403.
    if (reports[u"Datum"_s].isNull())
        reports[u"Datum"_s] = QDateTime(QDate(2024, 3, 20), QTime(0, 0));
    reports[u"Hodin"_s] = hours;
    // Set after the hours on purpose: a start time of 22:00 passed here replaces hours of 0 with
    // 2.
    for (auto it = more.begin(); it != more.end(); ++it)
        reports[it.key()] = it.value();
    reports.post();
}

void JobsTest::addMaterial(const QString &code, double quantity)
{
    core::data::TableDataset &material = zak->nxZakMat;
    if (!material.isActive())
        material.open();
    material.append();
    // The code goes in before the quantity, the order in which a user would fill the record.
    material[u"KodMat"_s] = code;
    material[u"Mnozstvi"_s] = quantity;
    material.post();
}

QVariant JobsTest::stored(const QString &table, const QString &field, const QString &where,
                          const QVariantList &values)
{
    // Table and condition go into the SQL as they are, so they have to come from the test itself;
    // values belong in the list bound to the question marks.
    return scalar(u"SELECT %1 FROM %2 WHERE %3"_s.arg(column(field), table, where), values);
}

QString JobsTest::money(const QString &table, const QString &field, const QString &where,
                        const QVariantList &values)
{
    // Returned as text with its decimals, for instance 50.0000 for 4 PLECH at 12.50, so that
    // amounts are compared exactly and not as floating point numbers.
    return Money::fromSqlValue(stored(table, field, where, values)).toString();
}

int JobsTest::count(const QString &table, const QString &where, const QVariantList &values)
{
    return scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table)
                      + (where.isEmpty() ? QString() : u" WHERE "_s + where),
                  values)
        .toInt();
}

void JobsTest::setParam(const QString &field, const QVariant &value)
{
    // There is no condition because the fixture keeps a single row in Param.
    db().exec(u"UPDATE Param SET %1 = ?"_s.arg(column(field)), {value});
    // An open dataset would still hold the old value and the rules reading it would miss the
    // change.
    if (main->fftParam.isActive())
        main->fftParam.refresh();
}

} // namespace modulestest
