/*
 * Takes the logged user's code and names from the main data module and fills the head of a new
 * purchase document with them. Contacts come from the user's settings, the reviewer and payment
 * terms from the purchasing settings, both read afresh for each new document.
 */
#include "core/modules/tdmobj/Issuer.h"

#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "core/modules/tdmobj/FreshReads.h"

namespace core::modules::tdmobj {

using namespace Qt::StringLiterals;

Issuer::Issuer(TDMobj &dm)
    : m_dm(dm)
{
}

int Issuer::code() const
{
    return m_dm.modules().get<TDM>().loggedUserCode();
}

QString Issuer::loginName() const
{
    return m_dm.modules().get<TDM>().loggedUserName();
}

QString Issuer::fullName() const
{
    const data::MemDataset &user = m_dm.modules().get<TDM>().fftUISall;
    // A closed or empty user cursor gives an empty name instead of a read without a record;
    // displayName then falls back on the login name.
    return user.isActive() && !user.eof() ? user[u"CELEJMENO"_s].asString() : QString();
}

QString Issuer::displayName() const
{
    const QString full = fullName();
    return full.isEmpty() ? loginName() : full;
}

void Issuer::fillNewDocument(data::Dataset &header) const
{
    header[u"DatVyst"_s] = QDateTime(m_dm.context().now().date(), QTime(0, 0));
    header[u"KdoVyst"_s] = displayName();
    // Keeps the login name even where KdoVyst shows the full name.
    header[u"Zapsal"_s] = loginName();
    data::TableDataset &settings = m_dm.modules().get<TDM2>().fftUisParam;
    openFresh(settings);
    // Without a settings record the contact fields are left untouched.
    if (!settings.isEmpty()) {
        header[u"MailVyst"_s] = settings[u"Mail"_s].value();
        header[u"telVyst1"_s] = settings[u"Tel1"_s].value();
        header[u"telVyst2"_s] = settings[u"Tel2"_s].value();
    }
    data::TableDataset &purchasing = m_dm.fftObjParam;
    openFresh(purchasing);
    if (!purchasing.isEmpty()) {
        header[u"KdoPrezkum"_s] = purchasing[u"KdoPrezkum"_s].value();
        // The header's field names lack the letter l that the settings' names have; the two
        // spellings are both needed.
        header[u"tePrezkum1"_s] = purchasing[u"telPrezkum1"_s].value();
        header[u"tePrezkum2"_s] = purchasing[u"telPrezkum2"_s].value();
        header[u"PlatebPodm"_s] = purchasing[u"PlatebPodm"_s].value();
    }
}

} // namespace core::modules::tdmobj
