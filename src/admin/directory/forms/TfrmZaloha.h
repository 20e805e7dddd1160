#pragma once

#include "admin/directory/BackupCheck.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace admin::directory {

// The backup check: runs the check when it is made (the start-up reads
// its result without showing it), shows the backup
// folder's ZIP files and the backup settings.
class TfrmZaloha : public QDialog
{
    Q_OBJECT

public:
    TfrmZaloha(core::db::Connection &connection, const core::Clock &clock, core::Prompt &prompt,
               int kodUis, QWidget *owner = nullptr);

    const BackupCheck &check() const { return m_check; }

    QLineEdit *folderEdit() const { return m_folder; }
    QListWidget *files() const { return m_files; }
    QLabel *missingLabel() const { return m_missing; }
    QLabel *okLabel() const { return m_ok; }
    QCheckBox *weekday(int day) const { return m_days[day]; }
    QCheckBox *checkAtStart() const { return m_atStart; }
    QPushButton *okButton() const { return m_okButton; }

private:
    void showFiles();

    BackupCheck m_check;
    core::Prompt &m_prompt;
    QLineEdit *m_folder;
    QListWidget *m_files;
    QLabel *m_missing;
    QLabel *m_ok;
    std::array<QCheckBox *, 7> m_days{};
    QCheckBox *m_atStart;
    QPushButton *m_okButton;
};

} // namespace admin::directory
