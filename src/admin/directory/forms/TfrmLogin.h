#pragma once

#include "admin/directory/LoginOverview.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class FilterButtons;
} // namespace ui::forms

namespace admin::directory {

// The login log: the logged user's own logins, or every user's with the
// archive and the recording switch.
class TfrmLogin : public QDialog
{
    Q_OBJECT

public:
    struct OwnLog
    {
        int kodUis = 0;
        QString fullName;
        QString loginName;
    };

    // With ownLog the user's own rows, else every row.
    TfrmLogin(core::data::TableDataset &live, core::data::TableDataset &archived,
              core::AppContext &context, std::optional<OwnLog> ownLog, QWidget *owner = nullptr);
    ~TfrmLogin() override;

    ui::forms::DatasetGrid *liveGrid() const { return m_liveGrid; }
    ui::forms::DatasetGrid *archiveGrid() const { return m_archiveGrid; }
    QPushButton *archiveButton() const { return m_archive; }
    QPushButton *archiveViewButton() const { return m_archiveView; }
    QPushButton *filterButton() const;
    QPushButton *predefinedButton() const;
    QCheckBox *recording() const { return m_recording; }

private:
    ui::forms::DatasetGrid *makeGrid(core::data::TableDataset &log, bool ownLog);
    void showArchive(bool on);
    void storeRecording();
    // The table the form shows: the live log or the archive.
    core::data::TableDataset &shown() const;

    core::data::TableDataset &m_live;
    core::data::TableDataset &m_archived;
    core::AppContext &m_context;
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    LoginOverview m_overview;
    QStackedWidget *m_views;
    ui::forms::DatasetGrid *m_liveGrid = nullptr;
    ui::forms::DatasetGrid *m_archiveGrid = nullptr;
    ui::forms::FilterButtons *m_filters;
    QPushButton *m_archive;
    QPushButton *m_archiveView;
    QCheckBox *m_recording;
};

} // namespace admin::directory
