/*
 * Values the issues and transfers of a period first in, first out. Data holds the whole period in
 * memory: layers are carried over from the period before, receipts open new ones, cancellations
 * correct them, and issues and transfers then draw on them in document order. What a line takes
 * from one layer becomes a Split, and the line's price is worked out from its splits. run fixes
 * the order of the steps, since later ones rely on the layers the earlier ones left; the results
 * are written at the end.
 */
#include "stock/closing/FifoValuation.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/Money.h"
#include "core/services/StockQuantity.h"
#include "stock/closing/BatchWrite.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/MaintenanceMaterial.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock::closing {

namespace {

// Tests after rounding, so a residue such as 0.1 + 0.2 - 0.3, about 5.6e-17 in doubles, does not
// count as stock or as demand.
bool positive(double quantity)
{
    return core::services::roundQuantity(quantity) > 0;
}

// Stock of one material in one store under one receipt number and price. There is no stored
// remainder: what is left follows from the four counters, so a step changes stock by changing the
// counter that fits the movement.
struct Layer
{
    QString sklad;
    QString kodMat;
    qint64 prijPC = 0;
    QString ucoVznik;
    qint64 cdoklVznik = 0;
    bool jeZprev = false;
    Money cena;
    double prijato = 0;
    double prijZprev = 0;
    double vydano = 0;
    double prevedeno = 0;
    // The counters at the period's start. They stay zero in a layer opened during the period, so
    // its whole receipt counts as this period's movement.
    double prijatoPoc = 0;
    double prijZprevPoc = 0;
    double vydanoPoc = 0;
    double prevedenoPoc = 0;

    double zbyva() const { return prijato + prijZprev - vydano - prevedeno; }
    // A copy taken into a new period starts it with its counters as they are.
    void startPeriod()
    {
        // With 10 received and 4 issued, the copy starts with vydano and vydanoPoc both 4. Issuing
        // 3 more makes vydano 7, and 7 - 4 gives the period's own issue.
        prijatoPoc = prijato;
        prijZprevPoc = prijZprev;
        vydanoPoc = vydano;
        prevedenoPoc = prevedeno;
    }
};

// layerFrom reads these by position, and write splits the text at comma and space to name the
// columns it inserts, so the order and the exact separator both matter.
const QString layerColumns =
    u"Sklad, KodMat, PrijPC, UcoVznik, CDoklVznik, JeZprev, CenaMJ, Prijato, PrijZprev, Vydano, "
    u"Prevedeno, PrijatoPocUco, PrijZprevPocUco, VydanoPocUco, PrevedenoPocUco"_s;

Layer layerFrom(const core::db::ResultRows &rows)
{
    Layer l;
    l.sklad = rows.value(0).toString();
    l.kodMat = rows.value(1).toString();
    l.prijPC = rows.value(2).toLongLong();
    l.ucoVznik = rows.value(3).toString();
    l.cdoklVznik = rows.value(4).toLongLong();
    l.jeZprev = rows.value(5).toBool();
    l.cena = Money::fromSqlValue(rows.value(6));
    l.prijato = rows.value(7).toDouble();
    l.prijZprev = rows.value(8).toDouble();
    l.vydano = rows.value(9).toDouble();
    l.prevedeno = rows.value(10).toDouble();
    l.prijatoPoc = rows.value(11).toDouble();
    l.prijZprevPoc = rows.value(12).toDouble();
    l.vydanoPoc = rows.value(13).toDouble();
    l.prevedenoPoc = rows.value(14).toDouble();
    return l;
}

QString lineBreak()
{
    return u"\n\r"_s;
}

} // namespace

// What a line shares with its split rows.
struct FifoValuation::Line
{
    qint64 rowId = 0;
    qint64 cdokl = 0;
    QString zn;
    QString sklad;
    QString sklKam;
    QString kodPol;
    QString drp;
    int por = 0;
    // Which of the three quantities counts depends on zn: P uses prijem, M uses prevod, V uses
    // vydej. Cancelling receipts carry a negative prijem.
    double prijem = 0;
    double vydej = 0;
    double prevod = 0;
    Money fakCena;
    Money cenaMj;
    QVariant datumPoh;
    qint64 prijPC = 0;
    qint64 stornDokl = 0;
    qint64 storDoklKdokl = 0;
    QVariantList accounting; // IDstroje, IDprof, ProfPC, SklUcet, NaklStred, Dim1, Dim2, Dim4
    // The cancelled document: its header found, its period, its cancelling
    // document and its first line of the material.
    bool cancelledFound = false;
    QString cancelledUco;
    qint64 cancelledStornDokl = 0;
    qint64 cancelledPrijPC = 0;
    // Results.
    Money sumCenaPP;
    int pocRadPP = 0;
    double mnozNeocen = 0;
    // Set once a step has priced the line; write leaves the stored prices of other lines as they
    // are.
    bool valued = false;
};

