/*
 * Opens the form editor after counting the stored overrides of a form in each view for the active
 * language. The form, its name and the counts are kept for the getters, and they change only once
 * the checks for a host and for another open form have passed.
 */
#include "shell/FormEditorOpener.h"

#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace shell {

FormEditorOpener::FormEditorOpener(core::db::Connection &connection, core::Prompt &prompt,
                                   const core::Texts &texts)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_texts(texts)
{
}

bool FormEditorOpener::SetFilterFormCaption(QObject *AForm, const QString &vName)
{
    const int language = m_texts.language();
    if (!m_host)
        return false;
    // Asking again for the form already shown is allowed: its rows are counted anew and the host
    // is called again.
    if (m_host->isShowing() && vName != m_editedFormName) {
        m_prompt.warning(tr("Form editor je již otevřený pro tento formulář : ", "IDS_10")
                         + m_editedFormName + u'\n'
                         + tr("Nejprve ukončete úpravu tohoto formuláře!", "IDS_11"));
        return false;
    }
    const core::db::Dialect &dialect = m_connection.dialect();
    for (const FormEditorView view : {FormEditorView::Labels, FormEditorView::TabSheets,
                                      FormEditorView::Buttons, FormEditorView::Edits}) {
        const QString sql = u"SELECT COUNT(*) FROM FormEditor WHERE "_s
            + ui::kit::formEditorCondition(view, dialect);
        // The view's enum value is the index, so the values must stay within the array's four
        // places; at() throws otherwise.
        m_viewCounts.at(std::size_t(view)) = m_connection.scalar(sql, {language, vName}).toInt();
    }
    m_editedForm = AForm;
    m_editedFormName = vName;
    const int rows = std::accumulate(m_viewCounts.cbegin(), m_viewCounts.cend(), 0);
    m_host->show(AForm,
                 {vName, language, tr("Editor formuláře (%1 - %2 prvků)").arg(vName).arg(rows)});
    return true;
}

} // namespace shell
