/*
 * Measures how often materials are issued and sorts them into usage categories by the days between
 * their last two issues. load fills the list for a date range, and the calculated Interval gives
 * the days per material. recompute walks that list, totals it in memory and then rewrites the
 * results in KatVyuzSklad in one save scope; materialsOf walks it again to name the materials
 * behind one row. So load must come before both, and materialsOf answers for the range loaded at
 * that moment, not for the one last stored.
 */
#include "stock/cardtabs/UsageCategories.h"

#include "core/filter/LiteralReader.h"

#include "core/data/DataModules.h"
#include "core/data/ViewHold.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::cardtabs {

namespace {

// The issue dates of a material in the range, newest first.
QString issueDate(int skip)
{
    // Correlated subquery with two placeholders, start inclusive and end exclusive. Skip 0 gives
    // the newest issue, skip 1 the one before it, or NULL when there are fewer. Two issues with
    // the same DatumPoh count as two, which gives an interval of 0 with a previous date present.
    return u"(SELECT r.DatumPoh FROM SklDokR r WHERE "_s
        + core::schema::keyColumn(u"SklDokR"_s, u"byKodPol&CDokl"_s, 0, u"r"_s)
        + u" = m.KodMat AND r.Zn = 'V' AND r.DatumPoh >= ? AND r.DatumPoh < ? "
          "ORDER BY r.DatumPoh DESC LIMIT 1 OFFSET "_s
        + QString::number(skip) + u')';
}

struct Category
{
    QString name;
    QVariant from, to;
    int count = 0;
    Money value;
};

} // namespace

UsageCategories::UsageCategories(core::data::DataModules &modules)
    : m_modules(modules)
    , m_list(modules.context().connection, u"qEvidVyuzSklad"_s)
{
    m_list.setFilterCompiler(modules.context().filterCompiler);
    using Type = core::data::FieldType;
    m_list.declareField(u"KodMat"_s, Type::String, 40);
    m_list.declareField(u"NazevMat"_s, Type::String, 100);
    m_list.declareField(u"Cena"_s, Type::Currency);
    m_list.declareField(u"Mnozstvi"_s, Type::Float);
    m_list.declareField(u"DatPoslVyd"_s, Type::DateTime);
    m_list.declareField(u"DatPredVyd"_s, Type::DateTime);
    m_list.addCalculatedField(u"Interval"_s, Type::Integer);
    m_list.events.onCalcFields += [](core::data::Dataset &row) {
        const std::optional<int> days =
            interval(row[u"DatPoslVyd"_s].value(), row[u"DatPredVyd"_s].value());
        // NULL stands for no issue at all, while 0 also covers a single issue; readers tell that
        // case apart by DatPredVyd.
        row[u"Interval"_s] = days ? QVariant(*days) : QVariant();
    };
    m_list.setSql(u"SELECT m.KodMat, m.NazevMat, m.Cena, m.Mnozstvi, "_s + issueDate(0)
                  + u" AS DatPoslVyd, "_s + issueDate(1)
                  + u" AS DatPredVyd FROM MatCis m ORDER BY "_s
                  + core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s));
    m_list.setReadOnly(true);
}

QString UsageCategories::withoutIssue()
{
    // recompute stores this text as the row's name and materialsOf compares against it, so both
    // have to see the same translation; the same holds for oneIssue.
    return tr("Položky bez výdeje");
}

QString UsageCategories::oneIssue()
{
    return tr("Položky s jedním výdejem");
}

QString UsageCategories::periodLabel(const QString &from, const QString &to)
{
    if (!from.isEmpty() && !to.isEmpty())
        return from + u" - "_s + to;
    if (!to.isEmpty())
        return u"-> "_s + to;
    if (!from.isEmpty())
        return from + u" ->"_s;
    return {};
}

