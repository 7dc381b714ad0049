// The shared corpus of real RTF files: every file loads without crashing and
// in bounded time, and its text agrees with what LibreOffice's page shows,
// but for the differences listed, each for its cause.
#include <gtest/gtest.h>

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "libreoffice_differences.h"
#include "platform/richtext/rich_text_loader.h"
#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"
#include "rtf_test_util.h"

namespace platform::rtf {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(KORDALEN_SHARED) / "rtf-corpus";
const fs::path kDisplay = fs::path(KORDALEN_SHARED) / "rtf-corpus-display";

// Agreement with LibreOffice's page when this floor was set, of the files
// not listed in libreoffice_differences.h; the figure is printed.
constexpr double kAgreementFloor = 0.988;  // 352 of 356
// Far above a linear read of the largest file: catches hangs, not slowness.
constexpr auto kMaxReadTimePerFile = std::chrono::milliseconds(5000);

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writers of other systems name their files .RTF as often as .rtf.
bool IsRtfName(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".rtf";
}

std::vector<fs::path> CorpusFiles() {
    std::vector<fs::path> files;
    if (!fs::is_directory(kCorpus)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus))
        if (entry.is_regular_file() && IsRtfName(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Text as the display reference's README compares it: NFC, a few format
// characters dropped, case folded, white space removed; `breakBefore[i]`
// says that white space stood before chars[i].
struct Compared {
    std::u32string chars;
    std::vector<bool> breakBefore;
};

void AppendNormalized(const QString& text, Compared& out) {
    QString kept;
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069))
            continue;
        static constexpr const char* kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
        if (c == 0x2011)
            kept += QLatin1Char('-');
        else if (c >= 0xFB00 && c <= 0xFB06)
            kept += QLatin1String(kLigatures[c - 0xFB00]);
        else
            kept += QString::fromUcs4(&c, 1);
    }
    bool pending = false;
    for (const char32_t c : kept.toCaseFolded().toUcs4()) {
        if (QChar::isSpace(c)) {
            pending = true;
            continue;
        }
        out.breakBefore.push_back(pending && !out.chars.empty());
        out.chars.push_back(c);
        pending = false;
    }
}

// Our text of some paragraphs as rtfdump prints it: the runs shown, a line
// end after each paragraph.
QString TextOf(const std::vector<Paragraph>& paragraphs) {
    QString text;
    for (const Paragraph& paragraph : paragraphs) {
        for (const Run& run : paragraph.runs)
            if (!run.format.hidden) text += QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
        text += QLatin1Char('\n');
    }
    return text;
}

// The notes, each from its mark to the next.
std::vector<std::vector<Paragraph>> Notes(const Document& document) {
    std::vector<std::vector<Paragraph>> notes;
    for (const Paragraph& paragraph : document.notes) {
        if (notes.empty() || (!paragraph.runs.empty() && paragraph.runs.front().noteMark)) notes.emplace_back();
        notes.back().push_back(paragraph);
    }
    return notes;
}

// Where the pieces of a note stand in the page's text, from `from` on: the
// whole note, or a note that runs on to the next page's foot in two or
// three pieces, each at least a few characters; empty if it is not there.
std::vector<std::pair<std::size_t, std::size_t>> NotePieces(const std::u32string& note, const std::u32string& page,
                                                            std::size_t from) {
    if (const std::size_t whole = page.find(note, from); whole != std::u32string::npos) return {{whole, note.size()}};
    constexpr std::size_t kPieceStart = 12;
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t done = 0; done < note.size() && pieces.size() < 3;) {
        const std::size_t at = page.find(note.substr(done, kPieceStart), from);
        if (at == std::u32string::npos) return {};
        std::size_t length = 0;
        while (done + length < note.size() && at + length < page.size() && note[done + length] == page[at + length])
            ++length;
        pieces.emplace_back(at, length);
        done += length;
        from = at + length;
    }
    std::size_t covered = 0;
    for (const auto& piece : pieces) covered += piece.second;
    return covered == note.size() ? pieces : decltype(pieces){};
}

