#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QStringList>

class QPushButton;

namespace core {
struct AppContext;
}

namespace ui::forms {
class StoredColourCombo;
class TnxFilterDialog;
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

    QPushButton *filterButton() const { return m_filter; }
    QPushButton *storedFilterButton() const { return m_stored; }
    // The colour box of a colour field (hidden until its cell is current).
    ui::forms::StoredColourCombo *colourBox(const QString &field) const;

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFiltered(bool on);
    void filterToggled(bool on);
    void openStoredFilters();
    void removeFilter();
    void placeColourBox();
    void writeColour(const QString &field, const QVariant &colour);

    core::Prompt &m_prompt;
    QStringList m_colourFields;
    std::vector<ui::forms::StoredColourCombo *> m_colourBoxes;
    QPushButton *m_filter = nullptr;
    QPushButton *m_stored = nullptr;
    ui::forms::TnxFilterDialog *m_filterDialog = nullptr;
};

} // namespace failures
