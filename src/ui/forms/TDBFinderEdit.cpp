/*
 * Each user edit, which Qt reports through textEdited but not for setText, starts a search, and
 * each rebinding works out again whether the edit is enabled.
 */
#include "ui/forms/TDBFinderEdit.h"

#include "core/data/Dataset.h"

namespace ui::forms {

TDBFinderEdit::TDBFinderEdit(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TDBFinderEdit::find);
    rebind();
}

void TDBFinderEdit::setDataSource(core::data::Dataset *dataset)
{
    m_dataset = dataset;
    rebind();
}

void TDBFinderEdit::setDataField(const QString &field)
{
    m_field = field;
    rebind();
}

void TDBFinderEdit::rebind()
{
    // Without this, each rebinding would leave one more connection that calls update on a state
    // change.
    disconnect(m_stateConnection);
    const auto update = [this] {
        const bool bound = m_dataset && !m_field.isEmpty() && m_dataset->findField(m_field);
        setEnabled(bound && !m_dataset->isEditing());
    };
    if (m_dataset)
        m_stateConnection = connect(m_dataset, &core::data::Dataset::stateChanged, this, update);
    update();
}

void TDBFinderEdit::find(const QString &text)
{
    // An empty text begins every value, so clearing the edit leaves the dataset where it is.
    if (!isEnabled() || !m_dataset || !m_dataset->isActive() || text.isEmpty())
        return;
    core::data::LocateOptions options;
    options.caseInsensitive = true;
    options.partialKey = true;
    m_dataset->locate(m_field, {text}, options);
}

} // namespace ui::forms
