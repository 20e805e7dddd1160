/*
 * Applies the rules of order headers through the events of the order cursor: defaults and number
 * of a new order, date checks, and the copying of dates and flags to the rows. A new order first
 * shows a provisional number, and its post assigns the final one. Changes for the rows are written
 * through a second row cursor in one transaction, after which the displayed row cursor is marked
 * stale. Deletion removes rows and header together and is logged once committed.
 */
#include "core/modules/tdmobj/OrderHeaderRules.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/data/BoundWrite.h"
#include "core/modules/tdmobj/FreshReads.h"
#include "core/modules/tdmobj/OrderNumbering.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

// The list serves both the change handlers and the copying, so a name added here needs a field in
// the header and in the rows.
const QString flagNames[] = {u"JeStorno"_s, u"JeKon"_s, u"JeSchvRizeni"_s, u"JeSchvaleno"_s,
                             u"JeZamitnuto"_s};

// The installation whose orders take a fixed cost centre, and that centre.
const QString fixedCostCentreInstallation = u"Purchasing/FixedCostCentreInstallation"_s;
const QString fixedCostCentre = u"Purchasing/FixedCostCentre"_s;
// The installation without the delivery-period checks.
const QString noPeriodChecksInstallation = u"Purchasing/NoDeliveryPeriodChecksInstallation"_s;

} // namespace

OrderHeaderRules::OrderHeaderRules(TDMobj &dm)
    : m_dm(dm)
    , m_issuer(dm)
    , m_currency(dm, dm.fftObjH, dm.fftObjR)
    , m_dates(dm)
{
    data::TableDataset &orders = dm.fftObjH;
    // Has to exist before the first post of a new order, because beforePost calls it.
    m_write = std::make_unique<data::PostScope>(orders, dm.context().connection);
    orders.events.beforePost += [this](data::Dataset &d) { beforePost(d); };
    orders.events.afterPost += [this](data::Dataset &d) { afterPost(d); };
    orders.events.onNewRecord += [this](data::Dataset &d) { newOrder(d); };
    orders.events.beforeDelete += [this](data::Dataset &d) { beforeDelete(d); };
    // The three dates share one check, which tells them apart by field name. It runs as
    // validation, before the value is taken.
    for (const QString &date : {u"PlnitOd"_s, u"PlnitDo"_s, u"Termin"_s})
        orders[date].onValidate += [this](data::Field &f, const QVariant &v) { checkDate(f, v); };
    orders[u"Termin"_s].onChange += [this](data::Field &) { deliveryDateChanged(); };
    for (const QString &flag : flagNames)
        orders[flag].onChange += [this](data::Field &) { copyFlagsToRows(); };
}

bool OrderHeaderRules::installation(const QString &setting) const
{
    return tdm2::installationRule(m_dm.modules().get<TDM>(), setting);
}

void OrderHeaderRules::newOrder(data::Dataset &order)
{
    m_issuer.fillNewDocument(order);
    order[u"ZapsalKodUis"_s] = m_issuer.code();
    const int series = m_dm.shared().AktRadaObj;
    order[u"IDradyObj"_s] = series;
    // Only a preview; beforePost assigns the number again when the order is stored.
    order[u"PCisObj"_s] = m_dm.PriradIntCisObj(series);
    const QDate today = m_dm.context().now().date();
    order[u"DatZadanky"_s] = today;
    order[u"PlnitOd"_s] = today;
    data::TableDataset &param = m_dm.modules().get<TDM>().fftParam;
    openFresh(param);
    // Only this one currency text is translated; with another, or without parameters, Mena is not
    // set here.
    if (!param.isEmpty() && param[u"Currency"_s].asString() == u"Kč"_s)
        order[u"Mena"_s] = u"CZK"_s;
    if (installation(fixedCostCentreInstallation)) {
        const QSettings *registry = m_dm.context().registry;
        // The text given here is the default, used when the setting is not stored.
        order[u"NaklStred"_s] = registry->value(fixedCostCentre, u"46020"_s).toString();
    }
}

