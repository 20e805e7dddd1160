/*
 * Applies the parameter screen's rules to rows owned elsewhere, so pending edits live in the
 * datasets and not in this class. Writes pass through edit(), which puts the row into edit state,
 * and are then either posted at once or left for ok(). Since a post covers the whole settings row,
 * an immediate write also saves the values that writeLater() left pending. The login log file and
 * the form overrides are handled outside that edit cycle.
 */
#include "admin/users/SystemParameters.h"

#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace admin::users {

SystemParameters::SystemParameters(core::data::TableDataset &param,
                                   core::data::TableDataset &eparam,
                                   core::data::TableDataset &formEditor, core::Prompt &prompt,
                                   QString loginLog)
    : m_param(param)
    , m_eparam(eparam)
    , m_formEditor(formEditor)
    , m_prompt(prompt)
    , m_loginLog(std::move(loginLog))
{
}

void SystemParameters::open()
{
    for (core::data::TableDataset *row : {&m_param, &m_eparam})
        if (!row->isActive())
            row->open();
}

// The check keeps a row that is already being edited in its current edit, so several deferred
// writes gather in one.
void SystemParameters::edit(core::data::Dataset &row)
{
    if (!row.isEditing())
        row.edit();
}

// A row that is closed or not being edited is skipped, which makes OK without changes harmless.
void SystemParameters::ok()
{
    for (core::data::TableDataset *row : {&m_param, &m_eparam})
        if (row->isActive() && row->isEditing())
            row->post();
}

// The post takes along whatever else is pending in the settings row, not just this field.
void SystemParameters::writeNow(const QString &field, const QVariant &value)
{
    writeLater(field, value);
    m_param.post();
}

void SystemParameters::writeLater(const QString &field, const QVariant &value)
{
    edit(m_param);
    m_param.field(field).setValue(value);
}

// Looks the field up in the colour groups listed here. A field found with postAtOnce is posted
// immediately; one without that mark, or in none of these groups, waits for OK. A new group has to
// be added to this list for its mark to count.
void SystemParameters::writeColour(const QString &field, int colour)
{
    for (const ColourGroup group :
         {ColourGroup::PlanList, ColourGroup::StockList, ColourGroup::OrderList,
          ColourGroup::RequestList, ColourGroup::FailureReportList})
        for (const ParamColour &known : colours(group))
            if (known.field == field && known.postAtOnce) {
                writeNow(field, colour);
                return;
            }
    writeLater(field, colour);
}

// All colours of the group are set within one edit and saved by a single post.
void SystemParameters::resetColours(ColourGroup group)
{
    edit(m_param);
    for (const ParamColour &colour : colours(group))
        m_param.field(colour.field).setValue(colour.resetValue);
    m_param.post();
}

// Acts only when both modes are on, so unticking a box changes nothing. Example: with
// JeTypOprVazby on, ticking JeHierTypOpr makes both true, and JeTypOprVazby is cleared. The
// clicked value must already be in the row when this is called.
void SystemParameters::repairTypeModeClicked(const QString &field)
{
    const QString other = field == u"JeHierTypOpr" ? u"JeTypOprVazby"_s : u"JeHierTypOpr"_s;
    if (!m_param.field(field).asBool() || !m_param.field(other).asBool())
        return;
    edit(m_param);
    m_param.field(other).setValue(false);
    m_param.post();
}

// The format changed last wins: turning on Pellar clears Tilbern, and turning on Tilbern clears
// Pellar. Any field other than ImpDiagPellar takes the second path.
void SystemParameters::diagnosticFormatChanged(const QString &field)
{
    if (field == u"ImpDiagPellar") {
        if (m_param.field(field).asBool() && m_param.field(u"ImpDiagTilbern"_s).asBool())
            writeLater(u"ImpDiagTilbern"_s, false);
        return;
    }
    // The Tilbern box and the two batch-file boxes.
    if (m_param.field(u"ImpDiagTilbern"_s).asBool() && m_param.field(u"ImpDiagPellar"_s).asBool())
        writeLater(u"ImpDiagPellar"_s, false);
}

void SystemParameters::syncLoginLog() const
{
    QFile log(m_loginLog);
    const bool policy = m_param.field(u"KontrHesla"_s).asBool();
    // The file is opened for writing only when it is absent, because WriteOnly would truncate an
    // existing log.
    if (policy && !log.exists()) {
        if (log.open(QIODevice::WriteOnly))
            log.close();
    } else if (!policy && log.exists()) {
        log.remove();
    }
}

// The cursor is closed before the table is emptied, so it holds no rows that are gone. It is still
// closed on return.
bool SystemParameters::allFormsByDefault()
{
    if (!m_prompt.confirm(tr("Opravdu vrátit všechny formuláře do původní podoby?")))
        return false;
    m_formEditor.close();
    m_formEditor.connection().exec(u"DELETE FROM FormEditor"_s);
    m_prompt.message(u"OK"_s);
    return true;
}

void SystemParameters::toggleUcoMsg()
{
    writeNow(u"UcoMsg"_s, !m_param.field(u"UcoMsg"_s).asBool());
}

} // namespace admin::users
