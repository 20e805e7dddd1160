#include "failures/actions/ReportDocuments.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/resolve/HandheldPhotos.h"
#include "failures/takeover/JournalBlock.h"
#include "ui/kit/RecordDocuments.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

const QString area = u"HLAS"_s;

core::modules::TDMdiag &diag(core::AppContext &context)
{
    return context.modules->get<core::modules::TDMdiag>();
}

int user(core::AppContext &context)
{
    return context.modules->get<core::modules::TDM>().loggedUserCode();
}

} // namespace

ReportDocuments::ReportDocuments(core::AppContext &context, core::services::DesktopOpener &opener)
    : m_context(context)
    , m_opener(opener)
{
}

QString ReportDocuments::store() const
{
    return ui::kit::RecordDocuments::storeOf(m_context.connection, user(m_context));
}

QString ReportDocuments::folder() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return {};
    return ui::kit::RecordDocuments::folderOf(store(), area, report[u"PorHlas"_s].asString());
}

bool ReportDocuments::isWebAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}

void ReportDocuments::markDocuments()
{
    core::data::TableDataset &report = takeover::currentReport(m_context);
    if (diag(m_context).nxDokumentyHla.isEmpty() || report[u"JeDok"_s].asBool())
        return;
    report.edit();
    report[u"JeDok"_s] = true;
    report.post();
}

void ReportDocuments::addFiles(const QStringList &files)
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (files.isEmpty() || report.isEmpty())
        return;
    ui::kit::RecordDocuments({diag(m_context).nxDokumentyHla, area}, m_opener, m_context.prompt)
        .addFiles(files, store(), report[u"PorHlas"_s].asString());
    markDocuments();
}

void ReportDocuments::addLink(const QString &clipboardText)
{
    if (!clipboardText.trimmed().isEmpty() && !isWebAddress(clipboardText)) {
        m_context.prompt.warning(tr("Odkaz na web musí začínat http:// nebo https:// !"));
        return;
    }
    ui::kit::RecordDocuments(diag(m_context).nxDokumentyHla, m_opener, m_context.prompt)
        .addLink(clipboardText);
}

void ReportDocuments::unlink(bool mayDeleteDocuments)
{
    core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty() || documents.isEmpty() || documents[u"FileName"_s].asString().isEmpty())
        return;
    if (!mayDeleteDocuments) {
        m_context.prompt.warning(tr("Požádejte správce programu o přidělení práva."));
        return;
    }
    if (!m_context.prompt.confirm(tr("Chcete opravdu vymazat odkaz na tento soubor?") + u'\n'
                                  + tr("(Smaže se pouze spojení, ne soubor fyzicky.)")))
        return;
    const QString line = tr("Vymazán link : (", "IDS_372") + documents[u"FileName"_s].asString()
        + u") "_s + documents[u"FilePath"_s].asString();
    // The journal, the link and the flag stand or fall together.
    core::db::SaveScope scope(m_context.connection,
                              core::data::rereadCursors({&report, &documents}));
    documents.remove();
    const bool last = documents.isEmpty();
    takeover::postWithJournalBlock(m_context, [&] {
        if (last && report[u"JeDok"_s].asBool())
            report[u"JeDok"_s] = false;
        return QStringList{line};
    });
    scope.commit();
}

void ReportDocuments::open()
{
    core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty() || documents.isEmpty())
        return;
    // "1_Pocketa" … "4_Pocketa": the item is still in the handheld's table.
    static const QRegularExpression handheld(u"^[1-4]_Pocketa$"_s);
    const QString marker = documents[u"FilePopis"_s].asString();
    if (handheld.match(marker).hasMatch()) {
        resolve::HandheldPhotos(m_context.connection, m_context.prompt)
            .save(report[u"PorHlas"_s].asInt(), user(m_context), marker);
        const core::data::Bookmark at = documents.bookmark();
        documents.refresh();
        documents.gotoBookmark(at);
        if (documents[u"FilePopis"_s].asString() == marker)
            return; // not saved; told already
    }
    ui::kit::RecordDocuments(documents, m_opener, m_context.prompt).open(store());
}

void ReportDocuments::find(QString &searched)
{
    ui::kit::RecordDocuments(diag(m_context).nxDokumentyHla, m_opener, m_context.prompt)
        .findAsking(searched);
}

} // namespace failures::actions
