#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace core {
struct AppContext;
}

namespace maintenance::forms {

// "Výběr materiálu" of the tab " Materiál ": the spare parts of the machines
// that hold the current kind, offered with check boxes; "OK" makes material
// rows of the ticked parts the kind lacks, "Zpět" leaves the offer.
class KindPartsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit KindPartsPanel(core::AppContext &context, QWidget *parent = nullptr);

    QPushButton *offerButton() const { return m_offer; }
    QTreeWidget *parts() const { return m_parts; }
    QWidget *panel() const { return m_panel; }

    // "Výběr materiálu".
    void offer();
    // "OK".
    void take();
    // "Označit vše" / "Odznačit vše".
    void markAll(bool marked);
    // "Zpět".
    void leave();

private:
    core::AppContext &m_context;
    QPushButton *m_offer = nullptr;
    QWidget *m_panel = nullptr;
    QTreeWidget *m_parts = nullptr;
};

} // namespace maintenance::forms
