/*
 * Lists the documents attached to a maintenance record and lets the user open them or attach more
 * by dropping. The grid, the opening and the photo fetch all work on the shared nxDokProvUdr
 * dataset of TDM, so they agree on the current row. Opening posts a pending edit, fetches the
 * photo and then leaves the rest to EntryDocuments. A drop is turned into local paths, which
 * dropFiles attaches one after another.
 */
#include "maintenance/forms/RecordDocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/entry/forms/DocumentTools.h"
#include "maintenance/plan/forms/PlanResourceList.h"
#include "maintenance/register/RecordPhotoFetch.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RowLook.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/PictureDrag.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP marks, or the column captions find
// no translation and stay in their source text.
constexpr const char *trContext = "maintenance::TfrmUdrzby";

core::data::TableDataset &rowsOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>().nxDokProvUdr;
}

// One test for entering, moving and dropping, so the cursor never promises a drop that is then
// refused. One local file among several links is enough; links to web pages alone are not
// accepted.
bool carriesFiles(const QMimeData *data)
{
    if (!data)
        return false;
    if (data->hasFormat(ui::kit::pictureDragFormat()))
        return true;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

RecordDocumentsTab::RecordDocumentsTab(core::AppContext &context,
                                       core::services::DesktopOpener &opener, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_documents(ui::forms::dataModules(context), context.prompt, opener)
{
    // Without this Qt sends the tab no drag or drop events.
    setAcceptDrops(true);
    core::data::TableDataset &rows = rowsOf(context);
    auto *column = new QVBoxLayout(this);
    m_grid = machines::addResourceList(
        column, this, QCoreApplication::translate("maintenance::TfrmUdrzby", "Dokumenty"), rows,
        u"RxDBGrid5"_s, u"DBNavigator7"_s,
        {{u"FileName"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Soubor"), 30},
         {u"FilePath"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Cesta"), 40},
         {u"FilePopis"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Popis souboru"), 40}},
        trContext, context.prompt);
    // Only the description is typed in place.
    for (const QString &field : {u"FileName"_s, u"FilePath"_s})
        if (const int at = m_grid->columns().indexOfField(field); at >= 0)
            m_grid->columns()[at].readOnly = true;
    m_grid->applyLayout();
    // Web links look like links.
    ui::forms::drawWebLinks(*m_grid);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &RecordDocumentsTab::btnFileOpenClick);

    auto *line = new QHBoxLayout;
    auto *open =
        new QPushButton(QCoreApplication::translate("maintenance::TfrmUdrzby", "Otevřít"), this);
    open->setObjectName(u"btnFileOpen"_s);
    connect(open, &QPushButton::clicked, this, &RecordDocumentsTab::btnFileOpenClick);
    line->addWidget(open);
    m_tools = new entry::DocumentTools(m_context, m_documents, *line, this);
    line->addStretch(1);
    column->addLayout(line);
}

// Does nothing when no row is current or the row has no FileName. An error while posting or
// fetching ends the run before the document is opened.
void RecordDocumentsTab::btnFileOpenClick()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::TableDataset &rows = rowsOf(m_context);
        if (!rows.isActive() || rows.isEmpty() || rows[u"FileName"_s].asString().isEmpty())
            return;
        // A description still being typed is written first, since the fetch works on this same
        // dataset.
        if (rows.isEditing())
            rows.post();
        // A handheld photo comes into the record's folder first; a failed
        // fetch is tried again at the next opening.
        performed::RecordPhotoFetch(m_context.connection).fetch(rows, m_documents.folder());
        m_documents.open();
    });
}

// Each path has its own error handling, so a failing file does not stop those after it: of three
// files with the second failing and the others attached, the result is 2.
int RecordDocumentsTab::dropFiles(const QStringList &paths)
{
    int added = 0;
    // Each file dropped is asked about on its own.
    for (const QString &path : paths)
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { added += m_documents.attach({path}); });
    return added;
}

void RecordDocumentsTab::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
}

void RecordDocumentsTab::dragMoveEvent(QDragMoveEvent *event)
{
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
}

void RecordDocumentsTab::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!carriesFiles(data))
        return;
    event->acceptProposedAction();
    QStringList paths;
    // The picture format takes precedence over links in the same drop. Its data is read as a
    // single path in UTF-8.
    if (data->hasFormat(ui::kit::pictureDragFormat())) {
        paths << QString::fromUtf8(data->data(ui::kit::pictureDragFormat()));
    } else {
        // Mixed drops are reduced to their local files; other links are passed over without a
        // message.
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    }
    dropFiles(paths);
}

} // namespace maintenance
