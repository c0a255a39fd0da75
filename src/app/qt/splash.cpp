#include "app/qt/splash.h"

#include <QPixmap>
#include <cstdlib>
#include <string>

#include "app/companions.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "platform/file_queries.h"
#include "platform/native_path.h"
#include "platform/qt/qt_text.h"
#include "platform/ui.h"

namespace dirloom {
namespace {

// Check box placement, in twips.
constexpr double kCheckLeft = 120;
constexpr double kCheckWidth = 4215;
constexpr double kCheckHeight = 375;
constexpr double kCheckAboveBottom = 20;
// The white band below the picture, in twips.
constexpr double kBandHeight = 300;

QWidget* MakeLine(QWidget* parent) {
  auto* line = new QWidget(parent);
  SetBackground(line, parent->palette().color(QPalette::WindowText));
  return line;
}

}  // namespace

double NumericValue(const Text& text) {
  const std::string utf8 = ToUtf8(text);
  char* end = nullptr;
  const double value = std::strtod(utf8.c_str(), &end);
  return end == utf8.c_str() ? 0 : value;
}

Splash::Splash(FileSystem& fs, SettingsStore& settings, Text program_folder, Wait wait)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      fs_(fs),
      settings_(settings),
      program_folder_(std::move(program_folder)),
      wait_(std::move(wait)) {
  setObjectName(QStringLiteral("Splash"));
  SetBackground(this, Qt::white);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Check1 = new QCheckBox(QStringLiteral("Hide this at next startup"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPointSizeF(9);
  font.setBold(true);
  Check1->setFont(font);
  SetBackground(Check1, Qt::white);
  Check1->setGeometry(Px(kCheckLeft), 0, Px(kCheckWidth), Px(kCheckHeight));
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  Line1 = MakeLine(this);
  Line2 = MakeLine(this);
  Line3 = MakeLine(this);
  Line4 = MakeLine(this);
}

Text Splash::PicturePath() {
  const Text folder = SplashFolder(program_folder_);
  const auto name = FirstOrdinaryFile(fs_, JoinNative(folder, u"*.*"));
  return name ? JoinNative(folder, *name) : Text();
}

void Splash::SplashShow() {
  const Text show_again = settings_.Get(kSettingsApp, kSettingsSection, kShowAgainKey, u"0");
  if (NumericValue(show_again) != 0) return;
  const Text picture = PicturePath();
  if (picture.empty() || !FileExists(fs_, picture)) return;
  const QPixmap pixmap(ToQString(picture));
  // A file that is not a picture shows no splash rather than an empty frame.
  if (pixmap.isNull()) return;

  setWindowTitle(ToQString(kAppTitle));
  Image1->move(0, 0);
  Image1->setPixmap(pixmap);
  Image1->resize(pixmap.size());
  Image1->resize(Image1->width(), Image1->height() + Px(kBandHeight));
  resize(Image1->size());
  setFixedSize(size());
  const double image_height = Twips(Image1->height());
  Check1->move(Check1->x(), Px(image_height - kCheckHeight - kCheckAboveBottom));
  Check1->raise();
  PlaceLines();

  show();
  CenterForm(this);
  wait_(kShowSeconds);
  hide();
}

// A one-pixel frame along the four edges, above the picture.
void Splash::PlaceLines() {
  const int w = width();
  const int h = height();
  const int right = Px(Twips(w) - 10);
  const int bottom = Px(Twips(h) - 10);
  Line1->setGeometry(0, 0, 1, h);
  Line2->setGeometry(0, 0, w, 1);
  Line3->setGeometry(qMin(right, w - 1), 0, 1, h);
  Line4->setGeometry(0, qMin(bottom, h - 1), w, 1);
  for (QWidget* line : {Line1, Line2, Line3, Line4}) line->raise();
}

void Splash::Check1_Click() {
  settings_.Save(kSettingsApp, kSettingsSection, kShowAgainKey, Check1->isChecked() ? u"1" : u"0");
}

}  // namespace dirloom
