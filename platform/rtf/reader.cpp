#include "platform/rtf/reader.h"

#include "platform/rtf/reader_impl.h"

#include <algorithm>

namespace platform::rtf {
namespace detail {

Document Reader::read() {
    for (;;) {
        const Token token = finished_ ? Token{} : tokenizer_.next();
        switch (token.kind) {
            case TokenKind::End:
                flushSurrogate();
                if (readingListText_) endListText();
                if (readingNote_) endNote(state());  // a file cut short in a note: the body's paragraph goes on
                if (paragraphHasText()) endParagraph();
                numberNoteMarks();
                return std::move(document_);
            case TokenKind::GroupStart:
                onGroupStart();
                break;
            case TokenKind::GroupEnd:
                onGroupEnd();
                break;
            case TokenKind::Text:
                onText(token.text);
                break;
            case TokenKind::HexByte:
                onHexByte(token.byte);
                break;
            case TokenKind::Binary:
                break;  // binary data outside a picture carries no text
            case TokenKind::ControlWord:
            case TokenKind::ControlSymbol:
                onControl(token);
                break;
        }
    }
}

inline void Reader::onGroupStart() {
    ignorableNext_ = false;
    if (static_cast<int>(stack_.size()) > kMaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    stack_.push_back(stack_.back());
    stack_.back().began = false;
}

inline void Reader::onGroupEnd() {
    ignorableNext_ = false;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (stack_.size() <= 1) return;  // a closing brace with no group open: ignored
    closeGroup();
}

void Reader::closeGroup() {
    const GroupState& closing = state();
    const DestinationRow& row = RowOf(closing.destination);
    if (row.groupEnd) (this->*row.groupEnd)(closing);
    if (closing.began && row.end) (this->*row.end)(closing);
    // The document's last paragraph, if no \par ends it, has the format its group gave it.
    if (stack_.size() == 2 && row.body && paragraphHasText()) endParagraph();
    // Bytes not yet decoded keep the code page and format they came with:
    // emitBytes decodes them when the next bytes differ in either.
    stack_.pop_back();
    // As word processors do, reading ends with the group that holds the
    // document: junk after it, or after one closing brace too many, is not text.
    if (stack_.size() == 1) finished_ = true;
}

void Reader::beginDestination(Destination destination) {
    GroupState& s = state();
    if (s.began) {
        const DestinationRow& row = RowOf(s.destination);
        if (row.end) (this->*row.end)(s);
    }
    s.destination = destination;
    s.began = true;
}

void Reader::skipDestination() {
    // The group's '{' has pushed a state; its '}' is consumed by the skip.
    tokenizer_.skipRestOfGroup();
    ignorableNext_ = false;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
    } else if (stack_.size() > 1) {
        closeGroup();
    }
}

inline void Reader::onControl(const Token& token) {
    const WordInfo& info = LookupControlWord(token.text, token.key);
    const bool ignorable = ignorableNext_;
    ignorableNext_ = false;
    // Most words of a file change nothing shown (\lang, \loch, \rtlch...):
    // they end here. After \* only an unknown word skips the group: known
    // ones keep their meaning (writers put \*\cs and the like in running text).
    if (!info.handler) {
        if (ignorable && &info == &kUnknownWord) skipDestination();
        return;
    }
    const std::int32_t param = token.hasParam && info.takesParam() ? token.param : info.defaultParam;
    // \u is most of the words of a Cyrillic file: called by name, so that it inlines.
    if (info.handler == &Reader::unicode) return onUnicode(param);
    (this->*info.handler)(param);
}

void Reader::skipGroup(std::int32_t) { skipDestination(); }

void Reader::ignorableDestination(std::int32_t) { ignorableNext_ = true; }

void Reader::unicodeSkip(std::int32_t count) { state().unicodeSkip = Clamp(count, 0, kMaxUnicodeSkip); }

void Reader::font(std::int32_t number) {
    GroupState& s = state();
    if (s.destination == Destination::FontTable) {
        commitFontName();
        s.fontNumber = number;
        document_.fonts.define(number);
        fontNameForAlternate_ = false;
        cachedDefaultCodePage_ = 0;
    } else {
        s.character.fontNumber = number;
        s.codePage = codePageOfFont(number);
    }
}

void Reader::plain(std::int32_t) {
    state().character = CharacterFormat{};
    state().codePage = 0;
}

void Reader::verticalPosition(std::int32_t position) {
    state().character.vertical = static_cast<VerticalPosition>(position);
}

// No further than Word's largest font is tall, either way.
void Reader::raise(std::int32_t halfPoints) {
    state().character.raiseHalfPoints =
        std::clamp(halfPoints, -CharacterFormat::kMaxSizeHalfPoints, CharacterFormat::kMaxSizeHalfPoints);
}

void Reader::lower(std::int32_t halfPoints) {
    raise(-std::clamp(halfPoints, -CharacterFormat::kMaxSizeHalfPoints, CharacterFormat::kMaxSizeHalfPoints));
}

void Reader::fontSize(std::int32_t halfPoints) {
    state().character.sizeHalfPoints = halfPoints > 0 ? std::min(halfPoints, CharacterFormat::kMaxSizeHalfPoints)
                                                      : CharacterFormat::kDefaultSizeHalfPoints;
}

void Reader::foregroundColor(std::int32_t index) { state().character.colorIndex = Clamp(index, 0, 65535); }
void Reader::expandTwips(std::int32_t twips) { state().character.letterSpacingTwips = Clamp(twips, -2000, 2000); }
void Reader::expandQuarterPoints(std::int32_t quarterPoints) {
    state().character.letterSpacingTwips = Clamp(quarterPoints, -400, 400) * 5;
}
void Reader::charScaleX(std::int32_t percent) {
    state().character.horizontalScalePercent = percent > 0 ? std::min(percent, 600) : 100;
}

void Reader::paragraphDefault(std::int32_t) {
    GroupState& s = state();
    s.paragraph = ParagraphFormat{};
    s.nextTabKind = TabKind::Left;
    s.listNumber = 0;
    s.listLevel = 0;
    s.indentGiven = false;
    s.oldNumbering = -1;
}

void Reader::alignment(std::int32_t alignment) { state().paragraph.alignment = static_cast<Alignment>(alignment); }

void Reader::leftIndent(std::int32_t twips) {
    state().paragraph.leftIndentTwips = ClampLength(twips);
    state().indentGiven = true;
}

void Reader::rightIndent(std::int32_t twips) { state().paragraph.rightIndentTwips = ClampLength(twips); }

void Reader::firstLineIndent(std::int32_t twips) {
    state().paragraph.firstLineIndentTwips = ClampLength(twips);
    state().indentGiven = true;
}

void Reader::spaceBefore(std::int32_t twips) { state().paragraph.spaceBeforeTwips = Clamp(twips, 0, kMaxLengthTwips); }
void Reader::spaceAfter(std::int32_t twips) { state().paragraph.spaceAfterTwips = Clamp(twips, 0, kMaxLengthTwips); }
void Reader::paragraphStyle(std::int32_t style) {
    state().paragraph.styleSpacing.style = static_cast<std::int16_t>(Clamp(style, 0, 32767));
}
void Reader::contextualSpacing(std::int32_t) { state().paragraph.styleSpacing.contextualSpacing = true; }
void Reader::lineSpacing(std::int32_t value) { state().paragraph.lineSpacingValue = ClampLength(value); }
void Reader::lineSpacingMultiple(std::int32_t on) { state().paragraph.lineSpacingMultiple = on != 0; }

void Reader::tabStop(std::int32_t twips) {
    GroupState& s = state();
    s.paragraph.tabStops.add({static_cast<std::int16_t>(Clamp(twips, 0, kMaxLengthTwips)), s.nextTabKind});
    s.nextTabKind = TabKind::Left;
}

void Reader::tabKind(std::int32_t kind) { state().nextTabKind = static_cast<TabKind>(kind); }

// \par, \page and \cell: in a viewer without pages or table grids, each ends a paragraph.
void Reader::paragraphEnd(std::int32_t) {
    if (inBody()) endParagraph();
}

void Reader::sectionEnd(std::int32_t) {
    notes_.addSectionEnd();
    if (inBody()) endParagraph();
}

void Reader::rowEnd(std::int32_t) {
    // The row's last \cell has ended its paragraph already.
    if (inBody() && paragraphHasText()) endParagraph();
}

void Reader::lineBreak(std::int32_t) {
    if (inBody()) emitUtf8(kLineBreakUtf8);
}

void Reader::tab(std::int32_t) {
    if (inBody()) emitUtf8("\t");
}

void Reader::literal(std::int32_t byte) {
    const char c = static_cast<char>(byte);
    onText(std::string_view(&c, 1));
}

void Reader::unicode(std::int32_t value) { onUnicode(value); }

inline void Reader::onUnicode(std::int32_t value) {
    // \u is a signed 16-bit value: negative ones stand for 32768..65535.
    std::uint32_t codePoint = value < 0 ? static_cast<std::uint32_t>(value + 65536) : static_cast<std::uint32_t>(value);
    if (value < -32768) codePoint = kReplacement;
    GroupState& s = state();
    const DestinationRow& row = RowOf(s.destination);
    // \u0 is no letter, in any destination: a NUL would end the text for
    // whatever takes it as a C string. Its fallback is skipped all the same,
    // and body text before it goes into the run first, as before a letter:
    // the text after it may go there straight from the bytes.
    if (codePoint == 0) {
        if (row.body) emitUtf8({});
    } else if (s.destination == Destination::Body) {
        bodyUnicode(codePoint);  // the body's sink, by name: it inlines
    } else if (row.unicode) {
        (this->*row.unicode)(codePoint);
    }
    SkipFallback(tokenizer_, s.unicodeSkip);
    // Body text goes on straight from the bytes while it stays \u and ASCII:
    // no token, word lookup or format check for each letter. A symbol font's
    // letters are its own and go the token path.
    if (unicodeText_ == UnicodeTextPath::Shortcut && row.body && !pendingHighSurrogate_ && stack_.size() > 1 &&
        currentCodePage() != kCodePageSymbol)
        ReadUnicodeText(tokenizer_, runFor(state().character).text, s.unicodeSkip);
}

void Reader::bodyUnicode(std::uint32_t codePoint) {
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        flushSurrogate();
        flushBytes();
        pendingHighSurrogate_ = codePoint;
    } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF && pendingHighSurrogate_) {
        const std::uint32_t combined = 0x10000 + ((pendingHighSurrogate_ - 0xD800) << 10) + (codePoint - 0xDC00);
        pendingHighSurrogate_ = 0;
        emitCodePoint(combined);
    } else {
        if (currentCodePage() == kCodePageSymbol)
            codePoint = SymbolCodePoint(symbolEncodingOf(state().character), codePoint);
        emitCodePoint(codePoint);
    }
}

