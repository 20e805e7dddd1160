#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>

class QSlider;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace machines {

// "Upozorňovací externí údaje stroje": a small always-on-top window with the
// extended values of the register's current machine that have a window
// position, following the machine. Its opacity slider and grid layout are
// kept per user; closing it frees it.
class TfrmExtUdaje : public QWidget
{
    Q_OBJECT

public:
    TfrmExtUdaje(core::AppContext &context, QWidget *owner);
    ~TfrmExtUdaje() override;

    core::data::TableDataset &values() const { return *m_values; }
    QSlider *opacity() const { return m_opacity; }
    // Reads the current machine's values again.
    void showMachine();

private:
    QString opacityKey() const;
    void closeValues();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_values;
    QSlider *m_opacity = nullptr;
    // Last: the grid goes before the values it shows are closed.
    ui::forms::WidgetsFirst m_widgets{*this, [this] { closeValues(); }};
};

} // namespace machines
