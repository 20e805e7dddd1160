#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace core {
struct AppContext;
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::forms {

// A tab of users of the current kind: "Právo" (DrUdrRights, who may work
// with it) or "Správci" (DrUdrAdmin, who may unlock and change it). The
// list's own cursor is open only while the tab shows.
class KindUsersTab : public QWidget
{
    Q_OBJECT

public:
    enum class List { Rights, Administrators };

    KindUsersTab(core::AppContext &context, const core::ScreenRegistry &screens, List list,
                 QWidget *parent = nullptr);
    ~KindUsersTab() override;

    core::data::TableDataset &users() const { return *m_users; }

    // The user picker behind the code's button, standing on the row's user;
    // OK writes the chosen user into the row and posts it (a user listed
    // twice is refused by the table's unique key).
    void chooseUser();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_users;
    QLabel *m_kind;
};

} // namespace maintenance::forms