void Reader::bodyText(std::string_view bytes) { onBodyText(bytes); }

inline void Reader::onBodyText(std::string_view bytes) {
    // Control bytes other than tab carry nothing to show (NULs occur in damaged files).
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 && c != '\t') {
            if (i > start) emitBytes(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < bytes.size()) emitBytes(bytes.substr(start));
}

inline void Reader::onText(std::string_view bytes) {
    ignorableNext_ = false;
    // Text outside every group is not part of a document (junk before "{\rtf").
    if (bytes.empty() || stack_.size() == 1) return;
    const Destination destination = state().destination;
    // The body's sink, called by name so that it inlines: most text is the body's.
    if (destination == Destination::Body) return onBodyText(bytes);
    const DestinationRow& row = RowOf(destination);
    if (row.text) (this->*row.text)(bytes);
}

inline void Reader::onHexByte(std::uint8_t byte) {
    if (stack_.size() == 1) return;
    ignorableNext_ = false;
    const char c = static_cast<char>(byte);
    const Destination destination = state().destination;
    if (destination == Destination::Body) return onBodyText(std::string_view(&c, 1));
    const DestinationRow& row = RowOf(destination);
    if (row.text) (this->*row.text)(std::string_view(&c, 1));
}

int Reader::codePageOfFont(std::int32_t number) {
    const FontEntry* font = document_.fonts.find(number);
    return font ? EffectiveCodePage(*font) : 0;
}

