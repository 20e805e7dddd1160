#include "FilterFixture.h"

using namespace Qt::StringLiterals;

namespace filterstest {

void FilterTest::SetUp()
{
    ModuleTest::SetUp();
    if (IsSkipped())
        return;
    createTables({u"Uis"_s, u"UISFiltr"_s, u"Stroje"_s, u"StupneUdrzby"_s, u"Plan"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 2}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    for (const auto &[evid, name] : {std::pair{u"M1"_s, u"Lis 'A'"_s}, {u"M2"_s, u"Lis A"_s},
                                     {u"M3"_s, u"Lis 'A' nový"_s}})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, evid}, {u"Nazev"_s, name}});
    for (const QString &kind : {u"A"_s, u"B"_s})
        insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, kind}, {u"Interval"_s, 30}});
    int pc = 0;
    for (const QString &machine : {u"M1"_s, u"M2"_s})
        for (const QString &kind : {u"A"_s, u"B"_s})
            insertRow(u"Plan"_s, {{u"EvidCisloStroje"_s, machine},
                                  {u"Nazev"_s, machine},
                                  {u"DruhUdrzby"_s, kind},
                                  {u"PC"_s, ++pc},
                                  {u"JeVynech"_s, false}});
    folder = std::make_unique<QTemporaryDir>();
    registry = std::make_unique<QSettings>(folder->filePath(u"settings.ini"_s), QSettings::IniFormat);
    context = std::make_unique<core::AppContext>(
        core::AppContext{db(), *registry, texts, clock, prompt, folder->path() + u'/', {}, true});
    context->modules = modules.get();
    dm = &modules->create<core::modules::TDM>();
    ASSERT_TRUE(dm->copyLoggedUser(2));
    services.names = &names;
}

void FilterTest::TearDown()
{
    context.reset();
    ModuleTest::TearDown();
}

int FilterTest::storeFilter(const QVariantMap &values)
{
    insertRow(u"UISFiltr"_s, values);
    return scalar(u"SELECT MAX(Cis) FROM UISFiltr"_s).toInt();
}

int FilterTest::count(const QString &sql, const QVariantList &values)
{
    return scalar(sql, values).toInt();
}

} // namespace filterstest