// The part of a line that falls on one layer, at that layer's price. Negative quantities give
// stock back or take back a receipt.
struct FifoValuation::Split
{
    QString uco;
    QString sklad;
    qint64 cdokl = 0;
    QString kodMat;
    qint64 prijPC = 0;
    int por = 0;
    QString zn;
    QString drp;
    QString sklKam;
    QVariant datumPoh;
    double vydej = 0;
    double prevod = 0;
    double prijem = 0;
    Money cena;
    QVariantList accounting;
    qint64 stornDokl = 0;
    qint64 storDoklKdokl = 0;

    // The steps here fill one kind of quantity per split. prijem is used for cancelled receipts
    // and is negative there: -3 at 20 is worth -60.
    Money value() const { return prijem != 0 ? prijem * cena : (vydej + prevod) * cena; }
};

// The period's layers by store and material in receipt order, its lines and
// the split rows made so far.
struct FifoValuation::Data
{
    QString p;
    // The inner map is keyed by receipt number, so walking it gives the lowest number first.
    // Inserting into a std::map leaves pointers and iterators to other layers valid, which a
    // transfer needs when it opens a layer while consume is still walking.
    std::map<std::pair<QString, QString>, std::map<qint64, Layer>> layers;
    // Must not grow after readLines, because secondPass keeps pointers to its elements.
    std::vector<Line> lines;
    // Referred to by index, since the vector moves its elements as it grows.
    std::vector<Split> splits;
    // The split rows of a line (store, document, material, line number) and
    // of a document's material.
    QHash<QString, std::vector<size_t>> byLine;
    QHash<QString, std::vector<size_t>> byDocument;
    // The issues the first pass left partly unvalued, for the second.
    std::vector<Line *> secondPass;
    // An issue even the second pass could not cover.
    bool uncovered = false;

    static bool isReceipt(const Line &l) { return l.zn == u"P"_s; }
    static bool cancels(const Line &l) { return l.storDoklKdokl > 0; }
    // Periods are compared as text, so their codes must sort in time order.
    bool cancelsEarlier(const Line &l) const { return l.cancelledFound && l.cancelledUco < p; }
    bool cancelsSamePeriod(const Line &l) const { return l.cancelledFound && l.cancelledUco == p; }

    // Tabs keep the parts apart: without them document 1 with material 23 would read like document
    // 12 with material 3.
    static QString lineKey(const QString &sklad, qint64 cdokl, const QString &kodMat, int por)
    {
        return sklad + u'\t' + QString::number(cdokl) + u'\t' + kodMat + u'\t'
            + QString::number(por);
    }
    static QString documentKey(qint64 cdokl, const QString &kodMat)
    {
        return QString::number(cdokl) + u'\t' + kodMat;
    }
    // The index lists take the current size because that is the position the split gets on the
    // last line. Splits are not removed or reordered afterwards, so the positions stay right.
    void add(const Split &s)
    {
        byLine[lineKey(s.sklad, s.cdokl, s.kodMat, s.por)].push_back(splits.size());
        byDocument[documentKey(s.cdokl, s.kodMat)].push_back(splits.size());
        splits.push_back(s);
    }

    std::map<qint64, Layer> &of(const QString &sklad, const QString &kodMat)
    {
        return layers[{sklad, kodMat}];
    }
    Layer *find(const QString &sklad, const QString &kodMat, qint64 prijPC)
    {
        auto &list = of(sklad, kodMat);
        const auto at = list.find(prijPC);
        return at == list.end() ? nullptr : &at->second;
    }
    Split splitOf(const Line &line, const Layer &layer) const
    {
        Split s;
        s.uco = p;
        s.sklad = line.sklad;
        s.cdokl = line.cdokl;
        s.kodMat = line.kodPol;
        s.prijPC = layer.prijPC;
        s.por = line.por;
        s.zn = line.zn;
        s.drp = line.drp;
        s.sklKam = line.sklKam;
        s.datumPoh = line.datumPoh;
        s.cena = layer.cena;
        s.accounting = line.accounting;
        s.stornDokl = line.stornDokl;
        s.storDoklKdokl = line.storDoklKdokl;
        return s;
    }

