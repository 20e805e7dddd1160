#pragma once

#include <QDialog>

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FieldForm;
}

namespace machines {

namespace card {
class SteppedSlots;
}

// "Další řady stupňovité údržby": the further stepped series of the machine
// current in TDM.fftStroje, numbered per machine, each with five levels whose
// kinds are picked in the kinds register under the one-kind-per-machine rule.
class TfrmStrojeRadyStup : public QDialog
{
    Q_OBJECT

public:
    TfrmStrojeRadyStup(core::AppContext &context, const core::ScreenRegistry &screens,
                       QWidget *owner = nullptr);
    ~TfrmStrojeRadyStup() override;

    static void registerScreen(core::ScreenRegistry &screens, core::AppContext &context);

    core::data::TableDataset &series() const { return *m_series; }
    // The pick and clear buttons of level 1-5.
    void pickKind(int level);
    void clearLevel(int level);

public Q_SLOTS:
    void done(int result) override;

private:
    // Rada: the machine's highest series number + 1.
    void numberNew();

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    std::unique_ptr<core::data::TableDataset> m_series;
    std::unique_ptr<card::SteppedSlots> m_slots;
};

} // namespace machines
