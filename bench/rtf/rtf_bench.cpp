// rtf_bench [--benchmark_filter=...]; KORDALEN_BENCH_DOC=FILE picks the
// document of the QTextDocument comparison.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/richtext/rich_text_loader.h"
#include "platform/rtf/reader.h"
#include "tests/support/file_bytes.h"
#include "viewer_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr qreal kViewerWidthPx = 700;
const char kDefaultDocument[] = "rewritten-cyrillic/libreoffice-7.4/rtf2latex2e_russian-short.rtf";

std::vector<std::string> RtfFilesUnder(const fs::path& folder, bool recursive) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folder)) {
        if (recursive) {
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file() && e.path().extension() == ".rtf") paths.push_back(e.path());
        } else {
            for (const auto& e : fs::directory_iterator(folder))
                if (e.is_regular_file() && e.path().extension() == ".rtf") paths.push_back(e.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> files;
    for (const auto& p : paths) files.push_back(FileBytes(p));
    return files;
}

void ReadAll(benchmark::State& state, const std::vector<std::string>& files) {
    std::int64_t bytes = 0;
    for (const auto& f : files) bytes += static_cast<std::int64_t>(f.size());
    for (auto _ : state)
        for (const auto& f : files) benchmark::DoNotOptimize(platform::rtf::ReadRtf(f));
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["files"] = static_cast<double>(files.size());
}

void BM_ReadCorpus(benchmark::State& state) {
    static const auto files = RtfFilesUnder(fs::path(KORDALEN_SHARED) / "rtf-corpus", true);
    if (files.empty()) state.SkipWithError("no corpus");
    ReadAll(state, files);
}
BENCHMARK(BM_ReadCorpus)->Unit(benchmark::kMillisecond);

void BM_ReadStore(benchmark::State& state) {
    static const auto files = RtfFilesUnder(KORDALEN_STORE, false);
    if (files.empty()) {
        state.SkipWithError("no content/store folder");
        for (auto _ : state) {
        }
        return;
    }
    ReadAll(state, files);
}
BENCHMARK(BM_ReadStore)->Unit(benchmark::kMillisecond);

const std::string& BenchDocument() {
    static const std::string bytes = [] {
        const char* chosen = std::getenv("KORDALEN_BENCH_DOC");
        return FileBytes(chosen ? fs::path(chosen) : fs::path(KORDALEN_SHARED) / "rtf-corpus" / kDefaultDocument);
    }();
    return bytes;
}

void BM_LoadRtfAndLayOut(benchmark::State& state) {
    const std::string& bytes = BenchDocument();
    const QFont font("Liberation Sans", 10);
    for (auto _ : state) {
        QTextDocument doc;
        platform::LoadRichText(doc, bytes, font);
        bench::LayOut(doc, kViewerWidthPx);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_LoadRtfAndLayOut)->Unit(benchmark::kMillisecond);

void BM_LoadSameAsHtmlAndLayOut(benchmark::State& state) {
    const QFont font("Liberation Sans", 10);
    static const QString html = bench::HtmlOf(BenchDocument(), font);
    bench::SetHtmlAndLayOut(state, html, font, kViewerWidthPx);
}
BENCHMARK(BM_LoadSameAsHtmlAndLayOut)->Unit(benchmark::kMillisecond);

// The builder alone, without layout.
void BM_LoadRtfOnly(benchmark::State& state) {
    const std::string& bytes = BenchDocument();
    for (auto _ : state) {
        QTextDocument doc;
        platform::LoadRichText(doc, bytes, QFont());
        benchmark::DoNotOptimize(doc.blockCount());
    }
}
BENCHMARK(BM_LoadRtfOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
