#pragma once

#include <QDialog>

class QPlainTextEdit;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::forms {

// "Archiv druhů údržeb": the archive versions of maintenance kinds with their
// professions and workers, material and machines, read-only. Opened from the
// menu on every version, from the kinds register on the current kind's.
class TfrmDruhyUdrA : public QDialog
{
    Q_OBJECT

public:
    // kind: the versions of that kind only; empty: all.
    TfrmDruhyUdrA(core::AppContext &context, const QString &kind, QWidget *owner = nullptr);
    ~TfrmDruhyUdrA() override;

    // Under "TfrmDruhyUdrA" (menu "DruhydrebARCHV1"); the call's argument
    // names the kind. A kind without versions says so and opens nothing.
    static void registerScreen(core::ScreenRegistry &screens, core::AppContext &context);

    ui::forms::DatasetGrid *versionsGrid() const { return m_versions; }
    QTabWidget *pages() const { return m_pages; }

private:
    void showTexts();

    core::AppContext &m_context;
    QTabWidget *m_pages = nullptr;
    ui::forms::DatasetGrid *m_versions = nullptr;
    QPlainTextEdit *m_reason = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPlainTextEdit *m_preparation = nullptr;
};

} // namespace maintenance::forms
