#pragma once

#include "ui/kit/FormEditorHost.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <array>

class QObject;

namespace core {
class Prompt;
class Texts;
} // namespace core
namespace core::db {
class Connection;
}

namespace shell {

// The form editor's views, request and window interface live with the kit,
// which the editor belongs to.
using FormEditorView = ui::kit::FormEditorView;
using FormEditorRequest = ui::kit::FormEditorRequest;
using FormEditorHost = ui::kit::FormEditorHost;

// Opens the form editor for one form at a time.
class FormEditorOpener : public ui::kit::FormEditorOpening
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    FormEditorOpener(core::db::Connection &connection, core::Prompt &prompt,
                     const core::Texts &texts);

    void setHost(FormEditorHost *host) { m_host = host; }

    // Opens the editor on the overrides of AForm stored under vName in the
    // active language. False, after a warning, while the editor shows another
    // form, and when there is no editor.
    bool SetFilterFormCaption(QObject *AForm, const QString &vName) override;

    QObject *EditedForm() const { return m_editedForm; }
    const QString &EditedFormName() const { return m_editedFormName; }
    // The rows of each view of the form last opened.
    const std::array<int, 4> &viewCounts() const { return m_viewCounts; }

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Texts &m_texts;
    FormEditorHost *m_host = nullptr;
    QPointer<QObject> m_editedForm;
    QString m_editedFormName;
    std::array<int, 4> m_viewCounts{};
};

} // namespace shell
