#pragma once

#include "machines/forms/AssignmentList.h"

class QPlainTextEdit;
class QTabWidget;

namespace machines {

// "Číselník Výrobek - Nástroj - Stroj": the approved product-tool-machine
// combinations the deployment plan offers, with their preference journal
// (each change of the preference and each remark added, never edited), the
// user's titles of the ten free columns, the first fill from the two pair
// lists, the latest deployment day of each, and the jumps to the plan and
// the product-tool pair.
class TfrmVyrNastrojStr : public AssignmentList
{
    Q_OBJECT

public:
    static inline const QString name = QStringLiteral("TfrmVyrNastrojStr");
    static const Definition definition;

    TfrmVyrNastrojStr(core::AppContext &context, const core::ScreenRegistry &screens,
                      QWidget *owner = nullptr);
    ~TfrmVyrNastrojStr() override;

    // The titles of the free columns from the user's definitions.
    void applyOwnTitles();
    // "Přidat text do změny preference".
    void addRemark();
    // "Prvotní naplnění číselníku (z Výrobek - Nástroj a Nástroj - Stroj)".
    void fillFromPairs();
    // "Naplnit Posl. plán nasazování".
    void fillLatestDeployments();
    // "do plánu nasazování nástroje".
    void openPlan();

    QTabWidget *tabs() const { return m_tabs; }
    QPlainTextEdit *remarkBox() const { return m_remark; }

protected:
    void presetNewRows(const std::vector<std::pair<QString, QString>> &codes) override;

private:
    void newRow(core::data::Dataset &row);
    void writeJournalEntry(const QVariant &oldValue, const QVariant &newValue);

    QTabWidget *m_tabs = nullptr;
    QPlainTextEdit *m_remark = nullptr;
    core::data::Subscription m_preference;
    core::data::Subscription m_newRow;
    // The product and tool a new row starts with, from the product-tool list.
    QString m_presetProduct;
    QString m_presetTool;
};

} // namespace machines
