#include "platform/gdi/text_codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace gdi {

namespace {

struct CharSetEntry {
  int charSet;
  const char* codePage;  // as iconv names it
  const char* language;  // as fontconfig names it; "" for Latin scripts
};

constexpr CharSetEntry kCharSets[] = {
    {kMacCharSet, "MACINTOSH", ""},      {kShiftJisCharSet, "CP932", "ja"},
    {kHangulCharSet, "CP949", "ko"},     {kJohabCharSet, "JOHAB", "ko"},
    {kGb2312CharSet, "CP936", "zh-cn"},  {kChineseBig5CharSet, "CP950", "zh-tw"},
    {kGreekCharSet, "CP1253", "el"},     {kTurkishCharSet, "CP1254", ""},
    {kVietnameseCharSet, "CP1258", "vi"}, {kHebrewCharSet, "CP1255", "he"},
    {kArabicCharSet, "CP1256", "ar"},    {kBalticCharSet, "CP1257", ""},
    {kRussianCharSet, "CP1251", "ru"},   {kThaiCharSet, "CP874", "th"},
    {kEastEuropeCharSet, "CP1250", ""},  {kOemCharSet, "CP437", ""},
};

const CharSetEntry* Find(int charSet) {
  const auto* it = std::find_if(std::begin(kCharSets), std::end(kCharSets),
                                [charSet](const CharSetEntry& e) { return e.charSet == charSet; });
  return it == std::end(kCharSets) ? nullptr : it;
}

struct IconvClose {
  void operator()(iconv_t* cd) const {
    iconv_close(*cd);
    delete cd;
  }
};

constexpr char32_t kReplacement = 0xFFFD;

// The bytes in `codePage` through iconv, one character at a time where the
// input is damaged.
std::u32string Convert(std::string_view text, const char* codePage) {
  const iconv_t opened = iconv_open("UTF-32LE", codePage);
  if (opened == reinterpret_cast<iconv_t>(-1)) return {};
  const std::unique_ptr<iconv_t, IconvClose> cd(new iconv_t(opened));
  std::u32string out;
  char32_t buffer[64];
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* to = reinterpret_cast<char*>(buffer);
    std::size_t toLeft = sizeof buffer;
    const std::size_t done = iconv(*cd, &in, &inLeft, &to, &toLeft);
    const int err = done == static_cast<std::size_t>(-1) ? errno : 0;
    out.append(buffer, (sizeof buffer - toLeft) / sizeof(char32_t));
    if (err == EILSEQ || err == EINVAL) {
      // Not a character of the code page (or cut off at the end): one
      // replacement for its first byte, then on with the next.
      out.push_back(kReplacement);
      ++in, --inLeft;
      iconv(*cd, nullptr, nullptr, nullptr, nullptr);
    } else if (err != 0 && err != E2BIG) {
      break;
    }
  }
  // Some code pages (Hebrew, Vietnamese) hold the last letter back in case a
  // combining mark follows: let it out.
  char* to = reinterpret_cast<char*>(buffer);
  std::size_t toLeft = sizeof buffer;
  iconv(*cd, nullptr, nullptr, &to, &toLeft);
  out.append(buffer, (sizeof buffer - toLeft) / sizeof(char32_t));
  return out;
}

}  // namespace

std::u32string DecodeText(std::string_view text, int charSet) {
  std::u32string out;
  if (charSet == kSymbolCharSet) {
    for (char c : text) out.push_back(static_cast<unsigned char>(c));
    return out;
  }
  if (const CharSetEntry* entry = Find(charSet)) {
    out = Convert(text, entry->codePage);
    if (!out.empty() || text.empty()) return out;
  }
  for (char c : text) out.push_back(CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string_view LanguageOfCharSet(int charSet) {
  const CharSetEntry* entry = Find(charSet);
  return entry ? entry->language : "";
}

}  // namespace gdi
