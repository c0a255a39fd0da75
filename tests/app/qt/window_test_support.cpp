/*
 * Implements the window tests' shared helpers: a registry of test classes filled by
 * DIRLOOM_WINDOW_TEST during static initialisation, settings clearing, program folders stocked
 * with companion files, a main window wired to fakes, and a watcher for the next modal window.
 */
#include "window_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSettings>
#include <QTimer>
#include <filesystem>

namespace dirloom::testing {

namespace {

std::vector<std::pair<std::string, TestFactory>>& Registry() {
  // A function-local static is built on first use, so registrations from other files' static
  // initialisers never meet an unconstructed vector.
  static std::vector<std::pair<std::string, TestFactory>> registry;
  return registry;
}

}  // namespace

bool RegisterTestClass(const char* name, TestFactory factory) {
  Registry().emplace_back(name, std::move(factory));
  return true;
}

const std::vector<std::pair<std::string, TestFactory>>& TestClasses() { return Registry(); }

void ClearSettings() {
  QSettings settings(QStringLiteral("Kestrova"), QStringLiteral("Kestrova"));
  settings.clear();
  // sync() writes the clearing out before the next reader opens the store.
  settings.sync();
}

void ProgramFolder::AddHandPointer() const {
  std::filesystem::copy_file(DIRLOOM_RESOURCES_DIR "/HAND-M.CUR", dir / "HAND-M.CUR");
}

void ProgramFolder::AddSplashPicture(int width, int height, const char* name) const {
  dir.MakeFolder("Splash");
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::red);
  picture.save(QString::fromStdString((dir / "Splash" / name).string()), "PNG");
}

void ProgramFolder::AddSkin(std::string_view sheet) const { dir.Write("x/o.cjs", sheet); }

WindowUnderTest::WindowUnderTest(const ProgramFolder& folder, Ui* ui, double draw) : random(draw) {
  MainWindowContext context{fs, settings, shell, folder.path()};
  context.random = &random;
  context.seconds_since_midnight = [] { return 12345L; };
  // Records each requested length and runs during_wait in place of real waiting, so the splash
  // phase takes no time.
  context.splash_wait = [this](double seconds) {
    waits.push_back(seconds);
    if (during_wait) during_wait();
  };
  context.ui = ui;
  form = std::make_unique<MainWindow>(context);
}

void OnNextModal(std::function<void(QWidget*)> handle) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, handle] {
    QWidget* modal = QApplication::activeModalWidget();
    // Polls every 10 ms; after 5000 ms without a modal window the timer stops and handle is never
    // called.
    if (modal == nullptr && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (modal != nullptr) handle(modal);
  });
  timer->start(10);
}

}  // namespace dirloom::testing
