/*
 * Applies what the user chooses for an order's header: partner, phase, machine, failure report or
 * tool movement. The methods work on the current row of the data module's fftObjH, start an edit
 * if none is running, and either post it or leave it open. A report chosen for a new order has to
 * wait for the order's number, so it is remembered in m_pendingReport and linked by the dataset
 * events when the order is posted. For stored orders the post and the updates of linked tables
 * share one transaction.
 */
#include "purchasing/orders/HeaderChoices.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdmdiag/IssuedDocumentPostponement.h"
#include "purchasing/orders/Installation.h"
#include "core/schema/upgrade/ParamRow.h"

#include <QSqlQuery>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

// These fields carry the same name in the partner and in the order, which lets takePartner copy
// them in a loop.
const QString partnerFields[] = {u"Nazev"_s, u"Ulice"_s, u"Mesto"_s, u"PSC"_s,      u"Zeme"_s,
                                 u"ICO"_s,   u"Tel"_s,   u"Mail"_s,  u"KontOsoba"_s};

} // namespace

HeaderChoices::HeaderChoices(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
    core::data::DatasetEvents &events = dm.fftObjH.events;
    // After the rules numbered the new order, in its insert transaction.
    m_subscriptions.push_back(events.beforePost.attach([this](core::data::Dataset &order) {
        if (m_pendingReport && order.state() == core::data::Dataset::State::Insert)
            linkReport(m_pendingReport, order[u"PCisObj"_s].asString());
    }));
    // Cleared after the post and again at each new record, so a report chosen for an abandoned
    // order cannot be linked to the next one.
    m_subscriptions.push_back(
        events.afterPost.attach([this](core::data::Dataset &) { m_pendingReport = 0; }));
    m_subscriptions.push_back(
        events.onNewRecord.attach([this](core::data::Dataset &) { m_pendingReport = 0; }));
}

void HeaderChoices::linkReport(qint64 report, const QString &orderNumber)
{
    core::db::Connection &connection = m_dm.context().connection;
    // Under the report's row lock, so two workstations never both link an
    // order to one report; the save's transaction rolls back.
    connection.exec(u"SELECT PorHlas FROM Hlaseni WHERE PorHlas = ?"_s
                        + connection.dialect().lockRowsSql(),
                    {report});
    // The order's own number is left out, so linking the same order to its report again passes; a
    // different order holding the report raises the error.
    QSqlQuery other = connection.exec(
        u"SELECT PCisObj FROM ObjH WHERE PorHlas = ? AND PCisObj <> ?"_s, {report, orderNumber});
    if (other.next())
        throw core::data::DatasetError(tr("Toto Hlášení už je napojeno na Objednávku č. ")
                                       + other.value(0).toString() + u'\n'
                                       + tr("Nelze pokračovat!"));
    other.finish();
    connection.exec(u"UPDATE Hlaseni SET Objednavka = ? WHERE PorHlas = ?"_s,
                    {orderNumber, report});
}

bool HeaderChoices::installation(Installation installation) const
{
    return isInstallation(m_dm.modules().get<core::modules::TDM>(), installation);
}

void HeaderChoices::editHeader()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    // An insert under way counts as editing and is kept, which is why callers can still test for
    // the Insert state afterwards.
    if (!order.isEditing())
        order.edit();
}

void HeaderChoices::takePartner(const core::data::Dataset &partner)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    editHeader();
    order[u"Partner"_s] = partner[u"Kod"_s].value();
    // Copied even when empty, so nothing of the previous partner's address remains; a field the
    // partner dataset lacks leaves the order's value alone. The terms and contract below are taken
    // over only when filled in.
    for (const QString &field : partnerFields)
        if (const core::data::Field *source = partner.findField(field))
            order[field] = source->value();
    const auto notEmpty = [&partner](const QString &field) {
        const core::data::Field *source = partner.findField(field);
        return source && !source->asString().trimmed().isEmpty() ? source->asString() : QString();
    };
    const QString terms = notEmpty(u"Podminky"_s);
    if (!terms.isEmpty()
        && (installation(Installation::StockRelease) || installation(Installation::CloseMail)
            || installation(Installation::InvoiceAmount)))
        order[u"PlatebPodm"_s] = terms;
    if (installation(Installation::InvoiceAmount) && !notEmpty(u"Smlouva"_s).isEmpty())
        order[u"Smlouva"_s] = notEmpty(u"Smlouva"_s);
    // Must come after the contract above: where both installations apply, the terms win in
    // Smlouva.
    if (installation(Installation::MultiPartner) && !terms.isEmpty())
        order[u"Smlouva"_s] = terms;
    // Posts the whole order, along with any edits pending before the call.
    order.post();
}

