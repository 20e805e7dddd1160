#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace core {
class Prompt;
}
namespace maintenance::registers {
class DowntimeExportSettings;
}

namespace maintenance {

// "Export - automatický": the user's folder of the automatic downtime export,
// stored as soon as it is chosen or typed, and the first production day and
// the two times of day, stored on OK.
class TfrmExpProstoj : public QDialog
{
    Q_OBJECT

public:
    TfrmExpProstoj(registers::DowntimeExportSettings &settings, core::Prompt &prompt,
                   QWidget *parent);

    QLineEdit *folderEdit() const { return m_folder; }

private:
    void browse();
    void storeFolder();
    void accept() override;

    registers::DowntimeExportSettings &m_settings;
    core::Prompt &m_prompt;
    QLineEdit *m_folder;
    QDateEdit *m_from;
    QTimeEdit *m_first;
    QTimeEdit *m_second;
    QString m_stored;
};

} // namespace maintenance
