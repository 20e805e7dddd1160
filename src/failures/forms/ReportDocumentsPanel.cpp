/*
 * Shows a report's documents in a grid under a row of buttons and turns clicks, double clicks and
 * drops into calls on actions::ReportDocuments. Handlers that need input get it first through a
 * function member, such as the file chooser or the clipboard reader, and then create a short-lived
 * ReportDocuments from the shared context and opener. Most actions run inside runShowingErrors(),
 * so a failure is shown through the prompt. The grid reads the nxDokumentyHla dataset of TDMdiag,
 * and the panel itself holds no document data.
 */
#include "failures/forms/ReportDocumentsPanel.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "failures/actions/PictureStore.h"
#include "failures/actions/ReportDocuments.h"
#include "ui/forms/DatasetGrid.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QImage>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

// m_desktop owns the default opener and m_opener is the plain pointer the handlers use. The
// pointer is taken from m_desktop, so m_desktop has to be declared before it in the class.
ReportDocumentsPanel::ReportDocumentsPanel(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_desktop(std::make_unique<core::services::DesktopServicesOpener>())
    , m_opener(m_desktop.get())
{
    setObjectName(u"ReportDocumentsPanel"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Creates a button, appends it to the row and connects it. The members passed in take no
    // arguments, so the checked flag of clicked() is dropped.
    const auto button = [&](const QString &name, const QString &caption, const QString &hint,
                            void (ReportDocumentsPanel::*run)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, run);
    };
    button(u"btnAddFiles"_s, tr("Přidat"), {}, &ReportDocumentsPanel::btnAddFilesClick);
    button(u"btnCancelFile"_s, tr("Vymazat"), {}, &ReportDocumentsPanel::btnCancelFileClick);
    button(u"btnFileOpen"_s, tr("Otevřít"), {}, &ReportDocumentsPanel::btnFileOpenClick);
    button(u"btnFindDok"_s, tr("Najít"), tr("Najít"), &ReportDocumentsPanel::btnFindDokClick);
    button(u"btnWeb"_s, tr("Odkaz na web"), tr("Vloží se odkaz na web z clipboardu"),
           &ReportDocumentsPanel::btnWebClick);
    button(u"LMDButton11"_s, tr("Printscreen z clipboardu"),
           tr("Vloží se printscreen z clipboardu"), &ReportDocumentsPanel::LMDButton11Click);
    button(u"btnSaveFile"_s, tr("Uložit do..."), {}, &ReportDocumentsPanel::btnSaveFileClick);
    button(u"btnDocStroj"_s, tr("Dokumenty"), {}, &ReportDocumentsPanel::machineDocumentsRequested);
    buttons->addStretch();
    m_grid = new ui::forms::DatasetGrid(
        context.modules->get<core::modules::TDMdiag>().nxDokumentyHla, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid6"_s);
    m_grid->setDesignReadOnly(true);
    layout->addWidget(m_grid);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &ReportDocumentsPanel::btnFileOpenClick);
    // In a scroll area the drag and drop events arrive at the viewport, not at the grid, so both
    // the drop setting and the filter belong there.
    m_grid->viewport()->setAcceptDrops(true);
    m_grid->viewport()->installEventFilter(this);
    // The default input sources: file dialogs and the clipboard. They are read when called, so a
    // handler gets the clipboard as it is at the click.
    m_chooseFiles = [this] { return QFileDialog::getOpenFileNames(this); };
    m_linkText = [] { return QGuiApplication::clipboard()->text(); };
    m_picture = [] { return QGuiApplication::clipboard()->image(); };
    m_chooseTarget = [this](const QString &folder, const QString &name, const QString &filter) {
        return QFileDialog::getSaveFileName(this, tr("Uložit do..."), QDir(folder).filePath(name),
                                            filter);
    };
}

ReportDocumentsPanel::~ReportDocumentsPanel() = default;

bool ReportDocumentsPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    // Everything but a drag or drop on the grid's viewport goes on to the base class. Past this
    // check the event is a QDropEvent or derived from it, which the cast below relies on.
    if (watched != m_grid->viewport() || (!drag && event->type() != QEvent::Drop))
        return QWidget::eventFilter(watched, event);
    auto *dropped = static_cast<QDropEvent *>(event);
    const QString format = actions::PictureStore::dragFormat();
    // Drags without the picture store's format are left to the normal handling.
    if (!dropped->mimeData()->hasFormat(format))
        return QWidget::eventFilter(watched, event);
    // Enter and move events must be accepted as well, or Qt would not deliver the drop. Only the
    // drop itself adds a document; its data is the file's name as UTF-8.
    dropped->acceptProposedAction();
    if (!drag) {
        const QString file = QString::fromUtf8(dropped->mimeData()->data(format));
        core::data::runShowingErrors(&m_context.prompt, [&] {
            actions::ReportDocuments(m_context, *m_opener).addFromPictureStore(file);
        });
    }
    // Returning true stops the viewport from handling the event a second time.
    return true;
}

