/*
 * Rebuilds a period's stock states in memory and writes them back as whole rows. The old rows are
 * deleted, the states the previous period closed with become the openings, the document lines are
 * added on top, and the result is inserted in one go. Stores and locations follow the same path
 * with their own state types, sharing the keyed container, the line reader and the closing
 * formulas. The minus checks read the stored rows back, so they show a rebuild's result only after
 * run has written it.
 */
#include "stock/closing/StoreStateRebuild.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/StockQuantity.h"
#include "stock/closing/BatchWrite.h"
#include "stock/closing/CodeKey.h"
#include "stock/closing/NumberText.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <optional>
#include <deque>
#include <vector>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

// Typed as a string, so a line without a location is stored as NULL and not as ''. Reading such a
// row back gives an empty string again, which keys the same state.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// A state only transfers reached (or only opened) counts no line.
int countOf(const std::optional<int> &count)
{
    return count.value_or(0);
}

// Keys meet as the tables' indices compare their codes.
QString keyOf(std::initializer_list<QString> parts)
{
    // The separator after each part keeps neighbouring codes apart: without it the parts "A", "BC"
    // and "AB", "C" would run together into one key and two states would be merged.
    QString key;
    for (const QString &part : parts)
        key += codeKey(part) + u'\x1f';
    return key;
}

bool hasCents(Money value)
{
    return std::llround(value.toDouble() * 100) != 0;
}

// The opening and the movements of one material in one store. The count stays unset until a line
// is counted, which lets rebuildStores tell an untouched state from a counted one; it is written
// as 0 if still unset.
struct StoreState
{
    QString kodMat, sklad;
    double pocStav = 0, prijem = 0, vydej = 0, prevodPrij = 0, prevodVyd = 0;
    Money pocStavKc, prijemKc, vydejKcFIFO, prevodPrijKcFIFO, prevodVydKcFIFO;
    std::optional<int> pocDoklR;

    void count() { pocDoklR = pocDoklR.value_or(0) + 1; }
};

// The same without money: locations carry quantities only, so they have no FIFO branch and no
// value to carry over.
struct LocationState
{
    QString kodMat, sklad, umisteni;
    double pocStav = 0, prijem = 0, vydej = 0, prevodPrij = 0, prevodVyd = 0;
    std::optional<int> pocDoklR;

    void count() { pocDoklR = pocDoklR.value_or(0) + 1; }
};

// The states of a period in the order they were first met.
template<typename State>
class States
{
public:
    // Null when the key is unknown. The pointer leads into the deque and stays valid while further
    // states are added at its end.
    State *find(const QString &key)
    {
        const auto found = m_index.constFind(key);
        return found == m_index.cend() ? nullptr : &m_rows[size_t(*found)];
    }
    // The caller must have checked that the key is new: a second add would turn the index to the
    // new row while the old one stayed in rows() and was still written.
    State &add(const QString &key, State state)
    {
        // Taken before push_back, the size is the position the new row is about to get.
        m_index.insert(key, qsizetype(m_rows.size()));
        m_rows.push_back(std::move(state));
        return m_rows.back();
    }
    const std::deque<State> &rows() const { return m_rows; }

private:
    QHash<QString, qsizetype> m_index;
    std::deque<State> m_rows; // a state found stays where it is while others are added
};

struct Line
{
    QString zn, kodPol, sklad, sklKam, umisteni, umisteniKam;
    double prijem = 0, vydej = 0, prevod = 0;
    Money fakCena, cenaMJ;
};

// The order by document and position decides in which order new states are first met, and so the
// order of the inserted rows. The movement kind is trimmed and upper-cased here, so the callers
// can compare it with a plain "P", "V" or "M".
std::vector<Line> periodLines(const core::db::Connection &connection, const QString &p)
{
    std::vector<Line> lines;
    const auto rows = connection.select(
        u"SELECT Zn, KodPol, Sklad, SklKam, Umisteni, UmisteniKam, Prijem, Vydej, Prevod, "
        u"FakCena, CenaMJ FROM SklDokR WHERE Uco = ? ORDER BY CDokl, Por"_s,
        {p});
    while (rows->next()) {
        Line line;
        line.zn = rows->value(0).toString().trimmed().toUpper();
        line.kodPol = rows->value(1).toString();
        line.sklad = rows->value(2).toString();
        line.sklKam = rows->value(3).toString();
        line.umisteni = rows->value(4).toString();
        line.umisteniKam = rows->value(5).toString();
        line.prijem = rows->value(6).toDouble();
        line.vydej = rows->value(7).toDouble();
        line.prevod = rows->value(8).toDouble();
        line.fakCena = Money::fromSqlValue(rows->value(9));
        line.cenaMJ = Money::fromSqlValue(rows->value(10));
        lines.push_back(std::move(line));
    }
    return lines;
}

