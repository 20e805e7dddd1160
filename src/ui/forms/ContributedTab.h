#pragma once

#include "core/app/TabRegistry.h"
#include "ui/forms/RegisterWindow.h"

namespace core {
struct AppContext;
}

namespace ui::forms {

// Puts a contributed tab's contents into its page's layout.
void addContributedContents(QWidget &page, QWidget &contents);

// The declared tab's contents are what the area that owns them contributes
// for the register's form name (core::TabRegistry), made when the tab first
// shows; the page stays empty when no area contributes them. card: what the
// contents may ask of the register, the register itself or an interface of it.
template<typename Card>
void buildContributedTab(RegisterWindow &window, core::AppContext &context, const QString &tabName,
                         Card &card)
{
    window.buildOnFirstShow(tabName,
                            [&context, &card, tabName,
                             form = window.behaviour().declaration().formName](QWidget &page) {
                                if (const core::TabRegistry *tabs =
                                        core::contributedTabsOf(context))
                                    if (QWidget *contents = tabs->build(form, tabName, page, card))
                                        addContributedContents(page, *contents);
                            });
}

} // namespace ui::forms
