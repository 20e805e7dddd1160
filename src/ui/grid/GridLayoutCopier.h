#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}

namespace ui::grid {

// Copies users' grid layout files to other users: the ".grd" files of one
// user's folder (all, or the chosen ones) into the folders of the checked
// users right below the layout root, never onto the source user, creating
// missing folders and, when asked, deleting the targets' layouts first.
class GridLayoutCopier
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::TfrmGridEditor)

public:
    GridLayoutCopier(QString layoutRoot, core::Prompt &prompt);

    // selected: folders or ".grd" files as the tree holds them; targets: the
    // checked logins in list order; progress: 0-100. True when files were copied.
    bool copy(const QStringList &selected, const QStringList &targets,
              const std::function<void(int)> &progress = {});

private:
    QString m_root;
    core::Prompt &m_prompt;
};

} // namespace ui::grid