// StoreClosing::of reads these columns by position, so their order must change together with it.
// The queries put KodMat and CisSklad in front, hence the offset 2 the callers pass.
const QString storeColumns = u"PocStav, Prijem, PrevodPrij, Vydej, PrevodVyd, PocStavKc, "
                             u"PrijemKc, PrevodPrijKcFIFO, VydejKcFIFO, PrevodVydKcFIFO, "
                             u"PrumCena"_s;

// locationClosing takes columns 3 to 7 of this list by number, and both the rebuild and the minus
// check depend on that order.
const QString locationStates =
    u"SELECT KodMat, CisSklad, Umisteni, PocStav, Prijem, PrevodPrij, Vydej, PrevodVyd "
    u"FROM SkladStavUcoUmist WHERE UcO = ? ORDER BY KodMat, CisSklad, Umisteni"_s;

// The closing quantity of a row of locationStates, rounded to 4 decimals.
double locationClosing(const core::db::ResultRows &row)
{
    // Opening 10, received 5, transferred in 0, issued 3 and transferred out 2 close at 10.
    return core::services::roundQuantity(row.value(3).toDouble() + row.value(4).toDouble()
                                         + row.value(5).toDouble() - row.value(6).toDouble()
                                         - row.value(7).toDouble());
}

} // namespace

StoreClosing StoreClosing::of(const core::db::ResultRows &row, int first, bool fifo)
{
    auto number = [&](int i) { return row.value(first + i).toDouble(); };
    auto money = [&](int i) { return Money::fromSqlValue(row.value(first + i)); };
    StoreClosing closing;
    // Rounding comes before the test for 0, because sums of doubles leave remainders: 0.1 + 0.2 -
    // 0.3 is not exactly 0 and would otherwise pass as stock.
    closing.quantity =
        core::services::roundQuantity(number(0) + number(1) + number(2) - number(3) - number(4));
    if (closing.quantity == 0)
        return closing;
    // With FIFO, an opening value of 100, receipts of 50, no transfers in, issues of 30 and
    // transfers out of 20 give 100. Without it, 4 pieces at an average price of 25 give 100, and
    // the movement values are not looked at.
    closing.value = fifo ? money(5) + money(6) + money(7) - money(8) - money(9)
                         : Money::product(closing.quantity, money(10));
    return closing;
}

StoreStateRebuild::StoreStateRebuild(const core::db::Connection &connection, bool fifo,
                                     bool locations)
    : m_connection(connection)
    , m_fifo(fifo)
    , m_locations(locations)
{
}

// Both rebuilds read the document lines for themselves; the answer comes from the store rebuild,
// whether or not locations are kept.
int StoreStateRebuild::run(const QString &p, const QString &m)
{
    const int lines = rebuildStores(p, m);
    if (m_locations)
        rebuildLocations(p, m);
    return lines;
}

