#include "rtf_test_util.h"

#include "platform/rtf/plain_text.h"
#include "platform/rtf/reader.h"

namespace platform::rtf::test {

std::string TextOf(std::string_view rtf) { return PlainText(ReadRtf(rtf)); }

}  // namespace platform::rtf::test
