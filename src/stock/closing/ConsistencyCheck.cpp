/*
 * Compares three accounts of the same stock: the stored closing states, the document lines and the
 * receipt layers. The add methods each sum one source into a shared map with a row per material
 * and store, so a pair known to one source alone still gets a row, with zeros for the others.
 * write then stores the rows in `KSklad` and judges them against the tolerance. differs repeats
 * that judgement on a row read back, through the same beyond and Row::differences, so both agree
 * on what counts as a difference.
 */
#include "stock/closing/ConsistencyCheck.h"

#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"
#include "stock/closing/BatchWrite.h"
#include "stock/closing/ClosingRun.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

// One check row; quantities and values as the table keeps them.
struct Row
{
    // Fields starting with t come from SkladStavUco, those with r from SklDokR and those with p
    // from SklPrijPol. tJe stays false for a row that has lines or layers but no stored state.
    bool tJe = false;
    double tPocStav = 0, tPrijem = 0, tVydej = 0, tPrevodPrij = 0, tPrevodVyd = 0;
    Money tPocStavKc, tPrijemKc, tVydejKcFIFO, tPrevodPrijKcFIFO, tPrevodVydKcFIFO;
    int rPocSklDokr = 0;
    double rPrijem = 0, rVydej = 0, rPrevodPrij = 0, rPrevodVyd = 0;
    Money rPrijemKc, rVydejKc, rPrevodPrijKc, rPrevodVydKc;
    int pPocSklPrijPol = 0;
    double pPrijato = 0, pPrijZPrev = 0, pVydano = 0, pPrevedeno = 0;
    Money pPrijatoKc, pPrijZPrevKc, pVydanoKc, pPrevedenoKc;
    // The same layer counters as they stood when the period began; subtracting them from the ones
    // above leaves the period's own movement.
    double pPrijatoPocUco = 0, pPrijZPrevPocUco = 0, pVydanoPocUco = 0, pPrevedenoPocUco = 0;
    Money pPrijatoPocUcoKc, pPrijZPrevPocUcoKc, pVydanoPocUcoKc, pPrevedenoPocUcoKc;

    // Stock left in the layers: 10 received, 2 transferred in, 5 issued and 1 transferred out
    // leave 6.
    double pZbyva() const { return pPrijato + pPrijZPrev - pVydano - pPrevedeno; }
    Money pZbyvaKc() const { return pPrijatoKc + pPrijZPrevKc - pVydanoKc - pPrevedenoKc; }
    double pZbyvaPocUco() const
    {
        return pPrijatoPocUco + pPrijZPrevPocUco - pVydanoPocUco - pPrevedenoPocUco;
    }
    Money pZbyvaPocUcoKc() const
    {
        return pPrijatoPocUcoKc + pPrijZPrevPocUcoKc - pVydanoPocUcoKc - pPrevedenoPocUcoKc;
    }
    double tKonStav() const
    {
        // Rounded so that a floating residue becomes a true zero, which tKonStavKc tests for: 0.1
        // + 0.2 - 0.3 gives about 5.6e-17 in doubles.
        return core::services::roundQuantity(tPocStav + tPrijem + tPrevodPrij - tVydej
                                             - tPrevodVyd);
    }
    Money tKonStavKc() const
    {
        // No stock means no value, whatever rounding left over: 3 pieces in for 10.00 and out for
        // 9.99 end at 0, not 0.01.
        if (tKonStav() == 0)
            return {};
        return tPocStavKc + tPrijemKc + tPrevodPrijKcFIFO - tVydejKcFIFO - tPrevodVydKcFIFO;
    }

