#pragma once

#include "ui/forms/RegisterWindow.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class ScreenDesigner;
} // namespace ui::forms
namespace ui::widgets {
class RichTextField;
}

namespace purchasing {

class EnquiryPartnersPanel;
class PartnerDocumentPrint;
class RichTextToolbar;

// "Poptávky": enquiries to a partner with their rows below the tabs, the
// offered and catalogue totals (kept by the data layer's PrepocetSum), the
// header's pickers and the enquiry turned into an order.
class TfrmPoptavky : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // Makes an order of the current enquiry (the series choice, the order form).
    using ToOrder = std::function<void()>;

    TfrmPoptavky(core::AppContext &context, const core::ScreenRegistry &screens,
                 core::services::DesktopOpener &opener, ToOrder toOrder, QWidget *owner = nullptr);
    ~TfrmPoptavky() override;

    QPushButton *orderButton() const { return m_order; }
    ui::forms::DatasetGrid *rowsGrid() const { return m_rows; }
    ui::forms::DatasetNavigator *rowsNavigator() const { return m_rowsNavigator; }

    // "Přepočet": the totals from the stored rows; 0 without rows.
    void recalculate();
    // "Vytvořit objednávku".
    void makeOrder();
    // "Kopie": the current enquiry copied as a new one, its partner chosen
    // first unless it has partners side by side.
    void copyEnquiry();
    QPushButton *copyButton() const { return m_copy; }

    // The side-by-side partners (multi-partner installation) in place of
    // the row grid: each slot's rows entered in a grid of its own; entering
    // one makes its partner the one "Txt" and the print work for, a double
    // click chooses it for the order.
    EnquiryPartnersPanel *partnersPanel() const { return m_partners; }
    ui::forms::DatasetGrid *partnerGrid(int slot) const;
    void pickSlotPartner(int slot);
    void chooseSlot(int slot);
    void showPartners();

    // "Txt": a non-stock text row, in the side-by-side view for the partner
    // entered last, after a question.
    void addTextRow();
    QPushButton *textRowButton() const { return m_text; }
    // The popup of "Ukončena" (pmJeKonPopup) and its "Odomknúť", offered in
    // the multi-partner installation on a finished enquiry.
    void prepareFinishedMenu();
    QAction *reopenAction() const { return m_reopen; }
    void reopen();

    // "Poptávka" of "Tisky": the current enquiry printed, pending edits
    // stored first; side by side, the rows of the partner entered last.
    void printEnquiry();
    QPushButton *printButton() const { return m_print; }
    // "s přílohou" and "bez přílohy" of "Mail", and "Mail klient": the
    // current enquiry mailed, pending edits stored first.
    void ZaslatMail(bool vPriloha);
    void mailClient();
    QPushButton *mailButton() const { return m_mailButton; }

    // "Text před", "Text po" and "Zvláštní poznámka" with their toolbar.
    ui::widgets::RichTextField *textBefore() const { return m_textBefore; }
    ui::widgets::RichTextField *textAfter() const { return m_textAfter; }
    RichTextToolbar *richBar() const { return m_richBar; }
    // The texts' pending changes written into the header; false when refused.
    bool commitTexts();

    // The run-time designer of the list's "Editor formuláře".
    ui::forms::ScreenDesigner *designer() const { return m_designer; }

    void opened(const core::ScreenCall &call) override;
    void accept() override;
    // The enquiry of that number, else the last one.
    void standOn(qint64 enquiry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDetail();
    QWidget *buildRows();
    // The list's rows: finished enquiries on lime green, the others on yellow.
    void paintEnquiryRows();
    void headerChanged();
    void pickPartner();
    // The request the enquiry is for, its texts and rows taken over.
    void pickRequest();
    void buildFinishedMenu(QWidget *finished);
    // Stores the header's and the row's pending edits; the current enquiry's
    // number, 0 when none or the store failed.
    qint64 storePending();
    PartnerDocumentPrint enquiryPrint() const;

    const core::ScreenRegistry &m_screens;
    core::services::DesktopOpener &m_opener;
    ToOrder m_toOrder;
    QPushButton *m_order = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_groupPick = nullptr;
    QPushButton *m_text = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_mailButton = nullptr;
    QMenu *m_finishedMenu = nullptr;
    QAction *m_reopen = nullptr;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetNavigator *m_rowsNavigator = nullptr;
    EnquiryPartnersPanel *m_partners = nullptr;
    RichTextToolbar *m_richBar = nullptr;
    ui::widgets::RichTextField *m_textBefore = nullptr;
    ui::widgets::RichTextField *m_textAfter = nullptr;
    ui::widgets::RichTextField *m_note = nullptr;
    bool m_multiPartner = false;
    ui::forms::ScreenDesigner *m_designer = nullptr;
};

} // namespace purchasing
