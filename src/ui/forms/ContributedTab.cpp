/*
 * Adds the contents to the page's layout, first giving a page without one a column layout with no
 * margins.
 */
#include "ui/forms/ContributedTab.h"

#include <QVBoxLayout>

namespace ui::forms {

void addContributedContents(QWidget &page, QWidget &contents)
{
    if (!page.layout()) {
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
    }
    page.layout()->addWidget(&contents);
}

} // namespace ui::forms
