/*
 * Takes over the cursor, which must not be null, as cursor() dereferences it.
 */
#include "ui/forms/CursorPanel.h"

#include "core/data/Dataset.h"

namespace ui::forms {

CursorPanel::CursorPanel(std::unique_ptr<core::data::Dataset> cursor, QWidget *parent)
    : QWidget(parent)
    , m_cursor(std::move(cursor))
{
}

CursorPanel::~CursorPanel() = default;

} // namespace ui::forms
