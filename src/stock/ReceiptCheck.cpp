/*
 * Decides whether a receipt may be fixed, telling the user the first reason against it.
 * ReceiptLine::read() loads the document's lines, and check() takes them with the head through the
 * tests in a fixed order, stopping at the first that fails. The tests on quantity, location,
 * duplicates and the final confirmation are delegated to a DocumentCheck set up in the constructor
 * with this document's texts. Tests that may ask the user something come last.
 */
#include "stock/ReceiptCheck.h"

#include "core/schema/tables/IndexKeys.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

QList<ReceiptLine> ReceiptLine::read(core::db::Connection &connection, qint64 cDokl)
{
    // The LEFT JOIN keeps lines whose code the catalogue lacks; they come with an empty name. A
    // null quantity or price reads as 0 and so meets the zero tests below.
    QSqlQuery rows = connection.exec(
        u"SELECT r.KodPol, m.NazevMat, r.Umisteni, r.NaklStred, r.Por, r.Prijem, r.FakCena "
        "FROM SklDokR r "
        "LEFT JOIN MatCis m ON m.KodMat"_s
            + core::schema::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0)
            + u" = r.KodPol WHERE r.CDokl = ? ORDER BY r.Por, r.KodPol"_s,
        {cDokl});
    QList<ReceiptLine> lines;
    while (rows.next()) {
        lines.append(ReceiptLine{rows.value(0).toString(), rows.value(1).toString(),
                                 rows.value(2).toString(), rows.value(3).toString(), rows.value(4),
                                 rows.value(5).toDouble(), rows.value(6).toDouble()});
    }
    return lines;
}

ReceiptCheck::ReceiptCheck(core::Prompt &prompt, core::log::VypisLog *listing,
                           ReceiptCheckSettings settings)
    : m_prompt(prompt)
    , m_listing(listing)
    , m_settings(settings)
    , m_check(prompt,
              {.withLocations = settings.withLocations,
               .negativeAllowed = false,
               .oneLinePerMaterial = settings.oneLinePerMaterial,
               .withoutQuestions = settings.withoutQuestions},
              {.kindMissing = tr("Nejprve vyplňte Druh pohybu!", "IDS_0"),
               .empty = tr("Doklad není vyplněn! Nelze zafixovat.", "IDS_1"),
               .zeroQuantity = tr("Nulové množství! Nelze zafixovat.", "IDS_15"),
               .minusQuantity = tr("Mínusové množství! Nelze zafixovat.", "IDS_78"),
               .unknownLocation = tr("Neexistující skladové umístění! Nelze zafixovat.", "IDS_84"),
               .confirm = tr("Chcete opravdu zafixovat?", "IDS_2"),
               .duplicateCode = tr("Kód materiálu", "IDS_91") + u' ',
               .duplicate = tr("duplicitní položka na příjemce.", "IDS_92"),
               .sumIntoOneLine = tr("Prosím vyhledejte a opravte (sečtěte množství jen do jednoho "
                                    "řádku)",
                                    "IDS_93")})
{
}

ReceiptCheck::Outcome ReceiptCheck::check(const ReceiptHead &head, const QList<ReceiptLine> &lines,
                                          const QString &currentLocation)
{
    QList<CheckedLine> checked;
    // Built one for one with lines, so that the loop below can use the same index for both.
    for (const ReceiptLine &line : lines)
        checked.append({line.kodPol, line.nazev, line.umisteni, line.por, line.prijem});
    if (!m_check.filled(head.zn, head.drP, !lines.isEmpty()) || !m_check.noneZero(checked))
        return Outcome::Refused;
    if (m_settings.requiredHead && head.ucDokl.trimmed().isEmpty()) {
        m_prompt.warning(tr("Vyplňte \"Účetní doklad\" v hlavičce !", "IDS_70"));
        return Outcome::Refused;
    }
    if (m_settings.requiredHead
        && (head.partner.isNull() || head.partner.toString().trimmed().isEmpty())) {
        m_prompt.warning(tr("Vyplňte \"Dodavatel\" v hlavičce !", "IDS_72"));
        return Outcome::Refused;
    }
    // Has an outcome of its own, so the caller can tell a missing location from the other
    // refusals.
    if (m_settings.singleGroup && currentLocation.trimmed().isEmpty()) {
        m_prompt.warning(tr("Není vyplněno umístění! Nelze zafixovat.", "IDS_16"));
        return Outcome::LocationWanted;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ReceiptLine &line = lines[i];
        if (!m_check.notMinus(checked[i]))
            return Outcome::Refused;
        if (m_settings.requiredHead && line.naklStred.trimmed().isEmpty()) {
            m_prompt.warning(tr("Vyplňte \"Nákl.střed.\" v řádku !", "IDS_81"));
            return Outcome::Refused;
        }
        // With no lookup set, the answer is false and a location that gets looked up counts as
        // unknown. setLocationExists() must therefore be called before check() where locations are
        // followed.
        if (!m_check.locationKnown(head.store, line.umisteni, [&] {
                return m_locationExists && m_locationExists(line.umisteni);
            }))
            return Outcome::Refused;
    }
    // The short circuit matters: a refusal over prices or duplicates ends the check before the
    // user is asked for the final confirmation.
    if (!zeroPricesPass(lines) || !m_check.oneLineEach(checked) || !m_check.confirmed())
        return Outcome::Refused;
    return Outcome::Passed;
}

// Three cases: zero prices allowed without a warning pass unseen; allowed with a warning, they are
// listed and the user decides; not allowed, they are listed and refused. A receipt without a zero
// price passes in each case.
bool ReceiptCheck::zeroPricesPass(const QList<ReceiptLine> &lines)
{
    if (m_settings.zeroPriceAllowed && !m_settings.zeroPriceWarned)
        return true;
    bool listed = false;
    for (const ReceiptLine &line : lines) {
        // Compared exactly, so a price of 0.01 is not a zero price.
        if (line.fakCena != 0)
            continue;
        // The loop goes on after the first find, so the listing names every such line before the
        // single message. The flag is kept apart from the listing, which may be null.
        listed = true;
        if (m_listing)
            m_listing->append(line.kodPol + tr(" - nulová cena!", "IDS_17"));
    }
    if (!listed)
        return true;
    if (!m_settings.zeroPriceAllowed) {
        m_prompt.warning(tr("Nulová cena! Nelze zafixovat?", "IDS_18"));
        if (m_listing)
            m_listing->showModal();
        return false;
    }
    // Shown before the question, so the user answers knowing which codes are meant.
    if (m_listing)
        m_listing->showModal();
    return m_prompt.confirm(tr("Nulová cena! Přesto zafixovat?", "IDS_19"));
}

} // namespace stock