    // The differences the check compares with the tolerance.
    std::array<double, 8> differences() const
    {
        // In order: opening quantity and value, closing quantity and value, states against layers;
        // net movement and receipt value, states against lines; receipt and issue value, states
        // against the layers' growth over the period. For the last kind, receipts of 500 agree
        // with layers that stood at 300 and now stand at 800: 500 - 800 + 300 = 0. Quantities and
        // money share one list and one tolerance. A field newly used here must also be read in
        // differs, or stored rows would be judged with a zero in its place.
        return {tPocStav - pZbyvaPocUco(),
                (tPocStavKc - pZbyvaPocUcoKc()).toDouble(),
                tKonStav() - pZbyva(),
                (tKonStavKc() - pZbyvaKc()).toDouble(),
                (tPrijem - tVydej + tPrevodPrij - tPrevodVyd)
                    - (rPrijem - rVydej + rPrevodPrij - rPrevodVyd),
                (tPrijemKc - rPrijemKc).toDouble(),
                (tPrijemKc - pPrijatoKc + pPrijatoPocUcoKc).toDouble(),
                (tVydejKcFIFO - pVydanoKc + pVydanoPocUcoKc).toDouble()};
    }
};

using Key = std::pair<QString, QString>;

bool beyond(const Row &r, double tolerance)
{
    // Rounded before comparing, so the noise of doubles cannot tip a result. The limit itself is
    // allowed: with a tolerance of 0.01 a difference of 0.01 passes and 0.02 does not. The sign
    // does not matter.
    for (double difference : r.differences())
        if (std::abs(core::services::roundQuantity(difference)) > tolerance)
            return true;
    return false;
}

// The columns of a check row, in the order checkRow gives them.
const QStringList checkColumns = {u"UcO"_s,
                                  u"KodMat"_s,
                                  u"CisSklad"_s,
                                  u"tJe"_s,
                                  u"tPocStav"_s,
                                  u"tPocStavKc"_s,
                                  u"tPrijem"_s,
                                  u"tPrijemKc"_s,
                                  u"tVydej"_s,
                                  u"tVydejKcFIFO"_s,
                                  u"tPrevodPrij"_s,
                                  u"tPrevodPrijKcFIFO"_s,
                                  u"tPrevodVyd"_s,
                                  u"tPrevodVydKcFIFO"_s,
                                  u"rPocSklDokr"_s,
                                  u"rPrijem"_s,
                                  u"rPrijemKc"_s,
                                  u"rVydej"_s,
                                  u"rVydejKc"_s,
                                  u"rPrevodPrij"_s,
                                  u"rPrevodPrijKc"_s,
                                  u"rPrevodVyd"_s,
                                  u"rPrevodVydKc"_s,
                                  u"pPocSklPrijPol"_s,
                                  u"pPrijato"_s,
                                  u"pPrijatoKc"_s,
                                  u"pPrijZPrev"_s,
                                  u"pPrijZPrevKc"_s,
                                  u"pVydano"_s,
                                  u"pVydanoKc"_s,
                                  u"pPrevedeno"_s,
                                  u"pPrevedenoKc"_s,
                                  u"pZbyva"_s,
                                  u"pZbyvaKc"_s,
                                  u"pPrijatoPocUco"_s,
                                  u"pPrijatoPocUcoKc"_s,
                                  u"pPrijZPrevPocUco"_s,
                                  u"pPrijZPrevPocUcoKc"_s,
                                  u"pVydanoPocUco"_s,
                                  u"pVydanoPocUcoKc"_s,
                                  u"pPrevedenoPocUco"_s,
                                  u"pPrevedenoPocUcoKc"_s,
                                  u"pZbyvaPocUco"_s,
                                  u"pZbyvaPocUcoKc"_s,
                                  u"TolerMez"_s};

