/*
 * Looks up catalogue items for a repair's material lines and writes those lines to the record. New
 * lines first become MatCis rows under codes drawn from their group, then every filled line goes
 * into UdrzbyMat. The cost is summed from those stored rows, so it has to be asked after they are
 * written. Nothing here opens or commits a transaction: the lock on a group's counter lasts only
 * as long as the caller's.
 */
#include "maintenance/shortrepair/ShortRepairMaterial.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "stock/catalogue/MaterialCodes.h"

#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::shortrepair {

namespace {

// An empty text is bound as a NULL of string type, so the column holds NULL and not an empty
// string.
QVariant nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

ShortRepairMaterial::ShortRepairMaterial(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString ShortRepairMaterial::unknownCodeText()
{
    return tr("Kód materiálu není v číselníku.", "IDS_17");
}

std::optional<CatalogueItem> ShortRepairMaterial::item(const QString &machine,
                                                       const QString &code) const
{
    // The typed code is trimmed and matched by the key's own rule, so the spelling that comes back
    // is the catalogue's and may differ from the typed one.
    QSqlQuery row = m_connection.exec(u"SELECT KodMat, NazevMat, Cena FROM MatCis WHERE "_s
                                          + core::schema::keyEquals(u"MatCis"_s, u"byKodMat"_s),
                                      {code.trimmed()});
    if (!row.next())
        return std::nullopt;
    CatalogueItem item{row.value(0).toString(),
                       row.value(1).toString(),
                       core::services::Money::fromSqlValue(row.value(2)).toDouble(),
                       {},
                       {}};
    row.finish();
    // The part is looked up by the catalogue's spelling of the code. Without a matching part both
    // module fields stay empty, and write() then falls back to the report's module.
    QSqlQuery part = m_connection.exec(
        u"SELECT KodModul, SkMod FROM Soucasti WHERE EvidCisloStroje = ? AND EvidCislo = ?"_s,
        {machine, item.code});
    if (part.next()) {
        item.module = part.value(0).toString();
        item.moduleGroup = part.value(1).toString();
    }
    return item;
}

std::vector<std::pair<CatalogueItem, double>>
ShortRepairMaterial::planned(const QString &kind) const
{
    // The left join keeps a planned line whose code is not in the catalogue; its name then comes
    // back empty.
    QSqlQuery rows = m_connection.exec(
        u"SELECT p.KodMat, p.Mnozstvi, m.NazevMat, m.Cena FROM StupneUdrzbyMat p LEFT JOIN MatCis "
        "m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = p.KodMat WHERE p.IDprof = ? ORDER BY p.KodMat"_s,
        {kind});
    std::vector<std::pair<CatalogueItem, double>> lines;
    // Four is the number of lines write() accepts, so further planned rows are dropped.
    while (rows.next() && lines.size() < 4)
        lines.push_back({{rows.value(0).toString(),
                          rows.value(2).toString(),
                          core::services::Money::fromSqlValue(rows.value(3)).toDouble(),
                          {},
                          {}},
                         rows.value(1).toDouble()});
    return lines;
}

std::array<QString, 4> ShortRepairMaterial::write(const workpanel::RecordKey &key, const QDate &day,
                                                  const std::array<ExistingMaterial, 4> &existing,
                                                  const std::array<NewMaterial, 4> &fresh,
                                                  const QVariant &reportModule,
                                                  const QVariant &reportModuleGroup)
{
    // All catalogue rows are made before any record row, so a group that gives no code throws
    // before UdrzbyMat is touched. A code keeps the index of its line: with only the third line
    // filled, only freshCodes[2] is set.
    std::array<QString, 4> freshCodes;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!fresh[i].group.isEmpty())
            freshCodes[i] = addToCatalogue(fresh[i]);
    }
    for (const ExistingMaterial &line : existing) {
        if (line.code.isEmpty())
            continue;
        // The line's own module wins over the report's.
        const QVariant module = line.module.isEmpty() ? reportModule : QVariant(line.module);
        // Module and group fall back separately: a line with its own module but no group is stored
        // with the report's group.
        const QVariant group =
            line.moduleGroup.isEmpty() ? reportModuleGroup : QVariant(line.moduleGroup);
        addRow(key, line.code, line.quantity, line.price, day, module, group,
               nullIfEmpty(line.hybridStore));
    }
    const QVariant none(QMetaType::fromType<QString>());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        // New material gets no module, group or hybrid store, even when the report has a module.
        if (!freshCodes[i].isEmpty())
            addRow(key, freshCodes[i], fresh[i].quantity, fresh[i].price, day, none, none, none);
    }
    return freshCodes;
}

