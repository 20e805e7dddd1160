#include "reporting/reports/TemplateStore.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DatasetError.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/TemplateKey.h"
#include "reporting/reports/TemplatePicker.h"

namespace reporting {

using namespace Qt::StringLiterals;

TemplateStore::TemplateStore(core::modules::TDM &dm, PrintState &state, TemplatePickerUi &picker)
    : m_dm(dm)
    , m_state(state)
    , m_picker(picker)
{
}

void TemplateStore::VyberTemplate(const QString &vTemplate)
{
    TemplatePicker picker(m_dm.context(), m_dm.loggedUserRole());
    m_state.AktTemplate = vTemplate;
    picker.open(vTemplate);
    const int rows = picker.count();
    if (rows == 1)
        m_state.AktTemplate = picker.choose();
    else if (rows >= 2 && m_picker.pick(picker))
        m_state.AktTemplate = picker.choose();
}

bool TemplateStore::locateLayout(const QString &key, const QString &name)
{
    // By report and name: a name another report uses too must not load or
    // overwrite that report's layout.
    // Read again: other workstations store layouts too.
    auto &table = m_dm.Template;
    if (!table.isActive())
        table.open();
    else
        table.refresh();
    return table.locate(u"Report;Name"_s, {TemplateKey::stored(key), name});
}

bool TemplateStore::loadTemplate(Report &report)
{
    VyberTemplate(report.key());
    return loadNamed(report, m_state.AktTemplate);
}

bool TemplateStore::loadNamed(Report &report, const QString &name)
{
    if (!locateLayout(report.key(), name))
        return false;
    const QByteArray stored = m_dm.Template.field(u"Template"_s).value().toByteArray();
    // A row without a layout (a description stored before any design) has
    // nothing to load.
    if (stored.isEmpty())
        return false;
    auto layout = LayoutJson::read(stored);
    if (!layout) {
        // An older program's layout (another format altogether) is not ours
        // to read: the report keeps its own. One of ours that is damaged
        // would have the built-in layout hand out a document the
        // installation never meant, so the print stops with the reason.
        if (!stored.trimmed().startsWith('{'))
            return false;
        throw core::data::DatasetError(
            tr("Uloženou šablonu \"%1\" nelze přečíst, tisk se neprovede.").arg(name));
    }
    report.setLayout(std::move(*layout));
    return true;
}

void TemplateStore::SaveTemplate(const QString &vTemplate)
{
    auto &table = m_dm.Template;
    if (!table.field(u"Report"_s).asString().isEmpty())
        return;
    const QString name = table.field(u"Name"_s).asString();
    QString description = u"Default"_s;
    if (name != vTemplate)
        description = m_dm.context()
                          .prompt.input(u"Template"_s, tr("Popis šablony (") + name + u") "_s)
                          .value_or(QString());
    table.edit();
    table.field(u"Report"_s) = TemplateKey::stored(vTemplate);
    table.field(u"Text"_s) = description.left(100);
    table.post();
}

void TemplateStore::saveLayout(const QString &key, const QString &name, const ReportLayout &layout)
{
    auto &table = m_dm.Template;
    const QString stored = name.left(TemplateKey::nameSize);
    if (locateLayout(key, stored)) {
        table.edit();
    } else {
        table.append();
        table.field(u"Name"_s) = stored;
    }
    table.field(u"Template"_s).setValue(LayoutJson::write(layout));
    table.post();
    SaveTemplate(key);
}

bool TemplateStore::checkEditRight()
{
    const auto rights =
        core::login::RoleRights::load(m_dm.context().connection, m_dm.loggedUserRole());
    if (rights.right(u"EditTemplate"_s))
        return true;
    m_dm.context().prompt.message(QCoreApplication::translate("TdtmLogin", "Nemáte právo!"),
                                  core::Prompt::Icon::None);
    return false;
}

bool TemplateStore::removeOwnLayout(const QString &key, const QString &question)
{
    if (!m_dm.context().prompt.confirm(question))
        return false;
    if (locateLayout(key, key)) {
        try {
            m_dm.Template.remove();
        } catch (const core::data::Abort &) {
            return false; // the data module told the user
        }
    }
    return true;
}

void TemplateStore::resetTemplate(const QString &key, const QString &question)
{
    if (removeOwnLayout(key, question))
        m_dm.context().prompt.message(tr("Změna se projeví až při dalším spuštění programu."));
}

bool TemplateStore::resetOwnTemplate(const QString &key)
{
    return removeOwnLayout(key, tr("Chcete opravdu nastavit zpět původní šablonu?"))
        && m_dm.Template.locate(u"Report"_s, {TemplateKey::stored(key)});
}

} // namespace reporting
