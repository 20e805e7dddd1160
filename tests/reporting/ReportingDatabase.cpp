/*
 * Prepares the database state the layout tests start from and gives them helpers that read and
 * write it with plain SQL. SetUp goes from the base connection through table creation and seed
 * rows to the data modules, and ends with user 1 logged in. TearDown drops the modules before the
 * connection. Rows added through insertRow go straight to the tables, past the datasets of the
 * modules.
 */
#include "ReportingDatabase.h"

#include "core/data/DatasetFilter.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/db/Dialect.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"
#include "reporting/engine/LayoutJson.h"

namespace reportingtest {

using namespace Qt::StringLiterals;

void ReportingDatabase::SetUp()
{
    DatabaseTest::SetUp();
    // A skip raised in the base SetUp leaves only that function, so this one has to return by
    // itself before it uses db().
    if (IsSkipped())
        return;
    core::log::VypisLog log;
    for (const QString &name : {u"Uis"_s, u"Login"_s, u"PswUis"_s, u"Rights"_s, u"UisParam"_s,
                                u"Template"_s, u"UdrzbyPrac"_s, u"Plan"_s, u"PlanProfs"_s}) {
        const core::schema::TableDef *def = core::schema::findTable(name);
        ASSERT_NE(def, nullptr) << name.toStdString();
        core::schema::TableDesigner(db(), *def, core::schema::allTables(), log).makeTable();
    }
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 1}, {u"Nazev"_s, u"Admin"_s}, {u"EditTemplate"_s, true}});
    insertRow(u"Rights"_s,
              {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Mistr"_s}, {u"EditTemplate"_s, false}});
    modules = std::make_unique<core::data::DataModules>(core::data::DataContext{
        db(), prompt, core::data::DatasetFilter::compiler(db().dialect(), clock),
        core::schema::findTable});
    dm = &modules->create<core::modules::TDM>();
    logIn(1);
}

void ReportingDatabase::TearDown()
{
    // The modules work on db(), so they go before the base class tears it down. dm points into
    // them and must not be used afterwards.
    modules.reset();
    DatabaseTest::TearDown();
}

void ReportingDatabase::logIn(int user)
{
    ASSERT_TRUE(dm->copyLoggedUser(user));
}

void ReportingDatabase::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList columns;
    QStringList marks;
    // QVariantMap returns keys() and values() in the same key order, so the nth mark is bound to
    // the value of the nth column.
    for (const QString &name : values.keys()) {
        columns.append(db().dialect().identifier(name));
        marks.append(u"?"_s);
    }
    db().exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u','), marks.join(u',')),
              values.values());
}

QVariant ReportingDatabase::scalar(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

void ReportingDatabase::storeLayout(const QString &report, const QString &name, const QString &text,
                                    const reporting::ReportLayout &layout)
{
    // The report key is stored as given; a caller with a longer key shortens it first.
    insertRow(u"Template"_s,
              {{u"Report"_s, report},
               {u"Name"_s, name},
               {u"Text"_s, text},
               {u"Template"_s, reporting::LayoutJson::write(layout)}});
}

} // namespace reportingtest
