#pragma once

#include "ui/kit/NavigatorActions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ui::kit {

// An editor of the register's detail: the master's field and its caption
// (Czech, translated in the register's context), and where its value is
// picked from a list the component name of the "…" button beside it (the
// register says what the button opens).
struct DetailField
{
    QString field = {};
    const char *caption = nullptr;
    QString picker = {};
};

// Editors laid out together; with a caption or a component name, framed.
struct DetailGroup
{
    const char *caption = nullptr;
    std::vector<DetailField> fields = {};
    QString name = {}; // the frame's component name
};

// The master's editors as a register declares them: the tab they sit on, the
// groups side by side (in a scrolled area when scrolls), one group across the
// page below them, the fields that are shown but changed only by the
// register's own actions, and the navigator closing the page. A register that
// lays out its detail itself still has the navigator and a second lamp of the
// register's filter built from here, and puts them where its bar wants them.
struct RegisterDetail
{
    QString page = {}; // empty: the register lays out its detail itself
    std::vector<DetailGroup> groups = {};
    DetailGroup below = {};
    bool scrolls = false;
    QStringList actionOnly = {};
    QString navigator = {}; // its component name; empty: none
    std::vector<NavigatorActions::Button> buttons = {};
    // Component name of the detail's "Filtr" lamp over the list's filter (so
    // only with a list lamp); empty: none.
    QString lamp = {};
};

} // namespace ui::kit
