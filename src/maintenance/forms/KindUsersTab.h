#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace core {
struct AppContext;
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

    KindUsersTab(core::AppContext &context, List list, QWidget *parent = nullptr);
    ~KindUsersTab() override;

    core::data::TableDataset &users() const { return *m_users; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_users;
    QLabel *m_kind;
};

} // namespace maintenance::forms
