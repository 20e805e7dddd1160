#pragma once

#include "ui/filters/StoredFilterBrowser.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QWidget;

namespace core {
struct AppContext;
}

namespace ui::forms {

class DatasetGrid;
class DatasetNavigator;

// "Předdefinované uložené filtry": the stored filters of the data module's
// stored-filter dataset as its caller restricted and positioned it, edited in
// place (name, input flag, personal order, the advanced text and the
// options), with the parts of a combined filter. OK (or a double click,
// unless the list was opened from the main menu) chooses the current row.
class TfrmUISfiltr : public QDialog
{
    Q_OBJECT

public:
    TfrmUISfiltr(core::AppContext &context, bool showInputColumn, QWidget *parent = nullptr);
    ~TfrmUISfiltr() override;

    filters::StoredFilterBrowser &browser() { return m_browser; }
    DatasetGrid *grid() const { return m_grid; }
    DatasetNavigator *navigator() const { return m_navigator; }
    QWidget *filterMemo() const { return m_filterMemo; }
    QWidget *readableMemo() const { return m_readableMemo; }
    QWidget *combiPanel() const { return m_combiPanel; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void currentChanged();
    void find();

    core::AppContext &m_context;
    filters::StoredFilterBrowser m_browser;
    DatasetGrid *m_grid = nullptr;
    DatasetNavigator *m_navigator = nullptr;
    QWidget *m_filterMemo = nullptr;
    QWidget *m_readableMemo = nullptr;
    QWidget *m_combiPanel = nullptr;
    QLabel *m_combiLabel = nullptr;
    QCheckBox *m_parts[3] = {};
    QLabel *m_partTexts[3] = {};
    QLabel *m_join = nullptr;
    QLabel *m_brackets[2] = {};
    QLabel *m_planAnd = nullptr;
};

} // namespace ui::forms
