#pragma once

#include "machines/card/MachinePhoto.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace machines {

// The "Foto" tab of the machine register: the current machine's preview
// photo through card::MachinePhoto, shown fitted or at its own size, with
// its size as the viewer's hint. Ctrl+V pastes, Ctrl+C copies. The material
// card shows its material's photo on it too.
class MachinePhotoTab : public QWidget
{
    Q_OBJECT

public:
    explicit MachinePhotoTab(core::AppContext &context, QWidget *parent = nullptr);
    // The photo of another dataset's current row, with its own notice lines.
    MachinePhotoTab(core::AppContext &context, core::data::Dataset &rows,
                    std::function<card::MachinePhoto::Notice()> notice, QWidget *parent = nullptr);

    // Where the photo's file comes from and goes to (file dialogs unless replaced).
    void setFileChooser(std::function<QString()> open, std::function<QString()> save)
    {
        m_openFile = std::move(open);
        m_saveFile = std::move(save);
    }
    // The resolution dialog (TfrmZmenaRozliseni unless replaced).
    void setResolutionChoice(std::function<std::optional<int>()> choose)
    {
        m_chooseResolution = std::move(choose);
    }

    void btnAddFileClick();
    void LMDButton4Click();
    void LMDButton6Click();
    void LMDButton5Click();
    void VlozFotoZeSchranky();
    void KopirujFotoDoSchranky();
    // Files dropped on the register while this tab is active: the first counts.
    void filesDropped(const QStringList &paths);

    QLabel *viewer() const { return m_viewer; }
    bool fitted() const { return m_fitted; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    card::MachinePhoto photo();
    void run(const std::function<void(card::MachinePhoto &)> &action);
    void showPhoto();

    core::AppContext &m_context;
    core::data::Dataset &m_rows;
    std::function<card::MachinePhoto::Notice()> m_notice;
    QScrollArea *m_area = nullptr;
    QLabel *m_viewer = nullptr;
    QPushButton *m_fit = nullptr;
    bool m_fitted = false;
    QPixmap m_picture;
    std::function<QString()> m_openFile;
    std::function<QString()> m_saveFile;
    std::function<std::optional<int>()> m_chooseResolution;
};

} // namespace machines
