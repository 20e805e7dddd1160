#pragma once

#include "ui/forms/CodeListDialog.h"

class QLabel;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace ui::forms {
class ListFilterButtons;
class ListLocate;
class TDBFinderEdit;
} // namespace ui::forms

namespace purchasing {

// "Katalogy": the supplier catalogue (MatDod), one entry per material and
// supplier, with the "Filtr" lamp, the stored filters, the export and the
// locate edit bound to the clicked column. Opened from the main menu only,
// where a double click does nothing.
class TfrmKatalogy : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmKatalogy(core::AppContext &context, core::ScreenRegistry &screens, bool fromMenu,
                 QWidget *owner = nullptr);
    ~TfrmKatalogy() override;

    static const Definition definition;

    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }
    // A title click: the locate edit takes a stored field's column.
    bool locateBy(int position);
    // The "..." of the material and partner cells.
    void pickCell(int position);

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    ui::forms::ListLocate *m_locate = nullptr;
    QLabel *m_finderTitle = nullptr;
};

} // namespace purchasing
