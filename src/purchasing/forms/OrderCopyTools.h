#pragma once

#include <QGroupBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
} // namespace ui::forms

namespace purchasing {

// "Kopie obj." of the order form: the current order copied on the tab
// "Detail", the selected orders of the list on the tab "Seznam", and on that
// tab "Vytvořit nové dle vzorů" with the templates ticked in "Výběr vzoru",
// each into a new order of the form's series (orders::OrderCopy).
class OrderCopyTools : public QObject
{
    Q_OBJECT

public:
    // button: "Kopie obj.", which gets the drop-down menu; storePending:
    // the form's pending edits stored first; changed: the form's state
    // display after new orders were made.
    OrderCopyTools(ui::forms::RegisterWindow &owner, ui::forms::DatasetGrid &list,
                   core::AppContext &context, QPushButton &button,
                   std::function<void()> storePending, std::function<void()> changed);

    ~OrderCopyTools() override;

    QAction *copyAction() const { return m_copy; }
    QAction *templatesAction() const { return m_fromTemplates; }
    QGroupBox *templatePicker() const { return m_picker; }
    ui::forms::DatasetGrid *templateGrid() const { return m_templateGrid; }
    core::data::TableDataset &templates() { return *m_templates; }
    QPushButton *createButton() const { return m_create; }
    // "Kopie obj." (btnKopieClick) by the tab shown.
    void btnKopieClick();
    // The menu offers "Vytvořit nové dle vzorů" on the list only.
    void pmKopieObjPopup();
    // "Vytvořit nové dle vzorů" of the menu: the templates shown to tick.
    void MenuItem6Click();
    // "Vytvořit nové dle vzorů" of the picker: a new order of each ticked
    // template, which is stamped.
    void LMDButton8Click();
    // "Zavřít" of the picker.
    void closePicker();

private:
    void copyCurrent();
    void copySelected();
    void buildPicker();
    // The writer rule on the orders: false, after the refusal, when one is
    // another user's.
    bool mayCopy(const std::vector<qint64> &orders, bool named);
    bool anyWriterMayBeCopied() const;
    int user() const;

    ui::forms::RegisterWindow &m_owner;
    ui::forms::DatasetGrid &m_list;
    core::AppContext &m_context;
    std::function<void()> m_storePending;
    std::function<void()> m_changed;
    QAction *m_copy = nullptr;
    QAction *m_fromTemplates = nullptr;
    std::unique_ptr<core::data::TableDataset> m_templates;
    QPointer<QGroupBox> m_picker; // goes with the list's page or with these tools
    ui::forms::DatasetGrid *m_templateGrid = nullptr;
    QPushButton *m_create = nullptr;
};

} // namespace purchasing