int Reader::defaultCodePage() {
    if (cachedDefaultCodePage_ == 0) {
        const int fromFont = document_.defaultFontNumber >= 0 ? codePageOfFont(document_.defaultFontNumber) : 0;
        cachedDefaultCodePage_ = fromFont ? fromFont : documentCodePage_;
    }
    return cachedDefaultCodePage_;
}

SymbolEncoding Reader::symbolEncodingOf(const CharacterFormat& format) const {
    const FontEntry* font = document_.fontOf(format);
    return font && font->symbol != SymbolEncoding::None ? font->symbol : SymbolEncoding::Other;
}

void Reader::emitBytes(std::string_view bytes) {
    flushSurrogate();
    const int codePage = currentCodePage();
    if (!pendingBytes_.empty() && (codePage != pendingCodePage_ || !(pendingFormat_ == state().character)))
        flushBytes();
    if (pendingBytes_.empty()) {
        pendingCodePage_ = codePage;
        pendingFormat_ = state().character;
    }
    pendingBytes_.append(bytes);
}

void Reader::flushBytes() {
    if (pendingBytes_.empty()) return;
    std::string& out = runFor(pendingFormat_).text;
    if (pendingCodePage_ == kCodePageSymbol) {
        const SymbolEncoding encoding = symbolEncodingOf(pendingFormat_);
        for (const char c : pendingBytes_) AppendUtf8(SymbolCharacter(encoding, static_cast<std::uint8_t>(c)), out);
    } else {
        decoder_.decode(pendingBytes_, pendingCodePage_, out);
    }
    pendingBytes_.clear();
}

void Reader::flushSurrogate() {
    if (!pendingHighSurrogate_) return;
    pendingHighSurrogate_ = 0;
    flushBytes();
    AppendUtf8(kReplacement, runFor(state().character).text);  // a high surrogate without its low half
}

void Reader::emitCodePoint(std::uint32_t codePoint) {
    if (!inBody()) return;
    flushSurrogate();
    flushBytes();
    AppendUtf8(codePoint, runFor(state().character).text);
}

void Reader::emitUtf8(std::string_view text) {
    flushSurrogate();
    flushBytes();
    runFor(state().character).text.append(text);
}

Run& Reader::runFor(const CharacterFormat& format) {
    auto& runs = paragraph_.runs;
    if (runs.empty() || !(runs.back().format == format) || runs.back().noteMark) runs.push_back(Run{{}, format});
    return runs.back();
}

}  // namespace detail

Document ReadRtf(std::string_view bytes, UnicodeTextPath unicodeText) {
    return detail::Reader(bytes, unicodeText).read();
}

}  // namespace platform::rtf
