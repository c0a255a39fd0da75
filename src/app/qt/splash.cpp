#include "app/qt/splash.h"

#include "app/form/layout.h"
#include "app/qt/look.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

QWidget* MakeLine(QWidget* parent) {
  auto* line = new QWidget(parent);
  SetBackground(line, parent->palette().color(QPalette::WindowText));
  return line;
}

// A line one pixel wide from its start to its end, within the window.
QRect LineRect(const TwipsLine& line, const QSize& window) {
  const int x = qMin(Px(line.x1), window.width() - 1);
  const int y = qMin(Px(line.y1), window.height() - 1);
  const int right = qMin(Px(line.x2), window.width() - 1);
  const int bottom = qMin(Px(line.y2), window.height() - 1);
  return QRect(QPoint(x, y), QPoint(right, bottom));
}

}  // namespace

Splash::Splash(FileSystem& fs, SettingsStore& settings, Text program_folder, Wait wait)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      fs_(fs),
      settings_(settings),
      program_folder_(std::move(program_folder)),
      wait_(std::move(wait)) {
  const WindowLayout& layout = SplashLayout();
  setObjectName(QLatin1String(layout.name));
  SetColours(this, layout.colours);
  const ControlLayout& image = FindControl(layout, ControlId::kImage1);
  Image1 = new QLabel(this);
  Image1->setObjectName(QLatin1String(image.name));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const ControlLayout& check = FindControl(layout, ControlId::kCheck1);
  Check1 = new QCheckBox(ToQString(Text(check.text)), this);
  Check1->setObjectName(QLatin1String(check.name));
  Check1->setFont(QtFont(check.font));
  if (check.colours) SetColours(Check1, *check.colours);
  Check1->setGeometry(PxRect(check.rect));
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  Line1 = MakeLine(this);
  Line2 = MakeLine(this);
  Line3 = MakeLine(this);
  Line4 = MakeLine(this);
}

void Splash::SplashShow() { RunSplash(*this, fs_, settings_, program_folder_, wait_); }

std::optional<TwipsSize> Splash::LoadPicture(const Text& path) {
  picture_ = QPixmap(ToQString(path));
  // A file that is not a picture shows no splash rather than an empty frame.
  if (picture_.isNull()) return std::nullopt;
  return TwipsSize{Twips(picture_.width()), Twips(picture_.height())};
}

void Splash::SetCaption(const Text& caption) { setWindowTitle(ToQString(caption)); }

void Splash::Arrange(const SplashGeometry& geometry) {
  Image1->move(0, 0);
  Image1->setPixmap(picture_);
  Image1->resize(Px(geometry.image.width), Px(geometry.image.height));
  resize(Image1->size());
  setFixedSize(size());
  Check1->move(Check1->x(), Px(geometry.check_top));
  Check1->raise();
  // A one-pixel frame along the four edges, above the picture.
  QWidget* lines[] = {Line1, Line2, Line3, Line4};
  for (size_t i = 0; i < geometry.lines.size(); ++i) {
    lines[i]->setGeometry(LineRect(geometry.lines[i], size()));
    lines[i]->raise();
  }
}

void Splash::ShowCentred() {
  show();
  CenterForm(this);
}

void Splash::Check1_Click() { SaveShowAgain(settings_, Check1->isChecked()); }

}  // namespace dirloom
