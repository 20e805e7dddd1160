/*
 * Asks for the name of an xlsx file to save, building the dialog at the first request and reusing
 * it later, which is how it remembers its folder. chooseFile() prefers the shared instance among
 * the services and otherwise uses a temporary one.
 */
#include "ui/forms/SheetSaveDialog.h"

#include "core/app/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace ui::forms {

SheetSaveDialog::SheetSaveDialog(QWidget *owner)
    : m_owner(owner)
{
}

// Defined here because the unique_ptr needs the complete QFileDialog type to delete it.
SheetSaveDialog::~SheetSaveDialog() = default;

QString SheetSaveDialog::choose(const QString &folder, const QString &fileName)
{
    if (!m_dialog) {
        m_dialog = std::make_unique<QFileDialog>(m_owner);
        m_dialog->setObjectName(u"FileSaveDialog1"_s);
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setFileMode(QFileDialog::AnyFile);
        m_dialog->setDefaultSuffix(u"xlsx"_s);
        m_dialog->setNameFilter(u"Excel (*.xlsx)"_s);
    }
    if (!folder.trimmed().isEmpty())
        m_dialog->setDirectory(folder);
    m_dialog->selectFile(fileName);
    if (m_dialog->exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string if the list is empty, the same answer as Cancel.
    return m_dialog->selectedFiles().value(0);
}

QString SheetSaveDialog::chooseFile(core::AppContext &context, const QString &folder,
                                    const QString &fileName)
{
    if (auto *shared = context.services.get<SheetSaveDialog>())
        return shared->choose(folder, fileName);
    return SheetSaveDialog(QApplication::activeWindow()).choose(folder, fileName);
}

} // namespace ui::forms
