/*
 * Sums the rows of the current order into its header and, when asked, finishes an order that has
 * been received in full. Prepocet and writeTotals both go through recalculate, which differs only
 * in whether the finishing rules apply. It takes its figures from sums, posts the header, has
 * queueMail add the mail row and commits all of it together. The methods work on the shared
 * datasets of TDMobj, so the header must already stand on the wanted order; afterReceipt sees to
 * that itself.
 */
#include "purchasing/orders/OrderTotals.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderMailRecipients.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::orders {

namespace {

// A row of this material never holds an order open.
const QString neverReceived = u"QvxON"_s;

} // namespace

void OrderTotals::afterReceipt(core::data::DataModules &modules, core::Prompt &prompt,
                               qint64 order)
{
    core::modules::TDMobj &obj = modules.get<core::modules::TDMobj>();
    if (!obj.fftObjH.isActive())
        obj.fftObjH.open();
    // The header dataset stays open and on this order afterwards.
    if (obj.fftObjH.locate(u"CisObj"_s, {order}))
        OrderTotals(obj, prompt).Prepocet();
}

OrderTotals::OrderTotals(core::modules::TDMobj &dm, core::Prompt &prompt)
    : m_dm(dm)
    , m_prompt(prompt)
{
}

OrderTotals::Sums OrderTotals::sums()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    core::data::TableDataset &rows = m_dm.fftObjR;
    Sums s;
    s.rowsText = tr("Dodavatel: ") + order[u"Nazev"_s].asString();
    if (!rows.isActive())
        rows.open();
    // The loop moves the cursor of a dataset that others share, so its position is kept and
    // restored below if it still lies within the fetched rows.
    const int current = rows.recNo();
    for (rows.first(); !rows.eof(); rows.next()) {
        s.KcNab += rows[u"SumCenaKcCalc"_s].asMoney();
        s.CMnab += rows[u"SumCenaCMCalc"_s].asMoney();
        s.KcPrum += rows[u"SumCenaMatKcCalc"_s].asMoney();
        s.KcPrij += rows[u"KcPrij"_s].asMoney();
        // One row with more ordered than received holds the order open: 10 against 9.5 does, 10
        // against 10 or 12 does not. The exempt material is left out of this test only; its money
        // and its text line still count.
        if (rows[u"KodMat"_s].asString() != neverReceived
            && rows[u"Mnozstvi"_s].asFloat() > rows[u"MnozPrij"_s].asFloat())
            s.fullyReceived = false;
        s.rowsText += u"\r\n["_s + rows[u"KodMat"_s].displayText() + u"]"_s
            + rows[u"NazevMat"_s].displayText() + u" - "_s + rows[u"Mnozstvi"_s].displayText()
            + u" "_s + rows[u"Jednotka"_s].displayText();
    }
    if (current >= 0 && current < rows.fetchedCount())
        rows.moveTo(current);
    return s;
}

bool OrderTotals::Prepocet()
{
    return recalculate(true);
}

// Posts the header, and a row being edited, just as the full recalculation does.
void OrderTotals::writeTotals()
{
    recalculate(false);
}

bool OrderTotals::recalculate(bool finishing)
{
    core::data::TableDataset &order = m_dm.fftObjH;
    core::data::TableDataset &rows = m_dm.fftObjR;
    if (!order.isActive() || order.isEmpty())
        return false;
    core::modules::TDM &main = m_dm.modules().get<core::modules::TDM>();
    // Opened before the row is posted, so that the row, the header and the mail row are saved
    // together or not at all.
    core::db::SaveScope write(m_dm.context().connection);
    // The edited row is posted first so that the sums are taken from its saved values.
    if (rows.isEditing())
        rows.post();
    const Sums s = sums();
    // A header already being edited or inserted is left in that state, and its other pending
    // changes are posted along with the totals.
    if (order.state() == core::data::Dataset::State::Browse)
        order.edit();
    order[u"KcNab"_s].setValue(s.KcNab);
    order[u"CMnab"_s].setValue(s.CMnab);
    order[u"KcPrum"_s].setValue(s.KcPrum);
    order[u"KcPrij"_s].setValue(s.KcPrij);
    // An order without rows leaves fullyReceived true, hence the separate test for emptiness. The
    // JeKon test keeps a finished order from being finished again, which would overwrite its date
    // and name and queue a second mail.
    const bool finishedNow = finishing && !rows.isEmpty() && s.fullyReceived
        && !order[u"JeKon"_s].asBool() && isInstallation(main, Installation::AutoFinish);
    if (finishedNow) {
        order[u"JeKon"_s] = true;
        order[u"DatKon"_s] = m_dm.context().now();
        // The full name is used when the user dataset is open and has one, otherwise the login
        // name.
        const QString fullName = main.fftUISall.isActive() && !main.fftUISall.isEmpty()
            ? main.fftUISall[u"CELEJMENO"_s].asString()
            : QString();
        order[u"KdoKon"_s] = fullName.isEmpty() ? main.loggedUserName() : fullName;
    }
    order.post();
    const bool mails = finishedNow && isInstallation(main, Installation::StockRelease);
    if (mails)
        queueMail(s);
    write.commit();
    // Shown only after the commit, so the transaction doesn't wait for the user and a failed save
    // isn't announced as a finished order.
    if (mails)
        m_prompt.message(tr("Objednávka byla ukončena."), core::Prompt::Icon::Information);
    return finishedNow;
}

void OrderTotals::queueMail(const Sums &sums)
{
    core::db::Connection &connection = m_dm.context().connection;
    core::data::TableDataset &order = m_dm.fftObjH;
    // The order's writer and approvers, joined with semicolons into a single Mail row below.
    const QStringList recipients = writerAndApprovers(connection, order[u"CisObj"_s].value(),
                                                      order[u"ZapsalKodUis"_s].value());
    core::data::TableDataset &settings = m_dm.modules().get<core::modules::TDMdiag>().fftEparam;
    // Settings that are already open are read again, so the sender address is the current one.
    settings.isActive() ? settings.refresh() : settings.open();
    const QString subject = tr("Obj.č. ") + order[u"CisObj"_s].asString() + u" ["_s
        + order[u"PCisObj"_s].asString() + tr("] - byly přijaty veškeré položky objednávky");
    // Runs on the connection whose SaveScope recalculate holds, so the mail row is kept only if
    // the finished order is.
    connection.exec(
        u"INSERT INTO Mail (Sender, Recipients, Subject, Body, Send, DateTime) "
        u"VALUES (?, ?, ?, ?, ?, ?)"_s,
        {settings.isEmpty() ? QString() : settings[u"SMTPmail"_s].asString(), recipients.join(u';'),
         subject, sums.rowsText.isEmpty() ? subject : sums.rowsText, false, m_dm.context().now()});
}

} // namespace purchasing::orders
