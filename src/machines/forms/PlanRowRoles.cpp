/*
 * Translates a plan row's look into the value a model returns for one display role; an empty
 * QVariant leaves that aspect to the view.
 */
#include "machines/forms/PlanRowRoles.h"

#include "ui/forms/GridColours.h"

#include <QFont>
#include <QPalette>

namespace machines {

QVariant planRowRole(const plan::PlanRowLook &look, int role, const QPalette &palette)
{
    switch (role) {
    case Qt::BackgroundRole:
        // Takes precedence over the row's own colour. Factor 150 divides brightness by 1.5, so a
        // grey of 240 becomes 160.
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

} // namespace machines