void OrderHeaderRules::beforePost(data::Dataset &order)
{
    // An order already stored keeps its number; this also covers the repeated posts made in
    // afterPost.
    if (order.state() != data::Dataset::State::Insert)
        return;
    // The number is composed again and the counter advanced in the order's own
    // insert transaction: another workstation's order stored meanwhile is seen.
    m_write->run([&] {
        const QString number = m_dm.numbering().assign(order[u"IDradyObj"_s].asInt());
        if (number != order[u"PCisObj"_s].asString())
            order[u"PCisObj"_s] = number;
    });
}

// The posts below raise this event again. Each is guarded by the very field it fills, so the
// nested call finds it set and the recursion ends.
void OrderHeaderRules::afterPost(data::Dataset &order)
{
    if (order[u"PCisObj"_s].asString().isEmpty()) {
        order.edit();
        // An order stored without a number takes its key: CisObj 120 gives the text 120.
        order[u"PCisObj"_s] = QString::number(order[u"CisObj"_s].asLargeInt());
        order.post();
    }
    if (order[u"Termin"_s].isNull() && !order[u"PlnitDo"_s].isNull()) {
        order.edit();
        // The assignment runs the handlers of Termin too, so the date is checked and copied to the
        // rows.
        order[u"Termin"_s] = order[u"PlnitDo"_s].value();
        order.post();
    }
    const QVariant movement = order[u"PorPoh"_s].value();
    // Null or 0 means no linked movement; a number that is not found is passed over silently.
    if (movement.toLongLong() != 0) {
        data::TableDataset &movements = m_dm.modules().get<TDMdiag>().fftPohNastrAll;
        openFresh(movements);
        if (movements.locate(u"PorPoh"_s, {movement})) {
            movements.edit();
            movements[u"CisObj"_s] = order[u"CisObj"_s].value();
            movements.post();
        }
    }
}

void OrderHeaderRules::checkDate(data::Field &field, const QVariant &value)
{
    Prompt &prompt = m_dm.context().prompt;
    const data::Dataset &order = field.dataset();
    // The proposed value comes as the argument; the other dates are read from the record.
    const QDate date = field.convert(value).toDate();
    const QDate issued = order[u"DatVyst"_s].asDate();
    if (field.name() == u"Termin"_s) {
        // Clearing the date passes, and so does a missing issue date. With an issue date of 10
        // May, 9 May is refused and 10 May accepted.
        if (date.isValid() && issued.isValid() && issued > date) {
            data::refuse(prompt,
                         tr("Nelze!") + u"\r\n"_s + u"Termin < DatVyst"_s + u"\r\n"_s
                             + core::data::formatDate(date) + u" < "_s
                             + core::data::formatDate(issued));
        }
        return;
    }
    // Placed after the check of Termin, so the setting switches off only those of PlnitOd and
    // PlnitDo.
    if (installation(noPeriodChecksInstallation))
        return;
    const bool from = field.name() == u"PlnitOd"_s;
    // Builds the period as it would be after the change, from the proposed date and the other
    // stored one. With PlnitDo on 20 May, a new PlnitOd of 25 May makes start later than end and
    // is refused.
    const QDate start = from ? date : order[u"PlnitOd"_s].asDate();
    const QDate end = from ? order[u"PlnitDo"_s].asDate() : date;
    // Only a new start is compared with the issue date; a new end is compared with the start
    // alone.
    if (from && date.isValid() && issued.isValid() && issued > date)
        data::refuse(prompt, tr("Nelze!") + u"\r\n"_s + u"PlnitOd < DatVyst"_s);
    if (end.isValid() && start.isValid() && start > end)
        data::refuse(prompt, tr("Nelze!") + u"\r\n"_s + u"PlnitDo < PlnitOd"_s);
}

void OrderHeaderRules::deliveryDateChanged()
{
    const QVariant date = m_dm.fftObjH[u"Termin"_s].value();
    // Clearing the header's date leaves the dates of the rows as they are.
    if (date.isNull())
        return;
    data::TableDataset &rows = m_dm.tblObjRproc;
    openFresh(rows);
    // An order without rows stops here, before the date reaches its request and enquiry.
    if (rows.isEmpty())
        return;
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection, data::releasedCursors({&rows}));
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        rows[u"Termin"_s] = date;
        rows.post();
    }
    // Called before the commit, so the rows and the linked documents are stored together or not at
    // all.
    m_dates.orderDateChanged();
    write.commit();
    // The rows were written through tblObjRproc, so what fftObjR has read is out of date.
    m_dm.fftObjR.markStale();
}