// Due only once the full period has passed: with a last evaluation on 1 March and a period of 30
// days, 31 March is not yet due and 1 April is. A partner never evaluated is not due.
bool HeaderChoices::evaluationDue(bool evaluateOnOrder, int periodDays,
                                  const QVariant &lastEvaluation, const QDate &day)
{
    if (!evaluateOnOrder || lastEvaluation.isNull())
        return false;
    const QDate last = lastEvaluation.toDate();
    return last.isValid() && day > last.addDays(periodDays);
}

// True means the user wants to evaluate now and the caller has to see to it. If he declines, the
// partner's row is flagged as needing evaluation and posted, and the answer is false, just as when
// nothing is due.
bool HeaderChoices::askEvaluation(core::data::Dataset &partner)
{
    const core::schema::ParamRow param(m_dm.context().connection);
    if (!evaluationDue(param.value(u"HodnotitPartPriObj"_s).toBool(),
                       param.value(u"PeriodaHodn"_s).toInt(), partner[u"DatumPoslHodn"_s].value(),
                       m_dm.context().now().date()))
        return false;
    if (m_prompt.ask(tr("Je potřeba ohodnotit partnera!") + u"\n\r"_s
                     + tr("Chcete nyní ohodnotit?"))
        == core::Prompt::Answer::Yes)
        return true;
    partner.edit();
    partner[u"JePotrebaHodnotit"_s] = true;
    partner.post();
    return false;
}

void HeaderChoices::takePhase(const QString &phase, bool finishes)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    editHeader();
    order[u"FazeReseniObj"_s] = phase;
    order[u"JeKon"_s] = finishes;
    order.post();
}

// Leaves the edit open, unlike takePhase and takePartner, so the caller or the user still has to
// post it.
void HeaderChoices::takeMachine(const QString &machine, const QString &costCentre)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    editHeader();
    order[u"EvidCislo"_s] = machine;
    order[u"NaklStred"_s] = costCentre;
}

// Plain text is joined by line breaks: "a" with the lines "b" and "c" gives "a\nb\nc", and an
// empty text gives just "b\nc". Rich text would lose such breaks, so there each line becomes a
// block of its own, inserted as plain text so that any markup in it stays literal.
QString HeaderChoices::appended(const QString &text, const QStringList &lines)
{
    if (!Qt::mightBeRichText(text))
        return text.isEmpty() ? lines.join(u'\n') : text + u'\n' + lines.join(u'\n');
    QTextDocument document;
    document.setHtml(text);
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    for (const QString &line : lines) {
        end.insertBlock();
        end.insertText(line);
    }
    return document.toHtml();
}

void HeaderChoices::takeFailureReport(qint64 report)
{
    core::db::Connection &connection = m_dm.context().connection;
    QSqlQuery found =
        connection.exec(u"SELECT H.EvidCislo, H.NaklStredisko, H.Popis, S.Nazev FROM Hlaseni H "
                        u"LEFT JOIN Stroje S ON S.EvidCislo = H.EvidCislo WHERE H.PorHlas = ?"_s,
                        {report});
    // An unknown report leaves the order untouched, since editing starts only below.
    if (!found.next())
        return;
    core::data::TableDataset &order = m_dm.fftObjH;
    editHeader();
    order[u"PorHlas"_s] = report;
    order[u"EvidCislo"_s] = found.value(0);
    order[u"NaklStred"_s] = found.value(1);
    order[u"TxtPred"_s] =
        appended(order[u"TxtPred"_s].asString(),
                 {tr("--- POPIS Z HLÁŠENÍ ---"),
                  tr("STROJ : (") + found.value(0).toString() + u") "_s + found.value(3).toString(),
                  u" "_s, found.value(2).toString()});
    // The report can't be linked before the order has its number; the beforePost handler does it
    // when the order is posted.
    if (order.state() == core::data::Dataset::State::Insert) {
        m_pendingReport = report;
        return;
    }
    // Post and link stand or fall together: if the report already belongs to another order,
    // linkReport throws before the commit.
    core::db::SaveScope write(connection);
    order.post();
    linkReport(report, order[u"PCisObj"_s].asString());
    write.commit();
}

