/*
 * Manages the documents linked to the report the register stands on: adding files, links and
 * screenshots, opening, copying out and unlinking them. The methods share the current rows of the
 * report and of nxDokumentyHla instead of taking them as arguments, so the caller must have both
 * standing where it means. Files go to a folder made from the user's store, the area and the
 * report's number. A screenshot is saved in its own folder and linked first, and may then be
 * copied to the report's folder. refreshFlags() stands apart and works out JeDok again from the
 * document table.
 */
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
#include "core/app/Clock.h"
#include "core/app/Texts.h"
#include "core/data/ViewHold.h"
#include "core/services/DocumentStore.h"
#include "failures/resolve/HandheldPhotos.h"
#include "failures/takeover/JournalBlock.h"
#include "ui/kit/RecordDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

const QString area = u"HLAS"_s;
const QString localDisk = u"C:"_s;
constexpr qsizetype fileNameLength = 25;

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

// Empty without a report; addDropped() and addScreenshot() read an empty path as no folder to use.
QString ReportDocuments::folder() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return {};
    return ui::kit::RecordDocuments::folderOf(store(), area, report[u"PorHlas"_s].asString());
}

// Scheme and host are both required: a bare host name has no scheme, and a scheme alone has no
// host, so both are refused. The scheme's case does not matter.
bool ReportDocuments::isWebAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http"_s || scheme == u"https"_s);
}