int StoreStateRebuild::rebuildStores(const QString &p, const QString &m)
{
    // Must come before the insert, or the old rows would stay beside the new ones. The opening
    // period has to differ from this one, since its rows are read after this delete.
    m_connection.exec(u"DELETE FROM SkladStavUco WHERE UcO = ?"_s, {p});
    States<StoreState> states;
    if (!m.isEmpty()) {
        const auto rows = m_connection.select(
            u"SELECT KodMat, CisSklad, "_s + storeColumns
                + u" FROM SkladStavUco WHERE UcO = ? ORDER BY KodMat, CisSklad"_s,
            {m});
        while (rows->next()) {
            const StoreClosing closing = StoreClosing::of(*rows, 2, m_fifo);
            // A store that closed at 0 is not carried over. It gets a row in the new period only
            // if a document line names it.
            if (closing.quantity == 0 && !hasCents(closing.value))
                continue;
            StoreState state;
            state.kodMat = rows->value(0).toString();
            state.sklad = rows->value(1).toString();
            state.pocStav = closing.quantity;
            state.pocStavKc = closing.value;
            // Built in a statement of its own because the next call moves the state away, and the
            // order in which arguments are evaluated is not fixed.
            const QString key = keyOf({state.kodMat, state.sklad});
            states.add(key, std::move(state));
        }
    }

    // A row the lines create first is counted once for the line that made it.
    auto stateOf = [&states](const QString &kodMat, const QString &sklad) -> StoreState & {
        const QString key = keyOf({kodMat, sklad});
        if (StoreState *found = states.find(key))
            return *found;
        StoreState state;
        state.kodMat = kodMat;
        state.sklad = sklad;
        return states.add(key, std::move(state));
    };
    const std::vector<Line> lines = periodLines(m_connection, p);
    for (const Line &line : lines) {
        // Looked up before the kind is known, so a line of any kind gives its material and store a
        // row, even when it moves no quantity.
        StoreState &source = stateOf(line.kodPol, line.sklad);
        if (line.zn == u"P") {
            source.prijem += line.prijem;
            // Receipts are valued at FakCena in both modes, while issues and transfers get a
            // value, from CenaMJ, only with FIFO.
            source.prijemKc += Money::product(line.prijem, line.fakCena);
            source.count();
        } else if (line.zn == u"V") {
            source.vydej += line.vydej;
            if (m_fifo)
                source.vydejKcFIFO += Money::product(line.vydej, line.cenaMJ);
            source.count();
        } else if (line.zn == u"M") {
            source.prevodVyd += line.prevod;
            if (m_fifo)
                source.prevodVydKcFIFO += Money::product(line.prevod, line.cenaMJ);
            source.count();
            // Adding the target does not disturb the reference to the source. A transfer of 5 from
            // A to B adds 5 to A's outgoing and B's incoming quantity, but counts as a line of A
            // alone.
            StoreState &target = stateOf(line.kodPol, line.sklKam);
            target.prevodPrij += line.prevod;
            if (m_fifo)
                target.prevodPrijKcFIFO += Money::product(line.prevod, line.cenaMJ);
        } else if (!source.pocDoklR) {
            // Any other kind raises the count only from unset to 1. Such a line followed by a
            // receipt gives 2; the receipt first and then such a line gives 1.
            source.pocDoklR = 1;
        }
    }

    // The values stand in the order of the column names passed to insertRows below, so a new
    // column has to go into both lists at the same place.
    QList<QVariantList> rows;
    rows.reserve(qsizetype(states.rows().size()));
    for (const StoreState &s : states.rows())
        rows.append({p, s.kodMat, s.sklad, s.pocStav, s.pocStavKc.toSqlValue(), s.prijem,
                     s.prijemKc.toSqlValue(), s.vydej, s.prevodPrij, s.prevodVyd,
                     countOf(s.pocDoklR), s.vydejKcFIFO.toSqlValue(),
                     s.prevodPrijKcFIFO.toSqlValue(), s.prevodVydKcFIFO.toSqlValue()});
    insertRows(m_connection, u"SkladStavUco"_s,
               {u"UcO"_s, u"KodMat"_s, u"CisSklad"_s, u"PocStav"_s, u"PocStavKc"_s, u"Prijem"_s,
                u"PrijemKc"_s, u"Vydej"_s, u"PrevodPrij"_s, u"PrevodVyd"_s, u"PocDoklR"_s,
                u"VydejKcFIFO"_s, u"PrevodPrijKcFIFO"_s, u"PrevodVydKcFIFO"_s},
               rows);
    // The material's current account and the month's company-wide average.
    m_connection.exec(
        u"UPDATE SkladStavUco SET SklUcet = (SELECT m.SklUcet FROM MatCis m WHERE %1 = "
        u"SkladStavUco.KodMat ORDER BY m.%3 LIMIT 1), PrumCena = (SELECT s.PrumCena FROM "
        u"SkladSmStavUco s WHERE s.UcO = SkladStavUco.UcO AND %2 = SkladStavUco.KodMat ORDER BY "
        u"s.%3 LIMIT 1) WHERE UcO = ?"_s.arg(
            core::schema::keyColumn(u"MatCis"_s, u"byKodMat"_s, 0, u"m"_s),
            core::schema::keyColumn(u"SkladSmStavUco"_s, u"byDefault"_s, 1, u"s"_s),
            core::schema::sqlnames::rowId),
        {p});
    // The number of lines read, not of states written.
    return int(lines.size());
}