void HeaderChoices::takeMovement(qint64 movement, core::data::TableDataset &partners)
{
    core::db::Connection &connection = m_dm.context().connection;
    QSqlQuery found =
        connection.exec(u"SELECT P.EvidCislo, P.Partner, S.Nazev FROM PohNastr P "
                        u"LEFT JOIN Stroje S ON S.EvidCislo = P.EvidCislo WHERE P.PorPoh = ?"_s,
                        {movement});
    if (!found.next())
        return;
    core::data::TableDataset &order = m_dm.fftObjH;
    const qint64 partner = found.value(1).toLongLong();
    // The movement's partner only fills a gap; one already chosen for the order is kept.
    if (partner != 0 && order[u"Partner"_s].asLargeInt() == 0) {
        if (!partners.isActive())
            partners.open();
        // takePartner posts, so a new order is stored at this point and no longer counts as an
        // insert further down.
        if (partners.locate(u"Kod"_s, {partner}))
            takePartner(partners);
    }
    // Read before it is overwritten, as the old movement has to be released below.
    const QVariant before = order[u"PorPoh"_s].value();
    editHeader();
    order[u"PorPoh"_s] = movement;
    order[u"TxtPred"_s] = appended(
        order[u"TxtPred"_s].asString(),
        {tr("NÁSTROJ : (") + found.value(0).toString() + u") "_s + found.value(2).toString()});
    if (order.state() == core::data::Dataset::State::Insert)
        return;
    core::db::SaveScope write(connection);
    // Changing from movement 5 to 8 clears the order number on 5; choosing 5 again skips this.
    if (!before.isNull() && before.toLongLong() != movement)
        connection.exec(u"UPDATE PohNastr SET CisObj = NULL WHERE PorPoh = ?"_s, {before});
    // The order's rules give the chosen movement the order's number.
    order.post();
    write.commit();
}

void HeaderChoices::unlinkMovement()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    if (!order.isActive() || order.isEmpty() || order[u"PorPoh"_s].isNull())
        return;
    // Kept aside because the field is cleared before the update needs the number.
    const QVariant movement = order[u"PorPoh"_s].value();
    editHeader();
    order[u"PorPoh"_s] = QVariant();
    // A new order's movement learns of it only when it is stored.
    if (order.state() == core::data::Dataset::State::Insert)
        return;
    core::db::Connection &connection = m_dm.context().connection;
    // The movement's side and the order's side are cleared in one transaction, so neither goes on
    // pointing to the other alone.
    core::db::SaveScope write(connection);
    connection.exec(u"UPDATE PohNastr SET CisObj = NULL WHERE PorPoh = ?"_s, {movement});
    order.post();
    write.commit();
}

} // namespace purchasing::orders

namespace purchasing::orders {

// Works on the report and order number passed in, not on the current row of fftObjH, and stamps
// the entry with the context's current time.
void HeaderChoices::postponeReport(qint64 report, const QString &orderNumber, int userCode,
                                   const QString &loginName)
{
    core::modules::tdmdiag::IssuedDocumentPostponement(
        m_dm.context().connection, {u"TypResHlasObj"_s, tr("Vytvořena Objednávka č. :")})
        .postpone(report, orderNumber, userCode, loginName, m_dm.context().now());
}

} // namespace purchasing::orders