// The group's counter is read under its row's lock, so a second workstation
// numbering the same group waits for this save and then takes the next code.
QString ShortRepairMaterial::addToCatalogue(const NewMaterial &line)
{
    QSqlQuery counter = m_connection.exec(u"SELECT DalsiIntCis FROM CisSkupMat WHERE Skupina = ?"_s
                                              + m_connection.dialect().lockRowsSql(),
                                          {line.group});
    // A group without a counter row leaves the code empty and ends in the exception below, before
    // anything is inserted.
    const bool known = counter.next();
    const int number = known ? counter.value(0).toInt() : 0;
    counter.finish();
    const QString code = known
        ? stock::catalogue::MaterialCodes(m_connection, [] { return QDate::currentDate(); })
              .PriradIntCisMat(line.group)
        : QString();
    if (code.isEmpty())
        throw std::runtime_error(
            tr("Nelze, u skupiny není definován automatický kód! ", "IDS_143").toStdString()
            + line.group.toStdString());
    m_connection.exec(
        u"INSERT INTO MatCis (KodMat, ArtGrp, NazevMat, Cena) VALUES (?, ?, ?, ?)"_s,
        {code, line.group, line.name, core::services::Money::fromDouble(line.price).toSqlValue()});
    // The counter is set from the value read under the lock, not incremented in SQL: 41 read above
    // is stored as 42, and a NULL counter reads as 0 and becomes 1.
    m_connection.exec(u"UPDATE CisSkupMat SET DalsiIntCis = ? WHERE Skupina = ?"_s,
                      {number + 1, line.group});
    return code;
}

void ShortRepairMaterial::addRow(const workpanel::RecordKey &key, const QString &code,
                                 double quantity, double price, const QDate &day,
                                 const QVariant &module, const QVariant &moduleGroup,
                                 const QVariant &hybridStore)
{
    // The record key supplies the first three values, so the list after it has to follow the
    // column order from KodMat on.
    m_connection.exec(
        u"INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi, Datum, "
        "CenaMJ, KodModul, SkMod, HybridSklad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        key.values()
            + QVariantList{code, quantity, day.startOfDay(),
                           core::services::Money::fromDouble(price).toSqlValue(), module,
                           moduleGroup, hybridStore});
}

core::services::Money ShortRepairMaterial::cost(const workpanel::RecordKey &key) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT u.Mnozstvi, u.CenaMJ, m.Cena FROM UdrzbyMat u LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = u.KodMat WHERE u.IDstroje = ? AND u.IDprof = ? AND u.ProfPC = ?"_s,
        key.values());
    using core::services::Money;
    Money total;
    while (rows.next()) {
        const Money own = Money::fromSqlValue(rows.value(1));
        // Only a price above zero counts as the row's own. A row of 3 pieces with CenaMJ 0 and a
        // catalogue price of 20 costs 60, so material entered at price 0 is not costed as free
        // when the catalogue has a price.
        const Money price = own.units() > 0 ? own : Money::fromSqlValue(rows.value(2));
        total = total + Money::product(rows.value(0).toDouble(), price);
    }
    return total;
}

} // namespace maintenance::shortrepair