// A check row as KSklad keeps it.
QVariantList checkRow(const QString &p, const Key &key, const Row &r, double tolerance)
{
    const auto m = [](Money value) { return value.toSqlValue(); };
    // Values are matched to checkColumns by position, so both lists must change together. The two
    // counts stop at 32767, the largest signed 16-bit integer: 40000 lines are stored as 32767.
    // The pZbyva values are stored as computed here, while differs works them out again from their
    // parts.
    return {p,
            key.first,
            key.second,
            r.tJe,
            r.tPocStav,
            m(r.tPocStavKc),
            r.tPrijem,
            m(r.tPrijemKc),
            r.tVydej,
            m(r.tVydejKcFIFO),
            r.tPrevodPrij,
            m(r.tPrevodPrijKcFIFO),
            r.tPrevodVyd,
            m(r.tPrevodVydKcFIFO),
            std::min(r.rPocSklDokr, 32767),
            r.rPrijem,
            m(r.rPrijemKc),
            r.rVydej,
            m(r.rVydejKc),
            r.rPrevodPrij,
            m(r.rPrevodPrijKc),
            r.rPrevodVyd,
            m(r.rPrevodVydKc),
            std::min(r.pPocSklPrijPol, 32767),
            r.pPrijato,
            m(r.pPrijatoKc),
            r.pPrijZPrev,
            m(r.pPrijZPrevKc),
            r.pVydano,
            m(r.pVydanoKc),
            r.pPrevedeno,
            m(r.pPrevedenoKc),
            r.pZbyva(),
            m(r.pZbyvaKc()),
            r.pPrijatoPocUco,
            m(r.pPrijatoPocUcoKc),
            r.pPrijZPrevPocUco,
            m(r.pPrijZPrevPocUcoKc),
            r.pVydanoPocUco,
            m(r.pVydanoPocUcoKc),
            r.pPrevedenoPocUco,
            m(r.pPrevedenoPocUcoKc),
            r.pZbyvaPocUco(),
            m(r.pZbyvaPocUcoKc()),
            tolerance};
}

} // namespace

// Ordered by material, then store, which is also the order of the inserted rows. Looking up a
// missing key with [] creates a zeroed Row, which the add methods rely on.
struct ConsistencyCheck::Rows
{
    std::map<Key, Row> byKey;
};

ConsistencyCheck::ConsistencyCheck(const core::db::Connection &connection)
    : m_connection(connection)
{
}

// Opens no transaction itself: a caller that wants all or nothing must hold one, as the old rows
// are deleted well before the new ones are inserted.
bool ConsistencyCheck::run(const QString &p, double tolerance, ClosingRun &run)
{
    Rows rows;
    enter(Clear);
    // Clears the results of a former check of this period, so a repeated run does not leave two
    // rows for a pair.
    m_connection.exec(u"DELETE FROM KSklad WHERE UcO = ?"_s, {p});
    enter(States);
    addStates(p, rows, run);
    enter(Lines);
    addLines(p, rows, run);
    enter(Layers);
    addLayers(p, rows, run);
    enter(Write);
    return write(p, tolerance, rows, run);
}

// Does nothing without a hook. An exception thrown by the hook leaves run at that step.
void ConsistencyCheck::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

// The period's closing states.
void ConsistencyCheck::addStates(const QString &p, Rows &rows, ClosingRun &run)
{
    // Counted beforehand just to size the progress, which moves by one with every row read below.
    const int states =
        m_connection.scalar(u"SELECT COUNT(*) FROM SkladStavUco WHERE UcO = ?"_s, {p}).toInt();
    run.beginLabelled(u"K1/4"_s, states);
    const auto stored = m_connection.select(
        u"SELECT KodMat, CisSklad, PocStav, PocStavKc, Prijem, PrijemKc, Vydej, VydejKcFIFO, "
        u"PrevodPrij, PrevodPrijKcFIFO, PrevodVyd, PrevodVydKcFIFO FROM SkladStavUco "
        u"WHERE UcO = ?"_s,
        {p});
    while (stored->next()) {
        // Quantities and values are added up, so several stored rows for one pair end in a single
        // check row.
        Row &r = rows.byKey[{stored->value(0).toString(), stored->value(1).toString()}];
        r.tJe = true;
        r.tPocStav += stored->value(2).toDouble();
        r.tPocStavKc += Money::fromSqlValue(stored->value(3));
        r.tPrijem += stored->value(4).toDouble();
        r.tPrijemKc += Money::fromSqlValue(stored->value(5));
        r.tVydej += stored->value(6).toDouble();
        r.tVydejKcFIFO += Money::fromSqlValue(stored->value(7));
        r.tPrevodPrij += stored->value(8).toDouble();
        r.tPrevodPrijKcFIFO += Money::fromSqlValue(stored->value(9));
        r.tPrevodVyd += stored->value(10).toDouble();
        r.tPrevodVydKcFIFO += Money::fromSqlValue(stored->value(11));
        run.row();
    }
}

