/*
 * Turns a receipt ("P"), issue ("V") or transfer ("M") into database rows in two phases. The
 * document is first filed under the temporary number and every row is priced and calculated; then
 * the rows are checked in order, and the first failure removes the document before any stock total
 * has changed. When all pass, it is renumbered and posted row by row, each row rereading the stock
 * its predecessors changed and then updating store, location and catalogue totals. Column writes
 * go through RowWrite, while the lookups and calculated levels of a row travel together from step
 * to step.
 */
#include "handheld/stock/StockDocumentWriter.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/stock/RowWrite.h"
#include "handheld/stock/StockRules.h"
#include "handheld/stock/StockTexts.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace handheld::stock {

namespace {

// Key columns of the written tables, joined by semicolons and handed to RowWrite. The key() calls
// on a write have to name the same columns; rowWrite does so for rowKey.
const QString headerKey = u"CDokl"_s;
const QString rowKey = u"CDokl;Zn;Sklad;Por;KodPol"_s;
const QString stockKey = u"KodMat;CisSklad"_s;
const QString locationKey = u"KodMat;CisSklad;Umisteni"_s;

QString shown(double value)
{
    // Fifteen significant digits without trailing zeros hide binary residue: 0.1 + 0.2 is shown as
    // 0.3, and 2.50 as 2.5.
    return QString::number(value, 'g', 15);
}

QString shown(const QVariant &value)
{
    // A null field becomes empty text, so a limit that was not entered does not read as 0 in the
    // mail.
    if (value.isNull())
        return {};
    // Doubles take the fifteen-digit form above; QVariant's own conversion could print
    // 0.30000000000000004.
    if (value.typeId() == QMetaType::Double)
        return shown(value.toDouble());
    return value.toString();
}

// The leading space lets the result be appended straight to a message text.
QString bracket(const QString &text)
{
    return u" ["_s + text + u']';
}

// A missing value becomes an invalid QVariant instead of 0, which keeps an unknown stock level
// apart from a level of zero.
QVariant optionalValue(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalValue(const std::optional<Money> &value)
{
    return value ? QVariant(value->toDouble()) : QVariant();
}

// The totals of a stock or catalogue row the average price works on.
StockTotals totalsOf(const remote::RemoteRows &rows, int i)
{
    // Serves both SkladStav and MatCis rows, because the six columns have the same names in both.
    // The index is not checked here: callers pass only a row they have found.
    StockTotals t;
    t.pocStav = rows.value(i, u"PocStav"_s).toDouble();
    t.pocStavKc = Money::fromSqlValue(rows.value(i, u"PocStavKc"_s));
    t.prijem = rows.value(i, u"Prijem"_s).toDouble();
    t.prijemKc = Money::fromSqlValue(rows.value(i, u"PrijemKc"_s));
    t.vydej = rows.value(i, u"Vydej"_s).toDouble();
    t.vydejKc = Money::fromSqlValue(rows.value(i, u"VydejKc"_s));
    return t;
}

// Addresses one stored document row by its full key; the caller chains set() calls and ends with
// update or remove. row.por must already be assigned, and number must be the one the row is filed
// under at that moment: temporary before renumber, final after it.
RowWrite rowWrite(const DocumentHeader &header, const DocumentRow &row, qint64 number)
{
    RowWrite write(u"SklDokR"_s, rowKey);
    write.key(u"CDokl"_s, number)
        .key(u"Zn"_s, header.zn)
        .key(u"Sklad"_s, header.sklad)
        .key(u"Por"_s, row.por)
        .key(u"KodPol"_s, row.kodPol);
    return write;
}

} // namespace

// The database, prompt and clock are kept as references and must outlive the writer; only the
// login name is held by value.
StockDocumentWriter::StockDocumentWriter(remote::RemoteDatabase &database, core::Prompt &prompt,
                                         const core::Clock &clock, QString loginName)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_loginName(std::move(loginName))
{
}

void StockDocumentWriter::step()
{
    ++m_step;
    if (progress)
        progress(m_step, m_steps);
}

// Takes the rows by value because it numbers and prices them itself. A result with written false
// and an empty chybaSkladu means the write was refused before it began and the user has already
// been told; a filled chybaSkladu means a row failed its checks and the caller has to show the
// text.
StockDocumentWriter::Result StockDocumentWriter::write(const DocumentHeader &header,
                                                       QList<DocumentRow> rows)
{
    Result result;
    StockParams params = StockParams::read(m_database);
    // These refusals come before the first delete or insert, so returning here leaves the database
    // untouched.
    if (params.jeInventura || params.jeInventuraSK) {
        m_prompt.message(StockTexts::text(StockTexts::ProbihaInventura), core::Prompt::Icon::Warning);
        return result;
    }
    if (params.jeUzaverka) {
        m_prompt.message(StockTexts::text(StockTexts::ProbihaUzaverka), core::Prompt::Icon::Warning);
        return result;
    }

    // Has to precede insertHeader: a document left under the temporary number would share its key
    // with the new header.
    removeTemporary();
    insertHeader(header, params);
    m_step = 0;
    // Each row counts once when inserted and once when posted, so three rows give a maximum of 6.
    // A failed check ends the progress at half.
    m_steps = 2 * int(rows.size());
    if (progress)
        progress(0, m_steps);

    // The stock before the document: the issue and transfer rows take the
    // source store's price, and the checks read it.
    QList<CheckedRow> checked;
    for (int i = 0; i < rows.size(); ++i) {
        DocumentRow &row = rows[i];
        // Numbered from 1 in list order. Por is part of the row key, so the later renumbering,
        // posting and removal depend on it staying unchanged.
        row.por = i + 1;
        CheckedRow entry{row, StockLookups::read(m_database, row.kodPol, params.sledSkladLokace), {}};
        // A receipt keeps the price it came with. Issues and transfers are valued at the source
        // store's current Cena, whatever price the caller passed; without a stock row the price is
        // a default Money.
        if (header.zn != u"P") {
            const int stock = entry.lookups.stockRow(header.sklad);
            row.cenaMJ = stock >= 0
                ? Money::fromSqlValue(entry.lookups.skladStav.value(stock, u"Cena"_s))
                : Money();
        }
        // entry was built before the price was known. Without this second copy the calculation and
        // the header sum would use the old price.
        entry.row = row;
        insertRow(header, row, params);
        step();
        checked << entry;
    }
    for (CheckedRow &entry : checked)
        entry.calc = RowCalculation::compute(header, entry.row, entry.lookups, params.sledSkladLokace);

    // Stops at the first failing row, so the result names one material even if several rows would
    // fail.
    for (const CheckedRow &entry : std::as_const(checked)) {
        const QString failed = check(header, entry, checked, params);
        if (failed.isEmpty())
            continue;
        result.chybaSkladu = failed;
        result.failedMaterial = entry.row.kodPol;
        // Undoes the inserts under the temporary number, rows before header. Nothing else needs
        // reverting, since stock and catalogue are touched only in postRow.
        for (const DocumentRow &row : std::as_const(rows))
            rowWrite(header, row, temporaryNumber).remove(m_database);
        RowWrite(u"SklDokH"_s, headerKey).key(u"CDokl"_s, temporaryNumber).remove(m_database);
        return result;
    }

    // Read again so that the document number is the counter's value at this point, not the one
    // from before the checks. The posting below works with these fresh parameters too.
    params = StockParams::read(m_database);
    const qint64 number = params.cisSkladDokl;
    // Must come before postHeader and postRow, which both address their records by the final
    // number.
    renumber(header, rows, number);
    postHeader(header, checked, number);

    // The store's mail has to be known before the rows are posted, because updateCatalogue decides
    // by it whether to collect below-minimum lines. Commas become semicolons: "a, b" turns into
    // "a; b".
    if (header.zn == u"V") {
        result.belowMinimum.sklad = header.sklad;
        const remote::RemoteRows store =
            m_database.query(u"tblCisSkladKontr"_s, {{u"Cislo"_s, header.sklad}});
        if (!store.isEmpty())
            result.belowMinimum.mailSklad =
                store.value(0, u"Mail"_s).toString().trimmed().replace(u',', u';');
    }
    for (const DocumentRow &row : std::as_const(rows)) {
        postRow(header, row, number, params, result);
        step();
    }

    // The counter is raised on the server, inside this transaction.
    m_database.query(u"tblParamCisSkladDokl"_s);
    // Reached only after every statement went through; an exception on the way leaves the caller
    // without a result.
    result.written = true;
    result.cDokl = number;
    return result;
}

// Clears a document still filed under the temporary number. The header is the marker: if there is
// none, the rows are not looked for.
void StockDocumentWriter::removeTemporary()
{
    const QJsonObject number{{u"CDokl"_s, temporaryNumber}};
    if (m_database.query(u"SklDokH"_s, number).isEmpty())
        return;
    const remote::RemoteRows rows = m_database.query(u"SklDokR"_s, number);
    // The keys come from the stored rows, not from the current document, because the leftover may
    // be of another kind, store or material.
    for (int i = 0; i < rows.count(); ++i) {
        RowWrite(u"SklDokR"_s, rowKey)
            .key(u"CDokl"_s, temporaryNumber)
            .key(u"Zn"_s, rows.value(i, u"Zn"_s))
            .key(u"Sklad"_s, rows.value(i, u"Sklad"_s))
            .key(u"Por"_s, rows.value(i, u"Por"_s))
            .key(u"KodPol"_s, rows.value(i, u"KodPol"_s))
            .remove(m_database);
    }
    RowWrite(u"SklDokH"_s, headerKey).key(u"CDokl"_s, temporaryNumber).remove(m_database);
}

void StockDocumentWriter::insertHeader(const DocumentHeader &header, const StockParams &params)
{
    RowWrite write(u"SklDokH"_s, headerKey);
    write.set(u"CDokl"_s, temporaryNumber)
        .set(u"Zn"_s, header.zn)
        .set(u"Zapsal"_s, m_loginName)
        .set(u"Sklad"_s, header.sklad)
        .set(u"DrP"_s, header.drP)
        .set(u"DatumPoh"_s, header.datumPoh.startOfDay());
    if (params.jeUcoSkl)
        write.set(u"Uco"_s, params.aktUcoSklDokl);
    // Only a receipt gets NaklStred here, an issue receives it in postHeader. The VS of a receipt
    // is stored twice, also as Dim1, and the IDstroje group is written only when a machine is
    // given.
    if (header.zn == u"P") {
        if (!header.naklStred.isEmpty())
            write.set(u"NaklStred"_s, header.naklStred);
        if (!header.vs.isEmpty())
            write.set(u"VS"_s, header.vs).set(u"Dim1"_s, header.vs);
    } else if (header.zn == u"M") {
        write.set(u"SklKam"_s, header.sklKam);
    } else if (!header.idStroje.isEmpty()) {
        write.set(u"IDstroje"_s, header.idStroje)
            .set(u"IDprof"_s, header.idProf)
            .set(u"ProfPC"_s, header.profPC);
    }
    write.insert(m_database);
}

// Files the row under the temporary number with the price chosen in write. Levels before and after
// are left to postRow, which knows the effect of the earlier rows.
void StockDocumentWriter::insertRow(const DocumentHeader &header, const DocumentRow &row,
                                    const StockParams &params)
{
    RowWrite write(u"SklDokR"_s, rowKey);
    write.set(u"CDokl"_s, temporaryNumber)
        .set(u"Zn"_s, header.zn)
        .set(u"DatumPoh"_s, header.datumPoh.startOfDay())
        .set(u"Sklad"_s, header.sklad)
        .set(u"KodPol"_s, row.kodPol)
        .set(u"Por"_s, row.por);
    // What a new row takes over from the header as it was inserted.
    if (header.zn == u"P" && !header.vs.isEmpty())
        write.set(u"Dim1"_s, header.vs);
    if (header.zn == u"P" && !header.naklStred.isEmpty())
        write.set(u"NaklStred"_s, header.naklStred);
    if (header.zn == u"V" && !header.idStroje.isEmpty())
        write.set(u"IDstroje"_s, header.idStroje)
            .set(u"IDprof"_s, header.idProf)
            .set(u"ProfPC"_s, header.profPC);
    if (params.jeUcoSkl)
        write.set(u"Uco"_s, params.aktUcoSklDokl);
    if (!row.umisteni.isEmpty())
        write.set(u"Umisteni"_s, row.umisteni);
    // The kind decides the quantity column: 5 pieces go to Prijem on a receipt, to Prevod on a
    // transfer and to Vydej on an issue.
    if (header.zn == u"P") {
        write.set(u"Prijem"_s, row.quantity).set(u"FakCena"_s, row.fakCena).set(u"CenaMJ"_s, row.cenaMJ);
    } else if (header.zn == u"M") {
        write.set(u"SklKam"_s, header.sklKam).set(u"Prevod"_s, row.quantity).set(u"CenaMJ"_s, row.cenaMJ);
        if (!row.umisteniKam.isEmpty())
            write.set(u"UmisteniKam"_s, row.umisteniKam);
    } else {
        write.set(u"Vydej"_s, row.quantity).set(u"CenaMJ"_s, row.cenaMJ);
    }
    write.insert(m_database);
}

bool StockDocumentWriter::storeExists(const QString &sklad)
{
    return !m_database.query(u"tblCisSkladKontr"_s, {{u"Cislo"_s, sklad}}).isEmpty();
}

bool StockDocumentWriter::locationExists(const QString &sklad, const QString &umisteni)
{
    return !m_database.query(u"tblCisSklUmistKontr"_s, {{u"Sklad"_s, sklad}, {u"Kod"_s, umisteni}})
                .isEmpty();
}

// Gathers all complaints about one row into a single text; empty means the row passed. It reads
// the calculation made before any posting, so the effect of sibling rows has to be added here by
// hand.
QString StockDocumentWriter::check(const DocumentHeader &header, const CheckedRow &checked,
                                   const QList<CheckedRow> &all, const StockParams &params)
{
    const bool receipt = header.zn == u"P";
    const bool transfer = header.zn == u"M";
    const bool locations = params.sledSkladLokace;
    const DocumentRow &row = checked.row;
    const RowCalculation &calc = checked.calc;
    QString message;
    if (!storeExists(header.sklad))
        message += StockTexts::text(StockTexts::SkladNeexistuje) + bracket(header.sklad);
    if (transfer && !storeExists(header.sklKam))
        message += StockTexts::text(StockTexts::SkladKamNeexistuje);
    // Zero is refused only for transfers, a negative quantity for issues and transfers. A receipt
    // may carry either.
    if (transfer && row.quantity == 0)
        message += StockTexts::text(StockTexts::NuloveMnozstvi);
    if (!receipt && row.quantity < 0)
        message += StockTexts::text(StockTexts::MinusoveMnozstvi)
            + bracket(row.kodPol + u' ' + shown(row.quantity));
    // With locations tracked, an empty location is looked up like any other and has to exist as
    // well.
    if (locations && !locationExists(header.sklad, row.umisteni))
        message += StockTexts::text(receipt ? StockTexts::UmisteniNeexistujePrijem
                                            : StockTexts::UmisteniNeexistuje)
            + bracket(row.umisteni);
    if (locations && transfer && !locationExists(header.sklKam, row.umisteniKam))
        message += StockTexts::text(StockTexts::UmisteniKamNeexistuje) + bracket(row.umisteniKam);
    // A receipt takes nothing from stock, so the quantity checks below do not concern it.
    if (receipt)
        return message;

    // A level that could not be determined counts as 0.
    const double before = calc.stavPred.value_or(0);
    const double after = calc.stavPo.value_or(0);
    const bool notOnStock = before == 0 && after < 0;
    if (notOnStock && (transfer || !params.povolMinusStav))
        return message + StockTexts::text(StockTexts::NeniNaSkladu) + bracket(row.kodPol);

    // Rows of one material (and location) count together against the stock.
    double together = 0;
    int occurrences = 0;
    // The row itself is in the list, so together includes its own quantity. With 10 on stock and
    // two rows of 6, each row alone leaves 4, but together they leave -2 and the row fails. Letter
    // case is ignored in codes and locations.
    for (const CheckedRow &other : all) {
        if (other.row.kodPol.compare(row.kodPol, Qt::CaseInsensitive) != 0)
            continue;
        if (locations && other.row.umisteni.compare(row.umisteni, Qt::CaseInsensitive) != 0)
            continue;
        together += other.row.quantity;
        ++occurrences;
    }
    // A single row is judged by its calculated level alone. The shared remainder is rounded first,
    // since 0.3 - (0.1 + 0.2) gives a tiny negative number in doubles and would refuse an exact
    // issue.
    const bool short_ = after < 0 || (occurrences > 1 && roundQuantity(before - together) < 0);
    if (!short_)
        return message;
    message += StockTexts::text(transfer ? StockTexts::PrevodkaDoMinusu : StockTexts::NestaciMnozstvi)
        + bracket(row.kodPol + u" : "_s + shown(row.quantity));
    if (!transfer && !locations)
        message += u"\r\n"_s + StockTexts::text(StockTexts::MnozstviNaSkladu) + shown(before);
    return message;
}

// Moves the document to its final number by changing the key column itself; the other key columns
// must equal those that insertRow wrote, or the row is not found.
void StockDocumentWriter::renumber(const DocumentHeader &header, const QList<DocumentRow> &rows,
                                   qint64 number)
{
    for (const DocumentRow &row : rows) {
        RowWrite(u"SklDokR"_s, rowKey)
            .rekey(u"CDokl"_s, temporaryNumber, number)
            .key(u"Zn"_s, header.zn)
            .key(u"Sklad"_s, header.sklad)
            .key(u"Por"_s, row.por)
            .key(u"KodPol"_s, row.kodPol)
            .update(m_database);
    }
    RowWrite(u"SklDokH"_s, headerKey).rekey(u"CDokl"_s, temporaryNumber, number).update(m_database);
}

void StockDocumentWriter::postHeader(const DocumentHeader &header, const QList<CheckedRow> &rows,
                                     qint64 number)
{
    // Summed in ten-thousandths, each row's product rounded first.
    Money sum;
    for (const CheckedRow &entry : rows) {
        // A receipt is summed at the invoice price, the others at the store price that write put
        // into the checked rows.
        const Money price = header.zn == u"P" ? entry.row.fakCena : entry.row.cenaMJ;
        sum += Money::product(entry.row.quantity, price);
    }
    RowWrite write(u"SklDokH"_s, headerKey);
    write.key(u"CDokl"_s, number);
    // A receipt always gets SumCenaMJ, with a sum of -50 stored as zero, while SumFakCena is
    // written only when positive. For other kinds a sum that is not positive leaves the column
    // alone.
    if (header.zn == u"P") {
        if (sum > Money())
            write.set(u"SumFakCena"_s, sum);
        write.set(u"SumCenaMJ"_s, sum > Money() ? sum : Money());
    } else if (sum > Money()) {
        write.set(u"SumCenaMJ"_s, sum);
    }
    write.set(u"Zapsal"_s, m_loginName).set(u"DatCasFixace"_s, m_clock.now());
    if (header.zn != u"M" && !header.naklStred.isEmpty())
        write.set(u"NaklStred"_s, header.naklStred);
    write.update(m_database);
}

void StockDocumentWriter::postRow(const DocumentHeader &header, const DocumentRow &row,
                                  qint64 number, const StockParams &params, Result &result)
{
    // Read afresh: the rows before this one have changed the stock.
    const StockLookups lookups = StockLookups::read(m_database, row.kodPol, params.sledSkladLokace);
    // Calculated again, since the levels from the checking phase ignore earlier rows. With 10 on
    // stock and two issues of 4, the first leaves 6 and the second starts from 6.
    const RowCalculation calc = RowCalculation::compute(header, row, lookups, params.sledSkladLokace);

    RowWrite write = rowWrite(header, row, number);
    write.set(u"DrP"_s, header.drP)
        .set(u"DatumPoh"_s, header.datumPoh.startOfDay())
        .set(u"StavPred"_s, optionalValue(calc.stavPred))
        .set(u"StavPo"_s, optionalValue(calc.stavPo));
    if (!calc.sklUcet.isEmpty())
        write.set(u"SklUcet"_s, calc.sklUcet);
    if (header.zn == u"P") {
        // Replaces the CenaMJ that insertRow stored for a receipt with the invoice price.
        write.set(u"CenaMJ"_s, row.fakCena).set(u"AktCenaPredFix"_s, optionalValue(calc.aktCenaNaSkladu));
    } else if (header.zn == u"M") {
        write.set(u"StavPredKam"_s, optionalValue(calc.stavPredKam))
            .set(u"StavPoKam"_s, optionalValue(calc.stavPoKam))
            .set(u"SklKam"_s, header.sklKam);
    }
    if (header.zn != u"M" && !header.naklStred.isEmpty())
        write.set(u"NaklStred"_s, header.naklStred);
    write.update(m_database);

    // The three updates share the lookups read above, so all start from the state before this row.
    updateStock(header, row, lookups, calc);
    if (params.sledSkladLokace)
        updateLocations(header, row, lookups, calc);
    updateCatalogue(header, row, number, lookups, calc, params, result);
}

void StockDocumentWriter::updateStock(const DocumentHeader &header, const DocumentRow &row,
                                      const StockLookups &lookups, const RowCalculation &calc)
{
    const remote::RemoteRows &stock = lookups.skladStav;
    const QDateTime moved = header.datumPoh.startOfDay();
    // A transfer uses this one value for both stores: what leaves the source's totals enters the
    // target's.
    const Money value = header.zn == u"P" ? calc.sumaFakCena : calc.sumaCenaMJ.value_or(Money());
    // One side of the movement: into (receipt, transfer target) or out of a store.
    const auto apply = [&](const QString &store, bool incoming, bool transfer, const QString &location) {
        const int i = lookups.stockRow(store);
        // Without a stock row there is nothing to take from; an incoming movement instead creates
        // the row, starting from zero totals.
        if (i < 0 && !incoming)
            return;
        StockTotals totals = i >= 0 ? totalsOf(stock, i) : StockTotals{};
        double quantity = i >= 0 ? stock.value(i, u"Mnozstvi"_s).toDouble() : 0;
        RowWrite write(u"SkladStav"_s, stockKey);
        // An existing row is addressed by its stored spelling, which may differ in case from the
        // code on the document.
        if (i >= 0)
            write.key(u"KodMat"_s, stock.value(i, u"KodMat"_s)).key(u"CisSklad"_s, stock.value(i, u"CisSklad"_s));
        else
            write.set(u"KodMat"_s, row.kodPol).set(u"CisSklad"_s, store);
        if (incoming) {
            totals.prijem += row.quantity;
            totals.prijemKc += value;
            quantity += row.quantity;
            write.set(u"Prijem"_s, totals.prijem).set(u"PrijemKc"_s, totals.prijemKc);
            // Transfers are counted by quantity in their own column and kept out of the value of
            // receipts without transfers, so PrijemBezPrevodekKc grows only by real receipts.
            if (transfer) {
                write.set(u"PrevodPrij"_s, (i >= 0 ? stock.value(i, u"PrevodPrij"_s).toDouble() : 0) + row.quantity);
            } else {
                const Money before = i >= 0 ? Money::fromSqlValue(stock.value(i, u"PrijemBezPrevodekKc"_s)) : Money();
                write.set(u"PrijemBezPrevodekKc"_s, before + value);
            }
            if (!location.isEmpty())
                write.set(u"Umisteni"_s, location);
        } else {
            totals.vydej += row.quantity;
            totals.vydejKc += value;
            quantity -= row.quantity;
            write.set(u"Vydej"_s, totals.vydej).set(u"VydejKc"_s, totals.vydejKc);
            if (transfer) {
                write.set(u"PrevodVyd"_s, stock.value(i, u"PrevodVyd"_s).toDouble() + row.quantity);
            } else {
                // No index check is needed on this side, because an outgoing movement without a
                // stock row has already returned.
                const Money before = Money::fromSqlValue(stock.value(i, u"VydejBezPrevodekKc"_s));
                write.set(u"VydejBezPrevodekKc"_s, before + value);
            }
        }
        // The average price comes from the totals after this movement, so it has to follow both
        // branches.
        write.set(u"Mnozstvi"_s, roundQuantity(quantity))
            .set(u"Cena"_s, averagePrice(totals))
            .set(u"JinyKodMat"_s, calc.jinyKodPol)
            .set(u"Specifikace"_s, calc.specifikace)
            .set(u"DatPoslPoh"_s, moved);
        if (i >= 0)
            write.update(m_database);
        else
            write.insert(m_database);
    };
    if (header.zn == u"P") {
        apply(header.sklad, true, false, row.umisteni);
    } else if (header.zn == u"V") {
        apply(header.sklad, false, false, {});
    } else {
        apply(header.sklad, false, true, {});
        apply(header.sklKam, true, true, row.umisteniKam);
    }
}

void StockDocumentWriter::updateLocations(const DocumentHeader &header, const DocumentRow &row,
                                          const StockLookups &lookups, const RowCalculation &calc)
{
    const remote::RemoteRows &stock = lookups.skladStavUmist;
    const auto apply = [&](const QString &store, const QString &location, bool incoming,
                           const QString &counter) {
        // Works like the store update, but per location and without values. counter names the
        // column that grows: moving 4 from a location holding 10 to one holding 1 leaves 6 and 5,
        // with 4 added to PrevodVyd and PrevodPrij respectively.
        const int i = lookups.locationRow(store, location);
        if (i < 0 && !incoming)
            return;
        const double quantity = i >= 0 ? stock.value(i, u"Mnozstvi"_s).toDouble() : 0;
        const double counted = i >= 0 ? stock.value(i, counter).toDouble() : 0;
        RowWrite write(u"SkladStavUmist"_s, locationKey);
        if (i >= 0)
            write.key(u"KodMat"_s, stock.value(i, u"KodMat"_s))
                .key(u"CisSklad"_s, stock.value(i, u"CisSklad"_s))
                .key(u"Umisteni"_s, stock.value(i, u"Umisteni"_s));
        else
            write.set(u"KodMat"_s, row.kodPol).set(u"CisSklad"_s, store).set(u"Umisteni"_s, location);
        write.set(counter, counted + row.quantity)
            .set(u"Mnozstvi"_s, roundQuantity(incoming ? quantity + row.quantity : quantity - row.quantity))
            .set(u"JinyKodMat"_s, calc.jinyKodPol)
            .set(u"Specifikace"_s, calc.specifikace)
            .set(u"DatPoslPoh"_s, header.datumPoh.startOfDay());
        if (i >= 0)
            write.update(m_database);
        else
            write.insert(m_database);
    };
    if (header.zn == u"P") {
        apply(header.sklad, row.umisteni, true, u"Prijem"_s);
    } else if (header.zn == u"V") {
        apply(header.sklad, row.umisteni, false, u"Vydej"_s);
    } else {
        apply(header.sklad, row.umisteni, false, u"PrevodVyd"_s);
        apply(header.sklKam, row.umisteniKam, true, u"PrevodPrij"_s);
    }
}

void StockDocumentWriter::updateCatalogue(const DocumentHeader &header, const DocumentRow &row,
                                          qint64 number, const StockLookups &lookups,
                                          const RowCalculation &calc, const StockParams &params,
                                          Result &result)
{
    // The catalogue holds totals over all stores, which a transfer does not change. A material
    // absent from the catalogue is skipped.
    if (header.zn == u"M" || lookups.matCis.isEmpty())
        return;
    const remote::RemoteRows &mat = lookups.matCis;
    StockTotals totals = totalsOf(mat, 0);
    double quantity = mat.value(0, u"Mnozstvi"_s).toDouble();
    const QDateTime moved = header.datumPoh.startOfDay();
    RowWrite write(u"MatCis"_s, u"KodMat"_s);
    write.key(u"KodMat"_s, mat.value(0, u"KodMat"_s));
    qint64 lot = 0;
    if (header.zn == u"P") {
        totals.prijem += row.quantity;
        totals.prijemKc += calc.sumaFakCena;
        quantity += row.quantity;
        write.set(u"Prijem"_s, totals.prijem).set(u"PrijemKc"_s, totals.prijemKc);
        // Each receipt row takes the next lot number of its material, starting at 1 when none is
        // stored. lot stays 0 otherwise, which keeps the row update below from running.
        if (params.jeFIFO) {
            lot = mat.value(0, u"PoslPrijPC"_s).toLongLong() + 1;
            write.set(u"PoslPrijPC"_s, lot);
        }
        // Set by the first receipt only; later ones keep the stored date.
        if (mat.value(0, u"DatPocPrij"_s).isNull())
            write.set(u"DatPocPrij"_s, moved);
    } else {
        const Money value = calc.sumaCenaMJ.value_or(Money());
        totals.vydej += row.quantity;
        totals.vydejKc += value;
        quantity -= row.quantity;
        write.set(u"Vydej"_s, totals.vydej).set(u"VydejKc"_s, totals.vydejKc).set(u"DatPoslVyd"_s, moved);
    }
    quantity = roundQuantity(quantity);
    write.set(u"Mnozstvi"_s, quantity).set(u"Cena"_s, averagePrice(totals));
    write.update(m_database);

    // The document row was already renumbered, so the final number finds it.
    if (lot > 0)
        rowWrite(header, row, number).set(u"PrijPC"_s, lot).update(m_database);

    // Below-minimum lines are collected only for issues, and only if the store has a mail or
    // podlimitMail is positive.
    if (header.zn != u"V" || (result.belowMinimum.mailSklad.isEmpty() && params.podlimitMail <= 0))
        return;
    const QVariant minLimit = mat.value(0, u"MinLimit"_s);
    // A limit entered as 0 reports stock of 0 or less. A limit of 5 reports 4 but not 5, and a
    // missing limit converts to 0 and reports only negative stock.
    const bool under = !minLimit.isNull() && minLimit.toDouble() == 0 ? quantity <= 0
                                                                       : minLimit.toDouble() > quantity;
    if (under) {
        const auto v = [&mat](const QString &field) { return shown(mat.value(0, field)); };
        result.belowMinimum.text += u"\r\n"_s + mat.value(0, u"KodMat"_s).toString() + u" - "_s
            + v(u"NazevMat"_s) + u" ("_s + v(u"JinyKodMat"_s) + u") : "_s + shown(quantity)
            + u" [MinLimit:"_s + v(u"MinLimit"_s) + u']' + u" [MaxLimit:"_s + v(u"MaxLimit"_s) + u']'
            + u" [KritLimit:"_s + v(u"KritLimit"_s) + u']' + u" [ObjDoba:"_s + v(u"ObjDoba"_s) + u']'
            + u" [Kategorie1:"_s + v(u"Kategorie1"_s) + u']' + u" [Kategorie2:"_s
            + v(u"Kategorie2"_s) + u']';
    }
    // Set for every issue row that gets here, even when none is under its limit, so an empty text
    // and not an empty subject tells that there is nothing to report.
    result.belowMinimum.subject = tr("Podlimitní množství výdejka č.") + QString::number(number);
}

} // namespace handheld::stock