std::optional<int> UsageCategories::interval(const QVariant &last, const QVariant &previous)
{
    if (last.isNull())
        return std::nullopt;
    if (previous.isNull())
        return 0;
    const qint64 ms = previous.toDateTime().msecsTo(last.toDateTime());
    // Rounds to the nearest whole day, halves to even in the default rounding mode: 36 hours are
    // 1.5 days and give 2, 60 hours are 2.5 and also give 2.
    return int(std::nearbyint(double(ms) / 86400000.0));
}

void UsageCategories::load(const std::optional<QDate> &from, const std::optional<QDate> &to)
{
    const QDateTime start(from.value_or(QDate(1900, 1, 1)), QTime(0, 0));
    // The query compares with less than, so the bound is midnight after the end day: 31 March
    // becomes 1 April 0:00, and an issue at 23:59 on the 31st still counts.
    const QDateTime end(to ? to->addDays(1) : QDate(2200, 1, 1), QTime(0, 0));
    m_list.close();
    // The pair is given twice because the statement holds issueDate twice, with two placeholders
    // each.
    m_list.setParams({start, end, start, end});
    m_list.open();
}

void UsageCategories::addDefaults()
{
    core::db::Connection &connection = m_modules.context().connection;
    if (connection.scalar(u"SELECT COUNT(*) FROM KatVyuzSklad"_s).toInt() > 0)
        return;
    const QString to = connection.dialect().identifier(u"Do"_s);
    core::db::SaveScope scope(connection);
    const struct
    {
        const char *name;
        int from, to;
    } defaults[] = {{QT_TR_NOOP("Týden"), 0, 7},
                    {QT_TR_NOOP("Měsíc"), 8, 30},
                    {QT_TR_NOOP("Kvartál"), 31, 90},
                    {QT_TR_NOOP("Rok"), 91, 365},
                    {QT_TR_NOOP(">Rok"), 366, 36500}};
    // The names are translated at this point and stored as plain text, so a later change of
    // language does not alter them. The ranges adjoin without a gap: 7 days is Týden, 8 is Měsíc.
    for (const auto &d : defaults)
        connection.exec(u"INSERT INTO KatVyuzSklad (Nazev, Od, "_s + to + u") VALUES (?, ?, ?)"_s,
                        {tr(d.name), d.from, d.to});
    scope.commit();
}