void ReportDocuments::markDocuments()
{
    core::data::TableDataset &report = takeover::currentReport(m_context);
    // An empty document list means nothing was added, so the flag stays as it is. A flag already
    // set is not posted again.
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
    // Only a text that is there and is no web address is refused here; an empty clipboard goes on
    // to addLink().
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
    // Built before the removal, because afterwards the dataset no longer stands on the row whose
    // name and path the journal records.
    const QString line = tr("Vymazán link : (", "IDS_372") + documents[u"FileName"_s].asString()
        + u") "_s + documents[u"FilePath"_s].asString();
    // The journal, the link and the flag stand or fall together.
    core::db::SaveScope scope(m_context.connection,
                              core::data::rereadCursors({&report, &documents}));
    documents.remove();
    // Read after the removal, so it tells whether that was the report's last document. The flag is
    // then cleared in the same post that writes the journal line.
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
    // "1_Pocketa" … "4_Pocketa" (the older app's "Pocketa"): the item is
    // still in the handheld's table.
    static const QRegularExpression handheld(u"^([1-4]_)?Pocketa$"_s);
    const QString marker = documents[u"FilePopis"_s].asString();
    // "Pocketa" and "3_Pocketa" match, "5_Pocketa" does not; other documents go straight to the
    // opening below.
    if (handheld.match(marker).hasMatch()) {
        const resolve::HandheldPhotos photos(m_context.connection, m_context.prompt);
        // Without a document folder the item has nowhere to go: said, not
        // passed over in silence.
        if (photos.folder(report[u"PorHlas"_s].asInt(), user(m_context)).isEmpty()) {
            m_context.prompt.warning(
                tr("Přílohu z handheldu nelze otevřít: není nastaveno \"Síťové úložiště "
                   "dokumentů\" (parametry systému nebo uživatele), kam se uloží."));
            return;
        }
        // Keep is passed because the user only opens the item here.
        resolve::HandheldPhotos(m_context.connection, m_context.prompt)
            .save(report[u"PorHlas"_s].asInt(), user(m_context), marker,
                  resolve::HandheldPhotos::Handheld::Keep);
        // The saving works on the table through the connection, so the dataset must be read again
        // to show the new row. The bookmark returns to the same document, and a marker still
        // unchanged there shows that the item was not saved.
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

QString ReportDocuments::onDisk(const QString &folder)
{
    static const QRegularExpression drive(u"^[cC]:[\\\\/]*$"_s);
    // "C:", "c:\" and "C:/" all become the user's home folder; "C:\Data" is only trimmed, and an
    // empty text stays empty.
    return drive.match(folder.trimmed()).hasMatch() ? QDir::homePath() : folder.trimmed();
}

// The user's own store goes before the system's. A screenshot folder that is empty or just "C:"
// gives way to that store: with no own store, "S:\Docs" for the system and "c:" for screenshots,
// the result is "S:\Docs". Any other folder, such as "D:\Shots", stands as set.
QString ReportDocuments::screenshotFolder(const QString &ownStore, const QString &systemStore,
                                          const QString &screenshots)
{
    const QString store =
        !ownStore.trimmed().isEmpty() ? ownStore.trimmed() : systemStore.trimmed();
    const QString shots = screenshots.trimmed();
    if (shots.isEmpty())
        return store.isEmpty() ? localDisk : store;
    if (shots.compare(localDisk, Qt::CaseInsensitive) == 0 && !store.isEmpty())
        return store;
    return shots;
}

void ReportDocuments::addDropped(const QStringList &files)
{
    const QString reportFolder = folder();
    core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    // Added one by one so that a folder that cannot be made ends the loop after the first file,
    // instead of failing again for each of the others. A file that is merely not added while the
    // folder exists does not stop the rest.
    for (const QString &file : files) {
        const int before = documents.recordCount();
        addFiles({file});
        // Nothing listed and still no folder: it could not be made.
        if (documents.recordCount() == before && !reportFolder.isEmpty()
            && !QFileInfo(reportFolder).isDir())
            return;
    }
}

void ReportDocuments::addFromPictureStore(const QString &file)
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (file.isEmpty() || report.isEmpty())
        return;
    ui::kit::RecordDocuments({diag(m_context).nxDokumentyHla, area}, m_opener, m_context.prompt)
        .addFiles({file}, store(), report[u"PorHlas"_s].asString());
}

// Works out the values without writing them; addScreenshot() stores them together with the link.
ReportDocuments::Screenshots ReportDocuments::settleScreenshots() const
{
    core::db::Connection &db = m_context.connection;
    QSqlQuery own = db.exec(u"SELECT PrtScPath, Prefix, DocPath FROM UisParam WHERE KodUIS = ?"_s,
                            {user(m_context)});
    const bool hasParams = own.next();
    const QString storedShots = hasParams ? own.value(0).toString() : QString();
    const QString storedPrefix = hasParams ? own.value(1).toString() : QString();
    const QString ownStore = hasParams ? own.value(2).toString() : QString();
    own.finish();
    Screenshots settled;
    settled.folder = screenshotFolder(
        ownStore, db.scalar(u"SELECT DocPath FROM Param"_s).toString(), storedShots);
    settled.prefix = storedPrefix.trimmed().isEmpty() ? u"PrtSc"_s : storedPrefix.trimmed();
    // Compared with the stored text before trimming, so a prefix kept with a trailing space counts
    // as changed. Without a UisParam row there is nothing to update, and changed stays false.
    settled.changed =
        hasParams && (settled.folder != storedShots || settled.prefix != storedPrefix);
    return settled;
}

void ReportDocuments::addScreenshot(const QImage &picture)
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (picture.isNull() || report.isEmpty())
        return;
    const Screenshots settled = settleScreenshots();
    const QString &shots = settled.folder;
    // One moment serves both the file name and the description, so the two agree. With the prefix
    // "PrtSc", half past two in the afternoon gives a name ending in "_143000.jpg".
    const QDateTime now = m_context.clock.now();
    const QString reportFolder = folder();
    const QString number = report[u"PorHlas"_s].asString();
    // Screenshots kept in the document store go straight into the report's folder.
    const QString sameAsReport = ui::kit::RecordDocuments::folderOf(onDisk(shots), area, number);
    // cleanPath() drops a closing slash, hence the one added. Equal paths mean the picture is
    // already in its final place, and the question about copying is left out below.
    const QString savedIn = !reportFolder.isEmpty() && sameAsReport == reportFolder
        ? reportFolder
        : QDir::cleanPath(onDisk(shots)) + u'/';
    const auto cannotMake = [this](const QString &path) {
        m_context.prompt.error(tr("Nelze vytvořit adresář ", "IDS_371") + u'"'
                               + QDir::toNativeSeparators(path) + u'"');
    };
    // mkpath() also succeeds for a folder that exists. A failure here or in saving the picture
    // returns before the database is touched, so no link points to a missing file.
    if (!QDir().mkpath(savedIn)) {
        cannotMake(savedIn);
        return;
    }
    // Two pictures within a second keep both.
    QString name = core::services::DocumentStore::freeName(
        savedIn, settled.prefix + now.toString(u"yyMMdd_hhmmss"_s) + u".jpg"_s);
    const QString saved = QDir(savedIn).filePath(name);
    if (!picture.save(saved, "JPG")) {
        m_context.prompt.error(
            tr("Obrázek nelze uložit do %1.").arg(QDir::toNativeSeparators(saved)));
        return;
    }
    core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    // Used for the first link and again after the copy. The shown name is cut to 25 characters,
    // but the path keeps the whole name, and saveCopy() finds the file by the path.
    const auto link = [&](const QString &fileName, const QString &path) {
        documents[u"FileName"_s] = fileName.left(fileNameLength);
        documents[u"FilePath"_s] = QDir::toNativeSeparators(path);
    };
    {
        // The settled folder is kept with the link it made.
        core::db::SaveScope scope(m_context.connection, core::data::rereadCursors({&documents}));
        // Runs only when the settled values differ from the stored ones.
        if (settled.changed)
            m_context.connection.exec(
                u"UPDATE UisParam SET PrtScPath = ?, Prefix = ? WHERE KodUIS = ?"_s,
                {settled.folder, settled.prefix, user(m_context)});
        documents.append();
        link(name, saved);
        documents[u"FilePopis"_s] = u"Printscreen "_s + now.toString(u"dd.MM.yyyy hh:mm:ss"_s);
        documents.post();
        scope.commit();
    }

    // Asked only when the report has a folder of its own and the picture lies elsewhere. After a
    // no the link goes on pointing to the screenshot folder.
    if (reportFolder.isEmpty() || savedIn == reportFolder
        || !m_context.prompt.confirm(
            tr("Chcete zkpopírovat soubor(y) do síťového úložiště?", "IDS_370") + u'\n'
            + tr("Cesta : ") + u'"' + QDir::toNativeSeparators(reportFolder) + u'"'))
        return;
    if (!QDir().mkpath(reportFolder)) {
        cannotMake(reportFolder); // the link stays where the picture is
        return;
    }
    // A name free in the screenshot folder may be taken in the report's folder, so it is looked
    // for again.
    name = core::services::DocumentStore::freeName(reportFolder, name);
    const QString copy = QDir(reportFolder).filePath(name);
    // The first picture is copied, not moved. If the copying fails, the link made above still
    // leads to an existing file.
    if (!QFile::copy(saved, copy)) {
        m_context.prompt.error(
            tr("Obrázek nelze uložit do %1.").arg(QDir::toNativeSeparators(copy)));
        return;
    }
    // Relies on the dataset still standing on the row posted above; the link is turned to the copy
    // only once the copy exists.
    documents.edit();
    link(name, copy);
    documents.post();
}

