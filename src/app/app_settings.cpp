#include "app/app_settings.h"

namespace gridvane {

std::unique_ptr<QSettings> Settings() {
  return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Gridvane"),
                                     QStringLiteral("Gridvane"));
}

}  // namespace gridvane
