#pragma once
// The words of a PDF with their boxes in points from each page's top-left
// corner, as pdftotext -bbox (poppler-utils) reports them.
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

#include "tests/support/pdf_page.h"

namespace vellix::testing_support {

struct PdfWord {
  int page = 0;  // from 1
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", pdf, "-"}));
  static const QRegularExpression item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0) == "<page ") {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

}  // namespace vellix::testing_support