ReportDocuments::CopyTarget ReportDocuments::copyTarget() const
{
    const core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    // A row named "web" is a link with no file behind it. The empty result is also how saveCopy()
    // learns that there is nothing to copy.
    if (documents.isEmpty() || documents[u"FileName"_s].asString() == u"web"_s)
        return {};
    const QString name = documents[u"FileName"_s].asString();
    // The suffix gives the dialog's pattern: "plan.pdf" makes "*.pdf", a name without a suffix
    // makes "*".
    const QString suffix = QFileInfo(name).suffix();
    return {onDisk(m_context.connection.scalar(u"SELECT DocPath FROM Param"_s).toString()), name,
            suffix.isEmpty() ? u"*"_s : u"*."_s + suffix};
}

bool ReportDocuments::saveCopy(const QString &target)
{
    const core::data::TableDataset &documents = diag(m_context).nxDokumentyHla;
    if (target.isEmpty() || copyTarget().fileName.isEmpty())
        return false;
    const QFileInfo source(QDir::fromNativeSeparators(documents[u"FilePath"_s].asString()));
    // Has to come before the comparison below: canonicalFilePath() is empty for a missing file, so
    // a missing source and a new target would look like the same file.
    if (!source.isFile()) {
        m_context.prompt.warning(tr("Chyba! Soubor neexistuje.", "IDS_46"));
        return false;
    }
    // The file onto itself: replacing it would lose it.
    if (QFileInfo(target).canonicalFilePath() == source.canonicalFilePath())
        return true;
    // QFile::copy() does not overwrite, so an existing target is removed first; if that fails, the
    // copy is not tried.
    if ((QFileInfo::exists(target) && !QFile::remove(target))
        || !QFile::copy(source.filePath(), target)) {
        m_context.prompt.error(tr("Soubor %1 nelze uložit jako %2.")
                                   .arg(QDir::toNativeSeparators(source.filePath()),
                                        QDir::toNativeSeparators(target)));
        return false;
    }
    return true;
}

bool ReportDocuments::refreshFlags(core::AppContext &context, core::data::TableDataset &list,
                                   bool onlyListed)
{
    if (!list.isActive())
        return false;
    // The question is asked only in the Czech version; in other languages the update starts at
    // once.
    if (context.texts.language() == core::Texts::Czech
        && !context.prompt.confirm(tr("Chcete opravdu spustit pro ")
                                   + QString::number(list.recordCount()) + u' ' + tr("vět") + u'?'))
        return false;
    QVariantList listed;
    // The numbers are collected before anything is updated, as the walk moves the list's cursor;
    // the bookmark puts it back, and the hold on the views ends with the block.
    if (onlyListed) {
        const core::data::ViewHold quiet({&list});
        const core::data::Bookmark at = list.bookmark();
        for (list.first(); !list.eof(); list.next())
            listed << list[u"PorHlas"_s].value();
        list.gotoBookmark(at);
    }
    // EXISTS gives both values, so the flag is set where documents are found and cleared where
    // there are none.
    const QString update = u"UPDATE Hlaseni SET JeDok = EXISTS (SELECT 1 FROM DokumentyHla D "
                           "WHERE D.PorHlas = Hlaseni.PorHlas)"_s;
    // One scope covers all the updates, so a failure halfway does not leave part of the reports
    // with new flags.
    core::db::SaveScope scope(context.connection);
    if (onlyListed)
        for (const QVariant &number : std::as_const(listed))
            context.connection.exec(update + u" WHERE PorHlas = ?"_s, {number});
    else
        context.connection.exec(update);
    scope.commit();
    // The updates went past the dataset, which shows the new flags only after reading again.
    list.refresh();
    context.prompt.message(u"OK"_s);
    return true;
}

} // namespace failures::actions