// The period's stock lines; a transfer counts in both its stores.
void ConsistencyCheck::addLines(const QString &p, Rows &rows, ClosingRun &run)
{
    const int lineCount =
        m_connection.scalar(u"SELECT COUNT(*) FROM SklDokR WHERE Uco = ?"_s, {p}).toInt();
    run.beginLabelled(u"K2/4"_s, lineCount);
    const auto lines = m_connection.select(
        u"SELECT Zn, KodPol, Sklad, SklKam, Prijem, Vydej, Prevod, FakCena, CenaMJ FROM SklDokR "
        u"WHERE Uco = ?"_s,
        {p});
    while (lines->next()) {
        const QString zn = lines->value(0).toString();
        const QString material = lines->value(1).toString();
        const Money fakCena = Money::fromSqlValue(lines->value(7));
        const Money cenaMj = Money::fromSqlValue(lines->value(8));
        if (zn == u"M"_s) {
            // A transfer of 4 at 25 adds 4 and 100 to the outgoing side of the store in Sklad, and
            // the same to the incoming side of the one in SklKam; each side counts the line once.
            const double prevod = lines->value(6).toDouble();
            Row &from = rows.byKey[{material, lines->value(2).toString()}];
            ++from.rPocSklDokr;
            from.rPrevodVyd += prevod;
            from.rPrevodVydKc += prevod * cenaMj;
            Row &to = rows.byKey[{material, lines->value(3).toString()}];
            ++to.rPocSklDokr;
            to.rPrevodPrij += prevod;
            to.rPrevodPrijKc += prevod * cenaMj;
        } else {
            Row &r = rows.byKey[{material, lines->value(2).toString()}];
            const double prijem = lines->value(4).toDouble();
            const double vydej = lines->value(5).toDouble();
            ++r.rPocSklDokr;
            r.rPrijem += prijem;
            // Receipts are valued at the line's FakCena, issues and the transfers above at its
            // CenaMJ.
            r.rPrijemKc += prijem * fakCena;
            r.rVydej += vydej;
            r.rVydejKc += vydej * cenaMj;
        }
        run.row();
    }
}

// The period's receipt layers, valued at their prices.
void ConsistencyCheck::addLayers(const QString &p, Rows &rows, ClosingRun &run)
{
    const int layerCount =
        m_connection.scalar(u"SELECT COUNT(*) FROM SklPrijPol WHERE Uco = ?"_s, {p}).toInt();
    run.beginLabelled(u"K3/4"_s, layerCount);
    const auto layers = m_connection.select(
        u"SELECT KodMat, Sklad, CenaMJ, Prijato, PrijZprev, Vydano, Prevedeno, PrijatoPocUco, "
        u"PrijZprevPocUco, VydanoPocUco, PrevedenoPocUco FROM SklPrijPol WHERE Uco = ?"_s,
        {p});
    while (layers->next()) {
        Row &r = rows.byKey[{layers->value(0).toString(), layers->value(1).toString()}];
        const Money price = Money::fromSqlValue(layers->value(2));
        // Adds one counter and its value to the row. Each layer is valued at its own price before
        // summing, so layers of 2 at 10 and 3 at 12 give 5 worth 56. The column number is the
        // position in the SELECT above.
        const auto add = [&](double &quantity, Money &value, int column) {
            const double counter = layers->value(column).toDouble();
            quantity += counter;
            value += counter * price;
        };
        ++r.pPocSklPrijPol;
        add(r.pPrijato, r.pPrijatoKc, 3);
        add(r.pPrijZPrev, r.pPrijZPrevKc, 4);
        add(r.pVydano, r.pVydanoKc, 5);
        add(r.pPrevedeno, r.pPrevedenoKc, 6);
        add(r.pPrijatoPocUco, r.pPrijatoPocUcoKc, 7);
        add(r.pPrijZPrevPocUco, r.pPrijZPrevPocUcoKc, 8);
        add(r.pVydanoPocUco, r.pVydanoPocUcoKc, 9);
        add(r.pPrevedenoPocUco, r.pPrevedenoPocUcoKc, 10);
        run.row();
    }
}