    // Takes up to quantity from the store's layers in receipt order; what
    // each gives is passed on. Answers the rest no layer covered.
    template<typename Take>
    double consume(const QString &sklad, const QString &kodMat, double quantity, Take take)
    {
        // With 5 and 10 left, a demand for 8 takes 5 from the first layer and 3 from the second
        // and leaves no rest; a demand for 20 leaves 5. take must book its part on the layer's
        // counters, as consume lowers the demand alone and a later call would otherwise find the
        // same stock again. A zero or negative quantity takes nothing and returns 0.
        for (auto &[number, layer] : of(sklad, kodMat)) {
            if (!positive(quantity))
                break;
            const double left = layer.zbyva();
            if (!positive(left))
                continue;
            const double part = std::min(left, quantity);
            take(layer, part);
            quantity -= part;
        }
        return positive(quantity) ? quantity : 0;
    }

    // The line's value, price and count from its split rows.
    void total(Line &line)
    {
        // Splits of 5 at 10 and 3 at 12 sum to 86 over 8, a price of 10.75. The sums start from
        // zero, so the method can be called again after more splits were added.
        Money value;
        double quantity = 0;
        int count = 0;
        for (size_t i : byLine.value(lineKey(line.sklad, line.cdokl, line.kodPol, line.por))) {
            const Split &s = splits[i];
            value += s.value();
            quantity += line.zn == u"P"_s ? s.prijem : line.zn == u"M"_s ? s.prevod : s.vydej;
            ++count;
        }
        // Without splits, or when they cancel out, the price stays as it was and nothing is
        // divided by zero.
        if (quantity != 0)
            line.cenaMj = Money::fromDouble(value.toDouble() / quantity);
        line.sumCenaPP = value;
        line.pocRadPP = count;
        line.valued = true;
    }
};

