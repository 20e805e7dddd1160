#include "stock/forms/MaterialFieldGestures.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM2.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

const char *const fieldProperty = "materialField";

} // namespace

MaterialFieldGestures::MaterialFieldGestures(core::AppContext &context,
                                             const core::ScreenRegistry &screens,
                                             core::data::Dataset &catalogue,
                                             const ui::forms::FieldForm &card, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_screens(screens)
    , m_catalogue(catalogue)
{
    for (const QString &field : {u"ArtGrp"_s, u"DruhMat"_s, u"Vyrobce"_s})
        watch(card, field);
}

void MaterialFieldGestures::watch(const ui::forms::FieldForm &card, const QString &field)
{
    ui::forms::FieldEditor *editor = card.editor(field);
    if (!editor || !editor->editor())
        return;
    editor->editor()->setProperty(fieldProperty, field);
    editor->editor()->installEventFilter(this);
}

bool MaterialFieldGestures::eventFilter(QObject *watched, QEvent *event)
{
    const QString field = watched->property(fieldProperty).toString();
    if (event->type() == QEvent::KeyPress && field != u"Vyrobce"
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        clearField(field);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && field == u"Vyrobce") {
        chooseMaker();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MaterialFieldGestures::clearField(const QString &field)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[field].clear();
    });
}

void MaterialFieldGestures::chooseMaker()
{
    core::data::TableDataset &partners =
        ui::forms::dataModules(m_context).get<core::modules::TDM2>().fftPartneri;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_catalogue.isActive() || m_catalogue.isEmpty())
            return;
        // The register stands on the partner of the maker's name (the first without one).
        const QString maker = m_catalogue[u"Vyrobce"_s].asString();
        const QString code = maker.isEmpty()
            ? QString()
            : m_context.connection
                  .scalar(u"SELECT MIN(Kod) FROM Partneri WHERE Nazev = ?"_s, {maker})
                  .toString();
        if (!m_screens.open(u"TfrmPartneri"_s, code) || !partners.isActive() || partners.isEmpty())
            return;
        if (!m_catalogue.isEditing())
            m_catalogue.edit();
        m_catalogue[u"Vyrobce"_s] = partners[u"Nazev"_s].value();
        m_catalogue.post();
    });
}

} // namespace stock