void UsageCategories::recompute(const QDateTime &now)
{
    core::db::Connection &connection = m_modules.context().connection;
    // "Do" is a reserved word.
    const QString to = connection.dialect().identifier(u"Do"_s);
    std::vector<Category> categories;
    {
        QSqlQuery rows =
            connection.exec(u"SELECT Nazev, Od, "_s + to + u" FROM KatVyuzSklad ORDER BY ID"_s);
        while (rows.next())
            categories.push_back({rows.value(0).toString(), rows.value(1), rows.value(2)});
    }
    // Leaves before the DELETE below, so an empty table gets no generated rows.
    if (categories.empty())
        return;
    Category none{withoutIssue()}, one{oneIssue()};
    {
        const core::data::ViewHold hold({&m_list});
        for (m_list.first(); !m_list.eof(); m_list.next()) {
            const QVariant days = m_list[u"Interval"_s].value();
            const Money value = m_list[u"Mnozstvi"_s].asFloat() * m_list[u"Cena"_s].asMoney();
            // NULL is tested first, as it would read as 0 days. With the default ranges 9 days
            // falls in 8 to 30; 0 days goes to 0 to 7 if there is a previous issue, otherwise to
            // the single-issue group. Bounds are inclusive, the lowest ID wins where ranges
            // overlap, and an interval outside the ranges leaves the pointer null and is not
            // counted.
            Category *into = nullptr;
            if (days.isNull())
                into = &none;
            else if (days.toInt() == 0 && m_list[u"DatPredVyd"_s].isNull())
                into = &one;
            else if (days.toInt() >= 0)
                for (Category &category : categories)
                    if (!category.from.isNull() && !category.to.isNull()
                        && category.from.toInt() <= days.toInt()
                        && days.toInt() <= category.to.toInt()) {
                        into = &category;
                        break;
                    }
            if (into) {
                ++into->count;
                into->value += value;
            }
        }
    }
    core::db::SaveScope scope(connection);
    // The generated rows are stored without Od and Do, which is how a rerun finds and removes
    // them; a category with one bound missing goes with them.
    connection.exec(u"DELETE FROM KatVyuzSklad WHERE Od IS NULL OR "_s + to + u" IS NULL"_s);
    connection.exec(u"UPDATE KatVyuzSklad SET Pocet = NULL, Cena = NULL"_s);
    QSqlQuery kept = connection.exec(u"SELECT ID, Nazev FROM KatVyuzSklad ORDER BY ID"_s);
    qint64 last = 0;
    std::vector<std::pair<qint64, QString>> rows;
    while (kept.next()) {
        rows.emplace_back(kept.value(0).toLongLong(), kept.value(1).toString());
        last = kept.value(0).toLongLong();
    }
    // Two categories of one name both take the first one's results.
    for (const auto &[id, name] : rows)
        for (const Category &category : categories)
            if (category.name == name) {
                connection.exec(
                    u"UPDATE KatVyuzSklad SET Pocet = ?, Cena = ?, Datum = ? WHERE ID = ?"_s,
                    {category.count, category.value.toSqlValue(), now, id});
                break;
            }
    // A blank row separates the categories from the two groups: with IDs 1 to 5 kept, it gets 6,
    // the group without issue 7 and the single-issue group 8.
    connection.exec(u"INSERT INTO KatVyuzSklad (ID, Nazev) VALUES (?, ' ')"_s, {last + 1});
    for (const auto &[offset, group] : {std::pair{2, &none}, std::pair{3, &one}})
        connection.exec(u"INSERT INTO KatVyuzSklad (ID, Nazev, Pocet, Cena, Datum) "
                        "VALUES (?, ?, ?, ?, ?)"_s,
                        {last + offset, group->name, group->count, group->value.toSqlValue(), now});
    scope.commit();
}

QStringList UsageCategories::materialsOf(const QString &name, const QVariant &from,
                                         const QVariant &to)
{
    QStringList codes;
    if (!m_list.isActive())
        return codes;
    const core::data::ViewHold hold({&m_list});
    for (m_list.first(); !m_list.eof(); m_list.next()) {
        const QVariant days = m_list[u"Interval"_s].value();
        const bool previous = !m_list[u"DatPredVyd"_s].isNull();
        // Stays false for the blank row, whose NULL upper bound reads as 0. A range also requires
        // a previous issue, so a material with a single issue and interval 0 does not slip into 0
        // to 7.
        bool member = false;
        if (name == withoutIssue())
            member = days.isNull();
        else if (name == oneIssue())
            member = !days.isNull() && days.toInt() == 0 && !previous;
        else if (to.toInt() > 0)
            member = previous && from.toInt() <= days.toInt() && days.toInt() <= to.toInt();
        if (member)
            codes << m_list[u"KodMat"_s].asString().trimmed();
    }
    return codes;
}

QString UsageCategories::listFilter(ListFilter choice, const QString &value)
{
    using core::filter::LiteralReader;
    switch (choice) {
    case ListFilter::All: return {};
    case ListFilter::WithInterval: return u"DatPoslVyd is not null and DatPredVyd is not null"_s;
    case ListFilter::WithoutIssue: return u"DatPoslVyd is null and DatPredVyd is null"_s;
    case ListFilter::OneIssue: return u"DatPoslVyd is not null and DatPredVyd is null"_s;
    case ListFilter::ByCode: return u"KodMat = "_s + LiteralReader::quotedText(value);
    case ListFilter::ByName: return u"NazevMat = "_s + LiteralReader::quotedText(value);
    }
    return {};
}

} // namespace stock::cardtabs
