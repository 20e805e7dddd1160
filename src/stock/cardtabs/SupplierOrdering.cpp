/*
 * Lists a supplier's materials for ordering and writes an order for the chosen ones. The two
 * listing methods share one read-only dataset: each closes it, sets its own statement and
 * parameters and opens it again, so a new listing replaces the previous one. createOrder does not
 * look at that list; it takes the codes from its caller, checks them against the catalogue, then
 * writes head and lines through the cursors of TDMobj inside one save scope.
 */
#include "stock/cardtabs/SupplierOrdering.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDMobj.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// Shared by both listings, so each statement returns the fields the constructor declares; MatCis
// must stand under the alias m.
const QString columns = QStringLiteral("m.KodMat, m.NazevMat, m.JeNeskl, m.Jednotka");

// The partner's fields an order head copies.
const QStringList partnerFields = {u"Nazev"_s, u"Ulice"_s, u"Mesto"_s, u"PSC"_s,      u"Zeme"_s,
                                   u"ICO"_s,   u"Tel"_s,   u"Mail"_s,  u"KontOsoba"_s};

} // namespace

SupplierOrdering::SupplierOrdering(core::data::DataModules &modules)
    : m_modules(modules)
    , m_materials(modules.context().connection, u"qMatObjDod"_s)
{
    m_materials.declareField(u"KodMat"_s, core::data::FieldType::String, 40);
    m_materials.declareField(u"NazevMat"_s, core::data::FieldType::String, 100);
    m_materials.declareField(u"JeNeskl"_s, core::data::FieldType::Boolean);
    m_materials.declareField(u"Jednotka"_s, core::data::FieldType::String, 10);
    m_materials.setReadOnly(true);
}

bool SupplierOrdering::listBelowLimit(int partner)
{
    m_materials.close();
    // EXISTS keeps a material to one row even when MatDod holds several rows of the partner for
    // it. Stock 4 with limit 5 is listed, stock 5 is not, nor is a material with a NULL on either
    // side.
    m_materials.setSql(u"SELECT "_s + columns
                       + u" FROM MatCis m WHERE m.Mnozstvi < m.MinLimit AND EXISTS (SELECT 1 FROM "
                         "MatDod d WHERE "_s
                       + core::schema::keyColumn(u"MatDod"_s, u"byKodMat"_s, 0, u"d"_s)
                       + u" = m.KodMat AND d.Partner = ?) ORDER BY "_s
                       + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s));
    m_materials.setParams({partner});
    m_materials.open();
    if (!m_materials.isEmpty())
        return true;
    m_materials.close();
    return false;
}

void SupplierOrdering::listAll()
{
    m_materials.close();
    // A NULL flag counts as active and needs its own test, since a comparison with NULL is not
    // true in SQL.
    m_materials.setSql(u"SELECT "_s + columns
                       + u" FROM MatCis m WHERE m.JeNeaktivni IS NULL OR m.JeNeaktivni = ? "
                         "ORDER BY "_s
                       + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s));
    m_materials.setParams({false});
    m_materials.open();
}

qint64 SupplierOrdering::createOrder(int partner, const QStringList &materials)
{
    core::db::Connection &connection = m_modules.context().connection;
    auto &obj = m_modules.get<core::modules::TDMobj>();
    core::data::TableDataset &heads = obj.fftObjH;
    core::data::TableDataset &lines = obj.fftObjR;
    QSqlQuery from = connection.exec(
        u"SELECT "_s + partnerFields.join(u", "_s) + u" FROM Partneri WHERE Kod = ?"_s, {partner});
    const bool found = from.next();
    const QString isMaterial = core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s);
    // A material gone from the catalogue meanwhile is told before anything
    // is written, not in the middle of the order's transaction.
    for (const QString &code : materials)
        if (connection.scalar(u"SELECT 1 FROM MatCis WHERE "_s + isMaterial, {code}).isNull()) {
            m_modules.context().prompt.warning(tr("Kód materiálu není v číselníku.") + u' ' + code);
            throw core::data::Abort();
        }
    // An exception between here and the commit undoes head and lines together; the two cursors are
    // handed over to be re-read after a rollback, as they would otherwise still show rows that are
    // gone.
    core::db::SaveScope scope(connection, core::data::rereadCursors({&lines, &heads}));
    if (!heads.isActive())
        heads.open();
    heads.append();
    heads[u"Partner"_s] = partner;
    // Values are taken by position, so the SELECT above must keep the order of partnerFields. For
    // an unknown partner the head gets just the code.
    if (found)
        for (int i = 0; i < partnerFields.size(); ++i)
            heads[partnerFields[i]] = from.value(i);
    heads.post();
    if (!lines.isActive())
        lines.open();
    for (const QString &code : materials) {
        QSqlQuery material = connection.exec(
            u"SELECT JeNeskl, NazevMat, Jednotka FROM MatCis WHERE "_s + isMaterial, {code});
        material.next();
        lines.append();
        // The purchasing rules fill the line from the catalogue and the offers.
        lines[u"KodMat"_s] = code;
        // Setting KodMat can run rules that leave the line out of edit state; the fields below
        // need it back in.
        if (!lines.isEditing())
            lines.edit();
        // Set after KodMat, so the catalogue's values replace whatever the rules put in these
        // three fields.
        lines[u"JeNeskl"_s] = material.value(0);
        lines[u"NazevMat"_s] = material.value(1);
        lines[u"Jednotka"_s] = material.value(2);
        lines[u"Mnozstvi"_s] = 1.0;
        lines.post();
    }
    scope.commit();
    return heads[u"CisObj"_s].asLargeInt();
}

} // namespace stock::cardtabs
