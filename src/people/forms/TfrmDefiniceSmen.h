#pragma once

#include "core/data/EventListeners.h"

#include <QDialog>

#include <vector>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class FieldEditor;
class StoredColourCombo;
} // namespace ui::forms

namespace people {

// "Definice směn": start, end, background and font colour of the four shifts,
// the one row of DefiniceSmen (made on the first opening). Every time typed
// and every colour picked is stored at once.
class TfrmDefiniceSmen : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDefiniceSmen(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmDefiniceSmen() override;

    // Shift 1 to 4: its start or end editor, its background or font picker.
    ui::forms::FieldEditor *timeEditor(int shift, bool end) const;
    ui::forms::StoredColourCombo *colourPicker(int shift, bool font) const;

    void accept() override;
    void done(int result) override;

private:
    void storeColour(const QString &field, qint32 value);
    void postPending();

    core::AppContext &m_context;
    core::data::TableDataset &m_definitions;
    std::vector<ui::forms::FieldEditor *> m_times;
    std::vector<ui::forms::StoredColourCombo *> m_colours;
    std::vector<core::data::Subscription> m_subscriptions;
    bool m_postQueued = false;
};

} // namespace people
