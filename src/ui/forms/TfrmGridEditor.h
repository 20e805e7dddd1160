#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace core {
class Prompt;
namespace db {
class Connection;
}
} // namespace core

namespace ui::forms {

// "Grid editor copy": an administrator picks a user's layout folder or some
// of its ".grd" files on the left and copies them to the users checked on the
// right.
class TfrmGridEditor : public QDialog
{
    Q_OBJECT

public:
    // layoutRoot: "<base folder>Gridy" (or "Gridy/<language>").
    TfrmGridEditor(core::db::Connection &connection, core::Prompt &prompt, QString layoutRoot,
                   QWidget *parent = nullptr);

    QTreeView *cxShellTreeView1 = nullptr;
    QLineEdit *LMDBrowseEdit3 = nullptr; // "Adresář": the tree's root
    QLabel *lblUsers = nullptr;
    QListWidget *cxCheckListBox1 = nullptr;
    QPushButton *LMDButton3 = nullptr; // copy
    QProgressBar *ProgressBar = nullptr;

    void SelectAll1Click();
    void UnselectALL1Click();
    void LMDButton3Click();
    void LMDBrowseEdit3Change(const QString &folder);
    QStringList checkedLogins() const;

private:
    void fillUsers(core::db::Connection &connection);

    core::Prompt &m_prompt;
    QString m_root;
    QFileSystemModel *m_files = nullptr;
};

} // namespace ui::forms
