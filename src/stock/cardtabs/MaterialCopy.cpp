/*
 * Creates a new material from the catalogue's current row and copies its supplier rows. mayCopy is
 * the check to make first, as copy does not repeat it. copy works on the shared catalogue cursor:
 * it re-reads the source, gathers its values, appends and posts the new row, then uses the code
 * that row received to copy the MatDod rows.
 */
#include "stock/cardtabs/MaterialCopy.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM2.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSet>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// What a copy starts without.
const QSet<QString> notCopied = {
    u"KodMat"_s,     u"Mnozstvi"_s,    u"Cena"_s,      u"PocStav"_s,    u"PocStavKc"_s,
    u"Prijem"_s,     u"PrijemKc"_s,    u"Vydej"_s,     u"VydejKc"_s,    u"Inven"_s,
    u"RozdInv"_s,    u"ObjMnoz"_s,     u"Termin"_s,    u"JinyKodMat"_s, u"DatPopt"_s,
    u"DatObj"_s,     u"CisObj"_s,      u"PuvKodMat"_s, u"DatPoslVyd"_s, u"PoslPrijPC"_s,
    u"DatPocPrij"_s, u"JeNeaktivni"_s, u"JePoptavka"_s};

} // namespace

MaterialCopy::MaterialCopy(core::data::DataModules &modules)
    : m_modules(modules)
{
}

bool MaterialCopy::mayCopy()
{
    core::data::TableDataset &catalogue = m_modules.get<core::modules::TDM2>().fftMatCis;
    // A closed or empty catalogue gives an empty group, which ends in the warning without a query.
    const QString group = catalogue.isActive() && !catalogue.isEmpty()
        ? catalogue[u"ArtGrp"_s].asString()
        : QString();
    // A group missing from CisSkupMat yields a null value, which reads as false.
    const bool numbered = !group.isEmpty()
        && m_modules.context()
               .connection
               .scalar(u"SELECT JeAutomatKod FROM CisSkupMat WHERE "_s
                           + core::schema::keyEquals(u"CisSkupMat"_s, u"byDefault"_s),
                       {group})
               .toBool();
    if (!numbered)
        m_modules.context().prompt.warning(
            tr("Lze jen pro položky s automaticky vytvářeným kódem (vyplňte Skupinu!)"));
    return numbered;
}

QString MaterialCopy::copy()
{
    core::data::TableDataset &catalogue = m_modules.get<core::modules::TDM2>().fftMatCis;
    // The code is remembered before the refresh and located again, so the values copied are the
    // freshly read ones.
    const QString source = catalogue[u"KodMat"_s].asString();
    catalogue.refresh();
    if (!catalogue.locate(u"KodMat"_s, {source}))
        return {};
    // The values are gathered before append, because afterwards the catalogue's fields belong to
    // the new row.
    std::vector<std::pair<QString, QVariant>> values;
    for (const core::schema::FieldDef &field : m_modules.context().table(u"MatCis"_s).fields)
        if (!notCopied.contains(field.name) && catalogue.findField(field.name))
            values.emplace_back(field.name, catalogue[field.name].value());
    core::db::Connection &connection = m_modules.context().connection;
    core::db::SaveScope scope(connection, core::data::rereadCursors({&catalogue}));
    catalogue.append();
    // The group last but one: it numbers the new material.
    for (const auto &[name, value] : values)
        if (name != u"ArtGrp"_s)
            catalogue[name] = value;
    // This needs its own pass, since ArtGrp would otherwise be set at its place in the table's
    // field order, before later fields are filled.
    for (const auto &[name, value] : values)
        if (name == u"ArtGrp"_s)
            catalogue[name] = value;
    // The flag is among the fields not copied, so it is set here explicitly.
    catalogue[u"JeNeaktivni"_s] = false;
    catalogue.post();
    // The new code can be read only now; nothing above assigns KodMat itself.
    const QString code = catalogue[u"KodMat"_s].asString();
    // The first mark is the new code placed in each copied row, the second the source code in
    // WHERE.
    connection.exec(u"INSERT INTO MatDod (KodMat, Partner, DodKod, DodNazev, NabCenaKc, "
                    "NabCenaCM, Mena, ObjDobaDnu, Pozn) SELECT ?, Partner, DodKod, DodNazev, "
                    "NabCenaKc, NabCenaCM, Mena, ObjDobaDnu, Pozn FROM MatDod WHERE "_s
                        + core::schema::keyEquals(u"MatDod"_s, u"byKodMat"_s),
                    {code, source});
    scope.commit();
    return code;
}

} // namespace stock::cardtabs
