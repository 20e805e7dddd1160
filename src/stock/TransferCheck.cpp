#include "stock/TransferCheck.h"

#include "core/schema/tables/IndexKeys.h"
#include "stock/StockUpdate.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/StockQuantity.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::services::roundQuantity;

namespace stock {

namespace {

const QString lineBreak = u"\n\r"_s;

} // namespace

QList<TransferLine> TransferLine::read(core::db::Connection &connection, qint64 cDokl,
                                       const QString &store, const QString &target,
                                       bool withLocations)
{
    StockUpdate stock(connection, withLocations);
    QSqlQuery rows = connection.exec(
        u"SELECT r.KodPol, m.NazevMat, r.Umisteni, r.UmisteniKam, r.Por, r.Prevod FROM SklDokR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol WHERE r.CDokl = ? ORDER BY r.Por, r.KodPol"_s,
        {cDokl});
    QList<TransferLine> lines;
    while (rows.next()) {
        TransferLine line;
        line.kodPol = rows.value(0).toString();
        line.nazev = rows.value(1).toString();
        line.umisteni = rows.value(2).toString();
        line.umisteniKam = rows.value(3).toString();
        line.por = rows.value(4);
        line.prevod = rows.value(5).toDouble();
        line.before = stock.stockBefore(line.kodPol, store, line.umisteni);
        line.after = roundQuantity(line.before - line.prevod);
        line.beforeKam = stock.stockBefore(line.kodPol, target, line.umisteniKam);
        line.afterKam = roundQuantity(line.beforeKam + line.prevod);
        lines.append(line);
    }
    return lines;
}

TransferCheck::TransferCheck(core::Prompt &prompt, TransferCheckSettings settings)
    : m_prompt(prompt)
    , m_settings(settings)
{
}

bool TransferCheck::passes(const QString &zn, const QString &drP, const QString &store,
                           const QString &target, const QList<TransferLine> &lines)
{
    if (zn.trimmed().isEmpty() || drP.trimmed().isEmpty()) {
        m_prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return false;
    }
    if (lines.isEmpty()) {
        m_prompt.warning(tr("Doklad není vyplněn! Nelze zafixovat.", "IDS_2"));
        return false;
    }
    if (!m_settings.withoutQuestions && !m_prompt.confirm(tr("Chcete opravdu zafixovat?", "IDS_3")))
        return false;
    // "Yes" to negative stock spares the later lines only that question.
    bool negativeAccepted = false;
    for (const TransferLine &line : lines) {
        if (!linePasses(line, store, target, lines, negativeAccepted))
            return false;
    }
    return oneLineEach(lines);
}

bool TransferCheck::linePasses(const TransferLine &line, const QString &store,
                               const QString &target, const QList<TransferLine> &lines,
                               bool &negativeAccepted)
{
    if (line.prevod == 0) {
        m_prompt.warning(tr("Nulové množství! Nelze zafixovat."));
        return false;
    }
    if (line.prevod < 0) {
        m_prompt.warning(tr("Mínusové množství! Nelze zafixovat."));
        return false;
    }
    if (m_settings.withLocations) {
        for (const auto &[where, location] :
             {std::pair{store, line.umisteni}, std::pair{target, line.umisteniKam}}) {
            if (!(m_locationExists && m_locationExists(where, location))) {
                m_prompt.warning(where + u" ["_s + location + u"] "_s
                                 + tr("Neexistující skladové umístění! Nelze zafixovat."));
                return false;
            }
        }
    }
    if (negativeAccepted)
        return true;
    double together = 0;
    int occurrences = 0;
    for (const TransferLine &other : lines) {
        if (other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) != 0)
            continue;
        if (m_settings.withLocations
            && other.umisteni.compare(line.umisteni, Qt::CaseInsensitive) != 0)
            continue;
        together += other.prevod;
        ++occurrences;
    }
    const double leftTogether = roundQuantity(line.before - together);
    const bool shortTogether = occurrences > 1 && leftTogether < 0;
    if (line.before == 0 && line.after < 0) {
        QString text =
            tr("Položka převodky : ", "IDS_5") + line.kodPol + u' ' + line.nazev + lineBreak;
        if (m_settings.withLocations)
            text += tr("Lokace") + u": "_s + line.umisteni + lineBreak;
        m_prompt.warning(text + tr("není na tomto skladu!", "IDS_6"));
        report(lines);
        return false;
    }
    if (line.after >= 0 && !shortTogether)
        return true;
    m_prompt.warning(tr("Položka převodky se po zafixování dostane do záporného stavu!", "IDS_7"));
    if (shortTogether)
        m_prompt.warning(line.kodPol + u"  "_s + QString::number(leftTogether, 'g', 15));
    else
        report(lines);
    if (m_settings.negativeAllowed
        && m_prompt.confirm(tr("Chcete zafixovat s mínusovými stavy?", "IDS_8"))) {
        negativeAccepted = true;
        return true;
    }
    m_prompt.message(tr("Opravte a zafixujte znovu.", "IDS_9"));
    return false;
}

bool TransferCheck::oneLineEach(const QList<TransferLine> &lines)
{
    if (!m_settings.oneLinePerMaterial)
        return true;
    for (const TransferLine &line : lines) {
        const auto first =
            std::find_if(lines.cbegin(), lines.cend(), [&line](const TransferLine &other) {
                return other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) == 0;
            });
        if (first->por == line.por)
            continue;
        m_prompt.warning(tr("Kód materiálu ") + line.kodPol + u' ' + line.nazev + u" - "_s
                         + tr("duplicitní položka na převodce.") + lineBreak
                         + tr("Prosím vyhledejte a opravte (sečtěte množství jen do jednoho "
                              "řádku)"));
        return false;
    }
    return true;
}

void TransferCheck::report(const QList<TransferLine> &lines) const
{
    if (m_report)
        m_report(lines);
}

} // namespace stock
