#pragma once

#include <QDialog>

class QPlainTextEdit;
class QSettings;

namespace core::log {

class VypisLog;

// The log window "Výpis": shows the shared listing modally whenever a routine
// asks for it, keeps its place and size in the workstation's settings, prints
// the lines, and clears the listing when it closes.
class TfrmVypis : public QDialog
{
    Q_OBJECT

public:
    TfrmVypis(VypisLog &log, QSettings &registry, QWidget *parent = nullptr);

    QPlainTextEdit *MemoHlaseni() const { return m_memo; }

    // Shows the listing and waits until the window is closed.
    void showListing();

protected:
    void done(int result) override;

private:
    void print();

    VypisLog &m_log;
    QSettings &m_registry;
    QPlainTextEdit *m_memo;
};

} // namespace core::log
