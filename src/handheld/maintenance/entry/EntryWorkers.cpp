/*
 * Builds the list of workers the user may name and later turns a chosen item back into a worker
 * record. The link between the two is the item text, "[number] surname first name": fill() writes
 * the number in brackets and choose() reads it out again. Both work on the same stored rows, so
 * fill() has to run before choose() can find a profession or team.
 */
#include "handheld/maintenance/entry/EntryWorkers.h"

#include "handheld/shell/HandheldUser.h"
#include "handheld/stock/StockRules.h"

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

void EntryWorkers::fill(const remote::RemoteRows &workers, const QSet<QString> &rights,
                        const shell::HandheldUser &user)
{
    m_workers = workers;
    m_items.clear();
    m_own.clear();
    const bool filterOn = user.param(u"JeFiltrPrac"_s).toBool();
    const QString ownNumber = user.osCis >= 0 ? QString::number(user.osCis) : QString();
    for (int i = 0; i < workers.count(); ++i) {
        const QString number = workers.value(i, u"OsobniCislo"_s).toString();
        const QString item = u'[' + number + u"] "_s + workers.value(i, u"Prijmeni"_s).toString()
            + u' ' + workers.value(i, u"Jmeno"_s).toString();
        // Compared as text, so a stored "015" would not match the number 15.
        const bool own = !ownNumber.isEmpty() && number == ownNumber;
        if (own) {
            // His own worker heads the lists: the one he names most.
            m_own = item;
            // His own worker is listed without regard to the filter or the rights below.
            m_items.prepend(item);
        } else if (!filterOn || user.typUis == 1 || rights.contains(number)) {
            m_items << item;
        }
    }
    // Set even when no worker came, so RepairEntry::prepare does not ask again until the next
    // login.
    m_filled = true;
}

QString EntryWorkers::whyOwnMissing(const remote::RemoteRows &ownWorker, qint64 osCis)
{
    if (osCis <= 0)
        return tr("Vašemu uživateli není ve Velmarisu přiřazen pracovník (Uživatelé, pole "
                  "\"Pracovník\"), proto nemáte v seznamu pracovníků sám sebe.");
    const QString worker = u'[' + QString::number(osCis) + u']';
    if (ownWorker.count() == 0)
        return tr("Pracovník %1 přiřazený vašemu uživateli ve Velmarisu neexistuje.").arg(worker);
    // The reasons add up: a worker both inactive and without a profession gets them in one
    // sentence, joined by a comma.
    QStringList reasons;
    if (!ownWorker.value(0, u"JePracUdrzby"_s).toBool())
        reasons << tr("není pracovníkem údržby");
    if (ownWorker.value(0, u"JeNeaktivni"_s).toBool())
        reasons << tr("je neaktivní");
    if (ownWorker.value(0, u"KodProfs"_s).toString().trimmed().isEmpty())
        reasons << tr("nemá vyplněnou profesi");
    if (reasons.isEmpty())
        return {};
    return tr("Váš pracovník %1 %2, proto jej nelze vybrat. Opravte to v kartě pracovníka ve "
              "Velmarisu.")
        .arg(worker, reasons.join(u", "_s));
}

EntryWorker EntryWorkers::choose(const QString &item) const
{
    EntryWorker worker;
    // The item is kept even if no row matches; profession and team then stay empty.
    worker.item = item;
    const QString number = stock::codeInBrackets(item);
    for (int i = 0; i < m_workers.count(); ++i) {
        if (m_workers.value(i, u"OsobniCislo"_s).toString() != number)
            continue;
        worker.kodProfs = m_workers.value(i, u"KodProfs"_s).toString();
        worker.aktTeam = m_workers.value(i, u"AktTeam"_s).toString();
        break;
    }
    return worker;
}

} // namespace handheld::maintenance
