/*
 * Works on the Template rows of one report through a single ranged dataset: open() has to come
 * first, and choose() and deleteCurrent() then act on whichever row is current in it.
 */
#include "reporting/reports/TemplatePicker.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataContext.h"
#include "core/data/TableDataset.h"
#include "reporting/reports/TemplateKey.h"

namespace reporting {

using namespace Qt::StringLiterals;

TemplatePicker::TemplatePicker(const core::data::DataContext &context, int role)
    : m_table(std::make_unique<core::data::TableDataset>(
        context.connection, context.table(u"Template"_s), u"tblTemplate"_s))
    , m_prompt(context.prompt)
    , m_role(role)
{
    // The single value that open() passes to setRange() is matched against this index.
    m_table->setIndexName(u"byReport"_s);
    m_table->field(u"Name"_s).setReadOnly(true);
}

// Defined here because unique_ptr needs the complete TableDataset to delete it.
TemplatePicker::~TemplatePicker() = default;

void TemplatePicker::open(const QString &key)
{
    const QString stored = TemplateKey::stored(key);
    m_table->setRange({stored}, {stored});
    if (!m_table->isActive())
        m_table->open();
    m_table->first();
}

int TemplatePicker::count()
{
    return m_table->recordCount();
}

QString TemplatePicker::choose()
{
    if (m_table->isEditing())
        m_table->post();
    return m_table->field(u"Name"_s).asString();
}

bool TemplatePicker::deleteCurrent()
{
    if (m_table->isEmpty() || !m_prompt.confirm(tr("Opravdu odstranit?")))
        return false;
    try {
        m_table->remove();
    } catch (const core::data::Abort &) {
        // An aborted removal is answered like a "no": the row counts as not deleted.
        return false;
    }
    return true;
}

} // namespace reporting
