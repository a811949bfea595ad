#include "app/memo_text.h"

namespace gridvane {

QString MemoForDisplay(std::string_view memo) {
  const QString text = QString::fromUtf8(memo.data(), static_cast<qsizetype>(memo.size()));
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r') {
      shown.append(u'\n');
      if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    } else if (c != u'\n') {
      shown.append(c);
    }
  }
  return shown;
}

std::string MemoFromDisplay(const QString& shown) {
  QString memo;
  memo.reserve(shown.size() + shown.size() / 8);
  for (const QChar c : shown) {
    if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      memo.append(u"\r\n");
    } else {
      memo.append(c);
    }
  }
  return memo.toStdString();
}

}  // namespace gridvane
