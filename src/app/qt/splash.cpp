/*
 * Builds the splash window: a picture label, the show-again check box and four lines for the
 * frame. SplashShow hands the window to RunSplash, which calls the SplashWindow steps defined
 * here. Arrange shows the pixmap that LoadPicture stored, so it needs LoadPicture to have run
 * first. A click on the check box goes to ShowAgainClicked with the settings and the ui.
 */
#include "app/qt/splash.h"

#include "app/form/layout.h"
#include "app/form/main_window_controller.h"
#include "app/qt/accessibility.h"
#include "app/qt/look.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

QWidget* MakeLine(QWidget* parent) {
  auto* line = new QWidget(parent);
  // The lines take the window's text colour.
  SetBackground(line, parent->palette().color(QPalette::WindowText));
  HideFromAssistiveTools(line);
  return line;
}

// A line one pixel wide from its start to its end, within the window.
QRect LineRect(const TwipsLine& line, const QSize& window) {
  // Clamped so that a line at the far edge stays inside the window. At 96 dpi (15 twips a pixel),
  // x1 = 4500 twips gives 300 pixels, which becomes 299 in a window 300 wide.
  const int x = qMin(Px(line.x1), window.width() - 1);
  const int y = qMin(Px(line.y1), window.height() - 1);
  const int right = qMin(Px(line.x2), window.width() - 1);
  const int bottom = qMin(Px(line.y2), window.height() - 1);
  // QRect's corner points are inclusive, so a line whose y and bottom are equal is one pixel tall.
  return QRect(QPoint(x, y), QPoint(right, bottom));
}

}  // namespace

Splash::Splash(FileSystem& fs, SettingsStore& settings, Ui& ui, Text program_folder, Wait wait)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      fs_(fs),
      settings_(settings),
      ui_(ui),
      program_folder_(std::move(program_folder)),
      wait_(std::move(wait)) {
  const WindowLayout& layout = SplashLayout();
  setObjectName(QLatin1String(layout.name));
  SetAccessibleRole(this, QAccessible::Dialog);
  SetColours(this, layout.colours);
  const ControlLayout& image = FindControl(layout, ControlId::kPicture);
  picture_label_ = new QLabel(this);
  picture_label_->setObjectName(QLatin1String(image.name));
  picture_label_->setAccessibleName(ToQString(Text(image.text)));
  picture_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const ControlLayout& check = FindControl(layout, ControlId::kShowAgain);
  show_again_ = new QCheckBox(ToQString(Text(check.text)), this);
  show_again_->setObjectName(QLatin1String(check.name));
  show_again_->setFont(QtFont(check.font));
  if (check.colours) SetColours(show_again_, *check.colours);
  show_again_->setGeometry(PxRect(check.rect));
  connect(show_again_, &QCheckBox::clicked, this,
          [this](bool ticked) { ShowAgainClicked(settings_, ui_, ticked); });
  // All four lines are created here and placed in Arrange.
  for (QWidget*& line : lines_) line = MakeLine(this);
}

void Splash::SplashShow() { RunSplash(*this, fs_, settings_, program_folder_, wait_); }

std::optional<TwipsSize> Splash::LoadPicture(const Text& path) {
  // Kept for Arrange; the pixmap is null when the file cannot be read as a picture.
  picture_ = QPixmap(ToQString(path));
  // A file that is not a picture shows no splash rather than an empty frame.
  if (picture_.isNull()) return std::nullopt;
  // Returned in twips for the plan's geometry.
  return TwipsSize{Twips(picture_.width()), Twips(picture_.height())};
}

void Splash::SetCaption(const Text& caption) { setWindowTitle(ToQString(caption)); }

void Splash::Arrange(const SplashGeometry& geometry) {
  picture_label_->move(0, 0);
  picture_label_->setPixmap(picture_);
  picture_label_->resize(Px(geometry.image.width), Px(geometry.image.height));
  // The window takes exactly the picture label's size.
  resize(picture_label_->size());
  setFixedSize(size());
  // Only the top comes from the geometry; the check box keeps its layout x.
  show_again_->move(show_again_->x(), Px(geometry.check_top));
  show_again_->raise();
  // A one-pixel frame along the four edges, above the picture.
  for (size_t i = 0; i < geometry.lines.size(); ++i) {
    lines_[i]->setGeometry(LineRect(geometry.lines[i], size()));
    // Raised so that the lines lie above the picture.
    lines_[i]->raise();
  }
}

void Splash::ShowCentred() {
  // Shown before centring so that frameGeometry includes the window frame.
  show();
  CenterForm(this);
}

void Splash::FocusShowAgain() {
  // Activates the splash so that the focus can be given to its check box.
  activateWindow();
  show_again_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace dirloom
