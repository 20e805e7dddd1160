#pragma once

#include "admin/users/RoleRightsList.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// "Práva dle typu uživatele": the own name and the fifty rights of each role,
// in "Detail" one role at a time and in "Seznam" all roles in a grid.
class TfrmPrava : public QDialog
{
    Q_OBJECT

public:
    enum class Move { First, Prior, Next, Last };

    // strSCommitUpdates is the question asked when closing with a change.
    TfrmPrava(core::db::Connection &connection, core::Prompt &prompt, QString serviceLoginName,
              QString strSCommitUpdates, int typUis, QWidget *owner = nullptr);
    ~TfrmPrava() override;

    RoleRightsList &roles() { return m_roles; }
    QCheckBox *rightBox(const QString &name) const { return m_boxes.at(name); }
    QLineEdit *ownNameEdit() const { return m_ownName; }
    void move(Move move);
    void save();
    void cancel();

protected:
    void done(int result) override;

private:
    QWidget *buildDetail();
    QWidget *buildList(core::db::Connection &connection, core::Prompt &prompt);
    QToolButton *navigatorButton(const QString &name, const QString &text, Move move);
    void showRole();
    void followGrid();

    core::Prompt &m_prompt;
    RoleRightsList m_roles;
    QString m_strSCommitUpdates;
    QTabWidget *m_pages = nullptr;
    QLineEdit *m_fixedName = nullptr;
    QLineEdit *m_ownName = nullptr;
    std::map<QString, QCheckBox *> m_boxes;
    std::unique_ptr<core::data::TableDataset> m_list;
    ui::forms::DatasetGrid *m_grid = nullptr;
    bool m_showing = false;
    bool m_closed = false;
};

} // namespace admin::users
