#pragma once

#include "core/data/EventListeners.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderMailVariant.h"
#include "purchasing/orders/OrderStateDisplay.h"
#include "ui/forms/RegisterWindow.h"

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDMobj;
}
namespace core::services {
class DesktopOpener;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
class FieldEditor;
class FieldForm;
class ScreenDesigner;
} // namespace ui::forms
namespace ui::widgets {
class TAngleLabel;
class RichTextField;
class TMAPIMail;
} // namespace ui::widgets
namespace purchasing::orders {
class HeaderChoices;
class OrderContext;
} // namespace purchasing::orders

namespace purchasing::approval {
class ApprovalMail;
}

namespace purchasing {

class OrderApprovalTab;
class OrderButtonBar;
class OrderDetailTab;
class OrderHeaderPicking;
class OrderListTab;
class OrderNoteTab;
class OrderRowsPane;
class OrderFollowUpTools;
class OrderCopyTools;
class OrderMoreRows;
class OrderServiceTools;
using ui::widgets::RichTextField;

// "Objednávky": the purchase orders of TDMobj declared on the register piece,
// one non-modal instance reached through the series choice. Its state
// display locks an order in approval, approved, rejected or cancelled; the
// header's pickers, the row grid with its material, unit and account
// choices and the totals recalculation work on the current order.
class TfrmObjednavky : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    TfrmObjednavky(core::AppContext &context, shell::Shell &shell, orders::OrderContext &orders,
                   approval::ApprovalMail &mail, QWidget *owner = nullptr);
    ~TfrmObjednavky() override;

    ui::forms::DatasetGrid *listGrid() const { return m_list; }
    ui::forms::DatasetGrid *rowsGrid() const { return m_rows; }
    ui::forms::DatasetNavigator *fullNavigator() const { return m_full; }
    ui::forms::DatasetNavigator *reducedNavigator() const { return m_reduced; }
    ui::forms::DatasetNavigator *rowsNavigator() const { return m_rowsNavigator; }
    ui::widgets::TAngleLabel *stateLabel() const { return m_stateLabel; }
    const orders::OrderStateDisplay::State &state() const { return m_state; }
    ui::widgets::TMAPIMail &MAPIMail1() const { return *m_mail; }
    QPushButton *sendButton() const { return m_send; }
    QCheckBox *finishedBox() const { return m_finished; }
    QCheckBox *sentBox() const { return m_sent; }
    OrderFollowUpTools *followUpTools() const { return m_followUp; }
    OrderApprovalTab *approvalTab() const { return m_approvalTab; }
    OrderListTab *listTab() const { return m_listTab; }

    // "Poslat ke schválení" (btnSchvalovaniClick) for the current order.
    void PoslatKeSchvaleni();
    // The state check boxes: "Ukončena" (DBCheckBox1MouseUp) and "Odeslána"
    // (DBCheckBox3MouseUp), clicked to the state given.
    void DBCheckBox1MouseUp();
    void DBCheckBox3MouseUp(bool sent);
    // "Mail" (ZaslatMail): the current order to its partner; vPriloha: with
    // the printed order attached.
    void ZaslatMail(bool vPriloha);
    // "Mail klient": the order with its print to the mail program, whatever
    // the mail settings.
    void Mailklient1Click();
    // "Objednávka" of "Tisk": the current order printed.
    void Objednvka1Click();
    // "Průvodka k odvozu zařízení do opravy" (toRepair) and "Průvodka k
    // převzetí zařízení z opravy" of "Tisk" for the current order.
    void printTransportNote(bool toRepair);
    // What opens a printed file (the desktop's opener unless replaced).
    void setFileOpener(core::services::DesktopOpener &opener) { m_opener = &opener; }
    // "Txt" (btnTxtClick): a free-text row for an order with a partner.
    void addTextRow();
    // "Přidat do pozn." on "Poznámka": the text below the note added to it
    // as a dated block.
    OrderNoteTab *noteTab() const { return m_note; }
    // The finished box's menu: "Odomknúť" only for a finished order of the
    // multi-partner installation, opening it again.
    void pmJeKonPopup();
    void OdemknoutClick();
    QAction *reopenAction() const { return m_reopen; }
    // The list menu opening: "STORNO", "JeVzor" and "Přepočet" offered
    // for the current order and user.
    void PopupMenu4Popup();
    // "JeVzor" of the list menu: the current order made a template or not.
    void JeVzor1Click(bool ticked);
    QAction *templateAction() const { return m_markTemplate; }
    QPushButton *mailButton() const { return m_mailButton; }
    QPushButton *copyButton() const { return m_copy; }
    OrderCopyTools *copyTools() const { return m_copyTools; }
    OrderMoreRows *moreRows() const { return m_moreRows; }
    OrderServiceTools *serviceTools() const { return m_serviceTools; }
    ui::forms::ScreenDesigner *designer() const { return m_designer; }
    QPushButton *textRowButton() const { return m_text; }
    // The text the rich-text toolbar works on.
    RichTextField *richEditor() const;
    RichTextField *textBefore() const { return m_textBefore; }
    RichTextField *textAfter() const { return m_textAfter; }

