#include "platform/richtext/font_families.h"

namespace platform {

QStringList FontFamiliesFor(const rtf::FontEntry& font) {
  QStringList families;
  if (!font.name.empty()) families << QString::fromStdString(font.name);
  if (!font.alternateName.empty()) families << QString::fromStdString(font.alternateName);
  switch (font.family) {
    case rtf::FontFamily::Roman:
      families << QStringLiteral("Liberation Serif") << QStringLiteral("Times New Roman") << QStringLiteral("serif");
      break;
    case rtf::FontFamily::Swiss:
      families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial") << QStringLiteral("sans-serif");
      break;
    case rtf::FontFamily::Modern:
      families << QStringLiteral("Liberation Mono") << QStringLiteral("Courier New") << QStringLiteral("monospace");
      break;
    default:
      break;
  }
  families.removeDuplicates();
  return families;
}

QFont::StyleHint StyleHintFor(rtf::FontFamily family) {
  switch (family) {
    case rtf::FontFamily::Roman: return QFont::Serif;
    case rtf::FontFamily::Swiss: return QFont::SansSerif;
    case rtf::FontFamily::Modern: return QFont::Monospace;
    case rtf::FontFamily::Script: return QFont::Cursive;
    case rtf::FontFamily::Decor: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

}  // namespace platform
