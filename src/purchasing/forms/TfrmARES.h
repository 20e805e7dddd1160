#pragma once

#include "purchasing/partners/AresComparison.h"
#include "purchasing/partners/AresPages.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class MemDataset;
} // namespace core::data
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
}

namespace purchasing {

// "Výsledek vyhledávání v systému ARES": the partner's stored values beside
// the register's (rxARES), differing rows on yellow in bold, and
// "Aktualizovat vše", which writes the register's values into the partner.
class TfrmARES : public QDialog
{
    Q_OBJECT

public:
    TfrmARES(partners::AresComparison comparison, core::data::Dataset &partner, const QString &ico,
             partners::AresPages pages, core::services::DesktopOpener &opener, core::Prompt &prompt,
             QWidget *owner = nullptr);
    ~TfrmARES() override;

    core::data::MemDataset &rxARES() const { return *m_rows; }
    QLabel *lVysledek() const { return m_outcome; }
    QPushButton *btnRefresh() const { return m_refresh; }
    ui::forms::DatasetGrid *grid() const { return m_grid; }

    void btnRefreshClick();

private:
    partners::AresComparison m_comparison;
    core::data::Dataset &m_partner;
    core::Prompt &m_prompt;
    std::unique_ptr<core::data::MemDataset> m_rows;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QLabel *m_outcome = nullptr;
    QPushButton *m_refresh = nullptr;
    // Last: the widgets go before the members they show.
    ui::forms::WidgetsFirst m_widgetsFirst{*this};
};

} // namespace purchasing
