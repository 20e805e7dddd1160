#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace core {
struct AppContext;
}

namespace maintenance {

// "Parametry skenování": the logged user's scanning settings (UisParam's
// TWAINfile, TWAINresolution, TWAINtype, TWAINtemp, TWAINparam), shown before
// a scan while "Zobrazit parametry skenování" is on. Every change is stored at
// once; the form cannot be closed without a local temporary folder.
class TfrmTWAIN : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTWAIN(core::AppContext &context, QWidget *parent = nullptr);

    // Whether the user wants the form before each scan.
    static bool wanted(core::AppContext &context);

    QComboBox *fileType() const { return m_file; }
    QComboBox *resolution() const { return m_resolution; }
    QComboBox *scanType() const { return m_type; }
    QLineEdit *tempFolder() const { return m_temp; }
    // Sets and stores a folder, as the folder picker does.
    void setTempFolder(const QString &folder);

    void done(int result) override;

private:
    void store(const QString &field, const QVariant &value);

    core::AppContext &m_context;
    QComboBox *m_file = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_temp = nullptr;
    QCheckBox *m_show = nullptr;
};

} // namespace maintenance
