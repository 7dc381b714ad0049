// Selecting the largest document of the store, as the program does it:
// extract it from the embedded resources to the scratch file, read the
// file, build the QTextDocument and lay it out at the viewer's width;
// beside Qt's own import of the same content (setHtml of its HTML) with
// the same layout. Nothing is kept between iterations.
// selection_bench [--benchmark_...]; KORDALEN_VIEWER_WIDTH_PX overrides the width.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "library/document_store.h"
#include "platform/richtext/rich_text_loader.h"
#include "tests/support/file_bytes.h"
#include "viewer_layout.h"

namespace {

namespace fs = std::filesystem;

// The viewer's viewport in the main window: the rich edit's 710 pixels less
// its frame and its vertical scroll bar, as the walk's probe reports it.
qreal ViewerWidth() {
    const char* width = std::getenv("KORDALEN_VIEWER_WIDTH_PX");
    return width ? std::strtod(width, nullptr) : 698;
}

// The form's font, "MS Sans Serif" at 11 pixels, as the viewer's default.
QFont ViewerFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

int LargestDocument() {
    int best = 1;
    for (int k = 1; k <= 140; ++k)
        if (StoredDocument(k).size() > StoredDocument(best).size()) best = k;
    return best;
}

fs::path ScratchPath() { return fs::path(std::getenv("HOME")) / "KORDALN" / "r.rtf"; }

void BM_SelectLargestDocument(benchmark::State& state) {
    const int k = LargestDocument();
    const QFont font = ViewerFont();
    for (auto _ : state) {
        ExtractDocument(k);
        const std::string bytes = FileBytes(ScratchPath());
        QTextDocument doc;
        platform::LoadRichText(doc, bytes, font);
        bench::LayOut(doc, ViewerWidth());
    }
    state.counters["document"] = k;
    state.counters["bytes"] = static_cast<double>(StoredDocument(k).size());
}
BENCHMARK(BM_SelectLargestDocument)->Unit(benchmark::kMillisecond);

void BM_SetHtmlOfLargestDocument(benchmark::State& state) {
    const QFont font = ViewerFont();
    static const QString html = bench::HtmlOf(StoredDocument(LargestDocument()), font);
    bench::SetHtmlAndLayOut(state, html, font, ViewerWidth());
}
BENCHMARK(BM_SetHtmlOfLargestDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The scratch file goes to a home of the benchmark's own.
    const fs::path home = fs::temp_directory_path() / "kordalen-selection-bench";
    fs::create_directories(home / "KORDALN");
    setenv("HOME", home.c_str(), 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