    // The state display (DBEdit12Change): runs whenever another order
    // becomes current and after the header changed.
    void DBEdit12Change();
    // The series choice was taken: its caption and series buttons.
    void seriesTaken();
    // "Přepočet" of the totals group: the current order's totals.
    void Prepocet();
    // "Přepočet" of the list menu: every listed order.
    void recalculateListed();

    // The header's pickers the form's own steps use.
    void pickPartner();
    void pickFailureReport();
    void pickPhase();
    void pickGroup();
    // The row grid's "..." buttons: material and unit.
    void pickRowCell(int position);

    // The issuer's signature for a printout of the current order.
    bool PripravPodpisVyst();
    void UvolniPodpisVyst();

    // Picking mode: shown modally on the list; the chosen order's CisObj on OK.
    bool pick();
    // Failure-report mode: a new order for the report, its partner asked at
    // once; closing the form postpones the report.
    void startFromFailureReport(qint64 report);

    void opened(const core::ScreenCall &call) override;

public Q_SLOTS:
    void accept() override;
    void reject() override;

    // DBDateEdit4Exit: an empty PlnitOd takes the day of DatOdesl.
    void DBDateEdit4Exit();
    // Label9DblClick: the order list read again, with the time it took.
    void Label9DblClick();

private:
    core::modules::TDMobj &dm() const;
    bool installation(orders::Installation installation) const;
    void openData();
    void buildDetail();
    void buildList();
    void buildDocuments();
    void buildTools();
    void buildButtons();
    void buildFinishedMenu();
    void navigatorInsert();
    // btnMailClick: the header and its rows stored before mailing.
    void storePendingEdits();
    // The order's print in the user's Attach folder for a mail; empty (and
    // told) when it cannot be made.
    QString orderCopy();
    // This installation's variant of the order mail, after the last layout choice.
    orders::OrderMailVariant mailVariant() const;
    void postponeFailureReport();
    void releaseList();
    bool userIssuesInSeries() const;
    QString loggedFullName() const;
    void receivedQuantityRule();

    shell::Shell &m_shell;
    orders::OrderContext &m_orders;
    std::unique_ptr<orders::HeaderChoices> m_choices;
    std::unique_ptr<OrderHeaderPicking> m_pickers;
    OrderRowsPane *m_pane = nullptr;
    OrderDetailTab *m_detail = nullptr;
    OrderListTab *m_listTab = nullptr;
    OrderButtonBar *m_buttons = nullptr;
    std::unique_ptr<ui::widgets::TMAPIMail> m_mail;
    approval::ApprovalMail &m_approvalMail;
    OrderApprovalTab *m_approvalTab = nullptr;
    OrderFollowUpTools *m_followUp = nullptr;
    OrderCopyTools *m_copyTools = nullptr;
    OrderMoreRows *m_moreRows = nullptr;
    OrderServiceTools *m_serviceTools = nullptr;
    ui::forms::ScreenDesigner *m_designer = nullptr;
    orders::OrderStateDisplay::State m_state;
    std::vector<core::data::Subscription> m_subscriptions;
    ui::forms::DatasetGrid *m_list = nullptr;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetNavigator *m_full = nullptr;
    ui::forms::DatasetNavigator *m_reduced = nullptr;
    ui::forms::DatasetNavigator *m_rowsNavigator = nullptr;
    ui::widgets::TAngleLabel *m_stateLabel = nullptr;
    QPushButton *m_send = nullptr;
    QCheckBox *m_finished = nullptr;
    QCheckBox *m_sent = nullptr;
    QPushButton *m_mailButton = nullptr;
    QPushButton *m_text = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_template = nullptr;
    OrderNoteTab *m_note = nullptr;
    QAction *m_reopen = nullptr;
    QAction *m_markTemplate = nullptr;
    RichTextField *m_textBefore = nullptr;
    RichTextField *m_textAfter = nullptr;
    core::services::DesktopOpener *m_opener = nullptr;
    bool m_closing = false;
    qint64 m_editableAfterApproval = 0; // CisObj of the order changed after approval
};

} // namespace purchasing