FifoValuation::FifoValuation(const core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

void FifoValuation::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

// False has two meanings: a receipt number used twice stops the run before any result is written,
// while an uncovered issue is reported after the results are written. In both cases clear has
// already deleted the old rows, so keeping them is up to the caller's transaction.
bool FifoValuation::run(const ClosingSettings &settings, ClosingRun &run)
{
    Data d;
    d.p = settings.aktUcoSkl;
    enter(Clear);
    clear(d);
    enter(CarryOver);
    carryOver(d, settings.minUcoSkl, run);
    enter(ReadLines);
    readLines(d);
    enter(OpenLayers);
    if (!openLayers(d, run))
        return false;
    // Cancelled receipts and returned issues are settled before the issues, so that these find the
    // corrected stock. Cancellations of issues made in this same period have to wait for
    // issueAndTransfer, as the splits they reverse arise there.
    enter(PeriodReceiptCancels);
    takePeriodReceiptCancels(d, run);
    enter(EarlierIssueCancels);
    giveBackEarlierIssueCancels(d, run);
    enter(EarlierReceiptCancels);
    takeEarlierReceiptCancels(d, run);
    enter(IssuesAndTransfers);
    issueAndTransfer(d, run);
    enter(SecondPass);
    valueSecondPass(d);
    enter(Write);
    write(d);
    return !d.uncovered;
}

// This period's and later layers and split rows are rebuilt.
void FifoValuation::clear(Data &d)
{
    // Later periods go too, since their carried layers are copies of what this one ends with.
    m_connection.exec(u"DELETE FROM SklPrijPol WHERE Uco >= ?"_s, {d.p});
    m_connection.exec(u"DELETE FROM SklDokRPP WHERE Uco >= ?"_s, {d.p});
}

// The layers of the period before with stock left.
void FifoValuation::carryOver(Data &d, const QString &previous, ClosingRun &run)
{
    run.beginStep(1);
    if (!previous.isEmpty()) {
        const auto rows = m_connection.select(
            u"SELECT %1 FROM SklPrijPol WHERE Uco = ? ORDER BY Sklad, KodMat, PrijPC"_s.arg(
                layerColumns),
            {previous});
        while (rows->next()) {
            Layer l = layerFrom(*rows);
            // Used-up and overdrawn layers are left behind; reverse can fetch one again when a
            // cancelled issue needs it.
            if (!(l.zbyva() > 0))
                continue;
            l.startPeriod();
            d.of(l.sklad, l.kodMat).emplace(l.prijPC, l);
        }
    }
    run.row();
}

// The lines, with what their cancelled documents tell.
void FifoValuation::readLines(Data &d)
{
    // The order by document number is what later steps mean by document order. The left join keeps
    // lines that cancel nothing, or whose cancelled document has no header, with NULL in the h
    // columns. The subquery picks one receipt number of the cancelled document for the same
    // material, the first by Zn, Sklad and Por.
    const auto rows = m_connection.select(
        u"SELECT r.%1, r.CDokl, r.Zn, r.Sklad, r.SklKam, r.KodPol, r.DrP, r.Por, r.Prijem, "
        u"r.Vydej, r.Prevod, r.FakCena, r.CenaMJ, r.DatumPoh, r.PrijPC, r.StornDokl, "
        u"r.StorDoklKdokl, r.IDstroje, r.IDprof, r.ProfPC, r.SklUcet, r.NaklStred, r.Dim1, "
        u"r.Dim2, r.Dim4, h.CDokl, h.Uco, h.StornDokl, "
        u"(SELECT c.PrijPC FROM SklDokR c WHERE c.CDokl = r.StorDoklKdokl "
        u"AND c.KodPol = r.KodPol ORDER BY c.Zn, c.Sklad, c.Por LIMIT 1) "
        u"FROM SklDokR r LEFT JOIN SklDokH h ON r.StorDoklKdokl > 0 "
        u"AND h.CDokl = r.StorDoklKdokl "
        u"WHERE r.Uco = ? ORDER BY r.CDokl, r.Zn, r.Sklad, r.Por, r.KodPol"_s.arg(
            core::schema::sqlnames::rowId),
        {d.p});
    while (rows->next()) {
        Line l;
        l.rowId = rows->value(0).toLongLong();
        l.cdokl = rows->value(1).toLongLong();
        l.zn = rows->value(2).toString();
        l.sklad = rows->value(3).toString();
        l.sklKam = rows->value(4).toString();
        l.kodPol = rows->value(5).toString();
        l.drp = rows->value(6).toString();
        l.por = rows->value(7).toInt();
        l.prijem = rows->value(8).toDouble();
        l.vydej = rows->value(9).toDouble();
        l.prevod = rows->value(10).toDouble();
        l.fakCena = Money::fromSqlValue(rows->value(11));
        l.cenaMj = Money::fromSqlValue(rows->value(12));
        l.datumPoh = rows->value(13);
        l.prijPC = rows->value(14).toLongLong();
        l.stornDokl = rows->value(15).toLongLong();
        l.storDoklKdokl = rows->value(16).toLongLong();
        for (int c = 17; c <= 24; ++c)
            l.accounting.append(rows->value(c));
        l.cancelledFound = !rows->value(25).isNull();
        l.cancelledUco = rows->value(26).toString();
        l.cancelledStornDokl = rows->value(27).toLongLong();
        l.cancelledPrijPC = rows->value(28).toLongLong();
        d.lines.push_back(std::move(l));
    }
}

// Receipts open their layers; a receipt number may open only one. False
// when one is used twice.
bool FifoValuation::openLayers(Data &d, ClosingRun &run)
{
    run.beginStep(int(d.lines.size()));
    QHash<QString, bool> used;
    // Layers of this period and later are gone since clear, so what is found here was opened or
    // carried in earlier periods. A new receipt under such a number would collide with that older
    // stock.
    const auto stored = m_connection.select(
        u"SELECT DISTINCT l.KodMat, l.PrijPC FROM SklPrijPol l JOIN SklDokR r "
        u"ON %1 = r.KodPol AND l.PrijPC = r.PrijPC WHERE r.Uco = ? AND r.Zn = 'P'"_s.arg(
            core::schema::keyColumn(u"SklPrijPol"_s, u"byKodMat"_s, 0, u"l"_s)),
        {d.p});
    while (stored->next())
        used.insert(stored->value(0).toString() + u'\t' + stored->value(1).toString(), true);
    for (Line &l : d.lines) {
        run.row();
        if (!Data::isReceipt(l) || Data::cancels(l))
            continue;
        l.cenaMj = l.fakCena;
        l.valued = true;
        const QString key = l.kodPol + u'\t' + QString::number(l.prijPC);
        // Layers carried over are copies of earlier ones, found as such.
        if (used.contains(key)) {
            m_prompt.warning(u"SklPrijPol PrijPC error : CDokl="_s + QString::number(l.cdokl)
                             + u" / KodPol="_s + l.kodPol + u" [PrijPC="_s
                             + QString::number(l.prijPC) + u"]"_s);
            return false;
        }
        used.insert(key, true);
        Layer layer;
        layer.sklad = l.sklad;
        layer.kodMat = l.kodPol;
        layer.prijPC = l.prijPC;
        layer.ucoVznik = d.p;
        layer.cdoklVznik = l.cdokl;
        layer.cena = l.cenaMj;
        layer.prijato = l.prijem;
        d.of(l.sklad, l.kodPol).emplace(l.prijPC, layer);
    }
    return true;
}

void FifoValuation::tellMissingLayer(const Line &l, qint64 prijPC)
{
    m_prompt.warning(tr("U storna dokladu č.%1 položka \"%2\" chybí vrstva FIFO (PrijPC=%3).")
                         .arg(l.cdokl)
                         .arg(l.kodPol)
                         .arg(prijPC));
}

// Cancelled receipts of this period take their quantity off the layer.
void FifoValuation::takePeriodReceiptCancels(Data &d, ClosingRun &run)
{
    run.beginStep(int(d.lines.size()));
    for (Line &l : d.lines) {
        run.row();
        if (!Data::isReceipt(l) || !Data::cancels(l))
            continue;
        // Done for cancellations of earlier periods as well; takeEarlierReceiptCancels may replace
        // the price later.
        l.cenaMj = l.fakCena;
        l.valued = true;
        if (!d.cancelsSamePeriod(l))
            continue;
        // prijem is negative here, so adding it lowers the layer: 10 received and -10 cancelled
        // leave 0.
        if (Layer *layer = d.find(l.sklad, l.kodPol, l.cancelledPrijPC))
            layer->prijato += l.prijem;
        else
            tellMissingLayer(l, l.cancelledPrijPC);
    }
}

// Reverses the cancelled document's split rows of the line's material (of
// its line number where it has them); revive takes a layer the period no
// longer holds from the last period that had it.
void FifoValuation::reverse(Data &d, Line &l, std::vector<Split> cancelled, bool revive)
{
    const bool byLine = std::any_of(cancelled.begin(), cancelled.end(),
                                    [&](const Split &s) { return s.por == l.por; });
    // Highest receipt number first, the opposite of the order in which an issue takes.
    std::sort(cancelled.begin(), cancelled.end(),
              [](const Split &a, const Split &b) { return a.prijPC > b.prijPC; });
    for (const Split &s : cancelled) {
        if (byLine && s.por != l.por)
            continue;
        Split back = s;
        // An issued 5 becomes -5, and adding that to vydano raises what is left by 5.
        back.vydej = -s.vydej;
        back.cdokl = l.cancelledStornDokl > 0 ? l.cancelledStornDokl : l.cdokl;
        back.por = l.por;
        // Splits read from an earlier period are turned into rows of this one, pointing to the
        // document they cancel; those made in this run already belong to the period.
        if (revive) {
            back.uco = d.p;
            back.datumPoh = l.datumPoh;
            back.stornDokl = 0;
            back.storDoklKdokl = s.cdokl;
        }
        Layer *layer = d.find(s.sklad, s.kodMat, s.prijPC);
        // A layer that was used up was not carried over. Its latest earlier copy is brought back
        // with that copy's counters as the start of the period, so the quantity returned shows as
        // this period's movement: vydano going from 10 to 6 is an issue of -4.
        if (!layer && revive) {
            const auto copy = m_connection.select(
                u"SELECT %1 FROM SklPrijPol WHERE Sklad = ? AND KodMat = ? AND PrijPC = ? "
                u"AND Uco < ? ORDER BY Uco DESC LIMIT 1"_s.arg(layerColumns),
                {s.sklad, s.kodMat, s.prijPC, d.p});
            if (copy->next()) {
                Layer revived = layerFrom(*copy);
                revived.startPeriod();
                layer = &d.of(s.sklad, s.kodMat).emplace(s.prijPC, revived).first->second;
            }
        }
        // Without a layer no split is made either, so total leaves this part out.
        if (!layer) {
            tellMissingLayer(l, s.prijPC);
            continue;
        }
        layer->vydano += back.vydej;
        d.add(back);
    }
    d.total(l);
}

// Cancelled issues of earlier periods give back what they took.
void FifoValuation::giveBackEarlierIssueCancels(Data &d, ClosingRun &run)
{
    run.beginStep(int(d.lines.size()));
    for (Line &l : d.lines) {
        run.row();
        if (l.zn != u"V"_s || !Data::cancels(l) || !d.cancelsEarlier(l))
            continue;
        std::vector<Split> cancelled;
        // Read from the database because these splits belong to earlier periods; clear removed
        // rows from this period on and left them in place.
        const auto stored = m_connection.select(
            u"SELECT Uco, Sklad, CDokl, KodMat, PrijPC, Por, Zn, DrP, SklKam, DatumPoh, Vydej, "
            u"Prevod, Prijem, CenaMJ, IDstroje, IDprof, ProfPC, SklUcet, NaklStred, Dim1, Dim2, "
            u"Dim4, StornDokl, StorDoklKdokl FROM SklDokRPP WHERE CDokl = ? AND KodMat = ? "
            u"AND Uco < ?"_s,
            {l.storDoklKdokl, l.kodPol, d.p});
        while (stored->next()) {
            Split s;
            s.uco = stored->value(0).toString();
            s.sklad = stored->value(1).toString();
            s.cdokl = stored->value(2).toLongLong();
            s.kodMat = stored->value(3).toString();
            s.prijPC = stored->value(4).toLongLong();
            s.por = stored->value(5).toInt();
            s.zn = stored->value(6).toString();
            s.drp = stored->value(7).toString();
            s.sklKam = stored->value(8).toString();
            s.datumPoh = stored->value(9);
            s.vydej = stored->value(10).toDouble();
            s.prevod = stored->value(11).toDouble();
            s.prijem = stored->value(12).toDouble();
            s.cena = Money::fromSqlValue(stored->value(13));
            // Same eight columns in the same order as Line::accounting, which write relies on when
            // it appends them.
            for (int c = 14; c <= 21; ++c)
                s.accounting.append(stored->value(c));
            s.stornDokl = stored->value(22).toLongLong();
            s.storDoklKdokl = stored->value(23).toLongLong();
            cancelled.push_back(s);
        }
        reverse(d, l, cancelled, true);
    }
}

// Cancelled receipts of earlier periods take their quantity off the layers.
void FifoValuation::takeEarlierReceiptCancels(Data &d, ClosingRun &run)
{
    run.beginStep(int(d.lines.size()));
    for (Line &l : d.lines) {
        run.row();
        if (!Data::isReceipt(l) || !Data::cancels(l) || !d.cancelsEarlier(l))
            continue;
        const double q = -l.prijem;
        Layer *own = d.find(l.sklad, l.kodPol, l.cancelledPrijPC);
        // Enough is left of the original receipt: it shrinks, and the line keeps the price set by
        // takePeriodReceiptCancels, without splits.
        if (own && own->zbyva() >= q) {
            own->prijato += l.prijem;
        } else {
            // The original layer is gone or too small, so the quantity comes off the layers in
            // receipt order. With an older layer of 7 at 10 and the original with 4 left at 12,
            // cancelling 10 takes 7 and 3, worth -106 together, and total gives -106 / -10 =
            // 10.60.
            const double rest = d.consume(l.sklad, l.kodPol, q, [&](Layer &layer, double part) {
                layer.prijato -= part;
                Split s = d.splitOf(l, layer);
                s.prijem = -part;
                d.add(s);
            });
            d.total(l);
            // write values receipt lines by FakCena, so the price found must go there too.
            l.fakCena = l.cenaMj;
            if (rest > 0)
                m_prompt.warning(
                    tr("U storna příjemky č.%1 položka \"%2\" nebyla pokryta vrstvami FIFO. "
                       "Množství: %3")
                        .arg(l.cdokl)
                        .arg(l.kodPol)
                        .arg(rest));
        }
    }
}

// Issues and transfers in document order; an issue its store cannot cover
// yet waits for the second pass.
void FifoValuation::issueAndTransfer(Data &d, ClosingRun &run)
{
    run.beginStep(int(d.lines.size()));
    for (Line &l : d.lines) {
        run.row();
        if (l.zn == u"V"_s && !Data::cancels(l)) {
            const double rest =
                d.consume(l.sklad, l.kodPol, l.vydej, [&](Layer &layer, double part) {
                    layer.vydano += part;
                    Split s = d.splitOf(l, layer);
                    s.vydej = part;
                    d.add(s);
                });
            d.total(l);
            l.mnozNeocen = 0;
            // An issue that has itself been cancelled is not queued for the second pass.
            if (rest > 0 && l.vydej != 0 && l.stornDokl < 1) {
                l.mnozNeocen = rest;
                d.secondPass.push_back(&l);
            }
        } else if (l.zn == u"V"_s && d.cancelsSamePeriod(l)) {
            std::vector<Split> cancelled;
            // Copied out, because reverse adds splits and may move the vector. Relies on the
            // document order: the issue must have made its splits before the line cancelling it is
            // reached.
            for (size_t i : d.byDocument.value(Data::documentKey(l.storDoklKdokl, l.kodPol)))
                cancelled.push_back(d.splits[i]);
            reverse(d, l, cancelled, false);
        } else if (l.zn == u"M"_s) {
            const double rest =
                d.consume(l.sklad, l.kodPol, l.prevod, [&](Layer &layer, double part) {
                    layer.prevedeno += part;
                    Split s = d.splitOf(l, layer);
                    s.prevod = part;
                    d.add(s);
                    // Number and price go over unchanged, so goods keep their place in receipt
                    // order in the new store: 4 pieces from layer 17 at 25 arrive as layer 17 at
                    // 25.
                    const Layer source = layer;
                    if (Layer *target = d.find(l.sklKam, l.kodPol, source.prijPC)) {
                        target->prijZprev += part;
                    } else {
                        Layer opened;
                        opened.sklad = l.sklKam;
                        opened.kodMat = l.kodPol;
                        opened.prijPC = source.prijPC;
                        opened.ucoVznik = d.p;
                        opened.cdoklVznik = l.cdokl;
                        opened.jeZprev = true;
                        opened.cena = source.cena;
                        opened.prijZprev = part;
                        d.of(l.sklKam, l.kodPol).emplace(source.prijPC, opened);
                    }
                });
            d.total(l);
            // Reported but not queued, and the run's answer does not change.
            if (rest > 0)
                m_prompt.warning(
                    tr("U převodky č.%1 položka \"%2\" nebyla pokryta vrstvami FIFO. Množství: %3")
                        .arg(l.cdokl)
                        .arg(l.kodPol)
                        .arg(rest));
        }
    }
}

// The second pass, in document order, over what later stock may cover.
void FifoValuation::valueSecondPass(Data &d)
{
    std::stable_sort(d.secondPass.begin(), d.secondPass.end(),
                     [](const Line *a, const Line *b) { return a->cdokl < b->cdokl; });
    // Transfers have all been booked by now, so stock that reached the store after the issue's
    // document is available.
    for (Line *l : d.secondPass) {
        m_prompt.warning(u"U dokladu č."_s + QString::number(l->cdokl) + u" položka \""_s
                         + l->kodPol + u"\" zjištěn problém s oceněním FIFO výdeje!"_s + lineBreak()
                         + u"Problém byl pravděpodobně způsobený přesunem převodky mezi účetními "
                           u"obdobími."_s
                         + lineBreak() + u"Bude spuštěn druhý běh ocenění."_s + lineBreak()
                         + u"Množství: "_s + QString::number(l->mnozNeocen));
        // The parts it got in the first pass stay; the new ones join them.
        const double rest =
            d.consume(l->sklad, l->kodPol, l->mnozNeocen, [&](Layer &layer, double part) {
                layer.vydano += part;
                const std::vector<size_t> own =
                    d.byLine.value(Data::lineKey(l->sklad, l->cdokl, l->kodPol, l->por));
                // A layer the line already drew on gets no second split: 5 before and 2 now become
                // one split of 7.
                const auto same = std::find_if(own.begin(), own.end(), [&](size_t i) {
                    return d.splits[i].prijPC == layer.prijPC;
                });
                if (same != own.end()) {
                    d.splits[*same].vydej += part;
                } else {
                    Split s = d.splitOf(*l, layer);
                    s.vydej = part;
                    d.add(s);
                }
            });
        d.total(*l);
        if (rest > 0) {
            l->mnozNeocen = rest;
            m_prompt.warning(u"U Výdejky č."_s + QString::number(l->cdokl)
                             + u" se nepodařilo problém s oceněním FIFO výdeje vyřešit!"_s
                             + lineBreak() + u"Kontaktujte servis."_s);
            d.uncovered = true;
        } else {
            l->mnozNeocen = 0;
        }
    }
}

// The layers, split rows and lines as the run left them.
void FifoValuation::write(const Data &d)
{
    // Stored under the current period, with carried and used-up layers included; the next period's
    // carryOver picks from these.
    QList<QVariantList> layerRows;
    for (const auto &[store, list] : d.layers)
        for (const auto &[number, l] : list)
            layerRows.append({d.p, l.sklad, l.kodMat, l.prijPC, l.ucoVznik, l.cdoklVznik, l.jeZprev,
                              l.cena.toSqlValue(), l.prijato, l.prijZprev, l.vydano, l.prevedeno,
                              l.prijatoPoc, l.prijZprevPoc, l.vydanoPoc, l.prevedenoPoc});
    insertRows(m_connection, u"SklPrijPol"_s, QString(u"Uco, "_s + layerColumns).split(u", "_s),
               layerRows);
    QList<QVariantList> splitRows;
    // The accounting values come last, so their eight names close the column list below.
    for (const Split &s : d.splits)
        splitRows.append(QVariantList{s.uco, s.sklad, s.cdokl, s.kodMat, s.prijPC, s.por, s.zn,
                                      s.drp, s.sklKam, s.datumPoh, s.vydej, s.prevod, s.prijem,
                                      s.cena.toSqlValue(), s.stornDokl, s.storDoklKdokl}
                         + s.accounting);
    insertRows(m_connection, u"SklDokRPP"_s,
               {u"Uco"_s,           u"Sklad"_s,    u"CDokl"_s,  u"KodMat"_s, u"PrijPC"_s,
                u"Por"_s,           u"Zn"_s,       u"DrP"_s,    u"SklKam"_s, u"DatumPoh"_s,
                u"Vydej"_s,         u"Prevod"_s,   u"Prijem"_s, u"CenaMJ"_s, u"StornDokl"_s,
                u"StorDoklKdokl"_s, u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s, u"SklUcet"_s,
                u"NaklStred"_s,     u"Dim1"_s,     u"Dim2"_s,   u"Dim4"_s},
               splitRows);
    QList<QVariantList> lineRows;
    // The documents' values from their lines, as doubles.
    std::map<qint64, double> documents;
    // The sums include lines that were not valued, at the price they were read with.
    for (const Line &l : d.lines) {
        documents[l.cdokl] += l.zn == u"P"_s ? l.prijem * l.fakCena.toDouble()
            : l.zn == u"M"_s                 ? l.prevod * l.cenaMj.toDouble()
                                             : l.vydej * l.cenaMj.toDouble();
        if (l.valued)
            lineRows.append({l.rowId, l.cenaMj.toSqlValue(), l.fakCena.toSqlValue(),
                             l.sumCenaPP.toSqlValue(), std::min(l.pocRadPP, 32767), l.mnozNeocen});
    }
    updateByKey(m_connection, u"SklDokR"_s, core::schema::sqlnames::rowId,
                {{u"CenaMJ"_s, BatchType::Integer},
                 {u"FakCena"_s, BatchType::Integer},
                 {u"SumCenaPP"_s, BatchType::Integer},
                 {u"PocRadPP"_s, BatchType::Integer},
                 {u"MnozNeocen"_s, BatchType::Real}},
                lineRows);
    // Heads are updated for documents with a valued issue, transfer or cancellation. One with
    // plain receipts alone keeps its stored SumCenaMJ.
    QSet<qint64> valuedDocuments;
    for (const Line &l : d.lines)
        if (l.valued && (l.zn != u"P"_s || Data::cancels(l)))
            valuedDocuments.insert(l.cdokl);
    QList<QVariantList> heads;
    for (const auto &[number, sums] : documents)
        if (valuedDocuments.contains(number))
            heads.append({number, Money::fromDouble(sums).toSqlValue()});
    updateByKey(m_connection, u"SklDokH"_s, u"CDokl"_s, {{u"SumCenaMJ"_s, BatchType::Integer}},
                heads);

    // Called last, when the new prices are already in the tables.
    priceMaintenanceMaterial(m_connection, d.p, true);
}

} // namespace stock::closing
