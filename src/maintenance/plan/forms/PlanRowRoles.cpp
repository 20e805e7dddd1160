/*
 * Turns a computed row look into values for item view roles and picks a row's header icon. An
 * invalid QVariant means that the view keeps its own default.
 */
#include "maintenance/plan/forms/PlanRowRoles.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "ui/forms/GridColours.h"

#include <QFont>
#include <QPalette>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace machines {

QVariant planRowRole(const plan::PlanRowLook &look, int role, const QPalette &palette)
{
    switch (role) {
    case Qt::BackgroundRole:
        // This look wins over a row colour. The factor 150 divides the brightness by 1.5, so 240
        // becomes 160.
        if (look.systemBackground)
            return palette.color(QPalette::Window).darker(150);
        return look.coloured ? QVariant(ui::forms::gridColour(look.background, palette))
                             : QVariant();
    case Qt::ForegroundRole:
        return look.fontColoured ? QVariant(ui::forms::gridColour(look.font, palette)) : QVariant();
    case Qt::FontRole: {
        if (!look.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default: return {};
    }
}

QVariant planRowPicture(const core::data::Dataset &plan, int row, const QStyle &style)
{
    const auto value = [&](const QString &f) { return plan.valueAt(row, plan.field(f).index()); };
    // Tested first, so a repair that is also next to be written off gets the apply icon and not
    // the warning.
    if (value(u"JeKzapisu"_s).toBool())
        return style.standardIcon(QStyle::SP_DialogApplyButton);
    if (value(u"TypUdr"_s).toString().trimmed() == u"Oprava"_s)
        return style.standardIcon(QStyle::SP_MessageBoxWarning);
    return {};
}

} // namespace machines