// The check rows; the progress stops at the first row beyond the tolerance.
bool ConsistencyCheck::write(const QString &p, double tolerance, const Rows &rows, ClosingRun &run)
{
    run.beginLabelled(u"K4/4"_s, int(rows.byKey.size()));
    bool within = true;
    QList<QVariantList> values;
    for (const auto &[key, r] : rows.byKey) {
        // Once a row fails, the rest are no longer tested but still collected.
        if (within) {
            within = !beyond(r, tolerance);
            run.row();
        }
        values.append(checkRow(p, key, r, tolerance));
    }
    if (!within)
        run.full();
    // Inserted whatever the outcome, so after a failed check KSklad holds the differing rows too.
    insertRows(m_connection, u"KSklad"_s, checkColumns, values);
    return within;
}

bool ConsistencyCheck::differs(const std::function<QVariant(const QString &)> &value,
                               double tolerance)
{
    const auto quantity = [&](const char *name) {
        return value(QString::fromLatin1(name)).toDouble();
    };
    // A dataset holds amounts as money, the database as whole units.
    const auto money = [&](const char *name) {
        // Picks the conversion by the type the variant holds; taking one form for the other would
        // give a wrong amount.
        const QVariant amount = value(QString::fromLatin1(name));
        return amount.typeId() == QMetaType::fromType<Money>().id() ? amount.value<Money>()
                                                                    : Money::fromSqlValue(amount);
    };
    // Fields not set here, such as tJe, the two counts, rVydejKc and the values of the r
    // transfers, take no part in differences.
    Row r;
    r.tPocStav = quantity("tPocStav");
    r.tPrijem = quantity("tPrijem");
    r.tVydej = quantity("tVydej");
    r.tPrevodPrij = quantity("tPrevodPrij");
    r.tPrevodVyd = quantity("tPrevodVyd");
    r.tPocStavKc = money("tPocStavKc");
    r.tPrijemKc = money("tPrijemKc");
    r.tVydejKcFIFO = money("tVydejKcFIFO");
    r.tPrevodPrijKcFIFO = money("tPrevodPrijKcFIFO");
    r.tPrevodVydKcFIFO = money("tPrevodVydKcFIFO");
    r.rPrijem = quantity("rPrijem");
    r.rVydej = quantity("rVydej");
    r.rPrevodPrij = quantity("rPrevodPrij");
    r.rPrevodVyd = quantity("rPrevodVyd");
    r.rPrijemKc = money("rPrijemKc");
    r.pPrijato = quantity("pPrijato");
    r.pPrijZPrev = quantity("pPrijZPrev");
    r.pVydano = quantity("pVydano");
    r.pPrevedeno = quantity("pPrevedeno");
    r.pPrijatoKc = money("pPrijatoKc");
    r.pPrijZPrevKc = money("pPrijZPrevKc");
    r.pVydanoKc = money("pVydanoKc");
    r.pPrevedenoKc = money("pPrevedenoKc");
    r.pPrijatoPocUco = quantity("pPrijatoPocUco");
    r.pPrijZPrevPocUco = quantity("pPrijZPrevPocUco");
    r.pVydanoPocUco = quantity("pVydanoPocUco");
    r.pPrevedenoPocUco = quantity("pPrevedenoPocUco");
    r.pPrijatoPocUcoKc = money("pPrijatoPocUcoKc");
    r.pPrijZPrevPocUcoKc = money("pPrijZPrevPocUcoKc");
    r.pVydanoPocUcoKc = money("pVydanoPocUcoKc");
    r.pPrevedenoPocUcoKc = money("pPrevedenoPocUcoKc");
    return beyond(r, tolerance);
}

} // namespace stock::closing
