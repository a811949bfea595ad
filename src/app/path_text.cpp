/*
 * Uses one encoding per platform for both directions, UTF-8 on Windows and QFile's file name
 * encoding elsewhere; changing one direction alone would break the round trip.
 */
#include "app/path_text.h"

#include <QFile>

namespace gridvane {

#ifdef Q_OS_WIN
std::string CorePath(const QString& path) { return path.toUtf8().toStdString(); }
QString QtPath(const std::string& path) { return QString::fromUtf8(path); }
#else
std::string CorePath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString QtPath(const std::string& path) { return QFile::decodeName(path.c_str()); }
#endif

}  // namespace gridvane
