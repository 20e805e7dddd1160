#include "handheld/stock/StockDocumentSave.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/shell/HandheldTexts.h"
#include "handheld/shell/HandheldUser.h"
#include "handheld/shell/RemoteConnector.h"
#include "handheld/stock/BelowMinimumMail.h"
#include "handheld/stock/StockDocumentWriter.h"
#include "handheld/stock/StockParams.h"
#include "handheld/stock/StockRules.h"
#include "handheld/stock/TDMsklad.h"

using namespace Qt::StringLiterals;
using handheld::shell::HandheldTexts;

namespace handheld::stock {

StockDocumentSave::StockDocumentSave(remote::RemoteDatabase &database, core::Prompt &prompt,
                                     const core::Clock &clock, TDMsklad &dm)
    : m_database(database)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_dm(dm)
{
}

StockTexts::Id StockDocumentSave::successText(const QString &kind)
{
    if (kind == u"P")
        return StockTexts::PrijemkaVystavena;
    return kind == u"M" ? StockTexts::PrevodkaVystavena : StockTexts::VydejkaVystavena;
}

StockTexts::Id StockDocumentSave::failureText(const QString &kind)
{
    if (kind == u"P")
        return StockTexts::PrijemkaSelhala;
    return kind == u"M" ? StockTexts::PrevodkaSelhala : StockTexts::VydejkaSelhala;
}

bool StockDocumentSave::confirm(const Entry &entry, const shell::HandheldUser &user, Missing &missing)
{
    missing = {};
    if (!m_database.isConnected() || shell::RemoteConnector(m_database, m_prompt).lockIsSet()
        || !m_dm.hasRows())
        return false;
    missing.sklad = entry.sklad.trimmed().isEmpty();
    missing.druhPohybu = codeInBrackets(entry.druhPohybu).isEmpty();
    if (missing.sklad || missing.druhPohybu) {
        m_prompt.message(StockTexts::text(StockTexts::NevyplneneUdaje), core::Prompt::Icon::Warning);
        return false;
    }
    if (m_dm.kind == u"M" && entry.skladKam.trimmed().isEmpty()) {
        missing.skladKam = true;
        m_prompt.message(StockTexts::text(StockTexts::NevyplneneUdaje), core::Prompt::Icon::Warning);
        return false;
    }
    const bool zeroPrices = user.uisParam(u"LzeNulCenyPrij"_s).toBool();
    for (const DocumentRow &row : m_dm.rows()) {
        if (row.quantity <= 0) {
            m_dm.locate(row.kodPol);
            m_prompt.message(StockTexts::text(StockTexts::MnozstviNula), core::Prompt::Icon::Warning);
            return false;
        }
        if (m_dm.kind == u"P" && !zeroPrices && row.cenaMJ <= core::services::Money()) {
            m_dm.locate(row.kodPol);
            m_prompt.message(StockTexts::text(StockTexts::CenaNula), core::Prompt::Icon::Warning);
            return false;
        }
    }
    return m_prompt.confirm(StockTexts::text(StockTexts::OpravduUlozit));
}

void StockDocumentSave::fail(const QString &kind, const QString &error)
{
    m_prompt.message(StockTexts::text(failureText(kind)) + u"\r\n"_s + HandheldTexts::saveError(error),
                     core::Prompt::Icon::Error);
}

bool StockDocumentSave::write(const Entry &entry, const shell::HandheldUser &user)
{
    const QString kind = m_dm.kind;
    DocumentHeader header;
    header.zn = kind;
    header.drP = codeInBrackets(entry.druhPohybu);
    header.sklad = entry.sklad.trimmed();
    if (kind == u"M")
        header.sklKam = entry.skladKam.trimmed();
    header.datumPoh = m_clock.today();
    header.naklStred = entry.naklStred.trimmed();
    header.vs = entry.vs.trimmed();
    header.dim1 = header.vs;
    header.idStroje = entry.evidCislo.trimmed();
    m_dm.setHeader(header, user.loginName);

    StockParams params;
    try {
        params = StockParams::read(m_database);
    } catch (const remote::RemoteError &error) {
        fail(kind, error.text());
        return false;
    }

    StockDocumentWriter writer(m_database, m_prompt, m_clock, user.loginName);
    writer.progress = progress;
    StockDocumentWriter::Result result;
    try {
        m_database.begin();
        result = writer.write(m_dm.header(), m_dm.rows());
        if (result.written)
            m_database.commit();
    } catch (const remote::RemoteError &error) {
        result = {};
        result.chybaSkladu = error.text();
    }
    if (!result.written) {
        try {
            m_database.rollback();
        } catch (const remote::RemoteError &) {
            // The server has rolled the transaction back itself.
        }
        if (!result.failedMaterial.isEmpty())
            m_dm.locate(result.failedMaterial);
        fail(kind, result.chybaSkladu);
        return false;
    }
    m_dm.finish();
    m_prompt.message(StockTexts::text(successText(kind)));
    if (kind == u"V") {
        BelowMinimumMail::Settings settings{params.podlimitMail, params.podlimitMails,
                                            user.uisParam(u"Mail"_s).toString()};
        try {
            BelowMinimumMail(m_database, m_prompt).queue(result.belowMinimum, settings);
        } catch (const remote::RemoteError &error) {
            m_prompt.message(error.text(), core::Prompt::Icon::Error);
        }
    }
    return true;
}

} // namespace handheld::stock
