#include "stock/IssueCheck.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/services/StockQuantity.h"

using namespace Qt::StringLiterals;
using core::services::roundQuantity;

namespace stock {

namespace {

const QString lineBreak = u"\n\r"_s;

QString shown(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

IssueCheck::IssueCheck(core::Prompt &prompt, IssueCheckSettings settings)
    : m_prompt(prompt)
    , m_settings(settings)
{
}

std::function<bool(const QString &)> IssueCheck::locationsOf(const core::db::Connection &connection,
                                                             const QString &store)
{
    return [&connection, store](const QString &location) {
        return connection
                   .scalar(u"SELECT COUNT(*) FROM CisSklUmist WHERE Sklad = ? AND Kod = ?"_s,
                           {store, location})
                   .toInt()
            > 0;
    };
}

bool IssueCheck::passes(const QString &zn, const QString &drP, const QString &store,
                        const QList<IssueLine> &lines)
{
    if (!documentComplete(zn, drP, lines))
        return false;
    if (!m_settings.withoutQuestions && !m_prompt.confirm(tr("Chcete opravdu zafixovat?", "IDS_3")))
        return false;
    return stockSuffices(store, lines);
}

bool IssueCheck::documentComplete(const QString &zn, const QString &drP,
                                  const QList<IssueLine> &lines)
{
    if (zn.trimmed().isEmpty() || drP.trimmed().isEmpty()) {
        m_prompt.warning(tr("Nejprve vyplňte Druh pohybu!", "IDS_0"));
        return false;
    }
    if (lines.isEmpty()) {
        m_prompt.warning(tr("Doklad není vyplněn! Nelze zafixovat.", "IDS_2"));
        return false;
    }
    for (const IssueLine &line : lines) {
        if (line.vydej == 0) {
            m_prompt.warning(tr("Nulové množství! Nelze zafixovat.", "IDS_15"));
            return false;
        }
    }
    if (!m_settings.oneLinePerMaterial)
        return true;
    for (const IssueLine &line : lines) {
        const auto first = std::find_if(lines.cbegin(), lines.cend(), [&line](const IssueLine &l) {
            return l.kodPol.compare(line.kodPol, Qt::CaseInsensitive) == 0;
        });
        if (first->por != line.por) {
            m_prompt.warning(tr("Kód materiálu ") + line.kodPol + u' ' + line.nazev + u" - "_s
                             + tr("duplicitní položka.") + lineBreak
                             + tr("Prosím vyhledejte a opravte (sečtěte množství jen do jednoho "
                                  "řádku)"));
            return false;
        }
    }
    return true;
}

bool IssueCheck::stockSuffices(const QString &store, const QList<IssueLine> &lines)
{
    const bool locations = m_settings.withLocations;
    // "Yes" to negative stock spares the later lines only that question.
    bool negativeAccepted = false;
    for (const IssueLine &line : lines) {
        if (line.vydej < 0) {
            m_prompt.warning(tr("Mínusové množství! Nelze zafixovat."));
            return false;
        }
        if (locations && !(m_locationExists && m_locationExists(line.umisteni))) {
            m_prompt.warning(store + u" ["_s + line.umisteni + u"] "_s
                             + tr("Neexistující skladové umístění! Nelze zafixovat."));
            return false;
        }
        if (negativeAccepted)
            continue;
        double together = 0;
        int occurrences = 0;
        for (const IssueLine &other : lines) {
            if (other.kodPol.compare(line.kodPol, Qt::CaseInsensitive) != 0)
                continue;
            if (locations && other.umisteni.compare(line.umisteni, Qt::CaseInsensitive) != 0)
                continue;
            together += other.vydej;
            ++occurrences;
        }
        const double leftTogether = roundQuantity(line.before - together);
        const bool shortTogether = occurrences > 1 && leftTogether < 0;
        if (line.before == 0 && line.after < 0 && !m_settings.negativeAllowed) {
            QString text =
                tr("Položka výdejky : ", "IDS_5") + line.kodPol + u' ' + line.nazev + lineBreak;
            if (locations)
                text += tr("Lokace") + u": "_s + line.umisteni + lineBreak;
            m_prompt.warning(text + tr("není na tomto skladu!", "IDS_6"));
            report(lines);
            return false;
        }
        if (line.after >= 0 && !shortTogether)
            continue;
        m_prompt.warning(
            tr("Položka výdejky se po zafixování dostane do záporného stavu!", "IDS_7"));
        if (shortTogether)
            m_prompt.warning(line.kodPol + u"  "_s + shown(leftTogether));
        else
            report(lines);
        if (m_settings.negativeAllowed
            && m_prompt.confirm(tr("Chcete zafixovat s mínusovými stavy?", "IDS_8"))) {
            negativeAccepted = true;
            continue;
        }
        m_prompt.message(tr("Opravte a zafixujte znovu.", "IDS_9"));
        return false;
    }
    return true;
}

void IssueCheck::report(const QList<IssueLine> &lines) const
{
    if (m_report)
        m_report(lines);
}

} // namespace stock
