#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// The tools attached to a machine (Stroje.PripojenK holds its number), read
// only, several rows selectable. "Karta nástroje" opens the tool's card in
// the machine register for a user with the register's right.
class TfrmPripojNastroje : public QDialog
{
    Q_OBJECT

public:
    // openCard(number): shows the tool in the register and answers whether
    // it was found there; null without the right.
    TfrmPripojNastroje(core::db::Connection &connection, const QString &machine,
                       core::Prompt &prompt, std::function<bool(const QString &)> openCard,
                       QWidget *owner = nullptr);
    ~TfrmPripojNastroje() override;

    core::data::TableDataset &tools() const { return *m_tools; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // "Karta nástroje" on the current tool.
    void openToolCard();

private:
    core::Prompt &m_prompt;
    std::function<bool(const QString &)> m_openCard;
    std::unique_ptr<core::data::TableDataset> m_tools;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace machines
