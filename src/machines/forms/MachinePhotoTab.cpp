/*
 * Shows the photo stored for a dataset's current row and hands the work of the buttons, the
 * clipboard and dropped files to card::MachinePhoto. Adding, pasting, removing and saving go
 * through run(), which needs a current row, shows errors and then redraws. showPhoto() fills
 * m_picture and the viewer from the stored data, so a new picture appears only as it was stored,
 * never straight from the chosen file or the clipboard. Showing the tab, a row change, a resize
 * while fitted and the fit toggle lead to showPhoto() as well.
 */
#include "machines/forms/MachinePhotoTab.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "machines/card/MachinePhoto.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TfrmZmenaRozliseni.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// A free function, because the delegating constructor needs the dataset in its initializer list,
// before m_context is set.
core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Only marked for translation here; the lookup is the tr() call in the constructor, when the
// translator is in place.
const char *const jpegFilter = QT_TRANSLATE_NOOP("machines::MachinePhotoTab", "JPG soubory");

} // namespace

MachinePhotoTab::MachinePhotoTab(core::AppContext &context, QWidget *parent)
    : MachinePhotoTab(context, tdm(context).fftStroje, &card::MachinePhoto::machineNotice, parent)
{
}

// The context and the dataset are kept by reference and must outlive the tab.
MachinePhotoTab::MachinePhotoTab(core::AppContext &context, core::data::Dataset &rows,
                                 std::function<card::MachinePhoto::Notice()> notice,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_rows(rows)
    , m_notice(std::move(notice))
{
    setObjectName(u"MachinePhotoTab"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignCenter);
    m_viewer = new QLabel(m_area);
    m_viewer->setObjectName(u"dbFoto2"_s);
    m_viewer->setAlignment(Qt::AlignCenter);
    // A label takes no focus by default, and without focus the copy and paste keys would not reach
    // eventFilter().
    m_viewer->setFocusPolicy(Qt::StrongFocus);
    m_viewer->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_viewer->installEventFilter(this);
    auto *paste = new QAction(tr("Vložit"), m_viewer);
    paste->setObjectName(u"pmPasteFoto"_s);
    connect(paste, &QAction::triggered, this, &MachinePhotoTab::VlozFotoZeSchranky);
    auto *copy = new QAction(tr("Kopírovat"), m_viewer);
    copy->setObjectName(u"pmCopyFoto"_s);
    connect(copy, &QAction::triggered, this, &MachinePhotoTab::KopirujFotoDoSchranky);
    m_viewer->addActions({paste, copy});
    m_area->setWidget(m_viewer);
    // The label fills the viewport, so a small photo stays centred, while one larger than the
    // viewport keeps its size and gets scroll bars.
    m_area->setWidgetResizable(true);
    column->addWidget(m_area, 1);

    auto *buttons = new QHBoxLayout;
    const struct
    {
        const char *name;
        const char *caption;
        void (MachinePhotoTab::*click)();
    } commands[] = {
        {"btnAddFile", QT_TR_NOOP("Přidat"), &MachinePhotoTab::btnAddFileClick},
        {"LMDButton4", QT_TR_NOOP("Vymazat"), &MachinePhotoTab::LMDButton4Click},
        {"LMDButton6", QT_TR_NOOP("Uložit jako ..."), &MachinePhotoTab::LMDButton6Click},
        {"LMDButton5", QT_TR_NOOP("Přizpůsobit"), &MachinePhotoTab::LMDButton5Click},
    };
    for (const auto &command : commands) {
        auto *button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QString::fromLatin1(command.name));
        connect(button, &QPushButton::clicked, this, command.click);
        buttons->addWidget(button);
        // The tooltip keeps the button's first caption, and LMDButton5Click() reads it back when
        // fitting is switched off.
        if (qstrcmp(command.name, "LMDButton5") == 0) {
            m_fit = button;
            button->setToolTip(tr("Přizpůsobit"));
        }
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    const QString filter = tr(jpegFilter) + u" (*.jpg *.jpeg)"_s;
    m_openFile = [this, filter] { return QFileDialog::getOpenFileName(this, {}, {}, filter); };
    // Built by hand for the default suffix: a typed "foto" comes back as "foto.jpg". Cancelling
    // gives an empty string, which LMDButton6Click() takes as "do not save".
    m_saveFile = [this, filter] {
        QFileDialog dialog(this, {}, {}, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(u"jpg"_s);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    m_chooseResolution = [this] { return ui::forms::TfrmZmenaRozliseni::ask(this); };
    // A hidden tab skips loading the photo on each row move; showEvent() catches up when the tab
    // appears.
    connect(&m_rows, &core::data::Dataset::currentChanged, this, [this] {
        if (isVisible())
            showPhoto();
    });
}

// Made anew for each use, so the NadlimitFoto parameter, the notice lines and a resolution choice
// replaced after construction are the ones in force at that moment.
card::MachinePhoto MachinePhotoTab::photo()
{
    const bool overLimit =
        core::schema::ParamRow(m_context.connection).value(u"NadlimitFoto"_s).toBool();
    return card::MachinePhoto(m_rows, m_context.prompt, overLimit, m_chooseResolution, m_notice());
}

// The action runs before this method returns, so callers may capture their locals by reference.
// With no row to act on, nothing happens and the viewer stays as it is.
void MachinePhotoTab::run(const std::function<void(card::MachinePhoto &)> &action)
{
    if (!m_rows.isActive() || m_rows.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The local variable hides the method of the same name, hence the explicit this.
        card::MachinePhoto photo = this->photo();
        action(photo);
    });
    showPhoto();
}

void MachinePhotoTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showPhoto();
}

void MachinePhotoTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_fitted)
        showPhoto();
}

