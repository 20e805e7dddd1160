#include "stock/StockPosting.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/StockUpdate.h"
#include "stock/closing/BatchWrite.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/services/Money.h"
#include "core/services/StockDocumentCounter.h"
#include "core/services/StockQuantity.h"
#include "core/services/StockWorkMarks.h"
#include "core/schema/SqlNames.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

QString shown(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double || value.canConvert<double>())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

const QString lineBreak = u"\n\r"_s;

} // namespace

struct StockPosting::Line
{
    QString zn;
    QString sklad;
    QVariant por;
    QString kodPol;
    QString umisteni;
    QString umisteniKam;
    double quantity = 0;
    Money price;
    qint64 seq = 0; // the line's row
};

PostingFailed::PostingFailed(int step, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_step(step)
    , m_message(message)
{
}

StockPosting::StockPosting(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

void StockPosting::enter(int &step, int label) const
{
    step = label;
    if (m_stepHook)
        m_stepHook(label);
}

PostingResult StockPosting::fix(qint64 temporaryNumber, const QString &loginName)
{
    int step = 1;
    try {
        return post(temporaryNumber, loginName, step);
    } catch (const PostingFailed &) {
        throw;
    } catch (const core::db::DbError &error) {
        throw PostingFailed(step, error.userText());
    } catch (const std::exception &error) {
        throw PostingFailed(step, QString::fromUtf8(error.what()));
    }
}

// One fix as its steps hand it on.
struct StockPosting::Posting
{
    explicit Posting(int &currentStep)
        : step(currentStep)
    {
    }

    int &step;
    qint64 temporaryNumber = 0;
    qint64 number = 0;
    QString zn;
    QString drP;
    QString sklad;
    QString sklKam;
    QDateTime datumPoh;
    bool withLocations = false;
    QList<Line> lines;
    QList<StockMovement> movements;
    // Each line's row with its stock before and after, as the lines keep it.
    QList<QVariantList> stamped;
    // The materials of the lines, each once, in their order.
    QStringList materials;
    PostingResult result;
};

PostingResult StockPosting::post(qint64 temporaryNumber, const QString &loginName, int &step)
{
    core::db::SaveScope scope(m_connection, {}, m_undo);
    const core::services::StockDocumentCounter counter(scope);
    Posting p(step);
    p.temporaryNumber = temporaryNumber;
    p.number = counter.take();
    // Under the counter's lock a closing can neither have marked unseen nor
    // mark before this commits.
    if (core::services::StockWorkMarks::read(m_connection).closing)
        throw PostingRefused(step, tr("Probíhá uzávěrka. Nelze!"));
    readHead(p);
    if (m_linesWriter)
        m_linesWriter(p.number);
    readLines(p);
    enter(step, 1);
    writeHead(p, loginName);
    // 2: the lines as they are stored.
    enter(step, 2);
    enter(step, 3);
    checkStores(p);
    enter(step, 4);
    StockUpdate update(m_connection, p.withLocations);
    moveStock(p, update);
    writeLines(p, update);
    runLineExtras(p);
    collectUnderLimit(p);
    if (m_documentExtra)
        m_documentExtra(p.number, [this, &step](int part) { enter(step, part); });
    // 16: the counter moves on, and all of it stands.
    enter(step, 16);
    counter.advance(p.number);
    scope.commit();
    return p.result;
}

// The head of the unfixed document, the settings its kind needs and whether
// its final number is still free.
void StockPosting::readHead(Posting &p)
{
    // Through the connection's kept statements: a save posts one document
    // after another, and preparing these again cost more than running them.
    const auto head = m_connection.select(
        u"SELECT Zn, DrP, Sklad, SklKam, DatumPoh FROM SklDokH WHERE CDokl = ?"_s,
        {p.temporaryNumber});
    if (!head->next())
        throw PostingFailed(p.step, tr("Doklad nebyl nalezen."));
    p.zn = head->value(0).toString();
    p.drP = head->value(1).toString();
    p.sklad = head->value(2).toString();
    p.sklKam = head->value(3).toString();
    p.datumPoh = head->value(4).toDateTime();
    if (m_connection.select(u"SELECT 1 FROM SklDokH WHERE CDokl = ?"_s, {p.number})->next())
        throw PostingFailed(p.step, tr("Číslo dokladu %1 je již použito.").arg(p.number));

    QSqlQuery settings = m_connection.exec(u"SELECT SledSkladLokace, PodlimitMail FROM Param"_s);
    p.withLocations = settings.next() && settings.value(0).toBool();
    const int podlimitMail = settings.isValid() ? settings.value(1).toInt() : 0;
    const auto store =
        m_connection.select(u"SELECT Mail FROM CisSklad WHERE Cislo = ?"_s, {p.sklad});
    const QString storeMail = store->next() ? store->value(0).toString().trimmed() : QString();
    p.result.number = p.number;
    p.result.underLimitWanted = p.zn == u"V" && (!storeMail.isEmpty() || podlimitMail > 0);
}

void StockPosting::readLines(Posting &p)
{
    const QString quantityColumn =
        p.zn == u"P" ? u"Prijem"_s : (p.zn == u"M" ? u"Prevod"_s : u"Vydej"_s);
    const QString priceColumn = p.zn == u"P" ? u"FakCena"_s : u"CenaMJ"_s;
    const auto rows = m_connection.select(
        u"SELECT Zn, Sklad, Por, KodPol, Umisteni, UmisteniKam, %1, %2, %3 FROM SklDokR "
        "WHERE CDokl = ? ORDER BY Por, KodPol"_s.arg(quantityColumn, priceColumn,
                                                     core::schema::sqlnames::rowId),
        {m_linesWriter ? p.number : p.temporaryNumber});
    while (rows->next()) {
        p.lines.append(Line{rows->value(0).toString(), rows->value(1).toString(), rows->value(2),
                            rows->value(3).toString(), rows->value(4).toString(),
                            rows->value(5).toString(), rows->value(6).toDouble(),
                            Money::fromSqlValue(rows->value(7)), rows->value(8).toLongLong()});
    }
}

// 1: the head's total, author and time, and its number.
void StockPosting::writeHead(const Posting &p, const QString &loginName)
{
    Money sum;
    for (const Line &line : std::as_const(p.lines))
        sum += Money::product(line.quantity, line.price);
    m_connection.exec(u"UPDATE SklDokH SET %1 = ?, Zapsal = ?, DatCasFixace = ?, CDokl = ? "
                      "WHERE CDokl = ?"_s.arg(p.zn == u"P" ? u"SumFakCena"_s : u"SumCenaMJ"_s),
                      {sum.toSqlValue(), loginName, m_clock.now(), p.number, p.temporaryNumber});
    if (p.zn == u"P")
        m_connection.exec(u"UPDATE SklDokH SET SumCenaMJ = ? WHERE CDokl = ?"_s,
                          {sum.toSqlValue(), p.number});
}

// 3: every line belongs to the head's store.
void StockPosting::checkStores(const Posting &p)
{
    for (const Line &line : std::as_const(p.lines)) {
        if (line.sklad.compare(p.sklad, Qt::CaseInsensitive) != 0) {
            throw PostingFailed(p.step,
                                tr("Položka výdejky : ") + line.kodPol + lineBreak
                                    + tr("s rozdílným skladem!") + u" ("_s + line.sklad + u" x "_s
                                    + p.sklad + u')');
        }
    }
}

// 5-15 for each line: its stock before and after, then the stock per store,
// location and material. The stock rows of every line are read at once and
// written after the last line, each line's stock before and after taken in
// their order.
void StockPosting::moveStock(Posting &p, StockUpdate &update)
{
    p.movements.reserve(p.lines.size());
    for (const Line &line : std::as_const(p.lines))
        p.movements.append({p.zn, line.kodPol, p.sklad, line.umisteni, p.sklKam, line.umisteniKam,
                            line.quantity, Money::product(line.quantity, line.price), p.datumPoh});
    update.read(p.movements);
    p.stamped.reserve(p.lines.size());
    QSet<QString> materialSeen;
    const Step at = [this, &p](int part) { enter(p.step, part); };
    for (qsizetype i = 0; i < p.lines.size(); ++i) {
        const Line &line = p.lines[i];
        // 5-6: the line's movement kind, date, stock before and after.
        enter(p.step, 5);
        p.stamped.append(stamp(p, line, update));
        enter(p.step, 6);
        // 7-12: the stock per store and location, and the catalogue.
        update.apply(p.movements[i], at);
        enter(p.step, 11);
        enter(p.step, 12);
        enter(p.step, 13);
        if (!materialSeen.contains(line.kodPol.toCaseFolded())) {
            materialSeen.insert(line.kodPol.toCaseFolded());
            p.materials.append(line.kodPol);
        }
        enter(p.step, 14);
        enter(p.step, 15);
    }
}

// A line's row with the stock before and after it.
QVariantList StockPosting::stamp(const Posting &p, const Line &line, StockUpdate &update)
{
    const double before = update.stockBefore(line.kodPol, p.sklad, line.umisteni);
    const double after = core::services::roundQuantity(
        core::services::stockAfterMovement(p.zn, before, line.quantity));
    QVariantList values{line.seq, before, after};
    if (p.zn == u"P") {
        // A receipt values its line at the invoice price and keeps the
        // average price the store had before it.
        values << line.price.toSqlValue() << update.averagePrice(line.kodPol, p.sklad);
    }
    if (p.zn == u"M") {
        const double beforeKam = update.stockBefore(line.kodPol, p.sklKam, line.umisteniKam);
        values << beforeKam << core::services::roundQuantity(beforeKam + line.quantity);
    }
    return values;
}

// The lines under the final number with their stock, and the stock rows.
void StockPosting::writeLines(const Posting &p, StockUpdate &update)
{
    if (!m_linesWriter)
        m_connection.exec(u"UPDATE SklDokR SET DrP = ?, DatumPoh = ?, CDokl = ? WHERE CDokl = ?"_s,
                          {p.drP, p.datumPoh, p.number, p.temporaryNumber});
    QList<closing::BatchColumn> columns{{u"StavPred"_s, closing::BatchType::Real},
                                        {u"StavPo"_s, closing::BatchType::Real}};
    if (p.zn == u"P")
        columns << closing::BatchColumn{u"CenaMJ"_s, closing::BatchType::Integer}
                << closing::BatchColumn{u"AktCenaPredFix"_s, closing::BatchType::Integer};
    if (p.zn == u"M")
        columns << closing::BatchColumn{u"StavPredKam"_s, closing::BatchType::Real}
                << closing::BatchColumn{u"StavPoKam"_s, closing::BatchType::Real};
    closing::updateByKey(m_connection, u"SklDokR"_s, core::schema::sqlnames::rowId, columns,
                         p.stamped);
    update.write();
}

// What the kind of document writes per line, on the lines and stock as fixed.
void StockPosting::runLineExtras(const Posting &p)
{
    if (!m_lineExtra)
        return;
    const Step at = [this, &p](int part) { enter(p.step, part); };
    for (qsizetype i = 0; i < p.lines.size(); ++i) {
        const Line &line = p.lines[i];
        m_lineExtra(PostedLine{p.number, line.zn, line.sklad, line.por, line.kodPol, line.quantity,
                               p.movements[i].value, p.datumPoh, line.seq},
                    at);
    }
}

// 13 for the document: one line per material left below its minimum.
void StockPosting::collectUnderLimit(Posting &p)
{
    if (!p.result.underLimitWanted)
        return;
    for (const QString &material : std::as_const(p.materials)) {
        QSqlQuery mat = m_connection.exec(
            u"SELECT KodMat, NazevMat, JinyKodMat, Mnozstvi, MinLimit, MaxLimit, KritLimit, "
            "ObjDoba, Kategorie1, Kategorie2, Vyrobce FROM MatCis WHERE "_s
                + core::schema::keyCondition(u"MatCis"_s, u"byKodMat"_s),
            {material});
        if (!mat.next())
            continue;
        const double mnozstvi = mat.value(3).toDouble();
        const QVariant minLimit = mat.value(4);
        const bool below = minLimit.isNull() ? mnozstvi < 0
            : minLimit.toDouble() == 0       ? mnozstvi <= 0
                                             : mnozstvi < minLimit.toDouble();
        if (!below)
            continue;
        p.result.underLimit.append(
            mat.value(0).toString() + u" - "_s + mat.value(1).toString() + u" ("_s
            + mat.value(2).toString() + u") : "_s + shown(mat.value(3)) + u" [MinLimit:"_s
            + shown(minLimit) + u"] [MaxLimit:"_s + shown(mat.value(5)) + u"] [KritLimit:"_s
            + shown(mat.value(6)) + u"] [ObjDoba:"_s + shown(mat.value(7)) + u"] [Kategorie1:"_s
            + mat.value(8).toString() + u"] [Kategorie2:"_s + mat.value(9).toString()
            + u"] [Vyrobce:"_s + mat.value(10).toString() + u']');
    }
}

} // namespace stock