// Our text in the page's order: the page sets each footnote at the foot of
// its page and the endnotes at the end, so each note, in order, goes where
// it stands in the page's text; one that is not there follows the body, as
// we show it.
Compared OursInPageOrder(const Document& document, const Compared& page) {
    Compared body;
    AppendNormalized(TextOf(document.paragraphs), body);
    Compared out;
    Compared unplaced;
    std::size_t bodyAt = 0;
    std::size_t pageAt = 0;
    std::size_t noteChars = 0;
    const auto appendBody = [&](std::size_t until) {
        for (; bodyAt < until && bodyAt < body.chars.size(); ++bodyAt) {
            out.breakBefore.push_back(body.breakBefore[bodyAt]);
            out.chars.push_back(body.chars[bodyAt]);
        }
    };
    const auto append = [](Compared& to, const Compared& from, std::size_t at, std::size_t length) {
        to.chars.append(from.chars, at, length);
        to.breakBefore.insert(to.breakBefore.end(), from.breakBefore.begin() + at,
                              from.breakBefore.begin() + at + length);
    };
    for (const auto& paragraphs : Notes(document)) {
        Compared note;
        AppendNormalized(TextOf(paragraphs), note);
        if (note.chars.empty()) continue;
        note.breakBefore.front() = true;
        const auto pieces = NotePieces(note.chars, page.chars, pageAt);
        bool inOrder = !pieces.empty();
        for (std::size_t k = 0, before = noteChars; k < pieces.size() && inOrder; before += pieces[k].second, ++k)
            inOrder = pieces[k].first >= before && pieces[k].first - before >= bodyAt;
        if (!inOrder) {
            append(unplaced, note, 0, note.chars.size());
            continue;
        }
        std::size_t done = 0;
        for (const auto& [at, length] : pieces) {
            appendBody(at - noteChars);
            append(out, note, done, length);
            done += length;
            noteChars += length;
            pageAt = at + length;
            if (bodyAt < body.breakBefore.size()) body.breakBefore[bodyAt] = true;
        }
    }
    appendBody(body.chars.size());
    append(out, unplaced, 0, unplaced.chars.size());
    if (!out.breakBefore.empty()) out.breakBefore.front() = false;
    return out;
}

// The page's text, with the glyphs its text layer missed.
Compared PageText(const std::string& name, const fs::path& reference) {
    const std::string bytes = ReadFile(reference);
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (const test::PageGlyph& g : test::kPageGlyphs) {
        if (g.file != name) continue;
        const QString code = QString::fromUcs4(&g.code, 1);
        EXPECT_TRUE(text.contains(code)) << name << ": its page's text no longer holds the code its row replaces";
        text.replace(code, QString::fromUcs4(&g.glyph, 1));
    }
    Compared page;
    AppendNormalized(text, page);
    return page;
}

// The first place where two texts part, as a little of each.
std::string Parting(const Compared& ours, const Compared& page) {
    std::size_t at = 0;
    while (at < ours.chars.size() && at < page.chars.size() && ours.chars[at] == page.chars[at]) ++at;
    const auto span = [at](const std::u32string& s) {
        const std::size_t from = at < 20 ? 0 : at - 20;
        return QString::fromUcs4(s.data() + from, static_cast<qsizetype>(std::min<std::size_t>(s.size() - from, 60)))
            .toStdString();
    };
    return "at " + std::to_string(at) + ": ours «" + span(ours.chars) + "», page «" + span(page.chars) + "»";
}

// Files the corpus MANIFEST calls broken on purpose.
std::set<std::string> BrokenOnPurpose() {
    std::set<std::string> broken;
    std::istringstream manifest(ReadFile(kCorpus / "MANIFEST.tsv"));
    for (std::string line; std::getline(manifest, line);) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos && line.rfind("malformed on purpose") != std::string::npos)
            broken.insert(line.substr(0, tab));
    }
    return broken;
}

