#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::forms {

// "kopie z existující údržby": the panel over the kinds' list where the user
// picks the kind whose content fills the current one. "Kopírovat" warns
// between types, asks, copies (kinds::KindCopy) and closes the panel; a
// refused or declined copy leaves it open; "Zpět" closes it.
class KindCopyPanel : public QWidget
{
    Q_OBJECT

public:
    // sources: a cursor on StupneUdrzby kept by the caller while the panel
    // lives (tblKopie).
    KindCopyPanel(core::AppContext &context, core::data::TableDataset &sources,
                  QWidget *parent = nullptr);

    // Opens the list of every kind and shows the panel.
    void open();
    // "Zpět".
    void leave();
    // "Kopírovat".
    void copy();
    // True from open() until the copy ends or the panel is left.
    bool isCopying() const { return m_copying; }

    ui::forms::DatasetGrid *sourceGrid() const { return m_grid; }
    core::data::TableDataset &sources() const { return m_sources; }
    QPushButton *copyButton() const { return m_copy; }

Q_SIGNALS:
    // A copy went through; the kind was saved with the source's content.
    void copied();

private:
    core::AppContext &m_context;
    core::data::TableDataset &m_sources;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPushButton *m_copy = nullptr;
    bool m_copying = false;
};

} // namespace maintenance::forms
