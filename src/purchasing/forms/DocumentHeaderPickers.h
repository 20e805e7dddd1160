#pragma once

#include "purchasing/requests/DocumentRowPickers.h"
#include "ui/kit/ListColumn.h"

#include <QtGlobal>

#include <functional>
#include <vector>

class QAction;
class QBoxLayout;
class QMenu;
class QObject;
class QPushButton;
class QToolButton;
class QString;
class QWidget;

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}
namespace core::services {
class DesktopOpener;
}
namespace ui::forms {
class DatasetGrid;
class RegisterWindow;
class DatasetNavigator;
class FieldForm;
} // namespace ui::forms

namespace purchasing {

// The "…" button of a picker beside a field's editor; null without the editor.
QToolButton *addPickerButton(ui::forms::FieldForm *form, const QString &field, const QString &name,
                             bool available);

// The header pickers the request and enquiry forms share: each opens its
// list on the header's value and, on OK, writes and stores the header.
// Nothing changes without OK.
void pickOrderType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner);
// The header's Projekt from the projects.
void pickProject(core::AppContext &context, core::data::TableDataset &header, QWidget *owner);
// A transport mode into the header's field (an enquiry partner's DopravaP1…5).
void pickTransport(core::AppContext &context, core::data::TableDataset &header,
                   const QString &field, QWidget *owner);
// TypOperace and its securing text Zabezpeceni.
void pickOperationType(core::AppContext &context, core::data::TableDataset &header, QWidget *owner);
// EvidCislo and the machine's cost centre NaklStred.
void pickMachine(core::AppContext &context, const core::ScreenRegistry &screens,
                 core::data::TableDataset &header);
// NaklStred from the cost-centre picker, standing on the header's centre.
void pickCostCentre(core::AppContext &context, const core::ScreenRegistry &screens,
                    core::data::TableDataset &header);
// PorHlas and its machine EvidCislo from the failure-report picker, standing
// on the header's report; nothing while the header names no machine.
void pickFailureReport(core::AppContext &context, const core::ScreenRegistry &screens,
                       core::data::TableDataset &header);

// The "Dokumenty" tab of a purchasing document on the register's page: the
// files and web links of the header's number (keyField) in the store folder
// "<area>/<area>_<number>/" with the caption before the number, a file of
// the same name replaced only after a question; read-only while the header is.
void addDocumentsTab(core::AppContext &context, ui::forms::RegisterWindow &owner,
                     core::services::DesktopOpener &opener, const QString &tab,
                     core::data::TableDataset &documents, core::data::TableDataset &header,
                     const QString &keyField, const QString &area, const QString &caption);

// The rows of a purchasing document below its tabs: the heading, the grid
// "SMDBGrid2" whose material column has its "…" button (the row's material
// picked from the catalogue), and the navigator "DBNavigator2" in a bar the
// form may add its own buttons to.
struct DocumentRowsPane
{
    QWidget *pane = nullptr;
    ui::forms::DatasetGrid *grid = nullptr;
    ui::forms::DatasetNavigator *navigator = nullptr;
    QBoxLayout *bar = nullptr;
};
DocumentRowsPane documentRowsPane(core::AppContext &context, const core::ScreenRegistry &screens,
                                  core::data::TableDataset &rows,
                                  const std::vector<ui::kit::ListColumn> &columns,
                                  const char *translationContext, const QString &heading,
                                  QWidget *parent);

// "Přenést skupinu" of a purchasing document's rows: its menu adds the
// materials ticked in the catalogue, the parts ticked of the header's
// machine or of all machines, each filled up to its maximum stock after a
// question; nothing while the document cannot take rows.
QPushButton *rowPickersButton(core::AppContext &context, const core::ScreenRegistry &screens,
                              requests::DocumentRowPickers::Document document, QWidget *parent);

// Stores the document's pending header and row edits (what is typed
// first); the current document's number (keyField), 0 when there is none or
// the store failed (the failure told).
qint64 storePendingDocument(core::AppContext &context, core::data::TableDataset &header,
                            core::data::TableDataset &rows, const QString &keyField);

// An item of a button's drop-down menu, named for the form's designer.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &text, QObject *receiver,
                     std::function<void()> run);

// "Mail" of a purchasing document with its drop-down menu "s přílohou",
// "bez přílohy" and, when client is given, "Mail klient"; the menu stores
// the pending edits (store) before it opens.
QPushButton *documentMailButton(QWidget *parent, std::function<void()> store,
                                std::function<void(bool)> mail, std::function<void()> client = {});

// The material of the current row from the catalogue (a new row when there is
// none); the row stays in edit for the user to store.
void pickRowMaterial(core::AppContext &context, const core::ScreenRegistry &screens,
                     core::data::TableDataset &rows);

} // namespace purchasing