void MachinePhotoTab::showPhoto()
{
    card::MachinePhoto current = photo();
    // Empty or undecodable data leaves a null pixmap, which clears the viewer below and makes
    // copying do nothing.
    m_picture.loadFromData(current.stored());
    const QString size = current.sizeText();
    m_viewer->setToolTip(size);
    if (m_picture.isNull()) {
        m_viewer->clear();
        return;
    }
    const QSize room = m_area->viewport()->size();
    // Scaling starts from the full-size m_picture each time, so repeated resizes lose no quality.
    // In a 400 x 300 viewport a 1600 x 900 photo becomes 400 x 225, and a 200 x 100 one is
    // enlarged to 400 x 200.
    m_viewer->setPixmap(m_fitted
                            ? m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            : m_picture);
}

void MachinePhotoTab::btnAddFileClick()
{
    const QString file = m_openFile();
    if (!file.isEmpty())
        run([&](card::MachinePhoto &photo) { photo.addFile(file); });
}

void MachinePhotoTab::filesDropped(const QStringList &paths)
{
    if (!paths.isEmpty())
        run([&](card::MachinePhoto &photo) { photo.addFile(paths.first()); });
}

void MachinePhotoTab::LMDButton4Click()
{
    run([](card::MachinePhoto &photo) { photo.remove(); });
}

void MachinePhotoTab::LMDButton6Click()
{
    // Checked before the dialog, so no file name is asked for when there is nothing to save.
    if (photo().stored().isEmpty())
        return;
    const QString file = m_saveFile();
    if (!file.isEmpty())
        run([&](card::MachinePhoto &photo) { photo.saveAs(file); });
}

void MachinePhotoTab::LMDButton5Click()
{
    m_fitted = !m_fitted;
    // The caption names what the next click does, not the present state.
    m_fit->setText(m_fitted ? tr("Výchozí") : m_fit->toolTip());
    showPhoto();
}

void MachinePhotoTab::VlozFotoZeSchranky()
{
    const QImage image = QApplication::clipboard()->image();
    if (!image.isNull())
        run([&](card::MachinePhoto &photo) { photo.paste(image); });
}

void MachinePhotoTab::KopirujFotoDoSchranky()
{
    // Copies the photo at full size even while the viewer shows it fitted.
    if (!m_picture.isNull())
        QApplication::clipboard()->setPixmap(m_picture);
}

// Returning true keeps a handled key or double click from the label; everything else goes on to
// the base class.
bool MachinePhotoTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewer && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            VlozFotoZeSchranky();
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            KopirujFotoDoSchranky();
            return true;
        }
    }
    if (watched == m_viewer && event->type() == QEvent::MouseButtonDblClick) {
        LMDButton5Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace machines
