#include "first_paint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace gridvane::bench {
namespace {

QElapsedTimer& Clock() {
  static QElapsedTimer clock;
  return clock;
}

class FirstPaint final : public QObject {
 public:
  FirstPaint(QWidget& window, bool report) : QObject(&window), report_(report) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      if (report_) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
        std::printf("first paint after %.3f ms, %.3f ms CPU\n", static_cast<double>(Clock().nsecsElapsed()) / 1e6,
                    ms(usage.ru_utime) + ms(usage.ru_stime));
        std::fflush(stdout);
      }
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool report_;
  bool seen_ = false;
};

}  // namespace

void StartClock() { Clock().start(); }

void QuitAfterFirstPaint(QWidget& window, bool report) {
  window.installEventFilter(new FirstPaint(window, report));
  QTimer::singleShot(10000, QCoreApplication::instance(), [] {
    std::fprintf(stderr, "the window was not painted within 10 s\n");
    QCoreApplication::exit(2);
  });
}

bool ReportAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--report") == 0) return true;
  }
  return false;
}

}  // namespace gridvane::bench
