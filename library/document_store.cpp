#include "library/document_store.h"

#include "platform/sys/files.h"
#include "platform/sys/streams.h"

#include <string>

platform::AnsiString DocumentResourceName(int k) { return "DOC_" + std::to_string(k); }

void ExtractDocument(int k) {
    // The stream lives only for this one extraction; it is released whether
    // the save succeeds or not.
    platform::TResourceStream stream(nullptr, DocumentResourceName(k), "FILE");
    stream.SaveToFile(kScratchFile);
}

std::string_view StoredDocument(int k) {
    // The bytes belong to the program's image, so the view outlives the
    // stream that found them.
    platform::TResourceStream stream(nullptr, DocumentResourceName(k), "FILE");
    return {static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size())};
}

bool ScratchFileHolds(int k) { return platform::FileHoldsBytes(kScratchFile, StoredDocument(k)); }
