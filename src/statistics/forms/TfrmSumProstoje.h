#pragma once

#include "ui/forms/CodeListDialog.h"

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;

namespace core {
struct AppContext;
}
namespace ui::forms {
class ListFilterButtons;
class TDBFinderEdit;
} // namespace ui::forms

namespace statistics {

// "Srovnávací prostoje": the comparative downtime per machine and month,
// edited in its grid, filtered by year and month or the filter dialog, and
// imported from the cost centres' file.
class TfrmSumProstoje : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    static const Definition definition;

    TfrmSumProstoje(core::AppContext &context, QWidget *owner);
    ~TfrmSumProstoje() override;

    // "Filtruj": the rows of the chosen year and month.
    void LMDButton1Click();
    // "Import": the file chosen, shown, confirmed and imported.
    void btnImportClick();
    // The import of a chosen file (steps after the file dialog).
    void importFile(const QString &path);
    // Where the import's file comes from; the file dialog unless replaced.
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }

    QComboBox *cbRok = nullptr;
    QComboBox *cbMesic = nullptr;
    QProgressBar *P1 = nullptr;
    ui::forms::ListFilterButtons *filterButtons() const { return m_filters; }
    ui::forms::TDBFinderEdit *finder() const { return m_finder; }

private:
    QString chooseFile();

    core::AppContext &m_context;
    ui::forms::ListFilterButtons *m_filters = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QLabel *m_finderField = nullptr;
    std::function<QString()> m_chooseFile;
};

} // namespace statistics
