#pragma once

#include "core/data/EventListeners.h"
#include "machines/nonstepped/NonSteppedKinds.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines::nonstepped {

class LastDoneDateDelegate;

// "Nestupň. údržby" of the machine register: the machine's non-stepped
// kinds with their last execution, a kind assigned from the kinds picker,
// the frequency explained after a date is picked, and the rows copied to
// another machine. The rules are NonSteppedKinds'.
class NonSteppedTab : public QWidget
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool()> subtreeShown;
        std::function<QString()> subtreeRoot;
        // The machine picker; the chosen machine's number, nothing when
        // cancelled.
        std::function<std::optional<QString>()> pickMachine;
        // The register moves to the machine.
        std::function<void(const QString &number)> showMachine;
    };

    NonSteppedTab(core::AppContext &context, const core::ScreenRegistry &screens,
                  core::data::Dataset &kindDetail, Hooks hooks, QWidget *parent = nullptr);
    ~NonSteppedTab() override;

    ui::forms::DatasetGrid *grdUIS() const { return m_grid; }
    NonSteppedKinds &kinds() { return m_kinds; }

    void grdUISEditButtonClick(const QString &field);
    // "Kopie údržeb do jiného stroje".
    void LMDButton56Click();
    // The frequency of the current row from this last execution, shown.
    void DateTimePicker1PropertiesCloseUp(const QDateTime &chosen);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDescription();
    void dateEdited();
    // The date editor of PoslUdrzba, with a time of day as the plans are made.
    void installDateEditor();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::Dataset &m_kindDetail;
    Hooks m_hooks;
    NonSteppedKinds m_kinds;
    ui::forms::DatasetGrid *m_grid = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPushButton *m_copy = nullptr;
    core::data::Subscription m_dateWatch;
    LastDoneDateDelegate *m_dateEditor = nullptr;
    bool m_planByHour = false; // Param.JePlanDleCIP, read each time the tab shows
};

} // namespace machines::nonstepped
