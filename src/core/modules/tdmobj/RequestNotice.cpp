/*
 * Stores an internal message about a new request, once for each language variant whose
 * installation rule holds. write() goes through the variants, has compose() build the text and
 * posts a message row and then a delivery row that refers to it by MsgID. Both rows go into tables
 * owned by TDM, and no transaction is started here.
 */
#include "core/modules/tdmobj/RequestNotice.h"

#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdm2/InstallationRule.h"

#include <QLocale>
#include <QSettings>

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

namespace {

struct Variant
{
    QString installation;
    QString recipient;
    int defaultRecipient;
    bool slovak;
};

// The entries are tested one by one, so an installation that matches both rules gets a Czech and a
// Slovak message.
const Variant variants[] = {
    {u"Purchasing/NewRequestNoticeInstallation"_s, u"Purchasing/NewRequestNoticeRecipient"_s, 51,
     false},
    {u"Purchasing/NewRequestNoticeSlovakInstallation"_s,
     u"Purchasing/NewRequestNoticeSlovakRecipient"_s, 8, true},
};

} // namespace

RequestNotice::RequestNotice(TDMobj &dm)
    : m_dm(dm)
{
}

RequestNotice::Text RequestNotice::compose(bool slovak, const QString &issuer,
                                           const QDateTime &when, const QString &shortText)
{
    const QString time = core::data::formatDateTime(when);
    const QString lines[] = {
        slovak ? tr("Nová požiadavka") : tr("Nový požadavek"),
        (slovak ? tr("Kto: ") : tr("Vystavil: ")) + issuer,
        (slovak ? tr("Kedy: ") : tr("Kdy: ")) + time,
        (slovak ? tr("Skratka popisu: ") : tr("Zkratka popisu: ")) + shortText,
    };
    // The four lines are joined by CRLF with none after the last; an empty shortText still leaves
    // its label line.
    return {slovak ? tr("upozornenie na novú požiadavku") : tr("upozornění na nový požadavek"),
            QStringList(std::begin(lines), std::end(lines)).join(u"\r\n"_s)};
}

void RequestNotice::write(const data::Dataset &request)
{
    TDM &main = m_dm.modules().get<TDM>();
    for (const Variant &variant : variants) {
        if (!tdm2::installationRule(main, variant.installation))
            continue;
        const QSettings *registry = m_dm.context().registry;
        const int recipient = registry->value(variant.recipient, variant.defaultRecipient).toInt();
        // Taken once per variant, so that the text, the message and its delivery carry the same
        // time.
        const QDateTime now = m_dm.context().now();
        const Text text = compose(variant.slovak, request[u"KdoVyst"_s].asString(), now,
                                  request[u"Zkratka"_s].asString());
        data::TableDataset &messages = main.fftMessage;
        // Opened only when needed and left open, so the next variant or request appends to the
        // same dataset.
        if (!messages.isActive())
            messages.open();
        messages.append();
        messages[u"MsgObject"_s] = text.subject;
        messages[u"MsgText"_s] = text.body;
        messages[u"MsgAut"_s] = main.loggedUserCode();
        messages[u"MsgCreateTime"_s] = now;
        messages.post();
        data::TableDataset &targets = main.fftMsgTarget;
        if (!targets.isActive())
            targets.open();
        targets.append();
        // MsgID is read from the row just posted. The message therefore has to be posted first,
        // and its dataset must stay on that row until the delivery is filled in.
        targets[u"MsgID"_s] = messages[u"MsgID"_s].value();
        targets[u"MsgRcp"_s] = recipient;
        targets[u"MsgCreateTime"_s] = now;
        targets[u"MsgUIS"_s] = messages[u"MsgAut"_s].value();
        targets[u"MsgAut"_s] = u"QVX"_s;
        targets.post();
    }
}

} // namespace core::modules::tdmobj
