#pragma once

#include <QWidget>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class QueryDataset;
}

namespace maintenance::forms {

// The "Osobní kód opravy" tab: the users whose personal repair code is the
// current kind, read while the tab shows.
class KindPersonalCodeTab : public QWidget
{
    Q_OBJECT

public:
    explicit KindPersonalCodeTab(core::AppContext &context, QWidget *parent = nullptr);
    ~KindPersonalCodeTab() override;

    core::data::QueryDataset &users() const { return *m_users; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    core::AppContext &m_context;
    std::unique_ptr<core::data::QueryDataset> m_users;
};

} // namespace maintenance::forms
