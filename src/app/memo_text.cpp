#include "app/memo_text.h"

#include "common/comment_lines.h"

namespace gridvane {

QString MemoForDisplay(std::string_view memo) {
  const std::string shown = CommentShown(memo);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

std::string MemoFromDisplay(const QString& shown) {
  // Qt's raw text separates paragraphs (and soft lines) with characters of
  // its own; each is a line end like a line feed.
  QString lines = shown;
  lines.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return CommentFromShown(lines.toStdString());
}

}  // namespace gridvane
