#pragma once

#include <QObject>

class QWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}
namespace ui::forms {
class FieldForm;
}

namespace stock {

// The card's edits that answer a key, a double click or their "…": Delete
// in "Skupina" and "Druh mat." clears the field (the material in edit), a
// double click on "Výrobce" picks the maker from the partners register and
// posts, the unit's "…" picks it from the units list (the material stays in
// edit), and where the setting asks for it a double click on "Specifikace"
// picks a machine's name and posts.
class MaterialFieldGestures : public QObject
{
    Q_OBJECT

public:
    MaterialFieldGestures(core::AppContext &context, const core::ScreenRegistry &screens,
                          core::data::Dataset &catalogue, ui::forms::FieldForm &card,
                          QObject *parent);

    // The workstation's setting that lets "Specifikace" name a machine.
    static const QString machineSpecificationSetting;

    void clearField(const QString &field);
    void chooseMaker();
    void chooseUnit();
    void chooseMachineSpecification();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(const ui::forms::FieldForm &card, const QString &field);

    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
    core::data::Dataset &m_catalogue;
};

} // namespace stock