class Corpus : public testing::Test {
protected:
    void SetUp() override {
        files = CorpusFiles();
        if (files.empty()) GTEST_SKIP() << "no corpus at " << kCorpus;
    }
    std::vector<fs::path> files;
};

TEST_F(Corpus, EveryFileReadsQuickly) {
    for (const fs::path& file : files) {
        const std::string bytes = ReadFile(file);
        const auto start = std::chrono::steady_clock::now();
        const Document doc = ReadRtf(bytes);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed, kMaxReadTimePerFile) << file;
        (void)PlainText(doc);
    }
}

TEST_F(Corpus, EveryFileReadsAlikeOnBothUnicodePaths) {
    for (const fs::path& file : files) EXPECT_TRUE(test::BothUnicodePathsAgree(ReadFile(file))) << file;
}

TEST_F(Corpus, EveryFileLoadsIntoATextDocument) {
    for (const fs::path& file : files) {
        QTextDocument doc;
        LoadRichText(doc, ReadFile(file), QFont());
        EXPECT_GE(doc.blockCount(), 1) << file;
    }
}

TEST_F(Corpus, TextAgreesWithLibreOfficesPage) {
    std::map<std::string, const test::Difference*> deliberate;
    for (const test::Difference& d : test::kDeliberateDifferences)
        EXPECT_TRUE(deliberate.emplace(d.file, &d).second) << d.file << " is listed twice";
    const std::set<std::string> broken = BrokenOnPurpose();
    int compared = 0;
    int agreeing = 0;
    int listed = 0;
    std::vector<std::string> unexplained;
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, kCorpus).string();
        const fs::path reference = kDisplay / (name + ".txt");
        if (!fs::exists(reference)) continue;
        ++compared;
        const Compared page = PageText(name, reference);
        const Compared ours = OursInPageOrder(ReadRtf(ReadFile(file)), page);
        bool agrees = ours.chars == page.chars;
        std::string why;
        if (agrees) {
            for (std::size_t i = 0; i < ours.chars.size(); ++i)
                if (ours.breakBefore[i] && !page.breakBefore[i]) {
                    agrees = false;
                    why = "the page runs together what we separate, " +
                          Parting(Compared{ours.chars.substr(0, i) + U'|' + ours.chars.substr(i), {}}, page);
                    break;
                }
        } else {
            why = Parting(ours, page);
        }
        const auto row = deliberate.find(name);
        if (row == deliberate.end()) {
            if (agrees)
                ++agreeing;
            else
                unexplained.push_back(name + ": " + why);
            continue;
        }
        ++listed;
        const test::Difference& d = *row->second;
        deliberate.erase(row);
        EXPECT_FALSE(agrees) << name << " agrees now: take it off the list of deliberate differences";
        if (d.cause == test::Cause::OtherOrder) {
            std::u32string a = ours.chars, b = page.chars;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << name << " is listed for another order but holds other characters";
        }
        if (d.cause == test::Cause::BrokenOnPurpose) {
            EXPECT_TRUE(broken.count(name)) << name << " is listed as broken on purpose; the MANIFEST does not say so";
        }
    }
    for (const auto& [name, difference] : deliberate) ADD_FAILURE() << "listed but not compared: " << name;
    ASSERT_GT(compared, 0);
    for (const std::string& line : unexplained) std::cout << "differs from LibreOffice's page: " << line << "\n";
    const double rate = static_cast<double>(agreeing) / (compared - listed);
    std::cout << "agreement with LibreOffice's page: " << agreeing << " of " << compared - listed << " files ("
              << rate * 100 << "%); " << listed << " of " << compared << " differ on purpose\n";
    EXPECT_GE(rate, kAgreementFloor);
}

}  // namespace
}  // namespace platform::rtf
