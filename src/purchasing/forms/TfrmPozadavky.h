#pragma once

#include "purchasing/requests/RequestStates.h"
#include "purchasing/requests/RequestStripColours.h"
#include "ui/forms/RegisterWindow.h"

#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace core {
class ScreenRegistry;
}
namespace core::modules {
class TDMobj;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class DatasetNavigator;
class ScreenDesigner;
class FieldForm;
} // namespace ui::forms
namespace ui::widgets {
class RichTextField;
}

namespace purchasing {

// "Požadavky": purchase requests with their rows below the tabs, the header's
// pickers, the state boxes and the expected date (RequestStates), and the
// request turned into an order. The issuer's guard and the checks of a save
// are the data layer's (TDMobj).
class TfrmPozadavky : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    using State = requests::RequestStates::State;
    // Makes an order or an enquiry of the request, with their questions and
    // pickers.
    using Conversion = std::function<void(qint64 request)>;

    TfrmPozadavky(core::AppContext &context, const core::ScreenRegistry &screens,
                  core::services::DesktopOpener &opener, Conversion toOrder, Conversion toEnquiry,
                  QWidget *owner = nullptr);

    QCheckBox *stateBox(State state) const { return m_states.at(state); }
    QPushButton *orderButton() const { return m_order; }
    QPushButton *textRowButton() const { return m_text; }
    ui::forms::DatasetGrid *rowsGrid() const { return m_rows; }
    ui::forms::DatasetNavigator *rowsNavigator() const { return m_rowsNavigator; }
    // The header strip, coloured by the request's state.
    QLabel *headerStrip() const { return m_strip; }
    QDateEdit *expectedDate() const { return m_expected; }

    // The request and its first row of the material, the entry filter dropped
    // when the request lies outside it; false when there is no such request.
    bool showRequest(qint64 request, const QString &material);

    void toggleState(State state);
    void setExpectedDate(const QDate &date);
    // "Vytvořit objednávku".
    void makeOrder();
    // "Vytvořit poptávku".
    void makeEnquiry();
    QPushButton *enquiryButton() const { return m_enquiry; }
    // "Požadavek" of "Tisk": the current request printed, pending edits
    // stored first.
    void printRequest();
    QPushButton *printButton() const { return m_print; }
    // "s přílohou" and "bez přílohy" of "Mail": the current request mailed,
    // pending edits stored first.
    void ZaslatMail(bool vPriloha);
    QPushButton *mailButton() const { return m_mailButton; }
    // "Txt": a non-stock row coded TXT and its position.
    void addTextRow();
    // "Zpětné naplnění uložených údajů" of the rows' menu.
    void backfillNames();

    // From the menu on the last request; another screen hands over
    // jumpArgument() to stand on a request's row.
    void opened(const core::ScreenCall &call) override;
    static QString jumpArgument(qint64 request, const QString &material);

    // The texts' changes written into the header; false when it refused.
    bool commitTexts();

    // The run-time designer of the list's "Editor formuláře".
    ui::forms::ScreenDesigner *designer() const { return m_designer; }

public Q_SLOTS:
    void accept() override;

private:
    void buildDetail();
    // The detail's pieces: the header's fields with their pickers, the state
    // boxes with the expected date, the rich texts, the buttons under them.
    ui::forms::FieldForm *buildHeaderFields(core::modules::TDMobj &dm, QWidget *page);
    QVBoxLayout *buildStates(QWidget *page);
    QHBoxLayout *buildTexts(core::modules::TDMobj &dm, QWidget *page);
    QHBoxLayout *buildDetailBar(QWidget *page);
    QWidget *buildRows();
    // The list's rows in their states' colours, as the header strip.
    void paintRequestRows();
    void headerChanged();
    bool mayEditRequests() const;
    void pickOrderType();
    void pickOperationType();
    void pickMachine();
    void pickCostCentre();
    // The request's failure report picked, or made after a question when
    // the request names none.
    void pickFailureReport();
    void newFailureReport();

    const core::ScreenRegistry &m_screens;
    core::services::DesktopOpener &m_opener;
    void convert(const Conversion &conversion);
    // Stores the header's and the row's pending edits; the current request's
    // number, 0 when none or the store failed.
    qint64 storePending();

    Conversion m_toOrder;
    Conversion m_toEnquiry;
    std::map<State, QCheckBox *> m_states;
    std::map<State, QLabel *> m_dates;
    QDateEdit *m_expected = nullptr;
    QLabel *m_strip = nullptr;
    requests::RequestStripColours m_colours;
    QPushButton *m_order = nullptr;
    QPushButton *m_enquiry = nullptr;
    QPushButton *m_text = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_mailButton = nullptr;
    ui::forms::DatasetGrid *m_rows = nullptr;
    ui::forms::DatasetNavigator *m_rowsNavigator = nullptr;
    std::vector<ui::widgets::RichTextField *> m_texts;
    ui::forms::ScreenDesigner *m_designer = nullptr;
};

} // namespace purchasing
