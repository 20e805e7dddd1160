#pragma once

#include "maintenance/entry/followups/CountermeasureReports.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class FieldEditor;
class RegisterWindow;
} // namespace ui::forms

namespace failures {

namespace ewo {
class EwoEditRights;
}

// The sheet's page "Opatření proti opakování se poruchy": the six
// countermeasures with their owners and dates; a double click marks one red
// or back, or picks its owner from the workers list. Where countermeasures
// become failure reports, each shows its report's state in its link (Delete
// clears it, "…" opens the report) and "VYTVOŘIT HLÁŠENÍ" writes them.
class EwoMeasuresPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    using Marks = maintenance::entry::followups::CountermeasureReports::Marks;

    // The editors are the register window's; rights are the user's of the
    // moment; withReports: countermeasures become failure reports.
    EwoMeasuresPage(ui::forms::RegisterWindow &window, core::AppContext &context,
                    shell::Shell &shell, core::data::TableDataset &sheets,
                    const ewo::EwoEditRights &rights, bool withReports, QWidget *parent);
    ~EwoMeasuresPage() override;

    // A field of countermeasure n (1-6): "PorHlas", 3 gives "PorHlas3".
    static QString numbered(const char16_t *name, int n);

    // Another sheet: the marks white again, the links recoloured.
    void sheetMoved();
    // Recolours the links and sets the sheet's state letter.
    void NastavBarvyHlas();
    void btnVytvorHlasClick();
    // A double click on countermeasure n (1-6): its mark red or back.
    void toggleMark(int n);
    // A double click on the owner of countermeasure n (1-6): a worker picked
    // from the workers list becomes its owner.
    void pickOwner(int n);
    const Marks &marks() const { return m_marks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *linkRow(ui::forms::RegisterWindow &window, QWidget *box, int n);
    void paintMarks();
    void paintLinks();
    void clearLink(int n);
    void showReport(int n);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    core::data::TableDataset &m_sheets;
    const ewo::EwoEditRights &m_rights;
    bool m_withReports;
    std::array<ui::forms::FieldEditor *, 6> m_measures{};
    std::array<ui::forms::FieldEditor *, 6> m_links{};
    std::array<ui::forms::FieldEditor *, 6> m_owners{};
    Marks m_marks{};
    std::unique_ptr<maintenance::entry::followups::CountermeasureReports> m_reports;
};

} // namespace failures
