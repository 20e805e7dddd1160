#pragma once

#include "failures/actions/PictureStore.h"

#include <QWidget>

class QFileSystemWatcher;
class QListWidget;
class QMimeData;

namespace core {
struct AppContext;
}

namespace failures {

// "Webcam úložiště": the pictures of the user's webcam folder, or after
// "Síťové úložiště" of his network store, listed as thumbnails and watched
// for new files; a picture dragged from the list is attached to a report's
// documents where they take it.
class TfrmThumbnail : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmThumbnail(core::AppContext &context, QWidget *owner = nullptr);

    void showPlace(actions::PictureStore::Place place);
    QListWidget *ShellListView1() const { return m_list; }
    // The selected picture's full path; empty without one.
    QString selectedPath() const;
    // What a drag of the selected picture carries; null without one.
    QMimeData *dragData() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();

    core::AppContext &m_context;
    actions::PictureStore::Place m_place = actions::PictureStore::Place::Webcam;
    QListWidget *m_list;
    QFileSystemWatcher *m_watcher;
    QPoint m_pressedAt;
};

} // namespace failures