void OrderHeaderRules::copyFlagsToRows()
{
    data::TableDataset &order = m_dm.fftObjH;
    data::TableDataset &rows = m_dm.tblObjRproc;
    openFresh(rows);
    db::Connection &connection = m_dm.context().connection;
    db::SaveScope write(connection, data::releasedCursors({&rows}));
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        // A change of one flag copies all the listed ones, which brings rows that differ back in
        // line with the header.
        for (const QString &flag : flagNames)
            rows[flag] = order[flag].value();
        rows.post();
    }
    write.commit();
    m_dm.fftObjR.markStale();
}

void OrderHeaderRules::beforeDelete(data::Dataset &order)
{
    Prompt &prompt = m_dm.context().prompt;
    data::requireDeleteYes(
        prompt,
        QCoreApplication::translate("TfrmMain", "Opravdu chcete smazat vybranou větu souboru  ?"));
    // Checked before the transaction starts: an order in approval or approved keeps its rows and
    // header.
    if (order[u"JeSchvRizeni"_s].asBool() || order[u"JeSchvaleno"_s].asBool())
        data::refuse(prompt, tr("Nelze!"));
    // Kept apart because the log needs the number after the order is gone.
    const QVariant id = order[u"CisObj"_s].value();
    db::Connection &connection = m_dm.context().connection;
    data::TableDataset &rows = m_dm.fftObjR;
    db::SaveScope write(connection, data::releasedCursors({&rows}));
    // Each row goes through its own rules (the quantities on order).
    openFresh(rows);
    // There is no step to a next row: each removal shortens the set, and the loop ends when it is
    // empty. Should a row refuse, the commit is not reached.
    for (rows.first(); !rows.isEmpty();)
        rows.remove();
    // The header goes in the same transaction; the cursor's own delete
    // then finds nothing left to remove.
    data::boundWrite(connection, u"ObjH"_s, u"DELETE FROM {ObjH} WHERE {CisObj} = ?"_s, {id});
    write.commit();
    // Logged only after the commit, so a deletion that was rolled back leaves no line.
    logDeletion(id.toInt());
}

// Takes all its values as arguments and reads no state. Order 120 and user code 7 appear as
// "č.120" and "(7)", the user name closing the line even when it is empty.
QString OrderHeaderRules::deletionLine(const QDateTime &now, int order, const QString &database,
                                       int userCode, const QString &userName)
{
    return u"Dne: "_s + core::data::formatDateTime(now) + u" vymazal objednávku č."_s
        + QString::number(order) + u" z databáze: "_s + database + u" uživatel: ("_s
        + QString::number(userCode) + u") "_s + userName;
}

void OrderHeaderRules::logDeletion(int order)
{
    // The order is gone already; a log that cannot be written is reported,
    // not a reason to bring the order back.
    const QString folder = m_dm.userFilesFolder();
    QFile log(QDir(folder).filePath(u"ObjDel.txt"_s));
    const QString line =
        deletionLine(m_dm.context().now(), order, m_dm.context().connection.params().database,
                     m_issuer.code(), m_issuer.fullName());
    // The order of the tests matters: an empty folder would make the path relative to the working
    // directory, so it is ruled out before a folder or file is created. Append mode keeps the
    // earlier lines, and a negative result of write counts as a failure like the others.
    if (folder.isEmpty() || !QDir().mkpath(folder) || !log.open(QIODevice::Append | QIODevice::Text)
        || log.write((line + u'\n').toUtf8()) < 0) {
        m_dm.context().prompt.warning(
            tr("Objednávka č.%1 byla vymazána, ale záznam o vymazání nelze zapsat do %2.")
                .arg(order)
                .arg(log.fileName()));
    }
}

} // namespace core::modules::tdmobj
