/*
 * Builds the database and data module that tests of maintenance kinds start from; the tables and
 * the user row come before the module, which then takes user 1 as logged in.
 */
#include "KindFixture.h"

using namespace Qt::StringLiterals;

namespace kindstest {

void KindTest::SetUp()
{
    ModuleTest::SetUp();
    if (IsSkipped())
        return;
    createTables({u"Uis"_s, u"PovUdajeDrUdr"_s, u"Param"_s, u"StupneUdrzby"_s, u"DrUdrAdmin"_s,
                  u"DrUdrRights"_s, u"Stroje"_s, u"StrojeProf"_s, u"StrojeOpr"_s,
                  u"StrojeRadyStup"_s, u"UisParam"_s, u"StupneUdrzbyMat"_s, u"StupneUdrzbyProfs"_s,
                  u"StupneUdrzbyPrac"_s, u"UkonyDrUdr"_s, u"DokumentyUdr"_s, u"Partneri"_s,
                  u"Pracovnici"_s});
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
    insertRow(u"Param"_s, {{u"JeFixDatumDefault"_s, true}});
    dm = &modules->create<core::modules::TDM>();
    dm->copyLoggedUser(1);
}

// A kind of type "Oprava" gets interval 0 and any other type 30. Entries in more are merged last,
// so they replace these defaults as well as add columns.
void KindTest::addKind(const QString &name, const QString &type, const QString &control,
                       const QVariantMap &more)
{
    QVariantMap row{{u"Nazev"_s, name},
                    {u"TypUdr"_s, type},
                    {u"Interval"_s, type == u"Oprava" ? 0 : 30},
                    {u"RidU"_s, control}};
    row.insert(more);
    insertRow(u"StupneUdrzby"_s, row);
}

} // namespace kindstest
