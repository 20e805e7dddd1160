#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace ui::forms {
class RegisterWindow;
}
namespace ui::widgets {
class RichTextField;
}

namespace purchasing {

class RichTextToolbar;

// The order form's tab "Detail" over the header's declared editors: the
// pickers beside them, the fields only the rules and state boxes write, the
// Delete key on the optional references, "Přepočet" of the totals, the texts
// before and after the rows with their toolbar, "Plnit od" taken from the
// day sent, and the issuer label's double click.
class OrderDetailTab : public QObject
{
    Q_OBJECT

public:
    // A "…" button of the header: its field, what it opens and whether that
    // is there to open (a screen not registered leaves the button off).
    struct Picker
    {
        QString field;
        std::function<void()> pick;
        bool available = true;
    };

    // recalculate: "Přepočet"; issuerClicked: a double click on "Vystavil".
    OrderDetailTab(ui::forms::RegisterWindow &owner, core::AppContext &context,
                   core::data::TableDataset &order, const std::vector<Picker> &pickers,
                   bool jobLink, std::function<void()> recalculate,
                   std::function<void()> issuerClicked);

    ui::widgets::RichTextField *textBefore() const { return m_textBefore; }
    ui::widgets::RichTextField *textAfter() const { return m_textAfter; }
    // The text the rich-text toolbar works on.
    ui::widgets::RichTextField *richEditor() const;

    // DBDateEdit4Exit: an empty PlnitOd takes the day of DatOdesl.
    void DBDateEdit4Exit();
    // DBRichEdit1Exit: an empty Zkratka takes the start of "Text před".
    void DBRichEdit1Exit();

protected:
    // Leaving "Odeslána" or "Schválit do" fills an empty "Plnit od".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTexts(QWidget &frame);

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    core::data::TableDataset &m_order;
    std::function<void()> m_issuerClicked;
    RichTextToolbar *m_richBar = nullptr;
    ui::widgets::RichTextField *m_textBefore = nullptr;
    ui::widgets::RichTextField *m_textAfter = nullptr;
    std::vector<const QObject *> m_dateExits;
    const QObject *m_issuerLabel = nullptr;
};

} // namespace purchasing
