/*
 * Lists the pictures of one folder as icons and lets them be dragged out. The two buttons go
 * through showPlace, which stores the place and calls reload; the folder watcher calls the same
 * reload, so a button press and a change on disk end in the same refill. The mouse is followed by
 * an event filter, which turns a long enough pull into a drag carrying the selected path.
 */
#include "failures/forms/TfrmThumbnail.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

constexpr int thumbnailSize = 96;

} // namespace

TfrmThumbnail::TfrmThumbnail(core::AppContext &context, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_context(context)
    , m_list(new QListWidget(this))
    , m_watcher(new QFileSystemWatcher(this))
{
    setObjectName(u"TfrmThumbnail"_s);
    setWindowTitle(tr("Webcam úložiště"));
    resize(420, 520);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption,
                            actions::PictureStore::Place place) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, place] { showPlace(place); });
    };
    button(u"btnWebcam"_s, tr("Webcam úložiště"), actions::PictureStore::Place::Webcam);
    button(u"btnSit"_s, tr("Síťové úložiště"), actions::PictureStore::Place::Network);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_list->setObjectName(u"ShellListView1"_s);
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(thumbnailSize, thumbnailSize));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // An item view gets its mouse events on the viewport, so a filter on the list itself would not
    // see the presses and moves.
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &TfrmThumbnail::reload);
    showPlace(actions::PictureStore::Place::Webcam);
}

void TfrmThumbnail::showPlace(actions::PictureStore::Place place)
{
    m_place = place;
    reload();
}

// Finds the folder, moves the watch to it and refills the list, keeping the selection when that
// picture is still there.
void TfrmThumbnail::reload()
{
    QString folder;
    // When the look-up fails, folder stays empty: no folder is watched afterwards.
    core::data::runShowingErrors(
        &m_context.prompt, [&] { folder = actions::PictureStore(m_context).folder(m_place); });
    // The old folder is dropped first, so one folder at most is watched. The test is there because
    // Qt warns when removePaths gets an empty list.
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        m_watcher->addPath(folder);
    // Must be read before clear(), which deletes the items it comes from.
    const QString selected = selectedPath();
    m_list->clear();
    for (const QString &path : actions::PictureStore::pictures(folder)) {
        auto *item = new QListWidgetItem(QIcon(path), QFileInfo(path).fileName(), m_list);
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
        if (path == selected)
            m_list->setCurrentItem(item);
    }
}

QString TfrmThumbnail::selectedPath() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // A current item need not be selected, so both are asked.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

QMimeData *TfrmThumbnail::dragData() const
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return nullptr;
    // The caller takes ownership; in eventFilter it passes on to the QDrag.
    auto *data = new QMimeData;
    data->setData(actions::PictureStore::dragFormat(), path.toUtf8());
    return data;
}

bool TfrmThumbnail::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        // With a start distance of 10, a press at (10, 10) and a move to (16, 15) make 6 + 5 = 11,
        // so the drag starts; a move to (13, 14) makes 7 and stays a click.
        if ((move->buttons() & Qt::LeftButton)
            && (move->position().toPoint() - m_pressedAt).manhattanLength()
                >= QApplication::startDragDistance()) {
            if (QMimeData *data = dragData()) {
                auto *drag = new QDrag(this);
                drag->setMimeData(data);
                drag->exec(Qt::CopyAction);
                // Keeps the list from handling the move that has already served as a drag.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace failures
