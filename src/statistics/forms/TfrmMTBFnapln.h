#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTimeEdit;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class FilterButtons;
} // namespace ui::forms

namespace statistics {

// "Naplnění disponibilního času MTBF": the available time of the ticked
// machines filled by weekday or removed, and imported from a file of hours
// per machine group; the downtime of performed maintenance written as the
// machines' downtime rows.
class TfrmMTBFnapln : public QDialog
{
    Q_OBJECT

public:
    TfrmMTBFnapln(core::AppContext &context, QWidget *owner);
    ~TfrmMTBFnapln() override;

    // "Naplnit", "Odstranit od-do", "Odstranit vše", "Import", and "Naplnit"
    // of tab "Prostoje": the downtime or repair time of the performed
    // maintenance its grid shows written as downtime rows.
    void LMDButton35Click();
    void LMDButton40Click();
    void LMDButton41Click();
    void btnImportClick();
    void downtimeFillClick();

    QListWidget *SMDBGrid2 = nullptr;
    std::array<QCheckBox *, 7> weekdays{};
    std::array<QTimeEdit *, 7> weekdayTimes{};
    QTimeEdit *DispCas = nullptr;
    QSpinBox *DispCasMin = nullptr;
    QDateEdit *DatumOD = nullptr;
    QDateEdit *DatumDO = nullptr;
    QDateEdit *DatumDelOD = nullptr;
    QDateEdit *DatumDelDO = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *LMDFileOpenEdit1 = nullptr;
    // "Před naplněním vymazat v evidenci MTBF prostoje od" with its two days.
    QCheckBox *cbVymazat = nullptr;
    QDateEdit *cxDateEdit1 = nullptr;
    QDateEdit *cxDateEdit2 = nullptr;
    // Tab "Prostoje": the performed maintenance, its filter and what to write.
    ui::forms::DatasetGrid *DBGrid3 = nullptr;
    ui::forms::FilterButtons *btnFiltr = nullptr;
    QButtonGroup *rgNaplnit = nullptr;
    QLabel *recordCounter = nullptr;
    core::data::TableDataset *maintenance() const { return m_maintenance.get(); }

private:
    QWidget *buildMain();
    QWidget *buildImport();
    QWidget *buildDowntime();
    // The maintenance list is open while its tab is shown.
    void showMaintenance(bool shown);
    void countMaintenance();
    QStringList selected() const;
    void setTicked(const QTime &time);
    // The ticked machines' downtime rows of the clearing range, when the user
    // confirms their number; false when reading or deleting failed.
    bool clearDowntime(const QStringList &machines);
    // Param.MTBFpath from the grouping and the description file, the
    // nightly import's source.
    void storeImport();

    core::AppContext &m_context;
    std::unique_ptr<core::data::TableDataset> m_maintenance;
};

} // namespace statistics
