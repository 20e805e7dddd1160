/*
 * Builds the database and the data modules that the purchasing tests share. SetUp creates the
 * tables, stores the installation, users and rights, then creates the modules and logs user 5 in.
 * The login comes last because logIn works through the TDM module kept in main.
 */
#include "PurchasingFixture.h"

#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"

using namespace Qt::StringLiterals;

namespace modulestest {

void PurchasingTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it is checked here before any
    // table is created.
    if (IsSkipped())
        return;
    createTables({u"Param"_s,          u"Uis"_s,          u"Rights"_s,         u"UisParam"_s,
                  u"MatCis"_s,         u"Partneri"_s,     u"PozadH"_s,         u"PozadR"_s,
                  u"DokumentyPozad"_s, u"DokumentyMat"_s, u"CisTypOpePozad"_s, u"Message"_s,
                  u"MsgTarget"_s,      u"PoptH"_s,        u"PoptR"_s,          u"ObjH"_s,
                  u"ObjR"_s,           u"ObjParam"_s,     u"Kurzy"_s,          u"MatDod"_s,
                  u"ObjBudget"_s,      u"ObjUcty"_s,      u"SchvalObj"_s,      u"RadyObj"_s,
                  u"PartHod"_s,        u"ZnamkyDod"_s});
    insertRow(u"Param"_s, {{u"AdrKod"_s, u"K1"_s}});
    modules->context().registry = &settings;
    // The last number is the role, which matches TYPUIS in the Rights rows below.
    const std::tuple<int, QString, QString, int> users[] = {
        {5, u"NOVAK"_s, u"Jan Novák"_s, 2},
        {6, u"SVOBODA"_s, u"Petr Svoboda"_s, 2},
        {7, u"PAVEL"_s, QString(), 3},
    };
    for (const auto &[code, login, name, role] : users)
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, code},
                   {u"JMENOUIS"_s, login},
                   {u"CELEJMENO"_s, name},
                   {u"TypUIS"_s, role}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Nákup"_s}, {u"EditEWO"_s, true}});
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 3}, {u"Nazev"_s, u"Dílna"_s}, {u"EditEWO"_s, false}});
    main = &modules->create<core::modules::TDM>();
    modules->create<core::modules::TDM2>();
    modules->create<core::modules::TDMsklad>();
    modules->create<core::modules::TDMdiag>();
    dm = &modules->create<core::modules::TDMobj>();
    logIn(5);
}

void PurchasingTest::logIn(int user)
{
    // A failed ASSERT leaves only this function; a calling test goes on, marked as failed.
    ASSERT_TRUE(main->copyLoggedUser(user));
}

} // namespace modulestest
