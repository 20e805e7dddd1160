#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace core {
struct AppContext;
}

namespace stock {

// "Výběr" of "Export Axapta": a new batch of a month and year, or the export
// of one batch again. OK asks for the file, writes the batch and closes the
// dialog, also after an error; a cancelled file choice records nothing.
class TfrmAxapta : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAxapta(core::AppContext &context, QWidget *owner = nullptr);

    void accept() override;

    // Asked for the file's path with the proposed one; empty cancels.
    std::function<QString(const QString &proposed)> chooseFile;

private:
    void exportBatch();

    core::AppContext &m_context;
    QRadioButton *m_newBatch;
    QRadioButton *m_repeat;
    QComboBox *m_month;
    QComboBox *m_year;
    QSpinBox *m_batch;
};

} // namespace stock