void ReportDocumentsPanel::btnAddFilesClick()
{
    // A cancelled dialog gives an empty list, which is passed on to addFiles() like any other.
    const QStringList files = m_chooseFiles();
    core::data::runShowingErrors(
        &m_context.prompt, [&] { actions::ReportDocuments(m_context, *m_opener).addFiles(files); });
}

void ReportDocumentsPanel::btnCancelFileClick()
{
    // The right is loaded at each click for the role of the logged user, and unlink() receives the
    // answer as its argument.
    const auto &dm = m_context.modules->get<core::modules::TDM>();
    const bool may = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                         .right(u"DeleteDoc"_s);
    core::data::runShowingErrors(
        &m_context.prompt, [&] { actions::ReportDocuments(m_context, *m_opener).unlink(may); });
}

void ReportDocumentsPanel::btnFileOpenClick()
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { actions::ReportDocuments(m_context, *m_opener).open(); });
}

void ReportDocumentsPanel::btnFindDokClick()
{
    // m_searched is a member, so its value lasts from one click to the next, unlike the temporary
    // ReportDocuments.
    actions::ReportDocuments(m_context, *m_opener).find(m_searched);
}

void ReportDocumentsPanel::btnWebClick()
{
    const QString text = m_linkText();
    core::data::runShowingErrors(
        &m_context.prompt, [&] { actions::ReportDocuments(m_context, *m_opener).addLink(text); });
}

void ReportDocumentsPanel::LMDButton11Click()
{
    // The picture is fetched once, before the action starts, and is passed on even when the
    // clipboard holds none and the image is null.
    const QImage picture = m_picture();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportDocuments(m_context, *m_opener).addScreenshot(picture);
    });
}

void ReportDocumentsPanel::btnSaveFileClick()
{
    // Saving takes two steps around a dialog: copyTarget() proposes the folder, name and filter,
    // and saveCopy() writes to the path chosen. One ReportDocuments object serves both.
    actions::ReportDocuments documents(m_context, *m_opener);
    actions::ReportDocuments::CopyTarget start;
    // If this fails, the error is shown and start keeps its empty file name, so the check below
    // ends the handler before a dialog opens.
    core::data::runShowingErrors(&m_context.prompt, [&] { start = documents.copyTarget(); });
    if (start.fileName.isEmpty())
        return;
    const QString target = m_chooseTarget(start.folder, start.fileName, start.filter);
    // An empty target means the dialog was cancelled, and nothing is written.
    if (!target.isEmpty())
        core::data::runShowingErrors(&m_context.prompt, [&] { documents.saveCopy(target); });
}

// Takes files handed over by a caller; drops from the picture store go through eventFilter() and
// addFromPictureStore() instead.
void ReportDocumentsPanel::dropFiles(const QStringList &files)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        actions::ReportDocuments(m_context, *m_opener).addDropped(files);
    });
}

} // namespace failures
