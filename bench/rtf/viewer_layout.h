#pragma once
// Laying a document out at the viewer's width, and the yardstick our loads
// are read against: Qt's own import (setHtml) of the same content, laid out
// alike. Shared by the reader's and the selection's benchmarks.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QString>
#include <QTextDocument>
#include <string_view>

#include "platform/richtext/rich_text_loader.h"

namespace bench {

inline void LayOut(QTextDocument& doc, qreal width) {
    doc.setTextWidth(width);
    benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
}

// The HTML Qt writes for the document our reader builds from the bytes.
inline QString HtmlOf(std::string_view rtf, const QFont& font) {
    QTextDocument doc;
    platform::LoadRichText(doc, rtf, font);
    return doc.toHtml();
}

// Each iteration imports the HTML into a new document and lays it out.
inline void SetHtmlAndLayOut(benchmark::State& state, const QString& html, const QFont& font, qreal width) {
    for (auto _ : state) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setHtml(html);
        LayOut(doc, width);
    }
    state.counters["html_chars"] = static_cast<double>(html.size());
}

}  // namespace bench
