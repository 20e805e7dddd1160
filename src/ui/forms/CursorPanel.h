#pragma once

#include "ui/forms/WidgetsFirst.h"

#include <QWidget>

#include <memory>

namespace core::data {
class Dataset;
}

namespace ui::forms {

// A panel over a cursor of its own, for parts a screen builds and drops
// again (one column per partner): the panel's widgets go before the cursor
// they show, so dropping the panel drops both.
class CursorPanel : public QWidget
{
    Q_OBJECT

public:
    CursorPanel(std::unique_ptr<core::data::Dataset> cursor, QWidget *parent);
    ~CursorPanel() override;

    core::data::Dataset &cursor() const { return *m_cursor; }

private:
    std::unique_ptr<core::data::Dataset> m_cursor;
    WidgetsFirst m_widgets{*this};
};

} // namespace ui::forms