// Differs from the store rebuild in what makes a state: a line of a kind other than P, V or M
// creates none here, so it leaves no location row behind.
void StoreStateRebuild::rebuildLocations(const QString &p, const QString &m)
{
    m_connection.exec(u"DELETE FROM SkladStavUcoUmist WHERE UcO = ?"_s, {p});
    States<LocationState> states;
    if (!m.isEmpty()) {
        const auto rows = m_connection.select(locationStates, {m});
        while (rows->next()) {
            const double closing = locationClosing(*rows);
            if (closing == 0)
                continue;
            LocationState state;
            state.kodMat = rows->value(0).toString();
            state.sklad = rows->value(1).toString();
            state.umisteni = rows->value(2).toString();
            state.pocStav = closing;
            const QString key = keyOf({state.kodMat, state.sklad, state.umisteni});
            states.add(key, std::move(state));
        }
    }
    auto stateOf = [&states](const QString &kodMat, const QString &sklad,
                             const QString &umisteni) -> LocationState & {
        const QString key = keyOf({kodMat, sklad, umisteni});
        if (LocationState *found = states.find(key))
            return *found;
        LocationState state;
        state.kodMat = kodMat;
        state.sklad = sklad;
        state.umisteni = umisteni;
        return states.add(key, std::move(state));
    };
    for (const Line &line : periodLines(m_connection, p)) {
        if (line.zn == u"P") {
            LocationState &state = stateOf(line.kodPol, line.sklad, line.umisteni);
            state.prijem += line.prijem;
            state.count();
        } else if (line.zn == u"V") {
            LocationState &state = stateOf(line.kodPol, line.sklad, line.umisteni);
            state.vydej += line.vydej;
            state.count();
        } else if (line.zn == u"M") {
            LocationState &source = stateOf(line.kodPol, line.sklad, line.umisteni);
            source.prevodVyd += line.prevod;
            source.count();
            // The receiving location is not counted, so one reached by transfers alone is written
            // with a count of 0.
            stateOf(line.kodPol, line.sklKam, line.umisteniKam).prevodPrij += line.prevod;
        }
    }
    QList<QVariantList> rows;
    rows.reserve(qsizetype(states.rows().size()));
    for (const LocationState &s : states.rows())
        rows.append({p, s.kodMat, s.sklad, s.umisteni.isEmpty() ? nullText() : s.umisteni,
                     s.pocStav, s.prijem, s.vydej, s.prevodPrij, s.prevodVyd, countOf(s.pocDoklR)});
    insertRows(m_connection, u"SkladStavUcoUmist"_s,
               {u"UcO"_s, u"KodMat"_s, u"CisSklad"_s, u"Umisteni"_s, u"PocStav"_s, u"Prijem"_s,
                u"Vydej"_s, u"PrevodPrij"_s, u"PrevodVyd"_s, u"PocDoklR"_s},
               rows);
}

// Recomputes the closing from the stored columns, so it also works for a period rebuilt earlier.
// The FIFO flag has no influence here, as only the quantity is used.
QStringList StoreStateRebuild::minusStores(const QString &p) const
{
    QStringList lines;
    const auto rows = m_connection.select(u"SELECT KodMat, CisSklad, "_s + storeColumns
                                              + u" FROM SkladStavUco WHERE UcO = ? ORDER BY "
                                                u"KodMat, CisSklad"_s,
                                          {p});
    while (rows->next()) {
        const double quantity = StoreClosing::of(*rows, 2, m_fifo).quantity;
        // Compared after rounding to 4 decimals: -0.00004 becomes 0 and is not reported, -0.0001
        // is.
        if (quantity < 0)
            lines.append(tr("Mínusový stav! KodMat : ") + rows->value(0).toString()
                         + u" CisSklad : "_s + rows->value(1).toString() + u" Stav : "_s
                         + numberText(quantity));
    }
    return lines;
}

QStringList StoreStateRebuild::minusLocations(const QString &p) const
{
    QStringList lines;
    if (!m_locations)
        return lines;
    const auto rows = m_connection.select(locationStates, {p});
    while (rows->next()) {
        const double quantity = locationClosing(*rows);
        if (quantity < 0)
            lines.append(tr("Mínusový stav! KodMat : ") + rows->value(0).toString()
                         + u" CisSklad : "_s + rows->value(1).toString() + u" Umisteni : "_s
                         + rows->value(2).toString() + u" Stav : "_s + numberText(quantity));
    }
    return lines;
}

} // namespace stock::closing
