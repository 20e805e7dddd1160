/*
 * Entry window for adding material to a sub-assembly line by line. The inputs are plain text
 * boxes, not tied to a dataset; writeLine gathers them and hands them to the entry object of
 * QuickEntryWindow, which does the writing. The code can be typed or picked from the material
 * screen.
 */
#include "jobs/forms/TfrmZakVyberMat.h"

#include "core/app/AppContext.h"
#include "core/app/MaterialPick.h"
#include "core/app/ScreenRegistry.h"

#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmZakVyberMat::TfrmZakVyberMat(core::AppContext &context, const core::ScreenRegistry &screens,
                                 QWidget *parent)
    : QuickEntryWindow(context, screens, parent)
{
    setObjectName(u"frmZakVyberMat"_s);
    m_code = new QLineEdit(this);
    m_code->setObjectName(u"eKodMat"_s);
    auto *pick = new QToolButton(this);
    pick->setObjectName(u"btnKodMat"_s);
    pick->setText(u"…"_s);
    // Off when the material screen isn't registered; the code can then still be typed.
    pick->setEnabled(screens.contains(u"TfrmCisMat"_s));
    addRow(QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Kód mat."), {m_code, pick});
    connect(pick, &QToolButton::clicked, this, &TfrmZakVyberMat::pickMaterial);
    // An empty code passes, so the user can leave the box without entering anything. Otherwise the
    // trimmed code must exist: " AB1 " is looked up as "AB1".
    onLeaving(m_code, [this] {
        return m_code->text().trimmed().isEmpty()
            || entry().materialExists(m_code->text().trimmed());
    });
    // Each tuple holds the address of a member pointer, so the loop both creates the box and
    // stores it in its member. The rows appear in the order of the list.
    for (auto [field, name, caption] :
         {std::tuple{&m_quality, u"eJakost"_s,
                     QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Jakost")},
          std::tuple{&m_size, u"eRozmer"_s,
                     QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Rozměr")},
          std::tuple{&m_quantity, u"eMnozstvi"_s,
                     QT_TRANSLATE_NOOP("jobs::forms::QuickEntryWindow", "Množství")}}) {
        *field = new QLineEdit(this);
        (*field)->setObjectName(name);
        addRow(caption, *field);
    }
}

void TfrmZakVyberMat::pickMaterial()
{
    // Tested again because this method is public and can be called without the button.
    if (!screens().contains(u"TfrmCisMat"_s))
        return;
    const core::MaterialPick pick =
        core::pickMaterials(screens(), context().shellValues, m_code->text().trimmed());
    // Only the first of the chosen materials is used, as a line holds one code. With nothing
    // chosen the typed code stays.
    if (!pick.chosen.isEmpty())
        m_code->setText(pick.chosen.first());
}

// Codes and texts are trimmed as in the check on leaving the box, so the code written is the one
// that was looked up.
bool TfrmZakVyberMat::writeLine()
{
    return entry().writeMaterial({.place = place(),
                                  .code = m_code->text().trimmed(),
                                  .quality = m_quality->text().trimmed(),
                                  .size = m_size->text().trimmed(),
                                  .quantity = number(m_quantity)});
}

} // namespace jobs::forms
