#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QStringList>

class QPushButton;

namespace core {
struct AppContext;
}

namespace ui::forms {
class ColourCells;
class StoredColourCombo;
class ListFilterButtons;
} // namespace ui::forms

namespace failures {

// What the report-type and resolution-type lists share: editable only when
// opened from the main menu by a user who may write, a read-only picker
// otherwise; the user's input filter at opening with the "Filtr" and stored
// filter buttons; colour columns drawn in their colour and chosen with a
// colour box over the cell; no filter left on the shared dataset afterwards.
class ReportTypeList : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    ReportTypeList(core::data::Dataset &list, const Definition &definition,
                   core::AppContext &context, bool fromMenu, QStringList colourFields,
                   QWidget *owner = nullptr);

    QPushButton *filterButton() const;
    QPushButton *storedFilterButton() const;
    // The colour box of a colour field (hidden until its cell is current).
    ui::forms::StoredColourCombo *colourBox(const QString &field) const;

    void done(int result) override;

private:
    void writeColour(const QString &field, const QVariant &colour);

    core::Prompt &m_prompt;
    QStringList m_colourFields;
    ui::forms::ColourCells *m_colours = nullptr;
    ui::forms::ListFilterButtons *m_filters = nullptr;
};

} // namespace failures
