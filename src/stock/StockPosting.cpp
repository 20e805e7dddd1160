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
#include "core/schema/SqlNames.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace stock {

namespace {

struct Line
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

PostingResult StockPosting::post(qint64 temporaryNumber, const QString &loginName, int &step)
{
    core::db::SaveScope scope(m_connection, {}, m_undo);
    const core::services::StockDocumentCounter counter(scope);
    const qint64 number = counter.take();

    QSqlQuery head =
        m_connection.exec(u"SELECT Zn, DrP, Sklad, SklKam, DatumPoh FROM SklDokH WHERE CDokl = ?"_s,
                          {temporaryNumber});
    if (!head.next())
        throw PostingFailed(step, tr("Doklad nebyl nalezen."));
    const QString zn = head.value(0).toString();
    const QString drP = head.value(1).toString();
    const QString sklad = head.value(2).toString();
    const QString sklKam = head.value(3).toString();
    const QDateTime datumPoh = head.value(4).toDateTime();
    if (m_connection.scalar(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {number}).toInt()
        > 0)
        throw PostingFailed(step, tr("Číslo dokladu %1 je již použito.").arg(number));

    QSqlQuery settings = m_connection.exec(u"SELECT SledSkladLokace, PodlimitMail FROM Param"_s);
    const bool withLocations = settings.next() && settings.value(0).toBool();
    const int podlimitMail = settings.isValid() ? settings.value(1).toInt() : 0;
    const QString storeMail =
        m_connection.scalar(u"SELECT Mail FROM CisSklad WHERE Cislo = ?"_s, {sklad})
            .toString()
            .trimmed();

    const QString quantityColumn =
        zn == u"P" ? u"Prijem"_s : (zn == u"M" ? u"Prevod"_s : u"Vydej"_s);
    const QString priceColumn = zn == u"P" ? u"FakCena"_s : u"CenaMJ"_s;
    if (m_linesWriter)
        m_linesWriter(number);
    QList<Line> lines;
    {
        const auto rows = m_connection.select(
            u"SELECT Zn, Sklad, Por, KodPol, Umisteni, UmisteniKam, %1, %2, %3 FROM SklDokR "
            "WHERE CDokl = ? ORDER BY Por, KodPol"_s.arg(quantityColumn, priceColumn,
                                                         core::schema::sqlnames::rowId),
            {m_linesWriter ? number : temporaryNumber});
        while (rows->next()) {
            lines.append(Line{rows->value(0).toString(), rows->value(1).toString(), rows->value(2),
                              rows->value(3).toString(), rows->value(4).toString(),
                              rows->value(5).toString(), rows->value(6).toDouble(),
                              Money::fromSqlValue(rows->value(7)), rows->value(8).toLongLong()});
        }
    }

    // 1: the head's total, author and time, and its number.
    enter(step, 1);
    Money sum;
    for (const Line &line : std::as_const(lines))
        sum += Money::product(line.quantity, line.price);
    m_connection.exec(u"UPDATE SklDokH SET %1 = ?, Zapsal = ?, DatCasFixace = ?, CDokl = ? "
                      "WHERE CDokl = ?"_s.arg(zn == u"P" ? u"SumFakCena"_s : u"SumCenaMJ"_s),
                      {sum.toSqlValue(), loginName, m_clock.now(), number, temporaryNumber});
    if (zn == u"P")
        m_connection.exec(u"UPDATE SklDokH SET SumCenaMJ = ? WHERE CDokl = ?"_s,
                          {sum.toSqlValue(), number});
    // 2: the lines as they are stored.
    enter(step, 2);
    // 3: every line belongs to the head's store.
    enter(step, 3);
    for (const Line &line : std::as_const(lines)) {
        if (line.sklad.compare(sklad, Qt::CaseInsensitive) != 0) {
            throw PostingFailed(step,
                                tr("Položka výdejky : ") + line.kodPol + lineBreak
                                    + tr("s rozdílným skladem!") + u" ("_s + line.sklad + u" x "_s
                                    + sklad + u')');
        }
    }
    // 4: the under-limit collection starts empty.
    enter(step, 4);
    PostingResult result;
    result.number = number;
    result.underLimitWanted = zn == u"V" && (!storeMail.isEmpty() || podlimitMail > 0);

    QList<StockMovement> movements;
    movements.reserve(lines.size());
    for (const Line &line : std::as_const(lines))
        movements.append({zn, line.kodPol, sklad, line.umisteni, sklKam, line.umisteniKam,
                          line.quantity, Money::product(line.quantity, line.price), datumPoh});
    // The stock rows of every line are read at once and written after the
    // last line, each line's stock before and after taken in their order.
    StockUpdate update(m_connection, withLocations);
    update.read(movements);
    QList<QVariantList> stamped;
    stamped.reserve(lines.size());
    QStringList materials;
    QSet<QString> materialSeen;
    const Step at = [this, &step](int part) { enter(step, part); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        // 5-6: the line's movement kind, date, stock before and after.
        enter(step, 5);
        const double before = update.stockBefore(line.kodPol, sklad, line.umisteni);
        const double after = core::services::roundQuantity(
            core::services::stockAfterMovement(zn, before, line.quantity));
        QVariantList values{line.seq, before, after};
        if (zn == u"P") {
            // A receipt values its line at the invoice price and keeps the
            // average price the store had before it.
            values << line.price.toSqlValue() << update.averagePrice(line.kodPol, sklad);
        }
        if (zn == u"M") {
            const double beforeKam = update.stockBefore(line.kodPol, sklKam, line.umisteniKam);
            values << beforeKam << core::services::roundQuantity(beforeKam + line.quantity);
        }
        enter(step, 6);
        stamped.append(values);
        // 7-12: the stock per store and location, and the catalogue.
        update.apply(movements[i], at);
        enter(step, 11);
        enter(step, 12);
        enter(step, 13);
        if (!materialSeen.contains(line.kodPol.toCaseFolded())) {
            materialSeen.insert(line.kodPol.toCaseFolded());
            materials.append(line.kodPol);
        }
        enter(step, 14);
        enter(step, 15);
    }
    if (!m_linesWriter)
        m_connection.exec(u"UPDATE SklDokR SET DrP = ?, DatumPoh = ?, CDokl = ? WHERE CDokl = ?"_s,
                          {drP, datumPoh, number, temporaryNumber});
    QList<closing::BatchColumn> columns{{u"StavPred"_s, closing::BatchType::Real},
                                        {u"StavPo"_s, closing::BatchType::Real}};
    if (zn == u"P")
        columns << closing::BatchColumn{u"CenaMJ"_s, closing::BatchType::Integer}
                << closing::BatchColumn{u"AktCenaPredFix"_s, closing::BatchType::Integer};
    if (zn == u"M")
        columns << closing::BatchColumn{u"StavPredKam"_s, closing::BatchType::Real}
                << closing::BatchColumn{u"StavPoKam"_s, closing::BatchType::Real};
    closing::updateByKey(m_connection, u"SklDokR"_s, core::schema::sqlnames::rowId, columns,
                         stamped);
    update.write();
    // What the kind of document writes per line, on the lines and stock as fixed.
    if (m_lineExtra) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Line &line = lines[i];
            m_lineExtra(PostedLine{number, line.zn, line.sklad, line.por, line.kodPol,
                                   line.quantity, movements[i].value, datumPoh, line.seq},
                        at);
        }
    }
    // 13 for the document: one line per material left below its minimum.
    if (result.underLimitWanted) {
        for (const QString &material : std::as_const(materials)) {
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
            result.underLimit.append(
                mat.value(0).toString() + u" - "_s + mat.value(1).toString() + u" ("_s
                + mat.value(2).toString() + u") : "_s + shown(mat.value(3)) + u" [MinLimit:"_s
                + shown(minLimit) + u"] [MaxLimit:"_s + shown(mat.value(5)) + u"] [KritLimit:"_s
                + shown(mat.value(6)) + u"] [ObjDoba:"_s + shown(mat.value(7)) + u"] [Kategorie1:"_s
                + mat.value(8).toString() + u"] [Kategorie2:"_s + mat.value(9).toString()
                + u"] [Vyrobce:"_s + mat.value(10).toString() + u']');
        }
    }
    if (m_documentExtra)
        m_documentExtra(number, [this, &step](int part) { enter(step, part); });
    // 16: the counter moves on, and all of it stands.
    enter(step, 16);
    counter.advance(number);
    scope.commit();
    return result;
}

} // namespace stock
