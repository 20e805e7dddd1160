#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace core {
struct AppContext;
}
namespace purchasing::followup {
class ApprovedOrderExport;
}

namespace purchasing {

// "Export schválených objednávek": the month of a normal export or the batch
// of a repeated one, the export folder and the file settings (stored in
// Param as they change), "OK" exports and closes.
class TfrmExportObj : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmExportObj(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmExportObj() override;

    followup::ApprovedOrderExport &exporter() const { return *m_export; }
    QRadioButton *normal() const { return m_normal; }
    QRadioButton *repeated() const { return m_repeated; }
    QComboBox *month() const { return m_month; }
    QComboBox *year() const { return m_year; }
    QSpinBox *batch() const { return m_batch; }
    QCheckBox *onlyCancelled() const { return m_onlyCancelled; }
    QLineEdit *folder() const { return m_folder; }

public Q_SLOTS:
    void accept() override;

private:
    void store(const QString &field, const QVariant &value);

    core::AppContext &m_context;
    std::unique_ptr<followup::ApprovedOrderExport> m_export;
    QRadioButton *m_normal = nullptr;
    QRadioButton *m_repeated = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_year = nullptr;
    QSpinBox *m_batch = nullptr;
    QCheckBox *m_onlyCancelled = nullptr;
    QLineEdit *m_folder = nullptr;
};

} // namespace purchasing
