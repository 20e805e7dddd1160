/*
 * Copies ERP firms into the partners dataset, either all of them or the one the user picks. Both
 * ways log on first, fetch the firms, bring the dataset up to date and only then open a save scope
 * in which write() edits or appends a partner for each firm. One table of field, member and
 * question drives the comparison and the writing, and a list of flags with the same indexes says
 * which fields may be overwritten.
 */
#include "stock/erp/AbraFirms.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "stock/erp/AbraClient.h"
#include "stock/erp/AbraSession.h"
#include "stock/erp/ErpCommon.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace stock::erp {

namespace {

// One row ties a partner field to the firm member that fills it and to the question asked when the
// two differ. Its index is also the index of its overwrite flag, so the flags must be as many as
// the rows.
struct Mapped
{
    const char16_t *field;
    QString AbraFirm::*value;
    const char *question;
};

// In the order the fields are compared and written.
const Mapped mapped[] = {
    {u"Nazev", &AbraFirm::name,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji NÁZEV")},
    {u"Ulice", &AbraFirm::street,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji ULICE")},
    {u"Mesto", &AbraFirm::city,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji MĚSTO")},
    {u"PSC", &AbraFirm::postCode,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji PSČ")},
    {u"Pozn", &AbraFirm::note,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji POZNÁMKA")},
    {u"Mail", &AbraFirm::email,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji E-MAIL")},
    {u"Tel", &AbraFirm::phone,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji TELEFON")},
    {u"Fax", &AbraFirm::fax, QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji FAX")},
    {u"Zeme", &AbraFirm::country,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji ZEMĚ")},
    {u"ICO", &AbraFirm::orgIdent,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji IČO")},
    {u"DIC", &AbraFirm::vatIdent,
     QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji DIČ")},
    {u"www", &AbraFirm::www, QT_TRANSLATE_NOOP("stock::TfmImports", "Odlišné hodnoty v údaji WWW")},
};

// The lookups by code that follow need an active dataset, so a closed one is opened and an open
// one is read again.
void reopen(core::data::TableDataset &partners)
{
    partners.isActive() ? partners.refresh() : partners.open();
}

} // namespace

AbraFirms::AbraFirms(core::db::Connection &connection, core::data::TableDataset &partners,
                     AbraSession &session)
    : m_connection(connection)
    , m_partners(partners)
    , m_session(session)
{
}

bool AbraFirms::importAll()
{
    if (!m_session.logOn())
        return false;
    core::Prompt &prompt = m_session.prompt();
    try {
        const std::vector<AbraFirm> firms = m_session.client().firms();
        reopen(m_partners);
        // The firms are already fetched here, so the transaction does not wait for the ERP. If
        // write() throws, the scope is unwound before the handler runs, and the warning is shown
        // with the transaction already over.
        core::db::SaveScope scope(m_connection, core::data::releasedCursors({&m_partners}));
        const QList<bool> all(std::size(mapped), true);
        for (const AbraFirm &firm : firms)
            write(firm, all);
        scope.commit();
        m_partners.first();
    } catch (const std::exception &) {
        prompt.warning(tr("Import neproběhl v pořádku. Zkuste znovu."));
        return false;
    }
    prompt.message(tr("Import proběhl v pořádku."));
    return true;
}

bool AbraFirms::pickOne()
{
    if (!m_session.logOn())
        return false;
    const std::optional<QString> id = m_session.client().pick(AbraClient::Roll::Firms);
    if (!id)
        return false;
    const std::vector<AbraFirm> firms = m_session.client().firms(*id);
    // A picked id that yields no firm ends like a cancelled pick: false, with nothing written.
    if (firms.empty())
        return false;
    const AbraFirm &firm = firms.front();
    reopen(m_partners);
    // The flags start as true, so a firm with no partner yet is written in full without a
    // question.
    QList<bool> overwrite(std::size(mapped), true);
    // The questions come before the transaction opens.
    if (m_partners.locate(u"KodABRA"_s, {firm.code}))
        for (std::size_t i = 0; i < std::size(mapped); ++i) {
            const QString stored = m_partners[QString::fromUtf16(mapped[i].field)].asString();
            const QString &theirs = firm.*mapped[i].value;
            // Equal values need no question, and writing them again changes nothing. With "Brno"
            // stored and "Praha" from the ERP the user is asked, and a no makes the flag false, so
            // write() leaves "Brno" in place. The note is asked about without its values.
            overwrite[i] = stored == theirs
                || askOverwrite(
                               m_session.prompt(),
                               QCoreApplication::translate("stock::TfmImports", mapped[i].question),
                               stored, theirs, mapped[i].value != &AbraFirm::note);
        }
    core::db::SaveScope scope(m_connection, core::data::releasedCursors({&m_partners}));
    write(firm, overwrite);
    scope.commit();
    return true;
}

void AbraFirms::write(const AbraFirm &firm, const QList<bool> &overwrite)
{
    core::data::TableDataset &partners = m_partners;
    // The partner is looked up here for both callers, because importAll() comes without having
    // positioned the dataset.
    if (partners.locate(u"KodABRA"_s, {firm.code}))
        partners.edit();
    else {
        partners.append();
        // The code is set on a new partner only; on an existing one it is what matched.
        partners[u"KodABRA"_s] = firm.code;
    }
    for (std::size_t i = 0; i < std::size(mapped); ++i)
        if (overwrite[i])
            partners[QString::fromUtf16(mapped[i].field)] = firm.*mapped[i].value;
    partners.post();
}

} // namespace stock::erp
