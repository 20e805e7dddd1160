/*
 * Shows the material's description in an editor bound to the catalogue field and turns a double
 * click in it into an offer to delete the marker found in the text. The constructor puts this
 * widget as event filter on the input that receives the clicks, eventFilter() hands a double click
 * to removeMarker(), and that rewrites the field and posts.
 */
#include "stock/forms/MaterialDescription.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "stock/catalogue/DescriptionMarker.h"
#include "ui/forms/FieldEditor.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

MaterialDescription::MaterialDescription(core::data::Dataset &catalogue, core::Prompt &prompt,
                                         QWidget *parent)
    : QWidget(parent)
    , m_catalogue(catalogue)
    , m_prompt(prompt)
{
    setObjectName(u"DBMemoPopis"_s);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->addWidget(new QLabel(QCoreApplication::translate("stock::TfrmCisMat", "Popis"), this));
    m_editor = new ui::forms::FieldEditor(catalogue[u"Popis"_s], prompt, this);
    box->addWidget(m_editor);
    QWidget *input = m_editor->editor();
    // A text box takes its double clicks on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(input))
        input = area->viewport();
    if (input)
        input->installEventFilter(this);
}

// A double click is consumed even when no marker is removed, so the editor's own word selection
// does not happen.
bool MaterialDescription::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        removeMarker();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MaterialDescription::removeMarker()
{
    core::data::runShowingErrors(&m_prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        const QString description = m_catalogue[u"Popis"_s].asString();
        const QString marker = catalogue::descriptionMarker(description);
        // A text without a marker ends here with no question asked; a marker that was found is
        // quoted, so the user sees what will go.
        if (marker.isEmpty() || !m_prompt.confirm(u"Delete?\n\r"_s + marker))
            return;
        m_catalogue.edit();
        m_catalogue[u"Popis"_s] = catalogue::withoutMarker(description, marker);
        m_catalogue.post();
    });
}

} // namespace stock
