/*
 * Creates the schema, inserts all the test rows in one transaction and then refreshes the
 * statistics. The bulk rows come from generate_series on the server, so this runs on PostgreSQL
 * only. User names, user codes, material codes and machine codes follow the same patterns that
 * DesktopLoad and HandheldLoad compute for themselves, so a change of range or format must be made
 * on both sides.
 */
#include "LoadFill.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/PasswordHash.h"
#include "core/startup/StartupSchema.h"

#include <QSettings>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace loadtest {

void LoadFill::fill(core::db::Connection &c, int desktops, int handhelds)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath(u"s.ini"_s), QSettings::IniFormat);
    core::Texts texts;
    core::SystemClock clock;
    core::ScriptedPrompt prompt;
    core::AppContext context{c, store, texts, clock, prompt, dir.path() + u'/', {}, true};
    if (!core::startup::StartupSchema(context).createWhenNew())
        throw std::runtime_error("the schema was not created");

    core::db::Transaction transaction(c);
    // DesktopLoad fills in its LoginSession itself, whereas a handheld sends a password at login,
    // so only the handheld rows below get a real hash.
    for (int i = 1; i <= desktops; ++i)
        c.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, DatZmenHesla) "
               "VALUES (?, ?, ?, 'h', 1, ?)"_s,
               {i, u"load%1"_s.arg(i), u"Zátěž %1"_s.arg(i), clock.today()});
    // Computed once before the loop, as all handhelds share one password.
    const QString hash = core::login::PasswordHash(1000).hash(u"Heslo"_s);
    // Type 2 is the TypUIS of the handheld users below and the typUis HandheldLoad sets.
    c.exec(u"INSERT INTO Rights (TYPUIS, mniSklad, Inventura, VystSklDokl) VALUES (2, ?, ?, ?)"_s,
           {true, true, true});
    c.exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S1', 'Hlavní sklad')"_s);
    c.exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('P', 'PR', 'Příjem')"_s);
    for (int i = 1; i <= handhelds; ++i) {
        const int code = 30000 + i;
        c.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, JeMobi, DatZmenHesla) "
               "VALUES (?, ?, ?, ?, 2, ?, ?)"_s,
               {code, u"hand%1"_s.arg(i), u"Skladník %1"_s.arg(i), hash, true, clock.today()});
        // Ties each handheld to S1, the store its receipts name.
        c.exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', ?)"_s, {code});
    }
    // lpad fills to four digits: 12 becomes L0012. Quantities start at 0.
    c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Mnozstvi) "
           "SELECT 'L' || lpad(g::text, 4, '0'), 'Materiál ' || g, 'ks', 0 "
           "FROM generate_series(1, 200) g"_s);
    c.exec(u"UPDATE Param SET CisSkladDokl = 1"_s);
    c.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeMimoProvoz) "
           "SELECT 'E' || lpad(g::text, 6, '0'), 'Stroj číslo ' || g, false "
           "FROM generate_series(1, 10000) g"_s);
    // The two series are crossed, 10,000 machines by 100 records. Each machine's dates run daily
    // from 2020-01-02 (p = 1) to 2020-04-10 (p = 100).
    c.exec(u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum) "
           "SELECT 'E' || lpad(m::text, 6, '0'), 'Stroj číslo ' || m, 'Mazání', p, "
           "timestamp '2020-01-01' + (p || ' days')::interval "
           "FROM generate_series(1, 10000) m, generate_series(1, 100) p"_s);
    transaction.commit();
    // Run after the commit so that the planner knows the sizes of the filled tables before the
    // sessions start, without waiting for autovacuum.
    c.exec(u"ANALYZE"_s);
}

} // namespace loadtest
